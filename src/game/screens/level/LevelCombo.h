/// The combo and the stars it earns. Each triple raises the combo and is worth that many stars; the combo ends when
/// its bar runs out before the next triple.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class LevelCombo : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// No combo, and the play's stars.
    void Reset();
    /// Counts a triple: the combo rises, and its stars fly from these points of the 3D scene, of which there are at
    /// least three.
    void ScoreTriple(std::vector<Vec3> positions);
    /// Stars of triples already scored that are still flying to the counter, and so not yet in the play's `StarNum`.
    int StarsOnTheWay() const { return _starsOnTheWay; }

    void PauseComboAni() const { _comboAni.Pause(); }
    void ResumeComboAni() const { _comboAni.Play(); }
    void KillComboAni();

    /// The flight of something that is collected into the top bar, between two world points of the interface. Each
    /// higher `order` takes a little longer.
    static Tween FlyToTopBar(const Ref<Node>& node, Vec3 start, Vec3 end, int order);

private:
    void ParseComponent() override;
    void DoCombo();
    void PlayComboEffects(int combo) const;
    void EndCombo();
    void HideCombo();
    Task<> DoFlyStars(int count, std::vector<Vec3> positions);
    void FlyStar(Vec3 from, int index);
    void OnStarArrived();
    void SetStarNumber(bool isAnim);
    void ShowStars(int stars);

    Bound<Node> _uiStar{this, "uiSafeArea/uiTop/uiStar"};
    Bound<Node> _uiIStarImg{this, "uiSafeArea/uiTop/uiStar/Image/uiIStarImg"};
    Bound<Text> _uiStarValue{this, "uiSafeArea/uiTop/uiStar/uiStarValue"};
    Bound<Node> _comboBG{this, "uiSafeArea/uiTop/uiStar/Image/ComboBG"};
    Bound<Image> _uiBarCombo{this, "uiSafeArea/uiTop/uiStar/Image/ComboBG/uiBarCombo"};
    Bound<Node> _uiCombo{this, "uiSafeArea/uiTop/uiStar/Image/uiCombo"};
    Bound<Text> _uiTxtCombo{this, "uiSafeArea/uiTop/uiStar/Image/uiCombo/uiTxtCombo"};
    std::array<Ref<Node>, 4> _comboEffects;

    Tween _comboAni, _starTween;
    int _shownStars = 0;
    int _starsOnTheWay = 0;
};

}  // namespace HotFix
