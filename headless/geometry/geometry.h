#pragma once

#include <span>

#include "engine/geometry/material_dispatcher.h"
#include "headless/geometry/material_server.h"

namespace cd2 {
class CDPhantom;
}

namespace headless {

/// What would be heard and seen of two materials that met.
struct MaterialContact {
    wgd::WGIntersectPoint surface;
    wgd::WGIntersectPoint striker;
    physmat::ExtObjectHitData data;
};

/// The last contacts that were dispatched, oldest first.
std::span<const MaterialContact> GetRecentMaterialContacts();

MaterialServer& GetMaterialServer();
/// Lets world picks meet a phantom that will not move again.
fpp<wgd::WGObject> CreateSolidObject(const fpp<cd2::CDPhantom>& phantom);

void StartGeometry();
void StopGeometry();

}  // namespace headless
