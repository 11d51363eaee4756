#pragma once

#include "binding/math/vector3.h"
#include "binding/qjstring.h"

/// What has just happened to a bot.
struct AIEventRecord {
    enum Bit : u32 {
        ENEMY_VISIBLY_ON = 0x1,
        ENEMY_VISIBLY_OFF = 0x2,
        ENEMY_DETECTED_ON = 0x4,
        ENEMY_DETECTED_OFF = 0x8,
        CANT_FIRE = 0x10,        ///< It would attack, but for a wall or a friend.
        DONE_BEHAVIOR = 0x20,    ///< A move or a stay is over, for better or worse.
        ENEMY_OVER_KILL = 0x40,  ///< The enemy died in the middle of an attack.
        ENEMY_ASSIGNED = 0x80,
        ENEMY_KILLED = 0x100,
        VISIBLE_ENEMY_MOVED = 0x200,
        MOVE_DONE = 0x400,
        ATTACK_RANGE_CHANGED = 0x800,
        PROBLEM_POSITION = 0x1000,  ///< It has given up a move.
        OTHER = 0x2000,             ///< It was hurt.
    };

    u32 mask = 0;
    com::qjstring text{};
};

namespace ai {

/// A bot's weapon, as the AI sees it.
class IAIWeaponItem {
public:
    virtual ~IAIWeaponItem() = default;

    virtual bool IsReady() const = 0;
    virtual float GetMaxRange() const = 0;
    virtual float GetBestRange() const = 0;
    /// In milliseconds.
    virtual u32 GetReloadRemaining() const = 0;
    /// From 0, the best, to 3, out of range.
    virtual int GetRangeQuality(float distance) const = 0;
    /// Whether the AI holds its fire while another bot is in the way.
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

/// The AI's way to a bot.
class IFromAI {
public:
    virtual ~IFromAI() = default;

    virtual void OnPlayerApproach(float distance) = 0;
    virtual void OnPlayerDiscovered(float distance) = 0;
    virtual void OnPlayerRangeChanged(int range) = 0;
    virtual bool BotEvent(const AIEventRecord& event) = 0;

    virtual int GetSizeClass() const { return 0; }
    /// Whether the body could move by `step`.
    virtual bool CheckBodyStep(const mt::Vector3& /*step*/) { return false; }
    virtual float GetBodySpeedRatio() = 0;
    virtual IAIWeaponItem* GetWeaponItem() = 0;
    /// A line of debug text.
    virtual com::qjstring PrintScreenPos() { return {}; }
};

}  // namespace ai
