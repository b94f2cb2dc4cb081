#pragma once
// A group of major leagues of the world that share rules, a common amateur
// and inaugural draft, a common Rule 5 draft and playoffs between the
// leagues' qualifiers. The world's list owns them and an association's id is
// its 1-based slot; a league names its association by that id.
//
// The rule fields mean what the league's fields of the same names mean;
// sync_league_rules copies them into the member leagues.

#include <cstdint>
#include <vector>

#include "model/league/league.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class ID_CHANGE_MAP;

constexpr int ASSOCIATION_PLAYOFF_ROUNDS = 50;
// The world data version from which the stored record carries each group of
// fields, and the league version from which it carries the playoff set-up.
constexpr int32_t ASSOCIATION_RULES_DATA_VERSION = 53;
constexpr int32_t ASSOCIATION_DL_DATA_VERSION = 55;
constexpr int32_t ASSOCIATION_HISTORY_DATA_VERSION = 56;
constexpr int32_t ASSOCIATION_LATER_ROUNDS_DATA_VERSION = 57;
constexpr int32_t ASSOCIATION_SEEDING_DATA_VERSION = 59;
constexpr int32_t ASSOCIATION_PLAYOFF_LEAGUE_VERSION = 54;
// The world data version every writer produces.
constexpr int32_t ASSOCIATION_WRITTEN_DATA_VERSION = 71;

class ASSOCIATION : public DATA_DEVICE_CLIENT {
public:
    ASSOCIATION();
    ~ASSOCIATION() override;
    ASSOCIATION(const ASSOCIATION&) = delete;
    ASSOCIATION& operator=(const ASSOCIATION&) = delete;

    // The record inside world.dat's association list, read under the given
    // world and league versions. The lists are emptied first. False at the
    // first failed read, or when a count exceeds what is left of the data;
    // what was read until then stays.
    bool get_from_data_device(DATA_DEVICE* device, int32_t data_version, int32_t league_version);
    // As above with the versions of the world.dat being read (the written
    // ones when none is).
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the newest layout, every item written.
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The leagues resolve in the current database's world; ids that name no
    // league are skipped everywhere.
    LEAGUE* get_first_league() const;  // null when there is none
    bool has_league(int32_t league_id) const;
    void get_leagues(PTRARRAY* list) const;  // empties the list first
    void get_teams(PTRARRAY* list) const;    // empties the list first
    int32_t count_teams() const;

    // Joins the league to the association and its drafts; nothing for an
    // unknown league.
    void add_league(int32_t league_id);
    // Takes the league out and gives it back its own draft orders; the
    // playoffs must be configured again afterwards.
    void remove_league(int32_t league_id);
    // Copies the rules and draft dates into every member league and names
    // its draft events after the association when the drafts are shared.
    void sync_league_rules();
    // League ids in leagues and slots, team ids in the series, the champion
    // and the history's pairings. Nothing changes without a map.
    void remap_ids(const ID_CHANGE_MAP* map);

    void clear_series();
    void reset_series();  // clear_series, and no champion
    void clear_slots();

    // ---- The association's playoffs (association_playoffs.cpp).
    // Builds the first round from the slots; true when the playoffs run.
    // False with the playoffs disabled, without slots, when a slot by
    // position names no league or yields no team, and when no real team
    // qualified at all.
    bool start_playoffs();
    // False while a series of the current round is open; otherwise builds
    // the next round or crowns the champion and returns true. Running
    // playoffs in which no real team is left end without a champion.
    bool record_title_winners();
    // The n-th qualifier (from 1) in seeding order; null when there are
    // fewer, or a slot names no league.
    TEAM* get_qualifier(int32_t n);
    // Appends a series of the current round, home_side_id holding the home
    // side of the round's format, and schedules all its games.
    void create_series(int32_t home_side_id, int32_t other_side_id);
    // A side of any record of the current playoffs, whatever its state.
    bool team_in_playoffs(int32_t team_id) const;
    // The first series of the two teams, in either order; null when none.
    PLAYOFF_SERIES* find_playoff_series(int32_t team_id_a, int32_t team_id_b) const;
    // Every member league starts its offseason.
    void start_league_offseasons() const;
    // The team a first-round slot names under the qualifying mode, with
    // is_wildcard telling an association wild card; null for a bye, a slot
    // whose league is unknown, or a rule that finds no team.
    TEAM* get_slot_qualifier(const PLAYOFF_SLOT* slot, bool* is_wildcard) const;

