/*
 * Turns the name of a monster type into a recipe and builds the body that such a monster moves
 * with. FindMonsterRecipe searches one constant table by lower-case name. CreateBody takes a
 * constructor from a second table by body name, or from the bot item's flags when the name matches
 * none, and then ties the new body to its client. Both tables hold plain function pointers, so a
 * lookup changes no shared state. A recipe only states its BuildOrder; whoever builds from it has
 * to follow that order.
 */
#include "monsters/part_factory.h"

#include "binding/log.h"
#include "monsters/bodies/climber_body.h"
#include "monsters/bodies/creep_body.h"
#include "monsters/bodies/easy_body.h"
#include "monsters/bodies/face_creeper.h"
#include "monsters/bodies/fixed_body.h"
#include "monsters/bodies/fly_body.h"
#include "monsters/bodies/ground_body.h"
#include "monsters/bodies/swimmer_body.h"
#include "monsters/kinds/bat.h"
#include "monsters/kinds/bomb.h"
#include "monsters/kinds/bone.h"
#include "monsters/kinds/chancellor.h"
#include "monsters/kinds/fire_ball.h"
#include "monsters/kinds/florius.h"
#include "monsters/kinds/flying_ass.h"
#include "monsters/kinds/head_cracker.h"
#include "monsters/kinds/hell_sand_man.h"
#include "monsters/kinds/monster.h"
#include "monsters/kinds/neo_shark.h"
#include "monsters/kinds/nestling.h"
#include "monsters/kinds/red_devil_shadow.h"
#include "monsters/kinds/shadow.h"
#include "monsters/kinds/spider.h"
#include "monsters/kinds/swampy_devil.h"
#include "monsters/kinds/swampy_man.h"
#include "monsters/kinds/worm.h"

