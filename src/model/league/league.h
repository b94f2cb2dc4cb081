#pragma once
// One league of the world. A league does not hold its TEAM objects: its
// sub-leagues and divisions hold team ids into a DATABASE's team list, and
// the structure queries walk that tree and resolve the ids.
//
// The members come in groups: identity and links, season state and dates,
// structure, playoffs, drafts, records and logs, then the rules, finances,
// computer-manager tendencies, historical options, calibration and player
// origins. Everything is public: the setup pages, the season code and the
// stored form read and write the members directly. Members marked "not
// stored" live only while the game runs.
//
// The drafts, record books and statistics lines are records of their own
// subsystems; the league owns one of each, created by the constructor and
// never null afterwards, and holds them by pointer so this header needs only
// their names.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/counted_ptrarray.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class BATTING_STATS;
class CAREER_RECORD_BOOK;
class DATABASE;
class DRAFT;
class FIELDING_STATS;
class FOLDER;
class ID_CHANGE_MAP;
class IMAGE;
class LEAGUE_HISTORY;
class PITCHING_STATS;
class PLAYER_INVOLVEMENT_LIST;
class RECORD_BOOK;
class RULE5_DRAFT;
class SQLDB_TABLE;

constexpr int LEAGUE_PLAYOFF_ROUNDS = 50;        // per-round tables
constexpr int LEAGUE_STORED_BEST_OF = 46;        // round_best_of elements kept in the record
constexpr int LEAGUE_QUALIFIER_SUB_LEAGUES = 2;  // playoff_qualifiers: sub-leagues
constexpr int LEAGUE_QUALIFIER_ROWS = 51;        // 50 division rows, then the wild-card row
constexpr int LEAGUE_QUALIFIER_POSITIONS = 50;   // standings positions 0 to 49
constexpr int LEAGUE_BRACKET_ENTRIES = 512;
constexpr int LEAGUE_BRACKET_MATCHUPS = 10;
constexpr int LEAGUE_BRACKET_SIDES = 2;
constexpr int LEAGUE_DAILY_SEEDS = 5;
constexpr int LEAGUE_BATTING_LINES = 13;   // line 0 all batters, line n position n
constexpr int LEAGUE_FIELDING_LINES = 10;  // fielding positions 0 to 9
constexpr int LEAGUE_PLAYER_SALARIES = 8;  // "Poor" to "Super Star"
constexpr int LEAGUE_POSITION_CLASSES = 14;
constexpr int LEAGUE_EVOLUTION_KINDS = 29;

// A division of a sub-league: its teams, by id.
class DIVISION {
public:
    DIVISION();
    ~DIVISION();
    DIVISION(const DIVISION&) = delete;
    DIVISION& operator=(const DIVISION&) = delete;

    // Appends a separately allocated copy of the id.
    bool add_team_id(int32_t team_id);
    int32_t get_team_id(int32_t index) const;  // 0 outside the list

    int32_t id = 0;
    KELM_STRING name;
    PTRARRAY team_ids;  // owned int32_t values, in order
    int32_t reserved = 0;
};

class SUB_LEAGUE {
public:
    SUB_LEAGUE();
    ~SUB_LEAGUE();
    SUB_LEAGUE(const SUB_LEAGUE&) = delete;
    SUB_LEAGUE& operator=(const SUB_LEAGUE&) = delete;

    DIVISION* get_division(int32_t index) const;  // null outside the list

    int32_t id = 0;
    KELM_STRING name;
    KELM_STRING abbr;
    int32_t reserved = 0;
    uint8_t designated_hitter = 0;
    PTRARRAY divisions;  // DIVISION, owned, in order
};

// One entry of a player origin table: where new players come from.
struct PLAYER_ORIGIN {
    int32_t nation_id = 0;  // first field: read as a nation id by the exclusion lists
    double percent = 0.0;
};

// One side of a first-round matchup of a custom bracket: which team fills it,
// by its place in the standings.
struct PLAYOFF_SLOT {
    // The form of a slot inside a list (an association's): 11 bytes,
    // league_id, seed, sub_league, division, position, wildcard, bye.
    bool get_from_data_device(DATA_DEVICE* device);
    bool put_to_data_device(DATA_DEVICE* device) const;

    int16_t seed = 0;  // place in seeding order, from 1
    uint8_t sub_league = 0;
    uint8_t division = 0;
    uint8_t position = 0;
    uint8_t wildcard = 0;   // 0: not a wild card
    int32_t league_id = 0;  // not stored with the league
    uint8_t bye = 0;        // 1: the slot holds no team
};

constexpr int32_t PLAYOFF_SLOT_RECORD_SIZE = 11;

// A club the expansion code is about to add; never stored.
struct EXPANSION_TEAM {
    KELM_STRING name{"New Team"};
    KELM_STRING nickname{"Stars"};
    KELM_STRING abbr{"NT"};
    int32_t placement = -1;  // sub-league index * 100 + division index
};

// The last season the historical records describe; a historical league
// plays on past it with made-up seasons.
constexpr int32_t LAST_HISTORICAL_SEASON = 2012;

// A league's place in its season (LEAGUE::league_state).
enum LEAGUE_STATE : uint8_t {
    LEAGUE_STATE_PRESEASON = 0,
    LEAGUE_STATE_SPRING_TRAINING = 1,
    LEAGUE_STATE_REGULAR_SEASON = 2,
    LEAGUE_STATE_PLAYOFFS = 3,
    LEAGUE_STATE_OFFSEASON = 4,
};

class LEAGUE : public DATA_DEVICE_CLIENT {
public:
    // The columns of the table type's dump table (league_id first); a type outside
    // 0..0 shows an error box. False then, or without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type);
    LEAGUE();
    ~LEAGUE() override;
    LEAGUE(const LEAGUE&) = delete;
    LEAGUE& operator=(const LEAGUE&) = delete;

    // The stored form, in the league record's own file.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    SUB_LEAGUE* get_sub_league(int32_t index) const;  // null outside the list
    // The sub-leagues before the first gap in the list, as the pages walk them.
    int32_t count_sub_leagues() const;
    // Null when either index is negative or beyond its list.
    DIVISION* get_division(int32_t sub_league_index, int32_t division_index) const;
    // The first history entry of that season; null when there is none.
    LEAGUE_HISTORY* find_history(int32_t year) const;

    // The league's teams in tree order (sub-league by sub-league, division by
    // division, id by id), resolved in the current database; ids that do not
    // resolve are skipped. With clear set the list is emptied first,
    // otherwise the teams are appended to what it holds.
    void get_teams(PTRARRAY* list, bool clear) const;
    // Always empties the list; resolves the ids in the creation database.
    void get_teams_from_creation_database(PTRARRAY* list) const;
    // The ids listed in the divisions of the sub-league (-1: of all), not
    // resolved; 0 for an index that names no sub-league.
    int32_t count_teams(int32_t sub_league_index) const;
    // Empties the list, then appends the teams of the sub-league (-1: of
    // all) in tree order, resolved in the current database; an index that
    // names no sub-league (any other negative one too) leaves it empty.
    void get_teams_of_sub_league(PTRARRAY* list, int32_t sub_league_index) const;
    // Empties the list; when both indices are valid, appends the teams of
    // that division in order, resolved in the current database.
    void get_teams_of_division(int32_t sub_league_index, PTRARRAY* list, int32_t division_index) const;
    // The index of the first division of the sub-league that lists the id;
    // 0 when the index is invalid or no division lists it, so "no division"
    // and "the first division" read alike.
    int32_t get_division_of_team(int32_t sub_league_index, int32_t team_id) const;
    // The division's name, or the sub-league's when the division's is empty;
    // empty for an invalid index or a division without a name text. One of
    // a ring of three results.
    const KELM_STRING& get_division_name(int32_t sub_league_index, int32_t division_index) const;
    // The team's division for team screens: the sub-league's abbreviation,
    // a blank and the division name when the sub-league has a name text,
    // else the division name alone; the sub-league's name when the division
    // name is empty; empty when the team or its division is not found. One
    // of a ring of three results.
    const KELM_STRING& get_team_division_label(int32_t team_id) const;
    // The team's division as its own screen titles it: the sub-league's
    // name, a blank and the division's name; the sub-league's name alone
    // when the division has none; empty when the team or its sub-league is
    // not found. One of a ring of three results.
    const KELM_STRING& get_division_title(int32_t team_id) const;
    // A sub-league of this id has the designated hitter. Ids need not be
    // unique: the search goes on past a matching sub-league without it.
    bool sub_league_uses_dh(int32_t sub_league_id) const;
    // Some league of the current world that is not deleted has this one as
    // its parent and is not a feeder.
    bool has_minor_leagues() const;
    // The same test over the creation database's world; false without one.
    bool has_minor_leagues_in_creation_database() const;
    // Some league of the database's world, deleted ones included, names this
    // one as the league it feeds or the league feeding it.
    bool has_feeder_links(const DATABASE* database) const;
    // The league takes real rookies from the historical files. Only a
    // historical league has real seasons to take them from: a fictional
    // league saved with the switch still on draws its players.
    bool imports_historical_rookies() const { return historical_league && rules_historical_import_rookies; }
    // Empties the list, then appends the players whose last name begins
    // with the letter, accents and case aside (every one for a null or
    // empty letter): those of the league's history list, each once in its
    // order, or without that list every player of the current database.
    void get_players_by_initial(const char* letter, PTRARRAY* list) const;
    // The latest day of the league's regular-season games in the current
    // world, played or not; never earlier than start_date.
    CALENDAR_DATE get_last_scheduled_game_date() const;

