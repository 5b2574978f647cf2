// The templates that the content builder made for tests, and a place to leave pictures for a person to look at.
#pragma once

#include "engine/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"

namespace Testing {

class FixtureSource : public Engine::AssetSource {
public:
    bool Contains(const std::string& path) const override { return std::filesystem::is_regular_file(_folder / path); }
    std::string Read(const std::string& path) const override { return Engine::Files::Read(_folder / path).value(); }

private:
    std::filesystem::path _folder = Engine::App::Options().assetsFolder / "Fixtures";
};

inline Engine::Ref<Engine::Node> ShowFixture(const std::string& name, const Engine::Ref<Engine::Node>& parent = {}) {
    Engine::Assets::Mount(Engine::Make<FixtureSource>());
    return Engine::Assets::Load<Engine::Template>("Fixtures/" + name + ".prefab")->Instantiate(parent);
}

/// Draws the frame, and keeps it as build/pictures/<name>.png.
inline Engine::Bitmap KeepPicture(const std::string& name) {
    const auto folder = Engine::App::Options().assetsFolder.parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    Engine::Bitmap picture = Engine::Renderer::Instance().Capture();
    picture.SavePng(folder / (name + ".png"));
    return picture;
}

}  // namespace Testing
