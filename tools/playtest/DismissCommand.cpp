// Gets a script past the pop-ups that greet a player.
#include "framework/views/UIDialogManager.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Nodes.h"

namespace Playtest {
namespace {

using VFramework::HotFix::UIDialogManager;

Ref<Node> CloseButtonOf(const Ref<Node>& dialog) {
    for (const Ref<Node>& node : ActiveNodes()) {
        if (node->Name().find("Close") != std::string::npos && node->IsWithin(dialog) && IsTappable(node)) return node;
    }
    return nullptr;
}

Json Dismiss(Driver& driver, const Arguments&) {
    constexpr int kMostTries = 80;
    Json closed = Json::array();
    // Each try lets 15 frames pass before it looks, so 80 tries give the pop-ups at least 20
    // seconds of game time to appear, finish and go.
    for (int tries = 0; tries < kMostTries; ++tries) {
        driver.Wait(0.25f);
        const auto dialog = UIDialogManager::Instance().CurrentView();
        if (!dialog) return closed;
        // A dialog that is still playing counts as having no button, so the loop waits for it
        // instead of tapping. One that stays open after its tap is tapped and listed again.
        const Ref<Node> button = dialog->IsPlaying ? nullptr : CloseButtonOf(dialog->Root);
        if (!button) continue;
        closed.push_back(dialog->Root->Name());
        driver.Tap(CentreOf(*button));
    }
    Fail("a dialog is still open after closing {}", closed.dump());
}

const Command kDismiss{"dismiss", "", Dismiss};

}  // namespace
}  // namespace Playtest
