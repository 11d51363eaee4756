/*
 * Takes a creature through three states: it flies at the camera, is held on a sphere round the
 * eye, and turns along that sphere until it lies close to the view axis. The view arrives through
 * static fields that all creepers share, and feeding it also syncs the active one. A sync
 * refreshes the camera frame first, because flight, crawling and drawing all read it. Once the
 * creeper has taken hold, its place is kept in the camera's frame, so it goes along when the head
 * turns.
 */
#include "monsters/bodies/face_creeper.h"

#include "binding/archive.h"
#include "engine/ai/to_ai.h"
#include "engine/animation/mesh_model.h"
#include "engine/kernel/base_creature.h"
#include "engine/kernel/managers.h"

namespace mvx {
namespace {

constexpr float APPROACH_SPEED = 10;
constexpr float HEAD_RADIUS = 0.5f;
constexpr float CRAWL_RADIANS_PER_SECOND = 1;
// About 8 degrees. It decides both when the face is reached and when a direction is too nearly
// opposite to it to yield an axis.
constexpr float COS_ON_AXIS = 0.99f;
constexpr mt::Vector3 UP = mt::Vector3::x0y1z0;
constexpr mt::Vector3 VIEW_AXIS{0, 0, 1};  ///< In the camera's frame.

mt::Box3D GetStartBox(const eg::EntityRef& entity, const mt::Vector3& position) {
    constexpr float HALF_SIZE = 0.5f;

    // This cube round the position is the answer when there is no creature or no model to ask.
    mt::Box3D box = mt::Box3D(position, position).Grown(HALF_SIZE);
    auto* creature = entity.As<eg::BaseCreature>();
    if (const MeshModel* model = creature ? creature->GetMeshModel() : nullptr)
        model->GetModelBox(box);
    return box;
}

/// Without roll. Where the view is straight up or down, the yaw alone says which way is right.
mt::MatrixAf MakeCameraFrame(const mt::Vector3& eye, const mt::Angles& angles) {
    constexpr float VERTICAL = 0.0001f;

    const mt::Vector3 forward = mt::AnglesToDirection(angles);
    // This shrinks to nothing as the view nears the vertical, and normalising it would then give
    // no usable axis.
    const mt::Vector3 across = mt::Cross(UP, forward);
    const mt::Vector3 right =
        across.Length() < VERTICAL ? mt::AnglesToVectors({.yaw = angles.yaw}).right : across.Normalized();
    return mt::MatrixAf::FromColumns(right, mt::Cross(forward, right), forward, eye);
}

/// A point on the head, so many radians nearer to the face.
mt::Vector3 TurnTowardsFace(const mt::Vector3& direction, float radians) {
    const float cosine = mt::Dot(direction, VIEW_AXIS);
    // Almost straight behind the eye, the cross product below is close to zero and gives no firm
    // axis, so the turn goes about the vertical of the camera's frame.
    if (cosine < -COS_ON_AXIS)
        return mt::RotateAboutAxis(direction, UP, radians);
    const mt::Vector3 axis = mt::Cross(direction, VIEW_AXIS).Normalized();
    // Capped at the angle that is left, so that a long frame cannot overshoot: with 0.3 radians to
    // go, a turn of 0.5 becomes 0.3.
    return mt::RotateAboutAxis(direction, axis, std::min(radians, std::acos(cosine)));
}

void HoldUpright(MeshModel& model) {
    model.SetAimTarget(MeshModel::AimTarget{.direction = UP});
    model.SetOrientTarget(MeshModel::OrientTarget{.direction = UP});
}

}  // namespace

MvxMonsterFaceCreeper::MvxMonsterFaceCreeper(const smd::QJSmdBotItem& /*item*/, const eg::EntityRef& entity,
                                             const mt::Vector3& position)
    : IMvxBaseMonsterBody(entity),
      m_vecPosition(position),
      m_Box(GetStartBox(entity, position)),
      m_uiLastTime(eg::g_pTimeManager->GetTime()) {
    s_pActive = this;
}

MvxMonsterFaceCreeper::~MvxMonsterFaceCreeper() {
    // An older creeper may be destroyed after a newer one has taken over, and must not clear the
    // newer one's place.
    if (s_pActive == this)
        s_pActive = nullptr;
}

void MvxMonsterFaceCreeper::FeedCamera(const mt::Vector3& eye, const mt::Angles& angles) {
    s_vecEye = eye;
    s_viewAngles = angles;
    // Its own last time makes the elapsed time zero, so it is placed against the new view without
    // flying or turning any further.
    if (s_pActive)
        s_pActive->Sync(s_pActive->m_uiLastTime);
}

void MvxMonsterFaceCreeper::ForgetCamera() {
    s_vecEye = {};
    s_viewAngles = {};
}

void MvxMonsterFaceCreeper::Sync(u32 now) {
    // The time is taken before the early return, so that a spell in which nothing could be done is
    // not made up later in one leap.
    const float seconds = mt::ToSeconds(now - std::exchange(m_uiLastTime, now));
    auto* creature = m_Entity.As<eg::BaseCreature>();
    if (!creature || !m_Client->IsWhole())
        return;
    MeshModel& model = *creature->GetMeshModel();
    UpdateCameraFrame(*creature);

    switch (m_iState) {
        case State::APPROACHING:
            Approach(model, seconds);
            break;
        case State::ON_HEAD:
            // On reaching the face the sync ends here, and the next one places the bot in its new
            // state.
            if (!Crawl(model, seconds))
                return;
            MoveTo(m_matCamera.TransformPoint(m_vecLocal));
            break;
        case State::ON_FACE:
            HoldUpright(model);
            MoveTo(m_matCamera.TransformPoint(m_vecLocal));
            break;
    }
    PlaceBot(model);
}

/// A creeper that has lost its enemy has no head to sit on, and dies.
void MvxMonsterFaceCreeper::UpdateCameraFrame(eg::BaseCreature& creature) {
    if (!creature.GetToAI()->GetEnemy()) {
        m_matCamera = {};
        creature.SetHealth(0);
    } else if (s_vecEye.IsFinite() && s_viewAngles.IsFinite()) {
        // With a view that is not finite, the frame of an earlier sync stays in use.
        m_matCamera = MakeCameraFrame(s_vecEye, s_viewAngles);
    }
}

void MvxMonsterFaceCreeper::Approach(MeshModel& model, float seconds) {
    const mt::Vector3 eye = m_matCamera.GetTranslation();
    const mt::Vector3 way = eye - m_vecPosition;
    const float distance = way.Length();
    // The test for zero matters when the camera distance is itself 0, since the step below divides
    // by the distance.
    if (distance < m_fCameraDistance || distance == 0)
        return TakeHold(model);
    const float step = APPROACH_SPEED * seconds;
    // At 10 units per second, 50 ms give a step of 0.5, a quarter of the way from 2 units off. A
    // step that would pass the eye ends on it.
    MoveTo(step < distance ? m_vecPosition + way * (step / distance) : eye);
}

void MvxMonsterFaceCreeper::TakeHold(MeshModel& model) {
    const std::optional<mt::MatrixAf> toCamera = m_matCamera.Inverse();
    // If the frame has no inverse, the place becomes the eye itself, which the crawl then treats
    // as being on the face.
    m_vecLocal = toCamera ? toCamera->TransformPoint(m_vecPosition) : mt::Vector3{};
    HoldUpright(model);
    m_iState = State::ON_HEAD;
    m_Client->GetShare()->OnSpecial("HeadCrackerOnHead");
}

bool MvxMonsterFaceCreeper::Crawl(MeshModel& model, float seconds) {
    // From the very eye, the face is as near as any other place.
    mt::Vector3 direction = m_vecLocal.Normalized();
    if (!direction.IsFinite() || direction == mt::Vector3{})
        direction = VIEW_AXIS;
    // Whatever the distance at which it took hold, the crawl starts from the sphere, so the speed
    // below covers the turn alone and not the jump onto the sphere.
    const mt::Vector3 before = direction * HEAD_RADIUS;

    if (mt::Dot(direction, VIEW_AXIS) > COS_ON_AXIS) {
        m_vecLocal = before;
        m_iState = State::ON_FACE;
        m_Client->GetShare()->OnSpecial("HeadCrackerOnFace");
        return false;
    }

    m_vecLocal = TurnTowardsFace(direction, CRAWL_RADIANS_PER_SECOND * seconds) * HEAD_RADIUS;
    // A camera feed comes with no elapsed time, which the speed below could not be divided by.
    // When it does move, the upright targets set on taking hold are released.
    if (seconds > 0 && m_vecLocal != before) {
        model.SetAimTarget(std::nullopt);
        model.SetOrientTarget(std::nullopt);
        // One radian per second on a radius of 0.5 comes to about 0.5 units per second, turned
        // from the camera's frame into the world's.
        ReportBodySpeed(m_matCamera.TransformDirection(m_vecLocal - before) / seconds);
    }
    return true;
}

void MvxMonsterFaceCreeper::MoveTo(const mt::Vector3& position) {
    // Flight and crawling both write the position through here, so a bad camera frame cannot spoil
    // the last good one.
    if (position.IsFinite())
        m_vecPosition = position;
}

/// Wherever the bot is, its model is drawn straight before the eye.
void MvxMonsterFaceCreeper::PlaceBot(MeshModel& model) {
    const mt::Vector3 eye = m_matCamera.GetTranslation();
    const mt::Vector3 up = m_matCamera.GetUp();
    const mt::Vector3 forward = m_matCamera.GetForward();
    const mt::Vector3 drawnAt = eye + forward * m_fCameraDistance;
    model.SetModelUp(helpers::GetSafeNormal(eye, m_vecPosition));
    model.SetOverrideMatrix(
        mt::MatrixAf::FromColumns(mt::Cross(forward, up), up, forward, drawnAt.IsFinite() ? drawnAt : eye));

    IMvxMonsterShare& bot = *m_Client->GetShare();
    bot.SetOrigin(m_vecPosition);
    bot.UpdateVisual();
}

bool MvxMonsterFaceCreeper::HandleParamF(const com::qjstring& name, float value) {
    if (name != "HeadCrackerCameraDistance")
        return false;
    m_fCameraDistance = value;
    return true;
}

void MvxMonsterFaceCreeper::BinarySerialize(io::MemArchive& archive) {
    // The order of these calls is the layout of the saved data. The shared view is saved along
    // with the creeper's own state.
    archive.Transfer(m_fCameraDistance, m_vecPosition, m_vecLocal, m_Box);
    archive.TransferEnum(m_iState, State::ON_FACE);
    archive.Transfer(m_matCamera, m_uiLastTime, s_vecEye, s_viewAngles);
}

}  // namespace mvx
