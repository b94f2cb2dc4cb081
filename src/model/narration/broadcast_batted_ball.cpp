// The blocks every ball in play is told with: the contact, where the ball
// goes, a grounder and the infielder's play on it, the chase of a fly or
// liner, the catch and the throws. The situation operations string them
// together in the order of the play.

#include <algorithm>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/player.h"

using broadcast::coin;
using broadcast::draw;
using broadcast::percent_below;

namespace {

// Positions use the scorebook numbers: 7, 8 and 9 are left, center and right field.
bool is_outfielder(int32_t position)
{
    return position >= 7 && position <= 9;
}

// Pitcher (1) and catcher (2) count as infielders here. A position outside 1 to 9 is neither
// infielder nor outfielder.
bool is_infielder(int32_t position)
{
    return position >= 1 && position <= 6;
}

bool squeeze_on(const GAME& game)
{
    return game.offence_intent == OFFENCE_SQUEEZE_BUNT || game.offence_intent == OFFENCE_SAFETY_SQUEEZE;
}

// The defensive rating at his position of the fielder who plays the ball;
// 0 for nobody.
int32_t fielder_rating(const GAME& game)
{
    // The position serves both to find the player and to index his ratings, so the ratings are
    // read only once a player is found.
    const int32_t position = game.fielder_position;
    const PLAYER* player = game.get_player_at_position(position);
    return player ? player->game_block.game_defence_ratings[position] : 0;
}

// A great defensive play is part of this ball's story.
bool great_play(const GAME& game)
{
    return game.defense_changed_result != 0;
}

// A home run taken away at the wall.
bool great_play_at_wall(const GAME& game)
{
    return great_play(game) && game.original_play_result == RESULT_HOME_RUN;
}

void hard_hit_cue(GAME& game)
{
    // The value stays five above that of the normal hit cue: excitement 60 gives 85 against 80,
    // and 90 gives 95 against 90.
    const int32_t e = game.excitement_level();
    game.add_sound_cue(SOUND_HIT_HARD, e < 80 ? 85 : e + 5);
}

void normal_hit_cue(GAME& game)
{
    game.add_sound_cue(SOUND_HIT_NORMAL, std::max(game.excitement_level(), 80));
}

}  // namespace

// Leaves the note untouched when a condition fails, so a caller sets its ordinary note first and
// calls this afterwards. A rating of exactly 120 does not qualify.
void GAME::mark_strong_fielder(int32_t min_difficulty)
{
    if (great_play(*this) && fielding_difficulty >= min_difficulty && fielder_rating(*this) > 120)
        fielding_note = 8;
}

// Together with the strong test this leaves a gap: ratings from 100 to 120 earn neither note. Here
// the difficulty is an upper limit, not a lower one.
void GAME::mark_weak_fielder(int32_t max_difficulty)
{
    if (great_play(*this) && fielding_difficulty <= max_difficulty && fielder_rating(*this) < 100)
        fielding_note = 9;
}

// Like the other blocks, it returns before its first draw when narration is off, so a silent game
// uses up no random numbers here.
void GAME::narrate_contact()
{
    if (!narration_on)
        return;
    cue_crowd_mood_change(2);
    const int32_t strength = fielding_difficulty;
    // Every fly takes this branch, but only half of the liners at depth 3 or more do. The other
    // liners fall through to the plain bat cue and category 228 at the end.
    if (ball_type == BALL_FLYBALL || (ball_type == BALL_LINE_DRIVE && ball_depth >= 3 && coin())) {
        hard_hit_cue(*this);
        if (ball_type == BALL_LINE_DRIVE || (strength > 2 && (ball_depth == 4 || (ball_depth == 3 && coin())))) {
            say_category(225);
            return;
        }
        // The shallower the ball, the likelier the soft wording: certain at depth 0, one in two at
        // depth 1, one in four at depth 2. A result coded above a single rules it out.
        const bool soft = play_result <= RESULT_SINGLE
                          && (ball_depth == 0 || (ball_depth == 1 && coin()) || (ball_depth == 2 && draw(4) == 1));
        say_category(soft ? 227 : 224);
        return;
    }
    if (ball_type == BALL_POPUP) {
        hard_hit_cue(*this);
        say_category(ball_depth > 1 ? 227 : 226);
        return;
    }
    cue_bat_hit(true);
    say_category(228);
}

