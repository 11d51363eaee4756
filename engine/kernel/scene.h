#pragma once

#include <typeinfo>

#include "binding/counted_ptr.h"
#include "binding/param_map.h"

namespace com {

/// The name under which the scene knows a type.
qjstring TypeName(const std::type_info& type);

template <class T>
qjstring TypeName() {
    return TypeName(typeid(T));
}

}  // namespace com

namespace r {

/// Part of the scene for as long as somebody holds it.
class SceneObject : public CountedObject {
public:
    virtual bool SetProperty(const com::qjstring& name, const xti::variant& value) = 0;
};

class ScenePointLight : public SceneObject {};
/// A skeletal model.
class SceneSMD : public SceneObject {};

class Scene : public CountedObject {
public:
    /// Empty for a type that it does not know.
    virtual fpp<SceneObject> CreateObject(const com::qjstring& typeName, const ParamMap& properties) = 0;
};

}  // namespace r

namespace eg {

extern r::Scene* g_pScene;

inline fpp<r::Scene> GetSceneRef() { return g_pScene; }

}  // namespace eg

/// Empty if the scene made nothing, or something else.
template <class T>
fpp<T> CreateSceneObject(r::Scene& scene, const ParamMap& properties) {
    return scene.CreateObject(com::TypeName<T>(), properties).template As<T>();
}

/// Each write hands the object a variant of its own, since the scene may hold on to what it is given.
template <class T>
void SetVariantProperty(r::SceneObject& object, const com::qjstring& name, const T& value) {
    object.SetProperty(name, xti::variant(value));
}
