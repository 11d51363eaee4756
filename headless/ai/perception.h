#pragma once

#include "binding/math/move_tracker.h"
#include "headless/ai/relation.h"

namespace headless {

/// What one bot knows of the hero. It notices all round, wherever the line between them is clear.
class Perception {
public:
    explicit Perception(eg::BaseCreature& creature) : m_creature(creature) {}
    Perception(const Perception&) = delete;
    Perception& operator=(const Perception&) = delete;

    /// Returns the bits of AIEventRecord for what has changed. Unless it is `hostile` it takes no enemy.
    u32 Update(u32 step, bool hostile);
    /// Gives the hero away at the next update, seen or not.
    void Alert() { m_bAlerted = true; }

    eg::BaseCreature& GetCreature() const { return m_creature; }
    /// Null without a hero, and for the hero itself.
    eg::BaseCreature* GetHero() const;
    /// The living hero, once noticed.
    eg::BaseCreature* GetEnemy() const;
    const Relation& GetRelationToHero() const { return m_toHero; }
    const Relation& GetRelationFromHero() const { return m_fromHero; }

    bool IsLineClear() const { return m_bLineClear; }
    bool HasContact() const { return m_uiContactLeft != 0; }
    /// Whether the last update traced the line anew. Other costly questions keep the same pace.
    bool HasJustLooked() const { return m_uiUntilLook == LOOK_INTERVAL; }

    void BinarySerialize(io::MemArchive& archive);

private:
    // In milliseconds.
    static constexpr u32 LOOK_INTERVAL = 100;
    static constexpr u32 MEMORY = 10000;

    void Look(u32 step);
    u32 UpdateEnemy(bool hostile);

    eg::BaseCreature& m_creature;
    Relation m_toHero{*this, Relation::Side::BOT};
    Relation m_fromHero{*this, Relation::Side::HERO};
    MoveTracker m_enemyTracker;
    u32 m_uiUntilLook = 0;
    u32 m_uiContactLeft = 0;
    bool m_bLineClear = false;
    bool m_bAlerted = false;
    bool m_bHasEnemy = false;
};

}  // namespace headless
