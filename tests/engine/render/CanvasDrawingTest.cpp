/*
 * Draws small canvases and checks the result by the colour of single pixels or by the Renderer's
 * counts of draw calls, triangles and picture bytes. Show builds a canvas from template text, and
 * At captures a frame and reads one point of it in canvas units. The counts come from BuildFrame,
 * while the tests of picture memory use Capture, which really draws and so uploads. The last tests
 * turn to materials, to screen coordinates and to assets that fail to load.
 */
#include <thread>

#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Engine;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Measures the distance over all components together, for colours as well as for the points of the
// camera test. For one channel 0.03 is less than 8 steps of 255.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 0.03f;
}

class CanvasDrawing : public testing::Test {
protected:
    Ref<Node> Show(std::string_view nodes) {
        return Template::Parse(fmt::format("<Node><c.Canvas/>{}</Node>", nodes))->Instantiate();
    }

    /// The colour at a point in canvas units.
    Color At(float x, float y) {
        // Canvas units start in the middle of the screen with y upwards, while the captured rows
        // run downwards, hence the minus. At a scale of 0.1, on 108 x 192 pixels, the point (0,
        // 600) is pixel (54, 36).
        const Vec2 pixel = Screen::Size() / 2.f + Vec2(x, -y) * Canvas::ScaleFactor();
        // Each call captures a new frame, so changes made between two calls show.
        return Renderer::Instance().Capture().At(int(pixel.x), int(pixel.y));
    }

    Testing::TestApp app{{.screenWidth = 108, .screenHeight = 192}};
};

TEST_F(CanvasDrawing, FadesClipsAddsAndGreys) {
    Show(
        R"(<Node pos="0 600" size="200"><c.CanvasGroup alpha="0.5"/><Node size="200"><c.Image color="#ff000080"/></Node></Node>
            <Node size="200"><c.RectMask/><Node size="600 200"><c.Image color="#00ff00"/></Node></Node>
            <Node pos="0 -400" size="200"><c.Image color="#ff0000"/><c.Image color="#0000ff" additive="true"/></Node>
            <Node pos="0 -800" size="200"><c.Image color="#00ff00" gray="true"/></Node>)");
    // The image's own alpha of one half times the group's 0.5 leaves a quarter of red over black.
    EXPECT_THAT(At(0, 600), Near(Color(0.25f, 0, 0, 1)));
    // The mask reaches 100 units to each side and its child 300, so 80 is inside and 120 is cut
    // off.
    EXPECT_THAT(At(80, 0), Near(kGreen));
    EXPECT_THAT(At(120, 0), Near(kBlack));
    // Added to the red below, blue gives magenta; drawn plainly it would cover the red.
    EXPECT_THAT(At(0, -400), Near(Color(1, 0, 1, 1)));
    EXPECT_THAT(At(0, -800), Near(Color(0.56f, 0.58f, 0.62f, 1)));
}

TEST_F(CanvasDrawing, BatchesAcrossOtherStatesButNeverAcrossAnOverlap) {
    std::string rows;
    // Rows are 200 apart and 150 high, so they never touch. The blue images can then all be drawn
    // first and the grey ones after them, in 2 calls instead of 16.
    for (int row = 0; row < 8; ++row) {
        rows += fmt::format(R"(<Node pos="0 {}" size="400 150"><c.Image color="#0000ff"/>
                               <Node size="200 100"><c.Image gray="true"/></Node></Node>)",
                            row * 200 - 800);
    }
    const Ref<Node> canvas =
        Show(rows + R"(<Node name="Top" size="100" active="false"><c.Image color="#f00"/></Node>)");
    EXPECT_EQ(Renderer::Instance().BuildFrame().drawCalls, 2);

    canvas->Require("Top")->SetActive(true);
    // Top lies over the grey image of row 4, at y = 0, so it cannot join the blue batch drawn
    // before that image and needs a third call.
    EXPECT_EQ(Renderer::Instance().BuildFrame().drawCalls, 3);
    EXPECT_THAT(At(0, 0), Near(kRed));
    // The grey image reaches 100 to the side and the blue one 200, so blue shows at 150.
    EXPECT_THAT(At(150, 0), Near(kBlue));
}

