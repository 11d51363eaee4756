/*
 * Describes the creature to the script side: a table with its name, its size, the table of its
 * base class, and the fields and methods scripts may use. Methods are bound through member
 * pointers, so a virtual one such as GetHealth reaches the subclass's version.
 */
#include "creatures/creature2.h"

namespace mvx {
namespace {

// Marks the two fields that CreateAIBot reads to make the bot.
constexpr u32 DEFINES_CREATURE = meta::FIELD_LOCKED | meta::FIELD_HEAVY;

/// Answers nil, rather than nothing, where there is no creature.
template <eg::BodyPartEntity* (Creature2::*Find)(u32)>
int Lua_GetBodyPart(lua_State* state) {
    // The method is a template argument, so one function body serves both body part lookups.
    Creature2* self = lua::ObjectFromCall<Creature2>(state);
    return lua::PushEntity(state, self ? (self->*Find)(lua::lua_values<u32>::get(state, 1)) : nullptr);
}

}  // namespace

// The defaults here repeat the member initialisers in the class, such as team 1 and health 100,
// and the two must agree. The VO_ methods name Creature2 explicitly because a pointer to an
// inherited member carries the type of the base class.
const meta::Table Creature2::m_classMetaData{
    "Creature2",
    sizeof(Creature2),
    &eg::BaseCreature::m_classMetaData,
    {
        lua::MakeScriptField("origin", &Creature2::m_vecOrigin, {}, meta::FIELD_POSITION),
        lua::MakeScriptField("angles", &Creature2::m_angles, {}, meta::FIELD_ORIENTATION),
        lua::MakeScriptField("team", &Creature2::m_iTeam, 1),
        lua::MakeScriptField("botFilename", &Creature2::m_sBotFilename, {}, DEFINES_CREATURE),
        lua::MakeScriptField("nickName", &Creature2::m_sNickName, "unnamed_bot", DEFINES_CREATURE),
        meta::MakeMemberVarField("health", &Creature2::m_fHealth, 100),
        lua::MakeScriptField("maxHealth", &Creature2::m_fMaxHealth, 100),
        lua::MakeScriptField("uniqueName", &Creature2::m_sName, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("botScale", &Creature2::m_fBotScale, 1),
        lua::MethodEntry("GetHealth", lua::Invoke<&Creature2::GetHealth>),
        lua::MethodEntry("SetHealth", lua::Invoke<&Creature2::SetHealth>),
        lua::MethodEntry("IsDead", lua::Invoke<&Creature2::IsDead>),
        lua::MethodEntry("VO_IsVisible", lua::Invoke<&Creature2::VO_IsVisible, Creature2>),
        lua::MethodEntry("VO_GetDistance", lua::Invoke<&Creature2::VO_GetDistance, Creature2>),
        lua::MethodEntry("VO_GetActiveDistance", lua::Invoke<&Creature2::GetActiveDistance>),
        lua::MethodEntry("VO_IsZoned", lua::Invoke<&Creature2::VO_IsZoned, Creature2>),
        lua::MethodEntry("GetBodyPartByHitBoxNumber", Lua_GetBodyPart<&Creature2::GetBodyPartByHitBoxNumber>),
        lua::MethodEntry("GetBodyPartByBoneIndex", Lua_GetBodyPart<&Creature2::GetBodyPartByBoneIndex>),
    }};

}  // namespace mvx
