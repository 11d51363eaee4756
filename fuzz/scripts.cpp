// Plays a hostile script. An input is the list of the script's choices; whatever it chooses, the game must go on.

#include "binding/lua/methods.h"
#include "fuzz/silence.h"
#include "headless/runtime/reflection.h"
#include "tests/support/running_game.h"

namespace {

void AddWord(std::string& words, const com::qjstring& word) { words.append(word.view()).push_back(' '); }

/// The names of all console variables; then, for each class, its name and those of its methods and of its properties.
std::vector<std::string> ListNames() {
    std::vector<std::string> lists(1);
    for (const rtl::ConsoleVariable* variable : rtl::GetConsoleVariables())
        AddWord(lists.back(), variable->name);
    for (const meta::Table* table : meta::GetTables()) {
        lists.emplace_back(table->GetName().view());
        lists.emplace_back();
        for (const auto* method : meta::GetItems<lua::MethodEntry>(*table))
            AddWord(lists.back(), method->name);
        lists.emplace_back();
        for (const auto* field : meta::GetItems<meta::Field>(*table))
            AddWord(lists.back(), field->GetName());
    }
    return lists;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    const Silence silence;
    const RunningGame game;
    static const std::vector<std::string> s_names = ListNames();
    std::vector<std::string> arguments = s_names;
    arguments.emplace(arguments.begin(), data, data + size);
    game->RunFile(FUZZ_DIR "/scripts.lua", arguments);
    return 0;
}
