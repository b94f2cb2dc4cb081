// The lead runner's try for one base more once a caught fly, a single or a
// double has put every runner where the ball sends him: tagging up after a
// catch, rounding second or third on a single, scoring from first on a
// double. Speed and baserunning against the fielder's arm, the ball's depth
// and side, the outs and both the team's and the player's running
// aggressiveness decide whether he goes; a human who runs the side's
// baserunning may still hold him; then the throw decides.

#include "model/play/runner_advancement.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

// The first code announces a try and the second its outcome. In both, the base argument counts 1
// for second, 2 for third and 3 for home. A try passes 1 after a catch and 0 after a hit; an
// outcome starts with 0 for safe and 1 for out.
constexpr int32_t NARRATE_RUNNER_TRIES = 1019;
constexpr int32_t NARRATE_RUNNER_RESULT = 1020;
constexpr int LATE_INNING = 9;

constexpr int INJURY_RUNNING = 1;
constexpr int INJURY_COLLISION_AT_BASE = 5;
constexpr int INJURY_COLLISION_AT_PLATE = 6;
constexpr int INJURY_THROWING = 7;

const char* const WRONG_BASE = "Wrong base in advance_base_close!";

// These values index PROMPTS, so both lists must keep the same order and length.
enum PROMPT : int {
    PROMPT_TAG_FIRST,
    PROMPT_TAG_SECOND,
    PROMPT_ROUND_SECOND,
    PROMPT_TAG_THIRD,
    PROMPT_ROUND_THIRD,
};

const char* const PROMPTS[] = {
    "Do you want to signal %n to tag up from first base and try for second base? The ball is %b and %p has a %a "
    "arm.",
    "Do you want to signal %n to tag up from second base and try for third base? The ball is %b and %p has a %a "
    "arm.",
    "Do you want to signal %n to round second base and try for third base? The ball is %b and %p has a %a arm.",
    "Do you want to signal %n to tag up from third base and try to score? The ball is %b and %p has a %a arm.",
    "Do you want to signal %n to round third base and try to score? The ball is %b and %p has a %a arm.",
};

// Half away from zero; the divisor is positive.
int32_t div_round(int64_t numerator, int64_t divisor)
{
    // Adding half the divisor before the truncating division rounds to nearest, and negatives are
    // mirrored: 250 by 100 gives 3, and -250 by 100 gives -3. The numerator is 64-bit so that
    // callers can multiply a chance by a percentage without overflow.
    const int64_t half = divisor / 2;
    return static_cast<int32_t>(numerator >= 0 ? (numerator + half) / divisor : -((-numerator + half) / divisor));
}

int32_t round_half(double value)
{
    return static_cast<int32_t>(value >= 0 ? static_cast<int64_t>(value + 0.5) : -static_cast<int64_t>(-value + 0.5));
}

int32_t roll(int32_t n) { return rand_1_to_n(n); }

// A chance of nothing is no chance and costs no draw.
bool chance(int32_t value, int32_t out_of, int32_t percent)
{
    if (value <= 0)
        return false;
    return rand_check_scaled(value, out_of, percent);
}

int32_t setting(int key) { return engine_settings.percent[key]; }

int32_t speed_of(const PLAYER* p) { return p ? p->internal_running_ratings.speed : 0; }
int32_t baserunning_of(const PLAYER* p) { return p ? p->internal_running_ratings.baserunning : 0; }

// Everything one try needs, filled once by advance_base_close and handed to a single branch
// function. Chances are in parts of 100000 unless a branch says otherwise. The game is held by
// reference, so the branches change the live runners, outs and fielders.
struct ADVANCE {
    GAME& game;
    int base;
    // 100 for a neutral team, and 3 less for each step of running strategy: a setting of 2 gives
    // 94.
    int32_t hold;  // W: the team's running strategy read the other way
    PLAYER* runner = nullptr;
    int32_t speed = 0;
    int32_t baserunning = 0;
    int32_t rv = 0;
    int32_t aggressiveness = 0;
    int32_t own_running = 0;
    int32_t arm = 0;
    // Scales the part of a safe chance that is failure: a raw 80000 with a modifier of 1.5 turns
    // the 20000 of risk into 30000 and leaves 70000. A value of 1.0 changes nothing.
    double assists = 1.0;    // the league's outfield-assist modifier
    double sac_flies = 1.0;  // the league's sacrifice-fly modifier

    // Aggressiveness is a percentage with 100 as neutral: a base value of 12000 becomes 14400 at
    // 120. A negative base value stays negative, which chance() then treats as no try.
    int32_t attempt_chance(int32_t base_value) const { return div_round(int64_t(base_value) * aggressiveness, 100); }
    // The raw safe value of the branch with its cap, made harder or easier
    // by the league's outfield assists.
    int32_t safe_chance(int32_t raw) const { return 100000 - round_half((100000 - raw) * assists); }
    // Bolder running lowers the safe share, the price of being sent more often. With a hold of 94,
    // an own setting of 1 and a scale of 90000, the share is 91 percent, or 81900.
    int32_t strategy_share(int32_t scale) const { return div_round(int64_t(hold - 3 * own_running) * scale, 100); }
    void narrate(int32_t kind, int32_t a, int32_t b, int32_t c = 0, int32_t d = 0, int32_t e = 0) const
    {
        game.narrate_play(kind, a, b, c, d, e);
    }
};

