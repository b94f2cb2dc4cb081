#pragma once
// A game being played by the simulation engine: the two teams, the count,
// outs, inning and runners, the current play, the weather, crowd and clock.
// The score, hits, errors, line score and inning counter live in the
// scheduled game, which the game updates as it goes.

#include <cstdint>

#include "model/play/play_codes.h"
#include "model/player/rates.h"
#include "model/player/rating_groups.h"
#include "model/player/stat_records.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class DATABASE;
class GAME;
class GAME_OPTIONS;
class GAME_NARRATION;
class GAME_REPLAY;
class LEAGUE_HISTORICAL_LINEUP;
class LEAGUE;
class PARK;
struct PARK_COORDINATES;
class PLAYER;
class SCHEDULED_GAME;
class TEAM;

// At most four runners (three on base and the batter) cross the plate on
// one play; a fixed list keeps the per-pitch path free of allocations.
constexpr int GAME_MAX_SCORED_RUNNERS = 4;
// The finished pitches of a plate appearance the game keeps; a longer one
// (endless fouls) goes on counting without keeping the rest.
constexpr int GAME_AT_BAT_PITCHES = 40;
// Per side, the results of the last plate appearances.
constexpr int GAME_RECENT_RESULTS = 10;

// What became of the runners after a caught ball: nobody was caught off
// base, a runner was doubled off, or one nearly was and got back (the play
// is over; nobody tags up).
enum DOUBLE_OFF_OUTCOME : int32_t {
    DOUBLE_OFF_NOTHING,
    DOUBLE_OFF_MADE,
    DOUBLE_OFF_GOT_BACK,
};

// The statistic kinds of a finished plate appearance: each sets its own
// counters of the batting and pitching lines.
enum PLAY_STAT_KIND : int32_t {
    PLAY_STAT_STRIKEOUT,
    PLAY_STAT_WALK,
    PLAY_STAT_INTENTIONAL_WALK,
    PLAY_STAT_GROUND_OUT,
    PLAY_STAT_GROUND_DOUBLE_PLAY,  // two or three outs
    PLAY_STAT_AIR_OUT,
    PLAY_STAT_SACRIFICE_FLY,
    PLAY_STAT_SINGLE,
    PLAY_STAT_DOUBLE,
    PLAY_STAT_TRIPLE,
    PLAY_STAT_HOME_RUN,
    PLAY_STAT_HIT_BY_PITCH,
    PLAY_STAT_INTERFERENCE,
};
// Zeroes the increments and sets the kind's counters; *check is set when the
// single-game record check follows, with its code in the result.
int32_t fill_play_counters(int32_t kind, BASIC_BATTING_STATS& batting, BASIC_PITCHING_STATS& pitching, bool* check);
// The counters of the increments zeroed, the rest left.
void clear_play_counters(BASIC_BATTING_STATS& batting);
void clear_play_counters(BASIC_PITCHING_STATS& pitching);
// Runners of a half inning whose runs still wait on the earned-run
// reconstruction. A runner past this many stays unearned.
constexpr int GAME_MAX_INNING_RUNNERS = 32;

// The players who held one batting-order spot in a game, first the starter.
constexpr int GAME_SPOT_PLAYERS = 16;
// The pitchers one side can use in a game.
constexpr int GAME_SIDE_PITCHERS = 32;

// One row of the win-expectancy table: the batting side's chance of winning
// (0..1) for run differences -5..+5 in one base-out state.
struct WPA_ENTRY {
    uint8_t home_bats = 0;
    int16_t inning = 0;
    int16_t outs = 0;
    uint8_t on_base[3] = {};
    double chance[11] = {};
};

// The win-expectancy table the games read; loaded at start-up. Not owned.
struct WPA_TABLE {
    const WPA_ENTRY* entries = nullptr;
    int count = 0;
};
extern WPA_TABLE wpa_table;
// Reads the table from its text file (comma-separated rows, "/" comments,
// the first empty line ends it; a missing or non-numeric field reads 0, a
// chance outside 0..1 the nearer end)
// and makes it the one the games read. False, the table unchanged, when
// the file cannot be opened.
bool load_wpa_table(const char* path);

// The league member of the plate-appearance model: the season's counts and
// the two scales they are read against.
struct LEAGUE_RATES {
    double ab_scale = 0.0;
    double pa_scale = 0.0;
    double h = 0.0, d = 0.0, t = 0.0, hr = 0.0, bb = 0.0, hp = 0.0, k = 0.0;
    double babip = 0.0;
};

// The world's "Injury Frequency" setting (-2..2) as a factor; 0.9 for
// anything else.
double injury_frequency_factor(int32_t setting);

// A player's career totals of the league's record lists (0..10) before a
// game.
struct GAME_CAREER_BASE {
    const PLAYER* player = nullptr;
    int32_t totals[11] = {};
};
constexpr int32_t GAME_CAREER_BASES = 80;

// What decides whether a game nobody watches keeps a replay.
struct REPLAY_FACTS {
    bool auto_play = true;
    int16_t game_type = 0;
    uint8_t replays_from = 0;       // the world's "Save Replays from..." scope
    bool league_is_major = false;   // neither a parent nor a feeding league
    bool league_has_human = false;
    bool organization_has_human = false;  // either team or its parent organisation
    bool team_has_human = false;
};
bool game_keeps_replay(const REPLAY_FACTS& facts);
// The scope rule alone (auto-played, not an exhibition or All-Star Game).
bool scope_includes(uint8_t scope, const REPLAY_FACTS& facts);

// A player's game stamina: the league's stamina factor (at most 4) times his
// readiness, rounded, then cut in great heat or cold, rounded again.
int32_t game_stamina(double league_stamina_factor, double readiness, int32_t temperature);

// The park picture and spots a game is shown with (its coordinate_set):
// the field views' sets by the scheduled start (HHMM) are 1 the night set
// from 19:00 on, else 0 the day set; the webcast view's picture is set 2.
constexpr int32_t GAME_COORDINATE_SET_DAY = 0;
constexpr int32_t GAME_COORDINATE_SET_NIGHT = 1;
constexpr int32_t GAME_COORDINATE_SET_WEBCAST = 2;
int32_t game_coordinate_set(int32_t start_time);

// The report set's writer of one game's box-score page into the league's
// box-score folder; the application registers it. True when the page was
// written; without a writer nothing is.
using BOX_SCORE_WRITER = bool (*)(GAME* game, const char* file_name);
void set_box_score_writer(BOX_SCORE_WRITER writer);
bool write_boxscores(GAME* game, const char* file_name);

// The player's batting line of this game as a sentence against the
// opponent ("Name, 2 for 4, 1 HR, 3 RBI versus Team").
KELM_STRING make_batting_line_text(const PLAYER* player, const TEAM* opponent);
// His pitching line of this game likewise ("Name, 6.2 IP, 5 HA, 2 BB,
// 7 K, 98 pitches versus Team").
KELM_STRING make_pitching_line_text(const PLAYER* player, const TEAM* opponent);

