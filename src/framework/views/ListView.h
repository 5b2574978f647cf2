// A long vertical list that has only as many rows as fit its viewport, and two more. Rows that scroll out at one end
// come back at the other with a new index and are filled again by the owner.
#pragma once

#include "framework/views/UIBaseView.h"

namespace Engine {
class ScrollRect;
}

namespace VFramework::HotFix {

class ListItemBase : public UIBaseView {
public:
    /// A new row of the same class, bound to `instance`.
    virtual Ref<ListItemBase> Clone(const Ref<Node>& /*instance*/) { return nullptr; }

    /// An invisible row takes no taps either.
    void SetAlpha(float alpha);
    Vec2 Size() const { return Root->Size(); }
    Vec2 Position() const { return Root->AnchoredPosition(); }
    void SetPosition(Vec2 position) { Root->SetAnchoredPosition(position); }
    /// Puts `view` under `parent` in its resting pose and shows it.
    static void AddView(const Ref<Node>& view, const Ref<Node>& parent);

    int Index = 0;
};

/// The base of a row class, which gives it its Clone: `class RankRow : public ListItem<RankRow>`.
template <class Row>
class ListItem : public ListItemBase {
public:
    Ref<ListItemBase> Clone(const Ref<Node>& instance) override { return Bind<Row>(instance); }
};

/// Bound to the node that carries the scroll rectangle.
class ListView : public UIBaseView {
public:
    /// Fills a row for its Index. It throws for an index beyond the data (use `at`), which hides that row.
    using OnItemLoadedHandler = Action<const Ref<ListItemBase>&>;

    /// Builds the list from the template row, or with `isKeep` refills the rows of a built list where they are.
    void Reload(int items, const Ref<ListItemBase>& templateRow, OnItemLoadedHandler handler, bool isKeep = true);

    /// Brings the row to about the middle of the viewport.
    void ScrollToItem(int idx, float offset = 0);
    void ScrollToNextItem();
    void MoveToLocation(float location, Seconds duration = 300ms);
    /// Runs at each change of position, before rows are recycled.
    void AddScrollHandler(Action<Vec2> handler) { _scrollHandlers.Add(std::move(handler)); }
    void ItemSelected(const Ref<ListItemBase>& item) const { onItemSelected(item); }
    /// From top to bottom.
    const std::deque<Ref<ListItemBase>>& Items() const { return _itemsList; }

    void Dispose() override;

    OnItemLoadedHandler onItemLoaded, onItemSelected;

private:
    void Create(int items, const Ref<ListItemBase>& templateRow);
    Ref<ListItemBase> CreateNewItem(const Ref<ListItemBase>& templateRow, int index);
    void TearDown();
    void SetTotal(int items);
    void ItemLoaded(const Ref<ListItemBase>& item);
    void Recycle(Vec2 normalizedPosition);
    bool NeedsExtraStep(float position, bool backwards) const;
    void NextItem();
    void PreviousItem();
    int RowCount() const { return static_cast<int>(_itemsList.size()); }
    int SpareRowsASide() const { return (RowCount() - _itemsVisible) / 2; }

    Ref<ScrollRect> _scrollRect;
    Ref<Node> _viewport, _content;
    std::deque<Ref<ListItemBase>> _itemsList;
    Event<Vec2> _scrollHandlers;
    float _itemSize = 0;
    std::optional<float> _lastPosition = 0;  // where the last step was counted; none after a tear-down
    int _itemsTotal = 0, _itemsVisible = 0;
    int _itemsToRecycleBefore = 0, _itemsToRecycleAfter = 0;
    int _lastItemIndex = 0;
};

}  // namespace VFramework::HotFix