void report_wrong_base(const GAME& game)
{
    // A background game has nobody to show it to; the log keeps it.
    if (game.auto_play)
        add_to_log_file("advance_base_close", WRONG_BASE, true);
    else
        error_msgbox(WRONG_BASE);
}

const char* depth_word(int32_t depth)
{
    static const char* const words[] = {"very shallow", "shallow", "in average outfield depth", "deep", "very deep"};
    // The clamp keeps a depth outside 0 to 4 from reading past the table.
    return words[std::clamp(depth, 0, 4)];
}

}  // namespace

const char* arm_word(int32_t arm)
{
    if (arm < 20)
        return "pathetic";
    if (arm < 50)
        return "poor";
    if (arm < 90)
        return "below-average";
    if (arm < 120)
        return "normal";
    if (arm < 150)
        return "good";
    if (arm < 180)
        return "great";
    // Reads correctly only inside the prompts, where "has a %a arm" becomes "has a cannon for an
    // arm".
    return "cannon for an";
}

KELM_STRING fill_advance_prompt(const char* templ, const char* runner_name, const char* fielder_name,
                                const char* depth, const char* arm)
{
    // One pass over the template, each token taken once where it first
    // stands: a name that happens to hold "%b" or "%a" is copied as it is,
    // never taken for a token.
    struct TOKEN {
        char key;
        const char* text;
        bool used;
    } tokens[] = {{'n', runner_name, false}, {'p', fielder_name, false}, {'b', depth, false}, {'a', arm, false}};
    // Text is built here and copied out at the end. A null template gives an empty result, and a
    // null name or word fills its token with nothing.
    std::string filled;
    for (const char* c = templ ? templ : ""; *c; ++c) {
        TOKEN* token = nullptr;
        if (c[0] == '%')
            for (TOKEN& t : tokens)
                if (c[1] == t.key && !t.used)
                    token = &t;
        // No token matched: an unknown key, a second use of the same key or a lone percent sign at
        // the end is copied as plain text. Looking at c[1] is fine on the last character, since it
        // is then the terminator.
        if (!token) {
            filled.push_back(*c);
            continue;
        }
        token->used = true;
        filled.append(token->text ? token->text : "");
        // Steps over the key letter; the loop's own increment then moves past it.
        ++c;
    }
    KELM_STRING out;
    out.append(filled.c_str());
    return out;
}

