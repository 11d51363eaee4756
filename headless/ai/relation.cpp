/*
 * Measures how the bot and the hero stand to each other, from either side. The positions are read
 * through Perception at each call, and GetOffset, which turns its sign with the side, feeds
 * distance, range class and direction. The sides differ in sight: the bot notices all round, while
 * the hero's facing counts.
 */
#include "headless/ai/relation.h"

#include "engine/kernel/base_creature.h"
#include "headless/ai/perception.h"

namespace headless {
namespace {

constexpr float USUAL_MIDDLE_HEIGHT = 0.9f;
// The cosine of 45 degrees, which makes the whole field 90 degrees wide.
constexpr float COS_HALF_FIELD_OF_VIEW = 0.70710678f;
constexpr float WELL_ABOVE = 2;

}  // namespace

mt::Vector3 GetMiddle(const eg::BaseCreature& creature) {
    mt::Box3D box;
    if (creature.QueryBox(box) && !box.IsEmpty())
        return box.GetCenter();
    return creature.GetOrigin() + creature.GetUpVector() * USUAL_MIDDLE_HEIGHT;
}

mt::Vector3 GetViewPoint(eg::BaseCreature& creature) {
    const mt::Vector3 eyes = creature.GetEyePos();
    return eyes == creature.GetOrigin() ? GetMiddle(creature) : eyes;
}

mt::Vector3 Relation::GetOffset() const {
    const eg::BaseCreature* hero = m_perception.GetHero();
    if (!hero)
        return {};
    const mt::Vector3 toHero = hero->GetOrigin() - m_perception.GetCreature().GetOrigin();
    return m_side == Side::BOT ? toHero : -toHero;
}

u8 Relation::GetRangeClass() const {
    // The first three constants of a bot file are the distances at which the classes end.
    const float distance = GetDistance();
    u8 rangeClass = 0;
    // With limits of 2, 10 and 30, a distance of 12 passes the first two and gives class 2. A
    // distance equal to a limit belongs to the next class, and one that is not a number ends as
    // far.
    while (rangeClass < RANGE_FAR && !(distance < m_perception.GetCreature().GetCreatureConst(rangeClass)))
        ++rangeClass;
    return rangeClass;
}

mt::Vector3 Relation::GetDirection() const {
    const mt::Vector3 direction = GetOffset().Normalized();
    // Two creatures on the same spot have no direction, so a fixed unit vector stands in and
    // callers need no check.
    return direction.IsFinite() && direction != mt::Vector3{} ? direction : mt::Vector3{0, 0, 1};
}

float Relation::GetCosAngle() const {
    const eg::BaseCreature& bot = m_perception.GetCreature();
    eg::BaseCreature* hero = m_perception.GetHero();
    // Without a hero both sides fall back on the bot's own facing.
    if (m_side == Side::BOT || !hero)
        return mt::Dot(mt::AnglesToDirection(bot.GetAngles()), GetDirection());
    // Taken from the hero's view point to the bot's middle, not between their feet, so that a
    // height difference counts as the hero sees it.
    return mt::Dot(mt::AnglesToDirection(hero->GetAngles()),
                   helpers::GetSafeNormal(GetViewPoint(*hero), GetMiddle(bot)));
}

mt::MatrixAf Relation::GetMatrix() const {
    return mt::MatrixAf::MatrixDirectTransform({}, mt::DirectionToAngles(GetDirection()));
}

bool Relation::IsVisible() const { return m_perception.IsLineClear() && (m_side == Side::BOT || GetCosAngle() > 0); }

bool Relation::IsInView() const { return m_side == Side::BOT || GetCosAngle() >= COS_HALF_FIELD_OF_VIEW; }

bool Relation::HasContact() const {
    return m_side == Side::BOT ? m_perception.HasContact() : m_perception.IsLineClear() && IsInView();
}

bool Relation::TestFlag() const { return GetOffset().y > WELL_ABOVE; }

}  // namespace headless
