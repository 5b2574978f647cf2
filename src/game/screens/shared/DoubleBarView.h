/// A chest's bonus bar: an arrow sweeps to and fro over cells of multipliers, and the listener hears each new one.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class DoubleBarView : public UIBaseView {
public:
    /// The cells, from left to right.
    static constexpr std::array Doubles{2, 3, 4, 5, 4, 3, 2};

    /// The multiplier under the arrow; 1 where there is no cell.
    int DoubleFactor() const { return _doubleNum; }
    /// Replaces the listener.
    void AddValueChangeListener(Action<int> action) { _onValueChange = std::move(action); }

    void RunDoubleAni();
    void PauseDoubleAni() { _doubleAni.Pause(); }
    void PlayDoubleAni() { _doubleAni.Play(); }
    /// The factor stays as it is.
    void StopDoubleAni() { _doubleAni.Kill(); }

    void Dispose() override;

private:
    void ReadArrow();

    Bound<Node> _uiArrow{this, "uiArrow"};
    Bound<Node> _uiTxts{this, "uiTxts"};
    int _doubleNum = 1;
    Tween _doubleAni;
    Action<int> _onValueChange;
};

}  // namespace HotFix
