#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pf {

struct PlistValue;
using PlistArray = std::vector<PlistValue>;

// A <dict>: keys in file order, each once.
class PlistDict {
  public:
    using Entry = std::pair<std::string, PlistValue>;

    // The value of `key`, or null.
    const PlistValue* find(std::string_view key) const;
    // False (and no change) when the key is already there.
    bool insert(std::string key, PlistValue value);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};

// One value of a property list: <dict>, <array>, <string>, <real>, <integer>, <true/>/<false/>.
struct PlistValue {
    std::variant<PlistDict, PlistArray, std::string, double, std::int64_t, bool> data;

    const PlistDict* asDict() const { return std::get_if<PlistDict>(&data); }
    const PlistArray* asArray() const { return std::get_if<PlistArray>(&data); }
    const std::string* asString() const { return std::get_if<std::string>(&data); }
    std::optional<std::int64_t> asInteger() const;
    std::optional<bool> asBool() const;
    // A <real> or an <integer>: files write "1" where they mean 1.0.
    std::optional<double> asNumber() const;
};

// Reads the XML form: a <plist> root holding one <dict>. On failure: nullopt, and *error
// names the problem ("not XML: ...", "no dict", "key 'life' has no value",
// "key 'life': 'abc' is not a real"...). Logs nothing; the caller names the file.
std::optional<PlistValue> parsePlist(std::span<const std::uint8_t> bytes,
                                     std::string* error = nullptr);

}  // namespace pf
