// A booted game with a rules controller, and ways to write a small board and read the bar as letters.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/level/UIBalloonGameControl.h"
#include "game/managers/GlobalMgr.h"
#include "tests/support/GameData.h"

namespace HotFix {

constexpr int KindA = 10001;
constexpr int CoinKind = 30001;
constexpr int GiftKind = 30006;

inline int Kind(char letter) {
    return KindA + (letter - 'A');
}

inline std::string Letters(const BalloonList& balloons) {
    std::string letters;
    for (const auto& balloon : balloons) letters += static_cast<char>('A' + balloon->BalloonID() - KindA);
    return letters;
}

/// Balloons that are not on their way out, by kind; a gift counts as what it holds.
inline std::map<int, int> CountKinds(const UIBalloonGameControl& game) {
    std::map<int, int> counts;
    for (const BalloonList& balloons : {game.Layers, game.Slots.All()}) {
        for (const auto& balloon : balloons) {
            if (balloon->IsDelete()) continue;
            for (const int kind : balloon->IsGift() ? balloon->GiftBalloons.value() : IntList{balloon->BalloonID()}) {
                ++counts[kind];
            }
        }
    }
    return counts;
}

inline bool HasWholeTriples(const UIBalloonGameControl& game) {
    return std::ranges::all_of(CountKinds(game), [](const auto& kind) { return kind.second % 3 == 0; });
}

/// All that a resumed play must have kept.
inline std::string Describe(const UIBalloonGameControl& game) {
    std::string text = fmt::format("{} {}s {}* {}\n", game.ShapeConfigId, game.LevelConfig.Time, game.StarNum,
                                   ToJsonText(game.DictShapeLevel.Keys()));
    for (const auto& b : game.Layers) {
        if (b->IsDelete()) continue;
        const auto partner = b->BindVineBalloon();
        const bool bound = partner && !partner->IsDelete();
        text += fmt::format("{},{},{} {} {} out{} ice{} vine{},{} {}\n", b->X, b->Y, b->Z, b->BalloonID(),
                            NameOf(b->FunctionType), b->IsOutSideBalloon, b->IceLayer, bound ? partner->X : 0,
                            bound && b->IsMainVine, ToJsonText(b->GiftBalloons));
    }
    for (const auto& b : game.Slots.All()) {
        if (!b->IsDelete()) text += fmt::format("bar {},{},{} {}\n", b->X, b->Y, b->Z, b->BalloonID());
    }
    return text;
}

class LevelTest : public ::testing::Test {
protected:
    static constexpr int Level = 60;

    LevelTest() { Boot(); }

    void Boot() {
        ::Testing::BootGameData(app);
        DB::User().UserGrayLabel = 99;  // the normal test group, whose shapes most players get
        GlobalMgr::Init();
        game = Make<UIBalloonGameControl>();
    }

    void Restart() {
        game = nullptr;
        app.Frames();
        app.Restart();
        Boot();
    }

    /// Rows of five balloons, twenty to a layer, in `groups` groups.
    static LevelConfig Block(int count, int groups) {
        LevelConfig shape{.MaxRow = 72, .MaxCol = 64};
        for (int i = 0; i < count; ++i) {
            shape.Layers[1 + i / 20].push_back({.Row = 20 + i % 20 / 5 * 8, .Col = 16 + i % 5 * 8});
        }
        for (int triple = 0; triple < count / 3; ++triple) ++shape.Ids[1 + triple % groups];
        return shape;
    }

    void AddShape(const std::string& id, const std::string& text) {
        for (const char* folder : {"Levels/", "Levels_1/"}) app.Overlay(folder + id + ".json", text);
    }

    /// Deals the shape afresh under `row`, and plays.
    void Start(const LevelConfig& shape) {
        row.LevelShapID = "shape" + std::to_string(++_shapes);
        AddShape(row.LevelShapID, ToJsonText(shape));
        ConfigMgr::Instance().cfgTLevel.Put(std::to_string(Level), row);
        LevelArchiveData::ClearArchiveLevel(LevelType::Main);
        game->StartGame(Level, LevelType::Main);
        game->ChangeGameStatus(GameStatus::Playing);
    }

    /// A board with one balloon for each letter, in this order.
    void Start(std::string_view board) {
        Start(Block(static_cast<int>(board.size()), 1));
        for (size_t i = 0; i < board.size(); ++i) game->Layers[i]->InitBalloonType(Kind(board[i]));
    }

    /// Sends the first free board balloon of each kind to the bar, and pops nothing.
    void Add(std::string_view kinds) {
        for (const char letter : kinds) {
            BalloonList found = game->GetBalloonsById(Kind(letter), 99);
            std::erase_if(found, [](const auto& balloon) { return balloon->IsDelete(); });
            game->AddBalloonToSlots(found.at(0));
        }
    }

    /// The same, and each triple pops at once.
    void Tap(std::string_view kinds) {
        for (const char letter : kinds) {
            Add({&letter, 1});
            const BalloonList triple = game->SelectDeleteBalloons(game->Slots.Find(Kind(letter))->back());
            if (triple.empty()) continue;
            game->CheckTotalBalloon();
            game->Delete(Kind(letter), triple);
        }
    }

    std::string Bar() const { return Letters(game->Slots.All()); }

    int Count(const std::function<bool(const Balloon&)>& test) const {
        return static_cast<int>(
            std::ranges::count_if(game->Layers, [&](const auto& balloon) { return test(*balloon); }));
    }

    /// Has these global events noted in `heard`.
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Global::AddEventListener(name, [this, name](const BaseEvent&) { heard.emplace_back(name); });
        }
    }

    StringList heard;
    ::Testing::TestApp app;
    Ref<UIBalloonGameControl> game;
    TLevel row{.ID = Level, .Time = 100};

private:
    int _shapes = 0;
};

}  // namespace HotFix
