/*
 * Keeps a list of normalized scroll positions, one per page, and steers the scroll view to them.
 * `UpdatePage` rebuilds the list from the content's width and child count, so it must run after
 * pages change. `OnEndDrag` picks the target page and `Update` glides there frame by frame, while
 * `PageTo` jumps.
 */
#include "core/input/PageView.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace VFramework::Core {

REGISTER_COMPONENT(PageView);

Ref<ScrollRect> PageView::Scroll() const {
    return GetComponent<ScrollRect>();
}

void PageView::Awake() {
    _pages.clear();
    for (const std::string& path : pages) _pages.push_back(GetNode()->Require(path));
    UpdatePage();
}

void PageView::AddPage(const Ref<Node>& node, bool update) {
    node->SetParent(Scroll()->Content());
    node->SetLocalScale(1);
    node->SetLocalPosition(Vec3(0));
    node->SetLocalEulerAngles(Vec3(0));
    node->SetActive(true);
    _pages.push_back(node);
    // Passing false lets a caller add several pages and lay them out once, with the last.
    if (update) UpdatePage();
}

void PageView::UpdatePage() {
    if (!_pages.empty()) LayOutPages();
    const Ref<Node> content = Scroll()->Content();
    const float width = GetNode()->Size().x;
    _posList = {0};
    // The scroll range is the content less one view. Four pages in a view 100 wide give a content
    // of 400 and a range of 300, so the stops are 0, 0.33, 0.67 and 1.
    for (int i = 1; i < content->ChildCount() - 1; ++i) _posList.push_back(width * i / (content->Size().x - width));
    _posList.push_back(1);
}

void PageView::LayOutPages() {
    // The first page's size is taken for all of them.
    const Vec2 page = _pages.front()->Size();
    const float count = static_cast<float>(_pages.size());
    const Ref<Node> content = Scroll()->Content();
    content->SetSize({page.x * count, content->Size().y});
    for (size_t i = 0; i < _pages.size(); ++i)
        _pages[i]->SetLocalPosition({page.x * (i - count / 2 + 1), -page.y / 2, 0});
}

void PageView::PageTo(int index) {
    if (index < 0 || index >= std::ssize(_posList)) return Log::Warning("页码不存在");
    Scroll()->SetHorizontalNormalizedPosition(_posList[index]);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (std::exchange(_currentPageIndex, index) != index) OnPageChanged(index);
}

void PageView::OnBeginDrag(const PointerEvent&) {
    _isDrag = true;
    _startDragHorizontal = Scroll()->NormalizedPosition().x;
}

void PageView::OnEndDrag(const PointerEvent&) {
    const float position = Scroll()->NormalizedPosition().x;
    // With a sensitivity of 1, a drag from 0.33 to 0.45 reaches 0.57. Among four pages the nearest
    // stop is then 0.67, so a short drag already turns the page.
    const float reach = Clamp01(position + (position - _startDragHorizontal) * sensitivity);
    const auto nearest = std::ranges::min_element(_posList, {}, [reach](float snap) { return std::abs(snap - reach); });
    const int page =
        std::clamp(static_cast<int>(nearest - _posList.begin()), _currentPageIndex - 1, _currentPageIndex + 1);
    SetPageIndex(page);

    Scroll()->StopMovement();
    _targetHorizontal = _posList.at(page);
    _isDrag = _stopMove = false;
    _glideTime = 0;
}

void PageView::Update() {
    if (_isDrag || _stopMove) return;
    _glideTime += Time::Delta();
    const float t = _glideTime * smooting;
    // The step starts from the position already reached, not from where the drag ended. With the
    // default `smooting` of 4, `t` reaches 1 after 0.25 seconds, which ends the glide.
    Scroll()->SetHorizontalNormalizedPosition(Lerp(Scroll()->NormalizedPosition().x, _targetHorizontal, t));
    _stopMove = t >= 1;
}

}  // namespace VFramework::Core
