#include "host/TableHost.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace host {
namespace {

// Each purpose's handler, in the order of ActivityPurpose.
constexpr TableHost::Handler TableHost::Purposes::*kHandlerOf[] = {
    &TableHost::Purposes::advertisement, &TableHost::Purposes::moreGames,
    &TableHost::Purposes::rating,        &TableHost::Purposes::back,
    &TableHost::Purposes::photo,
};
static_assert(std::size(kHandlerOf) == static_cast<std::size_t>(ActivityPurpose::Photo) + 1);

}  // namespace

void TableHost::declare(Method method) {
    // Names alone are compared, so a new descriptor replaces the old entry rather than overloading
    // it.
    withdraw(method.name);
    methods_.push_back(std::move(method));
}

void TableHost::declare(const ActivityMethod& method, Handler handler) {
    declare({method.name, method.descriptor, method.isStatic, std::move(handler)});
}

void TableHost::declareActivity(const Purposes& purposes) {
    for (const ActivityMethod& method : kActivityMethods) {
        declare(method, purposes.*kHandlerOf[static_cast<std::size_t>(method.purpose)]);
    }
}

void TableHost::withdraw(const std::string& name) {
    std::erase_if(methods_, [&](const Method& m) { return m.name == name; });
}

HostMethod TableHost::findStaticMethod(const char* name, const char* descriptor) {
    return find(name, descriptor, true);
}

HostMethod TableHost::findMethod(HostRef instance, const char* name, const char* descriptor) {
    if (instance != this) return {};
    return find(name, descriptor, false);
}

HostMethod TableHost::find(const char* name, const char* descriptor, bool isStatic) {
    for (Method& m : methods_) {
        if (m.name == name && m.descriptor == descriptor && m.isStatic == isStatic) {
            // The id points into the table, so it must be used before the next declare or
            // withdraw, which can move or erase entries.
            return {handOut(), &m};
        }
    }
    return {};
}

void TableHost::callStatic(const HostMethod& method) {
    const auto* m = static_cast<const Method*>(method.id);
    if (m != nullptr && m->handler) m->handler({});
}

HostRef TableHost::getInstance() {
    if (!hasInstance_) return nullptr;
    handOut();
    return this;
}

void TableHost::callWithString(HostRef instance, const HostMethod& method, const char* text) {
    const auto* m = static_cast<const Method*>(method.id);
    if (instance == this && m != nullptr && m->handler) m->handler(text != nullptr ? text : "");
}

// Each look-up hands out one reference (the class, or the instance); the value itself only
// needs to be non-null.
HostRef TableHost::handOut() {
    ++outstanding_;
    return this;
}

void TableHost::release(HostRef ref) {
    if (ref != nullptr) --outstanding_;
}

}  // namespace host
