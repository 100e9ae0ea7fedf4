// The native test helper's GL surface: an offscreen OpenGL ES context for a JVM, which has
// no GL of its own (org.makeover.host.TestSurface).
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/OffscreenGlContext.h"

namespace {

// The one surface of the host; the host's single GL thread is the only caller.
std::unique_ptr<pf::OffscreenGlContext>& surface() {
    static auto* context = new std::unique_ptr<pf::OffscreenGlContext>();
    return *context;
}

constexpr int kRgb = 3;
constexpr int kRgba = 4;

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_org_makeover_host_TestSurface_create(JNIEnv* env, jclass, jint width,
                                                                    jint height) {
    surface().reset();
    std::string error;
    surface() = pf::OffscreenGlContext::create(width, height, error);
    if (surface()) return nullptr;
    return env->NewStringUTF(error.empty() ? "no context" : error.c_str());
}

// The surface changed size: a new one of the new size for the same context.
JNIEXPORT jstring JNICALL Java_org_makeover_host_TestSurface_resize(JNIEnv* env, jclass, jint width,
                                                                    jint height) {
    std::string error = "no surface";
    if (surface() && surface()->resize(width, height, error)) return nullptr;
    return env->NewStringUTF(error.c_str());
}

JNIEXPORT void JNICALL Java_org_makeover_host_TestSurface_destroy(JNIEnv*, jclass) {
    surface().reset();
}

// glReadPixels gives rows from the bottom; the picture's rows go from the top.
JNIEXPORT jbyteArray JNICALL Java_org_makeover_host_TestSurface_readPixels(JNIEnv* env, jclass) {
    const int w = surface() ? surface()->width() : 0;
    const int h = surface() ? surface()->height() : 0;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * kRgba);
    std::vector<jbyte> rgb(static_cast<size_t>(w) * h * kRgb);
    if (w > 0 && h > 0) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = &rgba[static_cast<size_t>(h - 1 - y) * w * kRgba];
        jbyte* to = &rgb[static_cast<size_t>(y) * w * kRgb];
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < kRgb; ++c)
                to[x * kRgb + c] = static_cast<jbyte>(from[x * kRgba + c]);
        }
    }
    jbyteArray array = env->NewByteArray(static_cast<jsize>(rgb.size()));
    if (array != nullptr)
        env->SetByteArrayRegion(array, 0, static_cast<jsize>(rgb.size()), rgb.data());
    return array;
}

}  // extern "C"
