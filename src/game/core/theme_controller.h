#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

/// On a template that has a holiday variant.
class ThemedObject final : public Component {
public:
    Asset<Template> holidayPrefab;

    static void Describe(Schema<ThemedObject>& schema);
};

/// Swaps the level's templates for those of the season.
class ThemeController final : public BootController {
public:
    enum class GameTheme { Default, Holiday };

    static void Describe(Schema<ThemeController>& schema);
    void Subscribe() override {}

    GameTheme GetCurrentTheme() const { return _currentTheme; }
    /// The template to spawn in place of `plain`.
    Asset<Template> GetThemedObject(Asset<Template> plain) const;

private:
    GameTheme _currentTheme = GameTheme::Default;
};

}  // namespace klomb
