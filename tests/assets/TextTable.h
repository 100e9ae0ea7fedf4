#pragma once

#include <string>
#include <vector>

namespace assets_test {

// One line of a plain data file of the generator: its whitespace-separated fields.
using TableRow = std::vector<std::string>;

// Every line of a data file under the source tree (path relative to it) that is neither
// blank nor a "#" comment; empty if the file cannot be read.
std::vector<TableRow> readSourceTable(const std::string& relativePath);

// A field read as a number; NaN when it is not one, so a malformed row fails its check.
double number(const std::string& field);

}  // namespace assets_test
