// The computer manager's pitching changes: between batters he weighs his
// pitcher's pitch count against his stamina, the runs he allowed against the
// hook settings, the bullpen left and the closer's moment; he keeps the
// bullpen warm and replaces a pitcher or player who has to leave. The rules
// are tried in a fixed order and draw only where they are reached, so a
// seeded game replays the same. Most pitches end at the count test, which
// comes first.

#include <algorithm>

#include "model/game/game.h"
#include "model/game/manager_roster.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"

using namespace manager;

namespace {

// Kinds passed to substitute_available are position numbers: 1 asks for a reliever, 0 for any free
// position player, and higher ones up to POSITION_DH for somebody to fill that position.
constexpr int KIND_RELIEVER = 1;
constexpr int RESULT_WALK_CODE = 2;
constexpr int RESULT_SINGLE_CODE = 6;
constexpr int RESULT_HOME_RUN_CODE = 9;
// A warm-up level runs from 0 to 20 and counts as warm from 17 on, so a fully warm arm keeps a
// small reserve before it turns cold.
constexpr int WARMUP_TOP = 20;
constexpr int WARM_ABOVE = 16;

// Stands in when the game has no strategy cell for the situation, so the team adds nothing to a
// hook and callers need no null check.
constexpr int32_t NEUTRAL_CELL[STRATEGY_SETTINGS] = {};

const int32_t* cell_of(const GAME& game, int side)
{
    const int32_t* cell = situation_cell(game, side);
    return cell ? cell : NEUTRAL_CELL;
}

int tendency_relievers(const GAME& game)
{
    return game.league ? game.league->strategy_relievers : 0;
}

bool computer_substitutes(const GAME& game, int side)
{
    // A side run by a human is still handled by the computer while the game plays itself without
    // stepping through the screen.
    return !game.human_substitutions[side] || (game.auto_play && !game.screen_step);
}

bool reached_base(int32_t result)
{
    // Code 2 and codes from 6 up count as reaching base; 3 to 5 do not.
    return result == RESULT_WALK_CODE || result >= RESULT_SINGLE_CODE;
}

// The first two of a pitcher's thresholds drop when the last two batters
// reached base.
bool last_two_reached(const GAME& game, int batting)
{
    const int32_t* recent = game.recent_results[batting & 1];
    return reached_base(recent[GAME_RECENT_RESULTS - 1]) && reached_base(recent[GAME_RECENT_RESULTS - 2]);
}

// The pitcher's own hook, the cell's (unless he overrides the team) and 5,
// kept within 0..10; a damaged setting cannot overflow the sum.
int hook_of(int32_t own, int32_t team, bool override_team)
{
    // With an own setting of 3 and a team setting of 4 the sum is 12 and is cut to 10; a pitcher
    // who overrides the team gets 3 + 5 = 8.
    const int64_t h = int64_t(own) + (override_team ? 0 : int64_t(team)) + 5;
    return static_cast<int>(std::clamp<int64_t>(h, 0, 10));
}

// The roster's fit relievers by the pitching-role order: the higher role
// first, then the better pitcher, then the lower id. Returns how many.
int sorted_bullpen(const TEAM* team, PLAYER** out)
{
    // The output array must have room for MAX_CANDIDATES entries. Once it is full, relievers
    // further down the roster are not considered, however good they are.
    int count = 0;
    for (int32_t i = 0; i < team->game_roster_list.count && count < MAX_CANDIDATES; i++) {
        PLAYER* player = roster_player(team, i);
        if (is_reliever(team, player) && fit(player))
            out[count++] = player;
    }
    // The id settles ties, so no two different players compare as equal. Without it std::sort
    // could leave equals in any order and a seeded game might pick another man.
    std::sort(out, out + count, [](const PLAYER* a, const PLAYER* b) {
        if (primary_role(a) != primary_role(b))
            return primary_role(a) > primary_role(b);
        if (a->values.pitching_value != b->values.pitching_value)
            return a->values.pitching_value > b->values.pitching_value;
        return a->id < b->id;
    });
    return count;
}

}  // namespace

