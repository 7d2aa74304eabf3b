// Lets a background picture fill a screen longer or wider than itself: it is
// surrounded by mirrored copies of itself (flipped across each edge, so the
// art runs on without a seam), and only the copies the main camera sees are
// shown. The picture itself keeps its place and size, so whatever the scene
// lines up with it (a pedestal under the case, the desk under the board)
// stays lined up.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;

class MirroredSurround : public Component {
public:
    // Copies shown now (0 to 8).
    int shownCopies() const;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowWhatIsInView();
    std::vector<Ref<GameObject>> copies_;
};

}  // namespace engine
