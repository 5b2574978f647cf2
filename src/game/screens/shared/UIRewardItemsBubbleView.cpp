/*
 * Shows one of two bubble nodes, chosen by the side on which it should lie. Refresh hides both and
 * hands over to Present, which places the chosen one, fills its two rows, scales it to the room
 * available and then waits for a press to close. Without a Param the view closes at once.
 */
#include "game/screens/shared/UIRewardItemsBubbleView.h"

#include "core/ui/UIRoot.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

void FillRows(const Ref<Node>& content, const IntGrid& rewards) {
    const auto count = std::ssize(rewards);
    // Up to two rewards stay in the first row. From three on they are halved, with the odd one in
    // the first row: five become three and two.
    const auto split = rewards.begin() + (count < 3 ? count : (count + 1) / 2);
    const IntGrid rows[] = {IntGrid(rewards.begin(), split), IntGrid(split, rewards.end())};
    for (int index = 0; const IntGrid& cells : rows) {
        const Ref<Node> row = content->Child(index++);
        row->SetActive(!cells.empty());
        ShowRewards(row, cells);
    }
}

/// A wide bubble near the screen's edge shrinks towards its tail.
void FitToScreen(const Ref<Node>& bubble, const Rect& screen, bool liesLeft) {
    constexpr float kMargin = 50;
    constexpr float kSmallest = 0.5f;
    const float x = bubble->LocalPosition().x;
    const float room = (liesLeft ? x - screen.x : screen.x + screen.width - x) - kMargin;
    // With x at -200, a left edge of -540 and the margin of 50, the room is 290; content 400 wide
    // is scaled to 0.725. The scale stays between 0.5 and 1.
    bubble->SetLocalScale(std::clamp(room / bubble->Require("Content")->Size().x, kSmallest, 1.f));
}

}  // namespace

Ref<UIRewardItemsBubbleView> UIRewardItemsBubbleView::Open(const Param& param) {
    const auto view = Create<UIRewardItemsBubbleView>({param});
    view->Push(UIRoot::Instance()->UIRootTop)->Show();
    return view;
}

void UIRewardItemsBubbleView::Refresh(const Args& args) {
    const auto param = args.Find<Param>(0);
    if (!param) return CloseSelf();
    _uiRewardItemsL->SetActive(false);
    _uiRewardItemsR->SetActive(false);
    Present(*param);
}

Task<> UIRewardItemsBubbleView::Present(Param param) {
    co_await WhileAlive(this);
    co_await NextFrame();
    const bool liesLeft = param.BubbleToward == Toward::Left;
    const Ref<Node> bubble = liesLeft ? _uiRewardItemsL : _uiRewardItemsR;
    bubble->SetActive(true);
    bubble->SetPosition({Vec2(param.WorldPosition), Position().z});
    FillRows(bubble->Require("Content"),
             param.RewardItems.empty() ? ZipRewards(param.Ids, param.Nums) : param.RewardItems);
    // FitToScreen reads the content's width, which is right only after the new cells are laid out.
    Layout::Rebuild(bubble);
    FitToScreen(bubble, Root->GetRect(), liesLeft);

    do {
        // Waits before the first test, so the press that opened the bubble does not close it in
        // the same frame.
        co_await NextFrame();
    } while (!Input::WasPointerPressed());
    CloseSelf();
}

}  // namespace HotFix
