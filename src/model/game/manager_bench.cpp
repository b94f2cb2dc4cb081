// The computer manager's bench: pinch hitters for a pitcher who is done or a
// position player late in a close game, pinch runners for a slow runner
// whose run matters, defensive substitutes to protect a late lead, and the
// one substitute search every other place that needs a player for a
// position uses. Nobody who has been in the game comes back.

#include <algorithm>

#include "model/game/game.h"
#include "model/game/manager_roster.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/small_sort.h"

using namespace manager;

namespace {

// Stands in when a side has no situation cell, so that each strategy setting reads as zero, the
// middle of the -5 to 5 range used below.
constexpr int32_t NEUTRAL_CELL[STRATEGY_SETTINGS] = {};
constexpr int LIST_LENGTH = 4;
// Index, counted from zero, of the one depth chart backup that make_defensive_replacements
// considers at a position.
constexpr int DEFENSE_SUB = 2;

// One candidate: value is his own figure, while key is that figure after any depth chart bonus, so
// order and quality can be judged apart.
struct RANKED {
    PLAYER* player = nullptr;
    int value = 0;
    int key = 0;
};

// A candidate list of fixed size, with no allocation. Once MAX_CANDIDATES are held, further
// players are silently dropped, so the order in which callers add them can matter.
struct RANKING {
    RANKED list[MAX_CANDIDATES];
    int count = 0;
    void add(PLAYER* player, int value)
    {
        // The depth chart may name one man in several backup places, and a second entry would make
        // count overstate the choices and could put him in both of the top two places.
        for (int i = 0; i < count; i++)
            if (list[i].player == player)
                return;
        if (count < MAX_CANDIDATES)
            list[count++] = RANKED{player, value, value};
    }
    // By value (the higher id first on a tie), then by the key the
    // depth chart's preferences give.
    void rank(const int32_t* preferred, const double* bonus)
    {
        // The id breaks ties because std::sort does not keep equal elements in order; with
        // distinct ids the result is the same on each run.
        std::sort(list, list + count, [](const RANKED& a, const RANKED& b) {
            return a.value != b.value ? a.value > b.value : a.player->id > b.player->id;
        });
        // An id of zero is an empty chart entry and matches nobody. A listed player gets the bonus
        // of his first listing only: with SUBSTITUTE_BONUS, a value of 100 listed second gets a
        // key of 125 and passes an unlisted 120.
        for (int i = 0; i < count; i++)
            for (int k = 0; k < LIST_LENGTH; k++)
                if (preferred[k] != 0 && preferred[k] == list[i].player->id) {
                    list[i].key = round_mark(list[i].value * bonus[k]);
                    break;
                }
        // This sort has to be stable, so that candidates with equal keys keep the value and id
        // order made above.
        stable_small_sort(list, list + count, [](const RANKED& a, const RANKED& b) { return a.key > b.key; });
    }
};

constexpr double PINCH_HIT_BONUS[LIST_LENGTH] = {1.5, 1.25, 1.1, 1.05};
constexpr double SUBSTITUTE_BONUS[LIST_LENGTH] = {1.5, 1.25, 1.15, 1.05};
constexpr double PINCH_RUN_BONUS[LIST_LENGTH] = {1.5, 1.25, 1.1, 1.05};

// Lets callers index the settings without a null check, whatever situation_cell returns.
const int32_t* cell_of(const GAME& game, int side)
{
    const int32_t* cell = situation_cell(game, side);
    return cell ? cell : NEUTRAL_CELL;
}

// The depth chart's ordered list of a position's backups as ids.
void depth_list(const TEAM* team, int kind, int position, int32_t out[LIST_LENGTH])
{
    for (int k = 0; k < LIST_LENGTH; k++)
        out[k] = team->depth_charts[kind][position].backups[k].player_id;
}

// The opposing pitcher's hand; a side facing nobody is treated as facing a
// right-hander.
int opposing_hand(const GAME& game, int side)
{
    const PLAYER* other = game.side_pitcher[1 - side];
    return other && other->throws == THROWS_LEFT ? THROWS_LEFT : THROWS_RIGHT;
}

// Adds a tenth for a switch hitter or one who bats from the other side than the pitcher throws:
// 100 becomes 110, while a same-handed hitter stays at 100.
int platoon_mark(const PLAYER* player, int value, int hand)
{
    return player->bats != hand || player->bats == BATS_SWITCH ? round_mark(value * 1.1) : value;
}

// The range check keeps the index inside the fielding positions, so zero, the designated hitter
// and the pinch roles rate 0, which callers read as unable to play there.
int rating_at(const PLAYER* player, int position)
{
    return position >= 1 && position <= POSITION_RIGHT_FIELD ? player->game_block.game_position_ratings[position] : 0;
}

// Same bounds as rating_at but over the defence ratings, which choose_substitute falls back on
// when the position ratings yield nobody.
int raw_rating_at(const PLAYER* player, int position)
{
    return position >= 1 && position <= POSITION_RIGHT_FIELD ? player->game_block.game_defence_ratings[position] : 0;
}

// Returns -1 when the player holds no lineup spot; a caller must test for that before using the
// result as an index.
int spot_of(const TEAM* team, const PLAYER* player)
{
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (team->game_lineup[spot].player_id == player->id)
            return spot;
    return -1;
}

}  // namespace

