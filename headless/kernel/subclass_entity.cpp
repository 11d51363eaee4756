/*
 * Describes the entity classes to the metadata system and keeps an entity's script class in step
 * with its subclass name. Each table points to the table of its base class, so a property declared
 * for BaseActor belongs to StaticActor and BaseTeleport as well. A property update compares the
 * wanted name with the linked one and links again when they differ.
 */
#include "engine/kernel/subclass_entity.h"

#include "engine/kernel/base_teleport.h"

namespace eg {

const meta::Table SubclassEntity::m_classMetaData{
    "SubclassEntity",
    sizeof(SubclassEntity),
    &Entity::m_classMetaData,
    {lua::MakeScriptField("luaSubclassName", &SubclassEntity::m_sSubclassName)}};

const meta::Table BaseActor::m_classMetaData{"BaseActor",
                                             sizeof(BaseActor),
                                             &SubclassEntity::m_classMetaData,
                                             {lua::MakeScriptField("uniqueName", &BaseActor::m_sName)}};

const meta::Table StaticActor::m_classMetaData{"StaticActor", sizeof(StaticActor), &BaseActor::m_classMetaData, {}};
const meta::Table BaseLevel::m_classMetaData{"BaseLevel", sizeof(BaseLevel), &BaseActor::m_classMetaData, {}};
const meta::Table BaseTeleport::m_classMetaData{
    "BaseTeleport", sizeof(BaseTeleport), &StaticActor::m_classMetaData, {}};

SubclassEntity::SubclassEntity() : m_pLink(std::make_unique<lua::ObjectTableLink>("actor", *this)) {}

SubclassEntity::~SubclassEntity() = default;

void SubclassEntity::OnUpdateProperties(bool heavy) {
    if (m_sSubclassName != m_sLinkedName)
        LinkScriptClass();
    Entity::OnUpdateProperties(heavy);
}

void SubclassEntity::LinkScriptClass() {
    // Recorded before the attempt, so a name without a script class is reported once and not again
    // at each update.
    m_sLinkedName = m_sSubclassName;
    const com::qjstring path = m_sClassCategory + "." + m_sSubclassName;
    // An entity with an empty subclass name may go without a script class, and no error is
    // written.
    if (!m_pLink->CreateLinkedTable(path) && !m_sSubclassName.empty())
        *rtl::g_pError << "No script class '" << path << "' for " << GetObjectString() << endl;
}

}  // namespace eg
