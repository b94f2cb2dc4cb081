#pragma once
// The computer's trade proposals of one daily pass of a league: the teams
// that may propose and be asked, each partner's needs by position, and the
// seven proposal patterns run over them (ai_trade_proposals.cpp).

#include <cstdint>
#include <optional>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

class LEAGUE;
class PLAYER;
class TEAM;

// The grades one day's trade talks ask of a player again and again, worked
// out once: his starter grade in a league (PLAYER::rate_as_starting_pitcher,
// current and potential) and his prospect grade (his 20-80 grade in the
// club's league, lower for a pitcher who would not start). The talks
// change no ratings and no league's samples. An entry holds for the
// grading league, his club, his own league, position and role it was
// worked out for; the talks forget every entry after a trade. A prospect
// grade worked out afresh is carried on to later asks, of these talks and
// later ones, and serves them while everything it reads of him, his
// leagues and the rating options reads the same (trading_block.cpp); only
// one that cannot be carried is kept in his entry. The room is made once
// and kept through forgetting: an entry holds only for the opening it was
// worked out in.
struct TRADE_TALK_GRADES {
    struct KEPT {
        uint32_t opening = 0;  // 0: never worked out
        int32_t grading_league_id = -1;
        int32_t team_id = 0;
        int32_t league_id = 0;
        int32_t position = 0;
        int32_t role = 0;
        bool known[3] = {};  // starter grade current, potential; prospect grade
        int32_t grade[3] = {};
    };
    std::vector<KEPT> by_player;  // by player id; the first `room` are open
    size_t room = 0;
    uint32_t opening = 0;  // of the entries that hold
    // The leagues' epochs (their facts and potential samples) as the
    // carried grades first read them since the entries were last
    // forgotten: nothing of a league changes while the clubs talk.
    struct LEAGUE_READ {
        const LEAGUE* league = nullptr;
        uint32_t epoch = 0;
    };
    std::vector<LEAGUE_READ> league_epochs;
    // The main league and the world's rating options as the carried grades
    // first read them since the entries were last forgotten: neither
    // changes while the clubs talk.
    struct STEADY_READS {
        bool read = false;
        LEAGUE* main = nullptr;
        uint32_t options = 0;
    };
    STEADY_READS steady;
    // The steady reads, read now when not yet since the entries were
    // forgotten.
    const STEADY_READS& steady_reads()
    {
        if (!steady.read)
            read_steady();
        return steady;
    }

    // Room for every player of the database, every entry forgotten.
    void open();
    // No room: every grade is worked out afresh until the next opening.
    void clear()
    {
        room = 0;
        league_epochs.clear();
        steady = STEADY_READS();
    }
    int32_t starter_grade(const PLAYER* p, int32_t league_id, bool potential);
    int32_t prospect_grade(PLAYER* p, int32_t league_id);
    // The league's epoch as first read since the entries were forgotten.
    // In line: every carried grade asks it for up to three leagues, most
    // often for none (a batter's own league) or for one already read.
    uint32_t epoch_of(const LEAGUE* league)
    {
        if (!league)
            return 0;
        for (const LEAGUE_READ& read : league_epochs)
            if (read.league == league)
                return read.epoch;
        return first_epoch_of(league);
    }

private:
    // The main league and the rating options read now and noted.
    void read_steady();
    // The league's epoch read now and noted.
    uint32_t first_epoch_of(const LEAGUE* league);
    // Whether the player has a place among the entries.
    bool in_room(const PLAYER* p) const;
    // The player's entry for the grading league; null for a player without
    // a place (his grades are then worked out afresh).
    KEPT* entry(const PLAYER* p, int32_t league_id);
};

