#pragma once

#include <string>
#include <vector>

#include "ProgramRun.h"

namespace phone_test {

// Runs the Java phone host (host/java's PhoneHost) in a JVM of its own, with JNI checks on,
// loading this build's libmakeover.so; `args` are the host's options. Output is collected
// as for the desktop program, with HOME inside `home`.
desktop_test::ProgramRun runPhoneHost(const std::vector<std::string>& args,
                                      const std::string& home);

// Every line of `run` that starts with `prefix`, in order.
std::vector<std::string> linesStartingWith(const desktop_test::ProgramRun& run,
                                           const std::string& prefix);

}  // namespace phone_test
