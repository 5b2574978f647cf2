/*
 * Runs one tutorial step at a time on a single shared overlay. Show activates the overlay, and
 * OnActive then stores the step, moves its nodes under the overlay, sets markers and text, and
 * sends StartGuide. The tap guide goes on through NextStep, which moves the finger from node to
 * node until none is left. FinishGuide and FinishGuideUp first ask GuideMgr whether the step is
 * due, then share EndStep, which returns the nodes, hides the overlay and sends EndGuide.
 */
#include "game/screens/shared/UIGuideView.h"

#include "core/localization/LanguageText.h"
#include "core/ui/UIRoot.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "framework/extensions/SkeletonExtend.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/GuideId.h"
#include "game/managers/GuideMgr.h"
#include "game/player/DB.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

constexpr float kMaxTextWidth = 900;
constexpr float kFingerDepth = -2000;
const Vec3 kFingerOffset{0.3f, -0.2f, 0};

struct TheOverlay {
    Ref<UIGuideView> view;
};

// Tap and Swipe are absent because they are shown with a finger instead.
bool PointsWithArrow(std::string_view id) {
    using namespace GuideId;
    constexpr std::string_view kIds[]{Undo, Hint, Shuffle, Freeze, Rocket, Hourglass, WinningStreak};
    return std::ranges::find(kIds, id) != std::end(kIds);
}

/// The size is kept as well, or a stretched node would take on that of its new parent.
void MoveUnder(const Ref<Node>& node, const Ref<Node>& parent) {
    // Read before the move, since changing the parent can change the size.
    const Vec2 size = node->Size();
    Shell::UExtentions::ToNode(node, parent);
    node->SetSize(size);
}

}  // namespace

UIGuideView::Param::Param(std::string id, NodeList nodes) : ID(std::move(id)), Nodes(std::move(nodes)) {}

// The count of 4 tells OnActive that an arrow placement was given; the other constructors leave
// the arrow where it was.
UIGuideView::Param::Param(std::string id, NodeList nodes, Vec3 arrowPosition, Vec3 arrowDir)
    : ID(std::move(id)), Nodes(std::move(nodes)), ArrowPosition(arrowPosition), ArrowDir(arrowDir), ParamCount(4) {}

UIGuideView::Param::Param(std::string id, NodeList nodes, NoRecover noRecoveNodes)
    : ID(std::move(id)), Nodes(std::move(nodes)), NoRecoveNodes(std::move(noRecoveNodes.nodes)), ParamCount(3) {}

UIGuideView::Param::Param(std::string id, NodeList nodes, Steps stepNodes)
    : ID(std::move(id)), Nodes(std::move(nodes)), StepNodes(std::move(stepNodes.nodes)), ParamCount(3) {}

void UIGuideView::Preload() {
    Create<UIGuideView>()->Push(UIRoot::Instance()->UIRootGuide)->SetActive(false);
}

Ref<UIGuideView> UIGuideView::I() {
    return Single<TheOverlay>().view;
}

// I() returns an empty reference until this has run.
void UIGuideView::ParseComponentExt() {
    Single<TheOverlay>().view = this;
}

void UIGuideView::Refresh(const Args&) {
    _uiFingerScroll->SetActive(false);
}

Ref<UIGuideView> UIGuideView::Show(const Param& param) {
    // Must come before the activation, because OnActive switches the mask off again for the tap
    // guide.
    _uiMask->GetNode()->SetActive(true);
    SetActive(true, {param});
    _isActive = true;
    return this;
}

Ref<UIGuideView> UIGuideView::HideMask() {
    _uiMask->GetNode()->SetActive(false);
    return this;
}

void UIGuideView::OnActive(const Args& args) {
    const Param param = args.Find<Param>(0).value();
    _id = param.ID;
    _stepNodes = param.StepNodes;
    if (_id == GuideId::Tap) HideMask();
    if (param.ParamCount == 4) {
        _uiArrow->SetPosition(param.ArrowPosition);
        _uiArrow->SetLocalScale(param.ArrowDir);
    }
    Lift(param);
    ShowMarkers();
    ShowText();
    UIEvent::DispatchEvent<UIGuideView>(StartGuide, _id);
}

void UIGuideView::Lift(const Param& param) {
    for (const Ref<Node>& node : param.Nodes) {
        // A node that an unfinished step has lifted already must return to where that step found it.
        if (node->Parent() == _uiFromNode) continue;
        // The parent is recorded before the move; EndStep has no other way to find it.
        _lifted.push_back({node, node->Parent()});
        MoveUnder(node, _uiFromNode);
    }
    // Not recorded in _lifted, so EndStep leaves these where they are.
    for (const Ref<Node>& node : param.NoRecoveNodes) MoveUnder(node, _uiFromNode);
}

void UIGuideView::ShowMarkers() {
    const bool swipes = _id == GuideId::Swipe;
    _uiFingerScroll->SetActive(swipes);
    _uiRotate->SetActive(swipes);
    _uiArrow->SetActive(PointsWithArrow(_id));
    if (_id == GuideId::Tap) _uiFingerClick->SetActive(true);
    if (swipes) SkeletonExtend::PlayAnimation(_uiFingerScroll->GetComponent<Skeleton>(), 0, "animation", true);
}

