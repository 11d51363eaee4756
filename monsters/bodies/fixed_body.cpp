/*
 * Builds a static collision box from the bot item's width and height, standing on the given
 * position.
 */
#include "monsters/bodies/fixed_body.h"

#include "binding/archive.h"

namespace mvx {

MvxFixedMonsterBody::MvxFixedMonsterBody(const smd::QJSmdBotItem& item, const eg::EntityRef& entity,
                                         const mt::Vector3& position)
    : IMvxBaseMonsterBody(entity), m_vecPosition(position) {
    const smd::QJSmdBotItem::SaveBlock& shape = item.GetSaveBlock();
    // The position is that of the feet, so a box 2 high placed at y 5 has its centre at y 6.
    m_vecCenter = position + mt::Vector3{0, shape.height / 2, 0};
    m_Box = mt::Box3D(m_vecCenter, {shape.width, shape.height, shape.width}, mt::Box3D::CENTER_AND_SIZE);
    m_StaticBot.Reset(new ph::DStaticBot(mt::Obb(m_Box), entity));
    m_StaticBot->Turn(true);
}

void MvxFixedMonsterBody::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_vecPosition, m_vecCenter, m_vecReserved);
    m_StaticBot->SerializePhysProps(archive);
}

}  // namespace mvx
