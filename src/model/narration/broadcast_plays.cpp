// Plays with more than one out or with runners moving: double and triple
// plays, errors with the fielder's total, runners taking off and the plays
// on them.

#include <algorithm>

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
using broadcast::percent_below;
using broadcast::pick;
using broadcast::put;
using broadcast::put_int;

namespace {

// Turns the outcome of a play, passed in as small integer codes, into spoken categories, text
// lines and crowd sounds, emitted in the order they should be heard. The narrators for whole plays
// emit nothing when narration_on is off, and most helpers rely on that check. They read shared
// game state: runner_before and outs_before for the situation before the play, and
// fielder_position, second_fielder and third_fielder for the chain of throws. Little is written
// back: play_kind, and no_rbi_note_told, which the double play code sets and
// narrate_runner_advance reads, so double plays must be narrated before the advances they cause.
const char* const DOUBLE_PLAY_CALLS[3] = {"They turn the double play!", "It's a double play!", "Double play!"};
// Each template holds a placeholder at most once, and the second names only the fielder, so a new
// line may leave out either name. The count 11 is repeated at the pick call and must change with
// the array.
const char* const SLIDES[11] = {
    "but no relay from [%game fielder2]...(nl)as [%game base1] slides in hard...(nl)and prevents the throw.",
    "[%game fielder2] leapfrogs the runner...(nl)but does not throw to first...(nl)so no double play.",
    "[%game fielder2] gets the first out...(nl)but gets clobbered by [%game base1]...(nl)with a hard-nosed slide.",
    "[%game base1] takes out [%game fielder2]...(nl)with a hard slide...(nl)no throw to first.",
    "[%game fielder2] is upended by [%game base1]...(nl)and cannot make the relay.",
    "a hard slide by [%game base1]...(nl)keeps [%game fielder2] from throwing.",
    "[%game fielder2] has to hold the ball...(nl)as [%game base1] comes in hard.",
    "[%game base1] breaks up the double play...(nl)with a hard slide into [%game fielder2].",
    "[%game fielder2] takes the throw...(nl)but [%game base1] slides in hard...(nl)and there's no relay.",
    "no throw to first...(nl)[%game base1] made sure of that...(nl)sliding hard into [%game fielder2].",
    "[%game fielder2] is knocked off balance...(nl)by [%game base1]...(nl)and cannot turn two.",
};
const char* const BEATS_RELAY[6] = {
    "[%game batter] hustled to beat the throw.",      "[%game batter] had to hustle to beat the throw.",
    "[%game batter] used his speed to beat the throw.", "[%game batter] hustled it down the line.",
    "[%game batter] raced to beat the throw.",         "[%game batter] got out of the box quickly to beat the throw.",
};
// Used when the fielder makes the first out at third himself and then throws across to first.
const char* const FIRST_OUT_AT_THIRD[3] = {"he takes it to third for one...", "he steps on the base for the first out...",
                                           "he takes it to the bag for one..."};

// Reads 0 when there is no batter, which keeps every "faster than" test false instead of following
// a null pointer.
int32_t batter_speed(const GAME& game)
{
    return game.batter ? game.batter->internal_running_ratings.speed : 0;
}

// Sets a floor but no ceiling: with low at 70, an excitement of 40 gives 70 and an excitement of
// 95 stays 95.
int32_t crowd_at_least(const GAME& game, int32_t low)
{
    return std::max(game.excitement_level(), low);
}

// The visitors' crowd groans at a safe call against its club.
void safe_call_with_crowd(GAME& game)
{
    game.cue_safe_call();
    // The level is bounded on both sides, unlike crowd_at_least: excitement 10 becomes 15 and is
    // raised to 30, while 90 becomes 95 and is cut to 80.
    if (game.batting_side == 0)
        game.add_sound_cue(5, std::clamp(game.excitement_level() + 5, 30, 80));
}

}  // namespace

// The caller passes both players because the names come from different moments: the pivot from the
// current fielders and the sliding runner from the bases as they stood before the play.
void GAME::narrate_slide_breaks_up_double_play(PLAYER* pivot, PLAYER* sliding)
{
    if (!narration_on)
        return;
    KELM_STRING text(pick(SLIDES, 11));
    for (int i = 0; i < 3; i++) {
        put(text, "[%game fielder2]", broadcast::last_name(pivot));
        put(text, "[%game base1]", broadcast::last_name(sliding));
    }
    add_text(text.c_str());
}

void GAME::narrate_batter_beats_relay()
{
    if (!narration_on)
        return;
    KELM_STRING text(pick(BEATS_RELAY, 6));
    put(text, "[%game batter]", broadcast::last_name(batter));
    add_text(text.c_str());
}

// The relay came too late: a hard slide, or the batter beat it.
void GAME::narrate_late_relay(int32_t slide, int32_t relay_category)
{
    // A slide replaces the whole relay story: no throw is announced, no safe call is cued and the
    // batter is not mentioned, since the templates already say that no throw was made.
    if (slide == 1) {
        cue_crowd_reaction_to_out(0);
        // Index 0 of runner_before is the runner who stood on first when the play began. The
        // current runner array may already have changed by the time the play is told.
        narrate_slide_breaks_up_double_play(get_player_at_position(second_fielder), runner_before[0]);
        return;
    }
    // Callers pass 0 when they have already described the throw themselves, as the type 20 play
    // does, so that it is not announced twice.
    if (relay_category > 0)
        say_category(relay_category);
    safe_call_with_crowd(*this);
    say_category(198, batter);
    if (coin())
        narrate_batter_beats_relay();
}

