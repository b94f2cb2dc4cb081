// Before each pitch: the game log's lines for the players not yet named in
// it, and the broadcast's introductions of a new pitcher, new fielders,
// pinch runners and the batter. Rare plays are told here as well.

#include "model/game/game.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/player.h"
#include "model/team/team.h"

using broadcast::draw;

// The loops below run to TEAM_LINEUP_SPOTS over the logged arrays as well as the team's lineup, so
// a larger constant would run past the nine logged entries; the build stops instead.
static_assert(TEAM_LINEUP_SPOTS == 9, "the game keeps the logged lineup of nine spots");

// A flag in each player's game_block guards his introduction, so repeated calls tell just the
// newcomers. announce_new_players sets flags of its own, so the log and the broadcast can be
// switched on independently.
void GAME::narrate_before_pitch()
{
    if (!narration_on)
        return;
    update_crowd_excitement();
    if (pitcher && !pitcher->game_block.pitcher_introduced) {
        narrate_play(1029);
        pitcher->game_block.pitcher_introduced = 1;
    }
    // Position 1 is left out because the pitcher has his own flag and play code above.
    for (int position = 2; position <= 9; position++) {
        PLAYER* fielder = get_player_at_position(position);
        if (!fielder || fielder->game_block.fielder_introduced)
            continue;
        fielder->game_block.fielder_introduced = 1;
        narrate_play(1030, 0, position);
    }
    // Runners and the batter share one flag: a man introduced at bat is not told again once he is
    // on base. The third argument is 1 to 3 for the base and 0 for the batter, the numbering
    // narrate_batter_up also uses.
    for (int base = 0; base < 3; base++) {
        PLAYER* on_base = runner[base];
        if (!on_base || on_base->game_block.introduced)
            continue;
        narrate_play(1028, 0, base + 1);
        on_base->game_block.introduced = 1;
    }
    if (batter && !batter->game_block.introduced) {
        narrate_play(1028, 0, 0);
        batter->game_block.introduced = 1;
    }
}

void GAME::announce_new_players()
{
    if (!write_log)
        return;
    if (pitcher && !pitcher->game_block.pitcher_logged) {
        add_log_line(29);
        pitcher->game_block.pitcher_logged = 1;
    }
    // An unchanged lineup skips the eight position lookups. After a change, the per-player flags
    // still hold back men already logged, so a mere swap of positions adds no line.
    if (!fielding_lineup_logged()) {
        for (int position = 2; position <= 9; position++) {
            PLAYER* fielder = get_player_at_position(position);
            if (!fielder || fielder->game_block.fielder_logged)
                continue;
            add_log_line(30, 0, position);
            fielder->game_block.fielder_logged = 1;
        }
        // Stored even if the loop added no line, so that the next call can take the short way.
        remember_logged_lineup();
    }
    for (int base = 0; base < 3; base++) {
        PLAYER* on_base = runner[base];
        if (!on_base || on_base->game_block.logged)
            continue;
        add_log_line(28, 0, base + 1);
        on_base->game_block.logged = 1;
    }
    if (batter && !batter->game_block.logged) {
        add_log_line(28, 0, 0);
        batter->game_block.logged = 1;
    }
}

bool GAME::fielding_lineup_logged() const
{
    // A side with no stored lineup yet counts as not logged, which sends the caller through the
    // positions.
    if (fielding_side < 0 || fielding_side > 1 || !logged_lineup_known[fielding_side] || !teams[fielding_side])
        return false;
    const TEAM& team = *teams[fielding_side];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (team.game_lineup[spot].player_id != logged_lineup_ids[fielding_side][spot] ||
            team.game_lineup[spot].position != logged_lineup_positions[fielding_side][spot])
            return false;
    return true;
}

void GAME::remember_logged_lineup()
{
    if (fielding_side < 0 || fielding_side > 1 || !teams[fielding_side])
        return;
    const TEAM& team = *teams[fielding_side];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        logged_lineup_ids[fielding_side][spot] = team.game_lineup[spot].player_id;
        logged_lineup_positions[fielding_side][spot] = team.game_lineup[spot].position;
    }
    logged_lineup_known[fielding_side] = true;
}

// Kinds outside 0 to 3 add nothing. The variant matters to kinds 2 and 3, where 1 picks a
// different wording.
void GAME::narrate_unusual_play(int32_t kind, int32_t variant)
{
    if (!narration_on)
        return;
    switch (kind) {
    case 0:
        cue_crowd_reaction_to_out(2);
        say_category(678);
        return;
    case 1:
        narrate_pitch_opening();
        narrate_swing();
        narrate_ground_ball();
        say_category(219);
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        cue_crowd_reaction_to_hit(3);
        say_category(256);
        say_category(679);
        cue_crowd_reaction_to_out(2);
        return;
    case 2:
        narrate_pitch_opening();
        narrate_swing();
        narrate_contact();
        narrate_ball_direction(0);
        say_category(253);
        say_category(261);
        cue_crowd_mood_change(1);
        if (variant == 1) {
            say_category(681);
            cue_crowd_reaction_to_out(2);
        } else {
            say_category(682);
        }
        return;
    case 3:
        cue_crowd_reaction_to_out(2);
        say_category(variant == 1 ? 683 : 684);
        return;
    default:
        return;
    }
}
