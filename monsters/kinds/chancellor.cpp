/*
 * Moves a bot along a looped path while its enemy is beyond middle range, and halts it otherwise.
 * Think chooses between the two and sends the result to both the body and the AI; Ride takes a
 * point from m_RailPath, smooths it and heads for the smoothed point. The path needs its clock
 * advanced during halts too, and the smoother needs seeding before its first use.
 */
#include "monsters/kinds/chancellor.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar Chancellor_SmootherR("Chancellor_SmootherR", "0.1", "D", "Chancellor debugging");
const rtl::QJBBVar Chancellor_SmootherC("Chancellor_SmootherC", "0.1", "D", "Chancellor debugging");

constexpr std::size_t MIN_POINTS_TO_RIDE = 3;

}  // namespace

Chancellor::Chancellor(mvx::IMvxMonsterClient* client)
    : IMvxMonster(client),
      m_fWalkSpeed(BotItem().GetWalkSpeed()),
      m_Smoother(Chancellor_SmootherR.GetFloat(), Chancellor_SmootherC.GetFloat()) {
    AI().SetBehaviorFlag("Move", false);
}

void Chancellor::Think(BotControlRecord& record) {
    const u32 now = GetClient()->GetTimeUser().GetTime();
    // The exchange makes this run once. The flag is saved with the position, so a loaded bot keeps
    // its first start.
    if (!std::exchange(m_bStarted, true))
        m_vecStart = CreatureOf(*GetClient()).GetOrigin();
    record.moveDirection = {};
    const RelationRecord* enemy = GetClient()->GetTargetRange();
    if (!enemy)
        return;

    ai::BodySpeed movement{.direction = enemy->GetDirection()};
    // With fewer than three points there is no loop to ride, so the bot halts even when its enemy
    // is far.
    if (m_RailPath.GetPointCount() >= MIN_POINTS_TO_RIDE && !IsWithin(enemy, RelationRecord::RANGE_MIDDLE)) {
        movement = Ride(record, now);
    } else {
        m_RailPath.GetPosition(0, now);  // Its clock runs on, or it would make up for the halt later.
        record.speedRequest = 0;
    }
    Body().MoveBody(movement.direction * movement.speed);
    AI().SetBodySpeed(movement);
}

ai::BodySpeed Chancellor::Ride(BotControlRecord& record, u32 now) {
    const mt::Vector3 onPath = m_RailPath.GetPosition(m_fWalkSpeed, now);
    // The first riding step only gives the smoother a starting point and keeps the bot's heading;
    // there is no earlier sample to take a velocity from.
    if (!std::exchange(m_bSmootherStarted, true)) {
        m_Smoother.Seed(onPath, now);
        return {.direction = HeadingOf(Bot())};
    }
    m_Smoother.UpdatePos(onPath, now);
    record.moveDirection = helpers::GetSafeNormal(Body().GetFootPosition(), m_Smoother.GetPosition());
    record.movePoint = m_Smoother.GetPosition();
    record.speedRequest = 1;
    // Direction and speed have different sources: the way from the foot to the smoothed point
    // corrects drift, while the speed is the smoother's own. A smoothed velocity of (3, 0, 4)
    // gives a speed of 5 along that direction.
    return {record.moveDirection, m_Smoother.GetVelocity().Length()};
}

bool Chancellor::HandleParamStr(const com::qjstring& name, const com::qjstring& value) {
    if (name != "CyclePath" || !GetClient()->IsWhole())
        return false;
    m_RailPath.LoadWayPoints(value, AI());
    return true;
}

void Chancellor::BinarySerialize(io::MemArchive& archive) {
    // m_bSmootherStarted keeps its place in the layout although loading clears it; the next ride
    // then seeds the smoother again.
    archive.Transfer(m_vecStart, m_bStarted, io::Padding<3>{}, m_bSmootherStarted, m_fWalkSpeed);
    m_RailPath.BinarySerialize(archive);
    if (archive.IsReading())
        m_bSmootherStarted = false;  // The smoother is not saved.
}

}  // namespace mvx_monster
