/// What a phone would put over the game, drawn with the kit on a canvas above everything else. The two full-screen
/// ones take all input until they end.
#pragma once

#include "app/desktop/StandIns.h"
#include "engine/scene/Node.h"

namespace Desktop::PhoneScreens {

/// True when the ad ran to its end, false when the player skipped it.
Task<bool> ShowTestAd(bool rewarded);
/// Stays until the node is destroyed.
Ref<Node> ShowTestBanner();
/// True when the player buys.
Task<bool> ShowPurchaseSheet(std::string title, std::string price);

}  // namespace Desktop::PhoneScreens