namespace {

// The human is asked only once the computer would send the runner, and
// only in a watched game whose side leaves its baserunning to him; true
// lets the runner go.
bool human_agrees(const ADVANCE& a, int prompt)
{
    // The side is range-checked before it indexes human_baserunning, so a bad side counts as
    // agreement and the computer's decision stands.
    GAME& g = a.game;
    if (g.auto_play || g.batting_side < 0 || g.batting_side > 1 || !g.human_baserunning[g.batting_side])
        return true;
    const PLAYER* fielder = g.get_fielder_with_ball();
    const KELM_STRING text =
        fill_advance_prompt(PROMPTS[prompt], a.runner ? a.runner->get_full_name(false).c_str() : "",
                            fielder ? fielder->get_full_name(false).c_str() : "", depth_word(g.ball_depth),
                            arm_word(a.arm));
    return g.ask_human(text.c_str());
}

// An injury check for one player; a hurt player leaves for a substitute.
bool hurt(GAME& g, PLAYER* player, int cause, int side)
{
    // The result tells callers to stop: they chain these checks with short-circuit logic so that
    // one injury on a play ends the search for another. A null player is never checked.
    if (!player || !g.check_injury_on_play(player, cause))
        return false;
    g.replace_injured_player(side, player);
    return true;
}

bool hurt_fielder(GAME& g, int position, int cause)
{
    return hurt(g, g.get_player_at_position(position), cause, g.fielding_side);
}

bool hurt_runner(GAME& g, PLAYER* player, int cause) { return hurt(g, player, cause, g.batting_side); }

void score(GAME& g, int base)
{
    // The runner is handed over before his base is cleared. On an empty base this does nothing.
    if (g.runner[base])
        g.add_scored_runner(g.runner[base]);
    g.runner[base] = nullptr;
}

// The rest of a double play's bookkeeping once its fielders are credited.
void count_double_play(GAME& g)
{
    // The side is checked before it indexes the array, and the count stops at INT16_MAX instead of
    // wrapping.
    if (g.fielding_side >= 0 && g.fielding_side <= 1 && g.double_plays[g.fielding_side] < INT16_MAX)
        g.double_plays[g.fielding_side]++;
    if (g.league && g.scheduled_game && g.scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON)
        g.league->double_plays_total++;
    // Taken down by one but never below zero, since a runner put out by the double play is no
    // longer on base.
    if (g.inning_left_on_base > 0)
        g.inning_left_on_base--;
}

// A runner thrown out after a catch: the catch was the first out.
void tag_up_double_play(ADVANCE& a)
{
    // Relies on the caller having set second_fielder to the man who takes the throw: he gets the
    // putout and the outfielder the assist. Only the runner's out is recorded here, not the catch.
    GAME& g = a.game;
    g.runner[a.base] = nullptr;
    g.record_out();
    g.credit_assist(g.fielder_position);
    g.credit_putout(g.second_fielder);
    g.credit_double_play(g.fielder_position);
    g.credit_double_play(g.second_fielder);
    g.add_double_play_text(g.fielder_position, g.second_fielder, 0);
    count_double_play(g);
}

int32_t throw_receiver(const GAME& g)
{
    // Sectors above 3 go to the second baseman and those below 3 to the shortstop. Sector 3 is
    // decided by the batter's side: left-handed gives the second baseman, otherwise the shortstop.
    return g.ball_sector > 3 || (g.ball_sector == 3 && g.batter_bats_left) ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
}

void tag_up_from_first(ADVANCE& a)
{
    GAME& g = a.game;
    const int32_t depth = g.ball_depth;
    // Second must be empty, and the nearer the ball the better the runner has to be: a rating
    // above 125 at depth 3, above 75 at depth 4. Shallower balls never start a try.
    if (g.runner[1] || depth < 3 || (depth == 3 && a.rv <= 125) || (depth == 4 && a.rv <= 75))
        return;
    // At depth 4 a speed of 120 against an arm of 100 gives 10000 + 2000 = 12000. At depth 3 a
    // speed 40 below the arm gives 3000 - 4000, so the runner stays.
    const int32_t base_value = (depth == 4 ? 10000 : 3000) + (a.speed - a.arm) * 100;
    if (!chance(a.attempt_chance(base_value), 100000, setting(GAME_TAGUP_FIRST_FREQUENCY))
        || !human_agrees(a, PROMPT_TAG_FIRST))
        return;
    a.narrate(NARRATE_RUNNER_TRIES, 1, 1);
    // Must be set before the throw is decided, because tag_up_double_play credits this fielder.
    g.second_fielder = throw_receiver(g);
    // With a full share of 90000, a rating of 150 and an arm of 60 this is 90000 + 30 * 50 =
    // 91500. The cap leaves some risk for even the best runner before the league modifier is
    // applied.
    const int32_t raw = std::min(a.strategy_share(90000) + (a.rv - 2 * a.arm) * 50, 98000);
    if (chance(a.safe_chance(raw), 100000, setting(GAME_TAGUP_FIRST_SUCCESS))) {
        a.narrate(NARRATE_RUNNER_RESULT, 0, 1);
        g.runner[1] = g.runner[0];
        g.runner[0] = nullptr;
        return;
    }
    a.narrate(NARRATE_RUNNER_RESULT, 1, 1);
    tag_up_double_play(a);
}

void tag_up_from_second(ADVANCE& a)
{
    GAME& g = a.game;
    const int32_t depth = g.ball_depth;
    const bool far_side = g.ball_sector > 3;
    // Third must be empty. Below sector 3 only the deepest ball will do; sector 3 itself passes at
    // lesser depths but still uses the smaller near-side values below.
    if (g.runner[2] || (g.ball_sector < 3 && depth != 4))
        return;
    int32_t base_value = 0;
    if (depth == 2)
        base_value = (far_side ? 10000 : 5000) + (a.rv - a.arm) * 50;
    else if (depth == 3)
        base_value = (far_side ? 30000 : 15000) + (2 * a.rv - a.arm) * 50;
    else
        base_value = (far_side ? 75000 : 50000) + (a.rv - a.arm) * 100;
    // This way out asks no human, makes no draw and risks no error. At depth 3 on the far side it
    // takes a doubled rating at least equal to the arm; in sector 3 the doubled rating must exceed
    // the arm by 300, for example 180 against 60.
    if (base_value >= 30000 && depth >= 3) {
        // So deep that nobody throws.
        a.narrate(NARRATE_RUNNER_TRIES, 2, 1);
        a.narrate(NARRATE_RUNNER_RESULT, 0, 2, 1, 1, 0);
        g.runner[2] = g.runner[1];
        g.runner[1] = nullptr;
        return;
    }
    if (!chance(a.attempt_chance(base_value), 100000, setting(GAME_TAGUP_SECOND_FREQUENCY))
        || !human_agrees(a, PROMPT_TAG_SECOND))
        return;
    a.narrate(NARRATE_RUNNER_TRIES, 2, 1);
    // A true result ends the try at once, so nothing below may move the runner or record an out on
    // top of it.
    if (g.check_outfield_throwing_error(2, g.fielder_position))
        return;
    g.second_fielder = POSITION_THIRD_BASE;
    // The arm weighs more than the runner's baserunning: with both at 100 a full share of 80000
    // drops to 75000.
    const int32_t raw = std::min(a.strategy_share(80000) + a.baserunning * 100 - a.arm * 150, 99800);
    if (chance(a.safe_chance(raw), 100000, setting(GAME_TAGUP_SECOND_SUCCESS))) {
        a.narrate(NARRATE_RUNNER_RESULT, 0, 2, 1, 0, 0);
        g.runner[2] = g.runner[1];
        g.runner[1] = nullptr;
        return;
    }
    a.narrate(NARRATE_RUNNER_RESULT, 1, 2, 1, 0, 0);
    tag_up_double_play(a);
}

// The runner who went from first to second on a single rounds second.
void first_to_third(ADVANCE& a)
{
    GAME& g = a.game;
    const int32_t sector = g.ball_sector;
    // The runner now stands on second, but the going flags belong to the bases held at the pitch,
    // so his is the one for first. The batter is on first by now.
    const bool going = g.runner_going[0] != 0;
    // The higher the sector, the likelier the try, from 2000 up to 85000.
    int32_t base_value = sector >= 5 ? 85000 : sector == 4 ? 55000 : sector == 3 ? 25000 : sector == 2 ? 5000 : 2000;
    if (g.ball_type == BALL_GROUNDBALL || g.ball_hardness == 0)
        base_value = div_round(int64_t(base_value) * 125, 100);
    else if (g.ball_hardness == 2)
        base_value = sector > 2 && !going ? 0 : div_round(int64_t(base_value) * 7, 10);
    if (g.ball_depth >= 3)
        base_value += (g.ball_depth - 2) * 2500;
    // A rating of 100 gives a factor of 50 + 66 = 116 percent, so 55000 becomes 63800, and an arm
    // of 100 takes off 4000 for 59800. Halving the rating drops any remainder.
    int32_t v = div_round(int64_t(a.rv / 2 + 66) * base_value, 100) - 40 * a.arm;
    if (g.outfield_positioning == OUTFIELD_IN)
        v -= 8000;
    if (going || g.outs == 2)
        v += 15000;
    // Placed after the two-out bonus so that it overrides it: in the low sectors a runner below
    // the rating limit holds, unless he was going or the ball was a popup.
    if (!going && g.ball_type != BALL_POPUP && ((sector < 3 && a.rv < 120) || (sector < 2 && a.rv < 150)))
        v = 0;
    g.second_fielder = POSITION_THIRD_BASE;
    g.third_fielder = 0;
    const int32_t raw = std::min(a.strategy_share(95500 - 2000 * g.outs) + (a.baserunning - a.arm) * 40, 99800);
    // The try, the safe result and the throw are settled before anything is shown, because the
    // question to the human depends on all three. Changing their order would change the outcomes a
    // fixed random seed produces.
    const bool tries = chance(a.attempt_chance(v), 100000, setting(GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY));
    const bool safe = chance(a.safe_chance(raw), 100000, setting(GAME_EXTRA_BASE_FROM_SECOND_SUCCESS));
    const bool thrown = (roll(4) == 1 || roll(200) > a.speed) && !going;
    // A runner who will be safe without a throw goes without asking; the human decides only when
    // there is a throw or an out to risk.
    if (!tries || (!(safe && !thrown) && !human_agrees(a, PROMPT_ROUND_SECOND)))
        return;
    a.narrate(NARRATE_RUNNER_TRIES, 2, 0);
    if (g.check_outfield_throwing_error(2, g.fielder_position))
        return;
    // Like the throwing error above, an unusual play that happens replaces the rest of the try. It
    // is considered only in sector 3 with third base empty.
    if (sector == 3 && !g.runner[2] && g.check_unusual_play(3))
        return;
    PLAYER* runner = g.runner[1];
    if (safe) {
        PLAYER* batter = g.runner[0];
        if (batter && roll(700) < g.blended_running_rating(batter)) {
            a.narrate(NARRATE_RUNNER_RESULT, 0, 2, 0, 1, 0);
            g.runner[2] = runner;
            g.runner[1] = nullptr;
            hurt_runner(g, runner, INJURY_RUNNING);
            // The batter takes second on the throw, which works because the lead runner has
            // already left that base.
            g.move_runner(0, 1, false);
        } else {
            a.narrate(NARRATE_RUNNER_RESULT, 0, 2, 0, thrown ? 1 : 0, 0);
            if (thrown)
                hurt_fielder(g, g.fielder_position, INJURY_THROWING);
            g.runner[2] = g.runner[1];
            g.runner[1] = nullptr;
            hurt_runner(g, g.runner[2], INJURY_RUNNING);
        }
        return;
    }
    a.narrate(NARRATE_RUNNER_RESULT, 1, 2, 0, 0, 0);
    g.credit_assist(g.fielder_position);
    g.credit_putout(POSITION_THIRD_BASE);
    // The chain stops at the first injury, so at most one player is hurt on this out.
    if (!hurt_runner(g, runner, INJURY_RUNNING) && !hurt_fielder(g, POSITION_THIRD_BASE, INJURY_COLLISION_AT_BASE)
        && !hurt_runner(g, runner, INJURY_COLLISION_AT_BASE))
        hurt_fielder(g, g.fielder_position, INJURY_THROWING);
    g.runner[1] = nullptr;
    // Recorded before the test below, so that a third out keeps the batter from advancing.
    g.record_out();
    if (g.outs < 3 && g.runner[0] && roll(200) < g.blended_running_rating(g.runner[0]))
        g.move_runner(0, 1, false);
}

// After a run scored on a tag-up, the runner on second may follow to third.
void second_follows(ADVANCE& a)
{
    GAME& g = a.game;
    PLAYER* follower = g.runner[1];
    if (!follower)
        return;
    const int32_t rv = g.blended_running_rating(follower);
    // Callers have already scored the runner from third, so the base is free. The wider draw at
    // depth 3 makes following rarer than at depth 4.
    if ((g.ball_depth == 4 && roll(200) < rv) || (g.ball_depth == 3 && g.ball_sector > 3 && roll(500) < rv))
        g.move_runner(1, 1, false);
}

void tag_up_from_third(ADVANCE& a)
{
    GAME& g = a.game;
    const int32_t depth = g.ball_depth;
    const int32_t frequency = setting(GAME_TAGUP_THIRD_FREQUENCY);
    const double G = a.sac_flies;
    // Used only at depth 2. A speed of 120 against an arm of 80 at neutral settings gives 180 - 80
    // = 100, compared with a draw out of 400.
    const int32_t v = round_half((round_half(1.5 * a.speed) - a.arm) * frequency / 100.0 * G);
    // In a league with few sacrifice flies this can force a throw on a ball shallower than depth
    // 3. At a modifier of 0.6 a draw of 60 or more does so; at 0.9 and above no draw is made.
    const bool contest = G < 0.9 && roll(100) >= round_half(G * 100) && depth < 3;
    if (!contest
        && (depth == 4 || (a.speed > 130 && depth >= 2) || g.fielding_difficulty >= 4
            || (depth == 3 && roll(150) <= round_half(2.0 * a.speed * frequency / 100.0 * G))
            || (depth == 2 && roll(400) <= v))) {
        // The run scores with no contest: no question to the human, no throwing error check and no
        // injury check. The score comes before second_follows because third must be empty for the
        // next runner.
        a.narrate(NARRATE_RUNNER_TRIES, 3, 1);
        a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 1, 0, 0);
        score(g, 2);
        second_follows(a);
        g.sacrifice_fly = 1;
        return;
    }

