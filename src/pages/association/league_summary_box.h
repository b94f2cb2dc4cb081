#pragma once
// The summary box of one league: its logo and name, its next events and,
// by the season's phase, a short note or the playoff teams and the leaders
// in six statistics. The association overview shows one per member league
// and the world page one per league of the world; the box only reads the
// model, and every name in it is a link of the global callback.

#include <cstdint>
#include <string>
#include <vector>

class CALENDAR_DATE;
class LEAGUE;
class LEAGUE_EVENT;
class TEAM;
class WM_SCRIPT;

// The events a box lists at most.
constexpr int32_t LEAGUE_SUMMARY_EVENTS = 4;

// 130 pixels and 20 more per step of the font size setting (0 to 2).
int32_t league_summary_box_height(int32_t font_size_modifier);

// "Name (Parent abbreviation, AAA)"; the level is left out when the text
// already names it in full ("Triple A"), and a league without a parent
// shows its name alone.
std::string league_summary_title(const LEAGUE& league);

// The league's events that are still to come, today's included, the
// periodic awards left out; earliest first, at most LEAGUE_SUMMARY_EVENTS.
std::vector<const LEAGUE_EVENT*> league_summary_events(const LEAGUE& league, const CALENDAR_DATE& today);
// "Today: text" for an event of today, else its date in the short style.
std::string league_summary_event_line(const LEAGUE_EVENT& event, const CALENDAR_DATE& today);

// The teams of the playoff grid in the league's order, with the champion
// (0: none yet) named: in the regular season those holding a playoff place,
// later the sides of the league's playoff series. Empty before the
// regular season.
struct LEAGUE_SUMMARY_TEAMS {
    std::vector<TEAM*> teams;
    int32_t champion_id = 0;
};
LEAGUE_SUMMARY_TEAMS league_summary_teams(LEAGUE* league);

// The box from 0,0 to the right edge and its height down, for the caller to
// place and own. Null without a league or when it could not be made
// (logged).
WM_SCRIPT* create_league_summary_box(LEAGUE* league, int32_t right);
