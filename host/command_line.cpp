/*
 * Turns the program's arguments into a CommandLine by way of CLI11. DescribeOptions() binds each
 * option to a field of the line, so a field's initial value is the option's default and is quoted
 * as such in the help. Numbers go through WholeNumber before CLI11 converts them, and Manual lays
 * out the help text. Bad arguments leave Parse() as a UsageError, while a request for help prints
 * it and gives an empty result.
 */
#include "host/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <limits>

#include "host/game_library.h"

namespace host {
namespace {

constexpr const char* USAGE = "morvex2 [OPTIONS] LEVEL.lua [ARG...]";
constexpr std::size_t GAP = 2;  ///< Between an option's name and what it does.

/// A whole number written in decimal, within its range. CLI11 alone would read 010 as eight and 0x10 as sixteen, and
/// say of 1.5 only that it is not in the range.
struct WholeNumber {
    const char* unit;  ///< Such as " of milliseconds", or empty.
    u32 lowest;
    u32 highest;

    std::string GetRange() const { return "from " + std::to_string(lowest) + " to " + std::to_string(highest); }

    /// Hands the number on in the form that CLI11 reads as that number.
    CLI::Validator Check() const {
        // The lambda copies the whole object, so the validator does not depend on how long the
        // WholeNumber lives. CLI11 takes an empty result as acceptance and any other text as the
        // error message.
        return {[*this](std::string& text) {
                    u32 value = 0;
                    const char* end = text.data() + text.size();
                    const auto [stop, error] = std::from_chars(text.data(), end, value);
                    // The number must use up the whole text: "1.5" stops after "1" and "0x10"
                    // after "0", so both are refused, as are signs, spaces and values too large
                    // for u32. With FRAME_LENGTH, 0 and 60001 parse but fall outside the range.
                    if (error != std::errc() || stop != end || value < lowest || value > highest)
                        return "takes a whole number" + std::string(unit) + " " + GetRange() + ", not '" + text + "'";
                    // Leading zeros vanish here: "010" was read as 10 and goes on as "10", which
                    // CLI11 cannot take for octal.
                    text = std::to_string(value);
                    return std::string();
                },
                ""};
    }
};

constexpr WholeNumber SEED{"", 0, std::numeric_limits<u32>::max()};
constexpr WholeNumber FRAME_LENGTH{" of milliseconds", 1, 60000};

// Joins an option's short and long names and the placeholder of its value, giving "-h, --help" or
// "--seed N".
std::string GetNames(const CLI::Option& option) {
    std::string names;
    const auto add = [&](const std::string& dashes, const std::vector<std::string>& list) {
        for (const std::string& name : list)
            names += (names.empty() ? "" : ", ") + dashes + name;
    };
    add("-", option.get_snames());
    add("--", option.get_lnames());
    if (!option.get_option_text().empty())
        names += " " + option.get_option_text();
    return names;
}

/// The usage, then a line for each option: what docs/scripting.md shows under "The host".
class Manual final : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string /*name*/, CLI::AppFormatMode /*mode*/) const override {
        const auto options = app->get_options([](const CLI::Option* option) { return option->nonpositional(); });
        // Descriptions line up behind the longest name: "--export-actors FILE" has 20 characters,
        // so with GAP the column is 22 wide, after an indent of 2.
        std::size_t width = 0;
        for (const CLI::Option* option : options)
            width = std::max(width, GetNames(*option).size() + GAP);
        std::string text = std::string(USAGE) + "\n";
        for (const CLI::Option* option : options) {
            std::string names = GetNames(*option);
            names.resize(width, ' ');
            text += std::string(GAP, ' ') + names + option->get_description() + "\n";
        }
        return text;
    }
};

void DescribeOptions(CLI::App& app, CommandLine& line) {
    app.formatter(std::make_shared<Manual>());
    app.set_help_flag("-h,--help", "print this, and exit");
    app.add_option("--module", line.module, "the game module (default: the one beside the program)")
        ->option_text("FILE");
    // Each --set takes a single value. An option bound to a vector would otherwise go on to
    // swallow the words after it, the level among them.
    app.add_option("--set", line.settings, "set a console variable; repeatable")
        ->option_text("NAME=VALUE")
        ->allow_extra_args(false);
    // The check is attached with transform(), not check(), because it rewrites the text as well as
    // judging it.
    app.add_option(
           "--seed", line.seed,
           "seeds the game and math.random, " + SEED.GetRange() + " (default: " + std::to_string(line.seed) + ")")
        ->transform(SEED.Check())
        ->option_text("N");
    app.add_option("--step", line.frameMs,
                   "length of a frame in milliseconds, " + FRAME_LENGTH.GetRange() +
                       " (default: " + std::to_string(line.frameMs) + ")")
        ->transform(FRAME_LENGTH.Check())
        ->option_text("MS");
    app.add_flag("--list-variables", line.listVariables,
                 "print each console variable's name, default, flags and help, tab-separated, and exit");
    app.add_option("--export-actors", line.exportFile,
                   "write each class's properties, fields, methods and messages, and exit")
        ->option_text("FILE");
    app.add_option("LEVEL", line.level);
    app.add_option("ARG", line.levelArguments);
    // Once the level is met, the words after it are all positional: in "a.lua --seed 5" both
    // "--seed" and "5" go to the level's arguments.
    app.positionals_at_end();
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    CLI::App app("", "morvex2");
    DescribeOptions(app, line);
    try {
        // CallForHelp derives from ParseError, so its handler must stay first, or asking for help
        // would be reported as bad usage.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // A level may be left out only when the variables are listed or the actors exported, since
    // neither plays one.
    if (line.level.empty() && !line.listVariables && !line.exportFile)
        throw UsageError("no level given; see --help");
    return line;
}

}  // namespace host
