/*
 * Plays a run of exhibition games between two clubs, by the settings held on the current database,
 * and totals wins, losses and runs for each side. The settings are checked when stored and again
 * when a run starts; the run then saves the clubs' rotations and fatigue and adds and simulates
 * one game at a time. Between games both clubs' pitching moves on a day, while small rule
 * functions choose the home side, the days off and the moment to stop. The report writer must be
 * called before the restore steps, which put the clubs back and mark the games deleted.
 */
#include "model/season/simulation_series.h"

#include "model/database/database.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_prediction.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/progress_dialog.h"

namespace {

// The series games keep the players' game lines the report reads.
constexpr int32_t SERIES_STATS_DETAIL = 1;
// The series modes' starters: the rotation in turn; mode 0 leaves it to the
// club's own rule.
constexpr int32_t SERIES_RACE_LEVEL = 2;
constexpr int32_t AUTOMATIC_RACE_LEVEL = -1;

// The range test relies on the four best-of modes being consecutive, 1 to 4; mode 0 and unknown
// values give false.
bool series_mode(int32_t mode)
{
    return mode >= SIMULATION_BEST_OF_3 && mode <= SIMULATION_BEST_OF_9;
}

int32_t race_level(int32_t mode)
{
    return series_mode(mode) ? SERIES_RACE_LEVEL : AUTOMATIC_RACE_LEVEL;
}

// What the run changes on a club and puts back at its end.
struct KEPT_ROTATION {
    uint8_t next_starter_slot = 0;
    uint8_t rotation_size = 0;
    uint8_t rotation_mode = 0;
};

// One day passes for both clubs: the day's pitch counts move on and the
// next starter is picked.
void advance_one_day(SIMULATION_SERIES& series, int32_t mode)
{
    for (TEAM* team : series.teams) {
        // Rebuilt before the loop because the loop walks team->player_list; null entries in it are
        // skipped.
        team->build_active_list(true);
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(team->player_list.get(i)))
                player->shift_daily_pitch_counts();
        team->pick_starting_pitcher(race_level(mode));
    }
}

// Empties the lines but leaves the list itself alone. Two clubs of one league bring this call
// twice for the same lines, which does no harm because both calls come before the first game.
void clear_exhibition_fielding(LEAGUE* league)
{
    if (!league)
        return;
    for (FIELDING_STATS* line : league->exhibition_fielding)
        if (line)
            line->clear();
}

// Storylines and suspensions off for the run, and on again at its end as
// they were.
class RUN_SCOPE {
public:
    // Lives as long as the rest of run_simulation_series, so the old state comes back on each way
    // out after this point. Both pointers are kept for the destructor and must outlive the object.
    RUN_SCOPE(DATABASE* database, WORLD* world) : database(database), world(world)
    {
        storylines_were_on = database->storylines_enabled != 0;
        // With storylines off at the start the setter is called neither here nor in the
        // destructor, so the run cannot switch them on.
        if (storylines_were_on)
            database->set_storylines_enabled(false);
        suspensions = world->settings.suspensions_enabled;
        world->settings.suspensions_enabled = 0;
    }
    ~RUN_SCOPE()
    {
        world->settings.suspensions_enabled = suspensions;
        if (storylines_were_on)
            database->set_storylines_enabled(true);
    }
    // A copy would put the settings back a second time, at the end of its own life.
    RUN_SCOPE(const RUN_SCOPE&) = delete;
    RUN_SCOPE& operator=(const RUN_SCOPE&) = delete;

private:
    DATABASE* database;
    WORLD* world;
    bool storylines_were_on = false;
    uint8_t suspensions = 1;
};

}  // namespace

bool set_simulation_setting(int32_t setting, int32_t value)
{
    DATABASE* database = current_database;
    if (!database)
        return false;
    // Both ends count: for the number of games 0 and 1000 pass, -1 and 1001 do not.
    const auto in = [value](int32_t low, int32_t high) { return value >= low && value <= high; };
    switch (setting) {
    case SIMULATION_SETTING_FIRST_LEAGUE:
    case SIMULATION_SETTING_SECOND_LEAGUE:
        // 0 skips the lookup and stores "no league"; another id must be found first.
        if (value != 0 && !database->get_league(value))
            return false;
        database->sim_module_league_ids[setting - SIMULATION_SETTING_FIRST_LEAGUE] = value;
        return true;
    case SIMULATION_SETTING_FIRST_TEAM:
    case SIMULATION_SETTING_SECOND_TEAM:
        if (value != 0 && !database->get_team(value))
            return false;
        // Settings 2 and 3 become places 0 and 1, the order in which the run reads its first and
        // second club.
        database->sim_module_team_ids[setting - SIMULATION_SETTING_FIRST_TEAM] = value;
        return true;
    case SIMULATION_SETTING_MODE:
        if (!in(SIMULATION_NUMBER_OF_GAMES, SIMULATION_BEST_OF_9))
            return false;
        database->sim_module_mode = value;
        return true;
    case SIMULATION_SETTING_GAMES:
        if (!in(0, SIMULATION_MAX_GAMES))
            return false;
        database->sim_module_games = value;
        return true;
    case SIMULATION_SETTING_BALLPARK:
        if (!in(SIMULATION_PARK_AUTOMATIC, SIMULATION_PARK_SECOND_TEAM))
            return false;
        database->sim_module_ballpark = value;
        return true;
    case SIMULATION_SETTING_OFF_DAYS:
        if (!in(SIMULATION_OFF_DAYS_NONE, SIMULATION_OFF_DAYS_AFTER_7))
            return false;
        database->sim_module_off_days = value;
        return true;
    default:
        return false;
    }
}