// The pickers of TEAM (pick_player_at_position,
// pick_depth_player_at_position, pick_random_prospect_by_band) on the
// team's working list with the talks' kept grades (none: every grade
// worked out afresh) (src/model/transactions/trading_block.cpp). in_order:
// the caller knows the list stands in the pickers' order by value, so it
// is not looked over again.
PLAYER* pick_player_at_position(TEAM& team, int32_t code, TRADE_TALK_GRADES* kept, bool in_order);
PLAYER* pick_depth_player_at_position(TEAM& team, int32_t code, TRADE_TALK_GRADES* kept, bool in_order);
// The two halves of those pickers: the draw of which matching player to
// take (from 1; the pitchers' codes draw among the first few, any other
// code takes the first, or the second at depth), then the n-th matching
// player of the list in their order. The draw reads no list, so an answer
// kept for an order and an n stands for every later draw of that n.
// firsts (none: not asked): also the first PICKERS_MOST_N matching players
// of that order, null past the last, the answers of every n up to it.
constexpr int32_t PICKERS_MOST_N = 4;
// In line: the trade talks draw at every one of their many picks.
inline bool pickers_draw_among_first(int32_t code)
{
    return code == 11 || code == 12;
}
inline int32_t pickers_draw(int32_t code, bool depth)
{
    if (pickers_draw_among_first(code))
        return depth ? 2 + rand_1_to_n(2) : rand_1_to_n(3);
    return depth ? 2 : 1;
}
PLAYER* pick_nth_at_position(TEAM& team, int32_t code, int32_t n, bool depth, TRADE_TALK_GRADES* kept, bool in_order,
                             PLAYER* (*firsts)[PICKERS_MOST_N] = nullptr);
PLAYER* pick_random_prospect_by_band(TEAM& team, int32_t band, TRADE_TALK_GRADES* kept);

// A team's working list as it was built and as the pickers then sorted it
// by value, on an earlier day.
struct EARLIER_ORDER {
    std::vector<void*> built;
    std::vector<void*> sorted;
};
// A list built as the earlier one, put in the pickers' order from the
// earlier order: the order a sort of it would give, the players' values
// read as they are now. False leaves the list as it stands (built), when
// it was built otherwise or the earlier order lies too far from the order
// now.
bool order_as_earlier(PTRARRAY& list, const EARLIER_ORDER& earlier);

// A team's prospects as pick_random_prospect_by_band finds them on one
// order of its working list: the players it grades, with their grades,
// and those of each band in list order. A pick on a list of exactly
// those players in that order reads the sheet instead of walking and
// grading the organisation again.
constexpr int32_t PROSPECT_BANDS = 4;
struct PROSPECT_SHEET {
    std::vector<void*> list;
    std::vector<PLAYER*> graded;
    std::vector<int32_t> grades;
    std::vector<PLAYER*> by_band[PROSPECT_BANDS];  // band 1 first
};
void fill_prospect_sheet(const TEAM& team, TRADE_TALK_GRADES* kept, PROSPECT_SHEET* sheet);
// The pick of pick_random_prospect_by_band from the sheet, with its draw
// and its marks (every graded player's rank_value).
PLAYER* pick_prospect_from_sheet(const PROSPECT_SHEET& sheet, int32_t band);

// A team's trading block as TEAM::pick_random_trading_block_player finds it
// on one order of its working list: its players on the block, in list
// order. A pick on a list of exactly those players in that order draws
// from it instead of walking the organisation again.
struct BLOCK_SHEET {
    std::vector<void*> list;
    std::vector<PLAYER*> players;
};
void fill_block_sheet(const PTRARRAY& list, BLOCK_SHEET* sheet);
// The pick of pick_random_trading_block_player from the sheet, with its
// draw (none when the block is empty).
PLAYER* pick_from_block_sheet(const BLOCK_SHEET& sheet);

// The teams whose working list holds their organisation as the talks
// built it, asked at every pick: a mark by team id, the ids beyond the
// marks (none a world makes) looked for in the list.
class LISTED_TEAMS {
public:
    // In line: asked at every pick.
    bool holds(int32_t team_id) const
    {
        if (team_id >= 0 && team_id <= MOST_MARKED_ID)
            return size_t(team_id) < marked.size() && marked[size_t(team_id)] != 0;
        return held_beyond_marks(team_id);
    }
    void add(int32_t team_id);
    void clear();

private:
    static constexpr int32_t MOST_MARKED_ID = 65535;
    bool held_beyond_marks(int32_t team_id) const;
    std::vector<int32_t> ids;
    std::vector<uint8_t> marked;  // by team id
};

constexpr int32_t AI_TRADE_PATTERNS = 7;
constexpr int32_t AI_TRADE_POSITION_CODES = 14;

