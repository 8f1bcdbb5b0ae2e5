#pragma once

#include "game/model/entities.h"

namespace klomb {

/// Lists every death and sorts them into the pools that a kill draws from.
class FatalityLibrary final : public Component {
public:
    std::vector<Asset<Template>> fatalityList;  ///< the first serves when a pool is empty

    static void Describe(Schema<FatalityLibrary>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnCreate() override;

    // Each is empty when there is none.
    Asset<Template> GetNoGoreFatality() const { return Draw(_noGoreFatalities); }
    Asset<Template> GetMiscellaneousFatality() const { return Draw(_miscFatalities); }
    Asset<Template> GetTrapFatality(EntityTrap::EntityTrapType trapType) const;

private:
    /// Positions in `fatalityList`.
    using Pool = std::vector<int>;

    Asset<Template> Draw(const Pool& pool) const;

    Pool _noGoreFatalities;
    Pool _trapFatalities;  ///< one a trap kind, in the order of `_trapEnums`; -1 for none
    Pool _miscFatalities;
    std::vector<EntityTrap::EntityTrapType> _trapEnums;
};

}  // namespace klomb
