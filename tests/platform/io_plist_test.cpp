/*
 * Feeds small property lists as text to the parser and checks the typed values or the error that
 * comes back. Values are reached from the root dict by key, by position or through nested arrays
 * and dicts, and each accessor gives nothing when the type does not fit. Failing input must return
 * no value and an error that says where the problem is, with the keys leading to it. The large and
 * the deeply nested lists are built in loops.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/io/Plist.h"

namespace {

// Passes the characters on as a byte span with an explicit length, so the text needs no
// terminating zero. The error is optional, as in parsePlist.
std::optional<pf::PlistValue> parse(std::string_view xml, std::string* error = nullptr) {
    return pf::parsePlist({reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size()}, error);
}

TEST(Plist, ReadsEveryValueTypeInFileOrder) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>maxParticles</key><integer>120</integer>
    <key>life</key><real> 1.25 </real>
    <key>duration</key><real>-1</real>
    <key>speed</key><integer>+40</integer>
    <key>texture</key><string>star &amp; glow.png</string>
    <key>startColor</key>
    <array><real>1</real><real>0.5</real><real>0.25e0</real><real>1.0</real></array>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>nested</key><dict><key>x</key><real>3</real></dict>
    <!-- comments are not values -->
    <key>empty</key><string></string>
</dict>
</plist>)";
    std::string error;
    const auto plist = parse(xml, &error);
    ASSERT_TRUE(plist) << error;
    const pf::PlistDict* dict = plist->asDict();
    ASSERT_TRUE(dict);

    // Keys come back in file order, not sorted, and the XML comment before the last key adds
    // nothing.
    EXPECT_EQ(dict->keys(),
              (std::vector<std::string>{"maxParticles", "life", "duration", "speed", "texture",
                                        "startColor", "on", "off", "nested", "empty"}));

    EXPECT_EQ(dict->find("maxParticles")->asInteger(), 120);
    // An integer can also be read as a number, but the reverse does not hold, as the check on
    // "life" below shows.
    EXPECT_EQ(dict->find("maxParticles")->asNumber(), 120.0);
    // The file has spaces on both sides of 1.25, which the parser must ignore.
    EXPECT_EQ(dict->find("life")->asNumber(), 1.25);
    EXPECT_FALSE(dict->find("life")->asInteger()) << "a real is not an integer";
    EXPECT_EQ(dict->find("duration")->asNumber(), -1.0);
    // A leading plus sign is accepted.
    EXPECT_EQ(dict->find("speed")->asInteger(), 40);
    EXPECT_EQ(*dict->find("texture")->asString(), "star & glow.png");
    const pf::PlistArray* colour = dict->find("startColor")->asArray();
    ASSERT_TRUE(colour);
    ASSERT_EQ(colour->size(), 4u);
    // Written as 0.25e0 in the file, so this covers exponents.
    EXPECT_EQ((*colour)[2].asNumber(), 0.25);
    EXPECT_EQ(dict->find("on")->asBool(), true);
    EXPECT_EQ(dict->find("off")->asBool(), false);
    EXPECT_EQ(dict->find("nested")->asDict()->find("x")->asNumber(), 3.0);
    // An empty string element is a present value, unlike a key without one.
    EXPECT_EQ(*dict->find("empty")->asString(), "");
    EXPECT_FALSE(dict->find("texture")->asNumber());
    EXPECT_EQ(dict->find("absent"), nullptr);
    // Positions start at 0, so index 1 is "life". Comparing addresses shows that both ways lead to
    // the same stored value, not to copies.
    EXPECT_EQ(&dict->valueAt(1), dict->find("life"));
}

// Found by key however many there are, and a key given twice is still caught at the end of a
// long dict (bench_plist times the parse: linear in the number of keys).
TEST(Plist, ALargeDictKeepsEveryKeyOnce) {
    constexpr int kKeys = 100000;
    std::string xml = "<plist><dict>";
    for (int i = 0; i < kKeys; ++i) {
        xml += "<key>k" + std::to_string(i) + "</key><integer>" + std::to_string(i) + "</integer>";
    }
    // The closing tags go onto a temporary string, so `xml` stays open and can be extended with a
    // repeated key further down.
    const auto plist = parse(xml + "</dict></plist>");
    ASSERT_TRUE(plist);
    const pf::PlistDict& dict = *plist->asDict();
    EXPECT_EQ(dict.size(), std::size_t{kKeys});
    // The first two, the middle and the last key stand for the rest; looking up all of them is not
    // needed to notice lost entries.
    for (int i : {0, 1, kKeys / 2, kKeys - 1}) {
        EXPECT_EQ(dict.find("k" + std::to_string(i))->asInteger(), i);
    }
    EXPECT_EQ(dict.keys()[kKeys - 1], "k99999");

    std::string error;
    // k5 was given near the start and returns after 100000 keys, so the check must cover the whole
    // dict and not just neighbouring entries.
    EXPECT_FALSE(parse(xml + "<key>k5</key><true/></dict></plist>", &error));
    EXPECT_EQ(error, "key 'k5' appears twice");
}

TEST(Plist, MalformedInputNamesTheProblem) {
    // Each pair is an input and a piece of the expected error. Nested problems carry their path:
    // in the array 1, red the bad entry is the second, counted from 1, which gives "key 'c': item
    // 2". The integer of twenty nines does not fit in 64 bits and must be refused, not wrapped or
    // clamped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "not XML"},
        {"<plist><dict>", "not XML"},
        {"just text", "not XML"},
        {"<dict><key>a</key><real>1</real></dict>", "root is <dict>, not <plist>"},
        {"<plist></plist>", "no dict"},
        {"<plist><array/></plist>", "no dict"},
        {"<plist><dict><key>life</key></dict></plist>", "key 'life' has no value"},
        {"<plist><dict><key>life</key><key>speed</key><real>1</real></dict></plist>",
         "key 'life' has no value"},
        {"<plist><dict><real>1</real></dict></plist>", "expected <key>, found <real>"},
        {"<plist><dict><key>life</key><real>1.5x</real></dict></plist>",
         "key 'life': '1.5x' is not a real"},
        {"<plist><dict><key>life</key><real></real></dict></plist>",
         "key 'life': '' is not a real"},
        {"<plist><dict><key>mode</key><integer>1.0</integer></dict></plist>",
         "key 'mode': '1.0' is not an integer"},
        {"<plist><dict><key>mode</key><integer>99999999999999999999</integer></dict></plist>",
         "is not an integer"},
        {"<plist><dict><key>c</key><array><real>1</real><real>red</real></array></dict></plist>",
         "key 'c': item 2: 'red' is not a real"},
        {"<plist><dict><key>d</key><dict><key>x</key></dict></dict></plist>",
         "key 'd': key 'x' has no value"},
        {"<plist><dict><key>a</key><real>1</real><key>a</key><real>2</real></dict></plist>",
         "key 'a' appears twice"},
        {"<plist><dict><key>t</key><data>AAAA</data></dict></plist>",
         "key 't': unsupported value <data>"},
    };
    for (const auto& [xml, problem] : cases) {
        std::string error;
        EXPECT_FALSE(parse(xml, &error)) << xml;
        // Only part of the message is compared, so wording around it may change without breaking
        // the test.
        EXPECT_NE(error.find(problem), std::string::npos)
            << xml << "\n  said: " << error << "\n  want: " << problem;
    }
}

TEST(Plist, DeepNestingIsRefusedNotRecursedInto) {
    std::string xml = "<plist><dict>";
    // With the outer dict this makes 201 levels. The list is otherwise well formed, so depth is
    // the reason to refuse it.
    for (int i = 0; i < 200; ++i) xml += "<key>k</key><dict>";
    for (int i = 0; i < 200; ++i) xml += "</dict>";
    xml += "</dict></plist>";
    std::string error;
    EXPECT_FALSE(parse(xml, &error));
    // Shows at most 80 characters on failure, since an error that repeats the key path could be
    // very long.
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error.substr(0, 80);
}

}  // namespace
