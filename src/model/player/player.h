#pragma once
// A baseball player of the world: a PERSON with roster status and service
// time, two contracts, rating groups in several copies, pitch repertoires,
// the value blocks every computer decision reads, injury and fatigue state,
// draft data, morale and popularity, per-player seeds, strategy overrides and
// the owned lists of his statistics and history records.
//
// Rating groups exist as internal values (what the simulation, development,
// valuation and the computer managers use) and as listed values (what pages,
// reports and exports show). The member names give the SQL column names:
// batting_ratings_overall.contact is "batting_ratings_overall_contact".
//
// The stored form (players.dat, retired.dat) has grown over fifty versions;
// the reader accepts every one of them, the writer writes the newest.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/player/best_offer_id.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/injury_flag.h"
#include "model/player/person.h"
#include "model/player/rating_groups.h"
#include "model/player/sheet_reads.h"
#include "model/player/pitching_stats.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/nonzero_bytes.h"
#include "platform/ptrarray.h"

class BASIC_BATTING_STATS;
class BASIC_FIELDING_STATS;
class BASIC_PITCHING_STATS;
class COACH;
class CONTRACT_OFFER;
class INJURY;
class LEAGUE;
class PLAYER;
class PLAYER_STREAK;
class SCHEDULED_GAME;
class SHORT_BATTING_STATS;
class SQLDB_TABLE;
class TEAM;
struct CLUB_DEMAND_ANSWERS;

// The newest player record layout; every save writes it.
constexpr int32_t PLAYER_RECORD_VERSION = 51;
// The longest rehab assignment: a pitcher's (another player's is 20 days).
constexpr int32_t PLAYER_REHAB_DAYS_MAX = 30;

// The layout under which player records are read: the format version of the
// players.dat or retired.dat header being read. The writer sets it to
// PLAYER_RECORD_VERSION.
extern int32_t players_file_version;

// Seeds are drawn from 1 to this.
constexpr int32_t PLAYER_SEED_RANGE = 10000000;

// One rating per pitch kind in the fixed kind order; 0: not thrown.
// What PLAYER::minor_league_deal_type reads of the club it is asked for,
// the same for every player: the club (its parent when it has one) and its
// top league; no team, league or database answers 0 after the player's own
// tests.
struct MINOR_DEAL_CLUB {
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    bool flag = false;
    bool database = false;
    // Flagged, with a database, a club and its league: a free agent may go
    // straight to the answer kept for the day.
    bool quick = false;
};
MINOR_DEAL_CLUB minor_deal_club(int32_t team_id, bool flag);

struct PITCH_RATINGS {
    uint8_t fastball = 0;
    uint8_t slider = 0;
    uint8_t curveball = 0;
    uint8_t screwball = 0;
    uint8_t forkball = 0;
    uint8_t changeup = 0;
    uint8_t sinker = 0;
    uint8_t splitter = 0;
    uint8_t knuckleball = 0;
    uint8_t cutter = 0;
    uint8_t circlechange = 0;
    uint8_t knucklecurve = 0;
};

struct PITCHING_MISC_RATINGS {
    uint8_t velocity = 0;
    uint8_t stamina = 0;
    uint8_t ground_fly = 0;
    uint8_t hold = 0;
    uint8_t pending_stamina = 0;   // what a pitcher returns to after an injury; not stored
    uint8_t pending_velocity = 0;  // not stored
};

constexpr int PLAYER_POSITION_VALUES = 10;

// The value block that every computer decision about a player reads.
struct PLAYER_VALUES {
    int16_t offensive_value = 0;
    int16_t offensive_value_talent = 0;
    int16_t offensive_value_vsl = 0;
    int16_t offensive_value_vsr = 0;
    int16_t pitching_value = 0;
    int16_t pitching_value_talent = 0;
    int16_t pitching_value_vsl = 0;
    int16_t pitching_value_vsr = 0;
    int16_t position_values[PLAYER_POSITION_VALUES] = {};  // stored; 0 after a rebuild of the own block
    int16_t overall_value = 0;
    int16_t overall_value_vsl = 0;
    int16_t overall_value_vsr = 0;
    int16_t talent_value = 0;
    int16_t career_value = 0;
    int16_t leadoff_value_vsl = 0;
    int16_t leadoff_value_vsr = 0;
    int16_t running_value = 0;
    int16_t stealing_value = 0;
    int16_t stats_value = 0;
    int16_t pitching_stats_value = 0;
    int16_t stats_mod = 0;
    int16_t ratings_value = 0;
    int16_t relief_value = 0;
    int16_t relief_value_talent = 0;
    int16_t pitching_value_ratings = 0;
    int16_t unused_values[2] = {};
    double season_performance = 0.0;
    uint8_t unused_bytes[8] = {};
};

// What a pitcher's starting grade is judged against, worked out from his
// stamina and leagues before his pitches are looked at.
struct STARTER_BAR {
    int32_t grade = -1;  // decided (0 or 1) before the pitches count; -1 not
    int32_t good = 0;    // the rating a good pitch reaches
    int32_t level = 0;   // the league level his pitches are judged at
};

// The two bars a pricing of a pitcher works out (calc_values): his current
// pitches against his own league, his talent against the main league. A
// caller that grades him again in the same pass keeps them. known false:
// none were worked out (not a pitcher, or not priced afresh).
struct PRICED_STARTER_BARS {
    STARTER_BAR bars[2];  // current, talent
    bool known = false;
};

// The grade grade_against_bar gave last for one kind of pitches (current,
// talent), with everything it read: the bar, the pitches and his velocity.
// A general manager's day grades the same pitcher against the same bars
// many times over, and the grade changes only when one of those does. Not
// stored.
struct STARTER_GRADE_MEMO {
    PITCH_RATINGS pitches;
    uint8_t velocity = 0;
    int8_t grade = -1;  // -1: none yet
    int32_t good = 0;
    int32_t level = 0;
};

// The ratings side of a value block before the stats part is blended in:
// the block's priced fields (the blended ones 0), the ratings values the
// blends take and the talent total the career value discounts.
struct VALUE_PRICES {
    PLAYER_VALUES block;
    int32_t blend_inputs[3] = {};  // pitcher: pitching, overall, relief; batter: offensive, overall
    double career_total = 0.0;
};

// Everything the daily form of the pricing reads (no coach, internal
// groups, starter by grade), as bytes: equal bytes price equally. The
// triples share is kept as its bits so that no two keys compare alike
// without being alike.
struct VALUE_PRICE_KEY {
    uint64_t triples_share_bits = 0;
    STARTER_BAR bars[2];
    BATTING_RATINGS batting[4];
    PITCHING_RATINGS pitching[4];
    PITCH_RATINGS pitches[2];
    int16_t height = 0;
    FIELDING_RATINGS fielding;
    RUNNING_RATINGS running;
    PITCHING_MISC_RATINGS misc;
    uint8_t position = 0;
    uint8_t throws = 0;
    uint8_t spare[2] = {};
};

// The daily pass prices every player every day, though his ratings change
// on a few days a season: the last daily pricing is kept with its key and
// reused while the key is unchanged. Not stored.
struct VALUE_PRICE_CACHE {
    VALUE_PRICE_KEY key;
    VALUE_PRICES prices;
    bool valid = false;
};

// What a staff member's pricing reads besides the daily key: the five
// preferences of his judgement and the player's age, which tilts it
// towards veterans or prospects.
struct VALUE_PRICE_TILTS {
    int32_t speed_to_power = 0;
    int32_t avg_to_obp = 0;
    int32_t defense_to_offense = 0;
    int32_t pitching_to_hitting = 0;
    int32_t veterans_to_prospects = 0;
    int32_t age = 0;
};

// The general managers price the same organisations through the same
// staff many times a day: the last staff pricing is kept with both keys
// and reused while neither changes. Not stored.
struct STAFF_PRICE_CACHE {
    VALUE_PRICE_KEY key;
    VALUE_PRICE_TILTS tilts;
    VALUE_PRICES prices;
    bool valid = false;
};

// The complete scouting view prices the listed ratings, every free agent
// many times a day: kept apart from the daily pricing, since both are asked
// of the same player in turn. Its key is the daily key taken from the listed
// groups, with the internal pitches his starter grades are judged by.
struct LISTED_PRICE_KEY {
    VALUE_PRICE_KEY listed;
    PITCH_RATINGS graded_pitches[2];
};

struct LISTED_PRICE_CACHE {
    LISTED_PRICE_KEY key;
    VALUE_PRICES prices;
    bool valid = false;
};

// What a scouted pricing reads that may change while the clubs shop (his
// ratings stand still meanwhile): the main league, his own league (his
// starter bar), position, age and the stats part it blends with.
struct SCOUTED_MEMO_INPUTS {
    const LEAGUE* main = nullptr;
    int32_t league_id = 0;
    int32_t age = 0;
    int16_t stats_value = 0;
    int16_t pitching_stats_value = 0;
    int16_t stats_mod = 0;
    uint8_t position = 0;
    bool operator==(const SCOUTED_MEMO_INPUTS&) const = default;
};

// Written by the contract demands and draft signings.
struct SIGNING_RECORD {
    int32_t value1 = 0;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    int32_t value2 = 0;
    uint8_t byte3 = 0;
    uint8_t byte4 = 0;
    uint8_t byte5 = 0;
    CALENDAR_DATE date;
};

constexpr int PLAYER_FATIGUE_DAYS = 6;
constexpr int PLAYER_FIELDING_EXPERIENCE = 10;  // indexed by position 1..9
constexpr int PLAYER_SEED_LIST = 10;

// How rested a player is now.
struct FATIGUE_STATE {
    int32_t pitches_left = 50;
    double percent_ready = 100.0;  // 100 fully rested
    int32_t pitch_capacity = 0;
    uint8_t is_tired = 0;
};

// A batting line projected against one hand of pitcher.
struct PROJECTED_BATTING_LINE {
    double avg = 0.0;
    double slg = 0.0;
    int32_t hr = 0;
};

// One pitch of the in-game pitch list; the game core keeps its own counts
// beside it.
struct GAME_PITCH_ENTRY {
    int32_t pitch_kind = 0;  // 1 fastball .. 12 knucklecurve
    double rating = 0.0;     // the internal pitch rating
};

constexpr int PLAYER_GAME_POSITIONS = 10;
constexpr int PLAYER_GAME_COUNTERS = 11;

// The position ratings calc_position_rating gave last, for each pair of its
// flags and each position, with the fielding ratings and height they came
// from and the experience at the position: a game asks for eighteen of them
// for every rostered player before it starts, and they change only when his
// ratings, height or experience do. Not stored.
struct POSITION_RATING_MEMO {
    FIELDING_RATINGS ratings;
    int16_t height = 0;
    uint64_t known = 0;  // bit flags x 10 + position: the value is there
    uint8_t experience[4][PLAYER_FIELDING_EXPERIENCE] = {};
    int16_t values[4][PLAYER_FIELDING_EXPERIENCE] = {};
    // find_best_position's last answer for each kind (experienced only or
    // not), with the position and the experience at 2..9 it came from; the
    // ratings and height are the ones above (a change of them forgets it).
    uint8_t best_known = 0;  // a bit a kind: the answer is there
    uint8_t best_from[2] = {};
    uint8_t best_answer[2] = {};
    uint8_t best_kept[2] = {};  // the answer went into best_position_cache
    uint8_t best_experience[2][8] = {};
};

