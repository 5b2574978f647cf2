/*
 * Copies the hidden-away item node once per reward and animates each copy by itself. Refresh
 * closes the view if it got no Param; otherwise Present picks the reward list, waits ten frames,
 * starts PopAll and closes the view after a time worked out from the number of rewards. PopAll
 * spaces the pops by kPopInterval, and PlaceOf gives each its position.
 */
#include "game/screens/shared/UIRewardClaimDetailView.h"

#include "core/ui/UIRoot.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

constexpr float kPopInterval = 0.1f;

/// Up to four rewards stand in pairs, from the top down; more stand in threes, from the bottom up.
Vec3 PlaceOf(int index, int count, Vec3 origin) {
    constexpr int kPlaces = 30;
    constexpr float kColumn = 0.8f, kRow = 1.4f;
    if (count == 1) return origin;
    // Of four, index 0 stands at (-0.4, 1.4) from the origin and index 3 at (0.4, 0). Two stay on
    // one line.
    if (count <= 4) return origin + Vec3(kColumn * (index % 2 - 0.5), count > 2 && index < 2 ? kRow : 0, 0);
    if (index >= kPlaces) return Vec3(0, 0.06 * index, 0);
    // Index 4 falls in row 1, middle column: 1.4 above the origin.
    const int row = index / 3;
    return origin + Vec3(kColumn * (index % 3 - 1.0), kRow * static_cast<float>(row), 0);
}

}  // namespace

Ref<UIRewardClaimDetailView> UIRewardClaimDetailView::Open(const Param& param) {
    const auto view = Create<UIRewardClaimDetailView>({param});
    view->Push(UIRoot::Instance()->UIRootTop)->Show();
    return view;
}

void UIRewardClaimDetailView::Refresh(const Args& args) {
    const auto param = args.Find<Param>(0);
    if (!param) return CloseSelf();
    Present(*param);
}

Task<> UIRewardClaimDetailView::Present(Param param) {
    co_await WhileAlive(this);
    const IntGrid rewards = param.RewardItems.empty() ? ZipRewards(param.Ids, param.Nums) : param.RewardItems;
    co_await DelayFrames(10);
    PopAll(rewards, {Vec2(param.WorldPosition), Position().z}, param.TargetScale);
    // PopAll runs alongside. With five rewards the last pop starts at 0.4 seconds and needs 1.6,
    // so closing at 2.5 cuts nothing off.
    co_await Delay(static_cast<float>(rewards.size()) * kPopInterval + 2);
    CloseSelf();
}

Task<> UIRewardClaimDetailView::PopAll(IntGrid rewards, Vec3 origin, float scale) {
    co_await WhileAlive(this);
    for (int index = 0; const IntList& reward : rewards) {
        Pop(reward, PlaceOf(index++, static_cast<int>(rewards.size()), origin), scale);
        co_await Delay(kPopInterval);
    }
}

void UIRewardClaimDetailView::Pop(const IntList& reward, Vec3 position, float scale) {
    const Ref<Node> item = _item->Clone(Root);
    // The skipped reward still uses up its place and its interval.
    if (!ShowItem(item, reward.at(0), reward.at(1))) return;
    item->SetActive(true);
    item->SetPosition(position);
    item->SetLocalScale(0);
    item->ScaleTo(scale, 400ms).SetEase(Ease::OutBack);
    // Starts after the 400 ms growth has ended.
    item->MoveYTo(position.y + 1, 1s).SetDelay(500ms);
    item->Find<Image>("Icon")->FadeTo(0, 1s).SetDelay(500ms);
    item->Find<Text>("Text")->FadeTo(0, 1s).SetDelay(600ms);
}

}  // namespace HotFix
