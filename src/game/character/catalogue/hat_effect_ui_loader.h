#pragma once

#include "engine/scene/component.h"

namespace klomb {

class HatInstance;
class Image;
class Text;

/// The run badge: at the start of each run, a note of what the worn hat does, if anything.
class HatEffectUILoader final : public Component {
public:
    Ref<Object> uiObject;  ///< the badge
    Ref<Text> effectNameText;
    Ref<Image> hatIcon;

    static void Describe(Schema<HatEffectUILoader>& schema);
    void OnEnable() override;

    /// Shows the badge, or hides it when the hat does nothing.
    void Load();
    /// The hat on the runner; none for a bare head.
    void SetHat(const Ref<HatInstance>& hat) { _hat = hat; }

private:
    Ref<HatInstance> _hat;
};

}  // namespace klomb
