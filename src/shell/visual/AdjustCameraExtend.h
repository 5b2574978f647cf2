/// Makes its orthographic camera see more on a screen taller than 16:9, so that the safe area keeps the design's whole
/// width. It acts once, when it is created.
#pragma once

#include "core/ui/CameraAdjust.h"

namespace Shell {

class AdjustCameraExtend : public VFramework::Core::CameraAdjust {
public:
    AdjustCameraExtend() : CameraAdjust(1.f) {}
};

}  // namespace Shell
