// The broadcast narration of balls in play: singles, ground outs and
// fielder's choices, fly and line outs, doubles with the batter's arrival at
// second, triples and home runs.

#include <algorithm>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"

using broadcast::coin;
using broadcast::draw;
using broadcast::percent_below;

namespace {

bool is_outfielder(int32_t position)
{
    return position >= 7 && position <= 9;
}

// Positions 1 to 6, so together with the test above a position of 0 is neither infielder nor
// outfielder, and callers fall through to their general wording.
bool is_infielder(int32_t position)
{
    return position >= 1 && position <= 6;
}

// Without a batter the speed is 0, which fails every "faster than" test in the narration below.
int32_t batter_speed(const GAME& game)
{
    return game.batter ? game.batter->internal_running_ratings.speed : 0;
}

// The excitement level has a floor of 80 here, so a hit in a dull game is still cued at 80.
void normal_hit_cue(GAME& game)
{
    game.add_sound_cue(9, std::max(game.excitement_level(), 80));
}

// The play's opening: the count situation, the delivery and the swing.
void open_ball_in_play(GAME& game)
{
    // Every narration below starts with this, after its check of narration_on, so the pitch and
    // the swing are told before anything about the ball.
    game.narrate_pitch_opening();
    game.narrate_swing();
}

// The text is joined directly to the name, so it has to bring its own leading space, as in " has a
// double...".
void say_with_last_name(GAME& game, const PLAYER* player, const char* text)
{
    KELM_STRING line(broadcast::last_name(player));
    line.append(text);
    game.add_text(line.c_str());
}

// The runner's end of a close play: out, with the throw that nailed him on
// a coin flip, or the umpire's out with it being close.
void thrown_out(GAME& game)
{
    game.cue_out_call();
    game.cue_crowd_reaction_to_out(0);
    if (!percent_below(50)) {
        // The note changes between the two lines, and both requests pass this game on: 195 is
        // asked for with the old note, 162 with the note at 3.
        game.say_category(195, game.batter);
        game.fielding_note = 3;
        game.say_category(162);
    } else {
        game.say_category(196, game.batter);
    }
}

// Reads the bases as they stand at the moment of the call, so the answer depends on whether the
// runners have been moved yet.
bool bases_empty_now(const GAME& game)
{
    return !game.runner[0] && !game.runner[1] && !game.runner[2];
}

void wide_turn_ending(GAME& game)
{
    if (bases_empty_now(game))
        game.say_category(222);
}

// No park gives a height of 0, which passes the low wall test in narrate_home_run. A sector
// outside 0 to 6 is read as 3, the middle one, so the array index stays in range.
int32_t park_wall(const GAME& game)
{
    if (!game.park)
        return 0;
    const int32_t sector = game.ball_sector >= 0 && game.ball_sector <= 6 ? game.ball_sector : 3;
    return game.park->wall_heights[sector];
}

}  // namespace

// ---- Singles and outs in play --------------------------------------------

