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

    /// A variable whose default is a number is read as one, and takes only a number that a float can hold, written
    /// in decimal: "-2", "0.5", "1e-3" or "0.3f". Any other, as one whose default is "", takes any text.
    bool TakesOnlyNumbers() const;
    /// Why it does not take `value`, or empty if it does.
    com::qjstring Refusal(const com::qjstring& value) const;
};

/// Null for a name that nothing defines.
ConsoleVariable* FindConsoleVariable(const com::qjstring& name);
/// The defined ones, in order of name.
std::vector<ConsoleVariable*> GetConsoleVariables();
/// Gives every variable its default again.
void ResetConsoleVariables();

}  // namespace rtl
