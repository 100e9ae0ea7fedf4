/*
 * Builds the outlines of the face, the head towel and the treatment holes as cairo paths, with y
 * growing from chin to crown. The path functions only append to the current path, so a caller
 * starts with an empty one and then fills, strokes or clips it. cutUntreatedParts is the
 * exception: it paints, using the towel, eye-hole and mouth-hole paths to erase those areas from
 * what is already drawn.
 */
#include "spa/FaceModel.h"

namespace assetgen::spa::face {

namespace {

void moveTo(cairo_t* cr, Point p) {
    cairo_move_to(cr, p.x, p.y);
}

}  // namespace

// The second half runs the first one backwards, so each curve's control points swap places as well
// as sides. The control points beside the chin share its y, which keeps the join there level and
// free of a corner.
void outlinePath(cairo_t* cr) {
    const Point top{kMidX, 712};
    const Point temple{548, 592}, cheek{539, 452}, chin{kMidX, kChinY};
    moveTo(cr, top);
    curve(cr, {470, 712}, {545, 684}, temple);
    curve(cr, {551, 532}, {548, 490}, cheek);
    curve(cr, {528, 370}, {474, chin.y}, chin);
    curve(cr, mirror({474, chin.y}), mirror({528, 370}), mirror(cheek));
    curve(cr, mirror({548, 490}), mirror({551, 532}), mirror(temple));
    curve(cr, mirror({545, 684}), mirror({470, 712}), top);
    cairo_close_path(cr);
}

// A cubic with both control points at one height goes three quarters of the way to them: the top
// reaches e.y - 3 + 0.75 * 42 = e.y + 28.5, not e.y + 39.
void eyePath(cairo_t* cr, Point e) {
    const double cornerY = e.y - 3;
    cairo_move_to(cr, e.x - kEyeRx, cornerY);
    curve(cr, {e.x - kEyeRx * 0.62, e.y + kEyeRy * 1.3}, {e.x + kEyeRx * 0.62, e.y + kEyeRy * 1.3},
          {e.x + kEyeRx, cornerY});
    curve(cr, {e.x + kEyeRx * 0.6, e.y - kEyeRy * 1.05}, {e.x - kEyeRx * 0.6, e.y - kEyeRy * 1.05},
          {e.x - kEyeRx, cornerY});
    cairo_close_path(cr);
}

// Repeats the first curve of eyePath, so a stroke along it sits on the edge of the opening; change
// both together.
void upperLidPath(cairo_t* cr, Point e) {
    const double cornerY = e.y - 3;
    cairo_move_to(cr, e.x - kEyeRx, cornerY);
    curve(cr, {e.x - kEyeRx * 0.62, e.y + kEyeRy * 1.3}, {e.x + kEyeRx * 0.62, e.y + kEyeRy * 1.3},
          {e.x + kEyeRx, cornerY});
}

void browPath(cairo_t* cr, int side) {
    // Left brow, inner end near the nose; the right one is its mirror image.
    Point pts[] = {{354, 588}, {336, 600}, {296, 603}, {270, 585}, {295, 595},
                   {334, 591}, {353, 578}, {359, 580}, {359, 586}};
    if (side == 1) {
        for (Point& p : pts) p = mirror(p);
    }
    moveTo(cr, pts[0]);
    curve(cr, pts[1], pts[2], pts[3]);
    curve(cr, pts[4], pts[5], pts[6]);
    curve(cr, pts[7], pts[8], pts[0]);
    cairo_close_path(cr);
}

void upperLipPath(cairo_t* cr) {
    const double x = kMouth.x, y = kMouth.y, w = kMouthRx;
    cairo_move_to(cr, x - w, y + 8);
    curve(cr, {x - 24, y + 12}, {x - 14, y + 16}, {x - 7, y + 14});
    curve(cr, {x - 3, y + 13}, {x - 1, y + 11}, {x, y + 10});
    curve(cr, {x + 1, y + 11}, {x + 3, y + 13}, {x + 7, y + 14});
    curve(cr, {x + 14, y + 16}, {x + 24, y + 12}, {x + w, y + 8});
    curve(cr, {x + 18, y - 5}, {x - 18, y - 5}, {x - w, y + 8});
    cairo_close_path(cr);
}

// The upper edge is the bottom curve of upperLipPath run backwards, so the lips meet without a
// gap.
void lowerLipPath(cairo_t* cr) {
    const double x = kMouth.x, y = kMouth.y, w = kMouthRx;
    cairo_move_to(cr, x - w, y + 8);
    curve(cr, {x - 18, y - 5}, {x + 18, y - 5}, {x + w, y + 8});
    curve(cr, {x + 24, y - 20}, {x - 24, y - 20}, {x - w, y + 8});
    cairo_close_path(cr);
}

void mouthLinePath(cairo_t* cr) {
    // a smile: the corners curl up
    const double x = kMouth.x, y = kMouth.y, w = kMouthRx;
    cairo_move_to(cr, x - w - 4, y + 12);
    curve(cr, {x - w - 1, y + 9}, {x - 20, y - 4}, {x, y - 3});
    curve(cr, {x + 20, y - 4}, {x + w + 1, y + 9}, {x + w + 4, y + 12});
}

void earPath(cairo_t* cr, int side) {
    ellipsePath(cr, kEars[side].x, kEars[side].y, 17, 30);
}

void towelPath(cairo_t* cr) {
    const Point flap{214, 534};
    moveTo(cr, flap);
    curve(cr, {226, 560}, {232, 590}, {246, 604});
    curve(cr, {265, 620}, {300, 630}, {kMidX, 636});
    curve(cr, mirror({300, 630}), mirror({265, 620}), mirror({246, 604}));
    curve(cr, mirror({232, 590}), mirror({226, 560}), mirror(flap));
    curve(cr, mirror({196, 560}), mirror({166, 650}), mirror({172, 730}));
    curve(cr, mirror({176, 820}), mirror({262, 876}), {kMidX, 878});
    curve(cr, {262, 876}, {176, 820}, {172, 730});
    curve(cr, {166, 650}, {196, 560}, flap);
    cairo_close_path(cr);
}

// These are the first four curves of towelPath and must stay equal to them.
void towelLowerEdgePath(cairo_t* cr) {
    const Point flap{214, 534};
    moveTo(cr, flap);
    curve(cr, {226, 560}, {232, 590}, {246, 604});
    curve(cr, {265, 620}, {300, 630}, {kMidX, 636});
    curve(cr, mirror({300, 630}), mirror({265, 620}), mirror({246, 604}));
    curve(cr, mirror({232, 590}), mirror({226, 560}), mirror(flap));
}

// A grow of 4 moves the corners out by 4 but the top by only 3, because of the three-quarter rule.
void lidPath(cairo_t* cr, int side, double grow) {
    const Point e = kEyes[side];
    const double w = kLidHalfWidth + grow, top = e.y + kLidTopPull + grow;
    const double bottom = e.y - kLidBottomPull - grow, cornerY = e.y + kLidCornerLift;
    cairo_move_to(cr, e.x - w, cornerY);
    curve(cr, {e.x - w * 0.58, top}, {e.x + w * 0.58, top}, {e.x + w, cornerY});
    curve(cr, {e.x + w * 0.58, bottom}, {e.x - w * 0.58, bottom}, {e.x - w, cornerY});
    cairo_close_path(cr);
}

void eyeHolePath(cairo_t* cr, int side) {
    lidPath(cr, side, kHoleGrow);
}

void mouthHolePath(cairo_t* cr) {
    ellipsePath(cr, kMouth.x, kMouth.y + 1, kMouthRx + 9, 21);
}

// DEST_OUT reduces the alpha already on the target, so the layer needs a group of its own, as in
// drawDirtyFace, or the picture below is erased too.
void cutUntreatedParts(cairo_t* cr, double eyeFeather) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    towelPath(cr);
    cairo_fill(cr);
    for (int side = 0; side < 2; ++side) {
        eyeHolePath(cr, side);
        cairo_fill(cr);
        // a feathered rim: wider, fainter cuts, so the hole has no edge of its own
        constexpr int kRims = 4;
        // Half of each stroke lies outside the hole: a feather of 14 reaches 14, 10.5, 7 and 3.5
        // with alphas 0.125, 0.25, 0.375 and 0.5, leaving about 0.2 of the paint right beside the
        // hole.
        for (int k = kRims; k >= 1 && eyeFeather > 0; --k) {
            eyeHolePath(cr, side);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.5 * (kRims + 1 - k) / kRims);
            cairo_set_line_width(cr, 2 * eyeFeather * k / kRims);
            cairo_stroke(cr);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    }
    mouthHolePath(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Points are transformed as they are added, so the restore does not undo the scaling. The chin
// moves from 328 to 334.84.
void maskShapePath(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kMidX, 480);
    cairo_scale(cr, 0.955, 0.955);
    cairo_translate(cr, -kMidX, -480);
    outlinePath(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::spa::face
