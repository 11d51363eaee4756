/*
 * Builds a model's bones and hit boxes by laying the model file's data over a standard set. The
 * two factories supply that set, and the constructor fills gaps in the file with it, merges the
 * file's bones by name and then adds the hit boxes. Bones are referred to by index, so a bone is
 * replaced in place or appended, never removed.
 */
#include "headless/animation/skeleton.h"

#include <algorithm>

#include "headless/geometry/material_server.h"

namespace headless {
namespace {

// Heights, as shares of the whole.
constexpr float HIPS = 0.45f;
constexpr float HAND = 0.7f;
constexpr float NECK = 0.85f;
constexpr float EYE = 0.93f;

constexpr mt::Box3D PISTOL{{-0.02f, -0.05f, 0}, {0.02f, 0.05f, 0.2f}};

}  // namespace

// With height 2 and radius 0.4 the legs reach from 0 to 0.9, the torso to 1.7 and the head to 2,
// with half widths of 0.3, 0.4 and 0.2. The eye is then at height 1.86 on the front of the head
// box.
Skeleton Skeleton::Upright(const ModelFile& file, float radius, float height) {
    const auto slice = [height](float from, float to, float halfWidth) {
        return mt::Box3D({-halfWidth, from * height, -halfWidth}, {halfWidth, to * height, halfWidth});
    };
    const std::vector<HitBox> hitBoxes = {{slice(HIPS, NECK, radius), "torso", REGION_TORSO, {}},
                                          {slice(NECK, 1, radius / 2), "head", REGION_HEAD, {}},
                                          {slice(0, HIPS, radius * 3 / 4), "legs", REGION_LEFT_LEG, {}}};
    std::vector<Bone> bones = {{"root", {}}};
    // These bones are made from the standard boxes even if the file brings its own hit boxes.
    for (const HitBox& hitBox : hitBoxes)
        bones.push_back({hitBox.bone, hitBox.box.GetCenter()});
    bones.push_back({"eye", {0, EYE * height, radius / 2}});
    bones.push_back({"hand", {0, HAND * height, radius}});
    return {file, std::move(bones), hitBoxes, physmat::MAT_BASE_MEAT};
}

Skeleton Skeleton::HandHeld(const ModelFile& file) {
    return {file, {{"root", {}}}, {{PISTOL, {}, REGION_TORSO, {}}}, MaterialServer::WEAPON};
}

Skeleton::Skeleton(const ModelFile& file, std::vector<Bone> standardBones, const std::vector<HitBox>& standardHitBoxes,
                   const char* standardMaterial)
    : m_file(file), m_bones(std::move(standardBones)) {
    if (m_file.material.empty())
        m_file.material = standardMaterial;
    // The file's list replaces the standard one as a whole, and a list that is present but empty
    // leaves the model without hit boxes.
    if (!m_file.hitBoxes)
        m_file.hitBoxes = standardHitBoxes;
    // Bones go first, so that a hit box finds the file's bone of that name and adds one only for a
    // name still unknown.
    for (const Bone& bone : m_file.bones)
        SetBone(bone);
    for (const HitBox& hitBox : *m_file.hitBoxes)
        AddHitBox(hitBox);
}

void Skeleton::SetBone(const Bone& bone) {
    const u32 index = FindBone(bone.name);
    if (index < GetBoneCount())
        m_bones[index] = bone;
    else
        m_bones.push_back(bone);
}

/// A bone that only a hit box names stands at that box's centre.
void Skeleton::AddHitBox(const HitBox& hitBox) {
    // A box without a bone name belongs to the root. For an unknown name FindBone gives the bone
    // count, which is just the index that the push below fills.
    const u32 bone = hitBox.bone.empty() ? 0 : FindBone(hitBox.bone);
    if (bone == GetBoneCount())
        m_bones.push_back({hitBox.bone, hitBox.box.GetCenter()});
    // Properties and shapes grow together in the order of the file's hit boxes; DescribeHitBox
    // relies on this to use one index for both lists.
    m_properties.push_back({bone, hitBox.factor.value_or(0)});
    m_shapes.emplace_back(hitBox.box);
    m_bounds.Extend(hitBox.box);
}

std::optional<float> Skeleton::GetAnimationLength(const com::qjstring& name) const {
    const auto found = m_file.animations.find(name);
    return found == m_file.animations.end() ? std::nullopt : std::optional(found->second);
}

u32 Skeleton::FindBone(const com::qjstring& name) const {
    const auto found =
        std::find_if(m_bones.begin(), m_bones.end(), [&](const Bone& bone) { return bone.name == name; });
    return static_cast<u32>(found - m_bones.begin());
}

const com::qjstring& Skeleton::GetBoneName(u32 bone) const {
    return bone < GetBoneCount() ? m_bones[bone].name : EMPTY_STRING;
}

const smd::QJSmdHitBoxStaticProp* Skeleton::GetHitBox(u32 index) const {
    return index < m_properties.size() ? &m_properties[index] : nullptr;
}

const HitBox* Skeleton::DescribeHitBox(u32 index) const {
    return index < m_properties.size() ? &(*m_file.hitBoxes)[index] : nullptr;
}

}  // namespace headless
