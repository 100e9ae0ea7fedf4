#include "platform/render/ParticleDefinition.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/io/Plist.h"

namespace pf {

namespace {

using Def = ParticleDefinition;

// When a key must be in the file.
enum class Need { Optional, Always, InGravityMode, InRadialMode };

struct RealKey {
    const char* name;
    float Def::*field;
    Need need;
};

// An optional key missing from the file leaves its field at the struct's default, except for those
// fillDerived() computes. In radial mode 'speed' may be absent and 'startRadius' may not; in
// gravity mode it is the other way round.
constexpr RealKey kRealKeys[] = {
    {"rate", &Def::rate, Need::Optional},
    {"duration", &Def::duration, Need::Always},
    {"life", &Def::life, Need::Always},
    {"lifeVariance", &Def::lifeVariance, Need::Optional},
    {"angle", &Def::angle, Need::Optional},
    {"angleVariance", &Def::angleVariance, Need::Optional},
    {"positionVarianceX", &Def::positionVarianceX, Need::Optional},
    {"positionVarianceY", &Def::positionVarianceY, Need::Optional},
    {"speed", &Def::speed, Need::InGravityMode},
    {"speedVariance", &Def::speedVariance, Need::Optional},
    {"gravityX", &Def::gravityX, Need::Optional},
    {"gravityY", &Def::gravityY, Need::Optional},
    {"radialAccel", &Def::radialAccel, Need::Optional},
    {"radialAccelVariance", &Def::radialAccelVariance, Need::Optional},
    {"tangentialAccel", &Def::tangentialAccel, Need::Optional},
    {"tangentialAccelVariance", &Def::tangentialAccelVariance, Need::Optional},
    {"startRadius", &Def::startRadius, Need::InRadialMode},
    {"startRadiusVariance", &Def::startRadiusVariance, Need::Optional},
    {"endRadius", &Def::endRadius, Need::Optional},
    {"endRadiusVariance", &Def::endRadiusVariance, Need::Optional},
    {"rotatePerSecond", &Def::rotatePerSecond, Need::Optional},
    {"rotatePerSecondVariance", &Def::rotatePerSecondVariance, Need::Optional},
    {"startSize", &Def::startSize, Need::Always},
    {"startSizeVariance", &Def::startSizeVariance, Need::Optional},
    {"endSize", &Def::endSize, Need::Optional},
    {"endSizeVariance", &Def::endSizeVariance, Need::Optional},
    {"startSpin", &Def::startSpin, Need::Optional},
    {"startSpinVariance", &Def::startSpinVariance, Need::Optional},
    {"endSpin", &Def::endSpin, Need::Optional},
    {"endSpinVariance", &Def::endSpinVariance, Need::Optional},
};

struct ColorKey {
    const char* name;
    ParticleColor Def::*field;
    Need need;
};

constexpr ColorKey kColorKeys[] = {
    {"startColor", &Def::startColor, Need::Always},
    {"startColorVariance", &Def::startColorVariance, Need::Optional},
    {"endColor", &Def::endColor, Need::Optional},
    {"endColorVariance", &Def::endColorVariance, Need::Optional},
};

// Numbers the emitter cannot sensibly run with.
struct RangeCheck {
    // The rule text finishes the message after the value: a life of 0 gives "key 'life' is 0, not
    // above 0".
    const char* name;
    float Def::*field;
    bool (*ok)(float);
    const char* rule;
};

// Applied to the fields, so a default left by an absent key is tested too. Just duration and
// endSize accept a negative number, and then exactly -1.
constexpr RangeCheck kRangeChecks[] = {
    {"duration", &Def::duration, [](float v) { return v == -1 || v >= 0; },
     "neither -1 nor 0 or more"},
    {"life", &Def::life, [](float v) { return v > 0; }, "not above 0"},
    {"rate", &Def::rate, [](float v) { return v >= 0; }, "below 0"},
    {"startSize", &Def::startSize, [](float v) { return v >= 0; }, "below 0"},
    {"endSize", &Def::endSize, [](float v) { return v == -1 || v >= 0; },
     "neither -1 nor 0 or more"},
};

constexpr std::int64_t kMostParticles = 10000;

// A texture is one of the game's resources, named from the resource folders: a definition
// may not reach elsewhere on the machine (an absolute path, or up through "..").
bool insideTheResources(const std::string& name) {
    // front() needs a name that is not empty, which readString() has made sure of.
    if (name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        // Whole segments are compared: 'a/../b' fails at its second segment, while '..a/b' passes.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

const char* typeName(const PlistValue& v) {
    static constexpr const char* kNames[] = {"a dict", "an array",   "a string",
                                             "a real", "an integer", "a boolean"};
    // The names must stand in the order of the alternatives in PlistValue's data, since its index
    // picks one.
    return kNames[v.data.index()];
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Each read returns true to go on and false once a problem is recorded. An absent optional key
// counts as success and leaves the output untouched.
class Reader {
  public:
    Reader(const PlistDict& dict, std::string& problem) : dict_(dict), problem_(problem) {}

    // The value of `key`; null when it is absent (a problem when `need` says it must be there).
    const PlistValue* find(const char* key, Need need, Def::Mode mode) {
        const PlistValue* v = dict_.find(key);
        const bool required = need == Need::Always ||
                              (need == Need::InGravityMode && mode == Def::Mode::Gravity) ||
                              (need == Need::InRadialMode && mode == Def::Mode::Radial);
        if (v == nullptr && required) fail(std::string("missing key '") + key + "'");
        return v;
    }

    bool readReal(const char* key, Need need, Def::Mode mode, float& out) {
        const PlistValue* v = find(key, need, mode);
        // find() has recorded a problem if the key was required, so ok() tells a missing key from
        // an optional one left out.
        if (v == nullptr) return ok();
        const std::optional<double> n = v->asNumber();
        if (!n) return wrongType(key, "a real", *v);
        out = static_cast<float>(*n);
        // Tested after narrowing, so that 1e39, finite as a double but beyond a float's range, is
        // refused too.
        if (!std::isfinite(out)) {
            return fail(std::string("key '") + key + "' is not a finite number");
        }
        return true;
    }

    bool readInteger(const char* key, Need need, std::int64_t& out) {
        // The mode passed has no effect as long as callers ask for Always or Optional. The key
        // 'mode' itself is read this way, before the mode is known.
        const PlistValue* v = find(key, need, Def::Mode::Gravity);
        if (v == nullptr) return ok();
        const std::optional<std::int64_t> n = v->asInteger();
        if (!n) return wrongType(key, "an integer", *v);
        out = *n;
        return true;
    }

    bool readColor(const char* key, Need need, ParticleColor& out) {
        const PlistValue* v = find(key, need, Def::Mode::Gravity);
        if (v == nullptr) return ok();
        const PlistArray* items = v->asArray();
        if (items == nullptr) return wrongType(key, "an array of 4 reals", *v);
        float c[4] = {0, 0, 0, 0};
        // Turns false on a wrong length or at the first item that is not a number, and the loop
        // stops there, so no index goes past the end.
        bool numbers = items->size() == 4;
        for (size_t i = 0; numbers && i < 4; ++i) {
            const std::optional<double> n = (*items)[i].asNumber();
            numbers = n.has_value();
            if (numbers) c[i] = static_cast<float>(*n);
        }
        if (!numbers) return fail(std::string("key '") + key + "' is not an array of 4 reals");
        for (float x : c) {
            // Written as a negation so that NaN, which fails the comparison, is refused.
            if (!(x >= 0 && x <= 1)) {
                return fail(std::string("key '") + key + "' has a component outside 0..1");
            }
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }

    bool readString(const char* key, Need need, std::string& out) {
        const PlistValue* v = find(key, need, Def::Mode::Gravity);
        if (v == nullptr) return ok();
        const std::string* s = v->asString();
        if (s == nullptr) return wrongType(key, "a string", *v);
        if (s->empty()) return fail(std::string("key '") + key + "' is empty");
        out = *s;
        return true;
    }

    bool fail(std::string what) {
        // The first problem wins; a later one does not overwrite it. Returning false lets callers
        // write `return fail(...)`.
        if (problem_.empty()) problem_ = std::move(what);
        return false;
    }
    bool ok() const { return problem_.empty(); }

  private:
    bool wrongType(const char* key, const char* wanted, const PlistValue& v) {
        return fail(std::string("key '") + key + "' should be " + wanted + ", not " + typeName(v));
    }

    // Both refer to the caller's objects, which must outlive the reader.
    const PlistDict& dict_;
    std::string& problem_;
};

bool readCounts(Reader& r, Def& d) {
    std::int64_t mode = 0;
    std::int64_t most = 0;
    if (!r.readInteger("mode", Need::Always, mode)) return false;
    if (mode != 0 && mode != 1) {
        return r.fail("key 'mode' is " + std::to_string(mode) +
                      ", neither 0 (gravity) nor 1 (radial)");
    }
    d.mode = static_cast<Def::Mode>(mode);
    if (!r.readInteger("maxParticles", Need::Always, most)) return false;
    if (most < 1 || most > kMostParticles) {
        return r.fail("key 'maxParticles' is " + std::to_string(most) + ", outside 1.." +
                      std::to_string(kMostParticles));
    }
    d.maxParticles = static_cast<int>(most);
    return true;
}

bool readBlend(Reader& r, Def& d) {
    // Starting from the defaults lets a file give one factor and keep the other.
    std::int64_t src = d.blend.src;
    std::int64_t dst = d.blend.dst;
    if (!r.readInteger("blendSource", Need::Optional, src) ||
        !r.readInteger("blendDestination", Need::Optional, dst)) {
        return false;
    }
    if (src < 0 || dst < 0 || src > 0xFFFF || dst > 0xFFFF) {
        return r.fail("blend factors " + std::to_string(src) + " / " + std::to_string(dst) +
                      " are not GL enum values");
    }
    d.blend = {static_cast<std::uint32_t>(src), static_cast<std::uint32_t>(dst)};
    return true;
}

// Defaults that depend on other keys.
void fillDerived(const PlistDict& dict, Def& d) {
    // Births over one life add up to maxParticles: 100 particles with a life of 2 give a rate of
    // 50.
    if (dict.find("rate") == nullptr) d.rate = static_cast<float>(d.maxParticles) / d.life;
    if (dict.find("endRadius") == nullptr) d.endRadius = d.startRadius;
    // The end is the start colour with alpha 0, not the struct's default.
    if (dict.find("endColor") == nullptr)
        d.endColor = {d.startColor.r, d.startColor.g, d.startColor.b, 0};
}

}  // namespace

BlendFunc ParticleDefinition::drawBlend() const {
    // The colours drawn are already multiplied by alpha. A red of 1 at alpha 0.5 is stored as 0.5;
    // a source factor of alpha would scale it again to 0.25, so the factor becomes one.
    if (blend.src == BlendFunc::kSrcAlpha) return {BlendFunc::kOne, blend.dst};
    return blend;
}

// Bounds of each term of a particle's motion: its birth offset, then the distance its
// fastest speed and strongest acceleration cover in its longest life (gravity mode), or its
// largest radius (radial mode), and half the diagonal of its largest quad.
float ParticleDefinition::reach() const {
    const float longestLife = std::max(life + std::abs(lifeVariance), 0.0f);
    const float birthOffset = std::abs(positionVarianceX) + std::abs(positionVarianceY);
    float travel = 0;
    if (mode == Mode::Gravity) {
        const float fastest = std::abs(speed) + std::abs(speedVariance);
        const float strongest = std::hypot(gravityX, gravityY) + std::abs(radialAccel) +
                                std::abs(radialAccelVariance) + std::abs(tangentialAccel) +
                                std::abs(tangentialAccelVariance);
        travel = fastest * longestLife + strongest * longestLife * longestLife / 2;
    } else {
        travel = std::max(std::abs(startRadius) + std::abs(startRadiusVariance),
                          std::abs(endRadius) + std::abs(endRadiusVariance));
    }
    const float largest = std::max(std::abs(startSize) + std::abs(startSizeVariance),
                                   std::abs(endSize) + std::abs(endSizeVariance));
    return birthOffset + travel + largest * std::numbers::sqrt2_v<float> / 2;
}

std::optional<ParticleDefinition> readParticleDefinition(const PlistValue& plist,
                                                         std::string& problem) {
    // Cleared first because ok() takes an empty text to mean no problem so far; text left by an
    // earlier call would fail the first optional key left out.
    problem.clear();
    const PlistDict* dict = plist.asDict();
    if (dict == nullptr) {
        problem = "the property list holds no dict";
        return std::nullopt;
    }
    Reader r(*dict, problem);
    Def d;
    if (!readCounts(r, d)) return std::nullopt;
    for (const RealKey& k : kRealKeys) {
        if (!r.readReal(k.name, k.need, d.mode, d.*k.field)) return std::nullopt;
    }
    for (const ColorKey& k : kColorKeys) {
        if (!r.readColor(k.name, k.need, d.*k.field)) return std::nullopt;
    }
    if (!r.readString("texture", Need::Always, d.texture)) return std::nullopt;
    if (!insideTheResources(d.texture)) {
        r.fail("key 'texture' names '" + d.texture + "', outside the resources");
        return std::nullopt;
    }
    if (!readBlend(r, d)) return std::nullopt;
    for (const RangeCheck& c : kRangeChecks) {
        const float v = d.*c.field;
        if (!c.ok(v)) {
            r.fail(std::string("key '") + c.name + "' is " + number(v) + ", " + c.rule);
            return std::nullopt;
        }
    }
    fillDerived(*dict, d);
    return d;
}

}  // namespace pf
