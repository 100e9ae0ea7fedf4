#pragma once

#include <string>
#include <vector>

#include "host/Gate.h"
#include "host/Host.h"

namespace host {

// A host activity whose pages for grown-ups are behind the game's own gate: the calls to
// the static methods for the pages for grown-ups (host/ActivityMethods.h: more games, rating) reach
// the activity only once a grown-up has answered the gate right, and then as the same call; every
// other call goes straight through. A phone's activity thus needs no gate of its own.
class GatedHost final : public Host {
  public:
    GatedHost(Host& activity, Gate& gate);

    HostMethod findStaticMethod(const char* name, const char* descriptor) override;
    HostMethod findMethod(HostRef instance, const char* name, const char* descriptor) override;
    void callStatic(const HostMethod& method) override;
    HostRef getInstance() override;
    void callWithString(HostRef instance, const HostMethod& method, const char* text) override;
    void release(HostRef ref) override;

  private:
    struct Gated {
        HostRef id;
        std::string name;
        std::string descriptor;
    };
    // The call is made after the gate, when the caller has long given its method back: it
    // is looked up again then.
    void callAfterGate(const Gated& gated);

    Host& activity_;
    Gate& gate_;
    std::vector<Gated> gated_;  // the gated methods found so far
};

}  // namespace host
