// The gameplay scene's driver: dresses the chosen case, lays the coating
// layers, drops and burns patterns, places stickers and the charm, walks the
// Next-button stages and runs the final show with its completion panel.
// Tools, canvases, the laser machine and the coin doubling reach it through
// PhoneCaseManagerScript::instance.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "canvas/MaskingCompletionDriver.h"
#include "decorate/CaseSelection.h"
#include "economy/CompletionPanelDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

// How a path that leaves the completion panel closes it.
struct CompletionPanelClose {
    engine::Ease ease = engine::Ease::OutQuad;  // the box's shrinking
    bool backButtonAtOnce = false;              // else when the box is gone
};

class PhoneCaseManagerScript : public MaskingCompletionDriver, public CompletionPanelDriver {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Objects = std::vector<ObjectRef>;
    using Particles = engine::Ref<engine::ParticleSystem>;
    using SpriteRef = engine::AssetRef<engine::Sprite>;
    using Sprites = std::vector<SpriteRef>;

    static engine::Ref<PhoneCaseManagerScript> instance;
    // The live driver, or null with an error line naming who asked.
    static PhoneCaseManagerScript* Live(const char* caller);

    // --- Scene values
    int select = 0;  // read from "CaseSelect" at start
    std::vector<CaseSelection> _caseSelection;
    Particles finalParticle_1;
    Particles finalParticle_2;
    ObjectRef WaterSprayObj;
    ObjectRef WaterDryrerObj;
    ObjectRef SprayObj;  // its first child is the nozzle point the glue canvas follows
    ObjectRef glitterObj;
    ObjectRef HairDryrerObj;
    ObjectRef MainItemBar;
    Objects PaintScroller;    // 3: patterns, 4: art
    Particles sprayParticle;  // first two children: the extra mixed-colour layers
    engine::Ref<engine::Animator> laserMachineAnimator;
    ObjectRef nextBtn;
    engine::Ref<engine::Slider> _slider;
    ObjectRef stickerParent;
    ObjectRef stickerPref;
    ObjectRef hangingPref;
    ObjectRef stickerScroller;
    ObjectRef hangingScroller;
    ObjectRef rotateObj;     // runtime: the sticker the slider scales
    ObjectRef hangingEmpty;  // runtime: the charm on the case
    ObjectRef backBtn;
    ObjectRef doneBtn;
    ObjectRef complatePanel;                 // first child: the box that scales in and out
    engine::Ref<engine::Text> coinsShowTxt;  // first child carries a second text
    ObjectRef ArtAnim;
    ObjectRef artObject;
    engine::Ref<engine::SpriteRenderer> simpleCase;  // also carries the sprite mask and the shine
    engine::Ref<engine::SpriteRenderer> waterCase;
    engine::Ref<engine::SpriteRenderer> dustCase;
    ObjectRef casePrefab;
    engine::Ref<engine::Transform> texturePatternParent;  // first child: the pattern object
    Particles starParticle;
    ObjectRef caseParent;
    ObjectRef finalCanvas;
    engine::Ref<engine::Image> likeImage;
    ObjectRef heartParent;  // children 0, 1, 2: the hearts
    ObjectRef woodenBoard;
    Sprites likesSprite;
    Sprites solidSprayBottles;
    Sprites glitterBrush;
    Sprites mixColorSprayBottles;
    Sprites textureSprite;  // texture button k (k >= 1) shows entry k-1
    ObjectRef LikesObj;
    engine::Ref<engine::Text> likesTxt;
    std::vector<engine::Color> solidColor;  // entry 0 also colours mixed sprays

    // --- Made during play, oldest first
    Objects _glueInstant;
    Objects _solidInstant;
    Objects _glitterInstant;
    Objects _mixColorInstant;
    Objects _artInstant;
    Objects _stickerInstant;  // removed stickers stay, hidden

