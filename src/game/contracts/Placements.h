/// Where in the game an ad was asked for or an item changed hands. The ads SDK and analytics receive the members'
/// names, so their spelling is fixed.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

// Only None has an explicit number, so the rest count up from 0: ad_lucky_wheel is 0 and
// ad_level_revive is 3. Inserting a member in the middle renumbers those after it, while adding at
// the end does not. A value-initialized AdPlacement, such as ReviveAdName in ReviveShowData, is
// therefore ad_lucky_wheel and not None.
ENUM(AdPlacement, None = -1, ad_lucky_wheel, ad_day_challenge, ad_level_challenge_finish, ad_level_revive,
     ad_starchest_multiplex, ad_levelchest_multiplex, ad_levelcomplete_first_direct, ad_levelcomplete_direct,
     ad_star_multiplex, ad_rankchest_multiplex, ad_dailychallenge, ad_level_complete, ad_level_complete_nextlevel,
     ad_level_complete_home, ad_revive_quit, ad_revive_replay, ad_setting_replay, ad_setting_home, ad_rankchest_quit,
     ad_game, ad_infinite_reward, ad_challenge_level_complete, ad_challenge_level_complete_home,
     ad_setting_challenge_replay, ad_challenge_game, ad_lucky_star, ad_ingame_add_undo, ad_ingame_add_refresh,
     ad_ingame_add_hint, ad_more_coin, ad_planematch_mutiplex, ad_balloonmatch_mutiplex, ad_leaderboard_mutiplex,
     ad_fireworkrush_mutiplex, ad_loginreward_mutiplex, ad_gallery_mutiplex, ad_freeitem, ad_videoReward,
     ad_videoRefillHeart, ad_level_failed);

// Numbered like AdPlacement, with init as 0, so a field that should start without a placement must
// name None, as UpdateItemEventParams does. Some members differ only slightly and are still
// separate values: useFreeze and usefreeze, infinitireward and infinite_reward.
ENUM(ItemPlacement, None = -1, init, goldbuy, starchest, levelchest, nocoinpopup, complete_first_rv, complete_rv,
     starchest_rv, levelchest_rv, ingame, rankchest, rankchest_rv, newbie_rv, usehint, useundo, useshufle, useFreeze,
     buyrevive, buyhint, buyshuffle, buyundo, redeemstarchest, lucky_wheel, alltimetask, weeklytask, logingift,
     air_racing, league, infinitireward, fireworksrush, balloonchallenge, luckystar, charts, ballooncollect,
     infinite_reward, gm, coin_balloon, freeitem, shop, videoReward_Ads1, videoReward_Ads2, videoReward_Ads3,
     videoReward_Ads4, videoReward_Free, TimeRefillHeart, FreeRefillHeart, CoinRefillHeart, VideoRefillHeart,
     activityrefill, level_failed, level_replay, level_quit, ads_web_link, buy_booster_item, usefreeze, userocket,
     usehourglass, riseup_reward, treasure_activity, treasure_use, treasure_reward, treasure_finish);

}  // namespace HotFix