// The options of one game the game screen changes (GAME::set_option).
enum GAME_OPTION : int32_t {
    GAME_OPTION_INFIELD_POSITIONING,   // POSITIONING_NORMAL .. POSITIONING_SHIFT_RIGHT
    GAME_OPTION_OUTFIELD_POSITIONING,  // OUTFIELD_NORMAL .. OUTFIELD_DEEP
    GAME_OPTION_ONE_PITCH_MODE,        // 0 or 1
    GAME_OPTION_PARK,                  // a park id of the game's database
    GAME_OPTION_DESIGNATED_HITTER,     // 0 or 1
    GAME_OPTION_COORDINATE_SET,        // GAME_COORDINATE_SET_DAY .. GAME_COORDINATE_SET_WEBCAST
};

// The commissioner's forced results of the current plate appearance
// (GAME::force_pitch_result): a result code RESULT_STRIKEOUT ..
// RESULT_HIT_BY_PITCH, or one of these two. Catcher's interference cannot
// be forced: its code is the injury's.
constexpr int32_t FORCED_PITCHING_INJURY = 11;  // the next pitching-injury check skips its chance
constexpr int32_t FORCED_FIELDING_ERROR = 12;   // an out in play on which every check errs

// What GAME::force_pitch_result did: only FORCED_RESULT_SET changed the game.
enum FORCED_RESULT : int32_t {
    FORCED_RESULT_SET = 0,
    FORCED_RESULT_BAD_VALUE,         // no such result
    FORCED_RESULT_NOT_COMMISSIONER,  // only a commissioner forces results
    FORCED_RESULT_NOT_LIVE,          // before the first pitch or after the end
};

// What GAME::set_option did: only GAME_OPTION_SET changed the game.
enum GAME_OPTION_RESULT : int32_t {
    GAME_OPTION_SET = 0,
    GAME_OPTION_BAD_VALUE,     // outside the option's range, or no such park
    GAME_OPTION_GAME_STARTED,  // the option is chosen before the first pitch only
    GAME_OPTION_GAME_OVER,     // the game has ended
};

class GAME {
public:
    GAME() = default;
    // A game with a replay saves it as replay_<id>.rpl first; a failure is
    // logged.
    virtual ~GAME();
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    // Enters the player's count of one record-book statistic in this game
    // into his team's single-game record book; true when it is a record to
    // announce. Nothing is announced.
    bool check_single_game_records(PLAYER* player, TEAM* team, int category, int32_t value);
    // The records a play may have set (game_records.cpp), by record event: 1
    // strikeout, 2 walk, 4 batted-ball out, 6..9 single to home run, -2 an
    // at bat only, -3 run batted in, -4 run, -5 stolen base. The sub-league's
    // and the team's single-game books, then in a regular-season game of a
    // top league the season and career lists. True when a single-game
    // record was announced.
    bool check_single_game_records(PLAYER* player, TEAM* team, int32_t event);
    // The season and career lists of the event (also -6 win, -7 save).
    void check_season_records(PLAYER* player, int32_t event);
    // The ticker sentence of a season or career list place.
    void announce_record(int32_t player_id, int32_t kind, int32_t rank_code, int32_t value, int32_t tied_id);

    // ---- Small queries of the situation ----
    bool bases_empty() const;
    bool bases_loaded() const;
    int count_runners_on_base() const;
    // Runs of the other side minus runs of that side.
    int get_run_deficit(int side) const;
    bool trails_by_at_most(int side, int n) const;
    bool is_close_game(int n) const;
    bool leads_by_at_least(int n) const;
    bool tied_late_in_bottom_half() const;
    // (baserunning + 2 x speed) / 3 of the internal running ratings,
    // rounded; 0 for nobody.
    int32_t blended_running_rating(const PLAYER* player) const;
    // With the runs of the runners now crossing the plate counted: the game
    // ends once they are in.
    bool game_would_end() const;
    static int32_t defense_influence_die(int32_t value);
    // That side's chance of winning in percent with two decimals; 0 when the
    // table has no entry for the situation.
    double get_win_probability(int side) const;
    // The park's spots of the coordinate set shown (the webcast's set is
    // the park's diagram block); null without a park.
    PARK_COORDINATES* coordinates() const;

    // ---- Playing. Every game advances only through sim_one_pitch: phase 0
    // plays one whole pitch, 1 to 6 one part of it for the game screen.
    // True when the call ended a play.
    bool sim_one_pitch(int phase);
    // The checks before the first pitch; false when the game cannot be
    // played. Then the first batter and pitcher come up.
    bool setup_game();
    void start_game();

    // ---- The game screen's orders (game_screen_controls.cpp). Each checks
    // the game's state first and changes nothing when it refuses.
    // The park and the designated hitter are chosen before the first pitch
    // (the designated hitter builds the lineups again); the fielders'
    // positioning while the game runs; one-pitch mode and the coordinate
    // set at any time.
    GAME_OPTION_RESULT set_option(GAME_OPTION option, int32_t value);
    // The active manager, a commissioner, forces the result of the current
    // plate appearance: a result code replaces the drawn one (a ball in
    // play gets its batted ball drawn), FORCED_PITCHING_INJURY and
    // FORCED_FIELDING_ERROR raise their flags. The pitches that follow
    // play it out.
    FORCED_RESULT force_pitch_result(int32_t value);
    // The one rule for who may change a side from the game screen (its
    // control lists, drops and position menus): the database's active human
    // manager is a commissioner, or the side is human-run (in this game or
    // as a human's club) and its club is one he may run (his own or an
    // affiliate). In a local game
    // of two human managers the one playing does not run the other's club.
    // False for a bad side or no manager.
    bool user_may_run_side(int side) const;
    // The human manager's order for the next pitch; false outside the
    // intents (DEFENCE_INTENT, OFFENCE_INTENT) or once the game is over.
    bool choose_defence_intent(int32_t intent);
    bool choose_offence_intent(int32_t intent);
    // The fielding side's one visit to its pitcher: the bullpen warms on
    // meanwhile. False before the first pitch, after the last, or when the
    // side has visited him already.
    bool visit_mound();
    // The screen plays the rest of a play at once, both sides' steps shown.
    void set_screen_stepping(bool on);
    // The screen plays on without stopping (quick also skips the narration's
    // pauses) until end_quick_play; false, and nothing changed, once the
    // game is over.
    bool begin_quick_play(bool quick);
    void end_quick_play();
    // True once, for the finished game whose end the screen has not shown:
    // it is then marked shown.
    bool take_end_to_show();
    // The ball's mark starts from where the last ball landed.
    void start_ball_at_landing_point();
    // The crowd's excitement moves by the narration cue's amount, held
    // within int32_t.
    void add_crowd_reaction(int32_t amount);
    // The finished game's schedule entry counts as played from the moment
    // the screen leaves it; false for a game not over or without its entry.
    bool mark_scheduled_game_played();
    // The side's game-roster players lose their lineup marks and the ones
    // in its lineup, and the pitcher shown (null for none), get one, for the
    // player lists' styles. False for a side without a team.
    bool mark_lineup_players(int side, PLAYER* shown_pitcher);
    // Closes a game whose game-over flag is set: the average game length,
    // the box score and game log, both rotations, every player's per-game
    // state, ghost players and suspensions; then marks the scheduled
    // game played (an abandoned game is left unplayed with its result
    // cleared).
    void finish_game();
    // A game given up without being finished (dropped from the running
    // games, or deleted after a failed start or read) takes its ghosts
    // with it. A game stored to go on later keeps them.
    void drop_ghost_players();
    // The box-score page of this game when the world's setting, the game's
    // kind or the force flag asks for it; never for a game with no_reports.
    void write_box_score(bool force);
    // The box-score setting and the game's kind ask for a page (the force
    // flag aside); no_reports answers false.
    bool box_score_wanted(bool force) const;
    // The side's game roster is legal (reserve and active sizes, pitchers);
    // the computer repairs the roster of a club no human runs first. False
    // with a status notice naming the club when it stays illegal. An
    // All-Star side without players has its rosters selected and fails
    // this once; an affiliate of a parent league that fills rosters for
    // its minor leagues is not checked.
    bool check_rosters(int side);
    void init_crowd_mood();
    // The crowd of a starting game, and the gate, merchandising and salary
    // shares it books.
    void compute_attendance();
    // The sub-league places of both sides' players among the top five of
    // the leader lists, for the narration.
    void mark_league_leaders();
    // The league member of the plate-appearance model from the league's
    // totals; a top league replaying real totals is calibrated so that its
    // average batter against its average pitcher meets them.
    void set_league_baseline();
    // A game the user joins while it is under way: the players on the
    // field count as introduced, so the narration does not introduce them.
    void mark_players_introduced();
    // The name of the league's sub-league at the index; an empty text for
    // an index out of range, a missing entry or no league.
    static const char* get_sub_league_name(int32_t index, const LEAGUE* league);

