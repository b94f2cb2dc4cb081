#pragma once
// One club of the game world, addressed by its 1-based team_id in the
// database's team list: its names and place in a league, its organisation
// (parent club and up to 20 affiliates), rosters, staff, lineups, depth
// charts, pitching staff, strategy table, season statistics, standings, two
// seasons of finances and the objects it owns. Teams are stored one after the
// other in teams.dat, each as the record of get_from_data_device /
// put_to_data_device.

#include <cstdint>

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/staff/team_history.h"
#include "model/team/record_book.h"
#include "model/team/roster_lists.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class SQLDB_TABLE;

class FOLDER;
class LEAGUE;
class ID_CHANGE_MAP;
class IMAGE;
class PLAYER;
class PLAYER_CONTRACT;
class PLAYER_FILTER;
class PLAYER_INVOLVEMENT_LIST;
struct ORGANIZATION_FIT;
struct TRADE_TALK_GRADES;
struct FORTY_MAN_FIT;
struct CACHED_PICTURE;
struct KEPT_AFFILIATE_AVERAGE;

// The teams.dat layout written now.
constexpr int32_t TEAMS_FILE_VERSION = 33;
// The layout of the teams.dat being read; the writers always write
// TEAMS_FILE_VERSION. Team histories are read under it too.
extern int32_t teams_file_version;

constexpr int TEAM_AFFILIATE_SLOTS = 20;
constexpr int TEAM_POSITION_GRADES = 16;  // by position code
constexpr int TEAM_TEXTURE_PICTURES = 4;

// The six roster lists, each of TEAM_ROSTER_SLOTS player ids; an empty slot
// holds 0 and a list is not packed.
enum TEAM_ROSTER : int {
    ROSTER_ALL = 0,  // every player signed to the team (the top team also its 60-day DL)
    ROSTER_ACTIVE = 1,
    ROSTER_40_MAN = 2,
    ROSTER_DL60 = 3,
    ROSTER_PLAYOFF = 4,
    ROSTER_INTERNATIONAL = 5,
};
constexpr int TEAM_ROSTER_LISTS = 6;
constexpr int TEAM_ROSTER_SLOTS = 200;
// Only this many slots of the 60-day list are stored; the rest load as 0.
constexpr int TEAM_DL60_STORED_SLOTS = 166;
using TEAM_ROSTER_TABLE = ROSTER_LIST_TABLE<TEAM_ROSTER_LISTS, TEAM_ROSTER_SLOTS>;

// Lineup kinds: 0 versus RHP, 1 versus LHP, 2 versus RHP + DH, 3 versus LHP + DH.
constexpr int TEAM_LINEUP_KINDS = 4;
constexpr int TEAM_DEPTH_CHART_POSITIONS = 13;  // indexed by position code 0..12
constexpr int TEAM_DEPTH_CHART_BACKUPS = 4;
constexpr int TEAM_LINEUP_SPOTS = 9;
constexpr int TEAM_SEVEN_DAYS = 7;
constexpr int TEAM_POSITION_SLOTS = 11;  // position codes 0..10

constexpr int TEAM_PITCHING_SLOTS = 19;  // 0-5 rotation, then the bullpen groups
constexpr int TEAM_PAIRED_RELIEF_SLOTS = 2;

constexpr int STRATEGY_PHASES = 4;      // innings 1-3, 4-6, 7-8, 9 and later
constexpr int STRATEGY_SITUATIONS = 9;  // tied, trailing by 1..4+, leading by 1..4+
constexpr int STRATEGY_SETTINGS = 23;   // each from -5 to 5
// The settings of a strategy cell, by index.
enum STRATEGY_SETTING : int {
    STRATEGY_STEALING = 0,
    STRATEGY_RUNNING = 1,
    STRATEGY_PINCH_RUN = 2,
    STRATEGY_PINCH_HIT_POSITION = 3,
    STRATEGY_PINCH_HIT_PITCHER = 4,
    STRATEGY_HOOK_START = 5,
    STRATEGY_HOOK_RELIEF = 6,
    STRATEGY_CLOSER = 7,
    STRATEGY_LR_MATCHUP = 8,
    STRATEGY_BUNT_HIT = 9,
    STRATEGY_BUNT = 10,
    STRATEGY_HIT_RUN = 11,
    STRATEGY_RUN_HIT = 12,
    STRATEGY_SQUEEZE = 13,
    STRATEGY_PITCH_AROUND = 14,
    STRATEGY_INTENTIONAL_WALK = 15,
    STRATEGY_HOLD_RUNNER = 16,
    STRATEGY_GUARD_LINES = 17,
    STRATEGY_INFIELD_IN = 18,
    STRATEGY_OUTFIELD_IN = 19,
    STRATEGY_CORNERS_IN = 20,
    STRATEGY_SHIFT_IF = 21,
    STRATEGY_SHIFT_OF = 22,
};

constexpr int TEAM_SCOUT_SLOTS = 5;
constexpr int TEAM_STAFF_RESERVE = 5;
constexpr int TEAM_STAFF_CHANGE_FLAGS = 4;

// At most this many trade-list ids are kept on loading.
constexpr int32_t TEAM_NOT_INTERESTED_LOAD_LIMIT = 100;
// A stored nation list longer than this is read and dropped.
constexpr int32_t TEAM_NATION_LIST_LOAD_LIMIT = 299;

// The season's standings line of a team.
struct TEAM_STANDING {
    int16_t g = 0;    // games played
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;  // place in the division (or in the wild-card race)
    double pct = 0.0;
    double gb = 0.0;  // games behind
    int16_t streak = 0;
    int16_t magic_number = 0;  // 1000: none
};

// A win-loss line counted on demand (a split of the season, a predicted
// season). pct is wins / (wins + losses), 0 without games.
struct WIN_LOSS_RECORD {
    int16_t games = 0;
    int16_t wins = 0;
    int16_t losses = 0;
    double pct = 0.0;
    double gb = 0.0;  // games behind, where a standings computation sets it
};

// Which of a team's games a split record counts.
enum SPLIT_KIND : int32_t {
    SPLIT_ALL = 0,
    SPLIT_HOME = 1,
    SPLIT_AWAY = 2,
    SPLIT_EXTRA_INNINGS = 3,  // more than 9 innings
    SPLIT_ONE_RUN = 4,
    SPLIT_JANUARY = 5,        // 5 to 16: January to December
    SPLIT_DECEMBER = 16,
    SPLIT_BEFORE_ALL_STAR = 17,
    SPLIT_AFTER_ALL_STAR = 18,  // on or after the all-star date
    SPLIT_VS_LEFTY = 19,        // the opposing starter throws left
    SPLIT_VS_RIGHTY = 20,
    SPLIT_LAST_10 = 21,
    SPLIT_LAST_5 = 22,
    SPLIT_LAST_20 = 23,
    SPLIT_UP_TO_DATE = 24,      // on or before the given date
    SPLIT_LAST_GAME = 25,
};

// A depth-chart substitute: the player, how often he starts, and a second
// value the editing operations keep at 0.
struct DEPTH_CHART_BACKUP {
    int32_t player_id = 0;
    int16_t starts = 0;
    int16_t second_value = 0;
};

struct DEPTH_CHART_ENTRY {
    int32_t starter = 0;
    DEPTH_CHART_BACKUP backups[TEAM_DEPTH_CHART_BACKUPS];
};

// A batting-order spot: the player and his position code (0 = none).
struct LINEUP_SPOT {
    int32_t player_id = 0;
    uint8_t position = 0;
};

struct PAIRED_RELIEF_SLOT {
    int32_t player_id = 0;
    uint8_t flag = 0;
};

// The team's season lines: all pitchers, bullpen and starters apart.
struct TEAM_SEASON_STATS {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    PITCHING_STATS bullpen_pitching;
    PITCHING_STATS starting_pitching;
    FIELDING_STATS fielding;
};

// The lines a history page shows for a chosen year (not stored).
struct TEAM_DISPLAY_STATS {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
};

// One finished game of the team; the list is emptied at the season rollover.
class GAME_RESULT : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    uint8_t day = 0;
    uint8_t month = 0;
    int32_t opponent_id = 0;  // team id
    uint8_t runs_for = 0;
    uint8_t runs_against = 0;
    uint8_t at_home = 0;  // 1 when the team was the home side
};

// One place on the team's draft board: the player at a slot (1 = first
// choice) of a draft round's list.
class DRAFT_LIST : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t player_id = 0;
    int32_t round = 0;
    int32_t slot = 0;
    uint8_t flag = 0;
};

// The places of the table of players a team's whole roster list named when
// it was last drawn, in slot order, with the list's stamp and the table's
// length that drawing read. The day's roster runs draw the lists of an
// organisation's teams many times between two moves of any of them: a
// drawing that finds the stamp and the length as they were reads the named
// places of the table again (a player replaced at his place, or a place
// emptied or filled, is seen) without the walk over the 200 slots. Not
// stored.
struct KEPT_ROSTER_PLACES {
    // The whole list's stamp as drawn; no list holds 0.
    uint64_t list_stamp = 0;
    uint32_t places[TEAM_ROSTER_SLOTS] = {};
    int32_t count = 0;
    // The length of the table of players the drawing read, or its
    // complement (~) when every listed id named a place of it: such a
    // drawing stands for any longer table too. Nothing is kept before the
    // first drawing: no list holds stamp 0.
    int32_t table_count = -1;
};

// One weekday of the 7-day lineups as TEAM::refresh_seven_day_games finds
// it: no opponent on an off-day, no opposing starter when he is unknown.
struct SEVEN_DAY_GAME {
    CALENDAR_DATE date;
    int32_t days_ahead = 0;
    int32_t opponent_id = 0;
    bool home = false;
    int32_t opposing_starter = 0;
};

class TEAM : public DATA_DEVICE_CLIENT {
public:
    // The columns of the table type's dump table (team_id first); a type outside
    // 0..11 shows an error box. False then, or without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type);
    // The loaders' team: every default, empty names.
    TEAM();
    // name is usually the city. Draws the two seeds.
    TEAM(const char* name, const char* abbr, const char* nickname);
    ~TEAM() override;
    TEAM(const TEAM&) = delete;
    TEAM& operator=(const TEAM&) = delete;

    // The teams.dat record under teams_file_version. Stops at the first item
    // that fails, keeping what was read so far, and leaves the device's error
    // flag set. A count that the data left cannot hold fails the read.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the TEAMS_FILE_VERSION layout.
    bool put_to_data_device(DATA_DEVICE* device) override;

