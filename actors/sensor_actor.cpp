/*
 * Turns visits to a trigger volume into signals, and can mark the box's space with content bits.
 * Editor fields take effect together in OnHeavyUpdate, which passes them on to the volume, the
 * content word and the debug box, while the commands change one thing at a time. The volume calls
 * back OnEnter and OnLeave, and these keep the occupied flag behind IsEmpty. Both ignore calls
 * while the sensor is off, so code that switches it off has to clear that flag itself.
 */
#include "actors/sensor_actor.h"

#include "engine/kernel/class_items.h"

namespace eg {
namespace {

const rtl::QJBBVar a_debugSensor("a_debugSensor", "0", "N", "Draw boxes of sensors");

constexpr int LOG_LEVEL = 3;
constexpr int COLOUR_OFF = 11;
constexpr int COLOUR_OCCUPIED = 2;
constexpr int COLOUR_EMPTY = 0;

// A visitor that is not a BaseActor is reported as the player, with no further check. An actor
// goes by its Lua subclass name, say "Guard", and one whose subclass name is empty by the name in
// its class metadata.
com::qjstring GetVisitorClassName(const Entity& visitor) {
    if (!dynamic_cast<const BaseActor*>(&visitor))
        return EGNames::ACN_PLAYER;
    const com::qjstring& subclass = visitor.Lua_GetSubclassName();
    return subclass.empty() ? visitor.GetClassMetadata()->GetName() : subclass;
}

}  // namespace

// The values given with the fields repeat the member initialisers in the class, so change both
// together. Some property names differ from the field names: isBotEnter is paired with
// BotReaction.
const meta::Table SensorActor::m_classMetaData{
    "SensorActor",
    sizeof(SensorActor),
    &StaticActor::m_classMetaData,
    {
        ActorClassInfo("sensor", ".\\mvx_a_sensor"),
        EntityFactoryAddress<SensorActor>(),
        meta::TypedValue(STR_META_ACTOR_EDITOR_NAME, "sensor"),
        EntityFactoryAddress<SensorActor>(),
        meta::TypedValue(STR_META_ACTOR_DISPLAY_NAME, "Sensor"),
        meta::TypedValue(STR_META_ACTOR_EDITOR_NAME, "sensor"),
        meta::TypedValue(STR_META_ACTOR_PROPVERSION, 1),
        meta::TypedValue(STR_META_ACTOR_PARENT, "level"),
        meta::TypedValue(STR_META_ACTOR_PARENT, "block"),
        meta::TypedValue(STR_META_ACTOR_PARENT, "frame"),

        meta::MakeMemberVarField("origin", &SensorActor::m_vecOrigin, {}, meta::FIELD_POSITION | meta::FIELD_HEAVY),
        meta::MakeMemberVarField("angles", &SensorActor::m_angles, {}, meta::FIELD_ORIENTATION | meta::FIELD_HEAVY),
        meta::MakeMemberVarField("scale", &SensorActor::m_vecScale, {1, 1, 1}, meta::FIELD_SCALE | meta::FIELD_HEAVY),
        meta::MakeMemberVarField("isOn", &SensorActor::m_bOn, true, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("isBotEnter", &SensorActor::m_bBotEnter, true, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("isPlayerEnter", &SensorActor::m_bPlayerEnter, true, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("isUBoxEnter", &SensorActor::m_bUBoxEnter, false, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("content", &SensorActor::m_sContent, {}, meta::FIELD_HEAVY),

        EntityPropertyMap("origin", "origin"),
        EntityPropertyMap("angles", "angles"),
        EntityPropertyMap("scale", "scale"),
        EntityPropertyMap("isOn", "IsOn"),
        EntityPropertyMap("isBotEnter", "BotReaction"),
        EntityPropertyMap("isPlayerEnter", "PlayerReaction"),
        EntityPropertyMap("isUBoxEnter", "UBoxReaction"),
        EntityPropertyMap("content", "content"),

        MessageHandlerMetaItem(signals::cmd_turn_on, &SensorActor::OnCmdTurnOn),
        MessageHandlerMetaItem(signals::cmd_turn_off, &SensorActor::OnCmdTurnOff),
        MessageHandlerMetaItem(signals::cmd_banned_on, &SensorActor::OnCmdBannedOn),
        MessageHandlerMetaItem(signals::cmd_banned_off, &SensorActor::OnCmdBannedOff),
        MessageHandlerMetaItem(signals::cmd_dangerous_on, &SensorActor::OnCmdDangerousOn),
        MessageHandlerMetaItem(signals::cmd_dangerous_off, &SensorActor::OnCmdDangerousOff),

        meta::MakeFunctionField("IsEmpty", &SensorActor::IsEmpty, "determines is there anybody in the sensor"),
    }};

// The volume starts with a default box and switched off. Its place, its reaction mask and its
// state come with OnHeavyUpdate.
SensorActor::SensorActor() : BBVarSubscriber(a_debugSensor), m_pVolume(cd2::CreateTriggerVolume(mt::Obb(), this)) {
    m_pVolume->SetEventHandler(this);
}

// The volume member is released after this body, and a volume that goes sends exits for those
// still inside. With the handler left in place, they would reach a sensor that is already being
// destroyed.
SensorActor::~SensorActor() { m_pVolume->SetEventHandler(nullptr); }

void SensorActor::LogObjectInfo(rtl::Log& log) const {
    BaseActor::LogObjectInfo(log);
    log.Entry("status", LOG_LEVEL, m_bOn ? "on" : "off");
    log.Entry("empty", LOG_LEVEL, IsEmpty() ? "true" : "false");
}

// Gives the upright bounds of a box that may be turned, so they can be larger than the box. With
// scale 1,1,1 and a turn of 45 degrees about one axis, they reach about 1.41 to each side along
// the other two.
bool SensorActor::QueryBox(mt::Box3D& box) const {
    box = mt::Obb(m_boxTransform).GetBounds();
    return true;
}

bool SensorActor::QueryObb(mt::Obb& box) const {
    box = mt::Obb(m_boxTransform);
    return true;
}

// The mask and the place are set before the volume is switched on, so that it doesn't start with
// old ones.
void SensorActor::OnHeavyUpdate() {
    ApplyContent();
    ApplyReactions();
    Mount();
    m_pVolume->SetActive(m_bOn);
    // OnLeave ignores the exits that switching off sends, because m_bOn is already false, so the
    // flag is cleared here. This path sends no signal of its own.
    m_bOccupied = m_bOccupied && m_bOn;
    // Must follow Mount, whose transform it caches, and precede UpdateDebugVisual, which places a
    // new debug box by that cache.
    Notify_TransformChanged();
    UpdateDebugVisual();
}

void SensorActor::ApplyContent() {
    // If the names can't be turned into bits, the content word stays as it was and the error names
    // the object.
    if (u32 content = 0; StringToContent(m_sContent, content))
        SetContentBits(content, true);
    else
        *rtl::g_pError << GetObjectString() << " - bad content flags specified\n";
}

void SensorActor::ApplyReactions() {
    // Each switch adds its own bit. The default fields give REACT_PLAYER and REACT_BOT, without
    // REACT_UBOX.
    const u32 mask = (m_bPlayerEnter ? cd2::REACT_PLAYER : 0) | (m_bBotEnter ? cd2::REACT_BOT : 0) |
                     (m_bUBoxEnter ? cd2::REACT_UBOX : 0);
    // An empty mask is allowed. It earns a warning and is still applied.
    if (mask == 0)
        *rtl::g_pWarning << GetName() << " will react to no one object\n";
    m_pVolume->SetReactionMask(mask);
}

void SensorActor::Mount() {
    SetTransform(m_vecOrigin, m_angles, m_vecScale);
    PutMeOnRidable(this);
    // Comes after PutMeOnRidable, which is what puts the sensor on a parent. There may be no body
    // to attach to.
    if (ph::DBodyAbstr* body = GetBaseFrame())
        body->AttachVolumeToBody(m_pVolume);
    // On a body these parent-frame values are what the volume needs. Without one it needs world
    // values, and Notify_TransformChanged supplies them later in the same OnHeavyUpdate.
    m_pVolume->SetLocalTransform(mt::MatrixAf::MatrixDirectTransform(m_vecOrigin, m_angles, m_vecScale));
}

void SensorActor::Notify_TransformChanged() {
    // The box queries, the state box and the debug box all read this copy of the world transform.
    m_boxTransform = GetTransform();
    // An attached volume follows the body by itself, for as long as that body exists.
    if (!m_pVolume->HasMover())
        m_pVolume->SetLocalTransform(m_boxTransform);
    if (m_pDebugBox)
        m_pDebugBox->SetTransform(m_boxTransform);
}

bool SensorActor::OnCmdTurnOn(const Signal& /*message*/) {
    // Set before the volume comes on, since OnEnter drops entries while this is false. No signal
    // is sent, hence the answer false.
    m_bOn = true;
    m_pVolume->SetActive(true);
    return false;
}

bool SensorActor::OnCmdTurnOff(const Signal& /*message*/) {
    // Cleared first, so that OnLeave ignores the exits that the volume sends while it switches
    // off. With three visitors inside, three exits are dropped and the line at the end sends one
    // evt_left for them all.
    m_bOn = false;
    m_pVolume->SetActive(false);
    // The flag is cleared before the signal goes out, so a listener that calls IsEmpty gets true.
    // If nobody was inside, nothing is sent and the answer is false.
    return std::exchange(m_bOccupied, false) && FireEvent({this, signals::evt_left});
}

bool SensorActor::OnCmdBannedOn(const Signal& /*message*/) {
    return SwitchContent(EF_BANNED, true, signals::evt_banned_on);
}

bool SensorActor::OnCmdBannedOff(const Signal& /*message*/) {
    return SwitchContent(EF_BANNED, false, signals::evt_banned_off);
}

bool SensorActor::OnCmdDangerousOn(const Signal& /*message*/) {
    return SwitchContent(EF_DANGEROUS, true, signals::evt_dangerous_on);
}

bool SensorActor::OnCmdDangerousOff(const Signal& /*message*/) {
    return SwitchContent(EF_DANGEROUS, false, signals::evt_dangerous_off);
}

// The signal goes out even when the bit already had the wanted value.
bool SensorActor::SwitchContent(u32 bit, bool on, const char* signal) {
    SetContentBits(bit, on);
    return FireEvent({this, signal});
}

void SensorActor::OnEnter(EntityRef entity) {
    if (!m_bOn)
        return;
    m_bOccupied = true;
    // A visitor without an entity still makes the sensor occupied, but there is no class or name
    // to send, so it enters without a signal.
    if (!entity)
        return;
    // Listeners get the class name first and the object's own name second.
    FireEvent({.sender = this,
               .id = signals::evt_entered,
               .arguments = {xti::variant(GetVisitorClassName(*entity.Get())), xti::variant(entity->GetName())}});
}

void SensorActor::OnLeave(EntityRef /*entity*/) {
    if (!m_bOn)
        return;
    // The volume's count decides, whoever has left. A count of 1 keeps the sensor occupied and
    // silent, and a count of 0 sends evt_left.
    m_bOccupied = m_pVolume->GetPhantomCount() != 0;
    if (!m_bOccupied)
        FireEvent({this, signals::evt_left});
}

void SensorActor::UpdateDebugVisual() {
    if (!a_debugSensor.IsOn()) {
        // The box goes before the surface, because it was given a plain pointer to it. The order
        // of the members in the class does the same on destruction.
        m_pDebugBox = nullptr;
        m_pFakeSurface.reset();
    } else if (!m_pDebugBox) {
        m_pFakeSurface = std::make_unique<ph::FakeSurface>();
        m_pDebugBox = wgd::WGObb::Create(this);
        m_pDebugBox->SetTransform(m_boxTransform);
        m_pDebugBox->Turn(true);
        m_pDebugBox->SetCurrentSurface(m_pFakeSurface.get());
    }
}

void SensorActor::DrawStateBox(dbg::Context& context) const {
    const int colourWhileOn = m_bOccupied ? COLOUR_OCCUPIED : COLOUR_EMPTY;
    // Being off takes precedence over being occupied.
    context.AddBox(mt::Obb(m_boxTransform), m_bOn ? colourWhileOn : COLOUR_OFF);
}

}  // namespace eg
