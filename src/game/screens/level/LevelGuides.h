/// Starts the one tutorial step that a level may open with: tapping, turning the board, a new booster or a new kind of
/// balloon. The level start waits until that step has ended.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class LevelGuides : public LevelPart {
public:
    using LevelPart::LevelPart;

    bool IsDue(const std::string& id) const;
    bool IsRunning() const { return !_guideId.empty(); }
    bool IsOverlayShown() const;
    /// Ends that guide if it is due.
    void FinishGuide(const std::string& id) const;

    /// Hides the count of a booster that this play is about to grant.
    void RefreshGuideUIState();
    /// Keeps the board from taps until the guide of such a booster is up. For after the input is bound.
    void HoldInputForGuide();
    /// True when it opened the introduction of a special balloon.
    Task<bool> StartGuide();

    /// False for a balloon that the tap guide does not allow.
    bool AllowsTap(const Ref<Balloon>& balloon) const;
    /// Tells the tap guide of a tap.
    void CheckGuide(const Ref<Balloon>& balloon) const;

private:
    struct BoosterGuide;

    void RegisterUIEvent() override;
    void OnStartGuide(const BaseEvent& event);
    void OnGuideEnd(const BaseEvent& event);
    const BoosterGuide* DueBoosterGuide() const;
    void StartTapGuide();
    void StartRotateGuide();
    Task<> StartBoosterGuide(BoosterGuide guide);
    bool StartIntroduction() const;
    Task<> UnlockNewPropsViewAni(ItemID item, int num);
    Task<> DoPropsCollectAni(ItemID item, int num);

    Bound<Node> _3DGameEvent{this, "Content/3DGameEvent"};
    Bound<Node> _aboveBar{this, "Content/SlotContent/AboveBar"};
    Bound<Node> _barHighlight{this, "Content/SlotContent/uiSlotPositions/Highlight"};
    std::string _guideId;
    BalloonList _listGuideBalloons;
};

}  // namespace HotFix
