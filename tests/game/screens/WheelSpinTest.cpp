/*
 * Runs the wheel's spin at fixed frame times, from many start angles to every slot, and checks
 * where it stops.
 */
#include "game/screens/events/wheel/WheelSpin.h"
#include "tests/support/TestApp.h"

namespace HotFix {
namespace {

TEST(WheelSpin, StopsOnItsSlotFromAnyAngleAtAnySteadyFrameRate) {
    Testing::TestApp app;
    const auto config = Make<LuckyWheelConfig>();
    for (const float frameTime : {1 / 30.f, 1 / 60.f, 1 / 144.f}) {
        for (int slot = 0; slot < WheelSpin::kSlots; ++slot) {
            for (float start = 0; start < 360; start += 7) {
                WheelSpin spin(config, start, slot);
                float angle = start;
                for (float time = 0; time < 9 && !spin.IsOver(); time += frameTime) angle = spin.Advance(frameTime);
                ASSERT_TRUE(spin.IsOver()) << "slot " << slot << " from " << start;
                // Slots lie 60 degrees apart, so slot 1 ends near 300: 300 + 60 + 180 wraps to
                // 180. Aiming at 180 keeps small errors away from the jump between 360 and 0.
                EXPECT_NEAR(Repeat(angle + 60.f * slot + 180, 360), 180, config->TargetAngleRange);
            }
        }
    }
}

}  // namespace
}  // namespace HotFix
