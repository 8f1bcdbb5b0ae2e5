#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace klomb {

class SnapScrollList;

/// Sits on every item of a `SnapScrollList` and tells it of a tap on the item. Drags pass on to
/// the list.
class SnapScrollListClickInterceptor final : public Component, public PointerListener {
public:
    void Load(SnapScrollList& list) { _list = list; }

    void OnClick(const PointerEvent& event) override;

private:
    Ref<SnapScrollList> _list;
};

}  // namespace klomb
