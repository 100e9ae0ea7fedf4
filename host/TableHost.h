#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/Host.h"

namespace host {

// A host activity played by the program itself: its methods are entries of a table, found
// by exact name and descriptor as a phone's runtime would find them, so a call the activity
// does not declare is not found here either. It also keeps count of the references it has
// handed out and not had back, which must be none between two calls.
class TableHost : public Host {
  public:
    using Handler = std::function<void(const std::string& argument)>;
    struct Method {
        std::string name;
        std::string descriptor;
        bool isStatic = true;
        Handler handler;
    };

    // Declares (or replaces) a method of the activity.
    void declare(Method method);
    // Takes a method away, so that looking it up fails.
    void withdraw(const std::string& name);
    // Without an instance, getInstance() finds none.
    void setHasInstance(bool has) { hasInstance_ = has; }
    int outstandingReferences() const { return outstanding_; }

    HostMethod findStaticMethod(const char* name, const char* descriptor) override;
    HostMethod findMethod(HostRef instance, const char* name, const char* descriptor) override;
    void callStatic(const HostMethod& method) override;
    HostRef getInstance() override;
    void callWithString(HostRef instance, const HostMethod& method, const char* text) override;
    void release(HostRef ref) override;

  private:
    HostMethod find(const char* name, const char* descriptor, bool isStatic);
    HostRef handOut();

    std::vector<Method> methods_;
    bool hasInstance_ = true;
    int outstanding_ = 0;
};

}  // namespace host
