/*
 * Gives all bodies one path for velocity commands and one way to look for a free direction. A
 * command is scaled, checked, told to the AI, passed to the concrete body and then compared with
 * the real progress by the stuck detector. The direction search rests on `CheckTranslation`, which
 * a concrete body overrides to know of obstacles.
 */
#include "monsters/monster_body.h"

#include "binding/math/random.h"
#include "engine/ai/to_ai.h"
#include "engine/runtime/console.h"
#include "monsters/bodies/bot_cd_user.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_body_visualize("bot2_body_visualize", "0", "",
                                       "Max range between geocontrol and Doll (speed smoothing purposes)");
// Any negative value means no scaling, while 0 holds bodies still.
const rtl::QJBBVar bot2_speed_koefficient("bot2_speed_koefficient", "-1", "", "Bot2 speed up");
const rtl::QJBBVar bot2_usebodyspeed_in_animation("bot2_usebodyspeed_in_animation", "1", "", "Bot");
const rtl::QJBBVar bot2_body_enable_speed_scaling("bot2_body_enable_speed_scaling", "0", "", "Bot");

int DrawSign() { return mt::g_Rnd.FlipCoin() ? 1 : -1; }

}  // namespace

void IMvxBaseMonsterBody::MoveBody(const mt::Vector3& velocity) {
    const mt::Vector3 scaled = ScaleVelocity(velocity);
    // One test covers all three components. It also drops a finite velocity whose squared length
    // overflows.
    if (!std::isfinite(scaled.LengthSquared()))
        return;
    if (bot2_usebodyspeed_in_animation.IsOn())
        ReportBodySpeed(scaled);
    SetVelocity(scaled);
    // This stays last, as the script behind `ReportStuck` may command the body again before it
    // returns.
    if (m_StuckDetector.OnCommand(scaled, GetFootPosition(), m_Client->GetTime()))
        ReportStuck();
}

mt::Vector3 IMvxBaseMonsterBody::ScaleVelocity(const mt::Vector3& velocity) const {
    mt::Vector3 scaled = velocity;
    if (bot2_speed_koefficient.GetFloat() >= 0)
        scaled *= bot2_speed_koefficient.GetFloat();
    // The factors multiply: a speed of 10 with a coefficient of 2 and a scale of 0.5 stays 10.
    if (bot2_body_enable_speed_scaling.IsOn() && m_fSpeedScale)
        scaled *= *m_fSpeedScale;
    return scaled;
}

void IMvxBaseMonsterBody::ReportBodySpeed(const mt::Vector3& velocity) {
    if (ai::IToAI* toAI = m_Client->GetToAI())
        toAI->SetBodySpeed({velocity.Normalized(), velocity.Length()});
}

void IMvxBaseMonsterBody::ReportStuck() {
    if (IMvxMonsterShare* bot = m_Client->GetShare())
        bot->OnStuck();
}

void IMvxBaseMonsterBody::SetSpeedScale(const float* scale) {
    // The value is copied, so the caller's float need not outlive the call.
    m_fSpeedScale = scale ? std::optional(*scale) : std::nullopt;
}

float IMvxBaseMonsterBody::GetSpeedRatio() const {
    constexpr float AT_REST = 0.0001f;
    constexpr float RATIO_WHEN_HELD = 1000000;

    // The last command is the scaled one. Commanded 4 and moving at 2 gives 2; a held body gets a
    // large constant instead of a division by almost zero.
    const float commanded = m_StuckDetector.GetLastCommand().Length();
    if (commanded < AT_REST)
        return 0;
    const float actual = GetVelocity().Length();
    return actual < AT_REST ? RATIO_WHEN_HELD : commanded / actual;
}

CBotCDUser IMvxBaseMonsterBody::GetStepFilter() const {
    CBotCDUser filter(m_Entity);
    filter.SetPlayerFlag(m_bPlayerCollision);
    return filter;
}

bool IMvxBaseMonsterBody::CheckStep(const mt::Vector3& step) const {
    const CBotCDUser filter = GetStepFilter();
    // An empty result means that nothing blocks the way. The target is a position, the step an
    // offset from the foot.
    return !CheckTranslation(GetFootPosition() + step, &filter);
}

mt::Vector3 IMvxBaseMonsterBody::FindFreeDirection(const mt::Vector3& direction, float distance,
                                                   bool allowVertical) const {
    constexpr int TURN_DEGREES = 10;
    constexpr int HALF_CIRCLE = 180;

    if (CheckStep(direction * distance))
        return direction;

    // Only the yaw is kept, so the candidates are level even if the wanted direction slopes.
    const float yaw = mt::DirectionToAngles(direction).yaw;
    const int firstSide = DrawSign();
    // Widening turns make the first free candidate the nearest. From yaw 90 with the first side
    // positive, it tries 100, 80, 110, 70 and so on.
    for (int turn = TURN_DEGREES; turn <= HALF_CIRCLE; turn += TURN_DEGREES) {
        for (const int side : {firstSide, -firstSide}) {
            const mt::Vector3 candidate = mt::AnglesToDirection({.yaw = yaw + static_cast<float>(side * turn)});
            if (CheckStep(candidate * distance))
                return candidate;
        }
    }

    if (allowVertical) {
        const auto firstWay = static_cast<float>(DrawSign());
        for (const float way : {firstWay, -firstWay}) {
            if (CheckStep({0, way * distance, 0}))
                return {0, way, 0};
        }
    }
    // The caller cannot tell this blocked direction from a free one.
    return direction;
}

bool IMvxBaseMonsterBody::HandleParamF(const com::qjstring& name, float value) {
    // The names are easily confused: the first affects step checks, the second what stops the
    // body.
    if (name == "AvoidPlayerCollision")
        SetPlayerCollision(value > 0);
    else if (name == "PlayerCollision")
        SetFilter(value > 0);
    else
        return false;
    return true;
}

}  // namespace mvx
