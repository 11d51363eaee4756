/*
 * Turns tables from level scripts into models and bot files for the catalog. The helpers read one
 * part of a table each and refuse values out of range, and the definition is made last, so a
 * refused table defines nothing. For a bot file the constant data is read first, and the bot item
 * takes its measures from there, so the two agree on the bot's size.
 */
#include <algorithm>

#include "headless/animation/catalog.h"
#include "headless/level/functions.h"
#include "headless/level/options.h"

namespace headless {

// Teaches the option reader to take a hit box from a table, which the "hit_boxes" list below
// relies on. It stands outside the unnamed namespace because a specialization must be declared in
// a namespace that encloses its template.
template <>
struct StrictValue<HitBox> {
    static HitBox get(lua_State* state, int index) {
        const Options options(state, index, {"center", "size", "bone", "region", "factor"});
        const auto size = options.Require<mt::Vector3>("size");
        // Testing the smallest side covers all three. Zero is refused here, unlike in ReadSize.
        if (std::min({size.x, size.y, size.z}) <= 0)
            Options::Refuse("size", "must be positive");
        const auto region = options.Get<u32>("region", REGION_TORSO);
        if (region >= REGION_COUNT)
            Options::Refuse("region", com::va("must be below %u", REGION_COUNT));
        // A factor that is left out stays unset, so it can be told apart from a factor of 1.
        return {{options.Get<mt::Vector3>("center"), size, mt::Box3D::CENTER_AND_SIZE},
                options.Get<com::qjstring>("bone"),
                region,
                options.Find<float>("factor")};
    }
};

namespace {

// Keeps radius, height and duck factor above zero.
constexpr float SMALLEST_SIZE = 0.01f;
constexpr float LARGEST_VALUE = 1000;
/// As a share of the height.
constexpr float KNEE_HEIGHT = 0.25f;

// Both limits are allowed values. The fallback passes through the same check, so it has to lie
// within them as well.
float GetWithin(const Options& options, const char* key, float fallback, float low, float high = LARGEST_VALUE) {
    const float value = options.Get(key, fallback);
    if (value < low || value > high)
        Options::Refuse(key, com::va("must be from %g to %g", static_cast<double>(low), static_cast<double>(high)));
    return value;
}

int DefineModelFromScript(lua_State* state) {
    ModelFile model;
    model.name = ReadText(state, 1);
    const Options options(state, 2, {"bones", "animations", "material", "hit_boxes", "revision"});
    for (const auto& [name, offset] : options.Get<NamedValues<mt::Vector3>>("bones"))
        model.bones.push_back({name, offset});
    for (const auto& [name, seconds] : options.Get<NamedValues<float>>("animations")) {
        // A length of zero is accepted.
        if (seconds < 0)
            Options::Refuse("animations", "'" + name + "' must not be negative");
        model.animations[name] = seconds;
    }
    // The empty fallback stands for no choice of material, and ReadMaterial does not look it up.
    model.material = ReadMaterial(options, EMPTY_STRING);
    // Left unset when the option is missing, which differs from an empty list of hit boxes.
    model.hitBoxes = options.Find<std::vector<HitBox>>("hit_boxes");
    model.revision = options.Get("revision", model.revision);
    DefineModel(model);
    return 0;
}

void ReadRanges(const Options& options, eg::CreatureConstData& data) {
    const auto ranges = options.Get<std::vector<float>>("ranges", {1.5f, 3, 10});
    // Equal neighbours count as rising here: 2, 2, 5 passes and 3, 2, 5 does not. Once the order
    // holds, the first value is the smallest, so it alone is tested for being negative.
    if (ranges.size() != 3 || ranges.front() < 0 || !std::is_sorted(ranges.begin(), ranges.end()))
        Options::Refuse("ranges", "must be three rising distances");
    std::copy(ranges.begin(), ranges.end(), data.constants.begin());
}

void ReadDamageFactors(const Options& options, eg::CreatureConstData& data) {
    const auto factors = options.Get<std::vector<float>>("damage_factors");
    // Checked before the copy below, which trusts the list to fit.
    if (factors.size() > REGION_COUNT)
        Options::Refuse("damage_factors", com::va("must be at most %u numbers", REGION_COUNT));
    // Regions that the list does not reach keep a factor of 1. A list of 2 and 0.5 sets regions 0
    // and 1 and leaves the others.
    data.damageFactors.fill(1);
    std::copy(factors.begin(), factors.end(), data.damageFactors.begin());
}

fpp<eg::CreatureConstData> ReadConstData(const Options& options) {
    const auto data = MakeCounted<eg::CreatureConstData>();
    data->modelName = options.Get<com::qjstring>("model", PLAIN_MODEL);
    data->radius = GetWithin(options, "radius", MAN_RADIUS, SMALLEST_SIZE);
    data->height = GetWithin(options, "height", MAN_HEIGHT, SMALLEST_SIZE);
    // A share of the height and not a length, hence the upper limit of 1.
    data->duckFactor = GetWithin(options, "duck", 0.5f, SMALLEST_SIZE, 1);
    data->braking = GetWithin(options, "braking", 20, 0);
    // Follows from the height that was just read, so it must come after it. A height of 2 gives
    // 0.5.
    data->kneeHeight = data->height * KNEE_HEIGHT;
    ReadRanges(options, *data);
    ReadDamageFactors(options, *data);
    return data;
}

u32 ReadAbilities(const Options& options) {
    using Item = smd::QJSmdBotItem;
    // Moving is the one ability that is on by default, and it brings walking and running together.
    // The others must be asked for.
    u32 flags = options.Get("moves", true) ? Item::WALKS | Item::RUNS : 0;
    flags |= options.Get("armed", false) ? Item::ARMED : 0;
    flags |= options.Get("flies", false) ? Item::FLIES : 0;
    flags |= options.Get("jumps", false) ? Item::JUMPS : 0;
    flags |= options.Get("climbs", false) ? Item::CLIMBS : 0;
    return flags;
}

/// A bot is as fast in every posture and in every direction.
smd::QJSmdBotItem::SaveBlock ReadBotItem(const Options& options, const eg::CreatureConstData& data) {
    // The measures come from the constant data and are not read again. A radius of 0.4, a height
    // of 1.8 and a duck factor of 0.5 give a width of 0.8 and a sitting height of 0.9.
    smd::QJSmdBotItem::SaveBlock block{.flags = ReadAbilities(options),
                                       .height = data.height,
                                       .sitHeight = data.height * data.duckFactor,
                                       .width = data.radius * 2,
                                       .kneeHeight = data.kneeHeight,
                                       .braking = data.braking,
                                       .speeds = {}};
    const float gaits[] = {GetWithin(options, "walk_speed", 2, 0), GetWithin(options, "run_speed", 4, 0)};
    for (std::size_t record = 0; record < block.speeds.size(); ++record) {
        // Records alternate between the gaits: 0, 2 and 4 walk, 1, 3 and 5 run.
        const float speed = gaits[record % std::size(gaits)];
        // Backward speed is stored as a negative number, so a walk of 2 gives 2 forward and -2
        // backward.
        block.speeds[record] = {.sideways = speed, .forward = speed, .backward = -speed};
    }
    return block;
}

int DefineBotFileFromScript(lua_State* state) {
    const auto name = ReadText(state, 1);
    const Options options(state, 2,
                          {"radius", "height", "duck", "walk_speed", "run_speed", "braking", "moves", "armed", "flies",
                           "jumps", "climbs", "ranges", "model", "damage_factors", "bot_item"});
    BotFile file{ReadConstData(options), std::nullopt};
    // With "bot_item" false the file carries no bot item. Speeds and abilities are then still
    // accepted as keys, but they are not read or checked for range.
    if (options.Get("bot_item", true))
        file.botItem = ReadBotItem(options, *file.constData);
    DefineBotFile(name, file);
    return 0;
}

const LevelFunctions s_functions{"level", {{"model", DefineModelFromScript}, {"bot_file", DefineBotFileFromScript}}};

}  // namespace
}  // namespace headless
