// Which reliever the computer manager brings in: the closer or stopper when
// their moment has come, a left/right specialist for the coming batter, a
// setup man, or a pitcher of the role the inning and the score call for,
// ranked by the hand of the coming batters, rest and the score. Each role
// falls back on the one below it, down to the rotation, so a side that has
// any arm left always finds one.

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

// Stands in when the side has no strategy cell for the situation; every setting then reads as 0.
constexpr int32_t NEUTRAL_CELL[STRATEGY_SETTINGS] = {};
// These meanings of the usage option hold for primary specialists only. For closers, stoppers and
// setup men the same numbers say from which inning and in what score they come in.
constexpr int USAGE_VS_LEFT = 0;
constexpr int USAGE_VS_RIGHT = 1;

// A list of fixed size in the order of adding. A player already in it is ignored and anyone past
// MAX_CANDIDATES is dropped silently. It does not check for null, so callers filter first.
struct CANDIDATES {
    PLAYER* list[MAX_CANDIDATES] = {};
    int count = 0;
    void add(PLAYER* player)
    {
        for (int i = 0; i < count; i++)
            if (list[i] == player)
                return;
        if (count < MAX_CANDIDATES)
            list[count++] = player;
    }
};

// The same order the bullpen is shown in: higher role, better pitcher,
// lower id.
void sort_by_role(CANDIDATES& c)
{
    // std::sort does not keep the order of equal elements, so the id as last key is what makes the
    // result repeatable.
    std::sort(c.list, c.list + c.count, [](const PLAYER* a, const PLAYER* b) {
        if (primary_role(a) != primary_role(b))
            return primary_role(a) > primary_role(b);
        if (a->values.pitching_value != b->values.pitching_value)
            return a->values.pitching_value > b->values.pitching_value;
        return a->id < b->id;
    });
}

// Best first against batters of the given side. Equal values keep their earlier order, and the
// choosers rely on list[0] being the best.
void sort_by_value(CANDIDATES& c, int hand)
{
    stable_small_sort(c.list, c.list + c.count, [hand](const PLAYER* a, const PLAYER* b) {
        return pitching_value_against(a, hand) > pitching_value_against(b, hand);
    });
}

// A primary specialist is judged by his usage option. A secondary one is judged by his throwing
// hand, since his usage option belongs to his primary role; this compares a THROWS_ value directly
// with a BATS_ value. Callers pass left or right, as anything else would be read as right for a
// primary specialist.
bool specialist_for(const PLAYER* player, int bats, bool secondary)
{
    if (secondary)
        return player->throws == bats;
    return usage_option(player) == (bats == BATS_LEFT ? USAGE_VS_LEFT : USAGE_VS_RIGHT);
}

// Where a source finds its relievers.
enum SOURCE : int {
    SOURCE_PRIMARY,
    SOURCE_SECONDARY,
    SOURCE_ROTATION,  // starters other than the next two, when the club allows it
};

}  // namespace

// A switch hitter is attacked from the side where he is weaker: with 90 against left-handers and
// 110 against right-handers, the answer is left. Equal values, or no batter at all, give right.
int GAME::pitcher_hand_for_batter(const PLAYER* b)
{
    if (!b)
        return THROWS_RIGHT;
    if (b->bats == BATS_LEFT
        || (b->bats == BATS_SWITCH && b->values.offensive_value_vsl < b->values.offensive_value_vsr))
        return THROWS_LEFT;
    return THROWS_RIGHT;
}

// The side here is the one at bat, so a caller choosing a pitcher passes the opponent. The answer
// is the hand wanted by most of the next three batters.
int GAME::pitcher_hand_for_next_batters(int side) const
{
    if (!valid_side(side) || !teams[side])
        return THROWS_RIGHT;
    int left = 0;
    int hand[3] = {};
    for (int i = 0; i < 3; i++) {
        // The modulo wraps from the last spot of the order back to the first.
        const int spot = (order_index[side] + i) % TEAM_LINEUP_SPOTS;
        const PLAYER* player = lineup_player(side, spot);
        hand[i] = player ? pitcher_hand_for_batter(player) : THROWS_RIGHT;
    }
    left = (hand[0] == THROWS_LEFT) + (hand[1] == THROWS_LEFT);
    // The third batter matters only when the first two differ. Left, right, left gives 2 and so
    // left; right, right, left stays at 0.
    if (left == 1)
        left += hand[2] == THROWS_LEFT;
    return left >= 2 ? THROWS_LEFT : THROWS_RIGHT;
}