    // ---- Owned lists ---------------------------------------------------------
    void delete_history();
    void delete_logo_cache();
    void delete_scouting_reports();
    void delete_draft_list();
    void clear_nation_list();
    // Empties game_results, deleting each result: the season's turn
    // (team_season_steps.cpp).
    void delete_game_results();
    // Drops, keeping the order of the rest, every report of a year before
    // the game's current year and every report whose player is deleted or
    // retired; a report whose player id is 0 or names nobody stays.
    void purge_scouting_reports();

    // The first player of player_list, not marked deleted, whose historical
    // id equals the text byte for byte; null when none.
    class PLAYER* find_player_by_hist_id(const char* historical_id) const;

    // ---- Names in a season (team.cpp). Each returns the next of its own
    // three result slots.
    // The name (with the nickname when asked and set) of the first history
    // entry of the year that has a name; else today's name, " " for none.
    const char* get_name_in_year(int32_t year, bool with_nickname) const;
    // The abbreviation of the first history entry of the year that has one;
    // else today's, " " for none.
    const char* get_abbreviation_in_year(int32_t year) const;
    // The sub-league of the first history entry of the year; today's when
    // the year has no entry.
    int32_t get_sub_league_in_year(int32_t year) const;

    // ---- Season history queries and the season reset (team_history_queries.cpp).
    // Empties the five season_stats records and zeroes standing.
    void clear_season_stats();
    // 1-based place in the league by last season's runs scored (fewest
    // allowed first with runs_allowed); 0 when a team of the league has no
    // history or this team is not listed.
    int32_t get_league_runs_rank(bool runs_allowed);
    // Finished seasons, newest first, since the last playoff place (title
    // with titles); the whole history length when none.
    int32_t get_seasons_since_playoffs(bool titles) const;
    int32_t count_championships() const;
    // Fills display_stats and display_standing with the year's lines: the
    // running season's for the league's season_year, else the last history
    // entry of the year; empty when none.
    void load_year_stats(int32_t year);
    // display_standing = the all-time w-l in the league, playoff appearances
    // in streak and titles in magic_number; the running season is counted
    // once whether or not it has been closed.
    void calc_league_record(int32_t league_id);
    int32_t get_first_season_year(int32_t league_id) const;
    int32_t get_last_season_year(int32_t league_id, bool current_only) const;
    bool has_played_in_league(int32_t league_id) const;

    // ---- After a purge (team_renumber.cpp): every team, league, player and
    // coach id the team holds through the map: parent and affiliates,
    // rosters, staff, lineups, depth charts, pitching staff, draft and trade
    // lists, game results, season lines, record book, scouting reports and
    // its TEAM_HISTORY records. A lineup, depth-chart or relief slot whose
    // player is gone is emptied; an id list drops him.
    void remap_ids(const ID_CHANGE_MAP* map);

    // ---- Affiliates and staff (team_staff.cpp) --------------------------------
    // The number of affiliate slots that hold a team id.
    int count_affiliates() const;
    // Any affiliate slot above 0.
    bool has_affiliates() const;
    // The id (above 0) is this team's or one of its affiliate slots'.
    bool is_of_organisation(int32_t team_id) const;
    // The organisation's scouting director: the team's own head_scout, or
    // its parent's; 0 when the parent id names no team.
    int32_t get_scouting_director() const;
    // Empties the list, adds the existing affiliated teams and sorts them:
    // level ascending, league strength descending, team id descending. The
    // league strength is left in each affiliate's team_sort_value.
    void get_affiliate_list(PTRARRAY* list) const;
    // Writes the id into the first empty slot unless a slot already holds
    // it (with all twenty taken it is not stored). With adopt, and when the
    // id names a team, that team becomes this team's affiliate and its
    // players and coaches join this organisation, even when no slot was free.
    void add_affiliate(int32_t affiliate_id, bool adopt);
    // Clears every slot holding the id; with release the former affiliate
    // becomes a parentless organisation of its own with its people.
    void remove_affiliate(int32_t affiliate_id, bool release);
    // The last of the parent's sorted affiliates; false without a parent.
    bool is_lowest_affiliate() const;
    // The nearest team of the organisation above this affiliate's level (the
    // team its staff moves up to); null without a parent or such a team.
    TEAM* get_next_higher_team() const;
    // The team's league, or any affiliate's, plays its regular season.
    bool organization_in_regular_season() const;
    // An open OPENING DAY event of today for the team's league or any
    // affiliate's league.
    bool organization_has_opening_day_today() const;
    // A human team with complete scouting on: the scouting director's reports
    // on every active player are brought up to date, missing ones made.
    void refresh_director_scouting_reports();
    // Appends the existing coaches of the staff slots: head scout, manager,
    // general manager, pitching and hitting coach, bench coach, doctor, then
    // the five scouts. The owner is not collected.
    void collect_staff(PTRARRAY* list) const;
    // collect_staff of the team, then of each existing affiliate in slot order.
    void collect_organization_staff(PTRARRAY* list) const;
    // Each staff member's season entry of the league's season year (made
    // when missing) takes his current job and, with a closed season given,
    // that season's record, place, playoff marks and finances; without one
    // only the team's pos and gb.
    void update_staff_histories(const TEAM_HISTORY* season);

    // ---- The yearly staff review (team_staff_review.cpp): the owner judges
    // a human manager, agreed extensions take effect, every post is
    // dismissed, renewed or runs out, a bench coach may be made manager and
    // the human manager hears who left. Always true.
    bool review_staff();

    // ---- The season close (team_season_close.cpp): a new history entry of
    // the season with its best players, playoff results and season score,
    // the human manager's entry, achievement and notice, and the staff's
    // season entries.
    void close_season();

    // ---- Staff hiring and firing (transactions/team_staff_moves.cpp).
    // Job codes STAFF_JOB_*. Hiring fills an empty post (false, nothing
    // changed but the coach's offers deleted, when it is filled).
    // The staff job code of the person: 2 manager, else 1 general manager,
    // 3, 4, 5, 6, 12, 13 in that order; 0 otherwise (a scout's is 0).
    int32_t get_staff_role(int32_t person_id) const;
    // A job a coach may be offered here: 1 to 6 or 12, its post empty, in use
    // (a scouting director with the complete scouting system), and no coach
    // holding an offer for it that he has not turned down. Never a scout's.
    bool is_job_open(int32_t job) const;
    bool hire_coach(class COACH* coach, int32_t job, int32_t salary, int32_t years);
    // Takes the staff member off the team with the post's "Fired " text
    // when announced and pays out his contract; an id naming no coach
    // changes nothing.
    void fire_coach(int32_t person_id, bool announce);
    // The owner fires the team's human general manager.
    void fire_general_manager();
    // The post (a staff job code) exists at this team, its slot names no
    // coach and no offer made today for it waits unconsidered.
    bool is_staff_post_open(int32_t job) const;
    // A job offer for the post made today (by this team, or by its parent
    // for it) waits unconsidered with some coach: the post is spoken for.
    bool has_unconsidered_offer_today(int32_t job) const;
    // The salaries the organisation has committed for next season; with
    // count_expiring, contracts ending this season count too.
    int32_t compute_next_year_payroll(bool count_expiring) const;

    // ---- Roster lists (team_roster.cpp) ---------------------------------------
    // Takes the player off the active, 60-day, playoff and international
    // lists, off the 40-man list and the roster list when asked, and out of
    // the lineups, the depth charts and the pitching staff. Unless this is an
    // all-star team his roster status flags go off and his picture is redrawn.
    // Nothing for a null player.
    void remove_player_from_roster_lists(bool from_roster_list, PLAYER* player, bool from_40_man);
    // The same clearing for an id that names no player, in every list and
    // lineup slot; no player is touched.
    void remove_id_from_roster_lists(int32_t player_id);
    // Every slot of one list that holds the id emptied; the list counted as
    // changed only when one did.
    void clear_roster_slots(int32_t list, int32_t player_id);
    // Out of every lineup, depth chart, pitching-staff and seven-day slot;
    // the roster lists keep him.
    void remove_from_lineup_block(int32_t player_id);

    // ---- Roster and level moves (transactions/roster_moves.cpp,
    // transactions/level_moves.cpp, transactions/waiver_claims.cpp).
    // Onto this team's active roster, within a top team's limit of the day;
    // a player of another team of the organisation moves here with the
    // move's texts. Ends his designation, rehab and a claimed revocable
    // waiver, and gives a call-up a major-league contract when the season
    // pays one. False when the limit or a full roster list stopped him.
    bool place_on_active_roster(PLAYER* player);
    // False when he is on it already, the league's 40-man limit is reached
    // or the list is full.
    bool place_on_40_man_roster(PLAYER* player);
    // Off every list of this team but the roster list, 40-man included;
    // false only for a null player.
    bool place_on_reserve_roster(PLAYER* player);
    // A top team brings the roster flags and contracts of its organisation's
    // players in line with the lists; an affiliate does nothing.
    void update_roster_status_flags();
    // Moves the player from his team to the target team (this team: onto its
    // active roster). False when either team is missing.
    bool promote_player(PLAYER* player, int32_t target_team_id);
    // A member of this team's international complex goes to the target (null:
    // the lowest affiliate), or without affiliates to the roster list. False
    // when he is not in the complex or no list took him.
    bool promote_from_international_complex(PLAYER* player, TEAM* target);
    // Onto the roster list and the active roster unless he is on them; he
    // becomes this team's. False for a null player or a full roster list.
    bool add_player_to_active_roster(PLAYER* player);
    // The last of the sorted affiliates; null without affiliates.
    TEAM* get_lowest_affiliate() const;

