#pragma once

#include <memory>

#include "engine/kernel/entity.h"

namespace eg {

/// A named entity with a script object, whose script class the property "luaSubclassName" chooses.
class SubclassEntity : public Entity {
public:
    QJ_REFLECTED_ENTITY;

    SubclassEntity();
    ~SubclassEntity() override;

    const com::qjstring& GetName() const override { return m_sName; }
    void SetName(const com::qjstring& name) override { m_sName = name; }

    /// Links the script class before the updates run, so that their events are heard.
    void OnUpdateProperties(bool heavy) override;

    lua::ObjectTableLink* Lua_GetObjectLink() const final { return m_pLink.get(); }
    const com::qjstring& Lua_GetSubclassName() const final { return m_sSubclassName; }

protected:
    com::qjstring m_sName;
    com::qjstring m_sClassCategory = "ActorClasses";  ///< The global table that holds its script class.

private:
    void LinkScriptClass();

    com::qjstring m_sSubclassName;
    com::qjstring m_sLinkedName;  ///< The subclass name at the last update.
    std::unique_ptr<lua::ObjectTableLink> m_pLink;
};

/// What a level designer places. Its name is the property "uniqueName".
class BaseActor : public SubclassEntity {
public:
    QJ_REFLECTED_ENTITY;
};

class StaticActor : public BaseActor {
public:
    QJ_REFLECTED_ENTITY;
};

class BaseLevel : public BaseActor {
public:
    QJ_REFLECTED_ENTITY;
};

}  // namespace eg