void GAME::ai_manage_fielding_side()
{
    const int side = fielding_side;
    if (!valid_side(side) || !teams[side])
        return;
    if (should_change_pitcher(side)) {
        // should_change_pitcher may already have picked a matchup reliever. That choice comes
        // before the general one and is cleared at once, so it cannot be used again for a later
        // change.
        PLAYER* reliever = chosen_substitute ? chosen_substitute : choose_reliever(side);
        chosen_substitute = nullptr;
        // He takes the pitcher's place in the batting order too, so the man
        // he relieves never bats again.
        bring_in_reliever(side, reliever, true);
    }
    if (clear_invalid_positions(side, false))
        order_defense(side);
    if (clear_pitch_text)
        make_defensive_replacements(side);
}

// Answers whether the side should change now, and may leave its pick in chosen_substitute. Forced
// exits come first, then rules that keep or remove a starter, then those for relievers. Some rules
// draw random numbers, so calling this an extra time or reordering the tests changes the rest of a
// seeded game.
bool GAME::should_change_pitcher(int side)
{
    if (!valid_side(side) || !teams[side])
        return false;
    // Tested before the pitcher is looked up, so a side that is flagged and has no pitcher still
    // gets one.
    if (needs_new_pitcher[side])
        return true;
    const PLAYER* p = side_pitcher[side];
    if (!p)
        return false;
    // This comes before the count test, so a man who has to leave goes even in the middle of a
    // plate appearance.
    if (must_leave(p))
        return true;
    if (balls || strikes)
        return false;
    // No change is made while the fielding side means to put the batter on; the current pitcher
    // issues that walk.
    if (side == fielding_side && wants_intentional_walk())
        return false;
    const int pc = pitch_count(p);
    const int st = stamina(p);
    // An exhausted arm goes without asking whether a reliever is available. With stamina 25 that
    // happens at 61 pitches, with stamina 40 at 81.
    if (pc > 60 && pc > 2 * st)
        return true;
    if (!substitute_available(side, KIND_RELIEVER, teams[side]))
        return false;
    const BASIC_PITCHING_STATS& line = pitching_line(p);
    if (line.bf == 0)
        return false;

    const int inning = inning_of(*this);
    const int runners = count_runners_on_base();
    const int lead = lead_of(*this, side);
    const int type = game_type_of(*this);
    const int tr = tendency_relievers(*this);
    // This branch covers the first pitcher used and always returns, so the reliever rules further
    // down never apply to him.
    if (pitchers_used[side] <= 1) {
        if (type == GAME_TYPE_ALL_STAR && line.ip >= 2)
            return true;
        if (type == GAME_TYPE_SPRING_TRAINING && line.ip >= 4 && roster_pitchers[side] > 6)
            return true;
        // With both ha and r at zero he stays unless three things meet: 20 pitches past his
        // stamina, a runner on base, and no lead to protect in the ninth or later. At stamina 90
        // the first condition is met from 110 pitches.
        if (line.ha == 0 && line.r == 0 && !(pc >= st + 20 && runners > 0 && !(lead > 0 && inning >= 9)))
            return false;
        // A quiet inning also keeps him, up to ten pitches past his stamina. From the eighth on, a
        // league that leans on relievers drops this protection.
        if (runners == 0 && inning_hits == 0 && pc < st + 10 && !(inning >= 8 && tr >= 1))
            return false;
        if (pitcher_is_done(side, p, false))
            return true;
        // With r still at zero he keeps his place while more than 15 pitches remain: at stamina
        // 100, through pitch 84.
        if (line.r == 0 && pc + 15 < st)
            return false;
        if (pc > st && !(outs == 2 && bases_empty()))
            return true;
        return closer_situation(side, false);
    }

    if (type == GAME_TYPE_ALL_STAR && line.ip >= 1)
        return true;
    if (pitcher_is_done(side, p, false))
        return true;
    if (tr == 2 && (inning == 7 || inning == 8) && line.ip >= 2
        && !(p->throws == THROWS_LEFT && batter && batter->bats == BATS_LEFT) && outs < 2) {
        const int batted = p->game_block.batting_inning;
        // Side 0 bats before it pitches in an inning and side 1 bats at the end of the inning
        // before, hence the inning - 1. A reliever who has just batted is allowed to start the
        // inning, and this rule can take him only once there is an out or a runner.
        const bool batted_last = batted == inning || (side == 1 && batted == inning - 1);
        if (!(batted_last && outs == 0 && runners == 0))
            return true;
    }
    // A man brought in as closer is shielded from the rules below while his side is not behind,
    // until he is ten pitches past his stamina.
    if (p->game_block.entered_as_closer && lead >= 0 && pc < st + 10)
        return false;
    if (pc > st + 15)
        return true;
    // Up to 15 pitches over his stamina he can still stay, but only with two out and a gap of six
    // runs or more.
    if (pc > st && !(outs == 2 && leads_by_at_least(6)))
        return true;
    if (p->game_block.entered_for_matchup && batter && p->throws != batter->bats)
        return true;
    // At -2 only the rules above can remove a reliever; closers, specialists and matchups are not
    // looked at.
    if (tr == -2)
        return false;
    if (closer_situation(side, false) || find_platoon_specialist(side))
        return true;
    // The coin is drawn only at -1, where about half the time it ends the search here.
    if (tr == -1 && !rand_coin_flip())
        return false;
    if (type != GAME_TYPE_SPRING_TRAINING && inning == 8 && is_save_situation(side, 3)
        && (runners > 0 || is_close_game(1))) {
        // The pick is stored for ai_manage_fielding_side to use. If there is none the answer is
        // no, so the pitcher is not taken out for a missing matchup.
        chosen_substitute = choose_matchup_reliever(side);
        return chosen_substitute != nullptr;
    }
    return false;
}

