#include "engine/text/DistanceField.h"

#include <numbers>

#include "engine/base/Math.h"

namespace Engine {
namespace {

constexpr int kHalf = 128;

/// The short straight piece of the edge that runs through a pixel.
struct EdgePiece {
    Vec2 inward;
    float offset = 0;  // from the pixel's centre, inwards
};

/// Of two neighbours on either side of the edge, the one nearer to half covered holds it.
bool HoldsEdge(const uint8_t* pixel, int width) {
    const auto across = [&](int step) {
        const int own = 2 * *pixel - 255, other = 2 * pixel[step] - 255;
        return own * other < 0 && std::abs(own) <= std::abs(other);
    };
    return across(-1) || across(1) || across(-width) || across(width);
}

EdgePiece FindPiece(const uint8_t* pixel, int width) {
    const auto slope = [&](int along, int aside) {
        const auto step = [&](int from) { return float(pixel[from + along] - pixel[from - along]); };
        return step(-aside) + std::numbers::sqrt2_v<float> * step(0) + step(aside);
    };
    const Vec2 gradient(slope(1, width), slope(width, 1));
    const Vec2 inward = gradient == Vec2(0) ? Vec2(1, 0) : glm::normalize(gradient);
    return {inward, (0.5f - *pixel / 255.f) * std::max(std::abs(inward.x), std::abs(inward.y))};
}

/// Lowers the squared distances around `centre` to those from the piece.
void Stamp(const EdgePiece& piece, float* centre, int width, int reach) {
    constexpr float kHalfLength = 0.6f;
    const float nx = piece.inward.x, ny = piece.inward.y;
    for (int y = -reach; y <= reach; ++y) {
        float* row = centre + y * width;
        for (int x = -reach; x <= reach; ++x) {
            const float away = x * nx + y * ny - piece.offset;
            const float beyond = std::max(std::abs(y * nx - x * ny) - kHalfLength, 0.f);
            row[x] = std::min(row[x], away * away + beyond * beyond);
        }
    }
}

}  // namespace

void CoverageToDistance(std::vector<uint8_t>& pixels, int width, int spread) {
    const int height = int(pixels.size()) / width, reach = spread - 1;
    std::vector<float> squared(pixels.size(), float(spread * spread));
    for (int y = reach; y < height - reach; ++y) {
        for (int at = y * width + reach; at < (y + 1) * width - reach; ++at) {
            if (HoldsEdge(&pixels[at], width)) Stamp(FindPiece(&pixels[at], width), &squared[at], width, reach);
        }
    }
    for (size_t at = 0; at < pixels.size(); ++at) {
        const float distance = std::sqrt(squared[at]) * (pixels[at] >= kHalf ? 1 : -1);
        pixels[at] = uint8_t(std::clamp(kHalf + distance / spread * kHalf + 0.5f, 0.f, 255.f));
    }
}

}  // namespace Engine
