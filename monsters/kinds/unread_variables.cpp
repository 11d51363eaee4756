#include "engine/runtime/console.h"

// Console variables that belong to no one kind and change nothing. Settings files still name them.
namespace {

const rtl::QJBBVar bot2_debugbottype("bot2_debugbottype", "", "0", "Override s_botType");
const rtl::QJBBVar bot2_debugSetParamF("bot2_debugSetParamF", "", "0", "Set ParamF for one bot");

}  // namespace
