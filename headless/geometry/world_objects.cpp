/*
 * Supplies the objects that world picks can meet: solid geometry, a single box and a set of hit
 * boxes. Each sets its bounds whenever its placement is given, and tests its exact shape in
 * PickShape. The classes stay private to this place, and other code gets them from the creating
 * functions at the end.
 */
#include "engine/collision/cd_engine.h"
#include "headless/geometry/geometry.h"
#include "headless/geometry/pickable.h"

namespace headless {
namespace {

constexpr int NO_MATERIAL = -1;
constexpr int NO_HIT_BOX = -1;

class SolidObject final : public WorldObject<wgd::WGObject> {
public:
    explicit SolidObject(const fpp<cd2::CDPhantom>& phantom) : WorldObject(phantom->GetEntity()), m_pPhantom(phantom) {
        SetBounds(phantom->GetWorldBox());
    }

private:
    bool PickShape(const WorldPick& pick, wgd::WGIntersectPoint& hit) const override {
        // The material is asked first, so a refused one costs no geometry test and leaves `hit` as
        // it was.
        if (!pick.Accepts(m_pPhantom->GetMaterial()) || !m_pPhantom->Pick(pick.from, pick.ray, hit))
            return false;
        hit.hitBox = NO_HIT_BOX;
        return true;
    }

    fpp<cd2::CDPhantom> m_pPhantom;
};

class BoxObject final : public WorldObject<wgd::WGObb> {
public:
    using WorldObject::WorldObject;

    void SetTransform(const mt::MatrixAf& box) override {
        m_box = mt::Obb(box);
        SetBounds(m_box.GetBounds());
    }
    void SetMaterial(int material) override { m_iMaterial = material; }

private:
    bool PickShape(const WorldPick& pick, wgd::WGIntersectPoint& hit) const override {
        // The box cannot be hit until SetMaterial has given it a material.
        return m_iMaterial != NO_MATERIAL && PickBox(pick, m_box, m_iMaterial, NO_HIT_BOX, hit);
    }

    mt::Obb m_box;
    int m_iMaterial = NO_MATERIAL;
};

/// Only its bounds follow the model; a box is brought into the world when a pick comes near.
class HitBoxSet final : public WorldObject<wgd::WGObbSet> {
public:
    using WorldObject::WorldObject;

    void Vorn_SetInfo(std::span<const mt::Obb> boxes, const mt::MatrixAf& world) override {
        m_boxes.assign(boxes.begin(), boxes.end());
        m_modelBounds = {};
        for (const mt::Obb& box : m_boxes)
            m_modelBounds.Extend(box.GetBounds());
        // Only the address is kept, so the matrix must outlive its use here. The boxes are copied,
        // and their span may go away after the call.
        m_pModelMatrix = &world;
        Vorn_Update();
    }

    void Vorn_SetPhysMaterials(const std::vector<com::qjstring>& names) override {
        m_materials.clear();
        for (const com::qjstring& name : names)
            m_materials.push_back(m_pWorld->GetMatServer().FindMaterial(name));
    }

    void Vorn_Update() override {
        // Before Vorn_SetInfo there is no matrix to follow.
        if (!m_pModelMatrix)
            return;
        m_toWorld = *m_pModelMatrix;
        SetBounds(m_modelBounds.Transformed(m_toWorld));
    }

private:
    int GetMaterial(std::size_t box) const {
        // The last material serves all boxes beyond the list: with 2 materials, box 5 takes index
        // min(5, 1) = 1.
        return m_materials.empty() ? NO_MATERIAL : m_materials[std::min(box, m_materials.size() - 1)];
    }

    bool PickShape(const WorldPick& pick, wgd::WGIntersectPoint& hit) const override {
        bool found = false;
        for (std::size_t i = 0; i < m_boxes.size(); ++i) {
            // The search goes on after a hit, since a later box may be nearer. An empty box is
            // skipped but keeps its index, so the reported number matches the order given to
            // Vorn_SetInfo.
            if (!m_boxes[i].empty)
                found |= PickBox(pick, m_boxes[i].Transformed(m_toWorld), GetMaterial(i), static_cast<int>(i), hit);
        }
        return found;
    }

    std::vector<mt::Obb> m_boxes;
    std::vector<int> m_materials;
    mt::Box3D m_modelBounds;
    const mt::MatrixAf* m_pModelMatrix = nullptr;
    mt::MatrixAf m_toWorld;
};

}  // namespace

fpp<wgd::WGObject> CreateSolidObject(const fpp<cd2::CDPhantom>& phantom) { return MakeCounted<SolidObject>(phantom); }

}  // namespace headless

fpp<wgd::WGObb> wgd::WGObb::Create(const eg::EntityRef& entity) { return MakeCounted<headless::BoxObject>(entity); }

fpp<wgd::WGObbSet> wgd::WGObbSet::Create(const eg::EntityRef& entity) {
    return MakeCounted<headless::HitBoxSet>(entity);
}
