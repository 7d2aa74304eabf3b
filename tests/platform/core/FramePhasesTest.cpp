// One frame runs its phases in a fixed order; game code relies on it (a
// routine sees this frame's Update, LateUpdate sees this frame's tweens, a
// destroyed object still renders once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;
void Note(const std::string& s) {
    if (journal) journal->push_back(s);
}

class PhaseRecorder : public System {
public:
    explicit PhaseRecorder(World&) {}
    void Run(Phase p, World&) override {
        switch (p) {
            case Phase::Input: return Note("input");
            case Phase::Triggers: return Note("triggers");
            case Phase::PointerUI: return Note("pointer UI");
            case Phase::PointerColliders: return Note("pointer colliders");
            case Phase::Tweens: return Note("tweens");
            case Phase::Animators: return Note("animators");
            case Phase::Render: return Note("render");
            case Phase::EndFrame: return Note("end of frame");
        }
    }
};

class Late : public Component {
public:
    void Start() override { Note("start"); }
};

class Doomed : public Component {
public:
    void OnDestroy() override { Note("destroys"); }
};

// Sets the second frame up during the first: a routine and a delayed call
// waiting, a component that has not started, a scene load and a destroy.
class Director : public Component {
public:
    void Update() override {
        if (world().time().frameCount == 1) {
            StartCoroutine(EveryFrame());
            InvokeRepeating("Tick", 0.01f, 0.01f);
            gameObject().AddComponent<Late>();
            return;
        }
        Note("update");
        doomed->Destroy();
        world().LoadScene("Next");
    }
    void LateUpdate() override {
        if (world().time().frameCount > 1) Note("late update");
    }
    void RegisterMessages(MessageTable& t) override {
        t.On("Tick", [this] {
            if (world().time().frameCount > 1) Note("delayed calls");
        });
    }
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Note("routines");
        }
    }
    GameObject* doomed = nullptr;
};

}  // namespace

TEST(FramePhases, RunInTheirFixedOrder) {
    std::vector<std::string> lines;
    World world;
    world.Service<PhaseRecorder>();
    world.AddScene("First", [](World&) {});
    world.AddScene("Next", [](World&) { Note("scene load"); });
    world.LoadSceneNow("First");
    GameObject& kept = world.Create("Director");
    kept.DontDestroyOnLoad();
    GameObject& doomed = world.Create("Doomed");
    doomed.DontDestroyOnLoad();  // so that only the destroy ends it, not the load
    doomed.AddComponent<Doomed>();
    kept.AddComponent<Director>().doomed = &doomed;
    world.Step();

    journal = &lines;
    world.Step();
    journal = nullptr;
    EXPECT_EQ(lines, (std::vector<std::string>{"input", "triggers", "pointer UI", "pointer colliders", "start",
                                               "update", "routines", "delayed calls", "tweens", "animators",
                                               "late update", "scene load", "render", "end of frame", "destroys"}));
}
