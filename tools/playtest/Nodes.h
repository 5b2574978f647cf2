/// The scene as a script sees it: active nodes by the end of their path, and what a tap on them would do.
#pragma once

#include "engine/scene/Node.h"

namespace Playtest {

using Engine::Node;
using Engine::Ref;

/// Every active node, what is drawn on top last.
std::vector<Ref<Node>> ActiveNodes();
/// The topmost active node whose path ends in `pattern`, where `//` stands for any steps. Empty when there is none.
Ref<Node> FindShown(std::string_view pattern);
/// As FindShown, but throws when there is none.
Ref<Node> RequireShown(std::string_view pattern);

/// The middle of the node's rectangle on the screen.
Engine::Vec2 CentreOf(const Node& node);
/// Why a tap on the node's centre would not be the node's; nothing when it would.
std::optional<std::string> TapObstacle(const Ref<Node>& node);
/// It answers taps now, and a tap on its centre reaches it.
bool IsTappable(const Ref<Node>& node);
/// The text on the node itself.
std::optional<std::string> OwnText(const Node& node);

}  // namespace Playtest
