/*
 * Describes two types to the meta system and connects Lua with Bot2. The first table lists the
 * fields of ai::BotMoveDesc, the second those of Bot2 together with the methods that scripts may
 * call. A script's call goes by its name in that table to a static function with Lua's signature,
 * which hands the state to lua::Invoke for the member of the same name. Entry, static function and
 * member therefore have to be added, renamed or removed together.
 */
#include "creatures/bot2.h"
#include "engine/runtime/console.h"

// The names are plain strings that the compiler cannot compare with the members, so renaming a
// member does not rename it for users of the table. Both ends of the enemy range and of the path
// length are registered with -1, the other fields with no such value.
const meta::Table ai::BotMoveDesc::m_classMetaData{
    "BotMoveDesc",
    sizeof(BotMoveDesc),
    nullptr,
    {
        meta::MakeMemberVarField("failDelay", &BotMoveDesc::failDelay),
        meta::MakeMemberVarField("fastestSpeed", &BotMoveDesc::fastestSpeed),
        meta::MakeMemberVarField("enableJump", &BotMoveDesc::enableJump),
        meta::MakeMemberVarField("visualContact", &BotMoveDesc::visualContact),
        meta::MakeMemberVarField("keepEnemyMaxRange", &BotMoveDesc::keepEnemyMaxRange, -1),
        meta::MakeMemberVarField("keepEnemyMinRange", &BotMoveDesc::keepEnemyMinRange, -1),
        meta::MakeMemberVarField("priority", &BotMoveDesc::priority),
        meta::MakeMemberVarField("minPathLength", &BotMoveDesc::minPathLength, -1),
        meta::MakeMemberVarField("maxPathLength", &BotMoveDesc::maxPathLength, -1),
    }};

