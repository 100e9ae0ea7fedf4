#pragma once

namespace session {

// The C library keeps freed blocks of its heap for reuse rather than give them back to the
// system, and once a big block has been freed it serves blocks up to that size from the
// heap too. Images are the program's big blocks, megabytes that the next screen may not
// need: each is mapped on its own (a fixed threshold) so that freeing it returns it. A
// process-wide setting, so the program makes it once, as it starts (a Session does).
void mapBigBlocksApart();

}  // namespace session
