/*
 * Holds the list in a function-local static, so it exists before the first file-scope registration
 * uses it, whatever order the files initialise in.
 */
#include "common/Registry.h"

namespace assetgen {

std::vector<ModuleEntry>& modules() {
    static std::vector<ModuleEntry> all;
    return all;
}

}  // namespace assetgen
