/*
 * Builds the java command line for the phone host, runs it through desktop_test::runCommand, and
 * picks lines out of the collected output by their beginning.
 */
#include "PhoneHostRun.h"

namespace phone_test {

desktop_test::ProgramRun runPhoneHost(const std::vector<std::string>& args,
                                      const std::string& home) {
    std::vector<std::string> command{MAKEOVER_JAVA,
                                     "-Xcheck:jni",
                                     "-Djava.awt.headless=true",
                                     "-Djava.library.path=" MAKEOVER_PHONE_LIBRARY_DIR,
                                     "-cp",
                                     MAKEOVER_PHONE_CLASSES_DIR,
                                     "org.makeover.host.PhoneHost"};
    // These go after the class name: java hands what follows it to the program and would take
    // earlier ones as its own options.
    command.insert(command.end(), args.begin(), args.end());
    std::vector<std::string> environment;
    const std::string preload = MAKEOVER_SANITIZER_PRELOAD;
    if (!preload.empty()) environment.push_back("LD_PRELOAD=" + preload);
    return desktop_test::runCommand(command, home, environment);
}

std::vector<std::string> linesStartingWith(const desktop_test::ProgramRun& run,
                                           const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines()) {
        // Looks for the prefix at position 0 alone, so an empty prefix matches every line.
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

}  // namespace phone_test
