/*
 * Covers how instances of a prefab are constructed, collected for reuse and destroyed, and what
 * callers get when a load fails. The tests go through the static ResourceManager, mostly with one
 * small prefab placed at (3, 4), so a position tells whether an instance was moved to the origin.
 */
#include "core/resources/ResourceManager.h"

#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

using namespace testing;
using Engine::Ref;

struct PoolTest : Test {
    PoolTest() { app.Overlay(path, R"(<Node name="dart" pos="3 4"/>)"); }
    Ref<Node> Construct() { return app.Await(ResourceManager::ConstructObjAsync(path)); }

    Testing::TestApp app;
    const std::string path = "Effect/dart.prefab";
};

TEST_F(PoolTest, OfTwoConcurrentRequestsTheFirstComesInactiveAndTheSecondActiveAtTheOrigin) {
    const auto firstRequest = ResourceManager::ConstructObjAsync(path);
    const Ref<Node> second = Construct();
    // Needs no wait of its own, as the first request is complete once the second has delivered.
    const Ref<Node> first = firstRequest.Result();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Position(), Vec3(3, 4, 0));
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->Position(), Vec3(0));
}

TEST_F(PoolTest, CollectedInstancesComeBackOldestFirstUnlessDestroyed) {
    const std::array nodes{Construct(), Construct(), Construct(), Construct()};
    nodes[1]->SetParent(Node::Create("parent"));
    ResourceManager::CollectObj(nodes[3], true);
    // Instances 1 and 2 are now idle in that order; 3 was destroyed by the flag and 0 by being
    // collected twice, so a third request has to build a new node.
    for (const int index : {0, 1, 2, 0}) ResourceManager::CollectObj(nodes.at(index));
    EXPECT_FALSE(nodes[0]) << "collected twice";
    EXPECT_FALSE(nodes[3]);
    EXPECT_FALSE(nodes[1]->IsActive());
    EXPECT_FALSE(nodes[1]->Parent());

    EXPECT_EQ(ResourceManager::ConstructObjAsync(path).Result(), nodes[1]);
    EXPECT_EQ(Construct(), nodes[2]);
    EXPECT_THAT(nodes, Not(Contains(Construct())));
}

TEST_F(PoolTest, AnInstanceThatIsDestroyedRatherThanCollectedIsForgotten) {
    // Loads the prefab first, so that the count taken next already includes whatever loading
    // keeps.
    Construct();
    const int before = Object::LiveCount();
    Destroy(Construct());
    app.Frames();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(PoolTest, AFailedLoadReleasesItsWaitersAndIsTriedAgain) {
    EXPECT_FALSE(app.Await(ResourceManager::ConstructObjAsync("late.prefab")));
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("资源不存在，path:late.prefab")).Times(1));
    app.Overlay("late.prefab", "<Node/>");
    EXPECT_TRUE(app.Await(ResourceManager::ConstructObjAsync("late.prefab")));

    app.Overlay("table.json", "{}");
    const auto first = ResourceManager::ConstructObjAsync("table.json");
    const auto second = ResourceManager::ConstructObjAsync("table.json");
    // The file exists but is no template: the request that started the load gets the exception,
    // the one waiting on it gets null.
    EXPECT_THROW(app.Await(first), std::runtime_error);
    EXPECT_FALSE(app.Await(second));
    EXPECT_FALSE(ResourceManager::LoadAssetSync<Template>("table.json"));
}

}  // namespace
}  // namespace VFramework::Core
