#include "headless/geometry/geometry.h"

#include "headless/geometry/world.h"

physmat::Dispatcher* physmat::g_pDispatcher = nullptr;

namespace headless {
namespace {

/// Footsteps come all the time, so it keeps to the storage that it starts with.
class ContactRecorder final : public physmat::Dispatcher {
public:
    ContactRecorder() { contacts.reserve(CAPACITY); }

    void Dispatch(const wgd::WGIntersectPoint& surface, const wgd::WGIntersectPoint& striker,
                  const physmat::ExtObjectHitData& data) override {
        if (contacts.size() == CAPACITY)
            contacts.erase(contacts.begin(), contacts.begin() + CAPACITY / 2);
        contacts.push_back({surface, striker, data});
    }

    std::vector<MaterialContact> contacts;

private:
    static constexpr std::size_t CAPACITY = 128;
};

ContactRecorder s_recorder;

}  // namespace

std::span<const MaterialContact> GetRecentMaterialContacts() { return s_recorder.contacts; }

MaterialServer& GetMaterialServer() { return World::GetRunning()->GetMatServer(); }

void StartGeometry() { physmat::g_pDispatcher = &s_recorder; }

void StopGeometry() {
    physmat::g_pDispatcher = nullptr;
    s_recorder.contacts.clear();
    World::Stop();
}

}  // namespace headless
