/*
 * Saves and loads a bot through one path for both directions, so the order of the transfers is the
 * format of the data. TransferEntityData goes first and decides whether the rest can follow: the
 * blocks for model and AI exist only if the bot has those objects, so the bot that loads must be
 * equipped like the one that was saved.
 */
#include "binding/archive.h"
#include "creatures/bot2.h"

namespace mvx {

void Bot2::BinarySerialize(io::MemArchive& archive) {
    if (!TransferEntityData(archive))
        return;
    if (smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim()) {
        controller->Serialize(archive);
        // Its animations play on after a load, and the script still waits for their ends.
        if (archive.IsReading() && (GetState() & STATE_HEARS_ANIMATIONS))
            ListenToAnimations(*controller);
    }
    m_animatedMesh.BinarySerialize(archive);
    if (MeshModel* model = GetMeshModel())
        model->Serialize(archive);

    archive.Transfer(m_iZone, m_uiTime, m_fLastHealth, m_uiAimedMinimum, m_uiAimedStart, m_uiUnzonedTicks);
    m_SeenByEnemy.BinarySerialize(archive);

    m_partFace.BinarySerializeTree(archive);
    if (ai::IToAI* toAI = GetToAI())
        ai::ToAI_BinarySerialize(*toAI, archive);
}

bool Bot2::TransferEntityData(io::MemArchive& archive) {
    constexpr u32 WHOLE_OUTFIT = STATE_HAS_AI_BOT | STATE_HAS_MODEL | STATE_HAS_BRAIN | STATE_BRAIN_IS_STALE;
    const bool stale = m_pMonster && (m_sBotType != m_sBuiltBotType || m_sBodyType != m_sBuiltBodyType);
    const u32 outfit = (m_pBotObject ? STATE_HAS_AI_BOT : 0) | (GetMeshModel() ? STATE_HAS_MODEL : 0) |
                       (m_pMonster ? STATE_HAS_BRAIN : 0) | (stale ? STATE_BRAIN_IS_STALE : 0);
    // The bits are refreshed just before the base class transfers the state. After a load they
    // describe the saved bot, and a difference from outfit shows that the following blocks would
    // not fit this one.
    SetStateBits(WHOLE_OUTFIT, false);
    SetStateBits(outfit, true);
    Creature2::BinarySerialize(archive);
    if ((GetState() & WHOLE_OUTFIT) == outfit)
        return true;
    // Uses up the rest of the data, so that the archive ends where it would after a full load.
    while (archive.GetBytesLeft() != 0)
        archive.Transfer(io::Padding<1>{});
    return false;
}

}  // namespace mvx
