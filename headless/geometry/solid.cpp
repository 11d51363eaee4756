/*
 * Builds level geometry from a box or a list of faces: both constructors make a collision phantom
 * and pass it to Build, which shares it between a static body and the surface that world picks
 * meet.
 */
#include "headless/geometry/solid.h"

#include "headless/geometry/geometry.h"

namespace headless {

const meta::Table Solid::m_classMetaData{"Solid", sizeof(Solid), &StaticActor::m_classMetaData, {}};

Solid::Solid(const mt::Vector3& size, const mt::MatrixAf& placement, int material) {
    Build(cd2::CDPhantom::CreateBlock(this, mt::Box3D({}, size, mt::Box3D::CENTER_AND_SIZE), material), placement);
}

Solid::Solid(std::span<const mt::Face> faces, int material) {
    Build(cd2::CDPhantom::CreateMesh(this, faces, material), {});
}

bool Solid::QueryBox(mt::Box3D& box) const {
    box = m_pBody->GetBox();
    return true;
}

void Solid::Build(const fpp<cd2::CDPhantom>& phantom, const mt::MatrixAf& placement) {
    SetContent(eg::EF_GEOMETRY);
    // Must come before CreateSolidObject, which reads the phantom's world box once and keeps it as
    // its bounds.
    phantom->SetTransform(placement);
    m_pBody = std::make_unique<ph::DStaticBody>(phantom, placement);
    m_pBody->Turn(true);
    m_pSurface = CreateSolidObject(phantom);
    m_pSurface->SetCurrentSurface(m_pBody.get());
    m_pSurface->Turn(true);
}

}  // namespace headless
