// The immediate GUI pass: during a component's OnGUI it may draw textures and
// labels straight onto the screen, over the canvas. Rectangles are in GUI
// pixels: origin at the screen's top-left corner, y downwards. Calls outside
// OnGUI draw nothing.
//
//   void BannerBg::OnGUI() {
//       engine::GUI::DrawTexture({x, y, w, h}, texture.get(), false);
//       engine::GUI::Label({lx, ly, 20, 20}, "AD", {.fontSize = 15, .bold = true, .textColor = c});
//   }
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class DrawContext;
class Texture;
class World;

struct GUIStyle {
    int fontSize = 0;  // pixels; 0 means 13
    bool bold = false;
    Color textColor = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool clipping = false;  // false: text may run past the rectangle
};

namespace GUI {
// alphaBlend false replaces the pixels under the rectangle, alpha included.
void DrawTexture(Rect position, Texture* texture, bool alphaBlend = true);
void Label(Rect position, const std::string& text, const GUIStyle& style = {});
}  // namespace GUI

// One world's GUI pass and its label rasters; the UI renderer owns it.
class ImmediateGUI {
public:
    // Calls OnGUI of every active, enabled component in creation order.
    void RunPass(World& world, DrawContext& ctx);
    // A pass of one's own (an outside service's screen): the GUI calls made
    // inside `draw` go to ctx, with this object's label cache.
    void RunPass(DrawContext& ctx, const std::function<void()>& draw);
    int cachedLabels() const { return static_cast<int>(labels_.size()); }

    void DrawTexture(Rect position, Texture* texture, bool alphaBlend);
    void Label(Rect position, const std::string& text, const GUIStyle& style);

    static ImmediateGUI* current() { return current_; }

private:
    struct LabelRaster {
        AssetRef<Texture> texture;
        Vector2 offset;
        uint64_t lastPass = 0;
    };
    Rect ToScreen(Rect gui) const;

    static ImmediateGUI* current_;
    DrawContext* ctx_ = nullptr;
    std::map<std::string, LabelRaster> labels_;
    uint64_t pass_ = 0;
};

}  // namespace engine