// The player's working state in the game being played: never stored, zero
// at construction, and cleared as a whole at the end of every game
// (PLAYER::clear_game_block). The line links point into his own lists and
// are valid only during the game.
constexpr int PLAYER_LEADER_CATEGORIES = 10;

struct PLAYER_GAME_BLOCK {
    PLAYER* game_opposing_pitcher = nullptr;  // the pitcher the batter faces
    uint8_t game_position = 0;  // 1..10; 11 while pinch-hitting; 0 none
    uint8_t game_positions_played[PLAYER_GAME_POSITIONS] = {};  // in order; 0 empty
    uint8_t game_started = 0;
    uint8_t game_has_played = 0;  // he has been in this game already
    uint8_t left_game = 0;        // he left the game in progress
    BASIC_BATTING_STATS* game_season_batting_line = nullptr;  // split 1 or 21
    BASIC_BATTING_STATS* game_vs_left_batting_line = nullptr;
    BASIC_BATTING_STATS* game_vs_right_batting_line = nullptr;
    BASIC_BATTING_STATS* game_batting_line = nullptr;
    BASIC_PITCHING_STATS* game_season_pitching_line = nullptr;
    BASIC_PITCHING_STATS* game_vs_left_pitching_line = nullptr;
    BASIC_PITCHING_STATS* game_vs_right_pitching_line = nullptr;
    BASIC_PITCHING_STATS* game_pitching_line = nullptr;
    BASIC_FIELDING_STATS* game_season_fielding_line = nullptr;
    BASIC_FIELDING_STATS* game_fielding_record = nullptr;  // owned; in no list
    // 1-based slot in batting_vs_pitchers of the last pitcher he faced, so
    // the next plate appearance against him needs no search; 0 none.
    int32_t game_vs_pitcher_slot = 0;
    int16_t game_counters[PLAYER_GAME_COUNTERS] = {};
    int32_t game_pitch_count = 0;      // pitches he has thrown in this game
    int32_t game_strikes_thrown = 0;
    uint8_t runners_on_at_end = 0;     // on base when his plate appearance ended, less those who scored
    uint8_t left_on_base_total = 0;    // his runners left on base in this game
    // Runs and earned runs: the pitcher charged if he scores, and the bases
    // he still owes the inning's reconstruction without the errors.
    PLAYER* responsible_pitcher = nullptr;
    uint8_t reached_on_error = 0;  // his run is never earned
    int16_t error_free_bases = 0;
    int16_t plate_appearances_done = 0;
    int16_t batting_inning = 0;  // the inning counter when he came to bat
    uint8_t introduced = 0;      // narrated as batter or runner
    uint8_t pitcher_introduced = 0;  // narrated as the pitcher coming in
    uint8_t pitcher_logged = 0;      // announced in the game log as the pitcher
    uint8_t logged = 0;          // announced in the game log as batter or runner
    // A pitcher's: inherited runners who scored, and how he entered.
    uint8_t inherited_scored = 0;
    uint8_t save_situation = 0;
    uint8_t hold_situation = 0;
    uint8_t entered_as_closer = 0;
    int16_t inherited_runners = 0;  // on base when he came in
    uint8_t warming_up = 0;
    uint8_t warmup_level = 0;          // 0..20 in the bullpen; warm above 16
    uint8_t entered_for_matchup = 0;   // brought in for one batter's hand
    // The manager's reading of his fatigue record, taken once a game (the
    // record does not change while it is played): 0 not read, 1 rested
    // enough, 2 tired.
    uint8_t manager_fatigue = 0;
    // Announced as the new pitcher, so the fielder announcements skip him.
    uint8_t fielder_introduced = 0;
    uint8_t fielder_logged = 0;
    // How he came in during the game, for the box score: the side's
    // substitution number (0: he started), the inning counter, his position
    // and the id of the spot's previous holder.
    int16_t substitution_number = 0;
    int16_t substitution_inning = 0;
    uint8_t substitution_position = 0;
    int32_t substitution_replaced_id = 0;
    // Fielding placements the defence ordering made for him (at most 4),
    // and its mark for a player it already moved in this pass.
    uint8_t defence_placements = 0;
    uint8_t defence_moved = 0;
    uint8_t suspended_in_game = 0;  // this game does not count down his suspension
    uint8_t ejected_in_game = 0;
    uint8_t injury_marker = 0;  // hurt or ejected: he must leave the game
    // Taken when the game is built and kept through it.
    int32_t game_stamina = 0;
    double game_readiness = 0.0;
    uint8_t game_tired = 0;
    uint8_t game_warmed_up = 0;
    int32_t game_starter_grade = 0;  // pitchers only
    int16_t game_repertoire_stuff = 0;  // his pitches' stuff when he entered; 0 not known
    int16_t game_defence_ratings[PLAYER_GAME_POSITIONS] = {};   // pure defence weights, by position 1..9
    int16_t game_position_ratings[PLAYER_GAME_POSITIONS] = {};  // without them
    // His place 1..5 in each of the sub-league's leader lists the narration
    // mentions (wins, saves, earned run average, strikeouts, innings,
    // average, home runs, runs batted in, runs, steals); 0 none.
    uint8_t leader_rank[PLAYER_LEADER_CATEGORIES] = {};
};

// A player's batting and pitching totals: scratch that many steps fill and
// then read (a page, a report, the summary of his current stats). The
// free-agency day's kept deals stand for a summary that left its totals
// here and fill them again only when something may have written them since
// the summary's mark; so every write goes through write_batting() or
// write_pitching(), which forget the mark. Take the writable totals for
// each write: one kept across a fill would write behind the mark.
class PLAYER_TOTALS {
public:
    const BATTING_STATS& batting() const { return batting_; }
    const PITCHING_STATS& pitching() const { return pitching_; }
    BATTING_STATS& write_batting()
    {
        summary_mark_ = 0;
        return batting_;
    }
    PITCHING_STATS& write_pitching()
    {
        summary_mark_ = 0;
        return pitching_;
    }
    // What the last fill set, 0 after any write since.
    uint64_t summary_mark() const { return summary_mark_; }
    void set_summary_mark(uint64_t mark) { summary_mark_ = mark; }

private:
    uint64_t summary_mark_ = 0;
    BATTING_STATS batting_;
    PITCHING_STATS pitching_;
};

class PLAYER : public PERSON {
public:
    PLAYER();
    // Deletes every owned line, record and report, then the person part
    // deletes the face.
    ~PLAYER() override;
    PLAYER(const PLAYER&) = delete;
    PLAYER& operator=(const PLAYER&) = delete;
    // The records lie together in the players' arena (platform/record_arena.h).
    static void* operator new(size_t bytes);
    static void* operator new(size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* record) noexcept;
    static void operator delete(void* record, const std::nothrow_t&) noexcept;

    // ---- The stored record, under players_file_version. The reader stops at
    // the first failed transfer with the device's error flag set; what was
    // read before stays. A count beyond what is left in the data fails before
    // anything is built. The writer writes the newest layout.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The team-controlled part of the player that team files of online
    // leagues carry; one layout. A peer's file can name any player and any
    // ids, so the reader reads the part aside and lets it reach the player
    // only when he is of the importing club's organisation (or its unsigned
    // draft pick), every team, organisation and league id in it is of that
    // organisation, and position (0..10), role (0, 11..13) and contract
    // years (0..10) are in range; otherwise it logs why and returns false
    // with the player unchanged and the device past the part (its error
    // flag tells an unreadable part from a refused one). A contract length
    // of 0 leaves his own.
    bool read_team_file_data(DATA_DEVICE* device, const TEAM* importing_club);
    bool write_team_file_data(DATA_DEVICE* device);
    // The same reading and refusal without changing him: true when
    // read_team_file_data would take the part.
    bool check_team_file_data(DATA_DEVICE* device, const TEAM* importing_club) const;

    // ---- His rows of the database dump (player_sql_rows.cpp): player_id,
    // team_id and league_id, then the columns of the table type: 0
    // "players" (which also stores his age on the world's day into age), 1
    // "players_batting", 2 "players_pitching", 3 "players_fielding", 4
    // "players_roster_status", 5 "players_contract", 6
    // "players_contract_extension", 7 "players_value", 8
    // "players_scouted_ratings". Money is in the world's currency. False,
    // with an error box, without a table or for another type.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, int32_t table_type);
    // The columns of the table type's table (player_sql_columns.cpp):
    // player_id, team_id and league_id, then the type's own; a type outside
    // 0..8 keeps the three and shows an error box. False then, or without a
    // table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type);
    // The "players" columns after the three common ones.
    void set_player_sql_columns(SQLDB_TABLE* table);

    // ---- The per-game block: frees the game's fielding record and zeroes
    // the rest.
    void clear_game_block();
    // Removes and deletes the batting and pitching game lines of every
    // league whose drop_game_logs_marker is 1.
    void drop_game_logs_of_marked_leagues();

    // ---- Recording a game into his lines. The engine calls, in this order:
    // set_game_position, open_game_fielding_line, then the batting or
    // pitching opener, then any number of the record calls. The block's line
    // links point at the lines the openers found or made.
    void set_game_position(int32_t position);
    void open_game_fielding_line(SCHEDULED_GAME* game, bool started);
    void open_game_batting_lines(SCHEDULED_GAME* game, bool started);
    void open_game_pitching_lines(SCHEDULED_GAME* game, bool started);
    void record_batting_event(SCHEDULED_GAME* game, const BASIC_BATTING_STATS& increments);
    void record_batting_vs_opponent(int32_t opponent_id, int32_t result_code, bool sacrifice);
    // The slot of his newest record against that pitcher, -1 when none.
    int32_t find_batting_vs_slot(int32_t opponent_id);
    void record_pitching_event(SCHEDULED_GAME* game, const BASIC_PITCHING_STATS& increments, bool batter_bats_left);
    // A copy of the source record in game_plate_appearances, and also in
    // plate_appearances when keep is set; the copy is returned.
    SHORT_BATTING_STATS* add_plate_appearance_record(const SHORT_BATTING_STATS& source, bool keep);
    // Empties game_plate_appearances, freeing the records no other list holds.
    void clear_game_plate_appearances();
    // After a game in progress was loaded: the block's season, game and
    // fielding links to the lines of that game (null where none is found;
    // the recording calls create them when needed), the pitch list, and the
    // game's kept plate appearances back in game_plate_appearances.
    void relink_game_lines(SCHEDULED_GAME* game);
    // The newest season line of the key in the league's season year; null
    // when none.
    BASIC_BATTING_STATS* find_batting_line(int32_t league_id, int32_t level_id, int32_t team_id,
                                           int32_t split_id) const;
    BASIC_PITCHING_STATS* find_pitching_line(int32_t league_id, int32_t level_id, int32_t team_id,
                                             int32_t split_id) const;
    BASIC_FIELDING_STATS* find_fielding_line(int32_t league_id, int32_t level_id, int32_t team_id,
                                             int32_t position) const;
    // The stint of a new line of the year and split: one above the highest
    // of his lines there (pitchers: pitching lines, also for a batting line),
    // 0 for the first. League 0 is his team's league, or any without a team.
    int32_t next_stint(int32_t league_id, int32_t year, int32_t split_id) const;
    // game_pitch_list: one owned GAME_PITCH_ENTRY per pitch he throws, in
    // the order the game core offers them.
    void build_game_pitch_list();
    void clear_game_pitch_list();