// Chooses the closing call of a completed double play. Category 291 needs both a draw of 1 out of
// 3 and a batter faster than 120: speed 121 with a draw of 1 gets it, while speed 120 gets 290
// whatever the draw.
void GAME::narrate_double_play_verdict()
{
    // The play margin is not kept by the handlers: read as 0.
    const int32_t margin = 0;
    if (margin > 2 || (draw(3) == 1 && batter_speed(*this) > 120))
        say_category(291);
    else
        say_category(290);
}

// Meant for a runner on third who comes in on a double play. It needs no outs beforehand, because
// two outs from one out would make three and end the inning.
void GAME::narrate_no_rbi_note()
{
    if (outs_before == 0 && runner_before[2] && !third_runner_holds && !no_rbi_note_told) {
        say_category(676);
        // The flag limits the note to one telling and also makes narrate_runner_advance skip its
        // usual line for the runner from third, who would otherwise be announced again.
        no_rbi_note_told = 1;
    }
}

// The type selects the shape of the play: 0 and 1 catch a runner off base, 17 starts at home, 18
// to 20 go through second, 21 begins at first and 22 at third, and 24 is a single category. The
// flags relay_safe and slide matter to the ground ball types, while runner_safe matters to types 0
// and 1.
void GAME::narrate_double_play(int32_t base, int32_t runner_safe, int32_t slide, int32_t relay_safe, int32_t type)
{
    if (!narration_on)
        return;
    play_kind = (type == 0 || type == 1) ? 5 : 4;
    // The comma joins both calls into one statement, so the condition governs both. Types 0 and 1
    // skip them because their text picks up the play with the runner already trying to get back.
    if (type != 0 && type != 1)
        narrate_pitch_opening(), narrate_swing();
    // Bases are numbered from 1 and the array from 0, so base 2 reads runner_before[1]. A base
    // outside 1 to 3 leaves doubled null, and the cases that name this runner depend on a valid
    // base.
    PLAYER* doubled = base >= 1 && base <= 3 ? runner_before[base - 1] : nullptr;
    PLAYER* first = get_player_at_position(fielder_position);
    PLAYER* catcher = get_player_at_position(2);
    const int32_t crowd70 = crowd_at_least(*this, 70);
    switch (type) {
    // The fielder finishes this play without a throw, so the text names him alone and either tags
    // the runner or steps on the base.
    case 0:
        add_text("the runner tries to get back...");
        if (runner_safe) {
            add_text("but he makes it back safely...");
            return;
        }
        cue_crowd_reaction_to_out(0);
        if (batting_side == 1)
            cue_crowd_ooh();
        {
            KELM_STRING text(broadcast::last_name(first));
            text.append(coin() ? " tags him for the double play!" : " steps on the base for the double play!");
            add_text(text.c_str());
        }
        say_category(162);
        return;
    // Here the ball is thrown to the base the runner left.
    case 1: {
        static const char* const BASE_WORDS[3] = {" first...", " second...", " third..."};
        add_text("the runner tries to get back...");
        if (base >= 1 && base <= 3) {
            // Positions below 7 are the pitcher, catcher and infielders, who get a written throw
            // line. Outfielders use a category chosen by base instead: base 1 gives 262, base 2
            // gives 263 and base 3 gives 264.
            if (fielder_position < 7) {
                // The receiver is the first baseman (3), the shortstop (6) or the third baseman
                // (5) by base. He is only checked for presence: the text names the thrower and the
                // base, and without a receiver a category from 181 to 183 is spoken instead.
                PLAYER* receiver = get_player_at_position(base == 1 ? 3 : base == 2 ? 6 : 5);
                if (receiver) {
                    KELM_STRING text(coin() ? "%n throws to " : "%n fires to ");
                    put(text, "%n", broadcast::last_name(first));
                    text.append(BASE_WORDS[base - 1]);
                    add_text(text.c_str());
                } else {
                    say_category(180 + base);
                }
            } else {
                say_category(261 + base);
            }
        }
        if (runner_safe) {
            // The two outcomes are alternatives: the written line already says he is safe, so the
            // safe call and its crowd sound belong to the other branch only.
            if (coin()) {
                add_text("but the throw is late. He's back safely...");
            } else {
                safe_call_with_crowd(*this);
                say_category(198, doubled);
            }
            return;
        }
        cue_crowd_reaction_to_out(1);
        cue_out_call();
        if (batting_side == 1)
            cue_crowd_ooh();
        say_category(coin() ? 196 : 195, doubled);
        add_text(pick(DOUBLE_PLAY_CALLS, 3));
        say_category(162);
        return;
    }
    // The first out is made at home and the second throw goes to first. A catcher who fields the
    // ball himself steps on the plate, so the throw is narrated only for the other positions.
    case 17:
        narrate_ground_ball();
        narrate_fielder_play();
        if (fielder_position == 2)
            add_text("and gets back to step on the plate...");
        else
            narrate_throw_to_first(4);
        narrate_throw(1, false);
        if (relay_safe) {
            // After a hard slide the catcher has no throw, so the story stops here, before the
            // lines that describe a throw to first and the batter beating it.
            if (slide == 1) {
                KELM_STRING text(broadcast::last_name(catcher));
                text.append(" has no chance, though...(nl)for the double play at first...");
                add_text(text.c_str());
                return;
            }
            add_text("the throw to first...");
            say_category(198, batter);
            // The nested coins weight the lines: with even coins the first is used half the time
            // and the other two a quarter each.
            if (coin())
                add_text("No double play...(nl)but they did get the lead runner at home...");
            else if (coin())
                add_text("Just the one out at home -- no double play...");
            else
                add_text("No double play...(nl)but they did get that out at home...");
            return;
        }
        add_text("the throw to first...");
        cue_crowd_reaction_to_out(1);
        add_sound_cue(14, crowd70);
        say_category(291);
        add_text(percent_below(50) ? "Heads-up play..." : "they turn an amazing double play!");
        return;
    case 18: {
        // The short form is a single category covering the whole play, so it can be used only when
        // the relay succeeds. The coin is not even drawn when relay_safe is set.
        const bool quick = !relay_safe && coin();
        // Only the second baseman, third baseman and shortstop have a short call: 4 maps to 171, 5
        // to 172 and 6 to 170. Any other fielder falls through to the full account below, even
        // when quick came up true.
        if (quick && (fielder_position == 4 || fielder_position == 5 || fielder_position == 6)) {
            cue_crowd_reaction_to_out(1);
            add_sound_cue(9, crowd_at_least(*this, 80));
            if (batting_side == 1)
                cue_crowd_mood_change(1);
            say_category(fielder_position == 4 ? 171 : fielder_position == 5 ? 172 : 170);
            narrate_no_rbi_note();
            return;
        }
        narrate_ground_ball();
        narrate_fielder_play();
        say_category(288);
        if (relay_safe) {
            // Category 289 is handed over rather than spoken first, because a hard slide means
            // there was no relay to announce.
            narrate_late_relay(slide, 289);
            return;
        }
        cue_crowd_reaction_to_out(1);
        say_category(289);
        add_sound_cue(14, crowd70);
        narrate_double_play_verdict();
        narrate_no_rbi_note();
        return;
    }
    case 19:
        // The fielder steps on second himself in this type, so the short calls exist only for the
        // two middle infielders: 284 for the shortstop and 285 for the second baseman.
        if (!relay_safe && coin() && (fielder_position == 4 || fielder_position == 6)) {
            add_sound_cue(9, crowd_at_least(*this, 80));
            if (batting_side == 1)
                cue_crowd_mood_change(1);
            say_category(fielder_position == 6 ? 284 : 285);
            cue_crowd_reaction_to_out(0);
            narrate_no_rbi_note();
            return;
        }
        narrate_ground_ball();
        narrate_fielder_play();
        {
            static const char* const SECOND[3] = {"he steps on second for one...", "he steps on the bag for one...",
                                                  "he takes it to second for one..."};
            add_text(pick(SECOND, 3));
        }
        if (relay_safe) {
            // The first out was made without a throw, so this late relay uses 181 where the type
            // 18 play uses 289.
            narrate_late_relay(slide, 181);
            return;
        }
        cue_crowd_reaction_to_out(1);
        say_category(289);
        cue_out_call();
        narrate_double_play_verdict();
        narrate_no_rbi_note();
        return;
    // Three fielders take part: fielder_position starts the play, second_fielder makes the first
    // out and throws back, and third_fielder takes the ball at first.
    case 20: {
        narrate_ground_ball();
        narrate_fielder_play();
        say_category(288);
        static const char* const RELAYS[3] = {"%n with the throw back to first...", "%n fires it back to first...",
                                              "%n with the throw to first..."};
        KELM_STRING relay(pick(RELAYS, 3));
        put(relay, "%n", broadcast::last_name(get_player_at_position(second_fielder)));
        add_text(relay.c_str());
        if (relay_safe) {
            // The throw was announced just above for both outcomes, hence the 0. If the slide flag
            // is set, the slide line still follows that throw.
            narrate_late_relay(slide, 0);
            return;
        }
        cue_crowd_reaction_to_out(1);
        cue_out_call();
        narrate_double_play_verdict();
        // Spells the play in scorer's numbers, in throwing order: fielders 3, 6 and 1 give "They
        // turned a 3-6-1 double play!".
        KELM_STRING turned("They turned a ");
        turned.append(int_to_text(fielder_position));
        turned.append("-");
        turned.append(int_to_text(second_fielder));
        turned.append("-");
        turned.append(int_to_text(third_fielder));
        turned.append(" double play!");
        add_text(turned.c_str());
        narrate_no_rbi_note();
        return;
    }
    // The batter is put out first, so the second out is made on the runner who stood on base, and
    // doubled names him. This case therefore needs base to be 1 to 3.
    case 21: {
        narrate_ground_ball();
        narrate_fielder_play();
        static const char* const FIRST_OUT[3] = {"he takes it to first for one...",
                                                 "he steps on the base for the first out...",
                                                 "he takes it to the bag for number one..."};
        add_text(pick(FIRST_OUT, 3));
        say_category(182);
        cue_slide();
        if (relay_safe) {
            say_category(266);
            say_category(267);
            safe_call_with_crowd(*this);
            say_category(198, doubled);
            return;
        }
        // On a close out these two lines are optional and drawn separately, so neither, one or
        // both may be heard. The safe branch above speaks both every time.
        if (draw(3) == 1)
            say_category(266);
        if (draw(3) == 1)
            say_category(267);
        cue_crowd_reaction_to_out(1);
        cue_out_call();
        say_category(coin() ? 196 : 195, doubled);
        add_text(pick(DOUBLE_PLAY_CALLS, 3));
        say_category(162);
        narrate_no_rbi_note();
        return;
    }
    // Goes from third straight across to first. The slide flag has no effect here, because the
    // late relay is told directly and not through narrate_late_relay.
    case 22:
        narrate_ground_ball();
        narrate_fielder_play();
        add_text(pick(FIRST_OUT_AT_THIRD, 3));
        say_category(181);
        if (!relay_safe) {
            cue_crowd_reaction_to_out(1);
            cue_out_call();
            narrate_double_play_verdict();
            return;
        }
        safe_call_with_crowd(*this);
        say_category(198, batter);
        if (coin())
            narrate_batter_beats_relay();
        return;
    case 24:
        cue_crowd_reaction_to_out(2);
        say_category(680);
        return;
    default:
        return;
    }
}

