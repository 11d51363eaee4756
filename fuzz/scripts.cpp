// Plays a hostile script. An input is the list of the script's choices; whatever it chooses, the game must go on.

#include "binding/lua/methods.h"
#include "fuzz/silence.h"
#include "headless/runtime/reflection.h"
#include "tests/support/running_game.h"

namespace {

void AddWord(std::string& words, const com::qjstring& word) { words.append(word.view()).push_back(' '); }

/// The names of all script methods, of all properties and of all console variables.
std::vector<std::string> ListNames() {
    std::string methods;
    std::string properties;
    std::string variables;
    for (const meta::Table* table : meta::GetTables()) {
        for (const auto* method : meta::GetOwnItems<lua::MethodEntry>(*table))
            AddWord(methods, method->name);
        for (const auto* field : meta::GetOwnItems<meta::Field>(*table))
            AddWord(properties, field->GetName());
    }
    for (const rtl::ConsoleVariable* variable : rtl::GetConsoleVariables())
        AddWord(variables, variable->name);
    return {methods, properties, variables};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    const Silence silence;
    const RunningGame game;
    std::vector<std::string> arguments = ListNames();
    arguments.emplace(arguments.begin(), data, data + size);
    game->RunFile(FUZZ_DIR "/scripts.lua", arguments);
    return 0;
}
