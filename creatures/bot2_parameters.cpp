/*
 * Takes named parameters for a bot and finds who handles each one. While there is no monster the
 * values wait in two maps, and ReplayParameters sends them through the same setters once one
 * exists. A number is offered to the bot's first group of names, then to its parts, then to its
 * second group, and the first taker ends the search. Texts go to the monster alone.
 */
#include "creatures/bot2.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_debugLogSetParam("bot2_debugLogSetParam", "", "",
                                         "Log param setting (specify bot name, or '+')");

}  // namespace

bool Bot2::SetBotParamF(const com::qjstring& name, float value) {
    if (!m_pMonster) {
        // A later value for the same name replaces the earlier one, so a replay brings only the
        // last. False here means stored, not refused.
        m_mapParamF[name] = value;
        return false;
    }
    if (IsNamedBy(bot2_debugLogSetParam.GetString()))
        *rtl::g_pLog << GetAIName() << "::SetBotParamF(" << name << " , " << value << ") at time " << m_uiTime << "\n";

    // The broadcast comes back here first. That inner call finds its own broadcast refused, so in the end all
    // of the bot's names come before those of its parts.
    return TakeParamBeforeParts(name, value) || m_partFace.BroadcastParamF(name, value) ||
           TakeParamAfterParts(name, value);
}

bool Bot2::SetBotParamStr(const com::qjstring& name, const com::qjstring& value) {
    if (m_pMonster)
        return m_pMonster->BroadcastParamStr(name, value);
    m_mapParamStr[name] = value;
    return false;
}

// Needs the monster in place, since the setters would otherwise just store the values again. The
// maps are not emptied, so another replay repeats them.
void Bot2::ReplayParameters() {
    for (const auto& [name, value] : m_mapParamF)
        SetBotParamF(name, value);
    for (const auto& [name, value] : m_mapParamStr)
        SetBotParamStr(name, value);
}

// A name taken here never reaches the parts, because true ends the chain in SetBotParamF. Switches
// count as on for any value above 0, so 0.5 is on and -1 is off.
bool Bot2::TakeParamBeforeParts(const com::qjstring& name, float value) {
    if (name == "maxAttackRange") {
        GetWeapon().SetMaxRange(value);
    } else if (name == "bestAttackRange") {
        GetWeapon().SetBestRange(value);
    } else if (name == "sizeClass") {
        m_iSizeClass = mt::ToInteger(value);
    } else if (name == "AlwaysRun") {
        m_bAlwaysRun = value > 0;
    } else if (name == "Stay") {
        // The name counts as taken even without an AI, and the stay time is then dropped.
        if (ai::IToAI* toAI = GetToAI())
            toAI->SetStayTime(mt::ToMilliseconds(value));
    } else if (name == "MaxFootStepRange") {
        m_fMaxFootStepRange = value;
    } else if (name == "MinFootStepRange") {
        m_fMinFootStepRange = value;
    } else if (name == "CheckFriendlyFire") {
        GetWeapon().SetActive(value > 0);
    } else {
        return false;
    }
    return true;
}

bool Bot2::TakeParamAfterParts(const com::qjstring& name, float value) {
    // The bot acts on these two without taking them, so its parts hear them as well.
    if (name == "TurnWGD")
        TurnWGD(value > 0);
    if (name == "TurnVisibility")
        TurnVisibility(value > 0);

    if (name == "ExtraLargeBox")
        m_bExtraLargeBox = value > 0;
    else if (name == "ModelFog")
        m_animatedMesh.SetModelFog(value > 0);
    else if (name == "ShadowIntensity")
        m_fShadowIntensity = value;
    else if (name == "ShadowDirection")
        m_fShadowDirection = value;
    else
        return false;
    return true;
}

}  // namespace mvx
