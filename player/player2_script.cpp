/*
 * Exposes Player2 to the engine's reflection and to Lua. One static table names the class, its
 * parent table, its fields and its script methods, and each method entry points to a small static
 * wrapper. The wrapper passes the Lua state to a template that is bound at compile time to the
 * member function, so the rules for arguments and missing items lie in those members and the
 * templates, not here.
 */
#include "engine/kernel/class_items.h"
#include "player/player2.h"

namespace mvx {

// A script method needs both an entry here and a wrapper below, and scripts know it by the quoted
// name, so renaming the C++ member alone does not change their side. The parent's table is taken
// by address, which is valid even before that table has been constructed.
const meta::Table Player2::m_classMetaData{
    "Player2",
    sizeof(Player2),
    &PlayerView::m_classMetaData,
    {
        eg::EntityFactoryAddress<Player2>(),
        meta::TypedValue(eg::STR_META_ACTOR_DISPLAY_NAME, "Player2"),
        meta::TypedValue(eg::STR_META_ACTOR_PROPVERSION, 7),
        meta::TypedValue(eg::STR_META_ACTOR_PARENT, "level"),
        meta::TypedValue(eg::STR_META_ACTOR_PARENT, "block"),
        meta::MakeMemberVarField("armour", &Player2::m_fArmour, 100),
        lua::MakeScriptField("maxArmour", &Player2::m_fMaxArmour, 100),
        lua::MakeScriptField("useLength", &Player2::m_fUseLength, 5),
        lua::MakeScriptField("startPoint", &Player2::m_bStartPoint, true),
        lua::MakeScriptField("isGod", &Player2::m_bGod, false, meta::FIELD_UNLISTED),
        meta::MakeMemberVarField("m_uiLastLockTime", &Player2::m_uiLastLockTime, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_fTargetDist", &Player2::m_fTargetDist, {}, meta::FIELD_INTERNAL),
        meta::MakeMemberVarField("m_lastMatName", &Player2::m_lastMatName, {}, meta::FIELD_INTERNAL),
        lua::MethodEntry("GiveItem", Lua_GiveItem),
        lua::MethodEntry("RemoveItem", Lua_RemoveItem),
        lua::MethodEntry("HasItem", Lua_HasItem),
        lua::MethodEntry("GetItemCount", Lua_GetItemCount),
        lua::MethodEntry("SetItemCount", Lua_SetItemCount),
        lua::MethodEntry("GetArmour", Lua_GetArmour),
        lua::MethodEntry("SetArmour", Lua_SetArmour),
        lua::MethodEntry("IsGod", Lua_IsGod),
        lua::MethodEntry("GetLastTarget", Lua_GetLastTarget),
        lua::MethodEntry("GetTargetUnderCursor", Lua_GetTargetUnderCursor),
        lua::MethodEntry("GetTargetDistance", Lua_GetTargetDistance),
        lua::MethodEntry("SubscribeEntityVisible", Lua_SubscribeEntityVisible),
        lua::MethodEntry("UnSubscribeEntityVisible", Lua_UnSubscribeEntityVisible),
    }};

// Scripts that give an item twice end up with the second count, not the sum.
int Player2::Lua_GiveItem(lua_State* state) { return lua::Invoke<&Player2::GiveItem>(state); }
// Uses the variant without a result, so the bool of RemoveItem, which tells whether anything was
// removed, does not reach the script.
int Player2::Lua_RemoveItem(lua_State* state) { return lua::InvokeWithoutResult<&Player2::RemoveItem>(state); }
int Player2::Lua_HasItem(lua_State* state) { return lua::Invoke<&Player2::HasItem>(state); }
// For an item not held the script gets 0 and the error log gets a line, so HasItem is the quiet
// way to ask.
int Player2::Lua_GetItemCount(lua_State* state) { return lua::Invoke<&Player2::GetItemCount>(state); }
// Does not create a missing item, but only reports it; GiveItem is the call that adds one.
int Player2::Lua_SetItemCount(lua_State* state) { return lua::Invoke<&Player2::SetItemCount>(state); }
int Player2::Lua_GetArmour(lua_State* state) { return lua::Invoke<&Player2::GetArmour>(state); }
int Player2::Lua_SetArmour(lua_State* state) { return lua::Invoke<&Player2::SetArmour>(state); }
int Player2::Lua_IsGod(lua_State* state) { return lua::Invoke<&Player2::IsGod>(state); }
int Player2::Lua_GetLastTarget(lua_State* state) { return lua::Invoke<&Player2::GetLastTarget>(state); }
int Player2::Lua_GetTargetUnderCursor(lua_State* state) { return lua::Invoke<&Player2::GetTargetUnderCursor>(state); }
int Player2::Lua_GetTargetDistance(lua_State* state) { return lua::Invoke<&Player2::GetTargetDistance>(state); }
// A second subscription to the same entity is ignored, and the first interval and threshold stay.
// To change them, a script has to unsubscribe first.
int Player2::Lua_SubscribeEntityVisible(lua_State* state) {
    return lua::Invoke<&Player2::SubscribeEntityVisible>(state);
}
int Player2::Lua_UnSubscribeEntityVisible(lua_State* state) {
    return lua::Invoke<&Player2::UnSubscribeEntityVisible>(state);
}

}  // namespace mvx
