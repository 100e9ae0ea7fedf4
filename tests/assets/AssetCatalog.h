#pragma once

#include <string>
#include <vector>

namespace assets_test {

// One row of tools/assetgen/assets.tsv.
struct AssetRow {
    std::string file, kind, screen, role;
};

// Every row of the generator's assets list (empty if it cannot be read).
const std::vector<AssetRow>& assetList();

// Distinct file names of the list with this kind ("image", "sound", "music", "particle").
std::vector<std::string> filesOfKind(const std::string& kind);

// Full path of a generated file.
std::string resourcePath(const std::string& file);

}  // namespace assets_test