int GAME::batter_bats() const
{
    return batter ? batter->bats : 0;
}

// The tests run from most to least urgent and the first that holds decides. A one-run lead gives a
// long man in the third, a middle man in the sixth and at least a setup man in the eighth.
int GAME::reliever_role_for_situation(int side) const
{
    const int inning = inning_of(*this);
    const int lead = lead_of(*this, side);
    // Any extra inning calls for the closer, whatever the score. In the ninth a level score does
    // so only for side 0, the visitors.
    if (inning > 9 || (inning > 8 && (is_save_situation(side, 3) || (side == 0 && lead == 0)))
        || closer_situation(side, false))
        return STAFF_ROLE_CLOSER;
    if (inning > 7 && (is_close_game(3) || lead > 0))
        return STAFF_ROLE_SETUP;
    // From the eighth on, a side in front has already been answered above, so the seven-run test
    // matters only in innings five to seven or when this side is not ahead.
    if (inning < 5 || leads_by_at_least(7))
        return STAFF_ROLE_LONG;
    return STAFF_ROLE_MIDDLE;
}

// Succeeds only by setting chosen_substitute and the matchup mark; every false return leaves both
// untouched. It needs the league's reliever strategy to be 2 and a batter who is not a switch
// hitter.
bool GAME::find_platoon_specialist(int side)
{
    if (!valid_side(side) || !teams[side] || !league || league->strategy_relievers != 2 || !batter)
        return false;
    const int inning = inning_of(*this);
    // From the seventh on, with the score level or within one run more than the runners on base:
    // with two on, a margin of 3 still counts.
    if (inning <= 6 || !(lead_of(*this, side) == 0 || is_close_game(count_runners_on_base() + 1)))
        return false;
    const int bats = batter->bats;
    if (bats != BATS_LEFT && bats != BATS_RIGHT)
        return false;
    const TEAM* team = teams[side];
    PLAYER* best = nullptr;
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* player = roster_player(team, i);
        if (!is_reliever(team, player) || !fit(player))
            continue;
        const bool candidate = (primary_role(player) == STAFF_ROLE_SPECIALIST && specialist_for(player, bats, false))
                               || (secondary_role_of(player) == STAFF_ROLE_SPECIALIST && specialist_for(player, bats, true));
        // The strict comparison keeps the earlier man on the roster when two are equal.
        if (candidate && (!best || pitching_value_against(player, bats) > pitching_value_against(best, bats)))
            best = player;
    }
    if (!best)
        return false;
    const PLAYER* own = side_pitcher[side];
    // A pitcher already in the game with the batter's hand has his value raised by a fifth before
    // the comparison. At 100 he counts as 120, so the specialist has to reach 121 to replace him.
    if (own && own->throws == bats
        && round_mark(1.2 * pitching_value_against(own, bats)) >= pitching_value_against(best, bats))
        return false;
    best->game_block.entered_for_matchup = 1;
    chosen_substitute = best;
    return true;
}

