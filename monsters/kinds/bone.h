#pragma once

#include "binding/auto_ptr.h"
#include "monsters/monster.h"

namespace eg {
class RagDollController;
}

namespace mvx_monster {

/// A skeleton that walks, collapses for "RagMode" seconds, and stands up again where there is room.
class Bone final : public mvx::IMvxMonster {
public:
    explicit Bone(mvx::IMvxMonsterClient* client);
    ~Bone() override;

    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    void OnDelete() override { EndRagMode(); }
    void BinarySerialize(io::MemArchive& archive) override;

private:
    enum class RagState : u32 { NEVER_COLLAPSED = 0, LYING = 1, RISEN = 2 };
    class RagSkipper;

    void Lie();
    bool IsModelInsideBody() const;

    /// False for a dead bot, which does not collapse.
    bool CreateRagDoll();
    /// Also marks the bot as a rag doll, which move checks pass over.
    void MakeController();
    void TryToRise();
    /// Puts the body where the rag doll lies; returns whether there is room.
    bool RaiseStep(mt::Vector3& position);
    void EndRagMode();

    eg::EntityRef m_entity;  ///< The bot, which the destructor cannot reach through the brain.
    hrc::CAutoPtr<eg::RagDollController> m_pRagDoll;
    RagState m_eRagState = RagState::NEVER_COLLAPSED;
    u32 m_uiRaiseTime = 0;    ///< Of the next try to stand up.
    mt::MatrixAf m_matModel;  ///< The model's matrix when it collapsed.
};

}  // namespace mvx_monster