// Decides by pitch limits first and then by comparing the pitching line with two thresholds, l for
// line.r and e for line.er. Higher thresholds mean a longer stay. Though const, it may draw a
// coin, so the number of calls matters to a seeded game.
bool GAME::pitcher_is_done(int side, const PLAYER* p, bool stricter) const
{
    if (!valid_side(side) || !p)
        return false;
    const int batting = 1 - side;
    const int pc = pitch_count(p);
    const int inning = inning_of(*this);
    const bool finishes_batter = outs == 2 && bases_empty();
    // One out from the end of the inning with nobody on, half the time he stays whatever the
    // limits below say, unless the last batter hit a home run. The coin comes last in the
    // condition, so it is drawn only when the rest holds.
    if (side == fielding_side && finishes_batter
        && recent_results[batting][GAME_RECENT_RESULTS - 1] != RESULT_HOME_RUN_CODE && rand_coin_flip())
        return false;
    if (league && league->parent_league_id != 0) {
        int limit = league->league_level == 2 ? 110 : league->league_level == 3 ? 100 : league->league_level == 4 ? 95 : 90;
        const int t = league->strategy_stamina;
        // The league setting adds 5 for each step: at level 2 the limit is 110 with t = -2, 115
        // with -1, 120 with 0 and 130 with 2.
        if (t > -2)
            limit += 5 * t + 10;
        if (pc >= limit && !finishes_batter)
            return true;
    }
    // Zero or less means no personal limit. Like the league limit, it lets him go after the last
    // out with the bases empty.
    if (p->strategy_pitch_count > 0 && pc >= p->strategy_pitch_count && !finishes_batter)
        return true;
    const BASIC_PITCHING_STATS& line = pitching_line(p);
    if (primary_role(p) == STAFF_ROLE_CLOSER && line.ip >= 2)
        return true;

    const int tr = tendency_relievers(*this);
    // c is the patience shared by both kinds of pitcher. It starts at 0 or 1 and gains up to 2
    // from the league's pinch-hitting setting, so it ranges from 0 to 3.
    int c = tr == 2 ? 0 : 1;
    const int ph = league ? league->strategy_ph_pitchers : 0;
    if (ph == -2)
        c += 2;
    else if (ph == -1)
        c += 1;
    const int32_t* cell = cell_of(*this, side);
    const int lead = lead_of(*this, side);
    const int d = bullpen_shortage(side);
    const bool reached = last_two_reached(*this, batting);
    int l = 0;
    int e = 0;
    if (is_starting_pitcher(p)) {
        // Far behind after the fifth, patience is halved in whole numbers: 3 becomes 1 and 1
        // becomes 0.
        if (c > 0 && lead <= -5 && inning > 5)
            c /= 2;
        const int h = hook_of(p->strategy_hook_start, cell[STRATEGY_HOOK_START], p->strategy_override_team);
        // With neutral settings h is 5 and c is 1, so both start at 2 + 1 + 3 = 6. The odd h lifts
        // only l, to 7, because the half lost in the division goes to line.r alone.
        l = e = h / 2 + c + 3;
        if (h % 2)
            l++;
        int add = d;
        // For a shortage of 0, 1, 2 or 3 the normal addition is the shortage itself; the stricter
        // one is -1, -1, 0 or 2. An empty bullpen therefore still buys him time.
        if (stricter)
            add = -1 + (d == 3 ? 3 : d / 2);
        if (lead > 0 && leads_by_at_least(6))
            add++;
        if (stricter && lead < 0 && inning >= 7)
            add--;
        // This adds to the cut before it: three runs behind in the eighth, a strict reading takes
        // off 2.
        if (stricter && lead <= -3 && inning >= 8)
            add--;
        l = std::max(l + add, 1);
        e = std::max(e + add, 1);
        if (reached) {
            l--;
            e--;
        }
        // These floors are applied after the cut for two batters reaching, so these thresholds
        // cannot remove a starter with line.r under 5 and line.er under 4.
        l = std::max(l, 5);
        e = std::max(e, 4);
    } else {
        const int h = hook_of(p->strategy_hook_relief, cell[STRATEGY_HOOK_RELIEF], p->strategy_override_team);
        // A reliever gets about half a starter's allowance: with h at 5 and c at 1 both are 3, and
        // the odd h makes l 4. His floor is only 1, and the cut for two batters reaching is taken
        // before it.
        l = e = (h / 2 + c + 3) / 2;
        if (h % 2)
            l++;
        int add = tr <= -1 ? 1 : 0;
        add += stricter ? -1 + (d == 3 ? 2 : d / 2) : d / 2;
        if (reached)
            add--;
        if ((leads_by_at_least(7) && inning > 7) || lead > 5 || inning < 6)
            add++;
        l = std::max(l + add, 1);
        e = std::max(e + add, 1);
    }
    return line.r >= l || line.er >= e;
}

