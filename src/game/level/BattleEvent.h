/// The names of the events by which the rules and the balloons tell the level screen what to show.
#pragma once

namespace HotFix {

struct BattleEvent {
    // On the UI bus, under BattleEvent, with the slot's index.
    static constexpr auto ShowBalloonToSlotBackGroundEffect = "showSlotBackGroudEffect";
    static constexpr auto ShowSortSlotBackGroundEffect = "showSortSlotBackGroundEffect";
    static constexpr auto SlotShadowActiveShow = "slotShadowActiveShow";
    static constexpr auto SlotShadowActiveHide = "slotShadowActiveHide";

    // On the global bus, without a payload.
    static constexpr auto StartTimeFreeze = "startTimeFreeze";
    static constexpr auto TimeFreezeChange = "timeFreezeChange";
    static constexpr auto StopTimeFreeze = "endTimeFreeze";
    static constexpr auto GameAddTime = "gameAddTime";
};

}  // namespace HotFix
