/*
 * Cuts a text into tokens at blanks, line breaks, commas and semicolons; a run of these counts as
 * one, so no token is empty.
 */
#include "engine/runtime/tokenizer.h"

void QJTokenizer::Restart(const com::qjstring& text) {
    constexpr std::string_view SEPARATORS = " \t\r\n,;";
    const std::string_view all = text.view();
    m_tokens.clear();
    for (std::size_t start = all.find_first_not_of(SEPARATORS); start != std::string_view::npos;) {
        const std::size_t end = all.find_first_of(SEPARATORS, start);
        // After the last token `end` is npos: substr then takes the rest, and the next search ends
        // the loop.
        m_tokens.emplace_back(all.substr(start, end - start));
        start = all.find_first_not_of(SEPARATORS, end);
    }
}
