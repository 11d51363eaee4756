/*
 * Keeps a box enlisted with the collision engine while it is active, and sends exits for those
 * inside when it is switched off. Its place in the world is worked out late: a new mover or local
 * transform just marks the cached box as stale, and the next GetWorldBox or GetWorldBounds
 * rebuilds it. Handlers run in the middle of Deactivate and may call back into the volume or drop
 * it, so the flags for sending exits and for destruction guard those paths.
 */
#include "actors/trigger_volume.h"

#include "engine/kernel/entity.h"

namespace cd2 {
namespace {

constexpr int SHADER_INACTIVE = 24;
constexpr int SHADER_EMPTY = 15;
constexpr int SHADER_OCCUPIED = 13;
constexpr int SHADER_NAMES = 31;
constexpr int NAME_SIZE = 16;

}  // namespace

// The text is written into the exception's own buffer, so it doesn't depend on the volume that
// threw it.
CDVolumeException::CDVolumeException(const com::qjstring& volumeName) {
    com::sprintf(m_text, sizeof m_text, "Calling methods of sensor %s in its destructor!!!", volumeName.c_str());
}

template <class Shape, class Mover>
CDVolume<Shape, Mover>::CDVolume(const Shape& box) : m_worldBox(box), m_localBox(box), m_worldBounds(box.GetBounds()) {}

template <class Shape, class Mover>
CDVolume<Shape, Mover>::~CDVolume() {
    // Set first, because the exits below run handler code. From here on, switching the volume on
    // or giving it a mover throws.
    m_bInDestructor = true;
    // Takes the volume off the mover's list, which would otherwise keep a pointer to a destroyed
    // volume.
    CDVolume::DetachMover();
    // An exception that leaves a destructor ends the program, so a refused call from a handler is
    // logged instead.
    try {
        Deactivate();
    } catch (const CDVolumeException& error) {
        *rtl::g_pError << error.what() << endl;
    }
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::SetOwner(const eg::EntityRef& owner) {
    m_owner = owner;
    // The name is kept separately, so that an error can still give it when the owner has gone. A
    // later change of the owner's name is not followed.
    m_sName = owner ? owner->GetName() : EMPTY_STRING;
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::SetActive(bool on) {
    if (on == m_bActive)
        return;
    if (!on) {
        Deactivate();
        return;
    }
    // Switching off doesn't get this far, so it stays possible during destruction.
    RefuseInDestructor();
    m_bActive = true;
    // A volume without a mover, or on a body at rest, counts as static. This overrides an earlier
    // SetStatic.
    m_bStatic = !(m_pMover && m_pMover->IsMoving());
    Enlist();
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::Deactivate() {
    m_bActive = false;
    // Before the exits, since their handler may switch it on again.
    m_pEngine->RemoveVolume(*this);
    // A handler may switch the volume on and off again during an exit. That inner call stops here,
    // or it would clear m_inside while the outer call is still going through it.
    if (std::exchange(m_bSendingExits, true))
        return;

    // A handler may drop the last reference, and this one keeps the volume until the function
    // ends. In the destructor the count has already run out, and a new reference would destroy the
    // volume a second time.
    const fpp<CDVolume> keptAlive = m_bInDestructor ? nullptr : this;
    SendExits();
    m_inside.clear();
    m_bSendingExits = false;
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::SendExits() {
    for (const auto& [phantomId, entity] : m_inside)
        CDVolumeLeaveSender(m_pHandler, entity);
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::SetStatic(bool isStatic) {
    // Enlists again just when the flag really changes on an active volume. On an inactive one the
    // flag is merely stored.
    if (std::exchange(m_bStatic, isStatic) != isStatic && m_bActive) {
        m_pEngine->RemoveVolume(*this);
        Enlist();
    }
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::Enlist() {
    if (m_bStatic)
        m_pEngine->AddStaticVolume(*this);
    else
        m_pEngine->AddMovingVolume(*this);
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::SetMover(const fpp<Mover>& mover) {
    // Detaching comes first even for the same mover, so that no mover lists the volume twice. It
    // also lets an empty mover through during destruction.
    DetachMover();
    if (!mover)
        return;
    RefuseInDestructor();
    m_pMover = mover.Get();
    m_pMover->GetVolumes().push_back(this);
    Invalidate();
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::DetachMover() {
    if (Mover* mover = std::exchange(m_pMover, nullptr)) {
        std::erase(mover->GetVolumes(), this);
        // The local transform stays, but is now read in the world's frame. A box at 1 on an
        // unturned body at 10 stood at 11, and now stands at 1.
        Invalidate();
    }
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::SetLocalTransform(const mt::MatrixAf& transform) {
    m_localTransform = transform;
    Invalidate();
}

template <class Shape, class Mover>
const Shape& CDVolume<Shape, Mover>::GetWorldBox() {
    Rebuild();
    return m_worldBox;
}

template <class Shape, class Mover>
const mt::Box3D& CDVolume<Shape, Mover>::GetWorldBounds() {
    Rebuild();
    return m_worldBounds;
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::Rebuild() {
    if (std::exchange(m_bBoundsValid, true))
        return;
    // While the mover has no valid transform, the local one is used alone, as if there were no
    // mover.
    const bool rides = m_pMover && m_pMover->IsTransformValid();
    m_worldBox = m_localBox.Transformed(rides ? m_pMover->GetTransform() * m_localTransform : m_localTransform);
    m_worldBounds = m_worldBox.GetBounds();
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::Draw3D(dbg::Context& context, bool withContents) {
    const int activeShader = m_inside.empty() ? SHADER_EMPTY : SHADER_OCCUPIED;
    context.AddBox(GetWorldBox(), m_bActive ? activeShader : SHADER_INACTIVE);
    if (!withContents || m_inside.empty())
        return;

    com::qjstring names;
    // An entry without an entity gives an empty line, so there is still one line for each entry.
    for (const auto& [phantomId, entity] : m_inside)
        names += (entity ? entity->GetName() : EMPTY_STRING) + "\n";
    context.AddText(GetWorldBounds().GetCenter(), names, SHADER_NAMES, NAME_SIZE);
}

template <class Shape, class Mover>
void CDVolume<Shape, Mover>::RefuseInDestructor() const {
    if (m_bInDestructor)
        throw CDVolumeException(m_sName);
}

// The member bodies are in this file, and the header declares this instantiation extern. Another
// pair of shape and mover needs its own line here, or it won't link.
template class CDVolume<mt::Obb, ObjMover>;

// Volumes have to be counted objects, because Deactivate takes a counted reference to its own
// volume.
fpp<TriggerVolume> CreateTriggerVolume(const mt::Obb& box, const eg::EntityRef& owner) {
    fpp<TriggerVolume> volume = MakeCounted<TriggerVolume>(box);
    volume->SetOwner(owner);
    return volume;
}

}  // namespace cd2
