// Pictures are decoded, premultiplied and halved into their mip levels on worker threads. What the card gets must be
// what a decode in the frame gave.
#include <GLES3/gl3.h>

#include <bit>
#include <random>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Decoding.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Engine;

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 0.03f;
}

using Pattern = std::function<std::array<uint8_t, 4>(int x, int y)>;

// Rows are added from the top down, so y = 0 is the upper edge of the picture, as the test with
// half-clear pictures relies on.
Bitmap Paint(int width, int height, const Pattern& pattern) {
    Bitmap bitmap{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto pixel = pattern(x, y);
            bitmap.pixels.insert(bitmap.pixels.end(), pixel.begin(), pixel.end());
        }
    }
    return bitmap;
}

// Turns painted bitmaps into PNG assets, shows them in a row and reads colours back. Unlike the
// drawing tests, At takes a frame that is already captured, so one Capture serves many points and
// the pictures of that frame are decoded together.
class PictureDecoding : public testing::Test {
protected:
    /// The bitmap as a .png asset, as the bundles hold pictures.
    Ref<Texture> Png(const std::string& path, const Bitmap& bitmap, size_t keepBytes = std::string::npos) {
        const auto file = folder.Path() / "picture.png";
        bitmap.SavePng(file);
        // The overlay gets the bytes themselves, so the next call can write over the same file. A
        // `keepBytes` below the file's length cuts its end off, which makes a damaged picture.
        app.Overlay(path, Files::Read(file).value().substr(0, keepBytes));
        return Assets::Load<Texture>(path);
    }

    /// Shows each picture at the size given, side by side along the middle of the screen.
    void Show(const std::vector<std::pair<Ref<Texture>, float>>& pictures) {
        std::string nodes;
        for (size_t i = 0; i < pictures.size(); ++i)
            nodes += fmt::format(R"(<Node pos="{} 0" size="{}"><c.Image/></Node>)", Across(i), pictures[i].second);
        const Ref<Node> canvas = Template::Parse(fmt::format("<Node><c.Canvas/>{}</Node>", nodes))->Instantiate();
        const auto images = canvas->GetComponentsInChildren<Image>();
        // Relies on the images being found in the order of their nodes, so that picture i gets
        // size i and stands at Across(i).
        for (size_t i = 0; i < pictures.size(); ++i) images[i]->SetSprite(Make<Sprite>(pictures[i].first));
    }

    // Five pictures stand at -400, -200, 0, 200 and 400. At 180 units wide they leave gaps of 20.
    static float Across(size_t i) { return -400.f + 200.f * float(i); }

    /// The colour at a point in canvas units, over black.
    static Color At(const Bitmap& frame, float x, float y) {
        const Vec2 pixel = Screen::Size() / 2.f + Vec2(x, -y) * Canvas::ScaleFactor();
        return frame.At(int(pixel.x), int(pixel.y));
    }

    Testing::TempFolder folder;
    Testing::TestApp app{{.screenWidth = 540, .screenHeight = 960}};
};

TEST_F(PictureDecoding, AFramesPicturesDecodeSideBySideAndShowAsTheyAre) {
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    std::vector<std::pair<Ref<Texture>, float>> pictures;
    for (size_t i = 0; i < std::size(colours); ++i) {
        // The upper half is opaque, the lower half lets half of the black behind through.
        const glm::u8vec4 full = glm::round(colours[i] * 255.f);
        const Bitmap bitmap = Paint(512, 512, [&](int, int y) {
            return std::array<uint8_t, 4>{full.r, full.g, full.b, uint8_t(y < 256 ? 255 : 128)};
        });
        pictures.emplace_back(Png(fmt::format("Pictures/{}.png", i), bitmap), 180.f);
    }
    Show(pictures);

    const Bitmap frame = Renderer::Instance().Capture();
    for (size_t i = 0; i < std::size(colours); ++i) {
        // A picture reaches 90 units up and down, so 45 and -45 lie in the middle of its two
        // halves.
        EXPECT_THAT(At(frame, Across(i), 45), Near(colours[i])) << i;
        // An alpha of 128 is about one half, so over black half of each colour remains.
        EXPECT_THAT(At(frame, Across(i), -45), Near(Color(Vec3(colours[i]) * 0.5f, 1))) << i;
    }
}

