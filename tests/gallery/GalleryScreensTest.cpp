// The gallery as the player meets it: a finished case kept when its panel
// opens, the marks on case selection, and the "My cases" screen with its
// view, save and delete.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "content/Game.h"
#include "content/autoplay/AutoplayHand.h"
#include "flow/keys/PrefKeys.h"
#include "gallery/CaseCapture.h"
#include "gallery/GalleryScreen.h"
#include "gallery/GalleryStore.h"
#include "platform/core/World.h"
#include "platform/device/Clock.h"
#include "platform/device/PictureShelf.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/PngDecode.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/gameplay/GamePlayFixture.h"
#include "tests/support/gameplay/ScreenFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Works on the same folder as the running game, so a test can fill the gallery before a scene
// starts or read what a screen has written.
GalleryStore StoreIn(const fs::path& dataDir) { return GalleryStore(GalleryStore::FolderIn(dataDir)); }

// Set the decoration flags (colorCheck, stickerCheck) on the driver before calling this, because
// the coins in the kept record follow from them. The done button is switched on directly, without
// playing the steps that lead up to it. The 0.7 seconds matter: the picture is written only after
// the panel has popped in, so a check made straight after the tap would find nothing new.
void OpenPanel(GamePlayFixture& game) {
    PhoneCaseManagerScript& d = game.driver();
    d.doneBtn->SetActive(true);
    game.hand.Tap(*d.doneBtn, "done");
    game.hand.Seconds(0.7);
}

// Counts distinct colours among fully opaque pixels. Each RGB triple is packed into one number, so
// (1, 2, 3) becomes 0x010203. Pixels with alpha below 255 are skipped, so blended edges cannot
// raise the count.
int Colours(const Texture& t) {
    std::set<uint32_t> seen;
    const auto& p = t.pixels();
    for (size_t i = 0; i + 3 < p.size(); i += 4)
        if (p[i + 3] == 255) seen.insert(p[i] << 16 | p[i + 1] << 8 | p[i + 2]);
    return static_cast<int>(seen.size());
}

// Lines that begin with these words (the rest names files and reasons).
int LinesStarting(const LogCapture& log, const std::string& words) {
    // Each match adds 1 and a repeated line counts again, so expecting exactly 1 also proves that
    // the message was not logged twice.
    int n = 0;
    for (const LogLine& line : log.lines()) n += line.text.starts_with(words);
    return n;
}

// A 30 by 50 picture in one flat colour, enough for tests that need a readable file and not a real
// case. An encoding failure is reported through EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::string SmallPng(Color c) {
    Framebuffer f(30, 50);
    f.Clear(c);
    std::string png, error;
    EXPECT_TRUE(f.EncodePng(png, error)) << error;
    return png;
}

// Gallery() looks the component up on each call and dereferences the result, so call it only while
// the Gallery scene is loaded.
struct GameScreen : ScreenFixture {
    GalleryScreen& Gallery() { return *At("GalleryScreen").GetComponent<GalleryScreen>(); }
};

}  // namespace

