// Plays a hostile script. An input is the list of the script's choices; whatever it chooses, the game must go on.

#include <array>

#include "binding/lua/methods.h"
#include "fuzz/play.h"
#include "fuzz/silence.h"
#include "headless/kernel/clock.h"
#include "headless/runtime/reflection.h"
#include "tests/support/running_game.h"

namespace {

constexpr std::array<u32, 4> FRAME_LENGTHS_MS{10, 33, 100, 5};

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
    headless::SetFrameLength(FRAME_LENGTHS_MS[size > 0 ? data[size - 1] % FRAME_LENGTHS_MS.size() : 0]);
    static const std::vector<std::string> s_names = ListNames();
    std::vector<std::string> arguments = s_names;
    arguments.emplace(arguments.begin(), data, data + size);
    fuzz::PlayScript("scripts", arguments);
    return 0;
}
