/*
 * Puts the coin and settings controls along the top of the menu. The wallet is created and given
 * its label before the calendar whose claims pay into it is placed. The calendar button and the
 * pill's plus both end in ShowDailyRewards, so they open the same window.
 */
#include "content/scenes/menu/MenuEconomy.h"

#include "content/art/Art.h"
#include "content/scenes/dialogs/SettingsPopup.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "content/scenes/menu/DailyRewardsPanel.h"
#include "economy/CoinsHandler.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace content::gameplay;

namespace content {

void PlaceMenuEconomy(World& world, Transform& canvas, const CommonArt& art) {
    const UiArt& ui = art.ui;
    // The claims of the calendar pay into this wallet.
    UiPicture(world, "CoinPill", canvas, {.at = {0, -95}, .size = {340, 110}, .anchor = {0.5f, 1}}, ui.coinPill);
    Text& balance = UiLabel(world, "CoinsTxt", canvas, {.at = {10, -95}, .size = {190, 90}, .anchor = {0.5f, 1}}, "0",
                            {.size = 56});
    auto& wallet = world.Create("CoinsHandler").AddComponent<CoinsHandler>();
    // There is a single balance on this screen, so both of the wallet's text fields point at it.
    wallet.txt_1 = balance;
    wallet.txt_2 = balance;

    PlaceDailyRewards(world, art);
    // The calendar kept from the first visit is the one to show.
    UiButton(world, "DailyRewardsBtn", canvas, {.at = {95, -95}, .size = {130, 130}, .anchor = {0, 1}}, ui.calendar,
             [] { ShowDailyRewards(); });
    // The position and anchor repeat those of the coin pill above; move the pill and these must
    // move too, or the plus no longer lies under the button.
    PlaceCoinPlus(world, canvas, {0, -95}, {0.5f, 1});
    PlaceSettingsPopup(world, canvas, ui, {.at = {-95, -95}, .size = {130, 130}, .anchor = {1, 1}});
}

}  // namespace content
