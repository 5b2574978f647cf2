/*
 * Reload builds the rows once through Create or refills the ones already there; after that,
 * scrolling drives Recycle. Recycle turns the distance travelled since _lastPosition into row
 * steps, and NextItem or PreviousItem either shifts the spare-row counters or moves a row from one
 * end of _itemsList to the other and refills it through ItemLoaded. The deque stays in
 * top-to-bottom order, and _lastItemIndex is the Index of its last row. A null _scrollRect marks a
 * list that is not built.
 */
#include "framework/views/ListView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace VFramework::HotFix {
namespace {

constexpr int kSpareRows = 2;

void StretchAlongTop(Node& node, float height) {
    node.SetAnchors({0, 1}, {1, 1});
    node.SetSizeDelta({0, height});
}

}  // namespace

void ListItemBase::SetAlpha(float alpha) {
    const Ref<CanvasGroup> group = Root->GetOrAddComponent<CanvasGroup>();
    group->alpha = alpha;
    group->blocksRaycasts = alpha > 0;
}

void ListItemBase::AddView(const Ref<Node>& view, const Ref<Node>& parent) {
    view->SetParent(parent);
    view->SetLocalScale(1);
    view->SetLocalPosition(Vec3(0));
    view->SetLocalEulerAngles(Vec3(0));
    // Needed for list rows, because Create hides the template before it is cloned.
    view->SetActive(true);
}

void ListView::Reload(int items, const Ref<ListItemBase>& templateRow, OnItemLoadedHandler handler, bool isKeep) {
    if (_scrollRect && !isKeep) TearDown();
    // Must follow TearDown, which clears onItemLoaded.
    onItemLoaded = std::move(handler);
    if (!_scrollRect) return Create(items, templateRow);
    SetTotal(items);
    // Walks a copy, so a handler that changes _itemsList, say by reloading, does not upset the
    // loop.
    for (const auto& item : std::deque(_itemsList)) ItemLoaded(item);
}

void ListView::Create(int items, const Ref<ListItemBase>& templateRow) {
    _scrollRect = GetComponent<ScrollRect>();
    if (!_scrollRect) return Log::Error("ScrollRect script not found!");
    _viewport = Root;
    _content = _scrollRect->Content();
    for (const Ref<Node>& child : _content->Children()) Engine::Destroy(child);
    _scrollRect->vertical = true;
    _scrollRect->horizontal = false;

    _itemSize = templateRow->Size().y;
    SetTotal(items);
    // A viewport of 500 with rows of 120 gives 4.17, rounded up to 5; with the spares that makes 7
    // rows, indices 0 to 6.
    _itemsVisible = CeilToInt(_viewport->Size().y / _itemSize);
    templateRow->Root->SetActive(false);
    for (int index = 0; index < _itemsVisible + kSpareRows; ++index) {
        ItemLoaded(_itemsList.emplace_back(CreateNewItem(templateRow, index)));
    }
    _lastItemIndex = RowCount() - 1;
    _itemsToRecycleBefore = 0;
    _itemsToRecycleAfter = kSpareRows;
    _scrollRect->onValueChanged.Add({this, &ListView::Recycle});
}

Ref<ListItemBase> ListView::CreateNewItem(const Ref<ListItemBase>& templateRow, int index) {
    const Ref<Node> instance = templateRow->Root->Clone(_content);
    ListItemBase::AddView(instance, _content);
    StretchAlongTop(*instance, _itemSize);
    // The half row leaves the top edge flush: with rows of 100, index 0 sits at -50 and index 2 at
    // -250.
    instance->SetAnchoredPosition({0, -_itemSize * (static_cast<float>(index) + 0.5f)});
    const Ref<ListItemBase> item = templateRow->Clone(instance);
    item->Index = index;
    return item;
}

void ListView::SetTotal(int items) {
    _itemsTotal = items;
    StretchAlongTop(*_content, _itemSize * static_cast<float>(items));
}

void ListView::ItemLoaded(const Ref<ListItemBase>& item) {
    if (!onItemLoaded) return;
    try {
        onItemLoaded(item);
        // Brings back a recycled row that was hidden while its index lay beyond the data.
        item->SetAlpha(1);
    } catch (const std::exception&) {
        item->SetAlpha(0);
    }
}

void ListView::Recycle(Vec2 normalizedPosition) {
    _scrollHandlers(normalizedPosition);
    const float position = _content->AnchoredPosition().y;
    if (!_lastPosition) {
        _lastPosition = position;
        return;
    }
    const bool backwards = *_lastPosition > position;
    // Only whole rows count. From 0 to 250 with rows of 100 makes two steps and moves
    // _lastPosition to 200, so the remaining 50 counts towards the next event.
    int steps = FloorToInt(std::abs(position - *_lastPosition) / _itemSize);
    if (steps == 0 && NeedsExtraStep(position, backwards)) steps = 1;
    for (; steps > 0; --steps) {
        backwards ? PreviousItem() : NextItem();
        *_lastPosition += backwards ? -_itemSize : _itemSize;
    }
}

