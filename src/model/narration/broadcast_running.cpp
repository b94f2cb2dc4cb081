// The running game between pitches (steals, a runner who held, pickoff
// throws, balks, wild pitches and passed balls) and the records that fall
// during a game.

#include <cmath>

#include "model/database/database.h"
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

// Told by steal_totals when the steal attempt failed. Each text uses both counts, %rto and %sba,
// and both already include this attempt. The size 8 is repeated in the pick call, so a new text
// must raise both numbers.
const char* const CATCHER_TOTALS[8] = {
    "%n has thrown out %rto of %sba base stealers.",    "%n has nailed %rto of %sba runners this %ts.",
    "%n has caught %rto base stealers in %sba tries.",  "%n has cut down %rto runners in %sba attempts.",
    "%n has gunned down %rto of %sba base stealers.",   "%n has thrown out %rto runners in %sba tries this %ts.",
    "%n is %rto for %sba in throwing runners out.",     "%n has cut down %rto of %sba would-be base stealers.",
};
// Used from the second steal on; at exactly one, steal_totals takes a fixed sentence instead. The
// tokens %sbo, %sbp and %sb share a prefix, which fixes the order in which they are filled. The
// size 14 is repeated in the pick call.
const char* const STEAL_TOTALS[14] = {
    "That's stolen base number %sb for %n.",
    "%n has now stolen %sb bases in %sbp attempts.",
    "%n is %sb for %sbp in stolen bases this %ts.",
    "%n steals his %sbo base this %ts.",
    "%n is now %sb for %sbp in the stolen base department.",
    "That's the %sbo steal of the %ts for %n.",
    "%n is up to %sb steals this %ts.",
    "Stolen base number %sb this %ts for %n.",
    "%n has %sb steals in %sbp tries.",
    "%n swipes his %sbo base of the %ts.",
    "That makes %sb stolen bases for %n.",
    "%n now has %sb steals this %ts.",
    "%n collects his %sbo stolen base.",
    "%sb steals in %sbp attempts for %n this %ts.",
};

bool regular_season(const GAME& game)
{
    // A game without a schedule entry counts as a regular-season game.
    return !game.scheduled_game || game.scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
}

int32_t league_id_of(const GAME& game)
{
    return game.league ? game.league->league_id : 0;
}

// The play ends with the out verdict on the runner: 195 by itself, or 196
// after a chance of the covering fielder's tag.
void caught_detail(GAME& game, PLAYER* runner, int32_t throw_category)
{
    game.say_category(throw_category, runner);
    game.cue_slide();
    if (draw(3) == 1)
        game.say_category(266, runner);
    if (coin()) {
        game.cue_out_call();
        game.cue_crowd_reaction_to_out(2);
        game.say_category(195, runner);
    } else {
        if (draw(3) == 1)
            game.say_category(267, runner);
        game.cue_out_call();
        game.cue_crowd_reaction_to_out(2);
        game.say_category(196, runner);
    }
}

// Follows caught_detail step for step, draws included, and differs only in the call, the crowd and
// the verdict, 197 or 198. The caller passes the same throw category to both, so the listener
// cannot tell the outcome before the verdict.
void safe_detail(GAME& game, PLAYER* runner, int32_t throw_category)
{
    game.say_category(throw_category, runner);
    game.cue_slide();
    if (draw(3) == 1)
        game.say_category(266, runner);
    if (coin()) {
        game.cue_safe_call();
        game.cue_crowd_reaction_to_hit(2);
        game.say_category(197, runner);
    } else {
        if (draw(3) == 1)
            game.say_category(267, runner);
        game.cue_safe_call();
        game.cue_crowd_reaction_to_hit(2);
        game.say_category(198, runner);
    }
}

