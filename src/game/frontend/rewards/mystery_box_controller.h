#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Text;

/// Keeps the count of mystery boxes held, and shows it wherever the game does.
class MysteryBoxController final : public Component {
public:
    Ref<Object> giftIcon;  ///< the break room's box to drag, grey and still while none is held
    Ref<Object> mainMenuGiftCount;          ///< the menu's badge, shown while a box is held
    std::vector<Ref<Text>> boxAmountTexts;  ///< each shows the count

    static void Describe(Schema<MysteryBoxController>& schema);
    void OnEnable() override;
    void Start() override;

    /// A gain or a use. The count never goes below 0.
    void BoxesCollected(int change);
    /// Whether the wallet pays for one more box.
    bool GetDoesHaveEnoughGemsForMB() const;

private:
    void ShowCount();

    int _currentBoxesAmount = 0;
};

}  // namespace klomb
