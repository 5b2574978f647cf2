/// The driver's command line (docs/playtest.md).
#pragma once

#include "app/desktop/StandIns.h"
#include "engine/App.h"
#include "tools/playtest/Script.h"

namespace Playtest {

/// What a process hands to the one that replaces it at a `crash`.
struct Handover {
    size_t scriptPosition = 0;
    bool failed = false;
    bool temporaryData = false;
};

struct Options {
    /// Takes options on top of those it has; relative folders count from `base`. Throws for a bad one.
    void Read(const Words& words, const std::filesystem::path& base = {});

    Engine::AppOptions app{.seed = 1, .clock = Engine::DateTime::Of(2026, 3, 2, 10)};
    std::vector<std::pair<std::string, std::string>> prefs;
    /// How the stand-ins answer at every start; when unset, as they do by default.
    std::optional<Desktop::LateAnswer> consent, country;
    std::optional<std::string> currency;
    std::filesystem::path script;
    std::filesystem::path pictures;
    bool boot = true;
    bool drawLists = true;
    bool notch = false;
    bool trace = false;
    std::optional<Handover> handover;

private:
    void Set(const std::string& name, const std::string& value, const std::filesystem::path& base);
};

}  // namespace Playtest