    // ---- Disabled lists, rehab assignments and injury replacements
    // (transactions/disabled_list.cpp, transactions/disabled_list_moves.cpp).
    // The short list (the league's dl_minimum_days, dated back to the
    // injury) or the 60-day list, which also takes him off the 40-man
    // roster. False, with nothing changed, when he is listed already or the
    // list, the 40-man roster or the roster list has no room for him.
    bool place_on_disabled_list(PLAYER* player, bool sixty_day);
    // From the short list to the 60-day list (an affiliate passes it to its
    // parent); nothing changes when the 60-day list has no room for him.
    void transfer_to_60_day_dl(PLAYER* player);
    // Off this team's disabled list; after a long injury, with the computer
    // in charge and unless no_rehab, on to a rehab assignment. False when he
    // is not on this team's list.
    bool activate_from_disabled_list(PLAYER* player, bool no_rehab);
    // Onto the active roster of the highest affiliate in season with room,
    // for the rehab days. False when no affiliate took him.
    bool send_on_rehab_assignment(PLAYER* player);
    // After an activation the roster screens put him back with his own team
    // or with another of the organisation. False for a null player or no
    // such team.
    static bool return_from_dl_to_team(PLAYER* player, int32_t team_id);
    // Uses one injury-replacement spot (playoff_additions) to make a player
    // playoff-eligible: position 2..10 or a pitcher's role 11..13. Nothing
    // changes when nobody qualifies.
    void add_injury_replacement(int32_t position);
    // The computer's disabled-list pass over the working list (an affiliate
    // builds its roster list first): healed players activated, career-ending
    // injuries released, long injuries placed on the list.
    void ai_manage_disabled_list();
    // Whether the computer handles this team's disabled-list moves (the
    // override, the parent's minor-league rights, the human manager's
    // roster-moves setting).
    bool computer_handles_dl_moves() const;
    // ---- The owner's approval of contract money (owner_approval.cpp) --------
    // Whether the owner approves the money of the offer: a computer team
    // pays no more than twice the player's worth nor 35 % of a cap, and the
    // offer fits this season's and next season's budget and the cap.
    bool owner_approves_offer(const class CONTRACT_OFFER* offer) const;
    // The same for a contract that is not yet an offer, as a free-agent
    // offer of its terms made today.
    bool owner_approves_contract(const class PLAYER_CONTRACT* contract) const;
    // False when the major-league contract pays on average more than twice
    // what its player asks of the team (valued in the team's league alone).
    bool offer_within_player_worth(const class PLAYER_CONTRACT* contract) const;
    // False when the offer's second-year salary does not fit next season's
    // projected budget; the shortfall (when given) is then written.
    bool second_year_fits_budget(const class CONTRACT_OFFER* offer, int32_t* shortfall = nullptr) const;
    // The misc expenses next to the payroll: staff, scouting, development and
    // draft money by the switches that make them cost.
    int32_t compute_misc_expenses() const;
    // False when the team's international spending last year over the
    // league's cap forbids a signing bonus this high for the player.
    bool may_pay_international_bonus(int32_t bonus, int32_t player_id) const;

    // ---- Colours (team_colours.cpp) ---------------------------------------------
    // The team colours as stored. The uniform getters store the default they
    // fall back to when their colour is not set (0).
    uint32_t get_background_color() const { return background_color_id; }
    uint32_t get_third_color() const { return third_color_id; }
    uint32_t get_text_color() const { return text_color_id; }
    uint32_t get_ballcaps_main_color();
    uint32_t get_ballcaps_visor_color();
    uint32_t get_jersey_main_color();
    uint32_t get_jersey_away_color();
    uint32_t get_jersey_secondary_color();
    uint32_t get_jersey_pin_stripes_color();
    // Every colour becomes its getter's value with an opaque alpha byte.
    void make_colors_opaque();
    // Whether the three team colours still hold the never-chosen 1, 2, 0.
    bool has_default_colors() const;

    // ---- Logo (team_colours.cpp) ----------------------------------------------
    // Reads the logo picture of the picture folder into the logo cache, or,
    // with create set and no picture, has one found or painted; then the
    // 150 x 150 logo is loaded into the cache. Nothing for a deleted team.
    void create_logo(const FOLDER* picture_folder, bool create);
    // The cached logo of that size, or null.
    IMAGE* get_logo_image(int32_t width, int32_t height);
    // Puts an image into the logo cache (which then owns it), deleting a
    // cached image of the same size first. False for a null or empty image.
    bool drop_logo_cache_entry(IMAGE* image);

    // ---- Picture file names (team_pictures.cpp) ------------------------------
    // "name_nickname", "caps_logo_name_nickname", "jerseys_logo_..." with
    // "." dropped, blanks as "_", the characters no file name may hold as
    // "_", and all in lower case; ".png" added when asked.
    void get_logo_file_name(KELM_STRING* out, bool with_extension) const;
    void get_cap_logo_file_name(KELM_STRING* out, bool with_extension) const;
    void get_jersey_logo_file_name(KELM_STRING* out, bool with_extension) const;
    // "caps_[name]_nickname[_away].png" and the same with "jerseys_".
    void get_cap_file_name(KELM_STRING* out, bool without_name, bool away) const;
    void get_jersey_file_name(KELM_STRING* out, bool without_name, bool away) const;
    void set_cap_template(int16_t index, bool away);
    int16_t get_cap_template(bool away) const;
    void set_jersey_template(int16_t index, bool away);
    int16_t get_jersey_template(bool away) const;
    // The first PNG of the folder whose name starts with the team's cap
    // (jersey) logo name; its name in found_name and up to four colours
    // read from its "_" parts (RRRGGGBBB or RRGGBB) into colors, whose
    // entries without a colour keep their values. False when none.
    bool find_uniform_logo_file(const FOLDER* folder, bool jersey, KELM_STRING* found_name,
                                uint32_t colors[4]) const;
    // Puts the team's cap (jersey) logo print into the league's ballcaps
    // (jerseys) folder, found there or in the source folder, and reads it
    // into image; the colours its name carries become the team's cap
    // (jersey) colours. False when no print is found, the copy fails or the
    // print cannot be read; the colours then stay as they were.
    bool build_cap_image(IMAGE* image);
    bool build_jersey_image(IMAGE* image);

    // ---- Scouting budget and draft board (team_scouting_budget.cpp) ------------
    // The scouting budget and its split over the four areas from the team's
    // focus, seeds and free budget, within the league's limits.
    void init_budget();

    // ---- Payroll and budget (team_payroll.cpp, team_budget.cpp). Pure sums
    // over the organisation, the database's offers and the league's rules;
    // each call walks its own list, so a caller walking player_list is safe.
    // The season salaries of the players (no list: the organisation); in
    // the offseason before the renewals the next season's projection. With
    // count_offers the open free-agent offers' first-year salaries join in;
    // with minor_discount a minimum-salary major leaguer in the minors
    // counts 16.5 %.
    int32_t compute_player_payroll(bool count_offers = false, bool minor_discount = false,
                                   const PTRARRAY* list = nullptr) const;
    // The yearly salaries of the staff and of the affiliates' staff (0
    // unless coaches or scouts are in use; the owner is never paid).
    int32_t compute_staff_payroll() const;
    // The team's open free-agent offers (the player's best one, or one he
    // has not answered while no other team's is his best): their first-year
    // salaries, and their signing bonuses with every unit of international
    // amateur bonus above the league's cap counted twice; the bonuses to
    // international amateurs alone, untaxed.
    int32_t compute_offered_salaries() const;
    int32_t compute_offered_bonuses() const;
    int32_t compute_pending_international_bonuses() const;
    // The rounded mean current salary of the organisation's major leaguers.
    int32_t compute_average_salary() const;
    // The season's books: cash plus revenues minus expenses and budgets.
    int32_t compute_season_balance() const;
    int32_t compute_last_season_balance() const;
    // The budget left this season after what is spent and what the players
    // (and with count_offers the open offers) and the staff are still owed.
    int32_t compute_free_budget(const PTRARRAY* list = nullptr, bool count_offers = true) const;
    // The money free for next season's salaries (projected: from the
    // expected budget).
    int32_t compute_future_budget_room(bool projected) const;
    int32_t project_season_end_balance() const;
    int32_t project_next_budget() const;
    // Money left for one more contract, an extension (of the player, when
    // given) or a free agent's: never below 0, never above the cap room.
    int32_t compute_room_for_contract(bool extension, const PLAYER* player = nullptr) const;
    // Round 0 puts the player on every round's list (1..round_count) he is
    // not on yet, at the first free slot.
    static void set_draft_list_entry(PTRARRAY* board, int32_t player_id, int32_t round, int32_t slot,
                                     int32_t round_count);
    static void swap_draft_list_players(PTRARRAY* board, int32_t player_a, int32_t player_b, int32_t round);
    static DRAFT_LIST* find_draft_list_entry(const PTRARRAY* board, int32_t round, int32_t slot);
    static void remove_player_from_draft_lists(PTRARRAY* board, int32_t player_id);
    static void clear_draft_list_slot(PTRARRAY* board, int32_t round, int32_t slot);
    static void copy_draft_list_round(PTRARRAY* board, int32_t from_round, int32_t to_round);
    // Renumbers the round's slots 1, 2, 3 ... keeping their order.
    static void compact_draft_list_round(PTRARRAY* board, int32_t round);
    static bool draft_list_has_slot_from(const PTRARRAY* board, int32_t round, int32_t slot);
    // Round 0 empties the whole board.
    void clear_draft_list_round(int32_t round);
    // Deletes the team's scouting reports, and those of a parent team no
    // human runs.
    void clear_scouting_reports();
    // Whether the team's sub-league plays with the designated hitter.
    bool uses_dh() const;

    // ---- Split records (team_split_record.cpp) ----------------------------------
    // Zeroes the record, then counts the played, not deleted games of the
    // world's schedule of this team's league and of that game type in which
    // the team took part, by split kind (SPLIT_KIND), against the opponent
    // only when one is given (0 = any). date serves SPLIT_UP_TO_DATE, which
    // counts nothing without one. A game the team did not win is a loss.
    // Returns wins + losses.
    int32_t calc_split_record(WIN_LOSS_RECORD* record, int16_t game_type, int32_t split_kind,
                              int32_t opponent_id = 0, const CALENDAR_DATE* date = nullptr) const;
    // The record of the team's most recent regular-season games of its
    // league, newest first, at most one schedule's length.
    void calc_recent_season_record(WIN_LOSS_RECORD* record) const;
    // The parent team in the database (null: the current one); null for a
    // top-level team or a parent id that names no team.
    TEAM* get_parent_team(const class DATABASE* database = nullptr) const;
    // playoff_sort_key = last season's pct in thousandths (rounded), or the
    // current standing's when the team has no history.
    void update_last_season_pct();
    // Of the last history season: 2 won the playoffs, 1 made them, else 0.
    int32_t get_last_season_result() const;