void GAME::narrate_single(int32_t variant)
{
    // Leaving before the first draw means that a game without narration takes no random numbers
    // here. The branches below run from the special variants to the ordinary grounder, and each
    // returns when its story is complete.
    if (!narration_on)
        return;
    open_ball_in_play(*this);
    if (variant != 1)
        mark_weak_fielder(2);
    // Variant 1 is the hit that ends with the batter thrown out. It tells the hit and the run
    // first and closes with thrown_out, so none of the ordinary single endings may follow it.
    if (variant == 1) {
        if (ball_type != BALL_GROUNDBALL) {
            narrate_contact();
            narrate_ball_direction(0);
            cue_crowd_reaction_to_hit(1);
            normal_hit_cue(*this);
            say_category(253);
        } else {
            narrate_ground_ball();
            cue_crowd_reaction_to_hit(1);
            normal_hit_cue(*this);
            say_category(219);
        }
        say_category(261);
        cue_crowd_mood_change(1);
        say_category(222);
        say_category(263);
        cue_slide();
        // Two separate draws of one in three: both lines come in 1 play of 9, neither in 4 of 9.
        if (draw(3) == 1)
            say_category(266, batter);
        if (draw(3) == 1)
            say_category(267, get_player_at_position(second_fielder));
        thrown_out(*this);
        return;
    }
    // Variants 2 and 3 differ in one closing line. They get the crowd's ooh instead of the hit
    // reaction.
    if (variant == 2 || variant == 3) {
        narrate_ground_ball();
        cue_crowd_ooh();
        say_category(variant == 2 ? 666 : 668);
        return;
    }
    // A popup that is not an infield hit falls between the fielders, so it gets its own lines and
    // has to be handled before the general branch for balls in the air.
    if (ball_type == BALL_POPUP && !infield_hit) {
        narrate_contact();
        narrate_ball_direction(0);
        static const char* const NOBODY[3] = {"there's miscommunication out there...", "who has it? No one --",
                                              "nobody calls for the ball..."};
        add_text(NOBODY[draw(3) - 1]);
        cue_crowd_reaction_to_hit(1);
        say_category(253);
        return;
    }
    if (ball_type != BALL_GROUNDBALL && !infield_hit) {
        // Half of the balls to an outfielder are told in a single line. The coin is flipped only
        // when the fielder is an outfielder.
        if (is_outfielder(fielder_position) && coin()) {
            cue_crowd_reaction_to_hit(1);
            normal_hit_cue(*this);
            say_category(ball_type == BALL_LINE_DRIVE ? 260 : 259);
            return;
        }
        narrate_contact();
        const bool infielder = is_infielder(fielder_position);
        narrate_ball_direction(ball_type == BALL_LINE_DRIVE && infielder ? 1 : (ball_type == BALL_POPUP && infielder ? 2 : 0));
        // The pursuit is told in one play of five, and in all of them when fielding_note is 9.
        if (draw(5) == 1 || fielding_note == 9) {
            narrate_fielder_pursuit();
            say_category(217);
        }
        cue_crowd_reaction_to_hit(1);
        say_category(253);
        // The draw comes first and is therefore made whatever the depth. The line also needs first
        // base to be empty at this moment.
        if (draw(10) == 1 && ball_depth >= 2 && !runner[0])
            say_category(221);
        return;
    }
    if (infield_hit) {
        narrate_ground_ball();
        narrate_fielder_play();
        // Only positions above 3 can be left without a throw. The chances add up with speed: 25%
        // at 100, 62.5% at 130, where one coin joins the draw, and 81.25% at 170, where both coins
        // are flipped.
        const int32_t speed = batter_speed(*this);
        const bool no_play = fielder_position > 3
                             && (draw(4) == 1 || (speed > 120 && coin()) || (speed > 160 && coin()));
        if (no_play) {
            cue_crowd_reaction_to_hit(1);
            say_category(220);
        } else {
            // The throw is told before the crowd and the safe call, because the call answers the
            // throw.
            narrate_throw_to_first(1);
            cue_crowd_reaction_to_hit(1);
            cue_safe_call();
            say_category(198, batter);
        }
        say_category(223);
        return;
    }
    // One ordinary grounder in five is told in one line, before narrate_ground_ball could describe
    // it a second time.
    if (draw(5) == 1) {
        cue_crowd_reaction_to_hit(1);
        normal_hit_cue(*this);
        say_category(215);
        return;
    }
    narrate_ground_ball();
    if (draw(5) == 1 || fielding_note == 9) {
        say_category(216);
        cue_crowd_reaction_to_hit(1);
        say_category(coin() ? 219 : 217);
        return;
    }
    cue_crowd_reaction_to_hit(1);
    say_category(219);
    // Sectors 1 and 9 beyond depth 1 are the same zone that narrate_triple calls line_zone.
    if (infield_depth > 1 && (infield_sector == 1 || infield_sector == 9))
        say_category(261);
    if (draw(10) == 1 && !runner[0])
        say_category(221);
}