    // --- Runtime state
    float timeCounter = 0;  // the like counter
    bool timeCheck = false;
    int sprayVal = 0;
    int sortOrder = 10;
    bool gluecheck = false;
    bool laserCheck = false;
    int patternIndex = 0;
    bool textureCheckComplete = false;
    bool colorCheck = false;    // reward: any colour-type decoration
    bool stickerCheck = false;  // reward: a sticker
    bool hangingCheck = false;  // reward: a charm
    int scrollerCount = 0;      // Next presses so far
    float heartScaleVal = 0.8f;
    int _coins = 0;

    // --- Engine
    void Start() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

    // --- Main item bar and stages
    void MainitemButtonPressed(int ind);
    void NextScrollerBtn();

    // --- Coating layers
    void GlueMaskingInstantiate();
    void SolidColorMaskingInstantiate(int ind);
    void GlitterMaskingInstantiate(int ind);
    void MixColorMaskingInstantiate(int ind);
    void ArtColorMaskingInstantiate(int ind);
    void MaskingCompleteFun() override;

    // --- Pattern, laser and texture
    void TextureApplyingFun();
    void PatternTextureClickFun(int ind);
    void PatterComplete();
    void LaserMachineOffFun();

    // --- Stickers and charm
    void StickerButtonPressed();
    void HangingButtonPressed();

    // --- Completion panel
    void NoThanksBtnPressed();
    // The one way the completion panel closes (the decline, the double
    // coins): the game runs again, a pop-in still under way is dropped so it
    // cannot pause the game after the panel has gone, the box shrinks away and
    // the panel hides; the back button comes back. Later taps on the panel's
    // buttons do nothing until it opens again.
    void CloseCompletionPanel(const CompletionPanelClose& how = {});
    bool CompletionPanelOpen() const { return panelOpen_; }

    // --- What the coin doubling reads and does
    Earned EarnedRewards() const override { return {colorCheck, stickerCheck, hangingCheck}; }
    bool CompletionPanelIsOpen() const override { return CompletionPanelOpen(); }
    void CloseCompletionPanelDoubled() override {
        CloseCompletionPanel({.ease = engine::Ease::InOutFlash, .backButtonAtOnce = true});
    }

private:
    void InitializeEverything();
    void SelectSticker();
    void ScaleSelectedSticker();
    void RunLikeCounter();
    void ShowLikeBadge();

    struct ColourKind;
    static const ColourKind kSolid, kGlitter, kMixColour;

    int SortOrder();
    engine::GameObject& LayLayer(engine::GameObject& templ, const SpriteRef& image, Objects& list,
                                 bool followNozzle = false);
    void LayColourLayer(const ColourKind& kind, int ind);
    static void FreezeNewest(const Objects& canvases);
    void SolidSprayBottle();
    void MixColorSprayBottleFun();
    void GlitterBrushFun();
    void ShowTool(const ObjectRef& tool, const Sprites& looks, const char* lookList);
    void SetSprayColour(engine::Color colour);
    void ShowMixedSprayLayers(bool shown);
    void LayArt(int ind);
    void HidePattern();

    void LaserMachineEnter();

    void LeaveDecorating();
    void LeaveStickers();
    void LeaveCharm();
    void HidePressedButton();

    engine::Routine FinalCaseShow();
    void CaseArrived();
    void GrowHeart(int index);
    void HeartFull(int index);
    void ShowDoneButton();
    void CompletePanelFun();
    engine::GameObject* PanelBox();
    // (flag, coins on decline) in crediting order: colour, sticker, charm.
    using Rewards = std::array<std::pair<bool, int>, 3>;
    Rewards RewardTable() const;

    engine::Ref<PhoneCaseManagerScript> Self() { return *this; }
    const CaseSelection* Case() const;
    engine::GameObject* PatternObject();
    void Show(const ObjectRef& object);
    void Hide(const ObjectRef& object);

    bool panelOpen_ = false;  // opened by done, not yet closed by any path
    engine::Tween panelPopIn_;
};
