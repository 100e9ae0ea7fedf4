#include "dressup/Face.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "dressup/Body.h"
#include "dressup/Paint.h"
#include "makeup/FaceLayers.h"
#include "makeup/FaceModel.h"
#include "makeup/Features.h"

// Every look is drawn once, by the makeup table, on its own larger face; the wardrobe shows
// that very drawing moved and shrunk onto the standing figure, so choice k keeps its colours,
// pattern and shape from one scene to the other.
namespace dressup {

namespace {

namespace looks = assetgen::makeup;
using looks::Family;

// Where a feature is on the makeup face (its left side) and on the wardrobe figure, and how
// many wardrobe units one makeup unit becomes across and up.
struct Carry {
    Point from, to;
    double sx, sy;
};

struct Extent {
    Point centre;
    double halfWidth, halfHeight;
};

// The box of the path a shape function draws.
Extent extentOf(const std::function<void(cairo_t*)>& shape) {
    cairo_surface_t* scratch = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cr = cairo_create(scratch);
    shape(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return {{(x0 + x1) / 2, (y0 + y1) / 2}, (x1 - x0) / 2, (y1 - y0) / 2};
}

// The eye opening of the makeup face onto the wardrobe's eye: lids, lashes, lens and brow
// keep their place round the eye.
const Carry& eyeCarry() {
    static const Carry c = [] {
        const Extent eye = extentOf(looks::shape::eyeOpeningLeft);
        return Carry{eye.centre, kEyeL, kEyeRx / eye.halfWidth, kEyeRy / eye.halfHeight};
    }();
    return c;
}

// The whole mouth, both lips at their natural fullness, onto the wardrobe's lips.
const Carry& mouthCarry() {
    static const Carry c = [] {
        const Extent from = extentOf([](cairo_t* cr) {
            looks::shape::upperLip(cr, 0);
            looks::shape::lowerLip(cr, 0);
        });
        const Extent to = extentOf([](cairo_t* cr) { lips()(cr); });
        const double s = to.halfWidth / from.halfWidth;
        return Carry{from.centre, to.centre, s, s};
    }();
    return c;
}

// Both cheeks at once (a blush may run across the nose): the makeup cheeks' spacing onto the
// wardrobe's, at the eyes' height scale.
const Carry& cheekCarry() {
    static const Carry c{
        {looks::face::kMidX, looks::face::kCheekLeft.y},
        {kFaceX, kCheekL.y},
        (kCheekR.x - kCheekL.x) / (2 * (looks::face::kMidX - looks::face::kCheekLeft.x)),
        eyeCarry().sy};
    return c;
}

// Earrings keep their own proportions: both axes at the eyes' height scale.
const Carry& lobeCarry() {
    static const Carry c{looks::face::kEarLobeLeft, kLobeL, eyeCarry().sy, eyeCarry().sy};
    return c;
}

void placeFrom(cairo_t* cr, Point to, Point from, double sx, double sy) {
    cairo_translate(cr, to.x, to.y);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -from.x, -from.y);
}

constexpr double kFar = 4096;  // beyond every canvas

// Clips to the half plane left (side -1) or right (side 1) of x.
void clipHalf(cairo_t* cr, double x, int side) {
    cairo_new_path(cr);
    cairo_rectangle(cr, side < 0 ? x - kFar : x, -kFar, kFar, 2 * kFar);
    cairo_clip(cr);
}

// The makeup face's variant under one transform (a look that spans the face).
void carryWhole(cairo_t* cr, const Carry& c, Family f, int variant) {
    cairo_save(cr);
    placeFrom(cr, c.to, c.from, c.sx, c.sy);
    looks::drawOverlay(cr, f, variant - 1);
    cairo_restore(cr);
}

// Each half of the makeup face's variant onto its own side of the wardrobe's face, inside
// `within` there when given (the eye, for a lens).
void carrySides(cairo_t* cr, const Carry& c, Family f, int variant,
                const std::function<void(Point)>& within = {}) {
    for (int side : {-1, 1}) {
        const Point to = side < 0 ? c.to : Point{2 * kFaceX - c.to.x, c.to.y};
        const Point from = side < 0 ? c.from : looks::face::mirrored(c.from);
        cairo_save(cr);
        clipHalf(cr, kFaceX, side);
        if (within) {
            cairo_new_path(cr);
            within(to);
            cairo_clip(cr);
        }
        placeFrom(cr, to, from, c.sx, c.sy);
        clipHalf(cr, looks::face::kMidX, side);
        looks::drawOverlay(cr, f, variant - 1);
        cairo_restore(cr);
    }
}

const Point kEyes[] = {kEyeL, kEyeR};

// Her own eyes, as her body image carries them: only a soft rim, the pupil and the glints
// that make them sparkle.
void ownEyes(cairo_t* cr) {
    for (Point e : kEyes) {
        const Point c{e.x, e.y - kIrisDrop};
        cairo_save(cr);
        eyeShape(e, 0.5)(cr);
        cairo_clip(cr);
        setColour(cr, rgb(0x3A2430), 0.3);
        cairo_set_line_width(cr, 1.2);
        iris(e, 0)(cr);
        cairo_stroke(cr);
        setColour(cr, rgb(0x22161C), 0.92);
        ellipse({c.x, c.y - 1}, kPupilR, kPupilR * 1.25)(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        setColour(cr, rgb(0xFFFFFF));
        ellipse({c.x + 3.4, c.y + 4.6}, 3.4, 3.8)(cr);
        cairo_fill(cr);
        circle({c.x - 3.2, c.y - 5}, 1.7)(cr);
        cairo_fill(cr);
        setColour(cr, rgb(0xFFFFFF), 0.45);
        ellipse({c.x - 1, c.y - 7.5}, 4.5, 2)(cr);
        cairo_fill(cr);
    }
}

}  // namespace

// Variant 1 is no lens: her own iris (in her body image) shows, so each girl keeps her own
// eye colour. Variants 2 to 9 are the makeup table's lenses, inside the eye.
void drawEyes(cairo_t* cr, int variant) {
    if (variant == 1) return ownEyes(cr);
    carrySides(cr, eyeCarry(), Family::Lens, variant, [cr](Point eye) { eyeShape(eye, 0.5)(cr); });
}

void drawEyeshadow(cairo_t* cr, int variant) {
    carrySides(cr, eyeCarry(), Family::Shadow, variant);
}

void drawEyelash(cairo_t* cr, int variant) {
    carrySides(cr, eyeCarry(), Family::Lash, variant);
}

void drawLips(cairo_t* cr, int variant) {
    if (variant == 1) {
        // Clear gloss a little past her lips, down to the lipsticks' lower lip: her own lip
        // colour shows through.
        constexpr double kGlossReach = 1.2;
        setColour(cr, rgb(0xFFE6EE), 0.28);
        lips(kGlossReach)(cr);
        cairo_fill(cr);
        setColour(cr, rgb(0xFFFFFF), 0.75);
        ellipse({kMouth.x + 3.5, kMouth.y - 2.6}, 2.6, 1.1)(cr);
        cairo_fill(cr);
        return;
    }
    carryWhole(cr, mouthCarry(), Family::Lips, variant);
}

void drawEyebrow(cairo_t* cr, int variant) {
    carrySides(cr, eyeCarry(), Family::Brow, variant);
}

void drawBlush(cairo_t* cr, int variant) {
    carryWhole(cr, cheekCarry(), Family::Blush, variant);
}

void drawEarrings(cairo_t* cr, int variant) {
    carrySides(cr, lobeCarry(), Family::Earrings, variant);
}

}  // namespace dressup
