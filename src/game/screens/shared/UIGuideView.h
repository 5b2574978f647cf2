/// The tutorial overlay: one for the whole run, above every window and dialog. It darkens the screen, lifts the nodes
/// that the player must touch above the dark, points at them and shows the step's text. It has no way out of its own:
/// only finishing a due step hides it.
#pragma once

#include "game/screens/Prelude.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace HotFix {

class UIGuideView : public UIDialogView {
public:
    // Sent with the step's id, a std::string.
    static constexpr auto StartGuide = "startGuide";
    static constexpr auto EndGuide = "endGuide";

    // The sides for UpdateTxtDescPosition.
    static constexpr int kAbove = 1, kBelow = -1;

    using NodeList = std::vector<Ref<Node>>;

    /// `{GuideId::Hint, {button}, position, direction}` or `{GuideId::Tap, {bar}, Param::Steps{balloons}}`.
    struct Param {
        struct Steps {
            NodeList nodes;
        };
        struct NoRecover {
            NodeList nodes;
        };

        Param(std::string id, NodeList nodes);
        Param(std::string id, NodeList nodes, Vec3 arrowPosition, Vec3 arrowDir);
        Param(std::string id, NodeList nodes, NoRecover noRecoveNodes);
        Param(std::string id, NodeList nodes, Steps stepNodes);

        std::string ID;
        NodeList Nodes;                     // lifted, and put back as their parents' first children
        NodeList NoRecoveNodes;             // lifted and left there
        std::optional<NodeList> StepNodes;  // to be tapped in this order
        Vec3 ArrowPosition{0};              // in the world
        Vec3 ArrowDir{1};                   // the arrow's scale: it points left, and right when x is -1
        int ParamCount = 2;
    };

    UIGuideView() : UIDialogView("uiGuide") {}

    /// Builds the overlay, hidden, on the guide layer.
    static void Preload();
    static Ref<UIGuideView> I();

    /// Whether the step is due is the caller's to test.
    Ref<UIGuideView> Show(const Param& param);
    Ref<UIGuideView> HideMask();
    /// Centres the text above or below `target`; only the y of `offset` counts.
    Ref<UIGuideView> UpdateTxtDescPosition(const Ref<Node>& target, Vec3 offset, int dir);
    /// Puts the tapping finger over a node that `fromCamera` draws; without cameras, over the next step node.
    void SetGuideFingerPosition(const Ref<Node>& target, const Ref<Camera>& fromCamera, const Ref<Camera>& toCamera);
    /// The player tapped `obj` during the tap guide, which ends with its last step node.
    void NextStep(const Ref<Node>& obj, const Ref<Camera>& fromCamera, const Ref<Camera>& toCamera);
    /// Only "finger", the swiping one, can be switched.
    void SetNodeVisible(std::string_view name, bool visible);

    // Both do nothing unless that step is due.
    void FinishGuide(const std::string& id, int level);
    void FinishGuideUp(const std::string& id);

    bool IsActive() const { return _isActive; }

private:
    struct LiftedNode {
        Ref<Node> node, parent;
    };

    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnActive(const Args& args) override;

    void Lift(const Param& param);
    void ShowMarkers();
    void ShowText();
    void EndStep(std::string id);

    Bound<Node> _uiDesc{this, "Root/Content/uiDesc"};
    Bound<Text> _uiTxt{this, "Root/Content/uiDesc/uiTxt"};
    Bound<Node> _uiFromNode{this, "Root/Content/uiFromNode"};
    Bound<Node> _uiFingerScroll{this, "Root/Content/uiFingerScroll"};
    Bound<Node> _uiFingerClick{this, "Root/Content/uiFingerClick"};
    Bound<Node> _uiArrow{this, "Root/Content/uiArrow"};
    Bound<Node> _uiRotate{this, "Root/Content/uiRotate"};

    std::string _id;
    std::vector<LiftedNode> _lifted;
    std::optional<NodeList> _stepNodes;
    bool _isActive = false;
};

}  // namespace HotFix