// One partner's view of itself: its grade per position code (negative: it
// needs a player there) and its organisation's players counted by position
// (pitchers by role 11 SP, 12 MR, 13 CL). The talks' preparation grades
// the fielding positions only: a need is asked of a batter's best position,
// a fielding one or the designated hitter's, and a pitcher is judged by the
// partner's depth pick instead. The staff's grades (11..13) are worked out
// when first asked.
struct AI_TRADE_NEED {
    int32_t team_id = 0;
    int32_t grades[AI_TRADE_POSITION_CODES] = {};
    int32_t counts[AI_TRADE_POSITION_CODES] = {};
    bool staff_graded = true;  // false: grades 11..13 not worked out yet
};

// The two halves of TEAM::grade_positions (team_roster_strength.cpp), in
// its order: the active roster listed and priced and its fielding
// positions (2..9) graded, every other grade 0; then the staff's (11..13)
// from the active roster as the team's working list holds it.
constexpr int32_t GRADED_POSITION_CODES = 16;  // TEAM_POSITION_GRADES
void grade_fielding_positions(TEAM& team, int32_t (&grades)[GRADED_POSITION_CODES]);
void grade_staff_positions(TEAM& team, int32_t (&grades)[GRADED_POSITION_CODES], TRADE_TALK_GRADES* kept);

class AI_TRADE_CONTEXT {
public:
    // Gathers the league's proposers and partners with their needs; false
    // when no team of the league may propose.
    bool prepare(LEAGUE* league);
    // After a trade between the two teams: their needs and counts anew,
    // as a full prepare would find them; their orders, picks and sheets
    // forgotten, the other teams' kept.
    void refresh_teams(int32_t team_a, int32_t team_b);
    // Runs proposal pattern 1..7 once; true when it made a trade or an offer.
    bool propose(int32_t pattern);

    // A staff code's grades are worked out at its first ask, the team's
    // working list left as it stood.
    bool team_needs_position(int32_t team_id, int32_t code);
    bool team_wants_player(PLAYER* player, TEAM* team);
    void balance_salaries_with_cash(TRADE* trade);
    void add_draft_pick_sweetener(TRADE* trade, int side);
    static bool ages_comparable(const PLAYER* partners, const PLAYER* proposers);
    static bool values_comparable(const PLAYER* partners, const PLAYER* proposers);
    // -4..4: how far the proposer's player stands above (negative: below)
    // the partner's, graded against the main league's third basemen.
    static int32_t value_gap_grade(const PLAYER* proposers, const PLAYER* partners);

    // In line: asked at every step of the proposals' loops, and found by
    // the team's place as prepared.
    const AI_TRADE_NEED* find_need(int32_t team_id) const
    {
        if (team_id >= 0 && size_t(team_id) < need_places.size()) {
            const int32_t place = need_places[size_t(team_id)];
            if (place >= 0 && size_t(place) < needs.size() && needs[size_t(place)].team_id == team_id)
                return &needs[size_t(place)];
        }
        return search_need(team_id);
    }
    // A need not found by its place: looked for in the list.
    const AI_TRADE_NEED* search_need(int32_t team_id) const;
    // The team's organisation as its pickers' working list; built once
    // until a trade or a refresh changes the lists (the trade checks and
    // evaluations rebuild the same organisation, the pickers sort it).
    void load_organisation(TEAM* team);
    // The team's best (depth false) or depth player at the position code,
    // as TEAM::pick_player_at_position / pick_depth_player_at_position
    // answer on its organisation. The pickers sort the list by overall
    // value; a list rebuilt as it was last sorted from gets that order
    // back without a sort, and a list in that order is not looked over
    // again for a depth, code and n it was asked before (the pitchers'
    // draws are still made): no value changes while the clubs talk, and a
    // trade makes the talks forget the orders of the two teams.
    PLAYER* pick_at_position(TEAM* team, int32_t code, bool depth);
    // A random prospect of the band (TEAM::pick_random_prospect_by_band)
    // from the team's organisation, graded with the talks' kept grades.
    PLAYER* pick_prospect(TEAM* team, int32_t band);
    // A random player of the team's trading block
    // (TEAM::pick_random_trading_block_player) from its organisation.
    PLAYER* pick_block_player(TEAM* team);

