/*
 * Tests how long nodes, tasks and tweens live, and how templates turn text into nodes. Worker
 * supplies coroutines that wait in different ways and write to a story, so a test can tell which
 * were resumed, which were freed and in what order; Probe records its lifecycle callbacks
 * likewise. Thirty frames make 500 ms, and a destroyed object stays readable until the next frame
 * is run.
 */
#include "engine/base/Json.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/support/TestApp.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Story = std::vector<std::string>;

struct Worker : Object {
    explicit Worker(Story& story) : story(story) {}

    // Has no tie to the worker's life: once started, it runs to the end even if the worker is
    // destroyed.
    Task<> Reward() {
        co_await Delay(500ms);
        story.push_back("rewarded");
    }
    Task<> WaitForClaim() {
        // Also runs when the waiting coroutine is freed without being resumed, which is how a test
        // sees the freeing.
        const ScopeExit tidy([this] { story.push_back("tidied"); });
        co_await claimed;
        story.push_back("claimed");
    }
    // The body does not use the token; taking it as a parameter is enough for a cancel to end this
    // task.
    Task<> Play(CancelToken) {
        co_await WaitForever();
        story.push_back("went on");
    }
    Task<> WaitForever() {
        // Ties the rest of the coroutine to the worker. Cancelling its caller, Play, does not end
        // this wait.
        co_await WhileAlive(this);
        const ScopeExit tidy([this] { story.push_back("put away"); });
        co_await WaitUntil([] { return false; });
    }
    Task<> CancelItself(CancelSource source) {
        co_await Within(source.Token());
        // Cancelling does not interrupt running code. It takes effect at the next co_await, so
        // nothing after that is reached.
        source.Cancel();
        story.push_back("still running");
        co_await NextFrame();
        story.push_back("went on");
    }
    Task<int> Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Task<> AwaitFailure() {
        co_await Fail();
        story.push_back("went on");
    }

    // A reference, so the vector has to outlive the worker and its tasks; the tests declare it
    // before the app.
    Story& story;
    Signal<> claimed{this};
};

TEST(Objects, ADestroyedNodeTestsFalseAndThrowsFromTheNextFrame) {
    Testing::TestApp app;
    const Ref<Node> parent = Node::Create("parent"), child = Node::Create("child", parent);
    const Ref<Node> rescued = Node::Create("rescued", parent);
    Destroy(parent);
    // Destroying is not carried out until the next frame, so a child moved out before then
    // survives.
    rescued->SetParent(nullptr);

    EXPECT_FALSE(parent);
    EXPECT_EQ(parent->Name(), "parent");
    app.Frames();
    EXPECT_THROW(child->Name(), std::logic_error);
    EXPECT_THROW(Ref<Node>()->Name(), std::logic_error);
    EXPECT_THAT(Scene::Roots(), ElementsAre(rescued));
}

TEST(Tasks, ADelayOutlivesItsOwnerButAnEndlessWaitIsFreed) {
    Story story;
    Testing::TestApp app;
    Weak<Worker> watched;
    {
        // The block gives up the test's strong reference, so the weak one can show when the worker
        // is freed.
        const auto worker = Make<Worker>(story);
        watched = worker;
        worker->Reward();
        worker->WaitForClaim();
        Destroy(worker);
    }
    // 29 frames are about 483 ms, just short of the delay of 500.
    app.Frames(29);
    EXPECT_THAT(story, ElementsAre("tidied"));
    app.Frames();
    EXPECT_THAT(story, ElementsAre("tidied", "rewarded"));
    EXPECT_EQ(watched.Lock().Get(), nullptr);
    EXPECT_EQ(LiveTaskCount(), 0);
}

TEST(Tasks, TokensAndLifetimesEndTheirWork) {
    Story story;
    Testing::TestApp app;
    const auto worker = Make<Worker>(story);
    CancelSource play;
    worker->Play(play.Token());
    play.Renew();
    worker->CancelItself(play);
    // Renewing ended Play, and CancelItself ended by its own cancel; what is left is the
    // WaitForever that Play started.
    EXPECT_EQ(LiveTaskCount(), 1);

    Destroy(worker);
    app.Frames(2);
    EXPECT_THAT(story, ElementsAre("still running", "put away"));
    EXPECT_EQ(LiveTaskCount(), 0);
}

