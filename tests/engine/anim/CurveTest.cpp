/*
 * Checks the easing functions against a table of values, then at both ends, and last the ease that
 * a Curve has by default. A failure prints the ease's name, since the loops run through many of
 * them.
 */
#include "engine/anim/Curve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Values worked out by hand from the textbook formulas, where a slip in a constant or a symmetry shows.
TEST(Curve, EachEaseHasItsTextbookShape) {
    using enum Ease;
    // For example, InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and InExpo at 0.5 is 2^-5 =
    // 0.03125.
    const struct {
        Ease ease;
        float progress, value;
    } kCases[]{
        {InSine, 0.5f, 0.2928932f},       {OutQuad, 0.5f, 0.75f},           {InOutQuad, 0.25f, 0.125f},
        {InOutSine, 0.25f, 0.1464466f},   {InOutCubic, 0.75f, 0.9375f},     {InOutQuart, 0.75f, 0.96875f},
        {InOutQuint, 0.75f, 0.984375f},   {InExpo, 0.5f, 0.03125f},         {OutExpo, 0.5f, 0.96875f},
        {InOutExpo, 0.25f, 0.015625f},    {OutCirc, 0.5f, 0.8660254f},      {InOutCirc, 0.25f, 0.0669873f},
        {InElastic, 0.5f, -0.015625f},    {OutElastic, 0.5f, 1.015625f},    {InOutElastic, 0.25f, 0.0119694f},
        {InOutElastic, 0.8f, 1.0039063f}, {InBack, 0.5f, -0.0876975f},      {OutBack, 0.5f, 1.0876975f},
        {InOutBack, 0.25f, -0.0996818f},  {InOutBack, 0.75f, 1.0996818f},   {InBounce, 0.5f, 0.234375f},
        {OutBounce, 0.5f, 0.765625f},     {InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& [ease, progress, value] : kCases) {
        EXPECT_NEAR(Evaluate(ease, progress), value, 1e-5) << NameOf(ease) << " at " << progress;
    }
    // The ends must be exact, not just near: the bare formula of InExpo gives 2^-10 at 0, which
    // would leave a small jump where a move starts.
    for (const Ease ease : MembersOf<Ease>()) {
        EXPECT_EQ(Evaluate(ease, 0), 0) << NameOf(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << NameOf(ease);
    }
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.75f) << "the default ease is out-quad";
}

}  // namespace
}  // namespace Engine
