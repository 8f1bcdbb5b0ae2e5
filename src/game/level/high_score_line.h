#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace klomb {

class Text;

/// A plain label that reads out a record.
class HighScoreLine final : public Component, public ContactListener {
public:
    enum class MarkerType { Skin, Overall };

    MarkerType markerType = MarkerType::Skin;
    Ref<Text> textLabel;

    static void Describe(Schema<HighScoreLine>& schema);
    void Start() override;
    void OnTriggerEnter(const Contact&) override;

private:
    bool _hasCollided = false;
};

}  // namespace klomb