bool GAME::starter_is_tiring(int runners, const PLAYER* p, int inning) const
{
    if (!p || inning < 6)
        return false;
    const int pc = pitch_count(p);
    const int st = stamina(p);
    // Compares the pitches left with a margin that grows by five for each runner and shrinks
    // before the eighth. With two on it is 15 in the sixth, 20 in the seventh and 25 from the
    // eighth.
    if (st >= pc && is_starting_pitcher(p))
        return st - pc < (runners - (inning < 8 ? 1 : 0) - (inning < 7 ? 1 : 0)) * 5 + 15;
    // A starter gets here only when he is past his stamina, so for him this is always true; the
    // margin on the right matters for other pitchers.
    return pc > st || st - pc < 5 * runners + 10;
}

bool GAME::closer_situation(int side, bool batting_flag) const
{
    if (!valid_side(side) || !teams[side])
        return false;
    // When the home side asks while batting, its next turn in the field is an inning later, so o
    // moves the inning limits one earlier.
    const int o = batting_flag && side == 1 ? 1 : 0;
    const int inning = inning_of(*this);
    const int lead = lead_of(*this, side);
    const int runners = count_runners_on_base();
    const bool tied = lead == 0;
    const PLAYER* r = nullptr;
    if (inning >= 7 - o) {
        PLAYER* pen[MAX_CANDIDATES];
        const int count = sorted_bullpen(teams[side], pen);
        // The bullpen is sorted, so the first match is the best of its role. A closer is taken
        // only from the ninth; otherwise a stopper is looked for, and r stays null if there is
        // neither.
        for (int i = 0; i < count && !r; i++)
            if (primary_role(pen[i]) == STAFF_ROLE_CLOSER && inning >= 9 - o)
                r = pen[i];
        for (int i = 0; i < count && !r; i++)
            if (primary_role(pen[i]) == STAFF_ROLE_STOPPER)
                r = pen[i];
    }
    const int c = league ? league->strategy_closers : 0;
    // The home side leads the visitors by one, or by no more than the
    // runners on base, in the ninth or later.
    const int visitors_lead = lead_of(*this, 0);
    const bool home_case = r && inning >= 9 && side == 1
                           && (visitors_lead == 1 || (visitors_lead >= 2 && visitors_lead <= runners))
                           && r->days_since_last_pitched() >= 2;
    int margin = 2;
    switch (c) {
    case 2:
        if (inning >= 9 - o && (is_save_situation(side, 3) || (side == 0 && tied)))
            return true;
        if (!r)
            return false;
        if (home_case)
            return true;
        return inning >= 9 - o && !(lead > 5 && !(lead <= -1 && lead >= -3)) && rested(r);
    case 1:
        // The coin comes before bases_empty(), so it is drawn even with runners on. Swapping the
        // two would change how many draws a seeded game uses.
        if (inning >= 9 - o
            && (is_save_situation(side, 2)
                || (is_save_situation(side, 3) && outs == 0 && rand_coin_flip() && bases_empty())))
            return true;
        if (r && inning >= 9 - o && lead < 6 && rested(r))
            return true;
        if (home_case)
            return true;
        break;
    case 0:
        if (inning >= 9 - o
            && (is_save_situation(side, 1)
                || (is_save_situation(side, 3) && outs == 0 && random_1_to_n(3) == 1 && bases_empty())))
            return true;
        break;
    case -1: {
        if (inning >= 10 - o && is_save_situation(side, 2))
            return true;
        const PLAYER* own = side_pitcher[side];
        if (own && stamina(own) - pitch_count(own) < 10 && inning >= 9 - o && is_save_situation(side, 1) && runners > 0)
            return true;
        margin = 1;
        break;
    }
    // Other settings hold back until the tenth and a narrow save with runners on, and skip the
    // usage options below.
    default:
        return inning >= 10 && is_save_situation(side, 1) && runners > 0;
    }
    if (!r || primary_role(r) != STAFF_ROLE_STOPPER)
        return false;
    const bool close_or_save = is_close_game(margin) || is_save_situation(side, 3);
    // The stopper's usage option sets how early he may come in: from the seventh at 0, from the
    // eighth at 1 and 2. Option 2 also takes a tie or a larger lead, as long as the gap is under
    // seven runs.
    switch (usage_option(r)) {
    case 2:
        return inning >= 8 - o && (c == -1 ? is_save_situation(side, 3) || tied : lead >= 0) && !leads_by_at_least(7);
    case 1:
        return inning >= 8 - o && close_or_save;
    case 0:
        return inning >= 7 - o && close_or_save;
    default:
        return false;
    }
}

