#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// What every pickup has: it sets itself up once the spawner has stored its data string on the
/// `EntityPickup` of its object. The runner's collision code then calls the kind's `Collect`.
class PickupBehaviour : public Component {
public:
    static void Describe(Schema<PickupBehaviour>& schema);

    /// The data string is ready on the pickup's carrier.
    void ReceiveEntityData();

protected:
    virtual void Initialize() {}
    /// After that. Each kind reads its own form; an empty string is handed on too.
    virtual void UseData(const std::string& /*dataString*/) {}
};

}  // namespace klomb