TEST(CaseCapture, TheOpenedPanelKeepsOnePictureOfTheCaseAsShownAndCountsIt) {
    GamePlayFixture game({.caseIndex = 1});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    // One decoration step done is worth the 100 coins expected in the record below.
    d.colorCheck = true;
    const fs::path data = game.world.Service<Prefs>().store().directory();
    GalleryStore store = StoreIn(data);
    d.doneBtn->SetActive(true);
    // Tapped here without OpenPanel, whose built-in wait would skip the moment when the panel is
    // open but nothing has been written yet.
    game.hand.Tap(*d.doneBtn, "done");
    ASSERT_TRUE(d.CompletionPanelOpen());
    EXPECT_EQ(store.Count(), 0) << "written only once the panel has popped in";
    game.hand.Seconds(0.7);
    auto entries = store.List();
    // Must stop the test on failure, since the next lines index entries[0].
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].record);
    EXPECT_EQ(entries[0].record->caseIndex, 1);
    EXPECT_EQ(entries[0].record->coins, 100);
    std::string png, error;
    ASSERT_TRUE(store.ReadPicture(entries[0].id, png, error)) << error;
    AssetRef<Texture> picture = DecodePng(png, "kept", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_GT(picture->height(), picture->width()) << "a case standing upright";
    // A blank or single-colour capture would pass the size check above but has far fewer than 64
    // opaque colours.
    EXPECT_GE(Colours(*picture), 64);
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0) << "no backdrop, board or interface around the case";
    auto& prefs = game.world.Service<Prefs>();
    EXPECT_EQ(prefs.GetInt(keys::kCasesFinished), 1);
    EXPECT_EQ(prefs.GetInt(keys::CaseFinishedKey(1)), 1);

    // The same decoration's panel again: its entry is replaced, not added to,
    // and it counts once.
    d.NoThanksBtnPressed();
    game.hand.Seconds(0.7);
    // Added to colorCheck, this raises the coins from 100 to 150. The new figure shows that the
    // entry was really rewritten, which an entry count of 1 alone would not prove.
    d.stickerCheck = true;
    OpenPanel(game);
    entries = store.List();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].record->coins, 150);
    EXPECT_EQ(prefs.GetInt(keys::kCasesFinished), 1);
    EXPECT_EQ(prefs.GetInt(keys::CaseFinishedKey(1)), 1);
}

TEST(CaseCapture, ACaseThatCannotBeKeptIsSaidOnScreenAndTheRestGoesOn) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    // Where the gallery's folder should be, a file: nothing can be written there.
    const fs::path folder = GalleryStore::FolderIn(game.world.Service<Prefs>().store().directory());
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // panel tries to use that path as a folder.
    std::ofstream(folder) << "in the way";
    game.driver().colorCheck = true;
    OpenPanel(game);
    EXPECT_EQ(LinesStarting(game.log, "Gallery: could not keep the finished case"), 1);
    GameObject& notice = game.At("Canvas/GalleryNotice");
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_NE(game.At("Canvas/GalleryNotice/Text").GetComponent<Text>()->text.find("could not be kept"),
              std::string::npos);
    EXPECT_EQ(game.world.Service<Prefs>().GetInt(keys::kCasesFinished), 1) << "the count does not need the picture";
    game.driver().NoThanksBtnPressed();
    // Leaving the panel still pays the 100 coins for the colour step, although no picture was
    // kept.
    EXPECT_EQ(game.world.Service<Prefs>().GetInt(keys::CoinsEarned), 100);
    game.hand.Seconds(6);
    EXPECT_FALSE(notice.activeSelf()) << "the notice goes after a while";
}

TEST(GalleryScene, CaseSelectionTicksTheCasesFinishedBeforeWithHowOften) {
    GameScreen s;
    // Case 0 gets no count at all, so it stands for a case never finished; 3 and 1 cover the
    // plural and singular wording.
    s.world.Service<Prefs>().SetInt(keys::CaseFinishedKey(2), 3);
    s.world.Service<Prefs>().SetInt(keys::CaseFinishedKey(1), 1);
    s.Start("CaseSelection");
    EXPECT_FALSE(s.At("Canvas/Cases/Case0/FinishedTick").activeSelf());
    EXPECT_FALSE(s.At("Canvas/Cases/Case0/FinishedTimes").activeSelf());
    EXPECT_TRUE(s.At("Canvas/Cases/Case2/FinishedTick").activeSelf());
    EXPECT_EQ(s.At("Canvas/Cases/Case2/FinishedTimes").GetComponent<Text>()->text, "Decorated 3 times");
    EXPECT_EQ(s.At("Canvas/Cases/Case1/FinishedTimes").GetComponent<Text>()->text, "Decorated once");
}

TEST(GalleryScene, AnEmptyGalleryOffersPlay) {
    GameScreen s;
    s.Start("Gallery");
    EXPECT_TRUE(s.At("Canvas/EmptyPanel").activeSelf());
    EXPECT_EQ(s.Gallery().cellCount(), 0);
    s.hand.Tap(s.At("Canvas/EmptyPanel/PlayBtn"), "play");
    s.hand.Seconds(1);
    EXPECT_EQ(s.world.activeScene().name, "CaseSelection");
}

