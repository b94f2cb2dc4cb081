/*
 * Turns a scheduled game and a set of options into a GAME ready to start. Creation first finds
 * both clubs, then copies the options, picks the park, draws the conditions and settles the
 * weather, because the players' stamina depends on the final temperature. It then builds each
 * club's roster, prepares its players and clears what the clubs kept from their previous game.
 * Last it decides from one set of facts whether a replay and logs are kept, and sets the clock.
 * The helpers above work on the database's own players and teams, so creating a game changes those
 * objects as well as the new one.
 */
#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/game_options.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/local_user.h"

namespace {

// The league keeps no stamina factor of its own yet.
constexpr double LEAGUE_STAMINA_FACTOR = 1.0;

// An id of 0 or less, or one that is not found, falls back to the first park in the list. With an
// empty list the result is null and the game has no park.
PARK* find_park(const DATABASE* database, int32_t park_id)
{
    PARK* park = park_id > 0 ? database->get_park(park_id) : nullptr;
    if (!park && database->parks.count > 0)
        park = static_cast<PARK*>(database->parks.data[0]);
    return park;
}

bool team_is_human(const DATABASE* database, const TEAM* team, bool with_organization)
{
    if (!team)
        return false;
    if (team->human_team)
        return true;
    if (!with_organization || team->parent_team_id <= 0)
        return false;
    // Only the direct parent club is looked at, not a parent further up.
    const TEAM* parent = database->get_team(team->parent_team_id);
    return parent && parent->human_team;
}

uint8_t human_byte(const GAME_OPTIONS* options, const uint8_t* computer_switch, int side)
{
    // Two settings meet here: a side is in human hands for a task only if a human controls it and
    // that task has not been handed to the computer.
    return options->human_control[side] && !computer_switch[side] ? 1 : 0;
}

void prepare_player(PLAYER* player, int32_t league_id, int32_t temperature)
{
    // Clearing has to come first, since the rest of this function writes into the same block. The
    // starter grade is set for pitchers only; for others it stays as the clearing left it.
    player->clear_game_block();
    PLAYER_GAME_BLOCK& block = player->game_block;
    if (player->position == POSITION_PITCHER)
        block.game_starter_grade = player->rate_as_starting_pitcher(league_id, false);
    FATIGUE_STATE fatigue;
    player->calc_fatigue_state(&fatigue, player->position == POSITION_PITCHER);
    block.game_readiness = fatigue.percent_ready;
    block.game_tired = fatigue.is_tired;
    block.game_stamina = game_stamina(LEAGUE_STAMINA_FACTOR, fatigue.percent_ready, temperature);
    block.game_repertoire_stuff = player->calc_repertoire_stuff();
    player->calc_position_ratings(true, true, block.game_defence_ratings);
    player->calc_position_ratings(false, true, block.game_position_ratings);
}

// The club's league has a parent league that lets its minor leagues play
// with rosters completed for the game.
bool parent_fills_rosters(const DATABASE* database, const TEAM* team)
{
    const LEAGUE* own = database->get_league(team->league_id);
    const LEAGUE* parent = own && own->parent_league_id > 0 ? database->get_league(own->parent_league_id) : nullptr;
    // The comparison with own keeps a league that names itself as its parent from counting as its
    // own minor league.
    return parent && parent != own && parent->allow_ghost_players;
}

// What a club keeps from its last game goes; its probable starters are
// taken for the bullpen to spare when its starters may relieve.
void clear_club_for_game(TEAM* team)
{
    for (int32_t& starter : team->probable_starters)
        starter = 0;
    if (team->allow_sp_in_relief) {
        // Arguments 1 and 2 ask for the two games after today's. A club whose starters may not
        // relieve keeps the zeros written above.
        team->probable_starters[0] = team->get_probable_starter(1);
        team->probable_starters[1] = team->get_probable_starter(2);
    }
    for (int32_t& slot : team->position_players)
        slot = 0;
    for (LINEUP_SPOT& spot : team->game_lineup)
        spot = LINEUP_SPOT{};
}

}  // namespace

