/*
 * Pins down when component hooks run and in what order. Probe components write their hooks into a
 * Journal shared by the test, and the tests compare it after creating, hiding, enabling or
 * destroying objects and stepping the World. Awake and OnEnable happen during the call that makes
 * a component live, Start waits for a frame, and destruction lands at the end of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

using namespace engine;

namespace {

// Records every hook into a shared journal as "name:Hook".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    bool Has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
    // Gives the position of the first match, or -1 if the line is absent, so a missing line
    // compares lower than a recorded one.
    int IndexOf(const std::string& s) const {
        auto it = std::find(lines.begin(), lines.end(), s);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
};

class Probe : public Component {
public:
    // Keeps a pointer to the journal, not a copy, so the journal has to outlive the probe.
    explicit Probe(Journal& j, std::string probeId) : journal(&j), id(std::move(probeId)) {}
    Journal* journal;
    std::string id;
    // Optional hook that lets a test act from inside a frame. It runs after the Update line is
    // written, and an empty one is skipped.
    std::function<void(Probe&)> onUpdate;
    void Awake() override { journal->Add(id + ":Awake"); }
    void OnEnable() override { journal->Add(id + ":OnEnable"); }
    void Start() override { journal->Add(id + ":Start"); }
    void Update() override {
        journal->Add(id + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { journal->Add(id + ":LateUpdate"); }
    void OnDisable() override { journal->Add(id + ":OnDisable"); }
    void OnDestroy() override { journal->Add(id + ":OnDestroy"); }
};

TEST(Lifecycle, AwakeAndOnEnableAtOnceStartBeforeFirstUpdate) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    GameObject& o = world.Create("A");
    o.AddComponent<Probe>(j, "a");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    world.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    world.Step();
    // The first frame left five lines. The second adds only Update and LateUpdate, which makes
    // seven.
    EXPECT_EQ(j.lines.size(), 7u);  // Start runs once
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    Probe& spawner = world.Create("Spawner").AddComponent<Probe>(j, "s");
    // The spawner updates in both frames below. Without this flag the second would create another
    // child.
    bool spawned = false;
    spawner.onUpdate = [&](Probe& p) {
        if (spawned) return;
        spawned = true;
        p.world().Create("Child").AddComponent<Probe>(j, "c");
    };
    world.Step();
    EXPECT_TRUE(j.Has("c:Awake"));
    EXPECT_FALSE(j.Has("c:Start"));
    EXPECT_FALSE(j.Has("c:Update"));
    world.Step();
    EXPECT_LT(j.IndexOf("c:Start"), j.IndexOf("c:Update"));
}

TEST(Lifecycle, ComponentAddedWhileInactiveWakesWhenShown) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    GameObject& parent = world.Create("Parent");
    GameObject& child = world.Create("Child", &parent.transform());
    // The child's own flag stays on, but the hidden parent keeps its new component from waking.
    parent.SetActive(false);
    child.AddComponent<Probe>(j, "c");
    world.Step(2);
    EXPECT_TRUE(j.lines.empty());
    parent.SetActive(true);
    // The hooks ran inside SetActive, before another Step.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    world.Step();
    EXPECT_EQ(j.lines[2], "c:Start");
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotStartUntilEnabled) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    GameObject& o = world.Create("A");
    // Hidden first so that enabled can be cleared before Awake. On an active object, AddComponent
    // would already have called OnEnable.
    o.SetActive(false);
    Probe& p = o.AddComponent<Probe>(j, "a");
    p.enabled = false;
    o.SetActive(true);
    world.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake"}));
    p.enabled = true;
    world.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    // Assigning to enabled has a side effect: OnDisable is journaled at once, with no Step.
    p.enabled = false;
    EXPECT_EQ(j.lines.back(), "a:OnDisable");
}

TEST(Lifecycle, DeactivatingParentDisablesChildrenOnce) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    GameObject& parent = world.Create("P");
    GameObject& child = world.Create("C", &parent.transform());
    child.AddComponent<Probe>(j, "c");
    GameObject& hidden = world.Create("H", &parent.transform());
    hidden.AddComponent<Probe>(j, "h");
    // Hiding this child already gave it its OnDisable. The journal is then cleared, so hiding the
    // parent must add a line for the other child only.
    hidden.SetActive(false);
    j.lines.clear();
    parent.SetActive(false);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c:OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
}

TEST(Lifecycle, DestroyLandsAtEndOfFrameWithDisableAndDestroy) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    GameObject& o = world.Create("A");
    world.Create("Kid", &o.transform()).AddComponent<Probe>(j, "kid");
    Probe& p = o.AddComponent<Probe>(j, "a");
    // Taken while the objects live, so that the end of the test can see them turn empty.
    Ref<Probe> ref(p);
    Ref<GameObject> objRef(o);
    world.Step();
    // Set after the first Step, so the probe has started and the destroy request comes from inside
    // an ordinary Update.
    p.onUpdate = [](Probe& self) { self.gameObject().Destroy(); };
    j.lines.clear();
    world.Step();
    // Still updates and late-updates in the frame it was destroyed.
    EXPECT_TRUE(j.Has("a:LateUpdate"));
    EXPECT_TRUE(j.Has("a:OnDisable"));
    EXPECT_TRUE(j.Has("a:OnDestroy"));
    EXPECT_TRUE(j.Has("kid:OnDestroy"));
    EXPECT_LT(j.IndexOf("a:OnDisable"), j.IndexOf("a:OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(world.Find("Kid"), nullptr);
}

TEST(Lifecycle, RefFromEarlierWorldIsEmpty) {
    Ref<GameObject> kept;
    {
        World first;
        kept = Ref<GameObject>(first.Create("Manager"));
        EXPECT_TRUE(kept);
    }
    World second;
    // The second world has a live object of its own, and the old reference must not resolve to it.
    second.Create("Other");
    EXPECT_FALSE(kept);
}

TEST(Lifecycle, StartOrderFollowsCreationOrder) {
    Journal j;  // outlives the world: teardown still calls OnDisable/OnDestroy
    World world;
    GameObject& b = world.Create("B");
    GameObject& a = world.Create("A");
    // Components are added alternately to two objects. The expected b1, a1, b2 shows that Start
    // follows the order of adding, not a grouping by object and not the names.
    b.AddComponent<Probe>(j, "b1");
    a.AddComponent<Probe>(j, "a1");
    b.AddComponent<Probe>(j, "b2");
    j.lines.clear();
    world.Step();
    std::vector<std::string> starts;
    for (auto& l : j.lines)
        if (l.ends_with(":Start")) starts.push_back(l);
    EXPECT_EQ(starts, (std::vector<std::string>{"b1:Start", "a1:Start", "b2:Start"}));
}

}  // namespace
