#pragma once
// The one entry point of the league history section: a page asked for by
// report type (52 to 87) and the ids that select it gets its file name in
// the history folder, the history page head (title, subtitle, league or
// team identity, date), the body of exactly one section builder and the
// history page foot. The report set, the league and team history screens and
// the in-game browser all call it and open the returned name from the
// history folder.

#include <cstdint>

#include "platform/kelm_string.h"

class LEAGUE;
class TEAM;
class TEMPLATES_ENGINE;

enum HISTORY_REPORT_TYPE : int32_t {
    HISTORY_REPORT_FIRST = 52,
    HISTORY_REPORT_START_PAGE = 52,
    HISTORY_REPORT_LEAGUE_INDEX = 53,
    HISTORY_REPORT_LEADERBOARDS = 54,
    HISTORY_REPORT_SEASON_LEADERBOARD = 55,
    HISTORY_REPORT_CAREER_LEADERBOARD = 56,
    HISTORY_REPORT_ACCOMPLISHMENTS = 58,
    HISTORY_REPORT_PLAYERS_BY_LETTER = 61,
    HISTORY_REPORT_PITCHING_REGISTER_BY_LETTER = 63,
    HISTORY_REPORT_DIVISION = 71,
    HISTORY_REPORT_FIELDING_AWARD_WINNERS = 73,
    HISTORY_REPORT_TEAM_INDEX = 76,
    HISTORY_REPORT_TEAM_LEADERBOARDS = 87,
    HISTORY_REPORT_LAST = 87,
};

// The page of the type for the ids; its file name without folder, empty for
// a type outside 52 to 87 (after the error box "make_history_report -
// unknown report_type") and for a by-letter page (61 to 63) whose letter is
// not one ASCII letter; nothing is written then. A kind outside 1 to 11 is
// 1. When the page file cannot be created the name is still returned (the
// templates engine logs it); written, when given, tells whether the whole
// page reached the disk.
KELM_STRING make_history_report(const char* letter, int32_t report_type, int32_t league_id, int32_t sub_league,
                                int32_t division, int32_t team_id, int32_t year, int32_t group, int32_t stat_id,
                                int32_t kind, bool* written = nullptr);

// The file name alone (the first steps of make_history_report, no box);
// empty where make_history_report writes nothing.
KELM_STRING history_report_file_name(const char* letter, int32_t report_type, int32_t league_id,
                                     int32_t sub_league, int32_t division, int32_t team_id, int32_t year,
                                     int32_t group, int32_t stat_id, int32_t kind);

// The history pages' header block (basic template 9): league identity, the
// second logo (the team's, linking to its page, or the league's, linking to
// its home page), the title, the subtitle and the world's date (MM/DD/YYYY).
// Every model text is escaped.
void fill_history_page_header(TEMPLATES_ENGINE* header, const LEAGUE* league, const TEAM* team, const char* title,
                              const char* subtitle);

// The page title and subtitle of the page being written (plain text, not
// escaped); empty between calls. Section builders that repeat them read them
// here.
const char* history_page_title();
const char* history_page_subtitle();

// What the section builder of the last page was called with (the group is 0
// where the page's group has no text, the kind 1 to 11); type 0 when none
// was called. The report set's checks and the tests read it.
struct HISTORY_SECTION_CALL {
    int32_t report_type = 0;
    int32_t league_id = 0;
    int32_t sub_league = 0;
    int32_t team_id = 0;
    int32_t year = 0;
    int32_t group = 0;
    int32_t stat_id = 0;
    int32_t kind = 0;
    int32_t season = 0;  // the leaderboard pages: 1 single season, 0 career
    KELM_STRING letter;
};
const HISTORY_SECTION_CALL& last_history_section_call();
