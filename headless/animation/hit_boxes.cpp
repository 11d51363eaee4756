/*
 * Pushes a skeleton's shapes, material, placement and on state into whichever set is in use, so
 * each swap of sets needs a full Rebuild.
 */
#include "headless/animation/hit_boxes.h"

#include "engine/kernel/entity.h"

namespace headless {

HitBoxes::HitBoxes(eg::Entity& owner, const Skeleton& skeleton)
    : m_skeleton(skeleton), m_own(wgd::WGObbSet::Create(&owner)) {
    Rebuild();
}

void HitBoxes::Rebuild() {
    wgd::WGObbSet& set = GetSet();
    set.Vorn_SetInfo(m_skeleton.GetShapes(), m_toWorld);
    set.Vorn_SetPhysMaterials({m_skeleton.GetMaterial()});
    set.Vorn_Update();
    set.Turn(m_bOn);
}

void HitBoxes::Place(const mt::MatrixAf& toWorld) {
    if (std::exchange(m_toWorld, toWorld) != toWorld)
        GetSet().Vorn_Update();
}

void HitBoxes::Turn(bool on) {
    m_bOn = on;
    GetSet().Turn(on);
}

void HitBoxes::Borrow(const fpp<wgd::WGObbSet>& set) {
    // Has to come before the swap: afterwards GetSet no longer reaches the old set, which would
    // stay on. An empty `set` leads back to m_own.
    GetSet().Turn(false);
    m_borrowed = set;
    Rebuild();
}

void HitBoxes::GiveBack(const fpp<wgd::WGObbSet>& set) {
    if (set == m_borrowed)
        Borrow({});
}

}  // namespace headless