// Type 23 is a ground ball, while 2 and 3 are catches with the runners off their bases. The
// batter_safe flag matters only to type 23, since in the other two the catch has already put him
// out.
void GAME::narrate_triple_play(int32_t type, int32_t batter_safe)
{
    if (!narration_on)
        return;
    narrate_pitch_opening();
    narrate_swing();
    say_category(189);
    // The outs go around the bases: third first, then the throw to second (182 and 206), then the
    // relay to first (289).
    if (type == 23) {
        narrate_ground_ball();
        narrate_fielder_play();
        cue_crowd_mood_change(1);
        static const char* const FIRST_OUT[3] = {"he takes it to third for one...",
                                                 "he steps on the base for the first out...",
                                                 "he takes it to the bag for number one..."};
        add_text(pick(FIRST_OUT, 3));
        say_category(182);
        say_category(206);
        say_category(289);
        // With the batter safe, two outs stand but not the third, so this branch returns before
        // the triple play calls and the closing category 162.
        if (batter_safe) {
            add_sound_cue(15, crowd_at_least(*this, 70));
            cue_crowd_reaction_to_out(1);
            add_sound_cue(11, crowd_at_least(*this, 40));
            say_category(198, batter);
            if (percent_below(50))
                add_text(coin() ? "Good hustle! Almost a triple play!"
                                : "He got down the line quick enough to avoid the triple play!");
            return;
        }
        add_sound_cue(14, crowd_at_least(*this, 70));
        cue_crowd_reaction_to_out(3);
        say_category(291);
        static const char* const CALLS[3] = {"They turn the triple play! Amazing!", "And it's a triple play!",
                                             "triple play! Great defense!"};
        add_text(pick(CALLS, 3));
        say_category(162);
        return;
    }
    // Any other type stops here, though its pitch, swing and category 189 have already been
    // narrated.
    if (type != 2 && type != 3)
        return;
    narrate_contact();
    narrate_ball_direction(0);
    narrate_fielder_pursuit();
    narrate_catch();
    cue_crowd_mood_change(type == 3 ? 2 : 1);
    add_text("the runners are way too far off the bases...");
    // In the unassisted version one fielder makes all three outs, so no throw category is spoken
    // and second_fielder is not consulted.
    if (type == 3) {
        add_text("he steps on second base for the second out...");
        add_text("chases the runner coming from first...");
        cue_crowd_reaction_to_out(3);
        add_text("AND TAGS HIM FOR THE UNASSISTED TRIPLE PLAY!");
    } else if (fielder_position == second_fielder) {
        add_text("he steps on second base for the second out...");
        say_category(181);
        cue_crowd_reaction_to_out(3);
        add_text("OUT AT FIRST! A TRIPLE PLAY!");
    } else {
        say_category(263);
        say_category(206);
        say_category(181);
        cue_crowd_reaction_to_out(1);
        add_text("OUT! A TRIPLE PLAY!");
    }
    say_category(162);
}