    // ---- The game file of an unfinished game (game_<id>.gam in the replays
    // folder) and the record it holds. Writing the record ends the game in
    // memory (every roster player's in-game block is cleared); reading it
    // rebuilds the rosters and lists from the ids and checks every count,
    // code and id, false at the first fault with the players' blocks
    // cleared. The caller deletes a game whose read failed.
    bool get_from_data_device(DATA_DEVICE* device);
    bool put_to_data_device(DATA_DEVICE* device);
    // Writes the game file through a temporary file and marks the scheduled
    // game in progress; only then is the game ended in memory. False, with
    // the game untouched and the failure logged, when the file could not be
    // written whole.
    bool save_game_in_progress();
    // False when there is no game file, it cannot be opened (six tries) or
    // its record is damaged.
    bool load_game_in_progress();
    // The game file's name, "game_<id>.gam".
    KELM_STRING game_file_name() const;

    // ---- The parts of a pitch. The manager, batted-ball, weather, replay
    // and crowd parts come with their own subsystems; the ones marked
    // virtual may be counted by a test.
    void ai_manage_fielding_side();
    void ai_manage_batting_side();
    virtual void ai_choose_positioning();
    void ai_choose_defence_intent();
    void ai_choose_offence_intent();
    // The player of the spot after the side's current one; null for none.
    PLAYER* get_next_batter(int side) const;
    // The batter is enough better than the next one of his side to be
    // walked or pitched around; the setting (-5..5) lowers the margin.
    bool next_batter_is_weaker(int setting) const;
    // The fielding side's manager wants the batter walked, or pitched
    // around.
    bool wants_intentional_walk() const;
    bool wants_pitch_around() const;
    // The offence rules, each tried while the intent is still "Swing Away".
    void try_hit_and_run(const int32_t* cell);
    void try_steal_of_second(const int32_t* cell);
    void try_steal_of_third(const int32_t* cell);
    void try_steal_of_home(const int32_t* cell);
    void try_sending_runners();
    void try_bunt(const int32_t* cell);
    void try_bunt_for_hit(const int32_t* cell);
    void try_sacrifice_bunt(const int32_t* cell);
    int late_stealing_value(const int32_t* cell, const PLAYER* runner_player) const;
    bool contact_above_league_average() const;

    // ---- The starting pitchers (starting_pitchers.cpp). Side 0 away, 1 home.
    // True when the side's starter came from the league's historical
    // lineup of the day (matched once per game).
    bool find_historical_lineup(int side);
    // The starter the club planned: the historical one, the day's 7-day
    // starter or the rotation's; the slot stays empty when he cannot go.
    void take_planned_starting_pitcher(int side);
    // Keeps the planned starter or puts in the best free one; a side with
    // nobody at all is reported and keeps no starter.
    void choose_starting_pitcher(int side);
    // The best free player of the side for a position (1 the starting
    // pitcher, 2..9 the fielders, 10 the designated hitter); -1 only for a
    // pitcher search on an empty roster. A fielding position nobody can
    // take gets a newly created and signed player.
    int32_t find_player_for_position(int side, int position);
    // Puts the pitcher into the game with his stamina for it.
    void enter_pitcher(PLAYER* player);
    // Enters a player who joins the batting side at his positions.
    void enter_batter(PLAYER* player);
    // At the start of play: each side's starter enters, or the side is
    // reported and skipped.
    void check_starting_pitcher();
    // 0..3: +1 facing a pitcher who does not throw right, +2 with the DH.
    int lineup_kind(int side) const;