    // ---- Player statistic lists (team_stat_lists.cpp). Codes 501-538
    // batting, 601-670 pitching, 701-720 fielding; each list is emptied
    // first and sorted best first (compare_statistic).
    // The team's players of a season (year 0: the league's season year, its
    // active players only) with a line for the code. filter (may be null)
    // serves batting codes, position fielding codes. mode 0 qualified
    // players, 1 rookies (batting, fielding) or relievers' qualification
    // (pitching), 2 rookie pitchers and no rate qualification, 3 every
    // pitcher. Each listed player's aggregate cache holds his line.
    void list_players_with_stats(PTRARRAY* list, int32_t code, const PLAYER_FILTER* filter,
                                 int32_t position, int32_t mode, int32_t year);
    // Every player who ever played for the team, by his totals for it.
    void list_all_time_players_with_stats(PTRARRAY* list, int32_t code);
    // Single seasons with the team as owned PLAYER_LEAGUE_LEADER entries
    // (player_id, year, amount); batting and pitching codes only.
    void list_best_seasons(PTRARRAY* list, int32_t code);

    // ---- Team values of the rankings (team_defence_values.cpp,
    // team_roster_strength.cpp).
    // 1 - (reached on errors + hits - home runs) / (batters faced - hit
    // batsmen - walks - strikeouts - home runs) from the season lines; 0
    // when the divisor is below 1.
    double calc_defensive_efficiency() const;
    // The zone ratings for the team of every player who played for it in
    // the current year, summed.
    double sum_player_fielding_value() const;
    // The roster's strength, higher is stronger: kind 0 the current roster,
    // 1 the farm system, 2 the current roster plus half the farm system.
    // Each active roster's values are computed anew; a place per position,
    // rotation size - 1 starters, four relievers and a closer count in full,
    // everyone else at half.
    double calc_roster_strength(int32_t kind, int32_t selector) const;

    // ---- The general managers' roster-fit tests and trade strength
    // (contracts/team_roster_fit.cpp, contracts/team_trade_strength.cpp).
    // Would the candidate be on the ideal active roster of the working list
    // (rebuild_organization: the organisation list first), the candidate
    // judged as a waiver claim when waiver_context is set; false for none.
    // Leaves the working list as it found or rebuilt it.
    // For a run of candidates from outside the organisation, fit keeps the
    // organisation's own side of the test between them (see
    // ORGANIZATION_FIT); without one it is worked out afresh.
    bool would_make_roster(PLAYER* candidate, bool rebuild_organization, bool waiver_context,
                           ORGANIZATION_FIT* fit = nullptr);
    // Would the candidate be among the organisation's 40-man selection; true
    // for an empty organisation. Leaves the organisation as player_list.
    // For a run of candidates from outside the organisation, fit keeps the
    // organisation's own side between them (see FORTY_MAN_FIT).
    bool would_make_40_man_roster(PLAYER* candidate, FORTY_MAN_FIT* fit = nullptr);
    // How strong the team would be with the pool (PLAYER references): mode
    // 0 now, 1 in the coming years, 2 its potential, scaled to a 25-man
    // roster. Mode 2 writes each pool player's potential score into his
    // scouted talent value.
    int32_t calc_team_strength(const PTRARRAY* pool, int32_t mode);
    // Each position's grade against the league's average, -3 to 3, by
    // position code (2..9 the fielders, 11 rotation, 12 bullpen, 13
    // closer; the others 0). Leaves the active roster as player_list.
    // kept: the trade talks' kept starter grades, asked for the staff in
    // place of working each out afresh (none: every grade afresh).
    void grade_positions(int32_t (&grades)[TEAM_POSITION_GRADES], TRADE_TALK_GRADES* kept = nullptr);

    // ---- Season score and owner's mood (team_performance.cpp).
    // The season score: at least 1, no upper bound; 0 when the team's league
    // is not found. Early in the season last season's share blends in.
    int32_t calc_performance_score() const;
    // The owner's mood, 1 to 100: the season score (lifted for a rebuilding
    // team) bent by the owner's patience; without an owner the lifted score.
    int32_t calc_adjusted_performance_score() const;
    // The team's season goes on: always outside the playoffs and for an
    // affiliate; in the playoffs only while the team has an unfinished
    // series of the current round (team_performance.cpp).
    bool is_still_in_season() const;
    // Whether the team may make roster moves now: always outside the
    // playoffs, for an affiliate and for a team out of them; in them, only
    // before the first game of its current series or once it is finished.
    bool may_change_playoff_roster() const;

    // The active (or playoff) roster's worth, each player's values computed
    // anew: per position from catcher to designated hitter the best in full
    // and the others at half; of the pitchers, by value, the best
    // rotation_size - 1 (at least 1) starters, four relievers and one closer
    // in full and the rest at half. Leaves the active list as player_list
    // (team_roster_value.cpp).
    int32_t calc_active_roster_value();
    // ---- Team focus and age profile (team_focus.cpp)
    // Reviews a computer team's focus (win now, neutral, rebuilding) by its
    // race and age and announces a change; the daily review waits for a
    // third of the season and keeps to one change a season, a forced one
    // (the season's end) does not.
    void update_team_focus(bool forced);
    // The mean age (with the fraction since the birthday) of the active
    // roster and the 60-day list, which it leaves as player_list; 0 when
    // both are empty.
    double calc_average_age();
    // More than two of the seven best players of player_list (by overall
    // value, as the caller left it) are older than 33.
    bool has_veteran_core();

    // ---- Computer roster decisions and daily team steps (team_daily_steps.cpp,
    // transactions/team_rehab.cpp, contracts/team_gm_daily.cpp)
    // The computer's roster management of the team and, through it, of its
    // affiliates: restricted (non-zero) honours the human manager's
    // delegation; only_when_needed rebuilds the active roster only after a
    // signing or on opening day; even_if_eliminated runs the roster steps
    // after the team's season is over (transactions/computer_roster.cpp).
    void ai_manage_roster(int32_t restricted, bool only_when_needed, bool even_if_eliminated);
    // During the season the active and 40-man players of a top team hold a
    // valid major-league contract: a clause contract becomes major (its
    // salary charged pro rata), any other is replaced by the league's
    // default; not on the league's start date
    // (contracts/team_contract_steps.cpp).
    void enforce_major_league_contracts();
    // "Player Transaction News" to the human manager of an affiliate with
    // the players it received and lost; both lists are emptied. Nothing is
    // sent, and the lists are kept, when the manager does not exist
    // (mail/roster_moves_news.cpp).
    void compose_transaction_news();
    // Throws the active roster away and builds it again from the
    // organisation (working list), position by position within the league's
    // roster setup and foreign-player limits; an affiliate copies its
    // healthy roster-list players up to its limit
    // (transactions/active_roster_selection.cpp).
    void select_active_roster(bool unrestricted);
    // Rebuilds a top team's 40-man roster from its active roster, its short
    // disabled list and the organisation's best protected players; those
    // who lose their place are designated or noted. Reads the marks the
    // active-roster run set at its start (transactions/roster_follow_ups.cpp).
    void manage_40_man_roster();
    // The cheapest weak player of the player's best position on the active
    // roster (else such a middle reliever) gives up his place: his active
    // slot goes to the player when the player was active or on the disabled
    // list before the run, else it is emptied, and without active_only his
    // 40-man slots go to the player. Returns the replaced player, null when
    // nobody qualifies.
    PLAYER* swap_into_roster(PLAYER* player, bool active_only);
    // Chooses the playoff roster from the playoff-eligible organisation
    // players by the league's roster setup, as the active roster is chosen.
    void select_playoff_roster();
    // The working player_list becomes the organisation's playoff-eligible
    // players, without those listed as injured whose injury or listed days
    // still run.
    void build_playoff_eligible_list();
    // The player is not foreign in the league, or its limits leave room
    // beside the foreign pitchers and hitters already taken.
    bool may_add_foreign_player(const LEAGUE* league, const PLAYER* player, int32_t foreign_pitchers,
                                int32_t foreign_hitters) const;
    // Some organisation player carries the just-signed mark.
    bool has_just_signed_player();
    // Stealing and running strategies of the team's own players from their
    // speed.
    void set_player_running_strategies();
    // Every organisation player's strategy overrides back to none (a new
    // general manager starts from the players' own tendencies).
    void clear_player_strategy_overrides();
    // A top team's daily clocks over its organisation: roster flags, service
    // days and option years, waiver, designation and rehab counters, with
    // the players whose rehab assignment ends back on its active roster and
    // a roster run by the computer when anything changed
    // (transactions/team_rehab.cpp).
    void update_player_roster_days();
    // The daily weighing of each player's playing time against what he
    // expects, with its morale, complaints and requests
    // (contracts/team_gm_daily.cpp).
    void process_player_satisfaction();
    // ---- The trading block and the trade pickers
    // (transactions/trading_block.cpp)
    // A computer-run top club of a league with trading puts the players in
    // the last year of their contracts, free to leave and too dear to keep,
    // on the block, with a news line each.
    void ai_put_players_on_trading_block();
    // A computer-run top club takes everyone off the block, with a news
    // line each, whether or not its league trades.
    void clear_trading_block();
    // Pickers on the working list (player_list) as the caller filled it, by
    // position code (2..9 a position, 10 any non-pitcher, 11 a pitcher graded
    // a starter, 12 and 13 one who is not). The best at the position (for
    // 11 and 12 the first, second or third by a draw) and a depth player
    // (the second, for 11 and 12 the third or fourth, aged 25 or more); both
    // sort the list by overall value. Null when too few match.
    PLAYER* pick_player_at_position(int32_t code);
    PLAYER* pick_depth_player_at_position(int32_t code);
    // A random prospect under 25 of the grade band (1: 70 and up, 2: 50-69,
    // 3: 35-49, 4: 22-34), falling to lower bands while one is empty; null
    // when band 4 is empty too. Writes each prospect's grade into his
    // rank_value.
    PLAYER* pick_random_prospect_by_band(int32_t band);
    // A random player of the list on the trading block; null when none.
    PLAYER* pick_random_trading_block_player();
    // ---- Positional strength (transactions/positional_strength.cpp)
    // The strength at a position code (as the pickers, but 12 and 13 by
    // role): mode 0 the current players (the active list and the disabled
    // players due back soon), 1 the prospects of the organisation, 2 both
    // (prospects at half weight). Leaves player_list filled and sorted.
    double calc_positional_strength(int32_t mode, int32_t code);
    // The player who leads the position in the mode's list; for 12 and 13
    // without one the best reliever. Null when none.
    PLAYER* find_best_at_position(int32_t mode, int32_t code);
    // Both of the above at each of the codes, mode 1 the prospects and any
    // other the current players, the working list built once for the codes
    // that rank alike: strengths[i] and, unless best is null, best[i] for
    // codes[i]. With relievers_once a short bullpen is filled only from
    // pitchers not counted yet (a reliever counts once), as the team's own
    // strength overview ranks it; without, a reliever counted is added again.
    void calc_positional_strengths(int32_t mode, const int32_t* codes, int32_t count, double* strengths,
                                   PLAYER** best, bool relievers_once = false);
    // The computer's waiver decisions (contracts/waiver_decisions.cpp) and
    // the trimming (contracts/organization_trimming.cpp) act for a top team
    // whose moves the computer makes: not held by prevent_any_moves (unless
    // the user's override is raised), not replaying historical transactions,
    // and computer-run or a human's whose transactions the computer makes.
    bool computer_decides_waivers() const;
    // The computer's daily claims on players of the league's waiver list
    // that its roster wants or that are young and well above the league's
    // reference talent for their position; true when a claim stands.
    bool ai_claim_waiver_players();
    // From the league's waiver-claim step: the claimed players of the team
    // on revocable waivers that are still worth keeping come back off
    // waivers (a human claimant hears of it); true when one came back.
    bool ai_pull_back_claimed_players();
    // The computer's trimming of the organisation's lowest level (its last
    // affiliate, else its reserve): the players beyond its limits, the long
    // suspended and those neither promising, good nor paid enough to keep are
    // released; true when anyone was released.
    bool ai_trim_organization();
    // Frees the organisation's players on a minor-league contract whose
    // clause entitles them to leave, exactly 30 days after the league's
    // start in the regular season; true when one left.
    bool grant_contract_clause_free_agency();
    // True when the team would offer the manager a job.
    bool is_job_available_to_manager(const class HUMAN_MANAGER* manager) const;
    // The manager takes the team over: the posts he takes are cleared, the
    // two are bound, he is welcomed and the organisation scouts afresh.
    void set_human_manager(class HUMAN_MANAGER* manager);
    // The computer's daily look at the free-agent market in season
    // (free_agent_signing_season.cpp): the affiliates shop first (the last
    // level first); then, when the team is short, has a hole or sees a clear
    // upgrade, it goes after the free agents who make its ideal roster:
    // signed at once without finances or on a minor-league deal, else
    // offered a contract. exclude_injured leaves the long injured out of
    // the counts. True when the team or an affiliate signed someone.
    bool ai_sign_free_agents(int32_t exclude_injured);
    // The ideal active roster of the players of player_list (their scouted
    // values as left) counted by slot code 0..14 (1 pitcher, 2..9 the
    // fielders, 10 designated hitter, 11 starter, 12 reliever, 13 and 14 the
    // infield and outfield bench) into counts (15 entries).
    void count_active_roster_by_position(int32_t* counts, bool exclude_injured);
    // The computer's look at what the roster lacks before it is repaired
    // (contracts/team_needs.cpp): true when a place grades below the
    // league's (grade_positions). The working list stays as it was.
    bool assess_roster_needs();
    // The computer's signing of free agents for its ideal active roster
    // outside the regular season (free_agent_signing_ideal_roster.cpp):
    // offers the owner approves, or signings at once without finances. True
    // when someone was signed at once.
    bool ai_sign_roster_free_agents();
    // False when an expensive signing of the (position) player would only
    // replace a comparable star of the lineup; average_salary 0 takes his
    // current salary.
    bool signing_improves_lineup(PLAYER* player, int32_t average_salary);
    // The computer's minor-league depth (team/minor_league_signings.cpp):
    // the ideal roster, by talent, of the organisation's players off the
    // active roster and the young free agents who would take a minor-league
    // deal; the free agents who make it are signed or get an offer. True
    // when one was signed outright.
    bool ai_sign_minor_league_free_agents();
    // The computer's daily bids for the international amateurs of the
    // league's free-agent list, under the league's yearly cap
    // (team/international_amateurs.cpp). True when it had candidates.
    bool ai_bid_for_international_amateurs();
    // The daily staff step of a computer-run team
    // (transactions/computer_staff_moves.cpp): in the regular season, after
    // a loss, the owner may fire a human general manager and the computer
    // fires a general manager, manager, hitting or pitching coach of a team
    // playing badly; then open jobs get offers to the league's available
    // coaches. The yearly review above is another operation.
    void review_staff_daily();
    void make_coach_offers();
    // The day's single draw for a find from outside the league: a player
    // created at random, signed (computer team) or offered (human team).
    // True when a player was created. A caller that asks every club of a
    // league in one pass keeps the rounded average of affiliates per club in
    // kept: the first club that needs it works it out for its league (null:
    // worked out afresh).
    bool sign_international_amateur(KEPT_AFFILIATE_AVERAGE* kept = nullptr);
    bool sign_independent_league_player();
    // Today's signings of the team's unsigned draft picks.
    void sign_draft_picks();
    // Empties unsigned_draft_picks.
    void clear_draft_pick_list();

