#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// What every piece of clutter has: it reads its data string once it is placed, and reacts to the
/// first time the runner knocks into it.
class ClutterBehaviour : public Component {
public:
    static void Describe(Schema<ClutterBehaviour>& schema);

    /// The data string is ready on the clutter's carrier.
    void ReceiveEntityData();
    /// Sent for every touch of the runner; only the first counts.
    void ActivateClutterHit();

protected:
    /// Once the clutter stands in its place, before it starts.
    virtual void Initialize() {}
    /// After that, unless the string is empty.
    virtual void UseData(const std::string& /*dataString*/) {}
    /// The first hit.
    virtual void OnHit() {}

private:
    bool _hasBeenHit = false;
};

/// Clutter that does nothing when hit but stand in the way of the paper and dust.
class ClutterGenericData final : public ClutterBehaviour {};

/// A desk: the runner barges through it and it stays put.
class ClutterDeskData final : public ClutterBehaviour {};

}  // namespace klomb
