#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// A controller whose handlers the `Loader` adds, so that the boot stages reach it in a fixed
/// order.
class BootController : public Component {
public:
    virtual void Subscribe() = 0;
};

}  // namespace klomb
