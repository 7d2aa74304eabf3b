// The screens around the decoration, played like a person through the
// pointer: the consent form (when it is asked), the privacy notice (on a
// first launch), the review card (when the store shows it), adverts (closed
// when they can be), Play, paging
// through the cases and choosing one, the loading screen; and after the
// decoration the back button, the loading screen and the menu again.
#pragma once
#include <functional>
#include <string>

#include "content/autoplay/AutoplayHand.h"

namespace content::autoplay {

class AutoplayRoute {
public:
    using Snapshot = std::function<void(const std::string& shot)>;
    AutoplayRoute(AutoplayHand& hand, Snapshot snapshot) : hand_(hand), snapshot_(std::move(snapshot)) {}

    // From whatever screen shows to the gameplay scene, choosing the case
    // `caseIndex` (reached with Next, after one step back with Previous).
    bool ToGameplay(int caseIndex);
    // From the end of the decoration back to the main menu.
    bool BackToMenu();
    const std::string& stage() const { return stage_; }
    // Full-screen adverts the bot met and closed on the way.
    int advertsClosed() const { return advertsClosed_; }

private:
    std::string Scene() const;
    // Steps until the condition holds or `limit` seconds pass, without
    // failing the run; returns whether it held.
    bool Within(const std::function<bool()>& condition, double limit);
    // The outside screens: answered when they are known, waited out when not.
    void AnswerOverlays();
    void TapOverlay(float x, float y, float width, float height);
    void Consent();
    void StartUp();
    void Menu();
    void ChooseCase(int caseIndex);
    void Shot(const std::string& name);
    void Once(bool& taken, const std::string& name);

    AutoplayHand& hand_;
    Snapshot snapshot_;
    std::string stage_;
    bool shotConsent_ = false, shotNotice_ = false, shotMenu_ = false, shotLoading_ = false, shotAdvert_ = false;
    int advertsClosed_ = 0;
};

}  // namespace content::autoplay