// ---- Errors ----------------------------------------------------------------

namespace {

// The first four lines do not name the batter and the last four do. Filling in the name is
// harmless for lines without the placeholder.
const char* const EXTRA_BASE_THROWS[8] = {
    "the throw sails into the outfield...",
    "oh, bad throw there! It sails into center field.",
    "the throw is wild and the runner will take an extra base...",
    "the throw gets past the first baseman...(nl)and the runner takes an extra base.",
    "a wild throw...(nl)and [%game batter] keeps going.",
    "the throw bounces away...(nl)and [%game batter] moves up a base.",
    "that throw is way off...(nl)[%game batter] takes the extra base.",
    "the ball gets away...(nl)and [%game batter] takes another base.",
};
const char* const OUT_OF_PLAY[7] = {
    "[%game batter] will go to second...(nl)as the ball bounces into the seats.",
    "[%game batter] will advance to second on the throwing error.",
    "the ball goes into the stands...(nl)[%game batter] is awarded second.",
    "it's out of play...(nl)and [%game batter] gets second base.",
    "the throw ends up in the dugout...(nl)[%game batter] takes second.",
    "into the seats it goes...(nl)[%game batter] moves up to second.",
    "a throw out of play...(nl)so [%game batter] goes to second.",
};
const char* const OFF_THE_MARK[3] = {"The throw is off the mark!", "Oh, bad throw there!", "That throw is off target!"};
const char* const FOUL_DROPS[3] = {"He couldn't make the play in foul territory!",
                                   "It was in foul ground...(nl)so the batter gets another shot.",
                                   "It dropped in foul territory...(nl)the batter gets a second chance."};
const char* const CATCHER_WILD[3] = {"He throws it away! It's into the outfield...",
                                     "BAD throw, it sails into the outfield...",
                                     "the catcher throws it WAY off target, into the outfield..."};
// Placeholders: %enr takes the ordinal, %e the plain count, %n the fielder's last name and %p the
// place, such as "at shortstop".
const char* const ERROR_TOTALS[6] = {
    "That's the %enr error for %n this year %p.", "%n commits his %enr error %p.", "%n commits his %enr miscue %p.",
    "That miscue gives %n %e errors %p.",         "That error gives %n %e on the year %p.", "Error number %e for %n %p.",
};
// Indexed directly by fielding position, 1 to 9. The blank entry at 0 keeps the numbers aligned
// with the index.
const char* const POSITION_NAMES[10] = {"",          "pitcher",     "catcher",    "first base", "second base",
                                        "third base", "shortstop", "left field", "center field", "right field"};

bool bunt_swing(const GAME& game)
{
    return game.bunt_play != 0;
}

// A bunt replaces the swing narration altogether, with its own sound at a fixed level of 85 that
// ignores crowd excitement.
void swing_or_bunt(GAME& game)
{
    if (bunt_swing(game)) {
        game.add_sound_cue(8, 85);
        game.say_category(308);
    } else {
        game.narrate_swing();
    }
}

}  // namespace

