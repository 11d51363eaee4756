/*
 * Checks the module from the engine's side: what it reports of itself, how its services start and
 * stop, its console variables, its overlay and its scene objects. The fixtures are the plain game
 * under other names, so a test begins with a running game and works on the engine's globals
 * directly. Where a service has to find something missing, Withheld empties the global and puts it
 * back at the end of the scope. The two console variable tests need no game and define variables
 * of their own.
 */
#include <filesystem>

#include "engine/ai/ai_manager.h"
#include "engine/runtime/system.h"
#include "engine/shooter/framework.h"
#include "headless/gui/gui.h"
#include "headless/kernel/renderer.h"
#include "headless/kernel/scene.h"
#include "headless/kernel/services.h"
#include "headless/runtime/console.h"
#include "headless/runtime/profiler.h"
#include "module/services.h"
#include "tests/support/game.h"

namespace {

using eg::Services::InitResult;
using Module = Game;
using Services = Game;
using Overlay = Game;
using Scene = Game;

/// Empties one of the engine's globals for a while.
template <class T>
class Withheld {
public:
    // The exchange reads the old value and empties the global in one step. m_global has to be
    // declared before m_value, as members are initialised in that order.
    explicit Withheld(T& global) : m_global(global), m_value(std::exchange(global, {})) {}
    // Puts the old value back whatever the global holds by now, so a test may store a substitute
    // there in the meantime.
    ~Withheld() { m_global = m_value; }

private:
    T& m_global;
    T m_value;
};

TEST_F(Module, TellsTheEngineWhoItIs) {
    const auto& application = rtl::ApplicationData::GetInstance();
    EXPECT_EQ(application.name, "Morvex2");
    EXPECT_EQ(application.version, "1.1.2207.0");
    EXPECT_EQ(application.build, 2207);
}

TEST_F(Module, FindsItsDataRootAnewAtEachCall) {
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path(), root = before / "data_root_test";
    // Clears what an interrupted run may have left, since an old Morvex2 directory would spoil the
    // first check.
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::current_path(root / "bin");
    EXPECT_EQ(GetModule().GetDataRoot(), "..");
    fs::create_directory(root / "Morvex2");
    // The same call now gives another answer because the directory has appeared beside bin, so the
    // path must not be remembered from the first call.
    EXPECT_EQ(GetModule().GetDataRoot(), "..\\Morvex2");
    // Leaves the directory before removing it, as Windows does not delete the working directory of
    // a running process.
    fs::current_path(before);
    fs::remove_all(root);
}

TEST_F(Module, TimeStandsStillInTheEditor) {
    GetModule().EditModeTick();
    EXPECT_EQ(Eval<int>("level.time()"), 0);
    // One ordinary tick moves the level on by a frame of 10 ms, while the editor's tick before it
    // added nothing.
    GetModule().Tick();
    EXPECT_EQ(Eval<int>("level.time()"), 10);
}

TEST_F(Services, EachWaitsForWhatItNeeds) {
    const eg::ActorManager* manager = eg::g_pActorManagerImpl;
    // Asked again while the manager exists, the service answers READY and the global still points
    // to the same manager.
    EXPECT_EQ(CreateActorManagerService(), InitResult::READY);
    EXPECT_EQ(eg::g_pEntityManager, manager);

    // With client, AI manager and renderer gone together, the three services must ask to be tried
    // later instead of failing for good.
    const Withheld noClient(eg::g_pClient);
    const Withheld noAI(eg::g_pAIManager);
    const Withheld noRenderer(eg::g_pRenderer);
    EXPECT_EQ(CreateActorManagerService(), InitResult::NOT_YET);
    EXPECT_EQ(CreateTeamServerService(), InitResult::NOT_YET);
    EXPECT_EQ(CreateGUIManagerService(), InitResult::NOT_YET);
}

TEST_F(Services, TheOverlayFailsWhenTheRendererDoes) {
    struct BrokenRenderer : r::Renderer {
        fpp<r::Renderer2D> Get2DRenderer() override { throw QJException(); }
        void AttachGUI(gui::DUDAVAbstr* /*gui*/) override {}
        fpp<r::SmdMesh> CreateSmdMesh(const com::qjstring& /*model*/, const com::qjstring& /*skin*/) override {
            return {};
        }
    };
    // The global is emptied first, so the null checked at the end shows that the failed attempt
    // left no overlay behind.
    const Withheld noOverlay(eg::g_pGUIManager);
    const Withheld noRenderer(eg::g_pRenderer);
    // The broken renderer takes the place that noRenderer has emptied. When the scope ends, the
    // real one is written back over it.
    eg::g_pRenderer = MakeCounted<BrokenRenderer>();
    EXPECT_EQ(CreateGUIManagerService(), InitResult::FAILED);
    EXPECT_EQ(eg::g_pGUIManager, nullptr);
}

TEST_F(Services, OneThatIsNotReadyIsAskedAgain) {
    // Static, so that the lambdas can use it without a capture.
    static std::string s_events;
    s_events.clear();
    // Needy is registered first but answers NOT_YET while no event is recorded. Basic then starts
    // and writes the first event, so Needy succeeds when it is asked again.
    const eg::ServiceRegistrator needy(
        "Needy", [] { return s_events.empty() ? InitResult::NOT_YET : (s_events += "+needy", InitResult::READY); },
        [] { s_events += "-needy"; });
    const eg::ServiceRegistrator basic(
        "Basic", [] { return s_events += "+basic", InitResult::READY; }, [] { s_events += "-basic"; });
    const eg::ServiceRegistrator broken(
        "Broken", [] { return InitResult::FAILED; }, [] { s_events += "-broken"; });
    Restart();
    eg::Services::Stop();
    // Services stop in the reverse of the order in which they started, not of their registration.
    // Broken never started, so its stop function must not run and leaves no event.
    EXPECT_EQ(s_events, "+basic+needy-needy-basic");
    EXPECT_EQ(TakeErrors(), "Service 'Broken' failed to start\n");
    EXPECT_EQ(eg::g_pEntityManager, nullptr);
}

TEST(ConsoleVariable, ABindingFindsItsVariableWhicheverComesFirst) {
    // The binding is made while no variable of that name exists, and it must not create one by
    // itself.
    const rtl::QJBBVar binding("test_speed");
    EXPECT_EQ(rtl::FindConsoleVariable("test_speed"), nullptr);
    {
        const rtl::QJBBVar definition("test_speed", "2.75f", "", "");
        // The text keeps its C++ suffix and still reads as 2.75. As an integer it is cut to 2, not
        // rounded to 3.
        EXPECT_EQ(binding.GetFloat(), 2.75f);
        EXPECT_EQ(binding.GetInt(), 2);
    }
    // The definition has gone out of scope and taken the variable with it, although the binding is
    // still alive.
    EXPECT_EQ(rtl::FindConsoleVariable("test_speed"), nullptr);
}

TEST(ConsoleVariable, SettingRefusesWhatItDoesNotTakeAndThenKeepsItsTextAndTellsNobody) {
    const rtl::QJBBVar speed("test_speed", "2", "", "");
    const rtl::QJBBVar name("test_name", "", "", "");
    struct Counter : rtl::BBVarSubscriber {
        using BBVarSubscriber::BBVarSubscriber;
        void OnVariableChanged() override { ++changes; }
        int changes = 0;
    } speedChanges(speed), nameChanges(name);
    rtl::ConsoleVariable& speedVariable = *rtl::FindConsoleVariable("test_speed");
    rtl::ConsoleVariable& nameVariable = *rtl::FindConsoleVariable("test_name");

    EXPECT_EQ(speedVariable.Set("fast"), "takes a number, not 'fast'");
    // The length is given explicitly, since a plain literal would end at the NUL and arrive as a
    // valid \"1\".
    EXPECT_EQ(speedVariable.Set(com::qjstring(std::string_view("1\0", 2))), "takes no text with a NUL byte");
    EXPECT_EQ(nameVariable.Set(com::qjstring(std::string_view("a\0b", 3))), "takes no text with a NUL byte");
    EXPECT_EQ(speed.GetString(), "2");
    EXPECT_EQ(name.GetString(), "");
    EXPECT_EQ(speedChanges.changes + nameChanges.changes, 0);

    // An empty answer means that the value was taken. Each of the two accepted values tells its
    // subscriber once, which makes the sum of 2 below.
    EXPECT_EQ(speedVariable.Set("0.5"), "");
    EXPECT_EQ(nameVariable.Set("a b"), "");
    EXPECT_EQ(speed.GetFloat(), 0.5f);
    EXPECT_EQ(name.GetString(), "a b");
    EXPECT_EQ(speedChanges.changes + nameChanges.changes, 2);
}

TEST_F(Overlay, EachLayerFollowsItsVariable) {
    const headless::GuiState& gui = headless::GetGuiState();
    // Taken as a baseline, because only the difference made by this test matters.
    const u32 hudScopes = rtl::GetProfileCount("Render HUD (LUA)");
    Run("huds = 0; function OnHudRendering() huds = huds + 1 end; level.wait(0.03)");
    // Three frames of 10 ms set two coordinate spaces each, 6 in all. The single frame of the
    // second script sets one more, which gives the 7 below.
    EXPECT_EQ(headless::GetRendererState().coordinateSpacesSet, 6u);

    Run("console.set('eg_showHUD', 0); console.set('eg_showMenu', 0); console.set('eg_showSystem', 0); level.wait(0)");
    // The fourth frame ran with the HUD and the menu hidden, so the HUD handler, its profile scope
    // and the screens stay at three.
    EXPECT_EQ(Eval<int>("huds"), 3);
    EXPECT_EQ(rtl::GetProfileCount("Render HUD (LUA)"), hudScopes + 3);
    EXPECT_EQ(gui.screensRendered, 3u);
    EXPECT_EQ(gui.systemOverlaysRendered, 4u);
    EXPECT_EQ(headless::GetRendererState().coordinateSpacesSet, 7u);
    EXPECT_EQ(headless::GetRendererState().width, 800);
}

TEST_F(Overlay, WorksWithoutMenuScreens) {
    EXPECT_NE(headless::GetRendererState().gui, nullptr);
    Run("console.set('gui_screens', 0)");
    // The setting is made before the restart, so that the new overlay is built without a GUI. Its
    // debug lines must still be drawn.
    Restart();
    EXPECT_EQ(eg::g_pGUIManager->GetGUI(), nullptr);
    eg::g_pGUIManager->UpdateDebugMessage(2, "hello");
    Wait();
    EXPECT_EQ(headless::GetGuiState().debugLines.at(2), "hello");
}

TEST_F(Scene, AnObjectOfAnotherTypeIsReleased) {
    struct WrongScene : r::Scene {
        fpp<r::SceneObject> CreateObject(const com::qjstring& /*typeName*/, const ParamMap& properties) override {
            // Ignores the type asked for and makes a mesh object in the real scene. The caller
            // wants a point light, so it must get nothing, and the mesh must not stay behind among
            // the scene's items.
            return CreateSceneObject<r::SceneSMD>(*eg::g_pScene, properties);
        }
    } scene;
    EXPECT_FALSE(CreateSceneObject<r::ScenePointLight>(scene, {}));
    EXPECT_THAT(headless::GetSceneItems(), testing::IsEmpty());
}

TEST_F(Scene, EachWriteHandsOverAValueOfItsOwn) {
    // Passes each value on to another object before it takes it, as a group of lights might.
    struct Relay final : r::SceneObject {
        bool SetProperty(const com::qjstring& name, const xti::variant& value) override {
            // The nested write comes before this object reads its own value. If both writes shared
            // one variant, first would receive -1 here instead of 1 and 3.
            if (next)
                SetVariantProperty(*next, name, -1.0f);
            received.push_back(*value.GetIf<float>());
            return true;
        }
        Relay* next = nullptr;
        std::vector<float> received;
    } first, second;
    first.next = &second;
    SetVariantProperty(first, "priority", 1.0f);
    SetVariantProperty(first, "priority", 3.0f);
    EXPECT_THAT(first.received, testing::ElementsAre(1.0f, 3.0f));
    EXPECT_THAT(second.received, testing::ElementsAre(-1.0f, -1.0f));
}

}  // namespace
