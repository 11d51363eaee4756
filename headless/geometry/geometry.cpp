/*
 * Installs a recorder as the dispatcher of material contacts and keeps the recent ones for reading
 * back, between StartGeometry and StopGeometry.
 */
#include "headless/geometry/geometry.h"

#include "headless/geometry/world.h"
#include "headless/kernel/recent.h"

physmat::Dispatcher* physmat::g_pDispatcher = nullptr;

namespace headless {
namespace {

Recent<MaterialContact> s_recent;

class ContactRecorder final : public physmat::Dispatcher {
public:
    void Dispatch(const wgd::WGIntersectPoint& surface, const wgd::WGIntersectPoint& striker,
                  const physmat::ExtObjectHitData& data) override {
        s_recent.Add({surface, striker, data});
    }
} s_recorder;

}  // namespace

std::span<const MaterialContact> GetRecentMaterialContacts() { return s_recent.Get(); }

MaterialServer& GetMaterialServer() { return World::GetRunning()->GetMatServer(); }

void StartGeometry() { physmat::g_pDispatcher = &s_recorder; }

void StopGeometry() {
    // Unset first, so that nothing dispatched through it while the world stops can refill the
    // cleared record.
    physmat::g_pDispatcher = nullptr;
    s_recent.Clear();
    World::Stop();
}

}  // namespace headless
