/*
 * Checks the shop, the bundle offers, the premium pass and the purchase confirmation as built node
 * trees. A test opens a view, lets frames run where building or animation needs them, and reads
 * texts, sizes and active children by path. Purchases are only announced as events, without a
 * store behind them, and the views react to those. Paths and child order therefore have to match
 * the templates.
 */
#include "game/screens/economy/UIBundleOfferView.h"
#include "game/screens/economy/UIPremiumPassView.h"
#include "game/screens/economy/UIShopView.h"
#include "game/screens/economy/UISuccessfulView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {
namespace {

class EconomyScreens : public SharedScreensTest {
protected:
    static IntList Listed(ShopType type) {
        IntList ids;
        for (const TStore* row : UIShopView::ListProducts(type)) ids.push_back(row->ID);
        return ids;
    }
    // Looks the view up at each call, so it follows whichever dialog is current and needs one to
    // be open.
    static Ref<Node> Dialog() { return UIDialogManager::Instance().CurrentView()->Root; }
    static StringList CountsIn(const Ref<Node>& line) {
        StringList counts;
        for (const Ref<Node>& item : ActiveChildren(line)) counts.push_back(TextAt(item, "uiTxtCount"));
        return counts;
    }
    // Sends the address of a row in the loaded table; the row must exist there.
    static void AnnouncePurchase(int row) {
        Global::DispatchEvent(GlobalEvent::IapSuccess, &Config().cfgTStore.At(row));
    }
};

TEST_F(EconomyScreens, TheShortListIsChosenInTableOrderAndShownInSortOrder) {
    struct Row {
        int id, type, normal, sort, times = 0;
    };
    auto& store = ConfigMgr::Instance().cfgTStore = {};
    for (const Row row : std::vector<Row>{{1, 1, 1, 50},
                                          {2, 2, 0, 10},
                                          {3, 2, 1, 40, 1},
                                          {4, 2, 1, 30},
                                          {5, 2, 1, 20},
                                          {6, 3, 1, 80},
                                          {7, 3, 1, 70},
                                          {8, 3, 1, 60},
                                          {9, 98, 1, 1},
                                          {10, 99, 0, 99},
                                          {11, 4, 1, 2}}) {
        TStore entry;
        entry.ID = row.id, entry.Type = row.type, entry.Noraml = row.normal;
        entry.sort = row.sort, entry.PurchaseTimes = row.times;
        store.Put(std::to_string(row.id), entry);
    }
    // Places are given in table order: row 1, then 3 as the first normal row of type 2, then 6 and
    // 7 of type 3, then 10. Row 8 sorts before 6 and 7 but comes too late in the table. Only the
    // chosen rows are then ordered by sort.
    EXPECT_THAT(Listed(ShopType::Small), ElementsAre(3, 1, 7, 6, 10));
    // The full list also takes row 2, which is not marked normal, but leaves out types 4, 98 and
    // 99.
    EXPECT_THAT(Listed(ShopType::All), ElementsAre(2, 5, 4, 3, 1, 8, 7, 6));

    DB::User().NoAds = true;
    // Without ads to remove, row 1 drops out and its place goes to the next row of type 2, which
    // is 4.
    EXPECT_THAT(Listed(ShopType::Small), ElementsAre(4, 3, 7, 6, 10));
    // Row 3 may be bought once, so it now leaves both lists and 5 moves up in the short one. The
    // rows with 0 purchase times are listed, so 0 does not act as a limit.
    DB::Shop().AddBuyShopNum(3);
    EXPECT_THAT(Listed(ShopType::Small), ElementsAre(5, 4, 7, 6, 10));
    EXPECT_THAT(Listed(ShopType::All), ElementsAre(2, 5, 4, 8, 7, 6));
}

TEST_F(EconomyScreens, ARebuildInTheMiddleOfABuildLeavesEachCellOnceAndShown) {
    // The purchase arrives before the first frame, early in the build or later on. Cells left from
    // the interrupted build would raise the count, and a cell whose entrance was cut off would
    // keep a scale other than 1.
    for (const int frames : {0, 1, 2, 12}) {
        // The price is out of reach, so the call returns false and opens the shop with its short
        // list.
        EXPECT_FALSE(UIShopView::PayOrOpen(1'000'000, 1, ItemPlacement::buyrevive));
        app.Frames(frames);
        AnnouncePurchase(30001);
        app.Run(1s);
        const auto cells = ActiveChildren(Dialog()->Require("Root/SafeArea/ContentView/Viewport/uiContent"));
        EXPECT_EQ(cells.size(), Listed(ShopType::Small).size()) << frames;
        for (const Ref<Node>& cell : cells) EXPECT_EQ(cell->Require("BG")->LocalScale(), Vec3(1)) << frames;
        // Closes the shop, so the next round starts with a new build.
        Testing::Tap(app, Dialog()->Require("Root/SafeArea/img_title/uiBtnClose"));
    }
}

TEST_F(EconomyScreens, AnOfferLaysItsGoodsOutByKindAndStaysOpenPastItsEnd) {
    TStore row = Config().cfgTStore.At(501110);
    row.Items = {{4, 1}, {31, 9}, {5, 2}, {30, 0}, {6, 3}, {11, 4}, {101, 90}, {1, 500}};
    const auto offer = Make<BundleData>(111, Clock::Now());
    // The offer holds only the address of the row, so the row has to live as long as the view
    // reads from it.
    offer->BundleStores = {&row};
    UIBundleOfferView::Open(offer);
    app.Run(1s);

    const Ref<Node> content = Dialog()->Require("Root/Content");
    EXPECT_THAT(CountsIn(content->Require("uiCoinReward")), ElementsAre("x500"));
    // The goods fill the lines in the order of the row, two to a line, with coins and timed items
    // taken out: 4 and 5 here, 6 and 11 in the next line.
    EXPECT_THAT(CountsIn(content->Require("uiGameItemReward/uiGameItemReward0")), ElementsAre("x1", "x2"));
    EXPECT_THAT(CountsIn(content->Require("uiGameItemReward/uiGameItemReward1")), ElementsAre("x3", "x4"));
    EXPECT_THAT(CountsIn(content->Require("uiBuffItemReward/uiBuffItemReward0")), ElementsAre("1h"));

    // Goes one second past the end. The countdown must stop at zero instead of turning negative,
    // and the dialog must still be there to read.
    Suspend(offer->GetLastTime().WholeSeconds() + 1);
    app.Run(2s);
    EXPECT_EQ(TextAt(content, "uiTimerObject/TimerText"), "0m0s");
}

TEST_F(EconomyScreens, ACombinedOfferShowsOnlyTheProductsItHas) {
    const auto offer = Make<BundleData>(112, Clock::Now());
    // With its last product gone, the offer has nothing for the cell at index 3, which must be
    // hidden and not left with the template's content.
    offer->BundleStores.pop_back();
    UIBundleOfferView::Open(offer);
    const Ref<Node> cells = Dialog()->Require("Root/Content/uiHeartStoreList");
    EXPECT_TRUE(cells->Child(2)->IsActive());
    EXPECT_FALSE(cells->Child(3)->IsActive());
}

TEST_F(EconomyScreens, AnOfferHasItsThemesTitleFromItsFirstFrame) {
    // The templates' own title art is the first theme's.
    for (const auto& [id, title] : {std::pair{111, "CBbundle_img_titleP"}, std::pair{112, "CBbundle_img_3or1titleP"}}) {
        const auto offer = Make<BundleData>(id, Clock::Now());
        offer->ThemeID = 2;
        UIBundleOfferView::Open(offer);
        // No frame has run since Open, so the title has to be set during opening itself; one set
        // later would show the wrong art for a moment.
        const Ref<Sprite> art = Dialog()->Require("Root/Content/ImgRoot/uiTitleBG")->GetComponent<Image>()->GetSprite();
        EXPECT_EQ(art ? art->name : "none", title) << id;
        // Closed here so that the next round's current view is the new offer.
        UIDialogManager::Instance().Close(UIDialogManager::Instance().CurrentView());
    }
}

TEST_F(EconomyScreens, ThePassNamesItsReviveAndAnyPurchaseClosesIt) {
    int relayed = 0;
    UIEvent::AddEventListener<UIPremiumPassView>(UIPremiumPassView::ON_IAP_SUCCESS, [&] { ++relayed; });
    const Ref<Node> plain = UIPremiumPassView::Open()->Root;
    EXPECT_FALSE(plain->Require("BG/uiTextFreeReturn")->IsActive());
    EXPECT_EQ(plain->Require("BG")->Size().y, 1420);
    // Coming from a revive adds the line with the free return, and the background grows by 60 to
    // hold it.
    const Ref<Node> timedOut = UIPremiumPassView::Open({UIPremiumPassView::Param{.IsFromRevive = true}})->Root;
    EXPECT_THAT(TextAt(timedOut, "BG/uiTextFreeReturn"), HasSubstr("120"));
    EXPECT_EQ(timedOut->Require("BG")->Size().y, 1480);

    AnnouncePurchase(10001);
    AnnouncePurchase(10001);
    EXPECT_EQ(relayed, 2);  // once by each
    // The variables themselves never change, so they turn false only because their nodes have been
    // destroyed.
    EXPECT_FALSE(plain || timedOut);
}

TEST_F(EconomyScreens, PurchasesInARowShareOneConfirmation) {
    const auto confirmations = [] { return ActiveChildren(UIRoot::Instance()->UIRootMiddle, "uiSuccessful"); };
    // The second round shows that a closed confirmation does not keep later ones from opening.
    for (int round = 0; round < 2; ++round) {
        UISuccessfulView::Open();
        UISuccessfulView::Open();
        app.Run(1s);
        ASSERT_EQ(confirmations().size(), 1u);
        Testing::Tap(app, confirmations()[0]->Require("Root/Content/SuccessfulBG/uiOKBtn"));
        app.Run(1s);
        EXPECT_THAT(confirmations(), IsEmpty());
    }
}

}  // namespace
}  // namespace HotFix
