#pragma once

#include <cstdarg>
#include <functional>
#include <string_view>

namespace pf {

enum class LogLevel { Debug, Info, Warning, Error };

// Where every log line goes. One sink for the whole process; the default writes
// "[tag] message" to stderr for warnings and errors and drops debug and info lines.
using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

// Replaces the sink; an empty sink puts the default back.
void setLogSink(LogSink sink);
// The sink in use (never empty), so that a caller can chain to it or restore it.
const LogSink& logSink();

// The game's diagnostic lines: debug level, tag "game". The format is C's printf format and
// the text is exactly what snprintf makes of it ("%f" of 1.5 is "1.500000").
// Inside namespace pf an unqualified log(x) means this one: write std::log for the logarithm.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A line from a subsystem: failures of the platform are one warning each, tagged "texture",
// "png", "plist", "audio" or "file", and name the file they are about.
void logTagged(LogLevel level, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
// The same with the arguments already gathered, for wrappers that take their own "...".
void logTaggedList(LogLevel level, const char* tag, const char* fmt, va_list args)
    __attribute__((format(printf, 3, 0)));

}  // namespace pf
