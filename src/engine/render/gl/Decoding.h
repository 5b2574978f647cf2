/// Turns pictures into what the card takes (decoded, premultiplied and with their mip levels) on worker threads, ahead
/// of the frame that uploads them, so that a frame's pictures decode side by side and hidden ones decode while frames
/// go on. It touches no OpenGL, so it can begin before there is a context. The workers start with the first picture.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/Texture.h"

namespace Engine::Gl {

/// A picture as the card takes it: level 0 first, each next one half as large. They share one block, so that pictures
/// passing through leave no holes in the heap.
class Levels {
public:
    Levels() = default;
    /// Room for every level of a picture of this size.
    Levels(int width, int height);

    size_t Count() const { return _levels.size(); }
    int Width(size_t level) const { return _levels.at(level).width; }
    int Height(size_t level) const { return _levels.at(level).height; }
    uint8_t* Pixels(size_t level) { return _block.data() + _levels.at(level).offset; }
    const uint8_t* Pixels(size_t level) const { return _block.data() + _levels.at(level).offset; }

private:
    struct Level {
        int width, height;
        size_t offset;
    };
    std::vector<Level> _levels;
    std::vector<uint8_t> _block;
};

/// How many levels a picture of this size gets.
int MipLevels(int width, int height);

class Decoding {
public:
    Decoding();
    ~Decoding();
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    /// Begins decoding the picture on a worker, unless that is under way. Either way it counts as asked for.
    void Start(const Texture& texture);
    /// Whether it was started and its levels are there to take.
    bool IsDone(const Texture& texture) const;
    /// Its levels: waits for them, or decodes here when no worker has begun. A damaged file is logged and gives a
    /// blank picture.
    Levels Take(const Texture& texture);
    /// Call it after a frame: forgets the pictures that are gone or that the frame did not ask for.
    void EndFrame();

private:
    struct Job;
    struct Entry {
        Weak<Texture> source;
        std::shared_ptr<Job> job;
        bool asked = false;
    };

    void Work(const std::stop_token& stop);
    /// Takes the job off the queue, when no worker has taken it yet.
    bool Unqueue(const std::shared_ptr<Job>& job);
    const Entry* Find(const Texture& texture) const;

    std::unordered_map<const Texture*, Entry> _entries;

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::jthread> _workers;
};

}  // namespace Engine::Gl
