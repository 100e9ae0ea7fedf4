/*
 * Formats printf-style log lines and hands them to one replaceable process-wide sink. The variadic
 * entry points gather their arguments and pass them to emit(), which builds the whole text first
 * and then calls the sink in place at that moment. Until setLogSink() is given another one, that
 * is the stderr writer.
 */
#include "platform/io/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace pf {
namespace {

void writeProblemsToStderr(LogLevel level, std::string_view tag, std::string_view message) {
    if (level != LogLevel::Warning && level != LogLevel::Error) return;
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

// The one process-wide sink; everything runs on the frame thread.
LogSink& currentSink() {
    // Built on first use, so a line logged during static initialisation already finds a working
    // sink.
    static LogSink sink = writeProblemsToStderr;
    return sink;
}

std::string formatMessage(const char* fmt, va_list args) {
    char small[256];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy, taken beforehand.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, fmt, args);
    std::string text;
    if (length < 0) {
        text = fmt;  // a broken format: show it rather than nothing
    } else if (static_cast<std::size_t>(length) < sizeof small) {
        // 255 characters still fit; 256 do not, as the terminator needs a byte.
        text.assign(small, static_cast<std::size_t>(length));
    } else {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

void emit(LogLevel level, const char* tag, const char* fmt, va_list args) {
    const std::string message = formatMessage(fmt, args);
    currentSink()(level, tag, message);
}

}  // namespace

void setLogSink(LogSink sink) {
    // Calling an empty std::function throws, so emptiness is ruled out here and emit() needs no
    // check.
    currentSink() = sink ? std::move(sink) : LogSink(writeProblemsToStderr);
}

const LogSink& logSink() {
    return currentSink();
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Debug, "game", fmt, args);
    va_end(args);
}

void logTaggedList(LogLevel level, const char* tag, const char* fmt, va_list args) {
    emit(level, tag, fmt, args);
}

void logTagged(LogLevel level, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(level, tag, fmt, args);
    va_end(args);
}

}  // namespace pf
