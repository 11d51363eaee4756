/*
 * Starts services in as many passes as their dependencies need. Registrators list themselves on
 * construction; each pass calls the waiting ones, moves the ready ones to the standing list and
 * drops the failed ones. Stop walks the standing list backwards, so a service goes before those
 * that were ready earlier.
 */
#include "headless/kernel/services.h"

#include <vector>

#include "binding/log.h"

namespace eg {
namespace {

using ServiceList = std::vector<const ServiceRegistrator*>;

ServiceList s_registered;
ServiceList s_standing;

/// Returns those that are not ready yet.
ServiceList TryToCreate(const ServiceList& services) {
    ServiceList waiting;
    for (const ServiceRegistrator* service : services) {
        const Services::InitResult result = service->create();
        if (result == Services::InitResult::FAILED)
            *rtl::g_pError << "Service '" << service->name << "' failed to start" << endl;
        else
            (result == Services::InitResult::READY ? s_standing : waiting).push_back(service);
    }
    return waiting;
}

}  // namespace

ServiceRegistrator::ServiceRegistrator(const com::qjstring& serviceName, Services::InitResult (*createService)(),
                                       void (*destroyService)())
    : name(serviceName), create(createService), destroy(destroyService) {
    s_registered.push_back(this);
}

ServiceRegistrator::~ServiceRegistrator() {
    std::erase(s_registered, this);
    std::erase(s_standing, this);
}

void Services::Start() {
    ServiceList waiting = s_registered;
    // Ends when a pass leaves the number waiting unchanged: with 3 waiting, passes that leave 1
    // and then 1 again stop the loop. With nothing registered, no pass is made.
    for (std::size_t before = 0; waiting.size() != before;) {
        before = waiting.size();
        waiting = TryToCreate(waiting);
    }
    for (const ServiceRegistrator* service : waiting)
        *rtl::g_pError << "Service '" << service->name << "' lacks something that it needs" << endl;
}

void Services::Stop() {
    for (; !s_standing.empty(); s_standing.pop_back())
        s_standing.back()->destroy();
}

}  // namespace eg
