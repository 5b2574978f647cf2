#include "engine/render/gl/Decoding.h"

#include <malloc.h>

#include <bit>

#include "engine/base/Log.h"

namespace Engine::Gl {
namespace {

constexpr int kPictureMipLevels = 4;  // further down, the sprites of an atlas would run into each other
constexpr int kMostWorkers = 4;

/// Copies the pixels with their colour multiplied by their alpha.
void CopyPremultiplied(const std::vector<uint8_t>& from, uint8_t* to) {
    for (auto pixel = from.begin(); pixel != from.end(); pixel += 4, to += 4) {
        const int alpha = pixel[3];
        for (int channel = 0; channel < 3; ++channel)
            to[channel] = alpha == 255 ? pixel[channel] : uint8_t((pixel[channel] * alpha + 127) / 255);
        to[3] = uint8_t(alpha);
    }
}

/// Where a linear filter reads along one side for each pixel of the smaller level: the two pixels, held at the edges,
/// and the weight of the second in 256ths.
struct Tap {
    int first, second, weight;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int at = 0; at < to; ++at) {
        const float centre = (float(at) + 0.5f) * float(from) / float(to) - 0.5f;
        const int first = int(std::floor(centre));
        taps[size_t(at)] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
                            int(std::lrint((centre - float(first)) * 256))};
    }
    return taps;
}

int Mix(int first, int second, int weight) {
    return first + (((second - first) * weight + 128) >> 8);
}

/// The next mip level, as the card makes it when asked to: a linear blit to half the size, across then down.
void MakeLevel(Levels& levels, size_t level) {
    const int fromWidth = levels.Width(level - 1), toWidth = levels.Width(level);
    const int fromHeight = levels.Height(level - 1), toHeight = levels.Height(level);
    if (fromWidth == 2 * toWidth && fromHeight == 2 * toHeight) {
        // Each pixel of the smaller level lies halfway between four, which the blit rounds up at each step.
        const uint8_t* const from = levels.Pixels(level - 1);
        uint8_t* out = levels.Pixels(level);
        const size_t row = size_t(fromWidth) * 4;
        for (int y = 0; y < toHeight; ++y) {
            const uint8_t* upper = from + size_t(2 * y) * row;
            const uint8_t* lower = upper + row;
            for (size_t x = 0; x < row; x += 8) {
                for (size_t c = x; c < x + 4; ++c) {
                    const int top = (upper[c] + upper[c + 4] + 1) >> 1, bottom = (lower[c] + lower[c + 4] + 1) >> 1;
                    *out++ = uint8_t((top + bottom + 1) >> 1);
                }
            }
        }
        return;
    }
    const std::vector<Tap> columns = TapsAlong(fromWidth, toWidth);
    const std::vector<Tap> rows = TapsAlong(fromHeight, toHeight);
    const uint8_t* const from = levels.Pixels(level - 1);
    uint8_t* out = levels.Pixels(level);
    for (const Tap& row : rows) {
        const uint8_t* upper = from + size_t(row.first) * fromWidth * 4;
        const uint8_t* lower = from + size_t(row.second) * fromWidth * 4;
        for (const Tap& column : columns) {
            const size_t left = size_t(column.first) * 4, right = size_t(column.second) * 4;
            for (size_t c = 0; c < 4; ++c) {
                const int top = Mix(upper[left + c], upper[right + c], column.weight);
                const int bottom = Mix(lower[left + c], lower[right + c], column.weight);
                *out++ = uint8_t(Mix(top, bottom, row.weight));
            }
        }
    }
}

Levels LevelsOf(Bitmap bitmap, bool opaque) {
    Levels levels(bitmap.width, bitmap.height);
    if (opaque) {
        std::ranges::copy(bitmap.pixels, levels.Pixels(0));
    } else {
        CopyPremultiplied(bitmap.pixels, levels.Pixels(0));
    }
    bitmap = {};
    for (size_t level = 1; level < levels.Count(); ++level) MakeLevel(levels, level);
    return levels;
}

}  // namespace

int MipLevels(int width, int height) {
    return std::min(kPictureMipLevels, int(std::bit_width(unsigned(std::max(width, height)))));
}

