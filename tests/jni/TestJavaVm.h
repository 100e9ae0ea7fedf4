#pragma once

#include <jni.h>

#include <string>

namespace jnitest {

// The one Java VM of this test process (a process can start only one), with the test's own
// activity classes (tests/jni/java) compiled by the JDK's javac onto its class path and JNI
// checks on. Null, with `error` set, when the VM or the compiler cannot be had.
JavaVM* testVm(std::string& error);

// The JNI environment of the calling thread (the one that started the VM).
JNIEnv* testEnv();

// What the VM wrote since the last call (its JNI checks report misuse there as "WARNING").
std::string takeVmMessages();

// Calls the static `String takeCalls()` of `activityClass` ("org/makeover/game/...").
std::string takeCalls(const char* activityClass);

}  // namespace jnitest