// Returns 0 for no shortage up to 3 for a severe one. Before the seventh, one fit reliever or none
// gives 3, two give 2 and three give 1; in the seventh and eighth three or fewer give 1. From the
// ninth it is 0, however few are left.
int GAME::bullpen_shortage(int side) const
{
    if (!valid_side(side) || !teams[side])
        return 3;
    const TEAM* team = teams[side];
    // Four fit relievers or more all read alike below.
    int count = 0;
    for (int32_t i = 0; i < team->game_roster_list.count && count < 4; i++) {
        const PLAYER* player = roster_player(team, i);
        if (is_reliever(team, player) && fit(player))
            count++;
    }
    const int inning = inning_of(*this);
    if (count <= 1 && inning < 7)
        return 3;
    if (count <= 2 && inning < 7)
        return 2;
    if (count > 3 || inning > 8)
        return 0;
    return 1;
}

// Moves each arm one level, or ten when ten_steps is set. From cold it takes 17 steps to be warm,
// so one call of ten is not enough and a second is. An arm resting at 20 stays warm for three
// steps and turns cold on the fourth.
void GAME::advance_warmups(int ten_steps)
{
    if (!use_warmup_rule)
        return;
    const int repeats = ten_steps ? 10 : 1;
    for (int side = 0; side < 2; side++) {
        const TEAM* team = teams[side];
        if (!team)
            continue;
        for (int32_t i = 0; i < team->game_roster_list.count; i++) {
            PLAYER* player = roster_player(team, i);
            if (!player)
                continue;
            PLAYER_GAME_BLOCK& block = player->game_block;
            for (int step = 0; step < repeats; step++) {
                if (block.warming_up) {
                    if (block.warmup_level < WARMUP_TOP)
                        block.warmup_level++;
                } else if (player != side_pitcher[side] && block.warmup_level > 0) {
                    block.warmup_level--;
                }
                if (block.warming_up || player != side_pitcher[side])
                    block.game_warmed_up = block.warmup_level > WARM_ABOVE ? 1 : 0;
            }
        }
        // A pitcher who came in cold gains one level per call, even on a ten-step call, and stops
        // once he is warm. The mound does not cool him, since the loop above lowers only the
        // others.
        if (PLAYER* own = side_pitcher[side]; own && !own->game_block.game_warmed_up) {
            PLAYER_GAME_BLOCK& block = own->game_block;
            if (block.warmup_level < WARMUP_TOP)
                block.warmup_level++;
            block.game_warmed_up = block.warmup_level > WARM_ABOVE ? 1 : 0;
        }
    }
}

