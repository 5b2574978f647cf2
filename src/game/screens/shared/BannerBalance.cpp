/*
 * Makes the banner's coin count climb as coins land, although the inventory already holds the full
 * sum. HoldBack adds the credit to _scrollNumber, Render shows the inventory less that number, and
 * each landing coin releases a share of it. A wait started by HoldBack releases whatever is left
 * once no batch runs and no coin is in the air.
 */
#include "game/screens/shared/BannerBalance.h"

#include "engine/anim/Skeleton.h"
#include "framework/extensions/MotionExtend.h"
#include "game/player/DB.h"
#include "game/screens/shared/Templates.h"

namespace HotFix {
namespace {

constexpr int kMostFlyingCoins = 10;
constexpr Seconds kFlightInterval = 60ms;
constexpr Seconds kSettleDelay = 2s;
constexpr float kJitter = 0.5f;
constexpr Seconds kHalfPulse = 30ms;

}  // namespace

void BannerBalance::Reset() {
    _changeNumber = _aniCount = _scrollNumber = 0;
    Render();
}

void BannerBalance::Render() {
    const User& user = DB::User();
    _uiTxtValue->SetText(std::to_string(std::max(0, user.GetItemNum(ItemID::Coin) - _scrollNumber)));
    _uiStarValue->SetText(std::to_string(user.GetItemNum(ItemID::Star)));
}

void BannerBalance::HoldBack(int coins) {
    _scrollNumber += std::max(coins, 0);
    _changeNumber = std::min(coins, kMostFlyingCoins);
    // Renewing the source retires the wait of an earlier credit, so only the newest one settles.
    _settling.Renew();
    SettleWhenIdle(_settling.Token());
}

Task<> BannerBalance::SettleWhenIdle(CancelToken newestCredit) {
    co_await Delay(kSettleDelay, newestCredit);
    while (_runningBatches > 0 || _aniCount > 0) co_await NextFrame(newestCredit);
    if (_scrollNumber > 0) Reset();
}

Task<> BannerBalance::ShowCoinAnis(int count, ItemID item, Vec3 startPos, int waitFrames) {
    ++_runningBatches;
    const ScopeExit done([this] { --_runningBatches; });
    if (waitFrames > 0) co_await DelayFrames(waitFrames);

    if (item == ItemID::Coin) _aniCount += count;
    float lastDuration = 0;
    for (int index = 0; index < count; ++index) {
        if (index > 0) co_await Delay(kFlightInterval);
        lastDuration = DoCoinAni(item, startPos);
    }
    // Counted from the last launch: a flight of 0.75 s in a batch of 10 waits 0.85 s.
    co_await Delay(lastDuration + 0.01f * static_cast<float>(count));
}

float BannerBalance::DoCoinAni(ItemID item, Vec3 startPos) {
    // A start at the origin means that no place was given, so uiAniPoint is used.
    Vec3 start = glm::length(startPos) < 1e-5f ? _uiAniPoint->Position() : startPos;
    start.x += Random::Range(-kJitter, kJitter);
    start.y += Random::Range(-kJitter, kJitter);
    const Vec3 target = _uiIcon->Position();
    // The coin dips before it swings up to the counter.
    const Vec3 dip{start.x, start.y - 2, target.z};
    const Vec3 swing{(start.x + target.x) / 2, start.y - 3, target.z};
    // Longer ways take longer: from x 0 to x 4 the two control points lie 2 across and 1 down,
    // about 2.24 apart, which gives about 0.75 s.
    const float duration = glm::distance(dip, swing) / 3;

    const Ref<Node> coin = TakeFlyingCoin();
    coin->SetPosition(start);
    coin->SetActive(true);
    coin->Find<Skeleton>("uiSkeleton")->SetAnimation(0, "animation", true);
    MotionExtend::DoBezier2D(coin, duration, start, dip, swing, target)
        .SetTarget(coin)
        .OnComplete({this, &BannerBalance::OnArrival, coin, item});
    return duration;
}

Ref<Node> BannerBalance::TakeFlyingCoin() {
    if (_coinPool.empty()) return InstantiateTemplate("UI/Componet/uiCoin", Root);
    const Ref<Node> coin = _coinPool.back();
    _coinPool.pop_back();
    return coin;
}

void BannerBalance::OnArrival(const Ref<Node>& coin, ItemID item) {
    coin->SetActive(false);
    _coinPool.push_back(coin);
    if (_aniCount <= 0) return Reset();
    if (item == ItemID::Coin) CountInOneCoin();
    Render();
    SoundExtend::PlaySound(SoundId::Coin);
}

void BannerBalance::CountInOneCoin() {
    // Each coin takes an equal share of the rest and the last divides by 1, so rounding leaves
    // nothing over: 25 held back for 10 coins go down to 23, 21, 19, 17, 15, 12, 9, 6, 3 and 0.
    _scrollNumber -= _scrollNumber / _aniCount--;
    _uiIcon->ScaleTo(1.2f, kHalfPulse);
    _uiIcon->ScaleTo(1, kHalfPulse).SetDelay(kHalfPulse);
}

}  // namespace HotFix
