/*
 * Encodes an image, writes it atomically, and reports failure of either step alike.
 */
#include "platform/io/AtomicFile.h"
#include "platform/io/Log.h"
#include "platform/io/Png.h"

namespace pf {

bool savePngRgb(const Image& image, const std::string& path, std::string* error) {
    const std::vector<std::uint8_t> png = encodePngRgb(image);
    // Stays the reason when encoding yields nothing, since the write is then skipped.
    std::string why = "nothing to encode";
    if (!png.empty() && writeFileAtomically(path, png, &why)) return true;
    logTagged(LogLevel::Warning, "png", "cannot save '%s': %s", path.c_str(), why.c_str());
    if (error) *error = why;
    return false;
}

}  // namespace pf
