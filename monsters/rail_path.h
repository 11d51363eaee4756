#pragma once

#include <optional>
#include <vector>

#include "binding/archive.h"
#include "binding/timer.h"
#include "engine/runtime/curves.h"

namespace ai {
class IToAI;
}

namespace mvx {

/// A closed curve through way points, along which a monster rides. It keeps its own clock.
class CRailPath final : public helpers::CTimeUser {
public:
    /// Replaces the way points by those of a list of names. The distance travelled carries over.
    void LoadWayPoints(const com::qjstring& names, const ai::IToAI& ai);
    std::size_t GetPointCount() const { return m_vecPoints.size(); }

    /// Moves on by the time since the last call and returns the point reached; without a path, the origin.
    mt::Vector3 GetPosition(float speed, u32 now);

    void BinarySerialize(io::MemArchive& archive);

private:
    bool HasLoop() const { return m_vecPoints.size() >= 2; }
    void BuildCurve();

    std::optional<mt::QJCatmullRomInterpolator> m_interpolator;  ///< Built on first use.
    std::vector<mt::Vector3> m_vecPoints;
    std::vector<mt::Vector3> m_vecControl;  ///< The way points, then the first two again.
    float m_fDistance = 0;                  ///< Along the loop.
    float m_fLength = 0;

    // These only pass through saves.
    u32 m_uiWayPoint = 0;
    io::Padding<16> m_Compass;
    mt::Vector3 m_vecDirection;
    u32 m_uiCurrent = 0;
    u32 m_uiNext = 0;
};

}  // namespace mvx
