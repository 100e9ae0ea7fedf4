// Face layers and clothes land where the scenes' face and body models put their features: every
// image covers the design points its table names, at the node position its scene gives it.
// The tables are the generator's own data files, so a change to a model that leaves the art
// behind (or art drawn for a moved node) fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetCatalog.h"
#include "assets/Placement.h"
#include "assets/TextTable.h"

namespace assets_test {
namespace {

constexpr int kMinAlpha = 32;         // something is drawn here, more than an antialiased fringe
constexpr int kMaxHoleAlpha = 8;      // the layer under this one shows through
constexpr int kSkinAlpha = 250;       // the girl's own skin, solid
constexpr int kColourTolerance = 24;  // per channel, for the main colour of a clothing item

const char* const kGirlNames[] = {"dolly", "pinky", "sweety"};

struct DesignPoint {
    double x = 0, y = 0;
};

// "(x, y)" with the few digits a reader needs (failure messages print doubles in full).
std::ostream& operator<<(std::ostream& os, DesignPoint p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return os << text.str();
}

// One image that must cover one design point where its node shows it (and, for clothes, in
// its main colour there).
struct Coverage {
    Placed node;
    DesignPoint point;
    std::optional<Pixel> colour;
};

void expectCovers(const Coverage& c, const std::string& table) {
    const Picture* picture = pictureOf(c.node.file);
    if (!picture) {
        ADD_FAILURE() << table << ": missing " << c.node.file;
        return;
    }
    const Pixel seen = pixelAt(c.node, *picture, c.point.x, c.point.y);
    EXPECT_GT(seen.a, kMinAlpha) << table << ": " << c.node.file << " at node "
                                 << DesignPoint{c.node.x, c.node.y} << " leaves " << c.point
                                 << " bare";
    if (!c.colour || seen.a <= kMinAlpha) return;
    const Pixel& want = *c.colour;
    EXPECT_TRUE(std::abs(seen.r - want.r) <= kColourTolerance &&
                std::abs(seen.g - want.g) <= kColourTolerance &&
                std::abs(seen.b - want.b) <= kColourTolerance)
        << table << ": " << c.node.file << " at " << c.point << " shows rgb(" << seen.r << ", "
        << seen.g << ", " << seen.b << "), not rgb(" << want.r << ", " << want.g << ", " << want.b
        << ")";
}

void expectAllCovered(const std::vector<Coverage>& checks, const std::string& table) {
    EXPECT_FALSE(checks.empty()) << table << " gives nothing to check";
    for (const Coverage& c : checks) expectCovers(c, table);
}

// "makeup_lips_03.png" -> "makeup_lips"; empty when the name does not end in "_NN.png".
std::string variantStem(const std::string& file) {
    constexpr size_t kTail = 7;  // "_NN.png"
    if (file.size() <= kTail || !file.ends_with(".png") || file[file.size() - kTail] != '_')
        return {};
    const auto digit = [&](size_t i) {
        return std::isdigit(static_cast<unsigned char>(file[file.size() - kTail + i])) != 0;
    };
    return digit(1) && digit(2) ? file.substr(0, file.size() - kTail) : std::string();
}

// The images of a family: "<family>.png" itself, or its variants "<family>_NN.png".
std::vector<std::string> imagesOfFamily(const std::string& family) {
    std::vector<std::string> files;
    for (const std::string& f : filesOfKind("image")) {
        if (f == family + ".png" || variantStem(f) == family) files.push_back(f);
    }
    return files;
}

DesignPoint pointOf(const TableRow& row, size_t first) {
    return {number(row[first]), number(row[first + 1])};
}

// ---- makeup: families of face overlays, one node each ----

constexpr const char* kMakeupFeatures = "tools/assetgen/makeup/features.txt";
constexpr const char* kMakeupNodes = "tools/assetgen/makeup/overlay_nodes.txt";

std::map<std::string, DesignPoint> makeupNodes() {
    std::map<std::string, DesignPoint> nodes;
    for (const TableRow& row : readSourceTable(kMakeupNodes)) {
        if (row.size() == 3) nodes[row[0]] = pointOf(row, 1);
    }
    return nodes;
}

std::vector<Coverage> makeupCoverage() {
    const auto nodes = makeupNodes();
    std::vector<Coverage> checks;
    for (const TableRow& row : readSourceTable(kMakeupFeatures)) {
        if (row.size() != 3) {
            ADD_FAILURE() << kMakeupFeatures << ": malformed line starting " << row[0];
            continue;
        }
        const auto node = nodes.find(row[0]);
        const std::vector<std::string> files = imagesOfFamily(row[0]);
        if (node == nodes.end() || files.empty()) {
            ADD_FAILURE() << row[0] << " has no node in " << kMakeupNodes << " or no images";
            continue;
        }
        for (const std::string& f : files) {
            checks.push_back({{f, node->second.x, node->second.y}, pointOf(row, 1), {}});
        }
    }
    return checks;
}

TEST(Alignment, MakeupOverlaysCoverTheirFeatures) {
    expectAllCovered(makeupCoverage(), kMakeupFeatures);
    // Every overlay family with a node has something to cover.
    std::map<std::string, int> lines;
    for (const TableRow& row : readSourceTable(kMakeupFeatures)) ++lines[row[0]];
    for (const auto& [family, node] : makeupNodes()) {
        EXPECT_GT(lines[family], 0) << family << " has no point in " << kMakeupFeatures;
    }
}

// ---- dress-up: face layers by family, clothes by category, at the scene's nodes ----

constexpr const char* kDressUpItems = "tools/assetgen/dressup/items.txt";

const std::map<std::string, DesignPoint> kDressUpFaceNodes = {
    {"eyes", {335.079926, 812.506409}},    {"eyeshad", {335.079926, 815.501465}},
    {"eyelash", {335.079926, 815.501465}}, {"lips", {336.078308, 771.573669}},
    {"eyebro", {335.079926, 829.478577}},  {"hair", {331.086487, 773.570374}},
    {"earings", {335.079926, 772.572021}}, {"bluser", {334.081573, 782.555603}},
};

const std::map<std::string, DesignPoint> kDressUpClothesNodes = {
    {"stocks", {399.973328, 231.460785}}, {"dress", {348.553711, 391.19516}},
    {"coat", {321.102905, 570.903259}},   {"top", {312.117676, 634.79834}},
    {"bottom", {336.078308, 359.250885}}, {"shoes", {396.978241, 157.582153}},
    {"gloves", {345.063538, 602.85083}},  {"baslet", {335.079926, 772.572021}},
    {"bag", {489.825775, 701.688416}},
};

// "dressup_top_07.png" -> "top"; empty for anything that is not a numbered clothing image.
std::string clothingCategory(const std::string& file) {
    const std::string stem = variantStem(file);
    if (stem.rfind("dressup_", 0) != 0) return {};
    const std::string category = stem.substr(8);
    return kDressUpClothesNodes.count(category) ? category : std::string();
}

std::optional<Pixel> hexColour(const std::string& hex) {
    if (hex.size() != 6) return std::nullopt;
    const long v = std::strtol(hex.c_str(), nullptr, 16);
    return Pixel{static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                 static_cast<int>(v & 0xFF), 255};
}

std::vector<Coverage> dressUpFaceCoverage() {
    std::vector<Coverage> checks;
    for (const TableRow& row : readSourceTable(kDressUpItems)) {
        if (row.size() != 3) continue;  // clothes
        const auto node = kDressUpFaceNodes.find(row[0]);
        const std::vector<std::string> files = imagesOfFamily("dressup_" + row[0]);
        if (node == kDressUpFaceNodes.end() || files.empty()) {
            ADD_FAILURE() << kDressUpItems << ": no face layer " << row[0];
            continue;
        }
        for (const std::string& f : files) {
            checks.push_back({{f, node->second.x, node->second.y}, pointOf(row, 1), {}});
        }
    }
    return checks;
}

std::vector<Coverage> dressUpClothesCoverage() {
    std::vector<Coverage> checks;
    for (const TableRow& row : readSourceTable(kDressUpItems)) {
        if (row.size() != 4) continue;  // face layers
        const std::string category = clothingCategory(row[0]);
        const auto colour = hexColour(row[3]);
        if (category.empty() || !colour) {
            ADD_FAILURE() << kDressUpItems << ": malformed line for " << row[0];
            continue;
        }
        const DesignPoint node = kDressUpClothesNodes.at(category);
        checks.push_back({{row[0], node.x, node.y}, pointOf(row, 1), colour});
    }
    return checks;
}

TEST(Alignment, DressUpFaceLayersCoverTheirFeatures) {
    expectAllCovered(dressUpFaceCoverage(), kDressUpItems);
}

TEST(Alignment, DressUpClothesCoverTheirPointInTheirMainColour) {
    const std::vector<Coverage> checks = dressUpClothesCoverage();
    expectAllCovered(checks, kDressUpItems);
    // A new item cannot slip in without its point.
    std::map<std::string, int> probed;
    for (const Coverage& c : checks) ++probed[c.node.file];
    for (const std::string& f : filesOfKind("image")) {
        if (!clothingCategory(f).empty()) {
            EXPECT_EQ(probed[f], 1) << f << " in " << kDressUpItems;
        }
    }
}

// ---- spa: single layers, each with its own node ----

constexpr const char* kSpaFeatures = "tools/assetgen/spa/features.txt";

std::vector<Coverage> spaCoverage() {
    std::vector<Coverage> checks;
    for (const TableRow& row : readSourceTable(kSpaFeatures)) {
        if (row.size() != 5) {
            ADD_FAILURE() << kSpaFeatures << ": malformed line starting " << row[0];
            continue;
        }
        const DesignPoint node = pointOf(row, 3);
        checks.push_back({{row[0], node.x, node.y}, pointOf(row, 1), {}});
    }
    return checks;
}

TEST(Alignment, SpaLayersCoverTheirFacePoints) {
    expectAllCovered(spaCoverage(), kSpaFeatures);
}

// ---- the three girls of a screen share one face ----

enum class Under { Skin, Hole, Anything };

// What a girl must be at the points of one feature table: the rows with `fields` fields,
// by their first field (a family or a file), `otherwise` for the rest.
struct GirlRule {
    const char* table;
    size_t fields;
    std::map<std::string, Under> byName;
    Under otherwise;
};

struct GirlScreen {
    const char* prefix;  // girl image: prefix + name + ".png"
    DesignPoint node;
    GirlRule rule;
};

std::vector<std::pair<DesignPoint, Under>> girlPoints(const GirlRule& rule) {
    std::vector<std::pair<DesignPoint, Under>> points;
    for (const TableRow& row : readSourceTable(rule.table)) {
        if (row.size() != rule.fields) continue;
        const auto it = rule.byName.find(row[0]);
        points.push_back({pointOf(row, 1), it == rule.byName.end() ? rule.otherwise : it->second});
    }
    return points;
}

void expectGirlFits(const Placed& girl, const std::vector<std::pair<DesignPoint, Under>>& points) {
    const Picture* picture = pictureOf(girl.file);
    if (!picture) {
        ADD_FAILURE() << "missing " << girl.file;
        return;
    }
    for (const auto& [p, want] : points) {
        const int alpha = alphaAt(girl, *picture, p.x, p.y);
        if (want == Under::Skin) {
            EXPECT_GE(alpha, kSkinAlpha) << girl.file << " has no skin at " << p;
        } else if (want == Under::Hole) {
            EXPECT_LE(alpha, kMaxHoleAlpha) << girl.file << " covers her eye at " << p;
        }
    }
}

// The makeup lenses lie under the girl and show through her eye holes; every layer that
// tints the face, on any screen, lies on her skin. Hair and earrings may reach past it.
TEST(Alignment, TheThreeGirlsOfAScreenShareOneFace) {
    const GirlScreen screens[] = {
        {"makeup_",
         {393.587366, 430.136383},
         {kMakeupFeatures,
          3,
          {{"back_eye", Under::Hole},
           {"makeup_eyes", Under::Hole},
           {"makeup_eye_shadow", Under::Skin},
           {"makeup_eyeliner", Under::Skin},
           {"makeup_eyelash", Under::Skin},
           {"makeup_eyebrow", Under::Skin},
           {"makeup_blusher", Under::Skin},
           {"makeup_tatto", Under::Skin}},
          Under::Anything}},
        {"dressup_",
         {356.045471, 452.098389},
         {kDressUpItems,
          3,
          {{"hair", Under::Anything}, {"earings", Under::Anything}},
          Under::Skin}},
        {"spa_", {396.048981, 345.367676}, {kSpaFeatures, 5, {}, Under::Skin}},
    };
    for (const GirlScreen& s : screens) {
        const auto points = girlPoints(s.rule);
        ASSERT_FALSE(points.empty()) << s.rule.table;
        for (const char* name : kGirlNames) {
            expectGirlFits({std::string(s.prefix) + name + ".png", s.node.x, s.node.y}, points);
        }
    }
}

}  // namespace
}  // namespace assets_test