// With batting_side 1 an error is greeted like a hit. Otherwise types 0 and 1 get a quiet
// background sound of at least 40, and the higher types a louder groan through cue_crowd_ooh.
void GAME::cue_error_crowd(int32_t type)
{
    if (batting_side == 1)
        cue_crowd_reaction_to_hit(1);
    else if (type <= 1)
        add_sound_cue(11, crowd_at_least(*this, 40));
    else
        cue_crowd_ooh();
}

// Types 0 to 3 start from the pitch, type 4 tells its own pitch, and 5 and 6 begin with a throw
// already under way. The position is the fielder charged with the error and serves the returned
// text and the error total, while the play itself is told from fielder_position.
const char* GAME::narrate_error(int32_t out_of_play, int32_t type, int32_t position, int32_t extra)
{
    // The buffer is static so that the returned pointer outlives the call. The next call
    // overwrites it, so a caller that needs the text for longer must copy it.
    static KELM_STRING result;
    // Resetting before the guard keeps a call that narrates nothing from handing back the text of
    // the previous error.
    result.set("");
    if (!narration_on || type < 0 || type > 6)
        return result.c_str();
    if (type <= 3) {
        // The count is described only when the pitch came with no balls on the batter. Type 4
        // repeats this check because it lies outside this range.
        if (balls_before == 0)
            narrate_count_situation();
        narrate_pitch_delivery();
    }
    switch (type) {
    case 0:
        if (ball_type == 0) {
            // A ground ball (or a bunt).
            swing_or_bunt(*this);
            narrate_ground_ball();
            narrate_fielder_play();
            cue_error_crowd(type);
            say_category(294);
            if (had_precipitation && coin())
                say_category(397);
        } else {
            narrate_swing();
            narrate_contact();
            narrate_ball_direction(0);
            narrate_fielder_pursuit();
            cue_error_crowd(type);
            say_category(295);
            // Only type 0 adds to the returned text. A dropped fly by the left fielder gives
            // "Error catching flyball, 7", with " (2-base error)" added when extra is set; a
            // ground ball contributes just that suffix.
            result.set("Error catching flyball, ");
            result.append(int_to_text(position));
        }
        if (extra)
            result.append(" (2-base error)");
        break;
    case 1:
        swing_or_bunt(*this);
        narrate_ground_ball();
        narrate_fielder_play();
        narrate_throw_to_first(1);
        cue_error_crowd(type);
        // A ball out of play takes precedence over extra, because its lines already grant the
        // batter second base.
        if (extra && !out_of_play) {
            KELM_STRING text(pick(EXTRA_BASE_THROWS, 8));
            put(text, "[%game batter]", broadcast::last_name(batter));
            add_text(text.c_str());
        } else if (out_of_play) {
            // A second draw is made only when the first is not 1. With even draws the first pair
            // comes up in 3 of 9 cases, the second pair in 2 and category 296 in 4.
            const int32_t how = draw(3);
            if (how == 1) {
                say_category(203);
                say_category(212);
            } else if (draw(3) == 1) {
                say_category(204);
                say_category(213);
            } else {
                say_category(296);
            }
            // A catcher's throw gets one fixed line instead of a pick from the list, but both pass
            // through the same name substitution.
            KELM_STRING text(fielder_position == 2 ? "it's a two-base throwing error as [%game batter] takes second."
                                                   : pick(OUT_OF_PLAY, 7));
            put(text, "[%game batter]", broadcast::last_name(batter));
            add_text(text.c_str());
        } else {
            add_text(pick(OFF_THE_MARK, 3));
            KELM_STRING text("%n is safe at first...");
            put(text, "%n", broadcast::last_name(batter));
            add_text(text.c_str());
        }
        break;
    case 2:
        narrate_swing();
        narrate_contact();
        narrate_ball_direction(0);
        narrate_fielder_pursuit();
        cue_error_crowd(type);
        say_category(295);
        add_text(pick(FOUL_DROPS, 3));
        break;
    case 3:
        swing_or_bunt(*this);
        narrate_ground_ball();
        narrate_fielder_play();
        narrate_throw_to_first(1);
        cue_error_crowd(type);
        say_category(299);
        break;
    case 4: {
        if (balls_before == 0)
            narrate_count_situation();
        narrate_pitch_delivery();
        narrate_swing();
        add_sound_cue(9, crowd_at_least(*this, 80));
        say_category(259);
        cue_error_crowd(type);
        say_category(297);
        KELM_STRING text(broadcast::full_name(batter));
        text.append(" ends up at second base...");
        add_text(text.c_str());
        break;
    }
    case 5:
        // The clamp keeps the result within 262 to 265 whatever extra holds: 1 gives 263, and 7 is
        // cut to 3 and gives 265.
        say_category(262 + std::clamp(extra, 0, 3));
        cue_error_crowd(type);
        say_category(298);
        break;
    // The guard at the top leaves only type 6 for this branch: a catcher's throw into the
    // outfield.
    default:
        say_category(extra == 2 ? 301 : 300);
        cue_error_crowd(type);
        add_text(pick(CATCHER_WILD, 3));
        break;
    }
    // The fielder's error total, in regular-season games.
    PLAYER* fielder = position >= 1 && position <= 9 ? get_player_at_position(position) : nullptr;
    // A game without a schedule entry counts as regular season, so its totals are announced too.
    const bool regular = !scheduled_game || scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
    // The draw comes last, so it is made only when there is a fielder and a suitable game, and the
    // statistics are computed only when the line will be spoken.
    if (fielder && regular && draw(3) == 1) {
        fielder->calc_fielding_stats(league ? league->league_id : 0, 0, 0, position, -1);
        // The 1 adds the error now being told to the computed total: a fielder with 4 is announced
        // with his 5th.
        const int32_t errors = fielder->fielding_totals.e + 1;
        KELM_STRING where(position >= 7 ? "in " : "at ");
        where.append(POSITION_NAMES[position]);
        KELM_STRING text(pick(ERROR_TOTALS, 6));
        // The ordinal must go in before the count, because %enr begins with %e. In the other order
        // the count could land inside the longer placeholder and leave "nr" in the text.
        put(text, "%enr", ordinal_text(errors));
        put_int(text, "%e", errors);
        put(text, "%n", broadcast::last_name(fielder));
        put(text, "%p", where.c_str());
        add_text(text.c_str());
    }
    return result.c_str();
}