// Less than a row's travel can still uncover an edge, when the direction has just changed.
bool ListView::NeedsExtraStep(float position, bool backwards) const {
    const float firstRow = position + _itemsList.front()->Root->LocalPosition().y;
    // With rows of 100, a first row at -250 and a position of 180 give -70, which is below -50, so
    // a row is fetched for the top. At position 0 or less there is nothing above to fetch.
    if (backwards) return position > 0 && firstRow < -0.5f * _itemSize;
    // With a viewport of 500 and rows of 120 the remainder is 20. A firstRow of 170 gives (170 +
    // 20 - 60) / 120 = 1.08, whose fraction is under 0.5, so a step is made; 150 gives 0.92 and
    // none.
    const float rows = (firstRow + std::fmod(_viewport->Size().y, _itemSize) - 0.5f * _itemSize) / _itemSize;
    return std::abs(std::fmod(rows, 1.0f)) < 0.5f && firstRow > _itemSize;
}

void ListView::NextItem() {
    // The first step down only turns the counters from 0 and 2 into 1 and 1, which keeps one spare
    // row on each side. At the end of the data no row moves either; the counters alone record the
    // step, so that PreviousItem can undo it.
    if (_itemsToRecycleBefore < SpareRowsASide() || _lastItemIndex >= _itemsTotal - 1) {
        ++_itemsToRecycleBefore;
        --_itemsToRecycleAfter;
        return;
    }
    const Ref<ListItemBase> item = _itemsList.front();
    // Placed from the current last row, so this has to happen before the deque changes.
    item->SetPosition({item->Position().x, _itemsList.back()->Position().y - _itemSize});
    item->Index = ++_lastItemIndex;
    item->Root->SetAsLastSibling();
    _itemsList.pop_front();
    _itemsList.push_back(item);
    ItemLoaded(item);
}

void ListView::PreviousItem() {
    // Mirrors NextItem: no row moves until a spare is due below, or once the top row already has
    // index 0.
    if (_itemsToRecycleAfter < SpareRowsASide() || _lastItemIndex <= RowCount() - 1) {
        ++_itemsToRecycleAfter;
        --_itemsToRecycleBefore;
        return;
    }
    const Ref<ListItemBase> item = _itemsList.back();
    item->SetPosition({item->Position().x, _itemsList.front()->Position().y + _itemSize});
    // With 7 rows and a last index of 7, the row gets index 0 and the last index drops to 6.
    // RowCount must still include this row, so the index is set before pop_back.
    item->Index = _lastItemIndex-- - RowCount();
    item->Root->SetAsFirstSibling();
    _itemsList.pop_back();
    _itemsList.push_front(item);
    ItemLoaded(item);
}

void ListView::ScrollToItem(int idx, float offset) {
    if (!_scrollRect) return;
    const float above = _itemSize * static_cast<float>(RoundToInt(_itemsVisible / 2.0));
    // With rows of 100 and 6 visible, row 10 gives 1000 - 300 = 700, while row 1 is held at 0. The
    // offset is added after these limits and is not limited itself.
    const float y = std::max(0.0f, std::min(_itemSize * static_cast<float>(idx), _content->Size().y) - above);
    MoveToLocation(y + offset, 200ms);
}

void ListView::ScrollToNextItem() {
    if (!_scrollRect) return;
    const float next = _content->AnchoredPosition().y + _itemSize;
    // Moves only while content remains below the viewport after the step: with a height of 1000
    // and a viewport of 500, a next position of 400 is taken and 500 is not.
    if (_content->Size().y > next + _viewport->Size().y) MoveToLocation(next, 500ms);
}

void ListView::MoveToLocation(float location, Seconds duration) {
    if (_scrollRect) _content->AnchorMoveYTo(location, duration);
}

void ListView::TearDown() {
    if (const Ref<ScrollRect> scrollRect = std::exchange(_scrollRect, nullptr)) {
        // Cleared before the content jumps back to the top, so the jump cannot set off Recycle on
        // rows about to be destroyed.
        scrollRect->onValueChanged.Clear();
        if (_content) _content->SetAnchoredPosition({_content->AnchoredPosition().x, 0});
    }
    for (const auto& item : std::exchange(_itemsList, {})) Destroy(item);
    onItemLoaded = nullptr;
    _lastPosition.reset();
}

void ListView::Dispose() {
    TearDown();
    // Scroll handlers outlive the TearDown of a Reload and are dropped only here.
    _scrollHandlers.Clear();
    onItemSelected = nullptr;
    UIBaseView::Dispose();
}

}  // namespace VFramework::HotFix
