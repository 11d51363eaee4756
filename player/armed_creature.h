#pragma once

#include <map>
#include <optional>

#include "player/player_bmc.h"

namespace mvx {

class Weapon;

/// A player that carries weapons, as child entities in numbered slots, and changes them by lowering one
/// and then raising the next.
class ArmedCreature : public PlayerBMC {
public:
    QJ_REFLECTED_ENTITY;

    static constexpr int NO_WEAPON = -1;

    ArmedCreature();

    /// Does nothing for a slot that is negative or taken. The new weapon is not selected.
    void GiveWeapon(int slot, const com::qjstring& luaSubclassName);
    /// At once: the weapon is not lowered, and no event fires.
    void RemoveWeapon(int slot);
    /// Asks for a change, which the next commands carry out. A negative slot asks for empty hands.
    void SelectWeapon(int slot);
    bool HasWeapon(int slot) const { return FindWeapon(slot) != nullptr; }
    /// The slot of the weapon in hand, or NO_WEAPON.
    int GetCurrentWeapon() const { return HasWeapon(m_iCurrentWeapon) ? m_iCurrentWeapon : NO_WEAPON; }

    /// Kicks the view, if it has one of its own.
    virtual void AddRecoil(const mt::Angles& /*kick*/) {}
    /// Finds its weapons again among its children.
    virtual void RebuildWeaponSlots();

    void ProcessControls(const ControlCommand& command) override;
    void UpdateCamera() override;
    void UpdateVisual() override;
    void SetSpectated(bool spectated) override;
    void OnVisualStateChanged(bool visible) override;
    void ReleaseBot() override;
    /// After loading its hands are empty, and the first command raises the saved weapon.
    void BinarySerialize(io::MemArchive& archive) override;
    void LogObjectInfo(rtl::Log& log) const override;

protected:
    void OnJump() override;
    void OnLand() override;

private:
    using WeaponSlotMap = std::map<int, eg::ObjectReference<Weapon>>;

    Weapon* FindWeapon(int slot) const;
    Weapon* GetWeaponInHand() const { return FindWeapon(m_iCurrentWeapon); }
    void ForgetDeletedWeapons();
    void LowerWeaponInHand();
    void RaiseRequestedWeapon();
    void UpdateFirstPersonCamera();

    static int Lua_GiveWeapon(lua_State* state);
    static int Lua_RemoveWeapon(lua_State* state);
    static int Lua_GetCurrentWeapon(lua_State* state);
    static int Lua_HasWeapon(lua_State* state);
    static int Lua_SelectWeapon(lua_State* state);

    WeaponSlotMap m_weaponSlots;
    int m_iCurrentWeapon = NO_WEAPON;
    int m_iRequestedWeapon = NO_WEAPON;
    std::optional<int> m_raisedWeapon;  ///< While scripts hear of a change: the slot that is about to be current.
    bool m_bSwitching = false;          ///< The weapon in hand has been told to lower.
    ControlCommand m_lastControl;
};

}  // namespace mvx