TEST_F(PictureDecoding, AShrunkPictureShowsTheMeanOfItsPixels) {
    // Squares of 2 x 2 pixels: yellow, and red with this alpha.
    const auto checker = [](uint8_t alpha) {
        // Dividing by 2 in whole numbers gives neighbouring pixels the same square, and the odd
        // squares are yellow. Every 4 x 4 block then holds two squares of each kind, so its mean
        // is the same all over the picture.
        return [=](int x, int y) {
            const bool yellow = (x / 2 + y / 2) % 2;
            return std::array<uint8_t, 4>{255, uint8_t(yellow ? 255 : 0), 0, uint8_t(yellow ? 255 : alpha)};
        };
    };
    const struct {
        const char* what;
        Bitmap bitmap;
        Color mean;
    } cases[] = {
        // At a quarter of its size a picture is drawn from its third level, where each pixel stands for 4 x 4.
        {"opaque", Paint(256, 256, checker(255)), {1, 0.5f, 0, 1}},
        // A transparent pixel must not lend its colour: the levels are made of premultiplied pixels.
        {"half clear", Paint(256, 256, checker(0)), {0.5f, 0.5f, 0, 1}},
        {"odd sides", Paint(225, 147, [](int, int) { return std::array<uint8_t, 4>{0, 0, 255, 255}; }), {0, 0, 1, 1}},
    };
    std::vector<std::pair<Ref<Texture>, float>> pictures;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Turns a quarter of the width in pixels into canvas units: at a scale of 0.5, 256 pixels
        // become 64 on the screen, which is 128 units.
        const float shown = float(cases[i].bitmap.width) / 4 / Canvas::ScaleFactor();
        pictures.emplace_back(Png(fmt::format("Pictures/{}.png", i), cases[i].bitmap), shown);
    }
    Show(pictures);

    const Bitmap frame = Renderer::Instance().Capture();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Several points, since a single one could match by landing on a favourable square.
        for (const Vec2& offset : {Vec2(0, 0), Vec2(5, 3), Vec2(-7, 6), Vec2(2, -9)})
            EXPECT_THAT(At(frame, Across(i) + offset.x, offset.y), Near(cases[i].mean)) << cases[i].what;
    }
}

TEST_F(PictureDecoding, TheLevelsAreThoseThatTheCardWouldMake) {
    Renderer::Instance().Capture();  // for a context
    std::minstd_rand noise(7);
    // Besides a square, sides that do not halve evenly and pictures one pixel thin, where one side
    // stays at 1 while the other shrinks.
    for (const auto& [width, height] : {std::pair{64, 64}, {225, 147}, {30, 1}, {1, 12}}) {
        const auto texture = Make<Texture>(Paint(width, height, [&](int, int) {
            // Opaque, so premultiplying changes nothing and only the halving is compared. The
            // fixed seed gives the same noise on each run.
            return std::array<uint8_t, 4>{uint8_t(noise()), uint8_t(noise()), uint8_t(noise()), 255};
        }));
        Gl::Decoding decoding;
        decoding.Start(*texture);
        const Gl::Levels levels = decoding.Take(*texture);
        // A full chain down to 1 x 1 has as many levels as the longer side has binary digits, and
        // here it stops at four. A side of 12 gives 12, 6, 3 and 1.
        ASSERT_EQ(levels.Count(), size_t(std::min(4, int(std::bit_width(unsigned(std::max(width, height)))))));

        GLuint made = 0, framebuffer = 0;
        glGenTextures(1, &made);
        glBindTexture(GL_TEXTURE_2D, made);
        // Storage for exactly this many levels, so glGenerateMipmap fills the same ones. It starts
        // from our level 0, and any difference therefore comes from the halving.
        glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.Count()), GL_RGBA8, width, height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, levels.Pixels(0));
        glGenerateMipmap(GL_TEXTURE_2D);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        for (size_t level = 1; level < levels.Count(); ++level) {
            const size_t bytes = size_t(levels.Width(level)) * levels.Height(level) * 4;
            const std::vector<uint8_t> ours(levels.Pixels(level), levels.Pixels(level) + bytes);
            std::vector<uint8_t> theirs(bytes);
            // OpenGL ES cannot read a texture directly, so each level is attached to the
            // framebuffer and read from there. Pixels of 4 bytes keep every row at GL's default
            // alignment, without padding.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made, GLint(level));
            glReadPixels(0, 0, levels.Width(level), levels.Height(level), GL_RGBA, GL_UNSIGNED_BYTE, theirs.data());
            EXPECT_EQ(ours, theirs) << width << " x " << height << ", level " << level;
        }
        // Deleting the bound framebuffer and texture also unbinds them, so the next size starts
        // afresh.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &made);
    }
}

TEST_F(PictureDecoding, ADamagedPictureIsBlankAndLoggedOnce) {
    const Bitmap bitmap =
        Paint(256, 256, [](int x, int y) { return std::array<uint8_t, 4>{uint8_t(x), uint8_t(y), 9, 255}; });
    const Ref<Texture> cut = Png("Bad/cut.png", bitmap, 300);
    // The 300 bytes left are enough for the asset to load. The damage comes out only when the
    // picture is decoded for drawing.
    ASSERT_TRUE(cut);
    Show({{cut, 180.f}});

    // Captured twice, so that a second frame would repeat the error if the failure were not
    // remembered.
    Renderer::Instance().Capture();
    const Bitmap frame = Renderer::Instance().Capture();
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bad/cut.png is damaged")));
    EXPECT_THAT(At(frame, Across(0), 0), Near(kBlack));
}

}  // namespace
