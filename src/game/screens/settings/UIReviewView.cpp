/*
 * Lights a row of stars and turns the rating into either a store review or a plain close. Opening
 * pushes an entry onto the top banner and OnClose pops it, so a way out has to pass through
 * OnClose exactly once.
 */
#include "game/screens/settings/UIReviewView.h"

#include "game/player/DB.h"
#include "game/screens/shared/UITopBannerView.h"
#include "shell/sdk/Common.h"

namespace HotFix {

void UIReviewView::ParseComponentExt() {
    UITopBannerView::I()->Push({});
    _closeBtn->onClick.Add({this, &UIReviewView::OnClose});
    _rateBtn->onClick.Add({this, &UIReviewView::Rate});
    for (const Ref<Node>& star : _starContent->Children()) {
        // A missing image is stored as null too, so that the third star still finds a size of 3
        // and passes that rating to Choose.
        _starList.push_back(star->Find("StarImg"));
        star->GetComponent<Button>()->onClick.Add({this, &UIReviewView::Choose, static_cast<int>(_starList.size())});
    }
}

Task<> UIReviewView::Choose(int starCount) {
    co_await WhileAlive(this);
    _starCount = starCount;
    for (const Ref<Node>& star : _starList) {
        if (star) star->SetActive(false);
    }
    // The count is read anew at each star, so a later, lower rating cuts this fill short.
    for (int i = 0; i < _starCount; ++i) {
        const Ref<Node> star = _starList.at(i);
        if (!star) continue;
        star->SetActive(true);
        co_await Delay(150ms);
    }
}

void UIReviewView::Rate() {
    constexpr int kMostStarsKeptToOurselves = 3;
    OnClose();
    // Without a tap the count is still 5 and goes on to the store; 3 stops here, 4 does not.
    if (_starCount <= kMostStarsKeptToOurselves) return;
    DB::User().HasShownReview = true;
    Shell::Common::RequestStoreReview();
}

void UIReviewView::OnClose() {
    UITopBannerView::I()->Pop();
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
