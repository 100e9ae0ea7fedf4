/*
 * Reads whitespace-separated tables as rows of strings, which number turns into doubles field by
 * field.
 */
#include "assets/TextTable.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assets_test {

std::vector<TableRow> readSourceTable(const std::string& relativePath) {
    std::vector<TableRow> rows;
    std::ifstream in(std::string(MAKEOVER_SOURCE_DIR) + "/" + relativePath);
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        TableRow row;
        for (std::string w; words >> w;) row.push_back(w);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

double number(const std::string& field) {
    char* end = nullptr;
    const double v = std::strtod(field.c_str(), &end);
    // The whole field must parse: "12x" stops at 'x' and gives NaN.
    return (field.empty() || *end != '\0') ? std::nan("") : v;
}

}  // namespace assets_test
