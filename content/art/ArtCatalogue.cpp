/*
 * Flattens the nested art structures into plain lists of group, label and sprite. Both functions
 * work through the same small helper: one is made for each group and all of them append to one
 * vector, so the order of the statements is the order of the result. Single pictures are named one
 * by one, so a new field stays out of the list until it gets an entry here, while a sprite list is
 * walked to its full length and grows by itself.
 */
#include "content/art/ArtCatalogue.h"

namespace content {

namespace {

// Appends to the caller's vector under one fixed group name. It holds a reference to that vector
// and does not own it, so it must not outlive it; several can write to the same vector in turn.
struct Lister {
    std::vector<NamedSprite>& out;
    std::string group;
    // Adds the entry without looking at the sprite, so a null one still appears in the list under
    // its label and can be noticed there.
    void operator()(const std::string& label, const SpriteRef& s) { out.push_back({group, label, s}); }
    // Numbers the labels from 0, so they match the positions in the list: the third entry of
    // "solid" becomes "solid 2". An empty list adds nothing.
    void List(const std::string& label, const SpriteList& list) {
        for (size_t i = 0; i < list.size(); ++i) (*this)(label + " " + std::to_string(i), list[i]);
    }
};

}  // namespace

// Labels are not unique across groups: "heart" occurs in effects, icons and show, and "play" in
// icons and panels. To find one sprite, compare the group as well as the label.
std::vector<NamedSprite> CommonSprites(const CommonArt& a) {
    std::vector<NamedSprite> out;
    Lister tools{out, "tools"};
    const ToolArt& t = a.tools;
    tools("water spray", t.waterSpray);
    tools("mist", t.waterMist);
    tools("towel", t.towel);
    tools("hair dryer", t.hairDryer);
    tools("air", t.hairDryerAir);
    tools("glue", t.glueBottle);
    tools("brush", t.glitterBrush);
    tools.List("paint", t.solidSprayBottles);
    tools.List("mix", t.mixColorSprayBottles);
    tools.List("glitter", t.glitterBrushes);

    Lister effects{out, "effects"};
    const EffectArt& f = a.effects;
    effects("star", f.star);
    effects("sparkle", f.sparkle);
    effects("heart", f.heart);
    effects("droplet", f.droplet);
    effects("paint dot", f.paintDot);
    effects("smoke", f.smoke);
    effects("bubble", f.bubble);
    effects.List("confetti", f.confetti);
    // The machines have a structure of their own but no group of their own; they are listed after
    // the confetti under "effects".
    const MachineArt& m = a.machines;
    effects("laser body", m.laserBody);
    effects("laser head", m.laserHead);
    effects("laser beam", m.laserBeam);
    effects("laser spot", m.laserSpot);
    effects("laser button", m.laserButton);
    effects("laser button pressed", m.laserButtonPressed);
    effects("printer", m.printer);
    effects("print light", m.printLight);
    effects("wand", m.printBrush);

    Lister items{out, "items"};
    const ItemArt& it = a.items;
    items.List("solid", it.solid);
    items.List("glitter", it.glitter);
    items.List("mixed", it.mixColor);
    items.List("art", it.art);
    items.List("pattern", it.pattern);
    items.List("texture", it.texture);
    items.List("category", it.categories);
    items("stickers tab", it.stickerTab);
    items("charms tab", it.charmTab);
    items("slot", it.slot);
    items("slot selected", it.slotSelected);

    // Stickers and charms come from the same ItemArt as the items above but form a separate group,
    // told apart by their label prefix.
    Lister stickers{out, "stickers"};
    stickers.List("sticker", it.stickers);
    stickers.List("charm", it.charms);

    Lister icons{out, "icons"};
    const UiArt& u = a.ui;
    // Only the first entry spells out std::pair: the element type of the list is deduced from it
    // and the other braces convert to that type, so at least one entry has to keep it. The pairs
    // hold pointers into the caller's art, which avoids copying each sprite into the list first;
    // the copy is made when the entry is appended.
    for (auto [label, s] : {std::pair{"next", &u.next},
                            {"back", &u.back},
                            {"home", &u.home},
                            {"close", &u.close},
                            {"settings", &u.settings},
                            {"play", &u.play},
                            {"rate", &u.rate},
                            {"more games", &u.moreGames},
                            {"privacy", &u.privacy},
                            {"prev arrow", &u.previousArrow},
                            {"next arrow", &u.nextArrow},
                            {"sound on", &u.soundOn},
                            {"sound off", &u.soundOff},
                            {"music on", &u.musicOn},
                            {"music off", &u.musicOff},
                            {"vibration on", &u.vibrationOn},
                            {"vibration off", &u.vibrationOff},
                            {"tick handle", &u.tickHandle},
                            {"cross handle", &u.crossHandle},
                            {"rotate handle", &u.rotateHandle},
                            {"handle frame", &u.handleFrame},
                            {"coin", &u.coin},
                            {"heart", &u.heart},
                            {"lock", &u.lock},
                            {"ad", &u.adBadge},
                            {"gift", &u.gift},
                            {"thumbs up", &u.thumbsUp},
                            {"tick", &u.tick},
                            {"cross", &u.cross},
                            {"calendar", &u.calendar},
                            {"no internet", &u.noInternet},
                            {"price tag", &u.priceTag},
                            {"slider handle", &u.sliderHandle},
                            {"lock overlay", &u.lockOverlay},
                            {"ad overlay", &u.adOverlay},
                            {"day", &u.dayCard},
                            {"today", &u.dayCardToday},
                            {"claimed", &u.dayCardClaimed}})
        icons(label, *s);

    Lister panels{out, "panels"};
    for (auto [label, s] : {std::pair{"panel", &u.panel},
                            {"item bar", &u.itemBar},
                            {"scroller", &u.scroller},
                            {"coin pill", &u.coinPill},
                            {"ribbon", &u.ribbon},
                            {"green", &u.buttonGreen},
                            {"pink", &u.buttonPink},
                            {"blue", &u.buttonBlue},
                            {"orange", &u.buttonOrange},
                            {"purple", &u.buttonPurple},
                            {"progress frame", &u.progressFrame},
                            {"progress fill", &u.progressFill},
                            {"slider track", &u.sliderTrack},
                            {"slider fill", &u.sliderFill},
                            {"play", &u.playButton},
                            {"done", &u.doneButton},
                            {"no thanks", &u.noThanksButton},
                            {"double coins", &u.doubleCoinsButton},
                            {"claim", &u.claimButton},
                            {"ok", &u.okButton},
                            {"next", &u.nextButton},
                            {"logo", &u.logo}})
        panels(label, *s);

    Lister show{out, "show"};
    const ShowArt& sh = a.show;
    show("heart", sh.heart);
    show("like counter", sh.likeCounter);
    show("rays", sh.stageRays);
    show("spotlight", sh.spotlight);
    show("banner", sh.completeBanner);
    show("coins", sh.coinBurst);
    show.List("like badge", sh.likeBadges);

    Lister backgrounds{out, "backgrounds"};
    const BackgroundArt& b = a.backgrounds;
    // Two gameplay backgrounds are kept, one from gameplayCanvas and one from gameplay, so the
    // second label carries "(world)" to tell them apart.
    backgrounds("studio", b.gameplayCanvas);
    backgrounds("studio (world)", b.gameplay);
    backgrounds("work board", b.workBoard);
    backgrounds("menu", b.menu);
    backgrounds("case select", b.caseSelect);
    backgrounds("loading", b.loading);
    return out;
}

// The labels of the looks begin with the case's name, as in "Pill wet", but those of the layers
// hold only the kind and the index. When the lists of several cases are joined, the layers'
// entries no longer say which case they belong to.
std::vector<NamedSprite> CaseSprites(const CaseArt& c) {
    std::vector<NamedSprite> out;
    Lister looks{out, "looks"};
    for (auto [label, s] : {std::pair{"plain", &c.plain},
                            {"camera", &c.camera},
                            {"wet", &c.wet},
                            {"dusty", &c.dusty},
                            {"glue", &c.glue},
                            {"water", &c.water},
                            {"drops", &c.waterDrops},
                            {"shadow", &c.shadow}})
        looks(c.name + " " + label, *s);
    // Relies on the LayerKind values running from 0 to kLayerKindCount - 1 without a gap; a kind
    // added without raising the count would be left out. With lists as long as LayerCount gives,
    // 44 layers follow the 8 looks, 52 entries in all.
    for (int k = 0; k < kLayerKindCount; ++k) {
        // The group is fixed when a helper is made, so each kind needs a new one.
        Lister layers{out, LayerKindName(LayerKind(k))};
        layers.List(LayerKindName(LayerKind(k)), c.Layers(LayerKind(k)));
    }
    return out;
}

}  // namespace content