    // ---- The lineups (game_lineups.cpp).
    void build_game_lineup(int side);
    bool take_historical_lineup(int side);
    bool take_day_lineup(int side);
    // The first of positions 2..9 (and 10 with the DH) nobody in the
    // lineup holds; 0 when all are held.
    int first_missing_position(int side) const;
    void check_human_lineup(int side);
    // The lineup a human set for the first pitch, checked in order: a
    // starting pitcher who is fit, every filled spot held by an existing
    // player who is fit, nobody twice, every fielding position (and the DH
    // when the side uses it) taken. 0 when the side may start; else the help
    // topic of the first fault, and its message naming the club in text.
    int32_t check_start_lineup(int side, KELM_STRING* text) const;
    void complete_computer_lineup(int side);
    bool backup_starts_today(int side, int position, int usage, PLAYER* backup);
    // With the day after the backup's newest start at the position (none:
    // no start known), whether n - 1 team game days have passed before today.
    bool backup_rested_enough(int side, const CALENDAR_DATE* last_start, int usage) const;
    // At the start of play: every spot gets a player at a position and his
    // game lines open.
    void check_lineup_spots();
    // The game's day: the world's date, else the scheduled game's.
    CALENDAR_DATE today() const;
    virtual int32_t decide_pitch_result();
    // The current pitcher's and batter's rating blocks scaled by their
    // condition in this game: rust, pitches beyond the budget, morale,
    // injury, the starter's grade, a strong reliever's short outing and the
    // batter's day form.
    void adjust_pitcher_ratings_for_condition();
    void adjust_batter_ratings_for_condition();
    // How tired the current pitcher is: 0 fresh .. 6 far beyond his budget.
    int32_t get_pitcher_tiredness() const;
    // The player is the first pitcher of his side in this game.
    bool is_starting_pitcher(const PLAYER* player) const;
    // The batted ball of the plate appearance's result: with location 0
    // its type and location are drawn; any other location is taken as it
    // is. Then its sector, depth, infield sector and (unless skipped) its
    // landing point follow.
    void decide_batted_ball(int32_t location = 0, bool skip_landing_point = false);
    void choose_fielder();
    void decide_ball_hardness();
    void set_fielding_difficulty();
    // The helpers of the batted ball: its depth 0..4 (some deep squares
    // draw between 3 and 4), whether a ground-ball single stayed in the
    // infield, the hole a single that got through lands in, and the moves
    // of a location toward the batter's pull side, his opposite field or
    // in front of a deep square.
    int32_t ball_depth_from_location();
    bool check_infield_hit();
    void move_ball_through_infield();
    void pull_location();
    void push_location();
    int32_t shorten_location(int32_t location) const;
    // The fielder whose area the ball is in (0 none), whether it is in
    // foul territory, and its infield sector and depth.
    int32_t default_fielder() const;
    bool is_foul_location() const;
    void set_infield_sector();
    void choose_support_fielders();
    // With "Shift Left" or "Shift Right": the shifted infielder for the
    // location, true; false (nothing changed) for any other positioning or
    // location.
    bool shift_fielder();
    // The fielding side's player at a defensive position 1..9; null for any
    // other position or an empty one.
    PLAYER* get_player_at_position(int position) const;
    PLAYER* get_fielder_with_ball() const;
    // ---- The fielding credits: each raises the counters of the fielder's
    // current fielding lines and of the league's totals of the game's type.
    void record_out();
    void credit_assist(int position);
    void credit_putout(int position);
    void charge_error(int position, bool batter_reached);
    void credit_double_play(int position);
    void credit_triple_play(int position);
    void record_steal_attempt(PLAYER* runner_player, bool caught);
    void record_zone_play(int mode);
    // ---- The fielding errors: true when the fielder erred; the error has
    // then been played out.
    bool check_fielding_error(int position);
    bool check_throwing_error(int position, int target_base, bool batter_reaches);
    bool check_catching_error(int target_base, int receiver, int thrower);
    bool check_outfield_throwing_error(int target_base, int position);
    bool check_outfield_fielding_error(int position);
    // The broadcast of a fielding error of type 0..6 by the fielder at the
    // position (10 and above: none); extra: a two-base error (type 0), an
    // extra base (1), the target base (5, 6). Returns the play's result
    // text ("Error catching flyball, 8" for a fly misplayed), never told.
    const char* narrate_error(int32_t out_of_play, int32_t type, int32_t position, int32_t extra);
    // The rare plays of kinds 0..3 from their own texts; variant 1: the
    // runner is out.
    void narrate_unusual_play(int32_t kind, int32_t variant);
    void narrate_before_pitch();
    void announce_new_players();
    // Whether the fielding side's lineup is the one whose fielders were all
    // named in the log, and the note that they now are.
    bool fielding_lineup_logged() const;
    void remember_logged_lineup();
    bool try_balk_or_pickoff();
    void resolve_pitch_by_count();
    // The location type 0..4 of the pitch into its row and column, and its
    // screen position.
    void choose_pitch_location(int32_t type);
    // The narration's screen position of the current pitch; true for a
    // borderline pitch.
    bool set_pitch_screen_position();
    // Moves a pitch still current to the plate appearance's pitches.
    void keep_current_pitch();
    // Ends the plate appearance's pitches, keeping the last one's speed.
    void clear_at_bat_pitches();
    void resolve_ball_in_play();
    bool process_play();
    // The weather before the first pitch, from the park's climate and the
    // game's date and time.
    void init_weather();
    // Rain or snow starting, stopping or halting the game; true when it
    // produced a text.
    bool update_weather();
    void count_pitch();
    // One entry of the replay for the play just made, the replay created
    // with its header on the first.
    void add_replay_entry();
    // Writes the replay under the bare file name in the replays folder,
    // through a synced temporary file. False when there is no replay, the
    // name is not a bare name, the file exists and overwrite is off, or the
    // file could not be written whole.
    bool save_replay(bool overwrite, const char* file_name);
    void update_responsible_runners(int argument);
    void score_runners();
    // Every runner on base owes the earned-run reconstruction n more bases.
    void add_runner_bases(int16_t n);
    void update_pitchers_of_record();
    // Without its errors the half inning would still be going.
    bool inning_still_going_without_errors() const;
    // The one way a play moves a runner forward: from_base 0..2 by 1..3
    // bases, clearing his path first; a runner past home joins
    // scored_runners. Once the home side has won in the last inning, calls
    // that narrate move nobody more.
    void move_runner(int from_base, int bases, bool quiet);
    void check_game_over();
    void next_batter();
    void switch_sides();
    // The batter hits from the left side against the current pitcher.
    bool batter_hits_left() const;
    // A watched half inning in which nine or more came to the plate counts
    // for the batting side's human manager.
    void award_batting_around();
    // The pitcher's no-hit, perfect or strikeout run at the change of sides,
    // on the ticker while a day is simulated in real time.
    void announce_pitcher_feat();
    void sync_day_clock();
    void advance_warmups(int argument);
    // After each step of a watched game: the crowd's adjustment by score
    // and situation is taken again, and the reactions the screen has
    // played since the last step are spent.
    void update_crowd_mood();
    // The ball's start point and landing point on the park picture; with
    // use_given the given location instead of the ball's. Nothing in a game
    // played in the background without a replay.
    void get_location_data(int use_given, int location);
    // The scorer's log line of a kind 0..36 with the event's five values;
    // kept as a record while the game writes a log, or given to the
    // narration as the Short-PbP line.
    void add_log_line(int32_t kind, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0,
                      int32_t v5 = 0);
    // A finished log text with its tag (1 title, 2 batter, 3 normal, 4
    // footer, else none); in Short-PbP mode a narration line instead.
    void format_log_line_tag(const char* text, int tag);
    void add_log_text(const char* prefix, const char* text);
    // The log's lines with their tags, made from the kept records.
    int32_t log_line_count() const;
    bool log_line_text(int32_t index, KELM_STRING* out) const;
    void narrate_end_of_half_inning();
    virtual void add_ticker_event(int side, const char* text);
    // A line of the play-by-play.
    virtual void add_text(const char* text);
    // log_<id>.txt in the league's text folder, rewritten whole; false, the
    // failure logged, when it could not be written.
    bool write_game_log_file();
    void stop_game_sounds();
    // ---- Narration (src/model/narration). One switch, set when the game
    // starts or is read back, guards every narration operation: a game
    // nobody watches, replays or dumps makes no text, cue or draw here.
    void set_narration_switch();
    GAME_NARRATION& narration_state();
    void delete_narration_state();
    void make_play_line(const char* text, bool plain_dump);
    // Appends a line to in_game.txt in the saved game's folder.
    void dump_commentary_line(const char* text);
    // The broadcast operation of a narration event with its details.
    void narrate_broadcast(int32_t event, const int32_t* details);
    // What a broadcast operation not built yet says: the least text of its
    // event. A test counts the operations here.
    virtual void narrate_least(const char* operation, int32_t event);
    // One update of the world's score ticker about the side's team (its
    // name before the text unless the text begins "Game over"), while the
    // world simulates its day in real time.
    void add_scoring_update(int side, const char* text, int scoring_play);
    // The game screen starts watching: the day runs in real time from this
    // game's start.
    void start_live_simulation();
    // After each pitch of a watched game: the day's other games catch up
    // with its clock.
    void sync_live_simulation();
    // ---- The crowd and its sound cues (crowd_sounds.cpp). Once per pitch:
    // the excitement from the score, inning and runners; the mood restarts.
    void update_crowd_excitement();
    // The crowd base plus the excitement: the level cue volumes follow.
    int32_t excitement_level() const;
    // A cue for the next narration line: kind 0..17, volume at most 99.
    void add_sound_cue(int32_t kind, int32_t volume, int32_t mood = 0);
    // A crowd-mood change: 8 a step while the home side bats, 5 else.
    void cue_crowd_mood_change(int32_t steps);
    void cue_crowd_ooh();
    void cue_out_call();
    void cue_safe_call();
    void cue_catch_ball();
    void cue_slide();
    void cue_strike_three();
    void cue_bat_hit(bool hard);
    // The home crowd's answer to an out or strike against the batting side,
    // and to a good play of the batting side; level 0 or more from the caller.
    void cue_crowd_reaction_to_out(int32_t level);
    void cue_crowd_reaction_to_hit(int32_t level);
    // The spoken name of a batter or pitcher, with the rally sound for a home
    // batter in a tight spot.
    void cue_player_name(PLAYER* player);
    // The crowd loops follow the crowd intensity while the game sound is on.
    void update_crowd_loop_volume();
    // The bat sound a Short-PbP line of a log kind brings.
    void queue_short_pbp_sound(int32_t kind, int32_t detail1);
    // The in-game manager's choice of a substitute for a position (11 pinch
    // hitter) and its entry into a lineup spot.
    // fallback: when the depth chart and the bench have nobody fit, take
    // whoever can stand at the position.
    PLAYER* choose_substitute(int side, int position, bool fallback = false);
    // Whether the side has someone to bring in: kind 0 any position player,
    // 1 a reliever, 2..10 a player for that position; false above 10.
    bool substitute_available(int side, int kind, TEAM* team);
    // Takes a player who must leave (hurt or ejected) out of the side's
    // lineup, a substitute in his spots and on his base.
    void replace_injured_player(int side, PLAYER* player);
    // The four operations every change of personnel goes through
    // (lineup_changes.cpp). A new player into a batting spot at a position
    // (0 none, 1..10, 11 pinch hitter, 12 pinch runner); a spot outside
    // 0..8 is reported and changes nothing.
    void insert_player_lineup(int side, int spot, PLAYER* player, int position);
    // The player already in the spot takes another position; clean_up
    // (a watched game) clears his old slot and anyone else at the position.
    void change_lineup_defense(int side, int spot, int position, bool clean_up);
    // A computer-run side late in a close game puts the new pitcher into a
    // spot that bats later and a substitute fielder into the pitcher's.
    bool try_double_switch(int side, PLAYER* pitcher);
    // Entries without a player (and, unless only_missing_players, pinch
    // hitters and runners) lose their positions; true when any did or the
    // side has no pitcher.
    bool clear_invalid_positions(int side, bool only_missing_players);
    // Fills every vacant position of the side and swaps fielders who are
    // clearly better at each other's positions.
    void order_defense(int side);
    // The steps of the four operations.
    void enter_lineup_player(int side, int spot, PLAYER* player, PLAYER* old, int position);
    void decide_human_plate_appearance_again(int side);
    void move_dh_into_field(int side, int spot, int position);
    void add_side_pitcher(int side, PLAYER* player);
    void remove_side_pitcher(int side, const PLAYER* player);
    void set_reliever_stamina(PLAYER* player);
    // The lineup spot holding the position; -1 when none does.
    int lineup_spot_at(int side, int position) const;
    void place_defensive_substitutes(int side, int last);
    void place_best_candidates(int side, int last);
    void place_by_exchange(int side, int last);
    void place_by_substitution(int side, int last);
    void fill_remaining_positions(int side, int last);
    void swap_misplaced_fielders(int side);
    // The side leads by 1..n, or by at most the runners on base plus n - 1.
    bool is_save_situation(int side, int n) const;
    // The reliever role the side's situation calls for: 8 closer, 6 setup,
    // 5 middle, 4 long.
    int reliever_role_for_situation(int side) const;
    // ---- The computer manager's pitching changes (manager_pitching.cpp).
    // Between batters: the side's pitcher goes, and chosen_substitute may
    // name his successor.
    bool should_change_pitcher(int side);
    // The runs he has allowed reach the hook thresholds; stricter asks it
    // for a pitcher about to bat.
    bool pitcher_is_done(int side, const PLAYER* pitcher, bool stricter) const;
    bool starter_is_tiring(int runners, const PLAYER* pitcher, int inning) const;
    // The closer's (or stopper's) moment has come; batting_flag: asked for
    // the side about to bat, one inning ahead for the home side.
    bool closer_situation(int side, bool batting_flag) const;
    // 0 plenty of fresh relievers .. 3 hardly any.
    int bullpen_shortage(int side) const;
    // ---- The reliever choice (reliever_choice.cpp); null: nobody fits.
    PLAYER* choose_reliever(int side);
    PLAYER* find_reliever_for_role(int side, int role) const;
    PLAYER* choose_reliever_by_role(int side, int role) const;
    // Sets chosen_substitute to the specialist for the coming batter.
    bool find_platoon_specialist(int side);
    PLAYER* choose_matchup_reliever(int side) const;
    // The pitching hand (1 right, 2 left) that suits the batter, and the
    // side's coming three batters.
    static int pitcher_hand_for_batter(const PLAYER* batter);
    int pitcher_hand_for_next_batters(int side) const;
    int batter_bats() const;
    // ---- The computer manager's bench (manager_bench.cpp).
    bool wants_pinch_hitter(int side);
    PLAYER* choose_pinch_hitter(int side) const;
    bool consider_pinch_runner(int side);
    void make_defensive_replacements(int side);
    // A lineup spot with nobody in it: a pinch hitter takes it, or, when the
    // side has nobody left, the game is abandoned. The new batter or null.
    PLAYER* repair_empty_lineup_spot(int side, int spot);
    void narrate_game_over();
    void narrate_championship();
    // ---- The broadcast narration of pitches, balls in play and results
    // (src/model/narration/broadcast_*.cpp). Every operation says nothing in
    // a game nobody reads.
    void narrate_count_situation();
    void narrate_pitch_delivery();
    void narrate_swing();
    // The opening of every pitch's narration: the count situation before
    // the first ball, then the delivery.
    void narrate_pitch_opening();
    void narrate_called_strike();
    void narrate_ball();
    void narrate_foul_ball(int32_t in_play);
    void narrate_strikeout(int32_t variant);
    void narrate_walk(int32_t intentional);
    void narrate_catcher_interference();
    void narrate_hit_by_pitch(int32_t variant);
    // The blocks of a ball in play.
    void narrate_contact();
    // kind: 0 an air ball's direction, 1 a grounder's, 2 the spot of a
    // popup or short fly.
    void narrate_ball_direction(int32_t kind);
    void narrate_ground_ball();
    void narrate_fielder_play();
    void narrate_fielder_pursuit();
    void narrate_catch();
    // target: 1 first, 2 second, 3 third, 4 home.
    void narrate_throw_to_first(int32_t target);
    void narrate_throw(int32_t target, bool plain);
    void narrate_single(int32_t variant);
    void narrate_ground_out(int32_t kind, int32_t target, int32_t safe, int32_t tag);
    void narrate_fly_out();
    void narrate_double(int32_t variant);
    void narrate_batter_reaches_second(bool short_form);
    void narrate_triple();
    void narrate_home_run(int32_t inside_the_park, int32_t crushed);
    // How a plate appearance ended (1 strikeout, 2 walk, 6..9 single to home
    // run, 10 hit by pitch; any other kind only the score line), with the
    // batter's runs batted in credited.
    void narrate_batting_result(int32_t kind);
    void narrate_welcome();
    // One text of a category of the text database with the game (and the
    // player, when given) as its objects; "C<category>" while the database
    // has no text for it.
    void say_category(int32_t category, PLAYER* player = nullptr);
    // The great-play marks of the play: with a fielder's rating above 120 on
    // a hard play the note 8, below 100 on an easy one the note 9.
    void mark_strong_fielder(int32_t min_difficulty);
    void mark_weak_fielder(int32_t max_difficulty);
    void end_current_play();
    void delete_previous_play_lines();
    // The narration lines of the current play: how many, and the text of
    // one (null outside the list).
    int play_line_count() const;
    const char* play_line_text(int index) const;
    // The lines of the last finished play (GAME_PBP), kept until the next
    // play ends; null before the first.
    const PTRARRAY* last_play_lines() const;
    // The event's game-log line and narration (kinds above 1000); silent
    // without a log or a listener.
    void narrate_play(int32_t kind, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0, int32_t v5 = 0);
    // Texts a step tells without an event, framed as an event's are: the
    // commentary dump's separator before, the Short-PbP mark around, and
    // the play's lines closed after a dump.
    void narrate_step(void (GAME::*narrate)());
    // The texts of a steal told without its event (a steal of home made, a
    // steal called off), framed as a step's; kind as narrate_stolen_base's.
    void narrate_steal_step(int32_t kind);
    void narrate_swinging_strike();
    // ---- Players coming in, plays with runners, records and bunts
    // (broadcast_players.cpp, broadcast_plays.cpp, broadcast_running.cpp,
    // broadcast_bunts.cpp). Each says nothing in a game nobody reads.
    // argument 0: the batter steps in; 1..3: a pinch runner on that base.
    void narrate_batter_up(int32_t argument);
    void narrate_pitching_change();
    // "Now at SS: <name>" for the fielder at a position 1..9; the empty
    // text for any other position or nobody there. Adds no line.
    const char* describe_new_fielder(int32_t position);
    // The team's sub-league name, else the league's abbreviation.
    const char* sub_league_text(const TEAM* team) const;
    // base: the runner the play is about (1..3); type 0, 1 a runner doubled
    // off after a catch, 17..24 the ground-ball double plays.
    void narrate_double_play(int32_t base, int32_t runner_safe, int32_t slide, int32_t relay_safe, int32_t type);
    void narrate_triple_play(int32_t type, int32_t batter_safe);
    void narrate_slide_breaks_up_double_play(PLAYER* pivot, PLAYER* sliding);
    void narrate_batter_beats_relay();
    void narrate_late_relay(int32_t slide, int32_t relay_category);
    void narrate_double_play_verdict();
    void narrate_no_rbi_note();
    void cue_error_crowd(int32_t type);
    // runner_index 0..2: the runner who started on first .. third.
    void narrate_runner_advance(int32_t runner_index, int32_t kind);
    void narrate_runner_takes_off(int32_t base, int32_t tag_up);
    void narrate_extra_base_result(int32_t runner_index, int32_t out, int32_t tag_up, int32_t throw_kind);
    // kind 1 second, 2 third, 3 home, 4 a runner who held (his pending
    // steal is dropped even in a game nobody reads); result 0 safe, 1
    // caught.
    void narrate_stolen_base(int32_t kind, int32_t result, int32_t bobble);
    void narrate_balk();
    void narrate_wild_pitch();
    void narrate_passed_ball();
    // base 0..2; result 0 safe, 1 out, 2 throwing error.
    void narrate_pitcher_pickoff(int32_t result, int32_t base);
    void narrate_catcher_pickoff(int32_t result, int32_t flag);
    // category 0..11 of the single-game books; a team's record or its
    // sub-league's.
    void narrate_game_record(int32_t player_id, int32_t category, int32_t team_record, int32_t tie, int32_t amount);
    // category 0..10 season, 11..21 career; place code = 10 x place (+1 tie).
    void narrate_season_record(int32_t player_id, int32_t other_id, int32_t category, int32_t place_code,
                               int32_t amount);
    // kind 0 a bunt taken for a ball, 1 missed, 2 fouled, 3 in play.
    void narrate_strikeout_walk_bunt(int32_t kind, int32_t outcome, int32_t result);
    void narrate_end_of_half_inning_or_game();