void GAME::ai_manage_batting_side()
{
    const int side = batting_side;
    if (!valid_side(side) || !teams[side])
        return;
    // Has to come first, since wants_pinch_hitter reads offence_intent to leave a position player
    // up who is to bunt for a hit.
    ai_choose_offence_intent();
    if (wants_pinch_hitter(side)) {
        // wants_pinch_hitter may already have picked the man; only when it did not is the general
        // search run, with its last-resort steps allowed.
        PLAYER* hitter = chosen_substitute ? chosen_substitute : choose_substitute(side, POSITION_PINCH_HITTER, true);
        // Cleared whether or not it was used, so that a later plate appearance cannot send up a
        // stale choice.
        chosen_substitute = nullptr;
        if (hitter)
            insert_player_lineup(side, order_index[side], hitter, POSITION_PINCH_HITTER);
    }
    consider_pinch_runner(side);
}

// More than a plain question: it can leave its pick in chosen_substitute and can draw random
// numbers, so a second call may answer differently and shifts the random sequence.
bool GAME::wants_pinch_hitter(int side)
{
    if (!valid_side(side) || !teams[side] || !batter)
        return false;
    PLAYER* b = batter;
    // Tested before the count and the player's own setting, because a batter who must leave is
    // replaced even in the middle of a plate appearance.
    if (must_leave(b))
        return true;
    if (balls || strikes || b->strategy_never_pinch_hit)
        return false;
    const int position = b->game_block.game_position;
    if (position == POSITION_DH || position == POSITION_PINCH_HITTER)
        return false;
    if (position != POSITION_PITCHER && offence_intent == OFFENCE_BUNT_FOR_HIT)
        return false;
    // The replaced batter's position has to be filled afterwards, so nobody is lifted unless a
    // substitute for it can be found.
    if (!substitute_available(side, position, teams[side]))
        return false;
    const int inning = inning_of(*this);
    const int type = game_type_of(*this);
    const BASIC_BATTING_STATS* batting = b->game_block.game_batting_line;
    if ((type == GAME_TYPE_ALL_STAR || type == GAME_TYPE_SPRING_TRAINING) && inning >= 4 && batting && batting->pa > 2)
        return true;

    const int runners = count_runners_on_base();
    const int lead = lead_of(*this, side);
    const LEAGUE* lg = league;
    // Without a designated hitter the batter in this spot is the pitcher, so the decision turns on
    // his pitching. This branch always returns and never reaches the position player rules further
    // down.
    if (!use_dh[side] && order_index[side] == pitcher_spot[side]) {
        if (!substitute_available(side, 0, teams[side]))
            return false;
        const BASIC_PITCHING_STATS& line = pitching_line(b);
        // True when the deficit is larger than the number of men on base: three behind with two on
        // counts, two behind with two on does not.
        const bool behind_more = -lead > runners;
        const int e = lg ? lg->strategy_ph_pitchers : 0;
        const int pc = pitch_count(b);
        const int st = stamina(b);
        // The side's first pitcher is still in. The tests run in order of priority, so the early
        // returns that keep him in win over the later ones that lift him.
        if (pitchers_used[side] <= 1) {
            if (type == GAME_TYPE_ALL_STAR && line.ip > 1)
                return true;
            if (type == GAME_TYPE_SPRING_TRAINING && line.ip > 3 && roster_pitchers[side] > 6)
                return true;
            if ((lead >= 2 || (runners < 2 && outs >= 1)) && line.ha == 0)
                return false;
            if (lead >= 3 && pc < st && inning >= 8 && runners < 2 && line.r == 0)
                return false;
            if (starter_is_tiring(runners, b, inning) || pitcher_is_done(side, b, true))
                return true;
            if (inning >= 9 && behind_more)
                return true;
            if (e == -2 && line.r < 5)
                return false;
            if (e < 0 && bases_empty())
                return false;
            // The division truncates toward zero: a setting of 2 moves the start to the eighth, 1
            // and -1 leave it at the ninth, and -2 puts it at the tenth.
            if (inning >= 9 - e / 2 && lead < 3)
                return true;
            return closer_situation(side, true);
        }
        if (type == GAME_TYPE_ALL_STAR && line.ip > 0)
            return true;
        if (inning >= 9 && behind_more)
            return true;
        // A closer with more than four pitches left before his stamina is kept to finish. With a
        // stamina of 20 he stays at 15 pitches thrown but not at 16.
        if (b->game_block.entered_as_closer && st - pc > 4
            && ((lead > 0 && is_close_game(3))
                || (primary_role(b) == STAFF_ROLE_STOPPER && (is_close_game(3) || lead > 0))))
            return false;
        // A pitcher brought in for one matchup has served his purpose once the next opposing
        // batter hits from the other side.
        if (b->game_block.entered_for_matchup) {
            const PLAYER* next = get_next_batter(1 - side);
            if (next && b->throws != next->bats)
                return true;
        }
        if (closer_situation(side, true))
            return true;
        const bool tiring = starter_is_tiring(runners, b, inning);
        const int d = bullpen_shortage(side);
        // A short bullpen lets the pitcher bat early on: with a shortage of 2 and one man on in
        // the fifth he stays, while two men on pass to the tests below.
        if (d > 1 && runners < d && inning < 6 && !tiring)
            return false;
        if (pitcher_is_done(side, b, true))
            return true;
        if (pc > st + 5)
            return true;
        if (e == -2 || (e == -1 && (bases_empty() || inning < 8)))
            return false;
        // In a one-sided game with a lone runner, a pitcher who is not tiring may bat through the
        // seventh at setting 0, but only through the fifth at setting 2.
        if (leads_by_at_least(7) && !tiring && (runners > 0 || outs > 0) && runners < 2 && inning <= 7 - e)
            return false;
        if (inning > 6 - e / 2 || runners >= 2 || (runners > 0 && outs == 2))
            return true;
        return tiring;
    }

    // From here on the batter is a position player. The clamp keeps a setting outside the range
    // from upsetting the arithmetic, and -5 means never.
    const int c = std::clamp<int32_t>(cell_of(*this, side)[STRATEGY_PINCH_HIT_POSITION], -5, 5);
    if (c == -5)
        return false;
    // Men on base widen the margin passed to is_close_game, as their runs could change the score.
    // A tie in the ninth or later needs no such test.
    if ((inning >= 7 && is_close_game(runners))
        || (inning >= 9 && (lead == 0 || (lead < 0 && is_close_game(runners + 1))))) {
        if (PLAYER* hitter = choose_pinch_hitter(side)) {
            // Keeps the man found here, so that ai_manage_batting_side sends up the one who passed
            // the comparison instead of searching again under looser rules.
            chosen_substitute = hitter;
            return true;
        }
    }
    // The lower the setting, the rarer the rest for a regular: at 0 the first roll below is 1 in
    // 20, at -4 it is 1 in 100. The score and inning are tested first, so no random number is
    // drawn without need.
    const int d = c == -4 ? 5 : c == -3 ? 4 : c == -2 ? 3 : c == -1 ? 2 : 1;
    if (leads_by_at_least(7) && inning >= 8 && random_1_to_n(20 * d) == 1)
        return true;
    if (leads_by_at_least(10) && inning >= 6 && random_1_to_n(15 * d) == 1)
        return true;
    return false;
}

