// The broadcast narration of each pitch that ends without a ball in fair
// play: the set-up and delivery, the swing and the call, with the crowd's
// and the umpire's sounds. Most wording comes from the text database's
// categories; the choice of category and the draws between them are here.

#include <algorithm>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/player.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

using broadcast::coin;
using broadcast::draw;
using broadcast::percent_below;

namespace {

bool any_runner_going(const GAME& game)
{
    return game.runner_going[0] || game.runner_going[1] || game.runner_going[2];
}

// Rows 3 to 5 and columns 2 to 4 are the zone, out of the 8 rows and 7 columns that
// set_location_point maps to the picture.
bool in_strike_zone(const PITCH& pitch)
{
    return pitch.zone_y >= 3 && pitch.zone_y <= 5 && pitch.zone_x >= 2 && pitch.zone_x <= 4;
}

// Left-handed batters have their outside corner on the other side.
bool on_outside_corner(const GAME& game)
{
    // Works on the drawn point, not on zone_x, so a pitch moved over a border counts where it is
    // shown. With x at 40, a right-handed batter has it outside and a left-handed one inside.
    const int32_t x = game.current_pitch.screen_x;
    return game.batter_bats_left ? x < -8 : x > 30;
}

bool on_inside_corner(const GAME& game)
{
    const int32_t x = game.current_pitch.screen_x;
    return game.batter_bats_left ? x > 30 : x < -8;
}

}  // namespace

// ---- The pitch's place in the strike-zone picture -----------------------

bool PITCH::set_location_point()
{
    // From each zone's lower bound up to one below its upper bound.
    static const int32_t Y_RANGE[8][2] = {{88, 100}, {78, 88}, {68, 78}, {40, 68},
                                          {20, 40},  {-8, 20}, {-18, -8}, {-38, -18}};
    // Columns run from high x to low x: column 0 lies at 58 to 67 and column 6 at -28 to -19.
    static const int32_t X_RANGE[7][2] = {{58, 68}, {48, 58}, {27, 48}, {13, 27}, {-8, 13}, {-18, -8}, {-28, -18}};
    // Zones beyond the tables are pulled to the nearest edge for the lookup; zone_y and zone_x
    // themselves keep their values.
    const int32_t zy = std::clamp(zone_y, 0, 7);
    const int32_t zx = std::clamp(zone_x, 0, 6);
    screen_y = rand_in_range(Y_RANGE[zy][0], Y_RANGE[zy][1] - 1);
    screen_x = rand_in_range(X_RANGE[zx][0], X_RANGE[zx][1] - 1);

    // Each chance is drawn, and its d with it, whether or not its zone
    // matches; once a pitch has moved, the later chances are still drawn
    // but move nothing.
    const bool mid_height = zy >= 3 && zy <= 5;
    const bool mid_width = zx >= 2 && zx <= 4;
    struct BORDER {
        int32_t odds;
        bool applies;
    };
    // The entries must stay in step with the switch below, which goes by index. Columns 4 and 2
    // slip out over the side in 1 of 30 cases, and columns 5 and 1 slip in over it in 1 of 150.
    // For example, column 4 starts at x = -8, and d = 2 puts the pitch at -10.
    const BORDER borders[6] = {
        {30, zx == 4 && mid_height}, {30, zx == 2 && mid_height}, {150, zx == 5 && mid_height},
        {150, zx == 1 && mid_height}, {20, zy == 3 && mid_width}, {150, zy == 2 && mid_width},
    };
    bool moved = false;
    for (int i = 0; i < 6; i++) {
        const bool hit = rand_1_to_n(borders[i].odds) == 1;
        const int32_t d = rand_1_to_n(3);
        // A pitch in column 4 and row 3 fits two borders; the first hit in table order wins, so
        // the point moves along one axis at most.
        if (moved || !hit || !borders[i].applies)
            continue;
        moved = true;
        switch (i) {
        case 0: screen_x = -8 - d; break;
        case 1: screen_x = 48 + d; break;
        case 2: screen_x = -8 + d; break;
        case 3: screen_x = 48 - d; break;
        case 4: screen_y = 40 - d; break;
        default: screen_y = 78 + d; break;
        }
    }
    // True means the drawn point was moved over a border, while the zone numbers still name the
    // zone it came from.
    return moved;
}