TEST_F(CanvasDrawing, LeavesOutWhatCannotBeSeen) {
    const Ref<Node> canvas = Show(R"(<Node size="100"><c.Text text="Covered"/></Node>
                                     <Node name="Backdrop" anchor="stretch"><c.Image/></Node>
                                     <Node size="100" pos="900 0"><c.Image/></Node>
                                     <Node size="100"><c.Image color="#ffffff00"/></Node>)");
    // Just the backdrop's two triangles are left: the text lies under it, one image starts at x =
    // 850, off the screen, and the last is fully transparent.
    EXPECT_EQ(Renderer::Instance().BuildFrame().triangles, 2);
    canvas->Find<Image>("Backdrop")->SetAlpha(0.9f);
    // At alpha 0.9 the backdrop no longer hides what is below, so the text is drawn again, in a
    // call of its own.
    EXPECT_EQ(Renderer::Instance().BuildFrame().drawCalls, 2);
}

TEST_F(CanvasDrawing, FillsAlongAnAxisAndRadially) {
    // The node spans -400 to 400. A quarter along x therefore ends at -200, between -300 and -100.
    // Radially, 0.3 is 108 degrees clockwise from the top, 18 past the right; at x = 350 that edge
    // lies at about y = -114, between -60 and -200.
    const struct {
        const char* fill;
        Vec2 inside, outside;
    } cases[] = {
        {R"(fillAmount="0.25")", {-300, 0}, {-100, 0}},
        {R"(fillAmount="0.25" fillMethod="Vertical" fillOrigin="Top")", {0, 300}, {0, 100}},
        {R"(fillAmount="0.3" fillMethod="Radial360" fillOrigin="Top")", {350, -60}, {350, -200}},
        {R"(fillAmount="0.25" fillMethod="Radial360" fillOrigin="Top" clockwise="false")", {-350, 350}, {100, 350}},
    };
    for (const auto& [fill, inside, outside] : cases) {
        const Ref<Node> canvas = Show(fmt::format(R"(<Node size="800"><c.Image type="Filled" {}/></Node>)", fill));
        EXPECT_THAT(At(inside.x, inside.y), Near(kWhite)) << fill;
        EXPECT_THAT(At(outside.x, outside.y), Near(kBlack)) << fill;
        // Without this the next case would be drawn together with this one's image.
        Destroy(canvas);
    }
}

TEST_F(CanvasDrawing, AFilledBarKeepsBothItsEnds) {
    // Two thirds red and one third green: with borders of 100 on a width of 300, the left end and
    // the middle are red and the right end is green.
    Bitmap bar{30, 1};
    for (int x = 0; x < 30; ++x)
        bar.pixels.insert(bar.pixels.end(), {uint8_t(x < 20 ? 255 : 0), uint8_t(x < 20 ? 0 : 255), 0, 255});
    const auto sprite = Make<Sprite>(Make<Texture>(bar));
    sprite->size = {300, 100};
    sprite->border = {100, 0, 100, 0};
    Show(R"(<Node size="1000 100"><c.Image type="Filled" fillAmount="0.5"/></Node>)")
        ->GetComponentInChildren<Image>()
        ->SetSprite(sprite);
    EXPECT_THAT(At(-200, 0), Near(kRed));
    // Half of 1000 units runs from -500 to 0, and its last 100 must be the green end. A bar simply
    // cut off at the half would still show its red middle here.
    EXPECT_THAT(At(-50, 0), Near(kGreen));
    EXPECT_THAT(At(50, 0), Near(kBlack));
}