// The steal totals line of a regular-season game. The totals are the
// narration's caches, refreshed from the stored lines; nothing is stored.
void steal_totals(GAME& game, PLAYER* runner, int32_t result)
{
    if (!regular_season(game))
        return;
    if (result != 0) {
        PLAYER* catcher = game.get_player_at_position(2);
        if (!catcher)
            return;
        // Refresh first, then add: the stored lines do not hold this attempt yet, so it is counted
        // by hand in the cache, and a refresh after the increment would lose it.
        catcher->calc_fielding_stats(league_id_of(game), 0, 0, 2, -1);
        FIELDING_STATS& totals = catcher->fielding_totals;
        totals.sba++;
        // sba grows on each nonzero result, rto on 1 alone.
        if (result == 1)
            totals.rto++;
        // With one or two attempts, this one included, nothing is said about the catcher; the
        // third attempt is the first that can be told.
        if (totals.sba <= 2)
            return;
        KELM_STRING text(pick(CATCHER_TOTALS, 8));
        for (int i = 0; i < 2; i++)
            put(text, "%n", broadcast::last_name(catcher));
        put_int(text, "%rtop", static_cast<int32_t>(std::lround(100.0 * totals.rto / totals.sba)));
        put_int(text, "%rto", totals.rto);
        put_int(text, "%sba", totals.sba);
        put(text, "%ts", "season");
        game.add_text(text.c_str());
        return;
    }
    if (!runner)
        return;
    runner->calc_batting_stats(league_id_of(game), 0, 0, 1, -1);
    BATTING_STATS& totals = runner->totals.write_batting();
    totals.sb++;
    // At one steal the fixed sentence is taken and pick is not called, so no text is drawn.
    KELM_STRING text(totals.sb == 1 ? "That's the first steal for %n this %ts." : pick(STEAL_TOTALS, 14));
    put(text, "%n", broadcast::last_name(runner));
    // The longer tokens must be filled before %sb. With sb at 12 and cs at 4, %sbp becomes 16 and
    // %sb becomes 12; had %sb gone first, "%sbp" would read "12p".
    put(text, "%sbo", ordinal_text(totals.sb));
    put_int(text, "%sbp", totals.sb + totals.cs);
    put_int(text, "%sb", totals.sb);
    put(text, "%ts", "season");
    game.add_text(text.c_str());
}

}  // namespace

// Kinds 1, 2 and 3 are the runners on first, second and third going, 4 is a runner who held, and
// other kinds tell nothing. A result of 0 is safe and 1 is out; bobble matters only for a safe
// runner of kinds 1 and 2.
void GAME::narrate_stolen_base(int32_t kind, int32_t result, int32_t bobble)
{
    // The runner who held does not go later in the play, watched or not:
    // this is game state, not narration.
    if (kind == 4)
        for (int base = 0; base < 3; base++)
            runner_going[base] = runner_stealing[base] = 0;
    if (!narration_on)
        return;
    if (kind == 4) {
        // A held runner is mentioned only if the batting side's intent flag is set and a runner
        // was called off. The mask keeps the index to the two sides.
        if (human_offence_intents[batting_side & 1] && steal_called_off_runner)
            say_category(140, steal_called_off_runner);
        return;
    }
    PLAYER* stealer = nullptr;
    if (kind == 1 || kind == 2) {
        stealer = runner[kind - 1];
        if (result == 1) {
            // A draw of 1 tells the play in steps through caught_detail; 2 and 3 tell it in a
            // single text.
            if (draw(3) != 1) {
                cue_crowd_reaction_to_out(2);
                say_category(kind == 1 ? 305 : 307, stealer);
            } else {
                caught_detail(*this, stealer, kind == 1 ? 300 : 301);
            }
        } else if (result == 0 && bobble) {
            // A bobbled ball has its own text and a weaker crowd reaction, 1 instead of 2, and
            // does not go through the step-by-step version.
            cue_crowd_reaction_to_hit(1);
            say_category(kind == 1 ? 302 : 303, stealer);
        } else if (result == 0) {
            if (draw(3) != 1) {
                cue_crowd_reaction_to_hit(2);
                say_category(kind == 1 ? 304 : 306, stealer);
            } else {
                safe_detail(*this, stealer, kind == 1 ? 300 : 301);
            }
        }
    } else if (kind == 3) {
        stealer = runner[2];
        bool told = false;
        // A squeeze is told as a pitch first: the count while there are no balls, the delivery,
        // then 309. Only the out gets its own wording here; a safe runner falls through to 313
        // below.
        if (offence_intent == OFFENCE_SQUEEZE_BUNT || offence_intent == OFFENCE_SAFETY_SQUEEZE) {
            if (balls_before == 0)
                narrate_count_situation();
            narrate_pitch_delivery();
            say_category(309);
            if (result == 1) {
                KELM_STRING text(draw(2) == 1 ? "%n is caught..." : "%n is a dead duck...");
                put(text, "%n", broadcast::last_name(stealer));
                add_text(text.c_str());
                KELM_STRING tag("%n tags him for the out!");
                put(tag, "%n", broadcast::last_name(get_player_at_position(2)));
                add_text(tag.c_str());
                cue_crowd_reaction_to_out(2);
                // Keeps the plain text 312 from telling the same out a second time.
                told = true;
            }
        }
        if (!told) {
            if (result == 1) {
                cue_crowd_reaction_to_out(2);
                say_category(312, stealer);
            } else if (result == 0) {
                cue_crowd_reaction_to_hit(3);
                say_category(313, stealer);
            }
        }
    } else {
        return;
    }
    // Comes last, so the totals close the play. The result also chooses whose totals are told: the
    // runner's for 0, the catcher's otherwise.
    steal_totals(*this, stealer, result);
}