// The kind chooses the shape of the story and the target is the base of the throw. Only kind 6
// reads safe; tag matters to kinds 5 and 6. A kind without a case gets the opening and nothing
// more.
void GAME::narrate_ground_out(int32_t kind, int32_t target, int32_t safe, int32_t tag)
{
    if (!narration_on)
        return;
    open_ball_in_play(*this);
    // One copy serves all the tests below, so they agree on the fielder even if a narration step
    // changes the member.
    const int32_t fielder = fielder_position;
    // Decides whether the out may be told in one line. In the ninth or later a margin of 2 either
    // way forbids it, while a margin of 3 with the bases empty allows it. Without a scheduled game
    // the inning counts as 1, so the score does not matter.
    auto routine_allowed = [&]() {
        // The draw first, then the score late and close, then the bases.
        if (draw(3) != 1)
            return false;
        const int32_t inning = scheduled_game ? scheduled_game->innings : 1;
        const int32_t margin = scheduled_game ? scheduled_game->runs[0] - scheduled_game->runs[1] : 0;
        if (inning >= 9 && margin >= -2 && margin <= 2)
            return false;
        return count_runners_on_base() == 0;
    };
    // The whole play in one line: the caller returns after it, since the throw must not be told as
    // well.
    auto routine_line = [&](int32_t category) {
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        normal_hit_cue(*this);
        say_category(category);
    };
    // Fielding, throw and result in playing order, all for the same target base.
    auto play_through = [&]() {
        narrate_fielder_play();
        narrate_throw_to_first(target);
        narrate_throw(target, false);
    };
    switch (kind) {
    case 1:
        if (routine_allowed()) {
            // Indexed by fielder position, with 0 for a position that has no line here: position 4
            // gives 167 and position 6 gives 168. The range is tested before the table is read.
            static const int32_t BY_FIELDER[7] = {0, 163, 164, 0, 167, 169, 168};
            if (fielder >= 1 && fielder <= 6 && BY_FIELDER[fielder])
                routine_line(BY_FIELDER[fielder]);
            return;
        }
        narrate_ground_ball();
        play_through();
        return;
    case 2:
        if (routine_allowed()) {
            routine_line(166);
            return;
        }
        narrate_ground_ball();
        play_through();
        return;
    // The ball comes off the pitcher, so fielder_position is the man who picks it up after the
    // deflection. The shared ending then tells his play.
    case 4: {
        add_text("hard grounder up the middle...");
        cue_crowd_ooh();
        add_text("it hits the pitcher!");
        KELM_STRING text("The ball deflects to ");
        text.append(broadcast::last_name(get_player_at_position(fielder)));
        text.append("...");
        add_text(text.c_str());
        play_through();
        return;
    }
    case 5: {
        // The position is tested first, so the draw inside routine_allowed is made only for
        // fielder 3.
        if (fielder == 3 && routine_allowed()) {
            routine_line(165);
            return;
        }
        narrate_ground_ball();
        narrate_fielder_play();
        // Position 2 steps on the plate and then throws on to the target, so this ending comes
        // before the tag and the unassisted ones.
        if (fielder == 2) {
            add_text("and gets back to step on the plate...");
            narrate_throw(target, false);
            return;
        }
        // A tag ends the play without a throw. With target 1 the man tagged is the batter and can
        // be named; for other bases the line leaves the runner unnamed.
        if (tag != 0) {
            cue_crowd_reaction_to_out(0);
            if (target == 1) {
                say_with_last_name(*this, batter, " is tagged for the out...");
                say_with_last_name(*this, get_player_at_position(fielder), " got to the line quickly...");
            } else {
                add_text("he tags the runner for the out...");
            }
            return;
        }
        static const char* const UNASSISTED[7] = {
            "he takes it to the bag himself...", "he steps on the base...",        "he goes to the bag himself...",
            "takes it to the bag himself...",    "he takes it to the base unassisted...", "he'll go to the base with it...",
            "he'll step on the bag...",
        };
        add_text(UNASSISTED[draw(7) - 1]);
        // The one throw in this function told with true; here the fielder has just gone to the
        // base himself.
        narrate_throw(target, true);
        return;
    }
    case 6: {
        narrate_ground_ball();
        narrate_fielder_play();
        narrate_throw_to_first(target);
        // The draw of 300 is made only for a throw from position 2 to first. The out cue comes
        // after "he's safe!" and before the correction, so the sound belongs to the changed call,
        // and the return keeps the usual ending from contradicting it.
        if (fielder == 2 && target == 1 && draw(300) == 1) {
            KELM_STRING text("it hits %n in the back!");
            broadcast::put(text, "%n", broadcast::last_name(batter));
            cue_crowd_ooh();
            add_text(text.c_str());
            add_text("he's safe!");
            cue_out_call();
            add_text("Wait a minute... the ump calls him out!");
            add_text("Called out for running inside the baseline!");
            return;
        }
        // Finds the man the throw is meant to beat. Target 1 is the batter; target 3 gives
        // runner[1], the man who held second. Any other target leaves null, and the lines are then
        // asked for without a player.
        PLAYER* runner_to = target == 1 ? batter : (target >= 2 && target <= 4 ? runner[target - 2] : nullptr);
        if (tag == 1) {
            cue_slide();
            if (draw(3) == 1)
                say_category(266, runner_to);
            if (draw(3) == 1)
                say_category(267, get_player_at_position(second_fielder));
        }
        // Only the ending depends on safe: the slide and the throw above are told alike, so the
        // result stays open until this point.
        if (safe) {
            cue_safe_call();
            cue_crowd_reaction_to_hit(1);
            say_category(198, runner_to);
        } else {
            cue_out_call();
            cue_crowd_reaction_to_out(0);
            say_category(coin() ? 195 : 196, runner_to);
        }
        return;
    }
    default:
        return;
    }
}

