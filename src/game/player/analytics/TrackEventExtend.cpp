/*
 * Reads both values afresh for each event and returns the result of Add, so callers can go on
 * chaining.
 */
#include "game/player/analytics/TrackEventExtend.h"

#include "core/bundles/AssetBundleVersion.h"
#include "game/player/DB.h"

namespace HotFix {

Shell::TrackEvent& TrackEventExtend::AddGrayLabelAndVer(Shell::TrackEvent& event) {
    event.Add("user_gray_label", DB::User().UserGrayLabel());
    return event.Add("res_ver", std::to_string(AssetBundleVersion::Instance().LastestAssetVersion()));
}

}  // namespace HotFix
