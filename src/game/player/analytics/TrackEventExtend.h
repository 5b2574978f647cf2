#pragma once

#include "shell/analytics/TrackEvent.h"

namespace HotFix::TrackEventExtend {

/// Adds the two parameters that nearly every event carries: the player's test bucket and the asset version.
Shell::TrackEvent& AddGrayLabelAndVer(Shell::TrackEvent& event);

}  // namespace HotFix::TrackEventExtend