    // Deletes both player value lists.
    void clear_league_values();
    // Deletes the playoff series; the champion goes with them.
    void clear_playoff_series();
    // Draws the five daily seeds again, one draw each, in order.
    void draw_daily_seeds();
    // Fills the four roster composition targets; with the season code.
    void set_roster_composition_targets();
    // The reference season totals of the league's level, with the totals
    // and in-game modifiers back to neutral.
    void set_default_league_totals();
    // The six major-league equivalencies from the parent league's (found in
    // that database's world) and the league's level.
    void set_level_talent_modifiers(class DATABASE* database);
    // Rebuilds the four player-origin tables: the built-in table, the
    // nations of the league's region, or the nations of its teams.
    void set_default_player_origins(bool use_builtin_table, bool weight_by_teams);
    // Each table's shares scaled to 100 less its random share, highest first
    // (equal shares: higher nation id first).
    void rescale_default_origins();
    void rescale_draft_pool_origins();
    void rescale_established_fa_origins();
    void rescale_international_fa_origins();

    // The shape of the league that a schedule file must match (see
    // schedule_keys.h). sub_league_index -1 (any negative) asks for all.
    KELM_STRING get_schedule_key(int32_t sub_league_index, bool separated, bool detailed) const;

    // ---- Logo pictures (league_logo.cpp).
    // Decodes logo_file (PNG or JPG) from the folder into logo_images and
    // writes the missing sized copies; with create_missing, a league without
    // a readable picture gets a custom or a random logo. Never fails loudly:
    // a missing or damaged file just leaves the league without a picture.
    void load_logo(const FOLDER* league_logo_folder, bool create_missing);
    // Takes ownership and replaces every cached image of the same size. An
    // image without a positive width and height is refused (false) and stays
    // the caller's.
    bool add_logo_image(IMAGE* image);
    // The cached image of that size, or null.
    IMAGE* get_logo_image(int32_t width, int32_t height);

    // ---- Logo files, colours, SQL rows, renumbering (league_logos.cpp,
    // league_sql.cpp, league_renumber.cpp).
    // The name with "." removed and blanks made "_", made a valid file name,
    // ".png" appended on request, all lower case.
    void get_logo_file_name(KELM_STRING* text, bool with_extension) const;
    // The cached image of that size; else the sized file of the logo folder
    // (base_W.ext), made first from the 150 x 150 master when it is missing
    // and saved as PNG or JPEG 90. Null when neither exists or the save
    // fails. A null folder sees the cache only.
    IMAGE* get_logo_image(const FOLDER* logo_folder, int32_t width, int32_t height);
    uint32_t get_background_color() const { return background_color; }
    uint32_t get_text_color() const { return text_color; }
    // The row of the "leagues" dump table; false (with an error box) for a
    // null table or a table type other than 0.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, int32_t table_type);
    // Every player, team, league and nation id the league holds, after the
    // database's ids were renumbered; ids the map does not hold are kept.
    void renumber_ids(const ID_CHANGE_MAP* map);

    // ---- Playoff format and series (season/league_playoff_series.cpp).
    // The rounds, wild cards and possibly the mode and the split season that
    // the structure calls for, read from the first sub-league's divisions.
    void set_default_playoff_format();
    // Copies the whole playoff set-up of the source into the destination:
    // the counts, the per-round tables and names, the seeding switches, the
    // qualifier table and the bracket. Returns the destination; nothing
    // happens when either is null.
    static LEAGUE* copy_playoff_setup(LEAGUE* destination, const LEAGUE* source);
    // After a structure change (league_setup_resets.cpp): the custom
    // qualifiers and the first-round sides of the custom bracket are
    // dropped, custom playoffs end and the default format is derived again.
    void reset_playoff_setup();

