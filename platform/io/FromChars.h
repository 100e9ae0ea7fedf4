#pragma once

#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace pf {

// std::from_chars, also for floating-point numbers where the standard library lacks them
// (the WebAssembly toolchain's): there strtod reads a copy, held to what from_chars takes
// (no leading blank or '+', no hexadecimal).
template <typename T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
#if defined(__EMSCRIPTEN__)
    if constexpr (std::is_floating_point_v<T>) {
        const std::string text(first, last);
        const bool plain = !text.empty() && text.find_first_of(" \t\r\n+xX") == std::string::npos;
        char* end = nullptr;
        const double number = plain ? std::strtod(text.c_str(), &end) : 0.0;
        if (!plain || end == text.c_str()) return {first, std::errc::invalid_argument};
        value = static_cast<T>(number);
        return {first + (end - text.c_str()), std::errc()};
    } else {
        return std::from_chars(first, last, value);
    }
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace pf