void GAME::narrate_fly_out()
{
    if (!narration_on)
        return;
    open_ball_in_play(*this);
    mark_strong_fielder(3);
    const int32_t fielder = fielder_position;
    // An easy fly at depth 2 to an outfielder is told in one line in a third of the cases. The
    // outfielder test also keeps the sum below in range: positions 7, 8 and 9 give 173, 174 and
    // 175.
    if (fielding_difficulty <= 2 && draw(3) == 1 && is_outfielder(fielder) && ball_type == BALL_FLYBALL && ball_depth == 2) {
        normal_hit_cue(*this);
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        say_category(166 + fielder);
        return;
    }
    narrate_contact();
    // A liner to position 1 is caught at once, without direction or pursuit. This has to precede
    // the infielder test, which position 1 would also pass.
    if (ball_type == BALL_LINE_DRIVE && fielder == 1) {
        narrate_catch();
        return;
    }
    // The argument is 1 for a liner to an infielder, 2 for a fly or popup to an infielder, and 0
    // for everything else.
    if (ball_type == BALL_LINE_DRIVE && is_infielder(fielder))
        narrate_ball_direction(1);
    else
        narrate_ball_direction((ball_type == BALL_FLYBALL || ball_type == BALL_POPUP) && is_infielder(fielder) ? 2 : 0);
    narrate_fielder_pursuit();
    narrate_catch();
}

// ---- Extra-base hits -------------------------------------------------------

