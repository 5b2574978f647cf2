/*
 * Runs idle motion, particles and trails for set times and checks where they put their node, how
 * many particles live, or how large the drawing is. Extent measures a drawing by asking the
 * graphic for its geometry, without rendering it. It answers in world units, of which one is 100
 * canvas units, so sizes in the templates appear divided by 100.
 */
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Trail.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

using Testing::Stage;

/// The box around what the graphic draws, in the world.
Rect Extent(const Ref<Graphic>& graphic) {
    Geometry geometry;
    graphic->Populate(geometry);
    // Starts inside out, so that the first vertex sets both corners. With no vertices the corners
    // would stay infinite, hence the empty Rect below, which the trail's last check relies on.
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vertex& vertex : geometry.vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return geometry.vertices.empty() ? Rect() : Rect::FromCorners(min, max);
}

TEST(IdleMotion, RidesOnWhereCodePutsTheNodeAndLeavesItThere) {
    Stage stage(R"(<Node name="Sign" pos="0 100"><c.IdleMotion kind="Bob" amount="10" period="1"/></Node>)");
    const auto sign = stage["Sign"];
    stage.Run(250ms);
    // A quarter of the period is the top of the swing, 100 + 10. After the move to 300 the motion
    // stands at three quarters, its lowest point, so 290.
    EXPECT_NEAR(sign->AnchoredPosition().y, 110, 0.01);
    sign->SetAnchoredPosition({5, 300});
    stage.Run(500ms);
    EXPECT_NEAR(sign->AnchoredPosition().y, 290, 0.01);
    sign->SetActive(false);
    // Hiding the node takes the offset off again and leaves exactly the position that code set.
    EXPECT_EQ(sign->AnchoredPosition(), Vec2(5, 300));
}

TEST(Particles, BurstsAndStreamsKeepTheirScheduleAndReplayWhenShownAgain) {
    Stage stage(R"(<Node name="Burst"><c.ParticleEmitter burst="10" delay="0.2" life="1"/></Node>
                   <Node name="Stream"><c.ParticleEmitter rate="20" duration="2" life="0.5"/></Node>)");
    const auto alive = [&](const char* name) { return stage.Get<ParticleEmitter>(name)->ParticleCount(); };
    stage.Run(100ms);
    EXPECT_EQ(alive("Burst"), 0);
    stage.Run(1s);
    // The burst comes at 0.2 s and lives until 1.2 s, so at 1.1 s it is still whole. The stream
    // holds about rate times life, 20 * 0.5 = 10.
    EXPECT_EQ(alive("Burst"), 10);
    EXPECT_NEAR(alive("Stream"), 10, 1);
    stage.Run(2s);
    // By 3.1 s the burst is long gone, and the stream's last particles, born at 2 s, ended at 2.5
    // s.
    EXPECT_EQ(alive("Burst") + alive("Stream"), 0);

    stage["Burst"]->SetActive(false);
    stage["Burst"]->SetActive(true);
    stage.Run(300ms);
    EXPECT_EQ(alive("Burst"), 10);
}

TEST(Particles, AnEffectIsTheSameSizeOnTheCanvasAndInTheScene) {
    Stage stage(R"(<Node name="Shot"><c.ParticleEmitter burst="1" direction="0" spread="0" speed="300" size="50"
                                                        life="2" worldSpace="true"/></Node>)");
    const auto inScene = stage["Shot"]->Clone();
    stage.Frames(31);
    for (const auto& node : {stage["Shot"], inScene}) {
        // Moved only after the shot has flown: world-space particles stay where they are, so the
        // centre is 1.5 and not 1.5 - 7.
        node->SetPosition({-7, 0, 0});
        const Rect drawn = Extent(node->GetComponent<Graphic>());
        EXPECT_NEAR(drawn.Center().x, 1.5, 0.01);
        EXPECT_NEAR(drawn.width, 0.5, 0.01);
    }
}

TEST(Trail, CoversTheRecentWayAndThenGoes) {
    Stage stage(R"(<Node name="Dart"><c.Trail life="0.5" width="40"/></Node>)");
    stage["Dart"]->LocalMoveXTo(600, 1s).SetEase(Ease::Linear);
    stage.Run(1s);
    const Rect drawn = Extent(stage.Get<Trail>("Dart"));
    // The trail keeps the last half second of a steady 600 units per second: 300 units, or 3 in
    // the world. The ease is linear because another would change that distance.
    EXPECT_NEAR(drawn.width, 3, 0.15);
    EXPECT_NEAR(drawn.height, 0.4, 0.01);
    stage.Run(1s);
    EXPECT_EQ(Extent(stage.Get<Trail>("Dart")), Rect());
}

}  // namespace
}  // namespace Engine
