/*
 * Checks what Instantiate carries into a copy: tag, children, active flags, local position and
 * component fields. References are the delicate part: those pointing inside the template must move
 * to the matching copied object, while those pointing outside stay as they are. Linker holds both
 * sorts and exposes them through Reflect.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace engine;

namespace {

class Linker : public Component {
public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> list;
    int value = 0;
    // Left out of Reflect, yet its value is expected in the copy: the template's 1 arrives first,
    // then the copy's own Awake makes it 2.
    int awakes = 0;
    void Awake() override { ++awakes; }
    void Reflect(FieldVisitor& v) override {
        v.Field("inside", inside);
        v.Field("outside", outside);
        v.Field("list", list);
        v.Field("value", value);
    }
};

TEST(Instantiate, DeepCopyRemapsInnerRefsAndKeepsOuterOnes) {
    World world;
    GameObject& elsewhere = world.Create("Elsewhere");
    GameObject& tmpl = world.Create("Template", {3, 4, 0});
    tmpl.SetTag("Sticker");
    GameObject& child = world.Create("Child", &tmpl.transform());
    world.Create("Hidden", &tmpl.transform()).SetActive(false);
    Linker& l = tmpl.AddComponent<Linker>();
    l.inside = Ref<GameObject>(child);
    l.outside = Ref<GameObject>(elsewhere);
    // One inner and one outer target in the same list, so remapping has to be decided per element.
    l.list = {Ref<Transform>(child.transform()), Ref<Transform>(elsewhere.transform())};
    l.value = 7;

    GameObject& copy = world.Instantiate(tmpl);
    Linker* cl = copy.GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_NE(&copy, &tmpl);
    EXPECT_EQ(copy.tag(), "Sticker");
    EXPECT_EQ(copy.transform().childCount(), 2);
    GameObject& copiedChild = copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(cl->inside.get(), &copiedChild);
    EXPECT_EQ(cl->outside.get(), &elsewhere);
    EXPECT_EQ(cl->list[0].get(), &copiedChild.transform());
    EXPECT_EQ(cl->list[1].get(), &elsewhere.transform());
    EXPECT_EQ(cl->value, 7);
    EXPECT_EQ(cl->awakes, l.awakes + 1);  // field copied, then its own Awake
    // The inactive child is copied too and keeps both its place, index 1, and its inactive flag.
    EXPECT_FALSE(copy.transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_EQ(copy.transform().position(), (Vector3{3, 4, 0}));
}

TEST(Instantiate, UnderAParentKeepsLocalValues) {
    World world;
    Transform& parent = world.Create("Parent", {10, 0, 0}).transform();
    GameObject& tmpl = world.Create("T", {1, 2, 0});
    GameObject& copy = world.Instantiate(tmpl, &parent);
    EXPECT_EQ(copy.transform().parent(), &parent);
    // The local (1, 2, 0) is kept and read under a parent at (10, 0, 0), giving (11, 2, 0) in the
    // world.
    EXPECT_EQ(copy.transform().position(), (Vector3{11, 2, 0}));
}

TEST(Instantiate, AComponentCopyReturnsTheCopiedComponent) {
    World world;
    Linker& l = world.Create("T").AddComponent<Linker>();
    l.value = 3;
    Linker& c = world.Instantiate(l);
    EXPECT_NE(&c, &l);
    EXPECT_EQ(c.value, 3);
}

}  // namespace