int32_t simulation_series_length(int32_t mode, int32_t games)
{
    switch (mode) {
    case SIMULATION_NUMBER_OF_GAMES: return games;
    case SIMULATION_BEST_OF_3: return 3;
    case SIMULATION_BEST_OF_5: return 5;
    case SIMULATION_BEST_OF_7: return 7;
    case SIMULATION_BEST_OF_9: return 9;
    default: return 0;
    }
}

bool simulation_second_team_at_home(int32_t mode, int32_t ballpark, int32_t g)
{
    // A fixed park overrides the pattern of the mode, whatever the game number.
    if (ballpark == SIMULATION_PARK_FIRST_TEAM)
        return false;
    if (ballpark == SIMULATION_PARK_SECOND_TEAM)
        return true;
    const int32_t game = g + 1;
    switch (mode) {
    case SIMULATION_NUMBER_OF_GAMES: return (g / 3) % 2 == 0;  // games 1-3, 7-9, ... at the second club's
    case SIMULATION_BEST_OF_3: return game >= 2;
    case SIMULATION_BEST_OF_5: return game == 1 || game >= 4;
    // The seven games run 2-3-2: games 1, 2, 6 and 7 at the second club's, games 3 to 5 at the
    // first's.
    case SIMULATION_BEST_OF_7: return game <= 2 || game >= 6;
    case SIMULATION_BEST_OF_9: return game <= 3 || game >= 8;
    default: return false;
    }
}

bool simulation_off_day_after(int32_t mode, int32_t off_days, int32_t g, int32_t draw)
{
    const int32_t game = g + 1;
    switch (off_days) {
    case SIMULATION_OFF_DAYS_AUTOMATIC:
        switch (mode) {
        case SIMULATION_NUMBER_OF_GAMES: return draw == 1;
        case SIMULATION_BEST_OF_3: return game == 1;
        case SIMULATION_BEST_OF_5: return game == 2;
        case SIMULATION_BEST_OF_7: return game == 2 || game == 5;
        case SIMULATION_BEST_OF_9: return game == 3 || game == 7;
        default: return false;
        }
    // These three rules count games and ignore the mode: with a day off after 5, g = 9 is game 10,
    // and 10 % 5 == 0 gives one.
    case SIMULATION_OFF_DAYS_AFTER_2: return game % 2 == 0;
    case SIMULATION_OFF_DAYS_AFTER_5: return game % 5 == 0;
    case SIMULATION_OFF_DAYS_AFTER_7: return game % 7 == 0;
    default: return false;
    }
}

bool simulation_series_decided(int32_t mode, int32_t length, const int32_t wins[2])
{
    // Integer division makes the target more than half the games: 7 / 2 + 1 = 4 and 3 / 2 + 1 = 2.
    // Mode 0 is never decided early and plays its full count.
    return series_mode(mode) && (wins[0] >= length / 2 + 1 || wins[1] >= length / 2 + 1);
}

