#pragma once

#include "creatures/creature2.h"

/// The least that a creature can be: it has no body, and stays where it is put. Scripts spawn it as
/// "PlainCreature".
class PlainCreature final : public mvx::Creature2 {
public:
    QJ_REFLECTED_ENTITY;

    bool QueryBox(mt::Box3D& box) const override {
        box = VO_GetBox();
        return !box.IsEmpty();
    }
    ph::DBodyAbstr* QueryPhysBody() override { return nullptr; }
    vm::VisualObject* QueryVisualObject() override { return this; }
    eg::Movable* QueryMovable() override { return nullptr; }
    void SetPositionAndAngles(const mt::Vector3& position, const mt::Angles& angles) override {
        Creature2::SetPositionAndAngles(position, angles);
        m_vecOrigin = position;
    }

    /// Makes it of the hero's kind, without making it the level's hero.
    void PassForHero() { m_kind = Kind::HERO; }
    const wgd::WGIntersectPoint& GetGroundPoint() const { return m_groundPoint; }
};