bool GAME::set_pitch_screen_position()
{
    return current_pitch.set_location_point();
}

// ---- The pieces every pitch is told with --------------------------------

void GAME::narrate_count_situation()
{
    if (!narration_on)
        return;
    // Silent with the bases empty and nobody out. narrate_pitch_opening calls this when there are
    // no balls, so in that path the line belongs to the first pitch to a batter.
    if (strikes_before == 0 && (count_runners_on_base() > 0 || outs > 0))
        say_category(292);
}

void GAME::narrate_pitch_delivery()
{
    if (!narration_on)
        return;
    const bool first_pitch = balls_before == 0 && strikes_before == 0;
    const bool runners_on = count_runners_on_base() > 0;
    // The first pitch never takes this short form. On a later pitch it comes about half the time;
    // the rest splits by draw(3), one third getting category 12 and a full delivery, two thirds
    // the other wording.
    if (!first_pitch && percent_below(50)) {
        say_category(194);
    } else if (!runners_on) {
        if (draw(3) == 1 || first_pitch) {
            if (!first_pitch)
                say_category(12);
            say_category(188);
        } else {
            say_category(185);
        }
    } else {
        if (draw(3) == 1 || first_pitch) {
            if (!first_pitch)
                say_category(12);
            say_category(186);
        } else {
            say_category(187);
        }
    }

    // A steal outranks runners merely going: the second branch is looked at when no runner is
    // stealing.
    const bool stealing = runner_stealing[0] || runner_stealing[1] || runner_stealing[2];
    if (stealing) {
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        // The intent picks which runner is named; OFFENCE_TAKE shares the line for the man on
        // first. Any other intent gets the general line without a player.
        switch (offence_intent) {
        case OFFENCE_STEAL_SECOND:
        case OFFENCE_TAKE: say_category(19, runner[0]); break;
        case OFFENCE_STEAL_THIRD: say_category(21, runner[1]); break;
        case OFFENCE_STEAL_HOME: say_category(20, runner[2]); break;
        default: say_category(18); break;
        }
    } else if (any_runner_going(*this)) {
        const int going = (runner_going[0] ? 1 : 0) + (runner_going[1] ? 1 : 0) + (runner_going[2] ? 1 : 0);
        if (going > 1) {
            say_category(18);
        } else if (runner[0]) {
            say_category(19, runner[0]);
        } else if (runner[1]) {
            say_category(21, runner[1]);
        } else if (runner[2]) {
            say_category(20, runner[2]);
        } else {
            say_category(18);
        }
    }
    // Keeps the index of the last line so far, which may be a steal line. It has to be taken here,
    // before the swing or the call adds more.
    delivery_line_index = play_lines.count - 1;
}

void GAME::narrate_swing()
{
    if (narration_on)
        say_category(189);
}

// Has no narration_on test of its own, since both methods it calls make that test.
void GAME::narrate_pitch_opening()
{
    if (balls_before == 0)
        narrate_count_situation();
    narrate_pitch_delivery();
}

// ---- The pitch's result --------------------------------------------------

void GAME::narrate_called_strike()
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    cue_catch_ball();
    say_category(336);
    if (close_pitch && percent_below(50))
        say_category(347);
}

void GAME::narrate_swinging_strike()
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    // A rare telling in its own words, used in balls, walks and strikeouts too, and skipped when a
    // runner is going. The draw stands first, so it is spent in either case. Without runners going
    // the three branches come up about 1 in 20, 19 in 60 and 19 in 30 times.
    if (draw(20) == 1 && !any_runner_going(*this)) {
        say_category(335);
        say_category(331);
    } else if (draw(3) == 1) {
        say_category(189);
        say_category(330);
    } else {
        say_category(190);
    }
}

