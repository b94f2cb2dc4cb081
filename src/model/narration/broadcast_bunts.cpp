// Bunts: taken for a ball, missed or fouled (a strikeout, perhaps with the
// runner thrown out), and in play: sacrifices with the batter's sacrifice
// count, bunts beaten out, forces, the squeeze and pop-ups.

#include "model/codes.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

using broadcast::coin;
using broadcast::draw;
using broadcast::pick;
using broadcast::put;
using broadcast::put_int;

namespace {

// Placeholders: %n is the batter's last name, %sb his sacrifice count and %sbo the same count as
// an ordinal. A line may leave the count out, since the caller offers all three to whatever line
// is drawn. The array size and the 19 passed to pick have to change together.
const char* const SACRIFICES[19] = {
    "%n collects sacrifice hit number %sb this season...",
    "Sacrifice hit for %n, number %sb for him.",
    "%n executes the sacrifice bunt.",
    "That goes as a sacrifice hit.",
    "%n does his job, getting the bunt down.",
    "A good sacrifice by %n.",
    "%n lays it down to move the runner.",
    "That's sacrifice number %sb this season for %n.",
    "%n gives himself up for the team.",
    "The sacrifice is down, number %sb for %n.",
    "%n moves the runner over with the bunt.",
    "Textbook sacrifice by %n.",
    "%n has %sb sacrifice hits this season.",
    "%n puts down a nice sacrifice.",
    "A sacrifice bunt, his %sbo of the season.",
    "%n bunts the runner along.",
    "Sacrifice hit number %sb for %n.",
    "%n does the little things, a sacrifice.",
    "%n drops down the sacrifice bunt.",
};
const char* const POPS[3] = {"he pops it up...", "it's popped up...", "popped up..."};
const char* const EASY_CATCHES[3] = {"%n makes the easy catch...", "it's an easy catch for %n...",
                                     "%n is right there and makes the catch..."};

// Gives 0 for no player, so the tests for a speed above 100 or 140 simply fail when there is no
// batter.
int32_t speed_of(const PLAYER* player)
{
    return player ? player->internal_running_ratings.speed : 0;
}

// Tells the batter's out at first, both for plain bunts and for the squeeze. The coin is tossed
// only for a batter faster than 100, so a slower one gets category 205 every time.
void throw_to_first_out(GAME& game)
{
    game.narrate_throw_to_first(1);
    game.cue_crowd_reaction_to_out(0);
    game.say_category(speed_of(game.batter) > 100 && coin() ? 209 : 205, game.batter);
}

}  // namespace

