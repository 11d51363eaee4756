/*
 * Turns a list of way-point names into a closed curve and moves along it at a given speed.
 * LoadWayPoints gathers the points and drops the old curve; the next GetPosition builds the new
 * one and its length, then advances the distance by the clock's last step. Saves carry the points
 * and the distance but not the interpolator, which is built again on demand.
 */
#include "monsters/rail_path.h"

#include "binding/log.h"
#include "engine/ai/to_ai.h"
#include "engine/runtime/console.h"
#include "engine/runtime/tokenizer.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_pathsmooth("bot2_pathsmooth", "0.3f", "0", "unusable");
const rtl::QJBBVar bot2_debugcyclepath("bot2_debugcyclepath", "0", "0", "unusable");

}  // namespace

void CRailPath::LoadWayPoints(const com::qjstring& names, const ai::IToAI& ai) {
    m_interpolator.reset();
    m_vecPoints.clear();
    QJTokenizer tokenizer;
    tokenizer.Restart(names);
    for (const com::qjstring& name : tokenizer.GetTokens()) {
        if (mt::Vector3 point; ai.FindWayPoint(point, name))
            m_vecPoints.push_back(point);
        else
            *rtl::g_pError << "MvxMonster: WayPoint [" << name << "] not found.\n";
    }

    if (HasLoop()) {
        m_uiCurrent = 0;
        m_uiNext = 1;
    } else {
        m_vecPoints.clear();
        m_vecDirection = {};
        *rtl::g_pError << "MvxMonster: Path must contain more then 1 point.\n";
    }
}

mt::Vector3 CRailPath::GetPosition(float speed, u32 now) {
    if (!HasLoop())
        return {};
    if (!m_interpolator)
        BuildCurve();
    // Written as a negation so that a NaN length is caught as well as zero, which std::fmod below
    // could not divide by.
    if (!(m_fLength > 0))
        return {};
    Update(now);
    // Wraps at the end of a lap: with length 100, distance 95 and speed 10, a step of one second
    // gives 105, which becomes 5.
    m_fDistance = std::fmod(mt::ToSeconds(GetLastStep()) * speed + m_fDistance, m_fLength);
    return m_interpolator->PointFromDistance(m_fDistance);
}

void CRailPath::BuildCurve() {
    m_vecControl = m_vecPoints;
    // Points A, B, C become A, B, C, A, B, which closes the loop. The arc from the second A to the
    // second B repeats the first one, so the length leaves it out.
    m_vecControl.insert(m_vecControl.end(), {m_vecPoints[0], m_vecPoints[1]});
    m_interpolator.emplace(m_vecControl, bot2_pathsmooth.GetFloat());
    m_fLength = m_interpolator->ReturnLengthExcludeLastArc();
}

void CRailPath::BinarySerialize(io::MemArchive& archive) {
    bool withoutCurve = !m_interpolator;
    CTimeUser::BinarySerialize(archive);
    archive.Transfer(m_uiWayPoint, m_Compass, m_vecPoints, m_vecControl, m_fDistance, m_fLength, m_vecDirection,
                     m_uiCurrent, m_uiNext, withoutCurve);
    if (archive.IsWriting())
        return;
    m_interpolator.reset();
    // An empty path passes, since it has no point to index. With two points, the indexes 0 and 1
    // that loading sets are just within range.
    if (!m_vecPoints.empty() && std::max(m_uiCurrent, m_uiNext) >= m_vecPoints.size())
        archive.OnReadError("no such way point");
}

}  // namespace mvx