void GAME::narrate_double(int32_t variant)
{
    // The hit itself is told here; narrate_batter_reaches_second tells the arrival. The two are
    // tied by extra_base_mark: a path that sets it makes the batter arrive standing up.
    if (!narration_on)
        return;
    open_ball_in_play(*this);
    mark_weak_fielder(2);
    const int32_t speed = batter_speed(*this);
    const bool on_line = ball_sector == 0 || ball_sector == 6;
    auto out_at_third = [&]() {
        cue_slide();
        if (draw(3) == 1)
            say_category(266, batter);
        // The fallback is written to the member before it is used, so position 5 stays in
        // second_fielder after this call.
        if (second_fielder <= 0)
            second_fielder = 5;
        if (draw(3) == 1)
            say_category(267, get_player_at_position(second_fielder));
        thrown_out(*this);
    };
    if (ball_type == BALL_GROUNDBALL) {
        narrate_ground_ball();
        if (draw(4) == 1 || fielding_note == 9) {
            say_category(216);
            say_category(percent_below(50) ? 219 : 217);
        } else {
            say_category(219);
        }
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        cue_crowd_reaction_to_hit(3);
        // The same story as out_at_third, except that the slide and fielder lines are both told
        // every time instead of one time in three.
        if (variant == 1) {
            say_category(256);
            say_category(271);
            say_category(264);
            cue_slide();
            say_category(266, batter);
            if (second_fielder <= 0)
                second_fielder = 5;
            say_category(267, get_player_at_position(second_fielder));
            thrown_out(*this);
            return;
        }
        // One grounder in four by a batter faster than 120 skips the lines about where the ball
        // went, and so leaves extra_base_mark as it was.
        const bool quick = draw(4) == 1 && speed > 120;
        if (!quick) {
            // A ball in an end sector sets the mark only for a batter above 120. The other case,
            // on turf 1 beyond depth 2, sets it whatever his speed.
            if (infield_depth > 1 && (infield_sector == 1 || infield_sector == 9)) {
                say_category(256);
                if (speed > 120)
                    extra_base_mark = 1;
            } else if (infield_depth > 2 && park && park->turf == 1 && draw(5) == 1) {
                say_category(255);
                extra_base_mark = 1;
            }
        }
        if (count_runners_on_base() == 0)
            wide_turn_ending(*this);
        return;
    }
    if (variant == 1) {
        narrate_contact();
        narrate_ball_direction(0);
        say_category(253);
        say_category(261);
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        cue_crowd_reaction_to_hit(3);
        say_category(271);
        say_category(264);
        out_at_third();
        return;
    }
    narrate_contact();
    // Decided once and used three times, for the direction, the pursuit and the closing line, so
    // that they tell the same ball. The coin is flipped only for a liner to an infielder.
    const bool infield_liner = ball_type == BALL_LINE_DRIVE && is_infielder(fielder_position) && coin();
    narrate_ball_direction(infield_liner ? 1 : 0);
    if (infield_liner)
        narrate_fielder_pursuit();
    bool mood_step = true;
    if (variant == 2) {
        cue_crowd_reaction_to_hit(3);
        say_category(257);
        return;
    }
    if (is_outfielder(fielder_position)) {
        if (ball_depth <= 2 && ball_type == BALL_FLYBALL && speed > 100) {
            say_category(253);
            say_category(261);
        } else {
            narrate_fielder_pursuit();
            if (ball_type == BALL_FLYBALL && ball_depth > 3 && !on_line && coin()) {
                if (!track_mark)
                    say_category(244);
                track_mark = 1;
            }
            // One play in ten ends here with its own crowd cues and a mood change of 1, so it must
            // return before the change of 2 at the end.
            if (draw(10) == 1) {
                if (batting_side == 0)
                    cue_crowd_ooh();
                say_category(217);
                if (batting_side == 1)
                    cue_crowd_mood_change(1);
                cue_crowd_reaction_to_hit(3);
                wide_turn_ending(*this);
                return;
            }
            if (!on_line) {
                if (ball_depth == 4 && draw(4) == 1) {
                    if (draw(4) == 1)
                        say_category(238);
                    cue_crowd_reaction_to_hit(3);
                    say_category(258);
                    // Depth below 3 and popups come here every time, other balls half the time. At
                    // depth 3 a liner that draws 1 goes on to the last branch.
                    extra_base_mark = 1;
                } else if (ball_depth < 3 || draw(2) != 1 || ball_type == BALL_POPUP) {
                    say_category(216);
                    cue_crowd_reaction_to_hit(3);
                    if (draw(4) == 1 || ball_type == BALL_POPUP || track_mark || fielding_note == 9)
                        say_category(217);
                    if (!(track_mark || ball_type == BALL_POPUP)) {
                        say_category(255);
                        extra_base_mark = 1;
                    }
                } else {
                    cue_crowd_reaction_to_hit(3);
                    say_category(254);
                    if (track_mark) {
                        extra_base_mark = 1;
                    } else {
                        say_category(255);
                        extra_base_mark = 1;
                    }
                }
            } else {
                say_category(216);
                if (batting_side == 0)
                    cue_crowd_ooh();
                if (draw(10) == 1 || fielding_note == 9)
                    say_category(217);
                cue_crowd_reaction_to_hit(3);
                say_category(256);
                extra_base_mark = 1;
            }
        }
    } else if (!on_line) {
        say_category(infield_liner ? 217 : 253);
    } else {
        say_category(256);
        extra_base_mark = 1;
    }
    if (mood_step && batting_side == 1)
        cue_crowd_mood_change(2);
    wide_turn_ending(*this);
}