// ---- Baserunning -----------------------------------------------------------

void GAME::narrate_runner_advance(int32_t runner_index, int32_t kind)
{
    if (!narration_on || runner_index < 0 || runner_index > 2)
        return;
    PLAYER* moving = runner[runner_index];
    if (!moving)
        return;
    // The category follows the base reached: 13 for second, 14 for third and 15 for home. A runner
    // on first gaining two bases and one on second gaining one both give 14. Combinations not
    // listed stay at 0 and say nothing.
    int32_t category = 0;
    if (runner_index == 0)
        category = kind == 1 ? 13 : kind == 2 ? 14 : kind == 3 ? 15 : 0;
    else if (runner_index == 1)
        category = kind == 1 ? 14 : kind == 2 ? 15 : 0;
    else
        category = no_rbi_note_told ? 0 : 15;
    if (category)
        say_category(category, moving);
}

// Here base counts from 1 and names the base being left, unlike the index taken by
// narrate_runner_advance. The line is told before the outcome is known, so no template says
// whether he makes it.
void GAME::narrate_runner_takes_off(int32_t base, int32_t tag_up)
{
    if (!narration_on || base < 1 || base > 3)
        return;
    PLAYER* going = runner[base - 1];
    if (!going)
        return;
    static const char* const BASE_WORDS[3] = {"first", "second", "third"};
    static const char* const FIRST_TAG[5] = {"Tagging up at %b is %n...", "%n tags up at %b...",
                                             "%n is tagging up at %b...", "%n will tag up at %b...",
                                             "%n takes off from %b..."};
    static const char* const FIRST_GO[4] = {"%n is around first and going for second...", "%n is going for second...",
                                            "around first and on his way to second is %n...",
                                            "%n sprints for second base..."};
    static const char* const SECOND_TAG[4] = {"Tagging up at %b is %n...", "%n tags up at %b...",
                                              "%n is tagging up at %b...", "%n will tag up at %b..."};
    // The last two entries are the same on purpose of weight: that line gets two chances in five.
    static const char* const SECOND_GO[5] = {"%n is going for third...", "around second and on his way to third is %n...",
                                             "%n sprints for third base...", "%n is around second and going for third...",
                                             "%n is around second and going for third..."};
    static const char* const THIRD_TAG[8] = {"Tagging up at %b is %n...", "%n tags up at %b...",
                                             "%n is tagging up at %b...", "%n will tag up at %b...",
                                             "%n tags up, tries to score...", "%n is coming home...",
                                             "%n takes off from %b...", "%n will try to score..."};
    static const char* const THIRD_GO[6] = {"%n is going home...", "around third and on his way home is %n...",
                                            "%n sprints for home...", "%n is around third and going home...",
                                            "%n is trying to score...", "%n is on his way home..."};
    const char* form;
    if (base == 1) {
        form = tag_up ? pick(FIRST_TAG, 5) : pick(FIRST_GO, 4);
    } else {
        // The crowd stirs only for runners leaving second or third, and only with batting_side 1;
        // a runner leaving first changes no mood.
        if (batting_side == 1)
            cue_crowd_mood_change(1);
        if (base == 2)
            form = tag_up ? pick(SECOND_TAG, 4) : SECOND_GO[draw(5) - 1];
        else
            form = tag_up ? pick(THIRD_TAG, 8) : pick(THIRD_GO, 6);
    }
    KELM_STRING text(form);
    // Fills in the base being left, which the tag-up forms mention. The other forms spell out
    // their bases and have no %b.
    put(text, "%b", BASE_WORDS[base - 1]);
    put(text, "%n", broadcast::last_name(going));
    add_text(text.c_str());
}

