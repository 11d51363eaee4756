#pragma once

#include "binding/hierarchy.h"
#include "binding/qjstring.h"

namespace rtl {

/// What a console variable holds: one text, read three ways.
struct BBValue {
    com::qjstring text;
    int integer = 0;
    float real = 0;
    hrc::CHierarchy subscribers;
};

/// A console variable, known to the console for as long as it exists.
class QJBBVar {
public:
    QJBBVar(const char* name, const char* defaultText, const char* flags, const char* help);
    /// Binds to a variable that is defined elsewhere, earlier or later. Until then it reads as empty.
    explicit QJBBVar(const char* name);
    QJBBVar(const QJBBVar&) = delete;
    QJBBVar& operator=(const QJBBVar&) = delete;
    ~QJBBVar();

    int GetInt() const { return m_value.integer; }
    float GetFloat() const { return m_value.real; }
    const com::qjstring& GetString() const { return m_value.text; }
    /// Whether the integer value is not 0.
    bool IsOn() const { return GetInt() != 0; }

private:
    friend class BBVarSubscriber;

    BBValue& m_value;
    bool m_bDefines;
};

/// Hears of every change to one console variable.
class BBVarSubscriber {
public:
    explicit BBVarSubscriber(const QJBBVar& variable);
    BBVarSubscriber(const BBVarSubscriber&) = delete;
    BBVarSubscriber& operator=(const BBVarSubscriber&) = delete;
    virtual ~BBVarSubscriber() = default;

    virtual void OnVariableChanged() = 0;

    struct Subscription : hrc::CHierarchy, hrc::CAggregator<BBVarSubscriber> {};

private:
    Subscription m_subscription;
};

}  // namespace rtl