TEST(GalleryScene, ShowsKeptCasesNewestFirstWithDamageMarkedThenViewsSavesAndDeletes) {
    GameScreen s;
    GalleryStore store = StoreIn(s.dir.path());
    // Ids rise from 1 in the order of adding, so these three become Case1, Case2 and Case3 in the
    // scene paths below. An id above 0 means the entry was stored.
    ASSERT_GT(store.Add(SmallPng({1, 0, 0, 1}), {.caseIndex = 0, .date = "2026-12-20T09:30:00", .coins = 200}).id, 0);
    // Add takes the bytes without decoding them, so the damage shows only when the screen tries to
    // load the picture.
    ASSERT_GT(store.Add("damaged", {.caseIndex = 1, .date = "2026-12-21T09:30:00", .coins = 100}).id, 0);
    ASSERT_GT(store.Add(SmallPng({0, 0, 1, 1}), {.caseIndex = 2, .date = "2026-12-22T18:05:00", .coins = 400}).id, 0);
    testing_support::TempDir pictures;
    // Redirects saved pictures to a temporary folder, so the test can look for them there.
    s.world.Service<PictureShelf>().SetSaver(PictureShelf::FolderSaver(pictures.path() / "Phone Case Atelier"));
    // Must exist before the scene starts, or the warning about case 2 would be missed.
    LogCapture log;
    s.Start("Gallery");

    GalleryScreen& g = s.Gallery();
    EXPECT_EQ(g.cellIds(), (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(s.At("Canvas/EmptyPanel").activeSelf());
    EXPECT_EQ(s.At("Canvas/Count").GetComponent<Text>()->text, "3 cases kept");
    EXPECT_TRUE(s.At("Canvas/Scroll/Cases/Case2/Warning").activeSelf());
    EXPECT_FALSE(s.At("Canvas/Scroll/Cases/Case3/Warning").activeSelf());
    EXPECT_EQ(s.At("Canvas/Scroll/Cases/Case3/Label").GetComponent<Text>()->text, "22 Dec 2026");
    EXPECT_EQ(s.At("Canvas/Scroll/Cases/Case2/Picture").GetComponent<Image>()->sprite, g.placeholder);
    EXPECT_EQ(LinesStarting(log, "Gallery: case-000002: its picture cannot be read"), 1);
    EXPECT_FALSE(s.At("Canvas/Viewer/Box/Buttons/ShareBtn").activeSelf()) << "no share sheet on this platform";

    s.hand.Tap(s.At("Canvas/Scroll/Cases/Case3"), "the newest case");
    ASSERT_TRUE(s.At("Canvas/Viewer").activeSelf());
    EXPECT_EQ(g.shownId(), 3);
    EXPECT_EQ(s.At("Canvas/Viewer/Box/Details").GetComponent<Text>()->text, "2026-12-22 18:05  -  400 coins");
    s.hand.Tap(s.At("Canvas/Viewer/Box/Buttons/SaveBtn"), "save");
    // The file name comes from the record's date, not the time of saving: 2026-12-22T18:05:00
    // gives 20261222-180500. A second save therefore meets the same name and gets " (2)".
    const fs::path saved = pictures.path() / "Phone Case Atelier" / "phone-case-20261222-180500.png";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(s.At("Canvas/Viewer/Box/Status").GetComponent<Text>()->text, "Saved to " + saved.string());
    s.hand.Tap(s.At("Canvas/Viewer/Box/Buttons/SaveBtn"), "save again");
    EXPECT_TRUE(fs::exists(saved.parent_path() / "phone-case-20261222-180500 (2).png")) << "the first copy is kept";

    s.hand.Tap(s.At("Canvas/Viewer/Box/Buttons/DeleteBtn"), "delete");
    ASSERT_TRUE(s.At("Canvas/ConfirmDelete").activeSelf());
    s.hand.Tap(s.At("Canvas/ConfirmDelete/Box/KeepBtn"), "keep");
    // Choosing to keep must leave the files alone; the viewer stays open, so delete can be tapped
    // again.
    EXPECT_TRUE(fs::exists(store.PicturePath(3)));
    s.hand.Tap(s.At("Canvas/Viewer/Box/Buttons/DeleteBtn"), "delete");
    s.hand.Tap(s.At("Canvas/ConfirmDelete/Box/DeleteBtn"), "delete for good");
    s.hand.Frames(2);
    // False only if both are gone; a leftover picture or a leftover record fails the check.
    EXPECT_FALSE(fs::exists(store.PicturePath(3)) || fs::exists(store.RecordPath(3)));
    EXPECT_FALSE(s.At("Canvas/Viewer").activeSelf());
    EXPECT_EQ(g.cellIds(), (std::vector<int>{2, 1}));
    EXPECT_EQ(s.world.FindByPath("Canvas/Scroll/Cases/Case3", true), nullptr);
    EXPECT_EQ(s.At("Canvas/Count").GetComponent<Text>()->text, "2 cases kept");

    // The damaged one opens with its placeholder and cannot be handed out.
    s.hand.Tap(s.At("Canvas/Scroll/Cases/Case2"), "the damaged case");
    EXPECT_EQ(s.At("Canvas/Viewer/Box/Picture").GetComponent<Image>()->sprite, g.placeholder);
    EXPECT_FALSE(s.At("Canvas/Viewer/Box/Buttons/SaveBtn").GetComponent<Button>()->interactable);
}

TEST(GalleryScene, TheBackKeyStepsBackOneLayerAtATime) {
    GameScreen s;
    ASSERT_GT(StoreIn(s.dir.path()).Add(SmallPng({1, 0, 0, 1}), {.caseIndex = 0, .date = "2026-12-20T09:30:00"}).id, 0);
    s.Start("Gallery");
    // Press and release each get their own frame, so every call is a separate key press and closes
    // one layer: first the confirmation, then the viewer, then the gallery itself.
    auto back = [&] {
        auto& input = s.world.Service<Input>();
        input.PushKey(KeyCode::Escape, true);
        s.hand.Frames(1);
        input.PushKey(KeyCode::Escape, false);
        s.hand.Frames(1);
    };
    s.hand.Tap(s.At("Canvas/Scroll/Cases/Case1"), "the case");
    s.hand.Tap(s.At("Canvas/Viewer/Box/Buttons/DeleteBtn"), "delete");
    back();
    EXPECT_FALSE(s.At("Canvas/ConfirmDelete").activeSelf());
    EXPECT_TRUE(s.At("Canvas/Viewer").activeSelf());
    back();
    EXPECT_FALSE(s.At("Canvas/Viewer").activeSelf());
    EXPECT_EQ(s.Gallery().cellCount(), 1) << "nothing deleted on the way";
    back();
    s.hand.Seconds(1);
    EXPECT_EQ(s.world.activeScene().name, "MainMenu");
}

TEST(GalleryScene, AtTheLimitTheScreenSaysTheOldestWillGo) {
    GameScreen s;
    GalleryStore store = StoreIn(s.dir.path());
    const std::string png = SmallPng({0, 1, 0, 1});
    // Fills the gallery exactly to the limit without passing it, so every entry must still be
    // there when the cells are counted.
    for (int i = 0; i < GalleryStore::kLimit; ++i)
        ASSERT_GT(store.Add(png, {.caseIndex = 0, .date = "2026-12-20T09:30:00", .coins = 0}).id, 0);
    s.Start("Gallery");
    EXPECT_EQ(s.Gallery().cellCount(), GalleryStore::kLimit);
    // The cells exist before all their pictures do, so the thumbnails are waited for separately
    // from the cell count.
    EXPECT_TRUE(s.hand.WaitFor([&] { return s.Gallery().thumbnailsLoaded(); }, 2, "every thumbnail"));
    EXPECT_NE(s.At("Canvas/Count").GetComponent<Text>()->text.find("removes the oldest"), std::string::npos);
}
