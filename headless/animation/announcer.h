#pragma once

#include "binding/event_handler.h"

namespace headless {

/// The announcing end of an event.
class Announcer final : public evtdrv::TEventHandler {
public:
    explicit Announcer(const char* name) : m_pName(name) {}

    const char* GetName() const override { return m_pName; }

private:
    void Deliver(const evtdrv::Event& /*event*/) override {}

    const char* m_pName;
};

}  // namespace headless
