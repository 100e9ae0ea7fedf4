#pragma once

namespace host {

// A reference the host hands out (a class, an object or a method of the host's runtime);
// null means none. Opaque to the game.
using HostRef = void*;

// A method of the host activity found by name and descriptor. `owner` is a reference the
// look-up made (the class the method belongs to) that the caller gives back with release().
struct HostMethod {
    HostRef owner = nullptr;
    HostRef id = nullptr;
    bool found() const { return id != nullptr; }
};

// The narrow channel to the host activity, shaped after what a phone's runtime offers:
// methods are looked up by name and type descriptor ("()V", "(Ljava/lang/String;)V"), a
// failed look-up leaves nothing behind, and every reference handed out is released by the
// caller. Calls return at once; nothing comes back from them.
class Host {
  public:
    virtual ~Host() = default;

    // A static method of the activity class; not found: an empty method.
    virtual HostMethod findStaticMethod(const char* name, const char* descriptor) = 0;
    // A method of the activity instance `instance`; not found: an empty method.
    virtual HostMethod findMethod(HostRef instance, const char* name, const char* descriptor) = 0;
    // Calls a static method that takes no arguments.
    virtual void callStatic(const HostMethod& method) = 0;
    // The activity instance (the static getInstance of the activity class); null if none.
    virtual HostRef getInstance() = 0;
    // Calls an instance method with one string argument.
    virtual void callWithString(HostRef instance, const HostMethod& method, const char* text) = 0;
    // Gives back a reference handed out by a look-up or by getInstance(). Null is ignored.
    virtual void release(HostRef ref) = 0;
};

}  // namespace host
