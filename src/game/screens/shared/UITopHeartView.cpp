/*
 * Keeps one shared lives counter inside the top banner and redraws it on events from
 * HeartDataModel. Its template loads asynchronously, so the static show and hide calls record the
 * latest wish in TheCounter, and a finished load obeys whichever came last. The counter listens to
 * the model only while shown; becoming active redraws it from the model's current state.
 */
#include "game/screens/shared/UITopHeartView.h"

#include "core/resources/ResourceManager.h"
#include "framework/time/DateUtils.h"
#include "game/contracts/Screens.h"
#include "game/player/models/HeartDataModel.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

struct TheCounter {
    Ref<UITopHeartView> view;  // unbound while its template loads
    bool isHide = false;

    bool IsBound() const { return view && view->Root; }
};

}  // namespace

Task<> UITopHeartView::ShowTopHeartView() {
    TheCounter& counter = Single<TheCounter>();
    counter.isHide = false;
    // The view is stored before the load is awaited, so a second call during the load does not
    // start another. That call finds the view unbound and ends, and the first one shows it later.
    if (!counter.view) {
        counter.view = Make<UITopHeartView>();
        const Ref<Node> root =
            co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/Componet/uiTopHeart"));
        if (!counter.view->BindView(root)) co_return;
        // Stays inactive until Show, because a hide may have arrived while the template was
        // loading.
        root->SetActive(false);
        root->SetParent(UITopBannerView::I()->Content());
        root->SetAsFirstSibling();
    }
    // Show, then hide, then the end of the load: isHide is true by now and the counter stays out
    // of sight.
    if (counter.IsBound() && !counter.isHide) counter.view->Show();
}

void UITopHeartView::HideTopHeartView() {
    TheCounter& counter = Single<TheCounter>();
    counter.isHide = true;
    if (counter.IsBound()) counter.view->Hide();
}

Vec3 UITopHeartView::HeartIconWorldPos() {
    const TheCounter& counter = Single<TheCounter>();
    return counter.IsBound() ? counter.view->_uiIconRect->Position() : Vec3(0);
}

void UITopHeartView::ParseComponentExt() {
    AddClickEvent(GetComponent<Button>(), &UITopHeartView::OnBuyHeart);
}

// Catches up on changes that went unheard while the counter was hidden.
void UITopHeartView::OnActive(const Args&) {
    OnHeartChange();
}

void UITopHeartView::Show() {
    SetActive(true);
    SetListening(true);
}

void UITopHeartView::Hide() {
    SetActive(false);
    SetListening(false);
}

void UITopHeartView::SetListening(bool listening) {
    // The exchange stores the new state and returns the old one. If they are equal there is
    // nothing to do, so showing twice does not register the handlers twice.
    if (std::exchange(_isListening, listening) == listening) return;
    // One table serves both adding and removing, so each handler added on show is also removed on
    // hide.
    const std::pair<const char*, void (UITopHeartView::*)()> handlers[] = {
        {HeartEvent::HeartChange, &UITopHeartView::OnHeartChange},
        {HeartEvent::InfiniteHeartEndTimeAdd, &UITopHeartView::OnHeartChange},
        {HeartEvent::HeartMaxChange, &UITopHeartView::OnHeartChange},
        {HeartEvent::InfiniteHeartTimeChange, &UITopHeartView::OnUpdateInfiniteCoolDown},
        {HeartEvent::FreeReFillHeartTimeChange, &UITopHeartView::OnUpdateFreeReFillCoolDown},
    };
    for (const auto& [event, handler] : handlers) {
        if (listening) {
            HeartDataModel::Instance().AddEventListener(event, {this, handler});
        } else {
            HeartDataModel::Instance().RemoveEventListener(event, {this, handler});
        }
    }
}

void UITopHeartView::OnHeartChange() {
    const HeartDataModel& hearts = HeartDataModel::Instance();
    const bool infinite = hearts.IsInfiniteHeart();
    _uiTxtCoolDown->GetNode()->SetActive(true);
    _uiUnLimitedFlag->SetActive(infinite);
    _addFlag->SetActive(!infinite);
    _uiTxtCount->GetNode()->SetActive(!infinite);
    // With infinite lives the number is hidden, and the time is written by the handler of
    // InfiniteHeartTimeChange.
    if (infinite) return;
    _uiTxtCount->SetText(std::to_string(hearts.HeartCount()));
    // A full set has no next heart to wait for, so the word takes the place of the time. Below the
    // maximum, with 3 hearts for example, the counter shows "3" and the time left.
    if (hearts.IsFull()) return _uiTxtCoolDown->SetText("Full");
    OnUpdateFreeReFillCoolDown();
}

void UITopHeartView::OnUpdateInfiniteCoolDown() {
    _uiTxtCoolDown->SetText(DateUtils::FormatToCommonFormat2(HeartDataModel::Instance().InfiniteHeartLastTime()));
}

void UITopHeartView::OnUpdateFreeReFillCoolDown() {
    _uiTxtCoolDown->SetText(DateUtils::FormatToCommonFormat2(HeartDataModel::Instance().FreeAddHeartLastTime()));
}

void UITopHeartView::OnBuyHeart() {
    // With infinite lives a tap does nothing.
    if (!HeartDataModel::Instance().IsInfiniteHeart()) Screens::I().ShowHearts();
}

}  // namespace HotFix
