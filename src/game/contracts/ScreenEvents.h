/// The events that the managers exchange with screens. They travel on the UI bus under the screen's class name, so the
/// screen may just as well use UIEvent with the event's Name.
#pragma once

#include "framework/events/UIEvent.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

class UIBalloonChallengeView;
class UIFireworkRushView;
class UIModifyNameView;
class UIVideoRewardView;

template <class View>
struct ScreenEvent {
    const char* Name;

    void Dispatch() const { UIEvent::DispatchEvent<View>(Name); }
    void AddListener(EventListener listener) const { UIEvent::AddEventListener<View>(Name, std::move(listener)); }
    void RemoveListener(const EventListener& listener) const { UIEvent::RemoveEventListener<View>(Name, listener); }
};

struct ScreenEvents {
    // Each asks its screen to redraw.
    static constexpr ScreenEvent<UIBalloonChallengeView> BalloonChallenge{"EVENT_BALLOONCHALLENGE"};
    static constexpr ScreenEvent<UIFireworkRushView> Firework{"EVENT_FIREWORK"};
    static constexpr ScreenEvent<UIVideoRewardView> VideoRewardRefresh{"EVENT_REFRESH"};

    /// Sent by the rename dialog once the new name is stored.
    static constexpr ScreenEvent<UIModifyNameView> ModifyName{"EVENT_MODIFY_NAME"};
};

}  // namespace HotFix
