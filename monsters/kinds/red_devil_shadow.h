#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// A devil that walks by the AI, or its shadow, which slides in a straight line and cannot be hit.
/// A negative "ToShadow" turns it into the shadow over that many seconds; any other value turns it back.
class RedDevilShadow final : public mvx::IMvxMonster {
public:
    using IMvxMonster::IMvxMonster;

    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    void OnStuck() override { m_vecVelocity = {}; }
    void BinarySerialize(io::MemArchive& archive) override;

private:
    enum class State : u32 { SHADOW = 0, BECOMING_SOLID = 1, BECOMING_SHADOW = 2, SOLID = 3 };

    void SwitchState(float value);
    void StartBecomingSolid();
    void StartBecomingShadow();
    void FaceSlide(bool thenTurnFreely);

    void StepState();
    void FinishChange();
    /// From 0 to 1 as it becomes solid and back as it becomes a shadow; 0 in either settled form.
    float GetFade() const;
    void SetBotParameter(const char* name, bool on);

    mt::Vector3 m_vecVelocity;  ///< Of the slide.
    u32 m_uiDuration = 0;       ///< Of the change, in milliseconds.
    u32 m_uiEndTime = 0;
    u32 m_uiTime = 0;       ///< Of the last think.
    u32 m_uiStateTime = 0;  ///< When it last began to become a shadow.
    State m_eState = State::SOLID;
};

}  // namespace mvx_monster
