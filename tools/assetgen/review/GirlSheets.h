#pragma once

#include <string>
#include <vector>

namespace assetgen::review {

// One sheet per girl: she on every screen side by side at one height (splash, main menu,
// character screen, spa, makeup table, wardrobe, and the wardrobe photo), so that a reader
// sees at a glance whether she is the same girl everywhere. Returns the names that could not
// be loaded.
std::vector<std::string> renderGirlSheets(const std::string& resourceDir,
                                          const std::string& sourceDir, const std::string& outDir);

// One sheet per wardrobe category: every item of it on each of the three girls, a row a girl.
std::vector<std::string> renderWardrobeSheets(const std::string& resourceDir,
                                              const std::string& outDir);

// Every makeup choice side by side as the tray thumbnail, the makeup table's image and the
// wardrobe's image, a row a family, on grey so that white items show.
std::vector<std::string> renderLooksCarried(const std::string& resourceDir,
                                            const std::string& outDir);

}  // namespace assetgen::review