// Unlike choose_reliever_by_role, this returns a man only when the moment suits his usage option.
// Null therefore means either that nobody fit has the role or that it is not yet time for him, and
// the caller tries the next role.
PLAYER* GAME::find_reliever_for_role(int side, int role) const
{
    if (!valid_side(side) || !teams[side])
        return nullptr;
    const TEAM* team = teams[side];
    CANDIDATES c;
    bool secondary = false;
    // Men with the role as their secondary one are looked at only when no fit pitcher has it as
    // his primary. The two kinds are not mixed, so the secondary flag holds for the whole list.
    for (int pass = 0; pass < 2 && c.count == 0; pass++) {
        secondary = pass == 1;
        for (int32_t i = 0; i < team->game_roster_list.count; i++) {
            PLAYER* player = roster_player(team, i);
            if (is_reliever(team, player) && fit(player)
                && (secondary ? secondary_role_of(player) : primary_role(player)) == role)
                c.add(player);
        }
    }
    if (c.count == 0)
        return nullptr;
    sort_by_role(c);
    const int inning = inning_of(*this);
    const int lead = lead_of(*this, side);
    const int runners = count_runners_on_base();
    const bool save3 = is_save_situation(side, 3);
    for (int i = 0; i < c.count; i++) {
        PLAYER* p = c.list[i];
        const int usage = usage_option(p);
        bool fits = false;
        switch (role) {
        // Usage 0 waits for a save situation from the eighth, usage 2 for one from the ninth.
        // Usage 1 also wants trouble in the eighth or later: a runner on with an out already made,
        // or two runners with nobody out.
        case STAFF_ROLE_CLOSER:
            fits = (usage == 0 && inning > 7 && save3)
                   || (usage == 1 && inning > 7 && save3 && runners > 0 && (outs > 0 || runners >= 2))
                   || (usage == 2 && inning > 8 && save3);
            break;
        // Usage 0 may come in from the seventh, the others from the eighth. Usage 2 and secondary
        // stoppers need a lead, but not one of seven runs or more; a close game alone does not
        // bring in usage 2.
        case STAFF_ROLE_STOPPER: {
            const bool score = is_close_game(2) || save3;
            fits = ((usage == 2 || secondary_role_of(p) == STAFF_ROLE_STOPPER) && inning > 7 && lead > 0
                    && !leads_by_at_least(7))
                   || (usage == 1 && inning > 7 && score) || (usage == 0 && inning > 6 && score);
            break;
        }
        // The usage option moves the earliest inning: the sixth for 0, the seventh for 1, the
        // eighth for 2 and for secondary setup men. The score must be within one run or make a
        // save situation.
        case STAFF_ROLE_SETUP: {
            const bool score = is_close_game(1) || save3;
            fits = ((usage == 2 || secondary_role_of(p) == STAFF_ROLE_SETUP) && inning > 7 && score)
                   || (usage == 1 && inning > 6 && score) || (usage == 0 && inning >= 6 && score);
            break;
        }
        case STAFF_ROLE_SPECIALIST: {
            // None of this depends on the candidate, so the search ends at once instead of trying
            // the others.
            if (game_type_of(*this) == GAME_TYPE_SPRING_TRAINING || inning <= 5 || !pitcher || !batter
                || !(save3 || lead == 0 || is_close_game(runners + 2)))
                return nullptr;
            const int bats = batter->bats;
            // A specialist is worth a change only if the pitcher now in the game throws with the
            // hand opposite to the batter's side. A switch hitter matches neither branch, so
            // nobody fits.
            if (bats == BATS_LEFT && pitcher->throws == THROWS_RIGHT)
                fits = specialist_for(p, BATS_LEFT, secondary);
            else if (bats == BATS_RIGHT && pitcher->throws == THROWS_LEFT)
                fits = specialist_for(p, BATS_RIGHT, secondary);
            break;
        }
        // Other roles have no condition of their own, so the first man in role order is taken.
        default:
            fits = true;
            break;
        }
        if (fits)
            return p;
    }
    return nullptr;
}

// Tries the roles whose moment may have come, most important first, and leaves the rest to
// choose_reliever_by_role, which ignores those moments. The order matters because the first hit
// wins.
PLAYER* GAME::choose_reliever(int side)
{
    if (!valid_side(side) || !teams[side])
        return nullptr;
    PLAYER* p = find_reliever_for_role(side, STAFF_ROLE_CLOSER);
    if (!p)
        p = find_reliever_for_role(side, STAFF_ROLE_STOPPER);
    if (p) {
        // A stopper found here gets the same mark as a closer.
        p->game_block.entered_as_closer = 1;
        return p;
    }
    const int role = reliever_role_for_situation(side);
    // When the situation calls for a closer but none fitted his usage option, specialists and
    // setup men are passed over here. The role search below starts with the closer again, this
    // time without asking for his moment.
    if (role != STAFF_ROLE_CLOSER) {
        if ((p = find_reliever_for_role(side, STAFF_ROLE_SPECIALIST))) {
            p->game_block.entered_for_matchup = 1;
            return p;
        }
        if ((p = find_reliever_for_role(side, STAFF_ROLE_SETUP)))
            return p;
    }
    return choose_reliever_by_role(side, role);
}

