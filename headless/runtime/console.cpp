/*
 * Keeps one ConsoleVariable per name, shared by all QJBBVar objects that define or bind it. A
 * binding may come before the definition: it creates the entry, which lookups and listings hide
 * until something defines it. The entry goes when its last user does. A new value passes from Set
 * through Refusal to Store, which keeps the text and its two numeric forms in step and then calls
 * the subscribers.
 */
#include "headless/runtime/console.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace rtl {
namespace {

std::map<com::qjstring, ConsoleVariable>& Variables() {
    // Being local, the map is built at the first call, so variables that are statics of other
    // files can register in whatever order they are initialised. Map entries do not move, so
    // references to them outlast other insertions and removals.
    static std::map<com::qjstring, ConsoleVariable> s_variables;
    return s_variables;
}

/// A decimal number, as "-2", "0.5", "1e-3" or, as C writes a float, "0.3f": no spaces, no hexadecimal, no "inf" or
/// "nan".
bool IsNumberText(const com::qjstring& text) {
    constexpr char FLOAT_SUFFIX = 'f';
    constexpr std::string_view DECIMAL_CHARACTERS = "0123456789+-.eE";
    std::string_view number = text.view();
    if (number.ends_with(FLOAT_SUFFIX))
        number.remove_suffix(1);
    if (number.empty() || number.find_first_not_of(DECIMAL_CHARACTERS) != std::string_view::npos)
        return false;
    const std::string digits(number);
    char* end = nullptr;
    // The character check alone would let "1-2" through. Here strtod stops after the "1", short of
    // the end, and the text is refused.
    std::strtod(digits.c_str(), &end);
    return end == digits.c_str() + digits.size();
}

ConsoleVariable& Use(const char* name) {
    ConsoleVariable& variable = Variables()[name];
    variable.name = name;
    ++variable.users;
    return variable;
}

}  // namespace

QJBBVar::QJBBVar(const char* name) : m_value(Use(name)), m_bDefines(false) {}

QJBBVar::QJBBVar(const char* name, const char* defaultText, const char* flags, const char* help)
    : m_value(Use(name)), m_bDefines(true) {
    auto& variable = static_cast<ConsoleVariable&>(m_value);
    // Only the first definition sets the default, flags and help; later ones are just counted. If
    // all definitions go while a binding remains, the next one counts as the first again.
    if (variable.definitions++ > 0)
        return;
    variable.defaultText = defaultText;
    variable.flags = flags;
    variable.help = help;
    // Bindings made earlier may have subscribers already, and these hear of the default if it
    // changes the text.
    variable.Reset();
}

QJBBVar::~QJBBVar() {
    auto& variable = static_cast<ConsoleVariable&>(m_value);
    // Subtracts 1 for a definition and 0 for a binding.
    variable.definitions -= m_bDefines;
    if (--variable.users == 0)
        Variables().erase(Variables().find(variable.name));
}

BBVarSubscriber::BBVarSubscriber(const QJBBVar& variable) {
    m_subscription.SetHosted(this);
    m_subscription.IncludeAsLastChild(&variable.m_value.subscribers);
}

com::qjstring ConsoleVariable::Set(const com::qjstring& value) {
    com::qjstring refusal = Refusal(value);
    if (refusal.empty())
        Store(value);
    return refusal;
}

void ConsoleVariable::Store(const com::qjstring& value) {
    // The texts are compared, not the numbers: going from "1" to "1.0" calls the subscribers,
    // setting "1" again does not.
    if (value == text)
        return;
    text = value;
    real = std::strtof(text.c_str(), nullptr);
    integer = mt::ToInteger(std::strtod(text.c_str(), nullptr));
    hrc::ForEachHosted<BBVarSubscriber>(subscribers, [](BBVarSubscriber& s) { s.OnVariableChanged(); });
}

bool ConsoleVariable::TakesOnlyNumbers() const { return IsNumberText(defaultText); }

com::qjstring ConsoleVariable::Refusal(const com::qjstring& value) const {
    if (value.view().find('\0') != std::string_view::npos)
        return "takes no text with a NUL byte";
    if (!TakesOnlyNumbers())
        return {};
    if (!IsNumberText(value))
        return "takes a number, not '" + value + "'";
    // "1e39" is well-formed, but becomes infinite as a float.
    if (std::isinf(std::strtof(value.c_str(), nullptr)))
        return "'" + value + "' is beyond a float's range";
    return {};
}

ConsoleVariable* FindConsoleVariable(const com::qjstring& name) {
    const auto entry = Variables().find(name);
    return entry != Variables().end() && entry->second.definitions > 0 ? &entry->second : nullptr;
}

std::vector<ConsoleVariable*> GetConsoleVariables() {
    std::vector<ConsoleVariable*> defined;
    for (auto& [name, variable] : Variables()) {
        if (variable.definitions > 0)
            defined.push_back(&variable);
    }
    return defined;
}

void ResetConsoleVariables() {
    for (ConsoleVariable* variable : GetConsoleVariables())
        variable->Reset();
}

}  // namespace rtl
