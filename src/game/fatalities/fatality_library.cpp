#include "game/fatalities/fatality_library.h"

#include "engine/scene/template.h"
#include "game/fatalities/fatality_instance.h"

namespace klomb {

void FatalityLibrary::Describe(Schema<FatalityLibrary>& schema) {
    schema.Required("fatalityList", &FatalityLibrary::fatalityList);
}

void FatalityLibrary::Validate(const Json& where, const Reader&) const {
    if (fatalityList.empty()) where.Fail("the library needs at least one death");
    for (const Asset<Template>& death : fatalityList) {
        if (!death || !death->Get<FatalityInstance>()) {
            where.Fail("every death needs a FatalityInstance");
        }
    }
}

void FatalityLibrary::OnCreate() {
    for (const Asset<Template>& death : fatalityList) {
        const FatalityInstance& record = *death->Get<FatalityInstance>();
        if (record.noGore) _noGoreFatalities.push_back(death);
        if (record.isCharacterExclusive) continue;
        for (const auto trapType : record.pairedTraps) _trapFatalities[trapType] = death;
        if (record.pairedTraps.empty() && !record.noGore) _miscFatalities.push_back(death);
    }
}

Asset<Template> FatalityLibrary::GetTrapFatality(EntityTrap::EntityTrapType trapType) const {
    const auto found = _trapFatalities.find(trapType);
    return found == _trapFatalities.end() ? nullptr : found->second;
}

Asset<Template> FatalityLibrary::Draw(const Pool& pool) const {
    return pool.empty() ? nullptr : Rng().Pick(pool);
}

}  // namespace klomb
