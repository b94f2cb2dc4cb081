#pragma once
// Schedule files (.lsdl): one league's schedule as XML. export_schedule
// writes the league's games; SCHEDULE_PARSER reads a file back into game
// items for the importer (schedule_importer.h), which checks them against a
// league before anything of the league changes.
//
// Teams are written as 1-based positions in the league's team order and
// days as numbers counted from the league's start date (day 1), so a file
// fits any league of the same shape.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/xml_parser.h"

class FOLDER;
class LEAGUE;

// A reader keeps at most this many GAME elements; a file with more is
// refused (no league plays that many games in a season).
constexpr int32_t SCHEDULE_FILE_MAX_GAMES = 100000;

// One GAME element as read. Numbers are 0 when the attribute is absent.
struct SCHEDULE_GAME_ITEM {
    int16_t home = 0;  // team number, 1-based; 0 for the all-star game
    int16_t away = 0;
    int16_t type = 0;  // SCHEDULED_GAME_TYPE
    int16_t day = 0;   // 1 = the league's start date
    int16_t time = 0;  // HHMM
};

// The league's teams as schedule files number them (1 = the first):
// sub-league, division, then the lower-cased team name, ties in the
// division's listing order. The writer and the reader share it, so an
// exported schedule reads back as the same games. sub_league_index -1:
// every sub-league.
struct SCHEDULE_FILE_TEAM {
    int32_t sub_league = 0;
    int32_t division = 0;
    int32_t team_id = 0;
};
std::vector<SCHEDULE_FILE_TEAM> schedule_file_team_order(const LEAGUE& league, int32_t sub_league_index);

// Writes the league's schedule (every not-deleted game of the league, of
// every type, played or not) to the file in the folder. False, with an error
// box, for an unknown league, a missing folder or name, or a file that could
// not be created or written; an earlier file of that name then stays as it
// was.
bool export_schedule(int32_t league_id, const FOLDER* folder, const char* file_name);

class SCHEDULE_PARSER : public XML_PARSER {
public:
    // Appends one item per GAME element to the list, which stays the
    // caller's.
    explicit SCHEDULE_PARSER(std::vector<SCHEDULE_GAME_ITEM>* items);

    void start_tag(const char* name, const char** attributes) override;
    // A damaged file is shown to the user and ends the parse; never fatal.
    void on_parse_error(const char* error_text, const char* context, int32_t line) override;

    // The file could not be trusted: a parse error, a number outside 16 bits
    // or more than SCHEDULE_FILE_MAX_GAMES games. The items read before stay.
    bool is_damaged() const { return parse_failed || value_refused || too_many_games; }

    std::vector<SCHEDULE_GAME_ITEM>* items;
    KELM_STRING schedule_type;
    bool interleague = false;
    bool balanced = false;
    int16_t games_per_team = 0;
    int16_t start_weekday = 0;  // 1 Sunday .. 7 Saturday; 0 none
    int16_t allstar_game_day = -1;
    int16_t start_day = 0;
    int16_t start_month = 0;
    int16_t greatest_team = -1;
    int16_t greatest_day = 0;
    bool parse_failed = false;
    bool value_refused = false;
    bool too_many_games = false;

private:
    // The attribute's number; a text that is not a 16-bit number marks the
    // file refused and gives 0.
    int16_t read_number(const char* name, const char* value);
};
