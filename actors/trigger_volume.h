#pragma once

#include "binding/exceptions.h"
#include "engine/collision.h"
#include "engine/runtime/debug_draw.h"

namespace cd2 {

/// A volume was put to use while it was being destroyed.
class CDVolumeException final : public QJException {
public:
    explicit CDVolumeException(const com::qjstring& volumeName);
    const char* what() const noexcept override { return m_text; }

private:
    char m_text[768];  ///< What does not fit is cut.
};

/// A region that tells its handler who enters and leaves it. It may follow a physics body, and it starts off.
template <class Shape, class Mover>
class CDVolume final : public CDVolumeAbstr, public dbg::User3D {
public:
    explicit CDVolume(const Shape& box);
    /// Those who are still inside leave.
    ~CDVolume() override;

    /// It takes the owner's name, for messages.
    void SetOwner(const eg::EntityRef& owner);
    /// Switching it on decides anew, from its mover, whether it is static.
    void SetActive(bool on);
    /// Switches it off. Those inside leave, and are counted until all have. Their handler may do anything.
    void Deactivate();
    void SetStatic(bool isStatic);
    /// Empty to detach it. Attaching one that is being destroyed throws CDVolumeException.
    void SetMover(const fpp<Mover>& mover);
    bool HasMover() const { return m_pMover != nullptr; }
    /// In the mover's frame, or without one in the world.
    void SetLocalTransform(const mt::MatrixAf& transform);

    const Shape& GetWorldBox() override;
    const mt::Box3D& GetWorldBounds() override;
    void Invalidate() override { m_bBoundsValid = false; }
    void DetachMover() override;

    void Draw3D(dbg::Context& context, bool withContents);

private:
    /// Brings the world box and its bounds up to date, if they are not.
    void Rebuild();
    void Enlist();
    void SendExits();
    void RefuseInDestructor() const;

    Shape m_worldBox;
    Shape m_localBox;
    mt::MatrixAf m_localTransform;
    mt::Box3D m_worldBounds;
    com::qjstring m_sName;
    fpp<CDEngine> m_pEngine = CDEngine::GetCDEngine();
    eg::EntityRef m_owner;
    Mover* m_pMover = nullptr;  ///< It detaches its volumes before it goes.
    bool m_bBoundsValid = false;
    bool m_bStatic = false;
    bool m_bSendingExits = false;
    bool m_bInDestructor = false;
};

using TriggerVolume = CDVolume<mt::Obb, ObjMover>;
extern template class CDVolume<mt::Obb, ObjMover>;

fpp<TriggerVolume> CreateTriggerVolume(const mt::Obb& box, const eg::EntityRef& owner);

}  // namespace cd2
