#include <gtest/gtest.h>

#include <algorithm>

#include "content/art/ArtLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

class FinalShow : public DecorateTest {
protected:
    double start = 0;  // when the Next press started the show

    void StartShow() {
        d->NextScrollerBtn();  // leaves decorating
        d->NextScrollerBtn();  // leaves the stickers: the show begins
        start = s.world.time().time;
    }
    // Steps to `seconds` after the show's start, give or take `frames`.
    void At(double seconds, int frames = 0) {
        const double until = start + seconds + frames * s.world.fixedStep;
        while (s.world.time().time + 1e-6 < until) s.world.Step();
    }
    float HeartScale(int i) { return d->heartParent->transform().GetChild(i)->localScale().x; }
    GameObject& Box() { return d->complatePanel->transform().GetChild(0)->gameObject(); }
    void OpenPanel() {
        d->doneBtn->SetActive(true);
        s.Press(*d->doneBtn);
    }
};

}  // namespace

TEST_F(FinalShow, FollowsItsTimelineFromTheNextPress) {
    StartShow();
    Transform& stage = d->caseParent->transform();

    At(1, -2);
    EXPECT_TRUE(d->backBtn->activeSelf());
    At(1, 2);
    EXPECT_FALSE(d->backBtn->activeSelf());
    EXPECT_FALSE(d->woodenBoard->activeSelf());

    At(3, -3);
    EXPECT_EQ(s.sounds.OneShots("finalSound"), 0);  // the fanfare waits for the case
    EXPECT_FALSE(d->heartParent->activeSelf());
    At(3, 1);
    EXPECT_FLOAT_EQ(stage.position().y, -1.23f);
    EXPECT_NEAR(stage.localScale().x, 1.5f, 0.03f);  // shaking by up to 0.02
    EXPECT_EQ(s.sounds.OneShots("finalSound"), 1);
    EXPECT_TRUE(d->finalCanvas->activeSelf());
    for (auto* burst : {d->finalParticle_1.get(), d->finalParticle_2.get()}) {
        EXPECT_TRUE(burst->gameObject().activeSelf());
        EXPECT_TRUE(burst->isPlaying());
    }
    EXPECT_TRUE(d->heartParent->activeSelf());

    // The hearts fill one after the other, each in half a second.
    const double full[] = {3.5, 4, 4.5};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            At(full[i] - 0.5, -2);
            EXPECT_FLOAT_EQ(HeartScale(i), 0) << i;
        }
        At(full[i], -3);
        EXPECT_GT(HeartScale(i), 0.7f) << i;
    }
    EXPECT_FALSE(d->timeCheck);
    EXPECT_FALSE(d->doneBtn->activeSelf());
    At(4.5, 2);
    EXPECT_TRUE(d->timeCheck);
    EXPECT_TRUE(d->doneBtn->activeSelf());
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Complete Case"));

    // The like counter races at 1700 a second and ends in a badge at about 10.4 s.
    At(5.5);
    EXPECT_NEAR(d->timeCounter, 1700, 1700 * 2 / 60.0f);
    EXPECT_EQ(d->likesTxt->text, std::to_string(static_cast<int>(d->timeCounter)));
    At(10.3);
    EXPECT_FALSE(d->LikesObj->activeSelf());
    At(10.5);
    EXPECT_TRUE(d->LikesObj->activeSelf());
    EXPECT_FALSE(d->likesTxt->gameObject().activeSelf());
    EXPECT_FALSE(d->timeCheck);
    EXPECT_GE(d->timeCounter, 10000);
    EXPECT_LT(d->timeCounter, 10000 + 1700 / 60.0f + 1);
    const content::SpriteList& badges = content::ArtLibrary::Shared().Common().show.likeBadges;
    EXPECT_NE(std::find(badges.begin(), badges.end(), d->likeImage->sprite), badges.end());
    At(11.2);
    EXPECT_NEAR(d->LikesObj->transform().localScale().x, 1, 0.11f);  // grown back from 2, shaking by 0.1
}

TEST_F(FinalShow, TheLikeCounterStandsStillWhileTheGameIsPaused) {
    d->timeCheck = true;
    s.world.StepSeconds(1);
    const float counted = d->timeCounter;
    EXPECT_NEAR(counted, 1700, 30);
    s.world.time().timeScale = 0;
    s.world.StepSeconds(2);
    EXPECT_EQ(d->timeCounter, counted);
}

TEST(CompletionPanel, NamesTheRewardAndDecliningCreditsIt) {
    struct Case {
        bool colour, sticker, charm;
        int coins;
    };
    for (Case c : {Case{true, false, false, 100}, Case{true, true, true, 200}, Case{false, true, false, 50},
                   Case{false, false, true, 50}, Case{false, false, false, 0}}) {
        DecorateFixture fresh;
        fresh.Begin();
        auto& dr = *fresh.driver;
        dr.colorCheck = c.colour;
        dr.stickerCheck = c.sticker;
        dr.hangingCheck = c.charm;
        dr.doneBtn->SetActive(true);
        fresh.Press(*dr.doneBtn);
        const std::string words = "You Have Earned " + std::to_string(c.coins) + " Coins";
        EXPECT_EQ(dr.coinsShowTxt->text, words);
        EXPECT_EQ(fresh.panelShadowText->text, words);
        EXPECT_EQ(fresh.StoredCoins(), 0);  // opening the panel credits nothing

        fresh.world.StepSeconds(0.6);
        fresh.Press(*fresh.noThanks);
        EXPECT_EQ(fresh.StoredCoins(), c.coins) << words;
        EXPECT_EQ(fresh.balance->text, std::to_string(c.coins));
    }
}

