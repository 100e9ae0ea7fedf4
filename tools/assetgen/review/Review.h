#pragma once

#include <string>

namespace assetgen::review {

// Renders into outDir a contact sheet per screen of the assets list ("sheet_<screen>.png",
// plus "sheet_particle_images.png" for the images the particle definitions use) and a
// composite for every *.layout file under sourceDir and every table layout
// ("layout_<name>.png"). Prints every
// file that is missing; returns the number of missing files.
int runReview(const std::string& resourceDir, const std::string& outDir,
              const std::string& sourceDir);

}  // namespace assetgen::review
