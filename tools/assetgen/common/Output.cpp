/*
 * Writes bytes, text and Cairo surfaces as files under one folder. A failed write prints the path,
 * returns false and adds one to an atomic counter that modules running side by side share, so a
 * failure still counts when the caller ignores the result.
 */
#include "common/Output.h"

#include <cstdio>
#include <fstream>

namespace assetgen {

bool Output::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(pathOf(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A stream that couldn't be opened is already in a failed state, so this test catches that
    // case as well.
    if (!out) {
        ++failures_;
        std::fprintf(stderr, "assetgen: cannot write %s\n", pathOf(name).c_str());
        return false;
    }
    return true;
}

bool Output::writeText(const std::string& name, const std::string& text) const {
    return writeFile(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Output::writePng(const std::string& name, cairo_surface_t* surface) const {
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, pathOf(name).c_str()) != CAIRO_STATUS_SUCCESS) {
        ++failures_;
        std::fprintf(stderr, "assetgen: cannot write %s\n", pathOf(name).c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