// Kind 1 places a grounder by fielder and sector, kind 2 a ball by its exact location, and any
// other kind a ball by sector through the text categories. It must run before the pursuit and the
// catch, which read the reach_mark set here.
void GAME::narrate_ball_direction(int32_t kind)
{
    if (!narration_on)
        return;
    if (kind == 1) {
        // A ball to the pitcher goes up the middle whatever its sector.
        if (fielder_position == 1) {
            add_text("up the middle...");
            return;
        }
        switch (ball_sector) {
        case 0:
        case 6: {
            const bool third = ball_sector == 0;
            if (coin()) {
                add_text(third ? "toward third..." : "toward first...");
            } else if (coin()) {
                add_text(third ? "near third..." : "near first...");
            } else {
                // The words are those of the first branch, but only here is the mark set. The odds
                // are one half for plain "toward", a quarter for "near" and a quarter for "toward"
                // with the mark.
                add_text(third ? "toward third..." : "toward first...");
                reach_mark = 1;
            }
            break;
        }
        case 1:
        case 2:
            // The text names the shortstop's spot only when he is the one fielding the ball; for
            // another fielder just the side is told and no mark is set.
            if (fielder_position == 6) {
                add_text("toward short...");
                reach_mark = 1;
            } else {
                add_text("to the left side...");
            }
            break;
        case 3: add_text("up the middle..."); break;
        case 4:
        case 5:
            if (fielder_position == 4) {
                add_text("toward second...");
                reach_mark = 1;
            } else {
                add_text("to the right side...");
            }
            break;
        default: break;
        }
        return;
    }
    if (kind == 2) {
        // Stays null when a location's coin fails, and then no place is told; the check after the
        // switch depends on that.
        const char* text = nullptr;
        switch (ball_location) {
        case 5: text = "in foul territory, right side..."; break;
        case 7: text = "in foul territory, left side..."; break;
        case 8: case 9: case 10: case 11: text = "near home plate..."; break;
        case 86: text = "behind home plate..."; break;
        case 14: case 16:
            if (coin())
                text = "on the infield, right side...";
            break;
        case 17: case 18: case 21:
            // Half the time the first text, otherwise one of the two others at a quarter each. The
            // left side below works the same way.
            if (coin())
                text = "on the infield, right side in foul territory...";
            else
                text = coin() ? "turning foul, right side..." : "first base side, in foul ground...";
            break;
        case 33: case 34: case 37:
            if (coin())
                text = "on the infield, left side in foul territory...";
            else
                text = coin() ? "turning foul, left side..." : "third base side, in foul ground...";
            break;
        case 22: case 23: case 25: text = "out toward second..."; break;
        case 29: case 30: case 31: text = "on the infield, left side..."; break;
        case 39: case 41: text = "out toward short..."; break;
        case 46: text = "to shallow left-center..."; break;
        case 53: case 54: case 74: case 75: text = "to shallow left field, down the line..."; break;
        case 56: text = "to shallow left field..."; break;
        case 59: text = "to shallow right-center..."; break;
        case 63: case 67: text = "to shallow center field..."; break;
        default: text = is_foul_location() ? "in foul territory..." : "on the infield..."; break;
        }
        if (text)
            add_text(text);
    } else {
        if (ball_depth >= 3 && batting_side == 1)
            cue_crowd_mood_change(1);
        switch (ball_sector) {
        case 0: say_category(229); break;
        case 1: say_category(230); break;
        // Only sectors 2 and 4 have a second category, used for half of the balls deeper than 2.
        case 2: say_category(ball_depth > 2 && coin() ? 232 : 231); break;
        case 3: say_category(233); break;
        case 4: say_category(ball_depth > 2 && coin() ? 235 : 234); break;
        case 5: say_category(236); break;
        case 6: say_category(237); break;
        default: break;
        }
    }
    // Grounders have returned by now, so the drift toward foul ground is added only to balls in
    // the air, after their place has been told.
    if (is_foul_location()) {
        static const char* const DRIFTS[7] = {
            "it's twisting foul...",     "it's curving toward foul territory...",
            "it's heading for foul ground...", "it's heading for the stands in foul ground...",
            "this one's heading foul...", "it's heading toward the seats in foul ground...",
            "it's curving foul...",
        };
        // For the catcher the draw gives 3 to 6, which picks the four "heading" texts and leaves
        // out the twisting and curving ones. The others draw from all seven; k counts from 1,
        // hence the minus one below.
        const int32_t k = fielder_position == 2 ? 2 + draw(4) : draw(7);
        add_text(DRIFTS[k - 1]);
    }
}