    // ---- Structure editing (league_structure.cpp). Each change ends with
    // reset_playoff_setup. A second sub-league ("Sub League 2", "SL2") with
    // its first division; nothing when the league has two.
    void add_sub_league();
    // "Division <n>", n its place in the sub-league.
    void add_division(int32_t sub_league_index);
    // The division's clubs are removed first.
    void remove_division(int32_t sub_league_index, int32_t division_index);
    // The sub-league's clubs are removed; with one left, its clubs get index
    // 0. The index is returned.
    int32_t remove_sub_league(int32_t sub_league_index);
    // A new club (park, coach, and for a top league owner and finances) in
    // that division; null, and nothing made, when it does not exist.
    class TEAM* add_team(int32_t sub_league_index, int32_t division_index, int32_t parent_team_id);
    // The club keeps its slot, marked deleted, without players, staff or
    // affiliates. A club of another league changes nothing.
    void remove_team(int32_t team_id);
    // The club joins that division of the target league (this one or
    // another). False, with nothing changed, when the club or the place
    // does not exist or the club is another league's.
    bool move_team(int32_t team_id, int32_t target_league_id, int32_t sub_league_index, int32_t division_index);
    // A club from the record at its placement; null, and nothing made, when
    // the placement names no division.
    class TEAM* add_expansion_team(const EXPANSION_TEAM& record);
    // The new clubs (records in the same order) get as many affiliates as
    // the league's other clubs have on average, in its farm leagues from
    // level 2 down; regenerate_now makes the farm schedules at once.
    void add_expansion_affiliates(const std::vector<class TEAM*>& new_teams, const std::vector<EXPANSION_TEAM>& records,
                                  bool regenerate_now);
    // ---- Season history, notes and the transaction log
    // (league_history_log.cpp). The season's entry: structure, playoff
    // format and series, and the clubs' season totals per sub-league.
    void add_season_history();
    // The award winners and all-stars of season_year into its entry.
    void record_history_awards();
    // A note dated now.
    void add_history_note(const char* text, uint8_t kind, uint8_t extra);
    // Frees a note the caller has taken out of history_notes.
    static void delete_history_note(class LEAGUE_HISTORY_NOTE* note);
    // The evolution list as the history page edits it. The sort puts the
    // latest day first (the time of day is no key, so notes of one day keep
    // their order) and is the list's stored order from then on.
    void sort_history_notes_latest_first();
    // Each is false, changing nothing, for an index outside history_notes
    // (a page built before the list changed). A text longer than
    // HISTORY_NOTE_TEXT_MAX characters keeps its start.
    bool set_history_note_date(int32_t index, const CALENDAR_DATE& date);
    bool set_history_note_text(int32_t index, const char* text);
    bool remove_history_note(int32_t index);
    // Empties the league's single-game book and the book of every team of
    // the current database that belongs to this league; other leagues'
    // teams keep theirs.
    void clear_game_record_books();
    // Every history entry, accomplishment, note and transaction line goes.
    void clear_history();
    // Lines for the league's transaction, all-transaction (dated today) and
    // draft-log (undated) files; nothing for an absent text. Always true.
    bool add_transaction_line(const char* text);
    bool add_all_transactions_line(const char* text);
    bool add_draft_log_line(const char* text);
    // The working total lines (total_batting, total_pitching, total_fielding)
    // of a sub-league: this season's from the clubs' lines, a past season's
    // from its history entries (all zero without one).
    void calc_season_totals(int32_t year, int32_t sub_league_index);
    // That season's champion; 0 without a history entry of the year.
    int32_t get_champion(int32_t year) const;
    // The finalist of that sub-league who won the league's final round (the
    // champion when the league has one sub-league); 0 when none.
    int32_t get_sub_league_winner(int32_t year, int32_t sub_league_index) const;
    // The first season of the history; season_year when it is empty.
    int32_t get_first_history_year() const;
    // Empties the four player-origin tables.
    void clear_player_origins();
    // A round's series length, made one the schedule knows (1, 3, 5, 7 or
    // 9) and logged when it was not: a length without games would leave the
    // round stuck. False for a round outside the table.
    bool set_round_best_of(int32_t round, uint16_t best_of);
    // Appends a series of the current round between A and B, B with
    // home-field advantage, and schedules all its games from tomorrow.
    void create_playoff_series(int32_t team_a_id, int32_t team_b_id);
    // One playoff game of this league on that date.
    void add_playoff_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id);
    // Deletes every unplayed playoff game of this league between X and Y,
    // either way round; 0 stands for any team.
    void cancel_playoff_games(int32_t team_x_id, int32_t team_y_id);
    // True on the call that finds the series decided: it is marked finished
    // with its winner and this league's remaining games of the two teams are
    // cancelled.
    bool check_series_decided(class PLAYOFF_SERIES* series);
    // flag 0: the spring-training, playoff and added games go and the
    // regular-season results are cleared; flag 1: the playoff games go.
    void reset_season_games(int32_t flag);
    // Deletes the regular-season and all-star games (-1: all; else those
    // between two existing teams of which one is of that sub-league), and
    // the spring-training, playoff and added games.
    void clear_schedule(int32_t sub_league_index);
    // Opening day: start_date from preferred_start_date, moved on to the
    // preferred weekday when the league forces one (a weekday outside 1 to 7
    // keeps the preferred date, logged). Before the season, and while no
    // database is being created, the league's last spring-training event is
    // deleted and, when its new day (30 days before opening day) is still
    // ahead, made again on that day.
    void set_start_date();
    // The default season dates of the year (0 for a negative year) by the
    // league's level and whether it replays history; minor levels also get
    // their weekday rule. Both drafts are given the league's id.
    void set_default_season_dates(int16_t year);

    // ---- The league's playoff flow (league_playoffs.cpp, league_tiebreakers.cpp,
    // playoffs.cpp).
    // Plays the tie-breakers still needed, then qualifies, seeds and pairs
    // the first round. False when the playoffs are disabled, when
    // tie-breaker games were added (the start is tried again once they are
    // played), or when custom playoffs name no qualifier.
    bool start_playoffs();
    // Draws random_values afresh.
    void draw_random_values();
    // The daily playoff step: false while the round is still being played;
    // true when it acted (the next round, the champion, or the wait for the
    // association's playoffs).
    bool advance_playoffs();
    // Ends the league's playoffs and starts its offseason.
    void start_offseason();
    // The league's own series of the two teams (either order), else the
    // association's; null when they share none.
    class PLAYOFF_SERIES* find_playoff_series(int32_t team_id_a, int32_t team_id_b) const;
    // The team is a side of one of the league's current series, or of its
    // association's.
    bool team_in_playoffs(int32_t team_id) const;
    // One-game tie-breakers for tied division and wild-card places, dated
    // today; true when at least one game was added.
    bool schedule_tiebreaker_games();
    // One regular-season game between the two teams on that date (19:05,
    // an added game).
    void add_tiebreaker_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id);
    // The pct of the sub-league's last wild-card place; 1.0 without wild
    // cards or when there are fewer candidates than places.
    double get_wildcard_cutoff_pct(int32_t sub_league_index) const;
    // The pct that decides the sub-league's last playoff place; 1.0 when
    // it has none.
    double get_playoff_line_percentage(int32_t sub_league_index) const;
    // The crowd the league expects for a fan interest of 1..100, from its
    // average attendance.
    int32_t expected_attendance(int32_t interest) const;
    // The division's best team over half 1 or 2 of a split season, by its
    // played regular-season games of the league in the world's list order;
    // each team's half pct x 1000 is left in its playoff_sort_key. Null when
    // the season is not split or the division has no team.
    class TEAM* get_half_season_winner(int32_t sub_league_index, int32_t division_index, int32_t half) const;
    // The team at that place (from 1) of the division: games behind, then
    // the standings order, then recent form and head to head; null beyond
    // the end.
    class TEAM* get_team_at_division_place(int32_t sub_league_index, int32_t division_index,
                                           int32_t place) const;
    // The place-th team (from 1) of the league by wins, head to head
    // breaking ties; null beyond the end.
    class TEAM* get_team_at_league_place(int32_t place) const;
    // The sub-league's wild card of that number (from 1): the teams whose
    // division place does not qualify, by wins; null when there is none.
    class TEAM* get_custom_wildcard_team(int32_t sub_league_index, int32_t number) const;
    // The qualifier of the sub-league holding that seed (from 1); 255 names
    // none.
    class TEAM* get_custom_seed_team(int32_t sub_league_index, int32_t seed) const;
    // The number of set flags in the custom qualification table.
    int32_t count_custom_qualifiers() const;

    // ---- Daily league steps of the world (season/league_daily_steps.cpp,
    // historical/league_historical_replay.cpp).
    // Rebuilds league_values_current and league_values_potential and the
    // rating and position averages.
    void calculate_league_values();
    // The computer's roster management for every team of the league.
    void auto_manage_rosters(int32_t mode);
    // Settles the claims of players whose waiver period ends.
    void process_waiver_claims();
    // Completes the waiver trades whose players all cleared, cancels those
    // one of whose players was claimed.
    void process_waiver_trades();
    // Empties the list, then adds the league's (association's) players on
    // waivers with days left; nothing at all while waivers are off.
    void get_players_on_waivers(PTRARRAY* list) const;
    // Trades are allowed and the deadline is today or within 7 days.
    bool trade_deadline_is_near() const;
    // The computer's daily free-agent moves of the league's teams.
    void run_daily_free_agency();
    // With complete scouting or coaching on, every team reviews its staff.
    void run_daily_staff_moves();
    // Every team signs its open draft picks.
    void run_draft_pick_signings();
    // The daily trade step of the computer's general managers.
    void run_ai_trades();
    // A league that replays historical transactions applies today's.
    void apply_historical_transactions();
    // Loads the transactions (line-ups) of historical_year from the league's
    // historical database folder, replacing the list. Without the creation
    // flag today's transactions are replayed at once; with it none dated
    // before the league's start date is kept.
    void load_historical_transactions(bool creation);
    void load_historical_lineups();
    void clear_historical_transactions();
    void clear_historical_lineups();

    // ---- Roster rules of the league (league_roster_rules.cpp).
    // The team's active roster keeps within the league's own foreigner
    // limits (total, pitchers, hitters); true without a limit or a team.
    bool active_roster_meets_foreigner_rules(int32_t team_id) const;
    // May a team (0: none) of the league sign or receive the player: the
    // foreigner limits (scaled by the size of the team's full roster when
    // count_team is set), "No Foreigners allowed" and, unless for an
    // international amateur, the age bounds. An association's rules take
    // the league's place. False for an id naming no player.
    bool check_foreigner_rules(int32_t player_id, int32_t team_id, bool count_team, bool international) const;

    // ---- Team rankings (season/team_rankings.cpp).
    // Empties the list, then lists the teams of the sub-league (-1: of all)
    // best first by the statistic code; equal values by name (byte order),
    // then team id. 718 and 720 sort by the value computed into each team's
    // team_sort_value, ties by team id descending; a code without a team
    // meaning sorts by the team_sort_value the teams already hold.
    void get_sorted_teams(PTRARRAY* list, int32_t code, int32_t sub_league_index) const;
    // The team's 1-based rank among all teams of the league by roster
    // strength (TEAM::calc_roster_strength of that kind and selector), ties
    // by team id descending; tied only when the team's value equals the one
    // before it. 0 when the team is not in the league.
    int32_t get_team_strength_rank(int32_t team_id, int32_t kind, int32_t selector, bool* tied) const;

    // ---- Contracts and league-wide roster passes (season/league_contracts.cpp).
    // A contract for every organisation player of the team (null: of every
    // team); nothing in a league with a parent league or without financials.
    // fixed_budget_draft builds draft contracts from each player's demand.
    void create_initial_contracts(TEAM* team, bool fixed_budget_draft);
    // Every coach of the league's organisations gets the contract he asks for.
    void create_initial_staff_contracts();
    // 0 "No Compensation", 2 "Type B", 3 "Type A" or 4 "Compensation elig.".
    int32_t get_free_agent_type(int32_t player_id);
    // The type (3 A, 2 B, 0 none) by the season's performance and share of
    // playing time; a season under 70 % borrows last season's share when
    // that was larger, with the two performances summed over three.
    static int32_t free_agent_type_from(double performance, double share, bool reliever, double last_performance,
                                        double last_share);
    // The mean current-year salary of the organisation players on a major
    // league contract; 0 when there is none.
    int32_t average_major_league_salary() const;
    // Empties every organisation of the league; with to_draft_pool the
    // released players become draft-eligible for this league.
    void release_all_players(bool to_draft_pool);
    void release_all_staff();
    // Marks who may play on a playoff roster; never clears a mark. Nothing
    // unless the league plays its playoffs with playoff rosters.
    void mark_playoff_eligible_players();
    // ---- Service time and contract status (contracts/service_time.cpp):
    // the player's service years against the arbitration (A) and free-agency
    // (F) minimums. An unknown player answers false.
    bool is_pre_arbitration(const class PLAYER* player) const;
    bool is_arbitration_eligible(const class PLAYER* player) const;
    bool is_free_agent_eligible(const class PLAYER* player) const;
    // One year short of arbitration and high enough in the league's ranking
    // of such players by service days ("Super 2"); outside the offseason
    // before the free-agency filing only with any_time.
    bool is_early_arbitration_eligible(const class PLAYER* player, bool any_time);
    // He will have the free-agency years when this season ends.
    bool will_be_free_agent(const class PLAYER* player) const;
    // The ranking is kept for the day while no service figure changes
    // (note_service_time_changed); this drops it at once.
    void forget_early_arbitration_ranking();
    // The most games any team of the league has played, in percent of the
    // season's games, rounded (contracts/offer_evaluation.cpp).
    int32_t get_season_percent_played() const;
    // The one-year renewal (with arbitration: arbitration) contract of the
    // player's running one, for the season after this one.
    void create_renewal_contract(const class PLAYER* player, class PLAYER_CONTRACT* contract, bool arbitration) const;
    // Least version: how the league values a rating at the position; the
    // rating as it is.
    int32_t grade_rating_for_position(int32_t rating, int32_t position) const;
    // (level 0..7, grade 0..20 beyond level 7) of a value at the position
    // code (1..10 fielding, 11 starter, 12 reliever, 13 as 12) against the
    // league's computer-evaluation samples, or against its reference when it
    // has 5 samples of the code or fewer (player/player_morale.cpp). An
    // unknown league gives level 4, grade 10.
    static void grade_rating_for_position(int32_t for_league_id, int32_t value, int32_t code, int32_t* level,
                                          int32_t* grade);
    // The same against the pure-rating samples and reference.
    static void grade_rating_for_ratings(int32_t for_league_id, int32_t value, int32_t code, int32_t* level,
                                         int32_t* grade);

    // ---- Season steps of the league events (league_season_steps.cpp,
    // contracts/league_contract_steps.cpp, historical/league_historical_steps.cpp).
    // Standings and wild-card standings of a regular-season day.
    void daily_regular_season_step();
    // The opening-day set-up of the teams (last season's records, payrolls).
    void opening_day_step();
    // The end-of-season financial import, renewals and season-end records.
    // The two financial season-start steps: budgets, then free budgets.
    void reset_team_budgets();
    void update_team_free_budgets();
    // ---- Team money (league/league_finances.cpp).
    // Sets up the money model of the team (or, with none, of every team)
    // from the league's financial settings and a made-up last season. With
    // fixed_budget each team's fixed_draft_budget stands in for its payroll;
    // new_team marks a team added to a running league. A league with a
    // parent league or without financials is left alone.
    void set_initial_team_finances(class TEAM* team, bool fixed_budget, bool new_team);
    // League-wide averages for the financial settings: kind 0 revenues, 1
    // non-player expenses, 2 payroll; 0 for another kind or no teams.
    int32_t estimate_team_finance_average(int32_t kind) const;
    // Attendance per game of a team with this fan interest.
    int32_t attendance_for_interest(int32_t interest) const;
    // Market size 0..20 of an amount against the league's reference amount.
    static int32_t market_bracket(int32_t reference, int32_t amount);
    // The season-start budget step: scouting first, then development.
    void adjust_scouting_budgets();
    void adjust_development_budgets();
    // Every owner's expectation for the season, mailed to a human manager.
    void set_owner_expectations();
    // The daily drift of fan interest, ticket prices and fan modifiers.
    void update_fan_interest();
    // ---- Year end (league/league_year_end.cpp, league/league_hall_of_fame.cpp).
    // The offseason start: money year, season close, retirements, Hall of
    // Fame, staff reviews and contract renewals, in that order.
    void do_year_end();
    void roll_over_team_finances();
    void close_team_seasons();
    void review_team_staffs();
    // True when the retired player passes one of the league's standards; his
    // batting and pitching totals hold his career in the league afterwards.
    bool meets_hall_of_fame_standards(class PLAYER* player);
    // Inducts the players who retired exactly the waiting period ago.
    void induct_hall_of_famers();
    // Replaces the league's spring-training games with new ones (24 a team
    // from today); when none can be made the old ones stay.
    void create_spring_training_schedule();
    // ---- All-star teams and game (season/league_allstars.cpp).
    // Makes the two all-star teams when allstar_game is set; a structure
    // that cannot have a game (one sub-league of an odd number of
    // divisions) loses allstar_game instead.
    void create_allstar_teams();
    // Plans the all-star game on allstar_date; planning again swaps home and
    // away of the existing game.
    void schedule_allstar_game();
    // Removes every player from the two all-star teams.
    void clear_allstar_rosters();
    // Fills both all-star rosters from the season's statistics; with
    // announce the selections are announced and awarded.
    void select_allstars(bool announce);
    // The season awards of each sub-league (season/league_season_awards.cpp),
    // and the monthly and weekly awards. The player awards and the defense
    // awards set awards_chosen; the Manager of the Year does not.
    void choose_manager_of_the_year();
    void choose_hitter_award();
    void choose_pitcher_award();
    void choose_rookie_award();
    void choose_defense_award();
    // The weekly and monthly awards of each sub-league, from the previous
    // week's or month's game lines (league_period_awards.cpp).
    void choose_player_of_the_week();
    void choose_batter_of_the_month();
    void choose_pitcher_of_the_month();
    void choose_rookie_of_the_month();
    // Marks the drafted players who did not sign and went to college.
    void sign_draft_picks();
    // Ranks the league's prospects.
    void rank_prospects();
    // The team's 1-based place among the league's teams by the points its
    // organisation's top-100 prospects earn; 0 when the team is not listed.
    int32_t get_farm_system_rank(int32_t team_id);
    // ---- Statistic leaders (season/stat_leaders.cpp). Each fills out with
    // PLAYER views, best first by the code's comparator, each player's
    // statistics cache holding his line of the span. sub_league_index -1
    // and position 0 take all; year 0 is the league's season; period 1 the
    // regular season, 19 spring training, others the player's period
    // codes. Modes: batting 0 qualified, 1 rookies, 2 no minimum; pitching 0
    // qualified, 1 relievers, 2 rookies, 3 no minimum; fielding 1 rookies,
    // 2 no minimum. Codes 800 to 809 list the players by their longest
    // streak of the kind (code - 800) running or ended in the year or later,
    // longest first, its length in scratch_a; mode 1 rookies only.
    void get_stat_leaders(PTRARRAY* out, int32_t code, int32_t sub_league_index, int32_t position, int32_t mode,
                          int32_t year, bool projection, int32_t period);
    // The league's players of this year for the statistics screens: kind 1
    // batters and 2 pitchers with the playing time of a title, any other
    // kind everyone; sub_league_index -1 all sub-leagues, else the players
    // whose club of the league is in it; split -1 none.
    void get_qualified_players(PTRARRAY* out, int32_t kind, bool rookies, int32_t sub_league_index,
                               int32_t split = -1);
    void get_spring_leaders(PTRARRAY* out, int32_t code, int32_t position, int32_t mode);
    // Appends an accomplishment (type 1..17: feats, seasons, triple crown,
    // career milestones, streaks) dated today; the player's morale and, for
    // a triple crown or a career milestone, his history take it. Nothing
    // for a temporary player.
    void record_career_milestone(int32_t player_id, uint8_t type, int32_t team_id, int16_t year, int16_t value,
                                 int16_t value_2 = 0, int16_t value_3 = 0, int16_t value_4 = 0,
                                 int16_t value_5 = 0);
    // The regular season's statistics leaders, milestones and achievements.
    void record_season_leaders();
    void write_development_report();
    // League evolution between seasons.
    void evolve_league();
    // Switches league evolution and all its kinds on (league_evolution.cpp).
    void enable_league_evolution();
    // The evolution step's name for add_expansion_teams.
    bool expand_league_by_two_teams();
    // Two new clubs where the league needs them most, their affiliates,
    // enough free agents, a new schedule and the expansion draft
    // (league_expansion.cpp). False when no club could be placed.
    bool add_expansion_teams();
    // Schedules the expansion draft: the protection-list deadline and the
    // draft day as league events, the computer's protection lists and a
    // fresh draft record.
    void run_expansion_draft();
    // New free agents for the coming season, established players from
    // abroad, and international amateurs (league_free_agent_creation.cpp).
    void create_free_agents();
    void create_international_free_agents();
    void create_international_amateur_free_agents();
    // After the first-year draft: the league's free agents lose their
    // compensation class.
    void clear_free_agent_compensation();
    // Each draft-pool player's demand from the league's first team, as the
    // draft screens show it ("Recalculate Player Demands").
    void recalculate_draft_demands();
    // The signing-bonus demands of the first-year draft's players, set at
    // the draft's events.
    void assign_draft_bonus_demands();
    // The signing-bonus slot of pick (from 1) of a bonus class (1 the first
    // round, 2 the supplemental round, later rounds after; 6 the picks past
    // them); 0 for a class outside 1 to 6.
    int32_t get_draft_bonus_demand(int32_t bonus_class, int32_t pick) const;
    // Empties the list, then adds the free agents who may sign with this
    // league (PLAYER references).
    void get_free_agents(PTRARRAY* list) const;
    // Empties the list, then adds the international amateurs in complexes
    // who may sign with the league, by last and first name.
    void get_international_free_agents(PTRARRAY* list) const;
    // team_draft_budget and every team's fixed_draft_budget: 1.1 times the
    // average share of the most valuable pool players' demands.
    void recalculate_draft_budgets();
    // The offseason contract steps.
    // The hearings of the arbitration-eligible players whose contracts end:
    // each gets a one-year contract, the team's figure or his own, or is
    // released. Nothing in a league with a parent or without financials.
    void run_salary_arbitration();
    // The yearly rollover of the running contracts (extensions take over,
    // renewals, arbitration kept, free agents leave), then the international
    // free agents and the market factor of next year's demands.
    void renew_contracts_automatically();
    // The expiry of the minor league contracts into minor league free agency.
    void renew_minor_league_contracts();
    // fa_market_factor from the teams' money room against the demands of the
    // best free agents on the market.
    void update_fa_market_factor();
    // The factor's move for a money room T against demands D, with last
    // season's league revenue R and expenses X and r0 = R / X: none for D
    // of 0 or less.
    void set_fa_market_factor(double room, double demanded, double revenue, double expenses, double r0);
    // One player's case at the hearings.
    void hold_arbitration_hearing(class TEAM* team, class PLAYER* player);
    // ---- Options, bonuses and the offseason contracts (league_options.cpp).
    // Each does nothing unless financials are on and the league has no parent.
    // Resolves the vesting, player and team options whose option year is next.
    void decide_contract_options();
    // Charges the plate-appearance and innings bonuses earned this season.
    void pay_incentive_bonuses();
    // Compensation classes (team_id 0 only), arbitration salaries and offers
    // of the human teams (all, or the one of team_id), and the computer
    // teams' own offers (team_id 0 only).
    void prepare_offseason_contracts(int32_t team_id);
    // ---- The season's end and the new season's reset (league_season_end.cpp).
    void end_season();
    void reset_for_new_season();
    // The regular season's running totals of the league's games back to 0;
    // the pitching line first goes to last_season_pitching.
    void clear_season_totals();
    // Derives the rates of the season lines in season_rates_due, as adding
    // each of their lines would have, and clears it.
    void derive_due_season_rates();
    // A team owner above 60 may pass away; his son takes the team.
    void check_owner_succession();
    // option_used_this_year = 0 for the players of this season here or in a
    // child league.
    void reset_option_use();
    // The closed season's history entries of the league and its teams; a
    // year already stored is filled again, never added twice.
    void store_season_history();
    void record_award_winners_in_history();
    void clear_league_transactions();
    // Historical leagues: the yearly update, the draft pool, missed seasons,
    // the era calibration and the real-history imports.
    void open_historical_database();
    void create_historical_draft_pool();
    // The draft pool's clean-up once it stands: an unsigned pick who went to
    // college gets his amateur seasons, a fictional prospect a clear roster
    // status; then the teams' scouts see the pool.
    void follow_up_draft_pool();
    void mark_missed_seasons();
    // The real transactions dated today or later that name the club by its
    // old abbreviation or old historical id name it by the new id; an
    // absent text matches only an absent text.
    void rename_team_in_historical_transactions(const KELM_STRING& old_abbr, const KELM_STRING& old_historical_id,
                                                const char* new_id);
    void import_historical_creation_modifiers(int32_t mode);
    void import_historical_totals();
    void reset_total_modifiers();
    // The factors of historical_year from "total_modifiers.txt" (or
    // "total_modifiers_neutralized.txt"); the last record of the year wins.
    void load_total_modifiers();
    // Appends the league's factors as a record of historical_year; false
    // when nothing could be written.
    bool save_total_modifiers();
    void adjust_total_modifiers(bool use_league_totals);
    void adjust_total_modifiers_from_season();
    void set_default_era_settings();
    void advance_historical_stats_year();
    void calculate_league_totals();
    // The per-player steps of the ratings rebuild from real statistics,
    // against the baseline calculate_league_totals has just built.
    void calc_pitcher_role_from_stats(class PLAYER* player);
    void calc_potential_from_stats(class PLAYER* player);
    void calc_talents_from_stats(class PLAYER* player);
    void calc_running_from_stats(class PLAYER* player);
    void import_ballparks(int32_t year);
    // The money settings of historical_year from "financials.txt", the
    // attendance too when asked; then raises the media and merchandising
    // money until the projected budget balances.
    void import_financials(bool with_attendance);
    // The league's projected yearly sum over its teams: revenue (kind 0),
    // staff and development spending (1) or player payroll (2).
    int64_t project_budget(int32_t kind) const;

    // ---- Identity and links.
    int32_t league_id = 0;
    KELM_STRING name;  // "League Name"
    KELM_STRING abbr;  // "League Abbreviation"
    int32_t nation_id = 0;
    int32_t language_id = 0;
    int32_t gender = 0;
    int32_t association_id = 0;     // 1-based slot in the world's associations; 0 none
    int32_t parent_league_id = 0;   // 0: a top league
    int16_t feeding_league_id = 0;  // a college or high-school feeder's draft league
    int16_t feeding_into_league_id = 0;
    // 1 major, 2 AAA, 3 AA, 4 A, 5 short season A, 6 rookie, 7 international,
    // 8 winter, 9 college, 10 high school.
    uint8_t league_level = 0;
    uint8_t historical_league = 0;
    int16_t historical_year = 2013;
    KELM_STRING historical_import_path;
    uint8_t deleted = 0;
    uint8_t structure_changed = 0;
    KELM_STRING logo_file;     // not stored
    KELM_STRING players_path;  // not stored
    uint32_t background_color = 0;  // 0xAARRGGBB
    uint32_t text_color = 0;
    uint8_t was_duva6 = 0;
    uint8_t was_65 = 0;
    int16_t foreigner_percentage = 0;
    int32_t stats_detail = 3;  // 0 low to 3 very high
    uint8_t rts_broadcast = 0;
    int32_t extra_setting_60 = 0;
    uint8_t extra_flag_12 = 0;
    uint8_t extra_flag_38 = 0;
    int32_t region_id = 0;  // 0: no home region; not stored
    // 1: the player game lines of this league are to be dropped (set by the
    // simulation-module dialog); not stored.
    int16_t drop_game_logs_marker = 0;
    // The players involved with the league by year while the report set is
    // written; owned, null when not built; not stored.
    PLAYER_INVOLVEMENT_LIST* player_involvement_cache = nullptr;

    // ---- Season state and dates.
    uint8_t league_state = 0;  // 0 preseason, 1 spring, 2 regular, 3 playoffs, 4 offseason
    int32_t season_year = 2013;
    CALENDAR_DATE start_date;
    CALENDAR_DATE preferred_start_date;
    CALENDAR_DATE draft_date;          // 5 June 2013
    CALENDAR_DATE rule_5_draft_date;   // 1 December 2013
    CALENDAR_DATE roster_expand_date;  // 1 September 2013
    CALENDAR_DATE trade_deadline_date;
    CALENDAR_DATE allstar_date;
    CALENDAR_DATE intl_fa_reveal_date;  // 1 July 2013
    int32_t days_until_deadline = -1;
    int32_t next_draft_type = 0;
    // The season whose first-year draft was opened on its day (0 none). Not
    // stored: nothing reads it past the day yet.
    int32_t amateur_draft_year = 0;
    uint8_t trading_deadline = 0;
    uint8_t winter_meetings = 0;
    uint8_t arbitration_offering = 0;
    uint8_t show_draft_pool = 0;
    uint8_t rosters_expanded = 0;
    uint8_t start_fantasy_draft = 0;
    uint8_t fictional_players = 0;  // not stored
    // Set by the world-template import for a league whose clubs brought their
    // own players: the fictional-team generator leaves it alone. Not stored.
    uint8_t skip_player_generation = 0;
    uint8_t contracts_renewed = 0;
    // Scales every salary demand in the league's market; 1.0 for a new
    // league. Run-time until the season-end renewals, its only writer, store
    // it with the league.
    double fa_market_factor = 1.0;
    // The day's ranking of early-arbitration candidates (not stored): the
    // players that qualify, by id, and what the ranking was built from.
    std::vector<int32_t> early_arbitration_ids;
    CALENDAR_DATE early_arbitration_date;
    uint32_t early_arbitration_generation = 0;
    int32_t early_arbitration_season = 0;
    int32_t early_arbitration_rules = -1;
    uint8_t awards_chosen = 0;
    uint8_t draft_signing_period = 0;
    uint8_t draft_has_supplemental_round = 0;
    uint8_t regenerate_schedule = 0;
    // Its schedule was made in this pass of the new-game (or added-league)
    // schedules, so its season events are due. Not stored.
    uint8_t schedule_created = 0;
    uint8_t schedule_length_changed = 0;
    int32_t daily_seeds[LEAGUE_DAILY_SEEDS] = {};  // 1 to 10,000,000, drawn by the constructor
    int32_t champion_team_id = 0;
    int32_t allstar_winner_sub_league = 0;  // 0 or 1

    // ---- Award names.
    KELM_STRING pitcher_award_name;
    KELM_STRING hitter_award_name;
    KELM_STRING rookie_award_name;
    KELM_STRING defense_award_name;
    KELM_STRING custom_award_name;

    // ---- Structure.
    PTRARRAY sub_leagues;  // SUB_LEAGUE, owned, in order
    uint8_t allstar_game = 1;
    uint8_t auto_schedule_allstar = 1;
    int32_t allstar_team_id0 = 0;
    int32_t allstar_team_id1 = 0;
    // The announced selections of each side, one line per player; not stored.
    KELM_STRING allstar_selection_text[2];
    KELM_STRING schedule_file_1;
    KELM_STRING schedule_file_2;

    // ---- Playoffs.
    uint8_t playoffs_disabled = 0;
    uint16_t playoff_mode = 0;  // 0 division winners, 1 plus wild cards
    uint16_t playoff_round = 0;
    uint16_t playoff_rounds = 0;
    uint16_t playoff_wildcards = 0;
    uint16_t round_best_of[LEAGUE_PLAYOFF_ROUNDS] = {};       // 5 for round 1, then 7
    uint16_t round_home_pattern[LEAGUE_PLAYOFF_ROUNDS] = {};  // 3
    uint16_t round_matchup[LEAGUE_PLAYOFF_ROUNDS] = {};       // [0]: 0 position, 1 seeding
    KELM_STRING round_names[LEAGUE_PLAYOFF_ROUNDS];           // "Round 1" ...
    uint8_t split_season = 0;
    uint8_t asg_home_field = 0;
    uint8_t custom_playoffs = 0;
    // Per sub-league, per division row (the wild-card row after them), per
    // standings position: 1 = that team qualifies.
    uint8_t playoff_qualifiers[LEAGUE_QUALIFIER_SUB_LEAGUES][LEAGUE_QUALIFIER_ROWS]
                              [LEAGUE_QUALIFIER_POSITIONS] = {};
    PLAYOFF_SLOT playoff_bracket[LEAGUE_BRACKET_ENTRIES][LEAGUE_BRACKET_MATCHUPS]
                                [LEAGUE_BRACKET_SIDES] = {};
    int32_t later_rounds_reseed = 0;  // 0 fixed, 1 re-order by seed each round
    uint8_t wildcards_seeded_lowest = 0;
    PTRARRAY playoff_series;  // PLAYOFF_SERIES, owned

    // ---- Drafts (owned; they carry this league's id).
    DRAFT* amateur_draft = nullptr;     // type 0
    DRAFT* inaugural_draft = nullptr;   // type 1, also the expansion draft
    DRAFT* free_agent_draft = nullptr;  // type 3
    RULE5_DRAFT* rule5_draft = nullptr;

    // ---- Records, histories and logs (owned lists).
    PTRARRAY histories;                // LEAGUE_HISTORY, one per finished season
    PTRARRAY accomplishments;          // LEAGUE_ACCOMPLISHMENT
    PTRARRAY transactions;             // LEAGUE_TRANS
    PTRARRAY historical_transactions;  // LEAGUE_HISTORICAL_TRANSACTION
    PTRARRAY historical_lineups;       // LEAGUE_HISTORICAL_LINEUP
    PTRARRAY history_notes;            // LEAGUE_HISTORY_NOTE
    RECORD_BOOK* season_records = nullptr;  // owner id = league_id
    RECORD_BOOK* game_records = nullptr;
    CAREER_RECORD_BOOK* career_records = nullptr;
    PTRARRAY logo_images;        // IMAGE, owned; not stored
    PTRARRAY player_list_cache;  // not stored; filled and emptied by the leader lists
    PTRARRAY waiver_players{500};      // PLAYER references; not stored
    COUNTED_PTRARRAY free_agent_players{1000}; // PLAYER references; not stored
    PTRARRAY signing_candidates{500};  // PLAYER references; not stored
    PTRARRAY free_coach_pool{200};     // COACH references; not stored
    // 1 to 10,000,000: which of the candidates a team's staff offer goes to.
    // Drawn when first needed and again after the playoffs begin; not stored.
    int32_t league_pick_number = 0;

    // ---- Rules: rosters, service time, trades, drafts, schedule.
    uint8_t rules_rule_5 = 1;
    uint8_t rules_minor_league_options = 1;
    uint8_t rules_trading = 1;
    uint8_t rules_draft_pick_trading = 0;
    uint8_t rules_financials = 1;
    uint8_t rules_amateur_draft = 1;
    uint8_t rules_fa_compensation = 1;
    uint8_t rules_schedule_balanced = 0;
    uint8_t rules_schedule_inter_league = 0;
    uint8_t rules_schedule_force_start_day = 0;
    uint16_t rules_schedule_preferred_start_day = 2;  // 1 Sunday to 7 Saturday
    uint8_t rules_trades_other_leagues = 1;
    uint8_t rules_free_agents_from_other_leagues = 1;
    uint8_t rules_free_agents_leave_other_leagues = 1;
    uint8_t allstar_rule_old = 0;
    uint8_t rules_spring_training = 0;
    uint8_t draft_additional_players = 0;
    uint16_t rules_active_roster_limit = 25;
    uint16_t rules_secondary_roster_limit = 40;
    uint16_t rules_expanded_roster_limit = 40;
    uint16_t reserve_roster_limit = 0;
    uint16_t rules_min_service_days = 172;
    uint16_t rules_waiver_period_length = 3;
    uint16_t rules_dfa_period_length = 10;
    uint16_t rules_fa_minimum_years = 6;
    uint16_t rules_salary_arbitration_minimum_years = 3;
    uint16_t rules_minor_league_fa_minimum_years = 6;
    int16_t rules_foreigner_limit = 0;
    uint16_t rules_foreigner_pitcher_limit = 0;
    uint16_t rules_foreigner_hitter_limit = 0;
    uint8_t foreign_limit_by_team_nation = 1;
    uint16_t rules_schedule_games_per_team = 0;
    uint16_t rules_schedule_typical_series = 0;
    uint16_t rules_amateur_draft_rounds = 0;
    uint8_t draft_generate_rounds = 0;
    uint8_t dl_minimum_days = 15;
    uint8_t draft_pool_reveal_days = 30;
    uint8_t refuse_assignment_disabled = 0;
    uint8_t allow_ghost_players = 0;
    uint8_t block_fictional_players = 0;
    uint8_t trade_recently_drafted = 0;
    uint8_t veteran_trade_veto = 1;
    uint8_t predefined_draft_value = 0;
    uint8_t advanced_draftee_signing = 1;
    int32_t team_draft_budget = 0;  // "Team Draft Budget"; not stored yet
    // The inaugural draft works with the teams' draft budgets; not stored
    // yet (the league record has no place for it).
    uint8_t fixed_budget_draft = 0;
    // A historical inaugural draft weighted by the players' last real season,
    // and the option that keeps the ordinary inaugural ranking kinds with it;
    // not stored (the league record has no place for them).
    uint8_t historical_draft_weighting = 0;
    uint8_t historical_draft_option = 0;
    int32_t slot_bonus_baseline = 1500000;
    uint8_t cba_2012_rules = 0;
    uint8_t postseason_roster_rules = 1;
    uint8_t roster_age_minimum = 0;
    uint8_t roster_age_maximum = 0;
    uint8_t created_age_minimum = 0;
    uint8_t created_age_maximum = 0;
    int32_t intl_complex_limit = 50;
    uint8_t intl_amateur_fa_amount = 2;  // 0 none to 4 a lot
    uint8_t intl_discoveries_amount = 2;
    uint8_t intl_established_fa_amount = 2;
    int32_t independent_fa_amount = 2;
    int32_t intl_amateur_signing_cap = 3000000;
    uint8_t expansion_protected_players = 25;
    uint8_t expansion_pick_limit = 0;
    uint8_t expansion_auto_protect_years = 3;
    uint8_t reserve_clause_era = 0;
    uint8_t cut_salary_owed = 0;  // 0 none, 1 10%, 2 15%, 3 20%, 4 50%
    uint8_t multi_year_contracts = 0;  // 0 none, 1 star players, 2 random
    uint8_t guaranteed_contracts = 0;
    uint8_t rules_schedule_auto_adjust_dates = 1;

    // ---- Finances.
    uint32_t rules_minimum_salary = 490000;
    uint32_t rules_salary_cap = 0;  // 0: no cap
    // rules_player_salary[0] to [7]: "Poor" ... "Super Star".
    uint32_t rules_player_salary[LEAGUE_PLAYER_SALARIES] = {
        750000, 1000000, 2500000, 4000000, 6000000, 9000000, 13000000, 16000000};
    uint32_t rules_average_coach_salary = 200000;
    uint32_t average_scouting_budget = 4000000;
    uint32_t average_development_budget = 6000000;
    uint32_t average_merchandising_revenue = 10000000;
    uint32_t rules_average_attendance = 30000;
    uint32_t average_local_media_contract = 25000000;
    uint32_t rules_average_national_media_contract = 25000000;
    uint32_t rules_cash_maximum = 10000000;
    double rules_average_ticket_price = 25.0;
    uint8_t rules_national_media_contract_fixed = 0;
    uint8_t rules_owner_decides_budget = 1;
    uint8_t rules_revenue_sharing = 0;  // 0 none, 1 luxury tax, 2 share of income
    uint8_t soft_cap_percent = 120;
    uint8_t tax_percent = 20;
    uint8_t visiting_gate_share = 20;
    double demand_factor = 1.0;
    int32_t money_rounding_unit = 100;  // not stored: follows rules_minimum_salary
    int32_t budget_step = 100;  // budgets and one-year salaries are multiples of it; not stored yet
    int32_t payroll_baseline = 0;

    // ---- Computer-manager tendencies: -2 very rarely ... 2 very often.
    int16_t strategy_relievers = 2;
    int16_t strategy_closers = 2;
    int16_t strategy_stamina = -1;
    int16_t strategy_ph_pitchers = 2;
    int16_t strategy_ph_position = -1;
    int16_t strategy_stealing = 0;
    int16_t strategy_hit_and_run = -1;
    int16_t strategy_bunting = -1;
    int16_t strategy_defensive_subs = 0;
    int16_t strategy_extra_1 = 0;
    int16_t strategy_extra_2 = 0;
    int16_t rotation_size = 5;  // 1 to 6
    int16_t rotation_mode = 0;  // 0 default, 1 highest rested, 2 strict, 3 strict mostly
    int16_t starters_in_relief = 0;
    int16_t relievers_non_dh = 0;
    int16_t position_players_non_dh = 0;
    int16_t relievers_dh = 0;
    int16_t position_players_dh = 0;

    // ---- Historical and progressing options.
    uint8_t rules_historical_import_rookies = 1;
    uint8_t historical_totals_switch = 0;
    uint8_t auto_import_creation_modifiers = 0;
    uint8_t auto_adjust_totals_modifiers = 0;
    uint8_t recalc_ratings = 0;
    uint8_t use_historical_transactions = 0;
    uint8_t use_historical_lineups = 0;
    uint8_t auto_expand = 0;
    uint8_t expansion_mode = 0;  // 1: hold an expansion draft
    uint8_t auto_adjust_strategy = 0;
    uint8_t import_financial_settings = 0;
    uint8_t ratings_base_neutralized = 0;
    uint8_t roles_on_real_stats = 0;
    uint8_t double_weight_current_year = 0;
    uint8_t potential_base = 0;
    uint8_t skip_potential_recalc = 0;
    uint8_t rookies_as_free_agents = 0;
    uint8_t random_rookies_all_eras = 0;
    uint8_t ratings_recalc_base = 0;   // 0 1 year, 1 3 years, 2 5 years
    uint8_t rookie_fielding_base = 1;  // 0 season, 1 3-year period, 2 career
    uint8_t pitcher_stamina_base = 1;
    uint8_t retire_by_history = 0;
    uint8_t miss_seasons_by_history = 0;
    uint8_t control_engine = 0;
    uint8_t evolution_enabled = 0;
    uint8_t evolution_kinds[LEAGUE_EVOLUTION_KINDS] = {};
    int32_t evolution_last_year[LEAGUE_EVOLUTION_KINDS] = {};
    uint8_t hof_disabled = 0;
    int16_t hof_waiting_years = 5;
    int16_t hof_hits = 3000;
    int16_t hof_homeruns = 500;
    int16_t hof_wins = 250;
    int16_t hof_saves = 500;
    int16_t hof_vorp = 700;
    int16_t hof_era_wins = 200;
    int16_t hof_avg_hits = 2000;
    double hof_era = 4.0;
    double hof_avg = 0.3;

    // ---- Statistical calibration and league averages.
    int32_t league_totals_ab = 0;
    int32_t league_totals_h = 0;
    int32_t league_totals_d = 0;
    int32_t league_totals_t = 0;
    int32_t league_totals_hr = 0;
    int32_t league_totals_bb = 0;
    int32_t league_totals_hp = 0;
    int32_t league_totals_k = 0;
    int32_t league_totals_pa = 0;  // ab + bb + hp after every load
    double league_totals_babip = 0.0;
    double league_totals_mod_h = 1.0;
    double league_totals_mod_d = 1.0;
    double league_totals_mod_t = 1.0;
    double league_totals_mod_hr = 1.0;
    double league_totals_mod_bb = 1.0;
    double league_totals_mod_hp = 1.0;
    double league_totals_mod_k = 1.0;
    double league_totals_mod_babip = 1.0;
    // The seasons on either side of the reference year whose statistics
    // lines the league's totals take in; a historical import sets 1. Not
    // stored.
    uint8_t stats_totals_window = 0;
    // Set: the scouting projection's home-run reference is the plain league
    // rate, without league_totals_mod_hr. Not stored: the byte of the league
    // record that carries it is not known yet.
    uint8_t plain_rate_flag = 0;
    double mod_error = 1.0;
    double mod_sp_stamina = 1.0;
    double mod_rp_stamina = 1.0;
    double mod_groundball = 1.0;
    double mod_wild_pitch = 1.0;
    double mod_passed_ball = 1.0;
    double mod_balk = 1.0;
    double mod_sac_bunt = 1.0;
    double mod_sac_fly = 1.0;
    double mod_sb_attempt = 1.0;
    double mod_sb_success = 1.0;
    double mod_grounder_dp = 1.0;
    double mod_of_assist = 1.0;
    double mod_line_drive_dp = 1.0;
    double mod_position_range[LEAGUE_FIELDING_LINES] = {1.0, 1.0, 1.0, 1.0, 1.0,
                                                        1.0, 1.0, 1.0, 1.0, 1.0};
    double mod_position_error[LEAGUE_FIELDING_LINES] = {1.0, 1.0, 1.0, 1.0, 1.0,
                                                        1.0, 1.0, 1.0, 1.0, 1.0};
    double ml_equivalencies_avg = 1.0;
    double ml_equivalencies_hr = 1.0;
    double ml_equivalencies_eb = 1.0;
    double ml_equivalencies_bb = 1.0;
    double ml_equivalencies_k = 1.0;
    double ml_equivalencies_hp = 1.0;
    double player_creation_modifier_contact = 1.0;
    double player_creation_modifier_gap = 1.0;
    double player_creation_modifier_power = 1.0;
    double player_creation_modifier_eye = 1.0;
    double player_creation_modifier_strikeouts = 1.0;
    double player_creation_modifier_stuff = 1.0;
    double player_creation_modifier_movement = 1.0;
    double player_creation_modifier_control = 1.0;
    double player_creation_modifier_speed = 1.0;
    double player_creation_modifier_fielding = 1.0;
    double player_creation_modifier_stamina = 1.0;  // kept within 0.1 to 2 at load
    int32_t avg_rating_contact = 0;
    int32_t avg_rating_gap = 0;
    int32_t avg_rating_power = 0;
    int32_t avg_rating_eye = 0;
    int32_t avg_rating_strikeouts = 0;
    int32_t avg_rating_stuff = 0;
    int32_t avg_rating_movement = 0;
    int32_t avg_rating_control = 0;
    int32_t avg_rating_fielding[LEAGUE_FIELDING_LINES] = {};  // per position 0 to 9
    int32_t avg_rating_overall = 0;
    double avg_rating_age = 0.0;
    uint8_t avg_rating_babip = 0;
    // The counted hitters' and pitchers' mean hit-by-pitch ratings (not stored).
    double avg_rating_hbp_batters = 0.0;
    double avg_rating_hbp_pitchers = 0.0;
    int32_t avg_talent_contact = 0;
    int32_t avg_talent_gap = 0;
    int32_t avg_talent_power = 0;
    int32_t avg_talent_eye = 0;
    int32_t avg_talent_strikeouts = 0;
    int32_t avg_talent_stuff = 0;
    int32_t avg_talent_movement = 0;
    int32_t avg_talent_control = 0;
    int32_t avg_talent_overall = 0;
    double avg_rating_power_exact = 0.0;
    double avg_rating_movement_exact = 0.0;
    int32_t recalc_avg_power = 0;
    int32_t recalc_avg_movement = 0;
    int16_t position_value_avg[LEAGUE_POSITION_CLASSES] = {};
    int16_t position_potential_avg[LEAGUE_POSITION_CLASSES] = {};
    int16_t position_potential_ref[LEAGUE_POSITION_CLASSES] = {};
    int16_t position_value_extra[LEAGUE_POSITION_CLASSES] = {};  // not stored
    PTRARRAY league_values_current{1000};    // LEAGUE_VALUE, owned
    PTRARRAY league_values_potential{1000};  // LEAGUE_VALUE, owned
    // The regular season's totals of the league's games.
    BATTING_STATS* season_batting[LEAGUE_BATTING_LINES] = {};
    PITCHING_STATS* season_pitching = nullptr;
    // Not stored: the season lines whose counters moved since their rates
    // were derived (bit n season_batting[n], bit LEAGUE_BATTING_LINES
    // season_pitching). The engine adds each play's counters alone and
    // derives the rates once, when the game ends (derive_due_season_rates).
    uint32_t season_rates_due = 0;
    FIELDING_STATS* season_fielding[LEAGUE_FIELDING_LINES] = {};
    int32_t outfield_assists_count = 0;
    int32_t season_totals_counter = 0;
    // Four numbers from 1 to 10,000,000 that lay out the league's newspaper:
    // drawn when the league is made and again when its playoffs start, so
    // the same messages give the same pages all season.
    int32_t random_values[4] = {1, 1, 1, 1};
    // The pitching line of the season the last reset closed, for the
    // new-season steps that judge it after the running line was emptied.
    // Not stored: those steps run in the same event as the reset.
    PITCHING_STATS* last_season_pitching = nullptr;
    // Not stored: the exhibition games' fielding totals and the regular
    // season's stolen-base totals.
    FIELDING_STATS* exhibition_fielding[LEAGUE_FIELDING_LINES] = {};
    int32_t season_stolen_bases = 0;
    int32_t season_caught_stealing = 0;
    int32_t line_drive_dp_count = 0;  // not stored
    // Regular-season double plays not grounded into (a runner thrown out
    // after a strikeout or a catch). Not stored yet.
    int32_t double_plays_total = 0;
    // Working lines, none stored: the ratings baseline, the season totals
    // that calc_season_totals refills, and a further fielding set.
    BATTING_STATS* stats_baseline_batting = nullptr;
    FIELDING_STATS* stats_baseline_fielding[LEAGUE_FIELDING_LINES] = {};
    BATTING_STATS* total_batting = nullptr;
    PITCHING_STATS* total_pitching = nullptr;
    FIELDING_STATS* total_fielding = nullptr;
    FIELDING_STATS* working_fielding[LEAGUE_FIELDING_LINES] = {};

    // ---- Player origins and generated free agents. Tables of PLAYER_ORIGIN,
    // owned.
    PTRARRAY origin_default;
    PTRARRAY origin_draft_pool;
    PTRARRAY origin_intl_established;
    PTRARRAY origin_intl;
    double origin_default_random = 0.0;
    double origin_draft_pool_random = 0.0;
    double origin_intl_established_random = 0.0;
    double origin_intl_random = 0.0;
    int32_t origin_withheld_1 = 0;
    int32_t origin_withheld_2 = 0;
    int32_t origin_withheld_3 = 0;
    uint8_t origin_flag_1 = 0;
    uint8_t origin_flag_2 = 0;
};

