/// The event and offer icons in the home page's two columns. Event icons are made once and then show or hide
/// themselves; offer icons are made anew each time. Bound to the page's safe area.
#pragma once

#include "game/screens/home/ActivityIconView.h"
#include "game/screens/home/BundleMainIconView.h"

namespace HotFix {

class HomeIconColumns : public UIBaseView {
public:
    Task<> RefreshActivityIcons();
    /// Brings the offers up to date and gives each an icon at the end of the right column.
    Task<> RefreshBundleActivity();
    /// Shrinks both columns alike until the taller one fits.
    Task<> AdjustActivityIconScale();
    /// Saves the event icons from the window's end, for the next window to use.
    void DisposeActivity();

private:
    void ParseComponentExt() override;
    Task<> CreateActivityIcons();
    static Task<Ref<ActivityIconView>> CreateActivityIcon(EActivityType activityType);
    static void RecycleActivityIcon(const Ref<ActivityIconView>& icon);
    void OnBundleRemove(const BaseEvent& event);
    void RemoveAllBundleIcon();

    Bound<Node> _activityIconLeft{this, "ActivityIconLeft"};
    Bound<Node> _activityIconRight{this, "ActivityIconRight"};
    Bound<Node> _activityAdapterRect{this, "ActivityAdapterRect"};

    std::optional<std::map<EActivityType, Ref<ActivityIconView>>> _dictActivityIcon;  // none before the first opening
    std::map<int, Ref<BundleMainIconView>> _dictBundleIcon;
    int _bundleRebuilds = 0;
};

}  // namespace HotFix
