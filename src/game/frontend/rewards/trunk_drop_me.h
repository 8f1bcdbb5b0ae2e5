#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace klomb {

class Image;
class MysteryBoxSpawner;

/// The break room's trunk, on which a box is dropped to be opened. It lights up while a box is
/// dragged over it, and puffs smoke where one lands.
class TrunkDropMe final : public Component, public PointerListener {
public:
    Ref<Image> containerImage;                ///< what lights up
    Ref<Image> receivingImage;                ///< without one, a drop is only tidied away
    Ref<Object> DropZonePanel;                ///< hidden once the box is in
    Asset<Template> smokePuff;                ///< created where the box lands
    Color highlightColor{1, 0.76f, 0.1f, 1};  ///< hazard yellow

    static void Describe(Schema<TrunkDropMe>& schema);
    void OnEnable() override;
    void Start() override;

    /// A drag of the box icon has begun: the next drop is a box.
    void SetBoxIsStaged() { _boxIsStaged = true; }
    bool IsBoxStaged() const { return _boxIsStaged; }

    void OnDrop(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Ref<MysteryBoxSpawner> _boxSpawner;
    bool _boxIsStaged = false;
    Color normalColor = kWhite;  ///< the container's, as it was when enabled
    Ref<Object> TempSmoke;       ///< the last puff
};

}  // namespace klomb
