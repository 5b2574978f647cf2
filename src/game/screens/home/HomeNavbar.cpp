/*
 * Runs the tab bar and the strip of pages behind it. Every selection goes through Select, which
 * activates the page, slides the strip, marks the button and then announces the change. The pages
 * lie one screen width apart around Home, and all are drawn only while the strip moves. OpenOnHome
 * has to come first, since it creates the pages that the slide needs. Locks and red points are
 * refreshed apart from this, from the player's data and the managers.
 */
#include "game/screens/home/HomeNavbar.h"

#include "engine/ui/RectMask.h"
#include "framework/extensions/UIUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/GuideId.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/charts/ChartsActivity.h"
#include "game/managers/tasks/TaskItem.h"
#include "game/managers/tasks/TaskMgr.h"
#include "game/player/DB.h"
#include "game/screens/economy/UIShopView.h"
#include "game/screens/events/calendar/UIChallengeView.h"
#include "game/screens/events/ranked/UIChartsView.h"
#include "game/screens/shared/UIGuideView.h"
#include "game/screens/shared/UITopBannerView.h"
#include "game/screens/tasks/UITaskView.h"

namespace HotFix {
namespace {

// Indexed by Tab, so the order has to match that enum.
constexpr std::array kButtonNames{"uiBtnShop", "uiBtnTask", "uiBtnHome", "uiBtnChallenge", "uiBtnRank"};
constexpr Seconds kSlideTime = 400ms;

void ShowAsSelected(const Ref<Button>& button, bool selected) {
    const Ref<Node> node = button->GetNode();
    // The selected tab takes no taps, so tapping it again cannot restart the slide.
    button->SetInteractable(!selected);
    node->Require("Icon")->SetActive(!selected);
    node->Require("SelectIcon")->SetActive(selected);
    node->Require("Name")->SetActive(selected);
}

}  // namespace

void HomeNavbar::ParseComponentExt() {
    for (int tab = 0; tab < TabCount; ++tab) {
        _buttons[tab] = _uiNavbarBtns->Require(kButtonNames[tab])->GetComponent<Button>();
        AddClickEvent(_buttons[tab], {this, [this, tab] { Select(tab); }});
    }
    Listen(Global::Dispatcher(), TaskItem::TaskItemStateChange, {this, &HomeNavbar::RefreshTaskBtnState});

    const ActivityMgr& events = GlobalMgr::ActivityMgr();
    const Ref<ActivityBase> chestChain = events.GetActivity(EActivityType::InfiniteReward);
    const Ref<ChartsActivity> charts = events.GetActivity<ChartsActivity>();
    // Kept in a variable because the same action has to be given to Remove as to Add. It passes
    // false since these events can come while the rank tab is selected, when its plain icon must
    // stay hidden.
    const Action<> refreshRankTab{this, &HomeNavbar::RefreshChartsBtnView, false};
    chestChain->OnStateChanged.Add(refreshRankTab);
    charts->OnClaimReward.Add(refreshRankTab);
    // Both activities come from the shared manager and can outlive this view, so the handlers are
    // taken off them here. The captures are copies, as the locals are long gone by then.
    WhenDestroyed([=] {
        chestChain.Get()->OnStateChanged.Remove(refreshRankTab);
        charts.Get()->OnClaimReward.Remove(refreshRankTab);
    });
}

void HomeNavbar::OpenOnHome() {
    // Home's slot doubles as the sign that the pages exist, since CreatePages fills it.
    if (!_pageRoots[HomeTab]) CreatePages();
    _uiHome->SetSiblingIndex(HomeTab);
    // Set before the call, so that Select sees no difference and dispatches no event.
    _nextSelectIndex = HomeTab;
    Select(HomeTab);
}

void HomeNavbar::CreatePages() {
    _pageRoots[HomeTab] = _uiHome;
    AddPage(ShopTab, UIDialogView::Create<UIShopView>());
    AddPage(TaskTab, UIDialogView::Create<UITaskView>());
    AddPage(ChallengeTab, UIDialogView::Create<UIChallengeView>());
    AddPage(RankTab, UIDialogView::Create<UIChartsView>());
}

void HomeNavbar::AddPage(Tab tab, const Ref<UIBaseView>& page) {
    // Both slots stay empty for a page without a root, and the methods that use them skip empty
    // slots.
    if (!page->Root) return;
    page->SetParent(_uiNavbar);
    page->Root->GetOrAddComponent<RectMask>();  // Its art must not reach over its neighbours during a slide.
    // With Home at index 2 and a width of 1080, Shop at 0 moves by -2160 and Challenge at 3 by
    // 1080. The offset is added to the page's own position, so any placement it came with is kept.
    const Vec2 offset(static_cast<float>(tab - HomeTab) * UIUtils::GetWidth(), 0);
    page->Root->SetAnchoredPosition(page->Root->AnchoredPosition() + offset);
    _pages[tab] = page;
    _pageRoots[tab] = page->Root;
}

void HomeNavbar::Select(int index, const Args& args) {
    // The previous tab's counters go first. ActivatePage then pushes new ones for Home and Shop,
    // and none for the other tabs.
    UITopBannerView::I()->ClearAll();
    // The lines on both sides of the selected tab make way for its marker.
    for (int line = 1; line < TabCount; ++line) {
        const bool touchesTab = line == index || line == index + 1;
        _uiNavbarBtns->Require(Format("uiLine{0}", line))->SetLocalScale(touchesTab ? 0.f : 1.f);
    }

    const Tab tab = index >= 0 && index < TabCount ? static_cast<Tab>(index) : HomeTab;
    ActivatePage(tab, args);
    SlideTo(tab);
    MarkSelected(_buttons[tab]);

    if (index == _nextSelectIndex) return;
    // The event carries the old index and the new one, so the field may change only afterwards.
    // Going from Home to Shop sends 2 and 0.
    UIEvent::DispatchEvent<UIBalloonHomeWindow>(UIBalloonHomeWindow::EVENT_CLICK_NAVBAR,
                                                IntList{_nextSelectIndex, index});
    _nextSelectIndex = index;
}

void HomeNavbar::ActivatePage(Tab tab, const Args& args) {
    using enum ETopBannerItem;
    Args pageArgs;
    if (tab == HomeTab) {
        UITopBannerView::I()->Push({Coin, Star, Heart});
    } else if (tab == ShopTab) {
        UITopBannerView::I()->Push({Coin});
        pageArgs.Add(ShopParam{.Type = ShopType::All, .ItemID = ItemID::Coin});
    } else if (tab == ChallengeTab) {
        if (const Ref<UIGuideView> guide = UIGuideView::I()) guide->FinishGuideUp(GuideId::Calendar);
        // Only the challenge page receives the caller's arguments. Shop gets its own, and the
        // other pages get an empty set.
        pageArgs = args;
    }
    if (_pages[tab]) _pages[tab]->SetActive(true, pageArgs);
}

void HomeNavbar::SlideTo(Tab tab) {
    const Ref<Node>& page = _pageRoots[tab];
    if (!page) return;
    // As the last sibling, the page is drawn over its neighbours.
    page->SetAsLastSibling();
    // The strip may pass over several pages on its way, so all of them are made visible until it
    // stops.
    DrawOnly(std::nullopt);
    // Two slides would pull the strip in different directions, and the end of the older one would
    // hide the page that is now wanted.
    _uiNavbar->KillTweens();
    // The strip moves against the page's offset: a page at 1080 reaches the screen when the strip
    // stands at -1080.
    _uiNavbar->AnchorMoveXTo(-page->AnchoredPosition().x, kSlideTime)
        .SetEase(Ease::OutCubic)
        .OnComplete({this, [this, tab] { DrawOnly(tab); }});
}

// Pages stay active beside the screen, so that their timers and listeners run on, but need no drawing there.
void HomeNavbar::DrawOnly(std::optional<Tab> tab) {
    for (int each = 0; each < TabCount; ++each) {
        if (_pageRoots[each]) _pageRoots[each]->GetOrAddComponent<CanvasGroup>()->alpha = !tab || each == *tab ? 1 : 0;
    }
}

void HomeNavbar::MarkSelected(const Ref<Button>& button) {
    // Unmarking before marking matters when the same button is selected again, as it then still
    // ends up marked.
    if (_nextSelectBtn) ShowAsSelected(_nextSelectBtn, false);
    _nextSelectBtn = button;
    ShowAsSelected(button, true);

    const Ref<Node> icon = button->GetNode()->Require("SelectIcon");
    icon->KillTweens();
    // A pulse that was cut short leaves the icon somewhere between 1 and 1.1, so the next one
    // starts from a known size.
    icon->SetLocalScale(1);
    icon->ScaleTo(1.1f, 200ms).SetEase(Ease::OutSine).OnComplete([icon] {
        icon->ScaleTo(1, 200ms).SetEase(Ease::OutSine);
    });

    _uiNavbarSelect->KillTweens();
    _uiNavbarSelect->LocalMoveXTo(button->GetNode()->LocalPosition().x, kSlideTime).SetEase(Ease::OutBack);
}

void HomeNavbar::ShowLock(Tab tab, const Ref<Node>& lock, int unlockLevel, bool withIcon) {
    // Reaching the level is enough: a tab with unlock level 20 opens at level 20.
    const bool unlocked = DB::User().Level >= unlockLevel;
    lock->Find<Text>("Text")->SetText(Format("Level {0}", unlockLevel));
    lock->SetActive(!unlocked);
    _buttons[tab]->SetInteractable(unlocked);
    if (withIcon) _buttons[tab]->GetNode()->Require("Icon")->SetActive(unlocked);
}

void HomeNavbar::SetChallengeView() {
    const DateTime today = Clock::Now();
    // The point shows until today has an entry, so it returns on each new day.
    _uiChallengeRedPoint->SetActive(!DB::Challenge().IsEntry(today.Year(), today.Month(), today.Day()));
    ShowLock(ChallengeTab, _uiChallengeLock, Config().cfgTConstant.UnLockChallenge);
}

void HomeNavbar::CheckTaskEntrance() {
    ShowLock(TaskTab, _uiTaskLock, Config().cfgTConstant.TaskUnlockLevel);
}

void HomeNavbar::RefreshTaskBtnState() {
    _uiTaskRedPoint->SetActive(GlobalMgr::TaskMgr().HasReward());
}

void HomeNavbar::RefreshChartsBtnView(bool isActive) {
    const Ref<ChartsActivity> charts = GlobalMgr::ActivityMgr().GetActivity<ChartsActivity>();
    // The flag decides whether ShowLock touches the tab's icon; the lock and the label are updated
    // either way.
    ShowLock(RankTab, _uiRankLock, charts->Config().UnlockLevel, isActive);
    _uiChartsRedPoint->SetActive(DB::Charts().HasUnclaimedReward);
}

}  // namespace HotFix
