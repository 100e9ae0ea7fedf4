#pragma once

#include <string>
#include <vector>

namespace desktop_test {

// A change of the window's (or surface's) shape while the main menu shows.
struct ShapeChange {
    std::string name;
    int fromWidth, fromHeight;
    int toWidth, toHeight;
};

// The cases every host plays (tests/fixtures/desktop/shape_changes.tsv): 3:4 to 9:16 and
// back, to 20:9, to landscape, and a few pixels of height lost to a browser's address bar.
const std::vector<ShapeChange>& shapeChanges();

// The script that plays one: the main menu, a shot (before.png), the change, a shot
// (after.png), then a tap on the menu's right-most button (rate) where it is drawn.
std::string shapeChangeScript(const ShapeChange& change);

// Checks the shots in `folder` (failures are the test's): the picture has the new size;
// the letterbox is black and the drawn area has no black column; the drawn area is the
// screen as it was before the change, scaled (nothing cut off, nothing stretched). Gives
// the mean difference per channel between the two, for the report.
double checkShapeChange(const ShapeChange& change, const std::string& folder);

}  // namespace desktop_test