// Works in two stages. First it collects fit men of the role, stepping down a chain of roles until
// the list is no longer empty; then it ranks the list by score, inning, hand and readiness. Some
// cases return a man directly and skip the ranking.
PLAYER* GAME::choose_reliever_by_role(int side, int role) const
{
    if (!valid_side(side) || !teams[side])
        return nullptr;
    TEAM* team = teams[side];
    const int32_t count = team->game_roster_list.count;
    const int inning = inning_of(*this);
    const int lead = lead_of(*this, side);
    CANDIDATES c;
    CANDIDATES preferred;
    bool by_readiness = false;

    // Adds the fit pitchers of one source. The wanted role counts for the primary and secondary
    // sources only; for the rotation it is ignored, which is why some calls pass 0.
    auto collect = [&](int source, int wanted) {
        int32_t probable[2] = {};
        if (source == SOURCE_ROTATION) {
            if (!team->allow_sp_in_relief)
                return;
            // The next two turns of the rotation stay rested for their starts.
            const int size = std::clamp<int>(team->rotation_size, 1, ROTATION_SLOTS);
            // Slots count from 1 while the array counts from 0. With five slots and the fifth man
            // next, the protected pair is entries 4 and 5 % 5 = 0, so the rotation wraps to its
            // first man.
            const int next = std::clamp<int>(team->next_starter_slot, 1, size);
            probable[0] = team->pitching_slots[next - 1];
            probable[1] = team->pitching_slots[next % size];
        }
        for (int32_t i = 0; i < count; i++) {
            PLAYER* player = roster_player(team, i);
            if (!player || player->position != POSITION_PITCHER || !fit(player))
                continue;
            if (source == SOURCE_ROTATION) {
                if (in_rotation(team, player) && player->id != probable[0] && player->id != probable[1])
                    c.add(player);
                continue;
            }
            if (!is_reliever(team, player))
                continue;
            if ((source == SOURCE_PRIMARY ? primary_role(player) : secondary_role_of(player)) == wanted)
                c.add(player);
        }
    };
    // The first closer on the roster who is rested as well as fit. The long and middle cases use
    // him late in a game with a lead of five or more, to give him work.
    auto rested_closer = [&]() -> PLAYER* {
        for (int32_t i = 0; i < count; i++) {
            PLAYER* player = roster_player(team, i);
            if (is_reliever(team, player) && fit(player) && primary_role(player) == STAFF_ROLE_CLOSER && rested(player))
                return player;
        }
        return nullptr;
    };

    // Each pass sets the next role before leaving the switch. The longest way down is closer,
    // stopper, setup, middle, long, emergency starter, last resort: seven passes, within the bound
    // of ten. A new link that led back up the chain would be stopped only by that bound.
    for (int guard = 0; guard < 10 && c.count == 0; guard++) {
        switch (role) {
        case STAFF_ROLE_CLOSER:
        case STAFF_ROLE_STOPPER:
        case STAFF_ROLE_SPECIALIST:
            collect(SOURCE_PRIMARY, role);
            if (c.count == 0)
                collect(SOURCE_SECONDARY, role);
            if (c.count == 0 && role != STAFF_ROLE_SPECIALIST)
                collect(SOURCE_ROTATION, role);
            // A specialist skips setup, middle and long men and goes straight to the emergency
            // starters.
            role = role == STAFF_ROLE_CLOSER     ? STAFF_ROLE_STOPPER
                   : role == STAFF_ROLE_STOPPER ? STAFF_ROLE_SETUP
                                                : STAFF_ROLE_EMERGENCY_STARTER;
            break;
        case STAFF_ROLE_LONG:
            if (inning >= 9 && lead >= 5)
                if (PLAYER* closer = rested_closer())
                    return closer;
            collect(SOURCE_PRIMARY, STAFF_ROLE_LONG);
            if (c.count == 0)
                collect(SOURCE_SECONDARY, STAFF_ROLE_LONG);
            if (c.count == 0)
                collect(SOURCE_PRIMARY, STAFF_ROLE_MIDDLE);
            if (c.count == 0)
                collect(SOURCE_ROTATION, 0);
            role = STAFF_ROLE_EMERGENCY_STARTER;
            break;
        case STAFF_ROLE_MIDDLE:
            if (lead > 4 && inning > 8)
                if (PLAYER* closer = rested_closer())
                    return closer;
            // Only middle men with usage 1 or 2 are taken at first, and those with 2 also go on
            // the preferred list for the ranking below. Usage 0 has to wait for the plain search
            // of the role.
            for (int32_t i = 0; i < count; i++) {
                PLAYER* player = roster_player(team, i);
                if (is_reliever(team, player) && fit(player) && primary_role(player) == STAFF_ROLE_MIDDLE
                    && usage_option(player) > 0) {
                    c.add(player);
                    if (usage_option(player) == 2)
                        preferred.add(player);
                }
            }
            // In a close game a setup man fills in if his usage option matches the inning exactly:
            // 0 in the sixth, 1 in the seventh, 2 in the eighth.
            if (c.count == 0 && is_close_game(3))
                for (int32_t i = 0; i < count; i++) {
                    PLAYER* player = roster_player(team, i);
                    if (is_reliever(team, player) && fit(player) && primary_role(player) == STAFF_ROLE_SETUP
                        && usage_option(player) == inning - 6)
                        c.add(player);
                }
            if (c.count == 0)
                collect(SOURCE_PRIMARY, STAFF_ROLE_MIDDLE);
            if (c.count == 0)
                collect(SOURCE_SECONDARY, STAFF_ROLE_MIDDLE);
            if (c.count == 0)
                collect(SOURCE_ROTATION, 0);
            // The long case looks for primary middle men itself but does not lead back here, so
            // the two cannot send each other round in a circle.
            role = STAFF_ROLE_LONG;
            break;
        case STAFF_ROLE_SETUP:
            collect(SOURCE_PRIMARY, STAFF_ROLE_SETUP);
            if (c.count == 0)
                collect(SOURCE_SECONDARY, STAFF_ROLE_SETUP);
            role = STAFF_ROLE_MIDDLE;
            break;
        case STAFF_ROLE_EMERGENCY_STARTER:
            collect(SOURCE_PRIMARY, STAFF_ROLE_EMERGENCY_STARTER);
            if (c.count == 0)
                collect(SOURCE_SECONDARY, STAFF_ROLE_EMERGENCY_STARTER);
            role = STAFF_ROLE_ROTATION;
            break;
        default: {
            // The last resorts: any lesser reliever, then a tired one, then
            // any arm at all, a starter on a coin flip, and anyone healthy.
            for (int pass = 0; pass < 3 && c.count == 0; pass++) {
                // Each pass drops a condition. The first wants a fit man below the stopper who is
                // no specialist, the second gives up both fitness and the specialist rule, and the
                // third takes any role. All three still ask player_is_available.
                for (int32_t i = 0; i < count; i++) {
                    PLAYER* player = roster_player(team, i);
                    if (!is_reliever(team, player) || !player_is_available(player, false))
                        continue;
                    const int r = primary_role(player);
                    if (pass == 0 && fit(player) && r < STAFF_ROLE_STOPPER && r != STAFF_ROLE_SPECIALIST)
                        c.add(player);
                    else if (pass == 1 && r < STAFF_ROLE_STOPPER)
                        c.add(player);
                    else if (pass == 2)
                        c.add(player);
                }
                // Set when the search had to go as far as the third pass. The ranking then goes by
                // readiness, even in a close game where it would otherwise take the best pitcher.
                by_readiness = pass == 2;
            }
            // The coin is tossed only when the list is still empty, so a normal choice draws no
            // random number here. Moving the toss in front of the test would shift the results of
            // a seeded game.
            if (c.count == 0 && rand_coin_flip()) {
                const int slot = team->next_starter_slot;
                PLAYER* next = slot >= 1 && slot <= ROTATION_SLOTS ? side_player(team, team->pitching_slots[slot - 1])
                                                                   : nullptr;
                if (next && !next->game_block.game_has_played && !must_leave(next))
                    return next;
            }
            // The position is not checked, so this may return a position player. Having played,
            // having to leave or standing in the lineup rules a man out.
            if (c.count == 0)
                for (int32_t i = 0; i < count; i++) {
                    PLAYER* player = roster_player(team, i);
                    if (player && !player->deleted && !player->game_block.game_has_played && !must_leave(player)
                        && !team->is_in_game_lineup(player->id))
                        return player;
                }
            // Ends the search even if nothing was found; the empty list then gives null below.
            guard = 10;
            break;
        }
        }
    }
    if (c.count == 0)
        return nullptr;
    if (c.count == 1)
        return c.list[0];

    const int runners = count_runners_on_base();
    const int margin = get_run_deficit(side);
    const bool batter_left = batter && batter->bats == BATS_LEFT;
    // Late in a game within two runs more than the runners on base, either way, a left-handed
    // batter brings the best left-hander of the list. With two on, that is a margin of up to four.
    // This comes before the preferred list is considered.
    if (margin >= -(runners + 2) && margin <= runners + 2 && inning >= 7 && batter_left) {
        PLAYER* best = nullptr;
        for (int i = 0; i < c.count; i++)
            if (c.list[i]->throws == THROWS_LEFT
                && (!best || c.list[i]->values.pitching_value_vsl > best->values.pitching_value_vsl))
                best = c.list[i];
        if (best)
            return best;
    }
    // The coming batters belong to the other side. The hand they call for is turned into the
    // batting side that pitchers are rated against: left-hander wanted, so compare values against
    // left-handed batters.
    const int hand = pitcher_hand_for_next_batters(1 - side) == THROWS_LEFT ? BATS_LEFT : BATS_RIGHT;
    // The preferred list counts only in a close game from the sixth on. In other cases the whole
    // list is sorted, and the score decides what kind of pitcher to spend.
    if (!is_close_game(3) || inning < 6 || preferred.count == 0) {
        sort_by_value(c, hand);
        if (is_close_game(3) && !by_readiness)
            return c.list[0];
        // With the game decided by seven runs, the weakest arm is used, unless the bases are full;
        // then the four-run rule below applies and the pick is random.
        if (leads_by_at_least(7) && runners < 3) {
            PLAYER* weakest = c.list[0];
            for (int i = 1; i < c.count; i++)
                if (c.list[i]->values.pitching_value < weakest->values.pitching_value)
                    weakest = c.list[i];
            return weakest;
        }
        if (leads_by_at_least(4))
            return c.list[random_1_to_n(c.count) - 1];
        // The list is already sorted by value and the comparison is strict, so of two equally
        // ready men the better one comes in.
        PLAYER* readiest = c.list[0];
        for (int i = 1; i < c.count; i++)
            if (c.list[i]->game_block.game_readiness > readiest->game_block.game_readiness)
                readiest = c.list[i];
        return readiest;
    }
    sort_by_value(preferred, hand);
    // The preferred list is sorted, so the first left-hander found is also the best of them
    // against the coming batters.
    if (batter_left)
        for (int i = 0; i < preferred.count; i++)
            if (preferred.list[i]->throws == THROWS_LEFT)
                return preferred.list[i];
    return preferred.list[0];
}

