#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace pf {

struct PlistValue;
using PlistArray = std::vector<PlistValue>;

// A <dict>: keys in file order, each once. Keys and values are kept side by side (not as
// pairs) so that the recursive types stay complete enough for every compiler; an index by
// key keeps finding and inserting constant-time, so a dict of any size parses in linear time.
class PlistDict {
  public:
    // The value of `key`, or null.
    const PlistValue* find(std::string_view key) const;
    // False (and no change) when the key is already there.
    bool insert(std::string key, PlistValue value);

    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    const std::vector<std::string>& keys() const { return keys_; }
    // The value of keys()[index].
    const PlistValue& valueAt(std::size_t index) const;

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    std::vector<std::string> keys_;
    std::vector<PlistValue> values_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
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

inline const PlistValue& PlistDict::valueAt(std::size_t index) const {
    return values_[index];
}

// Reads the XML form: a <plist> root holding one <dict>. On failure: nullopt, and *error
// names the problem ("not XML: ...", "no dict", "key 'life' has no value",
// "key 'life': 'abc' is not a real"...). Logs nothing; the caller names the file.
std::optional<PlistValue> parsePlist(std::span<const std::uint8_t> bytes,
                                     std::string* error = nullptr);

}  // namespace pf
