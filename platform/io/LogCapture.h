#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Log.h"

namespace pf {

// For tests: while it lives, every log line is kept as "tag: message" (and not printed);
// on destruction the sink that was there before comes back.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Lines whose tag is exactly `tag`.
    std::size_t count(std::string_view tag) const;
    // All lines, one per row, for test failure messages.
    std::string text() const;
    void clear() { lines_.clear(); }

  private:
    LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace pf
