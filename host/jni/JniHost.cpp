#include "host/jni/JniHost.h"

#include <string>
#include <utility>

#include "platform/io/Log.h"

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

// What the pending exception says of itself (its toString()), with it cleared.
std::string takeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "an exception";
    if (thrown == nullptr) return text;
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString =
        objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    auto said = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (said != nullptr) {
        if (const char* chars = env->GetStringUTFChars(said, nullptr)) {
            text = chars;
            env->ReleaseStringUTFChars(said, chars);
        }
        env->DeleteLocalRef(said);
    }
    if (objectClass != nullptr) env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(thrown);
    return text;
}

// A host method may throw, and a failed look-up raises NoClassDefFoundError or
// NoSuchMethodError: none may stay pending into the next JNI call, nor reach the game.
// What a host method threw is logged; a failed look-up is expected (the game logs whether
// it found the method) and only cleared.
void clearException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

void logAndClearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    const std::string what = takeException(env);
    pf::logTagged(pf::LogLevel::Warning, "host", "the activity's method threw %s; cleared",
                  what.c_str());
}

// A thread the game attached to the VM itself leaves it when it ends, as the VM requires.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string activityClass)
    : vm_(vm),
      activityClass_(std::move(activityClass)),
      getInstanceDescriptor_("()L" + activityClass_ + ";") {}

// The activity's own threads are attached already; a thread of the game's is attached on
// its first call and stays so until it ends, rather than attaching and detaching per call.
JNIEnv* JniHost::env() const {
    if (vm_ == nullptr) return nullptr;
    void* env = nullptr;
    const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED || attachment.vm != nullptr) return nullptr;
    if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        pf::logTagged(pf::LogLevel::Warning, "host", "cannot attach this thread to the Java VM");
        return nullptr;
    }
    attachment.vm = vm_;
    pf::logTagged(pf::LogLevel::Info, "host", "a thread of the game attached to the Java VM");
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
    logAndClearException(e);
}

HostRef JniHost::getInstance() {
    JNIEnv* e = env();
    if (e == nullptr) return nullptr;
    const HostMethod getter = findStaticMethod("getInstance", getInstanceDescriptor_.c_str());
    if (!getter.found()) return nullptr;
    jobject instance = e->CallStaticObjectMethod(asClass(getter.owner), asMethod(getter.id));
    logAndClearException(e);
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
    logAndClearException(e);
    e->DeleteLocalRef(argument);
}

void JniHost::release(HostRef ref) {
    JNIEnv* e = env();
    if (e != nullptr && ref != nullptr) e->DeleteLocalRef(asObject(ref));
}

}  // namespace host