    // ---- The parts of play processing owned by the runner, fielding and
    // injury models.
    bool apply_defense();
    void record_zone_chance(bool flag = false);
    virtual bool check_injury_on_play(PLAYER* player, int32_t cause);
    // The reports of an injury check_injury_on_play has just stored in the
    // player: the game's notes, the club's injury lines, his history, the
    // human manager's notice, the news and the ticker.
    void record_injury(int32_t cause, PLAYER* player);
    void replace_pitcher(int side);
    bool check_dropped_foul_ball();
    void play_foul_ball();
    bool resolve_runners_going(bool strike_three);
    bool check_wild_pitch_or_passed_ball();

    // ---- Shared by the play handlers.
    // The side's strategy cell (STRATEGY_SETTINGS values, indexed by
    // STRATEGY_SETTING) for the inning stage and the side's lead; null
    // without a team.
    const int32_t* get_situation_strategy(int side) const;
    // A rare play of kind 0..3 tried at its point of a play; true when it
    // happened and was played out.
    bool check_unusual_play(int kind);
    // Asks the watching human a yes-or-no question; true for Yes. Yes at
    // once when nobody can be asked.
    bool ask_human(const char* question);
    // The fielding side's box-score texts of its double and triple plays,
    // by positions (0 none).
    void add_double_play_text(int first, int second, int third);
    void add_triple_play_text(int first, int second, int third);
    // The ground-ball outs, each with its error checks, credits, runner
    // moves, out and statistics: the batter out at first (variant 1, or 4
    // when the ball deflected off the pitcher to a fielder), the runner from
    // first forced at second (kinds 11..15), the play on the runner from
    // second at third and the play at the plate. An error that resolved the
    // play ends them early, its statistics written.
    void ground_out(int variant);
    void force_play(int kind);
    void play_at_third();
    void play_at_home();
    // Ground-ball outs: kinds 17..23 of a double play, true when made.
    bool try_ground_double_play(int kind, bool hold);
    void try_ground_triple_play();
    // The fielder at the position plays in (infield in, corners in, ...).
    bool fielder_playing_in(int position);
    // The wind blows in from, or out to, the current ball_sector.
    bool wind_blows_in() const;
    bool wind_blows_out() const;
    // The short text of a finished play (result 1..11 or event above 1000)
    // as the pitch text and the ticker text.
    void get_play_text(int32_t result, int32_t variant = 0, int32_t flag = 0, int32_t extra = 0);
    // The manager's new pitcher into the side's game (batting: he comes in
    // while his side bats).
    void bring_in_reliever(int side, PLAYER* pitcher, bool batting);
    bool play_bunt();
    // Places a ground bunt: the fielder who takes it, its location, a soft
    // ground ball, and its path.
    void decide_bunt_ball();
    virtual void update_streaks();
    // The series step of a playoff game's records (team_results.cpp).
    void update_playoff_series(TEAM* winner, TEAM* loser);
    // Once, when the game is over: the pitching decisions, the feats with
    // their sentences and articles, career milestones, the human managers'
    // achievements, streaks, rust and morale, the player of the game and the
    // closing ticker sentence. A missing winning or losing pitcher is
    // logged and only his own credits are skipped.
    virtual void write_game_news();
    // The finished game's lines into the season totals of its teams and
    // managers, and the players' values (post_game_totals.cpp).
    void add_season_totals();

