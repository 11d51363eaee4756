/*
 * Switches a monster between a walking solid form and a sliding shadow through two timed changes.
 * A parameter starts a change and sets its end time; each think first finishes a change that is
 * due, then updates the projector, and then moves the body in the way of the settled form. During
 * a change no movement is commanded.
 */
#include "monsters/kinds/red_devil_shadow.h"

#include "engine/animation/animated_mesh.h"
#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar redshadow_lie("redshadow_lie", "D", "D", "no comments");
const rtl::QJBBVar redshadow_shadowfade("redshadow_shadowfade", "-1", "D", "no comments");
const rtl::QJBBVar redshadow_minimal_lie_time("redshadow_minimal_lie_time", "0", "D", "no comments");

constexpr u32 SLIDE_GRACE_MS = 2000;  ///< In which a new shadow does not count as stuck.

}  // namespace

void RedDevilShadow::Think(BotControlRecord& record) {
    m_uiTime = Now();
    StepState();
    if (m_eState == State::SHADOW)
        Body().MoveBody(m_vecVelocity);
    if (m_eState == State::SOLID)
        Mover().Move(record);
}

bool RedDevilShadow::HandleParamF(const com::qjstring& name, float value) {
    // A parameter that arrives while the client is not whole is refused and starts nothing.
    if (name != "ToShadow" || !GetClient()->IsWhole())
        return false;
    SwitchState(value);
    return true;
}

void RedDevilShadow::SwitchState(float value) {
    m_uiDuration = mt::ToMilliseconds(std::abs(value));
    // Counts from the last think, not from the present moment. A value of -1.5 sets an end 1500 ms
    // later and starts the shadow; 0 starts the solid form, which the next think completes.
    m_uiEndTime = m_uiTime + m_uiDuration;
    Model().SetDisappear(value);
    if (value < 0)
        StartBecomingShadow();
    else
        StartBecomingSolid();
    SetBotParameter("ExtraLargeBox", value < 0);
}

void RedDevilShadow::StartBecomingSolid() {
    m_eState = State::BECOMING_SOLID;
    Model().SetOverrideMatrix(std::nullopt);
    FaceSlide(true);
}

void RedDevilShadow::StartBecomingShadow() {
    m_eState = State::BECOMING_SHADOW;
    // Without a target the velocity stays zero, and the shadow remains where it is.
    m_vecVelocity = {};
    m_uiStateTime = m_uiTime;
    if (const RelationRecord* enemy = GetClient()->GetTargetRange()) {
        m_vecVelocity = (enemy->GetMatrix().GetForward() * GetClient()->GetMoveSpeed(true)).Horizontal();
        Model().SetOverrideMatrix(enemy->GetMatrix());
        FaceSlide(false);
    }
}

void RedDevilShadow::FaceSlide(bool thenTurnFreely) {
    Model().GetMotionController().Orient(m_vecVelocity);
    Model().GetMotionController().SetRotationEnabled(thenTurnFreely);
}

void RedDevilShadow::StepState() {
    // Finishing comes before the fade is computed: a change still running then has its end ahead
    // of the present time, so the unsigned subtraction in GetFade can't wrap.
    if (m_uiEndTime <= m_uiTime)
        FinishChange();
    if (r::IShadowProjector* projector = Bot().GetAnimatedMesh().GetIShadowProjector()) {
        projector->Enable(m_eState != State::SOLID);
        projector->SetParameters(mt::DirectionToAngles(m_vecVelocity).yaw, GetFade());
    }
}

void RedDevilShadow::FinishChange() {
    if (m_eState == State::BECOMING_SOLID) {
        SetBotParameter("TurnWGD", true);
        m_eState = State::SOLID;
        AI().SetBehaviorFlag("Move", true);
    } else if (m_eState == State::BECOMING_SHADOW) {
        SetBotParameter("TurnWGD", false);
        Body().SuspendStuckCheck(SLIDE_GRACE_MS);
        m_eState = State::SHADOW;
        AI().SetBehaviorFlag("Move", false);
    }
}

float RedDevilShadow::GetFade() const {
    if (m_eState == State::SOLID || m_eState == State::SHADOW || m_uiDuration == 0)
        return 0;
    // With 500 of 2000 ms left this is 0.25, so the fade is 0.75 on the way to solid and 0.25 on
    // the way to shadow.
    const float left = static_cast<float>(m_uiEndTime - m_uiTime) / static_cast<float>(m_uiDuration);
    return m_eState == State::BECOMING_SOLID ? 1 - left : left;
}

void RedDevilShadow::SetBotParameter(const char* name, bool on) { GetTopParent()->BroadcastParamF(name, on ? 1 : 0); }

void RedDevilShadow::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_vecVelocity, m_uiDuration, m_uiEndTime, m_uiTime, m_uiStateTime);
    archive.TransferEnum(m_eState, State::SOLID);
}

}  // namespace mvx_monster
