/*
 * Builds the frame's draw list from scratch and holds the steps that canvases and scene share.
 * Populate fills `_geometry`, the caller moves its vertices into place, StateOf picks the draw
 * state, and Submit fades the colours and queues the result. All of them work on the one
 * `_geometry`, so a graphic has to be submitted before the next is populated.
 */
#include "engine/render/FrameBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/App.h"
#include "engine/base/Log.h"
#include "engine/render/PostEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

DrawList& FrameBuilder::Build() {
    constexpr float kCanvasDepth = 20000;  // in pixels, either way, for the meshes in a canvas
    _list.size = {Screen::Width(), Screen::Height()};
    _list.vertices.clear();
    _list.indices.clear();
    _list.instances.clear();
    _list.commands.clear();
    _list.covered.clear();
    _screen = {Vec2(0), Screen::Size()};
    _screenProjection = glm::orthoLH_NO(0.f, _screen.max.x, 0.f, _screen.max.y, -kCanvasDepth, kCanvasDepth);

    const auto canvases = Canvas::All();
    auto canvas = canvases.begin();
    // Only the leading run of background canvases goes beneath the scene, so the list has to hold
    // them first; one that came after another canvas would be drawn on top.
    for (; canvas != canvases.end() && (*canvas)->background; ++canvas) AddCanvas(**canvas);
    AddScene();
    for (; canvas != canvases.end(); ++canvas) AddCanvas(**canvas);
    return _list;
}

/// Fills `_geometry`; false when there is nothing to draw.
bool FrameBuilder::Populate(const Node& node, Graphic& graphic) {
    _geometry.Clear();
    if (graphic.color.a <= 0) return false;
    try {
        graphic.Populate(_geometry);
        for (const Ref<Component>& component : node.Components()) {
            Drawable* drawable = RunningDrawable(component);
            if (drawable && drawable->GetRole() == Drawable::Role::Effect)
                static_cast<GeometryEffect*>(drawable)->Modify(_geometry);
        }
    } catch (const std::exception& failure) {
        // It would fail again in every frame.
        Log::Error(fmt::format("{} cannot be drawn: {}", node.Path(), failure.what()));
        graphic.SetEnabled(false);
        return false;
    }
    return !_geometry.indices.empty();
}

DrawState FrameBuilder::StateOf(const Graphic& graphic) const {
    const Shader shader = graphic.material ? graphic.material->GetShader() : Shader::Sprite;
    const bool custom = shader == Shader::Custom;
    // A custom shader wins over gray. Only then does the material enter the state, so graphics
    // whose materials name the same built-in shader can still share a batch.
    return {.shader = graphic.gray && !custom ? Shader::Gray : shader,
            .material = custom ? graphic.material.Get() : nullptr,
            .texture = _geometry.texture,
            .glyphs = _geometry.glyphs};
}

/// Hands `_geometry` to the batcher. An additive graphic is one whose premultiplied colours cover nothing.
void FrameBuilder::Submit(const Graphic& graphic, const DrawState& state, float alpha, const Box& bounds) {
    // A scale of 256 keeps full alpha exact: 255 * 256 >> 8 is 255, while a fade of 0.5 gives 255
    // * 128 >> 8 = 127.
    const auto fade = unsigned(Clamp01(alpha) * 256);
    for (Vertex& vertex : _geometry.vertices) {
        Color32& color = vertex.color;
        color.a = uint8_t(color.a * fade >> 8);
        if (color.a != 255) {
            for (uint8_t* channel : {&color.r, &color.g, &color.b}) *channel = uint8_t(*channel * color.a / 255);
        }
        if (graphic.additive) color.a = 0;
    }
    // The current vertex count is where these vertices will land, so it must be read before they
    // are appended.
    _batcher.Add(state, _geometry.indices, uint32_t(_list.vertices.size()), bounds);
    _list.vertices.insert(_list.vertices.end(), _geometry.vertices.begin(), _geometry.vertices.end());
}

// Effects go straight into the command list, so the batcher has to be flushed beforehand or its
// graphics would come after them.
void FrameBuilder::AddEffects(const Camera& camera) {
    for (const Ref<Component>& component : camera.GetNode()->Components()) {
        const Ref<PostEffect> effect = component.As<PostEffect>();
        if (effect && effect->IsActiveAndEnabled())
            _list.commands.push_back({.kind = DrawCommand::Kind::Effect, .effect = effect.Get()});
    }
}

}  // namespace Engine
