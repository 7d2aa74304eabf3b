/*
 * Builds one grid cell per stored entry at start, then fills in the thumbnails over the following
 * frames within a time budget. Tapping a cell opens the large view, and shownId_ remembers which
 * case the save, share and delete steps act on; 0 means none. The cells hold copies of the store's
 * entries, so titles, dates and export names need no second read of the record, while pictures are
 * read from the store when needed. A delete goes to the store first, and the grid changes only if
 * that worked.
 */
#include "gallery/GalleryScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "audio/SoundCalls.h"
#include "gallery/GalleryPictures.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/PictureShelf.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// An empty reference is passed over, so a scene may leave a field unset. The same holds for the
// two helpers below.
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* object = o.get()) object->SetActive(shown);
}

// Switches the component's whole game object, not just the component.
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
    if (T* component = c.get()) component->gameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& words) {
    if (engine::Text* text = t.get()) text->text = words;
}

// "2026-12-23T10:00:00" as "23 Dec 2026", for the grid's small cards.
std::string DayOf(const std::string& iso) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The length check comes first because substr throws when its start lies past the end. A
    // shorter date gets month 0 and is returned unchanged by the next check.
    const int month = iso.size() >= 10 ? std::atoi(iso.substr(5, 2).c_str()) : 0;
    const int day = iso.size() >= 10 ? std::atoi(iso.substr(8, 2).c_str()) : 0;
    // A month such as 13 would index past the table, so the first ten characters are shown as they
    // stand.
    if (month < 1 || month > 12 || day < 1) return iso.substr(0, 10);
    return std::to_string(day) + " " + kMonths[month - 1] + " " + iso.substr(0, 4);
}

// "2026-12-23T10:00:00" as "2026-12-23 10:00".
std::string ShortDate(const std::string& iso) {
    // Cutting at 16 characters drops the seconds; a shorter text is kept whole.
    std::string d = iso.substr(0, 16);
    if (d.size() > 10 && d[10] == 'T') d[10] = ' ';
    return d;
}

}  // namespace

void GalleryScreen::Start() {
    // Must come before List below: the cells, the pictures and the deletes all work on this
    // folder.
    store_ = GalleryStore(GalleryStore::FolderIn(world().Service<engine::Prefs>().store().directory()));
    // Ties a button to one of this class's methods, with the click sound first. `op` is captured
    // by value because the listener runs long after this call has returned.
    auto listen = [this](const ButtonRef& b, void (GalleryScreen::*op)()) {
        if (engine::Button* button = b.get())
            button->onClick.AddListener([this, op] {
                sound::Effect(&SoundManager::buttonClick);
                (this->*op)();
            });
    };
    listen(saveBtn, &GalleryScreen::SaveShown);
    listen(shareBtn, &GalleryScreen::ShareShown);
    listen(deleteBtn, &GalleryScreen::AskDelete);
    listen(closeBtn, &GalleryScreen::CloseViewer);
    listen(confirmDeleteBtn, &GalleryScreen::ConfirmDelete);
    listen(confirmKeepBtn, &GalleryScreen::KeepShown);
    const auto& shelf = world().Service<engine::PictureShelf>();
    SetShown(saveBtn, shelf.canSave());
    SetShown(shareBtn, shelf.canShare());

    // The template itself stays hidden; MakeCell switches each copy on.
    SetShown(cellTemplate, false);
    for (const GalleryStore::Entry& entry : store_.List()) MakeCell(entry);
    LoadThumbnails();  // the first ones before the first frame
    SetShown(viewer, false);
    SetShown(confirmPanel, false);
    ShowCounts();
}

void GalleryScreen::Update() {
    LoadThumbnails();
    // Only the press itself, and not while an outside service's card has the key.
    if (!world().Service<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) return;
    if (world().Service<engine::SdkOverlays>().anyOpen()) return;
    // The question lies over the large view, so it is tested first. Each branch returns, so one
    // press closes one layer only.
    engine::GameObject* question = confirmPanel.get();
    engine::GameObject* view = viewer.get();
    if (question && question->activeSelf()) return KeepShown();
    if (view && view->activeSelf()) return CloseViewer();
    // With nothing open over the grid, the key acts through the back button and so does whatever
    // that button does.
    if (engine::Button* back = backBtn.get()) back->Press();
}

void GalleryScreen::MakeCell(const GalleryStore::Entry& entry) {
    engine::GameObject* templ = cellTemplate.get();
    engine::Transform* parent = grid.get();
    if (!templ || !parent) {
        // Returning here leaves the entry out of cells_, and ShowCounts counts cells rather than
        // files.
        engine::Log::Error("GalleryScreen: the grid or its cell template is missing", this);
        return;
    }
    engine::GameObject& cell = world().Instantiate(*templ, parent);
    cell.SetName("Case" + std::to_string(entry.id));
    cell.SetActive(true);
    // Clear until its thumbnail is read.
    if (engine::Transform* p = cell.transform().Find("Picture"))
        if (auto* image = p->gameObject().GetComponent<engine::Image>()) image->color.a = 0;
    if (engine::Transform* l = cell.transform().Find("Label"))
        if (auto* label = l->gameObject().GetComponent<engine::Text>())
            label->text = entry.record ? DayOf(entry.record->date) : "Details missing";
    if (engine::Transform* w = cell.transform().Find("Warning")) w->gameObject().SetActive(false);
    // The id is copied into the listener. A pointer or reference to the Cell would not last, as
    // cells_ moves its elements when it grows or one is erased.
    if (auto* button = cell.GetComponent<engine::Button>())
        button->onClick.AddListener([this, id = entry.id] {
            sound::Effect(&SoundManager::buttonClick);
            Open(id);
        });
    cells_.push_back({entry.id, cell, entry});
}

