#pragma once
// The navigation menus of the history pages and their one-line hints, each
// appended to the open page file: the sub-league season pages, the
// leaderboards, the player letters, the three by-letter reports, the
// league's teams in rows and one club's history pages. A menu whose template
// is missing is skipped (the menu templates with an error box).

#include <cstdint>

class DATA_FILE;
class LEAGUE;
class SUB_LEAGUE;
class TEAM;

void add_history_hint(DATA_FILE* file, const char* hint);

// Page 1 to 9: stats, batters, pitchers, fielders, posleaders, rookies,
// draft, transactions, injuries. A sub-league without an abbreviation is
// given the league's (kept in the model).
void add_sl_page_sub_menu(DATA_FILE* file, LEAGUE* league, int32_t sub_league, int32_t year, int32_t page);

// Group 0 all players, 1 teams, 2 to 9 positions; no menu above 9, nor for
// group 1 without any sub-league.
void add_history_leaderboard_sub_menu(DATA_FILE* file, LEAGUE* league, SUB_LEAGUE* sub, int32_t sub_league,
                                      int32_t group);

// Report 1 players by letter, 2 batting register, 3 pitching register.
void add_player_menu(DATA_FILE* file, LEAGUE* league, int32_t report, const char* letter);
void add_history_players_letter_menu(DATA_FILE* file, LEAGUE* league, int32_t report, const char* letter);

// The league's teams by name, in rows of equal length (up to 20 teams one
// row); report 1 to 10 names the team page linked, a year links the season
// pages instead. The page's own club is plain text.
void add_team_menu(DATA_FILE* file, LEAGUE* league, TEAM* team, int32_t report, int16_t year);

// The club's history pages, 10 with full, else 8; current 1 to 10 is plain
// text.
void add_history_teams_sub_menu2(DATA_FILE* file, TEAM* team, int32_t current, bool full, const char* suffix);

// How many teams each row of the teams menu holds, and the rows.
int32_t team_menu_rows(int32_t teams);
int32_t team_menu_row_length(int32_t teams);
