#pragma once
// The computer's trade proposals of one daily pass of a league: the teams
// that may propose and be asked, each partner's needs by position, and the
// seven proposal patterns run over them (ai_trade_proposals.cpp).

#include <cstdint>
#include <vector>

#include "platform/ptrarray.h"

class LEAGUE;
class PLAYER;
class TEAM;
class TRADE;

constexpr int32_t AI_TRADE_PATTERNS = 7;
constexpr int32_t AI_TRADE_POSITION_CODES = 14;

// One partner's view of itself: its grade per position code (negative: it
// needs a player there) and its organisation's players counted by position
// (pitchers by role 11 SP, 12 MR, 13 CL).
struct AI_TRADE_NEED {
    int32_t team_id = 0;
    int32_t grades[AI_TRADE_POSITION_CODES] = {};
    int32_t counts[AI_TRADE_POSITION_CODES] = {};
};

class AI_TRADE_CONTEXT {
public:
    // Gathers the league's proposers and partners with their needs; false
    // when no team of the league may propose.
    bool prepare(LEAGUE* league);
    // After a trade between the two teams: their needs and counts anew,
    // as a full prepare would find them.
    void refresh_teams(int32_t team_a, int32_t team_b);
    // Runs proposal pattern 1..7 once; true when it made a trade or an offer.
    bool propose(int32_t pattern);

    bool team_needs_position(int32_t team_id, int32_t code) const;
    bool team_wants_player(PLAYER* player, TEAM* team);
    void balance_salaries_with_cash(TRADE* trade);
    void add_draft_pick_sweetener(TRADE* trade, int side);
    static bool ages_comparable(const PLAYER* partners, const PLAYER* proposers);
    static bool values_comparable(const PLAYER* partners, const PLAYER* proposers);
    // -4..4: how far the proposer's player stands above (negative: below)
    // the partner's, graded against the main league's third basemen.
    static int32_t value_gap_grade(const PLAYER* proposers, const PLAYER* partners);

    const AI_TRADE_NEED* find_need(int32_t team_id) const;
    // The team's organisation as its pickers' working list; built once
    // until a trade or a refresh changes the lists (the trade checks and
    // evaluations rebuild the same organisation, the pickers sort it).
    void load_organisation(TEAM* team);

    PTRARRAY proposers;  // TEAM, view
    PTRARRAY partners;   // TEAM, view
    LEAGUE* league = nullptr;
    int32_t attempts = 4;
    std::vector<AI_TRADE_NEED> needs;  // one per partner, in partner order
    std::vector<int32_t> listed_teams;  // whose player_list holds the organisation
};

// Carries out an agreed trade (trade_execution.cpp): every other open
// trade naming one of its players is closed; after the deadline its 40-man
// players first go on waivers (the trade then waits, false); otherwise, or
// once a waiting trade's players have cleared, it is executed (true). A
// closed trade is never made again (false).
bool make_trade(TRADE* trade);