void GAME::narrate_ground_ball()
{
    if (!narration_on)
        return;
    if (batting_side == 1)
        cue_crowd_mood_change(1);
    const bool squeeze = squeeze_on(*this);
    // A third of the grounders get one line that tells the whole ball. A squeeze does not, though
    // its draw is still used up.
    if (draw(3) == 1 && !squeeze) {
        // Hard but easy grounders are mostly kept for the longer telling: only one in ten passes,
        // so the short line comes up for 1/3 * 1/10, or one in thirty.
        const bool held = ball_hardness == 2 && fielding_difficulty <= 2 && draw(10) != 1;
        if (!held) {
            normal_hit_cue(*this);
            say_category(ball_hardness == 2 ? 158 : ball_hardness == 1 ? 159 : 160);
            return;
        }
    }
    // The longer telling has two parts, how hard the ball was hit and then where it goes. A
    // squeeze skips the first part along with its bat cue.
    if (!squeeze) {
        normal_hit_cue(*this);
        say_category(ball_hardness == 2 ? 146 : ball_hardness == 1 ? 145 : 144);
    }
    const int32_t fielder = fielder_position;
    const bool near_plate = ball_location >= 0 && ball_location <= 11;
    // Near the plate the zone counts only at locations 0 to 3 with neither pitcher nor catcher
    // fielding. Location 2 with the first baseman is told by zone; location 5 with him gets
    // category 157.
    const bool by_zone = !near_plate || (ball_location <= 3 && fielder != 1 && fielder != 2);
    if (!by_zone) {
        say_category(fielder == 1 ? 156 : 157);
        return;
    }
    int32_t zone = infield_sector;
    // On the softest grounders, zones 3 and 7 lie between two fielders and move one step toward
    // the man who plays the ball. Zone 7 fielded by the second baseman becomes 6, so category 152
    // is said instead of 153.
    if (ball_hardness == 0) {
        if (zone == 3 && fielder == 5)
            zone = 2;
        else if (zone == 3 && fielder == 6)
            zone = 4;
        else if (zone == 7 && fielder == 3)
            zone = 8;
        else if (zone == 7 && fielder == 4)
            zone = 6;
    }
    // Zones 1 to 9 map to categories 147 to 155. A zone outside that range says nothing, which
    // keeps it off the neighbouring categories.
    if (zone >= 1 && zone <= 9)
        say_category(146 + zone);
}

// The order of the tests decides: the catcher first, then soft balls, then squeezes. Only what is
// left reaches the lines for hard chances, so a soft squeeze grounder to the third baseman gets
// 178 and not 176.
void GAME::narrate_fielder_play()
{
    if (!narration_on)
        return;
    const int32_t fielder = fielder_position;
    if (fielder == 2) {
        say_category(176);
        return;
    }
    if (ball_hardness == 0 && fielder != 1) {
        say_category(178);
        return;
    }
    if (squeeze_on(*this)) {
        say_category(176);
        return;
    }
    const int32_t zone = infield_sector;
    // The hardest chances in odd zones get special treatment one time in three, split evenly
    // between a single line and a sequence with a crowd reaction between its two texts.
    if (ball_hardness == 2 && fielding_difficulty == 4 && zone % 2 == 1 && fielder >= 3 && draw(3) == 1) {
        if (coin()) {
            say_category(177);
            return;
        }
        say_category(216);
        cue_crowd_ooh();
        say_category(218);
        return;
    }
    // Each pair joins an infielder to the odd zone on his backhand side. The draw comes last in
    // the test, so it is made only when such a play is possible.
    const bool backhand_side = (fielder == 5 && zone == 1) || (fielder == 6 && zone == 3) || (fielder == 4 && zone == 5)
                               || (fielder == 3 && zone == 7);
    if (infield_depth > 1 && backhand_side && draw(4) == 1)
        say_category(179);
    else if (fielding_difficulty == 4 || (fielding_difficulty == 3 && coin()))
        say_category(180);
    else
        say_category(176);
}

