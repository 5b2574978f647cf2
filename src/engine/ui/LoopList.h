/// A long vertical list that keeps only the items in and near its view. It sits beside a scroll rect, whose content
/// holds the item templates as children; items may differ in height. An item that leaves the view is used again.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class ScrollRect;

class LoopListItem : public Component {
public:
    int Index() const { return _index; }

private:
    friend class LoopList;

    int _index = -1;
    std::string _template;
};

class LoopList : public PointerHandler {
public:
    /// Fills an item from `NewItem` for the index. Its node's height is read afterwards.
    using Provider = Delegate<Ref<LoopListItem>(LoopList& list, int index)>;

    RECORD_EXTENDS(LoopList, PointerHandler);
    FIELD(bool, bottomToTop, false);  ///< index 0 is at the bottom
    FIELD(float, spacing, 0.f);
    FIELD(float, margin, 200.f);  ///< how far beyond the view items are kept

    Event<> onBeginDrag;

    void Init(int itemCount, Provider provider);
    int ItemCount() const { return static_cast<int>(_extents.size()); }
    /// For the provider: a spare item of this template, or a new one. Throws when there is no such template.
    Ref<LoopListItem> NewItem(const std::string& templateName);

    /// In index order.
    const std::vector<Ref<LoopListItem>>& ShownItems() const { return _shown; }
    /// Empty when that index is not shown.
    Ref<LoopListItem> ShownItem(int index) const;
    /// Asks the provider again for every shown index.
    void RefreshAllShownItems();
    /// Puts the item's leading edge `offset` from the viewport's, as far as the ends of the list allow.
    void MovePanelToItemIndex(int index, float offset);

    void SetSnapEnabled(bool enabled) { _snapEnabled = enabled; }
    /// While snapping is on, the list glides until this item leads the view, or until the player drags it.
    void SetSnapTarget(int index, float maxSpeed);

    bool IsDragging() const;
    Vec2 NormalizedPosition() const;
    Ref<ScrollRect> Scroll() const;

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Drag; }

private:
    struct Snap {
        int index;
        float maxSpeed;
    };

    // Distances run along the list, from the leading edge of index 0.
    float Direction() const { return bottomToTop ? -1 : 1; }
    float Position() const;
    void SetPosition(float position);
    float ViewSize() const;
    float StartOf(int index) const;
    float Reachable(float position) const;

    void Cover();
    /// With `keepLater` the items after this one stay where they are on screen, should its height be a surprise.
    bool Show(int index, bool keepLater);
    void Recycle(Ref<LoopListItem> item);
    void RecycleAll();
    void Place();
    void Glide();

    void OnBeginDrag(const PointerEvent& event) override;
    void Update() override { Glide(); }
    void LateUpdate() override;
    void OnDestroy() override;

    Provider _provider;
    std::vector<float> _extents;  ///< of each item with its spacing; a guess until it has been shown
    std::map<std::string, Ref<Node>> _templates;
    std::vector<Ref<LoopListItem>> _shown, _spare;
    int _requested = -1;
    bool _snapEnabled = false;
    std::optional<Snap> _snap;
};

}  // namespace Engine