namespace mvx {
namespace {

using namespace mvx_monster;
using enum BuildOrder;
using enum MonsterRecipe::Trait;
using BotItem = smd::QJSmdBotItem;

// Gives each kind's constructor the same signature, so that a plain function pointer fits into a
// constexpr table. The result is a raw pointer that the caller must take over.
template <class Kind>
IMvxMonster* NewKind(IMvxMonsterClient* client) {
    return new Kind(client);
}

// Write the names in lower case: the lookup lowers the text it is given, but not these. Whole
// names are compared, so "mercury_man" does not stop at the row of "mercury_man_red". An entry
// without traits has 0.
constexpr MonsterRecipe RECIPES[] = {
    {"florius", NewKind<Florius>, "", KIND_FIRST},
    {"swampy_gorgul", NewKind<Florius>, "", KIND_FIRST},
    {"spider", NewKind<Spider>, "", BODY_FIRST},
    {"head", NewKind<HeadCracker>, "creep", KIND_FIRST, CONFIGURED_BODY},
    {"swampyman", NewKind<SwampyMan>, "", KIND_FIRST},
    {"nestling", NewKind<Nestling>, "", KIND_FIRST, ENCIRCLES},
    {"bone", NewKind<Bone>, "", KIND_FIRST, ENCIRCLES},
    {"mercury_man_red", NewKind<Monster>, "", KIND_FIRST},
    {"mercury_man", NewKind<Monster>, "", KIND_FIRST},
    {"wizard", NewKind<Monster>, "", KIND_FIRST},
    {"faceless_brother", NewKind<Monster>, "", KIND_FIRST},
    {"summoned_slave", NewKind<Monster>, "", KIND_FIRST, ENCIRCLES},
    {"butcher", NewKind<Monster>, "", KIND_FIRST},
    {"devil", NewKind<SwampyDevil>, "", KIND_FIRST, ENCIRCLES},
    {"flying_ass", NewKind<FlyingAss>, "easy", BODY_FIRST},
    {"worm", NewKind<Worm>, "worm_body", BODY_FIRST, KEEPS_EASY_BODY},
    {"neoshark", NewKind<NeoShark>, "swim_body", BODY_FIRST},
    {"fireball", NewKind<FireBall>, "fly_body", BODY_FIRST},
    {"bat", NewKind<Bat>, "fly_body", BODY_FIRST},
    {"bomb", NewKind<Bomb>, "worm_body", BODY_FIRST},
    {"hellsandman", NewKind<HellSandMan>, "", BODY_FIRST},
    {"chancellor", NewKind<Chancellor>, "easy", BODY_FIRST},
    {"shadow", NewKind<Shadow>, "worm_body", BODY_FIRST},
    {"reddevilshadow", NewKind<RedDevilShadow>, "", BODY_FIRST, QUICKLY_STUCK},
};

// Kept outside RECIPES, so that its empty name neither matches a lookup nor shows up in
// GetMonsterRecipes.
constexpr MonsterRecipe STANDARD_RECIPE{"", NewKind<Monster>, "", KIND_FIRST};

template <class Body>
IMvxBaseMonsterBody* NewBody(const BotItem& item, const eg::EntityRef& entity, const mt::Vector3& position) {
    return new Body(item, entity, position);
}

using BodyFactory = IMvxBaseMonsterBody* (*)(const BotItem&, const eg::EntityRef&, const mt::Vector3&);

// Unlike bot types, these names are compared with their letter case: "Easy" would match nothing
// here and fall through to the flags.
constexpr std::pair<std::string_view, BodyFactory> NAMED_BODIES[] = {
    {"swim_body", NewBody<MvxMonsterBodySwimmer>}, {"fly_body", NewBody<MvxMonsterBodyFly>},
    {"worm_body", NewBody<MvxMonsterBodyClimber>}, {"face_creeper", NewBody<MvxMonsterFaceCreeper>},
    {"easy", NewBody<MvxMosterBodyEasy>},          {"creep", NewBody<MvxMonsterBodyCreep>},
};

BodyFactory ChooseBody(const com::qjstring& name, const BotItem& item) {
    for (const auto& [bodyName, factory] : NAMED_BODIES) {
        if (bodyName == name.view())
            return factory;
    }
    // The order of the flag tests decides between them. An item that fails this one gets a fixed
    // body even if it also flies or climbs, and one that both flies and climbs gets the flying
    // body.
    if (!item.HasFlag(BotItem::WALKS | BotItem::RUNS))
        return NewBody<MvxFixedMonsterBody>;
    if (item.HasFlag(BotItem::FLIES))
        return NewBody<MvxMonsterBodyFly>;
    if (item.HasFlag(BotItem::CLIMBS))
        return NewBody<MvxMonsterBodyClimber>;
    return NewBody<MvxMonsterBodyGround>;
}

IMvxBaseMonsterBody* CreateMonsterBody(IMvxMonsterClient& client, const mt::Vector3& position,
                                       const com::qjstring& name) {
    const BotItem& item = *client.GetBotItem();
    return ChooseBody(name, item)(item, client.GetShare()->GetSelfReference(), position);
}

}  // namespace

const MonsterRecipe& FindMonsterRecipe(const com::qjstring& botType) {
    // The warning below prints this lowered form, not the text as the caller spelled it.
    const com::qjstring type = com::ToLower(botType);
    for (const MonsterRecipe& recipe : RECIPES) {
        if (recipe.botType == type.view())
            return recipe;
    }
    *rtl::g_pWarning << "Unsupported s_botType=='" << type << "', creating standart bot\n";
    return STANDARD_RECIPE;
}

std::span<const MonsterRecipe> GetMonsterRecipes() { return RECIPES; }

hrc::CAutoPtr<IMvxBaseMonsterBody> CreateBody(IMvxMonsterClient& client, const mt::Vector3& position,
                                              const com::qjstring& name) {
    hrc::CAutoPtr<IMvxBaseMonsterBody> body(CreateMonsterBody(client, position, name));
    // The constructors are handed the item, the entity and the position, but not the client, so a
    // body must not count on its client before this call.
    body->SetClient(&client);
    return body;
}

}  // namespace mvx
