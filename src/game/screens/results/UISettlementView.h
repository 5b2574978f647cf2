/// The level-complete screen. It credits the stars, fills the two chest bars and hands out each chest that is full;
/// only then do its buttons appear, which lead to the next level or home.
#pragma once

#include "game/contracts/LevelParams.h"
#include "game/screens/Prelude.h"

namespace HotFix {

struct TMainLevelPassReward;
struct TStarChest;
struct UIUniversalChestParam;

class UISettlementView : public UIDialogView {
public:
    /// On the UI bus under this class, just before it closes.
    static constexpr auto UISettlementNextLevel = "uiSettlementNextLevel";

    /// The dialog's one argument.
    struct Param {
        Constant::MiniGameType GameType{};
        int Level = 0;  // the one just won
        LevelType Type = LevelType::Main;
        int StarNum = 0;
    };

    UISettlementView() : UIDialogView("uiSettlement") {}

private:
    enum class LevelBoarderType { Normal, Copper, Silver, Gold };

    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args& args) override;
    void OnClosed() override;

    bool IsChallenge() const { return _settlementParam.Type == LevelType::Challenge; }
    void HideUntilDue();
    void ShowTexts();
    Task<> Celebrate();
    Task<> FlyStars();
    void ShowBoarder(LevelBoarderType type);
    void ShowIntelligence(int intelligence);
    UIUniversalChestParam ChestAt(const Ref<Node>& icon) const;
    Task<> ClaimLevelChest(const TMainLevelPassReward* row);
    Task<> ClaimStarChest(const TStarChest* row);
    void Finish();

    bool HasWatchedVideoToday() const;
    int VideoCoins() const;
    void ShowVideoCoins();
    Task<> OnVideoCoins();
    void ShowDailyGiftButton();
    void OnDailyGift();
    void OnNext();
    void OnHome();
    void Leave(AdPlacement interstitial);

    Bound<Text> _uiTitleTxt{this, "Root/Content/uiTitleTxt"};
    Bound<Node> _starImage{this, "Root/Content/StarImage"};
    Bound<Text> _starTxt{this, "Root/Content/StarTxt"};
    Bound<Text> _intTxt{this, "Root/Content/IntParent/IntTxt"};
    Bound<Node> _score{this, "Root/Content/Score"};
    Bound<Node> _giftProgress{this, "Root/Content/GiftProgress"};
    Bound<Node> _uiImgGift{this, "Root/Content/GiftProgress/uiImgGift"};
    Bound<Node> _starProgress{this, "Root/Content/StarProgress"};
    Bound<Node> _starGift{this, "Root/Content/StarProgress/StarGift"};
    Bound<Node> _buttonGroup{this, "Root/Content/ButtonGroup"};
    Bound<Button> _onceRVBtn{this, "Root/Content/ButtonGroup/OnceRVBtn"};
    Bound<Button> _nextBtn{this, "Root/Content/ButtonGroup/NextBtn"};
    Bound<Button> _uiBtnDailyGift{this, "Root/Content/uiBtnDailyGift"};
    Bound<Button> _uiBtnHome{this, "uiSafeArea/uiBtnHome"};

    Param _settlementParam;
    int64_t _lastRVTimeStamp = 0;  // a date's binary form; 0 for never
    bool _hasNewActivityUnlock = false;
    bool _isVideoPaid = false;
};

}  // namespace HotFix
