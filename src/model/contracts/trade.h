#pragma once
// A trade between two organisations (TRADE: side 0 the proposer, side 1 its
// partner) and the permanent record of an executed one (TRADE_LOG). The
// database owns one list of each; both are stored in trades.dat.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

class ID_CHANGE_MAP;
class SQLDB_TABLE;
class TEAM;
class PTRARRAY;

// The version under which trades.dat is read; its header sets it. Writers
// always write TRADES_FILE_VERSION.
constexpr int32_t TRADES_FILE_VERSION = 4;
extern int32_t trades_file_version;

// Player slots per side; only the first TRADE_PLAYERS_USED are ever filled.
constexpr int TRADE_PLAYER_SLOTS = 10;
constexpr int TRADE_PLAYERS_USED = 5;
constexpr int TRADE_PICK_SLOTS = 5;

// A pass of calc_team_strengths over a pool as it was made: the pool, its
// players' entries and their orders (team_trade_strength.cpp).
struct TEAM_STRENGTH_PASS;

// The clubs' strengths before a trade (current, future, potential: what
// the evaluation weighs against the strengths after it) as a run of
// evaluations on one day works them out once per club, with the pass
// that worked them out (none: it was made outside an evaluation step).
// Each holds for the organisation it was worked out on (its players in
// list order); nothing else it reads (ratings, values, injuries, the
// league's references) changes while the clubs talk, and the talks forget
// them all after a trade.
struct TRADE_STRENGTHS_BEFORE {
    struct KEPT {
        int32_t team_id = 0;
        std::vector<void*> organisation;
        int32_t strengths[3] = {};
        std::shared_ptr<const TEAM_STRENGTH_PASS> pass;
    };
    std::vector<KEPT> teams;

    // The kept strengths of the team for the organisation; null when none.
    const KEPT* find(const TEAM& team, const PTRARRAY& organisation) const;
    void keep(const TEAM& team, const PTRARRAY& organisation, const int32_t (&strengths)[3],
              std::shared_ptr<const TEAM_STRENGTH_PASS> pass = nullptr);
    void clear() { teams.clear(); }
};

// The team's strengths with the pool in modes 0, 1 and 2 at once, as
// TEAM::calc_team_strength would answer them called in that order (and
// leaving the players' scouted values and marks as those calls would).
void calc_team_strengths(TEAM& team, const PTRARRAY* pool, int32_t (&strengths)[3]);
// The same with the pool after a trade. before_just_worked_out: the last
// strengths worked out were the team's by calc_team_strengths, with the
// pool before the trade, and nothing of its players changed since; where
// the pool after is that pool less the players leaving, in its order, then
// players not in it, the staying players' entries are taken from that pass
// (a pass over the pool after would price and mark them as it left them,
// and score them as it did), and only the players coming are priced,
// marked and scored.
void calc_team_strengths_after(TEAM& team, const PTRARRAY* after, bool before_just_worked_out,
                               int32_t (&strengths)[3]);
// The last pass of calc_team_strengths as made, for the strengths after a
// trade later in the same evaluation step; none when it was made outside
// a step or another pass came since.
std::shared_ptr<const TEAM_STRENGTH_PASS> keep_last_strength_pass();
// The same from a kept pass of the team over the pool before the trade,
// made in the open evaluation step: its entries stand (nothing they read
// changes while the clubs talk), but later passes may have priced and
// marked some of its players since. Each staying player is priced and
// marked again and given the talent value his potential entry wrote, as
// a pass over the pool after would leave him; only the players coming are
// worked out. Any other pass, or a pool after not laid out as above: a
// full pass over the pool after.
void calc_team_strengths_after(TEAM& team, const PTRARRAY* after, const TEAM_STRENGTH_PASS& before,
                               int32_t (&strengths)[3]);

// The list holds exactly these items, in this order.
bool list_holds(const PTRARRAY& list, const std::vector<void*>& items);

class TRADE : public DATA_DEVICE_CLIENT {
public:
    TRADE() = default;  // all zero, date unset
    ~TRADE() override = default;
    TRADE(const TRADE&) = default;
    TRADE& operator=(const TRADE&) = default;

    // The record under trades_file_version.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Empties the players, picks and cash of both sides; the teams, flags,
    // date, id and pending days stay.
    void clear();
    // Into the first empty used slot of the side; false when all are taken
    // (or the side is not 0 or 1).
    bool add_player(int side, int32_t player_id);
    bool has_player(int32_t player_id) const;
    // The cash the side gives, a negative amount as none; false for a side
    // that is not 0 or 1.
    bool set_cash(int side, int32_t amount);
    // The round a pick slot of the side names (0 empties it); false for a
    // bad side, slot or a negative round.
    bool set_draft_pick(int side, int slot, int32_t round);
    // Clears every used slot of both sides that holds the player.
    void remove_player(int32_t player_id);
    int get_player_count(int side) const;
    // Any player, pick or cash on either side.
    bool has_content() const;
    // The second side gives anything: a player, a pick or cash.
    bool second_side_has_items() const;
    // Players, picks and each side's cash above 0 (trade_rules.cpp).
    int32_t trade_item_count() const;

