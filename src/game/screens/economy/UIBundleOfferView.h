/// What the two dialogs of a timed offer share: they are opened with a `Ref<BundleData>`, count its time down, close
/// when what they asked for has been bought, and then let the home window's next pop-up come.
#pragma once

#include "game/managers/offers/BundleData.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIBundleOfferView : public UIDialogView {
public:
    /// Moves in the dialog that suits the offer's type.
    static void Open(const Ref<BundleData>& offer);

protected:
    using UIDialogView::UIDialogView;

    void ParseComponentExt() override;
    /// Fills in from `_bundleData` what only this kind of dialog shows.
    virtual void ShowOffer() = 0;
    void ShowTitleArt(const std::string& spriteName);
    /// Asks for the offer's store row at that place, if it has one.
    void Buy(size_t storeIndex);

    Ref<BundleData> _bundleData;

private:
    void OnActive(const Args& args) override;
    void OnClosed() override;
    void RefreshCoolDown();
    void OnBuyBundle() { Buy(0); }
    void OnBuySuccess(const BaseEvent& event);
    void OnClickClose();

    Bound<Image> _uiTitleBG{this, "Root/Content/ImgRoot/uiTitleBG"};
    Bound<Button> _closeBtn{this, "Root/Content/ImgRoot/CloseBtn"};
    Bound<Button> _uiBuyBtn{this, "Root/Content/uiBuyBtn"};
    Bound<Text> _titleText{this, "Root/Content/TitleText"};
    Bound<Text> _uiTxtPrice{this, "Root/Content/uiBuyBtn/uiTxtPrice"};
    Bound<Text> _timerText{this, "Root/Content/uiTimerObject/TimerText"};
    ViewTimer _countDown{this};
    const TStore* _storeCfg = nullptr;  // the row last asked for
};

}  // namespace HotFix
