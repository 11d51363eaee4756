// How a brain comes by its parts.

#include "engine/ai/to_ai.h"
#include "monsters/base_monster2.h"
#include "monsters/part_factory.h"

namespace mvx {
namespace {

constexpr u32 DEFAULT_ATTACK_PAUSE_MS = 3000;

}  // namespace

bool MvxBaseMonster2::EnsureParts() {
    // The kind marks the parts as built. A bot that is not yet whole gets nothing here, so a later
    // call tries again.
    if (m_pBehavior || !IsWhole())
        return true;

    BuildKindAndBody();
    m_pMover = CreateMonsterMover(this);
    // The weapon's constructor reaches into the client's mesh model, so it may run only after the
    // IsWhole check above.
    if (GetBotItem()->HasFlag(smd::QJSmdBotItem::ARMED)) {
        m_pWeapon = CreateBasicMonsterWeapon(this);
        m_pWeapon->SetAttackPause(DEFAULT_ATTACK_PAUSE_MS);
    }

    // The body comes to stand first, where SwitchBody puts its successor, so saves keep their order.
    AddChild(m_pBehavior.Get());
    AddChild(m_pWeapon.Get());
    AddChild(m_pMover.Get());
    AddChild(m_pBody.Get());

    BuildHitBoxes();
    return true;
}

bool MvxBaseMonster2::SwitchBody(const com::qjstring& name) {
    if (!GetBotItem())
        return false;
    // The successor starts at the translation of the bot's world matrix, not at the old body's
    // feet, and is built before Rebind puts it in the old one's place.
    const hrc::CAutoPtr<IMvxBaseMonsterBody> body = BuildBody(name);
    SetBodyType(name);
    m_pBody.Rebind(body, true);
    m_pBody->AttachTo(this);
    return true;
}

void MvxBaseMonster2::BuildKindAndBody() {
    const MonsterRecipe& recipe = FindMonsterRecipe(m_sBotType);
    // A kind that comes first is created while m_pBody is still empty, so its creation must not
    // count on GetBody. One that comes later finds the body with its stuck parameters already set.
    if (recipe.order == BuildOrder::KIND_FIRST)
        m_pBehavior.Reset(recipe.createKind(this));

    m_pBody = BuildBody(ChooseBodyName(recipe));
    if (recipe.Has(MonsterRecipe::QUICKLY_STUCK))
        m_pBody->SetStuckParams(QUICK_STUCK_PARAMS);

    if (recipe.order == BuildOrder::BODY_FIRST)
        m_pBehavior.Reset(recipe.createKind(this));
    if (recipe.Has(MonsterRecipe::ENCIRCLES))
        GetToAI()->SetBehaviorFlag("Encirclement", true);
}

com::qjstring MvxBaseMonster2::ChooseBodyName(const MonsterRecipe& recipe) {
    // With CONFIGURED_BODY the bot's own type wins, and an empty one is filled from the recipe and
    // passed to the share. With KEEPS_EASY_BODY alone, "easy" stays, while any other type yields
    // to recipe.body and m_sBodyType is left as it was.
    if (recipe.Has(MonsterRecipe::CONFIGURED_BODY)) {
        if (m_sBodyType.empty())
            SetBodyType(recipe.body);
        return m_sBodyType;
    }
    if (recipe.Has(MonsterRecipe::KEEPS_EASY_BODY) && m_sBodyType == "easy")
        return m_sBodyType;
    return recipe.body;
}

hrc::CAutoPtr<IMvxBaseMonsterBody> MvxBaseMonster2::BuildBody(const com::qjstring& name) {
    return CreateBody(*this, m_Share->GetWorldMatrix().GetTranslation(), name);
}

void MvxBaseMonster2::BuildHitBoxes() {
    m_pObbGeometry = wgd::WGObbSet::Create(m_Share->GetSelfReference());
    m_ObbSet.Set(m_pObbGeometry);
    m_ObbSet.Set(GetBotItem());
    m_ObbSet.Set(GetAnimController());
}

void MvxBaseMonster2::SetBodyType(const com::qjstring& name) {
    m_sBodyType = name;
    m_Share->SetBodyType(m_sBodyType);
}

}  // namespace mvx