// The league of the id in the database's world, or its parent when it has
// one; null without a database or world, or for an unknown id.
LEAGUE* get_parent_league(int32_t league_id, DATABASE* database);

// Empties the list, then appends every coach of the current database who is
// a free agent and neither retired nor deleted, in list order.
void get_free_agent_coaches(PTRARRAY* list);

// A colour's low 24 bits as "#RRGGBB" (upper-case hexadecimal).
KELM_STRING league_color_text(uint32_t color);

// Raised while LEAGUE::create_initial_contracts runs, so that the demands
// built meanwhile know they are a new league's first contracts.
extern uint8_t creating_initial_contracts;
// Salary demands value players in their own league only while one lives:
// the switch is put back however the scope is left.
class OWN_LEAGUE_DEMANDS {
public:
    OWN_LEAGUE_DEMANDS() : saved_(creating_initial_contracts) { creating_initial_contracts = 1; }
    ~OWN_LEAGUE_DEMANDS() { creating_initial_contracts = saved_; }
    OWN_LEAGUE_DEMANDS(const OWN_LEAGUE_DEMANDS&) = delete;
    OWN_LEAGUE_DEMANDS& operator=(const OWN_LEAGUE_DEMANDS&) = delete;

private:
    uint8_t saved_;
};
// Moves on whenever a player's service years or days change outside the
// day's own passes, so that rankings kept for the day are built again.
extern uint32_t service_time_generation;
inline void note_service_time_changed() { ++service_time_generation; }

// (level 0..7, grade) of a value against a reference by fixed bands of it; a
// reference of 0 or less counts as 1200, a value below 0 as 0. A value on a
// band border takes the lower band; above every band, level 7 and the
// excess over the top band's start in 200s.
void rate_value_against_reference(int32_t value, int32_t reference, int32_t* level, int32_t* grade);

// Appends a line dated now to the league's transaction log; the human
// managers of the club, and of the other club unless the type is 0, get a
// copy (league_history_log.cpp).
void add_league_transaction(LEAGUE* league, int32_t player_id, int32_t team_id, uint8_t type, int32_t other_team_id,
                            const char* text);
