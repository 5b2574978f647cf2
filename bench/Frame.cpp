// The cost of a busy frame: 300 turning balloons under 300 canvas nodes, at 540 x 960.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "core/bundles/AssetBundleVersion.h"
#include "core/bundles/AssetLoadModule.h"
#include "core/resources/ResourceManager.h"
#include "engine/App.h"
#include "engine/base/Single.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/text/FontSet.h"
#include "tools/support/Allocations.h"

namespace {

using namespace Engine;

// With kBadges at three nodes each, this keeps the scene at 300 balloons and 300 canvas nodes;
// changing either number makes results incomparable with earlier runs.
constexpr int kBalloons = 300;
constexpr int kBadges = 100;  // of three nodes each

std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / "skyburst-bench";
}

// Builds the scene as template text, placing each object by its index. Balloons go seven to a row
// and nine rows to a layer, so 300 of them make four full layers of 63 and a fifth of 48.
std::string SceneXml() {
    constexpr const char* kKinds[] = {"lemon", "strawberry", "cat_face", "grapes", "star", "watermelon", "panda"};
    std::string balloons, badges;
    for (int i = 0; i < kBalloons; ++i) {
        // For i = 10 this gives the place (0, -4.8, 0), mesh 2 and the cat_face picture. The outer
        // node holds the place and the inner one the rotation, so Step can spin a balloon without
        // moving it.
        balloons += fmt::format(R"(<Node pos="{} {} {}"><Node rotation="-90 0 0">
            <c.MeshRenderer mesh="Mesh/mesh_balloon_0{}.mesh" materials="Material/Balloon.mat" mainTexture="Balloon/{}.png"/></Node></Node>)",
                                (i % 7 - 3) * 1.22, (i / 7 % 9 - 4) * 1.6, i / 63 * 1.2, i % 3 + 1, kKinds[i * 3 % 7]);
    }
    // Ten badges to a row, in two blocks of fifty. The row number keeps counting in the second
    // block: badge 57 is in column 7 of row 5, at x = 7 * 106 - 477 = 265 and y = -300 - 5 * 68 =
    // -640.
    for (int i = 0; i < kBadges; ++i) {
        badges += fmt::format(R"(<Node pos="{} {}" size="100 60">
            <c.Image sprite="Atlas/Kit.spriteAtlas:slab_blue" type="Sliced"/>
            <Node pos="-30 10" size="50"><c.Image sprite="Atlas/Items.spriteAtlas:item_coin"/></Node>
            <Node pos="20 0" size="60"><c.Text text="{}" fontSize="40" outlineColor="#11509e"/></Node></Node>)",
                              i % 10 * 106 - 477, (i < 50 ? 915 : -300) - i / 10 * 68, i);
    }
    return fmt::format(R"(<Node>
        <Node><c.Canvas background="true"/><c.Image color="#2f8cf5" bottomColor="#c8ecff"/></Node>
        <Node pos="0 0 -57.5"><c.Camera/></Node>
        <Node name="Board" scale="1.3"><c.DepthShade/>{}</Node>
        <Node><c.Canvas/>{}</Node></Node>)",
                       balloons, badges);
}

class BusyScene {
public:
    BusyScene() {
        Finish(VFramework::Core::AssetBundleVersion::Instance().LoadVersion());
        Finish(VFramework::Core::AssetLoadModule::Load());
        for (const char* opensItsBundle :
             {"Mesh/mesh_balloon_01.mesh", "Balloon/star.png", "Material/Balloon.mat", "Atlas/Items.spriteAtlas"})
            VFramework::Core::ResourceManager::LoadAssetSync<Asset>(opensItsBundle);
        _board = Template::Parse(SceneXml())->Instantiate()->Require("Board");
        // Work that only the first frames do is spent here, before a benchmark starts its clock.
        for (int warmUp = 0; warmUp < 3; ++warmUp) Step();
    }

    // Turns the board and each balloon, so no two frames are alike, then runs the app's frame and
    // builds the render data. Drawing is left to the caller.
    FrameStats Step() {
        _board->Rotate({0, 1, 0}, 0.3f);
        for (const Ref<Node>& balloon : _board->Children()) balloon->Child(0)->Rotate({0, 0, 1}, 1);
        _app.Frame();
        return Renderer::Instance().BuildFrame();
    }

private:
    // Waits for a task by running frames, since a pending task needs them to get on.
    void Finish(const auto& task) {
        while (task.IsPending()) _app.Frame();
    }

    // Declared before _board, so the app is running when the constructor body needs it and
    // outlives the node reference.
    App _app{{.dataFolder = DataFolder(), .seed = 1}};
    Ref<Node> _board;
};

void WorkBeforeDrawing(benchmark::State& state) {
    BusyScene scene;
    FrameStats stats;
    int64_t allocated = 0;
    for (auto _ : state) {
        const int64_t before = Tools::AllocationCount();
        stats = scene.Step();
        allocated += Tools::AllocationCount() - before;
    }
    // The sum over the run is divided by the number of iterations, while the two counters below
    // hold the values of the last step alone.
    state.counters["allocations"] = {double(allocated), benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(WorkBeforeDrawing)->Unit(benchmark::kMillisecond);

void WholeFrame(benchmark::State& state) {
    BusyScene scene;
    Renderer::Instance().Capture();  // compiles the shaders and uploads the pictures
    for (auto _ : state) {
        scene.Step();
        Renderer::Instance().Draw();
        // Waits until the GPU is done; without it the loop would time little more than handing
        // over the commands. That wait is not CPU time, hence UseRealTime.
        glFinish();
    }
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

/// Paid once for each letter, in the first frame that draws it.
void NewGlyph(benchmark::State& state) {
    const App app({.dataFolder = DataFolder()});
    std::vector<ShapedGlyph> glyphs;
    Single<FontSet>().Shape(U"The quick brown fox: 1250", glyphs);
    std::vector<uint8_t> pixels;
    size_t next = 0;
    for (auto _ : state) {
        // Cycles through the shaped text, so any number of iterations has a glyph to render.
        const ShapedGlyph& glyph = glyphs[next++ % glyphs.size()];
        glyph.font->RenderField(glyph.id, glyph.font->MeasureField(glyph.id), pixels);
    }
}
BENCHMARK(NewGlyph)->Unit(benchmark::kMillisecond);

}  // namespace
