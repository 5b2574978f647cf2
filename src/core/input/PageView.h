#pragma once

#include "core/Prelude.h"
#include "engine/ui/ScrollRect.h"

namespace VFramework::Core {

/// Makes the horizontal scroll view on its node come to rest on whole pages, at most one page on for each drag.
class PageView : public PointerHandler {
public:
    RECORD_EXTENDS(PageView, PointerHandler);
    /// The paths of the pages that the template holds.
    FIELD(StringList, pages);
    /// The glide after a drag lasts 1 / smooting seconds.
    FIELD(float, smooting, 4);
    /// How much further than the drag itself a release is taken to reach.
    FIELD(float, sensitivity, 1);

    Event<int> OnPageChanged;

    void PageTo(int index);
    /// Changes the current page without scrolling.
    void SetPageIndex(int index);
    void AddPage(const Ref<Node>& node, bool update);
    /// Lays the pages out and works out where they snap.
    void UpdatePage();

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Drag; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { OnPageChanged.Clear(); }
    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    Ref<ScrollRect> Scroll() const;
    void LayOutPages();

    std::vector<Ref<Node>> _pages;
    std::vector<float> _posList;
    int _currentPageIndex = -1;
    bool _isDrag = false;
    bool _stopMove = true;
    float _startDragHorizontal = 0;
    float _targetHorizontal = 0;
    float _glideTime = 0;
};

}  // namespace VFramework::Core
