// The part of RuntimeUtils that shows an event's gift of infinite lives arriving in the top banner.
#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Node.h"
#include "game/contracts/Screens.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/models/HeartDataModel.h"

namespace HotFix {
namespace {

constexpr auto kFlightTime = 500ms;
constexpr float kArrivalScale = 0.4f;

}  // namespace

// Both parameters are taken by value because they are used after the first co_await, when a
// caller's object could be gone.
Task<> RuntimeUtils::ShowGetInfiniteHeartEffect(Vec3 startPos, EActivityType type) {
    const Ref<Node> heart =
        co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/Componet/uiInfiniteHeart"));
    // Without the node there is no flight, banner or heart event, but the dialog still opens.
    if (!heart) co_return ShowActivityView(type);

    const Ref<Node> layer = UIRoot::Instance()->UIRootTop;
    heart->SetParent(layer);
    heart->SetLocalScale(1);
    // startPos is a world position, so it is converted to the layer's own space before it serves
    // as an anchored position.
    heart->SetAnchoredPosition(layer->InverseTransformPoint(startPos));
    heart->SetActive(true);

    const Vec2 counter = layer->InverseTransformPoint(Screens::I().HeartIconWorldPos());
    // Not awaited, so the shrinking runs alongside the move; both take kFlightTime.
    heart->ScaleTo(kArrivalScale, kFlightTime);
    co_await heart->AnchorMoveTo(counter, kFlightTime).SetEase(Ease::Linear);

    Screens::I().PushBanner({ETopBannerItem::Heart, ETopBannerItem::Coin, ETopBannerItem::Star});
    ResourceManager::CollectObj(heart);
    ShowActivityView(type);
    HeartDataModel::Instance().DispatchEvent(HeartEvent::InfiniteHeartEndTimeAdd);
}

}  // namespace HotFix
