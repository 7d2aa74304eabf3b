/*
 * Sorts the art's named sprites into themed pictures and writes each as a PNG contact sheet. The
 * case sheets come first, drawn from the given cases, then the sheets of the common art, which are
 * picked out of one list by group name. Each sheet goes through the same local writer, which
 * gathers the paths to return.
 */
#include "content/art/ArtSheets.h"

#include "content/art/ArtCatalogue.h"
#include "content/art/kit/ContactSheet.h"

namespace content {

namespace {

// Keeps the order of the input. A group name that matches nothing gives an empty list, not an
// error, so a misspelt name goes unnoticed here.
std::vector<SheetEntry> Group(const std::vector<NamedSprite>& all, const std::string& group) {
    std::vector<SheetEntry> out;
    for (const NamedSprite& s : all)
        if (s.group == group) out.push_back({s.label, s.sprite});
    return out;
}

}  // namespace

std::vector<std::string> WriteArtContactSheets(const std::string& dir, const CommonArt& common,
                                               const std::vector<CaseArt>& cases) {
    std::vector<std::string> written;
    auto write = [&](const std::string& file, const std::vector<SheetEntry>& entries, const SheetLayout& layout) {
        std::string path = dir + "/" + file;
        // A sheet that fails is left out of the returned paths, and the rest are still tried.
        if (WriteContactSheet(path, entries, layout)) written.push_back(path);
    };

    std::vector<SheetEntry> looks;
    for (const CaseArt& c : cases)
        for (const SheetEntry& e : Group(CaseSprites(c), "looks")) looks.push_back(e);
    write("cases.png", looks, {176, 336, 8, "Cases"});
    // The models as the case selection shows them, one picture each.
    std::vector<SheetEntry> models;
    for (const CaseArt& c : cases) models.push_back({std::to_string(c.index) + " " + c.name, DrawCasePreview(c.index)});
    write("case-models.png", models, {176, 336, 6, "Case models"});
    // Only the first case's layers are shown; with no cases there is no cases[0] to read.
    if (!cases.empty()) {
        std::vector<SheetEntry> layers;
        for (const NamedSprite& s : CaseSprites(cases[0]))
            if (s.group != "looks") layers.push_back({s.label, s.sprite});
        write("case-layers.png", layers, {176, 336, 8, "Layers of " + cases[0].name});
    }

    std::vector<NamedSprite> all = CommonSprites(common);
    write("tools.png", Group(all, "tools"), {220, 360, 7, "Tools"});
    write("effects-machines.png", Group(all, "effects"), {200, 200, 8, "Effects and machines"});
    write("items.png", Group(all, "items"), {160, 160, 10, "Item thumbnails"});
    write("stickers-charms.png", Group(all, "stickers"), {240, 480, 8, "Stickers and charms"});
    write("ui-icons.png", Group(all, "icons"), {160, 160, 9, "Interface icons"});
    write("ui-panels.png", Group(all, "panels"), {440, 300, 4, "Panels, buttons, bars and the logo"});
    write("show.png", Group(all, "show"), {360, 300, 5, "Final show"});
    write("backgrounds.png", Group(all, "backgrounds"), {270, 480, 6, "Backgrounds"});
    return written;
}

}  // namespace content
