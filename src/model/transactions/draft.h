#pragma once
// A league's draft: the order of every pick of every round, the current
// pick, the supplemental round and the queued pick changes. A league owns
// three: the first-year player draft (type 0), the inaugural and expansion
// draft (type 1, or 2 while an expansion draft runs) and the free agent
// draft (type 3). This file holds the record, its stored form and the pick
// lookups; running a draft lives with the draft operations.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

struct DRAFT_KEPT_POOL;
class ID_CHANGE_MAP;
class KELM_STRING;
class PLAYER;
class TEAM;

enum DRAFT_TYPE : int32_t {
    DRAFT_TYPE_FIRST_YEAR = 0,
    DRAFT_TYPE_INAUGURAL = 1,
    DRAFT_TYPE_EXPANSION = 2,
    DRAFT_TYPE_FREE_AGENT = 3,
};

// League versions at which the stored draft grew.
constexpr int32_t DRAFT_EXTRA_PICKS_VERSION = 27;
constexpr int32_t DRAFT_SUPPLEMENTAL_FLAG_VERSION = 47;
constexpr int32_t DRAFT_ASSOCIATION_VERSION = 53;

struct DRAFT_PICK {
    int32_t round = 0;
    int32_t pick_in_round = 0;  // from 1, without gaps within a round
    int32_t team_id = 0;        // the team that makes the pick
    uint8_t supplemental = 0;
};

// The picks' member of the list comparators (platform/list_order.h): the
// place round x 500 + pick_in_round, highest first for flag 0 and lowest
// first otherwise; the same place gives 0.
int compare_draft_picks_by_place(const void* a, const void* b, void* flag);

struct PICK_TRANSFER {
    int32_t from_team_id = 0;
    int32_t to_team_id = 0;  // 0: the pick is forfeited
    int16_t round = 0;
    uint8_t any_pick = 0;    // may take a protected first-round pick too
    uint8_t reserved = 0;
};

struct COMPENSATION_PICK {
    int32_t team_id = 0;
    int32_t order_value = 0;
};

// Two tables every draft record stores although nothing uses them. Table A
// (200 x 300) is kept only while it holds a value other than 0, so a league
// does not carry a quarter of a megabyte per draft for nothing.
struct DRAFT_RESERVED_TABLES {
    static constexpr int32_t A_ROWS = 200;
    static constexpr int32_t A_COLUMNS = 300;
    static constexpr int32_t B_ROWS = 200;
    static constexpr int32_t B_COLUMNS = 10;

    int32_t get_a(int32_t row, int32_t column) const;
    void set_a(int32_t row, int32_t column, int32_t value);

    // Table A row by row, then the first b_rows rows of table B; the other
    // rows of table B keep their values.
    bool get_from_data_device(DATA_DEVICE* device, int32_t b_rows);
    bool put_to_data_device(DATA_DEVICE* device, int32_t b_rows) const;

    std::vector<int32_t> table_a;  // A_ROWS x A_COLUMNS, or empty: all 0
    int32_t table_b[B_ROWS][B_COLUMNS] = {};
};

class DRAFT : public DATA_DEVICE_CLIENT {
public:
    DRAFT();
    ~DRAFT() override;
    DRAFT(const DRAFT&) = delete;
    DRAFT& operator=(const DRAFT&) = delete;

    // The stored form of a league version; the four lists are emptied
    // first. False as soon as a read fails or a count exceeds what is left
    // of the data; the entries read until then stay.
    bool get_from_data_device(DATA_DEVICE* device, int32_t league_version);
    // As above with loaded_league_version.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the layout of the current league version.
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Each deletes the entries of one list and empties it.
    void clear_picks();
    void clear_compensation_picks();
    void clear_pick_transfers();
    void clear_extra_picks();

    // The team of the current pick: in the supplemental round the
    // compensation entry supplemental_index (1-based), otherwise the pick of
    // current_round and current_pick; 0 when there is none.
    int32_t get_current_team_id() const;
    // That team in the current database; null for 0 or an unknown id.
    TEAM* get_current_team() const;
    DRAFT_PICK* find_pick(int32_t round, int32_t pick_in_round) const;
    // With use_supplemental during the supplemental round: compensation
    // entry pick_in_round (1-based); otherwise the pick's team. 0 for none.
    int32_t get_pick_team_id(int32_t round, int32_t pick_in_round, bool use_supplemental) const;
    // With display_numbering the rounds count as the draft screen shows
    // them: round 1, the supplemental round (or round 1 again when there are
    // no compensation picks), then round k - 1 as round k.
    int32_t count_picks_in_round(int32_t round, bool display_numbering) const;
    // The picks of a signing-bonus class. With by_class the classes run as
    // the draft screen numbers rounds (class 2 the supplemental picks when
    // there are any, else round 1 again; class c above 2 round c - 1);
    // without it a class is a round.
    int32_t count_class_picks(int32_t bonus_class, bool by_class) const;
    // The team's picks of the round, supplemental picks not counted.
    int32_t count_team_picks_in_round(int32_t team_id, int32_t round) const;

