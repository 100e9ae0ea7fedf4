/*
 * Stands in for the activity by filling the table with handlers that append to one call list.
 * Construction remembers the bridge's current host before taking its place, and destruction puts
 * that host back.
 */
#include "host/RecordingHost.h"

#include <algorithm>

#include "host/AdCall_Jni.h"

namespace host {
namespace {

struct Declared {
    const char* name;
    const char* descriptor;
    bool isStatic;
};

// The activity's methods as the activity declares them.
constexpr Declared kActivity[] = {
    {"showInterstitial", "()V", true},
    {"bannerEnabled", "()V", true},
    {"OpenMoreGame", "()V", true},
    {"openRateGame", "()V", true},
    {"BackButtonClicked", "()V", true},
    {"ShareDialog", "(Ljava/lang/String;)V", false},
    {"SaveToGallery", "(Ljava/lang/String;)V", false},
};

}  // namespace

RecordingHost::RecordingHost() : previous_(AdCall_Jni::currentHost()) {
    for (const Declared& d : kActivity) {
        std::string name = d.name;
        declare({name, d.descriptor, d.isStatic, [this, name](const std::string& argument) {
                     calls_.push_back(argument.empty() ? name : name + " " + argument);
                 }});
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
