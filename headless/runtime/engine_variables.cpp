/*
 * Defines console variables during static initialisation and keeps them until the program ends, so
 * that code binding one of these names finds it with a default.
 */
#include "engine/runtime/console.h"

// The engine's own console variables that a game may bind by name.
namespace {

// Each default here reads as a number, so Set refuses any other text for these variables.
const rtl::QJBBVar cl_fov("cl_fov", "90", "A", "Field of view, in degrees");
const rtl::QJBBVar dm_botBullet("dm_botBullet", "1", "D", "Factor of a bullet's impulse on a rag doll");
const rtl::QJBBVar dm_botExplosion("dm_botExplosion", "1", "D", "Factor of an explosion's impulse on a rag doll");
const rtl::QJBBVar dm_botKick("dm_botKick", "1", "D", "Factor of a kick's impulse on a rag doll");
const rtl::QJBBVar eg_debugTracing("eg_debugTracing", "0", "D", "Describe what is under the crosshair");
const rtl::QJBBVar eg_maxTimeStep("eg_maxTimeStep", "100", "N", "Longest step of the player, in milliseconds");
const rtl::QJBBVar ph_playerAsBox("ph_playerAsBox", "1", "D", "The player collides as a box");
const rtl::QJBBVar ph_StandartGravityValue("ph_StandartGravityValue", "9.8", "N", "Acceleration of a free fall");

}  // namespace
