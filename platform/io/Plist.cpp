/*
 * Turns the bytes of an XML property list into a tree of PlistValue. parsePlist() loads the
 * document with pugixml, checks its outer shape and hands the top dict to a Reader.
 * Reader::value() chooses by element name, and dict() and array() call it again for their
 * contents, with the depth raised by one and a longer description of the place. The first failure
 * writes the error text, and the empty result then passes up through the callers untouched.
 */
#include "platform/io/Plist.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "platform/io/FromChars.h"

namespace pf {

const PlistValue* PlistDict::find(std::string_view key) const {
    const auto found = index_.find(key);
    // The pointer leads into values_, so a later insert() may leave it dangling.
    return found == index_.end() ? nullptr : &values_[found->second];
}

bool PlistDict::insert(std::string key, PlistValue value) {
    // The index stores the position the key is about to take, so this comes before the push_backs.
    // A duplicate returns before either vector changes, which keeps keys_, values_ and index_ in
    // step.
    if (!index_.emplace(key, keys_.size()).second) return false;
    keys_.push_back(std::move(key));
    values_.push_back(std::move(value));
    return true;
}

std::optional<std::int64_t> PlistValue::asInteger() const {
    // No conversion: a value read from <real>3</real> gives nullopt here.
    if (const auto* integer = std::get_if<std::int64_t>(&data)) return *integer;
    return std::nullopt;
}

std::optional<bool> PlistValue::asBool() const {
    if (const auto* flag = std::get_if<bool>(&data)) return *flag;
    return std::nullopt;
}

std::optional<double> PlistValue::asNumber() const {
    if (const auto* real = std::get_if<double>(&data)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&data)) {
        // Integers beyond 2^53 in magnitude may be rounded, as a double cannot hold them all.
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

namespace {

// Deeper than any real file; keeps a hostile one from exhausting the stack.
constexpr int maxDepth = 32;

// Error context: "key 'startColor': item 2".
std::string within(const std::string& where, const std::string& what) {
    return where.empty() ? what : where + ": " + what;
}

class Reader {
  public:
    explicit Reader(std::string* error) : error_(error) {}

    std::optional<PlistValue> value(pugi::xml_node node, const std::string& where, int depth);

  private:
    std::optional<PlistValue> dict(pugi::xml_node node, const std::string& where, int depth);
    std::optional<PlistValue> array(pugi::xml_node node, const std::string& where, int depth);
    std::optional<PlistValue> real(pugi::xml_node node, const std::string& where);
    std::optional<PlistValue> integer(pugi::xml_node node, const std::string& where);

    // Returning nullopt_t lets a caller fail and return in one statement, whatever its optional
    // holds.
    std::nullopt_t fail(const std::string& where, const std::string& what) {
        if (error_) *error_ = within(where, what);
        return std::nullopt;
    }
    // "key 'life' has no value": the subject is the sentence's, no colon.
    std::nullopt_t failThat(const std::string& subject, const char* predicate) {
        if (error_) *error_ = subject + " " + predicate;
        return std::nullopt;
    }

    // Not owned and may be null; otherwise it must outlive the reader.
    std::string* error_;
};

// The result points into `text` and lives no longer than it. For "  12 \n" first is 2 and last is
// 3, so the length is 2. Text of nothing but blanks gives an empty view, which parseNumber()
// refuses.
std::string_view trimmed(const char* text) {
    std::string_view view(text);
    const auto first = view.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = view.find_last_not_of(" \t\r\n");
    return view.substr(first, last - first + 1);
}

// Parses all of `text` as T; a leading '+' is allowed, as XML writers sometimes emit one.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T number{};
    const auto [end, rc] = fromChars(text.data(), text.data() + text.size(), number);
    // Stopping short of the end counts as failure, so "12px" is refused rather than read as 12.
    if (rc != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

std::string_view elementName(pugi::xml_node node) {
    return node.name();
}

std::optional<PlistValue> Reader::value(pugi::xml_node node, const std::string& where, int depth) {
    // The top dict has depth 0, so a value at depth 32 is still read and one at 33 is refused. The
    // test comes before the choice by name and so covers plain values as well as containers.
    if (depth > maxDepth) return fail(where, "nested too deeply");
    const std::string_view name = elementName(node);
    if (name == "dict") return dict(node, where, depth);
    if (name == "array") return array(node, where, depth);
    if (name == "real") return real(node, where);
    if (name == "integer") return integer(node, where);
    // Kept as written, blanks included; only the numbers are trimmed.
    if (name == "string") return PlistValue{std::string(node.child_value())};
    if (name == "true") return PlistValue{true};
    if (name == "false") return PlistValue{false};
    return fail(where, "unsupported value <" + std::string(name) + ">");
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : parent.children()) {
        // Text lying between elements is a child node too, and would upset the pairing of keys and
        // values in dict().
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

// Children alternate <key>name</key> and one value element.
std::optional<PlistValue> Reader::dict(pugi::xml_node node, const std::string& where, int depth) {
    const std::vector<pugi::xml_node> children = elementsOf(node);
    PlistDict entries;
    for (std::size_t i = 0; i < children.size(); i += 2) {
        if (elementName(children[i]) != "key") {
            return fail(where, "expected <key>, found <" + std::string(children[i].name()) + ">");
        }
        std::string key = children[i].child_value();
        const std::string keyWhere = within(where, "key '" + key + "'");
        // Looking for a second <key> here gives the better message: <key>a</key><key>b</key>
        // reports that key 'a' has no value, not that <key> is an unsupported value.
        if (i + 1 == children.size() || elementName(children[i + 1]) == "key") {
            return failThat(keyWhere, "has no value");
        }
        auto parsed = value(children[i + 1], keyWhere, depth + 1);
        // The deeper call has already written the error with its full location; writing again
        // would lose it.
        if (!parsed) return std::nullopt;
        // The key is moved away here, but keyWhere holds its own copy of the name for the message.
        if (!entries.insert(std::move(key), std::move(*parsed))) {
            return failThat(keyWhere, "appears twice");
        }
    }
    return PlistValue{std::move(entries)};
}

std::optional<PlistValue> Reader::array(pugi::xml_node node, const std::string& where, int depth) {
    PlistArray items;
    for (pugi::xml_node item : node.children()) {
        if (item.type() != pugi::node_element) continue;
        // Items count from 1 and only elements count: with no items stored yet, the first is "item
        // 1".
        const std::string itemWhere = within(where, "item " + std::to_string(items.size() + 1));
        auto parsed = value(item, itemWhere, depth + 1);
        if (!parsed) return std::nullopt;
        items.push_back(std::move(*parsed));
    }
    return PlistValue{std::move(items)};
}

std::optional<PlistValue> Reader::real(pugi::xml_node node, const std::string& where) {
    const std::string_view text = trimmed(node.child_value());
    const auto number = parseNumber<double>(text);
    if (!number) return fail(where, "'" + std::string(text) + "' is not a real");
    return PlistValue{*number};
}

// A fraction is not rounded: "1.5" leaves ".5" unread and fails.
std::optional<PlistValue> Reader::integer(pugi::xml_node node, const std::string& where) {
    const std::string_view text = trimmed(node.child_value());
    const auto number = parseNumber<std::int64_t>(text);
    if (!number) return fail(where, "'" + std::string(text) + "' is not an integer");
    return PlistValue{*number};
}

}  // namespace

std::optional<PlistValue> parsePlist(std::span<const std::uint8_t> bytes, std::string* error) {
    Reader reader(error);
    auto fail = [error](std::string what) -> std::optional<PlistValue> {
        if (error) *error = std::move(what);
        return std::nullopt;
    };
    pugi::xml_document document;
    // load_buffer works on its own copy, so the caller's bytes stay as they are. The nodes belong
    // to `document`, which has to live until the reader is done.
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        return fail(std::string("not XML: ") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset));
    }
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        return fail("root is <" + std::string(root.name()) + ">, not <plist>");
    }
    const std::vector<pugi::xml_node> top = elementsOf(root);
    if (top.empty() || std::strcmp(top.front().name(), "dict") != 0) return fail("no dict");
    // The empty location leaves top-level messages without a prefix. The returned tree holds its
    // own strings, so it outlives the document.
    return reader.value(top.front(), "", 0);
}

}  // namespace pf
