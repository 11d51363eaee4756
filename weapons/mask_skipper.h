#pragma once

#include "engine/geometry/wg_engine.h"
#include "engine/kernel/entity.h"

namespace eg {

/// Passes over one actor, and over whatever has an excluded content bit or lacks an included one.
class WGActorIDnMaskSkipper final : public wgd::WGUserAbstr {
public:
    WGActorIDnMaskSkipper(const EntityRef& skipped, u32 excluded, u32 included)
        : m_skipped(skipped), m_uiIncluded(included), m_uiExcluded(excluded) {}

    bool AcceptObject(const wgd::WGObject& object) const override {
        const EntityRef& entity = object.GetEntity();
        return entity && entity != m_skipped && !entity->HasContent(m_uiExcluded) && entity->HasContent(m_uiIncluded);
    }

private:
    EntityRef m_skipped;
    u32 m_uiIncluded;
    u32 m_uiExcluded;
};

}  // namespace eg
