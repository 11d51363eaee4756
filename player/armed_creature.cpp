/*
 * Lets a player carry weapons in numbered slots and change them over several commands.
 * SelectWeapon only records a request; ProcessControls lowers the weapon in hand, waits until its
 * Tick returns true, then raises the requested one and tells the scripts. The slot map holds
 * references that can become empty when a weapon is deleted, so stale slot numbers are cleared
 * before they are acted on. The remaining overrides pass camera, visual, jump and landing updates
 * on to the weapon in hand.
 */
#include "player/armed_creature.h"

#include "binding/archive.h"
#include "engine/kernel/managers.h"
#include "weapons/weapon.h"

namespace mvx {
namespace {

/// Passes over a property that the weapon does not have.
template <class T>
void SetProperty(Weapon& weapon, const com::qjstring& name, const T& value) {
    if (const meta::Field* field = meta::FindPropertyByName(weapon.GetClassMetadata(), name)) {
        field->SetTyped(weapon, value);
        // Told only after the value is stored, so that the weapon's handler can read the new one.
        weapon.PropertyChanged(*field);
    }
}

/// The full zoom leaves a tenth.
float Zoomed(float value, float zoom) { return value + zoom * (0.1f * value - value); }

}  // namespace

const meta::Table ArmedCreature::m_classMetaData{"ArmedCreature",
                                                 sizeof(ArmedCreature),
                                                 &PlayerBMC::m_classMetaData,
                                                 {
                                                     lua::MethodEntry("GiveWeapon", Lua_GiveWeapon),
                                                     lua::MethodEntry("RemoveWeapon", Lua_RemoveWeapon),
                                                     lua::MethodEntry("GetCurrentWeapon", Lua_GetCurrentWeapon),
                                                     lua::MethodEntry("HasWeapon", Lua_HasWeapon),
                                                     lua::MethodEntry("SelectWeapon", Lua_SelectWeapon),
                                                 }};

int ArmedCreature::Lua_GiveWeapon(lua_State* state) { return lua::Invoke<&ArmedCreature::GiveWeapon>(state); }
int ArmedCreature::Lua_RemoveWeapon(lua_State* state) { return lua::Invoke<&ArmedCreature::RemoveWeapon>(state); }
int ArmedCreature::Lua_GetCurrentWeapon(lua_State* state) {
    return lua::Invoke<&ArmedCreature::GetCurrentWeapon>(state);
}
int ArmedCreature::Lua_HasWeapon(lua_State* state) { return lua::Invoke<&ArmedCreature::HasWeapon>(state); }
int ArmedCreature::Lua_SelectWeapon(lua_State* state) { return lua::Invoke<&ArmedCreature::SelectWeapon>(state); }

ArmedCreature::ArmedCreature() { VO_Enable(vm::VO_ALWAYS_VISIBLE, true); }

void ArmedCreature::GiveWeapon(int slot, const com::qjstring& luaSubclassName) {
    // If slot 2 is current and its weapon has been deleted, m_iCurrentWeapon still says 2. Without
    // this call, a new weapon put there would count as in hand without ever being raised.
    ForgetDeletedWeapons();
    if (slot < 0 || HasWeapon(slot))
        return;
    Weapon* weapon = CreateWeapon();
    if (!weapon)
        return;
    weapon->SetName(luaSubclassName);
    Insert(weapon);
    // Name, slot and map entry are all set before UpdateProperties and OnCreate, so both find the
    // weapon complete, and HasWeapon already answers true for its slot.
    SetProperty(*weapon, "luaSubclassName", luaSubclassName);
    SetProperty(*weapon, "slotID", slot);
    m_weaponSlots[slot] = weapon;
    weapon->UpdateProperties();
    weapon->OnCreate();
}

void ArmedCreature::RemoveWeapon(int slot) {
    if (Weapon* weapon = FindWeapon(slot)) {
        // The slot is emptied before the deletion, so whatever Delete sets off no longer finds the
        // weapon here. A request for another slot survives, and a later command carries it out.
        m_weaponSlots.erase(slot);
        ForgetDeletedWeapons();
        weapon->Delete();
    }
}

void ArmedCreature::SelectWeapon(int slot) {
    // While OnWeaponChanged runs, the slot being raised stands in for the current one. During a
    // change from 1 to 2, selecting 2 is therefore ignored, while selecting 1 is kept as the next
    // request.
    if (slot < 0)
        m_iRequestedWeapon = NO_WEAPON;
    else if (HasWeapon(slot) && slot != m_raisedWeapon.value_or(m_iCurrentWeapon))
        m_iRequestedWeapon = slot;
}

Weapon* ArmedCreature::FindWeapon(int slot) const {
    const auto entry = m_weaponSlots.find(slot);
    return entry == m_weaponSlots.end() ? nullptr : entry->second.Get();
}

/// Afterwards every slot that is named anywhere holds a weapon.
void ArmedCreature::ForgetDeletedWeapons() {
    // Must come first, as the checks below look slots up in the map. NO_WEAPON never has an entry,
    // because negative slots are refused wherever the map is filled.
    std::erase_if(m_weaponSlots, [](const auto& entry) { return !entry.second; });
    if (!HasWeapon(m_iCurrentWeapon))
        m_iCurrentWeapon = NO_WEAPON;
    if (!HasWeapon(m_iRequestedWeapon))
        m_iRequestedWeapon = NO_WEAPON;
    // Set to NO_WEAPON rather than emptied: a value here, even this one, means that a change is
    // still under way.
    if (m_raisedWeapon && !HasWeapon(*m_raisedWeapon))
        m_raisedWeapon = NO_WEAPON;
}

void ArmedCreature::RebuildWeaponSlots() {
    m_weaponSlots.clear();
    for (eg::Entity* child : GetChildren()) {
        auto* weapon = dynamic_cast<Weapon*>(child);
        // If two children claim the same slot, the later one in the list wins.
        if (weapon && weapon->GetSlot() >= 0)
            m_weaponSlots[weapon->GetSlot()] = weapon;
    }
}

void ArmedCreature::ProcessControls(const ControlCommand& command) {
    PlayerBMC::ProcessControls(command);
    m_lastControl = command;
    ForgetDeletedWeapons();
    Weapon* inHand = GetWeaponInHand();
    // The weapon ticks on every command, whether or not a change is wanted. Empty hands are ready
    // at once.
    const bool ready = !inHand || inHand->Tick(command);
    if (m_iRequestedWeapon == m_iCurrentWeapon)
        return;
    // Say slot 1 is in hand and 2 is requested. While Tick returns false, the first command orders
    // the lowering and m_bSwitching keeps later ones from repeating it. The command on which Tick
    // returns true raises slot 2.
    if (ready)
        RaiseRequestedWeapon();
    else if (!m_bSwitching)
        LowerWeaponInHand();
}

void ArmedCreature::LowerWeaponInHand() {
    if (Weapon* weapon = GetWeaponInHand())
        weapon->Lower();
    m_bSwitching = true;
}

/// Scripts still see the old weapon as the current one. What they select meanwhile is the next request.
void ArmedCreature::RaiseRequestedWeapon() {
    // Copies, because the script handler below may select or remove weapons and so change the
    // members.
    const int from = m_iCurrentWeapon;
    const int to = m_iRequestedWeapon;
    m_raisedWeapon = to;
    // For a change to empty hands nothing is found or raised, but the event still fires, with
    // NO_WEAPON as the new slot.
    if (Weapon* weapon = FindWeapon(to))
        weapon->Raise();
    FireScriptEvent("OnWeaponChanged", from, to);
    m_iCurrentWeapon = std::exchange(m_raisedWeapon, std::nullopt).value_or(NO_WEAPON);
    m_bSwitching = false;
}

void ArmedCreature::UpdateCamera() {
    Creature2::UpdateCamera();
    const bool firstPerson = !eg::g_pClient || !eg::g_pClient->IsViewDetached();
    SetSpectated(firstPerson);
    m_camera = {.position = m_vecEyesPosition,
                .listenerPosition = m_vecEyesPosition,
                .angles = m_eyesAngles,
                .box = mt::Obb(m_eyesBox),
                .fov = m_fFov,
                .zNear = m_fZNear,
                .zFar = m_fZFar};
    if (firstPerson)
        UpdateFirstPersonCamera();
}

void ArmedCreature::UpdateFirstPersonCamera() {
    Weapon* weapon = GetWeaponInHand();
    const float zoom = weapon ? weapon->GetZoomFactor() : 0;
    QueryObb(m_camera.box);
    // With a field of view of 90, a zoom of 0.5 gives 49.5 and a zoom of 1 gives 9. Mouse
    // sensitivity shrinks by the same factor, so turning slows as the view narrows.
    m_camera.fov = Zoomed(m_fFov, zoom);
    if (eg::g_pClient)
        eg::g_pClient->GetInputManager().SetMouseSensitivity(Zoomed(1, zoom));
    if (weapon)
        weapon->UpdateViewTransform(m_lastControl, m_camera);
}

void ArmedCreature::UpdateVisual() {
    Creature2::UpdateVisual();
    if (Weapon* weapon = GetWeaponInHand())
        weapon->UpdateAttachment(m_matWorld);
}

void ArmedCreature::SetSpectated(bool spectated) {
    // UpdateCamera calls this each time it runs, so an unchanged state must cost nothing and leave
    // the weapon's visibility alone.
    if (spectated == IsSpectated())
        return;
    Creature2::SetSpectated(spectated);
    if (Weapon* weapon = GetWeaponInHand())
        weapon->SetVisible(spectated);
}

void ArmedCreature::OnVisualStateChanged(bool visible) {
    Creature2::OnVisualStateChanged(visible);
    if (Weapon* weapon = GetWeaponInHand())
        weapon->SetVisible(true);
}

void ArmedCreature::OnJump() {
    PlayerBMC::OnJump();
    if (Weapon* weapon = GetWeaponInHand())
        weapon->StartJumpShake();
}

void ArmedCreature::OnLand() {
    PlayerBMC::OnLand();
    if (Weapon* weapon = GetWeaponInHand())
        weapon->StartJumpShake();
}

void ArmedCreature::ReleaseBot() {
    // With the map empty, the next call finds no weapon for any slot and resets the slot numbers.
    // The weapons themselves are not deleted here.
    m_weaponSlots.clear();
    ForgetDeletedWeapons();
    PlayerBMC::ReleaseBot();
}

void ArmedCreature::BinarySerialize(io::MemArchive& archive) {
    PlayerBMC::BinarySerialize(archive);
    archive.Transfer(m_lastControl, m_iRequestedWeapon);
    if (archive.IsReading()) {
        // The map is not saved, so it is refilled from the children, which must exist by now. This
        // has to precede ForgetDeletedWeapons, which would otherwise drop the saved request
        // because its slot looked empty.
        RebuildWeaponSlots();
        m_iCurrentWeapon = NO_WEAPON;
        m_bSwitching = false;
        ForgetDeletedWeapons();
    }
}

void ArmedCreature::LogObjectInfo(rtl::Log& log) const {
    constexpr int LEVEL = 2;
    Creature2::LogObjectInfo(log);
    const Weapon* inHand = GetWeaponInHand();
    log.Entry("curr. weapon", LEVEL,
              inHand ? com::va("%d, ", m_iCurrentWeapon) + inHand->Lua_GetSubclassName() : "<none>");
    log.Entry("^2weapons:", LEVEL, EMPTY_STRING);
    // This method is const and cannot clear out deleted weapons first, so empty references are
    // skipped.
    for (const auto& [slot, weapon] : m_weaponSlots) {
        if (weapon)
            weapon->LogWeaponInfo(log, LEVEL, "  ");
    }
}

}  // namespace mvx
