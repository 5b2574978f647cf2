/// A shader and the values it reads (.mat, see docs/asset-formats.md). A loaded material is shared by all who load it;
/// `Copy` gives one that can be changed alone.
#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Texture.h"

namespace Engine {

ENUM(Shader, Sprite, Gray, Custom, Glossy, Printed, Translucent, OutlineMask, OutlineFill, Blur);

/// The values of "_ZTest". `Disabled` draws over everything, as `Always` does.
ENUM(CompareFunction, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);

/// A picture on the graphics card that a post effect draws into and reads from.
struct RenderTarget {
    int width = 0, height = 0;
    unsigned texture = 0, framebuffer = 0;
};

class Material : public Asset {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    explicit Material(Shader shader, std::string code = {}) : _shader(shader), _code(std::move(code)) {}

    Ref<Material> Copy() const;
    Shader GetShader() const { return _shader; }
    const std::string& Code() const { return _code; }

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value); }
    void SetVector(std::string_view name, Vec4 value);
    float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, Vec4(fallback)).x; }
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    const ByName<Vec4>& Values() const { return _values; }

    void SetTexture(std::string_view name, Ref<Texture> texture);
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTarget(std::string_view name, const RenderTarget& target);
    RenderTarget GetTarget(std::string_view name) const;

    void SetKeyword(std::string_view keyword, bool enabled) { SetFloat(keyword, enabled); }
    bool HasKeyword(std::string_view keyword) const { return GetFloat(keyword) != 0; }

private:
    Shader _shader;
    std::string _code;
    ByName<Vec4> _values;
    ByName<Ref<Texture>> _textures;
    ByName<RenderTarget> _targets;
};

}  // namespace Engine
