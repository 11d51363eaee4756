#pragma once

#include "engine/animation/bot_item.h"
#include "engine/kernel/content.h"
#include "engine/physics.h"

// What the bodies that rest on the engine's person body have in common.
namespace mvx {

// Collision filters.
constexpr u32 COLLIDE_WITH_CREATURES = ~eg::EF_RAG_DOLL;
constexpr u32 PASS_THROUGH_CREATURES = ~(eg::EF_RAG_DOLL | eg::EF_PLAYER | eg::EF_CREATURE);

/// The shape that the bot item describes.
ph::PersonInit DescribePerson(const smd::QJSmdBotItem& item, u32 filter);
/// Gives the body to the bot, under the bot's name, and switches it on at `position`.
void StartPerson(ph::DPersonBody& body, const eg::EntityRef& bot, ph::PersonInit init, const mt::Vector3& position);

bool IsStepFree(const ph::DPersonBody& body, const mt::Vector3& step, const cd2::CDUserAbstr& filter);
// Each answers the nearest entity in the way, if any.
eg::EntityRef FindBlocker(const ph::DPersonBody& body, const mt::Vector3& step, const cd2::CDUserAbstr* filter);
eg::EntityRef FindBlockerOnPath(const ph::DPersonBody& body, const std::vector<mt::Vector3>& points,
                                const cd2::CDUserAbstr* filter);

}  // namespace mvx