    // ---- Owned lists.
    void clear_scouting_reports();
    void clear_compressed_scouting_reports();
    void clear_real_fielding_ratings();
    // Deletes the statistic lines, awards, streaks, events and league-leader
    // entries; forgets the contract offers (the database's offer list owns
    // them); empties the game pitch list and the imported fielding ratings.
    void clear_stat_lists();

    // Folds every full scouting report into a compressed one (a later
    // report of the same scouting team within 14 days replaces the earlier)
    // and empties the full list; a retired or deleted player loses both
    // lists.
    void compress_scouting_reports();

    // ---- After a purge: every team, league, player and coach id he holds
    // through the map: membership, waiver claim, draft and discovery,
    // contracts, statistic lines and game logs, awards, streaks, league
    // leader entries and scouting reports. The contract offers belong to the
    // database's list and are left to it.
    void remap_ids(const ID_CHANGE_MAP* map);

    // ---- Contract offers: marks every offer in his list withdrawn, clears
    // best_contract_offer_id and empties the list.
    void clear_contract_offers();
    // Zeroes the roster status: uniform number, level, roster flags,
    // service time, waivers and trade status.
    void clear_roster_status();

    // ---- Platoon splits.
    // The pitch arsenal factor of the internal current pitches; 1.0 without
    // pitches, inverted for a left-handed thrower.
    double calc_pitch_arsenal_factor() const;
    // Sets the nine ratios from the internal vs-right and vs-left groups; a
    // ratio whose vs-left rating is 0 keeps its value. neutral takes the
    // arsenal factor as 1.0.
    void derive_platoon_splits(bool neutral);
    // Rebuilds the internal vs-right groups from the vs-left groups through
    // the ratios (a ratio of 0 leaves its rating), then the overall groups.
    void apply_platoon_splits();
    // Rebuilds the internal overall groups from the split groups (by his
    // throwing hand for movement and control), the stuff values from the
    // pitches, and passes the vs-left, vs-right and talent batting groups
    // through the rate conversions so contact follows babip, strikeouts and
    // power (rating_sets.cpp, as the rest of this block).
    void calc_overall_ratings_from_splits();
    // Internal overall, talent and true-potential stuff from their pitch
    // blocks; vs-left and vs-right stuff from the overall stuff through the
    // arsenal factor and split_stuff (a split of 0 gives vs-right 1).
    void calc_stuff_from_pitches();
    // Rebuilds the vs-left groups from the overall groups (after an import
    // or an edit set those), then the vs-right and overall groups.
    void derive_split_ratings_from_overall();
    // Makes the listed ratings show the internal ratings in their displayed
    // form. Unless the world shows potentials below actual ratings, a
    // listed talent is raised to the listed current value.
    void copy_ratings_to_listed();
    // Zeroes every displayed rating group (scouted_ratings.cpp): what an
    // organisation without a report on him sees. False for a null player.
    static bool clear_displayed_ratings(PLAYER* player);
    // Listed movement becomes home runs per 550 at-bats stated as 200 - 5 x
    // home runs, his ground/fly tendency included.
    void fold_listed_movement();
    // Listed stuff from the listed pitches with the listed velocity (keep
    // leaves a listed stuff above 1 when those pitches are worth only 1),
    // and its split values.
    void calc_listed_stuff(bool keep);
    // Blends the listed velocity and movement into each listed pitch he
    // throws, current and talent.
    void blend_listed_pitches();
    // Gives every statistic line whose league is not in the world that
    // league id.
    void reassign_unknown_league_ids(int32_t new_league_id);

    // ---- Pitching ratings from rates (rates.cpp).
    // Ground/fly tendency 35..75 (54 neutral, higher more ground balls) from
    // home runs allowed against a reference, shifted by his seed; a rate of 0
    // or less counts as the fewest home runs.
    int32_t calc_ground_fly_rating(double rate, double reference) const;
    // Velocity class 2..20 from strikeouts per 550 at-bats and his seeds.
    int32_t calc_velocity_rating(double strikeouts) const;

    // ---- Pitch repertoire (pitch_repertoire.cpp).
    // Stuff 1..255 of any pitch block with his internal velocity.
    int32_t calc_pitch_block_stuff(const PITCH_RATINGS& block, bool as_reliever) const;
    // The stuff of his internal current pitches as he throws them in
    // relief: his four best, a little more velocity. 0 without pitches.
    int16_t calc_repertoire_stuff() const;
    // Writes the block: with choose_kinds new pitch kinds from his seeds (or
    // by coin flips with random_kinds), else the block's own kinds in their
    // proportions; the ratings grow until the block's stuff as a starter
    // reaches target_stuff. role 0 is his own role; short_repertoire keeps
    // relievers to two pitches. May set a knuckleballer's velocity.
    void generate_pitch_repertoire(PITCH_RATINGS& block, bool choose_kinds, int32_t for_role, bool short_repertoire,
                                   bool random_kinds, double target_stuff);
    // Non-zero internal current (or talent) pitch ratings.
    int32_t count_pitches(bool talent) const;
    // His characteristic off-speed or breaking pitch for development, a
    // rating within his internal current block, or null.
    uint8_t* pick_secondary_pitch();
    // Rounded mean of the non-zero internal current (or true-potential)
    // pitch ratings of the player under development; 0 without pitches.
    static int32_t average_pitch_rating(const PLAYER& player, bool true_potential);

    // ---- Values and roles.
    // Rebuilds a value block from his ratings (player_values.cpp): block
    // none is his own, whose stats part and season performance survive;
    // another block gets 0 there and leaves his own untouched. A coach tilts
    // the values by his preferences; use_listed prices the listed groups and
    // pitches; by_role prices a pitcher as a starter by his role (11)
    // instead of his starting-pitcher grade. main: the main league, for a
    // caller that prices many players and looked it up once.
    void calc_values(COACH* coach = nullptr, PLAYER_VALUES* block = nullptr, bool use_listed = false,
                     bool by_role = false);
    void calc_values(COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role, const LEAGUE* main);
    // The same, keeping the starter bars it judged a pitcher by in bars.
    void calc_values(COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role, const LEAGUE* main,
                     PRICED_STARTER_BARS* bars);
    // expectation from his value against the computer-evaluation reference
    // of his league (or its parent), his service and his contract's promised
    // role; 1 without a league (player_morale.cpp).
    void update_expected_role();
    // A regular-season pitching line of the last five years with games, at
    // least 5 saves and saves above 0.3 of its games.
    bool was_recent_closer() const;
    // The scouting grade 20..80 of his current ability (overall) or
    // potential in the league (0: the main league) or its parent, from a
    // scratch value block; 0 when no league is found.
    int32_t get_rating_20_80(int32_t for_league_id, bool overall);

    // ---- The amateur draft pool and a drafted amateur's signing talks
    // (draft_signing.cpp). Team id 0 names no team.
    // A high-school amateur who cannot be drafted at all.
    bool is_draft_exempt() const;
    // 1 (easiest) .. 5 (hardest) for the team.
    int32_t get_signability_for_team(int32_t team_id) const;
    bool is_draft_eligible(int32_t team_id) const;
    // A high first-round pick who holds out for a major-league contract.
    bool will_hold_out(int32_t for_league_id) const;
    // The years and yearly salary a holding-out pick asks for; false (both
    // 0) without his draft league or under the league's modern labor rules.
    bool calc_holdout_contract(int32_t* years, int32_t* salary) const;
    // Fills signing_record_a with the offer he will take from the team.
    void make_draft_signing_offer(int32_t team_id);
    // 1 accepted, 2 talks broken off, 3 no answer yet, 0 refused this offer.
    int32_t answer_draft_signing_offer();
    // The offers he tolerates.
    int32_t get_draft_signing_patience(int32_t team_id) const;
    void register_draft_signing_offer();
    void clear_draft_signing_offers();

    // ---- What the team's roster, pitching and lineup code asks of a player
    // (player_team_queries.cpp).
    // The fielding rating at a position 1..9 from the internal fielding
    // ratings (0 elsewhere): 0 when the position's minimum ratings are not
    // met, else the weighted ratings, with range_weights the range-only
    // weights, scaled by his experience there with experience_scaling.
    // Full experience lifts a rating of 0 or less to 1.
    int16_t calc_position_rating(bool range_weights, bool experience_scaling, int32_t position) const;
    // The same for every position at once, into ratings[1..9] (ratings[0]
    // is 0): a game asks for all of them for each of its players.
    void calc_position_ratings(bool range_weights, bool experience_scaling,
                               int16_t (&ratings)[PLAYER_GAME_POSITIONS]) const;
    // The same from the listed fielding ratings, with the normal weights.
    int16_t calc_listed_position_rating(bool experience_scaling, int32_t position) const;
    // Double-play turn scaled by his experience at his current game
    // position; unscaled outside 1..9.
    int32_t calc_game_doubleplay_rating() const;
    // The best fielding position 2 to 9 (1 for a pitcher), kept in
    // best_position_cache; a scarce position he plays above 50 wins over a
    // slightly better rating elsewhere. experienced_only rates only
    // positions where he has fielding experience, without experience
    // scaling. A player without a position is set to first base. A
    // pitcher's answer and a kept one are given in line: the market walks
    // ask it of every free agent for every club.
    int32_t find_best_position(bool experienced_only)
    {
        if (position == 1)
            return 1;
        if (best_position_cache > 0)
            return best_position_cache;
        return find_best_position_afresh(experienced_only);
    }
    // find_best_position once neither in-line answer settles it.
    int32_t find_best_position_afresh(bool experienced_only);
    // His age in years and the fraction of a year since the day of the year
    // of his birthday (days / 365).
    double age_with_fraction(const CALENDAR_DATE& today) const;
    // The same from today's day of the year (day_of_year), for a caller
    // that ages many players and works it out once.
    double age_with_fraction_on(int32_t today_day_of_year) const;
    // Grade 0..4 as a starting pitcher (3 or more: a starter) from stamina
    // and how many of his pitches beat the league's good-pitch threshold;
    // league 0 is his own; potential judges his talent against the main
    // league. 1 without any league. main: the main league, for a caller
    // that grades many pitchers and looked it up once.
    int32_t rate_as_starting_pitcher(int32_t league_id, bool potential) const;
    int32_t rate_as_starting_pitcher(int32_t league_id, bool potential, const LEAGUE* main) const;
    // The two halves of that grade: the bar from stamina and leagues (main:
    // the main league, looked up once by a caller that grades twice) and
    // the grade of his pitches against it (a bar that decided the grade
    // gives that grade).
    STARTER_BAR starter_bar(int32_t league_id, bool potential, const LEAGUE* main) const;
    // Both bars a pricing judges him by, {starter_bar(0, false, main),
    // starter_bar(0, true, main)}, with the tests they share made once.
    void starter_bars(const LEAGUE* main, STARTER_BAR (&bars)[2]) const;
    int32_t grade_against_bar(const STARTER_BAR& bar, bool potential) const;
    // How rested he is (fatigue.cpp): a pitcher from his last six days of
    // pitch counts, his stamina, his league's stamina setting and rotation
    // size and his organisation's doctor; a position player from his
    // fatigue points. as_starter judges a pitcher as a starter.
    void calc_fatigue_state(FATIGUE_STATE* state, bool as_starter) const;
    // Whether he may be put into the game now: not yet in it, not tired
    // (with check_fatigue), not injured beyond a light day-to-day injury,
    // not suspended outside spring training, not held out by his club.
    bool is_available(bool check_fatigue) const;
    // status_code from his injury, fatigue and hot or cold marks.
    void update_status_code();
    // Full days since his last pitching day: 0 today .. 6 none in six days.
    int32_t days_since_last_pitched() const;
    // Whether his team keeps him in its international complex.
    bool is_in_international_complex() const;
    // Least version: a line from the internal batting ratings against that
    // hand (1 right, 2 left); blend mixes in the other hand a quarter.
    PROJECTED_BATTING_LINE calc_projected_stats_vs_hand(int32_t hand, bool blend) const;
    // The scouting report's season (projected_stats.cpp): his listed
    // batting ratings (the talent group for a prospect) against a
    // league-average pitcher into batting_totals, his listed pitching ratings
    // (the current group for a prospect, else the talent group) against a
    // league-average batter into pitching_totals. League 0 is the main
    // league; without a league both lines are left cleared.
    static void project_scouting_stats(int32_t league_id, PLAYER* player, bool prospect);

