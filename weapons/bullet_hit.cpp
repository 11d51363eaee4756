// What happens when a bullet meets something.

#include <algorithm>

#include "binding/math/random.h"
#include "engine/animation/animated_mesh.h"
#include "engine/kernel/base_creature.h"
#include "engine/physics/body.h"
#include "engine/runtime/console.h"
#include "weapons/bullet.h"
#include "weapons/bullet_hit_data.h"
#include "weapons/weapon_material.h"

namespace mvx {
namespace {

const rtl::QJBBVar dm_uboxBullet("dm_uboxBullet", "2.5", "D", "Allow to tweak impulse applied to uboxes from bullets");

/// The content bits of what a bullet can hit: level geometry, creatures, rag dolls and crates among them.
constexpr u32 HITTABLE_CONTENT = 0x200bdf;

/// From 0 up to, but never, 1.
double DrawChance() { return mt::g_Rnd.rand() * 0x1p-32; }

void LogMissingMaterial(const wgd::WGIntersectPoint& hit, const char* label) {
    QJOutput& log = *rtl::g_pError;
    log << label << ": " << (hit.entity ? hit.entity->GetObjectString() : "<no entity>")
        << ", does not have physic material!!! ";
    if (const WGMaterial* shader = wgd::WGEngine::Get().GetMatServer().GetMaterial(hit.materialIndex))
        log << "Shader: " << shader->name << endl;
    else
        log << " (no shader)" << endl;
}

eg::EntityRef FindBodyPart(const wgd::WGIntersectPoint& hit) {
    auto* holder = hit.entity.As<eg::AnimatedMeshHolder>();
    eg::Entity* part = holder ? holder->GetAnimatedMesh().GetBodyPartByHitBox(static_cast<u32>(hit.hitBox)) : nullptr;
    return part ? part : hit.entity;
}

}  // namespace

eg::WGActorIDnMaskSkipper Bullet::MakeFilter() const { return {m_issuer, 0, HITTABLE_CONTENT}; }

/// True: one of them stopped it.
bool Bullet::ProcessHitsAlong(const mt::Vector3& from, const mt::Vector3& motion) {
    static std::vector<wgd::WGIntersectPoint> s_hits;  // Shared: no handler can make another bullet step.
    const eg::WGActorIDnMaskSkipper filter = MakeFilter();
    if (!wgd::WGEngine::Get().DirRayPickLong(from, motion, s_hits, &filter))
        return false;
    // The search ends at the first hit that stops the bullet, so nothing after it in the list is
    // touched or reported.
    const bool stopped = std::any_of(s_hits.begin(), s_hits.end(), [&](const wgd::WGIntersectPoint& hit) {
        return hit.physOwner && ProcessHit(hit, motion);
    });
    // The vector outlives this call, so it is emptied to carry no hit over into the next step.
    s_hits.clear();
    return stopped;
}

// Draws on the material twice: first for whether the bullet touches the thing at all, then for
// whether it goes on through it. Only a touch pushes the body, costs power and is dispatched.
bool Bullet::ProcessHit(const wgd::WGIntersectPoint& hit, const mt::Vector3& motion) {
    if (hit.entity == m_lastHit)
        return false;
    // Set before the tests below, so a thing that was missed by chance is not tried again at its
    // next hit, be it in this step or a later one, until the bullet has met something else.
    m_lastHit = hit.entity;
    if (!CheckHitMaterial(hit, "Rocket shot"))
        return false;
    const bool touched = DrawChance() < hit.physMaterial->hitChance;
    ph::DBodyAbstr* body = touched ? ph::FindBodyAt(hit) : nullptr;
    if (!body)
        return false;

    const mt::Vector3 direction = motion.Normalized();
    // Must come before TryToPenetrate, which lowers the m_fPower that scales this impulse.
    const mt::Vector3 impulse = Push(*body, hit, direction);
    const bool stopped = !TryToPenetrate(*hit.physMaterial);
    if (stopped)
        ReportHit(hit, direction, impulse);
    // Sent for a bullet that goes through as well, whereas the script hears only of the hit that
    // stops it, and hears of it before this.
    eg::GetIntersectDispatcher().Dispatch({.source = this, .target = hit.entity, .hit = &hit, .impulse = impulse});
    return stopped;
}

bool Bullet::CheckHitMaterial(const wgd::WGIntersectPoint& hit, const char* label) {
    // Weapon materials do not count, so bullets pass through the hit boxes that WProcessor makes,
    // which have such a material.
    if (hit.physMaterial)
        return !IsWeaponMaterial(hit.physMaterial->name);
    LogMissingMaterial(hit, label);
    return false;
}

/// Returns the impulse of the hit, which a living bot is spared.
mt::Vector3 Bullet::Push(ph::DBodyAbstr& body, const wgd::WGIntersectPoint& hit, const mt::Vector3& direction) const {
    const auto* creature = hit.entity.As<eg::BaseCreature>();
    // Mass 0.01, speed 800 and full power give an impulse of 8 to a creature and, with the console
    // variable at 2.5, of 20 to anything else.
    const float factor = creature ? 1.0f : dm_uboxBullet.GetFloat();
    const mt::Vector3 impulse = direction * m_fMass * m_fSpeed * m_fPower * factor;
    if (!creature || creature->IsHero() || creature->IsDead())
        body.AddImpulseAtPoint(impulse, hit.point);
    return impulse;
}

bool Bullet::TryToPenetrate(const WGPhysMaterial& material) {
    // The loss adds up over everything touched: at 0.4 each, the power goes from 1 to 0.6, 0.2 and
    // -0.2, and the third thing stops the bullet whatever its penetration chance.
    m_fPower -= material.absorption;
    return m_fPower > 0 && DrawChance() <= material.penetrationChance;
}

void Bullet::ReportHit(const wgd::WGIntersectPoint& hit, const mt::Vector3& direction, const mt::Vector3& impulse) {
    if (!m_pLuaLink)
        return;
    BulletHitData data;
    data.origin = hit.point;
    data.normal = mt::DirectionToAngles(hit.normal);
    data.bulletDir = mt::DirectionToAngles(direction);
    data.impulse = impulse;
    data.target = hit.entity;
    data.bodyPart = FindBodyPart(hit);
    data.physMaterial = hit.physMaterial->name;
    CallScript("OnHit", hit.point, impulse);
    CallScript("OnHit2", data);
}

}  // namespace mvx
