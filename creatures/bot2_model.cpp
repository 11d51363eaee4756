/*
 * Gives scripts access to a bot's mesh: its scale, bones, aiming animation and place on the
 * screen. Results go into tables that the caller supplies, written key by key, while the return
 * value tells whether they hold anything useful. The model, the animation controller and the
 * monster can each be absent, so the methods check for what they need and answer false, -1 or an
 * empty text.
 */
#include "creatures/bot2.h"

namespace mvx {
namespace {

constexpr int NO_BONE = -1;
constexpr eg::ScreenPoint OFF_SCREEN{-1000000, -1000000};
constexpr float SPLIT_SHARE = 0.25f;  ///< Of its width.

void WritePoint(const lua::TableLinkBase& table, const mt::Vector3& point) {
    lua::SetTableValue(table, "x", point.x);
    lua::SetTableValue(table, "y", point.y);
    lua::SetTableValue(table, "z", point.z);
}

void WriteAngles(const lua::TableLinkBase& table, const mt::Angles& angles) {
    lua::SetTableValue(table, "yaw", angles.yaw);
    lua::SetTableValue(table, "pitch", angles.pitch);
    lua::SetTableValue(table, "roll", angles.roll);
}

}  // namespace

// The scale goes straight to the model and is not kept here, so a call without a model has no
// later effect.
void Bot2::SetModelScale(float scale) {
    if (MeshModel* model = GetMeshModel())
        model->SetScale(scale);
}

bool Bot2::SetAnimAttribute(const com::qjstring& name, u32 value) {
    smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim();
    // The monster check stands first, so it runs even when there is no controller.
    return HasMonsterOrComplain("SetAnimAttr") && controller && controller->dbgSetForceModifier(name, value);
}

int Bot2::GetBoneIndex(const com::qjstring& name) {
    const smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim();
    if (!m_pMonster || !controller)
        return NO_BONE;
    const u32 bone = GetMeshModel()->FindBone(name);
    // FindBone's answer counts as a bone only if it is below the controller's bone count; this
    // also keeps the cast to int from passing on an unsigned "not found" value.
    return bone < controller->GetNumBones() ? static_cast<int>(bone) : NO_BONE;
}

bool Bot2::GetBonePosition(u32 bone, const ScriptTable& position, const ScriptTable& angles) {
    const MeshModel* model = GetMeshModel();
    mt::Matrix4 transform;
    // All checks come before the first write, so on failure both tables keep what they held.
    if (!m_pMonster || !model || !model->GetBoneTransform(bone, transform))
        return false;
    WritePoint(position, transform.GetTranslation());
    WriteAngles(angles, mt::MatrixToYawPitchRoll(transform));
    return true;
}

bool Bot2::StartAnimationAimAtBone(const ScriptTable& request) {
    // An entity that is not a creature gives a null target here, which the return line turns into
    // false.
    auto* target = lua::GetTableValue<eg::EntityRef>(request, "Bot").As<eg::BaseCreature>();
    const auto animation = lua::GetTableValue<com::qjstring>(request, "Animation");
    const auto channel = lua::GetTableValue<u32>(request, "AnimChannel");
    const auto bone = lua::GetTableValue<com::qjstring>(request, "Bone");
    return m_pMonster && target && m_pMonster->StartAnimationAimAtBone(animation, channel, target, bone);
}

void Bot2::StopAimAtBone() {
    if (m_pMonster)
        m_pMonster->StopAimAtBone();
}

bool Bot2::ProjectToScreen(eg::ScreenPoint& point) {
    const MeshModel* model = GetMeshModel();
    return eg::g_pClient && model && eg::g_pClient->ProjectToScreen(model->GetModelPosition(), point);
}

bool Bot2::GetBotScreenPos(const ScriptTable& position) {
    // Without a client or a model nothing overwrites this, so the script reads -1000000 for both
    // coordinates.
    eg::ScreenPoint point = OFF_SCREEN;
    const bool projected = ProjectToScreen(point);
    lua::SetTableValue(position, "x", point.x);
    lua::SetTableValue(position, "y", point.y);
    return projected;
}

com::qjstring Bot2::PrintScreenPos() {
    eg::ScreenPoint point;
    return ProjectToScreen(point) ? com::va("Scr Pos:%5.2f, %5.2f\n", point.x, point.y) : "";
}

bool Bot2::GetSplitedPositions(const ScriptTable& left, const ScriptTable& right) {
    const smd::QJSmdBotItem* item = GetBotItem();
    if (!item)
        return false;
    // Only x is shifted, whichever way the bot faces. With a width of 8 the shift is 2, so for an
    // origin at x = 10 the left point gets 12 and the right one 8.
    const mt::Vector3 shift{.x = SPLIT_SHARE * item->GetSaveBlock().width};
    WritePoint(left, m_vecOrigin + shift);
    WritePoint(right, m_vecOrigin - shift);
    return true;
}

}  // namespace mvx
