// The base of the daily calendar: one shared instance that may survive scene
// changes, and a clock read from the device at start and on resume that the
// calendar's window advances by real frame time.
#pragma once
#include <cstdio>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "platform/ui/UIEvent.h"

template <class T>
class DailyRewardsCore : public engine::Component {
public:
    bool isSingleton = true;
    // Handed to the start notice; nothing sets them, so it reports no error.
    std::string errorMessage;
    bool isErrorConnect = false;
    engine::DateTime now;
    int maxRetries = 3;
    engine::UIEvent<bool, std::string> onInitialize;
    bool isInitialized = false;

    static engine::Ref<T> _instance;

    // The single instance: the registered one, else one among the loaded
    // objects, else a new one on an object of its own.
    static T* instance(engine::World& world) {
        if (T* live = _instance.get()) return live;
        if (T* found = world.FindObjectOfType<T>(true)) return found;
        return &world.Create(T::kObjectName).template AddComponent<T>();
    }

    void Awake() override {
        if (isSingleton) gameObject().DontDestroyOnLoad();
        if (_instance && _instance.get() != this) {
            gameObject().Destroy();  // the first copy lives on
            return;
        }
        _instance = engine::Ref<T>(static_cast<T&>(*this));
    }

    void OnApplicationPause(bool paused) override {
        if (!paused) RefreshTime();
    }

    void InitializeDate() {
        now = world().template Service<engine::Clock>().Now();
        isInitialized = true;
    }
    void RefreshTime() { now = world().template Service<engine::Clock>().Now(); }

    virtual void TickTime() {
        if (isInitialized) now += engine::TimeSpan::FromSeconds(world().time().unscaledDeltaTime);
    }

    // "hh:mm:ss" of the span's hours, minutes and seconds; whole days are not shown.
    static std::string GetFormattedTime(engine::TimeSpan span) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
        return text;
    }

    void Reflect(engine::FieldVisitor& v) override {
        v.Field("isSingleton", isSingleton);
        v.Field("errorMessage", errorMessage);
        v.Field("isErrorConnect", isErrorConnect);
        v.Field("maxRetries", maxRetries);
        v.Field("isInitialized", isInitialized);
    }
};

template <class T>
engine::Ref<T> DailyRewardsCore<T>::_instance;
