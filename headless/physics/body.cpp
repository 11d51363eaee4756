/*
 * Implements what physics bodies have in common, and the static ones. A body's basis is passed on
 * to a mover that exists only once somebody has asked for it. A static body wraps a collision
 * phantom and hands its on and off state through to it, in saves too.
 */
#include "engine/physics/body.h"

#include "binding/archive.h"
#include "engine/collision/obj_mover.h"
#include "engine/geometry/wg_engine.h"
#include "engine/kernel/entity.h"

namespace ph {
namespace {

fpp<cd2::CDPhantom> CreateBotPhantom(const mt::Obb& box, const eg::EntityRef& entity) {
    const int meat = wgd::WGEngine::Get().GetMatServer().FindMaterial(physmat::MAT_BASE_MEAT);
    return cd2::CDPhantom::CreateBox(entity, box.GetBounds(), meat);
}

}  // namespace

const fpp<cd2::ObjMover>& DBodyAbstr::GetMover() {
    if (!m_pMover) {
        using Motion = cd2::ObjMover::Motion;
        m_pMover = MakeCounted<cd2::ObjMover>(IsStaticPhantom() ? Motion::STATIC : Motion::MOVING);
        // A mover made late starts from the basis set so far; from then on SetBasis keeps the two
        // in step.
        m_pMover->SetTransform(m_basis);
    }
    return m_pMover;
}

void DBodyAbstr::SetBasis(const mt::MatrixAf& basis) {
    m_basis = basis;
    if (m_pMover)
        m_pMover->SetTransform(basis);
}

// Skips the part if the body has no positive mass or if the sum would become infinite or NaN, so
// one bad part can't spoil what was added before.
void DBodyAbstr::Accumulate(mt::Vector3& sum, const mt::Vector3& part) const {
    if (GetMass() > 0 && (sum + part).IsFinite())
        sum += part;
}

DStaticBody::DStaticBody(const fpp<cd2::CDPhantom>& phantom, const mt::MatrixAf& basis) : m_pPhantom(phantom) {
    SetEntity(phantom->GetEntity());
    SetBasis(basis);
}

DStaticBody::~DStaticBody() { m_pPhantom->Turn(false); }

bool DStaticBody::Turn(bool on) {
    m_pPhantom->Turn(on);
    return on;
}

// Turn runs in both directions: on reading it applies the loaded state, on writing it repeats the
// present one.
void DStaticBody::SerializePhysProps(io::MemArchive& archive) {
    bool on = m_pPhantom->IsOn();
    archive.Transfer(on);
    Turn(on);
}

DStaticBot::DStaticBot(const mt::Obb& box, const eg::EntityRef& entity)
    : DStaticBody(CreateBotPhantom(box, entity), mt::MatrixAf::FromTranslation(box.GetCenter())) {}

}  // namespace ph
