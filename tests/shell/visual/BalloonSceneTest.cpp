/*
 * Renders the balloon scene from the shipped assets and checks the pictures pixel by pixel,
 * together with ray casts, outlines, blur and camera control. The fixture opens the bundles, shows
 * the scene and then picks up its camera; ColorAt links a point in the world to a pixel of a
 * captured picture. Several tests capture a plain picture first and compare against it after an
 * effect has been removed or turned down. The last two need no scene and check normal smoothing
 * and camera size by numbers.
 */
#include "core/resources/ResourceManager.h"
#include "engine/render/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/visual/AdjustCameraExtend.h"
#include "shell/visual/Blur.h"
#include "shell/visual/LookAtExtend.h"
#include "shell/visual/Outline3D.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ShippedAssets.h"

namespace {

using namespace Engine;
using namespace Shell;

class BalloonScene : public testing::Test {
protected:
    BalloonScene() {
        Testing::LoadShippedAssets(app);
        // One asset from each bundle is enough to open it. This has to happen before the fixture
        // scene is shown.
        for (const char* opensItsBundle : {"Mesh/mesh_balloon_01.mesh", "Balloon/star.png", "Material/Blur.mat"})
            VFramework::Core::ResourceManager::LoadAssetSync<Asset>(opensItsBundle);
        scene = Testing::ShowFixture("Cluster");
        // Taken after the fixture is shown, since the camera belongs to that scene.
        camera = Camera::Main();
    }

    Color ColorAt(const Bitmap& picture, Vec3 world) const {
        // Screen points count y from the bottom and bitmap rows from the top, hence the flip: in a
        // picture 1440 high, y = 0 is row 1439.
        const Vec3 pixel = camera->WorldToScreenPoint(world);
        return picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
    }

    Ref<Outline3D> AddOutline(const Ref<Node>& balloon) {
        const auto outline = Make<Outline3D>();
        // Both materials are set before the component is attached, so it has them when it joins
        // the node.
        outline->outlineMaskMaterial = Assets::Load<Material>("Material/OutlineMask.mat");
        outline->outlineFillMaterial = Assets::Load<Material>("Material/OutlineFill.mat");
        balloon->Attach(outline);
        outline->SetRenderers(balloon->GetComponentsInChildren<MeshRenderer>());
        return outline;
    }

    Testing::TestApp app{{.screenWidth = 810, .screenHeight = 1440}};
    Ref<Node> scene;
    Ref<Camera> camera;
};

TEST_F(BalloonScene, DrawsEachShapeInOneCallWithItsOwnPictures) {
    EXPECT_EQ(Renderer::Instance().BuildFrame().drawCalls, 1 + 3);
    const Bitmap picture = Testing::KeepPicture("balloons");
    // The point is given in the balloon's own space, so both samples lie on the same spot of their
    // shapes wherever they stand.
    const Color red = ColorAt(picture, scene->Require("Shapes/lemon")->TransformPoint({0.1f, 0.65f, 0}));
    const Color yellow = ColorAt(picture, scene->Require("Shapes/strawberry")->TransformPoint({0.1f, 0.65f, 0}));
    EXPECT_TRUE(red.r > 0.8f && red.g < 0.5f);
    EXPECT_TRUE(yellow.g > 0.7f && yellow.b < 0.5f);
}

TEST_F(BalloonScene, ARayThroughAPixelMeetsTheBalloonsThereNearestFirst) {
    scene->Require("Board")->SetLocalRotation({});
    const Ref<Node> back = scene->Require("Board")->Child(51);
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(back->Position()));
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2].node, back);
    // Hits lie on the surface, so the point is 0.6 * 1.3 = 0.78 from the balloon's centre.
    EXPECT_NEAR(glm::distance(hits[2].point, back->Position()), 0.6f * 1.3f, 0.02f);

    // Mask 1 covers layer 0 alone, so on layer 5 the nearest balloon no longer stops the masked
    // ray.
    hits[0].node->SetLayer(5);
    EXPECT_EQ(Physics::Raycast(ray, 1000, 1)->node, hits[1].node);
    hits[1].node->SetActive(false);
    // A balloon scaled to nothing cannot be hit, which leaves the masked ray without a target.
    back->SetLocalScale(0);
    EXPECT_FALSE(Physics::Raycast(ray, 1000, 1));
    // No mask is given here, so the nearest balloon could be hit again, but the ray ends 0.1 short
    // of it.
    EXPECT_FALSE(Physics::Raycast(ray, hits[0].distance - 0.1f));
}

TEST_F(BalloonScene, AnOutlineComesAndGoesWithoutATrace) {
    const Ref<Node> balloon = scene->Require("Shapes/lemon");
    // Picture and materials are taken before an outline exists, as the state to return to.
    const Bitmap plain = Renderer::Instance().Capture();
    const auto ownMaterials = balloon->GetComponentInChildren<MeshRenderer>()->materials;
    const Ref<Outline3D> outline = AddOutline(balloon);
    // This outline is switched off at once and must not show in any later picture.
    AddOutline(scene->Require("Board")->Child(29))->SetEnabled(false);
    app.Frames(2);
    const Bitmap outlined = Testing::KeepPicture("outline");
    // The rim above the balloon takes the outline colour, while its middle keeps the colour it
    // had.
    EXPECT_LT(glm::distance(ColorAt(outlined, balloon->TransformPoint({0, 0.84f, 0})), outline->outlineColor), 0.02f);
    EXPECT_EQ(ColorAt(outlined, balloon->Position()), ColorAt(plain, balloon->Position()));

    // Switching back and forth must not pile up materials; the outline ends switched off.
    for (bool enabled : {false, true, false}) outline->SetEnabled(enabled);
    EXPECT_EQ(outline->renderers.front()->materials, ownMaterials);
    EXPECT_TRUE(Renderer::Instance().Capture().pixels == plain.pixels);
}

