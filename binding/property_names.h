/*
 * Defines the text keys under which a ParamMap holds its values, one group for effects and one for
 * scene objects. The map compares whole keys by their characters, case included, so a misspelt
 * literal is just another key for which Find gives null, while a misspelt constant does not
 * compile. Each inline constant is one object for the whole program, and a key copied from it
 * shares its characters, so the two match by representation without their text being read. They
 * are built during static initialization.
 */
#pragma once

#include "binding/qjstring.h"

/// The parameters of a special effect.
namespace SfxParamNames {
inline const com::qjstring NAME = "NAME";
inline const com::qjstring SCENE = "SCENE";
inline const com::qjstring TRANSFORM = "TRANSFORM";
inline const com::qjstring DESTRUCTMESH_TRANSFORM = "DESTRUCTMESH_TRANSFORM";
inline const com::qjstring ORIGIN = "ORIGIN";
inline const com::qjstring ANGLES = "ANGLES";
inline const com::qjstring SFX_RENDER_FLAGS = "SFX_RENDER_FLAGS";
inline const com::qjstring BOX = "BOX";
inline const com::qjstring MESH_MODEL = "MESH_MODEL";
inline const com::qjstring TIME = "TIME";
inline const com::qjstring VELOCITY = "VELOCITY";
inline const com::qjstring USE_WORLDTIME = "USE_WORLDTIME";
inline const com::qjstring FORCE_NOMARKS = "FORCE_NOMARKS";
}  // namespace SfxParamNames

/// The properties of a scene object.
namespace SceneObjectPropertyNames {
// NAME, ORIGIN, ANGLES, MESH_MODEL, TRANSFORM and BOX have the same text in both groups. Within
// one map either constant reaches the same entry, and a Set through one replaces the value stored
// through the other, even one of another type.
inline const com::qjstring NAME = "NAME";
inline const com::qjstring ORIGIN = "ORIGIN";
inline const com::qjstring ANGLES = "ANGLES";
inline const com::qjstring RADIUS = "RADIUS";
inline const com::qjstring RANGE = "RANGE";
inline const com::qjstring FOV = "FOV";
inline const com::qjstring DIFFUSE = "DIFFUSE";
inline const com::qjstring SPECULAR = "SPECULAR";
inline const com::qjstring TEXTURE_ID = "TEXTURE_ID";
inline const com::qjstring SHADER_ID = "SHADER_ID";
inline const com::qjstring FLAGS = "FLAGS";
inline const com::qjstring LIGHT_FLAGS = "LIGHT_FLAGS";
inline const com::qjstring MESH_MODEL = "MESH_MODEL";
inline const com::qjstring SOUP_MODEL = "SOUP_MODEL";
inline const com::qjstring SMD_MODEL = "SMD_MODEL";
inline const com::qjstring VEGETATION_MODEL = "VEGETATION_MODEL";
inline const com::qjstring MESHARRAY_MODEL = "MESHARRAY_MODEL";
inline const com::qjstring TRANSFORM = "TRANSFORM";
inline const com::qjstring SCENE_OBJECT_ID = "SCENE_OBJECT_ID";
// A separate key from SCENE_OBJECT_ID, though that is its beginning: the first 15 characters
// agree, so the lengths decide, and 15 - 16 = -1 puts the shorter one first.
inline const com::qjstring SCENE_OBJECT_IDS = "SCENE_OBJECT_IDS";
inline const com::qjstring START_POINT = "START_POINT";
inline const com::qjstring END_POINT = "END_POINT";
inline const com::qjstring COLOR = "COLOR";
inline const com::qjstring BOX = "BOX";
inline const com::qjstring OBB = "OBB";
inline const com::qjstring SIZE = "SIZE";
inline const com::qjstring OCEAN = "OCEAN";
inline const com::qjstring GRABBER = "GRABBER";
inline const com::qjstring OCEAN_DECL = "OCEAN_DECL";
inline const com::qjstring COLOR4 = "COLOR4";
inline const com::qjstring SKIN_NAME = "SKIN_NAME";
inline const com::qjstring OBJECTS_AFFECTED_BY_LIGHT = "OBJECTS_AFFECTED_BY_LIGHT";
inline const com::qjstring EXTENSION_NAME = "EXTENSION_NAME";
inline const com::qjstring MESH_FILENAME = "MESH_FILENAME";
inline const com::qjstring PRIORITY = "PRIORITY";
inline const com::qjstring VIS_MODEL = "VIS_MODEL";
inline const com::qjstring MAX_VIEW_DIST = "MAX_VIEW_DIST";
inline const com::qjstring FADE_DIST = "FADE_DIST";
// One word, unlike FORCE_NOMARKS; a literal with an underscore after FORCE would name a different
// entry.
inline const com::qjstring FORCENOLIGHT = "FORCENOLIGHT";
inline const com::qjstring MA_MAP_MODEL = "MA_MAP_MODEL";
inline const com::qjstring VEG_MAP_MODEL = "VEG_MAP_MODEL";
inline const com::qjstring VEG_BENDING = "VEG_BENDING";
inline const com::qjstring PROP_VISIBLE = "PROP_VISIBLE";
inline const com::qjstring CUR_LOD_NAME = "CUR_LOD_NAME";
inline const com::qjstring CUR_SKIN_NAME = "CUR_SKIN_NAME";
inline const com::qjstring LIGHTS_LIST = "LIGHTS_LIST";
inline const com::qjstring LIGHTS_INTENSITY = "LIGHTS_INTENSITY";
inline const com::qjstring PROP_POLYCOUNT = "PROP_POLYCOUNT";
inline const com::qjstring PROP_SHADOWPROJECTOR = "PROP_SHADOWPROJECTOR";
}  // namespace SceneObjectPropertyNames
