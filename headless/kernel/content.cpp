/*
 * Turns a list of content words, separated by spaces, into the bits they stand for.
 */
#include "engine/kernel/content.h"

#include <algorithm>
#include <map>

namespace eg {

bool StringToContent(const com::qjstring& text, u32& content) {
    static const std::map<std::string_view, u32> s_bits{{"movable", EF_MOVABLE},
                                                        {"teleport", EF_TELEPORT},
                                                        {"creature", EF_CREATURE},
                                                        {"ragdoll", EF_RAG_DOLL},
                                                        {"crate", EF_CRATE},
                                                        {"usable", EF_USABLE},
                                                        {"banned", EF_BANNED},
                                                        {"dangerous", EF_DANGEROUS},
                                                        {"highlighted", EF_HIGHLIGHTED},
                                                        {"player", EF_PLAYER},
                                                        {"bot", EF_BOT},
                                                        {"animated", EF_ANIMATED},
                                                        {"geometry", EF_GEOMETRY}};

    u32 bits = 0;
    for (std::string_view rest = text.view(); !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find(' '));
        // Takes the word and the space after it. From "bot crate" it removes 4 characters, then
        // min(6, 5) = 5, because the last word has no space behind it and more must not be removed
        // than is left.
        rest.remove_prefix(std::min(word.size() + 1, rest.size()));
        // Leading or doubled spaces give empty words, which are passed over.
        if (word.empty())
            continue;
        const auto bit = s_bits.find(word);
        // One unknown word fails the whole text and leaves `content` untouched. Text without words
        // succeeds with 0.
        if (bit == s_bits.end())
            return false;
        bits |= bit->second;
    }
    content = bits;
    return true;
}

}  // namespace eg