// Looks for a reliever who suits the batter better than the pitcher now in the game. Null means
// that nobody does, and also that there is no batter or no team.
PLAYER* GAME::choose_matchup_reliever(int side) const
{
    if (!valid_side(side) || !teams[side] || !batter)
        return nullptr;
    const TEAM* team = teams[side];
    const int inning = inning_of(*this);
    CANDIDATES c;
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* player = roster_player(team, i);
        // A closer is held back until the ninth; all other roles may come in for a matchup in any
        // inning.
        if (is_reliever(team, player) && fit(player) && (primary_role(player) != STAFF_ROLE_CLOSER || inning >= 9))
            c.add(player);
    }
    const int hand = pitcher_hand_for_batter(batter);
    const int bats = hand == THROWS_LEFT ? BATS_LEFT : BATS_RIGHT;
    const int32_t* cell = situation_cell(*this, side);
    // Settings run -5..5; a damaged one is read at its nearest end.
    const int lr = std::clamp<int32_t>((cell ? cell : NEUTRAL_CELL)[STRATEGY_LR_MATCHUP], -5, 5);
    // The value against the batter's side plus a bonus for the wanted hand. At a neutral setting
    // the bonus is 130, or 180 for a left-hander; at 5 it is 230 or 330, and at -5 both are 30, so
    // the setting shrinks the platoon edge without reversing it.
    auto mark = [&](const PLAYER* p) {
        int m = pitching_value_against(p, bats);
        if (p->throws == hand) {
            m += 20 * lr + 130;
            if (hand == THROWS_LEFT)
                m += 10 * lr + 50;
        }
        return m;
    };
    // Without a pitcher in the game the bar is 0, so anyone with a positive mark clears it.
    const int current = side_pitcher[side] ? mark(side_pitcher[side]) : 0;
    sort_by_value(c, bats);
    // The list is ordered by plain value, not by mark, and the first man to beat the current
    // pitcher is taken. A later man may have a higher mark thanks to the hand bonus and still not
    // be chosen.
    for (int i = 0; i < c.count; i++) {
        PLAYER* p = c.list[i];
        const bool specialist = primary_role(p) == STAFF_ROLE_SPECIALIST;
        // A specialist whose throwing hand is not the batter's side is marked 0, so he cannot
        // replace a pitcher with a mark of 0 or more, however good his plain value is.
        const int m = specialist && p->throws != batter->bats ? 0 : mark(p);
        if (m > current) {
            if (specialist && p->throws == hand)
                p->game_block.entered_for_matchup = 1;
            return p;
        }
    }
    return nullptr;
}