void GAME::narrate_ball()
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    cue_catch_ball();
    // A pitchout returns before the random wordings. balls_before does not count this pitch, so
    // with two balls before it the text says "ball 3...".
    if (defence_intent == DEFENCE_PITCH_OUT) {
        KELM_STRING text("it's a pitchout, ball %b...");
        broadcast::put_int(text, "%b", balls_before + 1);
        add_text(text.c_str());
        return;
    }
    if (draw(20) == 1 && !any_runner_going(*this)) {
        say_category(335);
        say_category(332);
        return;
    }
    say_category(191);
    if (close_pitch && percent_below(50))
        say_category(346);
}

void GAME::narrate_walk(int32_t intentional)
{
    if (!narration_on)
        return;
    // An intentional walk gets its one line, with no delivery, catch or crowd.
    if (intentional == 1) {
        say_category(143);
        return;
    }
    narrate_pitch_opening();
    cue_catch_ball();
    if (draw(25) == 1 && !any_runner_going(*this)) {
        say_category(335);
        cue_crowd_reaction_to_hit(-2);
        say_category(334);
        return;
    }
    cue_crowd_reaction_to_hit(-2);
    say_category(337);
    // Said for each close pitch here, while narrate_ball leaves it to a coin toss.
    if (close_pitch)
        say_category(346);
}

void GAME::narrate_catcher_interference()
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    cue_bat_hit(false);
    say_category(339);
}

void GAME::narrate_hit_by_pitch(int32_t variant)
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    cue_crowd_ooh();
    if (variant != 1) {
        say_category(338);
        return;
    }
    // The cheer follows the excitement but stays within 30 to 80: a level of 0 gives 30, 20 gives
    // 45, and 70 gives 80.
    add_sound_cue(SOUND_CHEER_HEAVY, std::clamp(excitement_level() + 25, 30, 80));
    cue_crowd_mood_change(5);
    say_category(658);
}

// Variants 1 to 5 are told and left inside the switch; any other value falls through to the
// ordinary strikeout, told by swing or call.
void GAME::narrate_strikeout(int32_t variant)
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    const int32_t e = excitement_level();
    switch (variant) {
    case 1:
    case 2:
        // The crowd sides with batting side 1: it boos that side's strikeout and cheers the
        // other's.
        add_sound_cue(batting_side == 1 ? SOUND_BOO_LIGHT : SOUND_CHEER_LIGHT, std::clamp(e + 10, 30, 80));
        say_category(variant == 1 ? 329 : 328);
        return;
    case 3:
        cue_crowd_reaction_to_out(0);
        say_category(327);
        return;
    case 4:
    case 5:
        cue_catch_ball();
        cue_crowd_reaction_to_out(0);
        cue_strike_three();
        say_category(659);
        if (variant == 5) {
            KELM_STRING text("If I saw it correctly, then %n made contact with the ump.(nl)That will probably earn him a "
                             "suspension!");
            broadcast::put(text, "%n", broadcast::last_name(batter));
            add_text(text.c_str());
        }
        return;
    default:
        break;
    }
    if (draw(20) == 1 && !any_runner_going(*this)) {
        say_category(335);
        cue_crowd_reaction_to_out(0);
        say_category(333);
        return;
    }
    const PITCH& pitch = current_pitch;
    if (pitch_class == PITCH_SWINGING_STRIKE) {
        cue_catch_ball();
        cue_crowd_reaction_to_out(0);
        // The tests go from the most particular to the general. Past the first two, category 343
        // needs both a pitch outside the zone and a one in three draw; all other swings get 349.
        if (pitch.pitch_type == 1 && pitch.speed > 92 && pitch.zone_y >= 5) {
            say_category(342);
        } else if (pitch.zone_y <= 1) {
            say_category(326);
        } else if (draw(3) == 1) {
            say_category(in_strike_zone(pitch) ? 349 : 343);
        } else {
            say_category(349);
        }
        return;
    }
    // From here on the strikeout is a called one, so the umpire's strike three is heard, which the
    // swinging branch leaves out.
    cue_catch_ball();
    cue_crowd_reaction_to_out(0);
    cue_strike_three();
    // Each corner has a draw of its own. A right-handed batter's pitch at x = 40 gets 344 half the
    // time and otherwise 348, since the inside test fails there.
    if (draw(2) == 1 && on_outside_corner(*this))
        say_category(344);
    else if (draw(2) == 1 && on_inside_corner(*this))
        say_category(345);
    else
        say_category(348);
    if (close_pitch)
        say_category(347);
}