// kind picks the type of bunt, and the meaning of outcome depends on it: for kind 1 it tells the
// strikeouts apart, for kind 3 it is the play the defense made. result is read only for kind 3 and
// says how that play ended. Kinds 0 to 2 finish inside the switch.
void GAME::narrate_strikeout_walk_bunt(int32_t kind, int32_t outcome, int32_t result)
{
    // With narration off nothing below runs, and that includes the recount of the batter's totals.
    if (!narration_on)
        return;
    play_kind = 6;
    switch (kind) {
    case 0:
        narrate_count_situation();
        narrate_pitch_delivery();
        say_category(311);
        // balls_before is the count ahead of this pitch, so 3 there makes this the fourth ball.
        if (balls_before == 3)
            add_text("that's ball four!");
        return;
    case 1:
        if (outcome == 1) {
            narrate_count_situation();
            narrate_pitch_delivery();
            cue_crowd_reaction_to_out(0);
            say_category(309);
            add_text("That's a strikeout!");
        } else if (outcome == 2) {
            // Outcomes 2 and 3 tell neither the count nor the pitch: their sentences open with
            // "And" and "But" and read on from earlier text.
            cue_crowd_reaction_to_out(0);
            add_text("And the batter has struck out. Double play!");
        } else if (outcome == 3) {
            add_text("But the batter has struck out.");
        } else {
            say_category(309);
        }
        return;
    case 2:
        narrate_count_situation();
        narrate_pitch_delivery();
        // The bat meets the ball here, so the bunt sound goes in ahead of the words. The missed
        // bunts above have no such cue.
        add_sound_cue(SOUND_BUNT, 85);
        say_category(310);
        if (outcome == 1) {
            cue_crowd_reaction_to_out(0);
            add_text("That's a strikeout!");
        }
        return;
    case 3:
        break;
    default:
        return;
    }
    narrate_count_situation();
    narrate_pitch_delivery();
    add_sound_cue(SOUND_BUNT, 85);
    say_category(308);
    const bool pop_up = outcome == 5 || outcome == 6;
    if (outcome == 4)
        add_text("the squeeze play is on...");
    if (!pop_up)
        narrate_ground_ball();
    PLAYER* fielder = get_player_at_position(fielder_position);
    PLAYER* catcher = get_player_at_position(2);
    if (outcome == 0 || outcome == 1) {
        // Result 1 is the batter out at first. With any other result he is safe, which is told
        // further down.
        if (result == 1) {
            narrate_fielder_play();
            throw_to_first_out(*this);
            // A game without a schedule entry counts as regular season. Outside the regular
            // season, or with outcome 0, the out is told without a sacrifice line.
            const bool regular = !scheduled_game || scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
            if (outcome == 1 && regular && batter) {
                // The count is the narration's cache: nothing is stored.
                batter->calc_batting_stats(league ? league->league_id : 0, 0, 0, 1, -1);
                // Adds the bunt being told to the totals just worked out, so it has to follow
                // calc_batting_stats and come before the count goes into the text.
                batter->totals.write_batting().sh++;
                KELM_STRING text(pick(SACRIFICES, 19));
                put(text, "%n", broadcast::last_name(batter));
                // %sbo has to be filled before %sb, because it begins with the same three
                // characters. The other way round, a seventh sacrifice would read "his 7o of the
                // season".
                put(text, "%sbo", ordinal_text(batter->batting_totals.sh));
                put_int(text, "%sb", batter->batting_totals.sh);
                add_text(text.c_str());
            }
            say_category(162);
            return;
        }
        // A batter faster than 140 sometimes beats the bunt out with no throw told, but not when
        // the pitcher (1) or the catcher (2) fields it. The draw stands first, so a random number
        // is used even when the other tests fail.
        if (draw(4) == 1 && fielder_position != 1 && fielder_position != 2 && speed_of(batter) > 140) {
            cue_crowd_reaction_to_hit(2);
            say_category(220, batter);
            return;
        }
        narrate_throw_to_first(1);
        cue_crowd_reaction_to_out(0);
        cue_safe_call();
        say_category(198, batter);
        return;
    }
    if (outcome == 2) {
        // The force at second.
        PLAYER* forced = runner_before[0];
        say_category(182);
        if (result == 0) {
            cue_safe_call();
            say_category(198, forced);
            return;
        }
        if (coin()) {
            say_category(196, forced);
        } else {
            cue_crowd_reaction_to_out(1);
            cue_out_call();
            say_category(206, forced);
        }
        // Result 2 is the double play and adds the second out to the force just told. Result 1
        // stops at the one out.
        if (result == 2) {
            say_category(288);
            say_category(289);
            cue_crowd_reaction_to_out(2);
            say_category(291);
        }
        say_category(162);
        return;
    }
    // The force at third, on the runner who was on second (index 1). Results 2 and 1 are the
    // double play and the single out, and anything else leaves him safe.
    if (outcome == 3) {
        PLAYER* forced = runner_before[1];
        if (result == 2) {
            add_text("turns and fires to the shortstop covering third base...(nl)out there...");
            say_category(181);
            cue_crowd_reaction_to_out(2);
            say_category(291);
            say_category(162);
            return;
        }
        if (result == 1) {
            add_text("turns and fires to the shortstop...(nl)who covers third base...");
            say_category(coin() ? 196 : 207, forced);
            say_category(162);
            return;
        }
        say_category(198, forced);
        return;
    }
    // The squeeze: the batter's out at first is told either way, then result settles the runner
    // from third. With 1 he is out at the plate, otherwise he scores.
    if (outcome == 4) {
        PLAYER* scoring = runner_before[2];
        if (outs_before < 2)
            add_text("his only play is at first base...");
        throw_to_first_out(*this);
        if (coin()) {
            KELM_STRING tag("%n has the ball at the plate...");
            put(tag, "%n", broadcast::last_name(catcher));
            add_text(tag.c_str());
        }
        if (result == 1) {
            cue_out_call();
            cue_crowd_reaction_to_out(2);
            say_category(196, scoring);
            say_category(162);
            return;
        }
        cue_slide();
        cue_safe_call();
        cue_crowd_reaction_to_hit(2);
        say_category(198, scoring);
        add_text("The squeeze play worked!");
        return;
    }
    // Pop-ups.
    add_text(pick(POPS, 3));
    // Doubling up needs a runner who was on third before the play. Without one, the same outcome
    // and result are told as an ordinary pop-up below.
    if (result == 1 && outcome == 5 && runner_before[2]) {
        KELM_STRING catch_text(pick(EASY_CATCHES, 3));
        put(catch_text, "%n", broadcast::last_name(fielder));
        add_text(catch_text.c_str());
        add_text("he fires it to third...");
        cue_crowd_reaction_to_out(2);
        KELM_STRING doubled("and they double up %n!");
        put(doubled, "%n", broadcast::last_name(runner_before[2]));
        add_text(doubled.c_str());
        say_category(162);
        return;
    }
    if (coin()) {
        say_category(216);
        cue_crowd_reaction_to_out(1);
        say_category(218);
        return;
    }
    cue_crowd_reaction_to_out(0);
    KELM_STRING catch_text(pick(EASY_CATCHES, 3));
    put(catch_text, "%n", broadcast::last_name(fielder));
    add_text(catch_text.c_str());
    say_category(162);
}
