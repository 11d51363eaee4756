#pragma once

#include "monsters/monster_body.h"

namespace eg {
class BaseCreature;
}

namespace mvx {

/// The body of a creature that clings to the player's head. It flies at the camera, takes hold, and crawls round
/// to the face. It takes the parameter "HeadCrackerCameraDistance", and no other.
class MvxMonsterFaceCreeper final : public IMvxBaseMonsterBody {
public:
    /// The newest creeper is the active one.
    MvxMonsterFaceCreeper(const smd::QJSmdBotItem& item, const eg::EntityRef& entity, const mt::Vector3& position);
    ~MvxMonsterFaceCreeper() override;

    static bool IsActive() { return s_pActive != nullptr; }
    /// The player's view of this frame, which the active creeper follows at once.
    static void FeedCamera(const mt::Vector3& eye, const mt::Angles& angles);
    static void ForgetCamera();

    void Sync(u32 now) override;
    void SetVelocity(const mt::Vector3& /*velocity*/) override {}
    void SetFootPosition(const mt::Vector3& /*position*/) override {}
    mt::Vector3 GetFootPosition() const override { return m_vecPosition; }
    mt::Box3D GetBox() const override { return m_Box; }
    bool IsClimbing() const override { return m_iState == State::ON_FACE; }
    bool IsFaceCreeper() const override { return true; }

    bool HandleParamF(const com::qjstring& name, float value) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    enum class State : u32 { APPROACHING = 0, ON_HEAD = 1, ON_FACE = 2 };

    void UpdateCameraFrame(eg::BaseCreature& creature);
    void Approach(MeshModel& model, float seconds);
    void TakeHold(MeshModel& model);
    /// False once it has reached the face.
    bool Crawl(MeshModel& model, float seconds);
    void MoveTo(const mt::Vector3& position);
    void PlaceBot(MeshModel& model);

    static inline MvxMonsterFaceCreeper* s_pActive = nullptr;
    static inline mt::Vector3 s_vecEye;
    static inline mt::Angles s_viewAngles;

    float m_fCameraDistance = 0.5f;  ///< From the eye, where it takes hold.
    mt::Vector3 m_vecPosition;
    mt::Vector3 m_vecLocal;  ///< In the camera's frame, once it holds on.
    mt::Box3D m_Box;         ///< As at its creation.
    State m_iState = State::APPROACHING;
    mt::MatrixAf m_matCamera;
    u32 m_uiLastTime;
};

}  // namespace mvx

inline void ForwardPlayerViewToMonsters(const mt::Vector3& eye, const mt::Angles& angles) {
    mvx::MvxMonsterFaceCreeper::FeedCamera(eye, angles);
}