    int32_t base_value = 0;
    if (depth >= 3)
        base_value = g.fielding_difficulty >= 3 ? 75000 : 120000;
    else if (depth == 2)
        base_value = 75000;
    else if (depth == 1)
        base_value = a.speed > 100 ? (a.speed - 75) * 200 : 5000;
    else
        base_value = g.fielding_difficulty >= 3 ? 75000 : 0;
    base_value += (a.speed - a.arm) * 100;
    // At depth 3 or more the draw is skipped, so only the human can hold the runner. The scale
    // here is 90000, not 100000.
    if (depth < 3 && !chance(a.attempt_chance(base_value), 90000, round_half(frequency * G)))
        return;
    if (!human_agrees(a, PROMPT_TAG_THIRD))
        return;
    a.narrate(NARRATE_RUNNER_TRIES, 3, 1);
    g.second_fielder = POSITION_CATCHER;
    if (g.check_outfield_throwing_error(3, g.fielder_position))
        return;
    const int32_t raw = std::min(a.strategy_share(87000) + (a.rv - 2 * a.arm) * 50, 98000);
    // Collisions at the plate are drawn only at depth 2; at other depths the flag is cleared
    // without a draw.
    g.plate_collision = depth == 2 && roll(30) == 1;
    PLAYER* runner = g.runner[2];
    if (chance(raw, 90000, setting(GAME_TAGUP_THIRD_SUCCESS))) {
        a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 1, 1, 0);
        score(g, 2);
        g.sacrifice_fly = 1;
        second_follows(a);
        if (!hurt_fielder(g, g.fielder_position, INJURY_THROWING) && g.plate_collision)
            hurt_fielder(g, POSITION_CATCHER, INJURY_COLLISION_AT_PLATE);
        return;
    }
    a.narrate(NARRATE_RUNNER_RESULT, 1, 3, 1, 0, 0);
    g.credit_assist(g.fielder_position);
    g.credit_putout(POSITION_CATCHER);
    g.credit_double_play(g.fielder_position);
    g.credit_double_play(POSITION_CATCHER);
    // A collision is checked first, then the runner's own injury, and the thrower last, each only
    // if nobody has been hurt yet.
    bool injured = g.plate_collision && (hurt_fielder(g, POSITION_CATCHER, INJURY_COLLISION_AT_PLATE)
                                         || hurt_runner(g, runner, INJURY_COLLISION_AT_PLATE));
    injured = injured || hurt_runner(g, runner, INJURY_RUNNING);
    if (!injured)
        hurt_fielder(g, g.fielder_position, INJURY_THROWING);
    // The front base is emptied first, then second moves up before first, so that each runner
    // finds the next base free. No sacrifice fly is marked on this path.
    g.runner[2] = nullptr;
    g.move_runner(1, 1, false);
    g.move_runner(0, 1, false);
    g.record_out();
    g.add_double_play_text(g.fielder_position, POSITION_CATCHER, 0);
    count_double_play(g);
}