namespace {

// A category of 0 asks for a random choice between 195 and 196. The closing 162 comes last, so
// callers should add nothing about this runner afterwards.
void out_verdict(GAME& game, PLAYER* runner, int32_t category)
{
    game.cue_out_call();
    game.cue_crowd_reaction_to_out(1);
    game.say_category(category ? category : (coin() ? 195 : 196), runner);
    game.say_category(162);
}

// Has no closing category, unlike out_verdict. The optional 267 goes only with 198, so it is never
// heard before 197.
void safe_verdict(GAME& game, PLAYER* runner)
{
    game.cue_safe_call();
    game.cue_crowd_reaction_to_hit(1);
    if (coin()) {
        game.say_category(197, runner);
    } else {
        if (draw(3) == 1)
            game.say_category(267, runner);
        game.say_category(198, runner);
    }
}

void maybe_slide(GAME& game, PLAYER* runner)
{
    if (draw(3) == 1)
        game.say_category(266, runner);
}

}  // namespace

// The runner index is 1 to 3 here, the base he started from. The meaning of throw_kind depends on
// that base and on the tag_up and out flags, so a value cannot be carried from one branch to
// another.
void GAME::narrate_extra_base_result(int32_t runner_index, int32_t out, int32_t tag_up, int32_t throw_kind)
{
    if (!narration_on || runner_index < 1 || runner_index > 3)
        return;
    play_kind = 3;
    // Falls back to the runner from before the play, because the current entry may already be
    // empty when the result is told.
    PLAYER* moving = runner[runner_index - 1] ? runner[runner_index - 1] : runner_before[runner_index - 1];
    if (!moving)
        return;
    // Fills every name a template may use: %bpn, %bp2n and %bp3n are the first, second and third
    // fielders in the chain, and %n is the subject. The fielder positions are read at each call,
    // which the collision branch below depends on.
    auto named = [this](int which, const char* form, PLAYER* subject) {
        KELM_STRING text(form);
        put(text, "%bpn", broadcast::last_name(get_player_at_position(fielder_position)));
        put(text, "%bp2n", broadcast::last_name(get_player_at_position(second_fielder)));
        put(text, "%bp3n", broadcast::last_name(get_player_at_position(third_fielder)));
        put(text, "%n", broadcast::last_name(subject));
        (void)which;
        add_text(text.c_str());
    };
    if (runner_index == 1) {
        say_category(263, moving);
        // Half of the safe arrivals at second get one written line and stop. The rest go on to the
        // full play with a verdict. Neither tag_up nor throw_kind is used for this runner.
        if (!out && percent_below(50)) {
            static const char* const LATE[4] = {"but too late...(nl)as %n slides safely into second...",
                                                "but no chance to get %n...(nl)who slides safely into second...",
                                                "but %n beats the throw easily, safe at second...",
                                                "but %n beats the throw, safe at second base..."};
            named(0, pick(LATE, 4), moving);
            return;
        }
        add_sound_cue(17, crowd_at_least(*this, 70));
        maybe_slide(*this, moving);
        if (out)
            out_verdict(*this, moving, 196);
        else
            safe_verdict(*this, moving);
        return;
    }
    if (runner_index == 2) {
        static const char* const NO_THROW[3] = {"%n makes it to third without a throw...",
                                                "no chance to get %n at third...(nl)so %bpn does not risk a throw...",
                                                "%n is safe at third...(nl)as %bpn tosses the ball back in..."};
        if (tag_up) {
            // The handler marks a tag-up from second nobody throws on with 1.
            if (!out && throw_kind == 1) {
                named(0, pick(NO_THROW, 3), moving);
                return;
            }
            say_category(264, moving);
            cue_slide();
            maybe_slide(*this, moving);
            if (out)
                out_verdict(*this, moving, 0);
            else
                safe_verdict(*this, moving);
            return;
        }
        // Without a tag-up the codes shift: 0 now means no throw and 1 a late throw to third,
        // while 2 and above move the play to the batter.
        say_category(268);
        if (out) {
            say_category(264, moving);
            cue_slide();
            say_category(coin() ? 266 : 267, moving);
            out_verdict(*this, moving, 0);
            return;
        }
        if (throw_kind == 0) {
            named(0, pick(NO_THROW, 3), moving);
            return;
        }
        say_category(264, moving);
        if (throw_kind == 1) {
            if (third_fielder)
                named(0, "%bp3n with the relay...", moving);
            cue_slide();
            maybe_slide(*this, moving);
            safe_verdict(*this, moving);
            return;
        }
        // The ball is cut off and thrown behind the lead runner, so the rest concerns the batter
        // going for second: safe for 2, out for any higher value.
        named(0, "%n is going for second...", batter);
        named(0, "%bp3n cuts it off, fires to second...", batter);
        cue_slide();
        maybe_slide(*this, batter);
        if (throw_kind == 2)
            safe_verdict(*this, batter);
        else
            out_verdict(*this, batter, 0);
        return;
    }
    // The runner from third.
    if (plate_collision) {
        static const char* const WAITS[3] = {"the throw gets there in time...",
                                             "%n is beaten by the throw, %bp2n waits for him...",
                                             "%bp2n has it, waits to tag %n..."};
        static const char* const CRASHES[3] = {"%n CRASHES into the catcher...",
                                               "%n crashes into the catcher, bowling him over...",
                                               "%n slams into the catcher..."};
        static const char* const HOLDS[3] = {"but %bp2n hangs onto the ball! OUT!", "%bp2n did not drop the ball! OUT!",
                                             "%bp2n still has the ball! OUT!"};
        static const char* const LOOSE[2] = {"and the BALL IS LOOSE! SAFE!", "and he knocks the ball loose! SAFE!"};
        // The templates name the catcher through %bp2n, which is looked up from second_fielder.
        // The field is borrowed for these lines and put back before the return, so no early exit
        // may be added in between.
        const int saved = second_fielder;
        second_fielder = 2;  // the catcher takes the throw at the plate
        say_category(265, moving);
        named(0, pick(WAITS, 3), moving);
        cue_crowd_ooh();
        named(0, pick(CRASHES, 3), moving);
        if (out) {
            cue_crowd_reaction_to_out(1);
            named(0, pick(HOLDS, 3), moving);
        } else {
            cue_crowd_reaction_to_hit(1);
            named(0, pick(LOOSE, 2), moving);
        }
        second_fielder = saved;
        return;
    }
    if (tag_up) {
        if (out) {
            say_category(265, moving);
            cue_slide();
            maybe_slide(*this, moving);
            out_verdict(*this, moving, 0);
        } else if (throw_kind == 0) {
            cue_crowd_reaction_to_hit(2);
            add_text("he scores...");
        } else {
            say_category(265, moving);
            cue_slide();
            maybe_slide(*this, moving);
            safe_verdict(*this, moving);
        }
        return;
    }
    if (out) {
        // With out set, a positive throw_kind tells of the runner from second trying for third,
        // not of the runner from third: 1 is safe, 2 is out for the double play and anything
        // higher is a throwing error. It depends on runner_before[1] being filled.
        if (throw_kind > 0) {
            PLAYER* from_second = runner_before[1];
            named(0, "%n is going for third...", from_second);
            named(0, "%bpn fires the ball to third...", from_second);
            if (throw_kind == 1) {
                safe_verdict(*this, from_second);
            } else if (throw_kind == 2) {
                cue_out_call();
                cue_crowd_reaction_to_out(3);
                say_category(196, from_second);
                add_text("DOUBLE PLAY!");
                say_category(162);
            } else {
                if (batting_side == 0)
                    cue_crowd_ooh();
                add_text("he throws it away! That's an error!");
            }
            return;
        }
        say_category(268);
        say_category(265, moving);
        // A relay is mentioned only when the ball came from an outfielder and a third fielder is
        // set; an infielder throws home directly.
        if (third_fielder && fielder_position >= 7)
            named(0, "%bp3n with the relay...", moving);
        cue_slide();
        maybe_slide(*this, moving);
        if (draw(3) == 1)
            say_category(267, moving);
        out_verdict(*this, moving, 0);
        return;
    }
    if (throw_kind == 0) {
        add_text("he scores...");
        return;
    }
    if (throw_kind == 1) {
        say_category(265, moving);
        if (third_fielder)
            named(0, "%bp3n with the relay...", moving);
        cue_slide();
        maybe_slide(*this, moving);
        if (coin())
            say_category(267, moving);
        cue_safe_call();
        // Same idea as in safe_call_with_crowd but 10 above the excitement: 25 gives 35, and 75
        // gives 85, which is cut to 80.
        if (batting_side == 0)
            add_sound_cue(5, std::clamp(excitement_level() + 10, 30, 80));
        safe_verdict(*this, moving);
        return;
    }
    // The throw home is cut off, so the run is not contested and the verdict falls on the batter
    // at second, safe for 2 and out for any other value left.
    named(0, "%bp3n cuts it off, fires to second...", batter);
    if (throw_kind == 2)
        safe_verdict(*this, batter);
    else
        out_verdict(*this, batter, 0);
}