void GAME::replace_pitcher(int side)
{
    if (!valid_side(side) || !teams[side] || game_would_end())
        return;
    if (computer_substitutes(*this, side)) {
        bring_in_reliever(side, choose_reliever(side), true);
        return;
    }
    // The game screen asks the human for the new pitcher.
    TEAM* team = teams[side];
    const int32_t id = team->position_players[POSITION_PITCHER];
    // An empty lineup spot has player id 0, so without this test a missing pitcher would match and
    // wipe the empty spots.
    if (id != 0)
        for (LINEUP_SPOT& entry : team->game_lineup)
            if (entry.player_id == id)
                entry = LINEUP_SPOT{};
    // With both the spot and the position cleared, the side has no pitcher until one is chosen.
    team->position_players[POSITION_PITCHER] = 0;
}

void GAME::replace_injured_player(int side, PLAYER* player)
{
    if (!player || !valid_side(side) || !teams[side] || game_would_end())
        return;
    TEAM* team = teams[side];
    const int position = player->game_block.game_position;
    if (!computer_substitutes(*this, side)) {
        if (position == POSITION_DH)
            dh_injured = 1;
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
            LINEUP_SPOT& entry = team->game_lineup[spot];
            if (entry.player_id != player->id)
                continue;
            entry.player_id = 0;
            // The spot now at bat keeps its position, so the replacement is known to come in for
            // the man at the plate; other spots are cleared completely.
            if (!(side == batting_side && spot == order_index[side]))
                entry.position = 0;
        }
        return;
    }
    // Only a side run by the computer reaches this, so the call goes on to bring in a reliever.
    if (position == POSITION_PITCHER) {
        replace_pitcher(side);
        return;
    }
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        if (team->game_lineup[spot].player_id != player->id)
            continue;
        PLAYER* substitute = choose_substitute(side, position, true);
        // If nobody can take over, the injured man's spot is left as it is.
        if (!substitute)
            continue;
        insert_player_lineup(side, spot, substitute, position <= POSITION_DH ? position : POSITION_PINCH_RUNNER);
    }
}

