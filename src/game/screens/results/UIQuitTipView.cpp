/*
 * Turns each button into one of three events. Refresh shows either the replay or the quit button,
 * depending on where the player wants to go, and staying and closing mean the same. Every answer
 * goes through Answer, which closes the dialog before it dispatches.
 */
#include "game/screens/results/UIQuitTipView.h"

#include "game/contracts/Screens.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/models/HeartDataModel.h"
#include "game/screens/results/LevelDialogs.h"

namespace HotFix {
namespace {

constexpr int kTextQuitLevel = 10722;

}  // namespace

void UIQuitTipView::ParseComponentExt() {
    AddClickEvent(_uiBtnStay, {this, &UIQuitTipView::Answer, QuitTipContinue});
    AddClickEvent(_uiBtnClose, {this, &UIQuitTipView::Answer, QuitTipContinue});
    AddClickEvent(_uiBtnReplay, &UIQuitTipView::OnReplay);
    AddClickEvent(_uiBtnQuit, &UIQuitTipView::OnQuit);
}

void UIQuitTipView::Refresh(const Args& args) {
    const bool isHome = args.Get<bool>(0);
    const LevelType type = RuntimeUtils::LevelType();
    _uiBtnReplay->GetNode()->SetActive(!isHome);
    _uiBtnQuit->GetNode()->SetActive(isHome);
    // The quit question is used only for going home from a main level; otherwise the title names
    // the level.
    _uiTxtTitle->SetText(isHome && type == LevelType::Main ? LangMgr::GetTxt(kTextQuitLevel)
                                                           : LevelDialogs::Title(type, DB::User().Level));
}

void UIQuitTipView::OnReplay() {
    LevelDialogs::ReportLostHeart(ItemPlacement::level_replay, DB::User().Level);
    // If the player cannot enter another game, the hearts screen opens and this dialog stays
    // without having sent an answer.
    if (!HeartDataModel::Instance().CanEnterGame()) return Screens::I().ShowHearts();
    Answer(QuitReplay);
    HeartDataModel::Instance().AddLevelUseHeart();
}

void UIQuitTipView::OnQuit() {
    LevelDialogs::ReportLostHeart(ItemPlacement::level_quit, DB::User().Level);
    Answer(QuitGoHome);
}

void UIQuitTipView::Answer(const char* event) {
    UIDialogManager::Instance().Close(this);
    UIEvent::DispatchEvent<UIQuitTipView>(event);
}

}  // namespace HotFix
