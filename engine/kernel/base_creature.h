#pragma once

#include <array>
#include <optional>

#include "binding/counted_ptr.h"
#include "engine/kernel/base_teleport.h"
#include "engine/kernel/control_command.h"

class MeshModel;
struct BotControlRecord;

namespace ai {
class IBotObject;
class IFromAI;
class IToAI;
}  // namespace ai
namespace cd2 {
class CDUserAbstr;
}
namespace smd {
class QJSmdAnimModifier;
class QJSmdBotItem;
}  // namespace smd

namespace eg {

class BodyPartEntity;
struct CreatureConstData;

/// What the engine, the AI library and other actors can ask of any creature. It is ticked from the start.
class BaseCreature : public SubclassEntity {
public:
    QJ_REFLECTED_ENTITY;

    enum class Kind { BOT = 0, HERO = 1 };
    using UserBlock = std::array<u32, 3>;

    BaseCreature();

    // Once it is in the level, a write to its position or orientation property moves or turns it.
    void OnPropertyChanged(const meta::Field& field) override;
    void OnUpdateProperties(bool heavy) override;

    bool IsHero() const { return m_kind == Kind::HERO; }

    // Its origin is at its feet.
    virtual const mt::Vector3& GetOrigin() const = 0;
    virtual const mt::Angles& GetAngles() const = 0;
    virtual const mt::Vector3& GetUpVector() const = 0;
    virtual void SetAngles(const mt::Angles& angles) = 0;
    virtual void SetPositionAndAngles(const mt::Vector3& position, const mt::Angles& angles) = 0;
    virtual void Teleport(const TeleportDescription& description) = 0;
    virtual mt::Vector3 GetLastVelocity() = 0;
    virtual mt::Vector3 GetVelocity() = 0;
    /// What blocks the way to `target`, if anything.
    virtual EntityRef CheckMove(const mt::Vector3& target, const cd2::CDUserAbstr* filter) = 0;
    /// The same along a line of points.
    virtual EntityRef CheckMove2(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) = 0;

    virtual const mt::Vector3& GetEyePos() = 0;
    virtual const mt::Vector3& GetCameraPosition() = 0;
    virtual const mt::Angles& GetCameraAngles() = 0;
    /// Whether the client looks through its eyes.
    virtual void SetSpectated(bool spectated) = 0;

    virtual float GetHealth() const = 0;
    virtual void SetHealth(float health) = 0;
    virtual void Kill() = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsGod() const = 0;
    virtual int GetTeam() const = 0;
    virtual void SetTeam(int team) = 0;
    virtual const com::qjstring& GetLastHitMaterial() const = 0;

    virtual void ProcessControls(const ControlCommand& command) = 0;
    virtual EntityRef GetLastTarget() const = 0;

    virtual bool IsBot() const = 0;
    virtual const com::qjstring& GetBotName() const = 0;
    virtual void ApplyAIInput(BotControlRecord& record) = 0;
    virtual ai::IFromAI* GetFromAI() = 0;
    virtual ai::IToAI* GetToAI() = 0;

    virtual const fpp<CreatureConstData>& GetCreatureConstData() const = 0;
    virtual float GetCreatureConst(int index) const = 0;
    virtual UserBlock& GetUserBlock() = 0;

    virtual MeshModel* GetMeshModel() = 0;
    virtual smd::QJSmdBotItem* GetBotItemOwner() const = 0;
    virtual void SetAnimModifier(const smd::QJSmdAnimModifier& modifier) = 0;
    virtual BodyPartEntity* GetBodyPartByHitBoxNumber(u32 hitBox) = 0;
    virtual BodyPartEntity* GetBodyPartByBoneIndex(u32 bone) = 0;

protected:
    Kind m_kind = Kind::BOT;
    ai::IBotObject* m_pBotObject = nullptr;  ///< The AI manager's; null without an AI bot.
    ai::IToAI* m_pToAI = nullptr;

private:
    // Kept until the update, because each tick overwrites the properties.
    std::optional<mt::Vector3> m_writtenOrigin;
    std::optional<mt::Angles> m_writtenAngles;
};

/// An object that the player can use from close by.
class Usable {
public:
    virtual ~Usable() = default;

    virtual void UsePress(BaseCreature& user) = 0;
    virtual void UseRelease(BaseCreature& user) = 0;
    virtual void FocusIn(BaseCreature& user) = 0;
    virtual void FocusOut(BaseCreature& user) = 0;
};

}  // namespace eg
