#pragma once

#include "engine/ai/to_ai.h"

namespace headless {

class Perception;

/// The middle of a creature's body.
mt::Vector3 GetMiddle(const eg::BaseCreature& creature);
/// Where a creature looks from: its eyes, or its middle if it keeps them at its feet.
mt::Vector3 GetViewPoint(eg::BaseCreature& creature);

/// One side of what stands between a bot and the hero. It is measured when asked, so it is never stale.
class Relation final : public RelationRecord {
public:
    enum class Side { BOT, HERO };

    Relation(const Perception& perception, Side side) : m_perception(perception), m_side(side) {}

    u8 GetRangeClass() const override;
    float GetDistance() const override { return GetOffset().Length(); }
    mt::Vector3 GetDirection() const override;
    float GetCosAngle() const override;
    mt::MatrixAf GetMatrix() const override;

    bool IsVisible() const override;
    bool IsInView() const override;
    bool HasContact() const override;
    bool TestFlag() const override;

private:
    /// From the feet of this side to those of the other.
    mt::Vector3 GetOffset() const;

    const Perception& m_perception;
    Side m_side;
};

}  // namespace headless
