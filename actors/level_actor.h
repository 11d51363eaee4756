#pragma once

#include "engine/kernel/subclass_entity.h"

namespace eg {

/// The engine's level class under the name "level", which other actors give as their parent in the editor.
class LevelActor final : public BaseLevel {
public:
    QJ_REFLECTED_ENTITY;
};

}  // namespace eg
