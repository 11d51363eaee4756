/*
 * Draws the overlay in layers, so that what comes later covers what came before. Positions are
 * given in a space of 800 by 600, whatever the real resolution, and Render() restores that space
 * before the first layer. Construction needs g_pRenderer and g_pSoundManager to exist, as the
 * screens are made from them.
 */
#include "module/morvi_gui_manager.h"

#include "binding/lua/global_event.h"
#include "engine/kernel/sound.h"
#include "engine/runtime/console.h"
#include "engine/runtime/system.h"

namespace eg {
namespace {

constexpr float CURSOR_SIZE = 12;
constexpr float SCREEN_WIDTH = 800;
constexpr float SCREEN_HEIGHT = 600;

constexpr int PROFILE_LEVEL = 3;
const com::qjstring PROFILE_HUD = "Render HUD (LUA)";
const com::qjstring PROFILE_SCREENS = "Render GUI (Screens)";
const com::qjstring PROFILE_SYSTEM = "Render System";

const rtl::QJBBVar eg_showMenu("eg_showMenu", "1", "D", "Enable menu visualisation");
const rtl::QJBBVar eg_showHUD("eg_showHUD", "1", "D", "Enable HUD visualisation");
const rtl::QJBBVar eg_showSystem("eg_showSystem", "1", "A", "Enable system info visualisation");

lua::GlobalEvent s_onHudRendering("OnHudRendering");

}  // namespace

// Members are initialised in the order of their declaration, so m_renderer2D is set before
// m_systemGui takes it.
MorviGUIManager::MorviGUIManager()
    : m_pScreens(gui::CreateGUIManager(g_pRenderer, g_pSoundManager, nullptr)),
      m_renderer2D(g_pRenderer->Get2DRenderer()),
      m_systemGui(m_renderer2D) {
    g_pRenderer->AttachGUI(m_pScreens.get());
    if (m_pScreens)
        m_pScreens->ConfigureGUI(CURSOR_SIZE, CURSOR_SIZE);
}

MorviGUIManager::~MorviGUIManager() {
    // Detached before the screens are released, so that the renderer is not left with a pointer to
    // them.
    if (g_pRenderer)
        g_pRenderer->AttachGUI(nullptr);
    m_pScreens.reset();  // Before the renderer that they draw with.
}

void MorviGUIManager::Render() {
    ResetRenderer();
    if (eg_showHUD.IsOn())
        RenderHud();
    if (eg_showMenu.IsOn())
        RenderScreens();

    // Opened after the HUD and the screens, which have scopes of their own, so this one covers
    // RenderSystem() alone.
    const QJProfileInstance scope(PROFILE_SYSTEM, PROFILE_LEVEL);
    RenderSystem();
}

void MorviGUIManager::ResetRenderer() {
    m_renderer2D->SetOffsets(0, 0, 0, 0);
    m_renderer2D->SetCoordinateSpace(SCREEN_WIDTH, SCREEN_HEIGHT);
}

void MorviGUIManager::RenderHud() {
    const QJProfileInstance scope(PROFILE_HUD, PROFILE_LEVEL);
    s_onHudRendering.Fire();
    ResetRenderer();  // The script may have drawn in a space of its own.
}

void MorviGUIManager::RenderScreens() {
    const QJProfileInstance scope(PROFILE_SCREENS, PROFILE_LEVEL);
    if (m_pScreens)
        m_pScreens->RenderScreens();
}

}  // namespace eg