    // ---- Tiers and stars (player_free_agency.cpp).
    // The ability tier 1 (weakest) to 7 (best) in his league, from the stars
    // of his current 20-80 grade judged by the computer's evaluation against
    // his position; 3 without any league.
    int32_t get_ability_tier();
    // The same from his potential grade.
    int32_t get_potential_tier();
    // Stars 0.5..5 of his current grade as the tiers judge it; 3.0 without
    // any league.
    double get_ability_stars();

    // ---- Free agency, team preferences and negotiation attitude
    // (player_free_agency.cpp). Team id 0 names no team unless noted.
    // In the last year of a major-league contract without an extension, in a
    // league with financials whose free-agency service minimum he has.
    bool will_be_free_agent() const;
    bool wants_to_test_free_agency(int32_t team_id);
    // Just signed or just drafted: not to be traded yet.
    bool is_trade_restricted() const;
    // Always false: see the definition.
    bool wants_no_trade_clause() const;
    bool refuses_secondary_roster_removal();
    // Waivers as the user's roster moves test them (transactions/roster_list_moves.cpp):
    // on waivers, unclaimed and his waiver days used up.
    bool has_cleared_waivers() const;
    // Three options used and none used this year.
    bool is_out_of_options() const;
    // Off waivers: the claim and the waiver days go with it.
    void remove_from_waivers();
    // A manager's revocable waiver that ends the moment anyone claims him:
    // false, with nothing marked, unless he is on revocable waivers.
    bool mark_pull_back_if_claimed();
    // On revocable waivers with that mark: a claim pulls him back.
    bool will_be_pulled_back_if_claimed() const;
    // The user's lock against the computer's promotions and demotions.
    void set_locked_to_minor_team(bool locked);
    // The waiver flag and its four details (days on and left, the claiming
    // team, irrevocable) back to 0; returns the player.
    PLAYER* clear_waiver_state();
    // team_id 0: his own team.
    bool can_refuse_assignment(int32_t team_id);
    // The offers he listens to from the team.
    int32_t get_negotiation_patience(int32_t team_id);
    // About 0..100; talks go on above 9.
    int32_t get_negotiation_mood(int32_t team_id);
    // 0..100; without the team, half his loyalty.
    int32_t calc_team_loyalty(int32_t team_id) const;
    // 0 or more (about 0..100); 0 when the team does not exist.
    int32_t calc_team_preference(int32_t team_id, bool league_quality);
    // 0..100: how much he wants to hear from the team at all.
    int32_t get_interest_in_team(int32_t team_id);
    // -5..5: how much more he prefers team a to team b.
    int32_t compare_team_preference(int32_t team_a_id, int32_t team_b_id);
    // 0 he wants a major-league contract; 1 or 2 he takes a minor-league one.
    int32_t minor_league_deal_type(int32_t team_id, bool flag);
    // The same answer for a club looked up once (minor_deal_club), for a
    // scan that asks every free agent for the same club.
    int32_t minor_league_deal_type(const MINOR_DEAL_CLUB& club);

    // ---- His side of contract talks (contract_demands.cpp,
    // contract_options.cpp, counter_offers.cpp). Money amounts are the
    // league's; team id 0 names no team unless noted.
    // The salary of the running contract's current season; 0 unless it is a
    // major-league contract.
    // In line: every club's depth walk reads it of each free agent it checks.
    int32_t get_current_salary() const
    {
        if (!contract.is_major || contract.current_year >= PLAYER_CONTRACT_MAX_YEARS)
            return 0;
        return contract.salary[contract.current_year];
    }
    // The bonus an international amateur asks; personality asks as in talks.
    int32_t calc_international_bonus_demand(bool personality);
    // The contract he asks of the team, into the offer: re_signing with his
    // own team, personality as in talks (not from the market alone), mode
    // passed to the market contract. No team: an empty offer. The club's
    // answers, when given, are his preference and deal its caller has just
    // asked (see calc_free_agent_demand).
    void calc_contract_demand(CONTRACT_OFFER* offer, int32_t team_id, bool re_signing, bool personality,
                              int32_t mode, const CLUB_DEMAND_ANSWERS* club_answers = nullptr);
    void get_contract_demand(int32_t team_id, CONTRACT_OFFER* offer);
    void get_contract_demand_negotiated(int32_t team_id, CONTRACT_OFFER* offer);
    void get_extension_demand(int32_t team_id, CONTRACT_OFFER* offer);
    void get_extension_demand_negotiated(int32_t team_id, CONTRACT_OFFER* offer);
    // The demand's average salary and years; team 0 is the main league's
    // first team; 0 when he takes no major-league deal there (deal type 2).
    int32_t get_expected_salary(int32_t team_id);
    int32_t get_expected_extension_salary(int32_t team_id);
    int32_t get_expected_years(int32_t team_id);
    // 11 (wants to start), 13 (wants to close) or 0, for a pitcher.
    int32_t get_role_demand(int32_t for_league_id);
    // The clauses of a demanded contract: role demand, a last-year option,
    // incentives, award bonuses and back-loading; e is the offer's value
    // ratio.
    void add_contract_options(PLAYER_CONTRACT* contract, bool personality, bool re_signing, double e);
    // His answer to a team's offer on the contract page.
    void calc_counter_offer(CONTRACT_OFFER* offer, const CONTRACT_OFFER* team_offer, bool re_signing);
    // The renewal contract of the league's season step; empty when he is not
    // worth one.
    void calc_renewal_demand(int32_t team_id, CONTRACT_OFFER* offer);
    // Yearly cost above the minimum salary over the next three seasons.
    int32_t calc_three_year_cost();
    // Whether, as a free agent, he may sign in the league; a draft league
    // naming no league is forgotten.
    bool can_sign_in_league(int32_t for_league_id);
    // The same answer, with the league's top league (null without one) as
    // league_by_id and top_league give it, looked up once by a walk that
    // asks every free agent for the same league; it mends a stale draft
    // league as the plain form does.
    bool can_sign_in_league(const LEAGUE* for_top_league);
    // And with the top league of his last league (top_league of league_by_id
    // of last_league_id), which a walk over all players keeps per league.
    bool can_sign_in_league(const LEAGUE* for_top_league, const LEAGUE* last_top_league);
    // ---- The offers in front of him (contracts/player_offers.cpp).
    // The contract he asks of the team as an offer of the kind (extension:
    // re-signing), personality as in talks, own_league_only valuing him in
    // the team's league alone; a major league demand is cut down when he
    // hardly played (apply_playing_time_discount). No team: an empty offer.
    void get_demanded_offer(CONTRACT_OFFER* offer, int32_t team_id, int32_t kind, bool personality,
                            bool own_league_only);
    // The team's offer of the kind it is still composing (the latest), or a
    // new one-year minimum offer added to the database's list and his.
    CONTRACT_OFFER* find_or_create_offer(int32_t kind, int32_t team_id, bool* created);
    // Puts the offer in front of him, one round on: a binding offer
    // withdraws the team's others, an inquiry leaves them and continues
    // from their highest round. Now and then he comments on it in public.
    void submit_offer(CONTRACT_OFFER* offer);
    // A live offer at most 30 days old.
    bool has_recent_offer() const;
    // The team's live offers of the kind, lowest round first.
    void collect_team_offers(PTRARRAY* list, int32_t kind, int32_t team_id) const;
    // The latest submitted extension offer of the team still unanswered.
    CONTRACT_OFFER* find_open_extension_offer(int32_t team_id) const;
    // The latest submitted offer of the kind from the team he has answered.
    CONTRACT_OFFER* find_answered_offer(int32_t kind, int32_t team_id) const;
    // Offer queries over the offers in front of him.
    bool has_open_offer_from_team(int32_t kind, int32_t team_id) const;
    bool has_open_offer_of_kind(int32_t kind) const;
    bool refuses_team(int32_t team_id);
    // The same answer, with the team's top league (null without one) looked
    // up once by a scan that asks every free agent for the same club.
    bool refuses_team(int32_t team_id, const LEAGUE* team_top_league);
    // What one walk over his offers tells of the team: OPEN_FREE_AGENT_OFFER
    // when has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team_id), and
    // SAID_NOT_INTERESTED when he turned the team away (refuses_team's first
    // test). A club's market pass asks both of a free agent with offers.
    static constexpr int32_t OPEN_FREE_AGENT_OFFER = 1;
    static constexpr int32_t SAID_NOT_INTERESTED = 2;
    int32_t offer_marks_of_team(int32_t team_id) const;
    // refuses_team for one who did not say he is not interested in the team.
    bool refuses_team_unless_said_no(int32_t team_id, const LEAGUE* team_top_league) const;
    bool best_offer_is_from_team(int32_t team_id) const;
    // Withdraws every offer of the team in front of him, his best offer too
    // when it is the team's (he then holds none).
    void withdraw_team_offers(int32_t team_id);
    // "*", "+", "#", "&", "^", "!" as they apply, in that order.
    void get_roster_status_marks(KELM_STRING* text) const;
    // Distinct existing teams among his live offers of the last 30 days.
    int16_t count_recent_offer_teams() const;

    // ---- Daily and yearly player steps of the world (player_daily_steps.cpp).
    // The daily player step: age, injury, pitch counts and fatigue points,
    // countdowns, extension talks, the daily injury and drug-suspension
    // rolls (only with a team), a suspended free agent's days served.
    void daily_update();
    // Moves the six daily pitch counts one day back and rests a player who
    // did not play today.
    void shift_daily_pitch_counts();
    // The daily injury step: the DL countdown, the pending diagnosis, the
    // doctor, setbacks and the recovery (injuries.cpp).
    void progress_injury();
    // The daily chance of an illness or an off-field accident; only for a
    // player of an existing team who is not injured yet.
    void roll_daily_injury();
    // The team line, history line, notice and news of a fresh injury; the
    // cause tells how it happened (empty or " " when nothing is told).
    void write_injury_news(bool is_illness, const char* cause);
    // Parts of progress_injury: the texts of a diagnosis made today, a
    // setback with the day's doctor rating, the return to health.
    void write_diagnosis_texts();
    void suffer_setback(int32_t doctor_rating);
    void recover_from_injury(const INJURY* injury, int32_t doctor_rating, bool* dl_notice);
    // The name of his injury: the injury table's by injury_id, else his own
    // injury text; " " when neither names one. One of three rotating
    // buffers.
    const char* get_injury_name() const;
    // The same for the record's second text, the phrase news texts use.
    const char* get_injury_second_text() const;
    // The daily drug test: a suspension of 10, 50, then the league's season
    // of games.
    void check_drug_suspension();
    // The daily offer step (contracts/player_negotiation.cpp): stale offers
    // go, he answers the pending ones when ready, keeps the best, tells the
    // teams and signs an extension or with his best offer's team. A call
    // naming an offer (the contract screen) makes him ready and answers the
    // pending offers, nothing more.
    void process_contract_offers(int32_t offer_id);

