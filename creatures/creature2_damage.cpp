/*
 * Collects damage during a tick and hands it to the script at the end of TimeTick. ApplyDamage
 * only copies into m_damageQueue; ProcessDamageQueue later finds the body region, sets a factor
 * and a body part, and fires "OnApplyDamage" for each entry it can weigh. Health is not touched
 * here, since the script settles the cost. Entries are handled in order of arrival.
 */
#include "creatures/creature2.h"

namespace mvx {
namespace {

/// The body regions, in the order of a bot file's damage factors.
const com::qjstring PhantomNameTable[] = {"PH_TORSO",   "PH_HEAD",   "PH_LLEG",     "PH_LFOOT", "PH_RLEG",
                                          "PH_RFOOT",   "PH_LHAND",  "PH_LARM",     "PH_RHAND", "PH_RARM",
                                          "PH_STOMACH", "PH_PELVIS", "PH_CRITICAL", "PH_ARMOR", "PH_EXPLODE"};
// Index of "PH_EXPLODE", the last of the 15 names above, so it must move along with the table.
constexpr u32 REGION_EXPLODE = 14;

/// Without a limit, a handler that answers each damage with another would never let the tick end.
constexpr std::size_t MAX_DAMAGE_PER_TICK = 1000;

// Radius and strength that FindHitRegion passes for every blow, whatever its amount.
constexpr float BLOW_RADIUS = 0.1f;
constexpr float BLOW_STRENGTH = 1;

const com::qjstring DEFAULT_HIT_MATERIAL = physmat::MAT_BASE_MEAT;

}  // namespace

// The hit material is updated at once, even for damage that the full queue drops, so
// GetLastHitMaterial need not wait for the tick.
void Creature2::ApplyDamage(const eg::Damage* damage) {
    if (!damage)
        return;
    if (m_damageQueue.size() < MAX_DAMAGE_PER_TICK)
        m_damageQueue.push_back(*damage);
    else
        m_bDamageDropped = true;

    const smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim();
    // A hit box of 0 or below keeps the material of the hit before, and the default steps in only
    // if there is none.
    if (controller && damage->hitBox > 0)
        m_sLastHitMaterial = controller->GetIntersectMaterialByHitBoxIndex(static_cast<u32>(damage->hitBox));
    if (m_sLastHitMaterial.empty())
        m_sLastHitMaterial = DEFAULT_HIT_MATERIAL;
}

// Turns an impact into ordinary damage, so it waits in the same queue and counts towards the same
// limit.
void Creature2::OnHit(const eg::Hit& hit) {
    eg::Damage damage;
    damage.type = eg::DAMAGE_IMPACT;
    damage.amount = hit.amount;
    damage.material = hit.material;
    damage.crushing = hit.crushing;
    ApplyDamage(&damage);
}

bool Creature2::HitTest(const mt::Sphere3D& sphere) {
    mt::Box3D box;
    return QueryBox(box) && box.Intersects(sphere);
}

// Walks by index and reads the size anew each time, because a push_back from a handler may move
// the storage. With 3 entries queued, one that a handler adds lands at position 3 and is still
// processed in this tick.
void Creature2::ProcessDamageQueue() {
    // Handlers may add to the queue.
    for (std::size_t position = 0; position < m_damageQueue.size(); ++position)
        ProcessDamage(m_damageQueue[position]);
    // Emptied only after the loop, so entries already handled still count towards the limit and
    // the loop must end.
    m_damageQueue.clear();
    if (std::exchange(m_bDamageDropped, false))
        *rtl::g_pWarning << "Too much damage in one tick for '" << GetName() << "', the rest is dropped" << endl;
}

// Takes a copy, which stays valid if the queue grows during the event. Without a mesh model the
// damage is dropped silently; with one, FindHitRegion can rely on the model instance.
void Creature2::ProcessDamage(eg::Damage damage) {
    const MeshModel* model = GetMeshModel();
    if (!model)
        return;
    const u32 region = FindHitRegion(damage);
    m_sLastHitMaterial = model->GetHitBoxMaterial(damage.hitBox, EMPTY_STRING);
    // A hit box's own factor wins, and the region is consulted only when there is none.
    if (WeighByHitBox(damage) || WeighByRegion(damage, region)) {
        FireScriptEvent("OnApplyDamage", damage);
    } else {
        *rtl::g_pWarning << "Unknown phantom index '" << region << "' on bot " << GetName() << " with bot name '"
                         << GetBotName() << "' when hit" << endl;
    }
}

u32 Creature2::FindHitRegion(const eg::Damage& damage) {
    const u32 region = m_animatedMesh.GetModelInstance()->PhantomHitTest(
        damage.hitBox, damage.point, damage.impulse, BLOW_RADIUS, BLOW_STRENGTH, mt::Matrix4::From(m_matWorld),
        damage.type, eg::g_pTimeManager->GetTime());
    // A negative hit box stands for damage that struck no particular box. The test above runs all
    // the same, and only its answer is replaced.
    return damage.hitBox < 0 ? REGION_EXPLODE : region;
}

/// False unless the hit box has a factor of its own. Without a skeleton to name its bone, the body part stays unnamed.
bool Creature2::WeighByHitBox(eg::Damage& damage) const {
    const smd::QJSmdHitBoxStaticProp* hitBox =
        m_botItem ? m_botItem->ObbToHB(static_cast<u32>(damage.hitBox)) : nullptr;
    if (!hitBox)
        return false;
    // A factor of 0 counts as 1, and the hit box still takes precedence over the region.
    damage.factor = hitBox->damageFactor == 0 ? 1 : hitBox->damageFactor;
    const smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim();
    damage.bodyPart = controller ? controller->GetModel().GetBoneName(hitBox->boneIndex) : com::qjstring();
    return true;
}

/// False for a region that does not exist.
bool Creature2::WeighByRegion(eg::Damage& damage, u32 region) const {
    // Regions 0 to 14 pass. Only the name table is checked, so damageFactors needs an entry for
    // each of its names.
    if (region >= std::size(PhantomNameTable))
        return false;
    damage.factor = m_constData ? m_constData->damageFactors[region] : 1;
    damage.bodyPart = PhantomNameTable[region];
    return true;
}

}  // namespace mvx