void GAME::narrate_batter_reaches_second(bool short_form)
{
    // Call this once the batter has been moved to second. A null batter is ruled out first,
    // because an empty base would otherwise compare equal to him.
    if (!narration_on || !batter || runner[1] != batter)
        return;
    if (short_form) {
        cue_crowd_reaction_to_hit(4);
        say_with_last_name(*this, batter, " has a double...");
        return;
    }
    const int32_t speed = batter_speed(*this);
    // Without the mark the ball must be deeper than 2. At speed 100 the draw succeeds 149 times in
    // 300 and the coin takes half of the rest, about 75% in all.
    const bool stand_up = extra_base_mark || (ball_depth > 2 && (draw(300) < speed / 2 + 100 || coin()));
    if (stand_up) {
        cue_crowd_reaction_to_hit(2);
        // The faster the batter, the more often 272 is chosen: speed 150 compares with 50, or 49
        // chances in 400. At 53 or less the limit is 1 at most and 269 is certain.
        say_category(draw(400) < (speed - 50) / 2 ? 272 : 269);
        return;
    }
    if (!(ball_depth <= 2 && ball_type == BALL_FLYBALL && speed > 100))
        say_category(268);
    say_category(263);
    if (coin()) {
        cue_crowd_reaction_to_hit(4);
        const char* ending = " slides in safely with a double...";
        // The first ending is kept half the time, and the other two get a quarter each.
        if (!coin())
            ending = coin() ? " gets there first for a two-base hit..." : " will be in safely with a two-base hit...";
        say_with_last_name(*this, batter, ending);
        return;
    }
    cue_slide();
    if (draw(3) == 1)
        say_category(266, batter);
    // Two arrivals in three end without mention of the fielder; the rest go on to the close play
    // and the safe call.
    if (draw(3) != 1) {
        cue_crowd_reaction_to_hit(4);
        if (coin()) {
            add_text("and he's in there with a double...");
        } else {
            cue_safe_call();
            say_category(197, batter);
        }
        return;
    }
    // The fallback is 4 here, where the play at third uses 5.
    if (second_fielder <= 0)
        second_fielder = 4;
    if (draw(3) == 1)
        say_category(267, get_player_at_position(second_fielder));
    cue_safe_call();
    cue_crowd_reaction_to_hit(4);
    say_category(198, batter);
}

