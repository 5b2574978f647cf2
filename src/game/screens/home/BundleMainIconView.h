/// The home page's button of one timed offer: its theme's moving picture over the time left. It is activated with the
/// offer, and a tap opens that offer's dialog.
#pragma once

#include "game/managers/offers/BundleData.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class BundleMainIconView : public UIBaseView {
public:
    /// Ends the view and gives its picture and its root back to their pools.
    void Recycle();

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;
    void RefreshCoolDown();
    Task<> LoadIconSkeleton();
    void CollectIconSkeleton();
    void OnOpenBundleView();

    Bound<Node> _parent{this, "Icon"};
    Bound<Text> _cdTimeTxt{this, "Timer/uiTxtTimer"};

    Ref<BundleData> _bundleData;
    Ref<Node> _iconSkeleton;
    ViewTimer _timer{this};
};

}  // namespace HotFix