    // ---- Pending decisions: computer control, DFA, working lists
    // (team_transactions.cpp, team_dfa.cpp, team_lists.cpp)
    // Whether the computer may take a decision of the kind (0 roster moves,
    // 1 lineups, 2 minor-league signings, 3 transactions, 4 trades, 5 minor
    // lineups, 6 minor promotions) for the team. skip_history_check leaves
    // out the replay of recorded historical transactions.
    bool ai_may_manage(int32_t kind, bool skip_history_check = false) const;
    // The computer fills and submits the team's expansion protection list;
    // draft_page_flag marks the list handed in.
    void ai_make_protection_list();
    // Onto the organisation's roster list alone for the DFA period; nothing changes without room there.
    void designate_for_assignment(PLAYER* player);
    // The filled slots of one roster list (TEAM_ROSTER); 0 for no such list.
    int32_t count_roster(int32_t list) const;
    // Players on the playoff roster list.
    int32_t count_playoff_roster() const;
    // The working player_list becomes the players of the 60-day DL list.
    void build_60_day_dl_list();
    // Releases (with their texts) the players of the roster list whose
    // designation for assignment ran out and whom no team claimed, when the
    // computer decides the team's waivers; true when one was released.
    bool release_expired_dfa_players();
    // Offers every player of the organisation (without the international
    // complex) who may leave as a minor-league free agent a one-year
    // minor-league extension from this team: no signed extension, his
    // professional years less his 40-man or his major-league years at the
    // league's minor-league free-agency minimum, not on a major-league
    // contract, and no open extension offer of this team already. The
    // count of offers made; 0 in a league without minor-league free agency.
    int32_t offer_minor_league_extensions();

    // ---- Season steps of the league events (team_season_steps.cpp,
    // contracts/team_contract_steps.cpp, transactions/team_assignments.cpp)
    // The working player_list becomes the organisation: the team's roster
    // list and those of its existing affiliates, in slot order.
    void build_organization_list();
    // A contract option decided (by the player or by the team): executing
    // keeps the option year, voiding ends the contract with this season.
    void execute_option_year(class PLAYER* player, bool by_player);
    void void_option_year(class PLAYER* player, bool by_player);
    // At the season's rollover the playoff roster is emptied, the
    // injury-replacement spots go and no organisation player stays
    // playoff-eligible.
    void reset_playoff_eligibility();
    // At the season's rollover the players the league's foreigner rules no
    // longer allow on the team are released.
    void release_foreigner_rule_violators();
    // The upkeep of the international complex (team/international_amateurs.cpp):
    // the members old or good enough are promoted to the reserve roster or
    // the lowest affiliate, and unless skip_trimming the oldest go until it
    // holds no more than the computer keeps.
    void manage_international_complex(bool skip_trimming);
    // At spring training the 40-man players who ended the season at an
    // affiliate come back to this team's active roster with the move texts;
    // one who has no team loses his places. Nothing without affiliates, and
    // nobody leaves an affiliate for a roster list without room for him
    // (transactions/team_assignments.cpp).
    void recall_40_man_players();
    // The playoff roster anew from the active roster: its playoff-eligible
    // players in roster order up to the league's active limit; the others
    // stay active but leave every lineup, depth-chart and pitching slot.
    // False when nobody was placed (transactions/playoff_roster.cpp).
    bool build_playoff_roster_from_active();
    // ---- The minor-league levels of an organisation
    // (transactions/minor_league_distribution.cpp)
    // Spreads the players of every affiliate's roster list over the
    // affiliates again (moving them freely), then runs each affiliate's
    // roster management.
    void manage_minor_league_system(int32_t restricted);
    // Places the players of the pool on the affiliates, the better and
    // older higher up, and releases the surplus; full lets players leave
    // their current level. Without an affiliate nothing happens; otherwise
    // the pool is consumed: it is empty afterwards and each of its players
    // of the organisation is on an affiliate's roster list, released, or
    // (on the top team's active roster, disabled list or on waivers) left
    // where he was.
    void distribute_minor_leaguers(PTRARRAY* pool, bool full);
    // The computer's contract-extension offers (computer-run teams only).
    // The computer general manager's extension offers to players whose
    // contracts end: with pending_free_agents every free agent to be at once,
    // with organization the arbitration cases of the whole organisation
    // (offered directly), else the active roster's candidates by chance
    // (offered when the owner approves). False when the computer may not act
    // for the organisation or its league has no financials.
    bool ai_offer_contract_extensions(bool pending_free_agents, bool organization);

    // ---- Ghost players (contracts/team_ghost_players.cpp): a minor-league
    // club whose parent league allows incomplete rosters completes its game
    // roster for one game with players made for it.
    // Builds the game roster again, makes one ghost for each place of the
    // league's roster targets the roster leaves open, signs him to this team
    // and fills the empty rotation, bullpen and depth-chart places.
    void add_ghost_players();
    // Takes every ghost of the game roster off the team's lists and deletes
    // him from the database; nobody else is touched.
    void remove_ghost_players();
    // The same for one ghost, on the game roster or not; a player who is no
    // ghost is left alone.
    void remove_ghost_player(PLAYER* player);

    // ---- Playoff rosters, morale, links (transactions/playoff_roster.cpp,
    // team_morale_events.cpp, team_links.cpp)
    // Kind 8 (reaching the playoffs) earns a top team's human manager his
    // achievement. With the world's morale system on, every player of the
    // roster list then receives the morale event of the kind; one whose
    // morale falls below 30 from above it (else below 10 from above it)
    // offers the unhappy (angry) storyline.
    void apply_morale_event_to_roster(int32_t kind);
    // After a game: one more game, won or lost, in each staff member's and
    // the human manager's season entry, and the human manager's career-win
    // achievements.
    void check_manager_milestones(bool won);
    // The team's player payroll of the season.
    int64_t calc_payroll() const;
    // The working player_list becomes the players of the roster list.
    void build_roster_list();
    // Appends the existing players of the whole roster list, in slot order,
    // as append_roster_players does.
    void append_all_roster_players(PTRARRAY& list) const;