// Targets 2 to 4 say categories 182 to 184. For first base the wording depends on who covers the
// bag, taken from second_fielder; with nobody at that position nothing is said.
void GAME::narrate_throw_to_first(int32_t target)
{
    if (!narration_on)
        return;
    if (target == 2 || target == 3 || target == 4) {
        say_category(180 + target);
        return;
    }
    if (target != 1)
        return;
    const int32_t cover = second_fielder;
    // The first baseman is both the fielder and the man covering, so there is no throw to tell.
    // This must be tested before the general case of cover by position 3.
    if (fielder_position == 3 && cover == 3) {
        add_text(coin() ? "takes it to the bag himself..." : "goes to the bag himself...");
    } else if (cover == 3) {
        say_category(181);
    } else if (cover == 1) {
        say_category(202);
    } else if (const PLAYER* player = get_player_at_position(cover)) {
        KELM_STRING text("the throw to ");
        text.append(broadcast::last_name(player));
        text.append(" who covers first base...");
        add_text(text.c_str());
    }
}

// Tells how the throw ends and leaves the fielding note for the play. An extra pair of lines may
// come before the out at first, and plain turns that off.
void GAME::narrate_throw(int32_t target, bool plain)
{
    if (!narration_on)
        return;
    const int32_t fielder = fielder_position;
    const int32_t strength = fielding_difficulty;
    if (target == 1) {
        // One throw in twenty by a fielder beyond first base gets the extra pair. The categories
        // belong together: 204 with 211 a third of the time, 203 with 210 otherwise. The out line
        // still follows.
        if (fielder > 3 && draw(20) == 1 && !plain) {
            if (draw(3) == 1) {
                say_category(204);
                say_category(211);
            } else {
                say_category(203);
                say_category(210);
            }
        }
        cue_crowd_reaction_to_out(0);
        say_category(strength == 4 || (strength == 3 && coin()) ? 209 : 205);
    } else if (target >= 2 && target <= 4) {
        cue_crowd_reaction_to_out(0);
        // Second, third and home give categories 206, 207 and 208, next to the 205 used for first.
        say_category(204 + target);
    }
    // The ordinary note must be set before the strong fielder test, which may replace it with 8.
    // In the other order the 8 would be lost, and with it the line below for plays of difficulty
    // 3.
    fielding_note = infield_depth < 2 && fielder > 2 ? 7 : 1;
    mark_strong_fielder(3);
    if (strength > 3 || fielding_note == 8)
        say_category(162);
}