    // The handlers of the plate appearance's results. quiet: the bunt play
    // narrates and records the out itself (for a single: only the forced
    // moves and the statistics).
    void play_strikeout(bool quiet = false);
    void play_walk(bool intentional, bool quiet = false);
    void play_ground_out();
    void play_air_out();
    // The air out's helpers: the lined triple play (true when made) and a
    // runner caught off his base after the catch.
    bool try_lined_triple_play();
    int32_t try_double_off_runner();
    void play_single(bool quiet = false);
    void play_double();
    void play_triple();
    void play_home_run();
    void play_hit_by_pitch();
    void play_catcher_interference();
    // The frame every handler runs in: the plate-appearance record opened
    // before the play is decided, the statistic lines after it is settled.
    void open_plate_appearance_record(int32_t result);
    void record_play_statistics(int32_t kind);
    // The same tail with batting_increments and pitching_increments already
    // filled: vs_opponent writes the batter-against-pitcher record, and the
    // single-game record check runs with the code when check is set.
    void record_play_increments(bool check, int32_t code, bool vs_opponent, bool sacrifice_fly);
    void advance_forced_runners();
    void add_scored_runner(PLAYER* player);
    PLAYER* lineup_player(int side, int spot) const;

    SCHEDULED_GAME* scheduled_game = nullptr;  // the game on the schedule; not owned
    GAME_OPTIONS* options = nullptr;           // not owned
    TEAM* teams[2] = {};                       // side 0 away, side 1 home; not owned
    LEAGUE* league = nullptr;                  // the home team's league
    // The database the game was made in: the play code reads its world's
    // settings and its zone counters from here, never from current_database
    // on every play. Not owned.
    DATABASE* database = nullptr;
    PARK* park = nullptr;

