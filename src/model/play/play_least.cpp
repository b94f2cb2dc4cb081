// The least play resolution: runners moved by force or by the hit's bases.
// The batted-ball model, fielding, baserunning and the result handlers
// replace these parts as they come.

#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/play/runner_advancement.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

constexpr int LATE_INNING = 9;
constexpr int POSITION_FIRST_BASE = 3;

}  // namespace

bool GAME::try_balk_or_pickoff() { return false; }
bool GAME::update_weather() { return false; }

void GAME::add_scored_runner(PLAYER* player)
{
    if (scored_runner_count < GAME_MAX_SCORED_RUNNERS)
        scored_runners[scored_runner_count++] = player;
}

void GAME::advance_forced_runners()
{
    // Only the runners the batter forces move: the chain from first stops
    // at the first empty base.
    move_runner(0, 1, false);
    if (!runner[0])
        runner[0] = batter;
}

void GAME::advance_all_runners(int bases)
{
    if (bases >= 4) {
        // Every run of a home run counts, the game won or not.
        for (int base = 2; base >= 0; base--) {
            if (runner[base])
                add_scored_runner(runner[base]);
            runner[base] = nullptr;
        }
        add_scored_runner(batter);
        return;
    }
    for (int base = 2; base >= 0; base--)
        move_runner(base, std::min(bases, 3 - base), false);
    if (!runner[bases - 1])
        runner[bases - 1] = batter;
}

// Incomplete: the defence's say over a ball in play, the zone chances, the
// dropped foul fly and the foul ball's narration,
// the runners going with the pitch and the wild pitch come with the
// fielding, injury and baserunning models; until then none of them
// happens.
bool GAME::apply_defense() { return false; }
void GAME::replace_pitcher(int) {}
void GAME::play_foul_ball() {}
bool GAME::resolve_runners_going(bool) { return false; }
bool GAME::check_wild_pitch_or_passed_ball() { return false; }

// Incomplete: the rare plays, the question to a watching human, the
// double- and triple-play texts and plays, the defence playing in and the
// wind come with their models; until then none of them changes a play.
bool GAME::check_unusual_play(int) { return false; }
bool GAME::ask_human(const char*) { return true; }
void GAME::add_double_play_text(int, int, int) {}
void GAME::add_triple_play_text(int, int, int) {}
bool GAME::try_ground_double_play(int, bool) { return false; }
void GAME::try_ground_triple_play() {}
bool GAME::fielder_playing_in(int) { return false; }
bool GAME::wind_blows_in() const { return false; }
bool GAME::wind_blows_out() const { return false; }

// Incomplete: the result handlers of balls in play with fielding, errors,
// runners' decisions and narration come with the play resolution; these
// make the out or move the runners by the hit's bases, inside the
// handlers' frame.
void GAME::play_ground_out()
{
    open_plate_appearance_record(RESULT_GROUND_OUT);
    record_out();
    // Thrown out at first, unless the first baseman takes it himself.
    if (fielder_position != POSITION_FIRST_BASE)
        credit_assist(fielder_position);
    credit_putout(POSITION_FIRST_BASE);
    record_play_statistics(PLAY_STAT_GROUND_OUT);
}

void GAME::play_air_out()
{
    open_plate_appearance_record(RESULT_AIR_OUT);
    record_out();
    credit_putout(fielder_position);
    record_play_statistics(PLAY_STAT_AIR_OUT);
}

namespace {

void least_hit(GAME& game, int32_t result, int32_t kind)
{
    game.open_plate_appearance_record(result);
    game.advance_all_runners(result - RESULT_SINGLE + 1);
    if (game.scheduled_game && game.scheduled_game->hits[game.batting_side] < 255)
        game.scheduled_game->hits[game.batting_side]++;
    game.record_play_statistics(kind);
}

}  // namespace

void GAME::play_single() { least_hit(*this, RESULT_SINGLE, PLAY_STAT_SINGLE); }
void GAME::play_double() { least_hit(*this, RESULT_DOUBLE, PLAY_STAT_DOUBLE); }
void GAME::play_triple() { least_hit(*this, RESULT_TRIPLE, PLAY_STAT_TRIPLE); }
void GAME::play_home_run() { least_hit(*this, RESULT_HOME_RUN, PLAY_STAT_HOME_RUN); }

PLAYER* GAME::lineup_player(int side, int spot) const
{
    const TEAM* team = teams[side];
    if (!team || !current_database || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return nullptr;
    return current_database->get_player(team->game_lineup[spot].player_id);
}

// Incomplete: the lead runner's try for an extra base comes with the
// baserunning model; until then every runner holds.
void advance_base_close(int, GAME&) {}
