/*
 * Checks how text is drawn, wrapped, shrunk and measured, and that a picture stays alike once the
 * glyph atlas has moved to a new generation. Two tests show the Languages fixture and look at
 * captured pixels. The two between them build lone labels of a given size and ask them for their
 * layout without drawing a picture.
 */
#include "engine/ui/Text.h"

#include "engine/base/Json.h"
#include "engine/text/GlyphAtlas.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Engine;

class TextTest : public testing::Test {
protected:
    Ref<Text> Label(std::string_view words, Vec2 size) {
        const Ref<Text> text = Node::Create("Label")->AddComponent<Text>();
        text->GetNode()->SetSize(size);
        text->fontSize = 60;
        text->SetText(words);
        return text;
    }

    Testing::TestApp app{{.screenWidth = 810, .screenHeight = 1440}};
};

TEST_F(TextTest, DrawsALineInEachLanguage) {
    const auto lines = Testing::ShowFixture("Languages")->GetComponentsInChildren<Text>();
    const Bitmap picture = Testing::KeepPicture("languages");
    ASSERT_EQ(lines.size(), 13u);
    for (const Ref<Text>& line : lines) {
        EXPECT_FALSE(line->HasMissingGlyphs() || line->Overflows()) << line->text;
        // Turns canvas units, counted upwards from the centre, into a pixel row counted downwards
        // from the top: in a picture 1440 high, a line at 400 is read at 720 - 300 = 420.
        const int y = picture.height / 2 - int(line->GetNode()->AnchoredPosition().y * 0.75f);
        int white = 0;
        for (int x = 0; x < picture.width; ++x) white += picture.At(x, y) == kWhite;
        EXPECT_GT(white, 40) << line->text;
    }
    EXPECT_TRUE(Label("Dwarves: ᚠᚢᚦ", {900, 100})->HasMissingGlyphs());
}

TEST_F(TextTest, WrapsThenShrinksThenAdmitsOverflow) {
    for (const char* words : {"Pop three of a kind, quickly", "收集三个相同的气球！", "เก็บลูกโป่งที่เหมือนกันสามลูก"}) {
        // The same words meet three boxes: the first lets them wrap at the full 60, the second has
        // height for one line, and the third is too small even at minSize.
        const Ref<Text> roomy = Label(words, {440, 400}), low = Label(words, {500, 62}), tiny = Label(words, {90, 40});
        EXPECT_EQ(roomy->LineCount(), 2u) << words;
        EXPECT_EQ(roomy->FittedSize(), 60) << words;
        EXPECT_EQ(low->LineCount(), 1u) << words;
        EXPECT_FALSE(low->Overflows()) << words;
        EXPECT_EQ(tiny->FittedSize(), tiny->minSize) << words;
        EXPECT_TRUE(tiny->Overflows()) << words;
    }
    EXPECT_EQ(Label("Congratulations", {300, 400})->LineCount(), 1u) << "a word shrinks before it is split";
    EXPECT_EQ(Label("a\n\nb", {300, 400})->LineCount(), 3u);
}

TEST_F(TextTest, MeasuresTagsAndCarets) {
    const Vec2 plain = Label("100", {})->PreferredSize();
    EXPECT_EQ(Label("<color=#f00><size=120>100</size></color>", {})->PreferredSize(), plain * 2.f);
    // "big" is not a number, so the tag stays in the text as visible characters and widens it.
    EXPECT_GT(Label("<size=big>100", {})->PreferredSize().x, plain.x * 3) << "a broken tag is shown";

    // The box is exactly as large as the words at 60, so they still fit, and the fourth digit
    // added below forces a smaller size.
    const Ref<Text> text = Label("100", plain);
    EXPECT_EQ(text->FittedSize(), 60);
    EXPECT_NEAR(text->CaretPosition(0).x, -plain.x / 2, 0.01);
    EXPECT_NEAR(text->CaretPosition(3).x, plain.x / 2, 0.01);
    text->text = "1000";
    EXPECT_LT(text->FittedSize(), 60) << "a field set directly takes effect";
}

TEST_F(TextTest, SurvivesAFullGlyphAtlas) {
    Testing::ShowFixture("Languages");
    const Bitmap before = Renderer::Instance().Capture();
    const std::string firstFont = Json::parse(Assets::Load<TextAsset>("Fonts/Fonts.json")->text).at(0);
    GlyphAtlas& atlas = Single<GlyphAtlas>();
    const int generation = atlas.Generation();
    // A deque does not move its elements when it grows at the end, so the fonts given to the atlas
    // keep their addresses.
    std::deque<Font> copies;
    while (atlas.Generation() == generation) {
        const Font& copy = copies.emplace_back(Assets::Load<TextAsset>(firstFont));
        for (uint32_t id = 1; id < 100; ++id) atlas.Place(copy, id);
    }
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 20; };  // one step of the 8-bit field
    EXPECT_TRUE(std::ranges::equal(Renderer::Instance().Capture().pixels, before.pixels, alike));
}

}  // namespace
