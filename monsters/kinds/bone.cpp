/*
 * Switches a bot between walking and lying as a rag doll, with m_pRagDoll as the switch: Think
 * walks while it is empty and runs Lie while it is set. A positive "RagMode" collapses the bot and
 * sets a time; once that has passed, Lie sends "RagMode" 0 through the same handler, which tries
 * to stand it up. CreateRagDoll turns the body's physics off and EndRagMode turns it on, so every
 * way out of the rag doll should go through EndRagMode.
 */
#include "monsters/kinds/bone.h"

#include "engine/animation/rag_doll.h"
#include "engine/collision/phantom.h"
#include "monsters/kinds/kind_support.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar bot2_DisableRagRaise("bot2_DisableRagRaise", "0", "0", "Set ParamF for one bot");
const rtl::QJBBVar bone_raiseup("bone_raiseup", "0.1", "", "");

const com::qjstring RAG_MODE = "RagMode";
constexpr u32 RETRY_PAUSE_MS = 2000;

}  // namespace

/// What keeps a bone from standing up: any entity but rag dolls and the level's geometry.
class Bone::RagSkipper final : public cd2::CDUserAbstr {
public:
    bool IsUse(const cd2::CDPhantom& phantom) const override {
        return phantom.GetEntity() && !phantom.GetEntity()->HasContent(eg::EF_RAG_DOLL | eg::EF_GEOMETRY);
    }
};

Bone::Bone(mvx::IMvxMonsterClient* client) : IMvxMonster(client), m_entity(Bot().GetSelfReference()) {}

Bone::~Bone() {
    // The bot may go on under a new brain, of any kind.
    if (m_pRagDoll && m_entity)
        m_entity->SetContentBits(eg::EF_RAG_DOLL, false);
}

void Bone::Think(BotControlRecord& record) {
    if (m_pRagDoll)
        return Lie();
    // The flag is on only while the center of the model's box lies inside the body's box; a model
    // without a box counts as outside.
    Bot().EnableVisualFlag(IsModelInsideBody());
    Mover().Move(record);
}

void Bone::Lie() {
    m_pRagDoll->Update();
    if (Now() <= m_uiRaiseTime)
        return;
    BroadcastParamF(RAG_MODE, 0);
    // A rag doll that is still there means the try failed. The pause is added to the old time, so
    // a try due at 10000 is followed by one due at 12000.
    if (m_pRagDoll)
        m_uiRaiseTime += RETRY_PAUSE_MS;
}

bool Bone::IsModelInsideBody() const {
    mt::Box3D box;
    return Model().GetModelBox(box) && Body().GetBox().Contains(box.GetCenter());
}

bool Bone::HandleParamF(const com::qjstring& name, float value) {
    if (bot2_DisableRagRaise.IsOn() || name != RAG_MODE || !GetClient()->IsWhole())
        return false;
    if (value > 0) {
        // A bot that already lies keeps its raise time, so a second "RagMode" does not prolong the
        // fall. With a value of 3 at 10000, the first try comes after 13000.
        if (!m_pRagDoll && CreateRagDoll())
            m_uiRaiseTime = Now() + mt::ToMilliseconds(value);
    } else if (m_pRagDoll) {
        TryToRise();
    }
    return true;
}

bool Bone::CreateRagDoll() {
    if (CreatureOf(*GetClient()).GetHealth() == 0)
        return false;
    Body().SetPhysicsEnabled(false);
    // Has to be read before the next line overwrites the model's matrix; the controller and the
    // later rise both start from this copy.
    m_matModel = Model().GetModelMatrix();
    Model().SetModelMatrix({}, false);
    Bot().GetWorldMatrix() = {};
    MakeController();
    m_eRagState = RagState::LYING;
    GetTopParent()->BroadcastUpdateVisualObject();
    return true;
}

void Bone::MakeController() {
    // Destroys the old controller before the new one is built; the next line alone would build the
    // new one while the old still held the same animation controller.
    m_pRagDoll.Reset();
    m_pRagDoll.Reset(new eg::RagDollController(Model().GetAnimController(), m_entity, m_matModel, 0, true));
    m_entity->SetContentBits(eg::EF_RAG_DOLL, true);
}

void Bone::TryToRise() {
    mt::Vector3 position;
    // A failed try leaves the body at the rag doll's position with its physics still off, and the
    // bot goes on lying.
    if (!RaiseStep(position))
        return Bot().OnSpecial("RaiseFailed");

    m_matModel.SetTranslation(position);
    Model().SetModelMatrix(m_matModel, true);
    Model().GetAnimController()->ReleaseRag(mt::Matrix4::From(m_matModel), Now());
    EndRagMode();
    Bot().GetWorldMatrix() = mt::MatrixAf::FromTranslation(position);
    Bot().SetOrigin(position);
    GetTopParent()->BroadcastUpdateVisualObject();
    Bot().OnSpecial("Raise");
}

bool Bone::RaiseStep(mt::Vector3& position) {
    const RagSkipper obstacles;
    position = Model().GetRootPosition() + mt::Vector3{0, bone_raiseup.GetFloat(), 0};
    Body().SetFootPosition(position);
    return Body().IsValidPosition(&obstacles);
}

void Bone::EndRagMode() {
    // Lets OnDelete call this on a standing bot without changing its state or physics.
    if (!m_pRagDoll)
        return;
    m_entity->SetContentBits(eg::EF_RAG_DOLL, false);
    m_pRagDoll.Reset();
    m_eRagState = RagState::RISEN;
    Body().SetPhysicsEnabled(true);
}

void Bone::BinarySerialize(io::MemArchive& archive) {
    // When saving, this records whether there is a controller; when loading, the archive
    // overwrites it and it decides whether one is built. The matrix must be read first, because
    // MakeController passes it on.
    bool lying = static_cast<bool>(m_pRagDoll);
    archive.TransferEnum(m_eRagState, RagState::RISEN);
    archive.Transfer(m_uiRaiseTime, m_matModel, lying);
    if (!lying)
        return;
    if (archive.IsReading()) {
        if (!GetClient()->IsWhole())
            return archive.OnReadError("a rag doll without a model");
        MakeController();
    }
    m_pRagDoll->BinarySerialize(archive);
}

}  // namespace mvx_monster
