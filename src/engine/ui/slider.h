#pragma once

#include "engine/scene/call.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"

namespace klomb {

/// A value from left to right. Without a `handle` it is a progress bar and ignores the pointer.
class Slider final : public Component, public PointerListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<Rect> handle;
    Calls onChanged;  ///< gets the new value

    static void Describe(Schema<Slider>& schema);
    void LateUpdate() override;

    /// Always within the range.
    float Value() const { return Limited(_value); }
    /// Reports a change, whoever makes it.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void OnBeginDrag(const PointerEvent& event) override { event.ignored = !handle; }

private:
    float Limited(float value) const;
    void Follow(const PointerEvent& event);

    float _value = 0;
};

}  // namespace klomb
