#include "host/jni/JniHost.h"

#include <utility>

namespace host {
namespace {

jclass asClass(HostRef ref) {
    return static_cast<jclass>(ref);
}
jobject asObject(HostRef ref) {
    return static_cast<jobject>(ref);
}
jmethodID asMethod(HostRef ref) {
    return static_cast<jmethodID>(ref);
}

// A failed look-up raises a Java exception (NoClassDefFoundError, NoSuchMethodError), and
// a host method may throw: none may stay pending into the next JNI call.
void clearException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string activityClass)
    : vm_(vm),
      activityClass_(std::move(activityClass)),
      getInstanceDescriptor_("()L" + activityClass_ + ";") {}

JNIEnv* JniHost::env() const {
    void* env = nullptr;
    if (vm_ == nullptr || vm_->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

HostMethod JniHost::findStaticMethod(const char* name, const char* descriptor) {
    JNIEnv* e = env();
    if (e == nullptr) return {};
    jclass cls = e->FindClass(activityClass_.c_str());
    if (cls == nullptr) {
        clearException(e);
        return {};
    }
    jmethodID id = e->GetStaticMethodID(cls, name, descriptor);
    if (id == nullptr) {
        clearException(e);
        e->DeleteLocalRef(cls);
        return {};
    }
    return {cls, id};
}

HostMethod JniHost::findMethod(HostRef instance, const char* name, const char* descriptor) {
    JNIEnv* e = env();
    if (e == nullptr || instance == nullptr) return {};
    jclass cls = e->GetObjectClass(asObject(instance));
    if (cls == nullptr) {
        clearException(e);
        return {};
    }
    jmethodID id = e->GetMethodID(cls, name, descriptor);
    if (id == nullptr) {
        clearException(e);
        e->DeleteLocalRef(cls);
        return {};
    }
    return {cls, id};
}

void JniHost::callStatic(const HostMethod& method) {
    JNIEnv* e = env();
    if (e == nullptr || !method.found()) return;
    e->CallStaticVoidMethod(asClass(method.owner), asMethod(method.id));
    clearException(e);
}

HostRef JniHost::getInstance() {
    JNIEnv* e = env();
    if (e == nullptr) return nullptr;
    const HostMethod getter = findStaticMethod("getInstance", getInstanceDescriptor_.c_str());
    if (!getter.found()) return nullptr;
    jobject instance = e->CallStaticObjectMethod(asClass(getter.owner), asMethod(getter.id));
    clearException(e);
    e->DeleteLocalRef(asClass(getter.owner));
    return instance;
}

void JniHost::callWithString(HostRef instance, const HostMethod& method, const char* text) {
    JNIEnv* e = env();
    if (e == nullptr || instance == nullptr || !method.found()) return;
    jstring argument = e->NewStringUTF(text);
    if (argument == nullptr) {  // out of memory: the exception says so; nothing is called
        clearException(e);
        return;
    }
    e->CallVoidMethod(asObject(instance), asMethod(method.id), argument);
    clearException(e);
    e->DeleteLocalRef(argument);
}

void JniHost::release(HostRef ref) {
    JNIEnv* e = env();
    if (e != nullptr && ref != nullptr) e->DeleteLocalRef(asObject(ref));
}

}  // namespace host