    // ---- Roster lists and roster queries (team_roster_queries.cpp). The
    // builders empty player_list and fill it with the existing players of the
    // list in slot order; only build_game_roster fills game_roster_list. The
    // active, playoff and game builders clear each listed player's lineup_mark.
    // The league uses this team's playoff roster in place of its active one:
    // playoff rosters on, no parent league, an expanded limit and an active
    // limit above 0, not yet offseason, and the team in a current series.
    bool uses_playoff_roster() const;
    // The team's league, or its parent league when it has one; null for none.
    class LEAGUE* get_rules_league() const;
    void build_reserve_list();
    void build_active_list(bool active_only);
    void build_playoff_list();
    void build_game_roster();
    void build_40_man_list();
    void build_international_complex_list();
    // The roster list, then each existing affiliate's roster list in slot
    // order, then (when asked) the team's own international complex.
    void build_organization_list(bool with_international);
    // The roster lists of the existing affiliates, not the team's own.
    void build_affiliates_list();
    // Working-list players at that position; a pitcher counts by his role.
    int32_t count_listed_by_position(int32_t code) const;
    int32_t count_active_roster() const;
    int32_t count_40_man_roster() const;
    int32_t count_international_complex() const;
    // With only_unflagged, the existing players whose own 60-day flag is clear.
    int32_t count_60_day_dl(bool only_unflagged) const;
    // Roster-list ids that are neither active nor on an organisation 60-day
    // list; counted by id.
    int32_t count_reserve_roster() const;
    // Organisation players (without the complex) protected from the draft.
    int32_t count_protected_players();
    // Whether the player would fill a need of the team's roster
    // (contracts/team_needs.cpp): the team's grade at his place (his
    // position, a pitcher's by role) is below the league's. The working
    // list stays as it was.
    bool player_fills_need(const PLAYER* player, int32_t kind, int32_t option);
    // The one way a player joins the organisation (team_signing.cpp): the
    // international complex, an affiliate with room, or this team's lists;
    // the contract (null: he keeps his own) for first_season (0: the
    // league's), the former club's compensation and the signing marks.
    // False for a null player or when no list had room.
    bool sign_player(PLAYER* player, const PLAYER_CONTRACT* contract = nullptr, int32_t first_season = 0,
                     bool force_roster = false, bool ignore_active_limit = false, bool keep_at_team = false,
                     bool quiet = false);
    // Puts the player on the roster list (and the active list where the
    // league keeps no reserve roster) and makes him the team's; a slot that
    // already holds him serves. False when no list took him.
    bool add_player_to_roster_lists(PLAYER* player);
    // Lets the player go (transactions/team_release.cpp): the organisation
    // pays what is still owed, a released Rule 5 pick goes back to the club
    // he was taken from; with write_texts the transaction lines and the
    // league's record (the history and digest lines are always written).
    void release_player(PLAYER* player, bool write_texts);
    // Enters the team's claim on a player on waivers
    // (transactions/waiver_claims.cpp): true when the claim stands for this
    // team now (or already did); false when it was refused or the claim
    // ended the waiver.
    bool claim_player_off_waivers(PLAYER* player);
    // Creates and signs new players for what the roster lacks against the
    // league's roster targets, then lets the computer manage the roster
    // (team_roster_holes.cpp). mode 1: called after the draft.
    void fill_roster_holes(int32_t mode);
    // A generated staff for the team: manager, the top team's bench coach,
    // general manager, trainer and scouting director, and the hitting and
    // pitching coaches. An affiliate's manager and a general manager are
    // hired only with with_all_coaches, and then three times in four (the
    // coach is made either way). Filled posts stay as they are.
    void hire_generated_coach(bool with_all_coaches);
    // A new owner for the club; the old one retires and leaves the database's
    // people (transactions/team_staff_moves.cpp).
    void create_new_owner();
    // The nine colours of the real club whose full name (with the nickname,
    // letter case too) is this team's; a team no row names keeps its own
    // (known_team_colors.cpp).
    void apply_known_team_colors();
    // For a club never coloured, a background from the colour words of its
    // nickname and a text colour to match; then, for every club, a logo
    // file or a generated logo, the uniform colours and the cap and jersey
    // pictures (team_looks.cpp). Works on current_database.
    void choose_colors_from_name();
    // A jersey texture and the cap and jersey colours from the club's
    // colours; a uniform colour already set is kept.
    void choose_uniform_colors();
    // The club's sub-league index in its league's history entry of the
    // year; -1 when the entry does not list it.
    int32_t get_sub_league_of_year(int32_t year) const;
    // The fans' interest with its modifier, 1 to 100.
    int32_t get_fan_interest() const;
    bool is_on_active_roster(int32_t player_id) const;
    bool is_on_playoff_roster(int32_t player_id) const;
    bool is_on_40_man_roster(int32_t player_id) const;
    bool is_in_international_complex(int32_t player_id) const;
    // This team's 60-day list, or unless own_only that of any affiliate
    // (and theirs, down the tree).
    bool is_on_60_day_dl(int32_t player_id, bool own_only) const;
    // The one disabled list holds the short and the 60-day players alike
    // (is_on_dl60 tells them apart): these are the same lists by the names
    // the disabled-list moves use.
    bool is_on_disabled_list(int32_t player_id, bool own_only) const { return is_on_60_day_dl(player_id, own_only); }
    int32_t count_short_dl_players(bool short_only) const { return count_60_day_dl(short_only); }
    bool is_40_man_roster_full() const;
    bool is_active_roster_over_limit() const;

    // ---- The user's roster moves (transactions/roster_list_moves.cpp).

    // Least version: brings the organisation's lists in order before and
    // after a move; changes nothing until the roster upkeep is built.
    void tidy_roster_lists();
    // Off the 40-man roster only; his secondary flag goes off.
    void remove_from_40_man_roster(PLAYER* player);
    // Off the playoff roster and out of the lineups; the other lists keep him.
    void remove_from_playoff_roster(PLAYER* player);
    // Onto the playoff roster within the top league's active limit; a player
    // not yet playoff-eligible needs an injury-replacement spot. True when he
    // is on it afterwards.
    bool add_to_playoff_roster(PLAYER* player);
    // The team's not-interested list (contracts/not_interested_list.cpp):
    // marking appends the id once (false when it was already there);
    // removing takes out every cell holding it, the others keeping their
    // order.
    bool is_not_interested(int32_t player_id) const;
    bool add_not_interested(int32_t player_id);
    void remove_from_not_interested(int32_t player_id);
    void clear_not_interested();
    // Whether the team would take the player on at that salary
    // (contracts/trade_search.cpp): always in a league without finances,
    // else when its free budget covers the salary or he fills a need of its
    // roster.
    bool would_take_player(const class PLAYER* player, int32_t salary);
    // ---- Staff appointments within the organisation
    // (transactions/team_staff_appointments.cpp). Jobs as the staff
    // position texts number them (1 general manager .. 12 trainer). Each
    // move is a swap: the job's holder takes the person's former job, and a
    // person who holds no job at his team is not moved (false).

    // Whether the team has the job: the staff options of the world, and no
    // general manager, bench coach, trainer or scouting director below the
    // top level; no manager at a human-run affiliate, no general manager at
    // a human-run team; scouts never.
    bool staff_job_allowed(int32_t job) const;
    // Within this team; the person's task list is cleared.
    bool appoint_staff(int32_t person_id, int32_t job);
    // The affiliate's staff member takes the job here. Refused for an empty
    // slot or, without the commissioner's rights, when the holder will not
    // work for the affiliate; the holder's task list is cleared.
    bool promote_staff_from_affiliate(int32_t affiliate_slot, int32_t person_id, int32_t job);
    // This team's staff member takes the job at the other team. Refused
    // without that team or, without the commissioner's rights, when he is
    // not interested in a team of a lower level; his task list is cleared.
    bool assign_staff_to_affiliate(int32_t affiliate_id, int32_t person_id, int32_t job);

    // ---- Roster legality (team_roster_legality.cpp).
    // True with the message of the first broken rule; false when the roster
    // is legal or the league neither plays its season nor its playoffs.
    bool check_roster_legality(KELM_STRING* message);
    int32_t count_foreign_hitters_active() const;
    int32_t count_foreign_pitchers_active() const;
    int32_t count_foreign_hitters_playoff() const;
    int32_t count_foreign_pitchers_playoff() const;

    // ---- Pitching staff (team_pitching_staff.cpp). Groups: 1 the rotation
    // (slots 0-5), 2 the paired relief slots, 3 slots 6-7, 4 slots 8-11,
    // 5 slots 12-15, 6 slots 16-17, 7 slot 18.
    void clear_pitching_staff();
    void remove_from_pitching_roles(int32_t player_id);
    void clear_staff_group(int32_t group, int32_t player_id);
    void place_in_staff_group(int32_t group, int32_t player_id, int32_t index);
    void swap_staff_slots(int32_t from_group, int32_t from_index, int32_t to_group, int32_t to_index,
                          int32_t player_id);
    // 1 in the rotation, else by primary role: 2 emergency starter, 3 long,
    // 4 middle, 5 specialist or setup, 6 stopper or closer; 0 none.
    int32_t get_pitching_role(int32_t player_id) const;
    int32_t get_nth_pitcher_of_role(int32_t primary_role, int32_t n);
    // 0, 1 or 2: how close the team's race is.
    int32_t get_pennant_race_level() const;
    // Sets next_starter_slot for the next game; race_level -1 computes it.
    void pick_starting_pitcher(int32_t race_level);
    int32_t get_probable_starter(int32_t days_ahead);
    // The computer's full staff setup on the pitchers of player_list.
    void auto_set_pitching_staff();

