/*
 * Lists one pooled cell per TBackGround row and lets the player choose among those the level has
 * unlocked. A tap stores the id and dispatches GameBackGroundChange; the dialog hears it and has
 * its cells refresh their marks, so no cell needs to know the others. BuildList adds cells as
 * their nodes arrive, and Dispose hands the nodes back to the pool before the base class disposes
 * of the dialog.
 */
#include "game/screens/settings/UIBackGroundSettingView.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"

namespace HotFix {
namespace {

constexpr int kTextLevelWord = 10020;

}  // namespace

/// One picture of the list, on a pooled node. Its argument is the TBackGround row.
class UIBackGroundSettingView::BackGroundItemView : public UIBaseView {
public:
    // Compares with the stored id each time, so running it over the cells clears the old mark as
    // well as setting the new one.
    void MarkChoice() { _uiSelectedNode->SetActive(DB::User().BackGroundId == _backGroundCfg->ID); }

    void ReturnToPool() {
        // Held in a local so that the node can still be handed over after Unbind. The cell lets go
        // first, so the pool does not get a node that is still bound.
        const Ref<Node> node = Root;
        Unbind();
        if (node) ResourceManager::CollectObj(node);
    }

private:
    void ParseComponentExt() override { AddClickEvent(_btn, &BackGroundItemView::Choose, {.scale = 1.05f}); }

    void Refresh(const Args& args) override {
        _backGroundCfg = args.Find<const TBackGround*>(0).value();
        // The row's own level is enough: a row with Level 10 is locked at 9 and open at 10.
        _isLocked = DB::User().Level < _backGroundCfg->Level;
        _uiLockNode->SetActive(_isLocked);
        _unlockTxt->SetText(Format("{0} {1}", LangMgr::GetTxt(kTextLevelWord), _backGroundCfg->Level));
        MarkChoice();
        // A locked cell loads no picture and shows only its lock and the level it needs.
        if (!_isLocked) LoadPicture();
    }

    Task<> LoadPicture() {
        co_await WhileAlive(this);
        const std::string path = "BackGround/" + _backGroundCfg->ImageName + ".jpg";
        const Ref<Sprite> picture = co_await ResourceManager::LoadAssetAsync<Sprite>(path);
        // If the picture does not load, the icon is left as it is.
        if (!picture) co_return;
        _icon->SetSprite(picture);
        _icon->SetEnabled(true);
    }

    void Choose() {
        // A tap on the current choice stops here too, so it causes no write and no event.
        if (_isLocked || DB::User().BackGroundId == _backGroundCfg->ID) return;
        DB::User().BackGroundId = _backGroundCfg->ID;
        UIEvent::DispatchEvent<UIBackGroundSettingView>(GameBackGroundChange);
    }

    Bound<Image> _icon{this, "Mask/Icon"};
    // On the same node as _icon: the picture itself is the button.
    Bound<Button> _btn{this, "Mask/Icon"};
    Bound<Node> _uiSelectedNode{this, "uiSelectedNode"};
    Bound<Node> _uiLockNode{this, "uiLockNode"};
    Bound<Text> _unlockTxt{this, "uiLockNode/uiUnLockText"};
    const TBackGround* _backGroundCfg = nullptr;
    bool _isLocked = false;
};

UIBackGroundSettingView::UIBackGroundSettingView() : UIDialogView("uiBackGroundSetting") {}
UIBackGroundSettingView::~UIBackGroundSettingView() = default;

void UIBackGroundSettingView::ParseComponentExt() {
    AddClickEvent(_closeBtn, &UIBackGroundSettingView::OnClose);
    BuildList();
}

void UIBackGroundSettingView::RegisterUIEvent() {
    AddEventListener<UIBackGroundSettingView>(GameBackGroundChange, {this, &UIBackGroundSettingView::MarkChoice});
}

Task<> UIBackGroundSettingView::BuildList() {
    const std::string cellPath = ResPathUtils::GetTemplatePath("UI/Componet/uiBackGroundItem");
    for (const TBackGround& row : Config().cfgTBackGround) {
        // One node is awaited before the next is requested, which keeps the cells in table order.
        // If one cannot be made, the list ends there.
        const Ref<Node> node = co_await ResourceManager::ConstructObjAsync(cellPath);
        if (!node) co_return;
        // The dialog may have gone during the wait. This node is not yet in _backGroundItemViews,
        // where Dispose would find it, so it is returned here.
        if (IsDestroyed()) {
            ResourceManager::CollectObj(node);
            co_return;
        }
        node->SetName(Format("uiBackGroundItem{0}", row.ID));
        // The cell keeps this pointer for as long as it is bound, so it must point into the config
        // table; that is why the loop takes the row by reference.
        const auto cell = Bind<BackGroundItemView>(node, {&row});
        cell->SetParent(_itemContent);
        cell->SetActive(true);
        _backGroundItemViews.push_back(cell);
    }
}

void UIBackGroundSettingView::MarkChoice() {
    for (const auto& cell : _backGroundItemViews) cell->MarkChoice();
}

void UIBackGroundSettingView::OnClose() {
    UIDialogManager::Instance().Close(this, DialogAniType::FadeMoveOut);
}

void UIBackGroundSettingView::Dispose() {
    // The exchange empties the member before any cell is released, so a second Dispose returns no
    // node twice.
    for (const auto& cell : std::exchange(_backGroundItemViews, {})) {
        if (cell) cell->ReturnToPool();
    }
    UIDialogView::Dispose();
}

}  // namespace HotFix
