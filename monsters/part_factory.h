#pragma once

#include <span>
#include <string_view>

#include "binding/auto_ptr.h"
#include "monsters/monster.h"
#include "monsters/monster_body.h"

namespace mvx {

/// A kind whose constructor uses the body must come after it.
enum class BuildOrder { KIND_FIRST, BODY_FIRST };

/// What a brain is made of, for one "botType".
struct MonsterRecipe {
    enum Trait : u32 {
        ENCIRCLES = 0x1,        ///< The AI's flag "Encirclement" is set.
        CONFIGURED_BODY = 0x2,  ///< "bodyType" names the body; `body` is written there if it is empty.
        KEEPS_EASY_BODY = 0x4,  ///< A "bodyType" of "easy" holds over `body`: the kind had switched to it.
        QUICKLY_STUCK = 0x8,    ///< The body gets QUICK_STUCK_PARAMS.
    };

    std::string_view botType;
    IMvxMonster* (*createKind)(IMvxMonsterClient* client);
    const char* body;  ///< Empty: the bot item's flags decide.
    BuildOrder order;
    u32 traits = 0;

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

inline constexpr BodyStuckParams QUICK_STUCK_PARAMS{.m_fCosLimit = 0.95f, .m_fRatio = 5, .m_uiTime = 300};

/// Letter case does not matter. An unknown type gets a warning, and the plain walker.
const MonsterRecipe& FindMonsterRecipe(const com::qjstring& botType);

/// Each known "botType" in lower case, in the order in which they are looked up. The names of one kind share its
/// `createKind`.
std::span<const MonsterRecipe> GetMonsterRecipes();

/// The body of that name, or else the one that suits the bot item, which must exist. It is tied to `client`.
hrc::CAutoPtr<IMvxBaseMonsterBody> CreateBody(IMvxMonsterClient& client, const mt::Vector3& position,
                                              const com::qjstring& name);

}  // namespace mvx