// Finds a bench hitter clearly better than the batter, or returns null. It changes no game state,
// so it can be called just to ask.
PLAYER* GAME::choose_pinch_hitter(int side) const
{
    if (!valid_side(side) || !teams[side] || !batter)
        return nullptr;
    const int inning = inning_of(*this);
    const int c = std::clamp<int32_t>(cell_of(*this, side)[STRATEGY_PINCH_HIT_POSITION], -5, 5);
    // The setting delays the move: -4 waits for the ninth and -3 for the eighth, while higher
    // settings have no inning limit here.
    if (c == -5 || (c == -4 && inning < 9) || (c == -3 && inning < 8))
        return nullptr;
    // The extra percentage asked of a pinch hitter. Settings 5, 0 and -1 give 0, 5 and 6; past
    // that it climbs twice as fast, so -2 gives 8 and -4 gives 12.
    int m = 5 - c;
    if (m > 6)
        m = 2 * m - 6;
    const TEAM* team = teams[side];
    const int kind = lineup_kind(side);
    int32_t hitters[LIST_LENGTH];
    depth_list(team, kind, POSITION_PINCH_HITTER, hitters);
    const int runners = count_runners_on_base();
    // Until one of these holds, a catcher is considered only if he heads the pinch hitter list,
    // which keeps a spare behind the plate for an injury.
    const bool catchers = inning >= 9 || (inning == 8 && side == batting_side && is_close_game(runners))
                          || game_type_of(*this) == GAME_TYPE_EXHIBITION;
    const int hand = opposing_hand(*this, side);
    RANKING ranking;
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* player = roster_player(team, i);
        if (!usable_bench_player(team, player))
            continue;
        if (player->position == POSITION_CATCHER && player->id != hitters[0] && !catchers)
            continue;
        ranking.add(player, value_against(player, hand));
    }
    if (ranking.count == 0)
        return nullptr;
    ranking.rank(hitters, PINCH_HIT_BONUS);
    int v = platoon_mark(batter, value_against(batter, hand), hand);
    // At setting 0 a batter marked 100 becomes 105 times 1.05, about 110, and the 1.08 below puts
    // the bar near 119. A league setting of -2 raises that to about 166.
    v = round_mark((m + 100) * v * 1.05 / 100);
    if (league && league->strategy_ph_position == -2)
        v = round_mark(v * 1.4);
    const int lead = lead_of(*this, side);
    // Unless it is late, close or there is only one candidate, the first man in the ranking is
    // held back for a bigger moment.
    const bool first_too = ranking.count == 1 || inning >= 9 || (inning >= 7 && is_close_game(3) && runners > 0)
                           || (inning >= 8 && lead <= 0);
    const int needed = round_mark(v * 1.08);
    for (int i = first_too ? 0 : 1; i < ranking.count; i++) {
        const RANKED& r = ranking.list[i];
        // The comparison uses the plain value and not the bonus key: the depth chart decides who
        // is looked at first but cannot lift a weak hitter over the bar. The first to clear it is
        // taken, even if a later one is better.
        if (platoon_mark(r.player, r.value, hand) > needed)
            return r.player;
    }
    return nullptr;
}

