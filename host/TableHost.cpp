#include "host/TableHost.h"

#include <algorithm>

namespace host {
namespace {

const TableHost::Handler& handlerFor(const TableHost::Purposes& purposes, ActivityPurpose purpose) {
    switch (purpose) {
        case ActivityPurpose::Advertisement:
            return purposes.advertisement;
        case ActivityPurpose::MoreGames:
            return purposes.moreGames;
        case ActivityPurpose::Rating:
            return purposes.rating;
        case ActivityPurpose::Back:
            return purposes.back;
        case ActivityPurpose::Photo:
            break;
    }
    return purposes.photo;
}

}  // namespace

void TableHost::declare(Method method) {
    withdraw(method.name);
    methods_.push_back(std::move(method));
}

void TableHost::declare(const ActivityMethod& method, Handler handler) {
    declare({method.name, method.descriptor, method.isStatic, std::move(handler)});
}

void TableHost::declareActivity(const Purposes& purposes) {
    for (const ActivityMethod& method : kActivityMethods) {
        declare(method, handlerFor(purposes, method.purpose));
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