void GAME::narrate_balk()
{
    if (!narration_on)
        return;
    // Closes the play before it, so that the balk's lines begin a play of their own. Unlike the
    // wild pitch and the passed ball, a balk has no delivery line.
    end_current_play();
    if (balls_before == 0)
        narrate_count_situation();
    cue_crowd_reaction_to_hit(1);
    say_category(17, pitcher);
}

void GAME::narrate_wild_pitch()
{
    if (!narration_on)
        return;
    end_current_play();
    if (balls_before == 0)
        narrate_count_situation();
    narrate_pitch_delivery();
    cue_crowd_reaction_to_hit(1);
    say_category(362);
}

void GAME::narrate_passed_ball()
{
    if (!narration_on)
        return;
    // The same steps as narrate_wild_pitch, with 363 in place of 362; a change to the order of one
    // belongs in the other too.
    end_current_play();
    if (balls_before == 0)
        narrate_count_situation();
    narrate_pitch_delivery();
    cue_crowd_reaction_to_hit(1);
    say_category(363);
}

void GAME::narrate_pitcher_pickoff(int32_t result, int32_t base)
{
    if (!narration_on || base < 0 || base > 2 || result < 0 || result > 2)
        return;
    PLAYER* target = runner[base];
    if (!target)
        return;
    if (result == 1)
        cue_crowd_reaction_to_out(base == 2 ? 2 : 1);
    else if (result == 2)
        cue_crowd_reaction_to_hit(1);
    // Three texts per base: base 1 with result 1 gives 350 + 3 + 1 = 354. The range checks above
    // keep the blocks apart, as a result of 3 at base 0 would land on 353, the first text of base
    // 1.
    say_category(350 + base * 3 + result, target);
}

void GAME::narrate_catcher_pickoff(int32_t result, int32_t flag)
{
    // Only a runner on first is handled. The result must stay at 2 or below, because 359 + 3 would
    // be 362, the wild pitch text.
    if (!narration_on || flag != 0 || !runner[0] || result < 0 || result > 2)
        return;
    if (result == 1)
        cue_crowd_reaction_to_out(2);
    else if (result == 2)
        cue_crowd_reaction_to_hit(2);
    say_category(359 + result, runner[0]);
}

