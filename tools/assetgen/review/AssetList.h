#pragma once

#include <string>
#include <vector>

namespace assetgen::review {

// One row of the assets list: a file the game loads and the screen it belongs to.
struct AssetRow {
    std::string file, kind, screen, role;
};

// Reads the tab-separated assets list (header line first). Returns false if it cannot be read.
bool readAssetList(const std::string& path, std::vector<AssetRow>& rows);

}  // namespace assetgen::review
