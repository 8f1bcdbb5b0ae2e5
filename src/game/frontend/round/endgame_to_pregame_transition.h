#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class UICanvas;

/// The curtain after a round. The clips of its own `Animator` reset the round while it is closed,
/// and then either start the next countdown or announce the menu.
class EndgameToPregameTransition final : public Component {
public:
    Ref<UICanvas> canvas;

    static void Describe(Schema<EndgameToPregameTransition>& schema);

    void StartResetProcess(ResetType type);

    void InitiateRoundReset();
    void StartGameTrigger();
    void MainMenuLoadedTrigger();

private:
    ResetType _resetType = ResetType::Menu;
};

}  // namespace klomb
