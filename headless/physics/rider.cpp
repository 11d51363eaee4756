/*
 * Keeps riders attached to a parent entity. A rider stores its pose relative to the parent, and
 * m_toWorld is the parent's frame times that pose with its axes scaled. Riders with a parent hang
 * in s_riders; MoveAll visits them, and FollowParent passes a changed frame on to the matrix, the
 * mover and the listeners.
 */
#include "engine/kernel/rider.h"

#include "engine/collision/obj_mover.h"
#include "engine/kernel/base_creature.h"
#include "engine/physics/body.h"

namespace eg {
namespace {

hrc::CHierarchyHost<aRider> s_riders;

}  // namespace

aRider::aRider() { m_node.SetHosted(this); }

aRider::~aRider() = default;

void aRider::MoveAll() {
    for (auto* node = s_riders.GetFirstChild(); node; node = node->GetNext())
        node->GetHosted()->FollowParent();
}

void aRider::SetTransform(const mt::Vector3& origin, const mt::Angles& angles, const mt::Vector3& scale) {
    m_pose = mt::MatrixAf::MatrixDirectTransform(origin, angles);
    m_vecScale = scale;
    UpdateTransform();
}

void aRider::SetRiderParent(Entity* parent) {
    m_parent = parent;
    // A rider that changes from one parent to another keeps its place in the list.
    if (!parent)
        m_node.Exclude();
    else if (!m_node.GetParent())
        m_node.IncludeAsLastChild(&s_riders);
    ph::DBodyAbstr* body = GetBaseFrame();
    m_pMover = body ? body->GetMover() : fpp<cd2::ObjMover>();
    // Taken at once, so the next FollowParent reacts only if the parent has moved since.
    m_parentFrame = GetParentFrame();
    UpdateTransform();
}

ph::DBodyAbstr* aRider::GetBaseFrame() const { return m_parent ? m_parent->QueryPhysBody() : nullptr; }

mt::MatrixAf aRider::GetParentFrame() const {
    if (const ph::DBodyAbstr* body = GetBaseFrame())
        return body->GetBasis();
    if (const auto* creature = m_parent.As<BaseCreature>())
        return mt::MatrixAf::MatrixDirectTransform(creature->GetOrigin(), creature->GetAngles());
    // The parent rider's stored frame is used, so its own move shows here in the same frame only
    // if it comes earlier in s_riders. Its scale is not passed on.
    if (const auto* rider = m_parent.As<aRider>())
        return rider->m_parentFrame * rider->m_pose;
    if (const Movable* movable = m_parent ? m_parent->QueryMovable() : nullptr)
        return movable->GetPlacement();
    return {};
}

void aRider::FollowParent() {
    const mt::MatrixAf frame = GetParentFrame();
    if (frame == m_parentFrame)
        return;
    m_parentFrame = frame;
    UpdateTransform();
    // The mover comes from the parent's body, so another rider may have set it already.
    if (m_pMover && m_pMover->GetTransform() != frame)
        m_pMover->SetTransform(frame);
    Notify_TransformChanged();
}

void aRider::UpdateTransform() {
    m_toWorld =
        m_parentFrame * mt::MatrixAf::FromColumns(m_pose.GetRight() * m_vecScale.x, m_pose.GetUp() * m_vecScale.y,
                                                  m_pose.GetForward() * m_vecScale.z, m_pose.GetTranslation());
}

const meta::Table RiderEntity::m_classMetaData{
    "RiderEntity",
    sizeof(RiderEntity),
    &SubclassEntity::m_classMetaData,
    {
        lua::MakeScriptField("origin", &RiderEntity::m_vecOrigin, {}, meta::FIELD_POSITION | meta::FIELD_HEAVY),
        lua::MakeScriptField("angles", &RiderEntity::m_angles, {}, meta::FIELD_ORIENTATION | meta::FIELD_HEAVY),
    }};

void RiderEntity::OnHeavyUpdate() {
    SetTransform(m_vecOrigin, m_angles);
    PutMeOnRidable(this);
}

}  // namespace eg
