#pragma once

#include <ctime>
#include <string>

namespace host {

// Keeps copies of photos in a folder under names that are never used twice:
// "Makeover-YYYYmmdd-HHMMSS-N.png" (local time, N from 1 up to the first free one).
// An existing file is never overwritten, and a copy that cannot be completed (the program
// killed midway included) never appears under a photo's name. A photo the same to the byte as
// the last one kept is not kept twice: quick presses of the camera fill no folder.
class PhotoShelf {
  public:
    // An empty folder is a shelf that keeps nothing; `unusable` says why there is none.
    explicit PhotoShelf(std::string folder, std::string unusable = "")
        : folder_(std::move(folder)), unusable_(std::move(unusable)) {}

    // The path of the copy of `source` on the shelf: a new one, or the last one kept when that
    // is still there with the same bytes; empty (and *error says why) on failure.
    std::string keep(const std::string& source, std::time_t now, std::string* error);
    const std::string& folder() const { return folder_; }
    // Removes what copies interrupted by a kill left behind; how many.
    int removeLeftovers() const;

  private:
    std::string folder_;
    std::string unusable_;
    std::string lastKept_;
};

}  // namespace host