void UIGuideView::ShowText() {
    const TGuideStep* step = Config().cfgTGuideStep.Find(_id);
    // A step without a table row or without a language id shows no text box.
    const bool hasText = step && !step->LangID.empty();
    _uiDesc->SetActive(hasText);
    if (hasText) {
        const FloatList& place = step->TextPosition;
        _uiDesc->SetLocalPosition({place.at(0), place.at(1), place.at(2)});
        _uiTxt->GetComponent<LanguageText>()->SetLanguageID(step->LangID);
        // Brings the sizes up to date with the new text, so that the width test below measures
        // this step's text and not the last one's.
        Layout::Rebuild(_uiDesc);
    }
    // Text wider than 900 is held at that width. The fitter has to be off, or the next rebuild
    // would stretch the node to its text again.
    if (const Ref<Node> text = _uiTxt->GetNode(); text->Size().x > kMaxTextWidth) {
        text->SetSize({kMaxTextWidth, text->Size().y});
        text->GetComponent<ContentSizeFitter>()->SetEnabled(false);
    }
    // The box must follow the final text width; UpdateTxtDescPosition relies on its height.
    Layout::Rebuild(_uiDesc);
}

Ref<UIGuideView> UIGuideView::UpdateTxtDescPosition(const Ref<Node>& target, Vec3 offset, int dir) {
    // Half the box's height, converted from canvas units to world units. With dir 1 the box is
    // placed that far above the target's y plus the offset, with -1 that far below.
    const float halfHeight = _uiDesc->Size().y * 0.5f / Canvas::kUnitsPerWorldUnit;
    const Vec3 at = target->Position();
    _uiDesc->SetPosition({0, at.y + offset.y + static_cast<float>(dir) * halfHeight, at.z});
    return this;
}

void UIGuideView::SetGuideFingerPosition(const Ref<Node>& target, const Ref<Camera>& fromCamera,
                                         const Ref<Camera>& toCamera) {
    if (fromCamera && toCamera) {
        // The two cameras may see the same world point at different places on screen, so the
        // target goes through screen space: from its own camera to a pixel, then to the world
        // point that the other camera has there.
        const Vec3 seenAt = toCamera->ScreenToWorldPoint(fromCamera->WorldToScreenPoint(target->Position()));
        const Vec3 local = _uiFingerClick->Parent()->InverseTransformPoint(seenAt + kFingerOffset);
        // Only x and y come from the projection; the depth is fixed.
        _uiFingerClick->SetLocalPosition({local.x, local.y, kFingerDepth});
    } else if (_stepNodes && !_stepNodes->empty()) {
        _uiFingerClick->SetPosition(_stepNodes->front()->Position() + kFingerOffset);
    }
}

void UIGuideView::NextStep(const Ref<Node>& obj, const Ref<Camera>& fromCamera, const Ref<Camera>& toCamera) {
    if (_id != GuideId::Tap || !_stepNodes) return;
    // Removes the node wherever it stands in the list. With steps a and b, tapping a moves the
    // finger to b, and tapping b hides the finger and finishes the guide.
    std::erase(*_stepNodes, obj);
    _uiFingerClick->SetActive(!_stepNodes->empty());
    if (_stepNodes->empty()) return FinishGuide(GuideId::Tap, DB::User().Level);
    SetGuideFingerPosition(_stepNodes->front(), fromCamera, toCamera);
}

void UIGuideView::SetNodeVisible(std::string_view name, bool visible) {
    if (name == "finger") _uiFingerScroll->SetActive(visible);
}

void UIGuideView::FinishGuide(const std::string& id, int level) {
    // Keeps a late or repeated call from ending a showing that it does not belong to.
    if (!GuideMgr::Instance().IsExist(id, level)) return;
    GuideMgr::Instance().Finish(id, level);
    EndStep(id);
}

void UIGuideView::FinishGuideUp(const std::string& id) {
    if (!GuideMgr::Instance().IsExistOnUp(id)) return;
    GuideMgr::Instance().FinishOnUp(id);
    EndStep(id);
}

void UIGuideView::EndStep(std::string id) {
    // The list is emptied as the loop takes it over, so the next step starts with no old entries.
    for (const auto& [node, parent] : std::exchange(_lifted, {})) {
        if (node && parent) {
            MoveUnder(node, parent);
            // Each node goes in front of those already there: a and b, lifted in that order from
            // one parent, return as b, a.
            node->SetAsFirstSibling();
        } else if (node) {
            Engine::Destroy(node);  // Its dialog closed while it was lifted.
        }
    }
    SetActive(false);
    _isActive = false;
    // Sent last, so that listeners find the nodes back in place and IsActive false, and can show
    // the next step.
    UIEvent::DispatchEvent<UIGuideView>(EndGuide, std::move(id));
}

}  // namespace HotFix
