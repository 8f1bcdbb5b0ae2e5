#pragma once

#include "engine/scene/component.h"

namespace klomb {

class RigidBody;

/// A word whose letters, the bodies below it, fall apart after a while.
class LooseLetters : public Component {
public:
    bool ActivateSpin = false;
    float CountdownTime = 0;  ///< seconds for which the word holds together
    std::vector<Ref<RigidBody>> letterColliders;

    static void Describe(Schema<LooseLetters>& schema);
    void Start() override;

protected:
    virtual Sequence FallApart() = 0;
    /// Lets the letters go, each with a push of its own.
    void Scatter();
};

/// Its letters all begin to tumble at once, if `ActivateSpin` is set.
class TextSpawner final : public LooseLetters {
public:
    float spinDelay = 0;  ///< seconds after they are let go
    float spinHigh = 0;   ///< radians per second
    float spinLow = 0;

    static void Describe(Schema<TextSpawner>& schema);

private:
    Sequence FallApart() override;
};

/// Its letters flip over one after another.
class TextHeadSpawn final : public LooseLetters {
private:
    Sequence FallApart() override;
};

}  // namespace klomb
