#pragma once

#include <optional>
#include <string>
#include <vector>

#include "headless/kernel/clock.h"

namespace host {

struct CommandLine {
    /// Empty once it has printed the help that was asked for. Throws UsageError.
    static std::optional<CommandLine> Parse(int argc, char** argv);

    std::string module;                 ///< Empty for the one beside the program.
    std::vector<std::string> settings;  ///< Each is NAME=VALUE.
    u32 seed = 1;
    u32 frameMs = headless::DEFAULT_FRAME_MS;
    bool listVariables = false;
    std::optional<std::string> exportFile;
    std::string level;
    std::vector<std::string> levelArguments;
};

}  // namespace host
