#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Output.h"

namespace assetgen {

// A module generates one group of files (one screen's art, the sounds, ...). Modules
// register themselves with a file-scope AssetModule object; main runs them in name order,
// several at a time, so a module must only write the files it owns.
using ModuleFn = std::function<void(const Output&)>;

struct ModuleEntry {
    std::string name;
    ModuleFn run;
};

std::vector<ModuleEntry>& modules();

struct AssetModule {
    AssetModule(std::string name, ModuleFn fn) {
        modules().push_back({std::move(name), std::move(fn)});
    }
};

}  // namespace assetgen
