// The gallery's screen: a title with the back button, the count line, a
// scrolling grid of kept cases (cells made at start from a hidden template),
// the empty panel with a Play button, the large view with its buttons and the
// question before a delete.
#include "content/scenes/gallery/GalleryScene.h"

#include "content/art/Art.h"
#include "content/art/ArtCounts.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/dialogs/DialogPanels.h"
#include "content/scenes/menu/MenuSceneParts.h"
#include "content/scenes/shared/ScreenFit.h"
#include "flow/keys/SceneNames.h"
#include "gallery/GalleryScreen.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content {
namespace {

using gameplay::UiButton;
using gameplay::UiLabel;
using gameplay::UiObject;
using gameplay::UiPicture;

constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};
constexpr Color kWarning{0.85f, 0.2f, 0.25f, 1};
constexpr Vector2 kCell{300, 450};

// A full-screen shade that takes every press, holding a cream box.
Transform& Layer(World& world, Transform& canvas, const std::string& name, Vector2 boxSize, GameObject*& layerOut) {
    const UiArt& ui = ArtLibrary::Shared().Common().ui;
    // Starts hidden; the caller gets the layer through layerOut to show it later, and the box as
    // the result to fill with controls.
    GameObject& layer = UiObject(world, name, canvas, {}, false);
    AsRect(layer)->Stretch();
    ReachEdges(layer);
    layer.Add<Image>({.color = {0.1f, 0.05f, 0.15f, 0.6f}, .raycastTarget = true});
    GameObject& box = UiObject(world, "Box", layer.transform(), {.size = boxSize});
    box.Add<Image>({.sprite = ui.panel, .type = ImageType::Sliced});
    layerOut = &layer;
    return box.transform();
}

// Builds the scroll view in three parts: a window that clips and catches drags, a grid inside it
// that grows with its cells, and a hidden template kept outside the grid. The screen gets
// references to the grid and the template.
void MakeGrid(World& world, Transform& canvas, GalleryScreen& screen, const UiArt& ui) {
    GameObject& view = UiObject(world, "Scroll", canvas, {.at = {0, -70}, .size = {1040, 1360}});
    view.Add<Image>({.color = {1, 1, 1, 0}, .raycastTarget = true});  // drags anywhere in it scroll
    // Rows scrolled past the window's 1360 units are cut off here; otherwise they would show over
    // the title and the count line.
    view.AddComponent<RectMask2D>();
    // Anchored and pivoted at the top centre, so the grid grows downwards as rows are added and
    // its first row stays at the window's top.
    GameObject& cells = UiObject(world, "Cases", view.transform(),
                                 {.size = {1040, 1360}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}});
    // Three cells of 300, two gaps of 40 and 20 of padding on either side take 1020 of the 1040
    // width. Seven cases make three rows, 3 * 450 + 2 * 40 + 60 = 1490 high, which is more than
    // the window's 1360 and so scrolls; six make two rows, 1000 high, and fit.
    cells.Add<LayoutGroup>({.kind = LayoutKind::Grid,
                            .padding = {.left = 20, .right = 20, .top = 20, .bottom = 40},
                            .spacing = {40, 40},
                            .cellSize = kCell,
                            .constraintCount = 3,
                            .childAlignment = TextAnchor::UpperCenter,
                            .fitContent = true});
    view.Add<ScrollRect>({.content = Ref<RectTransform>(AsRect(cells)), .horizontal = false});
    screen.grid = cells.transform();

    // The cell every kept case is copied from: a card with the picture, the
    // date and a warning for a damaged entry.
    Button& cell = UiButton(world, "CellTemplate", canvas, {.size = kCell}, ui.panel, {});
    cell.GetComponent<Image>()->type = ImageType::Sliced;
    Image& picture = UiPicture(world, "Picture", cell.transform(), {.at = {0, 45}, .size = {250, 320}}, nullptr);
    picture.preserveAspect = true;
    UiLabel(world, "Label", cell.transform(), {.at = {0, -158}, .size = {270, 50}}, "",
            {.size = 27, .color = kInk, .bold = false});
    // Made after the picture and so drawn over it: the warning spans -73 to -117, across the
    // picture's lower edge at -115, and ends above the label, which begins at -133. It starts
    // hidden, so a readable entry shows no warning.
    GameObject& warning = UiObject(world, "Warning", cell.transform(), {.at = {0, -95}, .size = {260, 44}}, false);
    warning.Add<Text>({.text = "Could not be read",
                       .fontSize = 26,
                       .color = kWarning,
                       .alignment = TextAnchor::MiddleCenter,
                       .bold = true,
                       .raycastTarget = false});
    // Hidden once it is complete, since it serves as a model and is not itself a case.
    cell.gameObject().SetActive(false);
    screen.cellTemplate = cell.gameObject();
}

// Shares the middle of the canvas with the grid, so it starts hidden and the screen gets a
// reference to switch it on when there is nothing to list.
void MakeEmptyPanel(World& world, Transform& canvas, GalleryScreen& screen, const UiArt& ui) {
    GameObject& empty = UiObject(world, "EmptyPanel", canvas, {.at = {0, 0}, .size = {900, 900}}, false);
    empty.Add<Image>({.sprite = ui.panel, .type = ImageType::Sliced});
    UiPicture(world, "Icon", empty.transform(), {.at = {0, 250}, .size = {220, 220}}, ui.myCases);
    UiLabel(world, "Line", empty.transform(), {.at = {0, 0}, .size = {760, 240}},
            "No cases here yet. Every case you finish is kept here, to look at, save and share.",
            {.size = 46, .color = kInk, .bold = false});
    UiButton(world, "PlayBtn", empty.transform(), {.at = {0, -290}, .size = {420, 150}}, ui.playButton,
             menus::OpenWithoutAds(scenes::CaseSelection));
    screen.emptyPanel = empty;
}

