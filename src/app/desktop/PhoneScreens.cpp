/*
 * Builds each screen from a prefab, fades its body in and, for the ad and the purchase sheet,
 * waits for the player. Those two race a pair of tasks with WhenAny, and the index of the first to
 * end gives the answer; the screen is then faded out and destroyed before the caller hears of it.
 * The banner is only opened, and closing it is left to the caller.
 */
#include "app/desktop/PhoneScreens.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Desktop::PhoneScreens {
namespace {

constexpr float RewardedSeconds = 5;
constexpr float InterstitialSeconds = 3;
constexpr auto FadeTime = 150ms;

Ref<Node> Open(const std::string& name) {
    const Ref<Node> screen = Assets::Load<Template>("Desktop/" + name + ".prefab")->Instantiate();
    const Ref<Node> body = screen->Require("Body");
    // Completing a fade of no length makes the body transparent at once, so the fade-in starts
    // from nothing.
    body->FadeTo(0, 0s).Complete();
    body->FadeTo(1, FadeTime);
    return screen;
}

Task<> Close(Ref<Node> screen) {
    // The node must live until the fade has ended, so it is destroyed only after the wait.
    co_await screen->Require("Body")->FadeTo(0, FadeTime);
    Destroy(screen);
}

// A plain function and not a coroutine, so the handler is on the button before the task is handed
// back. The handler holds its own copy of the signal, which keeps it usable after this function
// returns.
Task<> Tapped(const Ref<Node>& button) {
    const Signal<> tapped;
    button->GetComponent<Button>()->onClick.Add([tapped] { tapped.Set(); });
    return tapped.Wait();
}

Task<> CountDown(Ref<Node> card, float seconds) {
    const auto label = card->Find<Text>("uiCountDown/uiTxt");
    const auto bar = card->Find<Image>("uiBar/uiFill");
    // The card is tested before each step, so that the label and the bar are left alone once it is
    // gone.
    for (float elapsed = 0; card && elapsed < seconds; elapsed += Time::Delta()) {
        // Rounding up keeps the label from showing 0: with 0.8 seconds left it still reads 1.
        label->SetText(std::to_string(CeilToInt(seconds - elapsed)));
        bar->SetFillAmount(elapsed / seconds);
        co_await NextFrame();
    }
}

}  // namespace

Task<bool> ShowTestAd(bool rewarded) {
    const Ref<Node> screen = Open("uiTestAd");
    const Ref<Node> card = screen->Require("Body/Card");
    card->Require("uiTxtReward")->SetActive(rewarded);
    const int first = co_await WhenAny(CountDown(card, rewarded ? RewardedSeconds : InterstitialSeconds),
                                       Tapped(card->Require("uiBtnSkipAd")));
    co_await Close(screen);
    co_return first == 0;
}

Ref<Node> ShowTestBanner() {
    return Open("uiTestBanner");
}

Task<bool> ShowPurchaseSheet(std::string title, std::string price) {
    const Ref<Node> screen = Open("uiTestPurchase");
    const Ref<Node> sheet = screen->Require("Body/Sheet");
    sheet->Find<Text>("uiTxtProduct")->SetText(title);
    sheet->Find<Text>("uiTxtPrice")->SetText(price);
    // The order of the tasks matters: index 0 is the buy button, and 1 is the cancel button.
    const int first =
        co_await WhenAny(Tapped(sheet->Require("uiBtnTestBuy")), Tapped(sheet->Require("uiBtnTestCancel")));
    co_await Close(screen);
    co_return first == 0;
}

}  // namespace Desktop::PhoneScreens
