// Starting, the manager's decisions and the end of a game. The manager,
// replay, crowd and news parts are the least that lets a game be played
// to its end; their subsystems fill them.

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/game_options.h"
#include "model/world/world.h"

void init_weather(GAME* game);

namespace {

void record_game(TEAM* team, const SCHEDULED_GAME* game, int32_t opponent_id, int32_t runs_for,
                 int32_t runs_against, bool at_home)
{
    if (!team)
        return;
    GAME_RESULT* result = new GAME_RESULT();
    result->day = game->day;
    result->month = game->month;
    result->opponent_id = opponent_id;
    result->runs_for = static_cast<uint8_t>(runs_for);
    result->runs_against = static_cast<uint8_t>(runs_against);
    result->at_home = at_home ? 1 : 0;
    if (!team->game_results.add(result))
        delete result;

    if (game->game_type == GAME_TYPE_EXHIBITION)
        team->exhibition_games_played++;
    if (game->game_type != GAME_TYPE_REGULAR_SEASON)
        return;
    TEAM_STANDING& line = team->standing;
    line.g++;
    if (runs_for > runs_against) {
        line.w++;
        line.streak = line.streak > 0 ? static_cast<int16_t>(line.streak + 1) : int16_t(1);
    } else {
        line.l++;
        line.streak = line.streak < 0 ? static_cast<int16_t>(line.streak - 1) : int16_t(-1);
    }
}

// The association whose playoffs the game belongs to: while its league's
// association plays its playoffs, the game is one of theirs and counts only
// there, since the same two teams may have met in the league's own final
// before. Null when the game is the league's own.
ASSOCIATION* association_playing(DATABASE* database, const LEAGUE* league)
{
    ASSOCIATION* association = league->association_id > 0 ? database->get_association(league->association_id) : nullptr;
    return association && !association->deleted && association->playoffs_running ? association : nullptr;
}

void record_playoff_game(const SCHEDULED_GAME* game, int32_t winner_id)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(game->league_id) : nullptr;
    if (!league)
        return;
    ASSOCIATION* association = association_playing(database, league);
    PLAYOFF_SERIES* series = association ? association->find_playoff_series(game->home_team, game->away_team)
                                         : find_series_between(league->playoff_series, game->home_team, game->away_team);
    // A decided series takes no more games.
    if (!series || series->finished)
        return;
    series->played++;
    if (winner_id == series->team_id0)
        series->result0++;
    else if (winner_id == series->team_id1)
        series->result1++;
    // A league's series cancels only its own league's games: the same two
    // teams may meet in another league's schedule.
    if (association)
        series->check_decided();
    else
        league->check_series_decided(series);
}

}  // namespace

// Each side's starter is planned and, for a computer-run side, confirmed or
// replaced before any lineup is built: the lineups depend on both starters.
bool GAME::setup_game()
{
    if (!scheduled_game || !teams[0] || !teams[1] || !league || league->deleted)
        return false;
    // A team keeps these from its last game; nothing of it may carry over.
    for (TEAM* team : teams) {
        for (int32_t& slot : team->position_players)
            slot = 0;
        team->game_starting_pitcher_id = 0;
    }
    for (int side = 0; side < 2; side++) {
        pitcher_spot[side] = -1;
        if (!check_rosters(side))
            return false;
        take_planned_starting_pitcher(side);
        const bool human = options && options->human_control[side];
        if (!human)
            choose_starting_pitcher(side);
        if (!human && teams[side]->position_players[1] == 0)
            return false;
    }
    for (int side = 0; side < 2; side++) {
        build_game_lineup(side);
        if (options && options->human_control[side])
            check_human_lineup(side);
        else
            complete_computer_lineup(side);
    }
    init_weather(this);
    return true;
}

void GAME::start_game()
{
    awaiting_start = 0;
    scheduled_game->innings = 1;
    check_starting_pitcher();
    check_lineup_spots();
    for (int side = 0; side < 2; side++)
        order_index[side] = 0;
    batting_side = 0;
    fielding_side = 1;
    pitcher = side_pitcher[1];
    batter = lineup_player(0, 0);
    if (!batter)
        batter = repair_empty_lineup_spot(0, 0);
    if (batter) {
        // The first batter comes up without a change of batter: he is
        // charged to the starter like every later one.
        batter->game_block.responsible_pitcher = pitcher;
        batter->game_block.batting_inning = 1;
    }
    batter_bats_left = batter_hits_left() ? 1 : 0;
    set_league_baseline();
    new_at_bat = 1;
    leadoff_at_bat = 1;
    scheduled_game->attendance = attendance;
    init_crowd_mood();
    const WORLD* world = current_database ? current_database->world : nullptr;
    injury_frequency = injury_frequency_factor(world ? world->settings.injury_frequency : 0);
    write_log = (logs_in_scope || !auto_play) && !no_reports ? 1 : 0;
    if (write_log)
        add_log_line(LOG_HALF_INNING_START);
}

// Incomplete: the streaks, feats and series news come with the post-game
// records; this keeps the teams' results, standings and series.
void GAME::update_streaks()
{
    if (!scheduled_game)
        return;
    const int32_t home_runs = scheduled_game->runs[1];
    const int32_t away_runs = scheduled_game->runs[0];
    record_game(teams[1], scheduled_game, scheduled_game->away_team, home_runs, away_runs, true);
    record_game(teams[0], scheduled_game, scheduled_game->home_team, away_runs, home_runs, false);
    if (scheduled_game->game_type == GAME_TYPE_PLAYOFF)
        record_playoff_game(scheduled_game,
                            home_runs > away_runs ? scheduled_game->home_team : scheduled_game->away_team);
}

void GAME::write_game_news() {}

// Incomplete: the post-game feats own this text. Each number is appended
// as it is, never through a token pass, so a name holding "%h" stays as
// written.
KELM_STRING make_batting_line_text(const PLAYER* player, const TEAM* opponent)
{
    KELM_STRING text;
    if (!player)
        return text;
    text = player->get_link_tag(false);
    const BASIC_BATTING_STATS* line = player->game_block.game_batting_line;
    if (line) {
        text.append(", ");
        text.append_int(line->h);
        text.append(" for ");
        text.append_int(line->ab);
        const struct {
            int32_t count;
            const char* label;
        } parts[] = {{line->d, " 2B"}, {line->t, " 3B"}, {line->hr, " HR"}, {line->rbi, " RBI"},
                     {line->r, " R"},  {line->sb, " SB"}, {line->bb, " BB"}};
        for (const auto& part : parts) {
            if (part.count <= 0)
                continue;
            text.append(", ");
            text.append_int(part.count);
            text.append(part.label);
        }
    }
    text.append(" versus ");
    if (opponent)
        text.append(opponent->get_link_text(false, false));
    return text;
}

void GAME::add_replay_entry() {}
void GAME::sync_day_clock() {}
void GAME::update_crowd_mood() {}

// Incomplete: the players' game lines open with the statistics of the play.
void GAME::enter_pitcher()
{
    if (pitcher)
        pitcher->game_block.game_has_played = 1;
}

void GAME::enter_batter()
{
    if (batter)
        batter->game_block.game_has_played = 1;
}

// Incomplete: the game log keeps its events once the log is built; this
// counts them.
void GAME::add_log_line(int32_t)
{
    log_lines_written++;
}
