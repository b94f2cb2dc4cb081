#pragma once
// A league's Rule 5 draft: each team may take one unprotected player of
// another organisation per round. The smaller sibling of DRAFT: a current
// pick and a pick list, but no supplemental round, no transfers and no
// serpentine order. This file holds the record, its stored form and the
// pick lookups; running the draft lives with the draft operations.

#include <cstdint>

#include "model/transactions/draft.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class ID_CHANGE_MAP;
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

    // The pick order by the teams' records (the teams of the whole
    // association when it shares its Rule 5 draft).
    void create_draft_order();

    // ---- Running the draft (draft_run.cpp).
    // Runs the whole Rule 5 draft for the computer ("Please wait..." /
    // "Rule 5 Draft").
    void run_computer_draft();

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
};
