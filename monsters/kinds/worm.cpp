/*
 * Walks at a velocity fixed in the constructor until a distance limit or a stop ends the walk,
 * then buries once. `m_bBuried` keeps `Think` idle from then on, and what remains is driven by the
 * animation's end, which is passed to the bot's script.
 */
#include "monsters/kinds/worm.h"

#include "monsters/kinds/kind_support.h"

namespace mvx_monster {

Worm::Worm(mvx::IMvxMonsterClient* client)
    : IMvxMonster(client),
      m_vecStart(Body().GetFootPosition()),
      m_vecVelocity(HeadingOf(Bot()) * BotItem().GetWalkSpeed()) {
    AI().SetBehaviorFlag("Think", false);
    AI().SetBehaviorFlag("FreezeByRedZone", false);
    Body().MoveBody(m_vecVelocity);
}

void Worm::Think(BotControlRecord& /*record*/) {
    if (!m_bBuried && WalkStep())
        StartBury();
}

bool Worm::WalkStep() {
    const mt::Vector3 foot = Body().GetFootPosition();
    // Both sides are squared: the default of 100 is a walk of 10 units.
    if ((foot - m_vecStart).LengthSquared() > m_fMaxWalkDistSq)
        return true;
    Body().MoveBody(m_vecVelocity);
    return IsEndOfWalk(Body(), foot, m_vecLastFoot);
}

void Worm::StartBury() {
    // The script runs inside this call and may still set "WormBuryAnimation", since the name is
    // read only afterwards.
    Bot().OnSpecial("WormStartBury");
    smd::QJSmdAnimController& controller = *Model().GetAnimController();
    // Listening starts before the animation does, so that its end cannot be missed.
    HearAnimationEnds();
    controller.StartScriptAnimation(m_sBuryAnimation, 0, smd::QJSmdAnimController::OWN_LENGTH);
    // This destroys the body, so no reference to it may be used afterwards.
    GetClient()->SwitchBody("easy");
    m_bBuried = true;
}

void Worm::HearAnimationEnds() { Subscribe(Model().GetAnimController()->GetAnimationDone()); }

void Worm::OnAnimationDone(const evtdrv::Event& /*event*/) {
    Bot().OnSpecial("WormBuried");
    Bot().OnObstacle();
}

bool Worm::HandleParamF(const com::qjstring& name, float value) {
    if (name != "MaxWalkDistance")
        return false;
    m_fMaxWalkDistSq = mt::Square(value);
    return true;
}

bool Worm::HandleParamStr(const com::qjstring& name, const com::qjstring& value) {
    if (name != "WormBuryAnimation")
        return false;
    m_sBuryAnimation = value;
    return true;
}

void Worm::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_fMaxWalkDistSq, m_bBuried, m_vecStart, m_vecVelocity, m_vecLastFoot, m_sBuryAnimation);
    // The controller's animations are saved, but not who listens: a loaded worm hears its bury end as it would have.
    if (archive.IsReading() && m_bBuried && GetClient()->IsWhole())
        HearAnimationEnds();
}

}  // namespace mvx_monster