void GAME::narrate_foul_ball(int32_t in_play)
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    const int32_t d = draw(2000);
    // Without a batter the power is 0, and as d starts at 1 the long foul is never told. A power
    // of 150 gives 150 chances in 2000, provided the depth is at least 3.
    const int32_t power = batter ? batter->internal_batting_ratings_overall.power : 0;
    if (d <= power && ball_depth >= 3) {
        narrate_swing();
        // The side is drawn afresh and written over the ball's sector, fielder and location. This
        // must come before the location, contact and direction calls, so that the story goes down
        // the chosen line.
        const bool right = !percent_below(50);
        ball_sector = right ? 6 : 0;
        fielder_position = right ? 9 : 7;
        ball_location = 50;
        get_location_data(0, 0);
        narrate_contact();
        narrate_ball_direction(0);
        say_category(281);
        if (batting_side == 1)
            cue_crowd_ooh();
        say_category(282);
        const bool wind_toward = right ? (wind_direction == 3 || wind_direction == 4) && wind_speed > 3
                                       : (wind_direction == 6 || wind_direction == 7) && wind_speed >= 4;
        // A stronger wind is mentioned more often: at speed 4 the draws 1 to 3 pass, 3 in 10, and
        // above 10 all of them do.
        if (wind_toward && draw(10) < wind_speed)
            say_category(394);
        return;
    }
    // The short tellings, with a normal hit or a bunt sound, end here; the code below tells where
    // the ball went.
    if (in_play != 1) {
        if (!percent_below(50)) {
            add_sound_cue(SOUND_HIT_NORMAL, std::max(excitement_level(), 80));
            say_category(340);
        } else {
            narrate_swing();
            add_sound_cue(SOUND_BUNT, 85);
            say_category(341);
        }
        return;
    }
    if (ball_type == 0) {
        static const char* const ROLLS_FOUL[8] = {
            "but it rolls foul...",    "and it rolls foul...",          "it's a foul ball...",
            "but it's a foul ball...", "but the ball is foul...",       "and the ump calls it foul...",
            "and now it'll roll foul...", "and the ump rules it a foul ball...",
        };
        narrate_swing();
        narrate_ground_ball();
        add_text(broadcast::pick(ROLLS_FOUL, 8));
        return;
    }
    narrate_swing();
    narrate_contact();
    const bool infielder = fielder_position >= 1 && fielder_position <= 6;
    // An infielder's ball gets direction 1 for ball type 1 and 2 for higher types; other fielders
    // get 0.
    narrate_ball_direction(ball_type == 1 && infielder ? 1 : (ball_type >= 2 && infielder ? 2 : 0));
    if (percent_below(50)) {
        say_category(243);
        // One time in 30 an outfielder's ball gets its own ending and returns, so no line from
        // FOUL_LINES follows it.
        if (fielder_position >= 7 && draw(30) == 1) {
            say_category(216);
            say_category(217);
            add_text("Foul ball!");
            return;
        }
    }
    static const char* const FOUL_LINES[6] = {
        "it hooks toward the seats, foul ball...", "it drifts toward the seats, foul ball...", "out of play, foul ball...",
        "foul ball...", "it lands foul...", "the ball lands in foul ground...",
    };
    // Ball type 3 draws from the first three lines alone, so it never "lands foul". Keep those
    // three in front if the list changes.
    const int32_t k = draw(ball_type == 3 ? 3 : 6);
    if (k == 3)
        landing_point[1] = 639;
    add_text(FOUL_LINES[k - 1]);
}
