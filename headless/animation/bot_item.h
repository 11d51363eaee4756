/*
 * Describes a bot's body by its save block and skeleton: the box it stands in and the hit boxes
 * that count.
 */
#pragma once

#include "headless/animation/skeleton.h"

namespace headless {

class BotItem final : public smd::QJSmdBotItem {
public:
    /// The skeleton outlives it.
    BotItem(const SaveBlock& block, const Skeleton& skeleton) : m_block(block), m_skeleton(skeleton) {}

    const SaveBlock& GetSaveBlock() const override { return m_block; }
    // The origin lies between the feet: width 0.8 and height 1.8 give -0.4 to 0.4 across and 0 to
    // 1.8 upwards.
    mt::Box3D GetStandBox() const override {
        const float radius = m_block.width / 2;
        return {{-radius, 0, -radius}, {radius, m_block.height, radius}};
    }
    const smd::QJSmdHitBoxStaticProp* ObbToHB(u32 hitBox) const override {
        const HitBox* description = m_skeleton.DescribeHitBox(hitBox);
        // A box with a factor of zero is treated like an unknown one.
        return description && description->factor ? m_skeleton.GetHitBox(hitBox) : nullptr;
    }

private:
    SaveBlock m_block;
    const Skeleton& m_skeleton;
};

}  // namespace headless