// ---- Records -------------------------------------------------------------

void GAME::narrate_game_record(int32_t player_id, int32_t category, int32_t team_record, int32_t tie,
                               int32_t amount)
{
    // Indexed by category, so the upper limit in the check below has to follow the size of this
    // table.
    static const char* const WORDS[12] = {"at bats", "hits",         "runs",           "doubles",
                                          "triples", "home runs",    "RBI",            "stolen bases",
                                          "bases on balls", "strikeouts", "walks",     "strikeouts"};
    if (!narration_on || category < 0 || category > 11)
        return;
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    if (!player)
        return;
    // %n stands here twice, first for the name and last for the amount. The name has to be filled
    // first; the number then takes the %n that is left.
    KELM_STRING text("%n %w the %t game record...(nl)for %c with %n!");
    put(text, "%n", broadcast::full_name(player));
    put(text, "%c", WORDS[category]);
    KELM_STRING owner;
    TEAM* team = current_database->get_team(player->team_id);
    if (team_record) {
        if (team)
            owner.set(team->get_team_name(true));
    } else {
        owner.set(sub_league_text(team));
    }
    // Adds to the owner set above, so it must run after it: a regular-season game in the 10th
    // inning ends up as the owner followed by "regular season extra-inning".
    season_kind_text(&owner, scheduled_game);
    put(text, "%t", owner.c_str());
    put(text, "%w", tie == 1 ? "ties" : "sets");
    put_int(text, "%n", amount);
    add_text(text.c_str());
}

void GAME::narrate_season_record(int32_t player_id, int32_t other_id, int32_t category, int32_t place_code,
                                 int32_t amount)
{
    static const char* const WORDS[11] = {"hits", "doubles", "triples", "home runs", "bases on balls", "runs",
                                          "RBI",  "stolen bases", "wins", "strikeouts", "saves"};
    // Categories 0 to 10 are single-season records and 11 to 21 are the same eleven over a career.
    // Category 14 is career home runs, since 14 % 11 = 3.
    if (!narration_on || category < 0 || category > 21)
        return;
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    if (!player)
        return;
    PLAYER* other = other_id > 0 ? current_database->get_player(other_id) : nullptr;
    // The code packs two values: 31 is a tie for 3rd place, and 10 is 1st place held alone.
    const int32_t place = place_code / 10;
    const bool tie = place_code % 10 == 1;
    const bool career = category >= 11;
    const char* form;
    if (place == 1) {
        if (!career)
            form = tie ? "%n ties %o for the %l(nl)single season record for %c with %a! Wow!"
                       : "%n sets the %l single season record(nl)for %c with %a! History, folks!";
        else
            form = tie ? "%n ties %o for the %l(nl)all-time record for career %c with %a!(nl)History in the making!"
                       : "%n sets the %l all-time record(nl)for career %c with %a!(nl)Congratulations, %f! An "
                         "amazing feat!";
    } else if (!career) {
        form = tie ? "%n ties %o for the(nl)%p most %c in a single season with %a!"
                   : "%n now has the %p most %c(nl)in a single %l season with %a!";
    } else {
        form = tie ? "%n ties %o for %p place on(nl)the career leaderboard for %c with %a!(nl)History in the making!"
                   : "%n now has the %p most career %c(nl)in the history of the %l with %a!(nl)What a career he's "
                     "had already.";
    }
    // The forms do not all contain the same tokens. Filling a token that a form lacks leaves the
    // text as it is, so the calls below need not know which form was chosen.
    KELM_STRING text(form);
    put(text, "%n", broadcast::full_name(player));
    put(text, "%f", player->get_first_name().c_str());
    if (other)
        put(text, "%o", broadcast::full_name(other));
    put(text, "%c", WORDS[category % 11]);
    put(text, "%l", league ? league->abbr.c_str() : "");
    put_int(text, "%a", amount);
    put(text, "%p", ordinal_text(place));
    add_text(text.c_str());
}