void GAME::narrate_triple()
{
    if (!narration_on)
        return;
    open_ball_in_play(*this);
    mark_weak_fielder(2);
    const int32_t speed = batter_speed(*this);
    const bool on_line = ball_sector == 0 || ball_sector == 6;
    bool closing = true;
    if (ball_type != BALL_GROUNDBALL) {
        narrate_contact();
        const bool infielder = is_infielder(fielder_position);
        narrate_ball_direction(ball_type == BALL_LINE_DRIVE && infielder ? 1 : 0);
        narrate_fielder_pursuit();
        cue_crowd_reaction_to_hit(3);
        // A ball past an infielder is settled first, since the depth tests below are about balls
        // to the outfield.
        if (infielder) {
            if (batting_side == 0)
                cue_crowd_ooh();
            say_category(217);
            say_category(!on_line ? 255 : 256);
        } else if (ball_depth <= 2 && ball_type == BALL_FLYBALL && speed > 100) {
            say_category(255);
        } else {
            if (ball_depth > 2 && ball_type == BALL_FLYBALL && ball_depth > 3 && coin()) {
                if (!track_mark)
                    say_category(244);
                track_mark = 1;
            }
            if (draw(10) == 1) {
                say_category(216);
                if (batting_side == 0)
                    cue_crowd_ooh();
                say_category(217);
            } else if (on_line) {
                if (draw(10) == 1) {
                    say_category(216);
                    say_category(217);
                }
                say_category(256);
            } else if (ball_depth == 4 && draw(4) == 1) {
                if (draw(4) == 1)
                    say_category(238);
                say_category(258);
            } else {
                if (ball_depth < 3 || draw(2) != 1) {
                    if (draw(4) == 1 || track_mark)
                        say_category(216);
                } else {
                    say_category(254);
                }
                closing = !track_mark;
                if (closing)
                    say_category(255);
            }
        }
    } else {
        narrate_ground_ball();
        // Used for both the fielding words and the closing line, so that the two agree on where
        // the ball went.
        const bool line_zone = (infield_sector == 1 || infield_sector == 9) && infield_depth > 1;
        if (draw(4) == 1) {
            say_category(216);
            if (line_zone) {
                if (coin())
                    say_category(219);
            } else {
                say_category(217);
            }
        } else {
            say_category(219);
        }
        cue_crowd_reaction_to_hit(4);
        say_category(line_zone ? 256 : 255);
    }
    if (batting_side == 1)
        cue_crowd_mood_change(1);
    say_category(271);
    // The chance of arriving without a play grows with speed: 160 gives a limit of 30, or 29 in
    // 300. Below 104 the limit is at most 1, which no draw can be under.
    if (draw(300) < speed / 2 - 50) {
        cue_crowd_reaction_to_hit(4);
        if (draw(10) == 1) {
            say_category(276);
            add_text("that's a triple!");
        } else {
            say_category(273);
        }
        return;
    }
    say_category(268);
    if (ball_sector >= 4 && ball_sector <= 6)
        say_category(274, get_player_at_position(4));
    else if (ball_sector == 2 || ball_sector == 3)
        say_category(274, get_player_at_position(6));
    else
        say_category(264);
    if (percent_below(50)) {
        cue_crowd_reaction_to_hit(4);
        // Either wording has one %n, filled with the batter's last name before the line is added.
        KELM_STRING text(percent_below(50) ? "but %n slides in safely with a triple..." : "but %n will be safe with a triple...");
        broadcast::put(text, "%n", broadcast::last_name(batter));
        add_text(text.c_str());
        return;
    }
    cue_slide();
    if (draw(3) == 1)
        say_category(266, batter);
    if (draw(3) != 1) {
        if (coin()) {
            cue_crowd_reaction_to_hit(4);
            add_text("and he's in there with a triple...");
        } else {
            cue_safe_call();
            cue_crowd_reaction_to_hit(4);
            say_category(197, batter);
        }
        return;
    }
    // Position 5 is named directly here, without looking at second_fielder.
    if (draw(3) == 1)
        say_category(267, get_player_at_position(5));
    cue_crowd_reaction_to_hit(3);
    cue_safe_call();
    say_category(198, batter);
}

