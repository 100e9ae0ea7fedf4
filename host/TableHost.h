#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ActivityMethods.h"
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

    // What the host does for each purpose of the activity's methods.
    struct Purposes {
        Handler advertisement;
        Handler moreGames;
        Handler rating;
        Handler back;
        Handler photo;  // the argument: the bare name of the photo's file
    };

    // Declares (or replaces) a method of the activity.
    void declare(Method method);
    void declare(const ActivityMethod& method, Handler handler);
    // Declares every method of the activity (kActivityMethods), each with its purpose's handler.
    void declareActivity(const Purposes& purposes);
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
