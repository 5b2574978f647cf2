/// The shader programs, each compiled when it is first used. One that does not compile is logged once and draws
/// nothing.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

class Program {
public:
    /// `prelude` goes before both stages.
    Program(const std::string& prelude, const char* vertex, const char* fragment);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Makes it current with the material's values. False when it is broken.
    bool Use(const Material* material, Vec2 screenSize, const Mat4& projection = Mat4(1)) const;

private:
    void Attach(GLenum stage, const std::string& prelude, const char* body);
    void FindValues();

    GLuint _name = glCreateProgram();
    GLint _linked = GL_FALSE;
    GLint _projection = -1, _screenSize = -1;
    std::vector<std::pair<std::string, GLint>> _values;
};

class Programs {
public:
    const Program& ForGraphics(const DrawState& state);
    const Program& ForMeshes(Shader shader);
    const Program& ForBlit(const Material* material, int pass);

private:
    const Program& Get(std::string_view prelude, const char* vertex, const char* fragment);

    std::map<const char*, std::map<std::string, Program, std::less<>>> _programs;  // by fragment source and prelude
    std::string _prelude;
};

}  // namespace Engine::Gl
