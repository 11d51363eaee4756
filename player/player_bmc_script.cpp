/*
 * Describes the player class to the engine's metadata and script layers. The table chains to the
 * one of Creature2 and lists member fields by name, followed by three methods for Lua. A script
 * call arrives at a static Lua_ function, which lua::Invoke forwards to the member function named
 * in its template argument.
 */
#include "player/player_bmc.h"

namespace mvx {

// The names are plain strings beside member pointers, so renaming a member leaves its string as it
// was, and code that looks a field up by name depends on the string. Units differ between
// neighbours: m_flDucktime is in milliseconds and runs down, m_fFrameTime is in seconds and
// m_uFrameTime in milliseconds. m_flFallVelocity is positive for a fall, and 0 means that no
// landing is pending. m_uiBobCycleWeapon stays within 0 to 255. m_iMoveType and m_vecViewOffset
// are not listed here; BinarySerialize transfers them.
const meta::Table PlayerBMC::m_classMetaData{
    "PlayerBMC",
    sizeof(PlayerBMC),
    &Creature2::m_classMetaData,
    {
        meta::MakeMemberVarField("m_bDucking", &PlayerBMC::m_bDucking, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_flDucktime", &PlayerBMC::m_flDucktime, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_bDucked", &PlayerBMC::m_bDucked, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_iFlags", &PlayerBMC::m_iFlags, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_uiUseFlag", &PlayerBMC::m_uiUseFlag, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_uiBobCycleWeapon", &PlayerBMC::m_uiBobCycleWeapon, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_uLastTime", &PlayerBMC::m_uLastTime, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_uFrameTime", &PlayerBMC::m_uFrameTime, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_fFrameTime", &PlayerBMC::m_fFrameTime, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecVelocity", &PlayerBMC::m_vecVelocity, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecLastVelocity", &PlayerBMC::m_vecLastVelocity, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecParentVelocity", &PlayerBMC::m_vecParentVelocity, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecNoClipVelocity", &PlayerBMC::m_vecNoClipVelocity, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecEyePos", &PlayerBMC::m_vecEyePos, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecPunchAngle", &PlayerBMC::m_vecPunchAngle, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecPunchAngleVel", &PlayerBMC::m_vecPunchAngleVel, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_flFallVelocity", &PlayerBMC::m_flFallVelocity, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_fLastYaw", &PlayerBMC::m_fLastYaw, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_bOnGround", &PlayerBMC::m_bOnGround, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_bOnGroundPrevMove", &PlayerBMC::m_bOnGroundPrevMove, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_nWaterLevel", &PlayerBMC::m_nWaterLevel, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_nWaterType", &PlayerBMC::m_nWaterType, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_flWaterJumpTime", &PlayerBMC::m_flWaterJumpTime, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecWaterJumpVel", &PlayerBMC::m_vecWaterJumpVel, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_fWaterMaxLevel", &PlayerBMC::m_fWaterMaxLevel, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_flClientMaxSpeed", &PlayerBMC::m_flClientMaxSpeed, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_flMaxSpeed", &PlayerBMC::m_flMaxSpeed, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_nOldButtons", &PlayerBMC::m_nOldButtons, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecMinsNormal", &PlayerBMC::m_vecMinsNormal, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecMaxsNormal", &PlayerBMC::m_vecMaxsNormal, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecMinsDucked", &PlayerBMC::m_vecMinsDucked, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecMaxsDucked", &PlayerBMC::m_vecMaxsDucked, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecViewOffsetNormal", &PlayerBMC::m_vecViewOffsetNormal, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_vecViewOffsetDucked", &PlayerBMC::m_vecViewOffsetDucked, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_bSpeedCropped", &PlayerBMC::m_bSpeedCropped, {}, meta::FIELD_INTERNAL),
        lua::MethodEntry("EnterWater", Lua_EnterWater),
        lua::MethodEntry("LeaveWater", Lua_LeaveWater),
        lua::MethodEntry("GetModuleLocalVelocity", Lua_GetModuleLocalVelocity),
    }};

// The signature is the one Lua requires of a C function: it takes the state and returns the number
// of results left on the stack. A further script method needs such a static function as well as an
// entry in the table above, since the table holds the function's address and not that of the
// member.
int PlayerBMC::Lua_EnterWater(lua_State* state) { return lua::Invoke<&PlayerBMC::EnterWater>(state); }
int PlayerBMC::Lua_LeaveWater(lua_State* state) { return lua::Invoke<&PlayerBMC::LeaveWater>(state); }
// The member function is a template argument, so it is bound at compile time, and a change of its
// name has to be repeated here. The name scripts use is the string in the table and can stay the
// same.
int PlayerBMC::Lua_GetModuleLocalVelocity(lua_State* state) {
    return lua::Invoke<&PlayerBMC::GetModuleLocalVelocity>(state);
}

}  // namespace mvx
