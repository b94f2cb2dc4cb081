#pragma once
// What the commissioner's home reports on an online league's clubs: the
// clubs its lists walk, the players designated for assignment, the rosters
// that break a rule, and whether each club's team file is current.

#include <string>
#include <vector>

class CALENDAR_DATE;
class DATABASE;
class PLAYER;
class TEAM;

// The parent clubs of every top league (leagues that exist and are not
// deleted, in the world's order), each league's clubs by name in byte
// order (equal names by id); deleted, all-star and affiliate clubs left out.
std::vector<TEAM*> commissioner_report_teams(DATABASE& database);

// A player on DFA under the organisation whose list he is on (a farm
// club's player under its parent).
struct DFA_REPORT_ROW {
    PLAYER* player = nullptr;
    TEAM* organization = nullptr;
};
std::vector<DFA_REPORT_ROW> dfa_report_rows(DATABASE& database);

// Every club of the database (affiliates too, not deleted or all-star), in
// database order, whose roster breaks a rule, with the first rule's text.
struct ROSTER_VIOLATION_ROW {
    TEAM* team = nullptr;
    std::string message;
};
std::vector<ROSTER_VIOLATION_ROW> roster_violation_rows(DATABASE& database);

// A club's team file: never made, older than today, or current (made
// today or later, by the day).
enum TEAM_FILE_STATE : int32_t {
    TEAM_FILE_NEVER = 0,
    TEAM_FILE_OLD = 1,
    TEAM_FILE_CURRENT = 2,
};
TEAM_FILE_STATE team_file_state(const TEAM& team, const CALENDAR_DATE& today);
