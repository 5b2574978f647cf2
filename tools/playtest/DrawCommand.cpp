// Runs frames as the window does, each one drawn to its end, and times them by the real clock.
#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"
#include "tools/playtest/Driver.h"

namespace Playtest {
namespace {

Json Draw(Driver& driver, const Arguments& arguments) {
    using Stopwatch = std::chrono::steady_clock;
    std::vector<double> times(static_cast<size_t>(std::max(RoundToInt(arguments.Number(0)), 1)));
    for (double& milliseconds : times) {
        const auto start = Stopwatch::now();
        driver.Frames();
        Renderer::Instance().BuildFrame();
        Renderer::Instance().Draw();
        glFinish();
        milliseconds = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    }
    std::ranges::sort(times);
    return {{"frame_ms_p50", times[times.size() / 2]}, {"frame_ms_max", times.back()}};
}

const Command kDraw{"draw", "FRAMES", Draw};

}  // namespace
}  // namespace Playtest