Levels::Levels(int width, int height) {
    size_t bytes = 0;
    for (int level = 0; level < MipLevels(width, height); ++level) {
        _levels.push_back({std::max(width >> level, 1), std::max(height >> level, 1), bytes});
        bytes += size_t(_levels.back().width) * _levels.back().height * 4;
    }
    _block.resize(bytes);
}

struct Decoding::Job {
    std::function<Texture::Decoded()> decode;
    bool opaque = false;
    int width = 0, height = 0;
    // What follows is the worker's until `done` is set, under the mutex.
    Levels levels;
    std::string complaint;
    bool done = false;

    explicit Job(const Texture& texture)
        : decode(texture.Decoder()), opaque(texture.IsOpaque()), width(texture.Width()), height(texture.Height()) {}

    size_t Pixels() const { return size_t(width) * height; }

    void Run() try {
        Texture::Decoded decoded = decode();
        complaint = std::move(decoded.complaint);
        levels = LevelsOf(std::move(decoded.bitmap), opaque);
    } catch (const std::exception& failure) {
        complaint = failure.what();
        levels = LevelsOf({width, height, std::vector<uint8_t>(Pixels() * 4)}, true);
    }
};

Decoding::Decoding() = default;

Decoding::~Decoding() {
    _workers.clear();  // Each ends after the job in its hands.
}

void Decoding::Start(const Texture& texture) {
    auto [entry, isNew] = _entries.try_emplace(&texture);
    if (!isNew && entry->second.source) {
        entry->second.asked = true;
        return;
    }
    if (!isNew) Unqueue(entry->second.job);  // a picture that is gone, at the same address
    const auto job = std::make_shared<Job>(texture);
    entry->second = {const_cast<Texture*>(&texture), job, true};

    if (_workers.empty()) {
#ifdef __GLIBC__
        // By default glibc gives each thread an arena of its own, and what the pictures passing through it leave
        // there stays resident: tens of megabytes. The workers allocate seldom, so they share the main arena.
        mallopt(M_ARENA_MAX, 1);
#endif
        const int count = std::clamp(int(std::thread::hardware_concurrency() / 2), 1, kMostWorkers);
        for (int worker = 0; worker < count; ++worker)
            _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    {
        // The largest first, as it takes longest: the frame that needs them all ends sooner.
        const std::scoped_lock lock(_mutex);
        const auto smaller =
            std::ranges::find_if(_queue, [&](const auto& queued) { return queued->Pixels() < job->Pixels(); });
        _queue.insert(smaller, job);
    }
    _changed.notify_one();
}

const Decoding::Entry* Decoding::Find(const Texture& texture) const {
    const auto entry = _entries.find(&texture);
    return entry != _entries.end() && entry->second.source ? &entry->second : nullptr;
}

bool Decoding::IsDone(const Texture& texture) const {
    const Entry* entry = Find(texture);
    const std::scoped_lock lock(_mutex);
    return entry && entry->job->done;
}

Levels Decoding::Take(const Texture& texture) {
    const Entry* entry = Find(texture);
    std::shared_ptr<Job> job = entry ? entry->job : nullptr;
    _entries.erase(&texture);
    if (!job || Unqueue(job)) {
        if (!job) job = std::make_shared<Job>(texture);
        job->Run();
    } else {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return job->done; });
    }
    if (!job->complaint.empty()) Log::Error(texture.Complaint(job->complaint));
    return std::move(job->levels);
}

void Decoding::EndFrame() {
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        if (entry->second.source && std::exchange(entry->second.asked, false)) {
            ++entry;
        } else {
            Unqueue(entry->second.job);
            entry = _entries.erase(entry);
        }
    }
}

bool Decoding::Unqueue(const std::shared_ptr<Job>& job) {
    const std::scoped_lock lock(_mutex);
    return std::erase(_queue, job) > 0;
}

void Decoding::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [&] { return !_queue.empty(); })) {
        const std::shared_ptr<Job> job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        job->Run();
        lock.lock();
        job->done = true;
        _changed.notify_all();
    }
}

}  // namespace Engine::Gl
