/*
 * Lends the geometry it is given to the hit boxes of the model that owns the attached controller,
 * and passes world matrices on to that model. Geometry and controller may come in either order,
 * because each setter takes back the old pairing, stores its half and lends again.
 */
#include "headless/animation/model.h"

namespace smd {

using headless::AnimController;
using headless::Model;

QJSmdObbSet::QJSmdObbSet() = default;

QJSmdObbSet::~QJSmdObbSet() { TakeBack(); }

void QJSmdObbSet::Set(const fpp<wgd::WGObbSet>& geometry) {
    // Has to precede the assignment, because TakeBack returns whatever m_geometry holds at that
    // moment.
    TakeBack();
    m_geometry = geometry;
    Lend();
}

// The controller's skeleton already says all that the item could.
void QJSmdObbSet::Set(QJSmdBotItem* /*botItem*/) {}

void QJSmdObbSet::Set(QJSmdAnimController* controller) {
    TakeBack();
    m_controller.Set(controller);
    Lend();
}

void QJSmdObbSet::Update(u32 /*now*/, const mt::MatrixAf& world) {
    if (Model* model = AnimController::GetOwner(m_controller.Get()))
        model->SetModelMatrix(world, false);
}

void QJSmdObbSet::Lend() {
    if (Model* model = AnimController::GetOwner(m_controller.Get()))
        model->GetHitBoxes().Borrow(m_geometry);
}

void QJSmdObbSet::TakeBack() {
    if (Model* model = AnimController::GetOwner(m_controller.Get()))
        model->GetHitBoxes().GiveBack(m_geometry);
}

}  // namespace smd
