#include "engine/ui/LoopList.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

constexpr float kSnapResponse = 8;  // a second
constexpr float kSlowestSnap = 30;

}  // namespace

REGISTER_COMPONENT(LoopList);

Ref<ScrollRect> LoopList::Scroll() const {
    return GetNode()->GetOrAddComponent<ScrollRect>();
}

bool LoopList::IsDragging() const {
    return Scroll()->IsDragging();
}

Vec2 LoopList::NormalizedPosition() const {
    return Scroll()->NormalizedPosition();
}

void LoopList::Init(int itemCount, Provider provider) {
    RecycleAll();
    const auto content = Scroll()->Content();
    const float edge = bottomToTop ? 0 : 1;
    content->SetAnchors({content->AnchorMin().x, edge}, {content->AnchorMax().x, edge});
    content->SetPivot({content->Pivot().x, edge});
    float tallest = 1;
    for (const auto& child : content->Children()) {
        if (!child->GetComponent<LoopListItem>()) _templates[child->Name()] = child;
        tallest = std::max(tallest, child->Size().y);
        child->SetActive(false);
    }
    _provider = std::move(provider);
    _extents.assign(static_cast<size_t>(std::max(itemCount, 0)), tallest + spacing);
    MovePanelToItemIndex(0, 0);
}

Ref<LoopListItem> LoopList::NewItem(const std::string& templateName) {
    // The item that showed this index last comes first, so that a refresh leaves each row on its own node.
    auto spare = _spare.end();
    for (auto item = _spare.begin(); item != _spare.end(); ++item) {
        if ((*item)->_template == templateName && (spare == _spare.end() || (*item)->_index == _requested))
            spare = item;
    }
    Ref<LoopListItem> item;
    if (spare != _spare.end()) {
        item = *spare;
        _spare.erase(spare);
    } else {
        const auto source = _templates.find(templateName);
        if (source == _templates.end()) throw std::runtime_error("the list has no item template " + templateName);
        item = source->second->Clone(Scroll()->Content())->AddComponent<LoopListItem>();
        item->_template = templateName;
    }
    item->_index = _requested;
    item->GetNode()->SetActive(true);
    return item;
}

Ref<LoopListItem> LoopList::ShownItem(int index) const {
    const auto found = std::ranges::find(_shown, index, &LoopListItem::Index);
    return found != _shown.end() ? *found : nullptr;
}

void LoopList::RefreshAllShownItems() {
    const int first = _shown.empty() ? 0 : _shown.front()->Index(), count = static_cast<int>(_shown.size());
    RecycleAll();
    for (int index = first; index < first + count && Show(index, false);) ++index;
    Cover();
}

void LoopList::MovePanelToItemIndex(int index, float offset) {
    index = std::clamp(index, 0, std::max(ItemCount() - 1, 0));
    Scroll()->StopMovement();
    _snap.reset();
    // Showing items replaces guessed heights, which can move the ends of the list: aim until it holds.
    for (float aimed = NAN; aimed != Reachable(StartOf(index) - offset);) {
        aimed = Reachable(StartOf(index) - offset);
        SetPosition(aimed);
        Cover();
    }
}

void LoopList::SetSnapTarget(int index, float maxSpeed) {
    _snap = Snap{std::clamp(index, 0, std::max(ItemCount() - 1, 0)), maxSpeed};
}

float LoopList::Position() const {
    return Scroll()->Content()->AnchoredPosition().y * Direction();
}

void LoopList::SetPosition(float position) {
    const auto content = Scroll()->Content();
    content->SetAnchoredPosition({content->AnchoredPosition().x, position * Direction()});
}

float LoopList::ViewSize() const {
    return Scroll()->Viewport()->Size().y;
}

float LoopList::StartOf(int index) const {
    return std::accumulate(_extents.begin(), _extents.begin() + index, 0.f);
}

float LoopList::Reachable(float position) const {
    return std::max(0.f, std::min(position, StartOf(ItemCount()) - spacing - ViewSize()));
}

void LoopList::Cover() {
    const auto from = [&] { return Position() - margin; };
    const auto to = [&] { return Position() + ViewSize() + margin; };
    while (!_shown.empty() && StartOf(_shown.front()->Index() + 1) < from()) Recycle(_shown.front());
    while (!_shown.empty() && StartOf(_shown.back()->Index()) > to()) Recycle(_shown.back());
    if (_shown.empty() && ItemCount() > 0) {
        int first = 0;
        while (first + 1 < ItemCount() && StartOf(first + 1) <= Position()) ++first;
        Show(first, false);
    }
    if (!_shown.empty()) {
        int next = _shown.back()->Index() + 1, previous = _shown.front()->Index() - 1;
        while (next < ItemCount() && StartOf(next) < to() && Show(next, false)) ++next;
        while (previous >= 0 && StartOf(previous + 1) > from() && Show(previous, true)) --previous;
    }
    Place();
}

bool LoopList::Show(int index, bool keepLater) {
    _requested = index;
    const Ref<LoopListItem> item = _provider(*this, index);
    if (!item) return false;
    _shown.insert(keepLater ? _shown.begin() : _shown.end(), item);
    const float extent = item->GetNode()->Size().y + spacing;
    const float growth = extent - std::exchange(_extents.at(static_cast<size_t>(index)), extent);
    if (keepLater) Scroll()->Shift({0, growth * Direction()});
    return true;
}

void LoopList::Recycle(Ref<LoopListItem> item) {
    std::erase(_shown, item);
    item->GetNode()->SetActive(false);
    _spare.push_back(std::move(item));
}

void LoopList::RecycleAll() {
    while (!_shown.empty()) Recycle(_shown.back());
}

void LoopList::Place() {
    const auto content = Scroll()->Content();
    content->SetSizeDelta({content->SizeDelta().x, std::max(StartOf(ItemCount()) - spacing, 0.f)});
    const float edge = content->Pivot().y;
    for (const auto& item : _shown) {
        const auto node = item->GetNode();
        node->SetAnchors({node->AnchorMin().x, edge}, {node->AnchorMax().x, edge});
        const float y = -StartOf(item->Index()) * Direction() + (node->Pivot().y - edge) * node->Size().y;
        node->SetAnchoredPosition({node->AnchoredPosition().x, y});
    }
}

void LoopList::Glide() {
    if (!_snapEnabled || !_snap || IsDragging()) return;
    Scroll()->StopMovement();
    const float left = Reachable(StartOf(std::min(_snap->index, ItemCount()))) - Position();
    const float speed = std::min(std::max(std::abs(left) * kSnapResponse, kSlowestSnap), _snap->maxSpeed);
    const float step = std::min(std::abs(left), speed * Time::Delta());
    SetPosition(Position() + std::copysign(step, left));
    if (step == std::abs(left)) _snap.reset();
}

void LoopList::OnBeginDrag(const PointerEvent&) {
    _snap.reset();
    onBeginDrag();
}

void LoopList::LateUpdate() {
    if (_provider) Cover();
}

void LoopList::OnDestroy() {
    onBeginDrag.Clear();
    _provider = nullptr;
    _templates.clear();
    _shown.clear();
    _spare.clear();
}

}  // namespace Engine