    // ---- The trade rules (trade_rules.cpp). Side 0 or 1; ids that name
    // nobody are passed over.
    // Onto the side of the team whose organisation he belongs to; false for
    // an unknown player, one already named or locked in another trade, or
    // one of neither organisation.
    bool add_owned_player(int32_t player_id);
    // The side's team can carry the salaries and cash the trade moves.
    bool side_can_afford(int side) const;
    // The team's free budget now and after the trade, for the trade screen;
    // false (nothing set) when its league has neither a parent league nor
    // financial rules.
    bool budget_before_after(int side, int32_t* now, int32_t* after) const;
    // The side's cash is covered by its team's cash.
    bool side_can_pay_cash(int side) const;
    // A player whose no-trade protection makes him refuse, else 0.
    int32_t find_refusing_player() const;
    // A player drafted less than a year ago who may not be traded yet, else 0.
    int32_t find_recent_draftee() const;
    // The trade may be proposed or executed; with player_checks also no
    // player locked elsewhere, just signed, long or career-ending injured,
    // or on the receiving team's not-interested list.
    bool is_valid(bool player_checks) const;
    // A pending proposal may still be answered: every player still in his
    // side's organisation and both sides able to pay and afford it.
    bool is_still_valid() const;
    // A player of the side's used slots stands on its 40-man roster.
    bool side_has_secondary_player(int side) const;
    // Players must first clear waivers: a side naming players in a league
    // past its deadline with a waiver period gives a 40-man player.
    bool needs_waivers() const;
    // Not a waiver trade, it lists players, and a side's league has passed
    // its trading deadline without a waiver period.
    bool blocked_by_deadline() const;
    // ---- Carrying the trade out (trade_execution.cpp).
    // Moves the players, picks and cash between the organisations and
    // writes every trace: the histories, morale, transaction texts, the
    // league's records, the storyline event, the news and the trade log.
    // Then the trade is closed; a closed trade or one without both teams is
    // left as it is.
    void execute_trade();
    // The history line of a player who left the side.
    std::string history_line(int side, int32_t player_id) const;

    // The side's team's verdict on the trade (trade_rules.cpp): 5 .. 0
    // accept (more eagerly the higher), -1 .. -5 refuse as the gain falls
    // short, -6 an overpaid player coming in, -7 an untouchable going out,
    // -8 an expiring contract coming in late in the season, -9 a player the
    // foreigner rules keep out; -3 without the team. With a report, the
    // account of the judgement is appended to it. Changes nothing in the
    // world but the players' scouted working values. kept (none: worked out
    // afresh): the strengths before, kept from earlier evaluations.
    int32_t evaluate_trade(int side, KELM_STRING* report = nullptr, TRADE_STRENGTHS_BEFORE* kept = nullptr) const;

    int32_t team_id[2] = {};
    int32_t player_id[2][TRADE_PLAYER_SLOTS] = {};  // 0: empty slot
    int32_t draft_round[2][TRADE_PICK_SLOTS] = {};  // 1: first round; 0: empty
    int32_t cash[2] = {};
    uint8_t waiting_for_waivers = 0;
    uint8_t ai_offer = 0;  // a computer team's offer waiting for the human's answer
    CALENDAR_DATE date;
    uint8_t proposed = 0;
    uint8_t answered = 0;
    uint8_t accepted = 0;
    int32_t days_pending = 0;
    int32_t trade_id = 0;  // 1-based slot in the database's trade list
    uint8_t closed = 0;
};

// A team's standings at the moment of a trade.
struct TRADE_LOG_STANDINGS {
    uint16_t g = 0;
    uint16_t w = 0;
    uint16_t l = 0;
    uint16_t pos = 0;
    double pct = 0.0;
    double gb = 0.0;
    uint16_t streak = 0;
    uint16_t magic_number = 0;
};

class TRADE_LOG : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    TRADE_LOG() = default;
    ~TRADE_LOG() override = default;
    TRADE_LOG(const TRADE_LOG&) = delete;
    TRADE_LOG& operator=(const TRADE_LOG&) = delete;

    // The record under trades_file_version.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // After a purge renumbered records: team ids, the used player slots and
    // the team and league ids of the statistics lines take their new values.
    void remap_ids(const ID_CHANGE_MAP* map);
    // One row of the trade-log dump table; false (with an error message)
    // without a row.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table) const;

    int32_t team_id[2] = {};
    int32_t player_id[2][TRADE_PLAYER_SLOTS] = {};
    int32_t draft_round[2][TRADE_PICK_SLOTS] = {};
    int32_t cash[2] = {};
    CALENDAR_DATE date;
    KELM_STRING summary;
    int32_t team_focus[2] = {};  // 0 Neutral, 1 Win Now, 2 Rebuilding
    TRADE_LOG_STANDINGS standings[2];
    BATTING_STATS batting_stats[2][TRADE_PLAYERS_USED];
    PITCHING_STATS pitching_stats[2][TRADE_PLAYERS_USED];
    int32_t salary[2][TRADE_PLAYERS_USED] = {};
    uint16_t service_days[2][TRADE_PLAYERS_USED] = {};
    uint16_t prospect_rank[2][TRADE_PLAYERS_USED] = {};  // 0: unranked
    uint16_t age[2][TRADE_PLAYERS_USED] = {};
    int32_t message_id = 0;
};
