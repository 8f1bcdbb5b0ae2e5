/*
 * Binds a designer's section layout to the keys used in content; each key is registered with
 * `Field`, none with `Required`, and the two boundaries keep their leading underscore in the key
 * as well.
 */
#include "game/level/trap_section.h"

#include "game/level/trap_section_game_data.h"

namespace klomb {

void TrapSection::Describe(Schema<TrapSection>& schema) {
    schema.Field("sectionName", &TrapSection::sectionName);
    schema.Field("loadSectionData", &TrapSection::loadSectionData);
    schema.Field("minimumFloor", &TrapSection::minimumFloor);
    schema.Field("maximumFloor", &TrapSection::maximumFloor);
    schema.Field("sectionType", &TrapSection::sectionType);
    schema.Field("_startBoundary", &TrapSection::_startBoundary);
    schema.Field("_endBoundary", &TrapSection::_endBoundary);
    schema.Field("actualLength", &TrapSection::actualLength);
    schema.Field("spawnChance", &TrapSection::spawnChance);
}

}  // namespace klomb
