#pragma once

#include "core/Prelude.h"
#include "core/util/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VFramework::Core {

/// The launch view, with a status text and a progress bar. It needs no bundle, so it can be shown at once. Setting
/// anything on it before it exists is ignored.
class Loading : public Singleton<Loading> {
public:
    void Show();
    /// After `destroy`, the next `Show` makes a new view.
    void Hide(bool destroy);

    /// Empties the bar and both texts, and hides the bar.
    void Clear();
    void SetProgressBarActive(bool isShow);
    /// Shows `amount` out of `max`, at most all of it.
    void SetProcess(float amount, float max);
    void SetText(std::string_view txt);
    void SetTextByLanguageID(const std::string& languageId);

private:
    void MakeView();

    Ref<Node> _uiRoot;
    Ref<Node> _progressRoot;
    Ref<Image> _progressBar;
    Ref<Text> _progressTxt;
    Ref<Text> _loadingTipsTxt;
};

}  // namespace VFramework::Core
