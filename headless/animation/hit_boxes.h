#pragma once

#include "engine/geometry/world_object.h"
#include "headless/animation/skeleton.h"

namespace headless {

/// Puts a creature's hit boxes where world picks meet them: into a set that it has been lent, or else its own.
class HitBoxes {
public:
    /// Both outlive it.
    HitBoxes(eg::Entity& owner, const Skeleton& skeleton);
    HitBoxes(const HitBoxes&) = delete;
    HitBoxes& operator=(const HitBoxes&) = delete;
    ~HitBoxes() { GetSet().Turn(false); }

    /// Takes up a change to the skeleton.
    void Rebuild();
    void Place(const mt::MatrixAf& toWorld);
    void Turn(bool on);
    bool IsOn() const { return m_bOn; }

    void Borrow(const fpp<wgd::WGObbSet>& set);
    /// Does nothing for a set that it does not use.
    void GiveBack(const fpp<wgd::WGObbSet>& set);

private:
    wgd::WGObbSet& GetSet() const { return m_borrowed ? *m_borrowed : *m_own; }

    const Skeleton& m_skeleton;
    mt::MatrixAf m_toWorld;
    fpp<wgd::WGObbSet> m_own;
    fpp<wgd::WGObbSet> m_borrowed;
    bool m_bOn = true;
};

}  // namespace headless
