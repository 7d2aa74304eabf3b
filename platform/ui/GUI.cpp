/*
 * Draws textures and labels at once while a GUI pass runs. The functions in GUI reach the running
 * ImmediateGUI through the static current_, which RunPass sets for the length of the pass along
 * with ctx_. Rectangles are flipped to y-up screen coordinates just before drawing. Label rasters
 * are cached in labels_ and live as long as each pass draws them again.
 */
#include "platform/ui/GUI.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextRasterizer.h"

namespace engine {

ImmediateGUI* ImmediateGUI::current_ = nullptr;

namespace {

constexpr int kDefaultFontSize = 13;

ImmediateGUI* Pass(const char* call) {
    ImmediateGUI* gui = ImmediateGUI::current();
    if (!gui) {
        // One flag serves all callers, so a single warning appears per program run, naming the
        // first call made outside a pass.
        static bool warned = false;
        if (!warned) Log::Warning(std::string("GUI.") + call + " is only drawn from OnGUI; ignored");
        warned = true;
    }
    return gui;
}

}  // namespace

void GUI::DrawTexture(Rect position, Texture* texture, bool alphaBlend) {
    if (ImmediateGUI* gui = Pass("DrawTexture")) gui->DrawTexture(position, texture, alphaBlend);
}

void GUI::Label(Rect position, const std::string& text, const GUIStyle& style) {
    if (ImmediateGUI* gui = Pass("Label")) gui->Label(position, text, style);
}

void ImmediateGUI::RunPass(World& world, DrawContext& ctx) {
    RunPass(ctx, [&world] { world.ForEach<Component>([](Component& c) { c.OnGUI(); }); });
}

void ImmediateGUI::RunPass(DrawContext& ctx, const std::function<void()>& draw) {
    // Label stamps what it draws with this number, and the sweep at the end drops other stamps: a
    // label last drawn in pass 7 goes at the end of pass 8.
    ++pass_;
    // The previous context and GUI are kept and put back, so a pass started inside another one
    // returns to it.
    DrawContext* outerContext = ctx_;
    ctx_ = &ctx;
    ImmediateGUI* outer = current_;
    current_ = this;
    draw();
    current_ = outer;
    ctx_ = outerContext;
    // Labels not drawn this pass are let go.
    std::erase_if(labels_, [this](const auto& entry) { return entry.second.lastPass != pass_; });
}

Rect ImmediateGUI::ToScreen(Rect gui) const {
    // Gives the bottom edge, since screen y runs upwards: on a screen 600 high, a rect at y 10
    // with height 20 lands at 600 - 10 - 20 = 570.
    return {gui.x, static_cast<float>(ctx_->height()) - gui.y - gui.height, gui.width, gui.height};
}

void ImmediateGUI::DrawTexture(Rect position, Texture* texture, bool alphaBlend) {
    if (!texture) {
        Log::Error("GUI.DrawTexture: no texture");
        return;
    }
    ImageDraw d;
    d.texture = texture;
    d.transform = RectTransformToScreen(ToScreen(position));
    d.blend = alphaBlend ? BlendMode::Over : BlendMode::Copy;
    ctx_->DrawImage(d);
}

void ImmediateGUI::Label(Rect position, const std::string& text, const GUIStyle& style) {
    if (text.empty()) return;
    TextLayoutStyle layout;
    layout.fontSize = static_cast<float>(style.fontSize > 0 ? style.fontSize : kDefaultFontSize);
    layout.bold = style.bold;
    layout.alignment = style.alignment;
    layout.wrap = style.wordWrap;
    layout.clipToBox = style.clipping;
    // Holds what the raster depends on. Colour and position are left out because they are applied
    // at draw time, so a label that moves or changes colour reuses its texture. The separator
    // keeps digits at the end of the text apart from the font size.
    std::string key = text + '\x1f' + std::to_string(layout.fontSize) + '\x1f' + (layout.bold ? 'b' : 'r') +
                      std::to_string(static_cast<int>(layout.alignment)) + (layout.wrap ? 'w' : 'n') +
                      (layout.clipToBox ? 'c' : 'o') + std::to_string(position.width) + 'x' +
                      std::to_string(position.height);
    LabelRaster& raster = labels_[key];
    if (!raster.texture) {
        TextBitmap bitmap = RasterizeText(text, layout, position.width, position.height);
        raster.texture = UploadText(bitmap, nullptr);
        raster.offset = bitmap.offset;
    }
    raster.lastPass = pass_;
    Rect placed{position.x + raster.offset.x, position.y + raster.offset.y, static_cast<float>(raster.texture->width()),
                static_cast<float>(raster.texture->height())};
    ImageDraw d;
    d.texture = raster.texture.get();
    d.transform = RectTransformToScreen(ToScreen(placed));
    d.color = style.textColor;
    if (style.clipping) d.clip = ToScreen(position);
    ctx_->DrawImage(d);
}

}  // namespace engine