TEST_F(BalloonScene, AMeshUnderACanvasIsDrawnAtItsPlaceInTheOrder) {
    // The red balloon comes between a large blue and a small green image, so it must cover the
    // first and be covered by the second.
    const Ref<Node> dialog = Template::Parse(R"(<Node><c.Canvas/>
        <Node size="900"><c.Image color="#0000ff"/></Node>
        <Node scale="300" rotation="-90 0 0"><c.MeshRenderer mesh="Mesh/mesh_balloon_01.mesh" tint="#ff0000"/></Node>
        <Node size="60"><c.Image color="#00ff00"/></Node></Node>)")
                                 ->Instantiate();
    const Bitmap picture = Renderer::Instance().Capture();
    EXPECT_EQ(picture.At(405, 720), Color(0, 1, 0, 1));
    // 40 pixels below the centre is outside the green square, which reaches 30, and still on the
    // balloon.
    EXPECT_GT(picture.At(405, 760).r, 0.8f);
    // 245 pixels to the side is past the balloon but within the blue square, which reaches 450.
    EXPECT_EQ(picture.At(650, 720), Color(0, 0, 1, 1));
}

TEST_F(BalloonScene, TheBlurSoftensEdgesWithEveryNumberOfPasses) {
    // Measures sharpness as the greatest colour step between neighbouring pixels along row 250.
    const auto contrast = [](const Bitmap& picture) {
        float greatest = 0;
        for (int x = 1; x < picture.width; ++x)
            greatest = std::max(greatest, glm::distance(picture.At(x, 250), picture.At(x - 1, 250)));
        return greatest;
    };
    Screen::SetSize(324, 576);
    const Bitmap sharp = Renderer::Instance().Capture();
    const auto blur = Make<Blur>();
    blur->material = Assets::Load<Material>("Material/Blur.mat");
    camera->GetNode()->Attach(blur);
    for (int passes = 1; passes <= 5; ++passes) {
        blur->SetPasses(passes);
        // Above zero rules out a flat picture, which would pass as perfectly soft.
        EXPECT_THAT(contrast(Renderer::Instance().Capture()),
                    testing::AllOf(testing::Gt(0.f), testing::Lt(contrast(sharp) / 2)));
    }

    blur->SetPasses(6);
    blur->SetIntensity(4.5f);
    // Values beyond the range are cut to the limits: 6 passes to 5 and intensity 4.5 to 1.
    EXPECT_EQ(std::pair(blur->passes, blur->intensity), std::pair(5, 1.f));
    blur->SetMaskTexture(Make<Texture>(Bitmap{1, 1, {0, 0, 0, 255}}));
    EXPECT_TRUE(Renderer::Instance().Capture().pixels == sharp.pixels) << "a black mask keeps everything sharp";
    // The mask has to go first, or it would hide whether zero intensity alone leaves the picture
    // sharp.
    blur->SetMaskTexture(nullptr);
    blur->SetIntensity(0);
    EXPECT_TRUE(Renderer::Instance().Capture().pixels == sharp.pixels);
}

TEST_F(BalloonScene, TheOrbitCameraKeepsItsTargetInTheMiddle) {
    const Ref<Node> target = scene->Require("Board");
    const auto orbit = camera->GetNode()->AddComponent<LookAtExtend>();
    orbit->SetTarget(target);
    // Until isOpen is set, the call must leave the camera where the scene put it.
    orbit->LookAt(405, 0);
    EXPECT_EQ(camera->GetNode()->Position(), Vec3(0, 0, -44)) << "it is not open yet";

    orbit->isOpen = true;
    orbit->LookAt(405, -1440);
    EXPECT_LT(glm::distance(camera->GetNode()->EulerAngles(), Vec3(30, 100, 0)), 0.01f);
    // The target stays at the centre of the 810 by 1440 screen, 10 units in front of the camera.
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint(target->Position()), Vec3(405, 720, 10)), 0.01f);
}

TEST(Outline3D, SmoothsTheNormalsOfVerticesAtOnePlace) {
    const Vec3 x(1, 0, 0), y(0, 1, 0);
    // Vertices 0 and 2 share a place and get the normalized sum of x and y. At 1 and 3 the normals
    // cancel, which must give zero and not a division by zero. The last stands alone and keeps its
    // normal, even though its length is 2.
    const auto mesh = Make<Mesh>(MeshData{{x, y, x, y, Vec3(0)}, {x, x, y, -x, y * 2.f}});
    const Vec3 between = glm::normalize(x + y);
    EXPECT_THAT(Outline3D::SmoothNormals(*mesh), testing::ElementsAre(between, Vec3(0), between, Vec3(0), y * 2.f));
}

TEST(AdjustCameraExtend, GrowsTheViewOnlyOnTallScreens) {
    // At 1080 wide the size stays 9.6 up to a height of 1920 and then grows with it: 9.6 * 2200 /
    // 1920 = 11.
    for (const auto& [height, size] : {std::pair(1440, 9.6f), {1920, 9.6f}, {2200, 11.f}}) {
        Testing::TestApp app({.screenWidth = 1080, .screenHeight = height});
        const auto camera = Node::Create("Camera")->AddComponent<Camera>();
        camera->GetNode()->AddComponent<AdjustCameraExtend>();
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }
}

}  // namespace