    // ---- Members, in order.
    KELM_STRING name;
    KELM_STRING abbreviation;  // put in front of the names of shared draft events
    uint8_t shared_rule5_draft = 0;
    uint8_t rules_minor_league_options = 0;
    uint8_t shared_amateur_draft = 0;
    uint8_t rules_fa_compensation = 0;
    uint16_t rules_active_roster_limit = 0;
    uint16_t rules_secondary_roster_limit = 0;
    uint16_t rules_expanded_roster_limit = 0;  // 0: rule disabled
    uint16_t reserve_roster_limit = 0;
    uint16_t rules_min_service_days = 0;
    uint16_t rules_waiver_period_length = 0;  // 0: no waivers
    uint16_t rules_dfa_period_length = 0;
    uint16_t rules_fa_minimum_years = 0;  // 0: no free agency
    uint16_t rules_salary_arbitration_minimum_years = 0;  // 0: no arbitration
    uint16_t rules_minor_league_fa_minimum_years = 0;
    uint16_t rules_foreigner_pitcher_limit = 0;
    uint16_t rules_foreigner_hitter_limit = 0;
    uint16_t rules_amateur_draft_rounds = 0;
    uint8_t generate_draft_rounds = 0;
    uint8_t disabled_list_length = 0;
    int16_t rules_foreigner_limit = 0;  // 0 no limit, -1 none allowed, 1 to 10
    uint8_t disable_playoffs = 1;
    uint8_t draft_pool_reveal_days = 0;
    uint8_t disable_refuse_assignment = 0;
    uint8_t foreign_limit_base = 0;  // 0 league nationality, 1 team nationality
    uint16_t playoff_mode = 0;       // stored only
    uint16_t current_round = 0;      // from 0
    uint16_t playoff_rounds = 0;     // round playoff_rounds - 1 is the final
    uint16_t wild_cards = 0;         // stored only
    uint16_t series_length[ASSOCIATION_PLAYOFF_ROUNDS] = {};
    uint16_t series_format[ASSOCIATION_PLAYOFF_ROUNDS] = {};
    uint16_t matchup_mode[ASSOCIATION_PLAYOFF_ROUNDS] = {};  // [0]: 0 by slot, 1 by seeding
    KELM_STRING round_names[ASSOCIATION_PLAYOFF_ROUNDS];
    // The active roster's age limits (0 none) and the post-season roster
    // rule (0 or 1): the association's own, never copied into its members.
    uint8_t roster_age_minimum = 0;
    uint8_t roster_age_maximum = 0;
    int32_t postseason_roster_rules = 0;
    int32_t champion_id = 0;    // team id; 0 none yet
    uint8_t custom_formats = 0;
    // Laid out like the league's tables; never stored.
    uint8_t qualification_table[LEAGUE_QUALIFIER_SUB_LEAGUES][LEAGUE_QUALIFIER_ROWS]
                               [LEAGUE_QUALIFIER_POSITIONS] = {};
    PLAYOFF_SLOT slot_table[LEAGUE_BRACKET_ENTRIES][LEAGUE_BRACKET_MATCHUPS][LEAGUE_BRACKET_SIDES] = {};
    int32_t qualifying_mode = 0;       // 0 champions, 1 finalists, 2 by position
    int32_t later_round_matchups = 0;  // 0 fixed bracket, 1 re-order by seed
    uint8_t wildcards_seeded_lowest = 0;
    CALENDAR_DATE draft_date;
    CALENDAR_DATE rule5_date;
    PTRARRAY playoff_history;  // PLAYOFF_SERIES, owned; winner holds the year
    std::vector<int32_t> leagues;  // league ids, in order
    PTRARRAY series;  // PLAYOFF_SERIES, owned: the current playoffs
    PTRARRAY slots;   // PLAYOFF_SLOT, owned: two per first-round matchup
    uint8_t playoffs_running = 0;
    int32_t association_id = 0;
    uint8_t deleted = 0;  // dissolved; the record stays

private:
    bool read_record(DATA_DEVICE* device, int32_t data_version, int32_t league_version);
};
