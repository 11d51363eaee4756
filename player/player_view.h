#pragma once

#include <queue>

#include "player/armed_creature.h"

namespace mvx {

/// The player's camera: at the eye, with recoil, bobbing and smoothing; or behind the player; or around it.
class PlayerView : public ArmedCreature {
public:
    QJ_REFLECTED_ENTITY;

    /// Kicks wait in line: each first-person frame takes one.
    void AddRecoil(const mt::Angles& kick) override { m_recoilQueue.push(kick); }

    void UpdateCamera() override;
    const mt::Vector3& GetCameraPosition() override { return m_vViewOrigin; }
    const mt::Angles& GetCameraAngles() override { return m_vViewAngles; }
    void OnHeavyUpdate() override;

protected:
    void OnLand() override;

private:
    using RecoilQueue = std::queue<mt::Angles>;

    void PlaceFirstPersonCamera(float seconds);
    void DecayRecoil(float seconds);
    void TakeRecoilKick();
    void UpdateViewBob();
    float GetWaterScreenOffset(float eyeHeight) const;
    float UpdateAfterJumpEye(float seconds);
    void SmoothEyeHeight(float seconds);

    void PlaceChaseCamera(float seconds);
    void PlaceOrbitCamera();

    static int Lua_AddRecoil(lua_State* state);

    float m_fTimeDempf = 0;    ///< Seconds in which the recoil still fades.
    mt::Angles m_vPrevAngles;  ///< The recoil that is on the view now.
    mt::Angles m_vViewAngles;
    mt::Vector3 m_vViewOrigin;
    mt::Vector3 m_vecPrevView;  ///< Where the camera was a frame ago.
    float m_fFric = 0;          ///< The share of its way that the chase camera last made up.
    RecoilQueue m_recoilQueue;
    float m_fAfterFallingTimer = 0;  ///< Seconds left of the dip after a landing.
};

}  // namespace mvx
