/*
 * Checks the list of deaths, and at creation sorts it into pools of indices, so a kill needs only
 * a lookup or a random pick. The pools hold positions, so fatalityList must not be reordered or
 * shortened afterwards. An empty result is normal: CharacterFatalities then tries its next choice.
 */
#include "game/fatalities/fatality_library.h"

#include "engine/scene/template.h"
#include "game/fatalities/fatality_instance.h"

namespace klomb {

void FatalityLibrary::Describe(Schema<FatalityLibrary>& schema) {
    schema.Required("fatalityList", &FatalityLibrary::fatalityList);
}

// OnCreate dereferences each entry's FatalityInstance unchecked, and CharacterFatalities falls
// back on the first entry; both rely on these rules.
void FatalityLibrary::Validate(const Json& where, const Reader&) const {
    if (fatalityList.empty()) where.Fail("the library needs at least one death");
    for (const Asset<Template>& death : fatalityList) {
        if (!death || !death->Get<FatalityInstance>()) {
            where.Fail("every death needs a FatalityInstance");
        }
    }
}

void FatalityLibrary::OnCreate() {
    const auto record = [this](int index) -> const FatalityInstance& {
        return *fatalityList[index]->Get<FatalityInstance>();
    };
    const int count = static_cast<int>(fatalityList.size());
    for (int index = 0; index < count; ++index) {
        if (record(index).noGore) _noGoreFatalities.push_back(index);
    }
    _trapEnums = EnumValues<EntityTrap::EntityTrapType>();
    _trapFatalities.assign(_trapEnums.size(), -1);
    for (int index = 0; index < count; ++index) {
        const FatalityInstance& death = record(index);
        if (death.isCharacterExclusive) continue;
        for (const auto trapType : death.pairedTraps) {
            const auto slot = std::ranges::find(_trapEnums, trapType) - _trapEnums.begin();
            _trapFatalities[slot] = index;  // the later of two pairings wins
        }
        // An unpaired death marked noGore stays out of the general pool and is left to the no-gore
        // one.
        if (death.pairedTraps.empty() && !death.noGore) _miscFatalities.push_back(index);
    }
}

Asset<Template> FatalityLibrary::GetTrapFatality(EntityTrap::EntityTrapType trapType) const {
    const auto slot = std::ranges::find(_trapEnums, trapType) - _trapEnums.begin();
    // A kind that is not found gives a slot equal to the size, which ends as -1 just like an
    // unpaired kind.
    const int index = slot < std::ssize(_trapFatalities) ? _trapFatalities[slot] : -1;
    return index < 0 ? nullptr : fatalityList[index];
}

Asset<Template> FatalityLibrary::Draw(const Pool& pool) const {
    return pool.empty() ? nullptr : fatalityList[Rng().Pick(pool)];
}

}  // namespace klomb
