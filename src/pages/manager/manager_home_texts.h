#pragma once
// The prose of the manager's home: the status paragraphs with their page
// links, and the owner's view of the team's weaknesses. Pure text from the
// model; the page lays it out.

#include <cstdint>
#include <string>
#include <vector>

#include "model/team/team.h"

class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class WORLD;

// The page codes the home's link marks carry ("<text:page#code>"); the link
// dispatcher opens the page of each.
enum MANAGER_HOME_LINK : int32_t {
    HOME_LINK_DRAFT = 2,
    HOME_LINK_DRAFT_POOL = 3,
    HOME_LINK_DRAFT_ORDER = 4,
    HOME_LINK_DRAFT_BONUSES = 5,
    HOME_LINK_RULE5_DRAFT = 6,
    HOME_LINK_PROTECTION_LIST = 8,
    HOME_LINK_MANAGER_OPTIONS = 9,
    HOME_LINK_AVAILABLE_JOBS = 10,
    HOME_LINK_FREE_AGENTS = 11,
    HOME_LINK_PENDING_OFFERS = 12,
    HOME_LINK_INITIATE_TRADE = 13,
    HOME_LINK_TRADING_BLOCK = 14,
    HOME_LINK_AVAILABLE_PERSONNEL = 15,
    HOME_LINK_WAIVER_WIRE = 16,
    HOME_LINK_LINEUPS = 17,
    HOME_LINK_PITCHING_STAFF = 18,
    HOME_LINK_TEAM_SCOUTING = 20,
    HOME_LINK_TEAM_TRANSACTIONS = 28,
    HOME_LINK_POSSIBLE_FREE_AGENTS = 29,
    HOME_LINK_SPRING_TRAINING = 33,
    HOME_LINK_TOP_PROSPECTS = 37,
    HOME_LINK_ARBITRATION = 43,
    HOME_LINK_DISABLED_LIST = 44,
    HOME_LINK_WAIVERS_AND_DFA = 45,
    HOME_LINK_PLAYOFF_ROSTER = 46,
    HOME_LINK_MAILBOX = 47,
    HOME_LINK_TEAM_HOME = 48,
};

struct HOME_TOKEN {
    const char* token;
    std::string value;
};
// Each token replaced once, at its first occurrence. The longer tokens go
// first, so that "%p" never eats the start of "%pct" or "%pl".
std::string replace_home_tokens(std::string text, std::vector<HOME_TOKEN> tokens);

// "a weakness at catcher, a slight weakness at shortstop and a gaping hole
// with their closer." from the grades by position code (2..9, 11..13;
// -1 slight, -2 weakness, -3 or less a gaping hole); "no weaknesses at all."
// when none is below 0.
std::string team_weakness_text(const int32_t (&grades)[TEAM_POSITION_GRADES]);
// The same from the team's own grades.
std::string team_weakness_text(TEAM* team);

// The regular-season record sentence, one of three by the day of the year
// (mod 3); the team's link in place of its name.
std::string home_record_sentence(int32_t day_of_year, const std::string& team_link, int32_t wins, int32_t losses);

// A playoff series seen from the manager's side.
struct HOME_SERIES {
    bool finished = false;
    int32_t my_wins = 0;
    int32_t their_wins = 0;
    int32_t games = 0;
    std::string round;     // the round's name
    std::string opponent;  // the opponent's team link
};
std::string home_series_sentence(const HOME_SERIES& series);

// The owner's season expectation, goals 1 to 5; any other "Don't suck
// completely.".
const char* owner_goal_text(int32_t goal);

// The status column's rows in order, the heading first. Empty without a
// manager or without a league to speak of.
enum HOME_ROW_KIND : int32_t {
    HOME_ROW_HEADING = 0,
    HOME_ROW_NEW_GAME = 1,  // the new-game note
    HOME_ROW_STATUS = 2,
    HOME_ROW_TASK = 3,
};
struct HOME_ROW {
    HOME_ROW_KIND kind;
    std::string text;
    // A public note the manager may delete: its index in its author's list
    // and the author (-1: no "x").
    int32_t note_index = -1;
    int32_t note_author = 0;
};
std::vector<HOME_ROW> manager_home_status_rows(HUMAN_MANAGER* manager, const char* tutorial_address);

// One entry of the home's player lists: his position (a pitcher's role)
// and his link, with_team followed by " (" team name ", " its level ")".
std::string home_player_entry(const PLAYER& player, bool with_team);
// The status paragraphs that name players, each only when it has one: the
// waiver wire and the trading block (a major-league club's, kept for his
// needs or for young talent), his shortlist, his affiliates' candidates
// for a move up or down.
void add_market_paragraphs(std::vector<HOME_ROW>& rows, HUMAN_MANAGER& manager, TEAM* team, const LEAGUE& league);
// Then his own notes, newest first, and his organisation's announced
// retirements and players soon to hold the right to veto a trade.
void add_notes_and_roster_paragraphs(std::vector<HOME_ROW>& rows, HUMAN_MANAGER& manager, TEAM* team,
                                     const LEAGUE& league);

// The players of the team's affiliates a Rule 5 Draft could take: eligible,
// off the 40-man roster, potential above 45 on the 20-80 scale. 0 while the
// 40-man roster is full.
int32_t rule5_unprotected_count(TEAM* team, int32_t league_id);

// The task items beyond the calendar's, each only when it applies (the
// column adds them in its order): every manager's public notes for him,
// the draft pool, the protection list, the roster's state (draft bonuses,
// disabled list, injuries, designations, rehab, playoff roster), the
// offers waiting and the coming free agents, the open staff posts and the
// open places of lineups, depth charts and rotation.
void add_public_note_tasks(std::vector<HOME_ROW>& rows, const HUMAN_MANAGER& manager);
void add_draft_pool_task(std::vector<HOME_ROW>& rows, const LEAGUE& league, WORLD& world);
void add_protection_list_task(std::vector<HOME_ROW>& rows, const TEAM& team, const LEAGUE& league, WORLD& world);
void add_roster_tasks(std::vector<HOME_ROW>& rows, TEAM& team, const LEAGUE& league, WORLD& world);
void add_offer_tasks(std::vector<HOME_ROW>& rows, TEAM& team, const LEAGUE& league, WORLD& world);
void add_staff_and_lineup_tasks(std::vector<HOME_ROW>& rows, const TEAM& team, const LEAGUE& league,
                                const WORLD& world);
// "The following staff positions are still open in your organization: "
// and the open posts of the club and its affiliates; empty when none is.
std::string open_staff_positions_text(const TEAM& team);

// The task column's rows in order, after its heading. online_buttons: the
// online league's button row leads the column (the page builds it); it
// counts as a task, so the no-task line never follows it.
std::vector<HOME_ROW> manager_home_task_rows(HUMAN_MANAGER* manager, bool* online_buttons);
