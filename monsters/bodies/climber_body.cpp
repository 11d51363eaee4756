/*
 * Moves a body that can cling to surfaces of any slope, judging them by its physics contacts. Each
 * Sync picks the floor most like the last one, and then a wall that stands against the movement.
 * SetVelocity uses that floor to press the body on while it moves, and GetContactPoint hands out
 * the wall.
 */
#include "monsters/bodies/climber_body.h"

#include "binding/archive.h"

namespace mvx {

MvxMonsterBodyClimber::MvxMonsterBodyClimber(const smd::QJSmdBotItem& item, const eg::EntityRef& entity,
                                             const mt::Vector3& position)
    : IMvxBaseMonsterBody(entity) {
    StartPerson(m_Body, entity, DescribePerson(item, PASS_THROUGH_CREATURES), position);
}

void MvxMonsterBodyClimber::Sync(u32 /*now*/) {
    m_uiContactCount = m_Body.GetPointsCount();
    // Saved before FollowFloor overwrites m_vecUp, so that all contacts are compared with the same
    // earlier floor. Without contacts the old floor stays.
    m_vecPrevUp = m_vecUp;
    FollowFloor();
    m_vecContactNormal = ChooseContact();
}

/// Its floor is the surface that is most like the one before.
void MvxMonsterBodyClimber::FollowFloor() {
    float best = -NO_COSINE;
    for (u32 point = 0; point < m_uiContactCount; ++point) {
        const mt::Vector3 normal = GetOutwardNormal(point);
        // With (0, 1, 0) before, a normal of (0, 1, 0) scores 1 and beats a wall of (1, 0, 0),
        // which scores 0. On a tie the earlier contact stays.
        if (const float cosine = mt::Dot(normal, m_vecPrevUp); cosine > best) {
            best = cosine;
            m_vecUp = normal;
        }
    }
}

std::optional<mt::Vector3> MvxMonsterBodyClimber::ChooseContact() const {
    constexpr float AT_REST = 0.001f;
    constexpr float COS_FACING = -0.6f;

    // A body at rest has no heading to normalize, so it meets no wall.
    if (m_vecMoveVelocity.Length() < AT_REST)
        return std::nullopt;
    const mt::Vector3 heading = m_vecMoveVelocity.Normalized();
    std::optional<mt::Vector3> wall;
    float bestFacing = COS_FACING;
    float bestLikeness = NO_COSINE;
    for (u32 point = 0; point < m_uiContactCount; ++point) {
        const mt::Vector3 normal = GetOutwardNormal(point);
        const float facing = mt::Dot(normal, heading);
        const float likeness = GetLikenessToFloor(normal);
        // A normal must point against the heading within about 53 degrees: for heading (1, 0, 0),
        // a wall of (-1, 0, 0) scores -1 and passes, while a facing of -0.5 fails. A later contact
        // replaces the choice only if it is better in both measures.
        if (facing < bestFacing && likeness < bestLikeness) {
            bestFacing = facing;
            bestLikeness = likeness;
            wall = normal;
        }
    }
    return wall;
}

void MvxMonsterBodyClimber::SetVelocity(const mt::Vector3& velocity) {
    constexpr float PRESSURE = 0.2f;

    // Without contact the command is dropped and the earlier movement remembered, so the body
    // cannot steer in the air.
    if (!m_Body.HasContact())
        return;
    m_vecMoveVelocity = velocity;
    // The push towards the floor bends the direction but keeps the speed: (2, 0, 0) on a level
    // floor becomes about (1.99, -0.2, 0), still 2 long. A zero velocity stays zero.
    m_Body.SetVelocityImmediatelly((velocity - m_vecUp * PRESSURE).Normalized() * velocity.Length());
}

bool MvxMonsterBodyClimber::GetContactPoint(mt::Vector3* normal) const {
    // The normal may be null, and is left alone when there is no wall.
    if (m_vecContactNormal && normal)
        *normal = *m_vecContactNormal;
    return m_vecContactNormal.has_value();
}

eg::EntityRef MvxMonsterBodyClimber::CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const {
    return FindBlocker(m_Body, target - GetFootPosition(), filter);
}

eg::EntityRef MvxMonsterBodyClimber::CheckPath(const std::vector<mt::Vector3>& points,
                                               const cd2::CDUserAbstr* filter) const {
    return FindBlockerOnPath(m_Body, points, filter);
}

void MvxMonsterBodyClimber::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_vecMoveVelocity, m_vecPrevUp, m_vecUp, m_uiReserved);
    m_Body.SerializePhysProps(archive);
    // The contacts are not saved, but the physics body has them again, as they were at the last `Sync`: if there
    // was one, for it comes with each tick of the brain, whose clock is saved.
    if (archive.IsReading() && m_Client->GetTimeUser().HasStarted()) {
        m_uiContactCount = m_Body.GetPointsCount();
        // Depends on the movement and floor read above, so it must come after them.
        m_vecContactNormal = ChooseContact();
    }
}

}  // namespace mvx
