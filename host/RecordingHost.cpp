#include "host/RecordingHost.h"

#include <algorithm>

#include "host/AdCall_Jni.h"

namespace host {
RecordingHost::RecordingHost() : previous_(AdCall_Jni::currentHost()) {
    for (const ActivityMethod& method : kActivityMethods) {
        declare(method, [this, name = std::string(method.name)](const std::string& argument) {
            calls_.push_back(argument.empty() ? name : name + " " + argument);
        });
    }
    AdCall_Jni::setHost(this);
}

// Nested recorders must end in reverse order of creation, or the bridge is left pointing at one
// that is gone.
RecordingHost::~RecordingHost() {
    AdCall_Jni::setHost(previous_);
}

// Whole entries are compared, so a bare "ShareDialog" does not count "ShareDialog Image_Save.png".
std::size_t RecordingHost::count(const std::string& call) const {
    return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace host
