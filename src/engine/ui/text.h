#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/typesetting.h"

namespace klomb {

/// Lettering that shrinks until it fits its box. On no canvas it stands in the world, on its
/// object's x and y axes, readable from -z, with all lengths in that object's units.
class Text final : public Component, public TextStyle {
public:
    std::string text;  ///< UTF-8
    Color color = kWhite;
    Anchor align;
    float outline = 0;  ///< ems, up to 0.15
    Color outlineColor = kBlack;
    float shadow = 0;  ///< ems by which a copy in the outline's colour lies below
    Vec2 box{0};       ///< in the world: the room it has about its object; 0 sets no limit

    static void Describe(Schema<Text>& schema);
    void OnEnable() override;

    bool StandsInWorld() const { return _standsInWorld; }
    /// Its lines within that room, remembered until something changes.
    const TextBlock& SetIn(Vec2 room) const;

private:
    struct Setting {
        std::string text;
        TextStyle style;
        Vec2 room{-1};
        TextBlock block;
    };

    bool _standsInWorld = false;
    /// By the number of limited sides: measuring asks for none and one, drawing for both.
    mutable std::array<Setting, 3> _settings;
};

}  // namespace klomb
