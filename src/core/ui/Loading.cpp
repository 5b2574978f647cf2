/*
 * Builds the launch view on the first showing and keeps references to its parts. The public
 * setters test the root reference first and then write straight to those parts, so all of them
 * must be found while the view is made.
 */
#include "core/ui/Loading.h"

#include "core/localization/LangMgr.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Template.h"

namespace VFramework::Core {

void Loading::Show() {
    if (!_uiRoot) MakeView();
    _uiRoot->SetActive(true);
}

void Loading::MakeView() {
    // The UI root has to exist by now, since its top layer becomes the parent.
    _uiRoot = Assets::Load<Template>("Prefabs/UILaunchLoading.prefab")->Instantiate(UIRoot::Instance()->UIRootTop);
    _uiRoot->SetName("UILaunchLoading");
    _uiRoot->SetLocalPosition(Vec3(0));
    _progressRoot = _uiRoot->Find("uiProgress");
    _progressBar = _uiRoot->Find<Image>("uiProgress/uiProcessBar");
    _progressTxt = _uiRoot->Find<Text>("uiProgress/uiProgressTxt");
    _loadingTipsTxt = _uiRoot->Find<Text>("uiTxtLoading");
    // Clear comes first: it blanks the tip and hides the bar, which the next two calls undo.
    Clear();
    SetText("Loading");
    SetProgressBarActive(true);
}

void Loading::Hide(bool destroy) {
    if (!_uiRoot) return;
    _uiRoot->SetActive(false);
    if (destroy) Destroy(_uiRoot);
}

void Loading::Clear() {
    if (!_uiRoot) return;
    _progressBar->SetFillAmount(0);
    _progressTxt->SetText("");
    SetText("");
    SetProgressBarActive(false);
}

void Loading::SetProgressBarActive(bool isShow) {
    if (_uiRoot) _progressRoot->SetActive(isShow);
}

void Loading::SetProcess(float amount, float max) {
    if (!_uiRoot) return;
    // A plain minimum would not do: 0 / 0 is NaN, and fmin then returns its other argument, 1.
    const float ratio = std::fmin(amount / max, 1.0f);  // 0 out of 0 is all of it
    _progressBar->SetFillAmount(ratio);
    // Cut down, not rounded: 2 out of 3 shows 66%.
    _progressTxt->SetText(fmt::format("{}%", FloorToInt(std::trunc(ratio * 100))));
}

void Loading::SetText(std::string_view txt) {
    if (_uiRoot) _loadingTipsTxt->SetText(txt);
}

void Loading::SetTextByLanguageID(const std::string& languageId) {
    if (_uiRoot) SetText(LangMgr::GetTxt(languageId));
}

}  // namespace VFramework::Core