// Builds two layers, the large view and the question before a delete, and hands their panels,
// texts and buttons to the screen. The question is made second on the same canvas, so it draws
// over the view and its shade keeps presses from the buttons below.
void MakeViewer(World& world, Transform& canvas, GalleryScreen& screen, const UiArt& ui) {
    // Layer sets this pointer before it returns, so it can be dereferenced straight after the
    // call.
    GameObject* layer = nullptr;
    Transform& box = Layer(world, canvas, "Viewer", {1000, 1760}, layer);
    screen.viewer = *layer;
    screen.viewerTitle = UiLabel(world, "Title", box, {.at = {0, 780}, .size = {760, 100}}, "",
                                 {.size = 60, .color = kInk});
    screen.closeBtn = UiButton(world, "CloseBtn", box, {.at = {420, 790}, .size = {120, 120}}, ui.close, {});
    // The box reaches 880 up and down from its centre, and the parts are stacked without touching:
    // title 830 to 730, picture 710 to -470, details -485 to -545, status -550 to -660, buttons
    // -695 to -825. Making one taller means moving its neighbours.
    Image& picture = UiPicture(world, "Picture", box, {.at = {0, 120}, .size = {860, 1180}}, nullptr);
    picture.preserveAspect = true;
    screen.viewerPicture = picture;
    screen.viewerDetails = UiLabel(world, "Details", box, {.at = {0, -515}, .size = {900, 60}}, "",
                                   {.size = 38, .color = kInk, .bold = false});
    screen.viewerStatus = UiLabel(world, "Status", box, {.at = {0, -605}, .size = {920, 110}}, "",
                                  {.size = 30, .color = kInk, .bold = false});
    // A row that closes up around the buttons the platform does not have.
    GameObject& row = UiObject(world, "Buttons", box, {.at = {0, -760}, .size = {920, 130}});
    // Three buttons of 280 with two gaps of 30 take 900 of the row's 920. With one of them hidden,
    // the other two take 590 and stay centred.
    row.Add<LayoutGroup>(
        {.kind = LayoutKind::Horizontal, .spacing = {30, 0}, .childAlignment = TextAnchor::MiddleCenter});
    using dialogs::LabelButton;
    // The buttons are given a size but no position, as the row's layout places them.
    const Vector2 size{280, 130};
    screen.saveBtn = LabelButton(world, row.transform(), "SaveBtn", {.size = size}, ui.buttonGreen, "Save");
    screen.shareBtn = LabelButton(world, row.transform(), "ShareBtn", {.size = size}, ui.buttonBlue, "Share");
    screen.deleteBtn = LabelButton(world, row.transform(), "DeleteBtn", {.size = size}, ui.buttonPink, "Delete");

    GameObject* ask = nullptr;
    Transform& question = Layer(world, canvas, "ConfirmDelete", {820, 620}, ask);
    screen.confirmPanel = *ask;
    UiLabel(world, "Title", question, {.at = {0, 190}, .size = {700, 100}}, "Delete this case?",
            {.size = 60, .color = kInk});
    UiLabel(world, "Text", question, {.at = {0, 40}, .size = {700, 150}}, "Its picture will be gone for good.",
            {.size = 42, .color = kInk, .bold = false});
    // Keep spans -350 to -30 and Delete 30 to 350, so a gap of 60 lies between the two answers.
    screen.confirmKeepBtn = LabelButton(world, question, "KeepBtn", {.at = {-190, -180}, .size = {320, 140}},
                                        ui.buttonGreen, "Keep");
    // This button has the same object name as the one in the view's row. The screen holds them in
    // separate fields, so the two must not be mixed up: one sits under the picture, the other
    // answers the question.
    screen.confirmDeleteBtn = LabelButton(world, question, "DeleteBtn", {.at = {190, -180}, .size = {320, 140}},
                                          ui.buttonPink, "Delete");
}

}  // namespace

// Builds the screen from back to front. Later children of the canvas draw over earlier ones, so
// the title, back button and count line come first, then the grid, the empty panel and last the
// layers that must cover them all.
void BuildGalleryScene(World& world) {
    const CommonArt& art = ArtLibrary::Shared().Common();
    const UiArt& ui = art.ui;
    menus::Screen shown = menus::MakeScreen(world, art.backgrounds.menu);
    Transform& canvas = *shown.canvas;
    menus::MakeSceneSwitcher(world);

    UiLabel(world, "Title", canvas, {.at = {0, 790}, .size = {760, 140}}, "My cases", {.size = 84, .color = kInk});
    // Anchored to the upper left corner: 95 in from both edges with half a width of 65 leaves a
    // margin of 30.
    Button& back = UiButton(world, "BackBtn", canvas, {.at = {95, -95}, .size = {130, 130}, .anchor = {0, 1}}, ui.back,
                            menus::OpenWithoutAds(scenes::MainMenu));

    // Made before the helpers run, because each of them fills in some of its fields.
    auto& screen = world.Create("GalleryScreen").AddComponent<GalleryScreen>();
    screen.backBtn = back;
    screen.placeholder = ui.missingPicture;
    // Pushed in index order, so caseNames[i] is the name of case i.
    for (int i = 0; i < kCaseCount; ++i) screen.caseNames.push_back(CaseName(i));
    screen.countText = UiLabel(world, "Count", canvas, {.at = {0, 680}, .size = {960, 80}}, "",
                               {.size = 38, .color = kInk, .bold = false});
    MakeGrid(world, canvas, screen, ui);
    MakeEmptyPanel(world, canvas, screen, ui);
    MakeViewer(world, canvas, screen, ui);
}

}  // namespace content
