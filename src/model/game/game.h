#pragma once
// A game being played by the simulation engine: the two teams, the count,
// outs, inning and runners, the current play, the weather, crowd and clock.
// The score, hits, errors, line score and inning counter live in the
// scheduled game, which the game updates as it goes.

#include <cstdint>

#include "model/play/play_codes.h"
#include "model/player/rates.h"
#include "model/player/rating_groups.h"
#include "platform/calendar_date.h"

class GAME_OPTIONS;
class LEAGUE_HISTORICAL_LINEUP;
class LEAGUE;
class PARK;
class PLAYER;
class SCHEDULED_GAME;
class TEAM;

// At most four runners (three on base and the batter) cross the plate on
// one play; a fixed list keeps the per-pitch path free of allocations.
constexpr int GAME_MAX_SCORED_RUNNERS = 4;

// The players who held one batting-order spot in a game, first the starter.
constexpr int GAME_SPOT_PLAYERS = 16;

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
// the first empty line ends it; a missing or non-numeric field reads 0)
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

class GAME {
public:
    GAME() = default;
    virtual ~GAME() = default;
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    // Enters the player's count of one record-book statistic in this game
    // into his team's single-game record book; true when it is a record to
    // announce. Incomplete: will take the engine's record event and the
    // player's game lines, consult the sub-league's book first and narrate
    // the record once the engine keeps them.
    bool check_single_game_records(PLAYER* player, TEAM* team, int category, int32_t value);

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
    // With the runs of the runners now crossing the plate counted: the game
    // ends once they are in.
    bool game_would_end() const;
    static int32_t defense_influence_die(int32_t value);
    // That side's chance of winning in percent with two decimals; 0 when the
    // table has no entry for the situation.
    double get_win_probability(int side) const;

    // ---- Playing. Every game advances only through sim_one_pitch: phase 0
    // plays one whole pitch, 1 to 6 one part of it for the game screen.
    // True when the call ended a play.
    bool sim_one_pitch(int phase);
    // The checks before the first pitch; false when the game cannot be
    // played. Then the first batter and pitcher come up.
    bool setup_game();
    void start_game();
    // Marks the scheduled game played and no longer in progress and turns
    // both rotations.
    void finish_game();
    // The side's game roster is legal (size and pitchers); false with a
    // status notice naming the club when it is not.
    bool check_rosters(int side);
    void init_crowd_mood();
    void set_league_baseline();

    // ---- The parts of a pitch. The manager, batted-ball, weather, replay
    // and crowd parts come with their own subsystems; the ones marked
    // virtual may be counted by a test.
    void ai_manage_fielding_side();
    void ai_manage_batting_side();
    virtual void ai_choose_positioning();
    void ai_choose_defence_intent();
    void ai_choose_offence_intent();
    void enter_pitcher();
    void enter_batter();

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
    void decide_batted_ball();
    void choose_fielder();
    void decide_ball_hardness();
    void set_fielding_difficulty();
    void choose_support_fielders();
    void narrate_before_pitch();
    void announce_new_players();
    bool try_balk_or_pickoff();
    void resolve_pitch_by_count();
    bool process_play();
    bool update_weather();
    void count_pitch();
    void add_replay_entry();
    void update_responsible_runners(int argument);
    void score_runners();
    void check_game_over();
    void next_batter();
    void switch_sides();
    void sync_day_clock();
    void advance_warmups(int argument);
    void update_crowd_mood();
    void get_location_data(int a, int b);
    void add_log_line(int32_t kind);
    void narrate_end_of_half_inning();
    void narrate_game_over();
    void narrate_championship();
    void end_current_play();
    virtual void update_streaks();
    virtual void write_game_news();

    // The handlers of the plate appearance's results.
    void advance_forced_runners();
    void advance_all_runners(int bases);
    void add_scored_runner(PLAYER* player);
    PLAYER* lineup_player(int side, int spot) const;

    SCHEDULED_GAME* scheduled_game = nullptr;  // the game on the schedule; not owned
    GAME_OPTIONS* options = nullptr;           // not owned
    TEAM* teams[2] = {};                       // side 0 away, side 1 home; not owned
    LEAGUE* league = nullptr;                  // the home team's league
    PARK* park = nullptr;

    uint8_t awaiting_start = 0;
    uint8_t post_game_done = 0;
    uint8_t keep_replay = 0;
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
    uint8_t half_inning_changed = 0;
    uint8_t leadoff_at_bat = 1;
    uint8_t clear_pitch_text = 1;
    uint8_t new_at_bat = 0;
    uint8_t no_rbi_play = 0;
    uint8_t play_happened = 0;
    uint8_t no_reports = 0;
    uint8_t screen_step = 0;
    uint8_t screen_step_human = 0;
    uint8_t quick_sim = 0;

    int32_t sky = 0;
    int32_t wind_speed = 0;
    int32_t wind_direction = 0;
    int32_t temperature = 0;
    int32_t chosen_offence_intent = -1;
    int32_t chosen_defence_intent = -1;
    int32_t crowd_mood = 0;
    int32_t attendance = 0;
    int32_t night_game = 0;
    int32_t play_result = -1;
    int32_t stats_detail = 0;
    int32_t ball_type = -1;
    int32_t ball_location = -1;
    int32_t fielding_difficulty = 2;
    int32_t converging_outfielder = -1;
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

    PLAYER* side_pitcher[2] = {};  // each side's pitcher in the game
    PLAYER* side_starting_pitcher[2] = {};  // each side's first pitcher of the game
    PLAYER* pitcher = nullptr;
    PLAYER* batter = nullptr;
    PLAYER* runner[3] = {};
    PLAYER* runner_before[3] = {};
    PLAYER* scored_runners[GAME_MAX_SCORED_RUNNERS] = {};
    int scored_runner_count = 0;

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
    int16_t roster_pitchers[2] = {};
    int32_t inning_batters = 1;

    PITCH current_pitch;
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
