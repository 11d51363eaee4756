/*
 * Connects the host's game interface to the shooter framework. Construction announces the
 * application's name and version, Initialize() starts the engine, the frame calls pass straight
 * through, and destruction stops it.
 */
#include "module/morvex_game_module.h"

#include "engine/runtime/system.h"
#include "engine/shooter/framework.h"
#include "monsters/monster_statics.h"

namespace eg {
namespace {

constexpr const char* GAME_NAME = "Morvex2";
constexpr const char* CONSOLE_TITLE = "Morvex2 Console";
constexpr const char* GAME_FOLDER = "..\\Morvex2";

constexpr const char* VERSION = "1.1.2207.0";
constexpr const char* BUILD_DATE = "2005-02-08 13:03:56";
constexpr int MAJOR_VERSION = 1;
constexpr int BUILD_NUMBER = 2207;

}  // namespace

MorvexGameModule::MorvexGameModule() {
    rtl::ApplicationData::GetInstance().SetApplicationInfo(MorvexGameModule::GetApplicationName(), VERSION, BUILD_DATE,
                                                           MAJOR_VERSION, BUILD_NUMBER);
}

// Does nothing if Initialize() was never called, as the framework ignores a stop without a start.
MorvexGameModule::~MorvexGameModule() { TerminateShooterEngine(); }

void MorvexGameModule::Initialize(u32 /*instance*/, bool editorMode) {
    // Runs on each call, even when the engine is already running and the start below returns at
    // once.
    mvx::ResetMonsterStatics();
    InitializeShooterEngine(GAME_NAME, CONSOLE_TITLE, editorMode);
}

com::qjstring MorvexGameModule::GetDataRoot() const {
    // Both answers are relative to the working directory; the parent folder serves when the game's
    // own is not found.
    return QJPlaneFileManager().FileExist({GAME_FOLDER}) ? GAME_FOLDER : "..";
}

com::qjstring MorvexGameModule::GetModName() const { return {}; }
com::qjstring MorvexGameModule::GetGameName() const { return GAME_NAME; }
com::qjstring MorvexGameModule::GetApplicationName() const { return GAME_NAME; }

void MorvexGameModule::Tick() { TickShooterEngine(); }
void MorvexGameModule::EditModeTick() { EditModeTickShooterEngine(); }
void MorvexGameModule::Visualize() { VisualizeShooterEngine(); }
void MorvexGameModule::PostTick() { PostTickShooterEngine(); }

}  // namespace eg
