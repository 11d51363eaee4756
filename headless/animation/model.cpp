/*
 * Steps the creature models and turns their movement into heading, footsteps and pose. Constructed
 * models hang themselves under one shared hierarchy, which StepAll walks and in which body parts
 * are looked up. A step advances the animation first, because the stride and the pose read its
 * state, and calls AnnounceEnds last, when the pose is up to date. Targets set between steps are
 * kept as bare directions until the next step turns towards them.
 */
#include "headless/animation/model.h"

#include "binding/archive.h"
#include "engine/kernel/managers.h"
#include "headless/kernel/game_code.h"

namespace headless {
namespace {

/// Units per second. What is faster has been put somewhere, and has not walked there.
constexpr float TOP_SPEED = 60;
/// The cosine of the angle within which it faces its aim.
constexpr float FACING_COSINE = 0.98f;

hrc::CHierarchy s_models;

template <class Target>
std::optional<mt::Vector3> DirectionOf(const std::optional<Target>& target) {
    return target ? std::optional(target->direction) : std::nullopt;
}

template <class T>
void TransferOptional(io::MemArchive& archive, std::optional<T>& optional) {
    bool present = optional.has_value();
    T value = optional.value_or(T{});
    // Flag and value are both transferred even when there is no value, so the record has the same
    // layout either way.
    archive.Transfer(present, value);
    optional = present ? std::optional(value) : std::nullopt;
}

}  // namespace

// The hit boxes keep a reference to the controller's skeleton, so m_controller must stay declared
// before m_hitBoxes. Placing with snap leaves no travel for the first step.
Model::Model(eg::Entity& owner, const ModelFile& file, const mt::MatrixAf& placement)
    : m_owner(owner),
      m_file(file),
      m_controller(Skeleton::Upright(file, MAN_RADIUS, MAN_HEIGHT), this),
      m_hitBoxes(owner, GetSkeleton()) {
    m_node.SetHosted(this);
    m_node.IncludeAsLastChild(&s_models);
    SetModelMatrix(placement, true);
}

Model::~Model() {
    for (const std::unique_ptr<eg::BodyPartEntity>& part : m_bodyParts) {
        if (part)
            part->OrphanReferences();
    }
}

void Model::SetBotFilename(const com::qjstring& botFilename) {
    // Cleared before the lookup, so an unknown file leaves no bot item, while the skeleton and the
    // duck factor stay as they were.
    m_botItem.reset();
    const BotFile* file = FindBotFile(botFilename);
    if (!file)
        return;
    // The skeleton comes first, because the hit boxes and the bot item below are both built from
    // it.
    m_controller.SetSkeleton(Skeleton::Upright(m_file, file->constData->radius, file->constData->height));
    m_fDuckFactor = file->constData->duckFactor;
    m_hitBoxes.Rebuild();
    if (file->botItem)
        m_botItem.emplace(*file->botItem, GetSkeleton());
}

void Model::StepAll() {
    const eg::TimeManager& time = *eg::g_pTimeManager;
    hrc::ForEachHosted<Model>(s_models, [&time](Model& model) { model.Step(time.GetTime(), time.GetFrameMs()); });
}

std::optional<Model::BodyPartAddress> Model::GetAddressOf(const eg::Entity& part) {
    std::optional<BodyPartAddress> address;
    hrc::ForEachHosted<Model>(s_models, [&](const Model& model) {
        for (u32 bone = 0; bone < model.m_bodyParts.size(); ++bone) {
            if (model.m_bodyParts[bone].get() == &part)
                address = BodyPartAddress{model.m_owner.GetId(), bone};
        }
    });
    return address;
}

// GetBodyPart makes the part if need be, so an address also resolves on a new model whose parts
// nobody has asked for.
eg::BodyPartEntity* Model::FindBodyPart(const BodyPartAddress& address) {
    eg::BodyPartEntity* part = nullptr;
    hrc::ForEachHosted<Model>(s_models, [&](Model& model) {
        if (model.m_owner.GetId() == address.ownerId)
            part = model.GetBodyPart(address.bone);
    });
    return part;
}

void Model::Step(u32 now, u32 milliseconds) {
    const float seconds = mt::ToSeconds(milliseconds);
    mt::Vector3 travel = m_vecPosition - std::exchange(m_vecLastPosition, m_vecPosition);
    // Negated so that a NaN length also counts as too fast. At 50 ms the limit is 60 * 0.05 = 3
    // units; a longer move neither turns the model nor adds to its stride.
    if (!(travel.Length() <= TOP_SPEED * seconds) || IsDisabled())
        travel = {};

    m_controller.Step(now, milliseconds);
    m_motion.Turn(m_orientDirection ? m_orientDirection : GetAimDirection(), travel, seconds);
    Stride(travel.Length());
    ApplyPose();

    const GameCodeScope scope(&m_owner);
    m_controller.AnnounceEnds();
}

void Model::Stride(float distance) {
    const smd::QJSmdAnimState& state = m_controller.GetCurrentState();
    if (state.CheckModifier(smd::MODIFIER_FLY) || state.CheckModifier(smd::MODIFIER_JUMP))
        return;
    m_fStridden += distance;
    if (m_fStridden < STRIDE)
        return;
    // The excess is dropped: 0.7 and another 0.7 make 1.4, which is one footstep, and the count
    // restarts at 0, not 0.4. A step thus yields one footstep at most.
    m_fStridden = 0;
    m_controller.PushEvent(smd::AnimEvent::Kind::FOOTSTEP);
}

void Model::AddAnimModifier(const smd::QJSmdAnimModifier& modifier) {
    smd::QJSmdAnimState state;
    state.SetModifier(modifier);
    m_controller.AddState(state);
}

void Model::SetOrientTarget(const std::optional<OrientTarget>& target) { m_orientDirection = DirectionOf(target); }

void Model::SetAimTarget(const std::optional<AimTarget>& target) { m_aimDirection = DirectionOf(target); }

void Model::AimAtBone(MeshModel* other, const com::qjstring& bone) {
    m_aimedModel.Set(static_cast<Model*>(other));
    m_uiAimedBone = other ? other->FindBone(bone) : 0;
}

/// It aims by turning its whole body, and stays upright to do so.
std::optional<mt::Vector3> Model::GetAimDirection() const {
    // An aimed model goes before a fixed aim direction. Its bone's position is read anew on each
    // call, so the aim follows it.
    if (m_aimedModel)
        return (m_aimedModel->GetBoneMatrix(m_uiAimedBone).GetTranslation() - GetModelPosition()).Horizontal();
    return m_aimDirection ? std::optional(m_aimDirection->Horizontal()) : std::nullopt;
}

bool Model::KeepsRotation() const {
    return m_orientDirection || m_aimDirection || m_aimedModel || m_override || !m_motion.IsRotationEnabled();
}

bool Model::IsTurning() const {
    const std::optional<mt::Vector3> aim = GetAimDirection();
    // The aim need not be of unit length, so the cosine limit is multiplied by its length. For an
    // aim of (3, 0, 4) the limit is 0.98 * 5 = 4.9; facing (0, 0, 1) gives 4, so it is still
    // turning.
    return aim && mt::Dot(*aim, m_motion.GetForward()) < FACING_COSINE * aim->Length();
}

com::qjstring Model::GetHitBoxMaterial(int hitBox, const com::qjstring& fallback) const {
    return GetSkeleton().GetHitBox(static_cast<u32>(hitBox)) ? GetSkeleton().GetMaterial() : fallback;
}

u32 Model::PhantomHitTest(int hitBox, const mt::Vector3& /*point*/, const mt::Vector3& /*impulse*/, float /*radius*/,
                          float /*strength*/, const mt::Matrix4& /*placement*/, u32 /*damageType*/, u32 /*now*/) {
    const HitBox* struck = GetSkeleton().DescribeHitBox(static_cast<u32>(hitBox));
    return struck ? struck->region : REGION_COUNT;
}

/// The bone that it aims at is not saved, and a rag doll saves its own pose.
void Model::Serialize(io::MemArchive& archive) {
    // Position, scale and override go through locals, so that loaded values pass the checks in
    // their setters.
    mt::Vector3 position = m_vecPosition;
    float scale = m_fScale;
    std::optional<mt::MatrixAf> held = m_override;
    archive.Transfer(position, scale, m_look.fade, m_look.disappearSeconds);
    m_motion.Serialize(archive);
    TransferOptional(archive, held);
    TransferOptional(archive, m_orientDirection);
    TransferOptional(archive, m_aimDirection);
    archive.Transfer(m_vecLastPosition, m_fStridden);
    if (archive.IsReading()) {
        // Without snap, so that the heading and the last position just loaded are kept. SetScale
        // then applies the pose even if this call returns early for an unchanged position.
        SetModelMatrix(mt::MatrixAf::FromTranslation(position), false);
        SetScale(scale);
        SetOverrideMatrix(held);
    }
}

}  // namespace headless
