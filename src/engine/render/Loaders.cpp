// Reads the formats of docs/asset-formats.md.
#include "engine/base/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// Takes as many numbers as the vector has components, starting at `first`. Numbers beyond that are
// ignored, while too few make `at` throw.
template <class V>
V ReadVector(const Json& numbers, size_t first = 0) {
    V vector;
    for (int i = 0; i < V::length(); ++i) vector[i] = numbers.at(first + i).template get<float>();
    return vector;
}

template <class V>
V ReadVector(const Json& object, const char* key, V fallback) {
    return object.contains(key) ? ReadVector<V>(object[key]) : fallback;
}

template <class V>
std::vector<V> ReadVectors(const Json& object, const char* key) {
    std::vector<V> vectors;
    if (!object.contains(key)) return vectors;
    const Json& numbers = object[key];
    // A missing key has already given an empty list, but an incomplete last group throws: of 7
    // numbers read as Vec3, the third vector finds only one.
    for (size_t i = 0; i < numbers.size(); i += V::length()) vectors.push_back(ReadVector<V>(numbers, i));
    return vectors;
}

Ref<Texture> RequireTexture(const Json& path) {
    Ref<Texture> texture = Assets::Load<Texture>(path.get<std::string>());
    if (!texture) throw std::runtime_error("its picture " + path.dump() + " is missing");
    return texture;
}

Ref<Asset> LoadTexture(const std::string&, std::string bytes) {
    return Make<Texture>(std::move(bytes));
}

Ref<Asset> LoadAtlas(const std::string& path, std::string bytes) {
    const Json atlas = Json::parse(bytes);
    std::map<std::string, Ref<Sprite>, std::less<>> sprites;
    for (const auto& [name, entry] : atlas.at("sprites").items()) {
        // An entry's own texture wins over the atlas's; with neither, `at` throws.
        const auto sprite = Make<Sprite>(RequireTexture((entry.contains("texture") ? entry : atlas).at("texture")));
        const auto rect = ReadVector<Vec4>(entry.at("rect"));
        sprite->SetPath(path + ":" + name);
        sprite->name = name;
        // The rectangle is x, y, width, height, and `uvMin` takes the larger v. In a 100 by 200
        // picture, 10, 20, 30, 40 gives `uvMin` (0.1, 0.3) and `uvMax` (0.4, 0.1).
        sprite->uvMin = Vec2(rect.x, rect.y + rect.w) / sprite->texture->Size();
        sprite->uvMax = Vec2(rect.x + rect.z, rect.y) / sprite->texture->Size();
        sprite->size = ReadVector(entry, "size", Vec2(rect.z, rect.w));
        sprite->border = ReadVector(entry, "border", Vec4());
        sprite->pad = ReadVector(entry, "pad", Vec4());
        // The throw abandons the whole atlas, the sprites already read included.
        if (sprite->NativeSize().x <= 0 || sprite->NativeSize().y <= 0) throw std::runtime_error(name + " has no size");
        sprites[name] = sprite;
    }
    return Make<SpriteAtlas>(std::move(sprites));
}

// A number fills all four components, so 0.5 reads back as 0.5 through `GetFloat`, which takes x.
// An array needs four numbers, and what is neither has to be a string that parses as a colour.
Vec4 ReadMaterialValue(const Json& value) {
    if (value.is_number()) return Vec4(value.get<float>());
    if (value.is_array()) return ReadVector<Vec4>(value);
    if (const auto color = ParseColor(value.get<std::string>())) return *color;
    throw std::runtime_error(value.dump() + " is not a colour");
}

Ref<Asset> LoadMaterial(const std::string&, std::string bytes) {
    const Json json = Json::parse(bytes);
    const auto shader = ParseEnum<Shader>(json.at("shader").get<std::string>());
    if (!shader) throw std::runtime_error("there is no shader " + json["shader"].dump());
    std::string code;
    for (const std::string& line : json.value("code", StringList())) code += line + "\n";

    const auto material = Make<Material>(*shader, std::move(code));
    // Named copies, because `items()` refers to its object without owning it and would outlive a
    // temporary.
    const Json values = json.value("values", Json::object()), textures = json.value("textures", Json::object());
    for (const auto& [name, value] : values.items()) material->SetVector(name, ReadMaterialValue(value));
    for (const auto& [name, path] : textures.items()) material->SetTexture(name, RequireTexture(path));
    return material;
}

Ref<Asset> LoadMesh(const std::string&, std::string bytes) {
    const Json json = Json::parse(bytes);
    // The order must match the fields of MeshData. Missing vertex arrays come out empty, which the
    // Mesh constructor accepts for uvs and colors; missing indices throw here.
    return Make<Mesh>(MeshData{ReadVectors<Vec3>(json, "positions"), ReadVectors<Vec3>(json, "normals"),
                               ReadVectors<Vec2>(json, "uvs"), ReadVectors<Vec4>(json, "colors"),
                               json.at("indices").get<std::vector<uint16_t>>()});
}

ASSET_LOADER(".png", LoadTexture);
ASSET_LOADER(".jpg", LoadTexture);
ASSET_LOADER(".spriteAtlas", LoadAtlas);
ASSET_LOADER(".mat", LoadMaterial);
ASSET_LOADER(".mesh", LoadMesh);

}  // namespace
}  // namespace Engine