    // ---- Performance values (performance_values.cpp). Kinds of the stats
    // part.
    static constexpr int32_t PITCHING_KIND = 0;
    static constexpr int32_t TOTAL_KIND = 1;
    // The ratings value blended with his last three seasons. Without
    // recompute and with the kind's stats part kept, the kept part is used;
    // otherwise the part is computed, kept (times 1.1) with stats_mod, and
    // the fresh blend returned.
    int16_t calc_performance_values(int32_t ratings_value, bool recompute, int32_t kind);
    // Both kinds recomputed with a ratings value of 0, as the day loop's
    // recompute does, from one pass over his lines.
    void recompute_performance_values();
    // Performance of a season from his overall-split lines of the year
    // (level 0: all levels); 0 when none match.
    double calc_season_performance(int32_t year, int32_t level_id);
    // Share of a full season played, in percent.
    double calc_season_playing_time(int32_t year, int32_t level_id);
    double calc_current_season_performance();
    // The same with his priced role kept across calls (0: not yet known).
    double season_performance(int32_t year, int32_t level_id, int32_t* role_cache);
    // Stores season_performance from this season and the last, with a dead
    // zone of 3.
    void update_season_performance();
    // Rebuilds the season summaries (batting_totals, pitching_totals) of the
    // league's year and returns the position code he is priced at: 11
    // starter, 12 reliever, 13 closer for pitchers, else a position. main
    // as for rate_as_starting_pitcher.
    int32_t update_current_stats_summary(int32_t for_league_id);
    int32_t update_current_stats_summary(int32_t for_league_id, const LEAGUE* main);
    // talent_bar: starter_bar(0, true, main) as the caller worked it out
    // (none: worked out here if needed).
    int32_t update_current_stats_summary(int32_t for_league_id, const LEAGUE* main, const STARTER_BAR* talent_bar);
    // Deletes his dated scouting records.
    void clear_event_list();
    // Thins the compressed scouting reports, per scouting team. A deleted
    // player, or a retired one with clear_retired, loses them all. With a
    // league only that league's reports of a team's scout count. Yearly
    // (clear_retired off, year the past season): of the reports of that
    // year and later each team keeps its oldest and its newest. The reset
    // (clear_retired on, year the current one): walking back from a team's
    // newest report, one report per year is dropped.
    void prune_compressed_reports(int32_t for_league_id, int32_t year, bool clear_retired);

    // ---- Statistic totals (player_statistics.cpp). Each fills its cache
    // (batting_totals, pitching_totals or fielding_totals) after clearing it;
    // year, league, level and team 0 mean any, sub-league -1 any, and a
    // league 0 with a team takes the team's league.
    void calc_batting_stats(int32_t league_id, int32_t level_id, int32_t team_id, int32_t split_id,
                            int32_t sub_league_id);
    // A line stored without a split (0) counts for any split.
    void calc_pitching_stats(int32_t league_id, int32_t level_id, int32_t team_id, int32_t split_id,
                             int32_t sub_league_id);
    // His regular-season line of the league's current season with its
    // ops+ (era+), as the comparisons show it.
    void calc_season_batting_line(int32_t league_id);
    void calc_season_pitching_line(int32_t league_id);
    // Position 0 or above 10 takes all positions; lines of position 10 never count.
    void calc_fielding_stats(int32_t league_id, int32_t level_id, int32_t team_id, int32_t position,
                             int32_t sub_league_id);
    // Regular-season (split 1) and unsplit lines of the year; the sub-league
    // is that of the line's team in the line's year.
    void calc_batting_stats_for_year(int32_t year, int32_t league_id, int32_t team_id, int32_t sub_league_id,
                                     int32_t level_id);
    void calc_pitching_stats_for_year(int32_t year, int32_t league_id, int32_t team_id, int32_t sub_league_id,
                                      int32_t level_id);
    void calc_fielding_stats_for_year(int32_t year, int32_t league_id, int32_t team_id, int32_t position,
                                      int32_t sub_league_id);
    // Wins above replacement over his regular-season lines (year 0 = any).
    double calc_batting_war(int32_t year, int32_t league_id, int32_t level_id, int32_t team_id,
                            int32_t sub_league_id);
    double calc_pitching_war(int32_t year, int32_t league_id, int32_t level_id, int32_t team_id,
                             int32_t sub_league_id);

    // His regular-season totals in the league scaled to a full season of
    // the league's games per team; the caches stay as summed when he has no
    // games, no team in the league, or his team has played no games.
    void calc_batting_projection(int32_t league_id);
    // Starts are capped at what his team's rotation can give him.
    void calc_pitching_projection(int32_t league_id);

    // Careers, oldest line first: lines of the split or unsplit; position 0
    // and max age 0 mean any. Each line is summed with its own ops+ (era+)
    // and wins above replacement; career_first_year and career_last_year
    // are set.
    void calc_career_batting_stats(int32_t league_id, int32_t split_id, int32_t position, int32_t level_id,
                                   int32_t max_age);
    void calc_career_pitching_stats(int32_t league_id, int32_t split_id, int32_t level_id, int32_t max_age);
    // Fielding lines of the league (0 any) and position (0 or above 10 all;
    // never position 10) of the years he was at most max age (0 any), oldest
    // first; sets career_first_year and career_last_year.
    void calc_career_fielding_stats(int32_t league_id, int32_t position, int32_t max_age);
    // His game lines of the league up to the given game (by id): games of
    // its type on or before its day; with an opponent, only their meetings.
    void calc_batting_stats_to_game(int32_t game_id, int32_t league_id, int32_t opponent_team_id);
    void calc_pitching_stats_to_game(int32_t game_id, int32_t league_id, int32_t opponent_team_id);
    // His game lines from the date on, newest first; the walk stops at the
    // first older game.
    void calc_batting_stats_since(const CALENDAR_DATE& date, int32_t league_id);
    void calc_pitching_stats_since(const CALENDAR_DATE& date, int32_t league_id);
    // Totals of a period or split code (player_period_stats.cpp): 22 and 23
    // the years before the world's year, 24 the career (playoffs with split
    // 21), codes up to 32 from his game lines of the league, level and team
    // (home or away), in the games the code's game type admits. Batting
    // codes 2, 3 and 33 and above, and any split of 2 or more (a second
    // code), read his plate appearances; a pitcher gets nothing for them.
    void calc_batting_stats_by_period(int32_t period, int32_t league_id, int32_t level_id, int32_t team_id,
                                      int32_t split);
    void calc_pitching_stats_by_period(int32_t period, int32_t league_id, int32_t level_id, int32_t team_id,
                                       int32_t split);
    // The same codes over records the caller gathered against him as a
    // pitcher: the batter is each record's opponent, and codes 2 and 3 take
    // left- or right-handed batters and the switch hitters facing his arm.
    void calc_batting_stats_for_plate_appearances(const PTRARRAY& records, int32_t period, int32_t league_id,
                                                  int32_t level_id, int32_t team_id, int32_t split);
    // His time with one team, oldest line first, regular-season and
    // unsplit lines; the batting and pitching ones set career_first_year,
    // career_last_year and career_seasons (distinct years).
    void calc_batting_stats_for_team(int32_t team_id);
    void calc_pitching_stats_for_team(int32_t team_id);
    void calc_fielding_stats_for_team(int32_t team_id);
    // Regular-season lines of levels 2..6.
    void calc_minor_league_batting_stats();
    void calc_minor_league_pitching_stats();
    // Imported real-life lines of the league and year (0: the league's season year).
    void calc_real_batting_stats_for_year(int32_t league_id, int32_t year);
    void calc_real_pitching_stats_for_year(int32_t league_id, int32_t year);
    // The names of his teams of the year and league, newest first, ", "
    // between; a name already in the text is not repeated.
    void get_batting_teams_text(KELM_STRING* text, int32_t year, int32_t league_id) const;
    void get_pitching_teams_text(KELM_STRING* text, int32_t year, int32_t league_id) const;
    // The teams he faced in his batting and pitching game lines of the
    // current season (the opponent's league's season year), each once, in
    // order of the first meeting.
    void get_opponent_teams(std::vector<int32_t>* team_ids) const;
    // Line lists: each clears the list and fills it with references to his
    // lines; year, level 0 mean any. The batting and pitching ones are
    // sorted oldest year first.
    void get_batting_lines(PTRARRAY* list, int32_t year, int32_t level_id, int32_t split_id) const;
    void get_pitching_lines(PTRARRAY* list, int32_t year, int32_t level_id, int32_t split_id) const;
    void get_major_batting_lines(PTRARRAY* list) const;
    void get_major_pitching_lines(PTRARRAY* list) const;
    void get_minor_batting_lines(PTRARRAY* list) const;
    void get_minor_pitching_lines(PTRARRAY* list) const;
    void get_fielding_lines(PTRARRAY* list, int32_t year, int32_t level_id) const;
    // Imported real-life and neutralized lines of the level (0 any) and split.
    void get_real_batting_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const;
    void get_real_pitching_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const;
    void get_real_fielding_lines(PTRARRAY* list, int32_t level_id) const;
    void get_neutralized_batting_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const;
    void get_neutralized_pitching_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const;
    void get_neutralized_fielding_lines(PTRARRAY* list, int32_t level_id) const;

