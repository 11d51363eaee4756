// A weapon's properties and script methods.

#include "engine/kernel/class_items.h"
#include "weapons/weapon.h"

namespace mvx {
namespace {

/// Working state, which is a property so that it is saved.
template <class T>
meta::MemberVarField<T, Weapon> StateField(const char* name, T Weapon::*member) {
    // A member pointer needs no access rights here: the private members are named in the
    // initializer of m_classMetaData, which counts as inside the class.
    return meta::MakeMemberVarField(name, member, {}, meta::FIELD_INTERNAL | meta::FIELD_HEAVY);
}

}  // namespace

// Working state that must survive a save needs its own line here. The script link, the models, the
// subscriptions and m_bVisible are absent: InitLuaLink sets up the link, the list and the flag
// afresh, and InitializeWeapon makes the models. m_uOldButtons is kept so that a button held
// across a save is no new press. The class name and the slot appear twice, once under a plain name
// and once as state.
const meta::Table Weapon::m_classMetaData{
    "Weapon",
    sizeof(Weapon),
    &eg::Entity::m_classMetaData,
    {
        eg::EntityFactoryAddress<Weapon>(),
        meta::MakeMemberVarField("luaSubclassName", &Weapon::m_sWeaponClassName, {}, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("slotID", &Weapon::m_slotID, -1),
        StateField("m_sFirePivot", &Weapon::m_sFirePivot),
        StateField("m_sState", &Weapon::m_sState),
        StateField("m_sLuaCallback", &Weapon::m_sLuaCallback),
        StateField("m_bWeaponReadyToChange", &Weapon::m_bWeaponReadyToChange),
        StateField("m_bZoomed", &Weapon::m_bZoomed),
        StateField("m_fZoomFactor", &Weapon::m_fZoomFactor),
        StateField("m_bRetractionIsOn", &Weapon::m_bRetractionIsOn),
        StateField("m_fRetractionFactor", &Weapon::m_fRetractionFactor),
        StateField("m_fRetractionTime", &Weapon::m_fRetractionTime),
        StateField("m_lastCameraAngles", &Weapon::m_lastCameraAngles),
        StateField("m_vecWeaponDelta", &Weapon::m_vecWeaponDelta),
        StateField("m_player1stviewOrigin", &Weapon::m_player1stviewOrigin),
        StateField("m_player1stviewDir", &Weapon::m_player1stviewDir),
        StateField("m_sWeaponClassName", &Weapon::m_sWeaponClassName),
        StateField("m_uOldButtons", &Weapon::m_uOldButtons),
        StateField("m_slotID", &Weapon::m_slotID),
        StateField("m_fCurrTime", &Weapon::m_fCurrTime),
        StateField("m_fLastTime", &Weapon::m_fLastTime),
        StateField("m_b_NeedRetraction", &Weapon::m_b_NeedRetraction),
        StateField("m_f_bobUp", &Weapon::m_f_bobUp),
        StateField("m_f_bobPitch", &Weapon::m_f_bobPitch),
        StateField("m_f_bobYaw", &Weapon::m_f_bobYaw),
        StateField("m_f_bobVerticalClamp", &Weapon::m_f_bobVerticalClamp),
        StateField("m_f_bobHorizontalClamp", &Weapon::m_f_bobHorizontalClamp),
        StateField("m_f_bobVelocity", &Weapon::m_f_bobVelocity),
        StateField("m_f_vOffset", &Weapon::m_f_vOffset),
        StateField("m_fWeaponJumpTimer", &Weapon::m_fWeaponJumpTimer),
        StateField("m_f_wpn_shakespeed", &Weapon::m_f_wpn_shakespeed),
        StateField("m_f_wpn_shakegravity", &Weapon::m_f_wpn_shakegravity),
        lua::MethodEntry("InitializeWeapon", Lua_InitializeWeapon),
        lua::MethodEntry("PlayHandEffect", Lua_PlayHandEffect),
        lua::MethodEntry("IsCreatureBot", Lua_IsCreatureBot),
        lua::MethodEntry("GetCurrentTime", Lua_GetCurrentTime),
        lua::MethodEntry("PrepareSound", Lua_PrepareSound),
        lua::MethodEntry("PlaySound", Lua_PlaySound),
        lua::MethodEntry("StopSound", Lua_StopSound),
        lua::MethodEntry("PrepareEffect", Lua_PrepareEffect),
        lua::MethodEntry("AddEffect", Lua_AddEffect),
        lua::MethodEntry("RemoveEffect", Lua_RemoveEffect),
        lua::MethodEntry("AddRecoil", Lua_AddRecoil),
        lua::MethodEntry("GotoAnimState", Lua_GotoAnimState),
        lua::MethodEntry("GetAnimState", Lua_GetAnimState),
        lua::MethodEntry("GetFireDesc", Lua_GetFireDesc),
        lua::MethodEntry("SetWeaponIsReadyToChange", Lua_SetWeaponIsReadyToChange),
        lua::MethodEntry("SubscribeUpdater", Lua_SubscribeUpdater),
        lua::MethodEntry("UnsubscribeUpdater", Lua_UnsubscribeUpdater),
        lua::MethodEntry("SetVisibleFPV", Lua_SetVisibleFPV),
        lua::MethodEntry("SetZoomed", Lua_SetZoomed),
        lua::MethodEntry("SetZoomFactor", Lua_SetZoomFactor),
        lua::MethodEntry("SetFirePivot", Lua_SetFirePivot),
        lua::MethodEntry("SetShakeParameters", Lua_SetShakeParameters),
    }};

// Each wrapper has the signature that Lua asks of a C function: it takes the state and returns the
// count of results. The method is a template argument, so a wrapper is a plain function without
// data of its own. A new one needs a declaration in the header, a body here and an entry in
// m_classMetaData.
int Weapon::Lua_InitializeWeapon(lua_State* state) { return lua::Invoke<&Weapon::InitializeWeapon>(state); }
int Weapon::Lua_PlayHandEffect(lua_State* state) { return lua::Invoke<&Weapon::PlayHandEffect>(state); }
// False for a weapon without an owner as well as for the hero's.
int Weapon::Lua_IsCreatureBot(lua_State* state) { return lua::Invoke<&Weapon::IsCreatureBot>(state); }
// Gives the time stored by the latest Tick, not a fresh reading, so the handlers of one tick get
// the same value, the one that the updaters receive.
int Weapon::Lua_GetCurrentTime(lua_State* state) { return lua::Invoke<&Weapon::GetCurrentTime>(state); }
int Weapon::Lua_PrepareSound(lua_State* state) { return lua::Invoke<&Weapon::PrepareSound>(state); }
int Weapon::Lua_PlaySound(lua_State* state) { return lua::Invoke<&Weapon::PlaySound>(state); }
int Weapon::Lua_StopSound(lua_State* state) { return lua::Invoke<&Weapon::StopSound>(state); }
// The last argument picks either the model in front of the camera or the two for the hand.
int Weapon::Lua_PrepareEffect(lua_State* state) { return lua::Invoke<&Weapon::PrepareEffect>(state); }
// The script gives only the id; the velocity is the owner's at the moment of the call.
int Weapon::Lua_AddEffect(lua_State* state) { return lua::Invoke<&Weapon::AddEffect>(state); }
int Weapon::Lua_RemoveEffect(lua_State* state) { return lua::Invoke<&Weapon::RemoveEffect>(state); }
int Weapon::Lua_AddRecoil(lua_State* state) { return lua::Invoke<&Weapon::AddRecoil>(state); }
// An empty second string means that no callback waits for the end of the state.
int Weapon::Lua_GotoAnimState(lua_State* state) { return lua::Invoke<&Weapon::GotoAnimState>(state); }
// Gives the state last asked for, whether or not the animation has reached it.
int Weapon::Lua_GetAnimState(lua_State* state) { return lua::Invoke<&Weapon::GetAnimState>(state); }
// The shot is written into the table that the script passes, as v_origin and a_angles.
int Weapon::Lua_GetFireDesc(lua_State* state) { return lua::Invoke<&Weapon::GetFireDesc>(state); }
int Weapon::Lua_SetWeaponIsReadyToChange(lua_State* state) {
    return lua::Invoke<&Weapon::SetWeaponIsReadyToChange>(state);
}
// The function is given by its name, and a second subscription of the same name is ignored.
int Weapon::Lua_SubscribeUpdater(lua_State* state) { return lua::Invoke<&Weapon::SubscribeUpdater>(state); }
int Weapon::Lua_UnsubscribeUpdater(lua_State* state) { return lua::Invoke<&Weapon::UnsubscribeUpdater>(state); }
int Weapon::Lua_SetVisibleFPV(lua_State* state) { return lua::Invoke<&Weapon::SetVisibleFPV>(state); }
// Independent of the zoom factor: this flag moves the start of the hero's shots to the camera,
// unless the view is detached.
int Weapon::Lua_SetZoomed(lua_State* state) { return lua::Invoke<&Weapon::SetZoomed>(state); }
int Weapon::Lua_SetZoomFactor(lua_State* state) { return lua::Invoke<&Weapon::SetZoomFactor>(state); }
// Replaces the pivot from InitializeWeapon for later shots, and is saved.
int Weapon::Lua_SetFirePivot(lua_State* state) { return lua::Invoke<&Weapon::SetFirePivot>(state); }
int Weapon::Lua_SetShakeParameters(lua_State* state) { return lua::Invoke<&Weapon::SetShakeParameters>(state); }

}  // namespace mvx
