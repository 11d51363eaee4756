/*
 * Publishes a test actor to the engine's reflection and script layers, and holds its longer
 * callbacks. The two updates change a member first and fire the script event last, so a script
 * handler that reads the actor sees the new value. A turn-on signal takes the same path: it sets
 * the flag, then goes out again as an event.
 */
#include "tests/support/probe.h"

#include "binding/archive.h"
#include "engine/kernel/class_items.h"

const meta::Table Probe::m_classMetaData{
    "Probe",
    sizeof(Probe),
    &BaseActor::m_classMetaData,
    {
        eg::EntityFactoryAddress<Probe>(),
        meta::TypedValue(eg::STR_META_ACTOR_EDITOR_NAME, "probe"),
        lua::MakeScriptField("flag", &Probe::flag),
        lua::MakeScriptField("count", &Probe::count, 7),
        lua::MakeScriptField("mask", &Probe::mask),
        lua::MakeScriptField("ratio", &Probe::ratio, 1),
        lua::MakeScriptField("model", &Probe::model, {}, meta::FIELD_HEAVY),
        lua::MakeScriptField("origin", &Probe::origin, {}, meta::FIELD_POSITION),
        lua::MakeScriptField("angles", &Probe::angles, {}, meta::FIELD_ORIENTATION),
        lua::MakeScriptField("target", &Probe::target),
        meta::MakeMemberVarField("charge", &Probe::charge),
        meta::MakeFunctionField("IsIdle", &Probe::IsIdle, "whether the count is 0"),
        eg::EntityPropertyMap("count", "stock/Count"),
        eg::MessageHandlerMetaItem(eg::signals::cmd_turn_on, &Probe::OnCmdTurnOn),
        lua::MethodEntry("Add", lua::Invoke<&Probe::Add>),
        lua::MethodEntry("Fire", lua::Invoke<&Probe::Fire>),
        lua::MethodEntry("Act", lua::Invoke<&Probe::Act>),
    }};

void Probe::OnHeavyUpdate() {
    charge = 100;
    FireScriptEvent("OnHeavy");
}

void Probe::TimeTick() {
    ++ticks;
    FireScriptEvent("OnTick");
}

// `ticks` is in no field of the table above, so without this transfer a save would drop it. It
// follows the base's bytes, and moving it would change the layout.
void Probe::BinarySerialize(io::MemArchive& archive) {
    Entity::BinarySerialize(archive);
    archive.Transfer(ticks);
}

// A listener finds `flag` already true. The event's arguments are `count`, then `model`.
bool Probe::OnCmdTurnOn(const eg::Signal& /*message*/) {
    flag = true;
    return FireEvent(
        {.sender = this, .id = eg::signals::evt_turn_on, .arguments = {xti::variant(count), xti::variant(model)}});
}