    // ---- Lineups and depth charts (team_lineups.cpp).
    // target: a chart of 13 entries (null: the team's own of that kind).
    void auto_set_lineups(int32_t kind, bool keep_batting_positions, DEPTH_CHART_ENTRY* target = nullptr,
                          PLAYER* extra_player = nullptr);
    void auto_set_every_lineup();  // the four kinds of the team's own charts, as auto_set_lineups(kind, false)
    bool validate_lineups();
    bool build_batting_order(int32_t kind, bool blend_splits);
    bool is_lineup_starter(int32_t player_id, int32_t kind) const;
    static bool is_starter_in_chart(const DEPTH_CHART_ENTRY* chart, int32_t player_id);
    void clear_depth_chart(int32_t kind);
    void remove_starter_everywhere(int32_t player_id, int32_t kind);
    void remove_from_depth_chart(int32_t position, int32_t player_id, int32_t kind, bool all_substitutes);
    void set_depth_chart_place(int32_t kind, int32_t position, int32_t player_id, int32_t slot);
    void move_depth_chart_place(int32_t kind, int32_t target_position, int32_t target_slot,
                                int32_t source_position, int32_t player_id);
    void clear_batting_order(int32_t kind);
    void remove_from_batting_order(int32_t kind, int32_t player_id);
    void set_batting_order_spot(int32_t player_id, int32_t kind, int32_t spot);
    void swap_batting_order_spots(int32_t kind, int32_t player_id, int32_t spot);
    void set_batting_position(int32_t kind, int32_t position, int32_t player_id);
    void remove_from_seven_day_lineup(int32_t day, int32_t player_id);
    void set_seven_day_lineup_spot(int32_t day, int32_t player_id, int32_t spot);
    void swap_seven_day_lineup_spots(int32_t day, int32_t player_id, int32_t spot);
    void set_seven_day_batting_position(int32_t day, int32_t position, int32_t player_id);
    void remove_from_game_lineup(int32_t player_id);
    void set_game_lineup_spot(int32_t player_id, int32_t spot, bool keep_position);
    void swap_game_lineup_spots(int32_t player_id, int32_t spot);
    void set_game_lineup_position(int32_t position, int32_t player_id);
    bool is_in_game_lineup(int32_t player_id) const;
    // True when a spot of the game lineup is empty or, for the fielding
    // side, has no fielding position (0, or none past the designated
    // hitter); those spots of the fielding side lose their position, so
    // that the lineup view shows them open.
    bool clear_broken_lineup_spots(bool fielding);
    bool is_uniform_number_free(int32_t number, const PLAYER* player) const;
    void assign_free_uniform_number(PLAYER* player);

    // ---- The user's edits of the lineups, depth charts, pitching staff and
    // strategy (team_plan_edits.cpp). Each checks its arguments and changes
    // nothing on a bad one (false).
    // A depth-chart row read as nine slots: 0 the starter, then each
    // backup's player (1, 3, 5, 7) followed by his start frequency (2, 4, 6,
    // 8: the code in the low 16 bits, the second value in the high 16).
    // 0 outside the chart.
    int32_t get_depth_chart_slot(int32_t kind, int32_t row, int32_t slot) const;
    // The start frequency codes: 0 never, 1 if the starter is tired, 2-7,
    // 10, 15 and 20 every n-th game.
    static bool is_start_frequency(int32_t code);
    // The code of backup `which` (0..3) of the row; the second value stays.
    bool set_start_frequency(int32_t kind, int32_t row, int32_t which, int32_t code);
    // The copy buffers: paste is refused until something was copied.
    bool copy_lineup(int32_t kind);
    bool paste_lineup(int32_t kind);
    bool copy_depth_chart(int32_t kind);
    bool paste_depth_chart(int32_t kind);
    // The settings of the rotation and of the 7-day lineups: flags take 1
    // as on and anything else as off; the rotation size and the next
    // starter (1-based) 1..6, the rotation mode 0..2 (refused otherwise).
    enum PLAN_OPTION : int32_t {
        PLAN_ROTATION_SIZE,
        PLAN_ROTATION_MODE,
        PLAN_NEXT_STARTER,
        PLAN_ALLOW_SP_IN_RELIEF,
        PLAN_USE_SEVEN_DAY_LINEUPS,
        PLAN_SEVEN_DAY_ALLOW_ALTERNATIVE,
        PLAN_SEVEN_DAY_ALLOW_DEPTH_CHART,
        PLAN_SEVEN_DAY_SIT_TIRED_STARTER,
        PLAN_SEVEN_DAY_CLEAR_AFTER_USE,
    };
    bool set_plan_option(PLAN_OPTION option, int32_t value);
    // The lineup kind of a 7-day entry (day 0..6): versus the day's starter
    // hand, with the designated hitter when the day uses him.
    int32_t seven_day_lineup_kind(int32_t day) const;
    // Day 0..6: the nine entries and the starter emptied.
    bool clear_seven_day_lineup(int32_t day);
    void clear_seven_day_lineups();
    // Day 0..6 gets the normal lineup of its kind.
    bool paste_lineup_into_seven_day(int32_t day);
    // Every game day (seven_day_game_days) gets the normal lineup of its
    // kind and its probable starter, counting the days ahead from today's
    // weekday (1 Sunday .. 7 Saturday); every other day is emptied.
    void auto_fill_seven_day_lineups(int32_t today_weekday);
    // The week ahead from today, one entry per weekday (index 0 Sunday):
    // the date the weekday next falls on (today included) and that day's
    // game. Stores what the 7-day lineups use of each day: whether there is
    // a game (seven_day_game_days), the opposing probable starter's hand
    // (seven_day_vs_rhp: 1 unless he throws left, so an unknown starter and
    // an off-day count as right-handed) and, on a game day, the home club's
    // designated-hitter rule (seven_day_uses_dh, kept on an off-day).
    void refresh_seven_day_games(const CALENDAR_DATE& today, SEVEN_DAY_GAME* games);
    // The value of a paired relief entry (0..1), held to 0..100: true when
    // the value had to be held (the shown value differs from the typed one).
    bool set_paired_relief_value(int32_t entry, int64_t value, bool* held);
    // The roles of a pitcher of this team: primary and secondary 0..8,
    // usage 0..2. A new primary role resets the usage to the role's own
    // (2 setup and closer, 1 stopper, else 0).
    static int16_t default_role_usage(int32_t role);
    bool set_bullpen_role(int32_t player_id, int32_t role);
    bool set_secondary_bullpen_role(int32_t player_id, int32_t role);
    bool set_bullpen_role_usage(int32_t player_id, int32_t usage);
    // The strategy table: one cell into every cell, every time range of its
    // situation or every situation of its time range; cells read and
    // written whole; the coach's tendencies into all 36 cells with his
    // roster preferences; everything neutral.
    enum STRATEGY_COPY : int32_t { STRATEGY_COPY_EVERYWHERE, STRATEGY_COPY_ALL_TIMES, STRATEGY_COPY_ALL_SITUATIONS };
    bool copy_strategy_cell(int32_t time, int32_t situation, STRATEGY_COPY scope);
    bool get_strategy_cell(int32_t time, int32_t situation, int32_t* cell) const;
    bool set_strategy_cell(int32_t time, int32_t situation, const int32_t* cell);
    void take_strategy_of_coach(const class COACH& coach);
    void reset_strategy();

    // ---- Names and links (team_names.cpp). Each text result is the next of
    // the operation's own three result slots.
    const char* get_team_name(bool with_nickname) const;
    const char* get_team_name_alt(bool with_nickname) const;
    void get_former_names(KELM_STRING* out) const;
    // The mark "<" label ":team#" id ">".
    const char* get_link_text(bool with_nickname, bool nickname_only) const;
    const char* get_abbreviation_link_text() const;
    // The anchor to the team's report page, name and nickname escaped.
    const char* build_html_link(bool with_nickname) const;
    const char* get_html_link(bool with_nickname) const;
    const char* get_html_file_name() const;

    // ---- Transaction and news lines (team_news_lines.cpp).
    // False, and nothing written, while the database sets up new leagues.
    bool add_transaction_line(const char* text, bool major, bool to_league);
    bool add_transaction_file_line(const char* text);
    bool add_news_line(const char* text, bool to_league);
    bool add_injury_line(const char* text);

    // ---- Identity and placement -------------------------------------------------
    KELM_STRING name;
    KELM_STRING abbr;
    KELM_STRING nickname;
    KELM_STRING logo_file;
    int32_t city_id = 0;
    int32_t park_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t nation_id = 0;
    int32_t parent_team_id = 0;                     // 0: a top-level team
    int32_t affiliates[TEAM_AFFILIATE_SLOTS] = {};  // team ids, 0 = empty slot
    // The pair the city assignment tests to find the clubs still to place
    // (100, 0 before a new club is added). Not stored.
    int32_t city_placement[2] = {};
    // The home city's position (degrees), copied in when the divisions are
    // filled by geography, for sorting the clubs. Not stored.
    double latitude = 0.0;
    double longitude = 0.0;
    int32_t level = 0;                              // 1 the highest level
    int32_t fixed_draft_budget = 0;

    // Working values of the standings and rankings (not stored).
    int32_t standings_mark = 0;   // 0 none, 1 leads its division, 2 holds a wild card
    int32_t playoff_marker = 0;
    uint8_t is_wild_card = 0;
    double team_sort_value = 0.0;
    KELM_STRING clinch_prefix;    // "", "x-" or "z-"
    double alternate_pct = 0.0;   // standings shown for another day
    double alternate_gb = 0.0;
    int64_t playoff_sort_key = 0;
    int64_t division_sort_key = 0;
    // The week's power points and tendency mark ("++" .. "--", " " none),
    // set with the power-rankings page.
    double power_points = 0.0;
    KELM_STRING power_tendency{" "};
    uint16_t power_rank_last_week = 0;  // the place of the last stored run; 0 none

    uint8_t team_focus = 0;  // 0 Neutral, 1 Win Now, 2 Rebuilding
    uint8_t focus_set_this_season = 0;
    RECORD_BOOK record_book;
    uint8_t prevent_any_moves = 0;
    uint8_t human_team = 0;  // run by a human manager
    KELM_STRING sim_email_text;  // the last simulation e-mail's HTML; not stored
    // The lines of its players retiring in this year's pass, mailed to its
    // manager at the end of the pass; not stored.
    KELM_STRING retirement_list;
    int32_t human_id = 0;    // that manager's id
    int32_t reserve_b = 0;
    KELM_STRING major_transactions_text;
    KELM_STRING transactions_text;
    KELM_STRING league_news_text;
    KELM_STRING major_league_news_text;
    // The day's players received and lost, a line each, until the manager's
    // transaction news takes and empties them; not stored.
    KELM_STRING players_received;
    KELM_STRING players_lost;
    int32_t gender = 0;
    PTRARRAY logo_cache;  // IMAGE, owned