    // ---- Questions about his past lines (player_line_queries.cpp).
    // Whole years at 1 June of the year; 0 without a birth date.
    int32_t get_age_in_season(int32_t year) const;
    // Whether the fielding line with the most games of the year (newest
    // first, stopping before older years; equal games: the earlier line)
    // is at the position.
    bool is_most_played_position(int32_t year, int32_t league_id, int32_t team_id, int32_t position) const;
    // The position 1..10 with the most games summed (ties: the lowest);
    // his own position when none has games.
    int32_t find_most_played_position(int32_t year, int32_t league_id, int32_t team_id) const;
    // The level of his regular-season line of the year with the most at-bats
    // (pitchers: innings); else his league's level, else 6.
    int32_t get_main_level_in_year(int32_t year) const;
    // Membership tests over his batting and pitching lines.
    bool played_for_team(int32_t team_id) const;
    bool has_line_for_year_and_team(int32_t year, int32_t team_id) const;
    // Year 0: the season year of the team's league, and then a game line
    // with the team of any year counts too.
    bool played_for_team_in_year(int32_t year, int32_t team_id) const;
    // The cached variants answer as has_line_for_year_and_team and
    // has_stats_in_league: a built involvement list only rules a player out
    // quickly (it also lists current teams and leagues without a line).
    bool played_for_team_in_year_cached(const TEAM* team, int32_t year) const;
    bool has_batting_line(int32_t year, int32_t sub_league_id, int32_t league_id) const;
    bool has_stats_in_league(int32_t league_id) const;
    bool has_stats_in_league_cached(const LEAGUE* league) const;
    bool played_in_league_this_year(int32_t league_id, bool with_child_leagues) const;
    bool has_line_at_level(int32_t year, int32_t level_id) const;
    bool has_major_or_international_line() const;
    bool played_spring_training_in_league(int32_t league_id) const;
    bool has_line_after_year(int32_t year) const;
    bool has_real_line_in_year(int32_t year) const;
    // Counts and lookups. Pitchers are judged by their pitching lines.
    int32_t count_seasons_with_team(int32_t team_id) const;
    int32_t count_regular_season_lines(int32_t league_id, int32_t year) const;
    int32_t get_real_team_in_year(int32_t year) const;
    // Position 0: the year of his last batting (pitchers: pitching) line.
    int32_t get_last_year_at_position(int32_t position) const;
    // The first team, newest line first, of his lines now in the league
    // (0 any) and sub-league (-1 any); 0 when none.
    int32_t find_team_in_league(int32_t league_id, int32_t sub_league_id) const;
    // The imported position with the most games of the year; else his best position.
    int32_t get_main_position_in_year(int32_t year);
    // The team he is most identified with: games and vorp (and 5 a win),
    // 1 a line for an affiliate; without lines his team, else his last one.
    int32_t get_career_main_team() const;
    bool had_full_season_with_one_team(int32_t league_id) const;
    // ---- Salary demands (contracts/salary_demands.cpp). The league given
    // stands for its top league.
    // The salary his value, performance and awards are worth in the best
    // market open to him (only the league's with this_league_only or while
    // the league's first contracts are made), and the seasons he asks for.
    // Both stay unset without the league.
    void compute_contract_demand(int32_t for_league_id, bool this_league_only, int32_t* salary, int32_t* years);
    // His average yearly salary above his league's minimum over this season
    // (only its games still to play), the next and the one after, rounded; a
    // season without a contract at the minimum before arbitration, else at
    // his demand (contracts/salary_burden.cpp). 0 without a league.
    int32_t calc_salary_burden();
    // A major league contract of those seasons, each at that salary; the
    // default contract without the player or the league.
    static PLAYER_CONTRACT* get_flat_demand_contract(int32_t for_league_id, int32_t for_player_id,
                                                     PLAYER_CONTRACT* contract, bool this_league_only);
    // The contract he actually asks for by his contract status (with
    // as_arbitration a pre-arbitration player asks as in arbitration) and
    // the league's reserve-clause settings.
    static PLAYER_CONTRACT* get_demanded_contract(int32_t for_player_id, PLAYER_CONTRACT* contract,
                                                  int32_t for_league_id, bool this_league_only, bool as_arbitration);
    // The contract he asks of the team for the league, its first season
    // season_year, without bonuses or incentives
    // (contracts/make_contract_demand.cpp).
    PLAYER_CONTRACT make_contract_demand(int32_t for_league_id, int32_t for_team_id, int32_t season_year);
    // The contract he would ask of the league (its seasons and salaries),
    // which the computer's Rule 5 choice weighs against his present salary
    // (contracts/make_demand_contract.cpp). Returns the contract.
    static PLAYER_CONTRACT* make_demand_contract(int32_t for_league_id, int32_t for_player_id,
                                                 PLAYER_CONTRACT* contract, bool option);
    // ---- Contract helpers of the league's contract passes
    // (contracts/player_contract_ports.cpp), each marked where it is
    // defined.
    // The contract of a drafted player for the league.
    PLAYER_CONTRACT make_draft_contract(const class LEAGUE* league) const;
    // Leaves the team and his own: off their lists, a free agent with his
    // waiver, DFA, roster and morale marks cleared; with clear_contract his
    // contracts too, with fan_effect the top team's fans feel his loss.
    void remove_from_team(TEAM* team, bool clear_contract = false, bool fan_effect = false);
    // Every strategy override back to none: his own tendencies rule again
    // (transactions/computer_roster.cpp).
    void clear_strategy_overrides();
    bool is_debut_year_in_league(int32_t league_id, int32_t year) const;
    // Refills the aggregate caches.
    bool is_rookie(int32_t league_id);
    bool has_ten_and_five_rights() const;
    bool will_reach_ten_and_five_rights() const;
    // The days of service left until he reaches them; 0 unless he will
    // reach them soon.
    int32_t days_to_ten_and_five_rights() const;
    // Weighted averages over the imported fielding ratings; the weight goes
    // to *weight when given, and 1.0 is the answer without weight.
    double average_real_fielding_value(int32_t k, int32_t year, int32_t position, int32_t* weight = nullptr) const;
    double average_real_catcher_value_a(int32_t year, int32_t k, int32_t* weight = nullptr) const;
    double average_real_catcher_value_b(int32_t year, int32_t k, int32_t* weight = nullptr) const;
    double average_real_outfield_value(int32_t k, int32_t year, int32_t* weight = nullptr) const;
    double average_real_position_value(int32_t k, int32_t year, int32_t position, int32_t* weight = nullptr) const;
    // Clears both aggregate caches and fills batting_totals with a season of
    // 550 at-bats from an internal batting group: kind 0 overall, 1 vs right,
    // 2 vs left, 3 talent (any other kind leaves the totals zero); blend mixes
    // the other hand into the split groups, a quarter for 1, a half for 2.
    void calc_batting_stats_from_ratings(int32_t kind, bool blend);

    // ---- Streaks and the hot or cold mark (player_streaks.cpp).
    // Feeds his open streak of the kind in the league: the new length when
    // it continues, the final length when it ends (it then becomes his
    // record of the kind there, an equal length replacing the old record,
    // or is dropped), 0 when a streak starts or nothing happens.
    int32_t update_streak(int32_t kind, int32_t for_league_id, bool continues);
    // The game's end for a regular-season game: feeds his streaks in his
    // league from his lines of the game (hits only when he had an at-bat,
    // pitchers' kinds only when he faced a batter) and the game's pitching
    // decisions; nothing for a player without history. The first form
    // finds his lines in his game logs, the second takes them as the
    // running game holds them (null: no line).
    void feed_game_streaks(const SCHEDULED_GAME* game);
    void feed_game_streaks(const SCHEDULED_GAME* game, const BASIC_BATTING_STATS* batting,
                           const BASIC_PITCHING_STATS* pitching);
    int32_t get_current_hitting_streak(int32_t for_league_id) const;
    // The longest of his open streaks and of those ended in from_year or
    // later (equal lengths: the later one); null when none.
    PLAYER_STREAK* find_best_streak(int32_t for_league_id, int32_t kind, int32_t from_year) const;
    // Its length, 0 when none; sets best_streak_is_open when there is one.
    int32_t get_best_streak_length(int32_t for_league_id, int32_t kind, int32_t from_year);
    // Sets is_hot or is_cold when his latest regular-season and playoff
    // games stand far above or below the league, the stretch's line in
    // pitching_totals or batting_totals; league 0 only clears the flags.
    void update_hot_cold_status(int32_t for_league_id);

    // ---- Awards, league leaders and careers compared (player_awards.cpp,
    // career_comparison.cpp).
    // Records the award and tells his history, morale and the news of it.
    void add_award(int32_t award_league_id, int32_t sub_league_id, int32_t award_id, int32_t award_position);
    // His awards of the league and id up to the year (0: every year).
    int32_t count_awards(int32_t year, int32_t award_league_id, int32_t award_id) const;
    // He won the award of the league in that year (0: in any year).
    bool has_award(int32_t award_league_id, int32_t award_id, int32_t year) const;
    void add_league_leader(int32_t leader_league_id, int32_t sub_league_id, int32_t category, int32_t place,
                           double amount);
    // The year of his first (last) season line of the league (0: any) in
    // list order, pitchers' pitching lines, others' batting lines; 0 none.
    int32_t get_first_season_year_in_league(int32_t for_league_id) const;
    int32_t get_last_season_year_in_league(int32_t for_league_id) const;
    // The year of his last imported real-life line; 0 none.
    int32_t get_last_season_year() const;
    // The position 1..9 of his most fielding games in the league (0: any)
    // up to the age (0: any); the lower position on equal games; his
    // position when he has no fielding games.
    int32_t find_main_position_in_league(int32_t for_league_id, int32_t max_age);
    // Takes that position as the one similarity scores compare against (the
    // reference player's comparison_position).
    void choose_comparison_position(int32_t for_league_id, int32_t max_age);
    // Sets similarity_score from his totals in the league up to the age and
    // the reference's batting and pitching totals (which the caller has
    // computed with the same limits) and comparison_position.
    void calc_similarity_score(const PLAYER& reference, int32_t for_league_id, int32_t max_age);
    // The report page anchor of his name, escaped; a ring of three.
    const char* get_html_link() const;
    // ---- Morale, popularity and personality (player_morale.cpp).
    // Kind 1..35: changes a morale component or records a dated event, as
    // the kind says; kinds 7 and 13 may lead him to demand a trade.
    void add_morale_event(int32_t kind);
    // An event of the kind less than 60 days old.
    bool has_recent_morale_event(int32_t kind) const;
    void update_local_popularity();
    void update_national_popularity();
    void induct_into_hall_of_fame(int32_t year);
    // 0 none, 1 captain, 2 clubhouse cancer, 3 selfish, 4 humble, 5 fan
    // favourite.
    int32_t get_personality_type() const;

    // ---- Personality and durability texts (personality_texts.cpp).
    void get_personality_text(KELM_STRING* text) const;
    // 1 iron man .. 5 wrecked.
    int32_t get_durability_class() const;
    void get_durability_text(KELM_STRING* text) const;

    // ---- Statistics clean-up and contract helpers (player_stats_cleanup.cpp).
    // Deletes the game logs and plate appearances of the league (0: every
    // league, and then the vs-pitcher records too), and the split,
    // postseason and fielding lines of its current season that the world's
    // keep options do not keep.
    void delete_stats_for_league(int32_t league_id);
    // The clean-up, then every season line, award and streak of the league
    // (0: all), and every league-leader entry whatever its league.
    void reset_stats_for_league(int32_t league_id);
    // The clean-up of every league, then every imported real-life line.
    void delete_all_stats();
    // Deletes his stored season lines of one kind (0 batting, 1 pitching,
    // 2 fielding): every one, or with minor_only those above level 1.
    void delete_stored_lines(int32_t kind, bool minor_only);
    // Triples among his extra-base hits, from a rate record.
    void set_triples_share(const BATTING_RATES& rates);
    int32_t get_contract_years_left() const;

    // ---- Condition in a game (player_condition.cpp).
    // Morale 1..100 from his events' points and the components, each
    // component limited to its range and stored so (player_morale.cpp). The
    // const form gives the same number and stores nothing.
    int32_t compute_morale();
    int32_t compute_morale() const;
    // Byte index (0..39) of the seeds fixed at his creation: seed_list in
    // its stored order, each seed low byte first. 0 outside.
    int32_t seed_value(int index) const;
    // A fixed number 0..65535 of his own, from the first two of those
    // bytes: lists that must pick the same of his things on every build
    // (the teams a card shows interested in him) draw on it.
    int32_t personal_seed() const;
    // His day-form number in games: seed4.
    int32_t form_number() const;
    bool is_rule5_eligible() const;

