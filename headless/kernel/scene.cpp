/*
 * Keeps a scene that displays nothing but lists the objects created in it. Each object puts the
 * address of its own item on a shared list when it is constructed and takes it off when it is
 * destroyed, so the list follows the living objects in order of creation.
 */
#include "headless/kernel/scene.h"

r::Scene* eg::g_pScene = nullptr;

com::qjstring com::TypeName(const std::type_info& type) { return type.name(); }

namespace headless {
namespace {

std::vector<const SceneItem*> s_items;

template <class Type>
class Object final : public Type {
public:
    explicit Object(const ParamMap& properties) : m_item{com::TypeName<Type>(), properties} {
        s_items.push_back(&m_item);
    }
    ~Object() override { std::erase(s_items, &m_item); }

    bool SetProperty(const com::qjstring& name, const xti::variant& value) override {
        m_item.properties[name] = value;
        // Properties given at creation are not counted, only later writes.
        ++m_item.writes;
        return true;
    }

private:
    SceneItem m_item;
};

class Scene final : public r::Scene {
public:
    fpp<r::SceneObject> CreateObject(const com::qjstring& typeName, const ParamMap& properties) override {
        if (typeName == com::TypeName<r::ScenePointLight>())
            return new Object<r::ScenePointLight>(properties);
        if (typeName == com::TypeName<r::SceneSMD>())
            return new Object<r::SceneSMD>(properties);
        // Any type but the two above yields a null pointer.
        return {};
    }
};

fpp<r::Scene> s_scene;

}  // namespace

const std::vector<const SceneItem*>& GetSceneItems() { return s_items; }

void StartScene() {
    s_scene = new Scene;
    eg::g_pScene = s_scene.Get();
}

void StopScene() {
    // The global is a bare pointer, so it is cleared before the owning reference is let go.
    eg::g_pScene = nullptr;
    s_scene = {};
}

}  // namespace headless
