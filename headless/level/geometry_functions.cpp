/*
 * Lets level scripts define materials and build solids from boxes and triangles. A material is
 * stored in the material server under its name, and `box` and `mesh` turn that name into an index,
 * so a script must define a material before using it. The options are checked before the solid is
 * created.
 */
#include "headless/geometry/geometry.h"
#include "headless/geometry/solid.h"
#include "headless/kernel/entities.h"
#include "headless/level/functions.h"
#include "headless/level/options.h"

namespace headless {
namespace {

int DefineMaterial(lua_State* state) {
    WGPhysMaterial material{.name = ReadText(state, 1)};
    const Options options(state, 2, {"hit_chance", "penetration_chance", "absorption", "climbable"});
    // Each property that is left out keeps the value that a new WGPhysMaterial has.
    material.hitChance = options.Get("hit_chance", material.hitChance);
    material.penetrationChance = options.Get("penetration_chance", material.penetrationChance);
    material.absorption = options.Get("absorption", material.absorption);
    material.climbable = options.Get("climbable", material.climbable);
    GetMaterialServer().Define(material);
    return 0;
}

int ReadMaterialIndex(const Options& options) {
    // A name that the script gives has passed ReadMaterial's check by now, so the lookup finds it.
    return GetMaterialServer().FindMaterial(ReadMaterial(options, MaterialServer::DEFAULT));
}

std::vector<mt::Face> ReadFaces(const Options& options) {
    const auto vertices = options.Require<std::vector<mt::Vector3>>("vertices");
    std::vector<mt::Face> faces;
    for (const std::vector<int>& indices : options.Require<std::vector<std::vector<int>>>("faces")) {
        mt::Face& face = faces.emplace_back();
        // Taken after the face was added, so the first face is number 1 in error texts, as a
        // script counts it.
        const int number = static_cast<int>(faces.size());
        // Checked before the loop, which would otherwise write past the three corners.
        if (indices.size() != std::size(face.vertices))
            Options::Refuse("faces", com::va("face %d does not have three indices", number));
        for (std::size_t corner = 0; corner < indices.size(); ++corner) {
            const int index = indices[corner];
            // Indices count from 1, as in Lua. With four vertices, 1 to 4 pass and 4 picks
            // vertices[3], while 0 and 5 are refused.
            if (index < 1 || index > std::ssize(vertices))
                Options::Refuse("faces", com::va("index %d of face %d is out of range", index, number));
            face.vertices[corner] = vertices[index - 1];
        }
    }
    return faces;
}

int MakeBox(lua_State* state) {
    const Options options(state, 1, {"center", "size", "angles", "material"});
    const auto center = options.Get<mt::Vector3>("center");
    const auto size = ReadSize(options);
    const auto angles = options.Get<mt::Angles>("angles");
    const int material = ReadMaterialIndex(options);
    // The size shapes the solid, and center and angles only form the transform that places it.
    return lua::PushEntity(state,
                           &CreateFixture<Solid>(size, mt::MatrixAf::MatrixDirectTransform(center, angles), material));
}

int MakeMesh(lua_State* state) {
    const Options options(state, 1, {"vertices", "faces", "material"});
    const int material = ReadMaterialIndex(options);
    // No transform is given, so the vertices are used at the coordinates in which the script wrote
    // them.
    return lua::PushEntity(state, &CreateFixture<Solid>(ReadFaces(options), material));
}

const LevelFunctions s_functions{"level", {{"material", DefineMaterial}, {"box", MakeBox}, {"mesh", MakeMesh}}};

}  // namespace
}  // namespace headless