    // A team's organisation as built and as the pickers last sorted it,
    // the pickers' answers on that order by depth, code and drawn n (the
    // answer stands with the order, whatever was drawn before), and its
    // prospect sheets and trading blocks on the last two orders its list
    // was asked in (the list stands as built or as sorted, in turns).
    struct KEPT_ORDER {
        int32_t team_id = 0;
        std::vector<void*> built;
        std::vector<void*> sorted;
        bool picked[2][AI_TRADE_POSITION_CODES][PICKERS_MOST_N] = {};
        PLAYER* pick[2][AI_TRADE_POSITION_CODES][PICKERS_MOST_N] = {};
        PROSPECT_SHEET sheets[2];
        int32_t sheets_made = 0;
        BLOCK_SHEET blocks[2];  // as the sheets, of its trading block
        int32_t blocks_made = 0;
        // The lists' serial (see open_pick_run) when a pick of the run left
        // the list in this order; 0: none did.
        uint64_t left_sorted_in = 0;
        bool in_use = false;  // false: room kept from earlier talks, no team's
    };
    // In line: asked at every pick, and found by the team's place but at
    // its first ask of the talks.
    KEPT_ORDER* kept_order(int32_t team_id)
    {
        if (team_id >= 0 && size_t(team_id) < order_places.size()) {
            const int32_t place = order_places[size_t(team_id)];
            if (place >= 0 && size_t(place) < orders.size() && orders[size_t(place)].team_id == team_id &&
                orders[size_t(place)].in_use)
                return &orders[size_t(place)];
        }
        return first_kept_order(team_id);
    }
    // An order not found by its place: looked for, or room given to it.
    KEPT_ORDER* first_kept_order(int32_t team_id);

    // While a proposal pattern runs, nothing but the talks runs, and they
    // write a working list only where they try a trade (its checks and
    // evaluations rebuild the clubs' lists, a trade made any club's),
    // build an organisation or grade a staff; a pick writes only its own
    // club's. So a list a pick of the run left in its kept order holds
    // that order at the club's next pick, unless one of those came
    // between: the pick does not compare the list again (the talks ask a
    // few clubs over and over between their tries). Outside a run anyone
    // may write a list between two picks, and every pick compares it.
    void open_pick_run()
    {
        pick_run = true;
        lists_may_change();
    }
    void close_pick_run()
    {
        pick_run = false;
        lists_may_change();
    }
    // A list may have been written: each club's next pick compares its
    // list.
    void lists_may_change() { ++lists_serial; }

    // The evaluations between two trades share one scouted-values step
    // when every partner plays in the talks' league: nothing they read
    // changes until a trade, and each evaluation grades by the league of
    // the club judging, the same for all. Opened at an evaluation, closed
    // before a trade is made or offered.
    void open_evaluations();
    void close_evaluations() { evaluations.reset(); }
    // The order as never asked: built and sorted afresh at the next pick.
    static void forget(KEPT_ORDER* order);

    PTRARRAY proposers;  // TEAM, view
    PTRARRAY partners;   // TEAM, view
    LEAGUE* league = nullptr;
    int32_t attempts = 4;
    std::vector<AI_TRADE_NEED> needs;  // one per partner, in partner order
    std::vector<int32_t> need_places;  // by team id: its place in needs as prepared, -1 none
    LISTED_TEAMS listed_teams;  // whose player_list holds the organisation
    std::vector<KEPT_ORDER> orders;
    std::vector<int32_t> order_places;  // by team id: its place in orders, -1 none
    // By team id, each team's last order of earlier talks: a preparation
    // keeps them, and a first pick on a list built as before starts from
    // that order instead of sorting the list.
    std::vector<EARLIER_ORDER> earlier_orders;
    TRADE_TALK_GRADES grades;
    TRADE_STRENGTHS_BEFORE strengths_before;
    bool one_league = false;  // every partner in the talks' league
    bool pick_run = false;    // a proposal pattern runs (see open_pick_run)
    // Counts the times a list may have been written (from 1): an order
    // whose left_sorted_in reads it was left by a pick since the last.
    uint64_t lists_serial = 1;
    std::optional<SCOUTED_VALUES_STEP> evaluations;
};

// Carries out an agreed trade (trade_execution.cpp): every other open
// trade naming one of its players is closed; after the deadline its 40-man
// players first go on waivers (the trade then waits, false); otherwise, or
// once a waiting trade's players have cleared, it is executed (true). A
// closed trade is never made again (false).
bool make_trade(TRADE* trade);