    // league_id through the league pairs; the team ids of every
    // compensation pick, pick, extra pick and transfer through the team
    // pairs. Nothing changes without a map.
    void remap_ids(const ID_CHANGE_MAP* map);

    // ---- The pick order (draft_order.cpp). Both builders take the teams of
    // the draft's league, or of its association when the association shares
    // its draft; an expansion draft keeps only the expansion clubs. They do
    // nothing when the league is unknown or has no team, and leave the
    // queued transfers, extra picks and the pool alone.
    // Worst record first (last season's while this year's first-year draft
    // is still to come, else the current one), a former expansion club ahead
    // of everyone; then orders the supplemental round. Without a game played
    // and without an order yet, the random order.
    void create_draft_order();
    // A random shuffle of the teams, the same in every round. An expansion
    // draft without expansion clubs keeps its order.
    void create_random_draft_order();
    // The teams an order is built from: those of the league or of its
    // sharing association, only the expansion clubs for an expansion draft.
    int32_t count_order_teams() const;
    // The signing bonus of the pick on the clock, by the round the draft
    // screen shows (the supplemental round is shown as round 2); 0 without
    // a league.
    int32_t get_current_pick_bonus() const;
    // ---- The pool (draft_pool.cpp). Refills eligible_players, in the
    // database's order, with the players this draft may take.
    void build_eligible_player_list();
    bool is_in_pool(const PLAYER* player) const;
    // For a run of the computer's picks of an inaugural draft: the pool
    // read now is kept, and each pick takes its player out instead of the
    // pool being built again (eligible_players is refilled when the run
    // ends or the draft does). Nothing for other drafts.
    void keep_pool();
    void release_kept_pool();

    // ---- Queued changes of the next draft (draft_compensation.cpp). The
    // compensation and extra picks go to the first-year player draft of the
    // association's first league when this draft belongs to an association
    // that shares its draft; a transfer stays on this draft.
    // A compensation pick in the supplemental round; the order value ranks
    // it when the order is built (below 1000: an unsigned supplemental pick).
    void add_compensation_pick(int32_t team_id, int32_t order_value);
    // A supplemental pick at that place of that round.
    void add_extra_pick(int32_t team_id, int32_t pick_in_round, int32_t round);
    // One pick of the round passes from one team to another (0: forfeited).
    void add_pick_transfer(int32_t from_team_id, int32_t to_team_id, int32_t round, bool any_pick);
    // Whether the team can give up a pick of the round: it holds one after
    // the queued transfers, and in round 1 one outside the protected top of
    // the projected order (brought up to date first, except on the draft's
    // day).
    bool team_has_unprotected_pick(int32_t team_id, int32_t round);
    // The picks of the round the team will hold counting one own pick and the
    // queued transfers; 0 beyond the draft's rounds.
    int32_t count_team_picks_after_transfers(int32_t team_id, int32_t round) const;
    // Applies the queued transfers and then the extra picks to the order;
    // with clear_lists both lists are emptied afterwards. Applying again
    // without a new order starts from the order as it was before the last
    // application, so repeated projections never move a second pick for one
    // transfer nor insert an extra pick twice.
    void apply_pick_transfers(bool clear_lists);
    // The extra picks, sorted by round and place, each inserted at its place
    // of its round; the list keeps them.
    void insert_extra_picks();
    // Drops the entries of teams that no longer exist, values them by the
    // teams' stored records and orders the supplemental round: free-agent
    // compensation (and unsigned picks of winless clubs) first, each class in
    // passes that give every club one pick before any gets a second.
    void order_compensation_picks();

    // ---- Moving on (draft_advance.cpp). From the pick just made or passed
    // to the next one with a team, through the rounds, the supplemental
    // round and the serpentine order; ends the draft when no round or
    // nobody is left. Returns 1 while the draft goes on, 0 once it ended.
    int32_t advance_pick();
    // Closes the draft: the undrafted players, the signing deadline and the
    // follow-up of its kind.
    void end_draft();

    // ---- One pick (draft_pick.cpp).
    // The pick number the texts show for the current pick (the selection's
    // number within its round) and its overall number.
    int32_t get_shown_pick() const;
    int32_t get_overall_pick() const;
    // The team of the current pick takes the player; nothing without a team.
    void draft_player(PLAYER* player);
    // The user's pick: false (nothing done) for an unknown player or one the
    // foreigner rules refuse for the picking team.
    bool draft_player_by_id(int32_t player_id);

