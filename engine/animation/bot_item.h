#pragma once

#include <array>

#include "binding/counted_ptr.h"
#include "engine/animation/anim_controller.h"

namespace wgd {
class WGObbSet;
}

namespace smd {

/// The speeds of one gait, in units per second.
struct QJSmdSpeedParam {
    float sideways = 0;
    float forward = 0;
    float backward = 0;  ///< Negative.
};

enum class Posture { FLYING = 0, CROUCHED = 1, NORMAL = 2, CLIMBING = 5 };

/// What a model says of the bots that wear it.
class QJSmdBotItem : public hrc::CReferable<QJSmdBotItem> {
public:
    static constexpr u32 WALKS = 0x1;
    static constexpr u32 RUNS = 0x2;
    static constexpr u32 ARMED = 0x4;
    static constexpr u32 FLIES = 0x8;
    static constexpr u32 JUMPS = 0x10;
    static constexpr u32 CLIMBS = 0x20;

    struct SaveBlock {
        u32 flags = 0;
        float height = 0;
        float sitHeight = 0;
        float width = 0;
        float kneeHeight = 0;
        float braking = 0;
        std::array<QJSmdSpeedParam, 12> speeds;  ///< Two for each posture: walking, then running.
    };

    virtual const SaveBlock& GetSaveBlock() const = 0;
    /// Relative to the feet.
    virtual mt::Box3D GetStandBox() const = 0;
    /// Null for a hit box that has no properties of its own.
    virtual const QJSmdHitBoxStaticProp* ObbToHB(u32 hitBox) const = 0;

    bool HasFlag(u32 anyOf) const { return (GetSaveBlock().flags & anyOf) != 0; }
    const QJSmdSpeedParam& GetSpeeds(Posture posture, bool run) const {
        return GetSaveBlock().speeds[2 * static_cast<std::size_t>(posture) + run];
    }
    float GetWalkSpeed() const { return GetSpeeds(Posture::NORMAL, false).forward; }
    float GetRunSpeed() const { return GetSpeeds(Posture::NORMAL, true).forward; }
};

/// Keeps a bot's hit boxes in the world in step with its model. It holds the controller weakly. While it has both
/// the geometry and a controller, the geometry stands in for the set that the model would keep for itself.
class QJSmdObbSet {
public:
    QJSmdObbSet();
    QJSmdObbSet(const QJSmdObbSet&) = delete;
    QJSmdObbSet& operator=(const QJSmdObbSet&) = delete;
    ~QJSmdObbSet();

    void Set(const fpp<wgd::WGObbSet>& geometry);
    void Set(QJSmdBotItem* botItem);
    void Set(QJSmdAnimController* controller);
    void Update(u32 now, const mt::MatrixAf& world);

private:
    void Lend();
    void TakeBack();

    fpp<wgd::WGObbSet> m_geometry;
    hrc::CReference<QJSmdAnimController> m_controller;
};

}  // namespace smd
