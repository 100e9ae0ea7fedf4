/*
 * Reads the generator's tab-separated list once and answers queries by kind from that copy; file
 * paths are built from a directory fixed at build time.
 */
#include "assets/AssetCatalog.h"

#include <fstream>
#include <set>
#include <sstream>

namespace assets_test {

const std::vector<AssetRow>& assetList() {
    // Filled on the first call only, so later edits to the list go unseen in the same run.
    static const std::vector<AssetRow> rows = [] {
        std::vector<AssetRow> all;
        std::ifstream in(std::string(MAKEOVER_SOURCE_DIR) + "/tools/assetgen/assets.tsv");
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            std::istringstream fields(line);
            AssetRow r;
            // A row with fewer columns leaves the rest empty; columns past the fourth are dropped.
            std::getline(fields, r.file, '\t');
            std::getline(fields, r.kind, '\t');
            std::getline(fields, r.screen, '\t');
            std::getline(fields, r.role, '\t');
            all.push_back(r);
        }
        return all;
    }();
    return rows;
}

std::vector<std::string> filesOfKind(const std::string& kind) {
    // The set drops repeats of a file listed in several rows and sorts the names.
    std::set<std::string> names;
    for (const AssetRow& r : assetList()) {
        if (r.kind == kind) names.insert(r.file);
    }
    return {names.begin(), names.end()};
}

std::string resourcePath(const std::string& file) {
    return std::string(MAKEOVER_RESOURCE_DIR) + "/" + file;
}

}  // namespace assets_test
