/*
 * Runs the program: it parses the command line, loads the module, applies the settings, and then
 * lists variables, exports actors, or does both; with neither asked for, it plays the level.
 * Errors travel as exceptions up to Main(), which prints them to stderr and picks the exit status:
 * 2 for a UsageError, 1 for other standard exceptions.
 */
#include <cstdio>
#include <fstream>

#include "headless/level/level_runner.h"
#include "headless/runtime/console.h"
#include "host/command_line.h"
#include "host/game_library.h"

namespace host {
namespace {

constexpr int EXIT_LEVEL_FAILED = 1;
constexpr int EXIT_BAD_USAGE = 2;

// Splits at the first equals sign, so "a=b=c" gives the variable "a" the value "b=c", and "a="
// gives it an empty one.
void ApplySetting(const std::string& setting) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set needs NAME=VALUE, not '" + setting + "'");
    const std::string name = setting.substr(0, equals);
    rtl::ConsoleVariable* variable = rtl::FindConsoleVariable(name.c_str());
    if (!variable)
        throw UsageError("unknown variable '" + name + "'");
    const com::qjstring value = setting.substr(equals + 1).c_str();
    // Set() answers with its reason for refusing the value; an empty answer means that it was
    // taken.
    if (const com::qjstring refusal = variable->Set(value); !refusal.empty())
        throw UsageError("--set: '" + name + "': " + refusal.c_str());
}

void ListVariables() {
    for (const rtl::ConsoleVariable* variable : rtl::GetConsoleVariables()) {
        std::printf("%s\t%s\t%s\t%s\n", variable->name.c_str(), variable->defaultText.c_str(), variable->flags.c_str(),
                    variable->help.c_str());
    }
}

void PlayLevel(const GameLibrary& library, const CommandLine& line) {
    // On some systems a stream opens a directory without complaint, so that case is asked about
    // separately.
    if (!std::ifstream(line.level) || std::filesystem::is_directory(line.level))
        throw UsageError("cannot read the level '" + line.level + "'");
    // The game is local to this function, so it is destroyed on the way out, even by an exception,
    // while Main() still holds the library with its code.
    const std::unique_ptr<eg::GameModule> game = library.MakeGameModule();
    if (!game)
        throw UsageError("the module made no game");
    game->Initialize(0, false);
    // Initialize() resets the clock as it starts the engine, so the frame length is set after it.
    headless::SetFrameLength(line.frameMs);
    headless::LevelRunner(*game, line.seed).RunFile(line.level, line.levelArguments);
}

void Obey(const GameLibrary& library, const CommandLine& line) {
    for (const std::string& setting : line.settings)
        ApplySetting(setting);
    if (line.listVariables)
        ListVariables();
    if (line.exportFile && !library.ExportActors(line.exportFile->c_str()))
        throw UsageError("cannot write '" + *line.exportFile + "'");
    if (!line.listVariables && !line.exportFile)
        PlayLevel(library, line);
}

int Report(const std::exception& error, int status) {
    // Pushes out what was printed so far, so that it comes before the error where both streams
    // share a terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "morvex2: %s\n", error.what());
    return status;
}

int Main(int argc, char** argv) {
    std::optional<GameLibrary> library;  // Outlasts an exception, whose code may be the module's.
    try {
        if (const std::optional<CommandLine> line = CommandLine::Parse(argc, argv)) {
            // Loading comes before the settings are applied, because the module's own console
            // variables are static objects, constructed as it loads.
            library.emplace(line->module.empty() ? GameLibrary::GetDefaultPath() : std::filesystem::path(line->module));
            Obey(*library, *line);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // UsageError is a std::exception too, so its handler has to stand before the general one.
        return Report(error, EXIT_BAD_USAGE);
    } catch (const std::exception& error) {
        return Report(error, EXIT_LEVEL_FAILED);
    }
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) { return host::Main(argc, argv); }
