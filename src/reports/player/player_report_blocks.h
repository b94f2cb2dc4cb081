#pragma once
// The blocks of the player report page (player_report_page.h): each fills
// placeholders of the page start from the player of the current call. A
// block whose template is missing leaves its placeholder empty.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

class BATTING_STATS;
class DATA_FILE;
class LEAGUE;
class PITCHING_STATS;
class PLAYER;
class TEAM;
class TEMPLATES_ENGINE;

struct PLAYER_REPORT {
    PLAYER* player = nullptr;
    bool pitcher = false;  // position 1: pitching tables and blocks
    TEAM* team = nullptr;
    LEAGUE* header_league = nullptr;
    TEMPLATES_ENGINE* start = nullptr;  // "player_report_page_start.tpl"
};

// The header block ("PAGE_HEADER_PLAYER"), the long title ("LONG_TITLE",
// "LONG_TITLE_UPPER") and the title placeholders of the page start
// (player_report_header.cpp).
void fill_player_report_header(const PLAYER_REPORT& report);
// "PLAYER_DATA1" from the statistics cache (player_report_header.cpp).
void fill_player_season_line(const PLAYER_REPORT& report);
// "PLAYER_DATA2" and "PLAYER_DATA3" (player_report_ratings.cpp).
void fill_player_rating_blocks(const PLAYER_REPORT& report);
// "PLAYER_DATA4", "GAMELOGLAST10GAMES" and "PERSONALITYRATINGS"
// (player_report_personal.cpp).
void fill_player_personal_block(const PLAYER_REPORT& report);
void fill_player_game_log(const PLAYER_REPORT& report);
void fill_player_personality(const PLAYER_REPORT& report);

// The sections appended after the page start, in this order; false when
// what they wrote did not all reach the file (player_report_sections.cpp).
bool add_player_season_tables(DATA_FILE* file, PLAYER* player, bool pitcher);
bool add_player_career_tables(DATA_FILE* file, PLAYER* player, bool pitcher);
bool add_player_history_section(int32_t player_id, DATA_FILE* file);
bool add_player_leader_appearances(DATA_FILE* file, PLAYER* player);

// One season row of a career table on the line template, appended to the
// file (player_report_career.cpp): a record with team 0 is a total row. The
// row flag is the caller's: the next row gets no "CLASS" while it is true,
// and every call toggles it. Minor rows name the level, others the league.
bool make_player_batting_years_table(PLAYER* player, const BATTING_STATS& stats, TEMPLATES_ENGINE* line,
                                     DATA_FILE* file, bool* row_flag, bool minor);
bool make_player_pitching_years_table(PLAYER* player, const PITCHING_STATS& stats, TEMPLATES_ENGINE* line,
                                      DATA_FILE* file, bool* row_flag, bool minor);

// The two-digit index "00" to "20" of a rating's bar on the display scale.
std::string rating_bar_index(int32_t rating, int32_t scale);

// The arbitration status of a player with that many years of service under
// the league's arbitration and free-agency minimums; early: a "Super 2".
const char* arbitration_text(int32_t service_years, int32_t arbitration_years, int32_t free_agency_years,
                             bool early);
// "2 option years left", "1 option year left", "Last option year", "Out of
// option years".
std::string option_years_text(int16_t options_used, bool used_this_year);

// One row of stars ("STAR1" or "STAR2" and 1 to 5) of 0.5 to 5 stars:
// whole stars up to the whole part, then a half star while the rounded
// count is not reached; the places above stay empty.
void set_star_row(TEMPLATES_ENGINE* header, double stars, const char* prefix, const char* whole_star,
                  const char* half_star);

// Shared by the sections (player_report_sections.cpp). The named template
// when it loaded, else null.
TEMPLATES_ENGINE* loaded_report_template(const std::string& name);
// Clears the template and appends it as it is; a missing one is left out
// (true).
bool append_plain_template(const std::string& name, DATA_FILE* file);
// Each count "%ld" in the placeholder of the prefix and its name.
void set_count_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix,
                      std::initializer_list<std::pair<const char*, int32_t>> counts);
// Whole innings, "." and the thirds: "70.2".
std::string innings_text(int32_t ip, int32_t ipf);
