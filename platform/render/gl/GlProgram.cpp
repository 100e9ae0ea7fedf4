/*
 * Builds GL programs in a fixed order: compile both shaders, name the attribute slots, link, then
 * look up the uniforms. A step that fails logs the driver's message, frees what was made before it
 * and yields no program. The struct is a plain handle without a destructor, so its holder has to
 * call destroy() to free the program.
 */
#include "platform/render/gl/GlProgram.h"

#include <string>

#include "platform/io/Log.h"

namespace pf {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the closing zero, so 1 means an empty log.
    if (length <= 1) return "no message from the driver";
    std::string text(static_cast<size_t>(length), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

GLuint compile(const char* program, GLenum stage, const char* preamble, const char* source) {
    GLuint shader = glCreateShader(stage);
    const char* parts[] = {preamble, source};
    // GL joins the two strings in order; null lengths mean that each ends at its zero byte.
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    logTagged(LogLevel::Error, "render", "%s shader of program '%s' does not compile: %s",
              stage == GL_VERTEX_SHADER ? "vertex" : "fragment", program,
              infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::optional<GlProgram> GlProgram::build(const char* name, const glsl::Dialect& dialect,
                                          const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, dialect.vertexPreamble, vertexSource);
    // Skipped after a vertex shader failure, so that only one error is logged and fs == 0 covers
    // both cases.
    GLuint fs =
        vs != 0 ? compile(name, GL_FRAGMENT_SHADER, dialect.fragmentPreamble, fragmentSource) : 0;
    if (fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        return std::nullopt;
    }
    GlProgram p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glBindAttribLocation(p.id, kAttribPosition, "a_position");
    glBindAttribLocation(p.id, kAttribTexCoord, "a_texCoord");
    glBindAttribLocation(p.id, kAttribColor, "a_color");
    glLinkProgram(p.id);
    // An attached shader is only marked for deletion here and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logTagged(LogLevel::Error, "render", "program '%s' does not link: %s", name,
                  infoLog(p.id, true).c_str());
        p.destroy();
        return std::nullopt;
    }
    // A uniform the linked program does not use gets -1, a location glUniform calls silently
    // ignore.
    p.projection = glGetUniformLocation(p.id, "u_projection");
    p.texture = glGetUniformLocation(p.id, "u_texture");
    p.alphaThreshold = glGetUniformLocation(p.id, "u_alphaThreshold");
    // glUniform1i writes to the program in use, so this one is made current first and remains so
    // on return.
    glUseProgram(p.id);
    glUniform1i(p.texture, 0);
    return p;
}

void GlProgram::destroy() {
    if (id != 0) glDeleteProgram(id);
    id = 0;
}

}  // namespace pf