    uint8_t awaiting_start = 0;
    uint8_t post_game_done = 0;
    uint8_t series_sweep = 0;  // playoff game: the loser has won no game of the series
    // The record lists' career totals of the players before this game,
    // taken at a player's first record check.
    GAME_CAREER_BASE career_bases[GAME_CAREER_BASES];
    int32_t career_base_count = 0;
    GAME_CAREER_BASE spare_career_base;  // when the table is full
    GAME_CAREER_BASE* career_base_of(PLAYER* player);
    uint8_t keep_replay = 0;
    GAME_REPLAY* replay = nullptr;  // owned; made by the first replay entry
    // The narration lines (GAME_PBP) of the current play; owned.
    PTRARRAY play_lines;
    // The rest of the narration's state; owned, made by the first line or
    // log entry (a silent game never makes it).
    GAME_NARRATION* narration = nullptr;
    uint8_t narration_on = 0;
    uint8_t keep_orders = 0;
    uint8_t write_log = 0;
    uint8_t use_dh[2] = {};
    uint8_t auto_play = 0;
    uint8_t human_managed[2] = {};
    uint8_t human_offence_intents[2] = {};
    uint8_t human_positioning[2] = {};
    uint8_t human_defence_intents[2] = {};
    uint8_t human_substitutions[2] = {};
    uint8_t human_baserunning[2] = {};
    uint8_t game_over = 0;
    uint8_t at_bat_over = 0;
    uint8_t error_on_play = 0;
    uint8_t injury_on_play = 0;
    uint8_t force_injury = 0;  // the next pitching check skips its test
    uint8_t dh_injured = 0;  // the player who had to leave was the designated hitter
    uint8_t half_inning_changed = 0;
    uint8_t leadoff_at_bat = 1;
    uint8_t half_inning_introduced = 0;  // the half inning's matchup was narrated
    uint8_t clear_pitch_text = 1;
    uint8_t new_at_bat = 0;
    uint8_t no_rbi_play = 0;
    uint8_t play_happened = 0;
    uint8_t no_reports = 0;
    uint8_t screen_step = 0;
    uint8_t screen_step_human = 0;
    // The game screen has shown the end of the game (the box score and log
    // written); stored with a game in progress.
    uint8_t end_shown = 0;
    // Pitch by pitch: a pitch without a play result does not stop the
    // screen; the rest of the at bat is played at once.
    uint8_t one_pitch_mode = 0;
    uint8_t quick_sim = 0;

    int32_t sky = 0;
    int32_t wind_speed = 0;
    int32_t wind_direction = 0;
    int32_t temperature = 0;
    int32_t delay_minutes = 0;    // rain or snow delay so far
    uint8_t precipitating = 0;    // rain or snow is falling now
    uint8_t roof_closed = 0;      // the retractable roof is closed for the game
    uint8_t delay_happened = 0;   // a delay just ended: the score shows "Delayed"
    int32_t chosen_offence_intent = -1;
    int32_t chosen_defence_intent = -1;
    int32_t crowd_mood = 0;
    int32_t attendance = 0;
    // 0 day, 1 night, 2 the webcast picture: the picture and park spots the
    // field views show and the ball's path is computed on. Set when the game
    // is made and by each view before it builds anything.
    int32_t coordinate_set = 0;
    int32_t play_result = -1;
    int32_t original_play_result = -1;  // the result before the defence had its say
    int32_t stats_detail = 0;
    int32_t ball_type = -1;
    int32_t ball_location = -1;
    int32_t fielding_difficulty = 2;
    int32_t fielder_position = 0;  // 1..9 the fielder who plays the ball; 0 none
    int32_t ball_hardness = 1;     // 0 soft, 1 medium, 2 hard
    int32_t ball_sector = 3;       // 0 left-field line .. 6 right-field line
    int32_t ball_depth = 0;        // 0 very shallow .. 4 very deep
    int32_t infield_sector = 0;    // 1..9 third-base foul side .. first-base foul side; 0 outfield
    int32_t infield_depth = 2;     // 0 at the plate .. 4 very deep
    int32_t home_run_distance = 0;  // feet
    uint8_t infield_hit = 0;       // a ground-ball single stayed in the infield
    uint8_t down_the_line = 0;     // the double was told going down the line
    // The narration's marks of the current play, cleared for every plate
    // appearance: the fielding note (1 routine throw, 2 catch, 3 a throw
    // that nailed the runner, 7 a throw from shallow depth, 8 a strong
    // fielder on a hard play, 9 a weak one on an easy play), the ball went
    // "toward" a fielder who must reach, the outfielder went to the track
    // (or the ball was shallow), and the ball was told to the wall, the gap
    // or the corner.
    int8_t fielding_note = 0;
    uint8_t reach_mark = 0;
    uint8_t track_mark = 0;
    uint8_t extra_base_mark = 0;
    // The index, in the current play's lines, of the delivery's last line.
    int32_t delivery_line_index = -1;
    int16_t ball_start_point[2] = {};  // x, y on the park picture
    int16_t plate_point[2] = {};
    int16_t landing_point[2] = {};
    int32_t converging_outfielder = -1;
    int32_t second_fielder = 0;
    int32_t third_fielder = 0;
    int32_t outfielder_on_hit = 0;
    int32_t infielder_passed = 0;
    uint8_t force_error = 0;        // every forced check errs (a developer key)
    uint8_t had_precipitation = 0;  // rain or snow fell in this game
    int32_t line_index = -1;
    int32_t infield_positioning = 1;
    int32_t outfield_positioning = 1;
    int32_t defence_intent = 1;
    int32_t offence_intent = 1;
    int32_t previous_defence_intent = 1;
    int32_t game_seconds = 0;
    int32_t start_seconds = 0;