// The injuries of a play at the plate, until the first that hits.
void plate_injuries(GAME& g, PLAYER* runner)
{
    // The caller must have set plate_collision for this play before calling.
    if (g.plate_collision
        && (hurt_fielder(g, POSITION_CATCHER, INJURY_COLLISION_AT_PLATE)
            || hurt_runner(g, runner, INJURY_COLLISION_AT_PLATE)))
        return;
    if (hurt_runner(g, runner, INJURY_RUNNING))
        return;
    hurt_fielder(g, g.fielder_position, INJURY_THROWING);
}

// The runner who went from second to third on a single rounds third.
void second_to_home(ADVANCE& a)
{
    GAME& g = a.game;
    const int32_t depth = g.ball_depth;
    // This runner was on second at the pitch, so his flag is the one for second, although he now
    // stands on third.
    const bool going = g.runner_going[1] != 0;
    const int outs = std::clamp<int>(g.outs, 0, 2);
    int32_t base_value = outs == 0 ? 40000 : outs == 1 ? 60000 : 90000;
    if (going)
        base_value += 50000;
    // With one out the 60000 becomes 45000 on a hard shallow ball that is not a grounder, stays
    // 60000 on a shallow ball of hardness 1, and becomes 72000 otherwise.
    if (g.ball_type != BALL_GROUNDBALL && g.ball_hardness == 2 && depth < 3)
        base_value = div_round(int64_t(base_value) * 75, 100);
    else if (!(g.ball_hardness == 1 && depth < 3))
        base_value = div_round(int64_t(base_value) * 12, 10);
    // The rating counts four times against the arm: 100 against 100 gives -50, which takes off
    // 2500.
    base_value += (4 * a.rv - a.arm - 350) * 50;
    if (g.outfield_positioning == OUTFIELD_IN)
        base_value -= 30000;
    g.third_fielder = POSITION_SHORTSTOP;
    static const int32_t scale[3] = {91000, 94000, 98000};
    const int32_t raw = std::min(a.strategy_share(scale[outs]) + 20 * a.baserunning - 30 * a.arm, 99800);
    // Drawn before it is known whether the runner goes, because the human is asked only if there
    // is a throw or an out to risk.
    const bool safe = chance(a.safe_chance(raw), 100000, setting(GAME_EXTRA_BASE_FROM_THIRD_SUCCESS));
    bool thrown = a.rv < 150 && roll(200) > a.speed && !going;
    // With two outs a throw at a runner who will be safe is usually dropped; only a further draw
    // of 1 keeps it.
    if (g.outs == 2 && safe && thrown)
        thrown = roll(4) == 1;
    const bool prompt = !(safe && !thrown);
    if (!chance(a.attempt_chance(base_value), 100000, setting(GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY))
        || (prompt && !human_agrees(a, PROMPT_ROUND_THIRD)))
        return;
    a.narrate(NARRATE_RUNNER_TRIES, 3, 0);
    g.second_fielder = POSITION_CATCHER;
    if (roll(4) == 1 && g.check_outfield_throwing_error(3, g.fielder_position))
        return;
    PLAYER* runner = g.runner[2];
    if (!safe) {
        g.plate_collision = roll(50) == 1;
        a.narrate(NARRATE_RUNNER_RESULT, 1, 3, 0, 0, 0);
        g.credit_assist(g.fielder_position);
        g.credit_putout(POSITION_CATCHER);
        plate_injuries(g, runner);
        g.runner[2] = nullptr;
        g.record_out();
        // Checked after the out is recorded, so nobody advances on a third out. The runner on
        // second goes first to clear the way for the batter.
        if (g.outs < 3 && g.runner[0] && roll(150) < g.blended_running_rating(g.runner[0])) {
            g.move_runner(1, 1, false);
            g.move_runner(0, 1, false);
        }
        return;
    }
    PLAYER* trailing = g.runner[1];
    const int32_t trailing_baserunning = baserunning_of(trailing);
    // More outs and poorer baserunning shrink the range and make the out likelier: with one out
    // and a rating of 80 it is a draw of 1 from 15 + 8 = 23. A rating of 100 or more rules it out,
    // though the draw is still made.
    if (trailing && roll((4 - outs) * 5 + trailing_baserunning / 10) == 1 && trailing_baserunning < 100) {
        // The trailing runner is cut down at third on the relay.
        g.credit_assist(g.fielder_position);
        g.credit_assist(POSITION_SHORTSTOP);
        g.second_fielder = POSITION_THIRD_BASE;
        g.credit_putout(POSITION_THIRD_BASE);
        a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 0, 3, 1);
        if (!hurt_fielder(g, POSITION_THIRD_BASE, INJURY_COLLISION_AT_BASE))
            hurt_runner(g, trailing, INJURY_COLLISION_AT_BASE);
        g.record_out();
        score(g, 2);
        g.runner[1] = nullptr;
        return;
    }
    if (trailing && roll(30) == 1) {
        g.second_fielder = POSITION_THIRD_BASE;
        g.third_fielder = POSITION_SHORTSTOP;
        a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 0, 2, 1);
        score(g, 2);
        // Scoring has just cleared third, so the trailing runner can take it.
        g.runner[2] = g.runner[1];
        g.runner[1] = nullptr;
        return;
    }
    if (thrown) {
        g.plate_collision = roll(1000) == 1;
        a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 0, 1, 0);
        if (runner)
            g.add_scored_runner(runner);
        plate_injuries(g, runner);
        g.runner[2] = nullptr;
        if (g.runner[0] && roll(175) < baserunning_of(g.runner[0])) {
            g.move_runner(1, 1, false);
            g.move_runner(0, 1, false);
        }
        return;
    }
    a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 0, 0, 0);
    score(g, 2);
}

