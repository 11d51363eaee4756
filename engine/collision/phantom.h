#pragma once

#include <optional>
#include <span>

#include "binding/counted_ptr.h"
#include "binding/object_reference.h"
#include "engine/collision/contacts.h"
#include "engine/collision/mesh.h"

namespace cd2 {

class CDEngine;

/// An entity's solid shape in the collision world. Queries find it while it is on.
class CDPhantom : public CountedObject {
public:
    struct Statistics {
        u32 phantomTests = 0;
    };
    static Statistics g_phStats;

    /// Each starts off, at the origin. `material` is an index for WGMatServer.
    static fpp<CDPhantom> CreateMesh(const eg::EntityRef& entity, std::span<const mt::Face> faces, int material);
    static fpp<CDPhantom> CreateBox(const eg::EntityRef& entity, const mt::Box3D& box, int material);
    /// A box to stand on: a segment that starts on it and heads inward meets it.
    static fpp<CDPhantom> CreateBlock(const eg::EntityRef& entity, const mt::Box3D& box, int material);
    static fpp<CDPhantom> CreateSphere(const eg::EntityRef& entity, const mt::Sphere3D& sphere, int material);
    ~CDPhantom() override;

    void Turn(bool on);
    bool IsOn() const { return m_gridSlot.has_value(); }
    /// A rotation and a translation. Under one that is not finite no query finds the phantom.
    void SetTransform(const mt::MatrixAf& toWorld);
    /// Gives a phantom made by `CreateBox` another size.
    void SetBox(const mt::Box3D& box);

    /// The content bits that it stops: a body whose entity has any other passes. Picks and volumes do not care.
    void SetFilter(u32 filter) { m_uiFilter = filter; }
    u32 GetFilter() const { return m_uiFilter; }

    /// Later phantoms have higher ones.
    u32 GetId() const { return m_uiId; }
    const eg::EntityRef& GetEntity() const { return m_entity; }
    int GetMaterial() const { return m_iMaterial; }
    const mt::Box3D& GetWorldBox() const { return m_worldBox; }
    const mt::MatrixAf& GetTransform() const { return m_toWorld; }
    const mt::MatrixAf& GetWorldToPhantom() const { return m_fromWorld; }

    bool IsEmpty() const { return m_meshes.empty() && m_spheres.empty(); }
    std::span<const CDMesh> GetMeshes() const { return m_meshes; }
    std::span<const CDSphere> GetSpheres() const { return m_spheres; }
    /// Whether it is a box around that point of its own frame. A mesh has no inside.
    bool Encloses(const mt::Vector3& point) const { return m_form != Form::FREE && m_localBox.Contains(point); }

    /// Fills `contact` if the segment meets it sooner than `contact` says.
    bool Pick(const mt::Vector3& from, const mt::Vector3& ray, mt::PointInfo& contact) const;
    bool Touches(const mt::Obb& box) const;

private:
    enum class Form { FREE, BOX, BLOCK };

    CDPhantom(const eg::EntityRef& entity, int material);
    void AddMeshes(std::span<mt::Face> faces);
    void UpdateWorldBox();

    fpp<CDEngine> m_pEngine;
    u32 m_uiId;
    eg::EntityRef m_entity;
    int m_iMaterial;
    u32 m_uiFilter = 0xFFFFFFFF;
    Form m_form = Form::FREE;
    std::vector<CDMesh> m_meshes;
    std::vector<CDSphere> m_spheres;
    mt::Box3D m_localBox;
    mt::Box3D m_worldBox;
    mt::MatrixAf m_toWorld;
    mt::MatrixAf m_fromWorld;
    bool m_bPlaced = true;  ///< Its transform can be undone.
    std::optional<u32> m_gridSlot;
};

/// Chooses the phantoms that take part in a query.
class CDUserAbstr {
public:
    virtual ~CDUserAbstr() = default;

    virtual bool IsUse(const CDPhantom& phantom) const = 0;
};

/// Chooses phantoms by what they belong to, and may leave one out.
class CDUsualUser : public CDUserAbstr {
public:
    // The bits of the mask.
    static constexpr u32 USE_GEOMETRY = 1;
    static constexpr u32 USE_OBJECTS = 2;  ///< Whatever is neither of the others.
    static constexpr u32 USE_CREATURES = 4;

    explicit CDUsualUser(u32 mask, const CDPhantom* skipped = nullptr) : m_uiMask(mask), m_pSkipped(skipped) {}

    bool IsUse(const CDPhantom& phantom) const override;

private:
    u32 m_uiMask;
    const CDPhantom* m_pSkipped;
};

}  // namespace cd2
