/*
 * Compiles the Java test classes, starts a VM inside this process and lets tests read what the VM
 * and the activity classes recorded. The first testVm() or testEnv() call builds the static Vm,
 * which finds javac, compiles into a temporary folder and creates the VM, stopping at the first
 * step that fails. VM messages pass through keepVmMessage into one string that takeVmMessages()
 * empties. Call testVm() and see a non-null result before takeCalls(), which uses the environment
 * directly.
 */
#include "TestJavaVm.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

namespace jnitest {
namespace {

namespace fs = std::filesystem;

// The JDK the VM library comes from: libjvm sits in <jdk>/lib/server/, javac in <jdk>/bin/,
// so the compiler always matches the VM.
fs::path jdkHome() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&JNI_CreateJavaVM), &info) == 0 || !info.dli_fname) {
        return {};
    }
    // Links are resolved first, or the parents could be those of a link. From
    // /jdk/lib/server/libjvm.so the three steps give /jdk/lib/server, /jdk/lib and /jdk.
    return fs::canonical(info.dli_fname).parent_path().parent_path().parent_path();
}

bool run(const std::vector<std::string>& args) {
    // The pointers borrow the strings in args, which outlive the spawn. The list must end in null,
    // and args[0] must be a path, as posix_spawn does not search PATH.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child killed by a signal counts as a failure, just like a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Compiles every .java file of tests/jni/java into a new temporary folder.
bool compileClasses(const fs::path& javac, fs::path& classes, std::string& error) {
    // mkdtemp writes the real name over the six X's, so it needs this writable string.
    std::string pattern = (fs::temp_directory_path() / "makeover-jni-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary folder";
        return false;
    }
    // Set before javac runs, so that ~Vm() removes the folder even when compiling fails.
    classes = pattern;
    std::vector<std::string> args = {javac.string(), "--release", "11", "-d", classes.string()};
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(MAKEOVER_SOURCE_DIR) / "tests/jni/java")) {
        if (entry.path().extension() == ".java") args.push_back(entry.path().string());
    }
    if (!run(args)) {
        error = "javac failed: " + javac.string();
        return false;
    }
    return true;
}

// The VM's messages (JNI check warnings among them) are kept here instead of printed.
std::string& vmMessages() {
    static std::string messages;
    return messages;
}

jint JNICALL keepVmMessage(FILE* /*stream*/, const char* format, va_list args) {
    // A message longer than 1023 characters is cut when kept, yet n is its full length: for 2000
    // characters, 1023 are stored and 2000 returned.
    char line[1024];
    const int n = std::vsnprintf(line, sizeof line, format, args);
    vmMessages() += line;
    return n;
}

// Ends up either with vm and env set and error empty, or with vm null and error naming the step
// that failed.
struct Vm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    std::string error;
    fs::path classes;

    Vm() {
        const fs::path javac = jdkHome() / "bin/javac";
        if (!fs::exists(javac)) {
            error = "no javac next to the VM library: " + javac.string();
            return;
        }
        if (!compileClasses(javac, classes, error)) return;
        // A named variable because options points into its text, which must live until
        // JNI_CreateJavaVM returns.
        std::string classPath = "-Djava.class.path=" + classes.string();
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepVmMessage)}};
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_8;
        init.nOptions = 3;
        init.options = options;
        // An option the VM does not know makes the start fail, rather than letting the tests run
        // without JNI checks.
        init.ignoreUnrecognized = JNI_FALSE;
        void* envOut = nullptr;
        if (JNI_CreateJavaVM(&vm, &envOut, &init) != JNI_OK) {
            error = "JNI_CreateJavaVM failed";
            vm = nullptr;
            return;
        }
        env = static_cast<JNIEnv*>(envOut);
    }
    // The VM stays up until the process ends (it cannot be started twice); the class files
    // are already loaded and can go.
    ~Vm() {
        std::error_code ignored;
        if (!classes.empty()) fs::remove_all(classes, ignored);
    }
};

Vm& theVm() {
    // Built once, on first use. A failure is kept too, so later calls report the same error
    // without trying again.
    static Vm vm;
    return vm;
}

}  // namespace

JavaVM* testVm(std::string& error) {
    error = theVm().error;
    return theVm().vm;
}

JNIEnv* testEnv() {
    return theVm().env;
}

std::string takeVmMessages() {
    std::string taken;
    taken.swap(vmMessages());
    return taken;
}

std::string takeCalls(const char* activityClass) {
    JNIEnv* env = testEnv();
    jclass cls = env->FindClass(activityClass);
    if (cls == nullptr) {
        // A failed FindClass leaves a Java exception pending, and it must be cleared before
        // further ordinary JNI calls.
        env->ExceptionClear();
        return "(no class)";
    }
    jmethodID take = env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, take));
    if (env->ExceptionCheck() || text == nullptr) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return "(takeCalls failed)";
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // Copied now, because chars is invalid once released.
    std::string calls = chars;
    env->ReleaseStringUTFChars(text, chars);
    // This native code does not return to Java, which would free local references, so they are
    // deleted by hand.
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    return calls;
}

}  // namespace jnitest
