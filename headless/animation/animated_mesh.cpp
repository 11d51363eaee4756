/*
 * Forwards an entity's model calls to the Model instance that it holds. Restart creates the
 * instance and Clear drops it; in between, the setters write to the model's look or hit boxes.
 * Without an instance the setters do nothing and the queries return null, so callers need not ask
 * whether a model is there.
 */
#include "engine/animation/animated_mesh.h"

#include "binding/archive.h"
#include "headless/animation/model.h"

namespace eg {

using headless::Model;

AnimatedMesh::AnimatedMesh(Entity& owner, const mt::MatrixAf& placement) : m_owner(owner), m_placement(placement) {}

AnimatedMesh::~AnimatedMesh() = default;

void AnimatedMesh::Restart(const com::qjstring& model, const std::vector<com::qjstring>& skins, bool shown,
                           bool spectated) {
    // The old model goes first, so an unknown name leaves the mesh with none rather than with the
    // previous one.
    Clear();
    const headless::ModelFile* file = headless::FindModelFile(model);
    if (!file)
        return;
    m_instance = MakeCounted<Model>(m_owner, *file, m_placement);
    // These settings live in the instance and would be lost if they were made before it exists.
    ShowModel(shown);
    SetSpectated(spectated);
    // Only the first skin of the list is used; with an empty list the model keeps the look it was
    // made with.
    if (!skins.empty())
        SetSkin(skins.front());
}

void AnimatedMesh::Clear() { m_instance = {}; }

void AnimatedMesh::Update() {
    if (Model* model = Model::Of(*this))
        model->SetModelMatrix(m_placement, false);
}

r::IShadowProjector* AnimatedMesh::GetIShadowProjector() {
    Model* model = Model::Of(*this);
    return model ? &model->GetLook().shadow : nullptr;
}

// Goes from the hit box to its bone and from there to the part. Null if the model, the box or the
// part is missing.
BodyPartEntity* AnimatedMesh::GetBodyPartByHitBox(u32 hitBox) {
    const Model* model = Model::Of(*this);
    const smd::QJSmdHitBoxStaticProp* properties = model ? model->GetSkeleton().GetHitBox(hitBox) : nullptr;
    return properties ? GetBodyPartByBoneIndex(properties->boneIndex) : nullptr;
}

BodyPartEntity* AnimatedMesh::GetBodyPartByBoneIndex(u32 bone) {
    Model* model = Model::Of(*this);
    return model ? model->GetBodyPart(bone) : nullptr;
}

void AnimatedMesh::Turn(bool visible, bool spectated) {
    // Being in view is kept apart from being shown, so turning a mesh does not undo ShowModel.
    if (Model* model = Model::Of(*this))
        model->GetLook().inView = visible;
    SetSpectated(spectated);
}

void AnimatedMesh::SetSpectated(bool spectated) {
    if (Model* model = Model::Of(*this))
        model->GetLook().spectated = spectated;
}

void AnimatedMesh::ShowModel(bool on) {
    if (Model* model = Model::Of(*this))
        model->GetLook().shown = on;
}

void AnimatedMesh::UseObbset(bool on) {
    if (Model* model = Model::Of(*this))
        model->GetHitBoxes().Turn(on);
}

void AnimatedMesh::SetSkin(const com::qjstring& skin) {
    if (Model* model = Model::Of(*this))
        model->GetLook().skin = skin;
}

void AnimatedMesh::SetModelFog(bool on) {
    if (Model* model = Model::Of(*this))
        model->GetLook().fogged = on;
}

void AnimatedMesh::BinarySerialize(io::MemArchive& archive) {
    Model* model = Model::Of(*this);
    // Nothing is transferred without a model, so when loading, the mesh must have a model exactly
    // if it had one when saved.
    if (!model)
        return;
    headless::ModelLook& look = model->GetLook();
    // Passes through a local because the hit boxes are switched by a call, not by a plain field.
    // When saving, the call at the end just sets the same state again.
    bool hittable = model->GetHitBoxes().IsOn();
    archive.Transfer(hittable, look.shown, look.fogged, look.skin, look.shadow.enabled, look.shadow.yaw,
                     look.shadow.fade);
    UseObbset(hittable);
}

void AnimatedMesh::LogObjectInfo(rtl::Log& log, int level) const {
    if (Model* model = Model::Of(*this)) {
        log.Entry("model", level, model->GetSkeleton().GetName());
        log.Entry("skin", level, model->GetLook().skin);
    }
}

}  // namespace eg