namespace mvx {
namespace {

// The console lists these, but nothing reads them.
const rtl::QJBBVar bot2_debug("bot2_debug", "0", "", "Show specific info about bots");
const rtl::QJBBVar bot2_showModels("bot2_showModels", "0", "D", "special");
const rtl::QJBBVar bot2_useObbset("bot2_useObbset", "0", "D", "special");
const rtl::QJBBVar bot2_debug_creating("bot2_debug_creating", "0", "", "special");
const rtl::QJBBVar bot2_debug_log_special("bot2_debug_log_special", "0", "", "special");
const rtl::QJBBVar bot2_lua_call("bot2_lua_call", "0", "", "special");

}  // namespace

// Creature2's table is linked as the parent by its address. The key for an actor's parent occurs
// twice, with "level" and with "block", so the entries form a list in which a key may repeat.
// speedScale is registered with 1, which is above 0 and so reaches the monster's body through
// PassSpeedScale.
const meta::Table Bot2::m_classMetaData{
    "Bot2",
    sizeof(Bot2),
    &Creature2::m_classMetaData,
    {
        eg::EntityFactoryAddress<Bot2>(),
        meta::TypedValue(eg::STR_META_ACTOR_DISPLAY_NAME, "Bot2"),
        meta::TypedValue(eg::STR_META_ACTOR_PROPVERSION, 1),
        meta::TypedValue(eg::STR_META_ACTOR_PARENT, "level"),
        meta::TypedValue(eg::STR_META_ACTOR_PARENT, "block"),
        lua::MakeScriptField("botType", &Bot2::m_sBotType, {}, meta::FIELD_LOCKED | meta::FIELD_HEAVY),
        meta::MakeMemberVarField("startSpeed", &Bot2::m_vecStartSpeed),
        meta::MakeMemberVarField("bodyType", &Bot2::m_sBodyType),
        lua::MakeScriptField("speedScale", &Bot2::m_fSpeedScale, 1),
        lua::MethodEntry("SetBotParamF", Lua_SetBotParamF),
        lua::MethodEntry("SetBotParamStr", Lua_SetBotParamStr),
        lua::MethodEntry("SetAttackPause", Lua_SetAttackPause),
        lua::MethodEntry("GetAttackPause", Lua_GetAttackPause),
        lua::MethodEntry("Strafe", Lua_Strafe),
        lua::MethodEntry("Retreat", Lua_Retreat),
        lua::MethodEntry("GetEnemyData", Lua_GetEnemyData),
        lua::MethodEntry("SetBehaviorRestriction", Lua_SetBehaviorRestriction),
        lua::MethodEntry("SubscribeEvent", Lua_SubscribeEvent),
        lua::MethodEntry("GetBoneIndex", Lua_GetBoneIndex),
        lua::MethodEntry("GetBonePosition", Lua_GetBonePosition),
        lua::MethodEntry("StartAnimationAimAtBone", Lua_StartAnimationAimAtBone),
        lua::MethodEntry("StopAimAtBone", Lua_StopAimAtBone),
        lua::MethodEntry("SetAnimAttribute", Lua_SetAnimAttribute),
        lua::MethodEntry("GetBotScreenPos", Lua_GetBotScreenPos),
        lua::MethodEntry("SubscribePlayerRangeChanged", Lua_SubscribePlayerRangeChanged),
        lua::MethodEntry("IsIntersectPlayer", Lua_IsIntersectPlayer),
        lua::MethodEntry("SetSkin", Lua_SetSkin),
        lua::MethodEntry("SetModelScale", Lua_SetModelScale),
        lua::MethodEntry("GetSplitedPositions", Lua_GetSplitedPositions),
        lua::MethodEntry("TurnVisibility", Lua_TurnVisibility),
        lua::MethodEntry("TurnWGD", Lua_TurnWGD),
        lua::MethodEntry("MoveRelativeEnemy", Lua_MoveRelativeEnemy),
        lua::MethodEntry("CancelMove", Lua_CancelMove),
        lua::MethodEntry("PlayAnimation", Lua_PlayAnimation),
        lua::MethodEntry("GoTo", Lua_GoTo),
        lua::MethodEntry("EnterWater", Lua_EnterWater),
        lua::MethodEntry("LeaveWater", Lua_LeaveWater),
    }};

// lua::Invoke gets the member as a template argument, so the parameter types are known at compile
// time and a changed signature needs no edit here. The int is what Lua expects from a C function:
// the number of results left on its stack. For this method a script may see false just because the
// value is stored until there is a monster.
int Bot2::Lua_SetBotParamF(lua_State* state) { return lua::Invoke<&Bot2::SetBotParamF>(state); }
int Bot2::Lua_SetBotParamStr(lua_State* state) { return lua::Invoke<&Bot2::SetBotParamStr>(state); }
// The script gives seconds. Without a monster the pause is lost, as nothing keeps it for later.
int Bot2::Lua_SetAttackPause(lua_State* state) { return lua::Invoke<&Bot2::SetAttackPause>(state); }
int Bot2::Lua_GetAttackPause(lua_State* state) { return lua::Invoke<&Bot2::GetAttackPause>(state); }
// While bot2_disable_lua_going is on, the answer comes from that variable and not from the AI; the
// same goes for Retreat, MoveRelativeEnemy and CancelMove.
int Bot2::Lua_Strafe(lua_State* state) { return lua::Invoke<&Bot2::Strafe>(state); }
int Bot2::Lua_Retreat(lua_State* state) { return lua::Invoke<&Bot2::Retreat>(state); }
// The script passes the table to fill. After false it still holds whatever an earlier call wrote,
// so the answer must be tested before the table is read.
int Bot2::Lua_GetEnemyData(lua_State* state) { return lua::Invoke<&Bot2::GetEnemyData>(state); }
int Bot2::Lua_SetBehaviorRestriction(lua_State* state) { return lua::Invoke<&Bot2::SetBehaviorRestriction>(state); }
// Knows "AimedByEnemy" and "SeenByEnemy"; another name brings a warning in the log but no error in
// the script.
int Bot2::Lua_SubscribeEvent(lua_State* state) { return lua::Invoke<&Bot2::SubscribeEvent>(state); }
// The answer -1 means no bone. A script has to test for it before calling GetBonePosition, whose
// index is unsigned.
int Bot2::Lua_GetBoneIndex(lua_State* state) { return lua::Invoke<&Bot2::GetBoneIndex>(state); }
int Bot2::Lua_GetBonePosition(lua_State* state) { return lua::Invoke<&Bot2::GetBonePosition>(state); }
// Takes a single table with the keys "Bot", "Animation", "AnimChannel" and "Bone" instead of
// separate arguments.
int Bot2::Lua_StartAnimationAimAtBone(lua_State* state) { return lua::Invoke<&Bot2::StartAnimationAimAtBone>(state); }
int Bot2::Lua_StopAimAtBone(lua_State* state) { return lua::Invoke<&Bot2::StopAimAtBone>(state); }
int Bot2::Lua_SetAnimAttribute(lua_State* state) { return lua::Invoke<&Bot2::SetAnimAttribute>(state); }
// The table gets x and y even when the answer is false, unlike those of GetBonePosition and
// GetSplitedPositions.
int Bot2::Lua_GetBotScreenPos(lua_State* state) { return lua::Invoke<&Bot2::GetBotScreenPos>(state); }
int Bot2::Lua_SubscribePlayerRangeChanged(lua_State* state) {
    return lua::Invoke<&Bot2::SubscribePlayerRangeChanged>(state);
}
int Bot2::Lua_IsIntersectPlayer(lua_State* state) { return lua::Invoke<&Bot2::IsIntersectPlayer>(state); }
int Bot2::Lua_SetSkin(lua_State* state) { return lua::Invoke<&Bot2::SetSkin>(state); }
int Bot2::Lua_SetModelScale(lua_State* state) { return lua::Invoke<&Bot2::SetModelScale>(state); }
int Bot2::Lua_GetSplitedPositions(lua_State* state) { return lua::Invoke<&Bot2::GetSplitedPositions>(state); }
// SetBotParamF with the name "TurnVisibility" can lead to the same member, with a value above 0 as
// true. TurnWGD has such a second way too.
int Bot2::Lua_TurnVisibility(lua_State* state) { return lua::Invoke<&Bot2::TurnVisibility>(state); }
int Bot2::Lua_TurnWGD(lua_State* state) { return lua::Invoke<&Bot2::TurnWGD>(state); }
int Bot2::Lua_MoveRelativeEnemy(lua_State* state) { return lua::Invoke<&Bot2::MoveRelativeEnemy>(state); }
int Bot2::Lua_CancelMove(lua_State* state) { return lua::Invoke<&Bot2::CancelMove>(state); }
int Bot2::Lua_PlayAnimation(lua_State* state) { return lua::Invoke<&Bot2::PlayAnimation>(state); }
// Returns nothing, so a script cannot tell whether the target was understood or an AI was there to
// go.
int Bot2::Lua_GoTo(lua_State* state) { return lua::Invoke<&Bot2::GoTo>(state); }
int Bot2::Lua_EnterWater(lua_State* state) { return lua::Invoke<&Bot2::EnterWater>(state); }
int Bot2::Lua_LeaveWater(lua_State* state) { return lua::Invoke<&Bot2::LeaveWater>(state); }

}  // namespace mvx
