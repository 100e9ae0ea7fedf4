/*
 * Turns one particle definition into property-list XML. toPlist feeds the fields one by one to a
 * small text builder, which formats each value by type and appends a key line, then wraps the
 * result in the document header and footer. The output name in `file` is not part of the text.
 */
#include "particles/PlistWriter.h"

#include <cstdio>

namespace assetgen::particles {
namespace {

// Gathers the dictionary's lines in call order. Keys and strings go in as they stand, without XML
// escaping, so they must not contain & or <.
class DictText {
  public:
    void integer(const char* key, int v) {
        entry(key, "<integer>" + std::to_string(v) + "</integer>");
    }
    void real(const char* key, double v) { entry(key, "<real>" + number(v) + "</real>"); }
    void text(const char* key, const std::string& v) { entry(key, "<string>" + v + "</string>"); }
    void colour(const char* key, const Rgba& c) {
        // The array has no names inside, so the order red, green, blue, alpha is what gives the
        // numbers their meaning.
        std::string v = "<array>";
        for (double x : {c.r, c.g, c.b, c.a}) v += "<real>" + number(x) + "</real>";
        entry(key, v + "</array>");
    }
    std::string str() const { return body_; }

  private:
    static std::string number(double v) {
        char buf[32];
        // Six significant digits without trailing zeros: 4.5 stays 4.5 and a third becomes
        // 0.333333. The longest result fits easily in 32 characters.
        std::snprintf(buf, sizeof buf, "%.6g", v);
        return buf;
    }
    void entry(const char* key, const std::string& value) {
        body_ += "    <key>" + std::string(key) + "</key>" + value + "\n";
    }
    std::string body_;
};

}  // namespace

std::string toPlist(const ParticleDef& d) {
    DictText t;
    t.integer("mode", d.mode);
    t.integer("maxParticles", d.maxParticles);
    t.real("rate", d.rate);
    t.real("duration", d.duration);
    t.real("life", d.life);
    t.real("lifeVariance", d.lifeVariance);
    t.real("angle", d.angle);
    t.real("angleVariance", d.angleVariance);
    t.real("positionVarianceX", d.positionVarianceX);
    t.real("positionVarianceY", d.positionVarianceY);
    // Only the keys of the chosen mode are written. Any mode other than 0 takes the radial branch,
    // so a speed or gravity set on a radial definition is dropped without notice.
    if (d.mode == 0) {
        t.real("speed", d.speed);
        t.real("speedVariance", d.speedVariance);
        t.real("gravityX", d.gravityX);
        t.real("gravityY", d.gravityY);
        t.real("radialAccel", d.radialAccel);
        t.real("radialAccelVariance", d.radialAccelVariance);
        t.real("tangentialAccel", d.tangentialAccel);
        t.real("tangentialAccelVariance", d.tangentialAccelVariance);
    } else {
        t.real("startRadius", d.startRadius);
        t.real("startRadiusVariance", d.startRadiusVariance);
        t.real("endRadius", d.endRadius);
        t.real("endRadiusVariance", d.endRadiusVariance);
        t.real("rotatePerSecond", d.rotatePerSecond);
        t.real("rotatePerSecondVariance", d.rotatePerSecondVariance);
    }
    t.real("startSize", d.startSize);
    t.real("startSizeVariance", d.startSizeVariance);
    t.real("endSize", d.endSize);
    t.real("endSizeVariance", d.endSizeVariance);
    t.real("startSpin", d.startSpin);
    t.real("startSpinVariance", d.startSpinVariance);
    t.real("endSpin", d.endSpin);
    t.real("endSpinVariance", d.endSpinVariance);
    t.colour("startColor", d.startColor);
    t.colour("startColorVariance", d.startColorVariance);
    t.colour("endColor", d.endColor);
    t.colour("endColorVariance", d.endColorVariance);
    t.text("texture", d.texture);
    t.integer("blendSource", d.blendSource);
    t.integer("blendDestination", d.blendDestination);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n  <dict>\n" +
           t.str() + "  </dict>\n</plist>\n";
}

}  // namespace assetgen::particles
