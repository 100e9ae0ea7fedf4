/*
 * Forwards the game's requests to host methods that are looked up by name at each call. Plain
 * requests go through callStatic, and the two image requests through callInstance, which first
 * needs the activity instance. Both read the host from slot(), which setHost fills, and do nothing
 * while it is null.
 */
#include "host/AdCall_Jni.h"

#include "host/Host.h"
#include "platform/io/Log.h"

namespace {

// The one process-wide slot: which host the bridge talks to.
host::Host*& slot() {
    // Returned by reference, so setHost assigns to the same variable that the calls read.
    static host::Host* installed = nullptr;
    return installed;
}

// JNI signatures: no arguments or one Java string, both returning void. A lookup matches the
// signature as well as the name.
constexpr const char* kNoArguments = "()V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";

// Look the method up; if found, call it and release the class reference; if not, nothing.
void callStatic(const char* name) {
    host::Host* h = slot();
    if (h == nullptr) return;
    const host::HostMethod method = h->findStaticMethod(name, kNoArguments);
    if (!method.found()) return;
    pf::logTagged(pf::LogLevel::Info, "host", "%s", name);
    h->callStatic(method);
    h->release(method.owner);
}

// What callInstance needs for one request: the method, the file name passed to it, and the log
// line for either outcome of the lookup.
struct InstanceCall {
    const char* name;
    const char* file;
    const char* foundLog;
    const char* missingLog;
};

// Hands the bare file name to a method of the activity instance.
void callInstance(const InstanceCall& call) {
    host::Host* h = slot();
    if (h == nullptr) return;
    const host::HostRef instance = h->getInstance();
    if (instance == nullptr) return;
    const host::HostMethod method = h->findMethod(instance, call.name, kOneString);
    if (!method.found()) {
        pf::log("%s", call.missingLog);
    } else {
        pf::log("%s", call.foundLog);
        pf::logTagged(pf::LogLevel::Info, "host", "%s %s", call.name, call.file);
        h->callWithString(instance, method, call.file);
        h->release(method.owner);
    }
    // The instance was obtained before the lookup, so it is released whether or not the method was
    // found.
    h->release(instance);
}

constexpr InstanceCall kShare{"ShareDialog", "Image_Save.png",
                              "Call ShareDialog Method is  in App Activity;",
                              "Call ShareDialog Method ia not in App Activity;"};
constexpr InstanceCall kSave{"SaveToGallery", "Share.png",
                             "Call SaveToGallry Method is  in App Activity;",
                             "Call SaveToGallry Method ia not in App Activity;"};

}  // namespace

void AdCall_Jni::showFullScreenAd() {
    callStatic("showInterstitial");
}
void AdCall_Jni::showSmallBanner() {
    callStatic("bannerEnabled");
}
void AdCall_Jni::MoreGame() {
    callStatic("OpenMoreGame");
}
void AdCall_Jni::RateGame() {
    callStatic("openRateGame");
}
void AdCall_Jni::BackButtonClicked() {
    callStatic("BackButtonClicked");
}
void AdCall_Jni::ShareImageToJNI(bool /*share*/) {
    callInstance(kShare);
}
void AdCall_Jni::SaveImageToJNI(bool /*save*/) {
    callInstance(kSave);
}

void AdCall_Jni::setHost(host::Host* h) {
    slot() = h;
}
host::Host* AdCall_Jni::currentHost() {
    return slot();
}