    // The league's historical lineup record of this game; not owned, null
    // until a side matches one.
    const LEAGUE_HISTORICAL_LINEUP* historical_lineup = nullptr;
    uint8_t used_day_lineup[2] = {};
    // Per side, [day][month]: the team had a game that day this season.
    uint8_t game_days[2][32][13] = {};
    uint8_t game_days_marked[2] = {};
    int32_t team_games[2] = {};
    PLAYER* spot_players[2][9][GAME_SPOT_PLAYERS] = {};
    int8_t spot_player_count[2][9] = {};

    // Each side's lineup (player ids and positions by spot) as it stood when
    // every fielder in it had been named in the log: while it stands nobody
    // new takes the field, as a player's logged mark is set, never cleared,
    // within a game. Any change of a spot asks the fielders again.
    int32_t logged_lineup_ids[2][9] = {};
    uint8_t logged_lineup_positions[2][9] = {};
    bool logged_lineup_known[2] = {};
    PLAYER* side_pitcher[2] = {};  // each side's pitcher in the game
    PLAYER* side_starting_pitcher[2] = {};  // each side's first pitcher of the game
    PLAYER* pitcher = nullptr;
    PLAYER* batter = nullptr;
    PLAYER* runner[3] = {};
    PLAYER* runner_before[3] = {};
    PLAYER* scored_runners[GAME_MAX_SCORED_RUNNERS] = {};
    int scored_runner_count = 0;
    PLAYER* inning_runners[GAME_MAX_INNING_RUNNERS] = {};
    int inning_runner_count = 0;
    PLAYER* winning_pitcher = nullptr;  // if the score stayed as it is; null while tied
    PLAYER* losing_pitcher = nullptr;
    // Settled when the game is over.
    PLAYER* save_pitcher = nullptr;
    PLAYER* player_of_the_game = nullptr;

    int16_t batting_side = 0;
    int16_t fielding_side = 1;
    int16_t pitcher_spot[2] = {-1, -1};
    int16_t outs = 0;
    int16_t outs_before = 0;
    int16_t order_index[2] = {};
    int16_t balls = 0;
    int16_t strikes = 0;
    int16_t balls_before = 0;
    int16_t strikes_before = 0;
    int16_t hits_before[2] = {};
    int16_t errors_before[2] = {};
    int16_t leading_side = 2;
    int16_t inning_runs = 0;
    int16_t inning_hits = 0;
    int16_t inning_left_on_base = 0;
    int32_t error_outs = 0;  // errors of the half inning: outs the defence failed to make
    int32_t inning_error_count = 0;
    // Per side the pitchers who have pitched in the game, in order, and
    // their count; the starter heads the list from the first pitch, and a
    // pitcher taken out before facing a batter leaves it.
    PLAYER* side_pitchers[2][GAME_SIDE_PITCHERS] = {};
    int16_t pitchers_used[2] = {};
    // The pitcher left the batting order: the side must bring in a pitcher.
    uint8_t needs_new_pitcher[2] = {};
    // The manager's pick for the change he is making; null when he has none.
    PLAYER* chosen_substitute = nullptr;
    uint8_t mound_visited[2] = {};
    // Per side the ids of the two pitchers warming up in the bullpen.
    int32_t bullpen_slots[2][2] = {};
    // Per side the players who entered during the game so far.
    int16_t lineup_entries[2] = {};
    uint8_t bunt_attempted = 0;  // the batter showed bunt in this plate appearance
    uint8_t sacrifice_fly = 0;
    uint8_t plate_collision = 0;  // the runner and the catcher collided at the plate
    uint8_t batter_bats_left = 0;  // the batter hits from the left side against this pitcher
    // Nobody could take an empty lineup spot: the game ends unplayed.
    uint8_t game_abandoned = 0;
    int16_t roster_pitchers[2] = {};
    int32_t inning_batters = 1;

    PITCH current_pitch;
    uint8_t has_current_pitch = 0;
    uint8_t close_pitch = 0;  // the narration saw a borderline pitch
    PITCH at_bat_pitches[GAME_AT_BAT_PITCHES];
    int32_t at_bat_pitch_count = 0;
    uint8_t runner_going[3] = {};
    uint8_t runner_stealing[3] = {};
    uint8_t steal_called_off = 0;
    PLAYER* steal_called_off_runner = nullptr;  // whose steal was called off; not owned
    uint8_t bunt_play = 0;
    uint8_t defense_changed_result = 0;
    uint8_t wind_changed_result = 0;
    uint8_t zone_chance = 0;
    uint8_t short_pbp_text = 0;
    int32_t recent_results[2][GAME_RECENT_RESULTS] = {};
    int16_t left_on_base[2] = {};
    // Per side: the double and triple plays turned in this game and their
    // box-score texts (the fielders' last names).
    int16_t double_plays[2] = {};
    int16_t triple_plays[2] = {};
    KELM_STRING double_play_text[2];
    KELM_STRING triple_play_text[2];
    // The runner on third does not run on the current double-play attempt.
    uint8_t third_runner_holds = 0;
    // The double play's note that the run scores without an RBI was told:
    // that runner's own scoring line is not.
    uint8_t no_rbi_note_told = 0;
    // What kind of play the narration tells (3 a runner's extra base, 4 a
    // ground-ball double play, 5 a runner doubled off, 6 a bunt): the text
    // database's choice may depend on it.
    uint8_t play_kind = 0;
    // Two more marks of the narration that the text database's conditions
    // read: one of the play being told, one set anew for each plate
    // appearance. 0 until the narration sets them.
    uint8_t narration_flag_a = 0;
    uint8_t narration_flag_c = 0;
    // The notes printed under the box score: ejections, brawls, delays.
    KELM_STRING game_notes;
    // The recap the user wrote on the game screen; the scheduled game keeps
    // its text once the game is over.
    KELM_STRING recap_subject;
    KELM_STRING recap_text;
    KELM_STRING injury_cause_text;  // how the last injury of the game came about
    // The frame's scratch records, reused by every plate appearance.
    SHORT_BATTING_STATS plate_appearance_record;
    BASIC_BATTING_STATS batting_increments;
    BASIC_PITCHING_STATS pitching_increments;
    SHORT_BATTING_STATS* batter_plate_appearance = nullptr;  // the batter's copy; not owned
    int32_t pitch_class = PITCH_NONE;
    int32_t last_pitch_speed = 0;
    uint8_t use_warmup_rule = 0;
    uint8_t recompute_ball_path = 0;
    uint8_t ball_in_foul_territory = 0;
    int32_t pitches_thrown = 0;  // pitches of the game so far
    int32_t log_lines_written = 0;
    uint8_t logs_in_scope = 0;  // the world's "Save Game Logs from..." takes this game
    int32_t crowd_score_mood = 0;
    int32_t crowd_reaction = 0;
    int32_t crowd_sound_level = 0;
    double injury_frequency = 1.0;
    double league_babip = 0.0;
    double doubles_modifier = 1.0;
    double triples_modifier = 1.0;
    LEAGUE_RATES league_rates;
    // The plate appearance being decided: the batter's and pitcher's rating
    // blocks and the rates made from them, rebuilt for every decision.
    BATTING_RATINGS batter_ratings;
    PITCHING_RATINGS pitcher_ratings;
    BATTING_RATES batter_rates;
    PITCHING_RATES pitcher_rates;
};
