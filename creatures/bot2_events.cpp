/*
 * Passes on what the AI, the brain and the animations report, mostly as script events; the
 * approach and discovery notices go only to the log. Where the parts must hear too, the script
 * event goes first and the broadcast through m_partFace follows.
 */
#include "creatures/bot2.h"
#include "creatures/lua_bot_event.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar ai_log_FromAI("ai_log_FromAI", "0", "", "Show additional info about AI calls to Bot2 instance");
const rtl::QJBBVar bot2_fake_attack("bot2_fake_attack", "0", "", "special");

}  // namespace

// Health of exactly 0 counts as dead: such a bot passes on a fresh record with the text alone, and
// drops an event without text.
bool Bot2::BotEvent(const AIEventRecord& event) {
    if (GetHealth() > 0)
        FireScriptEvent("BotEvent", Lua_BotEvent(event));
    else if (!event.text.empty())
        FireScriptEvent("BotEvent", Lua_BotEvent({.text = event.text}));
    return false;
}

void Bot2::OnPlayerApproach(float /*distance*/) { LogNoticeFromAI("Player Approach, on bot ["); }

void Bot2::OnPlayerDiscovered(float /*distance*/) { LogNoticeFromAI("Player Discovered, on bot ["); }

void Bot2::OnPlayerRangeChanged(int range) {
    LogNoticeFromAI(com::va("Player range changed [%d], on bot [", range));
    FireScriptEvent("OnPlayerRangeChanged", range);
}

void Bot2::LogNoticeFromAI(const char* opening) const {
    if (ai_log_FromAI.IsOn())
        *rtl::g_pLog << opening << GetName() << "]\n";
}

void Bot2::OnAttack(const mt::Vector3& position, const mt::Vector3& direction) {
    // The debug variable silences only the script; the parts hear of the shot either way.
    if (!bot2_fake_attack.IsOn())
        FireScriptEvent("OnAttack", position, mt::DirectionToAngles(direction), direction);
    m_partFace.BroadcastShot(direction);
}

void Bot2::OnSpecial(const com::qjstring& text) {
    BotEvent({.text = text});
    FireScriptEvent("OnSpecial", text);
}

void Bot2::OnStuck() {
    FireScriptEvent("OnStuck");
    m_partFace.BroadcastOnStuck();
}

bool Bot2::PlayAnimation(const com::qjstring& name, u32 channel) {
    if (smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim()) {
        // The listener is in place before the start, so that an early end is not missed. It stays
        // subscribed even if the start is refused.
        ListenToAnimations(*controller);
        if (controller->StartParasiteScriptAnimation(name, channel, smd::QJSmdAnimController::OWN_LENGTH)) {
            controller->UpdateAnimation(m_uiTime, true);
            return true;
        }
    }
    OnAnimDone(name, static_cast<int>(channel));
    return false;
}

void Bot2::ListenToAnimations(smd::QJSmdAnimController& controller) {
    m_animationListener.Subscribe(controller.GetAnimationDone());
    SetStateBits(STATE_HEARS_ANIMATIONS, true);
}

}  // namespace mvx