// The runner who went from first to third on a double heads for home.
void first_to_home(ADVANCE& a)
{
    GAME& g = a.game;
    // The lead runner was on first at the pitch, so his flag is the one for first. After the
    // double he is on third and the batter on second.
    const bool going = g.runner_going[0] != 0;
    const int outs = std::clamp<int>(g.outs, 0, 2);
    int32_t base_value = outs == 0 ? 20000 : outs == 1 ? 32000 : 60000;
    if (g.ball_type != BALL_GROUNDBALL && g.ball_depth == 4)
        base_value += 10000;
    if (going)
        base_value += 15000;
    // The rating counts three times against the arm: 120 against 100 gives 360 - 100 - 250 = 10,
    // which adds 500.
    base_value += (3 * a.rv - a.arm - 250) * 50;
    const int32_t relay = throw_receiver(g);
    g.third_fielder = relay;
    g.second_fielder = POSITION_CATCHER;
    bool has_relay = true;
    // Only an arm of 150 or more can skip the relay, and then only on a low draw. The choice
    // decides below which arms count, whether an error is possible and who gets an assist.
    if (a.arm >= 150 && roll(2000) < a.arm) {
        // A strong arm throws home himself.
        has_relay = false;
        g.third_fielder = 0;
    }
    static const int32_t scale[3] = {95000, 92000, 90000};
    int32_t raw = a.strategy_share(scale[outs]) + 20 * a.baserunning;
    if (has_relay) {
        const PLAYER* cutoff = g.get_player_at_position(relay);
        // With a relay both arms count: 100 and 100 take off 4000. A missing cutoff man counts as
        // an arm of 0.
        raw -= 20 * ((cutoff ? cutoff->internal_fielding_ratings.infield_arm : 0) + a.arm);
    } else {
        raw -= 30 * a.arm;
    }
    raw = std::min(raw, 99800);
    const bool safe = chance(a.safe_chance(raw), 100000, setting(GAME_EXTRA_BASE_FROM_THIRD_SUCCESS));
    const bool thrown = a.rv < 150 && roll(200) > a.speed && !going && !(g.outs == 2 && a.speed > 20);
    const bool prompt = !(safe && !thrown);
    if (!chance(a.attempt_chance(base_value), 100000, setting(GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY))
        || (prompt && !human_agrees(a, PROMPT_ROUND_THIRD)))
        return;
    a.narrate(NARRATE_RUNNER_TRIES, 3, 0);
    if (roll(4) == 1 && !has_relay && g.check_outfield_throwing_error(3, g.fielder_position))
        return;
    PLAYER* runner = g.runner[2];
    PLAYER* batter = g.runner[1];
    if (safe) {
        // The batter can be cut down at third only if a relay man handled the throw, and better
        // baserunning widens the range and lowers the risk: a rating of 100 means 50 chances in
        // 600.
        if (thrown && has_relay && batter && roll(2 * baserunning_of(batter) + 400) <= 50) {
            g.second_fielder = POSITION_THIRD_BASE;
            g.credit_assist(g.fielder_position);
            g.credit_assist(relay);
            g.credit_putout(POSITION_THIRD_BASE);
            a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 0, 3, 1);
            if (!hurt_runner(g, batter, INJURY_COLLISION_AT_BASE))
                hurt_runner(g, batter, INJURY_RUNNING);
            score(g, 2);
            g.record_out();
            g.runner[1] = nullptr;
        } else if (thrown && batter && roll(450) < g.blended_running_rating(batter)) {
            a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 0, 2, 1);
            score(g, 2);
            g.move_runner(1, 1, true);
        } else {
            a.narrate(NARRATE_RUNNER_RESULT, 0, 3, 0, thrown ? 1 : 0, 1);
            score(g, 2);
        }
        return;
    }

    a.narrate(NARRATE_RUNNER_RESULT, 1, 3, 0, 0, 0);
    hurt_runner(g, runner, INJURY_RUNNING);
    g.runner[2] = nullptr;
    g.record_out();
    g.credit_assist(g.fielder_position);
    if (has_relay)
        g.credit_assist(relay);
    g.credit_putout(POSITION_CATCHER);
    batter = g.runner[1];
    // With the lead runner out, the rest concerns only the batter on second, and a third out ends
    // it.
    if (g.outs >= 3 || !batter)
        return;
    if (roll(200) <= g.blended_running_rating(batter)) {
        if (roll(30) == 1) {
            g.fielder_position = POSITION_CATCHER;
            g.second_fielder = POSITION_THIRD_BASE;
            a.narrate(NARRATE_RUNNER_RESULT, 1, 3, 0, 1, 0);
            g.move_runner(1, 1, true);
        } else {
            g.move_runner(1, 1, false);
        }
        return;
    }
    const PLAYER* catcher = g.get_player_at_position(POSITION_CATCHER);
    const int32_t catcher_arm = catcher ? catcher->internal_fielding_ratings.catcher_arm : 0;
    // A stronger arm narrows the range and makes the out likelier: an arm of 100 succeeds on a
    // draw below 10 from 200.
    if (roll(300 - catcher_arm) < 10) {
        // The catcher throws the batter out at third: a double play.
        g.fielder_position = POSITION_CATCHER;
        g.second_fielder = POSITION_THIRD_BASE;
        a.narrate(NARRATE_RUNNER_RESULT, 1, 3, 0, 2, 0);
        g.runner[1] = nullptr;
        g.record_out();
        g.add_double_play_text(POSITION_CATCHER, POSITION_THIRD_BASE, has_relay ? relay : 0);
        g.credit_double_play(POSITION_CATCHER);
        g.credit_double_play(POSITION_THIRD_BASE);
        // The relay man shares the double play only if he handled the ball; otherwise 0 was passed
        // above as the third fielder.
        if (has_relay)
            g.credit_double_play(relay);
        g.credit_assist(POSITION_CATCHER);
        g.credit_putout(POSITION_THIRD_BASE);
        count_double_play(g);
    } else if (roll(20) == 1 && roll(200) > catcher_arm) {
        g.fielder_position = POSITION_CATCHER;
        g.second_fielder = POSITION_THIRD_BASE;
        a.narrate(NARRATE_RUNNER_RESULT, 1, 3, 0, 3, 0);
        g.move_runner(1, 2, false);
        g.charge_error(POSITION_CATCHER, false);
    }
}

}  // namespace

