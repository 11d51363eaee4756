/*
 * Joins a simulated box body to a script-visible entity and a pick box. Updates carry the entity's
 * fields into the body, and ticks carry the body's centre back to the origin and the pick box, so
 * the body leads while it moves. A tick also turns a landing on something hittable into damage.
 * Use and focus calls are passed on as script events.
 */
#include "headless/physics/crate.h"

#include "binding/archive.h"
#include "engine/kernel/class_items.h"
#include "headless/geometry/geometry.h"
#include "headless/kernel/game_code.h"

namespace headless {
namespace {

constexpr float HARMLESS_SPEED = 4;
/// For each unit of mass and of speed beyond the harmless.
constexpr float DAMAGE_PER_MOMENTUM = 0.5f;

}  // namespace

// The defaults come from Settings, like those of the default constructor, so the two agree. The
// heavy fields are those that OnHeavyUpdate applies; OnLightUpdate needs only the origin.
const meta::Table Crate::m_classMetaData{
    "Crate",
    sizeof(Crate),
    &BaseActor::m_classMetaData,
    {
        eg::EntityFactoryAddress<Crate>(),
        lua::MakeScriptField("origin", &Crate::m_vecOrigin, {}, meta::FIELD_POSITION),
        meta::MakeMemberVarField("size", &Crate::m_vecSize, Settings().size, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("mass", &Crate::m_fMass, Settings().mass, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("material", &Crate::m_sMaterial, Settings().material, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("usable", &Crate::m_bUsable, false, meta::FIELD_HEAVY),
    }};

Crate::Crate() : Crate(Settings()) {}

Crate::Crate(const Settings& settings)
    : m_vecOrigin(settings.center),
      m_vecSize(settings.size),
      m_fMass(settings.mass),
      m_sMaterial(settings.material),
      m_bUsable(settings.usable),
      m_pPickBox(wgd::WGObb::Create(this)) {
    m_body.SetEntity(this);
    m_pPickBox->SetCurrentSurface(&m_body);
    EnableTimeTick(true);
}

bool Crate::QueryBox(mt::Box3D& box) const {
    box = m_body.GetBox();
    return true;
}

void Crate::OnHeavyUpdate() {
    SetContent(m_bUsable ? eg::EF_USABLE : eg::EF_CRATE);
    m_iMaterial = GetMaterialServer().FindMaterialOrDefault(m_sMaterial);
    m_body.Init(m_vecSize, m_fMass, m_iMaterial);
    // Must follow Init, which sets the basis height that SetCenter uses to get from the centre to
    // the foot. Init also leaves the body off, hence the Turn after it.
    m_body.SetCenter(m_vecOrigin);
    m_body.Turn(true);
    FollowBody();
    m_pPickBox->SetMaterial(m_iMaterial);
    m_pPickBox->Turn(true);
}

void Crate::OnLightUpdate() {
    m_body.SetCenter(m_vecOrigin);
    FollowBody();
}

void Crate::TimeTick() {
    // The origin is an exact copy of the body's centre, so a crate at rest compares equal and its
    // pick box is left alone.
    if (m_vecOrigin != m_body.GetCenter())
        FollowBody();
    // Taking the landing also clears it, so each one strikes once.
    if (const auto landing = m_body.TakeLanding())
        Strike(*landing);
}

void Crate::BinarySerialize(io::MemArchive& archive) {
    BaseActor::BinarySerialize(archive);
    m_body.SerializePhysProps(archive);
    // The body's restored centre decides, and the origin and the pick box are set to match it.
    if (archive.IsReading())
        FollowBody();
}

void Crate::FollowBody() {
    m_vecOrigin = m_body.GetCenter();
    m_pPickBox->SetTransform(mt::Obb(m_body.GetBox()).matrix.ToAffine());
}

void Crate::Strike(const ph::DCrateBody::Landing& landing) {
    auto* victim = landing.ground.As<eg::BaseHittable>();
    if (!victim || landing.speed <= HARMLESS_SPEED)
        return;
    const GameCodeScope scope(landing.ground.Get());
    // A crate of mass 10 that lands at speed 10 deals (10 - 4) * 10 * 0.5 = 30.
    const float amount = (landing.speed - HARMLESS_SPEED) * m_body.GetMass() * DAMAGE_PER_MOMENTUM;
    // A huge mass can push the product to infinity, which is cut to the largest finite value.
    victim->OnHit({.amount = std::min(amount, mt::FLOAT_MAX), .material = static_cast<u32>(m_iMaterial)});
}

void Crate::Tell(const char* handler, eg::BaseCreature& user) {
    const GameCodeScope scope(this);
    FireScriptEvent(handler, eg::EntityRef(&user));
}

}  // namespace headless
