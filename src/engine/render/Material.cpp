/*
 * Stores a material's vectors, textures and targets in three maps, all written through `Put` and
 * read through `Look`. The maps are separate, so one name can hold a value in each.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

template <class T>
void Put(Material::ByName<T>& map, std::string_view name, T value) {
    // Looked up by view first, so that overwriting a known name builds no std::string.
    const auto known = map.find(name);
    (known == map.end() ? map[std::string(name)] : known->second) = std::move(value);
}

template <class T>
T Look(const Material::ByName<T>& map, std::string_view name, T fallback = {}) {
    const auto known = map.find(name);
    return known == map.end() ? fallback : known->second;
}

}  // namespace

Ref<Material> Material::Copy() const {
    // The copy gets maps of its own, but their entries refer to the same textures.
    return Make<Material>(*this);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Put(_values, name, value);
}
Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    return Look(_values, name, fallback);
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
    Put(_textures, name, std::move(texture));
}
Ref<Texture> Material::GetTexture(std::string_view name) const {
    return Look(_textures, name);
}

void Material::SetTarget(std::string_view name, const RenderTarget& target) {
    Put(_targets, name, target);
}
RenderTarget Material::GetTarget(std::string_view name) const {
    return Look(_targets, name);
}

}  // namespace Engine
