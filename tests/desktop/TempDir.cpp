/*
 * Makes a uniquely named folder and deletes it with its owner; an empty path means it could not be
 * made.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace desktop_test {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "makeover-desktop-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    // Failure goes into ec, as an exception leaving a destructor would end the program.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& text) const {
    const std::string file = path_ + "/" + name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

}  // namespace desktop_test
