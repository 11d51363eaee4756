#pragma once

#include "binding/meta/table.h"

/// The engine's tables that the game finds by name on first use. Each stays null if the engine has none.
struct TablePointerStatics {
    const meta::Table* entity = nullptr;
    const meta::Table* damage = nullptr;
    const meta::Table* skeleton = nullptr;
    const meta::Table* bulletBase = nullptr;
    const meta::Table* bulletFastBase = nullptr;
    const meta::Table* bulletShellBase = nullptr;

    static const TablePointerStatics& Get() {
        static const TablePointerStatics s_pointers;
        return s_pointers;
    }

private:
    TablePointerStatics() {
        meta::AddTablePointerInit(&entity, "Entity");
        meta::AddTablePointerInit(&damage, "Damage");
        meta::AddTablePointerInit(&skeleton, "QJSmdSceleton");
        meta::AddTablePointerInit(&bulletBase, "BulletBase");
        meta::AddTablePointerInit(&bulletFastBase, "BulletFastBase");
        meta::AddTablePointerInit(&bulletShellBase, "BulletShellBase");
    }
};