    // ---- Members after the person part, in declared order.
    // What the computer managers' free-agent walks read of each of some 900
    // free agents, for every club, every day, follows the person part's
    // membership so that a walk loads a few cache lines of the record, not a
    // dozen: the injury, the service and refusal marks, the offers, the
    // season lines' lists, the values and the contract. The mark of the
    // ideal-roster builder and the scouted overall value before the
    // managers' adjustments are their scratch (not stored).
    INJURY_FLAG injury_is_injured;  // counted: the roster market finds the injured by the count
    int16_t injury_left = 0;              // 1000 while a diagnosis is pending
    uint8_t mlb_service_years = 0;
    uint8_t transaction_flag_a = 0;
    uint8_t international_free_agent = 0;
    uint8_t ideal_roster_mark = 0;
    int16_t scouted_overall_before = 0;
    BEST_OFFER_ID best_contract_offer_id;  // 0 none
    int32_t best_position_cache = 0;      // 0 not computed; not stored
    PTRARRAY contract_offers;             // CONTRACT_OFFER, the database's; not stored
    PTRARRAY batting_lines;               // BASIC_BATTING_STATS, owned
    PTRARRAY pitching_lines;              // BASIC_PITCHING_STATS, owned
    SHEET_POSITION position;  // 1 pitcher .. 9 right field
    uint8_t role = 0;      // pitchers: 11 starter, 12 reliever, 13 closer
    uint8_t position_converted = 0;  // a conversion to or from the mound stood
    uint8_t position_spare_b = 0;
    // His own values are written by his pricing (calc_values), which tells
    // the market sheets when what they read changes (sheet_reads.h).
    PLAYER_VALUES values;
    PLAYER_VALUES scouted_values;  // through a scouting director's eyes; not stored
    PLAYER_CONTRACT contract;

    // What the walks over whole lists read besides the block above, in the
    // line that the totals' summary mark ends (the depth walk reads that
    // mark): the pool walk's draft, rights and career-ending marks, the
    // disabled-list and rehab days, the roster status the roster and
    // waiver steps ask of every player, and the morale the satisfaction
    // step limits every day. Elsewhere each of these costs a line of its
    // own per player and walk.
    int32_t draft_league_id = 0;
    POOL_FLAG draft_eligible;
    uint8_t hidden = 0;
    uint8_t exclusive_rights_days = 0;
    POOL_FLAG injury_career_ending;
    uint8_t injury_dl_left = 0;
    uint8_t expectation = 0;  // expected role; 0 not worked out yet
    int16_t rehab_days_left = 0;  // days left of a rehab assignment in the minors
    uint8_t is_active = 0;
    uint8_t is_on_secondary = 0;
    uint8_t is_on_dl = 0;
    uint8_t is_on_dl60 = 0;
    uint8_t was_on_active = 0;  // the previous day's flags; not stored
    uint8_t was_on_secondary = 0;
    uint8_t was_on_dl = 0;
    uint8_t just_signed = 0;
    uint8_t is_on_waivers = 0;
    uint8_t designated_for_assignment = 0;
    uint8_t days_on_waivers_left = 0;
    uint8_t trade_status = 0;
    int32_t claimed_team_id = 0;
    int16_t morale = 0;
    int16_t morale_player_performance = 0;
    int16_t morale_team_performance = 0;
    int16_t morale_team_transactions = 0;
    int16_t morale_player_role = 0;
    uint8_t is_hot = 0;
    uint8_t is_cold = 0;

    // Caches of the aggregations; not stored. Read them through the two
    // names below, write them through totals.write_batting() and
    // totals.write_pitching().
    PLAYER_TOTALS totals;
    const BATTING_STATS& batting_totals{totals.batting()};
    const PITCHING_STATS& pitching_totals{totals.pitching()};
    FIELDING_STATS fielding_totals;
    int32_t career_first_year = 0;   // results of the career and team totals; not stored
    int32_t career_last_year = 0;
    int32_t career_seasons = 0;

    uint8_t injury_dtd_injury = 0;
    int16_t dtd_injury_effect = 0;
    int16_t injury_pending_days = 0;
    int32_t injury_pending_id = 0;
    uint8_t injury_pending_career_ending = 0;
    uint8_t injury_pending_dtd = 0;
    int16_t injury_pending_dtd_effect = 0;
    int16_t injury_length = 0;
    int16_t injury_setbacks = 0;
    int32_t injury_id = 0;
    uint8_t prone_overall = 0;
    uint8_t prone_leg = 0;
    uint8_t prone_back = 0;
    uint8_t prone_arm = 0;
    uint16_t fatigue_pitches[PLAYER_FATIGUE_DAYS] = {};  // fatigue_pitches0..5, today last
    uint16_t fatigue_spare = 0;
    uint16_t fatigue_points = 0;
    uint8_t fatigue_played_today = 0;

    // Roster status. The roster's uniform number has a name of its own so
    // that it cannot hide the person's uniform_number, the one profiles show.
    uint8_t roster_uniform_number = 0;
    uint8_t playing_level = 0;
    uint8_t must_be_active = 0;
    uint8_t secondary_service_years = 0;
    uint8_t pro_service_years = 0;
    int16_t mlb_service_days = 0;
    int16_t secondary_service_days = 0;
    int16_t pro_service_days = 0;
    int16_t mlb_service_days_this_year = 0;
    int16_t secondary_service_days_this_year = 0;
    int16_t pro_service_days_this_year = 0;
    int16_t mlb_service_days_last_year = 0;  // this year's days at the preseason reset
    int16_t dl_days_this_year = 0;
    int16_t years_protected_from_rule_5 = 0;
    int32_t rule_5_original_team_id = 0;  // the team that lost him in the Rule 5 draft; 0 none
    int16_t roster_days_spare = 0;
    uint8_t irrevocable_waivers = 0;
    uint8_t days_on_waivers = 0;
    uint8_t days_on_dfa_left = 0;
    int16_t last_day_on_waivers = 0;
    int16_t options_used = 0;
    uint8_t option_used_this_year = 0;
    uint8_t has_received_arbitration = 0;
    uint8_t was_traded = 0;
    uint8_t roster_flag_a = 0;
    uint8_t roster_flag_b = 0;
    uint8_t days_until_tradeable = 0;
    uint8_t suspended = 0;
    int16_t suspension_games = 0;
    // A ghost: made only to fill a minor-league game roster for one game;
    // the end of that game deletes him. Kept outside the game block, which
    // is zeroed before the removal. Not stored with the player (a stored
    // running game carries it in his in-game block).
    uint8_t is_ghost_player = 0;
    int16_t suspension_count = 0;
    // The one-year salary of his salary-arbitration case, set by the
    // offseason contract step; kept in the stored slot of the first
    // arbitration figure (and carried by team files).
    int32_t arbitration_salary = 0;
    int32_t arbitration_amount_b = 0;
    uint8_t transaction_flag_b = 0;
    uint8_t transaction_flag_c = 0;
    uint8_t transaction_flag_d = 0;
    uint8_t transaction_flag_e = 0;
    int16_t transaction_days = 0;
    uint8_t transaction_flag_f = 0;
    int32_t transaction_value = 0;

    PLAYER_CONTRACT contract_extension;  // starts when the current contract ends

    // Rating block.
    BATTING_RATINGS batting_ratings_overall;
    BATTING_RATINGS batting_ratings_vsr;
    BATTING_RATINGS batting_ratings_vsl;
    BATTING_RATINGS internal_batting_ratings_overall;
    BATTING_RATINGS internal_batting_ratings_vsr;
    BATTING_RATINGS internal_batting_ratings_vsl;
    BATTING_RATINGS batting_ratings_talent;
    BATTING_RATINGS internal_batting_ratings_talent;
    BATTING_RATINGS true_potential_batting;  // hp unused
    BATTING_MISC_RATINGS internal_batting_ratings_misc;
    BATTING_MISC_RATINGS batting_ratings_misc;
    PITCHING_RATINGS pitching_ratings_overall;
    PITCHING_RATINGS pitching_ratings_vsr;
    PITCHING_RATINGS pitching_ratings_vsl;
    PITCHING_RATINGS internal_pitching_ratings_overall;
    PITCHING_RATINGS internal_pitching_ratings_vsr;
    PITCHING_RATINGS internal_pitching_ratings_vsl;
    PITCHING_RATINGS pitching_ratings_talent;
    PITCHING_RATINGS internal_pitching_ratings_talent;
    PITCHING_RATINGS true_potential_pitching;  // stuff, control, movement only
    PITCH_RATINGS pitching_ratings_pitches;
    PITCH_RATINGS pitching_ratings_pitches_talent;
    PITCH_RATINGS internal_pitching_ratings_pitches;
    PITCH_RATINGS internal_pitching_ratings_pitches_talent;
    PITCH_RATINGS true_potential_pitches;
    PITCHING_MISC_RATINGS internal_pitching_ratings_misc;
    PITCHING_MISC_RATINGS pitching_ratings_misc;
    FIELDING_RATINGS fielding_ratings;
    FIELDING_RATINGS internal_fielding_ratings;
    uint8_t fielding_experience[PLAYER_FIELDING_EXPERIENCE] = {};
    RUNNING_RATINGS running_ratings;
    RUNNING_RATINGS internal_running_ratings;
    double split_contact = 1.0;  // platoon split ratios
    double split_power = 1.0;
    double split_babip = 1.0;
    double split_strikeouts = 1.0;
    double split_gap = 1.0;
    double split_eye = 1.0;
    double split_stuff = 1.0;
    double split_movement = 1.0;
    double split_control = 1.0;
    double triples_share = 0.0;  // triples among extra-base hits; 0 not set

    VALUE_PRICE_CACHE value_price_cache;  // not stored
    STAFF_PRICE_CACHE staff_price_cache;  // not stored
    LISTED_PRICE_CACHE listed_price_cache;  // not stored

    // Draft, career and morale block.
    uint8_t college = 0;
    uint16_t draft_year = 0;
    uint16_t draft_overall_pick = 0;
    uint8_t draft_round = 0;
    uint8_t draft_pick = 0;
    uint8_t draft_supplemental = 0;
    int32_t draft_demand = 0;  // the signing demand of the draft screens; not stored
    // The average yearly salary he would ask of the user's team, as the
    // free-agent views last stored it for his card; 0 unknown. Not stored.
    int32_t rumored_demand = 0;
    // Set at the signing deadline on a pick who did not sign: he was sent to
    // college or given a school (college_used), and he failed to sign
    // (failed_draft_signing). Not stored: the player record has no place.
    uint8_t college_used = 0;
    uint8_t failed_draft_signing = 0;
    int32_t draft_team_id = 0;
    int16_t draft_status = 0;
    int32_t development_seed1 = 0;
    int32_t development_seed2 = 0;
    int32_t contract_rights_value = 0;
    uint8_t turned_coach = 0;
    uint8_t career_flag_a = 0;
    uint8_t retirement_announced = 0;
    uint8_t hall_of_fame = 0;
    uint8_t draft_protected = 0;
    int16_t rust = 0;
    int16_t inducted = 0;  // year of the induction
    uint8_t local_pop = 0;
    uint8_t national_pop = 0;
    uint8_t popularity_fixed = 0;
    uint16_t prospect_rank = 0;
    int32_t discovered_by_team_id = 0;
    int32_t amateur_value = 0;
    uint8_t contract_flag = 0;
    int16_t draft_value_a = 0;
    uint8_t amateur_year = 0;
    int16_t signing_bonus_counter = 0;
    uint8_t draft_flag_a = 0;
    uint8_t draft_flag_b = 0;
    uint8_t draft_class_flag = 0;
    int16_t retirement_year = 0;
    uint8_t position_changed = 0;
    int16_t national_popularity_modifier = 0;
    int16_t local_popularity_modifier = 0;
    int16_t international_value = 0;
    // An international amateur free agent of the current signing period
    // (goes to the international complex when he signs), and the season he
    // entered. Not stored.
    uint8_t intl_amateur_eligible = 0;
    int16_t intl_amateur_year = 0;
    // The compensation class the free-agency rules gave him when he became a
    // free agent; 0 none. Not stored.
    int32_t fa_compensation_class = 0;
    // Set by the offseason contract step before free agency, with
    // arbitration_salary: the compensation class he would carry (values of
    // LEAGUE::get_free_agent_type) and whether his team offers him
    // arbitration.
    int32_t free_agent_type = 0;
    uint8_t offered_arbitration = 0;
    // A scratch key the player-list comparators compare first. Not stored.
    int32_t sort_value = 0;
    // The rankings' value and level of the player (rank_players,
    // rank_prospects); the trade pickers also leave a grade here. Not
    // stored.
    int32_t rank_value = 0;
    int32_t rank_level = 0;
    SIGNING_RECORD signing_record_a;
    SIGNING_RECORD signing_record_b;

