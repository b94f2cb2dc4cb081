#pragma once
// A league's Rule 5 draft: each team may take one unprotected player of
// another organisation per round. The smaller sibling of DRAFT: a current
// pick and a pick list, but no supplemental round, no transfers and no
// serpentine order. This file holds the record, its stored form and the
// pick lookups; running the draft lives in the rule5_draft_*.cpp files.

#include <cstdint>
#include <vector>

#include "model/transactions/draft.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class ASSOCIATION;
class ID_CHANGE_MAP;
class LEAGUE;
class PLAYER;
class TEAM;

// The world data version (world.dat's own, not the league version) from
// which the association id is stored.
constexpr int32_t RULE5_DRAFT_ASSOCIATION_DATA_VERSION = 54;
// The world data version whose layout the writer produces.
constexpr int32_t RULE5_DRAFT_WRITTEN_DATA_VERSION = 71;
constexpr int16_t RULE5_DRAFT_DEFAULT_ROUNDS = 10;

struct RULE5_PICK {
    int32_t round = 0;
    int32_t pick_in_round = 0;
    int32_t team_id = 0;
};

class RULE5_DRAFT : public DATA_DEVICE_CLIENT {
public:
    RULE5_DRAFT();
    ~RULE5_DRAFT() override;
    RULE5_DRAFT(const RULE5_DRAFT&) = delete;
    RULE5_DRAFT& operator=(const RULE5_DRAFT&) = delete;

    // The stored form of a world data version; the picks are emptied
    // first. False as soon as a read fails or the pick count exceeds what is
    // left of the data; the picks read until then stay.
    bool get_from_data_device(DATA_DEVICE* device, int32_t data_version);
    // As above with the data version of the world.dat being read
    // (loaded_data_version), or the written layout when none is.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the current layout, association id included.
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Deletes every pick.
    void clear_picks();

    // The team of the pick of current_round and current_pick; 0 when none.
    int32_t get_current_team_id() const;
    // That team in the current database; null for 0 or an unknown id.
    TEAM* get_current_team() const;
    RULE5_PICK* find_pick(int32_t pick_in_round, int32_t round) const;

    // league_id through the league pairs, every pick's team through the
    // team pairs. Nothing changes without a map.
    void remap_ids(const ID_CHANGE_MAP* map);

    // ---- The order, the pool and moving on (rule5_draft_order.cpp). The
    // draft covers its league, or every league of its association when the
    // association shares its Rule 5 draft.
    // Worst record of the last completed season first, the same order in
    // every round; nothing changes without a team.
    void create_draft_order();
    // A random order of the teams, the same in every round.
    void create_random_draft_order();
    // Refills eligible_players with the organisations' unprotected players.
    void build_eligible_player_list();
    bool is_in_pool(const PLAYER* player) const;
    // Whether the player may be taken now: unprotected, of some organisation
    // of the draft's teams, and accepted by the draft league's foreigner
    // rules.
    bool is_eligible(const PLAYER* player) const;
    // From the pick just made or passed to the next one. A round in which
    // nobody took a player, an empty pool or the last round passed ends the
    // draft.
    void advance_pick();
    // Closes the draft for its leagues and teams.
    void end_draft();

    // ---- One pick and the computer's choice (rule5_draft_picks.cpp).
    // The team of the current pick takes the player; no player, or no room
    // on its 40-man roster or roster list, passes the pick. Moves on either
    // way, except without a team (logged; nothing happens).
    void draft_player(PLAYER* player);
    // The user's pick: 0 passes (true). False, with nothing done, for a full
    // 40-man roster, an unknown player, one the draft may not take, or one
    // the foreigner rules refuse the picking team.
    bool draft_player_by_id(int32_t player_id);
    // The player the computer would take for the current team, or null.
    PLAYER* choose_player();
    // The team's own list for the round first; a human-run team otherwise
    // passes, a computer team takes its choice (or passes).
    void make_computer_pick();
    // The computer's choice for the current pick; 0 for none.
    int32_t suggest_player();
    // The overall number of the current pick: the picks of the rounds before
    // at the league's team count each.
    int32_t get_overall_pick(const LEAGUE* league) const;

    // The association whose leagues share this draft, or null.
    const ASSOCIATION* shared_association() const;
    // The league whose rules the draft follows: the association's first
    // league for a shared draft, else the draft's own.
    LEAGUE* get_draft_league() const;
    // The leagues and teams of the draft (the association's when shared).
    std::vector<LEAGUE*> get_draft_leagues() const;
    std::vector<TEAM*> get_draft_teams() const;

    // ---- The loops (rule5_draft_run.cpp): to the end of the draft, to the
    // end of the current round, to the local user's next pick.
    void run_draft_to_end();
    void run_round_to_end();
    void run_to_user_pick();

    KELM_STRING name;  // always empty; stored
    int16_t current_round = 0;
    int16_t rounds = RULE5_DRAFT_DEFAULT_ROUNDS;
    uint16_t reserved_1 = 0;
    uint16_t reserved_2 = 0;
    int32_t association_id = 0;  // a common Rule 5 draft's association, else 0
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    uint8_t pick_made_in_round = 0;  // some team took a player this round
    DRAFT_RESERVED_TABLES reserved;  // table B stored with all its rows
    int32_t league_id = 0;
    int32_t last_drafted_player_id = 0;  // -1 after a passed pick
    PTRARRAY eligible_players;  // PLAYER, not owned, not stored
    PTRARRAY picks;             // RULE5_PICK, owned

private:
    void build_picks(const std::vector<TEAM*>& order);
    // Off the 40-man roster and the 60-day list, past his years of
    // protection, free to be assigned, not bound to a club by last year's
    // draft, and allowed by the league's foreigner rules.
    static bool is_unprotected(const PLAYER& player, const LEAGUE& draft_league);
};
