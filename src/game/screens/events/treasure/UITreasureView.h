/// The dig site. A pickaxe breaks one cell; a gem that lies free flies to its slot, and a full bar unlocks the level's
/// chest and brings the next board. Everything is rebuilt from the event at each opening. Closing it after the event
/// has ended pays what is left and ends the event for good.
#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "game/managers/events/treasure/TreasureActivity.h"
#include "game/screens/events/EventPageView.h"
#include "game/screens/events/treasure/TreasureItems.h"

namespace HotFix {

class UITreasureView : public EventPageView {
public:
    UITreasureView() : EventPageView("uiTreasure") {}

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args&) override { Open(); }

    // The board. Whatever takes a token ends when the screen closes or a new period begins.
    Task<> Open();
    Task<> RefreshGameBoard(CancelToken token);
    void CreateGameBoard();
    void DisposeCellItem();
    void ShowGuide();
    void ShowAllPassed(bool passed);
    void OnActivityStatusChange();

    // Digging.
    void OnClickCell(const BaseEvent& event);
    Task<> Dig(int index, CancelToken token);
    void OnGemCollected(const BaseEvent& event);
    Task<> DoFlyGemEffect(Ref<Node> gem, Ref<TreasureCollectTarget> slot, CancelToken token);
    Task<> CheckLevelFinish(bool isInit, CancelToken token);
    Task<> BurstBoard(CancelToken token);
    Task<> ShowPassLevelEffect(int level, CancelToken token);

    // The bars above the board and the chests below it.
    Ref<Node> CollectBar(int level) const { return _uiCollecteNode->Find(Format("uiLevel{0}", level)); }
    void ParseCollectTargetComponent();
    void RegisterSlots(const Ref<Node>& bar);
    void RefreshPickaxeCount();
    void RefreshProgress();
    void RefreshRewardItemStatus(int curLevel);
    void OnClaimReward(const BaseEvent& event);
    void OnTimer();

    void OnClose();
    Task<> AutoCollectAllReward();

    Bound<CanvasGroup> _rootGroup{this, "."};
    Bound<Node> _uiCollecteNode{this, "Content/uiCollecteNode"};
    Bound<Node> _uiEffCenter{this, "Content/uiCollecteNode/uiEffCenter"};
    Bound<Node> _uiTxtLevelFinished{this, "Content/uiTopNode/uiTxtLevelFinished"};
    Bound<Node> _uiNextMap{this, "Content/uiNextMap"};
    Bound<Text> _uiTxtCoolDown{this, "Content/uiTopNode/uiTxtCoolDown"};
    Bound<Slider> _uiSlider{this, "Content/uiRewardNode/uiSlider"};
    Bound<Node> _uiRewardRoot{this, "Content/uiRewardNode/uiRewardRoot"};
    Bound<CanvasGroup> _uiGameNodeCanvasGroup{this, "Content/uiGameNode"};
    Bound<Text> _uiTxtItemCount{this, "Content/uiGameNode/uiItemNode/uiTxtItemCount"};
    Bound<Node> _uiBorder{this, "Content/uiGameNode/uiBorder"};
    Bound<GridLayout> _gridLayoutGroup{this, "Content/uiGameNode/uiGameBoard"};
    Bound<Node> _uiItem{this, "Content/uiGameNode/uiItem"};
    Bound<Node> _uiEffectRoot{this, "Content/uiEffectRoot"};
    Bound<Node> _uiEffReward{this, "Content/uiEffectRoot/uiEffReward"};
    Bound<Node> _uiGuide{this, "Content/uiEffectRoot/uiGuide"};
    Bound<Button> _uiBtnAddItem{this, "uiSafeArea/uiTop/uiBtnAddItem"};
    Bound<Button> _uiBtnClose{this, "uiSafeArea/uiTop/uiBtnClose"};
    Bound<Button> _uiBtnInfo{this, "uiSafeArea/uiTop/uiBtnInfo"};

    Ref<TreasureActivity> _activity;
    Ref<TreasureLevelData> _treasureLevelData;
    std::vector<Ref<TreasureCellItem>> _cells;  // by cell index; empty while no board is built
    std::vector<Ref<TreasureCollectTarget>> _slots;
    std::vector<Ref<TreasureRewardItem>> _rewardItems;
    ScopedFrameTimer _coolDown;
    CancelSource _work;
    Vec3 _uiRewardEffectDefault{0};
    int _digsWaiting = 0;
    bool _isBoardInPlay = false;
    bool _isEnding = false;
};

}  // namespace HotFix