    // Colours (ARGB). 1, 2 and 0 in the three team colours mark colours never
    // chosen; 0 in a uniform colour means "derived from the team colours".
    uint32_t background_color_id = 1;
    uint32_t third_color_id = 2;
    uint32_t text_color_id = 0;

    // Status.
    uint8_t deleted = 0;
    uint8_t allstar_team = 0;
    uint8_t draft_page_flag = 0;
    uint8_t expansion_flag = 0;
    // A former expansion club that picks first in the next first-year
    // player draft (set when its expansion draft ends, cleared when that
    // first-year draft ends).
    uint8_t draft_mark = 0;
    uint8_t players_drafted = 0;
    uint8_t new_team = 0;  // not stored: build the logo and pictures once
    // Made in a running game (structure editing, the real-teams import),
    // not in a database under creation. Not stored.
    uint8_t added_during_play = 0;
    uint8_t team_file_flag = 0;

    // Lineups.
    DEPTH_CHART_ENTRY depth_charts[TEAM_LINEUP_KINDS][TEAM_DEPTH_CHART_POSITIONS];
    LINEUP_SPOT lineups[TEAM_LINEUP_KINDS][TEAM_LINEUP_SPOTS];
    LINEUP_SPOT seven_day_lineups[TEAM_SEVEN_DAYS][TEAM_LINEUP_SPOTS];
    int32_t seven_day_starters[TEAM_SEVEN_DAYS] = {};
    uint8_t sit_tired_starter = 0;
    uint8_t use_seven_day_lineups = 0;
    uint8_t allow_alternative_lineup = 0;
    uint8_t allow_depth_chart_subs = 0;
    uint8_t clear_lineup_after_use = 0;
    uint8_t seven_day_vs_rhp[TEAM_SEVEN_DAYS] = {};
    LINEUP_SPOT game_lineup[TEAM_LINEUP_SPOTS];   // not stored
    // Not stored: the player of the game at each position code 0..10 (1 the
    // pitcher, 10 the designated hitter), the starting pitcher chosen for the
    // game, and the exhibition games the team has played.
    int32_t position_players[TEAM_POSITION_SLOTS] = {};
    int32_t game_starting_pitcher_id = 0;
    int16_t exhibition_games_played = 0;
    uint8_t seven_day_uses_dh[TEAM_SEVEN_DAYS] = {};  // not stored
    // Not stored: the weekdays (0 Sunday .. 6 Saturday) the 7-day view
    // found a game on, and the copy buffers of the lineups and depth charts.
    uint8_t seven_day_game_days[TEAM_SEVEN_DAYS] = {};
    LINEUP_SPOT lineup_clipboard[TEAM_LINEUP_SPOTS];
    uint8_t lineup_clipboard_filled = 0;
    DEPTH_CHART_ENTRY depth_chart_clipboard[TEAM_DEPTH_CHART_POSITIONS];
    uint8_t depth_chart_clipboard_filled = 0;

    // Pitching staff.
    int32_t pitching_slots[TEAM_PITCHING_SLOTS] = {};
    PAIRED_RELIEF_SLOT paired_relief_slots[TEAM_PAIRED_RELIEF_SLOTS];
    uint8_t rotation_size = 0;
    uint8_t next_starter_slot = 0;  // 1-based
    uint8_t rotation_mode = 0;
    uint8_t allow_sp_in_relief = 0;
    // Not stored: the starters of the club's next two games, taken when a
    // game is built for a club that lets its starters relieve (0 else), so
    // that the bullpen spares them.
    int32_t probable_starters[2] = {};

    // In-game strategy: [phase][situation][setting], each -5..5.
    int32_t strategy[STRATEGY_PHASES][STRATEGY_SITUATIONS][STRATEGY_SETTINGS] = {};

    // Roster strategy of the general manager, each -10..10.
    uint8_t roster_strategy_reserve[2] = {};
    int32_t favor_speed_power = 0;
    int32_t favor_avg_obp = 0;
    int32_t favor_defense_offense = 0;
    int32_t favor_pitching_hitting = 0;
    int32_t favor_veterans_prospects = 0;

    TEAM_SEASON_STATS season_stats;
    TEAM_STANDING standing;
    // Not stored: the lines load_year_stats and calc_league_record fill.
    TEAM_DISPLAY_STATS display_stats;
    TEAM_STANDING display_standing;
    // Not stored: the wild-card race as the season ended (team focus review).
    int32_t wild_card_contender = 0;
    int32_t wild_card_contender_mark = 0;
    double wild_card_games_behind = 0.0;
    TEAM_FINANCES finances;
    TEAM_FINANCES finances_last_season;

    // Read as the table; written through edit(), set() or change().
    TEAM_ROSTER_TABLE rosters;
    // The last drawing of the whole roster list (append_all_roster_players).
    mutable KEPT_ROSTER_PLACES kept_roster_places;
    // The active roster as a management run found it, to tell whether the
    // run changed it, and its list's stamp then (0 for a snapshot written
    // otherwise); not stored.
    int32_t active_roster_snapshot[TEAM_ROSTER_SLOTS] = {};
    uint64_t active_roster_snapshot_stamp = 0;
    int32_t playoff_additions = 0;

    // Staff person ids.
    int32_t head_scout = 0;  // the scouting director
    int32_t scouts[TEAM_SCOUT_SLOTS] = {};
    int32_t manager = 0;
    int32_t general_manager = 0;
    int32_t pitching_coach = 0;
    int32_t hitting_coach = 0;
    int32_t bench_coach = 0;
    int32_t owner = 0;
    int32_t doctor = 0;
    int32_t staff_reserve[TEAM_STAFF_RESERVE] = {};
    uint8_t staff_change_flags[TEAM_STAFF_CHANGE_FLAGS] = {};

    // Owned lists.
    PTRARRAY history;               // TEAM_HISTORY, owned
    PTRARRAY game_results;          // GAME_RESULT, owned
    PTRARRAY scouting_reports;      // SCOUTING_REPORT, owned
    PTRARRAY nation_list;           // heap int32_t nation ids, owned
    PTRARRAY draft_list;            // DRAFT_LIST, owned
    PTRARRAY unsigned_draft_picks;  // heap int32_t player ids, owned
    PTRARRAY not_interested_list;   // heap int32_t player ids, owned

    int32_t international_pool = 0;
    int32_t international_pool_left = 0;
    // Signing bonuses paid to international amateurs in the current and in
    // the previous signing period. Not stored.
    int32_t intl_signing_spent = 0;
    int32_t intl_signing_spent_last = 0;
    uint8_t clinch_state = 0;       // 0 open, 1 qualified, 2 wild card, 3 eliminated
    uint8_t race_games_behind = 0;  // games behind, rounded
    uint8_t clinch_snapshot = 0;
    int32_t seed_a = 0;  // 1..10,000,000, drawn at construction
    int32_t seed_b = 0;
    CALENDAR_DATE team_file_date;  // last team-file export
    PTRARRAY player_list;       // PLAYER, view
    // The players involved with the team by year while the report set is
    // written; owned, null when not built; not stored.
    PLAYER_INVOLVEMENT_LIST* player_involvement_cache = nullptr;
    PTRARRAY game_roster_list;  // PLAYER, view
    int32_t projected_budget_override = 0;  // 0 = computed
    KELM_STRING historical_id;
    KELM_STRING historical_franchise_id;
    KELM_STRING spare_text;
    uint8_t title_mark = 0;
    int16_t rank_last_week = 0;
    uint8_t beards_allowed = 1;
    KELM_STRING logo_source_file;
    KELM_STRING home_jersey_texture;
    KELM_STRING home_cap_texture;
    KELM_STRING away_jersey_texture;
    KELM_STRING away_cap_texture;
    // Not stored: the pictures of the team's people are to be refreshed once
    // the database holds people (DATABASE::refresh_team_person_pictures).
    uint8_t refresh_pictures_later = 0;
    // The picture renderer's texture pictures (home cap, away cap, home
    // jersey, away jersey): owned, made on demand, never stored.
    CACHED_PICTURE* texture_pictures[TEAM_TEXTURE_PICTURES] = {};
    uint8_t update_pictures = 1;
    // Not stored: the team's uniform changed since its cap and jersey
    // pictures were made, so a stored picture is not taken over as it is.
    uint8_t uniform_changed = 0;
    uint32_t ballcaps_main_color_id = 0;
    uint32_t ballcaps_visor_color_id = 0;
    uint32_t jersey_main_color_id = 0;
    uint32_t jersey_away_color_id = 0;
    uint32_t jersey_secondary_color_id = 0;
    uint32_t jersey_pin_stripes_color_id = 0;
    int16_t home_jersey_template = -1;
    int16_t away_jersey_template = -1;
    int16_t home_cap_template = -1;
    int16_t away_cap_template = -1;
    int32_t team_id = 0;
    // Not stored: the record of the team's exhibition games, with their
    // streak (wins in a row above 0, losses below) and the five totals of
    // their lines. The preseason prediction plays its season as exhibitions,
    // so the record is also the season line it expects; the predicted
    // standings write its gb.
    WIN_LOSS_RECORD predicted_record;
    // Not stored: the preseason report's ranking of a division, the stronger
    // team higher (it holds the predicted games behind, negated).
    double predicted_strength = 0.0;
    int16_t exhibition_streak = 0;
    TEAM_SEASON_STATS exhibition_stats;
    uint8_t season_started = 0;  // opening day has come for the team; not stored
    uint8_t association_wildcard = 0;  // qualified as an association wild card; not stored

    // Not stored: the day's news texts, emptied each morning by the league
    // checks, and the computer's roster reasoning of the day (four texts),
    // emptied before the general managers run.
    KELM_STRING daily_texts[2];
    KELM_STRING roster_reasoning_texts[4];
    uint8_t roster_changed_today = 0;  // not stored; cleared each morning

private:
    void build_affiliates_list_into(PTRARRAY& list) const;
    void set_up_lists();
    bool transfer(DATA_DEVICE* device, bool reading);
    // The 60-day list's ids packed to the front, 200 slots.
    void compact_sixty_day_list(int32_t* stored) const;
};

// The affiliate order: level ascending, then team_sort_value descending,
// then team id descending. -1 when a comes first.
int compare_affiliates(const TEAM* a, const TEAM* b);

// The computer manager's position conversions of the team's young farm
// players at the season end: a pitcher who fields and has not performed to
// the field, a hitter with two pitches to the mound, each only when his
// talent value gains and once in his career (team_season_steps.cpp).
void convert_player_position(TEAM* team);
