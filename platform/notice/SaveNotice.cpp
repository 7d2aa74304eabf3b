#include "platform/notice/SaveNotice.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderSystem.h"

namespace engine {

SaveNotice::SaveNotice(World& world) : world_(world) {
    // The store first, so that at the end of each frame this service looks
    // after the frame's save. The render system outlives the pass it holds.
    world.Service<Prefs>();
    world.Service<RenderSystem>().AddOverlayPass(kPassOrder, [this](DrawContext& ctx) { Draw(ctx); });
}

void SaveNotice::Run(Phase phase, World& world) {
    if (phase != Phase::EndFrame) return;
    const double now = world.time().realtimeSinceStartup;
    Prefs& prefs = world.Service<Prefs>();
    if (prefs.loaded()) {
        const PreferenceStore& store = prefs.store();
        if (store.failing() && store.failureRuns() != shownRun_) {
            shownRun_ = store.failureRuns();
            until_ = now + kSeconds;
        }
        // A save that works again ends it early: the progress is kept now.
        if (!store.failing()) until_ = 0;
    }
    showing_ = now < until_;
}

Rect SaveNotice::box() const {
    const Screen& screen = world_.screen();
    const Rect safe = screen.safeArea;
    const float w = std::min(safe.width * 0.86f, static_cast<float>(screen.height) * 0.5f);
    const float h = static_cast<float>(screen.height) * 0.045f;
    const float top = safe.y + safe.height - static_cast<float>(screen.height) * 0.12f;
    return {safe.x + (safe.width - w) / 2, top - h, w, h};
}

void SaveNotice::Draw(DrawContext& ctx) {
    if (!showing_) return;
    const Rect b = box();
    ctx.FillRect(b, Color{0.12f, 0.12f, 0.14f, 0.92f});
    const float edge = std::max(1.0f, b.height * 0.06f);
    ctx.FillRect({b.x, b.y, b.width, edge}, Color{0.93f, 0.33f, 0.31f, 1});
    // GUI rectangles count from the top-left.
    const Rect label{b.x, static_cast<float>(ctx.height()) - b.y - b.height, b.width, b.height};
    GUIStyle style;
    style.fontSize = std::max(10, static_cast<int>(b.height * 0.42f));
    style.bold = true;
    style.textColor = Color::white();
    style.alignment = TextAnchor::MiddleCenter;
    gui_.RunPass(ctx, [&] { GUI::Label(label, kText, style); });
}

}  // namespace engine
