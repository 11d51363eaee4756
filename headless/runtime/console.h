#pragma once

#include <vector>

#include "engine/runtime/console.h"

namespace rtl {

/// A console variable, as the console knows it.
struct ConsoleVariable : BBValue {
    com::qjstring name;
    com::qjstring defaultText;
    com::qjstring flags;
    com::qjstring help;
    u32 definitions = 0;
    u32 users = 0;  ///< Definitions and bindings together.

    /// Tells the subscribers if the text changes.
    void Set(const com::qjstring& value);
};

/// Null for a name that nothing defines.
ConsoleVariable* FindConsoleVariable(const com::qjstring& name);
/// The defined ones, in order of name.
std::vector<ConsoleVariable*> GetConsoleVariables();
/// Gives every variable its default again.
void ResetConsoleVariables();

}  // namespace rtl
