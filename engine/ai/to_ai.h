#pragma once

#include <string_view>

#include "binding/math/matrix.h"
#include "binding/meta/table.h"

namespace eg {
class BaseCreature;
}
namespace io {
class MemArchive;
}

/// What one creature knows of another. Valid until the AI's next step.
class RelationRecord {
public:
    // The range classes; 0 is the nearest.
    static constexpr u8 RANGE_CLOSE = 1;
    static constexpr u8 RANGE_MIDDLE = 2;
    static constexpr u8 RANGE_FAR = 3;  ///< Beyond attack.

    virtual ~RelationRecord() = default;

    virtual u8 GetRangeClass() const = 0;
    virtual float GetDistance() const = 0;
    /// Of unit length, towards the other.
    virtual mt::Vector3 GetDirection() const = 0;
    /// Of the angle between where the one looks and where the other is.
    virtual float GetCosAngle() const = 0;
    /// A rotation whose forward axis is the direction.
    virtual mt::MatrixAf GetMatrix() const = 0;

    /// Nothing solid stands between them; for the hero, the other is not behind its back either.
    virtual bool IsVisible() const = 0;
    /// The other is within the one's field of view, which for a bot is all round.
    virtual bool IsInView() const = 0;
    /// The one has noticed the other.
    virtual bool HasContact() const = 0;
    /// The other is well above the one.
    virtual bool TestFlag() const = 0;
};

namespace ai {

/// How a bot is to make a move. The game registers its table.
struct BotMoveDesc : meta::Reflected {
    QJ_REFLECTED_RECORD;

    BotMoveDesc(bool fastest, bool jump, int movePriority)
        : priority(movePriority), fastestSpeed(fastest), enableJump(jump) {}

    float keepEnemyMaxRange = -1;
    float keepEnemyMinRange = -1;
    float arrivalRadius = 0.3f;
    int visualContact = 0;
    float failDelay = 5;  ///< Seconds after which it gives up.
    int priority;
    bool fastestSpeed;
    bool enableJump;
    float minPathLength = 0;
    float maxPathLength = -1;
};

/// How a body really moves.
struct BodySpeed {
    mt::Vector3 direction;
    float speed = 0;
};

/// A creature's way to its AI bot.
class IToAI {
public:
    // The bits of its state word.
    static constexpr u32 STATE_PREFERS_RUNNING = 0x1;
    static constexpr u32 STATE_NEEDS_SIGHT = 0x8;  ///< It attacks only what it sees.
    static constexpr u32 STATE_ACTIVE = 0x80;

    virtual ~IToAI() = default;

    /// "Think", "Move", "Enemy" and "FreezeByRedZone" start on, "Brave" and "Encirclement" off. Any other is always on.
    virtual void SetBehaviorFlag(std::string_view name, bool on) = 0;
    virtual bool TestBehaviorFlag(std::string_view name) const = 0;
    virtual bool TestState(u32 anyOf) const = 0;
    virtual void SetFrozen(bool frozen) = 0;
    virtual bool IsFrozen() const = 0;

    // Each of these may be null, and takes null.
    virtual eg::BaseCreature* GetEnemy() const = 0;
    /// Who would be its enemy, noticed or not.
    virtual eg::BaseCreature* GetPotentialEnemy() const = 0;
    virtual const RelationRecord* GetRelationTo(const eg::BaseCreature* other) const = 0;
    virtual const RelationRecord* GetRelationFrom(const eg::BaseCreature* other) const = 0;
    virtual void OnDamaged(eg::BaseCreature* attacker, float amount) = 0;

    /// 0 for a point at which it could not stand.
    virtual float GetReachDistance(const mt::Vector3& point) const = 0;
    virtual bool FindWayPoint(mt::Vector3& position, const com::qjstring& name) const = 0;
    virtual void SetBodySpeed(const BodySpeed& speed) = 0;

    /// To within `distance` of the player.
    virtual void GoTo(bool run, bool jump, float distance) = 0;
    /// To the right for a positive distance.
    virtual bool Strafe(float distance, const BotMoveDesc& how) = 0;
    virtual bool Retreat(float distance, const BotMoveDesc& how) = 0;
    /// To the point at that distance from the enemy, so many degrees round from where the bot is.
    virtual void MoveRelativeEnemy(float degrees, float distance) = 0;
    virtual void CancelMove() = 0;
    virtual void SetStayTime(u32 milliseconds) = 0;
    /// The bot hears whether the player is nearer than both distances (0), between them (1) or farther (2).
    virtual void SubscribePlayerRangeChanged(float nearDistance, float farDistance) = 0;
};

/// False while the AI is switched off.
bool IsAIEnabled();
void ToAI_BinarySerialize(IToAI& bot, io::MemArchive& archive);

}  // namespace ai
