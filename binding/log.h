#pragma once

#include "binding/qjstring.h"

/// A log channel, written as a chain: `*rtl::g_pError << "No bone '" << name << "'" << endl`.
class QJOutput {
public:
    virtual ~QJOutput() = default;
    virtual void Write(const char* format, ...) = 0;

    QJOutput& operator<<(int value) { return Put('i', value); }
    QJOutput& operator<<(u32 value) { return Put('u', value); }
    QJOutput& operator<<(float value) { return Put('f', static_cast<double>(value)); }
    QJOutput& operator<<(const char* text) { return Put('s', text); }
    QJOutput& operator<<(const com::qjstring& text) { return *this << text.c_str(); }
    QJOutput& operator<<(QJOutput& (*manipulator)(QJOutput&)) { return manipulator(*this); }

private:
    static const char* Format(char typeCode);

    template <class T>
    QJOutput& Put(char typeCode, T value) {
        Write(Format(typeCode), value);
        return *this;
    }
};

inline QJOutput& endl(QJOutput& output) { return output << "\n"; }

namespace rtl {

extern QJOutput* g_pLog;
extern QJOutput* g_pWarning;
extern QJOutput* g_pError;

/// An object dump: named values, one to a line and indented by level. "^2" and the like are colours.
class Log {
public:
    explicit Log(QJOutput& output) : m_output(output) {}

    void Entry(const com::qjstring& name, int level, const com::qjstring& value);
    void Entry(const com::qjstring& name, int level, int value) { Entry(name, level, com::va("%d", value)); }

private:
    QJOutput& m_output;
};

}  // namespace rtl
