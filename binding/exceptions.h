#pragma once

#include <exception>

#include "binding/qjstring.h"

/// Base of the engine's exceptions: programming and data errors. What goes wrong in play is logged instead.
class QJException : public std::exception {
public:
    const char* what() const noexcept override;
};

/// A QJException that carries its own text.
class QJTextException : public QJException {
public:
    explicit QJTextException(const com::qjstring& message) : m_sMessage(message) {}
    const char* what() const noexcept override;

private:
    com::qjstring m_sMessage;
};

/// An error in a file or an archive. `what` is the message, or the title where there is none.
class QJFileException : public QJTextException {
public:
    explicit QJFileException(const com::qjstring& title, const com::qjstring& message = {})
        : QJTextException(message.empty() ? title : message), m_sTitle(title) {}
    const com::qjstring& GetTitle() const { return m_sTitle; }

private:
    com::qjstring m_sTitle;
};

class readError : public QJFileException {
public:
    explicit readError(const com::qjstring& message = {}) : QJFileException("readError", message) {}
};

class writeError : public QJFileException {
public:
    explicit writeError(const com::qjstring& message) : QJFileException("writeError", message) {}
};

/// A script failed, or handed over a value of the wrong type.
class LuaError : public QJTextException {
public:
    using QJTextException::QJTextException;
};

namespace meta {

/// A property was read or written with a type other than its own.
class ActorPropertyBadTypeException : public QJException {};

}  // namespace meta

namespace eg {

class ActorPropertyNotFound : public QJTextException {
public:
    ActorPropertyNotFound(const com::qjstring& object, const com::qjstring& property)
        : QJTextException("property '" + property + "' not found in '" + object + "'") {}
};

}  // namespace eg
