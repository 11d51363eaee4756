/*
 * Works out where a model stands and carries its hit boxes and body parts there. GetModelMatrix
 * picks the placement, GetPose adds scale and posture, GetBoneMatrix places a bone in that pose,
 * and ApplyPose hands the results on. A setter that changes one of their inputs has to call
 * ApplyPose, or the hit boxes and parts lag behind until the next step.
 */
#include "headless/animation/model.h"

namespace headless {
namespace {

constexpr float MIN_SCALE = 0.001f;
constexpr float MAX_SCALE = 1000;
/// The height of a rag doll, as a share of the whole.
constexpr float HEAP_HEIGHT = 0.2f;
/// How far below its feet a footstep still finds the floor.
constexpr float FOOTSTEP_REACH = 0.5f;

const com::qjstring MUZZLE_BONE = "hand";

bool IsFinite(const mt::MatrixAf& matrix) {
    return matrix.GetRight().IsFinite() && matrix.GetUp().IsFinite() && matrix.GetForward().IsFinite() &&
           matrix.GetTranslation().IsFinite();
}

}  // namespace

// Without snap only the position is taken, and the heading stays with the motion controller.
void Model::SetModelMatrix(const mt::MatrixAf& matrix, bool snap) {
    if (!IsFinite(matrix) || (!snap && matrix.GetTranslation() == m_vecPosition))
        return;
    m_vecPosition = matrix.GetTranslation();
    if (snap) {
        // Leaves no travel for the next step, so the jump neither turns the model nor counts
        // towards a footstep.
        m_vecLastPosition = m_vecPosition;
        m_motion.SetForward(matrix.GetForward());
    }
    ApplyPose();
}

void Model::SetOverrideMatrix(const std::optional<mt::MatrixAf>& matrix) {
    if (matrix == m_override || (matrix && !IsFinite(*matrix)))
        return;
    m_override = matrix;
    ApplyPose();
}

void Model::SetRagPose(const std::optional<mt::MatrixAf>& pose) {
    if (pose && !IsFinite(*pose))
        return;
    m_ragPose = pose;
    ApplyPose();
}

void Model::SetScale(float scale) {
    // Clamping cannot bring NaN into range, whereas zero and negative scales end at MIN_SCALE.
    if (std::isnan(scale))
        return;
    m_fScale = mt::Clamp(scale, MIN_SCALE, MAX_SCALE);
    ApplyPose();
}

void Model::FaceDirection(const mt::Vector3& direction) {
    // Orient also makes the next Turn do nothing, so this heading lasts through the next step.
    m_motion.Orient(direction);
    ApplyPose();
}

void Model::SetModelUp(const mt::Vector3& up) {
    m_motion.SetUp(up);
    ApplyPose();
}

mt::MatrixAf Model::GetModelMatrix() const {
    if (m_ragPose)
        return *m_ragPose;
    if (!m_override)
        return m_motion.GetMatrix(m_vecPosition);
    mt::MatrixAf held = *m_override;
    // A translation of exactly zero marks an override that gives only a rotation.
    if (held.GetTranslation() == mt::Vector3{})
        held.SetTranslation(m_vecPosition);
    return held;
}

mt::MatrixAf Model::GetPose() const {
    const float posture = m_controller.GetCurrentState().CheckModifier(smd::MODIFIER_CROUCH) ? m_fDuckFactor : 1;
    // At scale 2 with a duck factor of 0.5, a crouching model has its height multiplied by 1 and
    // its width by 2. As a heap its height factor is 2 * 0.2 = 0.4, crouching or not.
    const float heightScale = m_fScale * (m_ragPose ? HEAP_HEIGHT : posture);
    const mt::MatrixAf matrix = GetModelMatrix();
    return mt::MatrixAf::FromColumns(matrix.GetRight() * m_fScale, matrix.GetUp() * heightScale,
                                     matrix.GetForward() * m_fScale, matrix.GetTranslation());
}

/// The model's own matrix for an index that names no bone.
mt::MatrixAf Model::GetBoneMatrix(u32 bone) const {
    mt::MatrixAf matrix = GetModelMatrix();
    // Only the position comes from the scaled pose; the axes stay those of the model matrix,
    // without m_fScale or posture.
    if (bone < GetSkeleton().GetBoneCount())
        matrix.SetTranslation(GetPose().TransformPoint(GetSkeleton().GetBoneOffset(bone)));
    return matrix;
}

void Model::ApplyPose() {
    m_hitBoxes.Place(GetPose());
    for (u32 bone = 0; bone < m_bodyParts.size(); ++bone) {
        if (m_bodyParts[bone])
            m_bodyParts[bone]->Follow(GetBoneMatrix(bone));
    }
}

bool Model::GetModelBox(mt::Box3D& box) const {
    if (GetSkeleton().GetBounds().IsEmpty())
        return false;
    box = GetSkeleton().GetBounds().Transformed(GetPose());
    return true;
}

mt::Vector3 Model::GetAimPoint() const {
    mt::Box3D box;
    return GetModelBox(box) ? box.GetCenter() : GetModelPosition();
}

void Model::GetTransform(mt::MatrixAf& muzzle) const { muzzle = GetBoneMatrix(FindBone(MUZZLE_BONE)); }

// The negated world point FOOTSTEP_REACH below the feet: for a model at (3, 2, 5) that point is
// (3, 1.5, 5), and the result is (-3, -1.5, -5).
mt::Vector3 Model::GetFootStepVector() const { return mt::Vector3{0, FOOTSTEP_REACH, 0} - m_vecPosition; }

bool Model::GetBoneTransform(u32 bone, mt::Matrix4& transform) const {
    if (bone >= GetSkeleton().GetBoneCount())
        return false;
    transform = mt::Matrix4::From(GetBoneMatrix(bone));
    return true;
}

eg::BodyPartEntity* Model::GetBodyPart(u32 bone) {
    if (bone >= GetSkeleton().GetBoneCount())
        return nullptr;
    m_bodyParts.resize(GetSkeleton().GetBoneCount());
    std::unique_ptr<eg::BodyPartEntity>& part = m_bodyParts[bone];
    if (!part) {
        part = std::make_unique<eg::BodyPartEntity>(GetSkeleton().GetBoneName(bone));
        // Placed at once, because ApplyPose reaches only parts that already exist.
        part->Follow(GetBoneMatrix(bone));
    }
    return part.get();
}

}  // namespace headless
