#include "host/GatedHost.h"

#include <algorithm>

#include "host/ActivityMethods.h"
#include "platform/io/Log.h"

namespace host {

GatedHost::GatedHost(Host& activity, Gate& gate) : activity_(activity), gate_(gate) {}

HostMethod GatedHost::findStaticMethod(const char* name, const char* descriptor) {
    const HostMethod method = activity_.findStaticMethod(name, descriptor);
    const bool forGrownUps = isPageForGrownUps(name);
    const bool known = std::any_of(gated_.begin(), gated_.end(),
                                   [&](const Gated& g) { return g.id == method.id; });
    if (method.found() && forGrownUps && !known) gated_.push_back({method.id, name, descriptor});
    return method;
}

HostMethod GatedHost::findMethod(HostRef instance, const char* name, const char* descriptor) {
    return activity_.findMethod(instance, name, descriptor);
}

void GatedHost::callStatic(const HostMethod& method) {
    const auto gated = std::find_if(gated_.begin(), gated_.end(),
                                    [&](const Gated& g) { return g.id == method.id; });
    if (gated == gated_.end()) return activity_.callStatic(method);
    callAfterGate(*gated);
}

void GatedHost::callAfterGate(const Gated& gated) {
    gate_.ask([this, name = gated.name, descriptor = gated.descriptor](bool admitted) {
        if (!admitted) {
            pf::logTagged(pf::LogLevel::Info, "host", "gate closed: %s not called", name.c_str());
            return;
        }
        pf::logTagged(pf::LogLevel::Info, "host", "gate passed: calling %s", name.c_str());
        const HostMethod method = activity_.findStaticMethod(name.c_str(), descriptor.c_str());
        if (method.found()) activity_.callStatic(method);
        activity_.release(method.owner);
    });
}

HostRef GatedHost::getInstance() {
    return activity_.getInstance();
}

void GatedHost::callWithString(HostRef instance, const HostMethod& method, const char* text) {
    activity_.callWithString(instance, method, text);
}

void GatedHost::release(HostRef ref) {
    activity_.release(ref);
}

}  // namespace host
