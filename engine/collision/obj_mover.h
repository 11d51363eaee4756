#pragma once

#include <vector>

#include "binding/counted_ptr.h"
#include "binding/math/matrix.h"

namespace cd2 {

class CDVolumeAbstr;
using CDPtrVolumeVector = std::vector<CDVolumeAbstr*>;

/// A physics body's frame, as the trigger volumes that ride on the body see it.
class ObjMover final : public CountedObject {
public:
    enum class Motion { STATIC = 0, MOVING = 2 };

    explicit ObjMover(Motion motion = Motion::STATIC) : m_motion(motion) {}
    /// Lets go of its volumes.
    ~ObjMover() override;

    /// The volumes follow.
    void SetTransform(const mt::MatrixAf& toWorld);
    const mt::MatrixAf& GetTransform() const { return m_toWorld; }
    /// False until it is first placed.
    bool IsTransformValid() const { return m_bTransformValid; }
    bool IsMoving() const { return m_motion == Motion::MOVING; }

    /// Each volume enters and strikes itself.
    CDPtrVolumeVector& GetVolumes() { return m_volumes; }

private:
    mt::MatrixAf m_toWorld;
    CDPtrVolumeVector m_volumes;
    Motion m_motion;
    bool m_bTransformValid = false;
};

}  // namespace cd2
