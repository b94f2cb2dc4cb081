#pragma once
// The front page of one team's reports, "team_<id>.html" in the report
// tree's teams folder: the team header, six team leader boxes, who's hot and
// who's not, a sidebar of boxes (links, news, division standings, team
// information, batting and pitching ranks, the minor league system), the
// injury report, the position players, the next five games, the lineups and
// the pitching staff.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "reports/league_home_page.h"

class LEAGUE;
class PLAYER;
class PTRARRAY;
class TEAM;
class TEMPLATES_ENGINE;

// Sets file_name to "team_<id>.html" before anything else, then writes the
// page. Nothing is written, silently, for no such team or league; written
// (may be null) tells whether the whole page reached the disk (a failed
// write is logged).
void make_team_report(KELM_STRING* file_name, int32_t team_id, bool* written = nullptr);

// The links box's entries in their fixed order: 13 always, the parent club
// (an affiliate) or the top club's prospects, positional strength and, with
// finances, salaries and the financial report; the minor league system when
// an affiliate slot is filled.
std::vector<LINK_ENTRY> team_home_links(const TEAM& team, const LEAGUE& league);

// The messages naming the team, not deleted: newest day first, then hype
// and id descending.
void collect_team_home_news(int32_t team_id, PTRARRAY* out);

// ---- The sections (each empties g_report_box_text before it collects) -----

// "LEADERBOX_FRAME" when at least one of the six team leader boxes exists.
void add_team_leader_boxes(TEMPLATES_ENGINE* page, const TEAM& team);
// Recomputes the hot and cold marks of the active roster (the marks and the
// streak totals stay on the players) and sets "WHOS_HOT_WHOS_NOT" when a
// player is hot or cold. The working list is left holding those players.
void add_whos_hot_whos_not(TEMPLATES_ENGINE* page, TEAM* team, const LEAGUE& league);
// The box's lines of the hot (or cold) players of the list, in list order,
// LINE alternating from "1"; empty when none is.
std::string whos_hot_lines(const PTRARRAY& players, bool hot);
// "3 SV, 0.00", "2-1, 1.50" for a pitcher, ".412, 5 HR" for the others, from
// the player's current figures.
std::string hot_cold_record_text(const PLAYER& player);

// The team information box: its regular-season records by split, its place
// in the division; a month only once the team has played in it.
std::string add_team_information_box(TEAM* team);
// The minor league system box; empty (false) when no affiliate slot is
// filled. A filled slot naming no team gives no line.
bool add_minor_league_system_box(const TEAM& team, std::string* box);
// The batting and the pitching ranks boxes of the team in its sub-league.
void add_team_rankings_boxes(const TEAM& team, LEAGUE* league, std::string* batting, std::string* pitching);
// A rank's value: the value, " - ", " tied for " when shared, the ordinal,
// " " and, for a named sub-league, " in " and the name (escaped).
std::string team_rank_value_text(const std::string& value, int32_t place, bool tied, const char* sub_league_name);

void add_team_injuries_table(TEMPLATES_ENGINE* page, TEAM* team);
// The injury's name shown: cut at the first blank at or after character 30
// of a longer name, "..." put in its place.
std::string shown_injury_name(const char* name);
void add_position_player_tables(TEMPLATES_ENGINE* page, TEAM* team);
// "UPCOMINGGAME1" to "UPCOMINGGAME5": the team's next games from today on,
// not deleted, against an existing team.
void add_upcoming_games(TEMPLATES_ENGINE* page, const TEAM& team);
void add_lineups_overview(TEMPLATES_ENGINE* page, TEAM* team, const LEAGUE& league);
void add_pitching_staff_table(TEMPLATES_ENGINE* page, TEAM* team);
// "Totally Exhausted" below 10, "Exhausted" below 35, "Tired" to 50,
// "Slightly Tired" to 75, "Rested" above.
const char* readiness_status_text(double percent_ready);
