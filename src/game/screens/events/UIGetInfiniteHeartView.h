/// Shows the unlimited lives that starting an event has just granted. A tap sends the heart flying to the top banner,
/// and the event's own dialog follows. A managed dialog, whose one argument is the event as a `Ref<ActivityBase>`.
#pragma once

#include "game/contracts/EActivityType.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIGetInfiniteHeartView : public UIDialogView {
public:
    UIGetInfiniteHeartView() : UIDialogView("uiGetInfiniteHeart") {}

    /// "45m", "60m", and whole hours beyond that.
    static std::string FormatMinutes(int minutes);

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;

    Task<> ShowTitleIcon(std::string spriteName);
    void OnClose();

    Bound<Button> _mask{this, "Mask"};
    Bound<Image> _uiTileIcon{this, "Root/Content/uiTileIcon"};
    Bound<Node> _uiInfiniteHeart{this, "Root/Content/uiNode/uiInfiniteHeart"};
    Bound<Text> _uiTxtInfiniteHeart{this, "Root/Content/uiNode/uiInfiniteHeart/uiTxtInfiniteHeart"};
    Bound<Node> _uiRocket{this, "Root/Content/uiNode/uiRocket"};
    Bound<Text> _uiTxtRocket{this, "Root/Content/uiNode/uiRocket/uiTxtRocket"};
    EActivityType _activityType{};
};

}  // namespace HotFix