void GAME::narrate_home_run(int32_t inside_the_park, int32_t crushed)
{
    if (!narration_on)
        return;
    open_ball_in_play(*this);
    // Read once before the crowd cues of this play, so the boos below are scaled from the
    // excitement before those cues.
    const int32_t e = excitement_level();
    // Told base by base up to the plate, with the result held back until the slide. An ordinary
    // home run needs none of this, so the branch returns by itself.
    if (inside_the_park == 1) {
        narrate_contact();
        narrate_ball_direction(0);
        narrate_fielder_pursuit();
        say_category(216);
        say_category(217);
        say_category(255);
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        say_category(271);
        say_category(268);
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        say_category(275);
        say_category(265);
        cue_slide();
        if (draw(3) == 1)
            say_category(266, batter);
        int32_t closing = 197;
        if (percent_below(50)) {
            if (draw(3) == 1)
                say_category(267, get_player_at_position(2));
            closing = 198;
        }
        cue_crowd_reaction_to_hit(4);
        cue_safe_call();
        say_category(closing, batter);
        say_with_last_name(*this, batter,
                           percent_below(50) ? " has an INSIDE-THE-PARK HOME RUN!"
                                             : " is in there with an inside-the-park home run! Great hustle!");
        return;
    }
    // A crushed ball, or one of 450 and more, gets one line after the swing. It returns before the
    // wind line at the end.
    if (crushed || home_run_distance >= 450) {
        cue_crowd_reaction_to_hit(4);
        // The home crowd's displeasure stays between 30 and 80: an excitement of 90 gives 80, one
        // of 10 gives 30.
        if (batting_side == 0)
            add_sound_cue(SOUND_BOO_LIGHT, std::clamp(e + 5, 30, 80));
        say_category(278);
        return;
    }
    narrate_contact();
    narrate_ball_direction(0);
    const bool on_line = ball_sector == 0 || ball_sector == 6;
    if (on_line && draw(10) == 1) {
        say_category(281);
        cue_crowd_reaction_to_hit(3);
        say_category(283);
        // Each end sector has its own pair of wind directions. Above speed 3 the chance follows
        // the wind: 4 gives 3 in 10, 8 gives 7 in 10, and from 11 on it is certain.
        const bool wind_fair = wind_speed > 3
                               && ((ball_sector == 0 && (wind_direction == 3 || wind_direction == 4))
                                   || (ball_sector == 6 && (wind_direction == 6 || wind_direction == 7)));
        if (wind_fair && draw(10) < wind_speed)
            say_category(398);
    } else {
        narrate_fielder_pursuit();
        // A rare ending, once in 3000, that leaves out both the closing line and the wind line.
        if (draw(3000) == 1) {
            if (coin())
                say_category(293);
            cue_crowd_reaction_to_hit(4);
            return;
        }
        // The near catch needs a wall of 10 or lower, and the result is told only after the
        // fielder's attempt.
        if (draw(30) == 1 && park_wall(*this) <= 10) {
            if (!track_mark)
                say_category(244);
            track_mark = 1;
            say_category(238);
            if (batting_side == 0)
                cue_crowd_ooh();
            cue_crowd_reaction_to_hit(4);
            add_text(coin() ? "but it's gone!" : "but he comes up short, it's GONE!");
        } else {
            cue_crowd_reaction_to_hit(4);
            if (batting_side == 0)
                add_sound_cue(SOUND_BOO_LIGHT, std::clamp(e + 5, 30, 80));
            say_category(277);
        }
    }
    // Reached by the endings that did not return above, so the remark about the wind follows the
    // home run itself.
    if (wind_changed_result)
        say_category(395);
}
