#pragma once

#include "headless/animation/catalog.h"

namespace headless {

/// A model's bones, which never move, and its hit boxes. Bone 0 is "root".
class Skeleton final : public smd::QJSmdSceleton {
public:
    /// For a creature of that size. Besides the file's it has the bones "torso", "head", "legs", "eye" and "hand",
    /// and unless the file has hit boxes one on each of the first three.
    static Skeleton Upright(const ModelFile& file, float radius, float height);
    /// For a weapon. Unless the file has hit boxes it has one, the size of a pistol.
    static Skeleton HandHeld(const ModelFile& file);

    const com::qjstring& GetName() const override { return m_file.name; }
    u32 GetRevision() const override { return m_file.revision; }
    const com::qjstring& GetMaterial() const { return m_file.material; }
    std::optional<float> GetAnimationLength(const com::qjstring& name) const;

    u32 GetBoneCount() const { return static_cast<u32>(m_bones.size()); }
    /// The number of bones for a name that it does not know.
    u32 FindBone(const com::qjstring& name) const;
    const com::qjstring& GetBoneName(u32 bone) const override;
    const mt::Vector3& GetBoneOffset(u32 bone) const { return m_bones[bone].offset; }

    u32 GetHitBoxCount() const { return static_cast<u32>(m_properties.size()); }
    const smd::QJSmdHitBoxStaticProp* GetHitBox(u32 index) const override;
    /// Null for an index that names none.
    const HitBox* DescribeHitBox(u32 index) const;
    std::span<const mt::Obb> GetShapes() const { return m_shapes; }
    /// Around all hit boxes; empty without any.
    const mt::Box3D& GetBounds() const { return m_bounds; }

private:
    Skeleton(const ModelFile& file, std::vector<Bone> standardBones, const std::vector<HitBox>& standardHitBoxes,
             const char* standardMaterial);

    void SetBone(const Bone& bone);
    void AddHitBox(const HitBox& hitBox);

    ModelFile m_file;
    std::vector<Bone> m_bones;
    std::vector<smd::QJSmdHitBoxStaticProp> m_properties;
    std::vector<mt::Obb> m_shapes;
    mt::Box3D m_bounds;
};

}  // namespace headless