SIMULATION_RESULT run_simulation_series(SIMULATION_SERIES* series, SIMULATION_REPORT_WRITER writer)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!series || !world)
        return SIMULATION_NO_TEAMS;
    const int32_t mode = database->sim_module_mode;
    const int32_t ballpark = database->sim_module_ballpark;
    const int32_t off_days = database->sim_module_off_days;
    // The fields can also be written directly, without set_simulation_setting, so they are checked
    // here too. Settings come before clubs: a bad mode is reported even if a club is missing as
    // well.
    if (mode < SIMULATION_NUMBER_OF_GAMES || mode > SIMULATION_BEST_OF_9 || ballpark < 0
        || ballpark > SIMULATION_PARK_SECOND_TEAM || off_days < 0 || off_days > SIMULATION_OFF_DAYS_AFTER_7
        || database->sim_module_games < 0 || database->sim_module_games > SIMULATION_MAX_GAMES)
        return SIMULATION_BAD_SETTINGS;
    TEAM* first = database->get_team(database->sim_module_team_ids[0]);
    TEAM* second = database->get_team(database->sim_module_team_ids[1]);
    // The last refusal; up to here neither series nor the world has been touched.
    if (!first || !second || first == second || first->deleted || second->deleted)
        return SIMULATION_NO_TEAMS;

    *series = SIMULATION_SERIES();
    series->teams[0] = first;
    series->teams[1] = second;
    RUN_SCOPE scope(database, world);
    for (TEAM* team : series->teams) {
        LEAGUE* league = database->get_league(team->league_id);
        clear_exhibition_fielding(league);
    }
    KEPT_ROTATION kept[2];
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = series->teams[side];
        // Saved before the lines below overwrite size and mode. The slot is kept too, since
        // starters are picked throughout the run.
        kept[side] = {team->next_starter_slot, team->rotation_size, team->rotation_mode};
        if (mode == SIMULATION_BEST_OF_3 || mode == SIMULATION_BEST_OF_5)
            team->rotation_size = 3;
        else if (mode == SIMULATION_BEST_OF_7 || mode == SIMULATION_BEST_OF_9)
            team->rotation_size = 4;
        if (series_mode(mode))
            team->rotation_mode = 0;
    }
    // The players' fatigue saved and cleared, the clubs' exhibition lines
    // emptied.
    PREDICTION_STATE state;
    prepare_teams_for_prediction({first, second}, PREDICTION_SAVE, &state);
    // Comes after the rotation is set and the fatigue cleared, so the first starters are picked
    // from the run's own state.
    for (TEAM* team : series->teams)
        team->pick_starting_pitcher(race_level(mode));

    const int32_t length = simulation_series_length(mode, database->sim_module_games);
    open_progress_bar_dialog("Please wait...", "Simulation in progress.", length, false);
    SIMULATION_RESULT result = SIMULATION_PLAYED;
    for (int32_t g = 0; g < length; ++g) {
        // An index into series->teams: 1 puts the second club at home, and 1 - home is the
        // visitor.
        const int32_t home = simulation_second_team_at_home(mode, ballpark, g) ? 1 : 0;
        SCHEDULED_GAME* game =
            world->add_exhibition_game(series->teams[home]->team_id, series->teams[1 - home]->team_id, false);
        if (!game) {
            result = SIMULATION_STOPPED;
            break;
        }
        // Recorded before it is simulated, so a game that fails is still marked deleted at the
        // end. After such a stop the list holds one game more than the wins add up to.
        series->games.push_back(game);
        if (!sim_a_game_copy(game, SERIES_STATS_DETAIL)) {
            result = SIMULATION_STOPPED;
            break;
        }
        // With home = 1 and a 5-3 home win, side 1 gets the win, 5 runs scored and 3 allowed; side
        // 0 gets the loss, 3 scored and 5 allowed.
        const int32_t home_runs = game->runs[1];
        const int32_t away_runs = game->runs[0];
        const int32_t winner = home_runs > away_runs ? home : 1 - home;
        ++series->wins[winner];
        ++series->losses[1 - winner];
        series->runs_scored[home] += home_runs;
        series->runs_allowed[home] += away_runs;
        series->runs_scored[1 - home] += away_runs;
        series->runs_allowed[1 - home] += home_runs;
        advance_one_day(*series, mode);
        // The draw is made in mode 0 only, where the automatic days off are
        // left to chance.
        const int32_t draw =
            mode == SIMULATION_NUMBER_OF_GAMES && off_days == SIMULATION_OFF_DAYS_AUTOMATIC ? random_1_to_n(10) : 0;
        // A day off is the same step once more, so two days pass before the next game.
        if (simulation_off_day_after(mode, off_days, g, draw))
            advance_one_day(*series, mode);
        step_progress_bar();
        if (simulation_series_decided(mode, length, series->wins))
            break;
    }
    // Reached after a stop and after a run of no games as well, so a writer must cope with an
    // empty list.
    if (writer)
        writer(*series);
    close_progress_bar_dialog();

    // The club list is empty here: what goes back comes from state, which must be the object the
    // save call filled.
    prepare_teams_for_prediction({}, PREDICTION_RESTORE, &state);
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = series->teams[side];
        team->next_starter_slot = kept[side].next_starter_slot;
        team->rotation_size = kept[side].rotation_size;
        team->rotation_mode = kept[side].rotation_mode;
        team->build_active_list(true);
    }
    // Only flagged: the pointers in series->games stay in place for the caller.
    for (SCHEDULED_GAME* game : series->games)
        game->deleted = 1;
    return result;
}
