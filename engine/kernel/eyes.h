#pragma once

#include "binding/hierarchy.h"
#include "binding/math/shapes.h"
#include "binding/qjstring.h"
#include "engine/kernel/control_command.h"

/// The camera of one frame.
struct CameraRecord {
    bool cut = false;  ///< Not to be blended with the frame before.
    mt::Vector3 position;
    mt::Vector3 listenerPosition;
    mt::Angles angles;
    mt::Obb box;
    float fov = 0;
    float zNear = 0;
    float zFar = 0;
    bool noClip = false;
};

namespace eg {

/// A point of view that the client can look through and send input to.
class Eyes : public hrc::CReferable<Eyes> {
public:
    explicit Eyes(const com::qjstring& name) : m_sEyesName(name) {}

    virtual void Eyes_ProcessControls(const ControlCommand& command) = 0;
    /// Once a frame.
    virtual void UpdateCamera() = 0;

    const CameraRecord& GetCameraRecord() const { return m_camera; }

protected:
    com::qjstring m_sEyesName;
    mt::Vector3 m_vecEyesPosition;
    mt::Angles m_eyesAngles;
    mt::Box3D m_eyesBox;
    float m_fFov = 0;
    float m_fZNear = 0;
    float m_fZFar = 0;
    CameraRecord m_camera;
};

}  // namespace eg
