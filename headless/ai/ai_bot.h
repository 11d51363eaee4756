#pragma once

#include "engine/ai.h"
#include "engine/kernel/base_creature.h"
#include "headless/ai/perception.h"

namespace headless {

/// The mind of one creature. It runs straight at its enemy until close and attacks whenever its weapon
/// may, unless it has been ordered elsewhere. A creature without an ai::IFromAI gets empty input.
class AIBot final : public ai::IBotObject, public ai::IToAI {
public:
    AIBot(const com::qjstring& name, eg::BaseCreature& creature);

    /// Perceives, decides, tells the creature what has happened and hands it its input.
    void Step(u32 step);
    /// Null once the creature is gone, after which nothing else may be asked.
    eg::BaseCreature* FindCreature() const { return m_creature.Get(); }
    void BinarySerialize(io::MemArchive& archive);

    ai::IToAI* QueryToAI() override { return this; }
    const com::qjstring& GetBotName() const override { return m_sName; }
    // It has known its creature from the start, and asks for the model when it needs it.
    void Validate() override {}
    void SetCreature(const eg::EntityRef& /*creature*/) override {}
    void SetPortalDistance(int portals) override { m_uiPortalDistance = static_cast<u32>(portals); }
    u32 GetPortalDistance() const override { return m_uiPortalDistance; }

    void SetBehaviorFlag(std::string_view name, bool on) override;
    bool TestBehaviorFlag(std::string_view name) const override;
    bool TestState(u32 anyOf) const override;
    void SetFrozen(bool frozen) override { m_bTooFar = frozen; }
    bool IsFrozen() const override { return m_bTooFar && Has(FREEZE_BY_RED_ZONE); }

    eg::BaseCreature* GetEnemy() const override;
    eg::BaseCreature* GetPotentialEnemy() const override { return m_perception.GetHero(); }
    const RelationRecord* GetRelationTo(const eg::BaseCreature* other) const override;
    const RelationRecord* GetRelationFrom(const eg::BaseCreature* other) const override;
    void OnDamaged(eg::BaseCreature* attacker, float amount) override;

    float GetReachDistance(const mt::Vector3& point) const override;
    bool FindWayPoint(mt::Vector3& position, const com::qjstring& name) const override;
    /// It plans no paths, so the speed does not matter to it.
    void SetBodySpeed(const ai::BodySpeed& /*speed*/) override {}

    void GoTo(bool run, bool jump, float distance) override;
    bool Strafe(float distance, const ai::BotMoveDesc& how) override;
    bool Retreat(float distance, const ai::BotMoveDesc& how) override;
    void MoveRelativeEnemy(float degrees, float distance) override;
    void CancelMove() override { m_order = {}; }
    void SetStayTime(u32 milliseconds) override { m_uiStayLeft = milliseconds; }
    void SubscribePlayerRangeChanged(float nearDistance, float farDistance) override;

private:
    enum Flag : u32 {
        THINK = 0x1,  ///< It chases and attacks of its own accord.
        MOVE = 0x2,
        ENEMY = 0x4,  ///< It takes an enemy.
        FREEZE_BY_RED_ZONE = 0x8,
        BRAVE = 0x10,
        ENCIRCLEMENT = 0x20,  ///< It goes round a bot that stands between it and its enemy.
    };
    static constexpr int NOT_YET = -1;

    /// A move that it has been told to make.
    struct Order {
        enum class Goal : u32 { NONE, POINT, PLAYER };

        Goal goal = Goal::NONE;
        mt::Vector3 point{};
        float arrivalRadius = 0;
        u32 timeLeft = 0;  ///< Until it gives up, in milliseconds; 0: it never does.
        bool run = false;
        bool jump = false;
    };

    /// Where the player was last said to be, between two distances.
    struct RangeWatch {
        bool on = false;
        float nearDistance = 0;
        float farDistance = 0;
        int range = NOT_YET;
    };

    /// 0 for a name that it does not know.
    static u32 FindFlag(std::string_view name);
    bool Has(Flag flag) const { return (m_uiFlags & flag) != 0; }
    eg::BaseCreature& GetCreature() const { return m_perception.GetCreature(); }
    const Relation& ToHero() const { return m_perception.GetRelationToHero(); }
    int GetSizeClass() const;

    void Think(u32 step, ai::IFromAI& body, BotControlRecord& record);
    void ReportEvents(ai::IFromAI& body);
    void ReportApproach(ai::IFromAI& body);
    void ReportPlayerRange(ai::IFromAI& body);

    // ai_bot_attack.cpp
    void Aim(BotControlRecord& record) const;
    void DecideAttack(const ai::IAIWeaponItem& weapon, BotControlRecord& record);
    bool IsFriendInTheWay() const;

    // ai_bot_move.cpp
    void DecideMove(u32 step, ai::IFromAI& body, BotControlRecord& record);
    void FollowOrder(u32 step, ai::IFromAI& body, BotControlRecord& record);
    void EndOrder(u32 events);
    void Chase(ai::IFromAI& body, BotControlRecord& record) const;
    void HeadFor(const mt::Vector3& point, bool run, bool jump, ai::IFromAI& body, BotControlRecord& record) const;
    bool NeedsLeap(const mt::Vector3& way, ai::IFromAI& body) const;
    /// Level and of unit length: towards the hero, or without one where the creature faces.
    mt::Vector3 GetFront() const;
    bool OrderMoveBy(const mt::Vector3& way, const ai::BotMoveDesc& how);
    void OrderMoveTo(const mt::Vector3& point, const ai::BotMoveDesc& how);

    com::qjstring m_sName;
    eg::ObjectReference<eg::BaseCreature> m_creature;
    Perception m_perception;
    u32 m_uiFlags = THINK | MOVE | ENEMY | FREEZE_BY_RED_ZONE;
    u32 m_uiPortalDistance = 0;
    bool m_bTooFar = false;

    Order m_order;
    u32 m_uiStayLeft = 0;  ///< In milliseconds.

    int m_iRangeQuality = NOT_YET;
    bool m_bWasReloaded = false;  ///< In the step before.
    bool m_bFriendInTheWay = false;
    bool m_bCantFire = false;

    u32 m_uiEvents = 0;  ///< The bits of AIEventRecord that the creature has yet to hear.
    RangeWatch m_rangeWatch;
    bool m_bPlayerNear = false;
};

}  // namespace headless
