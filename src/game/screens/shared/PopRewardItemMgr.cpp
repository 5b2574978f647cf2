/*
 * Credits the whole reward list first, then starts one floating pop per row without waiting for it
 * to end. Get hands out the view that has been idle longest in a shared pool, or builds one from
 * the template when the pool is empty. Show runs the timed animation and gives its view back
 * through Recycle, even when the item cannot be shown.
 */
#include "game/screens/shared/PopRewardItemMgr.h"

#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "game/managers/Grant.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

// World offsets from the start point, used in turn: the seventh reward, index 6, takes the first
// place again.
const std::array<Vec3, 6> kOffsetPosList{
    {{-0.7f, 0.5f, 0}, {0.7f, 0.5f, 0}, {-0.7f, 2.5f, 0}, {0.7f, 2.5f, 0}, {-0.7f, 4.5f, 0}, {0.7f, 4.5f, 0}}};

struct RewardItemPool : std::deque<Ref<PopRewardItemMgr::PopRewardItemView>> {};

}  // namespace

Task<> PopRewardItemMgr::PopRewardItem(IntGrid rewards, Vec3 startPosReward, ItemPlacement placement) {
    // All at once, so that closing the app while a pop loads cannot lose the later rows.
    Grant(rewards, placement);
    for (size_t index = 0; index < rewards.size(); ++index) {
        const Ref<PopRewardItemView> view = co_await Get();
        const Vec3 place = startPosReward + kOffsetPosList[index % kOffsetPosList.size()];
        // Not awaited, so the pops overlap: index 3 waits 0.3 seconds before it appears. A view
        // without a root is skipped.
        if (view->Root) view->Show(rewards[index].at(0), rewards[index].at(1), place, 0.1f * static_cast<float>(index));
    }
}

Task<Ref<PopRewardItemMgr::PopRewardItemView>> PopRewardItemMgr::Get() {
    if (RewardItemPool& pool = Single<RewardItemPool>(); !pool.empty()) {
        const Ref<PopRewardItemView> view = pool.front();
        pool.pop_front();
        co_return view;
    }
    const Ref<Node> root =
        co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/Componet/uiPopRewardItem"));
    co_return UIBaseView::Bind<PopRewardItemView>(root);
}

void PopRewardItemMgr::Recycle(const Ref<PopRewardItemView>& itemView) {
    itemView->SetActive(false);
    Single<RewardItemPool>().push_back(itemView);
}

Task<> PopRewardItemMgr::PopRewardItemView::Show(int id, int count, Vec3 pos, Seconds delay) {
    if (ShowItem(_uiImgIcon, _uiTxtCount, id, count)) {
        GetComponent<CanvasGroup>()->alpha = 0;
        SetParent(UIRoot::Instance()->UIRootTop);
        SetPosition(pos);
        co_await Delay(delay);

        SetActive(true);
        Root->FadeTo(1, 500ms);
        co_await Delay(600ms);
        Root->MoveTo(pos + Vec3(0, 1, 0), 500ms).SetEase(Ease::OutBack);
        co_await Delay(600ms);
        Root->FadeTo(0, 300ms);
        co_await Delay(310ms);
        // A tween left running would go on changing the view after the pool has handed it out
        // again.
        Tween::KillSubtree(Root);
    }
    Recycle(this);
}

}  // namespace HotFix
