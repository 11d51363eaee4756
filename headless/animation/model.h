#pragma once

#include <memory>

#include "engine/animation/animated_mesh.h"
#include "headless/animation/anim_controller.h"
#include "headless/animation/bot_item.h"
#include "headless/animation/hit_boxes.h"
#include "headless/animation/motion_controller.h"

namespace headless {

/// What only a screen would show of a creature's model.
struct ModelLook {
    struct Shadow final : r::IShadowProjector {
        void Enable(bool on) override { enabled = on; }
        void SetParameters(float yawDegrees, float newFade) override {
            yaw = yawDegrees;
            fade = newFade;
        }

        bool enabled = false;
        float yaw = 0;
        float fade = 0;
    };

    bool shown = true;
    bool inView = false;
    bool spectated = false;
    bool fogged = true;
    com::qjstring skin;
    float fade = 0;
    float disappearSeconds = 0;
    Shadow shadow;
};

/// A creature's model: a rigid skeleton that turns, and gets lower when it crouches or collapses.
/// A matrix that is not finite is ignored.
class Model final : public eg::ModelInstance, public MeshModel, public hrc::CReferable<Model> {
public:
    /// The distance between two footsteps.
    static constexpr float STRIDE = 1;

    /// The owner outlives it.
    Model(eg::Entity& owner, const ModelFile& file, const mt::MatrixAf& placement);
    ~Model() override;

    /// Null for a mesh without a model.
    static Model* Of(const eg::AnimatedMesh& mesh) { return static_cast<Model*>(mesh.GetModelInstance().Get()); }
    /// The animation stage of a frame.
    static void StepAll();

    /// What finds a body part again after a load, which makes its model anew.
    struct BodyPartAddress {
        u32 ownerId = 0;
        u32 bone = 0;
    };
    /// Nothing for an entity that is no body part.
    static std::optional<BodyPartAddress> GetAddressOf(const eg::Entity& part);
    /// Null if that creature has no such bone.
    static eg::BodyPartEntity* FindBodyPart(const BodyPartAddress& address);

    MeshModel* GetMeshModel() override { return this; }
    /// Null once withheld.
    AnimController* GetAnimController() override { return m_bControllerWithheld ? nullptr : &m_controller; }
    /// From now on it answers as the model of an engine that gives it no controller. It still animates.
    void WithholdController() { m_bControllerWithheld = true; }
    MotionController& GetMotionController() override { return m_motion; }
    const Skeleton& GetSkeleton() const { return m_controller.GetModel(); }
    HitBoxes& GetHitBoxes() { return m_hitBoxes; }
    ModelLook& GetLook() { return m_look; }

    /// Fits the skeleton to the size that the file gives.
    void SetBotFilename(const com::qjstring& botFilename) override;
    smd::QJSmdBotItem* GetBotItem() override { return m_botItem ? &*m_botItem : nullptr; }
    u32 GetModelState() const override { return GetSkeleton().GetRevision(); }

    void SetModelMatrix(const mt::MatrixAf& matrix, bool snap) override;
    mt::MatrixAf GetModelMatrix() const override;
    void SetOverrideMatrix(const std::optional<mt::MatrixAf>& matrix) override;
    /// Lays it down as a heap, until it is given none.
    void SetRagPose(const std::optional<mt::MatrixAf>& pose);
    void SetScale(float scale) override;

    void SetOrientTarget(const std::optional<OrientTarget>& target) override;
    void SetAimTarget(const std::optional<AimTarget>& target) override;
    void AimAtBone(MeshModel* other, const com::qjstring& bone) override;
    void FaceDirection(const mt::Vector3& direction) override;
    void SetModelUp(const mt::Vector3& up) override;

    bool GetModelBox(mt::Box3D& box) const override;
    mt::Vector3 GetModelPosition() const override { return GetModelMatrix().GetTranslation(); }
    mt::Vector3 GetRootPosition() const override { return GetModelPosition(); }
    mt::Vector3 GetSideAxis() const override { return GetModelMatrix().GetRight(); }
    mt::Vector3 GetAimPoint() const override;
    void GetTransform(mt::MatrixAf& muzzle) const override;
    mt::Vector3 GetFootStepVector() const override;
    bool GetBoneTransform(u32 bone, mt::Matrix4& transform) const override;

    u32 FindBone(const com::qjstring& name) const override { return GetSkeleton().FindBone(name); }
    /// Made when it is first asked for; null for an index that names no bone.
    eg::BodyPartEntity* GetBodyPart(u32 bone);
    com::qjstring GetHitBoxMaterial(int hitBox, const com::qjstring& fallback) const override;
    u32 PhantomHitTest(int hitBox, const mt::Vector3& point, const mt::Vector3& impulse, float radius, float strength,
                       const mt::Matrix4& placement, u32 damageType, u32 now) override;

    void AddAnimModifier(const smd::QJSmdAnimModifier& modifier) override;
    bool IsBusy() const override { return m_controller.IsBusy(); }
    bool KeepsRotation() const override;
    bool IsTurning() const override;
    bool IsDisabled() const override { return m_ragPose.has_value(); }

    void SetFade(float value) override { m_look.fade = value; }
    void SetDisappear(float seconds) override { m_look.disappearSeconds = seconds; }
    void Serialize(io::MemArchive& archive) override;

private:
    struct Node : hrc::CHierarchy, hrc::CAggregator<Model> {};

    void Step(u32 now, u32 milliseconds);
    void Stride(float distance);
    std::optional<mt::Vector3> GetAimDirection() const;

    /// From the skeleton's frame to the world.
    mt::MatrixAf GetPose() const;
    mt::MatrixAf GetBoneMatrix(u32 bone) const;
    /// Brings the hit boxes and the body parts to the pose.
    void ApplyPose();

    eg::Entity& m_owner;
    Node m_node;  ///< Among the models that the engine steps.
    ModelFile m_file;
    AnimController m_controller;
    MotionController m_motion;
    HitBoxes m_hitBoxes;
    std::optional<BotItem> m_botItem;
    std::vector<std::unique_ptr<eg::BodyPartEntity>> m_bodyParts;  ///< By bone, with gaps.
    ModelLook m_look;

    mt::Vector3 m_vecPosition;
    mt::Vector3 m_vecLastPosition;  ///< At the last step.
    float m_fStridden = 0;          ///< Since the last footstep.
    float m_fScale = 1;
    float m_fDuckFactor = 1;
    std::optional<mt::MatrixAf> m_override;
    std::optional<mt::MatrixAf> m_ragPose;
    bool m_bControllerWithheld = false;

    std::optional<mt::Vector3> m_orientDirection;
    std::optional<mt::Vector3> m_aimDirection;
    hrc::CReference<Model> m_aimedModel;
    u32 m_uiAimedBone = 0;
};

}  // namespace headless
