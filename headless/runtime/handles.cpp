/*
 * Holds the parts of the ownership types that create and free memory: counted objects, reference
 * proxies, raw buffers and variants. References reach an object through its proxy, which is made
 * on first demand and can outlive the object.
 */
#include "binding/counted_ptr.h"
#include "binding/log.h"
#include "binding/object_reference.h"
#include "binding/raw_buffer.h"
#include "binding/variant.h"

// Made before and destroyed after every other static of the engine, any of which may point at it.
[[gnu::init_priority(101)]] fictive_null nil;

void CountedObject::Destroy() noexcept { delete this; }

// The null object is a static, so it must not be deleted when its count runs out.
void fictive_null::Destroy() noexcept {}

namespace eg {

Object::~Object() { OrphanReferences(); }

void Object::LogObjectInfo(rtl::Log& log) const {
    log.Entry("references", 1, m_pProxy ? static_cast<int>(m_pProxy->count) : 0);
}

void Object::OrphanReferences() {
    if (ReferenceProxy* proxy = std::exchange(m_pProxy, nullptr)) {
        proxy->object = nullptr;
        // A proxy that is still counted stays, with a null object, for the references that hold
        // it.
        if (proxy->count == 0)
            FreeProxy(proxy);
    }
}

ReferenceProxy* Object::GetProxy() {
    if (!m_pProxy)
        m_pProxy = new ReferenceProxy{.object = this};
    return m_pProxy;
}

void Object::FreeProxy(ReferenceProxy* proxy) noexcept { delete proxy; }

}  // namespace eg

u8* io::MemRawBuffer::Allocate(u32 size) { return new u8[size]; }

void io::MemRawBuffer::Deallocate(u8* block) noexcept { delete[] block; }

void xti::variant::CopyTransaction(const v_type* type, const void* source) {
    m_pType = type;
    m_pData = type->allocate();
    type->copyConstruct(m_pData, source);
}

void xti::variant::AssignTransaction(const v_type* type, const void* source) {
    if (type == m_pType)
        return type->assign(m_pData, source);
    // The new value is complete before the swap, so a copy that throws leaves this variant as it
    // was.
    variant copy(type, source);
    std::swap(m_pType, copy.m_pType);
    std::swap(m_pData, copy.m_pData);
}
