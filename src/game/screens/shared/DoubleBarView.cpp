/*
 * Moves the arrow with an endless tween and reads the factor back from its position at each
 * update. The cells under uiTxts and the entries of Doubles must match by index, and the listener
 * is called only when the factor differs from the last one.
 */
#include "game/screens/shared/DoubleBarView.h"

namespace HotFix {
namespace {

// One way; to and fro takes 2.4 s.
constexpr Seconds kSweepTime = 1200ms;

float LeftEdge(const Ref<Node>& cell) {
    return cell->LocalPosition().x - cell->Size().x / 2;
}

float RightEdge(const Ref<Node>& cell) {
    return cell->LocalPosition().x + cell->Size().x / 2;
}

}  // namespace

void DoubleBarView::RunDoubleAni() {
    const Ref<Node> first = _uiTxts->Child(0), last = _uiTxts->Child(_uiTxts->ChildCount() - 1);
    const Vec3 firstPlace = first->LocalPosition();
    _uiArrow->SetLocalPosition({LeftEdge(first), firstPlace.y + _uiArrow->LocalPosition().y, firstPlace.z});
    _doubleAni = _uiArrow->LocalMoveXTo(RightEdge(last), kSweepTime)
                     .SetEase(Ease::Linear)
                     .SetLoops(kForever, LoopType::Yoyo)
                     .OnStart({this, [this] { _uiArrow->SetActive(true); }})
                     .OnUpdate({this, &DoubleBarView::ReadArrow});
}

void DoubleBarView::ReadArrow() {
    // The arrow turns on the far edge of the last cell; a video watched there must not pay nothing.
    const float end = RightEdge(_uiTxts->Child(_uiTxts->ChildCount() - 1));
    const float x = std::min(_uiArrow->LocalPosition().x, end - 1);
    int factor = 1;
    for (size_t index = 0; const Ref<Node>& cell : _uiTxts->Children()) {
        // The right edge is left out, so that touching neighbours never both match. A last cell at
        // 300 with a width of 100 spans 250 to 350, and an arrow at 350 is read as 349.
        if (x >= LeftEdge(cell) && x < RightEdge(cell)) factor = Doubles.at(index);
        ++index;
    }
    if (std::exchange(_doubleNum, factor) != factor) _onValueChange(factor);
}

void DoubleBarView::Dispose() {
    UIBaseView::Dispose();
    // The sweep has no end of its own, so it is killed here.
    StopDoubleAni();
    _onValueChange = nullptr;
}

}  // namespace HotFix
