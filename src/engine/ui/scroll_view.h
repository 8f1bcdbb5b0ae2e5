#pragma once

#include "engine/scene/call.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"

namespace klomb {

/// Slides its child `content` along one axis, with inertia and elastic ends. Code may move the
/// content's object and set `velocity` at any time.
class ScrollView final : public Component, public PointerListener {
public:
    enum class Direction { Horizontal, Vertical };

    Ref<Rect> content;
    Direction direction = Direction::Vertical;
    float velocity = 0;      ///< of the content, a second; positive is right or up
    float friction = 3;      ///< a free scroll goes on for velocity / friction
    float wheelSpeed = 450;  ///< the velocity that one notch adds
    Calls onScrolled;        ///< gets `NormalizedPosition` whenever that has changed

    static void Describe(Schema<ScrollView>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void LateUpdate() override;
    void OnDisable() override;

    /// 0 shows the content's left or top end, 1 the other.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float fraction);
    /// Positive notches go back towards the start.
    void TurnWheel(float notches);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _grip.reset(); }

private:
    /// The content's positions at either end.
    struct Ends {
        float start;
        float end;

        float Overshoot(float position) const;
    };

    int Axis() const { return static_cast<int>(direction); }
    Ends FindEnds() const;
    float Position() const { return content->Owner().LocalPosition()[Axis()]; }
    void MoveTo(float position);
    void Coast(float seconds);

    std::optional<float> _grip;  ///< while dragged: the content's position less the pointer's
    float _lastPosition = 0;
    float _reported = -1;
};

}  // namespace klomb
