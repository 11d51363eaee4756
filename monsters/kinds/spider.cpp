/*
 * Steers a crawler by a velocity it keeps itself, not by the AI's speed request. Each step takes
 * the up vector of the touched surface, swings the velocity onto it, then either makes a random
 * turn or flees, and commands the body. Movement uses the body's up vector at once, while the
 * model gets a copy that lags behind it and affects nothing else.
 */
#include "monsters/kinds/spider.h"

#include "engine/runtime/system.h"
#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar spider_visualize("spider_visualize", "0", "D", "Show additional info about 'Spider' monster");

constexpr float SNAP_COS = 0.99f;  ///< Normals so nearly equal, or opposite, are not smoothed.
constexpr float MIN_UP_LENGTH = 0.001f;
constexpr float PARALLEL_TOLERANCE = 1e-5f;
constexpr u32 MIN_TURN_PAUSE_MS = 100;
constexpr u32 TURN_PAUSE_SPREAD_MS = 9900;
constexpr float TURN_RADIANS = 0.7f;
constexpr float FLOOR_COS = 0.9f;
constexpr float FLEE_DISTANCE = 2;
constexpr int UP_SHADER = 0;
constexpr int VELOCITY_SHADER = 1;

/// Of unit length, and as near as can be to the coordinate axis along which `v` is shortest.
mt::Vector3 AnyPerpendicular(const mt::Vector3& v) {
    // `v` must be of unit length, or the subtraction leaves a part along `v`. For (0, 1, 0) the x
    // axis is picked and (1, 0, 0) returned.
    int shortest = 0;
    for (int axis = 1; axis < 3; ++axis)
        shortest = std::abs(v[axis]) < std::abs(v[shortest]) ? axis : shortest;
    mt::Vector3 unit;
    unit[shortest] = 1;
    return (unit - v * v[shortest]).Normalized();
}

}  // namespace

Spider::Spider(mvx::IMvxMonsterClient* client) : IMvxMonster(client) { AI().SetBehaviorFlag("Think", false); }

void Spider::Think(BotControlRecord& record) {
    // The first step yields the bot's whole time, as the last time starts at 0. `SmoothUp` ignores
    // it then, because it snaps.
    const u32 elapsedMs = Now() - std::exchange(m_uiLastThinkTime, Now());
    record.flying = Body().IsFlying();
    if (mt::Vector3 normal; !record.flying && Body().GetContactPoint(&normal))
        Body().SetUpVector(normal);

    const mt::Vector3 up = Body().GetUpVector();
    SmoothUp(up, elapsedMs);
    Model().SetModelUp(m_vecSmoothUp);
    Crawl(up);
    Body().MoveBody(m_vecVelocity);
    if (spider_visualize.IsOn())
        Visualize(up);
}

void Spider::SmoothUp(const mt::Vector3& up, u32 elapsedMs) {
    // The exchange must come first: until it has run once, the smoothed vector holds nothing to
    // compare with. 0.99 is about 8 degrees.
    if (!std::exchange(m_bSmoothUpValid, true) || std::abs(mt::Dot(m_vecSmoothUp, up)) > SNAP_COS) {
        m_vecSmoothUp = up;
        return;
    }
    smd::QJSmdMotionController::RotInterpolate(m_vecSmoothUp, up, mt::ToSeconds(elapsedMs) * mt::TWO_PI);
    // A vector this short has no usable direction, so the real one replaces it.
    m_vecSmoothUp = m_vecSmoothUp.Length() < MIN_UP_LENGTH ? up : m_vecSmoothUp.Normalized();
}

void Spider::Crawl(const mt::Vector3& up) {
    // `FollowSurface` runs before the turn, which rotates about `up` and so keeps the velocity in
    // the surface only if it already lies there.
    if (up != m_vecPrevUp)
        FollowSurface(up);
    if (Sys_GetTime() > m_uiNextTurnTime)
        TurnAtRandom(up);
    else
        Flee(up);
}

void Spider::FollowSurface(const mt::Vector3& up) {
    const mt::Vector3 from = m_vecPrevUp.Normalized(), to = up.Normalized();
    const mt::Vector3 cross = mt::Cross(from, to), size = mt::Abs(cross);
    const bool parallel = std::max({size.x, size.y, size.z}) <= PARALLEL_TOLERANCE;
    const mt::Vector3 axis = parallel ? AnyPerpendicular(from) : cross.Normalized();
    // Cosine and sine are passed in place of an angle. Moving along (1, 0, 0) from a floor to a
    // wall with normal (-1, 0, 0), the axis is (0, 0, 1) and the velocity becomes (0, 1, 0),
    // straight up. Parallel normals give no turn or a half turn.
    m_vecVelocity = mt::RotateAboutAxis(m_vecVelocity, axis, mt::Dot(from, to), parallel ? 0 : cross.Length());
    m_vecPrevUp = up;
}

void Spider::TurnAtRandom(const mt::Vector3& up) {
    // The next turn comes 100 to 9999 ms later.
    m_uiNextTurnTime = Sys_GetTime() + MIN_TURN_PAUSE_MS + mt::g_Rnd.rand() % TURN_PAUSE_SPREAD_MS;
    const bool right = mt::g_Rnd.rand() % 1000 > 500;
    m_vecVelocity = mt::RotateAboutAxis(m_vecVelocity, up, right ? TURN_RADIANS : -TURN_RADIANS);
}

void Spider::Flee(const mt::Vector3& up) {
    const eg::BaseCreature* enemy = AI().GetPotentialEnemy();
    // `away` is horizontal, so it would point off a wall. Only surfaces within about 26 degrees of
    // level pass.
    if (!enemy || up.y < FLOOR_COS)
        return;
    const mt::Vector3 away = (Body().GetFootPosition() - enemy->GetOrigin()).Horizontal();
    if (away.LengthSquared() <= mt::Square(FLEE_DISTANCE))
        m_vecVelocity = away.Normalized() * m_vecVelocity.Length();
}

void Spider::Visualize(const mt::Vector3& up) {
    const mt::Vector3 position = GetClient()->GetPosition();
    m_pDebugContext->Clear();
    m_pDebugContext->AddLine(position, position + up, UP_SHADER);
    m_pDebugContext->AddLine(position, position + m_vecVelocity, VELOCITY_SHADER);
}

void Spider::BinarySerialize(io::MemArchive& archive) {
    // The order, the padding and both places of the turn time make up the saved layout.
    archive.Transfer(m_uiLastThinkTime, m_uiNextTurnTime, m_vecPrevUp, m_vecVelocity, m_vecSmoothUp, m_bSmoothUpValid,
                     io::Padding<3>{}, m_uiNextTurnTime);
}

}  // namespace mvx_monster
