// Face layers and clothes land where the scenes' face and body models put their features: every
// image covers the design points its table names, at the node position its scene gives it.
// The tables are the generator's own data files, so a change to a model that leaves the art
// behind (or art drawn for a moved node) fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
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
#include "scenes/dressup/DressUpPlacement.h"
#include "scenes/makeup/MakeUpPlacement.h"
#include "scenes/spa/SpaPlacement.h"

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

std::string describe(const Pixel& p) {
    std::ostringstream text;
    text << "rgba(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
    return text.str();
}

bool sameColour(const Pixel& a, const Pixel& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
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
    EXPECT_TRUE(sameColour(seen, want, kColourTolerance))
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
constexpr const char* kMakeupNodes = "the makeup table's placements";

// The face layers by family ("makeup_lips" for "makeup_lips_%02d.png"), at their nodes.
std::map<std::string, DesignPoint> makeupNodes() {
    namespace place = game::makeup;
    std::map<std::string, DesignPoint> nodes;
    for (const game::Placement* p :
         {&place::kBackEye, &place::kEyes, &place::kEyeShadowLayers, &place::kEyelinerLayers,
          &place::kEyelashLayers, &place::kEyebrowLayers, &place::kBlushLayers, &place::kLipsLayers,
          &place::kTeeth, &place::kHair, &place::kEarrings, &place::kTattoo}) {
        std::string family = p->image;
        family = family.substr(0, family.find(family.ends_with("_%02d.png") ? "_%02d" : ".png"));
        nodes[family] = {p->at.x, p->at.y};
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

// The scene's nodes by family, from its placement table: "dressup_eyes_%02d.png" is "eyes".
std::map<std::string, DesignPoint> nodesByFamily(
    std::initializer_list<const game::Placement*> places) {
    std::map<std::string, DesignPoint> nodes;
    for (const game::Placement* p : places) {
        const std::string image = p->image;
        const std::string family = image.substr(8, image.find("_%") - 8);  // after "dressup_"
        nodes[family] = {p->at.x, p->at.y};
    }
    return nodes;
}

const std::map<std::string, DesignPoint> kDressUpFaceNodes =
    nodesByFamily({&wardrobe::kEyes, &wardrobe::kEyeshadow, &wardrobe::kEyelash, &wardrobe::kLips,
                   &wardrobe::kEyebrow, &wardrobe::kHair, &wardrobe::kEarrings, &wardrobe::kBlush});

const std::map<std::string, DesignPoint> kDressUpClothesNodes = nodesByFamily(
    {&wardrobe::kStocks, &wardrobe::kDress, &wardrobe::kCoat, &wardrobe::kTop, &wardrobe::kBottom,
     &wardrobe::kShoes, &wardrobe::kGloves, &wardrobe::kBracelet, &wardrobe::kBag});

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

// ---- dress-up: each girl's own hair and eyes under the first variants, hidden by the rest ----

constexpr DesignPoint kDressUpGirlNode{wardrobe::kGirlAt.x, wardrobe::kGirlAt.y};
constexpr int kOwnColourTolerance = 24;  // her hair or iris colour, shading included
constexpr int kHairShadeTolerance = 12;  // how near a pixel lies to her hair's colours to be hair
constexpr int kHidingAlpha = 250;        // a style or a lens over her own: nothing shows through

struct OwnLook {
    const char* girl;
    Pixel hair, hairShade, iris;      // as every screen draws her
    std::vector<DesignPoint> hair01;  // points of her own hair, clear of its shade lines and trims
};

const OwnLook kOwnLooks[] = {
    {"dolly",
     {0xF6, 0xC9, 0x4E, 255},
     {0xD9, 0xA2, 0x2E, 255},
     {0x3F, 0x8F, 0xE0, 255},
     {{262, 740}, {411, 740}, {326, 864}, {274, 760}}},
    {"pinky",
     {0xF4, 0x7F, 0xB5, 255},
     {0xD0, 0x55, 0x8F, 255},
     {0x3F, 0xAE, 0x6A, 255},
     {{268.5, 760}, {404.5, 760}, {336, 870}}},
    {"sweety",
     {0x3A, 0x24, 0x18, 255},
     {0x22, 0x14, 0x0C, 255},
     {0x9A, 0x5B, 0x1E, 255},
     {{276, 770}, {397, 770}, {336, 872}}},
};

// The eyes of the wardrobe figure, and points of each iris clear of the pupil, the glints and
// the shade under the lid.
const DesignPoint kEyeCentres[] = {{311.5, 811}, {361.5, 811}};
const DesignPoint kIrisOffsets[] = {{-7, 1.3}, {7, 1.3}, {-4, 4}};
constexpr double kIrisRadius = 7.5;  // every lens covers at least this much of the iris

// An image of the figure, placed at the girl's node ("dressup_" + name + ".png").
Placed figureLayer(const std::string& name, const std::string& suffix = "") {
    return {"dressup_" + name + suffix + ".png", kDressUpGirlNode.x, kDressUpGirlNode.y};
}

Placed faceLayer(const std::string& family, int variant) {
    const DesignPoint node = kDressUpFaceNodes.at(family);
    const char digits[] = {static_cast<char>('0' + variant / 10),
                           static_cast<char>('0' + variant % 10), '\0'};
    return {"dressup_" + family + "_" + digits + ".png", node.x, node.y};
}

// Straight-alpha "over": the top pixel laid on the one under it.
Pixel over(const Pixel& under, const Pixel& top) {
    const double a = top.a / 255.0, b = under.a / 255.0 * (1 - a), sum = a + b;
    if (sum <= 0) return {};
    const auto channel = [&](int t, int u) {
        return static_cast<int>(std::lround((t * a + u * b) / sum));
    };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b),
            static_cast<int>(std::lround(sum * 255))};
}

// What the layers show at a point, bottom layer first; nullopt when one is missing.
std::optional<Pixel> composite(const std::vector<Placed>& layers, DesignPoint p) {
    Pixel seen;
    for (const Placed& layer : layers) {
        const Picture* picture = pictureOf(layer.file);
        if (!picture) {
            ADD_FAILURE() << "missing " << layer.file;
            return std::nullopt;
        }
        seen = over(seen, pixelAt(layer, *picture, p.x, p.y));
    }
    return seen;
}

// Whether a colour lies on her hair's colours, from the shade to the hair itself.
bool isHairColour(const Pixel& c, const OwnLook& look) {
    const Pixel& h = look.hair;
    const Pixel& s = look.hairShade;
    const double dr = h.r - s.r, dg = h.g - s.g, db = h.b - s.b;
    const double t = std::clamp(
        ((c.r - s.r) * dr + (c.g - s.g) * dg + (c.b - s.b) * db) / (dr * dr + dg * dg + db * db),
        0.0, 1.0);
    const Pixel on{static_cast<int>(std::lround(s.r + t * dr)),
                   static_cast<int>(std::lround(s.g + t * dg)),
                   static_cast<int>(std::lround(s.b + t * db)), 255};
    return sameColour(c, on, kHairShadeTolerance);
}

// The design points (pixel centres) of her body image where her own hair shows: solid, in
// her hair's colours, not under her arm layer.
std::vector<DesignPoint> ownHairPoints(const OwnLook& look) {
    std::vector<DesignPoint> points;
    const Placed girl = figureLayer(look.girl), arms = figureLayer(look.girl, "_on_hand");
    const Picture* body = pictureOf(girl.file);
    const Picture* armPicture = pictureOf(arms.file);
    if (!body || !armPicture) {
        ADD_FAILURE() << "missing " << girl.file << " or " << arms.file;
        return points;
    }
    for (int row = 0; row < body->height; ++row) {
        for (int col = 0; col < body->width; ++col) {
            const DesignPoint p{girl.x - body->width / 2.0 + col + 0.5,
                                girl.y + body->height / 2.0 - row - 0.5};
            if (p.y < 600) continue;  // her hair ends above her waist
            const Pixel c = pixelAt(girl, *body, p.x, p.y);
            if (c.a >= kHidingAlpha && isHairColour(c, look) &&
                alphaAt(arms, *armPicture, p.x, p.y) < kHidingAlpha)
                points.push_back(p);
        }
    }
    return points;
}

TEST(Alignment, DressUpGirlsWearTheirOwnHairUnderTheFirstHairLayer) {
    for (const OwnLook& look : kOwnLooks) {
        for (const DesignPoint& p : look.hair01) {
            const auto seen = composite({figureLayer(look.girl), faceLayer("hair", 1)}, p);
            if (!seen) return;
            EXPECT_TRUE(seen->a >= kHidingAlpha &&
                        sameColour(*seen, look.hair, kOwnColourTolerance))
                << look.girl << " with hair 01 shows " << describe(*seen) << " at " << p
                << ", not her hair " << describe(look.hair);
        }
    }
}

TEST(Alignment, DressUpHairStylesHideEveryGirlsOwnHair) {
    for (const OwnLook& look : kOwnLooks) {
        const std::vector<DesignPoint> hair = ownHairPoints(look);
        EXPECT_GT(hair.size(), 1000u) << look.girl << " has hardly any hair of her own";
        for (int v = 2; v <= 9; ++v) {
            const Placed style = faceLayer("hair", v);
            const Picture* picture = pictureOf(style.file);
            ASSERT_NE(picture, nullptr) << style.file;
            std::vector<DesignPoint> showing;
            for (const DesignPoint& p : hair) {
                if (alphaAt(style, *picture, p.x, p.y) < kHidingAlpha) showing.push_back(p);
            }
            EXPECT_TRUE(showing.empty())
                << look.girl << "'s own hair shows beside " << style.file << " at "
                << showing.size() << " points, first " << showing.front();
        }
    }
}

TEST(Alignment, DressUpGirlsShowTheirOwnIrisUnderTheFirstEyesAndLensesCoverIt) {
    for (const OwnLook& look : kOwnLooks) {
        const std::vector<Placed> layers = {figureLayer(look.girl), figureLayer("eyeback"),
                                            faceLayer("eyes", 1)};
        for (const DesignPoint& e : kEyeCentres) {
            for (const DesignPoint& d : kIrisOffsets) {
                const DesignPoint p{e.x + d.x, e.y + d.y};
                const auto seen = composite(layers, p);
                if (!seen) return;
                EXPECT_TRUE(sameColour(*seen, look.iris, kOwnColourTolerance))
                    << look.girl << " with eyes 01 shows " << describe(*seen) << " at " << p
                    << ", not her iris " << describe(look.iris);
            }
        }
    }
    for (int v = 2; v <= 9; ++v) {
        const Placed lens = faceLayer("eyes", v);
        const Picture* picture = pictureOf(lens.file);
        ASSERT_NE(picture, nullptr) << lens.file;
        for (const DesignPoint& e : kEyeCentres) {
            for (double dy = -kIrisRadius; dy <= kIrisRadius; dy += 0.5) {
                for (double dx = -kIrisRadius; dx <= kIrisRadius; dx += 0.5) {
                    if (dx * dx + dy * dy > kIrisRadius * kIrisRadius) continue;
                    const DesignPoint p{e.x + dx, e.y + dy};
                    EXPECT_GE(alphaAt(lens, *picture, p.x, p.y), kHidingAlpha)
                        << lens.file << " leaves the iris bare at " << p;
                }
            }
        }
    }
}

// ---- spa: single layers, each with its own node ----

constexpr const char* kSpaFeatures = "tools/assetgen/spa/features.txt";

// The spa's node of a face layer, from the scene's placement table.
std::optional<DesignPoint> spaNodeOf(const std::string& file) {
    namespace spa = game::spa;
    std::vector<game::Placement> layers = {spa::kLips, spa::kEyes, spa::kDirtyFace, spa::kSoapMask};
    for (const auto* family : {&spa::kClosedEyes, &spa::kLotionMasks})
        layers.insert(layers.end(), std::begin(*family), std::end(*family));
    for (const game::Placement& p : layers) {
        if (file == p.image) return DesignPoint{p.at.x, p.at.y};
    }
    return std::nullopt;
}

std::vector<Coverage> spaCoverage() {
    std::vector<Coverage> checks;
    for (const TableRow& row : readSourceTable(kSpaFeatures)) {
        const std::optional<DesignPoint> node = row.size() == 3 ? spaNodeOf(row[0]) : std::nullopt;
        if (!node) {
            ADD_FAILURE() << kSpaFeatures << ": no spa layer for the line starting " << row[0];
            continue;
        }
        checks.push_back({{row[0], node->x, node->y}, pointOf(row, 1), {}});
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
         {game::makeup::kGirlAt.x, game::makeup::kGirlAt.y},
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
         kDressUpGirlNode,
         {kDressUpItems,
          3,
          {{"hair", Under::Anything}, {"earings", Under::Anything}},
          Under::Skin}},
        {"spa_", {game::spa::kGirlAt.x, game::spa::kGirlAt.y}, {kSpaFeatures, 3, {}, Under::Skin}},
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
