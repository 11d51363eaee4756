#pragma once

#include <array>
#include <vector>

#include "binding/counted_ptr.h"
#include "binding/qjstring.h"

struct WGPhysMaterial;

namespace eg {

/// What a bot file says of its creatures.
struct CreatureConstData : CountedObject {
    com::qjstring modelName;
    std::vector<com::qjstring> skins;
    std::array<float, 15> damageFactors{};  ///< By body region.
    std::array<float, 43> constants{};      ///< The first three: where the AI's range classes end.

    // The player's body.
    float radius = 0;
    float height = 0;
    float duckFactor = 0;  ///< The ducked height, as a share of the whole.
    float braking = 0;
    float kneeHeight = 0;

    const WGPhysMaterial* GetFootStepMaterial() const;
};

class CreatureConstDataRepos {
public:
    virtual ~CreatureConstDataRepos() = default;

    /// Empty, with a line in the error log, for a bot file that does not exist.
    virtual fpp<CreatureConstData> Get(const com::qjstring& botFilename) = 0;
};

CreatureConstDataRepos& GetCreatureConstDataRepos();

}  // namespace eg
