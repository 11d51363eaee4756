#pragma once

#include <memory>

#include "actors/trigger_volume.h"
#include "engine/geometry/world_object.h"
#include "engine/kernel/rider.h"
#include "engine/physics/body.h"
#include "engine/runtime/console.h"

namespace eg {

/// A box that rides on its parent, and signals each entry and the last exit. Its scale is half its size.
class SensorActor final : public Rider<StaticActor>,
                          public rtl::BBVarSubscriber,
                          public dbg::User3D,
                          public cd2::ICDVolumeEventHandler {
public:
    QJ_REFLECTED_ENTITY;

    SensorActor();
    ~SensorActor() override;

    bool IsEmpty() const { return !m_bOccupied; }

    void LogObjectInfo(rtl::Log& log) const override;
    bool QueryBox(mt::Box3D& box) const override;
    bool QueryObb(mt::Obb& box) const override;
    void OnHeavyUpdate() override;

    void DrawStateBox(dbg::Context& context) const;

private:
    // Each answers whether a signal of its own was heard.
    bool OnCmdTurnOn(const Signal& message);
    bool OnCmdTurnOff(const Signal& message);
    bool OnCmdBannedOn(const Signal& message);
    bool OnCmdBannedOff(const Signal& message);
    bool OnCmdDangerousOn(const Signal& message);
    bool OnCmdDangerousOff(const Signal& message);
    bool SwitchContent(u32 bit, bool on, const char* signal);

    void OnEnter(EntityRef entity) override;
    void OnLeave(EntityRef entity) override;
    void Notify_TransformChanged() override;
    void OnVariableChanged() override { UpdateDebugVisual(); }

    void ApplyContent();
    void ApplyReactions();
    void Mount();
    void UpdateDebugVisual();

    mt::Vector3 m_vecOrigin;  ///< In the parent's frame.
    mt::Angles m_angles;
    mt::Vector3 m_vecScale{1, 1, 1};
    bool m_bOn = true;
    bool m_bBotEnter = true;
    bool m_bPlayerEnter = true;
    bool m_bUBoxEnter = false;
    com::qjstring m_sContent;  ///< Names of bits to add to its content word.

    bool m_bOccupied = false;
    fpp<cd2::TriggerVolume> m_pVolume;
    mt::MatrixAf m_boxTransform;                      ///< Its box in the world.
    std::unique_ptr<ph::FakeSurface> m_pFakeSurface;  ///< The debug box's.
    fpp<wgd::WGObb> m_pDebugBox;
};

}  // namespace eg
