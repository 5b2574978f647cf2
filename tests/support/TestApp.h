// An App for one test: a virtual clock, a data folder of its own, and frames run by hand. The test fails when an error
// is logged that it did not take with TakeErrors.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Prelude.h"

namespace Testing {

/// A fresh folder that is removed again.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file below the folder, making the folders on its way.
    void Write(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

class TestApp {
public:
    /// By default the seed is 1 and the clock starts on Monday 2026-03-02 at 10:00.
    explicit TestApp(Engine::AppOptions options = {});
    ~TestApp();

    Engine::App& App() { return *_app; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    /// Shadows the asset of this path. It counts from the asset's next load.
    void Overlay(const std::string& assetPath, std::string_view bytes) const;

    void Frames(int count = 1);
    void Run(Engine::Seconds time);
    /// Runs frames until the condition holds; false when it does not within the limit.
    bool RunUntil(const std::function<bool()>& condition, Engine::Seconds limit = 30.0f);
    /// Runs frames until the task ends and returns its result; throws when it does not end.
    template <class T>
    T Await(Engine::Task<T> task) {
        RunUntil([&] { return !task.IsPending(); });
        return task.Result();
    }
    /// Ends the app and starts a new one on the same data folder, `away` later.
    void Restart(Engine::TimeSpan away = {});

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    TempFolder _folder;
    Engine::AppOptions _options;
    std::vector<std::string> _errors;
    std::optional<Engine::App> _app;
};

}  // namespace Testing