bool GAME::is_save_situation(int side, int n) const
{
    const int lead = -get_run_deficit(side);
    // The second test widens the limit with runners on: for n = 3 a lead of 4 counts with two on,
    // since 2 + 3 - 1 = 4, but not with one. The first test is still needed, as with empty bases
    // the second stops at 2.
    return lead >= 1 && (lead <= n || lead <= count_runners_on_base() + n - 1);
}

bool GAME::substitute_available(int side, int kind, TEAM* team)
{
    if (!team)
        team = valid_side(side) ? teams[side] : nullptr;
    if (!team || !valid_side(side) || kind < 0 || kind > POSITION_DH)
        return false;
    const int32_t count = team->game_roster_list.count;
    if (kind == 0) {
        for (int32_t i = 0; i < count; i++) {
            const PLAYER* player = roster_player(team, i);
            if (player && player->position != POSITION_PITCHER && player_is_available(player, false))
                return true;
        }
        return false;
    }
    const int inning = inning_of(*this);
    if (kind == KIND_RELIEVER) {
        for (int32_t i = 0; i < count; i++) {
            const PLAYER* player = roster_player(team, i);
            if (is_reliever(team, player) && player_is_available(player, false) && !player->game_block.game_tired)
                return true;
        }
        // Only tired arms are left: they come in only for a pitcher who is
        // spent, or late when the side is not ahead.
        const PLAYER* own = side_pitcher[side];
        // The mark is 15 percent above his stamina, so at stamina 100 tired relievers are refused
        // up to about 115 pitches. From the ninth, a side that is tied or behind may use them at
        // once.
        if (own && round_mark(stamina(own) * 1.15) >= pitch_count(own) && (inning < 9 || lead_of(*this, side) > 0))
            return false;
        for (int32_t i = 0; i < count; i++) {
            const PLAYER* player = roster_player(team, i);
            if (is_reliever(team, player) && player_is_available(player, false))
                return true;
        }
        return false;
    }
    const int runners = count_runners_on_base();
    const int type = game_type_of(*this);
    // Free catchers are held back as general substitutes until the ninth, or the eighth for a
    // batting side in a close game. Exhibitions lift this.
    const bool catchers_count = inning > 8 || (inning == 8 && side == batting_side && is_close_game(runners))
                                || type == GAME_TYPE_EXHIBITION;
    if (kind == POSITION_CATCHER && inning <= 8 && type != GAME_TYPE_EXHIBITION)
        return false;
    // Somebody must be free at all; the first one found is enough.
    bool anybody = false;
    for (int32_t i = 0; i < count && !anybody; i++) {
        const PLAYER* player = roster_player(team, i);
        anybody = player && player->position != POSITION_PITCHER && player_is_available(player, false)
                  && (player->position != POSITION_CATCHER || catchers_count);
    }
    if (!anybody)
        return false;
    for (int32_t i = 0; i < count; i++) {
        const PLAYER* player = roster_player(team, i);
        // A designated hitter needs no fielding rating; other kinds need a rating above zero at
        // the position asked for.
        if (player && player->position != POSITION_PITCHER
            && (kind == POSITION_DH || player->game_block.game_position_ratings[kind] > 0)
            && player_is_available(player, false) && !player->game_block.game_tired)
            return true;
    }
    // Late in a close game the standard drops: a defence rating is enough, and a tired player
    // counts too unless his strategy_no_pinch_if_rested flag is set.
    if (inning > 8 && is_close_game(runners + 2)) {
        for (int32_t i = 0; i < count; i++) {
            const PLAYER* player = roster_player(team, i);
            if (player && player->position != POSITION_PITCHER
                && (kind == POSITION_DH || player->game_block.game_defence_ratings[kind] > 0)
                && player_is_available(player, false)
                && !(player->game_block.game_tired && player->strategy_no_pinch_if_rested))
                return true;
        }
    }
    return false;
}
