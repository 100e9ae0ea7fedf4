// The descriptor an app gets for an uncompressed asset of its package (its
// AssetFileDescriptor), for a JVM that has no package: the file opened for reading.
#include <fcntl.h>
#include <jni.h>
#include <unistd.h>

extern "C" {

JNIEXPORT jint JNICALL Java_org_makeover_host_AssetDescriptor_open(JNIEnv* env, jclass,
                                                                   jstring path) {
    const char* chars = env->GetStringUTFChars(path, nullptr);
    if (chars == nullptr) return -1;
    const int fd = ::open(chars, O_RDONLY | O_CLOEXEC);
    env->ReleaseStringUTFChars(path, chars);
    return fd;
}

JNIEXPORT void JNICALL Java_org_makeover_host_AssetDescriptor_close(JNIEnv*, jclass, jint fd) {
    if (fd >= 0) ::close(fd);
}

}  // extern "C"