TEST_F(CanvasDrawing, LetsGoOfPicturesThatAFrameDidNotDrawOnlyBeyondTheBudget) {
    const auto picture = [](uint8_t red, uint8_t green) {
        Bitmap bitmap{256, 256};
        for (int pixel = 0; pixel < 256 * 256; ++pixel) bitmap.pixels.insert(bitmap.pixels.end(), {red, green, 0, 255});
        return Make<Sprite>(Make<Texture>(std::move(bitmap)));
    };
    const Ref<Node> canvas = Show(R"(<Node name="Left" pos="-250 0" size="400"><c.Image/></Node>
                                     <Node name="Right" pos="250 0" size="400" active="false"><c.Image/></Node>)");
    canvas->Find<Image>("Left")->SetSprite(picture(255, 0));
    canvas->Find<Image>("Right")->SetSprite(picture(0, 255));
    Renderer& renderer = Renderer::Instance();
    // Shows the chosen sides, draws one frame, and returns the bytes of pictures held after it.
    const auto draw = [&](bool left, bool right) {
        canvas->Require("Left")->SetActive(left);
        canvas->Require("Right")->SetActive(right);
        renderer.Capture();
        return renderer.PictureBytes();
    };

    const size_t one = draw(true, false);
    // More than the bare 256 x 256 pixels at 4 bytes each, because the smaller mip levels count
    // too.
    ASSERT_GT(one, 256u * 256 * 4);
    EXPECT_EQ(draw(false, true), 2 * one) << "within the budget both stay";

    // Room for one and a half pictures, so two fit only as long as a frame draws both.
    renderer.SetPictureBudget(one + one / 2);
    EXPECT_EQ(draw(true, true), 2 * one) << "what a frame draws stays, whatever it takes";
    EXPECT_EQ(draw(false, true), one);
    EXPECT_EQ(draw(true, false), one);
    EXPECT_THAT(At(-250, 0), Near(kRed)) << "a picture let go is uploaded again";
    EXPECT_EQ(draw(true, true), 2 * one);
    EXPECT_THAT(At(250, 0), Near(kGreen));
}

TEST_F(CanvasDrawing, UploadsWhatABackdropHidesOnePictureAFrameAndWithinTheBudget) {
    const auto picture = [](uint8_t red, uint8_t green) {
        Bitmap bitmap{256, 256};
        for (int pixel = 0; pixel < 256 * 256; ++pixel) bitmap.pixels.insert(bitmap.pixels.end(), {red, green, 0, 255});
        return Make<Sprite>(Make<Texture>(std::move(bitmap)));
    };
    // Later nodes lie on top. Over hides everything, and Under hides Deep even once Over is gone.
    // The backdrops have no sprite and add nothing to the byte count.
    const Ref<Node> canvas = Show(R"(<Node name="Deep" size="400"><c.Image/></Node>
                                     <Node name="Under" anchor="stretch"><c.Image/></Node>
                                     <Node name="Left" pos="-250 0" size="400"><c.Image/></Node>
                                     <Node name="Right" pos="250 0" size="400"><c.Image/></Node>
                                     <Node name="Over" anchor="stretch"><c.Image/></Node>)");
    canvas->Find<Image>("Deep")->SetSprite(picture(0, 0));
    canvas->Find<Image>("Left")->SetSprite(picture(255, 0));
    canvas->Find<Image>("Right")->SetSprite(picture(0, 255));
    Renderer& renderer = Renderer::Instance();
    const auto draw = [&] {
        renderer.Capture();
        return renderer.PictureBytes();
    };
    // The hidden pictures are decoded on workers, and a frame sends one that is ready, so some frames send none.
    const auto drawUntilMoreThan = [&](size_t bytes) {
        // Draws until the count changes, pausing 2 ms between frames for the workers. The limit of
        // 500 frames turns a picture that never comes into a failed check instead of a hang.
        for (int frame = 0; frame < 500 && draw() == bytes; ++frame)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return renderer.PictureBytes();
    };

    const size_t one = drawUntilMoreThan(0);
    // 65536 + 16384 + 4096 + 1024 pixels at 4 bytes, 348160 in all. Equality also shows that Left
    // and Right did not arrive in the same frame.
    ASSERT_EQ(one, 4u * (256 * 256 + 128 * 128 + 64 * 64 + 32 * 32)) << "a single picture, with its mip levels";
    EXPECT_EQ(drawUntilMoreThan(one), 2 * one);
    // Ten frames with pauses give the workers time, so a wrong upload of Deep would show.
    for (int frame = 0; frame < 10; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(draw(), 2 * one) << "what the lower backdrop hides stays hidden while the upper one is there";
    }

    // Left and Right take two of the two and a half pictures allowed. Deep is now behind the
    // topmost backdrop and next in turn, but would make three, so it has to wait until the budget
    // is raised below.
    renderer.SetPictureBudget(2 * one + one / 2);
    canvas->Require("Over")->SetActive(false);
    for (int frame = 0; frame < 10; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(draw(), 2 * one) << "a hidden picture that does not fit waits until it is drawn";
    }
    EXPECT_THAT(At(-250, 0), Near(kRed));
    EXPECT_THAT(At(250, 0), Near(kGreen));
    renderer.SetPictureBudget(3 * one);
    EXPECT_EQ(drawUntilMoreThan(2 * one), 3 * one);
}

