#pragma once

#include <optional>

#include "engine/animation/bot_item.h"

namespace smd {

/// Turns a model towards where it goes or looks.
class QJSmdMotionController {
public:
    virtual ~QJSmdMotionController() = default;

    virtual void LockRotate(bool locked) = 0;
    /// Turns it at once.
    virtual void Orient(const mt::Vector3& direction) = 0;
    /// Whether it turns by itself at all.
    virtual void SetRotationEnabled(bool on) = 0;

    /// Turns the unit vector `heading` towards `target` by at most `limit` radians. A zero target leaves it.
    static void RotInterpolate(mt::Vector3& heading, const mt::Vector3& target, float limit);
};

}  // namespace smd

/// A creature's model, through which it is posed, turned and animated.
class MeshModel {
public:
    struct OrientTarget {
        static constexpr u32 ALL_AXES = 7;

        mt::Vector3 direction;
        u32 axisMask = ALL_AXES;
    };
    struct AimTarget {
        mt::Vector3 direction;
        float weight = 1;
        u32 flags = 0;
    };

    virtual ~MeshModel() = default;

    virtual smd::QJSmdAnimController* GetAnimController() = 0;
    virtual smd::QJSmdMotionController& GetMotionController() = 0;
    virtual void SetBotFilename(const com::qjstring& botFilename) = 0;
    /// Null if the model has none for its bot file.
    virtual smd::QJSmdBotItem* GetBotItem() = 0;
    /// The revision of its skeleton.
    virtual u32 GetModelState() const = 0;

    /// Places it. It keeps its own heading, unless it is to `snap` to that of the matrix.
    virtual void SetModelMatrix(const mt::MatrixAf& matrix, bool snap) = 0;
    /// Its place and heading.
    virtual mt::MatrixAf GetModelMatrix() const = 0;
    /// Holds it at a matrix until it is given none. One without a translation holds only its rotation.
    virtual void SetOverrideMatrix(const std::optional<mt::MatrixAf>& matrix) = 0;
    virtual void SetScale(float scale) = 0;

    // A target holds until it is given none.
    virtual void SetOrientTarget(const std::optional<OrientTarget>& target) = 0;
    virtual void SetAimTarget(const std::optional<AimTarget>& target) = 0;
    /// The other model is held weakly; null stops the aiming.
    virtual void AimAtBone(MeshModel* other, const com::qjstring& bone) = 0;
    virtual void FaceDirection(const mt::Vector3& direction) = 0;
    virtual void SetModelUp(const mt::Vector3& up) = 0;

    // In world space.
    virtual bool GetModelBox(mt::Box3D& box) const = 0;
    virtual mt::Vector3 GetModelPosition() const = 0;
    virtual mt::Vector3 GetRootPosition() const = 0;
    virtual mt::Vector3 GetSideAxis() const = 0;
    /// Where others aim.
    virtual mt::Vector3 GetAimPoint() const = 0;
    /// Where its shots start.
    virtual void GetTransform(mt::MatrixAf& muzzle) const = 0;
    /// The negated sum of this and the creature's origin is the ray to the floor.
    virtual mt::Vector3 GetFootStepVector() const = 0;
    virtual bool GetBoneTransform(u32 bone, mt::Matrix4& transform) const = 0;

    /// At least the number of bones for a name that it does not know.
    virtual u32 FindBone(const com::qjstring& name) const = 0;
    virtual com::qjstring GetHitBoxMaterial(int hitBox, const com::qjstring& fallback) const = 0;

    /// For this tick.
    virtual void AddAnimModifier(const smd::QJSmdAnimModifier& modifier) = 0;
    /// A script animation has the whole body.
    virtual bool IsBusy() const = 0;
    /// Something other than its movement decides its heading.
    virtual bool KeepsRotation() const = 0;
    /// It has yet to face its aim; this forbids an attack to a model that does not blend.
    virtual bool IsTurning() const = 0;
    /// It lies as a rag doll, or the like; this forbids any attack.
    virtual bool IsDisabled() const = 0;

    virtual void SetFade(float value) = 0;
    virtual void SetDisappear(float seconds) = 0;
    virtual void Serialize(io::MemArchive& archive) = 0;
};
