/*
 * Checks the character and hat catalogues as they are read, and numbers their records. Both
 * libraries share two templates, so a rule added to `CheckCatalogue` binds characters and hats
 * alike.
 */
#include "game/character/catalogue/libraries.h"

#include "game/model/ref_name.h"

namespace klomb {
namespace {

template <class Record>
void CheckCatalogue(const std::vector<Ref<Record>>& records, const Json& where) {
    if (records.empty() || !records[0] || !records[0]->isUnlockedByDefault) {
        where.Fail("the first entry must be unlocked by default");
    }
    for (const Ref<Record>& record : records) {
        if (!record) where.Fail("an entry is null");
        // The search returns the first match, so in a, b, a the third record finds the first and
        // is refused. It stops at the current record at the latest, and so never reaches a null
        // further on.
        if (FindByRefName(records, record->refName) != record) {
            where.Fail("two entries are called \"" + record->refName + "\"");
        }
    }
}

template <class Record>
void Number(const std::vector<Ref<Record>>& records) {
    for (int i = 0; i < std::ssize(records); ++i) records[i]->SetOriginalOrderIndex(i);
}

}  // namespace

void CharacterLibrary::Describe(Schema<CharacterLibrary>& schema) {
    schema.Required("characterList", &CharacterLibrary::characterList);
    schema.Field("bundleList", &CharacterLibrary::bundleList);
    schema.Field("testAddChar", &CharacterLibrary::testAddChar);
}

void CharacterLibrary::Validate(const Json& where, const Reader&) const {
    CheckCatalogue(characterList, where);
}

void CharacterLibrary::SaveSkinOrder() {
    Number(characterList);
}

void HatLibrary::Describe(Schema<HatLibrary>& schema) {
    schema.Required("hatList", &HatLibrary::hatList);
}

void HatLibrary::Validate(const Json& where, const Reader&) const {
    CheckCatalogue(hatList, where);
    // Reading the first entry relies on `CheckCatalogue` having refused an empty list.
    if (hatList[0]->refName != kNoHatRefName) where.Fail("the first entry must be \"hat_000\"");
}

void HatLibrary::SaveHatOrder() {
    Number(hatList);
}

}  // namespace klomb
