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

    /// Takes `value` and tells the subscribers if the text changes; or refuses it, and keeps its own. Answers why it
    /// refused, or empty if it took the value.
    [[nodiscard]] com::qjstring Set(const com::qjstring& value);
    /// Gives it its default again.
    void Reset() { Store(defaultText); }

    /// A variable whose default is a number is read as one, and takes only a number that a float can hold, written
    /// in decimal: "-2", "0.5", "1e-3" or "0.3f". Any other, as one whose default is "", takes any text. No variable
    /// takes a NUL byte, as its text would be cut there where it is read as a C string.
    bool TakesOnlyNumbers() const;

private:
    com::qjstring Refusal(const com::qjstring& value) const;
    void Store(const com::qjstring& value);
};

/// Null for a name that nothing defines.
ConsoleVariable* FindConsoleVariable(const com::qjstring& name);
/// The defined ones, in order of name.
std::vector<ConsoleVariable*> GetConsoleVariables();
/// Gives every variable its default again.
void ResetConsoleVariables();

}  // namespace rtl
