// Every program builds in both shader dialects: the desktop's context takes ESSL 3.00 and
// draws with it, phones on OpenGL ES 2 and browsers on WebGL 1 get ESSL 1.00, which no
// other test here compiles.
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/gl/GlLimits.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"
#include "render/GlContext.h"

namespace {

struct Program {
    const char* name;
    const char* fragment;
    // Tells whether the program must have an alpha threshold uniform.
    bool alphaTested;
};

// A program added here is built in both dialects.
const Program kPrograms[] = {{"sprite", pf::glsl::kFragment, false},
                             {"untinted sprite", pf::glsl::kFragmentUntinted, false},
                             {"clip mask", pf::glsl::kFragmentAlphaTest, true}};

// Returns void because the ASSERT macros need it. A failed one leaves this function at once, so
// the remaining programs are not tried.
void expectEveryProgramBuilds(const pf::glsl::Dialect& dialect, const char* dialectName) {
    for (const Program& p : kPrograms) {
        std::optional<pf::GlProgram> built =
            pf::GlProgram::build(p.name, dialect, pf::glsl::kVertex, p.fragment);
        ASSERT_TRUE(built.has_value()) << p.name << " in " << dialectName;
        // GL gives -1 as the location of a uniform that the linked program does not use.
        EXPECT_NE(built->projection, -1) << p.name << " in " << dialectName;
        EXPECT_NE(built->texture, -1) << p.name << " in " << dialectName;
        // Checked both ways: the clip mask must have the threshold, and the sprite programs must
        // not.
        EXPECT_EQ(built->alphaThreshold != -1, p.alphaTested) << p.name << " in " << dialectName;
        built->destroy();
    }
}

TEST(GlShaders, EveryProgramBuildsInEssl100) {
    REQUIRE_GL_CONTEXT();
    // Needs no version check, as OpenGL ES 3 contexts accept ESSL 1.00 too.
    expectEveryProgramBuilds(pf::glsl::kEssl100, "ESSL 1.00");
}

TEST(GlShaders, EveryProgramBuildsInEssl300WithoutPerspective) {
    REQUIRE_GL_CONTEXT();
    // Both the version and the extension are needed; without either, the test is skipped rather
    // than failed.
    if (pf::glesMajorVersion() < 3 ||
        !pf::glHasExtension("GL_NV_shader_noperspective_interpolation")) {
        GTEST_SKIP() << "the context has no OpenGL ES 3 with noperspective interpolation";
    }
    expectEveryProgramBuilds(pf::glsl::kEssl300Linear, "ESSL 3.00");
}

}  // namespace
