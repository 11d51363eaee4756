#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/animation/bot_item.h"
#include "engine/shooter/creature_const_data.h"

// The models and bot files that the level has defined. Defining a name again does not change what is in use.
namespace headless {

/// The model of a bot file that names none. It exists from the start.
inline constexpr const char* PLAIN_MODEL = "upright";

// The size of a creature whose bot file gives none.
constexpr float MAN_RADIUS = 0.4f;
constexpr float MAN_HEIGHT = 1.8f;

// The body regions that the engine tells apart. The legs and feet lie between the two named here.
constexpr u32 REGION_TORSO = 0;
constexpr u32 REGION_HEAD = 1;
constexpr u32 REGION_LEFT_LEG = 2;
constexpr u32 REGION_RIGHT_FOOT = 5;
constexpr u32 REGION_COUNT = 15;

struct Bone {
    com::qjstring name;
    mt::Vector3 offset;  ///< From the feet.
};

struct HitBox {
    mt::Box3D box;
    com::qjstring bone;           ///< Empty for the root.
    u32 region = 0;               ///< Of the body, by which the bot file weighs damage.
    std::optional<float> factor;  ///< Weighs damage in the region's stead.
};

/// What is left out here is filled in to suit the model's use; see Skeleton.
struct ModelFile {
    com::qjstring name;
    std::vector<Bone> bones;
    std::optional<std::vector<HitBox>> hitBoxes;
    std::map<com::qjstring, float> animations;  ///< Their lengths in seconds.
    com::qjstring material;
    u32 revision = smd::QJSmdSceleton::BLENDING_REVISION;
};

struct BotFile {
    fpp<eg::CreatureConstData> constData;
    std::optional<smd::QJSmdBotItem::SaveBlock> botItem;
};

void DefineModel(const ModelFile& model);
void DefineBotFile(const com::qjstring& name, const BotFile& file);

// Null for a name that is not defined.
const ModelFile* FindModelFile(const com::qjstring& name);
const BotFile* FindBotFile(const com::qjstring& name);

/// Forgets every definition.
void ResetCatalog();

}  // namespace headless
