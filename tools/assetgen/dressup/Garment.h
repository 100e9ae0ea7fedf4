#pragma once

#include <cairo.h>

#include <functional>
#include <span>
#include <vector>

#include "dressup/Body.h"
#include "dressup/Paint.h"

// Shapes that follow the figure, from which every garment is cut.
namespace dressup {

// Small repeated motifs printed on a garment; they cover well under half of its area so that
// its own colour stays what one sees.
enum class Motif { None, Dots, Stripes, Columns, Hearts, Stars, Flowers, Checks, Zigzag };
void printMotif(cairo_t* cr, Motif motif, Rgb ink, double x0, double y0, double x1, double y1,
                double scale = 1);

enum class Neck { Crew, Scoop, Vee, Boat, Strapless, Halter };
enum class Sleeve { None, Straps, Cap, Short, Puff, Elbow, Long };
enum class Hem { Straight, Scallops, Zigzag, Ruffle, Tutu };

// A sleeve on one arm, widened by `extra`, ending flat at fraction `length` of the arm.
Path sleeve(std::span<const Joint> arm, double length, double extra);
// The fraction of the arm a sleeve of this kind covers.
double sleeveLength(Sleeve s);

// The bodice of a dress or top between the shoulders and yBottom.
Path bodice(Neck neck, double yBottom, double extra);
// A skirt from the waist to the hem: it clears the hips and both legs and flares by `flare`.
Path skirt(double yTop, double yHem, double flare, Hem hem, double extra = 2);
// The hem line's left and right ends of such a skirt, for trims that follow it.
Point skirtEdge(double yTop, double yHem, double flare, double y, double side, double extra = 2);
// A trouser leg along a leg, from the hip down to height yHem, widened by `extra` and by
// `flare` at the hem.
Path trouserLeg(std::span<const Joint> leg, double yHem, double extra, double flare);

// Draws the shapes as one garment, then cuts the openings away so the body shows through,
// and gives the cut edges the garment's outline.
void garment(cairo_t* cr, std::span<const Path> shapes, Rgb fill,
             const std::function<void()>& decorate, std::span<const Path> openings = {});

// The neck opening of a neckline (empty for necklines shaped by the bodice itself).
std::vector<Path> neckOpening(Neck neck);

// Outline of a buttoned or zipped front and a few buttons.
void buttons(cairo_t* cr, double x, double yTop, double yBottom, int count, Rgb colour);

}  // namespace dressup