// Returns null without a current database, options or either club, before anything is allocated.
// The caller owns the returned game, which keeps pointers to this scheduled game and to the
// options, so both must stay alive while it uses them.
GAME* SCHEDULED_GAME::create_game(GAME_OPTIONS* options)
{
    DATABASE* database = current_database;
    if (!database || !options)
        return nullptr;
    TEAM* away = database->get_team(away_team);
    TEAM* home = database->get_team(home_team);
    if (!away || !home)
        return nullptr;

    GAME* game = new GAME();
    game->database = database;
    game->scheduled_game = this;
    game->options = options;
    LEAGUE* scheduled_league = database->get_league(league_id);
    game->stats_detail = scheduled_league ? scheduled_league->stats_detail : 3;
    game->use_dh[0] = game->use_dh[1] = options->use_dh;
    game->auto_play = options->background_game;
    game->use_warmup_rule = options->pitcher_warmup;
    // The screen's last choice of play mode holds for the games after it.
    game->one_pitch_mode = local_user.one_pitch_default ? 1 : 0;
    game->teams[0] = away;
    game->teams[1] = home;
    // Two leagues are in play: the one the game is scheduled in decides the statistics detail and
    // the replay facts, while the home club's own league is kept here and used for rating
    // pitchers.
    game->league = database->get_league(home->league_id);
    game->park = find_park(database, options->park_id);

    game->coordinate_set = game_coordinate_set(time);
    game->temperature = 73 + rand_1_to_n(3);
    game->attendance = 30000 + rand_1_to_n(10000);

    for (int side = 0; side < 2; side++) {
        game->human_offence_intents[side] = human_byte(options, options->computer_offense, side);
        game->human_positioning[side] = human_byte(options, options->computer_defense, side);
        game->human_defence_intents[side] = human_byte(options, options->computer_pitching, side);
        game->human_baserunning[side] = human_byte(options, options->computer_baserunning, side);
        game->human_substitutions[side] = human_byte(options, options->computer_substitutions, side);
    }
    // The weather may replace the temperature drawn above. It needs the park, so it follows that
    // choice, and it comes before the players are prepared because their stamina is worked out
    // from the temperature.
    game->init_weather();

    int32_t rules_league = game->league ? game->league->league_id : 0;
    for (int side = 0; side < 2; side++) {
        TEAM* team = game->teams[side];
        // The roster is built and, where allowed, filled up before the loop, so that added players
        // are prepared and counted too.
        team->build_game_roster();
        if (parent_fills_rosters(database, team))
            team->add_ghost_players();

        for (int i = 0; i < team->game_roster_list.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.data[i]);
            if (!player)
                continue;
            prepare_player(player, rules_league, game->temperature);
            if (player->position == POSITION_PITCHER)
                game->roster_pitchers[side]++;
        }
    }
    for (TEAM* team : game->teams)
        clear_club_for_game(team);
    game->awaiting_start = 1;
    // Nobody reads the phrases of a game played in the background.
    if (!game->auto_play && text_engine)
        text_engine->reset_for_game();

    REPLAY_FACTS facts;
    facts.auto_play = game->auto_play != 0;
    facts.game_type = game_type;
    facts.replays_from = database->world ? database->world->settings.replays_from : uint8_t(SCOPE_NONE);
    // A league counts as major only if it exists, has no parent and is not fed by another league's
    // link.
    facts.league_is_major =
        scheduled_league && scheduled_league->parent_league_id == 0 && scheduled_league->feeding_league_id == 0;
    facts.league_has_human = database->world && database->world->league_has_human_team(league_id);
    facts.organization_has_human = team_is_human(database, away, true) || team_is_human(database, home, true);
    facts.team_has_human = team_is_human(database, away, false) || team_is_human(database, home, false);
    game->keep_replay = game_keeps_replay(facts) ? 1 : 0;
    // Leaders are marked only for a game whose replay is kept.
    if (game->keep_replay)
        game->mark_league_leaders();
    const uint8_t logs_from = database->world ? database->world->settings.game_logs_from : uint8_t(SCOPE_NONE);
    // The same facts are tested against the log setting instead of the replay setting, so a game
    // can keep one without the other. An All-Star game is in scope whatever the setting says.
    game->logs_in_scope = game_type == GAME_TYPE_ALL_STAR || scope_includes(logs_from, facts) ? 1 : 0;

    // The game's clock is the world's day's, which runs on the common clock
    // of every park: a game watched on the screen keeps the day's other
    // games in step with it, wherever its park stands.
    const int32_t common = get_universal_start_time(0);
    // The time is written as hours times 100 plus minutes: 1905 gives 19 x 3600 + 5 x 60 = 68700
    // seconds. Hours past 23 simply carry on, so 2405 gives 86700.
    game->start_seconds = (common / 100) * 3600 + (common % 100) * 60;
    return game;
}
