/*
 * Builds GLSL programs on demand and sets their uniforms before a draw. The For methods turn a
 * draw's state into a prelude of defines, and Get finds the variant by fragment source and prelude
 * or compiles it on the spot. A program that fails to link stays in the map, so it is neither
 * compiled nor logged again, and its Use returns false.
 */
#include "engine/render/gl/Programs.h"

#include "engine/base/Log.h"
#include "engine/render/gl/Shaders.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine::Gl {

using namespace Shaders;

Program::Program(const std::string& prelude, const char* vertex, const char* fragment) {
    Attach(GL_VERTEX_SHADER, prelude, vertex);
    Attach(GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(_name);
    glGetProgramiv(_name, GL_LINK_STATUS, &_linked);
    if (!_linked) {
        Log::Error("A shader program does not link:\n" + prelude);
        return;
    }
    // The uniform calls act on the current program, so this comes first. uTexture is left at
    // GLSL's default of unit 0, and GL ignores a location of -1, which is what a variant without
    // these samplers gets.
    glUseProgram(_name);
    glUniform1i(glGetUniformLocation(_name, "uBlurred"), 1);
    glUniform1i(glGetUniformLocation(_name, "uMask"), 2);
    _projection = glGetUniformLocation(_name, "uProjection");
    _screenSize = glGetUniformLocation(_name, "uScreenSize");
    FindValues();
}

bool Program::Use(const Material* material, Vec2 screenSize, const Mat4& projection) const {
    if (!_linked) return false;
    glUseProgram(_name);
    glUniformMatrix4fv(_projection, 1, GL_FALSE, &projection[0].x);
    glUniform2fv(_screenSize, 1, &screenSize.x);
    for (const auto& [name, location] : _values) {
        // A value that a material leaves out is 1 (white, full gloss), but a keyword is off.
        const Vec4 fallback(name.starts_with('_'));
        // Without a material _Gloss comes to 1 and KERNELSIZE to 0. The value is set on each use
        // because a program keeps what its last draw left in it.
        const Vec4 value = material ? material->GetVector(name, fallback) : fallback;
        glUniform4fv(location, 1, &value.x);
    }
    return true;
}

void Program::Attach(GLenum stage, const std::string& prelude, const char* body) {
    // GLSL wants the version line before anything else, so the prelude can only come second.
    const char* sources[] = {"#version 300 es\nprecision highp float;\n", prelude.c_str(), body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(sources), sources, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char complaint[1024] = "";
        glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
        Log::Warning(complaint);
    }
    glAttachShader(_name, shader);
    glDeleteShader(shader);
}

void Program::FindValues() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, sizeof name, nullptr, &size, &type, name);
        // The engine's own uniforms are a matrix, a vec2 and samplers, so a vec4 is one for the
        // material to give.
        if (type == GL_FLOAT_VEC4) _values.emplace_back(name, glGetUniformLocation(_name, name));
    }
}

const Program& Programs::ForGraphics(const DrawState& state) {
    // Converts a distance in uv to one in field values: with a side of 1024 and a spread of 8 it
    // would be 64. The define appends .0 because GLSL ES does not turn an int into a float.
    constexpr int kFieldPerUv = GlyphAtlas::kSide / (2 * Font::kFieldSpread);
    _prelude.clear();
    const auto prelude = std::back_inserter(_prelude);
    if (state.glyphs) fmt::format_to(prelude, "#define GLYPHS\n#define FIELD_PER_UV {}.0\n", kFieldPerUv);
    if (state.texture) _prelude += "#define TEXTURED\n";
    if (state.shader == Shader::Gray) _prelude += "#define GRAY\n";
    if (state.shader == Shader::Custom) {
        // The declarations go before the material's code, which may use them and has to define
        // Shade.
        for (const auto& [name, value] : state.material->Values()) fmt::format_to(prelude, "uniform vec4 {};\n", name);
        fmt::format_to(prelude, "#define CUSTOM\n{}\n", state.material->Code());
    }
    return Get(_prelude, kGraphicVertex, kGraphicFragment);
}

const Program& Programs::ForMeshes(Shader shader) {
    if (shader == Shader::OutlineMask) return Get("", kMeshVertex, kOutlineFragment);
    if (shader == Shader::OutlineFill) return Get("#define OUTLINE\n", kMeshVertex, kOutlineFragment);
    if (shader == Shader::Printed) return Get("#define PRINTED\n", kMeshVertex, kSurfaceFragment);
    return Get(shader == Shader::Translucent ? "#define TRANSLUCENT\n" : "", kMeshVertex, kSurfaceFragment);
}

const Program& Programs::ForBlit(const Material* material, int pass) {
    const bool blurs = material && material->GetShader() == Shader::Blur;
    return Get(!blurs ? "" : pass == 0 ? "#define BLUR\n" : "#define COMPOSE\n", kBlitVertex, kBlitFragment);
}

const Program& Programs::Get(std::string_view prelude, const char* vertex, const char* fragment) {
    // The vertex source is not part of the key, so a fragment source must come with the same one
    // each time. Map nodes do not move, so references handed out earlier outlast new variants.
    auto& variants = _programs[fragment];
    if (const auto known = variants.find(prelude); known != variants.end()) return known->second;
    return variants.try_emplace(std::string(prelude), std::string(prelude), vertex, fragment).first->second;
}

}  // namespace Engine::Gl