void GAME::narrate_fielder_pursuit()
{
    if (!narration_on)
        return;
    const int32_t fielder = fielder_position;
    const int32_t strength = fielding_difficulty;
    // These are the terms of the infield fly: an easy fair popup to an infielder, runners on first
    // and second and fewer than two out. One line replaces the whole chase.
    if (play_result == RESULT_AIR_OUT && is_infielder(fielder) && ball_type == BALL_POPUP && strength < 3
        && !is_foul_location() && runner[0] && runner[1] && outs < 2) {
        say_category(245);
        return;
    }
    // Takes every chase except an infielder's on a line drive, which is told at the end of this
    // method.
    if (is_outfielder(fielder) || ball_type != BALL_LINE_DRIVE) {
        int32_t category = 0;
        // Hits and home runs taken away are settled before difficulty is looked at. For outs in
        // general a harder play shifts the odds from 241 through 239 to 243: difficulty 2 splits
        // evenly between the first two, and difficulty 3 gives 239 two times in three.
        if (play_result >= RESULT_SINGLE)
            category = draw(5) == 1 ? 239 : 243;
        else if (great_play_at_wall(*this))
            category = 243;
        else if (ball_type == BALL_LINE_DRIVE && strength <= 2)
            category = 239;
        else if (strength <= 0)
            category = 241;
        else if (strength == 1)
            category = draw(3) == 1 ? 239 : 241;
        else if (strength == 2)
            category = coin() ? 241 : 239;
        else if (strength == 3)
            category = draw(3) == 1 ? 243 : 239;
        else
            category = 243;
        say_category(category);
        // A catch that takes away a home run gets the line for certain, any other ball at depth 4
        // one time in three.
        if (great_play_at_wall(*this) || (ball_depth == 4 && draw(3) == 1)) {
            say_category(244);
            track_mark = 1;
        }
        if (ball_depth < 2 && ball_type != BALL_LINE_DRIVE)
            track_mark = 1;
        const PLAYER* second = converging_outfielder > 0 ? get_player_at_position(converging_outfielder) : nullptr;
        // A second outfielder is mentioned only on the easiest balls, and not on a home run, since
        // the next text has him waved off by the man who makes the play.
        if (second && play_result != RESULT_HOME_RUN && strength <= 1) {
            KELM_STRING text;
            switch (draw(5)) {
            case 1: text.set(broadcast::last_name(second)); text.append(" is also after it..."); break;
            case 2: text.set(broadcast::last_name(second)); text.append(" is going for it as well..."); break;
            case 5: text.set(broadcast::last_name(second)); text.append(" has an eye on it too..."); break;
            // Draws 3 and 4 both land here, so this wording comes up twice as often as each of the
            // others.
            default:
                text.set("also on the move is ");
                text.append(broadcast::last_name(second));
                text.append("...");
                break;
            }
            add_text(text.c_str());
            KELM_STRING off("but he's waved off by ");
            off.append(broadcast::last_name(get_player_at_position(fielder)));
            off.append("...");
            add_text(off.c_str());
        }
        return;
    }
    // Only infielders on line drives get this far. The mark from the direction text takes
    // precedence over difficulty.
    if (reach_mark) {
        say_category(238);
    } else if (strength < 3 || fielder == 1) {
        KELM_STRING text(broadcast::last_name(get_player_at_position(fielder)));
        text.append(draw(3) == 1 ? " reaches out..." : " is there...");
        add_text(text.c_str());
    } else {
        say_category(216);
    }
}

void GAME::narrate_catch()
{
    if (!narration_on)
        return;
    cue_crowd_reaction_to_out(0);
    // Set first, because the strong fielder test may replace it with 8.
    fielding_note = 2;
    mark_strong_fielder(3);
    const int32_t strength = fielding_difficulty;
    if (ball_type == BALL_LINE_DRIVE && is_infielder(fielder_position)) {
        if (fielder_position == 1) {
            cue_crowd_ooh();
            KELM_STRING text("and %n catches it! Good reaction!");
            broadcast::put(text, "%n", broadcast::last_name(get_player_at_position(1)));
            add_text(text.c_str());
        } else if (strength >= 3) {
            // With the mark set, 251 is said at either difficulty, which carries on from the reach
            // told in the pursuit.
            say_category(reach_mark ? 251 : 250);
        } else {
            say_category(reach_mark ? 251 : 246);
        }
    } else if (ball_type == BALL_POPUP || strength < 3 || (strength == 3 && draw(3) != 1)) {
        say_category(246);
    } else if (great_play_at_wall(*this)) {
        say_category(249);
    } else {
        // What remains is difficulty 3, one time in three, and everything harder. Half of these
        // get 248; the rest get 247 from difficulty 4 up and the ordinary 246 at 3.
        const int32_t category = strength >= 4 ? 247 : 246;
        say_category(coin() ? 248 : category);
    }
    // Comes last, so that the remark on the wind follows the catch it explains, whichever wording
    // was used.
    if (wind_changed_result)
        say_category(396);
}
