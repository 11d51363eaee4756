// What the module holds once, from load to unload, whether or not any of its files reads it.

#include "binding/meta/table_pointers.h"
#include "binding/property_names.h"
#include "engine/animation/anim_flags.h"
#include "engine/physics/body.h"

namespace {

[[maybe_unused]] const TablePointerStatics& TABLE_POINTERS = TablePointerStatics::Get();
const ph::FakeSurface FAKE_SURFACE;

const com::init_support::TableCharConverterInit CHAR_CONVERTER;
const com::qjstring DEFAULT_RESOURCE = "*default";
const com::qjstring WHITE_RESOURCE = "*white";

}  // namespace
