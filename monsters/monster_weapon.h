#pragma once

#include "binding/auto_ptr.h"
#include "engine/ai/control_record.h"
#include "engine/ai/from_ai.h"
#include "monsters/bot_tree.h"
#include "monsters/monster_client.h"

namespace mvx {

/// The part of a brain that attacks. It takes the parameter "AttackMode".
class IMvxMonsterWeapon : public hrc::CReferable<IMvxMonsterWeapon>,
                          public ai::IAIWeaponItem,
                          public MvxBotTreeNonPure {
public:
    // The answers of `GetRangeQuality`.
    static constexpr int RANGE_BEST = 0;
    static constexpr int RANGE_GOOD = 1;
    static constexpr int RANGE_POOR = 2;
    static constexpr int OUT_OF_RANGE = 3;

    explicit IMvxMonsterWeapon(IMvxMonsterClient* client) : m_Client(client) {}

    /// Once for each step of the AI, after the kind has thought.
    virtual void Update(BotControlRecord& record, u32 now) = 0;
    virtual void SetAttackMode(int mode) { m_iAttackMode = mode; }
    void SetAttackPause(u32 milliseconds) { m_uiAttackPause = milliseconds; }
    void SetMaxRange(float range) { m_fMaxRange = range; }
    void SetBestRange(float range) { m_fBestRange = range; }

    float GetMaxRange() const override { return m_fMaxRange; }
    float GetBestRange() const override { return m_fBestRange; }
    int GetRangeQuality(float distance) const override;
    bool IsActive() const override { return m_bActive; }
    void SetActive(bool active) override { m_bActive = active; }

    bool HandleParamF(const com::qjstring& name, float value) override;

protected:
    hrc::CReference<IMvxMonsterClient> m_Client;
    float m_fMaxRange = 0;
    float m_fBestRange = 0;
    bool m_bActive = false;
    int m_iAttackMode = 0;    ///< Of the next attack.
    u32 m_uiAttackPause = 0;  ///< Milliseconds between attacks.
};

/// The weapon of the unarmed: always ready, never reloaded, and without range whatever it is given.
class IMvxMonsterWeapon_Stub final : public IMvxMonsterWeapon {
public:
    IMvxMonsterWeapon_Stub() : IMvxMonsterWeapon(nullptr) {}

    /// The one that all unarmed monsters share.
    static IMvxMonsterWeapon_Stub& GetShared();

    void Update(BotControlRecord& /*record*/, u32 /*now*/) override {}
    bool IsReady() const override { return true; }
    float GetMaxRange() const override { return 0; }
    float GetBestRange() const override { return 0; }
    u32 GetReloadRemaining() const override { return std::numeric_limits<u32>::max(); }
    int GetRangeQuality(float /*distance*/) const override { return RANGE_GOOD; }
    void BinarySerialize(io::MemArchive& /*archive*/) override {}
};

hrc::CAutoPtr<IMvxMonsterWeapon> CreateBasicMonsterWeapon(IMvxMonsterClient* client);

}  // namespace mvx
