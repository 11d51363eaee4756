/*
 * Records debug lines, boxes and texts in contexts, from which they can be read back. The device
 * holds its contexts weakly: one lives only as long as somebody else keeps the pointer from
 * CreateContext or GetContexts.
 */
#include "engine/runtime/debug_draw.h"

namespace dbg {

void Context::Clear() {
    lines.clear();
    boxes.clear();
    texts.clear();
}

void Context::AddLine(const mt::Vector3& from, const mt::Vector3& to, int shader) {
    lines.push_back({from, to, shader});
}

void Context::AddBox(const mt::Obb& box, int shader) { boxes.push_back({box, shader}); }

void Context::AddText(const mt::Vector3& position, const com::qjstring& text, int shader, int size) {
    texts.push_back({position, text, shader, size});
}

std::shared_ptr<Context> DebugDevice::CreateContext() {
    // Clears out dead contexts before adding one, or the list would grow with every context ever
    // made.
    std::erase_if(m_contexts, [](const std::weak_ptr<Context>& context) { return context.expired(); });
    auto context = std::make_shared<Context>();
    m_contexts.push_back(context);
    return context;
}

std::vector<std::shared_ptr<Context>> DebugDevice::GetContexts() const {
    std::vector<std::shared_ptr<Context>> living;
    for (const std::weak_ptr<Context>& context : m_contexts) {
        if (!context.expired())
            living.push_back(context.lock());
    }
    return living;
}

DebugDevice& GetDebugDevice() {
    static DebugDevice s_device;
    return s_device;
}

}  // namespace dbg
