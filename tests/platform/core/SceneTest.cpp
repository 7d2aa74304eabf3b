/*
 * Checks how scenes are built, replaced and woken. AddScene stores a builder, LoadSceneNow runs
 * one at once, and LoadScene waits for the end of the frame. Manager and LastWins hold a static
 * reference each and show two singleton policies across a load: the first claimant stays, or the
 * newest takes over.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace engine;

namespace {

class Manager : public Component {
public:
    // Static, so it is shared by every World in the process and not reset between tests.
    static inline Ref<Manager> instance;
    int id = 0;
    void Awake() override {
        // A later copy fails the claim and returns before it can mark itself to survive loads.
        if (!ClaimFirst(instance, *this)) return;
        gameObject().DontDestroyOnLoad();
    }
};

class LastWins : public Component {
public:
    static inline Ref<LastWins> instance;
    void Awake() override { ClaimLast(instance, *this); }
};

TEST(Scenes, LoadDestroysAllButKeptObjectsAndWakesTheNewScene) {
    World world;
    world.AddScene("Menu", [](World& w) {
        w.Create("MenuOnly");
        // The id is set after AddComponent returns, which is still before Awake, since waking
        // waits for the builder to finish.
        w.Create("Music").AddComponent<Manager>().id = 1;
        w.Create("Slot").AddComponent<LastWins>();
    });
    world.AddScene("Game", [](World& w) {
        w.Create("GameOnly");
        w.Create("Music").AddComponent<Manager>().id = 2;
        w.Create("Slot").AddComponent<LastWins>();
    });
    world.LoadSceneNow("Menu");
    // Remembers the Menu slot, because loading Game makes the static reference point to a new one.
    Ref<LastWins> firstSlot = LastWins::instance;
    EXPECT_EQ(world.activeScene().name, "Menu");
    world.LoadScene("Game");
    EXPECT_NE(world.Find("MenuOnly"), nullptr);  // takes effect at the end of the frame
    world.Step();
    // Indices follow the order of AddScene: Menu is 0, Game is 1.
    EXPECT_EQ(world.activeScene().buildIndex, 1);
    EXPECT_EQ(world.Find("MenuOnly"), nullptr);
    EXPECT_NE(world.Find("GameOnly"), nullptr);
    world.Step();  // the losing copy is destroyed at the end of its first frame
    ASSERT_TRUE(Manager::instance);
    EXPECT_EQ(Manager::instance->id, 1);  // first instance wins
    EXPECT_EQ(world.FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_FALSE(firstSlot);
    EXPECT_TRUE(LastWins::instance);
}

TEST(Scenes, UnknownSceneIsLoggedAndIgnored) {
    World world;
    LogCapture log;
    world.AddScene("Only", [](World& w) { w.Create("X"); });
    world.LoadSceneNow("Only");
    world.LoadScene("Missing");
    // Only index 0 exists. The bad name and the bad index log one line each.
    world.LoadScene(7);
    world.Step();
    EXPECT_EQ(world.activeScene().name, "Only");
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(Scenes, SceneObjectsWakeInCreationOrderAfterTheBuild) {
    World world;
    std::vector<std::string> order;
    struct Waker : Component {
        std::vector<std::string>* order = nullptr;
        void Awake() override { order->push_back(gameObject().name() + (world().Find("Late") ? "+" : "-")); }
    };
    world.AddScene("S", [&](World& w) {
        // Awake dereferences this pointer, which is assigned only after AddComponent. That works
        // because Awake is held back until the builder returns.
        w.Create("Early").AddComponent<Waker>().order = &order;
        w.Create("Late").AddComponent<Waker>().order = &order;
    });
    world.LoadSceneNow("S");
    // Awake runs after the whole scene exists, so Early already sees Late.
    EXPECT_EQ(order, (std::vector<std::string>{"Early+", "Late+"}));
}

}  // namespace
