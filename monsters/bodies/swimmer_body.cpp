/*
 * Drives a weightless person body by its commanded velocity, and keeps a list of the waters it has
 * entered. Each sync tests the top of the body against that list. A living body whose top is out
 * of water is sent down, while a dead one rises until it surfaces and is then held at that height.
 */
#include "monsters/bodies/swimmer_body.h"

#include "binding/archive.h"
#include "engine/kernel/base_creature.h"
#include "monsters/bodies/bot_cd_user.h"

namespace mvx {
namespace {

constexpr float SINK_SPEED = 1;
constexpr float RISE_SPEED = 0.3f;
constexpr float MIN_DEPTH_TO_RISE = 1;

ph::PersonInit DescribeSwimmer(const smd::QJSmdBotItem& item) {
    const smd::QJSmdBotItem::SaveBlock& shape = item.GetSaveBlock();
    return {.name = {},
            .height = shape.height,
            .sitHeight = shape.height * 0.5f,
            .swimHeight = shape.height,
            .width = shape.width,
            .kneeHeight = shape.height * 0.25f,
            .braking = 10,
            .minFloorCos = 1,
            .filter = eg::EF_EVERYTHING,
            .isMonster = true};
}

}  // namespace

MvxMonsterBodySwimmer::MvxMonsterBodySwimmer(const smd::QJSmdBotItem& item, const eg::EntityRef& entity,
                                             const mt::Vector3& position)
    : IMvxBaseMonsterBody(entity) {
    StartPerson(m_Body, entity, DescribeSwimmer(item), position);
    m_Body.SetGravityEnable(false);
    m_Body.SetKneeEnable(true);
}

void MvxMonsterBodySwimmer::Sync(u32 /*now*/) {
    const auto* creature = m_Entity.As<eg::BaseCreature>();
    if (!creature)
        return;
    // Measured from the feet by the full height of the box, so a body that is only partly covered
    // does not count as submerged.
    const bool submerged = IsInWaterAt(m_Body.GetBox().GetSize().y);
    if (creature->GetHealth() == 0)
        Float(submerged);
    else if (!submerged)
        m_vecVelocity.y = -SINK_SPEED;
    // Sinking overwrites only the vertical part of the stored command, and that change lasts until
    // the next command.
    m_Body.SetVelocityImmediatelly(m_vecVelocity);
}

void MvxMonsterBodySwimmer::Float(bool submerged) {
    m_vecVelocity = {0, submerged ? RISE_SPEED : 0, 0};
    if (submerged)
        return;
    const mt::Vector3 foot = m_Body.GetFootPosition();
    // The first sync after surfacing notes the height, and later ones put the feet back to it. If
    // 12.5 was noted and the body is now at 12.4, it returns to 12.5, while x and z stay free.
    if (m_fFloatHeight == 0)
        m_fFloatHeight = foot.y;
    else
        m_Body.SetFootPosition({foot.x, m_fFloatHeight, foot.z});
}

bool MvxMonsterBodySwimmer::IsInWaterAt(float height) const {
    const mt::Vector3 point = m_Body.GetFootPosition() + mt::Vector3{0, height, 0};
    return std::ranges::any_of(m_Waters, [&point](const Water& water) { return water.box.IntersectWithPoint(point); });
}

void MvxMonsterBodySwimmer::EnterWater(const eg::EntityRef& water) {
    // A water is listed once however often it is entered, so a single leave removes it.
    if (!water || std::ranges::find(m_Waters, water, &Water::entity) != m_Waters.end())
        return;
    try {
        // The box is worked out before the list grows, so a failure there leaves the list as it
        // was.
        m_Waters.push_back({water, eg::GetActorBox(*water.Get())});
    } catch (const QJException& error) {
        *rtl::g_pError << "EnterWater failed due to: " << error.what() << endl;
    }
}

void MvxMonsterBodySwimmer::LeaveWater(const eg::EntityRef& water) {
    std::erase_if(m_Waters, [&water](const Water& known) { return known.entity == water; });
}

bool MvxMonsterBodySwimmer::CheckStep(const mt::Vector3& step) const {
    // With its feet only 0.5 below the surface, the point 1 unit above them is dry and a step up
    // is refused, while a level step still goes on to the trace.
    if (step == mt::Vector3{} || (step.y > 0 && !IsInWaterAt(MIN_DEPTH_TO_RISE)))
        return false;
    return IsStepFree(m_Body, step, GetStepFilter());
}

eg::EntityRef MvxMonsterBodySwimmer::CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const {
    // The target is a place in the world, but the trace wants a step: from x 1 to x 4 it is 3.
    return FindBlocker(m_Body, target - GetFootPosition(), filter);
}

void MvxMonsterBodySwimmer::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_fFloatHeight, m_vecVelocity);
    m_Body.SerializePhysProps(archive);
}

}  // namespace mvx