void GalleryScreen::LoadThumbnail(Cell& cell) {
    // Set before the read, so a picture that fails is not tried again every frame and
    // thumbnailsLoaded can still become true.
    cell.thumbnail = true;
    // A reference into the cell's entry: it may already hold the record's problem from List, and
    // the picture's is added after "; ". Open later reads the same text to choose its status line.
    std::string& problem = cell.entry.problem;
    engine::AssetRef<engine::Sprite> picture;
    if (cell.entry.hasPicture) {
        std::string error;
        picture = LoadGalleryPicture(store_, cell.id, thumbnailSide, error);
        if (!picture) problem = (problem.empty() ? "" : problem + "; ") + "its picture cannot be read: " + error;
    } else {
        problem = (problem.empty() ? "" : problem + "; ") + "its picture is missing";
    }
    if (!problem.empty())
        engine::Log::Warning("Gallery: " + store_.PicturePath(cell.id).stem().string() + ": " + problem, this);
    // The object may be gone by now; the problem has been logged all the same.
    engine::GameObject* object = cell.object.get();
    if (!object) return;
    if (engine::Transform* p = object->transform().Find("Picture"))
        if (auto* image = p->gameObject().GetComponent<engine::Image>()) {
            // Undoes the zero alpha set in MakeCell, for the placeholder as well as for a real
            // picture.
            image->sprite = picture ? picture : placeholder;
            image->color.a = 1;
        }
    // Also shows for a bad record whose picture is fine.
    if (engine::Transform* w = object->transform().Find("Warning")) w->gameObject().SetActive(!problem.empty());
}

void GalleryScreen::LoadThumbnails() {
    const auto start = std::chrono::steady_clock::now();
    // Starts from the first cell each time and passes over those already done, so no position
    // needs keeping when a cell is deleted.
    for (Cell& cell : cells_) {
        if (cell.thumbnail) continue;
        LoadThumbnail(cell);
        // Measured after a load, so every call makes progress even when one picture takes longer
        // than the budget. With 6 ms and loads of 4 ms, two are read: 4 is under the budget, 8 is
        // not.
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() >= thumbnailMsPerFrame) return;  // the rest in the next frames
    }
}

bool GalleryScreen::thumbnailsLoaded() const {
    // True for an empty gallery too.
    return std::all_of(cells_.begin(), cells_.end(), [](const Cell& c) { return c.thumbnail; });
}

void GalleryScreen::ShowCounts() {
    const int n = static_cast<int>(cells_.size());
    SetShown(emptyPanel, n == 0);
    SetShown(countText, n > 0);
    // Not just equal: the folder can hold more than the limit when an old entry could not be
    // removed.
    if (n >= store_.limit())
        SetText(countText, std::to_string(n) + " cases, the most kept: finishing a new one removes the oldest");
    else
        SetText(countText, n == 1 ? "1 case kept" : std::to_string(n) + " cases kept");
}

// The pointer is good only until cells_ changes. Ids start at 1, so a shownId_ of 0 finds nothing.
const GalleryScreen::Cell* GalleryScreen::CellOf(int id) const {
    for (const Cell& c : cells_)
        if (c.id == id) return &c;
    return nullptr;
}

std::vector<int> GalleryScreen::cellIds() const {
    std::vector<int> ids;
    for (const Cell& c : cells_) ids.push_back(c.id);
    return ids;
}

std::string GalleryScreen::Title(const GalleryStore::Entry& entry) const {
    if (!entry.record) return "A kept case";
    const int i = entry.record->caseIndex;
    // The index comes from a file and may lie past the names this scene has; index 12 without a
    // name becomes "Case 13".
    if (i >= 0 && i < static_cast<int>(caseNames.size())) return caseNames[static_cast<size_t>(i)];
    return "Case " + std::to_string(i + 1);
}

std::string GalleryScreen::ExportName(const GalleryStore::Entry& entry) const {
    // Only digits and dashes from the record: a name the game chose, never
    // one a damaged file could steer.
    std::string stamp;
    if (entry.record)
        for (char ch : entry.record->date)
            if (ch >= '0' && ch <= '9') stamp += ch;
    // "2026-12-23T10:00:00" leaves 20261223100000, which gives "phone-case-20261223-100000.png".
    // Digits after the fourteenth, from a fraction or a time zone, are dropped. With fewer than
    // fourteen, or no record, the id stands in.
    if (stamp.size() >= 14) stamp = stamp.substr(0, 8) + "-" + stamp.substr(8, 6);
    else
        stamp = std::to_string(entry.id);
    return "phone-case-" + stamp + ".png";
}

