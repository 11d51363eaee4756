#pragma once

#include <vector>

#include "binding/qjstring.h"

/// Splits a text at blanks, commas and semicolons.
class QJTokenizer {
public:
    void Restart(const com::qjstring& text);
    const std::vector<com::qjstring>& GetTokens() const { return m_tokens; }

private:
    std::vector<com::qjstring> m_tokens;
};
