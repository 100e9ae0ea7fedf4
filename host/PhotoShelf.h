#pragma once

#include <ctime>
#include <string>

namespace host {

// Keeps copies of photos in a folder under names that are never used twice:
// "Makeover-YYYYmmdd-HHMMSS-N.png" (local time, N from 1 up to the first free one).
// An existing file is never overwritten, and a copy that cannot be completed leaves no file.
class PhotoShelf {
  public:
    explicit PhotoShelf(std::string folder) : folder_(std::move(folder)) {}

    // The path of the new copy of `source`; empty (and *error says why) on failure.
    std::string keep(const std::string& source, std::time_t now, std::string* error) const;
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace host