TEST(Tasks, AFailureEndsItsChainAndIsLoggedOnce) {
    Story story;
    Testing::TestApp app;
    Make<Worker>(story)->AwaitFailure();
    Make<Worker>(story)->Reward();
    app.Run(1s);
    EXPECT_THAT(story, ElementsAre("rewarded"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST(Tasks, WhenAnyLetsTheLoserRunOn) {
    Story story;
    Testing::TestApp app;
    // Index 1 is the delay, which ends first; the reward is not cancelled and still arrives at 500
    // ms.
    EXPECT_EQ(app.Await(WhenAny(Make<Worker>(story)->Reward(), Delay(100ms))), 1);
    EXPECT_TRUE(story.empty());
    app.Run(1s);
    EXPECT_THAT(story, ElementsAre("rewarded"));
}

TEST(Tweens, EndExactlyAndBeforeADelayOfTheSameLength) {
    Testing::TestApp app;
    const Ref<Node> node = Node::Create("hidden");
    node->SetActive(false);
    node->LocalMoveXTo(7, 350ms).SetRelative().SetEase(Ease::OutBack);
    // Set after the tween was made, yet the result is 3 + 7 = 10: the relative start is read when
    // the tween begins to run, which it does even on an inactive node.
    node->SetLocalPosition({3, 1, 0});
    app.Await(Delay(350ms));
    EXPECT_EQ(node->LocalPosition(), Vec3(10, 1, 0));
}

TEST(Tweens, ASequenceRunsItsStepsInEveryLoop) {
    Story story;
    Testing::TestApp app;
    const Ref<Node> node = Node::Create("node");
    const auto note = [&](const char* what) {
        return [&, what] { story.push_back(Format("{0} at {1}", what, node->LocalPosition().y)); };
    };
    const Tween hop = Sequence()
                          .Append(node->LocalMoveYTo(4, 100ms))
                          .AppendCallback(note("top"))
                          .AppendInterval(100ms)
                          .Append(node->LocalMoveYTo(1, 100ms))
                          .SetLoops(2)
                          .OnComplete(note("done"))
                          .OnKill(note("gone"));
    app.Await(hop.Ended());
    EXPECT_THAT(story, ElementsAre("top at 4", "top at 4", "done at 1", "gone at 1"));

    node->LocalMoveYTo(9, 200ms).SetLoops(2, LoopType::Yoyo);
    app.Run(200ms);
    EXPECT_NEAR(node->LocalPosition().y, 9, 1e-2);
    app.Run(200ms);
    EXPECT_EQ(node->LocalPosition().y, 1);
}

TEST(Tweens, KillingEndsAWaitWhileDestroyingFreesIt) {
    Testing::TestApp app;
    const Ref<Node> parent = Node::Create("parent"), child = Node::Create("child", parent);
    const Task<> killed = child->ScaleTo(2, 1s).OnComplete([] { ADD_FAILURE(); }).Ended();
    Tween::KillSubtree(parent);
    // Killing completes the wait without calling OnComplete.
    EXPECT_TRUE(killed.IsDone());

    const Task<> dropped = Sequence().Append(child->ScaleTo(2, 1s)).AppendCallback([] { ADD_FAILURE(); }).Ended();
    Destroy(parent);
    app.Run(2s);
    // Neither finished nor waiting: the task was freed along with the tween.
    EXPECT_FALSE(dropped.IsDone() || dropped.IsPending());
}

TEST(Tweens, ASequenceMayBeKilledByItsOwnStepOnTheWayBack) {
    Testing::TestApp app;
    const Ref<Node> node = Node::Create("node");
    const Sequence swing;
    float highest = 0;
    // A falling value means the loop has turned. The kill then comes from inside the sequence's
    // own update, before the move is taken back, so y stays at 4.
    const auto killOnReturn = [&](float value) { value < highest ? swing.Kill() : void(highest = value); };
    swing.Append(node->LocalMoveYTo(4, 100ms)).Join(Tween::Value(0, 1, 100ms, killOnReturn));
    swing.SetLoops(kForever, LoopType::Yoyo);
    app.Run(1s);
    EXPECT_FALSE(swing.IsActive());
    EXPECT_EQ(node->LocalPosition().y, 4);
}

ENUM(Mood, Calm, Wild = 5);

struct Probe : Component {
    RECORD(Probe);
    FIELD(Mood, Feeling);
    FIELD(IntList, Steps);
    FIELD(int64_t, Ticks, -1);

    void Awake() override { calls += "awake "; }
    void OnEnable() override { calls += "enable "; }
    void Start() override { calls += "start "; }
    void Update() override { calls += "update "; }
    void OnDisable() override { calls += "disable "; }
    void OnDestroy() override { calls += "destroy"; }

    // Not declared with FIELD, so it is absent from the JSON.
    std::string calls;
};
REGISTER_COMPONENT(Probe);

TEST(Templates, PlaceNodesAndRunTheirComponents) {
    Testing::TestApp app;
    app.Overlay("Panel.prefab", R"(<Node size="400 200" pivot="0 0" scale="2">
        <Node name="Bar" anchor="stretch-top" inset="10 0 30 0" size="0 50" pivot="0.5 1" active="false">
          <c.Probe feeling="Wild" steps="1;2"/>
        </Node></Node>)");
    const Ref<Node> panel = Assets::Load<Template>("Panel.prefab")->Instantiate();
    const Ref<Node> bar = Scene::Find("Panel/Bar");
    // The width is 400 - 10 - 30 = 360. The pivot sits at x = 10 + 180 = 190 and y = 200, which
    // the scale doubles to 380 and 400.
    EXPECT_EQ(bar->Size(), Vec2(360, 50));
    EXPECT_EQ(bar->Position(), Vec3(380, 400, 0));
    panel->SetSizeDelta({600, 200});
    EXPECT_EQ(bar->Size(), Vec2(560, 50));

    Probe& probe = *bar->GetComponent<Probe>();
    // Keeps the object in memory, so that the plain reference can still be read after the
    // destruction, when a Ref would throw.
    const Ref<Probe> held = &probe;
    EXPECT_EQ(ToJsonText(probe), R"({"Feeling":5,"Steps":[1,2],"Ticks":-1})");
    bar->SetActive(true);
    app.Frames();
    Destroy(panel);
    app.Frames();
    // The bar was created inactive, so Awake waits for SetActive. The second update shows that the
    // destroy is carried out after that frame's updates.
    EXPECT_EQ(probe.calls, "awake enable start update update disable destroy");
}

TEST(Templates, BadInputGivesOneErrorThatNamesTheFile) {
    Testing::TestApp app;
    app.Overlay("Cut.prefab", "<Node>\n<Node name=");
    app.Overlay("Field.prefab", R"(<Node name="A"><c.Probe size="1"/></Node>)");
    app.Overlay("Value.prefab", R"(<Node><Node name="B" pos="left"/></Node>)");
    app.Overlay("Text.txt", "no template");
    // In turn: markup cut short, an unknown field, an unreadable value, a file that is no
    // template, a missing file and a path that climbs upwards.
    for (const char* path :
         {"Cut.prefab", "Field.prefab", "Value.prefab", "Text.txt", "None.prefab", "../overlay/Cut.prefab"}) {
        EXPECT_FALSE(Assets::Load<Template>(path));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST(Nodes, KeepTheirWorldPoseWhenAskedTo) {
    Testing::TestApp app;
    const Ref<Node> board = Node::Create("board"), piece = Node::Create("piece");
    board->SetLocalEulerAngles({20, 70, 0});
    board->SetLocalScale(2);
    piece->SetLocalPosition({1, 2, 3});
    piece->SetLocalEulerAngles({350, 30, 45});
    piece->SetParent(board, true);
    EXPECT_LT(glm::distance(piece->Position(), Vec3(1, 2, 3)), 1e-4);
    EXPECT_LT(glm::distance(piece->EulerAngles(), Vec3(350, 30, 45)), 1e-2);
    // Half the size under a parent scaled by 2 keeps the world scale at 1.
    EXPECT_EQ(piece->LocalScale(), Vec3(0.5f));
    // The board is the piece's parent, so this would close a cycle.
    EXPECT_THROW(board->SetParent(piece), std::logic_error);
}

}  // namespace
}  // namespace Engine
