#pragma once

#include <jni.h>

#include <string>

#include "host/Host.h"

namespace host {

// The host activity on a phone: a Java class reached through JNI. Look-ups that fail clear
// the exception they raise; an exception a host method throws is logged ("host") and
// cleared, never left pending. Every local reference made here is given back by the caller
// (release) or before returning, so none piles up on a thread that never returns to Java.
// A thread not attached to the VM is attached on its first call and detached when it ends.
class JniHost final : public Host {
  public:
    static constexpr const char* kActivityClass = "org/makeover/game/AppActivity";

    explicit JniHost(JavaVM* vm, std::string activityClass = kActivityClass);

    HostMethod findStaticMethod(const char* name, const char* descriptor) override;
    HostMethod findMethod(HostRef instance, const char* name, const char* descriptor) override;
    void callStatic(const HostMethod& method) override;
    HostRef getInstance() override;
    void callWithString(HostRef instance, const HostMethod& method, const char* text) override;
    void release(HostRef ref) override;

  private:
    JNIEnv* env() const;

    JavaVM* vm_;
    std::string activityClass_;
    std::string getInstanceDescriptor_;  // "()L<activity class>;"
};

}  // namespace host
