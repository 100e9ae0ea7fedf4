#include "host/jni/JniLog.h"

#include <cstdio>
#include <string>

namespace host {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// A thread the log attached to the VM leaves it when it ends, as the VM requires.
struct LogAttachment {
    JavaVM* vm = nullptr;
    ~LogAttachment() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
thread_local LogAttachment logAttachment;

void toStandardError(std::string_view tag, std::string_view message) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

// The length of the UTF-8 sequence `lead` begins (0: not a lead byte), and in `bits` the
// part of the character it carries itself.
int sequenceLength(unsigned char lead, char32_t& bits) {
    struct Lead {
        unsigned char mask, pattern;
        int length;
    };
    static constexpr Lead kLeads[] = {
        {0x80, 0x00, 1}, {0xE0, 0xC0, 2}, {0xF0, 0xE0, 3}, {0xF8, 0xF0, 4}};
    for (const Lead& l : kLeads) {
        if ((lead & l.mask) == l.pattern) {
            bits = lead & static_cast<unsigned char>(~l.mask);
            return l.length;
        }
    }
    return 0;
}

// The smallest code point each length may carry: longer forms of a smaller one are invalid.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::u16string utf16Of(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const int length = sequenceLength(static_cast<unsigned char>(text[at]), code);
        bool valid = length > 0 && at + static_cast<std::size_t>(length) <= text.size();
        for (int i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        valid = valid && code >= kSmallest[length] && code <= 0x10FFFF &&
                (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            out.push_back(kReplacement);
            ++at;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FFu)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        at += static_cast<std::size_t>(length);
    }
    return out;
}

JniLog::JniLog(JavaVM* vm, JNIEnv* env, const char* activityClass) : vm_(vm) {
    jclass found = env->FindClass(activityClass);
    if (found != nullptr) {
        method_ = env->GetStaticMethodID(found, kMethod, kDescriptor);
        activity_ = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (method_ == nullptr) {
        std::fprintf(stderr,
                     "[host] %s has no static void log(int, String, String): the log goes to "
                     "standard error\n",
                     activityClass);
    }
}

// The global reference is left to the VM when this thread cannot reach it any more.
JniLog::~JniLog() {
    void* env = nullptr;
    if (activity_ != nullptr && vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) {
        static_cast<JNIEnv*>(env)->DeleteGlobalRef(activity_);
    }
}

void JniLog::write(pf::LogLevel level, std::string_view tag, std::string_view message) const {
    if (method_ == nullptr) {
        toStandardError(tag, message);
        return;
    }
    void* raw = nullptr;
    jint status = vm_->GetEnv(&raw, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED && logAttachment.vm == nullptr &&
        vm_->AttachCurrentThread(&raw, nullptr) == JNI_OK) {
        logAttachment.vm = vm_;
        status = JNI_OK;
    }
    if (status != JNI_OK) {
        toStandardError(tag, message);
        return;
    }
    auto* env = static_cast<JNIEnv*>(raw);
    const std::u16string tag16 = utf16Of(tag);
    const std::u16string message16 = utf16Of(message);
    jstring tagText = env->NewString(reinterpret_cast<const jchar*>(tag16.data()),
                                     static_cast<jsize>(tag16.size()));
    jstring messageText = env->NewString(reinterpret_cast<const jchar*>(message16.data()),
                                         static_cast<jsize>(message16.size()));
    if (tagText != nullptr && messageText != nullptr) {
        env->CallStaticVoidMethod(activity_, method_, static_cast<jint>(level), tagText,
                                  messageText);
    }
    // Out of memory, or the activity's method threw: the line is not lost, it goes here.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        toStandardError(tag, message);
    }
    if (tagText != nullptr) env->DeleteLocalRef(tagText);
    if (messageText != nullptr) env->DeleteLocalRef(messageText);
}

}  // namespace host
