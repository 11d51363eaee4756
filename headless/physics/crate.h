#pragma once

#include "engine/geometry/world_object.h"
#include "engine/kernel/base_creature.h"
#include "headless/geometry/material_server.h"
#include "headless/physics/crate_body.h"

namespace headless {

/// A box that falls and can be pushed. Its "origin" is its centre. It hurts what it falls on.
///
/// A usable one cannot be pushed by the player. It tells its script handlers "OnFocusIn", "OnUsePress",
/// "OnUseRelease" and "OnFocusOut" instead, each with the user.
class Crate final : public eg::BaseActor, public eg::Usable {
public:
    QJ_REFLECTED_ENTITY;

    struct Settings {
        mt::Vector3 center;
        mt::Vector3 size{1, 1, 1};
        float mass = 10;
        com::qjstring material = MaterialServer::DEFAULT;
        bool usable = false;
    };

    Crate();
    explicit Crate(const Settings& settings);

    bool QueryBox(mt::Box3D& box) const override;
    ph::DBodyAbstr* QueryPhysBody() override { return &m_body; }

    void OnHeavyUpdate() override;
    void OnLightUpdate() override;
    void TimeTick() override;
    void BinarySerialize(io::MemArchive& archive) override;

    void UsePress(eg::BaseCreature& user) override { Tell("OnUsePress", user); }
    void UseRelease(eg::BaseCreature& user) override { Tell("OnUseRelease", user); }
    void FocusIn(eg::BaseCreature& user) override { Tell("OnFocusIn", user); }
    void FocusOut(eg::BaseCreature& user) override { Tell("OnFocusOut", user); }

private:
    void FollowBody();
    void Strike(const ph::DCrateBody::Landing& landing);
    void Tell(const char* handler, eg::BaseCreature& user);

    mt::Vector3 m_vecOrigin;
    mt::Vector3 m_vecSize;
    float m_fMass;
    com::qjstring m_sMaterial;
    bool m_bUsable;

    int m_iMaterial = 0;
    ph::DCrateBody m_body;
    fpp<wgd::WGObb> m_pPickBox;
};

}  // namespace headless
