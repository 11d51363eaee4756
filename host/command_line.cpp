#include "host/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "host/game_library.h"

namespace host {
namespace {

constexpr u32 LONGEST_FRAME_MS = 60000;

/// CLI11's own range check would say that 1.5 is not in the range 1 to 60000.
CLI::Validator FrameLength() {
    return {[](const std::string& text) {
                u32 ms = 0;
                if (CLI::detail::lexical_cast(text, ms) && ms >= 1 && ms <= LONGEST_FRAME_MS)
                    return std::string();
                return "takes a whole number of milliseconds from 1 to " + std::to_string(LONGEST_FRAME_MS) +
                       ", not '" + text + "'";
            },
            "MS"};
}

void DescribeOptions(CLI::App& app, CommandLine& line) {
    app.add_option("--module", line.module, "The game module (default: the one beside the program)")
        ->option_text("FILE");
    app.add_option("--set", line.settings, "Set a console variable; repeatable")
        ->option_text("NAME=VALUE")
        ->allow_extra_args(false);
    app.add_option("--seed", line.seed, "Seeds the game and math.random (default: 1)")->option_text("N");
    app.add_option("--step", line.frameMs, "Length of a frame (default: 10)")->check(FrameLength())->option_text("MS");
    app.add_flag("--list-variables", line.listVariables, "Print name, default, flags and help of each, and exit");
    app.add_option("--export-actors", line.exportFile, "Write the registered classes as text, and exit")
        ->option_text("FILE");
    app.add_option("LEVEL", line.level, "The level script")->option_text(" ");
    app.add_option("ARG", line.levelArguments, "What the script finds in `arg`")->option_text(" ");
    app.positionals_at_end();
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    CLI::App app("Runs a level of Morvex2 without a screen.", "morvex2");
    DescribeOptions(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    if (line.level.empty() && !line.listVariables && !line.exportFile)
        throw UsageError("no level given; see --help");
    return line;
}

}  // namespace host