    // SHORT_BATTING_STATS of the current game; not stored. A record also in
    // plate_appearances belongs to that list, the others to this one
    // (clear_game_plate_appearances frees them).
    PTRARRAY game_plate_appearances;
    PLAYER_GAME_BLOCK game_block;
    // The fielding record of his last game, emptied and kept for his next
    // one (a regular plays nearly every day); owned; not stored.
    BASIC_FIELDING_STATS* spare_fielding_record = nullptr;
    mutable POSITION_RATING_MEMO position_rating_memo;
    mutable STARTER_GRADE_MEMO starter_grade_memo[2];  // current, talent pitches

    // Strategy overrides.
    uint8_t strategy_override_team = 0;
    int32_t strategy_stealing = 0;
    int32_t strategy_running = 0;
    int32_t strategy_bunt_for_hit = 0;
    int32_t strategy_sac_bunt = 0;
    int32_t strategy_hit_run = 0;
    int32_t strategy_hook_start = 0;
    int32_t strategy_hook_relief = 0;
    int32_t strategy_pitch_count = 0;
    uint8_t strategy_only_allow_single_inning_saves = 0;
    int32_t strategy_pitch_around = 0;
    uint8_t strategy_sticky_lineup = 0;
    uint8_t strategy_sticky_position = 0;
    uint8_t strategy_no_pinch_if_rested = 0;
    uint8_t strategy_never_pinch_hit = 0;
    uint8_t strategy_defensive_sub = 0;
    uint8_t strategy_never_defensive_sub_for = 0;
    int16_t unavailable_days = 0;
    uint8_t lineup_setting_a = 0;
    uint8_t lineup_setting_b = 0;
    int16_t pitching_role_values[3] = {};

    // Seeds and working values.
    int32_t seed1 = 0;
    int32_t seed2 = 0;
    int32_t seed3 = 0;
    int32_t seed4 = 0;
    int32_t hot_cold_game_id = 0;      // not stored
    int32_t best_streak_is_open = 0;   // not stored
    int32_t similarity_score = 0;      // not stored
    int32_t comparison_position = 0;   // not stored
    int32_t contract_status_value = 0;
    int32_t seed_list[PLAYER_SEED_LIST] = {};
    int32_t extra_amounts[2] = {};
    uint8_t no_history = 0;            // no history lines for this player
    // A claim pulled him back off waivers today; not in the player record,
    // but a team file carries it to the host.
    uint8_t waiver_revoked_today = 0;
    // The user's lock: the computer's roster moves leave him on his minor
    // league team. Kept in the byte the record has held spare since format
    // 31, so a lock survives a save and older files read it as unset.
    uint8_t locked_to_minor_team = 0;
    uint8_t extra_flag_b = 0;
    int32_t projection_id = 0;  // the projections row he was last matched by
    CALENDAR_DATE injury_date;
    int16_t status_code = 0;  // 0 none, 1 hot, 2 cold, 3 tired, 4 exhausted, 5 injured, 6 day-to-day
    uint8_t last_added_pitch = 0;  // pitch kind 1..12; 0 none
    uint8_t editor_flag = 0;
    int32_t school_id = 0;

    KELM_STRING historical_id;  // empty for a fictional player
    KELM_STRING historical_team_id;
    // The real season his ratings are based on, and the calendar year it
    // was last moved on; 0 never set. Not stored: the player record has no
    // place for them.
    int32_t historical_stats_year = 0;
    int32_t historical_stats_moved = 0;
    // The container import's order of a historical draft pool; 0 none. Not
    // stored, like the import season.
    int16_t hist_draft_key = 0;
    KELM_STRING text_field_c;
    KELM_STRING text_field_d;
    KELM_STRING text_field_e;
    KELM_STRING injury_text;    // used when injury_id names no kind

    // Owned lists.
    PTRARRAY real_batting_lines;          // BASIC_BATTING_STATS
    PTRARRAY neutralized_batting_lines;   // BASIC_BATTING_STATS
    PTRARRAY batting_game_logs;           // BASIC_BATTING_STATS
    PTRARRAY batting_vs_pitchers;         // INDIVIDUAL_BATTING_STATS
    // Unstored: the opponent ids of batting_vs_pitchers in ascending order
    // with their slots, so a batter finds a pitcher he has met without
    // walking a season's list. Checked against the list on every use.
    std::vector<std::pair<int32_t, int32_t>> vs_pitcher_index;
    int32_t vs_pitcher_index_count = -1;  // list length it was built for
    PTRARRAY plate_appearances;           // SHORT_BATTING_STATS
    PTRARRAY real_pitching_lines;         // BASIC_PITCHING_STATS
    PTRARRAY neutralized_pitching_lines;  // BASIC_PITCHING_STATS
    PTRARRAY pitching_game_logs;          // BASIC_PITCHING_STATS
    PTRARRAY fielding_lines;              // BASIC_FIELDING_STATS
    PTRARRAY real_fielding_lines;         // BASIC_FIELDING_STATS
    PTRARRAY neutralized_fielding_lines;  // BASIC_FIELDING_STATS
    PTRARRAY real_fielding_ratings;       // REAL_FIELDING_RATINGS
    PTRARRAY awards;                      // PLAYER_AWARD
    PTRARRAY streaks;                     // PLAYER_STREAK
    PTRARRAY league_leader_entries;       // PLAYER_LEAGUE_LEADER
    PTRARRAY events;                      // PLAYER_EVENT
    PTRARRAY scouting_reports;            // SCOUTING_REPORT
    PTRARRAY compressed_scouting_reports; // COMPRESSED_SCOUTING_REPORT
    PTRARRAY game_pitch_list;             // GAME_PITCH_ENTRY, owned; not stored
    // Not stored: he drops every offer at his next daily offer step; he
    // signed an extension; his last signing was a major-league contract.
    uint8_t drop_all_offers = 0;
    uint8_t extension_signed = 0;
    uint8_t major_league_signing = 0;
    // Not stored: his ability tier while one daily offer step runs (his
    // ratings stand still meanwhile, and every answer asks for it); 0 else.
    uint8_t ability_tier_memo = 0;
    // Whether his stats parts stand computed: every scouted pricing asks
    // them with the kept pricing beside them.
    uint8_t stats_value_computed = 0;
    uint8_t pitching_stats_value_computed = 0;
    // The computer general managers' scratch, not stored: his scouted block
    // as one viewer last saw it: in the
    // current evaluation step, or in the open free-agency day from what
    // besides his ratings it was priced from (scouted_working_values.h).
    int32_t scouted_memo_viewer = 0;
    uint32_t scouted_memo_step = 0;
    uint32_t scouted_memo_day = 0;
    SCOUTED_MEMO_INPUTS scouted_memo_inputs;
    PLAYER_VALUES scouted_memo;
    int32_t stats_code_memo = 0;  // update_current_stats_summary's code in that step
    uint32_t stats_code_memo_step = 0;
    int32_t scratch_a = 0;                // not stored
    int32_t scratch_b = 0;                // not stored
    uint8_t playoff_eligible = 0;         // may play on a playoff roster
    uint8_t playoff_reserve = 0;          // in the organisation when eligibility was marked
    uint8_t cleared_waivers = 0;          // went through waivers unclaimed; not stored
    // Once waived and designated irrevocably, a later designation is
    // irrevocable too and he may not go to an affiliate off the 40-man
    // roster before he clears; not stored.
    uint8_t prior_irrevocable_waivers = 0;
    uint8_t lineup_mark = 0;              // set by the lineup views on placed players; not stored
    // Marks of the roster moves; not stored.
    uint8_t fan_loss_applied = 0;         // his former club's fans already took his leaving
    uint8_t recently_signed_days = 0;     // days he still counts as recently signed
    uint8_t rehab_interrupted = 0;        // his rehab assignment was broken off
    // A human manager keeps him at the level he plays at: the computer's
    // roster runs neither call him up nor send him elsewhere. Not stored:
    // the player record has no place for it.
    uint8_t stay_at_level = 0;
    // Must go on the disabled list at the computer's next look, whatever
    // his injury's length (a database import sets it); not stored.
    uint8_t dl_pending = 0;
    // The 40-man roster must keep him (claimed off waivers, extended, or
    // taken off a 40-man roster by trade with a major-league contract), and
    // he is never designated for losing his 40-man place (history
    // maintenance); not stored.
    uint8_t keep_on_40_man = 0;
    uint8_t exempt_from_40_man = 0;
    uint8_t discovery_days_left = 0;      // an amateur's international discovery
    // His overall and potential 20-80 grades as the player lists show them,
    // set when a list is built; not stored.
    uint8_t listed_overall_grade = 0;
    uint8_t listed_potential_grade = 0;
    int32_t discovery_place_id = 0;
    int32_t compensation_pick_value = 0;  // order value of the compensation pick his signing queued
    // Days served of his present injury: 0 when an injury begins (in a game
    // or by a storyline); not stored.
    int16_t injury_days_served = 0;
    // For each kind, the grade starter_grade_memo held before it last took
    // another (grade_against_bar); not stored. Asked only when that one is
    // not the grade asked for, so it lies out of the way.
    mutable STARTER_GRADE_MEMO starter_grade_memo_before[2];
};

// In line: the starter grade counts a pitcher's pitches on every ask, and
// the roster passes ask it of every pitcher of a list.
inline int32_t PLAYER::count_pitches(bool talent) const
{
    const PITCH_RATINGS& block = talent ? internal_pitching_ratings_pitches_talent : internal_pitching_ratings_pitches;
    // The block is the twelve ratings in kind order, read as one word of
    // eight and one of four, whose non-zero bytes are counted together: the
    // daily values pass counts every pitcher's pitches twice.
    static_assert(sizeof(PITCH_RATINGS) == 12);
    uint64_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, &block, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&block) + sizeof low, sizeof high);
    // Each non-zero byte's top bit moved down to its lowest bit, the ones
    // are summed into the top byte by one multiplication (without a
    // population-count instruction the library's count is a call).
    auto nonzero_bytes = [](uint64_t x) {
        const uint64_t ones = nonzero_byte_tops(x) >> 7;
        return int32_t((ones * 0x0101010101010101ULL) >> 56);
    };
    return nonzero_bytes(low) + nonzero_bytes(high);
}

// The orders the season lists are kept in after a load: year, split,
// league, level, then team (and stint for batting and pitching). Each
// returns -1, 0 or 1 as the array sort expects.
int compare_batting_lines(const void* a, const void* b, void* user);
int compare_pitching_lines(const void* a, const void* b, void* user);
int compare_fielding_lines(const void* a, const void* b, void* user);