// Tries the chart's backups, then the bench, then ever looser rules, stopping at the first step
// that yields anyone. Returns null for a bad side or position, and without fallback also when the
// stricter steps find nobody.
PLAYER* GAME::choose_substitute(int side, int k, bool fallback)
{
    if (!valid_side(side) || !teams[side] || k < 0 || k > POSITION_PINCH_RUNNER)
        return nullptr;
    const TEAM* team = teams[side];
    const int32_t count = team->game_roster_list.count;
    const int kind = lineup_kind(side);
    const int hand = opposing_hand(*this, side);
    const int inning = inning_of(*this);
    const int runners = count_runners_on_base();
    const bool catchers = inning >= 9 || (inning == 8 && side == batting_side && is_close_game(runners))
                          || game_type_of(*this) == GAME_TYPE_EXHIBITION;
    const bool field = k >= POSITION_CATCHER && k <= POSITION_RIGHT_FIELD;
    // Values below the catcher, like the designated hitter and pinch roles, ask for no glove.
    // Those below the catcher borrow the pinch hitter list for their preferences.
    const bool any_position = k >= POSITION_DH || k < POSITION_CATCHER;
    const int list_position = k < POSITION_CATCHER ? POSITION_PINCH_HITTER : k;
    int32_t preferred[LIST_LENGTH];
    depth_list(team, kind, list_position, preferred);

    RANKING ranking;
    if (field)
        for (int b = 0; b < 3; b++) {
            PLAYER* player = side_player(team, team->depth_charts[kind][k].backups[b].player_id);
            if (on_bench(team, player))
                ranking.add(player, value_against(player, hand));
        }
    // The whole bench is scanned only when none of the three chart backups could play, so a
    // charted backup wins over a better hitter who is not charted.
    if (ranking.count == 0)
        for (int32_t i = 0; i < count; i++) {
            PLAYER* player = roster_player(team, i);
            if (!usable_bench_player(team, player) || (!any_position && rating_at(player, k) <= 0))
                continue;
            if (any_position && player->position == POSITION_CATCHER && player->id != preferred[0] && !catchers)
                continue;
            ranking.add(player, value_against(player, hand));
        }
    if (ranking.count > 0) {
        ranking.rank(preferred, SUBSTITUTE_BONUS);
        const bool first_too = ranking.count == 1 || inning >= 9 || (inning >= 7 && is_close_game(3) && runners > 0)
                               || (inning >= 8 && lead_of(*this, side) <= 0);
        // Index 1 is in range because a count of one sets first_too.
        return ranking.list[first_too ? 0 : 1].player;
    }

    // Nobody the chart or the bench offers: the best glove left, then
    // whoever can stand there.
    auto best_by = [&](auto accept, auto key) -> PLAYER* {
        PLAYER* best = nullptr;
        int best_key = 0;
        for (int32_t i = 0; i < count; i++) {
            PLAYER* player = roster_player(team, i);
            if (!player || !accept(player))
                continue;
            const int value = key(player);
            if (!best || value > best_key) {
                best = player;
                best_key = value;
            }
        }
        return best;
    };
    auto rating_key = [&](const PLAYER* p) { return k == POSITION_DH ? value_against(p, hand) : rating_at(p, k); };
    if (k < POSITION_PINCH_HITTER && k >= POSITION_CATCHER) {
        // For the designated hitter this can still find a catcher whom the bench scan above passed
        // over.
        PLAYER* found = best_by(
            [&](const PLAYER* p) {
                return usable_bench_player(team, p) && (k == POSITION_DH || rating_at(p, k) > 0);
            },
            rating_key);
        if (!found)
            found = best_by(
                [&](const PLAYER* p) {
                    return p->position != POSITION_PITCHER && player_is_available(p, false)
                           && !team->is_in_game_lineup(p->id) && (k == POSITION_DH || rating_at(p, k) > 0);
                },
                rating_key);
        // Only a caller that must have somebody gets a player with no position rating, judged on
        // his defence rating instead.
        if (!found && fallback)
            found = best_by(
                [&](const PLAYER* p) {
                    return usable_bench_player(team, p) && (k == POSITION_DH || raw_rating_at(p, k) > 0);
                },
                [&](const PLAYER* p) { return k == POSITION_DH ? value_against(p, hand) : raw_rating_at(p, k); });
        if (found)
            return found;
    }
    if (!fallback)
        return nullptr;

    auto free_player = [&](const PLAYER* p) {
        return player_is_available(p, false) && !team->is_in_game_lineup(p->id);
    };
    auto non_pitcher = [&](const PLAYER* p) { return p->position != POSITION_PITCHER && free_player(p); };
    // Each pass relaxes the rule, and the first one to add anyone ends the loop. In the field,
    // pitchers come in only at source 3, with a rating above 25, and at the last source, which
    // takes whoever is free.
    for (int source = 0; source < 7 && ranking.count == 0; source++) {
        for (int32_t i = 0; i < count; i++) {
            PLAYER* player = roster_player(team, i);
            if (!player)
                continue;
            bool take = false;
            switch (source) {
            case 0: take = non_pitcher(player) && (any_position || rating_at(player, k) > 0); break;
            case 1: take = non_pitcher(player) && (any_position || raw_rating_at(player, k) > 50); break;
            case 2:
            case 4: take = non_pitcher(player) && (any_position || raw_rating_at(player, k) > 0); break;
            case 3: take = field && free_player(player) && rating_at(player, k) > 25; break;
            case 5: take = non_pitcher(player); break;
            default: take = free_player(player); break;
            }
            if (take)
                ranking.add(player, hand == THROWS_LEFT ? player->values.overall_value_vsl
                                                        : player->values.overall_value_vsr);
        }
    }
    if (ranking.count == 0)
        return nullptr;
    // The depth chart has no say among these last resorts; equal values stay in roster order.
    stable_small_sort(ranking.list, ranking.list + ranking.count,
                     [](const RANKED& a, const RANKED& b) { return a.value > b.value; });
    const bool first_too = ranking.count == 1 || inning >= 9 || (is_close_game(3) && runners > 0);
    return ranking.list[first_too ? 0 : 1].player;
}