TEST_F(CanvasDrawing, ACustomMaterialReadsItsValues) {
    // The image is plain white, so the shader's product is the tint itself. A name listed under
    // `values` can be read in the code and set later from C++.
    app.Overlay("Material/Tint.mat", R"({"shader": "Custom", "values": {"_Tint": "#ff0000"},
        "code": ["vec4 Shade(vec4 color, vec2 uv, vec2 screen) { return color * _Tint; }"]})");
    const auto image =
        Show(R"(<Node size="400"><c.Image material="Material/Tint.mat"/></Node>)")->GetComponentInChildren<Image>();
    EXPECT_THAT(At(0, 0), Near(kRed));
    image->material->SetColor("_Tint", kBlue);
    EXPECT_THAT(At(0, 0), Near(kBlue));
}

TEST_F(CanvasDrawing, FollowsTheScreenAndItsCamera) {
    Screen::SetSize(540, 1200);
    const Ref<Node> root = Template::Parse(R"(<Node>
        <Node name="Camera" pos="0 0 -100"><c.Camera orthographic="true" orthographicSize="11.4"/></Node>
        <Node name="Canvas"><c.Canvas/><Node name="Corner" anchor="top-right" pivot="1 1" size="200"/></Node></Node>)")
                               ->Instantiate();
    const Ref<Camera> camera = root->Find<Camera>("Camera");
    const Node& corner = *root->Require("Canvas/Corner");
    // 540 pixels across 1080 units is a scale of 0.5, so the 200-unit corner covers 100 pixels,
    // from (440, 1100) to (540, 1200), with y upwards.
    EXPECT_EQ(root->Require("Canvas")->Size(), Vec2(1080, 2400));
    // An empty camera must give the same answers as the canvas's view through a real one.
    for (const Ref<Camera>& through : {camera, Ref<Camera>()}) {
        EXPECT_THAT(RectUtility::ScreenRect(corner, through).Min(), Near(Vec2(440, 1100)));
        // The point is 50 pixels left of the top right corner. That corner is the pivot, so
        // locally it is 100 units to the left and 0 down.
        EXPECT_THAT(RectUtility::ScreenPointToLocalPoint(corner, {490, 1200}, through).value(), Near(Vec2(-100, 0)));
    }
}

TEST_F(CanvasDrawing, ABrokenAssetGivesOneErrorThatNamesIt) {
    // In turn: bytes that are no image, an index of 1 where there is a single vertex, an unknown
    // shader, and JSON that breaks off. Each load gives null and logs one error instead of
    // throwing.
    const std::pair<const char*, const char*> cases[] = {
        {"Bad/a.png", "not a picture"},
        {"Bad/b.mesh", R"({"positions": [0, 0, 0], "normals": [0, 0, 1], "indices": [0, 0, 1]})"},
        {"Bad/c.mat", R"({"shader": "Chrome"})"},
        {"Bad/d.spriteAtlas", R"({"sprites": )"},
    };
    for (const auto& [path, bytes] : cases) {
        app.Overlay(path, bytes);
        EXPECT_FALSE(Assets::Load(path));
        EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
    }
}

}  // namespace
