/*
 * Turns a pointer position into a limited value and shows that value on a fill image and a handle.
 * `Follow` goes through `SetValue`, which runs the calls only on a change; `LateUpdate` redraws
 * from the value each frame.
 */
#include "engine/ui/slider.h"

#include "engine/ui/hit_test.h"

namespace klomb {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("value", &Slider::_value);
    schema.Field("wholeNumbers", &Slider::wholeNumbers);
    schema.Field("fill", &Slider::fill);
    schema.Field("handle", &Slider::handle);
    schema.Field("onChanged", &Slider::onChanged);
}

void Slider::LateUpdate() {
    // An empty range shows as 0 instead of being divided by.
    const float fraction = maxValue > minValue ? Map(Value(), minValue, maxValue, 0, 1) : 0;
    if (fill) fill->fill = fraction;
    if (handle) handle->anchor.x = fraction;
}

void Slider::SetValue(float value) {
    const float before = Value();
    _value = Limited(value);
    if (_value != before) onChanged.Run(_value);
}

float Slider::Limited(float value) const {
    return std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
}

void Slider::Follow(const PointerEvent& event) {
    event.ignored = !handle;
    if (!handle) return;
    // The handle's centre stops half a handle short of each edge: on a track from -100 to 100, a
    // handle of 20 leaves -90 to 90 for the whole range.
    const Box track = Owner().Get<Rect>()->Area().Grown(-handle->Area().Size() / 2.0f);
    const float x = ScreenToWidget(Owner(), event.position).x;
    SetValue(Map(x, track.min.x, track.max.x, minValue, maxValue));
}

}  // namespace klomb
