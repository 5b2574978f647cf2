/*
 * Looks sprites up by bare name through an index that maps names to atlases, first with the
 * shipped assets and then with an index of its own.
 */
#include "core/resources/SpriteAtlasMgr.h"

#include "tests/support/ShippedAssets.h"

namespace VFramework::Core {
namespace {

TEST(SpriteAtlasMgr, FindsAShippedSpriteByItsBareName) {
    Testing::TestApp app;
    SpriteAtlasMgr& atlases = SpriteAtlasMgr::Instance();
    EXPECT_FALSE(atlases.LoadSpriteSync("item_coin"));

    Testing::LoadShippedAssets(app);
    const Ref<Sprite> coin = app.Await(atlases.LoadSprite("item_coin"));
    ASSERT_TRUE(coin);
    EXPECT_EQ(atlases.LoadSpriteSync("item_coin"), coin);
    // An unknown name is answered without waiting, so the result can be read at once.
    EXPECT_FALSE(atlases.LoadSprite("no such sprite").Result());
    EXPECT_FALSE(atlases.LoadSpriteSync("Items", "no such sprite"));
}

TEST(SpriteAtlasMgr, TheLastAtlasToListANameHasIt) {
    Testing::TestApp app;
    app.Overlay("Atlas/AtlasInfoFile.prefab",
                R"(<Node><c.SpriteAtlasInfo key="Elsewhere" pngNames="item_coin;item_star"/>
                                                       <c.SpriteAtlasInfo key="Items" pngNames="item_coin"/></Node>)");
    Testing::LoadShippedAssets(app);
    EXPECT_TRUE(SpriteAtlasMgr::Instance().LoadSpriteSync("item_coin"));
    EXPECT_FALSE(SpriteAtlasMgr::Instance().LoadSpriteSync("item_star"));
    // The star is listed only under Elsewhere, whose atlas cannot be loaded. No other error
    // appears, so finding the coin in Items did not try Elsewhere.
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Atlas/Elsewhere.spriteAtlas")));
}

}  // namespace
}  // namespace VFramework::Core
