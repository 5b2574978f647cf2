/// Walks the scene and writes the frame's draw list: the background canvases, the scene through each camera, and then
/// the other canvases. It knows nothing of the graphics card.
#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/MeshQueue.h"

namespace Engine {

class Camera;
class Canvas;
class DepthShade;
class Graphic;
class Node;

class FrameBuilder {
public:
    DrawList& Build();
    DrawList& List() { return _list; }

private:
    /// What a node of a canvas takes over from those above it.
    struct Inherited {
        float alpha = 1;
        Box clip;
    };
    struct SceneMesh {
        const Node* node;
        const MeshRenderer* renderer;
        DepthShade* shade;
        float depth = 0;
    };
    struct SceneGraphic {
        const Node* node;
        Graphic* graphic;
        size_t number;
        float depth = 0;
    };

    // FrameBuilder.cpp
    bool Populate(const Node& node, Graphic& graphic);
    DrawState StateOf(const Graphic& graphic) const;
    void Submit(const Graphic& graphic, const DrawState& state, float alpha, const Box& bounds);
    void AddEffects(const Camera& camera);

    // FrameBuilderCanvas.cpp
    void AddCanvas(Canvas& canvas);
    void VisitCanvasNode(const Node& node, Inherited inherited);
    bool Inherit(const Node& node, Inherited& inherited) const;
    void AddCanvasGraphic(const Node& node, Graphic& graphic, const Inherited& inherited);
    void AddCanvasMesh(const Node& node, const MeshRenderer& renderer, const Inherited& inherited);
    void FlushCanvasMeshes();
    Box ToScreen(const Mat4& world);
    bool IsSolidQuad(const Graphic& graphic, const Box& bounds) const;

    // FrameBuilderScene.cpp
    void AddScene();
    void Gather(const Node& node, DepthShade* shade);
    void AddView(const Camera& camera);
    void AddSceneMeshes(const Camera& camera);
    void AddSceneGraphics(const Camera& camera, int side);

    DrawList _list;
    Batcher _batcher{_list};
    MeshQueue _meshQueue{_list};
    Geometry _geometry;

    const Node* _canvasRoot = nullptr;
    Mat4 _worldToScreen{1}, _screenProjection{1};
    Box _screen, _meshArea;

    Mat4 _view{1};
    bool _hasSceneDepth = false;
    std::vector<const Camera*> _cameras;
    std::vector<SceneMesh> _sceneMeshes;
    std::vector<SceneGraphic> _sceneGraphics;
    std::vector<DepthShade*> _shades;
};

}  // namespace Engine
