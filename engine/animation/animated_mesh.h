#pragma once

#include "engine/animation/mesh_model.h"
#include "engine/kernel/entity.h"
#include "engine/kernel/renderer.h"
#include "engine/kernel/rider.h"

namespace eg {

/// One part of a creature's body, as an entity that scripts can hold and attach things to. It follows its bone,
/// and lasts as long as the model.
class BodyPartEntity final : public Entity, public Movable {
public:
    QJ_REFLECTED_ENTITY;

    explicit BodyPartEntity(const com::qjstring& bone) : m_sBone(bone) {}

    Movable* QueryMovable() override { return this; }
    const mt::MatrixAf& GetPlacement() const override { return m_placement; }
    void Follow(const mt::MatrixAf& bone);

private:
    com::qjstring m_sBone;
    mt::MatrixAf m_placement;
    mt::Vector3 m_vecOrigin;
    mt::Angles m_angles;
};

/// A model in use.
class ModelInstance : public CountedObject {
public:
    virtual MeshModel* GetMeshModel() = 0;
    virtual smd::QJSmdAnimController* GetAnimController() = 0;
    /// The body region that a blow struck; 15 for a hit box that the model lacks.
    virtual u32 PhantomHitTest(int hitBox, const mt::Vector3& point, const mt::Vector3& impulse, float radius,
                               float strength, const mt::Matrix4& placement, u32 damageType, u32 now) = 0;
};

/// A creature's model, if it has one. Without one the operations do nothing, and answer null.
class AnimatedMesh {
public:
    /// Both outlive it.
    AnimatedMesh(Entity& owner, const mt::MatrixAf& placement);
    AnimatedMesh(const AnimatedMesh&) = delete;
    AnimatedMesh& operator=(const AnimatedMesh&) = delete;
    ~AnimatedMesh();

    /// Replaces the model; it has none afterwards if the name yields none.
    void Restart(const com::qjstring& model, const std::vector<com::qjstring>& skins, bool shown, bool spectated);
    void Clear();
    /// Moves the model to the placement.
    void Update();

    const fpp<ModelInstance>& GetModelInstance() const { return m_instance; }
    smd::QJSmdAnimController* GetAnim() const { return m_instance ? m_instance->GetAnimController() : nullptr; }
    r::IShadowProjector* GetIShadowProjector();
    BodyPartEntity* GetBodyPartByHitBox(u32 hitBox);
    BodyPartEntity* GetBodyPartByBoneIndex(u32 bone);

    void Turn(bool visible, bool spectated);
    void SetSpectated(bool spectated);
    void ShowModel(bool on);
    /// Whether world picks meet its hit boxes.
    void UseObbset(bool on);
    void SetSkin(const com::qjstring& skin);
    void SetModelFog(bool on);

    void BinarySerialize(io::MemArchive& archive);
    void LogObjectInfo(rtl::Log& log, int level) const;

private:
    Entity& m_owner;
    const mt::MatrixAf& m_placement;
    fpp<ModelInstance> m_instance;
};

/// An entity that has an animated mesh.
class AnimatedMeshHolder {
public:
    virtual ~AnimatedMeshHolder() = default;

    virtual AnimatedMesh& GetAnimatedMesh() = 0;
    /// Null without a model. Keep it only in an hrc::CReference.
    smd::QJSmdAnimController* GetController() { return GetAnimatedMesh().GetAnim(); }
};

}  // namespace eg
