// The Java VM keeps what it allocates until the process ends (a VM cannot be started twice
// in one process, so this test never shuts it down): not leaks of ours. Read by the leak
// checker of sanitizer builds; unused otherwise.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n";
}