TEST_F(FinalShow, TheDoneButtonOpensThePanelAndThenPausesTheGame) {
    d->colorCheck = true;
    d->stickerCheck = true;
    OpenPanel();
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 1);
    EXPECT_FALSE(d->doneBtn->activeSelf());
    EXPECT_TRUE(d->complatePanel->activeSelf());
    EXPECT_EQ(Box().transform().localScale(), Vector3(0, 0, 0));
    s.world.StepSeconds(0.25);
    EXPECT_GT(Box().transform().localScale().x, 0);
    EXPECT_EQ(s.world.time().timeScale, 1);
    s.world.StepSeconds(0.25);
    EXPECT_EQ(Box().transform().localScale(), Vector3(1, 1, 0));
    EXPECT_EQ(s.world.time().timeScale, 0);

    // Declining: time runs again first, so the box can shrink away.
    s.log.Clear();
    s.Press(*s.noThanks);
    EXPECT_EQ(s.world.time().timeScale, 1);
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 2);
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "100"));  // one credit per reward, in order
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "150"));
    EXPECT_EQ(s.StoredCoins(), 150);
    s.world.StepSeconds(0.45);
    EXPECT_TRUE(d->complatePanel->activeSelf());
    s.world.StepSeconds(0.1);
    EXPECT_FALSE(d->complatePanel->activeSelf());
    EXPECT_TRUE(d->backBtn->activeSelf());
}

TEST_F(FinalShow, ASecondOpeningNamesWhatItsDeclineCredits) {
    d->colorCheck = true;
    for (int opening = 1; opening <= 2; ++opening) {
        OpenPanel();
        EXPECT_EQ(d->coinsShowTxt->text, "You Have Earned 100 Coins") << opening;
        s.world.StepSeconds(0.6);
        s.Press(*s.noThanks);
        s.world.StepSeconds(0.6);
        EXPECT_EQ(s.StoredCoins(), 100 * opening);
    }
}

TEST_F(FinalShow, ADoubleTapOnDeclineCreditsTheRewardOnce) {
    d->colorCheck = true;
    OpenPanel();
    s.world.StepSeconds(0.6);
    s.Press(*s.noThanks);
    s.world.StepSeconds(0.2);  // the box is still shrinking
    s.Press(*s.noThanks);
    s.world.StepSeconds(0.5);
    EXPECT_EQ(s.StoredCoins(), 100);
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 2);  // done, then one decline
}

TEST_F(FinalShow, RunsAgainAtTheThirdPressAndTheCounterShowsANewBadgeAtOnce) {
    StartShow();
    At(11);
    ASSERT_TRUE(d->LikesObj->activeSelf());
    d->LikesObj->SetActive(false);
    d->NextScrollerBtn();  // leaves the charm stage: the show runs again
    start = s.world.time().time;
    At(3, 2);
    EXPECT_EQ(s.sounds.OneShots("finalSound"), 2);
    EXPECT_FLOAT_EQ(d->caseParent->transform().position().y, -1.23f);
    At(4.5, -3);
    EXPECT_FALSE(d->LikesObj->activeSelf());
    At(4.5, 2);
    // The counter was already past 10000: a badge at once, and the counter stops.
    EXPECT_EQ(s.log.Count("Complete Case"), 2);
    EXPECT_TRUE(d->LikesObj->activeSelf());
    EXPECT_FALSE(d->timeCheck);
}

TEST_F(FinalShow, ADeclineDuringThePopInClosesThePanelAndKeepsTheGameRunning) {
    d->colorCheck = true;
    d->backBtn->SetActive(false);  // as the show leaves it
    OpenPanel();
    s.world.StepSeconds(0.2);  // the box is still growing
    s.Press(*s.noThanks);
    EXPECT_EQ(s.StoredCoins(), 100);
    // The pop-in would have paused the game half a second after it began.
    s.world.StepSeconds(1);
    EXPECT_EQ(s.world.time().timeScale, 1);
    EXPECT_FALSE(d->complatePanel->activeSelf());
    EXPECT_TRUE(d->backBtn->activeSelf());
    EXPECT_EQ(Box().transform().localScale(), Vector3(0, 0, 0));

    // The panel opens, pauses and closes again as usual afterwards.
    OpenPanel();
    s.world.StepSeconds(0.6);
    EXPECT_EQ(s.world.time().timeScale, 0);
    s.Press(*s.noThanks);
    s.world.StepSeconds(0.6);
    EXPECT_EQ(s.StoredCoins(), 200);
    EXPECT_FALSE(d->complatePanel->activeSelf());
}
