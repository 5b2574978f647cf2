/*
 * Shows one timed offer on the home page. OnActive takes the offer, starts the one-second clock
 * and begins loading the theme's picture. The picture stays with this view until
 * CollectIconSkeleton returns it, on a new load or in Recycle.
 */
#include "game/screens/home/BundleMainIconView.h"

#include "core/Logger.h"
#include "core/resources/ResourceManager.h"
#include "framework/time/DateUtils.h"
#include "game/contracts/Screens.h"

namespace HotFix {

void BundleMainIconView::ParseComponentExt() {
    AddClickEvent(GetComponent<Button>(), &BundleMainIconView::OnOpenBundleView);
}

void BundleMainIconView::OnActive(const Args& args) {
    _bundleData = args.Find<Ref<BundleData>>(0).value_or(nullptr);
    if (!_bundleData) return;
    _timer.EverySecond({this, &BundleMainIconView::RefreshCoolDown});
    LoadIconSkeleton();
}

void BundleMainIconView::RefreshCoolDown() {
    if (!_bundleData->IsPassed()) {
        return _cdTimeTxt->SetText(DateUtils::FormatToCommonFormat2(_bundleData->GetLastTime()));
    }
    // The clock stops itself at the first tick that finds the offer over, and the label stays at
    // zero.
    _timer.Stop();
    _cdTimeTxt->SetText("0m0s");
}

Task<> BundleMainIconView::LoadIconSkeleton() {
    // The view can be activated again with another offer, so the last picture goes back before a
    // new one is asked for.
    CollectIconSkeleton();
    const std::string name = BundleConst::ThemeBundleIconNames.at(_bundleData->ThemeID);
    _iconSkeleton = co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/BundleIcon/" + name));
    if (!_iconSkeleton) co_return;
    if (IsDestroyed()) co_return CollectIconSkeleton();  // The root may show another offer by now.
    _iconSkeleton->SetParent(_parent);
    _iconSkeleton->SetLocalPosition(Vec3(0));
    _iconSkeleton->SetActive(true);
}

void BundleMainIconView::CollectIconSkeleton() {
    if (_iconSkeleton) ResourceManager::CollectObj(std::exchange(_iconSkeleton, nullptr));
}

void BundleMainIconView::OnOpenBundleView() {
    Logger::Log(Format("打开礼包界面，id:{0}", _bundleData->ID));
    Screens::I().ShowBundleOffer(_bundleData);
}

void BundleMainIconView::Recycle() {
    // The picture leaves first, or it would go into the pool as a child of the root. The root is
    // held in a local because it is still needed after Unbind.
    CollectIconSkeleton();
    const Ref<Node> root = Root;
    Unbind();
    root->SetLocalScale(1);  // An offer can end under the player's finger.
    ResourceManager::CollectObj(root);
}

}  // namespace HotFix
