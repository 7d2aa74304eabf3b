// A world with a main camera (20 units tall on the 1080 x 1920 screen, so
// 96 pixels per unit with world (0, 0) at the screen's centre) and helpers to
// place boxes.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace physics_test {

// Records the hooks it receives as "Hook:other".
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) {
        if (log) log->push_back(gameObject().name() + "." + what);
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("Enter:" + other.gameObject().name()); }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
};

struct PhysicsFixture : ::testing::Test {
    engine::World world;
    std::vector<std::string> events;

    PhysicsFixture() {
        auto& cam = world.Create("Main Camera", engine::Vector3{0, 0, -10});
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>();
    }

    engine::BoxCollider2D& Box(const std::string& name, engine::Vector2 at, engine::Vector2 size, bool trigger = false,
                               float degrees = 0) {
        auto& o = world.Create(name, engine::Vector3{at.x, at.y, 0});
        o.transform().SetLocalRotation(degrees);
        o.AddComponent<Recorder>().log = &events;
        return o.Add<engine::BoxCollider2D>({.size = size, .isTrigger = trigger});
    }

    // Screen pixels of a world point for this camera.
    static engine::Vector2 Screen(engine::Vector2 w) { return {540 + w.x * 96, 960 + w.y * 96}; }
};

}  // namespace physics_test
