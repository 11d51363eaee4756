#include "headless/shooter/client.h"

#include <optional>

#include "engine/kernel/base_creature.h"
#include "engine/runtime/console.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/renderer.h"

eg::ClientManagerAbstr* eg::g_pClient = nullptr;

namespace headless {
namespace {

const rtl::QJBBVar eg_thirdPersonView("eg_thirdPersonView");

class Client final : public eg::ClientManagerAbstr {
public:
    /// Keeps no list: it looks through the eyes of the hero, whom the entity manager names.
    void RegisterEyes(eg::Eyes* /*eyes*/, int /*seat*/) override {}
    bool IsViewDetached() const override { return eg_thirdPersonView.IsOn(); }
    bool ProjectToScreen(const mt::Vector3& point, eg::ScreenPoint& onScreen) const override;
    eg::QJGameInputManager& GetInputManager() override { return m_inputManager; }

    void SetInput(const ControlCommand& input) { m_input = input; }
    ControlCommand MakeCommand() {
        const u32 heldBefore = std::exchange(m_uiHeldButtons, m_input.buttons);
        ControlCommand command = m_input;
        command.buttons2 = command.buttons & ~heldBefore;
        command.word10 = heldBefore & ~command.buttons;
        command.timeMs = eg::g_pTimeManager->GetTime();
        return command;
    }

private:
    eg::QJGameInputManager m_inputManager;
    ControlCommand m_input;
    u32 m_uiHeldButtons = 0;
};

std::optional<Client> s_client;

/// Into the overlay's coordinates, from the top left. The field of view is the horizontal one.
bool Client::ProjectToScreen(const mt::Vector3& point, eg::ScreenPoint& onScreen) const {
    const CameraRecord* camera = GetCamera();
    if (!camera)
        return false;
    const mt::Axes axes = mt::AnglesToVectors(camera->angles);
    const mt::Vector3 offset = point - camera->position;
    const float halfWidthThere = Dot(offset, axes.forward) * std::tan(camera->fov * 0.5f * mt::DEG_TO_RAD);
    if (!(halfWidthThere > 0))
        return false;
    const RendererState& screen = GetRendererState();
    const float scale = screen.width * 0.5f / halfWidthThere;
    onScreen = {screen.width * 0.5f + Dot(offset, axes.right) * scale,
                screen.height * 0.5f - Dot(offset, axes.up) * scale};
    return true;
}

eg::Eyes* GetEyes() { return s_client ? dynamic_cast<eg::Eyes*>(FindHero()) : nullptr; }

}  // namespace

void StartClient() { eg::g_pClient = &s_client.emplace(); }

void StopClient() {
    eg::g_pClient = nullptr;
    s_client.reset();
}

void SetInput(const ControlCommand& input) {
    if (s_client)
        s_client->SetInput(input);
}

void SendControlCommand() {
    if (!s_client)
        return;
    const ControlCommand command = s_client->MakeCommand();
    eg::Eyes* eyes = GetEyes();
    if (!eyes)
        return;
    // A hero who is new, or just loaded, has had no camera update yet, and may raise a weapon for the wrong view.
    if (auto* creature = dynamic_cast<eg::BaseCreature*>(eyes))
        creature->SetSpectated(!s_client->IsViewDetached());
    eyes->Eyes_ProcessControls(command);
}

void UpdateCamera() {
    if (eg::Eyes* eyes = GetEyes())
        eyes->UpdateCamera();
}

const CameraRecord* GetCamera() {
    const eg::Eyes* eyes = GetEyes();
    return eyes ? &eyes->GetCameraRecord() : nullptr;
}

}  // namespace headless
