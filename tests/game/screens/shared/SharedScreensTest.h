// The game's data with the interface's root and the top banner, on the shipped templates.
#pragma once

#include "core/ui/UIRoot.h"
#include "framework/sound/SoundManager.h"
#include "game/screens/shared/UITopBannerView.h"
#include "tests/game/player/PlayerTest.h"
#include "tests/support/Pointer.h"

namespace HotFix {

class SharedScreensTest : public PlayerTest {
protected:
    void Boot() override {
        PlayerTest::Boot();
        app.Await(LangMgr::Instance().Load());
        UIRoot::Create();
        SoundManager::Instance().Init();
        banner = UITopBannerView::Create();
    }

    static std::string TextAt(const Ref<Node>& node, std::string_view path) {
        return node->Require(path)->GetComponent<Text>()->text;
    }
    static std::vector<Ref<Node>> ActiveChildren(const Ref<Node>& parent, std::string_view name = {}) {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& child : parent->Children()) {
            if (child && child->IsActiveInHierarchy() && (name.empty() || child->Name() == name))
                found.push_back(child);
        }
        return found;
    }

    int ShownCoins() const { return std::stoi(TextAt(banner->Root, "Content/uiGlobalCoin/uiTxtValue")); }
    /// The most coins that are in the air at once while the time passes.
    size_t MostFlyingCoins(Seconds time) {
        size_t most = 0;
        app.RunUntil(
            [&] {
                most = std::max(most, ActiveChildren(banner->Root, "uiCoin").size());
                return false;
            },
            time);
        return most;
    }

    Ref<UITopBannerView> banner;
};

}  // namespace HotFix
