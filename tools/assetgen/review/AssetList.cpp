/*
 * Splits each non-empty line after the first at its tabs and appends it to the caller's vector,
 * leaving rows already there in place.
 */
#include "review/AssetList.h"

#include <fstream>
#include <sstream>

namespace assetgen::review {

bool readAssetList(const std::string& path, std::vector<AssetRow>& rows) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        AssetRow row;
        // A line with fewer than four fields leaves the rest empty, and its row is still added.
        std::getline(fields, row.file, '\t');
        std::getline(fields, row.kind, '\t');
        std::getline(fields, row.screen, '\t');
        std::getline(fields, row.role, '\t');
        rows.push_back(row);
    }
    return true;
}

}  // namespace assetgen::review
