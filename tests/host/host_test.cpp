/*
 * Starts the real program through the shell and judges it by its exit status and by what it
 * prints. A test writes its Lua files with Write, Launch runs the program inside the test's folder
 * with both output streams sent to files there, and Read brings them back as text. Status 0 means
 * the run succeeded, 1 that the level itself failed, and 2 that the request could not be carried
 * out. The program is looked for in the current folder, so the tests have to be started from where
 * it lies.
 */
#include <gmock/gmock.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// The shell that std::system starts: its quotes, its way into a folder, and the status it hands back.
#ifdef _WIN32
constexpr const char* PROGRAM = "morvex2.exe";
constexpr const char* ENGINE = "QJHeadless.dll";
// Without /d, cd would not switch to a folder on another drive.
constexpr const char* CHANGE_FOLDER = "cd /d ";
std::string Quote(const std::string& text) { return '"' + text + '"'; }
int GetExitStatus(int status) { return status; }
#else
constexpr const char* PROGRAM = "morvex2";
constexpr const char* ENGINE = "libQJHeadless.so";
constexpr const char* CHANGE_FOLDER = "cd ";
// Single quotes keep the shell from expanding anything inside; the text itself must not contain
// one.
std::string Quote(const std::string& text) { return "'" + text + "'"; }
// The status from std::system is packed here and has to be unpacked. A program ended by a signal
// gives -1, which matches no status that a test expects.
int GetExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
#endif

/// A new folder under the temporary one: a name is taken only by the call that creates it.
std::filesystem::path MakeFolder() {
    std::random_device random;
    for (;;) {
        const std::filesystem::path folder = testing::TempDir() + "morvex2-" + std::to_string(random());
        // False means that the name was already in use, so another number is tried; any other
        // failure throws and thus ends the loop.
        if (std::filesystem::create_directory(folder))
            return folder;
    }
}

using testing::AllOf;
using testing::HasSubstr;

/// Runs the real program, in a folder of the test's own.
class Host : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    ~Host() override { std::filesystem::remove_all(m_folder); }

    void Write(const std::filesystem::path& name, const std::string& text) const {
        // For "levels/main.lua" this makes the levels folder; for a bare file name the parent is
        // the test's folder, and nothing happens.
        std::filesystem::create_directories((m_folder / name).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // program starts.
        std::ofstream(m_folder / name) << text;
    }
    std::string Read(const std::string& name) const {
        std::ostringstream text;
        // An empty or absent file gives an empty string. Reading in text mode also turns Windows
        // line ends into plain \n, so the expected texts suit both platforms.
        text << std::ifstream(m_folder / name).rdbuf();
        return text.str();
    }
    Outcome Launch(const std::string& arguments) const {
        // With && the program does not start if the folder cannot be entered. Paths in the
        // arguments are relative to that folder.
        const std::string command = CHANGE_FOLDER + Quote(m_folder.string()) + " && " +
                                    Quote((m_binaries / PROGRAM).string()) + " " + arguments + " >output 2>errors";
        const int status = std::system(command.c_str());
        return {GetExitStatus(status), Read("output"), Read("errors")};
    }

    // Absolute, because the command changes folder before it names the program.
    const std::filesystem::path m_binaries = std::filesystem::current_path();

private:
    const std::filesystem::path m_folder = MakeFolder();
};

TEST_F(Host, RunsALevelWithItsOptionsArgumentsAndNeighbours) {
    Write("levels/helper.lua", "return 'beside'");
    // The helper is found beside main.lua, although the program runs one folder higher.
    Write("levels/main.lua", R"(
        level.spawn("level")
        level.wait(0.03)
        print(require("helper") == "beside", level.time(), console.get("cl_fov"), console.get("eg_showHUD"))
        print(table.concat(arg, ",", 0))
    )");
    // The value of cl_fov is cut at the first equals sign only, giving "a=b". What follows the
    // level's name belongs to the script, so --seed -2 is passed on rather than refused.
    const Outcome outcome = Launch("--step 25 --set cl_fov=a=b --set eg_showHUD=0 levels/main.lua one --seed -2");
    EXPECT_EQ(outcome.status, 0);
    // Steps of 25 ms cannot hit 30 ms, so the wait ends at the second frame, at 50.
    EXPECT_EQ(outcome.output, "true\t50\ta=b\t0\nlevels/main.lua,one,--seed,-2\n");
    EXPECT_EQ(outcome.errors, "");
}

TEST_F(Host, OneSeedGivesOneOutput) {
    // With a range of 2^40, two seeds are most unlikely to give the same number by chance.
    Write("dice.lua", "print(math.random(1 << 40))");
    const std::string byDefault = Launch("dice.lua").output;
    EXPECT_EQ(Launch("--seed 1 dice.lua").output, byDefault);
    EXPECT_NE(Launch("--seed 2 dice.lua").output, byDefault);
}

