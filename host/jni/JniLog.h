#pragma once

#include <jni.h>

#include <string_view>

#include "platform/io/Log.h"

namespace host {

// Hands every log line to the activity's static method
//     void log(int level, String tag, String message)
// (level 0 debug, 1 info, 2 warning, 3 error), which may forward it to the system log. The
// class and method are looked up once, here, on the thread that loads the library: a thread
// the game attached later could not find the app's classes by name. Any thread may log; one
// the VM does not know is attached on its first line and detached when it ends.
//
// Without the method, or when it cannot be reached, the lines go to standard error, and the
// first one says why: the sink cannot log its own failures through itself.
class JniLog {
  public:
    static constexpr const char* kMethod = "log";
    static constexpr const char* kDescriptor = "(ILjava/lang/String;Ljava/lang/String;)V";

    // On the library's loading thread (JNI_OnLoad), with `env` of it.
    JniLog(JavaVM* vm, JNIEnv* env, const char* activityClass);
    ~JniLog();
    JniLog(const JniLog&) = delete;
    JniLog& operator=(const JniLog&) = delete;

    bool reachesTheActivity() const { return method_ != nullptr; }
    void write(pf::LogLevel level, std::string_view tag, std::string_view message) const;

  private:
    JavaVM* vm_;
    jclass activity_ = nullptr;  // a global reference
    jmethodID method_ = nullptr;
};

// The UTF-16 of `text` read as UTF-8, each byte that is not part of a well-formed character
// standing for U+FFFD (the VM's own UTF-8 reader takes only its modified form).
std::u16string utf16Of(std::string_view text);

}  // namespace host
