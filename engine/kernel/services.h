#pragma once

#include "binding/qjstring.h"

namespace eg {

namespace Services {
enum class InitResult {
    READY = 0,
    FAILED = 1,
    NOT_YET = 2,  ///< Something that it needs does not exist yet; the engine asks again.
};
}  // namespace Services

/// Offers a service to the engine for as long as it exists.
class ServiceRegistrator {
public:
    ServiceRegistrator(const com::qjstring& serviceName, Services::InitResult (*createService)(),
                       void (*destroyService)());
    ServiceRegistrator(const ServiceRegistrator&) = delete;
    ServiceRegistrator& operator=(const ServiceRegistrator&) = delete;
    ~ServiceRegistrator();

    com::qjstring name;
    Services::InitResult (*create)();
    void (*destroy)();
};

}  // namespace eg
