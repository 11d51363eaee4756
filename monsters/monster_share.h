#pragma once

#include "binding/hierarchy.h"
#include "binding/math/matrix.h"
#include "binding/object_reference.h"

class MeshModel;

namespace ai {
class IToAI;
}
namespace eg {
class AnimatedMesh;
}
namespace smd {
class QJSmdBotItem;
}

namespace mvx {

/// A bot, as its brain and the brain's parts see it.
class IMvxMonsterShare : public hrc::CReferable<IMvxMonsterShare> {
public:
    virtual eg::Entity* GetEntity() = 0;
    virtual eg::EntityRef GetSelfReference() = 0;
    virtual eg::AnimatedMesh& GetAnimatedMesh() = 0;
    /// In milliseconds, as of the bot's last tick.
    virtual u32 GetTime() = 0;

    // Each of these may be null.
    virtual MeshModel* GetMeshModel() = 0;
    virtual smd::QJSmdBotItem* GetBotItem() = 0;
    virtual ai::IToAI* GetToAI() = 0;
    virtual void* QueryShareObject() = 0;

    /// The bot reads its origin back from it after each update of the brain.
    virtual mt::MatrixAf& GetWorldMatrix() = 0;
    virtual mt::Angles GetShareAngles() = 0;
    virtual void SetOrigin(const mt::Vector3& origin) = 0;
    virtual void SetBodyType(const com::qjstring& bodyType) = 0;
    virtual void UpdateVisual() = 0;
    /// Whether the model lies within the body.
    virtual void EnableVisualFlag(bool on) = 0;

    // These reach the bot's script, which may set parameters, and so move the body, before they return.
    virtual void OnAttack(const mt::Vector3& position, const mt::Vector3& direction) = 0;
    virtual void OnSpecial(const com::qjstring& text) = 0;
    virtual void OnStuck() = 0;
    virtual void OnObstacle() = 0;
    virtual void NeedToDie(const com::qjstring& reason) = 0;
    /// False if the script forbids the attack.
    virtual bool RequestAttack() = 0;
    virtual bool PlayAnimation(const com::qjstring& name, u32 channel) = 0;
};

}  // namespace mvx