void GalleryScreen::Open(int id) {
    const Cell* cell = CellOf(id);
    if (!cell) return;
    shownId_ = id;
    std::string error;
    // Read again from the store at the larger size; the thumbnail would be too small here.
    shownPicture_ = cell->entry.hasPicture ? LoadGalleryPicture(store_, id, pictureSide, error) : nullptr;
    if (engine::Image* image = viewerPicture.get()) image->sprite = shownPicture_ ? shownPicture_ : placeholder;
    SetText(viewerTitle, Title(cell->entry));
    std::string details;
    if (cell->entry.record)
        details = ShortDate(cell->entry.record->date) + "  -  " + std::to_string(cell->entry.record->coins) + " coins";
    SetText(viewerDetails, details);
    // Both are tested because entry.problem knows of a bad picture only once LoadThumbnail has run
    // for this cell.
    SetText(viewerStatus, cell->entry.problem.empty() && shownPicture_ ? "" : "Part of this case could not be read");
    // Without a picture there is nothing to hand out, but Delete stays usable so a damaged entry
    // can be cleared away.
    if (engine::Button* b = saveBtn.get()) b->interactable = shownPicture_ != nullptr;
    if (engine::Button* b = shareBtn.get()) b->interactable = shownPicture_ != nullptr;
    // A question left open for another case must not carry over to this one.
    SetShown(confirmPanel, false);
    SetShown(viewer, true);
}

void GalleryScreen::CloseViewer() {
    // With the id at 0, Hand, AskDelete and ConfirmDelete do nothing until the next Open.
    shownId_ = 0;
    shownPicture_.reset();
    SetShown(confirmPanel, false);
    SetShown(viewer, false);
}

void GalleryScreen::Hand(bool share) {
    const Cell* cell = CellOf(shownId_);
    if (!cell) return;
    std::string png, error;
    // Hands out the stored PNG bytes as they are, not the sprite on screen, which may have been
    // shrunk.
    if (!store_.ReadPicture(shownId_, png, error)) {
        engine::Log::Warning("Gallery: the picture to hand out cannot be read: " + error, this);
        return Status("The picture cannot be read");
    }
    auto& shelf = world().Service<engine::PictureShelf>();
    const std::string name = ExportName(cell->entry);
    const engine::PictureShelf::Outcome outcome = share ? shelf.Share(name, png) : shelf.Save(name, png);
    Status(outcome.message);
}

void GalleryScreen::SaveShown() { Hand(false); }
void GalleryScreen::ShareShown() { Hand(true); }

void GalleryScreen::AskDelete() {
    // The question opens only while a case is shown.
    if (shownId_) SetShown(confirmPanel, true);
}

void GalleryScreen::KeepShown() { SetShown(confirmPanel, false); }

void GalleryScreen::ConfirmDelete() {
    // Kept in a local because CloseViewer clears shownId_ further down.
    const int id = shownId_;
    SetShown(confirmPanel, false);
    if (!id) return;
    std::string error;
    // On failure the cell and the large view stay, so the reason can be read and the delete tried
    // again.
    if (!store_.Remove(id, error)) {
        engine::Log::Error("Gallery: could not delete a kept case: " + error, this);
        return Status("Could not delete this case: " + error);
    }
    engine::Log::Info("Gallery: deleted " + store_.PicturePath(id).stem().string(), this);
    for (auto it = cells_.begin(); it != cells_.end(); ++it)
        if (it->id == id) {
            // Destroyed before the erase, which drops the cell's reference to it. The loop must
            // then stop, as the erase makes `it` invalid.
            if (engine::GameObject* o = it->object.get()) o->Destroy();
            cells_.erase(it);
            break;
        }
    CloseViewer();
    // After the erase, so the count is the new one and deleting the last case brings up the empty
    // panel.
    ShowCounts();
}

void GalleryScreen::Status(const std::string& line) { SetText(viewerStatus, line); }

// Visits the scene references and the two picture sizes; placeholder, caseNames and
// thumbnailMsPerFrame are not among them.
void GalleryScreen::Reflect(engine::FieldVisitor& v) {
    v.Field("cellTemplate", cellTemplate);
    v.Field("grid", grid);
    v.Field("emptyPanel", emptyPanel);
    v.Field("countText", countText);
    v.Field("viewer", viewer);
    v.Field("viewerPicture", viewerPicture);
    v.Field("viewerTitle", viewerTitle);
    v.Field("viewerDetails", viewerDetails);
    v.Field("viewerStatus", viewerStatus);
    v.Field("saveBtn", saveBtn);
    v.Field("shareBtn", shareBtn);
    v.Field("deleteBtn", deleteBtn);
    v.Field("closeBtn", closeBtn);
    v.Field("backBtn", backBtn);
    v.Field("confirmPanel", confirmPanel);
    v.Field("confirmDeleteBtn", confirmDeleteBtn);
    v.Field("confirmKeepBtn", confirmKeepBtn);
    v.Field("thumbnailSide", thumbnailSide);
    v.Field("pictureSide", pictureSide);
}
