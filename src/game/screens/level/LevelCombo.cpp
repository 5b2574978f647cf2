/*
 * Counts triples popped in quick succession and turns them into stars that fly to the top bar.
 * ScoreTriple raises the combo and restarts its countdown, then awards as many stars as the combo
 * now stands at. If the countdown runs out, the combo falls back to 0. The star total is raised by
 * a timer, while the number on screen follows as the flying stars arrive.
 */
#include "game/screens/level/LevelCombo.h"

#include "core/util/MotionExtensions.h"
#include "game/config/ConfigMgr.h"
#include "game/level/piece/BalloonPool.h"
#include "game/screens/level/LevelScene.h"

namespace HotFix {
namespace {

/// The entry for this combo; the last one serves all higher combos.
template <class List>
auto ForCombo(const List& list, int combo) {
    // In a list of five, combo 3 reads index 3 and combo 7 reads index 4. The list must hold at
    // least one entry.
    return list.at(std::min(static_cast<size_t>(combo), list.size() - 1));
}

void Shuffle(std::vector<Vec3>& points) {
    for (int i = static_cast<int>(points.size()) - 1; i > 0; --i) std::swap(points[i], points[Random::Range(0, i + 1)]);
}

}  // namespace

void LevelCombo::ParseComponent() {
    for (size_t i = 0; i < _comboEffects.size(); ++i)
        _comboEffects[i] = _uiStar->Require(Format("eff_combo_{0}", i + 1));
}

void LevelCombo::Reset() {
    KillComboAni();
    HideCombo();
    SetStarNumber(false);
}

void LevelCombo::ScoreTriple(std::vector<Vec3> positions) {
    // Must come first, as the stars are counted from the raised combo: the third triple in a row
    // brings three.
    DoCombo();
    DoFlyStars(Control().Combo, std::move(positions));
}

// ---- The combo

void LevelCombo::DoCombo() {
    // The old countdown has to go, or its end would reset the combo that was just raised.
    KillComboAni();
    const int combo = ++Control().Combo;
    _uiCombo->SetActive(combo > 1);
    PlayComboEffects(combo);

    const Ref<Node> label = _uiTxtCombo->GetNode();
    _uiTxtCombo->SetText(Format("X{0}", combo));
    label->SetLocalScale({1.5f, 1.5f, 1});
    label->ScaleTo(1.f, 500ms).SetEase(Ease::OutBack);

    _comboBG->SetActive(true);
    _uiBarCombo->SetFillAmount(1);
    _comboAni = _uiBarCombo->FillTo(0, ForCombo(Config().cfgTConstant.ComboCountdown, combo))
                    .SetEase(Ease::Linear)
                    .OnComplete({this, &LevelCombo::EndCombo});
    // A triple can finish popping during a pause; its countdown then starts halted.
    if (Window().IsPaused()) PauseComboAni();
    SoundExtend::PlaySound(ForCombo(SoundId::Combo, combo));
}

void LevelCombo::PlayComboEffects(int combo) const {
    for (const IntList& row : Config().cfgTConstant.ComboEffectCfg) {
        // A row holds the lowest combo, the highest combo and the effect's number, with both
        // limits included. The row 2, 4, 1 shows the first effect for combos 2 to 4. Numbers
        // outside 1 to 3 fall to the last effect.
        if (combo < row.at(0) || combo > row.at(1)) continue;
        const int number = row.at(2);
        const Ref<Node>& effect = number >= 1 && number <= 3 ? _comboEffects[number - 1] : _comboEffects.back();
        // Switching it off and on restarts an effect that is still showing from the previous
        // triple.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void LevelCombo::KillComboAni() {
    _uiTxtCombo->GetNode()->KillTweens();
    _comboAni.Kill();
}

void LevelCombo::EndCombo() {
    Control().Combo = 0;
    HideCombo();
}

void LevelCombo::HideCombo() {
    _uiCombo->SetActive(false);
    _comboBG->SetActive(false);
    _uiBarCombo->SetFillAmount(0);
    for (const Ref<Node>& effect : _comboEffects) effect->SetActive(false);
}

// ---- The stars

Task<> LevelCombo::DoFlyStars(int count, std::vector<Vec3> positions) {
    co_await Within(Play().Token());
    _starsOnTheWay += count;
    // Takes the stars off the count however the coroutine ends, also when the play stops during
    // the delay.
    const ScopeExit arrived([this, count] { _starsOnTheWay -= count; });
    Shuffle(positions);
    // One star flies from each popped balloon whatever the count is, so a combo of 5 still shows
    // three. The shuffle varies which balloon's star goes first.
    for (int i = 0; i < TripleSize; ++i) FlyStar(positions.at(i), i);
    co_await Delay(500ms);
    Control().StarNum += count;
    Control().WriteArchiveLevelData(false);
}

void LevelCombo::FlyStar(Vec3 from, int index) {
    const Vec3 start = Window().Scene().WorldPositionToUIWorldPosition(from);
    const Ref<Node> star = BalloonPool::Instance().GetStar(_uiStar);
    star->SetPosition(start);
    star->SetLocalScale({0.5f, 0.5f, 1});
    star->SetActive(true);
    Play()
        .Own(FlyToTopBar(star, start, _uiIStarImg->Position(), index))
        .OnComplete({this, &LevelCombo::OnStarArrived})
        .OnKill([star] {
            if (star) BalloonPool::Instance().RecycleStar(star);
        });
}

Tween LevelCombo::FlyToTopBar(const Ref<Node>& node, Vec3 start, Vec3 end, int order) {
    const float side = Random::Value() > 0.5f ? 1 : -1;
    const auto scatter = [] { return Random::Range(-0.3f, 0.3f); };
    // The side flips both control points together. For side 1 the star swings 1.2 to 1.8 to the
    // left while it rises, then nears its goal from the lower right; for -1 the path is mirrored.
    const Vec3 out{start.x + side * (scatter() - 1.5f), start.y + 2 + scatter(), 0};
    const Vec3 in{end.x + side * (scatter() + 1.5f), end.y - 2 + scatter(), 0};

    const IntList& milliseconds = Config().cfgTConstant.StarFlyTime;
    const float least = static_cast<float>(milliseconds.at(0)) / 1000;
    // Divides the configured span among three stars and turns it into seconds. For 400 and 700 the
    // step is 0.1, so the star of order 0 takes 0.4 to 0.5 seconds and that of order 2 takes 0.6
    // to 0.7.
    const float step = static_cast<float>(milliseconds.at(1) - milliseconds.at(0)) / 3000;
    const float duration = least + step * (static_cast<float>(order) + Random::Value());
    return MotionExtensions::DoBezier(node, duration, start, out, in, end);
}

void LevelCombo::OnStarArrived() {
    SetStarNumber(true);
    _uiIStarImg->ScaleTo(1.1f, 15ms).SetEase(Ease::InCubic);
    _uiIStarImg->ScaleTo(1.f, 15ms).SetEase(Ease::OutCubic).SetDelay(150ms);
}

void LevelCombo::SetStarNumber(bool isAnim) {
    _starTween.Kill();
    if (!isAnim) return ShowStars(Control().StarNum);
    // Counts on from the number last shown, so a star that arrives during a count carries it on
    // without a jump.
    _starTween = Tween::IntValue(_shownStars, Control().StarNum, 200ms, {this, &LevelCombo::ShowStars}).SetLink(this);
}

void LevelCombo::ShowStars(int stars) {
    _shownStars = stars;
    _uiStarValue->SetText(std::to_string(stars));
}

}  // namespace HotFix
