#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <string>

// POSIX extended expressions on every system: on Windows, GoogleTest's own matchers know only a few of their forms.
// As in POSIX, '.' matches a line end too.

MATCHER_P(ContainsRegex, pattern, "contains regular expression " + testing::PrintToString(pattern)) {
    return std::regex_search(std::string(arg), std::regex(pattern, std::regex::extended));
}

MATCHER_P(MatchesRegex, pattern, "matches regular expression " + testing::PrintToString(pattern)) {
    return std::regex_match(std::string(arg), std::regex(pattern, std::regex::extended));
}