// Returns true only when the runner was replaced. The tests go from cheap to costly, and the
// random roll comes after the checks that can rule the move out for free.
bool GAME::consider_pinch_runner(int side)
{
    if (!valid_side(side) || !teams[side] || balls || strikes)
        return false;
    const int runners = count_runners_on_base();
    if (runners == 0)
        return false;
    const int inning = inning_of(*this);
    const int c = std::clamp<int32_t>(cell_of(*this, side)[STRATEGY_PINCH_RUN], -5, 5);
    // Truncating division again: setting 4 allows the move from the fifth inning, 0 from the
    // seventh and -4 from the ninth.
    if (c == -5 || inning <= 6 - c / 2)
        return false;
    const int lead = lead_of(*this, side);
    // Picks the one runner worth replacing. With first and third occupied, the man on first
    // matters only two runs down, when he is the tying run; with first and second it is the man on
    // second.
    int base = -1;
    if (runner[0] && !runner[1] && !runner[2])
        base = 0;
    else if (runner[0] && runner[2] && !runner[1] && lead == -2)
        base = 0;
    else if (runner[0] && runner[1] && !runner[2])
        base = 1;
    if (base < 0)
        return false;
    if (inning < 8 && (order_index[side] == 2 || order_index[side] == 3))
        return false;
    // At setting 0 a draw of 1 to 5 out of 25 passes, one chance in five; at 5 it is ten in 25. A
    // lone runner from the eighth on, tied or one behind, needs no roll.
    const bool close_roll = is_close_game(2) && lead < 2 && random_1_to_n(25) < c + 6;
    if (!close_roll && !(runners == 1 && inning >= 8 && (lead == 0 || lead == -1)))
        return false;
    PLAYER* x = runner[base];
    TEAM* team = teams[side];
    const int position = x->game_block.game_position;
    const BASIC_BATTING_STATS* line = x->game_block.game_batting_line;
    // A runner at designated hitter or in a pinch role leaves no position to fill; for anyone else
    // a fielder has to be available.
    if (!(position > POSITION_RIGHT_FIELD || substitute_available(side, position, team)) || x->position == POSITION_PITCHER
        || (order_index[side] == 0 && x->running_ratings.speed >= 100) || (line && line->sb > 0))
        return false;
    const int spot = spot_of(team, x);
    if (spot < 0)
        return false;
    // From first the stealing value counts, from second the running value; runner and candidates
    // are measured by the same figure.
    auto figure = [base](const PLAYER* p) { return base == 0 ? p->values.stealing_value : p->values.running_value; };
    int32_t runners_list[LIST_LENGTH];
    depth_list(team, lineup_kind(side), POSITION_PINCH_RUNNER, runners_list);
    RANKING ranking;
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* player = roster_player(team, i);
        if (usable_bench_player(team, player))
            ranking.add(player, figure(player));
    }
    if (ranking.count == 0)
        return false;
    for (int i = 0; i < ranking.count; i++)
        for (int k = 0; k < LIST_LENGTH; k++)
            if (runners_list[k] != 0 && runners_list[k] == ranking.list[i].player->id)
                ranking.list[i].key = round_mark(ranking.list[i].value * PINCH_RUN_BONUS[k]);
    stable_small_sort(ranking.list, ranking.list + ranking.count,
                     [](const RANKED& a, const RANKED& b) { return a.key > b.key; });
    PLAYER* t = ranking.list[0].player;
    // The replacement must be better by a multiple. At setting 0 that is 2.5 times from first, 7.5
    // times with two out, and 2 times from second.
    double f = base == 0 ? 2.0 : 1.5;
    if (base == 0 && outs == 2)
        f += 5.0;
    const int own = figure(x);
    // The flat 50 matters for very slow runners: against a figure of 10, 2.5 times is only 25, yet
    // the replacement needs more than 60.
    if (figure(t) > round_mark(((5 - c) * 0.1 + f) * own) && figure(t) > own + 50) {
        insert_player_lineup(side, spot, t, POSITION_PINCH_RUNNER);
        return true;
    }
    return false;
}