// Picks the single branch that fits the base and the result, after the runners have already been
// placed by the hit or the catch. Combinations without a branch, such as an infield hit, leave the
// runners where they are.
void advance_base_close(int base, GAME& game)
{
    if (game.outs >= 3)
        return;
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    // From the ninth on, no try is made once the home side leads. Runs scored on this play are
    // counted separately: at 3-3 with one runner already in, the difference is -1 and the game is
    // won.
    if (scheduled && scheduled->innings >= LATE_INNING && game.batting_side == 1
        && scheduled->runs[0] - scheduled->runs[1] - game.scored_runner_count < 0)
        return;
    // Cleared for each try so that a collision from an earlier play cannot cause an injury check
    // on this one.
    game.plate_collision = 0;

    const int32_t* cell = game.get_situation_strategy(game.batting_side);
    const int32_t team_running = cell ? cell[STRATEGY_RUNNING] : 0;
    ADVANCE a{game, base, 100 - 3 * team_running};

    // The range test comes first because it protects the index into runner. From first only a
    // caught fly is accepted.
    if (base < 0 || base > 2 || !game.runner[base] || (base == 0 && game.play_result != RESULT_AIR_OUT)) {
        report_wrong_base(game);
        return;
    }
    a.runner = game.runner[base];
    a.speed = speed_of(a.runner);
    a.baserunning = baserunning_of(a.runner);
    a.rv = game.blended_running_rating(a.runner);
    a.own_running = a.runner->strategy_running;
    // With the override an own setting of 2 gives 120 and the team is ignored. Without it a team
    // setting of 1 and an own setting of 2 give 110 + 10 = 120, so a step of the player's counts
    // half as much as the team's.
    a.aggressiveness = a.runner->strategy_override_team ? (a.own_running + 10) * 10
                                                        : (team_running + 10) * 10 + 5 * a.own_running;
    const PLAYER* fielder = game.get_fielder_with_ball();
    a.arm = fielder ? fielder->internal_fielding_ratings.outfield_arm : 0;
    // Without a league both modifiers stay at 1.0 and change nothing.
    if (game.league) {
        a.assists = game.league->mod_of_assist;
        a.sac_flies = game.league->mod_sac_fly;
    }

    const int32_t result = game.play_result;
    if (base == 0) {
        tag_up_from_first(a);
    } else if (base == 1) {
        if (result == RESULT_AIR_OUT && game.ball_depth >= 2)
            tag_up_from_second(a);
        else if (result == RESULT_SINGLE && !game.infield_hit)
            first_to_third(a);
    } else {
        // Positions 7 to 9 are the outfielders, so a fly caught by an infielder never starts a try
        // for home.
        if (result == RESULT_AIR_OUT && game.fielder_position >= 7 && game.fielder_position <= 9)
            tag_up_from_third(a);
        else if (result == RESULT_SINGLE && !game.infield_hit)
            second_to_home(a);
        else if (result == RESULT_DOUBLE)
            first_to_home(a);
    }
}
