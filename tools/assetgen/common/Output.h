#pragma once

#include <cairo.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Where generated files go. Every file is written through this, so that the generator
// can report what it wrote and a module never chooses its own folder.
class Output {
  public:
    explicit Output(std::string dir) : dir_(std::move(dir)) {}

    const std::string& dir() const { return dir_; }
    std::string pathOf(const std::string& name) const { return dir_ + "/" + name; }

    // Writes bytes to dir/name; returns false and prints a line naming the file on failure.
    bool writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    bool writeText(const std::string& name, const std::string& text) const;
    // Writes a Cairo image surface as PNG (deterministic: no time or text chunks).
    bool writePng(const std::string& name, cairo_surface_t* surface) const;

    // Number of files that could not be written; main fails the run when it is not 0.
    int failures() const { return failures_.load(); }

  private:
    std::string dir_;
    mutable std::atomic<int> failures_{0};
};

}  // namespace assetgen
