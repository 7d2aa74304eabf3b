// The gameplay scene's back: while a decoration is under way it asks first
// ("Leave this case?") with Stay and Leave, since leaving throws the case
// away; once the completion panel has been closed the case is finished and
// back leaves at once. Leaving goes home through the scene switcher.
#pragma once
#include "platform/core/Component.h"

namespace content {

class GamePlayLeaveQuestion : public engine::Component {
public:
    engine::Ref<engine::GameObject> question;         // the dialogue, hidden until asked
    engine::Ref<engine::GameObject> completionPanel;  // seen open, then closed: the case is finished

    // The back button and the back key.
    void Back();
    void Stay();
    void Leave();

    bool finished() const { return finished_; }
    bool asking() const;

    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    bool panelSeen_ = false;
    bool finished_ = false;
};

}  // namespace content
