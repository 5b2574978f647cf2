/*
 * Loads an introduction page, puts it under UIRootTop and reports when it is shown and when it is
 * closed. Both public methods start ShowPage without awaiting it, so what they record or announce
 * happens in the callbacks.
 */
#include "game/screens/shared/IntroduceMgr.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GuideMgr.h"
#include "game/player/DB.h"
#include "game/screens/Prelude.h"

namespace HotFix {

// Serves here only as the type that events are sent under, so a declaration is enough.
class UIBalloonGameWindow;

namespace {

Task<> ShowPage(std::string name, Action<> onShow, Action<> onClose) {
    const Ref<Node> page =
        co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/Introduce/" + name));
    if (!page) co_return;
    page->SetParent(UIRoot::Instance()->UIRootTop);
    page->SetLocalPosition(Vec3(0));
    page->SetLocalScale(1);

    const Ref<Button> mask = page->Find<Button>("Mask");
    if (!mask) {
        // Without a mask the page could never be closed, so it is given back before onShow can
        // count it as seen.
        ResourceManager::CollectObj(page);
        co_return;
    }
    page->SetActive(true);
    onShow();
    mask->onClick.Add([page, mask, onClose] {
        mask->onClick.Clear();
        ResourceManager::CollectObj(page);
        onClose();
    });
}

}  // namespace

void IntroduceMgr::ShowActivityIntroduce(EActivityType activityId, bool isAutoOpen) {
    const int id = ToInt(activityId);
    // A call that is not automatic skips this test, but still marks the page as seen.
    if (isAutoOpen && DB::ActivityData().IntroduceStatus.ValueOr(id, false)) return;
    const TActivityRes* res = Config().cfgTActivityRes.Find(id);
    if (!res || res->InfoPrefebName.empty()) return;
    ShowPage(res->InfoPrefebName, [id] { DB::ActivityData().IntroduceStatus.Set(id, true); }, nullptr);
}

void IntroduceMgr::ShowFunctionBalloonIntroWithGuide(const TGuideStep& guideStep) {
    // Copied, because the callbacks run later, when the caller's step may be gone.
    const std::string id = guideStep.ID;
    const auto onShow = [id] { UIEvent::DispatchEvent<UIBalloonGameWindow>(FuncBalloonGuideStart, id); };
    const auto onClose = [id] {
        GuideMgr::Instance().Finish(id, DB::User().Level);
        UIEvent::DispatchEvent<UIBalloonGameWindow>(FuncBalloonGuideEnd, id);
    };
    ShowPage(guideStep.AnimPrefebName, onShow, onClose);
}

}  // namespace HotFix
