#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Shows the one-time tutorials when the player comes back to the lobby, one at a time. Each
/// shows at most once an installation: its flag is kept before its panel shows.
class TutorialController final : public Component {
public:
    bool doTestTutorials = false;  ///< forgets at start that they were ever shown
    Ref<Object> missionsTutorialPanel;
    Ref<Object> mysteryBoxTutorialPanel;
    Ref<Object> mysteryBoxTutorialPanelMask;

    static void Describe(Schema<TutorialController>& schema);
    void OnEnable() override;
    void Start() override;

    /// The missions tutorial first, then the boxes'.
    void OnMenuReturn();
    /// The same checks, that many seconds later.
    void OnMenuReturnAfter(float checkDelay) { CallAfter("OnMenuReturn", checkDelay); }
    /// Bound to the close button of each tutorial: the next one may follow at once.
    void OnTutorialFinished();

    bool IsShowingTutorial() const { return _isShowingTutorial; }

private:
    void CheckMissions();
    void CheckMysteryBoxes();

    bool _isShowingTutorial = false;
};

}  // namespace klomb