void GAME::make_defensive_replacements(int side)
{
    if (!valid_side(side) || !teams[side])
        return;
    const int inning = inning_of(*this);
    const int lead = lead_of(*this, side);
    // A lead of four falls in neither window, so nobody is replaced then in any inning.
    if (!((inning >= 8 && lead >= 1 && lead <= 3) || (inning >= 7 && lead >= 5)))
        return;
    TEAM* team = teams[side];
    const int kind = lineup_kind(side);
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        const int position = team->game_lineup[spot].position;
        PLAYER* starter = lineup_player(side, spot);
        if (position < POSITION_CATCHER || position > POSITION_RIGHT_FIELD || !starter)
            continue;
        const BASIC_BATTING_STATS* line = starter->game_block.game_batting_line;
        if (!line || line->pa < 1)
            continue;
        // Only this one backup is considered; if he is missing or not on the bench, the starter
        // stays.
        PLAYER* sub = side_player(team, team->depth_charts[kind][position].backups[DEFENSE_SUB].player_id);
        if (!sub || sub == starter || !on_bench(team, sub))
            continue;
        // The gain must exceed a tenth: against a starter rated 50, a substitute at 55 stays on
        // the bench and one at 56 goes in.
        if (rating_at(sub, position) > round_mark(1.1 * rating_at(starter, position)))
            insert_player_lineup(side, spot, sub, position);
    }
}
