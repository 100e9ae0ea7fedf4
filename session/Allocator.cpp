#include "session/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace session {

#if defined(__GLIBC__)
namespace {

// Blocks from here up are mapped apart: an image of 256 x 256 pixels and more.
constexpr int kMappedFromBytes = 256 * 1024;

}  // namespace
#endif

void mapBigBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
}

}  // namespace session
