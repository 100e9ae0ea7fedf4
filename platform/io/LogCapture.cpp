/*
 * Records log lines by swapping in its own sink, and puts the earlier one back on destruction.
 */
#include "platform/io/LogCapture.h"

namespace pf {

// The earlier sink is copied before the body replaces it. Nested captures must end in reverse
// order.
LogCapture::LogCapture() : previous_(logSink()) {
    setLogSink([this](LogLevel, std::string_view tag, std::string_view message) {
        std::string line(tag);
        line += ": ";
        line += message;
        lines_.push_back(std::move(line));
    });
}

LogCapture::~LogCapture() {
    setLogSink(std::move(previous_));
}

std::size_t LogCapture::count(std::string_view tag) const {
    std::size_t n = 0;
    for (const std::string& line : lines_) {
        // Checking the separator too keeps "png" from counting "pngx: ...".
        if (line.size() > tag.size() && line.compare(0, tag.size(), tag) == 0 &&
            line.compare(tag.size(), 2, ": ") == 0) {
            ++n;
        }
    }
    return n;
}

std::string LogCapture::text() const {
    std::string all;
    for (const std::string& line : lines_) {
        all += line;
        all += '\n';
    }
    return all;
}

}  // namespace pf