    // ---- The computer's picks (draft_ai.cpp). A round of 0 is the
    // current round.
    void make_computer_pick();
    // A position code to draft for, 0 for the best player at any position;
    // for the team (null: the current pick's).
    int32_t get_position_need(int32_t round, TEAM* team = nullptr);
    // The value the candidates are ranked by (0 overall, 1 career, 2
    // talent, 3 pitching or career, 4-6 offence overall, vs right, vs left);
    // for the team (null: the current pick's).
    int32_t get_pick_strategy(int32_t round, const TEAM* team = nullptr);
    bool can_afford_player(const PLAYER* player, bool strict) const;
    PLAYER* choose_player(int32_t position, int32_t kind, int32_t round);
    // The team's candidates (null: the current pick's) in the first-pass
    // order, without the affordability test or a limit.
    void list_computer_candidates(TEAM* team, int32_t position, int32_t kind, int32_t round, PTRARRAY* list);
    // The team's board for the round: its candidates of the position
    // (focus, 0 any) in the order the computer ranks them with the kind
    // (strategy), as the organisation's scouting director sees them (the
    // true values without one). A user's draft list is filled from it.
    void build_ai_draft_board(TEAM* team, int32_t focus, int32_t strategy, int32_t round, PTRARRAY* list);
    // The player the computer would take now; 0 for none.
    int32_t suggest_player();
    // The loops ("Please wait..." / "Drafting"): to the end of the draft, to
    // the end of the current round, to the local user's next pick.
    void run_draft_to_end();
    void run_round_to_end();
    void run_to_user_pick();

    // ---- The exchange files (draft_files.cpp), in the database's export
    // folder; each returns the text for the user.
    KELM_STRING export_csv();
    KELM_STRING import_results_csv(bool auto_complete);

    KELM_STRING name;  // always empty; stored
    int16_t current_round = 0;
    int16_t rounds = 0;
    uint16_t reserved_1 = 0;
    uint16_t reserved_2 = 0;
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    int32_t draft_type = DRAFT_TYPE_FIRST_YEAR;
    int32_t serpentine = 0;  // 1: even rounds run from the last pick to the first
    uint8_t in_supplemental_round = 0;
    int32_t supplemental_index = 0;  // 1-based, into compensation_picks
    DRAFT_RESERVED_TABLES reserved;
    int32_t league_id = 0;
    int32_t association_id = 0;  // a common draft's association, else 0
    int32_t last_drafted_player_id = 0;
    PTRARRAY eligible_players;    // PLAYER, not owned, not stored
    PTRARRAY pick_transfers;      // PICK_TRANSFER, owned
    PTRARRAY picks;               // DRAFT_PICK, owned, in no particular order
    PTRARRAY compensation_picks;  // COMPENSATION_PICK, owned
    PTRARRAY extra_picks;         // DRAFT_PICK, owned

    // Not stored: the order as it stood before the queued changes were last
    // applied to it, while it holds them (see apply_pick_transfers).
    std::vector<DRAFT_PICK> unapplied_picks;
    bool holds_applied_changes = false;
    // Not stored: the pool kept through a run of picks (keep_pool).
    std::unique_ptr<DRAFT_KEPT_POOL> kept_pool;

private:
    // Where the last pick looked up lay in picks: the next lookup is mostly
    // beside it.
    mutable int32_t pick_hint = 0;
    // Whether the pool's rule takes the player (the rule build_eligible_
    // player_list applies to the first-year and inaugural drafts).
    bool admits_to_pool(const PLAYER& player) const;
    // Records a pick at a place (the current one, or an imported one).
    struct PLACE {
        int32_t round = 0;
        int32_t place = 0;       // current_pick: the pick_in_round
        int32_t shown = 0;       // the selection's number the texts show
        int32_t overall = 0;
        bool supplemental = false;
    };
    PLACE current_place() const;
    // What can_afford_player works out once per team and pick: the team's
    // money left after its waiting picks, the pick's slot bonus and the
    // organisation's demands (INT64_MIN: not worked out yet).
    struct AFFORD_CACHE {
        int64_t spare = INT64_MIN;
        int64_t bonus = INT64_MIN;
        int64_t organisation_demand = INT64_MIN;  // and the organisation's demands
        int32_t organisation_count = 0;
    };
    bool can_afford_for(TEAM* team, const PLAYER* player, bool strict, AFFORD_CACHE* cache) const;
    // 1 recorded, 0 passed; with imported the import's pass lines.
    int32_t record_pick(TEAM* team, PLAYER* player, const PLACE& place, bool imported);
    void build_picks(const std::vector<TEAM*>& order);
    // The teams the order draws from; returns how many the league (or the
    // association) has before the expansion filter.
    int32_t collect_teams(std::vector<TEAM*>* teams) const;
    // The team count T of the first-round protection.
    int32_t count_draft_teams() const;
};

// Rounds are stored as 16-bit values; an order is never built beyond the
// most the draft screen lets a user set.
constexpr int32_t DRAFT_MAX_ROUNDS = 999;
