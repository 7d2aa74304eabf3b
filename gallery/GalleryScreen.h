// "My cases": the kept pictures of finished cases in a scrolling grid,
// newest first. A tap opens the picture large with Save, Share (each only
// where the platform has it) and Delete, which asks first. Without any kept
// case the screen shows its empty panel (a friendly line and a Play button,
// wired in the scene). A picture or record that cannot be read shows the
// placeholder and a warning sign in its cell, and a warning line in the log.
// The back key steps back one layer at a time.
#pragma once
#include <string>
#include <vector>

#include "gallery/GalleryStore.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class GalleryScreen : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ButtonRef = engine::Ref<engine::Button>;
    using TextRef = engine::Ref<engine::Text>;

    // The grid: each entry is a copy of cellTemplate (a button whose children
    // are "Picture" (an image), "Label" (a text) and "Warning" (hidden unless
    // the entry is damaged)) under `grid`.
    ObjectRef cellTemplate;
    engine::Ref<engine::Transform> grid;
    ObjectRef emptyPanel;
    TextRef countText;  // how many are kept; at the limit, that the oldest will go
    engine::AssetRef<engine::Sprite> placeholder;
    std::vector<std::string> caseNames;  // the catalogue's names, by case index
    int thumbnailSide = 300;             // pixels
    int pictureSide = 1080;

    // The large view.
    ObjectRef viewer;
    engine::Ref<engine::Image> viewerPicture;
    TextRef viewerTitle, viewerDetails, viewerStatus;
    ButtonRef saveBtn, shareBtn, deleteBtn, closeBtn;
    // The question before a delete.
    ObjectRef confirmPanel;
    ButtonRef confirmDeleteBtn, confirmKeepBtn;

    // The back key closes the question, then the large view, then presses this.
    ButtonRef backBtn;

    void Start() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

    // For the scene's buttons, tests and automation.
    void Open(int id);
    void CloseViewer();
    void SaveShown();
    void ShareShown();
    void AskDelete();
    void ConfirmDelete();
    void KeepShown();

    int shownId() const { return shownId_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    std::vector<int> cellIds() const;
    // Thumbnails are read a few per frame, so the screen opens at once.
    bool thumbnailsLoaded() const;
    float thumbnailMsPerFrame = 6;

private:
    struct Cell {
        int id = 0;
        ObjectRef object;
        GalleryStore::Entry entry;
        bool thumbnail = false;  // its picture (or the placeholder) is in place
    };
    void MakeCell(const GalleryStore::Entry& entry);
    void LoadThumbnail(Cell& cell);
    void LoadThumbnails();
    void ShowCounts();
    const Cell* CellOf(int id) const;
    std::string Title(const GalleryStore::Entry& entry) const;
    std::string ExportName(const GalleryStore::Entry& entry) const;
    void Hand(bool share);
    void Status(const std::string& line);

    GalleryStore store_{""};
    std::vector<Cell> cells_;
    int shownId_ = 0;
    engine::AssetRef<engine::Sprite> shownPicture_;
};
