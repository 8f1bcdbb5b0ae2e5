/*
 * Chooses which template to spawn: the holiday variant while the theme is `Holiday`, otherwise the
 * plain one.
 */
#include "game/core/theme_controller.h"

#include "engine/scene/template.h"

namespace klomb {

void ThemedObject::Describe(Schema<ThemedObject>& schema) {
    schema.Field("holidayPrefab", &ThemedObject::holidayPrefab);
}

void ThemeController::Describe(Schema<ThemeController>& schema) {
    schema.Field("_currentTheme", &ThemeController::_currentTheme);
}

Asset<Template> ThemeController::GetThemedObject(Asset<Template> plain) const {
    if (_currentTheme != GameTheme::Holiday) return plain;
    // `plain` is dereferenced here, so it must not be null in the holiday theme.
    const Ref<ThemedObject> themed = plain->Get<ThemedObject>();
    // A template without the component, or with no variant set, is spawned unchanged.
    return themed && themed->holidayPrefab ? themed->holidayPrefab : plain;
}

}  // namespace klomb