TEST_F(Host, ReadsNumbersInDecimal) {
    // wait(0) lasts one frame, so the printed time equals the step.
    Write("frame.lua", "level.wait(0) print(level.time(), math.random(1 << 40))");
    const std::string decimal = Launch("--step 10 --seed 10 frame.lua").output;
    EXPECT_THAT(decimal, testing::StartsWith("10\t"));
    // Read as octal, 010 would be 8, and both the time and the random number would differ.
    EXPECT_EQ(Launch("--step 010 --seed 010 frame.lua").output, decimal);
    EXPECT_EQ(Launch("--seed 4294967295 frame.lua").status, 0);
}

TEST_F(Host, HelpIsWhatTheDocsShow) {
    std::ostringstream docs;
    docs << std::ifstream(m_binaries / SOURCE_DIR / "docs/scripting.md").rdbuf();
    const std::string text = docs.str();
    const std::string opening = "## The host\n\n```\n";
    // If the heading is missing, find returns the largest size_t and the sum wraps to one less
    // than the length of the opening, 16 instead of at least 17, which the next check catches.
    const std::size_t start = text.find(opening) + opening.size();
    ASSERT_GE(start, opening.size());
    const Outcome help = Launch("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, text.substr(start, text.find("```", start) - start));
}

TEST_F(Host, ALevelsOwnErrorExitsWithOneAndAHandlersDoesNot) {
    Write("fails.lua", "local function inner()\n error('boom')\n end\n level.spawn('level')\n inner()");
    Outcome outcome = Launch("fails.lua");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors,
                AllOf(HasSubstr("fails.lua:2: boom"), HasSubstr("traceback"), HasSubstr("fails.lua:5")));

    Write("garbled.lua", "\nlevel level");
    outcome = Launch("garbled.lua");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("garbled.lua:2:"));

    // The handler's error is logged, but the level goes on to print and the status stays 0.
    Write("handler.lua", "function OnHudRendering() error('smudge') end; level.wait(0); print('on')");
    outcome = Launch("handler.lua");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "on\n");
    EXPECT_THAT(outcome.errors, HasSubstr("handler.lua:1: smudge"));
}

TEST_F(Host, ABadRequestGetsOneLineAndExitsWithTwo) {
    Write("ok.lua", "");
    // The --module rows fail at different stages: a file that is absent, one that is no library,
    // and a library that loads but is no game module. 4294967296 is one past the largest seed.
    const std::pair<std::string, const char*> cases[] = {
        {"", "no level"},
        {"--frobnicate ok.lua", "--frobnicate"},
        {"--step 0 ok.lua", "--step: takes a whole number of milliseconds from 1 to 60000, not '0'"},
        {"--step 1.5 ok.lua", "--step: takes a whole number of milliseconds from 1 to 60000, not '1.5'"},
        {"--step abc ok.lua", "--step: takes a whole number of milliseconds from 1 to 60000, not 'abc'"},
        {"--step 0x10 ok.lua", "--step: takes a whole number of milliseconds from 1 to 60000, not '0x10'"},
        {"--seed -1 ok.lua", "--seed: takes a whole number from 0 to 4294967295, not '-1'"},
        {"--seed abc ok.lua", "--seed: takes a whole number from 0 to 4294967295, not 'abc'"},
        {"--seed 4294967296 ok.lua", "--seed: takes a whole number from 0 to 4294967295, not '4294967296'"},
        {"--set cl_fov ok.lua", "NAME=VALUE"},
        {"--set cl_typo=1 ok.lua", "cl_typo"},
        {"absent.lua", "absent.lua"},
        {".", "cannot read"},
        {"--module absent.so ok.lua", "absent.so"},
        {"--module ok.lua ok.lua", "cannot load"},
        {"--module " + Quote((m_binaries / ENGINE).string()) + " ok.lua", "not a game module"},
        {"--export-actors absent/actors.txt", "cannot write"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = Launch(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr(message)) << arguments;
        // Exactly one line: no usage text and no traceback beside the message.
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << arguments;
    }
}

TEST_F(Host, ListsVariablesAndExportsClasses) {
    const Outcome listing = Launch("--list-variables");
    EXPECT_EQ(listing.status, 0);
    // The line breaks at both ends make this match a whole line of the listing, tabs included.
    EXPECT_THAT(listing.output, HasSubstr("\neg_showHUD\t1\tD\tEnable HUD visualisation\n"));

    EXPECT_EQ(Launch("--export-actors actors.txt").status, 0);
    const std::string actors = Read("actors.txt");
    for (const char* line : {"class LevelActor : BaseLevel", "  editorName level\n", "  property bool isOn = \"1\"\n",
                             "  alias BotReaction = isBotEnter\n", "  method HasItem\n", "  message cmd_banned_on\n"})
        EXPECT_THAT(actors, HasSubstr(line));
}

}  // namespace
