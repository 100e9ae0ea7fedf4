# Sourced by scripts/test.sh for the sanitizer tests (and by hand before running a program of
# build-asan): the options the sanitizer runs use.
#
# Leaks are checked (detect_leaks=1), and any report stops the program (abort_on_error,
# halt_on_error).
#
# intercept_tls_get_addr=0 works around a fault of the sanitizer runtimes of GCC 12 (and of
# clang 14, the same code): where a library loaded at run time (Mesa's driver) gets its
# thread-local block through __tls_get_addr, the runtime guesses the block's bounds, and when
# the block starts 16 bytes into a page it takes the two words before it for a header of old
# glibc versions. Today's glibc takes such blocks from malloc, so those words are the
# allocator's own chunk header: at exit the leak checker scans a made-up range and its tracer
# dies ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error") after every
# test passed. Where the block lands depends on the allocations before it, so on how many
# rasterizer threads Mesa starts (LP_NUM_THREADS, else the cores the process may use), and a
# two-core machine met it in most runs. A twenty-line program with a dlopen'ed __thread
# array and mallocs up to a page boundary shows it every time, with both compilers.
# Leak checking stays whole without the interception: glibc's blocks are heap chunks that the
# checker still reaches through the thread's vector of them, from its static TLS; only the
# runtime's own list of them goes unused.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
