/*
 * Makes phantoms from faces, boxes or spheres and keeps their place in the engine's grid up to
 * date. The factories set up the shape and its local box, from which UpdateWorldBox derives the
 * box that the grid uses. They leave the phantom out of the grid until Turn puts it in. From then
 * on each change of transform or box moves its slot as well.
 */
#include "engine/collision/phantom.h"

#include "engine/collision/cd_engine.h"
#include "engine/kernel/entity.h"
#include "headless/collision/halving.h"
#include "headless/collision/spatial_grid.h"

namespace cd2 {
namespace {

bool IsFinite(const mt::Face& face) {
    return face.vertices[0].IsFinite() && face.vertices[1].IsFinite() && face.vertices[2].IsFinite();
}

}  // namespace

CDPhantom::Statistics CDPhantom::g_phStats;

// The id is taken from m_pEngine, so that member has to be initialised before m_uiId.
CDPhantom::CDPhantom(const eg::EntityRef& entity, int material)
    : m_pEngine(CDEngine::GetCDEngine()), m_uiId(m_pEngine->TakePhantomId()), m_entity(entity), m_iMaterial(material) {}

// The grid was given a reference to this object, so the slot must go before the object does.
CDPhantom::~CDPhantom() { Turn(false); }

fpp<CDPhantom> CDPhantom::CreateMesh(const eg::EntityRef& entity, std::span<const mt::Face> faces, int material) {
    std::vector<mt::Face> finite;
    // A single vertex that is not finite would spoil the bounds of the whole mesh, so its face is
    // left out. If none remain, the phantom has no meshes.
    std::copy_if(faces.begin(), faces.end(), std::back_inserter(finite), IsFinite);

    fpp<CDPhantom> phantom = new CDPhantom(entity, material);
    if (!finite.empty())
        phantom->AddMeshes(finite);
    phantom->UpdateWorldBox();
    return phantom;
}

fpp<CDPhantom> CDPhantom::CreateBox(const eg::EntityRef& entity, const mt::Box3D& box, int material) {
    fpp<CDPhantom> phantom = new CDPhantom(entity, material);
    phantom->m_form = Form::BOX;
    phantom->m_meshes.emplace_back(box);
    phantom->m_localBox = box;
    phantom->UpdateWorldBox();
    return phantom;
}

fpp<CDPhantom> CDPhantom::CreateBlock(const eg::EntityRef& entity, const mt::Box3D& box, int material) {
    fpp<CDPhantom> phantom = CreateBox(entity, box, material);
    phantom->m_form = Form::BLOCK;
    return phantom;
}

fpp<CDPhantom> CDPhantom::CreateSphere(const eg::EntityRef& entity, const mt::Sphere3D& sphere, int material) {
    fpp<CDPhantom> phantom = new CDPhantom(entity, material);
    CDSphere& primitive = phantom->m_spheres.emplace_back();
    primitive.sphere = sphere;
    phantom->m_localBox = primitive.bounds = mt::Box3D(sphere);
    phantom->UpdateWorldBox();
    return phantom;
}

// Halves the faces until each part fits one mesh, so a large input becomes several meshes,
// numbered in the order in which they are added here. Halve reorders the span, which is why
// CreateMesh passes its own copy.
void CDPhantom::AddMeshes(std::span<mt::Face> faces) {
    if (faces.size() <= CDMesh::MAX_FACES) {
        m_localBox.Extend(m_meshes.emplace_back(faces).bounds);
        return;
    }
    const auto [first, second] = headless::Halve(faces, std::identity());
    AddMeshes(first);
    AddMeshes(second);
}

void CDPhantom::Turn(bool on) {
    // Without this a second call to switch on would insert the phantom twice, and one to switch
    // off would use an empty slot.
    if (on == IsOn())
        return;
    headless::SpatialGrid<CDPhantom>& cells = m_pEngine->GetGrid().GetCells();
    if (on) {
        m_gridSlot = cells.Insert(*this, m_worldBox);
    } else {
        cells.Remove(*m_gridSlot);
        m_gridSlot.reset();
    }
}

void CDPhantom::SetTransform(const mt::MatrixAf& toWorld) {
    const std::optional<mt::MatrixAf> fromWorld = toWorld.Inverse();
    m_toWorld = toWorld;
    // A matrix without an inverse leaves the phantom unplaced. The default matrix only fills the
    // member, and UpdateWorldBox, which reads m_bPlaced and so must come last, gives the phantom
    // the impossible box.
    m_fromWorld = fromWorld.value_or(mt::MatrixAf());
    m_bPlaced = fromWorld.has_value();
    UpdateWorldBox();
}

void CDPhantom::SetBox(const mt::Box3D& box) {
    if (m_form == Form::FREE || box == m_localBox)
        return;
    // The mesh and m_localBox must change together, because Pick reads the box while Touches goes
    // through the mesh's faces.
    m_meshes.front().SetBox(box);
    m_localBox = box;
    UpdateWorldBox();
}

void CDPhantom::UpdateWorldBox() {
    m_worldBox = m_bPlaced ? m_localBox.Transformed(m_toWorld) : mt::Box3D::g_impossible;
    if (m_gridSlot)
        m_pEngine->GetGrid().GetCells().Move(*m_gridSlot, m_worldBox);
}

bool CDUsualUser::IsUse(const CDPhantom& phantom) const {
    const eg::EntityRef& entity = phantom.GetEntity();
    // Something without an entity counts as an object, and an entity that has both geometry and
    // creature content counts as geometry.
    u32 kind = USE_OBJECTS;
    if (entity && entity->HasContent(eg::EF_GEOMETRY))
        kind = USE_GEOMETRY;
    else if (entity && entity->HasContent(eg::EF_CREATURE))
        kind = USE_CREATURES;
    return &phantom != m_pSkipped && (m_uiMask & kind) != 0;
}

}  // namespace cd2
