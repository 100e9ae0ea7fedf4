#include "host/AdCall_Jni.h"

#include "host/ActivityMethods.h"
#include "host/Host.h"
#include "platform/io/Log.h"

namespace {

// The one process-wide slot: which host the bridge talks to.
host::Host*& slot() {
    // Returned by reference, so setHost assigns to the same variable that the calls read.
    static host::Host* installed = nullptr;
    return installed;
}

// Look the method up; if found, call it and release the class reference; if not, nothing.
void callStatic(host::ActivityCall which) {
    const host::ActivityMethod& call = host::activityMethod(which);
    host::Host* h = slot();
    if (h == nullptr) return;
    const host::HostMethod method = h->findStaticMethod(call.name, call.descriptor);
    if (!method.found()) return;
    pf::logTagged(pf::LogLevel::Info, "host", "%s", call.name);
    h->callStatic(method);
    h->release(method.owner);
}

struct InstanceCall {
    host::ActivityCall method;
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
    const host::ActivityMethod& declared = host::activityMethod(call.method);
    const host::HostMethod method = h->findMethod(instance, declared.name, declared.descriptor);
    if (!method.found()) {
        pf::log("%s", call.missingLog);
    } else {
        pf::log("%s", call.foundLog);
        pf::logTagged(pf::LogLevel::Info, "host", "%s %s", declared.name, call.file);
        h->callWithString(instance, method, call.file);
        h->release(method.owner);
    }
    h->release(instance);
}

constexpr InstanceCall kShare{host::ActivityCall::ShareDialog, "Image_Save.png",
                              "Call ShareDialog Method is  in App Activity;",
                              "Call ShareDialog Method ia not in App Activity;"};
constexpr InstanceCall kSave{host::ActivityCall::SaveToGallery, "Share.png",
                             "Call SaveToGallry Method is  in App Activity;",
                             "Call SaveToGallry Method ia not in App Activity;"};

}  // namespace

void AdCall_Jni::showFullScreenAd() {
    callStatic(host::ActivityCall::ShowInterstitial);
}
void AdCall_Jni::showSmallBanner() {
    callStatic(host::ActivityCall::BannerEnabled);
}
void AdCall_Jni::MoreGame() {
    callStatic(host::ActivityCall::OpenMoreGame);
}
void AdCall_Jni::RateGame() {
    callStatic(host::ActivityCall::OpenRateGame);
}
void AdCall_Jni::BackButtonClicked() {
    callStatic(host::ActivityCall::BackButtonClicked);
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
