/*
 * Fills the two columns by two routes. Event icons are built from the activity table, drawn from a
 * shared pool where possible and returned to it at disposal. Offer icons are discarded and rebuilt
 * from the offer model's list, on request or on its event. Both routes wait for widgets to load,
 * so each guards against calls that arrive in the meantime.
 */
#include "game/screens/home/HomeIconColumns.h"

#include "core/resources/ResourceManager.h"
#include "engine/ui/Layout.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/offers/BundleDataModel.h"

namespace HotFix {
namespace {

constexpr int kNoHomeIcon = -1;  // TActivity::Type

// Reached through Single and not held by a view, so the icons can pass from one window to the
// next.
struct ActivityIconPool {
    std::deque<Ref<ActivityIconView>> icons;
};

Task<Ref<Node>> ConstructWidget(const std::string& name) {
    return ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/Componet/" + name));
}

}  // namespace

void HomeIconColumns::ParseComponentExt() {
    BundleDataModel& offers = BundleDataModel::Instance();
    Listen(offers, BundleEvent::RemoveBundleData, {this, &HomeIconColumns::OnBundleRemove});
    Listen(offers, BundleEvent::CreateBundleByGm, {this, &HomeIconColumns::RefreshBundleActivity});
}

Task<> HomeIconColumns::RefreshActivityIcons() {
    co_await WhileAlive(this);
    if (!_dictActivityIcon) co_await CreateActivityIcons();
    for (const auto& [type, icon] : *_dictActivityIcon) icon->CheckActivityStatus();
}

Task<> HomeIconColumns::CreateActivityIcons() {
    co_await WhileAlive(this);
    // The map is set before the first icon is awaited. A second refresh during the loading then
    // finds it present and checks the icons made so far, where it would otherwise create every
    // icon twice.
    _dictActivityIcon.emplace();
    for (const TActivity& row : Config().cfgTActivity) {
        const auto type = static_cast<EActivityType>(row.ID);
        if (row.Type == kNoHomeIcon || !GlobalMgr::ActivityMgr().GetActivity(type)) continue;

        const Ref<ActivityIconView> icon = co_await CreateActivityIcon(type);
        _dictActivityIcon->emplace(type, icon);
        icon->SetParent(icon->IsOnLeft() ? _activityIconLeft : _activityIconRight);
        // Each new icon takes index 1 and pushes the earlier ones down, so table rows A, B, C end
        // up as C, B, A.
        if (icon->Root && icon->IsOnLeft()) icon->Root->SetSiblingIndex(1);  // right under the level chest
    }
}

Task<Ref<ActivityIconView>> HomeIconColumns::CreateActivityIcon(EActivityType activityType) {
    auto& pool = Single<ActivityIconPool>().icons;
    Ref<ActivityIconView> icon;
    if (pool.empty()) {
        icon = Bind<ActivityIconView>(co_await ConstructWidget("uiActivityIcon"));
    } else {
        icon = pool.front();
        pool.pop_front();
    }
    // A pooled icon still carries the type of its last use, so the type is set for reused and new
    // icons alike.
    icon->SetActivityType(activityType);
    co_return icon;
}

void HomeIconColumns::RecycleActivityIcon(const Ref<ActivityIconView>& icon) {
    if (!icon || !icon->Root) return;
    icon->Recycle();
    // Detached from the column, the icon is not destroyed along with the window's nodes.
    icon->SetParent(nullptr);
    Single<ActivityIconPool>().icons.push_back(icon);
}

void HomeIconColumns::DisposeActivity() {
    if (!_dictActivityIcon) return;
    for (const auto& [type, icon] : *_dictActivityIcon) RecycleActivityIcon(icon);
    // Emptied so that a second call cannot put the same icons into the pool again. The map itself
    // stays set, so this view creates no further event icons.
    _dictActivityIcon->clear();
}

Task<> HomeIconColumns::RefreshBundleActivity() {
    co_await WhileAlive(this);
    // Each call takes a number. If call 2 starts while call 1 waits for a widget, call 1 finds 1
    // against 2 and gives its widget back.
    const int rebuild = ++_bundleRebuilds;
    RemoveAllBundleIcon();
    BundleDataModel& model = BundleDataModel::Instance();
    model.CheckCreateBundle();

    // Loops over a copy, because the model's list can change during the waits and invalidate the
    // iteration.
    for (const Ref<BundleData>& offer : std::vector(model.ListBundleData)) {
        const Ref<Node> root = co_await ConstructWidget("uiMainBundleItem");
        // While it loaded, a newer rebuild may have taken over or the offer may have ended.
        if (rebuild != _bundleRebuilds || std::ranges::count(model.ListBundleData, offer) == 0) {
            if (root) ResourceManager::CollectObj(root);
            continue;
        }
        const auto icon = Bind<BundleMainIconView>(root);
        if (!root) continue;
        icon->SetParent(_activityIconRight);
        icon->SetActive(true, {offer});
        _dictBundleIcon[offer->ID] = icon;
    }
}

void HomeIconColumns::OnBundleRemove(const BaseEvent& event) {
    const auto offer = event.EventObj().TryAs<Ref<BundleData>>();
    if (!offer) return;
    // The entry leaves the map before its icon is recycled. An offer whose icon is still loading
    // has no entry yet, and RefreshBundleActivity drops it once it is missing from the list.
    if (const auto entry = _dictBundleIcon.extract((*offer)->ID)) entry.mapped()->Recycle();
}

void HomeIconColumns::RemoveAllBundleIcon() {
    // The member is emptied first, so nothing that happens during recycling can disturb this loop.
    for (const auto& [id, icon] : std::exchange(_dictBundleIcon, {})) icon->Recycle();
}

Task<> HomeIconColumns::AdjustActivityIconScale() {
    co_await WhileAlive(this);
    Layout::Rebuild(_activityIconRight);
    Layout::Rebuild(_activityIconLeft);
    // The sizes are read only after the rebuilt layout has had two frames to settle.
    co_await DelayFrames(2);

    const float room = _activityAdapterRect->Size().y;
    const float tallest = std::max(_activityIconLeft->Size().y, _activityIconRight->Size().y);
    // With room for 900 and a taller column of 1200, both columns get 0.75. Columns that fit get 1
    // and are never enlarged.
    const float scale = tallest > room ? room / tallest : 1;
    _activityIconLeft->SetLocalScale(scale);
    _activityIconRight->SetLocalScale(scale);
}

}  // namespace HotFix
