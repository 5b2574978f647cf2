/// What several of the dialogs around a level do alike.
#pragma once

#include "game/contracts/LevelParams.h"
#include "game/screens/Prelude.h"

namespace HotFix::LevelDialogs {

/// "Level 12", or the name of the daily challenge.
std::string Title(LevelType type, int level);
/// The bare word, for buttons that put a number after it.
std::string LevelWord();

/// Tells analytics of the life, finite or not, that leaving a level has cost.
void ReportLostHeart(ItemPlacement placement, int level);
/// Draws the curtain that leads home from a won level.
void GoHomeAfterWin(LevelType type);

/// Switches the node's animator, if it has one, off so that it no longer holds the nodes that it moved.
void StopAnimator(const Ref<Node>& node);
/// Does so once the animator's state "in" has had its time, unless the node is gone by then.
Task<> StopAnimatorAfterOpening(Ref<Node> node);
inline constexpr auto kOpeningState = "in";

}  // namespace HotFix::LevelDialogs
