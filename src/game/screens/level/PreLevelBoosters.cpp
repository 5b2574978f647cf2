/*
 * Plays the boosters that a level starts with, side by side, and then hands control to the player.
 * BeginPlay must come first, as it notes which boosters are free. StartBuff adds the streak's
 * item, starts an OnBoosterItemEffect per icon and waits fixed times instead of awaiting them. The
 * effects add their seconds to _addTotalTime, which goes to the clock in one sum.
 */
#include "game/screens/level/PreLevelBoosters.h"

#include "core/resources/SpriteAtlasMgr.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/screens/level/BalloonGameEvent.h"
#include "game/screens/level/LevelClock.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/Projectiles.h"
#include "game/screens/level/SlotRow.h"

namespace HotFix {

void PreLevelBoosters::ParseComponent() {
    for (size_t i = 0; i < _listNodes.size(); ++i) {
        _listNodes[i] = Root->Require(Format("uiSafeArea/uiTop/uiBuffNode{0}", i + 1));
    }
}

void PreLevelBoosters::BeginPlay() {
    HideIcons();
    _uiBuffEffectBg->SetActive(false);
    _free.clear();
    // Noted once, so a booster whose free time runs out during the entry still costs nothing in
    // this play.
    for (const auto& [id, booster] : BoosterDataModel::Instance().DictBoosterItemData()) {
        if (booster.LimitLastTime() > TimeSpan()) _free.insert(booster.Id);
    }
}

Task<> PreLevelBoosters::StartBuff() {
    co_await Within(Play().Token());
    AddWinningStreak();
    // Copied after the streak's item has joined. With no boosters, or more than the largest row
    // can show, the whole step is skipped and none is spent.
    const IntList ids = Window().StartParam.BoosterItemId;
    if (ids.empty() || ids.size() > _listNodes.size()) co_return;

    SoundExtend::PlaySound(SoundId::AddTime);
    SoundExtend::PlaySound(SoundId::RocketBooster);
    _uiBuffEffectBg->SetActive(true);
    _addTotalTime = 0;
    HideIcons();
    Window().Input().SetEnabled(false);
    Control().ChangeGameStatus(GameStatus::Waiting);

    // There is a row of icons for each count: three boosters use index 2, which is uiBuffNode3.
    const Ref<Node> node = _listNodes[ids.size() - 1];
    for (int i = 0; i < std::ssize(ids) && i < node->ChildCount(); ++i) {
        OnBoosterItemEffect(static_cast<ItemID>(ids[i]), node->Child(i)->GetComponent<Image>());
    }
    node->SetActive(true);
    // An icon waits 1350 ms once its sprite is loaded and its trail flies for 500 ms, so the clock
    // starts counting about when the trails arrive.
    co_await Delay(1900ms);
    if (_addTotalTime > 0) Window().Clock().CountInTime(_addTotalTime, 1s);
    co_await Delay(1500ms);

    Window().Input().SetEnabled(true);
    // Used up, so another start with the same parameters does not grant them again.
    Window().StartParam.BoosterItemId.clear();
    _uiBuffEffectBg->SetActive(false);
    Control().ChangeGameStatus(GameStatus::Playing);
}

void PreLevelBoosters::AddWinningStreak() const {
    const int streak = DB::DBBoosterData().WinningStreak;
    // A level restored from an archive gets no streak item.
    if (Control().IsArchiveLevelData || streak <= 0) return;
    IntList& ids = Window().StartParam.BoosterItemId;
    const int id = BoosterDataModel::Instance().GetWinningStreakItem(streak);
    if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

void PreLevelBoosters::HideIcons() const {
    for (const Ref<Node>& node : _listNodes) node->SetActive(false);
}

Task<> PreLevelBoosters::OnBoosterItemEffect(ItemID id, Ref<Image> icon) {
    co_await Within(Play().Token());
    const TItemList* row = Config().cfgTItemList.Find(ToInt(id));
    if (!row) co_return;
    icon->SetSprite(co_await SpriteAtlasMgr::Instance().LoadSprite(row->Atlas, row->Icon));
    icon->GetNode()->SetActive(true);
    co_await Delay(1350ms);

    if (id >= ItemID::WinningStreak1 && id <= ItemID::WinningStreak5) {
        // Streak items are not taken from the player's stock, so there is no Spend here.
        Control().WinningSteakExtraTime = row->EffectParam;
        co_await FlyTime(row->EffectParam, icon->GetNode());
    } else if (id == ItemID::Hourglass) {
        Spend(id, ItemPlacement::usehourglass);
        co_await FlyTime(row->EffectParam, icon->GetNode());
    } else if (id == ItemID::Rocket) {
        Spend(id, ItemPlacement::userocket);
        const Vec3 start = Window().Scene().PointBehind(_uiBuffEffect, Window().Slots().Slot3D()->Position().z);
        Window().Missiles().PlayRocketEliminateBalloons(start, 0, row->EffectParam);
        co_await Delay(150ms);
        icon->GetNode()->SetActive(false);
    }
}

Task<> PreLevelBoosters::FlyTime(int seconds, Ref<Node> icon) {
    co_await Within(Play().Token());
    // Added before the flight, so the sum does not depend on when the trail lands. Items of 20 and
    // 10 seconds reach the clock as 30.
    _addTotalTime += seconds;
    const Vec3 countDown = Window().Clock().CountDownText()->GetNode()->Position();
    co_await Window().PlayEffect(icon->Position(), countDown, "Effect/eff_time_tailing.prefab", 500ms);
    Window().PlayEffect(countDown, "Effect/eff_time_mz.prefab", 0);
    icon->SetActive(false);
}

void PreLevelBoosters::Spend(ItemID id, ItemPlacement placement) const {
    // A free booster is neither taken from the stock nor counted as used in the play's tracking
    // data.
    if (_free.contains(id)) return;
    DB::User().UseItem(id, 1, DB::User().Level, placement);
    Control().TrackData.UseItem(id, 1);
}

}  // namespace HotFix
