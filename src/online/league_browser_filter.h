#pragma once
// What the league browser asks the service and how it shows the answer: the
// search filter built from the form, and the texts of a found league's row.

#include <cstdint>
#include <string>

struct ONLINE_WORLD_ENTRY;

// The five menu criteria in the order the filter writes them: league format,
// league rosters, scouts, coaches, finances. -1 is "I don't care".
constexpr int32_t LEAGUE_BROWSER_CRITERIA = 5;

// The filter sent as the search's query: the name (trimmed, XML-escaped),
// the team counts when above 0 and every criterion of 0 or more.
std::string build_worlds_filter(const char* name, const char* teams_min, const char* teams_max,
                                const int16_t criteria[LEAGUE_BROWSER_CRITERIA]);

// A text with & < > " ' as character entities.
std::string xml_escaped(const std::string& text);

// The result table's texts of a league.
const char* league_format_text(int32_t value);
const char* league_rosters_text(int32_t value);
// The league name's tool tip: description, the four flags, the deadlines.
std::string league_browser_tool_tip(const ONLINE_WORLD_ENTRY& world);
