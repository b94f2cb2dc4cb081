// The computer's draft picks: the team's own draft list first, then the
// position it needs, the value it ranks players by and what it can afford;
// and the loops that let it run a draft, a round or up to the user's pick.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/free_agency_day.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_compare.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_common.h"
#include "model/transactions/draft_kept_pool.h"
#include "platform/game_random.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"

using namespace draft_common;

namespace {

// Turns a draft place into a player through three steps: a position need, a ranking kind, then a
// walk down the eligible pool that stops at a bounded set of candidates. Candidates are gathered
// by their true values and ordered again by what the team's scout sees, so the true order decides
// who is looked at and the scouted one mostly who is taken. Each pick reads and rebuilds the
// team's player_list, so the need is worked out before the kind. The run loops share a kept pool
// and a cache of scouted values over many picks and drop both at the end.
constexpr int32_t COLLECT_LIMIT = 26;
constexpr int32_t NEED_SP = ROLE_STARTER;
constexpr int32_t NEED_MR = ROLE_RELIEVER;
constexpr int32_t NEED_CL = ROLE_CLOSER;

// The position code of the needs: a pitcher by his role.
int32_t code_of(const PLAYER& player)
{
    // A pitcher whose role lies outside the starter to closer range counts as a starter, so a
    // pitcher never returns the plain position 1. The callers use the result as an index into
    // arrays of 14, so a new code has to stay below 14.
    if (player.position == 1)
        return player.role >= NEED_SP && player.role <= NEED_CL ? player.role : NEED_SP;
    return player.position;
}

bool is_pitcher(const PLAYER& player)
{
    return player.position == 1;
}

constexpr int32_t NEED_SP_GRADE = 3;

// Whether the player is of the position a pick needs (0: any): a starter
// need takes a pitcher who grades as a starter in the league too.
bool meets_need(const PLAYER& player, int32_t need, int32_t league_id)
{
    // A relief need accepts any pitcher, whatever his role, while a field position needs an exact
    // match. list_computer_candidates has its own narrower test for relievers and starters, so a
    // change here does not reach the list it builds.
    return need == 0 || code_of(player) == need || ((need == NEED_MR || need == NEED_CL) && is_pitcher(player)) ||
           (need == NEED_SP && player.rate_as_starting_pitcher(league_id, false) >= NEED_SP_GRADE);
}

// The value a ranking kind reads from a value block.
int32_t ranking_value(const PLAYER_VALUES& v, int32_t kind, int32_t need)
{
    // Rests on the pitcher codes being the highest ones: a need at or above the starter code is a
    // pitcher's, and 0 or a field position falls below it.
    const bool pitcher_need = need >= NEED_SP;
    const bool relief_need = need == NEED_MR || need == NEED_CL;
    switch (kind) {
    case 0: return v.overall_value;
    case 1: return v.career_value;
    // Kinds 2 and 3 read a reliever's own values when the need is relief. Kinds 4 to 6 rank by
    // batting, which says nothing about a pitcher, so a pitcher need falls back to the career
    // value there.
    case 2: return relief_need ? v.relief_value_talent : v.talent_value;
    case 3: return pitcher_need ? (relief_need ? v.relief_value : v.pitching_value) : v.career_value;
    case 4: return pitcher_need ? v.career_value : v.offensive_value;
    case 5: return pitcher_need ? v.career_value : v.offensive_value_vsr;
    case 6: return pitcher_need ? v.career_value : v.offensive_value_vsl;
    default: return v.overall_value;
    }
}

// The ranking key of one candidate: the value of the kind, or, for a
// historical league that ranks by predefined draft values, that value with
// the talent value breaking its ties.
int32_t ranking_key(const PLAYER& player, int32_t kind, int32_t need, bool scouted, bool predefined)
{
    // The talent value is 16 bits wide, so adding 32768 moves it to 0 to 65535 and it can never
    // outweigh one step of the draft value. A draft value of 3 with talent 500 gives 3 * 65536 +
    // 33268 = 229876, below the 262144 that a draft value of 4 starts from. This branch ignores
    // the kind, the need and the scouted values.
    if (predefined)
        return static_cast<int32_t>(static_cast<int64_t>(predefined_draft_value(player)) * 65536
                                    + (static_cast<int64_t>(player.values.talent_value) + 32768));
    const bool true_talent = kind == 2;  // the talent kind always reads the true value
    const PLAYER_VALUES& block = scouted && !true_talent ? player.scouted_values : player.values;
    return ranking_value(block, kind, need);
}

// Highest key first through the player lists' sort-value member, whose
// tie-break is the lists' own.
void rank_highest_first(std::vector<PLAYER*>* players, int32_t kind, int32_t need, bool scouted, bool predefined)
{
    // Overwrites sort_value, a scratch member that the pool rankings below use too. A heap that
    // still has players to give would lose its order if this ran on them in between.
    for (PLAYER* player : *players)
        player->sort_value = ranking_key(*player, kind, need, scouted, predefined);
    sort_list(players, compare_players_by_sort_value, 0);
}

// The pool in the order rank_highest_first gives, ranked a player at a time
// as it is read: a pick reads the head of a pool of thousands. The key and
// the id tie-break order every two players, so the head is the one a whole
// sort gives.
class RANKED_POOL {
public:
    RANKED_POOL(std::vector<PLAYER*> players, int32_t kind, int32_t need, bool predefined) : unranked(std::move(players))
    {
        // The keys are the true values, as scouted is false here; scouting every player of the
        // pool is what this ranking spares. They have to stay unchanged for as long as at() may
        // still pop from the heap.
        for (PLAYER* player : unranked)
            player->sort_value = ranking_key(*player, kind, need, false, predefined);
        // The standard heap keeps the greatest element on top. With "sorts after" as its
        // less-than, the greatest is the player who comes first in the order.
        std::make_heap(unranked.begin(), unranked.end(), sorts_after);
    }
    // The player at that place, null past the end.
    PLAYER* at(size_t place)
    {
        // Pops just as many players as the place asks for and keeps them in ranked, so a second
        // walk from 0 reads the stored ones again and continues the heap where the first walk
        // stopped.
        while (ranked.size() <= place && !unranked.empty()) {
            std::pop_heap(unranked.begin(), unranked.end(), sorts_after);
            ranked.push_back(unranked.back());
            unranked.pop_back();
        }
        return place < ranked.size() ? ranked[place] : nullptr;
    }

private:
    static bool sorts_after(const PLAYER* a, const PLAYER* b)
    {
        return compare_players_by_sort_value(a, b, nullptr) > 0;
    }
    std::vector<PLAYER*> unranked;  // a heap, the first in order on top
    std::vector<PLAYER*> ranked;
};

// The same order read from a kept pool's ranking of the key, sorted once
// for the run: the places count only the players still in the pool.
class KEPT_RANKING_VIEW {
public:
    // The ranking of the key (kind, need, predefined) holding only the
    // players of the position a walk needs (filter, in the league): a
    // player of another position never fits that walk, and what the walk
    // asks of a player reads and changes nothing, so leaving him out
    // changes no pick.
    KEPT_RANKING_VIEW(DRAFT_KEPT_POOL& pool, int32_t kind, int32_t need, bool predefined, int32_t filter,
                      int32_t league_id)
        : pool(pool)
    {
        // All five values belong to the key: the first three set the order and the last two set
        // who is in it. A ranking found here was built by an earlier walk of the same run and
        // needs no new sort.
        ranking = pool.find_ranking(kind, need, predefined, filter, league_id);
        if (!ranking) {
            ranking = pool.add_ranking(kind, need, predefined, filter, league_id);
            ranking->order.reserve(pool.count());
            // Players who have already left the pool are not added, but those who leave later stay
            // in the order and are passed over by the holds() checks.
            for (PLAYER* player : pool.players)
                if (pool.holds(player) && meets_need(*player, filter, league_id))
                    ranking->order.push_back(player);
            // The vector itself holds the order from here on, so later picks may overwrite
            // sort_value without disturbing this ranking.
            rank_order(&ranking->order, kind, need, predefined);
        }
        // Once most of the ranking has left the pool, the rest closes up, so
        // that a walk does not pass over ever more drafted players.
        if (ranking->order.size() - ranking->head > 2 * pool.count() + 64) {
            std::vector<PLAYER*>& order = ranking->order;
            order.erase(std::remove_if(order.begin(), order.end(), [&](const PLAYER* p) { return !pool.holds(p); }),
                        order.end());
            ranking->head = 0;
        }
        // Moves head past the drafted players at the front for good, since head lives in the
        // shared ranking. The next view starts there and does not test them again.
        while (ranking->head < ranking->order.size() && !pool.holds(ranking->order[ranking->head]))
            ++ranking->head;
    }
    // The player at that place, null past the end. The places are asked in
    // turn from 0 (a new walk may start at 0 again).
    PLAYER* at(size_t place)
    {
        // Any place other than the next one starts a fresh count from head, which also serves a
        // new walk from 0. A jump to a far place is therefore linear in that place, while steps in
        // turn just move index on.
        if (!walking || place != last_place + 1) {
            walking = true;
            index = ranking->head;
            last_place = 0;
            for (size_t p = 0;; ++p, ++index) {
                while (index < ranking->order.size() && !pool.holds(ranking->order[index]))
                    ++index;
                if (index >= ranking->order.size())
                    return nullptr;
                if (p == place)
                    break;
            }
            last_place = place;
            return ranking->order[index];
        }
        // Moves on at least one entry, then over the players no longer held, so that place n + 1
        // is the next player in the pool and not the next entry of the vector.
        for (++index; index < ranking->order.size() && !pool.holds(ranking->order[index]);)
            ++index;
        if (index >= ranking->order.size())
            return nullptr;
        last_place = place;
        return ranking->order[index];
    }

private:
    // The order the heap gives: every two players ordered by the key, then
    // by id, so one full sort of the pool is that order.
    static void rank_order(std::vector<PLAYER*>* players, int32_t kind, int32_t need, bool predefined)
    {
        for (PLAYER* player : *players)
            player->sort_value = ranking_key(*player, kind, need, false, predefined);
        std::sort(players->begin(), players->end(), [](const PLAYER* a, const PLAYER* b) {
            return compare_players_by_sort_value(a, b, nullptr) < 0;
        });
    }

    DRAFT_KEPT_POOL& pool;
    DRAFT_KEPT_POOL::RANKING* ranking = nullptr;
    size_t index = 0;
    size_t last_place = 0;
    bool walking = false;  // a walk has begun: last_place and index hold
};

// The scouted values of one run of the computer's picks, per scout and
// player: a scout's view of a player does not change between two picks.
struct SCOUTED_CACHE {
    // While false, set_scouted_values neither reads nor stores entries, so a value worked out
    // outside a run is always fresh.
    bool active = false;
    std::unordered_map<uint64_t, PLAYER_VALUES> values;
};
SCOUTED_CACHE scouted_cache;

// Opens the cache for its own lifetime and can be nested. A pick made inside run_picks opens a
// second one, which finds the cache active and leaves it filled; the outermost one clears it.
// Copying is barred, as a copy's destructor could empty the cache while the first is still in use.
class SCOUTED_CACHE_RUN {
public:
    SCOUTED_CACHE_RUN() : outer(scouted_cache.active) { scouted_cache.active = true; }
    ~SCOUTED_CACHE_RUN()
    {
        if (!outer) {
            scouted_cache.active = false;
            scouted_cache.values.clear();
        }
    }
    SCOUTED_CACHE_RUN(const SCOUTED_CACHE_RUN&) = delete;
    SCOUTED_CACHE_RUN& operator=(const SCOUTED_CACHE_RUN&) = delete;

private:
    bool outer;
};

int32_t demand_of(const PLAYER& player, int32_t draft_type)
{
    // The two kinds of draft keep the asking price in different members, so code that compares a
    // demand with money has to read it here or pick the member that matches the draft.
    return draft_type == DRAFT_TYPE_FIRST_YEAR ? player.amateur_value : player.draft_demand;
}

int32_t rounded(double value)
{
    return round_to_int(value);
}

// The late rounds' kinds of the inaugural, expansion and free agent
// drafts.
int32_t late_pick_strategy(int32_t p)
{
    // The argument is the place within the active list being filled, not the round of the draft.
    // Places 16 to 19 and those above 22 use the career value; 20, 21 and 22 each have an even
    // chance of one of the batting kinds.
    if (p <= 15)
        return 0;
    if (p == 20)
        return rand_coin_flip() ? 4 : 1;
    if (p == 21)
        return rand_coin_flip() ? 5 : 1;
    if (p == 22)
        return rand_coin_flip() ? 6 : 1;
    return 1;
}

// A historical inaugural draft weighted by the last real season: a
// candidate who played little then counts for less.
double weighting_factor(PLAYER* player, const LEAGUE& league, int32_t kind)
{
    // The factor stays 1.0 for a player with a full season. Each formula below starts at 0.5 and
    // meets 1.0 at its own limit, so there is no jump there.
    double f = 1.0;
    if (player->get_main_position_in_year(league.season_year) == 1) {
        player->calc_real_pitching_stats_for_year(league.league_id, 0);
        // With a pitching value of 100 or more the limit is 125: 50 innings give 0.5 + 0.004 * 50
        // = 0.7. Below that value the limit is 40: 20 innings give 0.5 + 0.0125 * 20 = 0.75.
        const int32_t q = player->pitching_totals.ip;
        // The starter measure: his pitching value as a starter.
        if (player->values.pitching_value >= 100 && q < 125)
            f = 0.5 + 0.004 * q;
        else if (player->pitching_totals.ip + player->pitching_totals.ipf > 0 && q < 40)
            f = 0.5 + 0.0125 * q;
    } else {
        player->calc_real_batting_stats_for_year(league.league_id, 0);
        const int32_t q = player->batting_totals.pa;
        // 200 plate appearances give 0.5 + 0.00125 * 200 = 0.75. A player with none at all is
        // outside the range and keeps 1.0.
        if (q >= 1 && q <= 399)
            f = 0.5 + 0.00125 * q;
    }
    // For the overall kind, each year above 35 takes off another 0.03, so a player of 38 loses
    // 0.09 from whatever the playing time left him.
    if (kind == 0 && player->age > 35)
        f -= 0.03 * (player->age - 35);
    return f;
}

void weight_scouted_values(PLAYER* player, double f)
{
    // Changes the player's scouted block in place, so it has to follow set_scouted_values and run
    // once for each filling; a second call would weigh him twice. The cache keeps its own copy
    // from before the weighting, so a later pick starts from the plain scouted values.
    PLAYER_VALUES& v = player->scouted_values;
    for (int16_t* value : {&v.overall_value, &v.overall_value_vsl, &v.overall_value_vsr, &v.offensive_value,
                           &v.offensive_value_vsl, &v.offensive_value_vsr, &v.talent_value, &v.career_value})
        *value = static_cast<int16_t>(std::clamp<int32_t>(round_to_int(*value * f), INT16_MIN, INT16_MAX));
}

}  // namespace

namespace draft_common {

void set_scouted_values(PLAYER* player, COACH* scout, bool human)
{
    // Without a scout the team sees the true values, and neither the ratings nor the cache are
    // touched.
    if (scout == nullptr) {
        player->scouted_values = player->values;
        return;
    }
    // The scout's id fills the upper 32 bits and the player's the lower. Both go through uint32_t
    // first, so that a negative id does not spread its sign bits over the other half.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(scout->id)) << 32)
                         | static_cast<uint32_t>(player->id);
    if (scouted_cache.active) {
        auto found = scouted_cache.values.find(key);
        if (found != scouted_cache.values.end()) {
            player->scouted_values = found->second;
            return;
        }
    }
    // For a human team the stored ratings are loaded before calc_values runs. A cache hit returns
    // above and skips both steps.
    if (human)
        load_scouted_ratings(player->id, scout->id);
    player->calc_values(scout, &player->scouted_values);
    if (scouted_cache.active)
        scouted_cache.values.emplace(key, player->scouted_values);
}

PLAYER* take_from_draft_list(TEAM* team, int32_t round, const std::function<bool(PLAYER*)>& in_pool)
{
    std::vector<DRAFT_LIST*> entries;
    // The entries are gathered into a separate vector because the loop below removes some from the
    // team's list, which would shift the places of the rest.
    for (int32_t i = 0; i < team->draft_list.count; ++i)
        if (auto* entry = static_cast<DRAFT_LIST*>(team->draft_list.get(i)); entry && entry->round == round)
            entries.push_back(entry);
    // By round, then slot, lowest first (the entries share the round).
    sort_list(&entries, compare_draft_list_entries, 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        PLAYER* player = current_database ? current_database->get_player(entries[i]->player_id) : nullptr;
        // An entry whose player is gone loses its flag, so it no longer links to those after it,
        // and the next entry gets its turn by itself.
        if (player == nullptr || !in_pool(player)) {
            entries[i]->flag = 0;
            continue;
        }
        // A set flag ties an entry to the one after it, and the chain ends with the first entry
        // whose flag is clear. With flags 1, 1, 0, 0, taking the first player removes the second
        // and third entries and leaves the fourth. The taken player's own entry stays in the list
        // with its flag cleared.
        if (entries[i]->flag) {
            for (size_t k = i + 1; k < entries.size(); ++k) {
                // Read before the entry leaves the list, because the entry is not to be used after
                // its removal.
                const bool linked = entries[k]->flag != 0;
                for (int32_t at = 0; at < team->draft_list.count; ++at)
                    if (team->draft_list.get(at) == entries[k]) {
                        team->draft_list.remove_at(at);
                        break;
                    }
                if (!linked)
                    break;
            }
            entries[i]->flag = 0;
        }
        return player;
    }
    return nullptr;
}

bool ranks_by_predefined_value(const LEAGUE& league, int32_t before_year)
{
    return league.historical_league && league.predefined_draft_value && league.season_year < before_year;
}

bool takes_historical_ids_only(const LEAGUE& league)
{
    return league.historical_league && league.block_fictional_players;
}

int32_t predefined_draft_value(const PLAYER& player)
{
    return player.draft_value_a;
}

}  // namespace draft_common

int32_t DRAFT::get_pick_strategy(int32_t round, const TEAM* team)
{
    if (draft_type == DRAFT_TYPE_FIRST_YEAR)
        return 2;
    if (team == nullptr)
        team = get_current_team();
    const int32_t r = round > 0 ? round : current_round;
    const int32_t limit = active_limit(team ? league_by_id(team->league_id) : draft_league(*this));
    // s counts the full active lists the organisation already fills and p is the place in the next
    // one. With a limit of 25 and 30 players, round 31 gives s = 1 and p = 6. The count comes from
    // player_list as it stands, since nothing here rebuilds it.
    const int32_t s = team ? team->player_list.count / limit : 0;
    const int32_t p = r - s * limit;
    // From the third list on the players are prospects for the depth of the organisation, so the
    // pick goes by talent.
    if (s > 1)
        return 2;
    const LEAGUE* league = team ? league_by_id(team->league_id) : draft_league(*this);
    if (draft_type == DRAFT_TYPE_INAUGURAL && league && league->historical_draft_weighting
        && !league->historical_draft_option) {
        // In a historical league places 1 and 2 rank by career value and place 3 by overall value;
        // in other leagues all three go by overall value.
        if (p <= 3)
            return league->historical_league && p <= 2 ? 1 : 0;
        if (p <= 5)
            return 1;
        if (p <= 14)
            return 0;
        // S is 0 or 1 here (above 1 returned 2).
        return s == 1 ? 1 : late_pick_strategy(p);
    }
    if (p <= 3)
        return 1;
    if (p <= 5)
        return 0;
    if (p <= 7)
        return 1;
    // While the second list is filled, every place from 8 on goes by career value, so the batting
    // kinds of the late places stay with the first list.
    if (s == 1)
        return 1;
    if (p <= 9)
        return 0;
    if (p <= 12)
        return 1;
    return late_pick_strategy(p);
}

int32_t DRAFT::get_position_need(int32_t round, TEAM* team)
{
    if (team == nullptr)
        team = get_current_team();
    const int32_t r = round > 0 ? round : current_round;
    if (team == nullptr)
        return 0;
    const LEAGUE* league = league_by_id(team->league_id);
    if (league == nullptr)
        return 0;
    const int32_t limit = active_limit(league);
    std::vector<int32_t> candidates;
    int32_t counts[14] = {};
    auto count_players = [&](const PTRARRAY& list, int32_t skip) {
        for (int32_t i = skip; i < list.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(list.get(i)))
                ++counts[code_of(*player)];
    };

    if (draft_type == DRAFT_TYPE_FIRST_YEAR) {
        // Early means rounds 2 and 3 and the second half of round 1: with 30 teams, a current_pick
        // above 15. A team then asks for a reliever or a closer one time in five, split evenly,
        // and otherwise takes any position.
        const bool early = r == 2 || r == 3
                           || (r == 1 && current_pick > (common_association(*this)
                                                             ? static_cast<int32_t>(draft_teams(*this).size())
                                                             : league->count_teams(-1))
                                                            / 2);
        if (early) {
            if (rand_1_to_n(5) == 1)
                return rand_coin_flip() ? NEED_MR : NEED_CL;
            return 0;
        }
        if (r < 4)
            return 0;
        // A team with affiliates has places for everyone and asks for no position, except in a
        // historical league before 2012, which goes on to count.
        if (team->has_affiliates() && !(league->historical_league && league->season_year < 2012))
            return 0;
        auto count_pick = [&](const PLAYER& player) {
            // Pitchers are told apart here by their grade in this league and not by their role,
            // and none is counted as a closer. That is why this branch asks for starters and
            // relievers alone.
            if (is_pitcher(player))
                ++counts[player.rate_as_starting_pitcher(league->league_id, false) >= 3 ? NEED_SP : NEED_MR];
            else
                ++counts[code_of(player)];
        };
        for (int32_t id : team->rosters[ROSTER_ALL])
            if (const PLAYER* player = id ? current_database->get_player(id) : nullptr)
                count_pick(*player);
        // Picks not yet signed are counted next to the roster, so that a need the team has just
        // filled is not asked for again in the next round.
        for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i)
            if (const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i)))
                if (const PLAYER* player = current_database->get_player(*id))
                    count_pick(*player);
        const bool dh = league->sub_league_uses_dh(team->sub_league_id);
        if (counts[2] < 2)
            candidates.push_back(2);
        for (int32_t code = 3; code <= 9; ++code)
            if (counts[code] == 0)
                candidates.push_back(code);
        // The comparison includes equality, so with a rotation of 5 a starter is still asked for
        // at a count of 5 and no longer at 6. The reliever test below works the same way.
        if (league->rotation_size >= counts[NEED_SP])
            candidates.push_back(NEED_SP);
        if ((dh ? league->relievers_dh : league->relievers_non_dh) >= counts[NEED_MR])
            candidates.push_back(NEED_MR);
    } else {
        if (r <= 3)
            return 0;
        // Rebuilds player_list, which the division below and get_pick_strategy both read. This is
        // one reason why the callers ask for the need before the kind.
        team->build_organization_list(false);
        const int32_t s = team->player_list.count / limit;
        const int32_t p = r - s * limit;
        // The first place of each new list is left open to the best player of any position.
        if (p == 1)
            return 0;
        bool dh = league->sub_league_uses_dh(team->sub_league_id);
        // Slot s - 1 is the affiliate whose list is being filled; s = 0 is the team itself. The
        // counts below come from that club, so a need means a gap on the list the pick is for.
        const TEAM* affiliate = s >= 1 && s <= TEAM_AFFILIATE_SLOTS ? team_by_id(team->affiliates[s - 1]) : nullptr;
        if (s == 0) {
            count_players(team->player_list, 0);
        } else if (affiliate) {
            for (int32_t id : affiliate->rosters[ROSTER_ALL])
                if (const PLAYER* player = id ? current_database->get_player(id) : nullptr)
                    ++counts[code_of(*player)];
            if (const LEAGUE* affiliate_league = league_by_id(affiliate->league_id))
                dh = affiliate_league->sub_league_uses_dh(affiliate->sub_league_id);
        } else if (team->has_affiliates()) {
            // No affiliate is found for this slot, so the players beyond the first s full lists
            // stand for the list being filled.
            count_players(team->player_list, s * limit);
        } else {
            for (int32_t id : team->rosters[ROSTER_ALL]) {
                const PLAYER* player = id ? current_database->get_player(id) : nullptr;
                // Without affiliates the further list consists of the players who are neither
                // active nor on the 60-day list.
                if (player && !player->is_active && !player->is_on_dl60)
                    ++counts[code_of(*player)];
            }
        }
        // w is the number of position players so far, and the rules below use it to keep pitchers
        // and position players in step.
        int32_t w = 0;
        for (int32_t code = 2; code <= 10; ++code)
            w += counts[code];
        // One reliever is counted as the closer, so a closer is asked for only when there is no
        // reliever either, and the reliever count drops by one.
        if (counts[NEED_CL] == 0 && counts[NEED_MR] >= 1) {
            --counts[NEED_MR];
            ++counts[NEED_CL];
        }
        const int32_t starters = counts[NEED_SP];
        // Keeps about one starter for two position players until there are three. With 1 starter
        // and 2 position players a starter is asked for three times in four; with 3 position
        // players it is certain, as the second test catches what the roll let through.
        if (s == 0 && starters < 3) {
            if (w >= 2 * starters && rand_1_to_n(4) <= 3)
                return NEED_SP;
            if (w > 2 && w > 2 * starters)
                return NEED_SP;
        }
        // j is the number of relievers wanted beside the closer. Without the designated hitter and
        // with strategy_relievers at -1, a strategy_stamina of 0 gives 3 + 1 - 2 = 2.
        int32_t j = 3 + (dh ? 0 : 1) + (league->strategy_stamina < 0 ? 1 : 0);
        if (league->strategy_relievers == 0)
            j -= 1;
        else if (league->strategy_relievers == -1)
            j -= 2;
        else if (league->strategy_relievers == -2)
            j -= 3;
        // A second player for position 2 is asked for from place 18 on; the other field positions
        // are content with one.
        if (counts[2] == 0 || (counts[2] == 1 && p >= 18))
            candidates.push_back(2);
        for (int32_t code = 3; code <= 9; ++code)
            if (counts[code] == 0)
                candidates.push_back(code);
        if (starters < league->rotation_size)
            candidates.push_back(NEED_SP);
        if (counts[NEED_MR] < j && w > 4)
            candidates.push_back(NEED_MR);
        if (counts[NEED_CL] == 0)
            candidates.push_back(NEED_CL);
    }
    if (candidates.empty())
        return 0;
    // Each open position has the same chance. The roll is 1 to the size of the list, so 1 is taken
    // off for the index, and the empty list has already returned.
    return candidates[static_cast<size_t>(rand_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
}

bool DRAFT::can_afford_player(const PLAYER* player, bool strict) const
{
    // A new cache for each call, so a single question never sees figures from before the last
    // pick. choose_player shares one cache over all its candidates instead.
    AFFORD_CACHE cache;
    return can_afford_for(get_current_team(), player, strict, &cache);
}

bool DRAFT::can_afford_for(TEAM* team, const PLAYER* player, bool strict, AFFORD_CACHE* cache) const
{
    if (team == nullptr || player == nullptr)
        return false;
    const int32_t demand = demand_of(*player, draft_type);
    // A player who asks for nothing passes before any budget is looked at, even in a league with a
    // fixed budget.
    if (demand == 0)
        return true;
    const LEAGUE* league = league_by_id(team->league_id);
    if (league == nullptr)
        return true;
    if (draft_type == DRAFT_TYPE_INAUGURAL && league->fixed_budget_draft) {
        const int64_t budget = team->fixed_draft_budget;
        // Once some of the budget is spent, a strict check lets no single player take more than a
        // quarter of what the team has: with 8 million, a demand above 2 million is refused.
        if (strict && budget < league->team_draft_budget && budget / 4.0 < demand)
            return false;
        // INT64_MIN marks a figure not worked out yet. The sum depends on the team and its
        // players, so one cache serves one team during one pick. Filling it rebuilds the team's
        // player_list, although the method is const.
        if (cache->organisation_demand == INT64_MIN) {
            team->build_organization_list(false);
            cache->organisation_count = team->player_list.count;
            cache->organisation_demand = 0;
            for (int32_t i = 0; i < team->player_list.count; ++i)
                if (const auto* each = static_cast<const PLAYER*>(team->player_list.get(i)))
                    cache->organisation_demand += each->draft_demand;
        }
        const int32_t k = cache->organisation_count;
        const int64_t sum = demand + cache->organisation_demand;
        if (budget < sum)
            return false;
        if (!strict)
            return true;
        // Limits what the first signings may use up together. With a budget of 100 million, 2
        // players who hold 45 and a demand of 20, the sum of 65 is above the 60 allowed and he is
        // refused. A share of 0.0 means no such limit, which holds for no players and for 5 or
        // more.
        const double share = k == 1 ? 0.5 : k == 2 ? 0.6 : k == 3 ? 0.7 : k == 4 ? 0.75 : 0.0;
        if (share > 0.0 && sum > rounded(budget * share))
            return false;
        if (demand > static_cast<int64_t>(league->rules_player_salary[4])) {
            // A single large demand may take up to 80 percent of the budget with fewer than 7
            // players, and the limit rises in steps until it ends at 20.
            const double cap = k < 7 ? 0.8 : k < 10 ? 0.85 : k < 15 ? 0.9 : k < 20 ? 0.95 : 0.0;
            if (cap > 0.0 && demand > rounded(budget * cap))
                return false;
        }
        return true;
    }
    if (draft_type == DRAFT_TYPE_FIRST_YEAR && league->rules_financials && league->advanced_draftee_signing) {
        const int32_t market = team->finances.market;
        if (player->is_draft_exempt() && strict) {
            if (market < 6)
                return false;
            // The roll gives 4 to 6, so the answer is no up to round 4, yes one time in three in
            // round 5, two in three in round 6, and always from round 7. Each question rolls anew.
            return rand_1_to_n(3) + 3 < current_round;
        }
        const int64_t baseline = league->slot_bonus_baseline;
        // A demand up to a fifth of the baseline is accepted without a look at the team's money.
        if (demand > baseline / 5) {
            int64_t* spare = &cache->spare;
            if (*spare == INT64_MIN) {
                *spare = static_cast<int64_t>(team->finances.cash) + team->compute_free_budget();
                // What the unsigned picks ask for is taken off as if it were already spent, so
                // that several costly picks do not each count on the same money.
                for (int32_t i = 0; i < team->unsigned_draft_picks.count; ++i)
                    if (const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(i)))
                        if (const PLAYER* waiting = current_database->get_player(*id))
                            *spare -= waiting->amateur_value;
            }
            // A team that can cover the demand passes; the limits below apply only to one that
            // cannot.
            if (*spare - demand < 0) {
                static const double factors[] = {1.5, 2.0, 2.5, 3.0, 4.0};
                // The factors rise with m, so the first one whose market test holds is the
                // strictest and decides. A market of 3 first passes at m = 2 and refuses demands
                // above 2.5 times the baseline; a market of 6 or more passes none and has no limit
                // here.
                for (int32_t m = 0; m < 5; ++m)
                    if (market < m + 2 && demand > factors[m] * static_cast<double>(baseline))
                        return false;
                if (market < 4) {
                    if (cache->bonus == INT64_MIN)
                        cache->bonus = get_current_pick_bonus();
                    if (demand > 1.2 * static_cast<double>(cache->bonus))
                        return false;
                }
            }
        }
    }
    return true;
}

void DRAFT::list_computer_candidates(TEAM* team, int32_t position, int32_t kind, int32_t round, PTRARRAY* list)
{
    if (list == nullptr)
        return;
    // Emptied before the checks, so a caller that gets nothing back finds an empty list and not
    // the last one.
    list->remove_all();
    if (team == nullptr)
        team = get_current_team();
    if (team == nullptr)
        return;
    const LEAGUE* league = league_by_id(team->league_id);
    if (league == nullptr)
        return;
    const int32_t r = round > 0 ? round : current_round;
    std::vector<PLAYER*> pool;
    for (int32_t i = 0; i < eligible_players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(eligible_players.get(i)))
            pool.push_back(player);
    // Ranked once by the position first asked for. The need may change in the loop, but the
    // players keep this order.
    rank_highest_first(&pool, kind, position, false, ranks_by_predefined_value(*league, 2012));
    for (int32_t need = position;; ) {
        for (PLAYER* player : pool) {
            if (!league->check_foreigner_rules(player->id, team->team_id, draft_type != DRAFT_TYPE_FIRST_YEAR,
                                               draft_type == DRAFT_TYPE_FIRST_YEAR))
                continue;
            // Narrower than meets_need: a relief need takes pitchers with a relief role, and a
            // starter need goes by the role and not by the grade.
            if ((need == NEED_MR || need == NEED_CL) && !(is_pitcher(*player) && player->role >= NEED_MR))
                continue;
            if (need == NEED_SP && !(is_pitcher(*player) && code_of(*player) == NEED_SP))
                continue;
            if (need != 0 && need < NEED_SP && code_of(*player) != need)
                continue;
            list->add(player);
        }
        // Two times in three the later first-year rounds keep pitchers only or position players
        // only. The parity of round plus team id chooses which, so a team changes sides each
        // round: team 7 drops pitchers in round 5 and the others in round 6. If nobody would be
        // left, the full list stands.
        if (draft_type == DRAFT_TYPE_FIRST_YEAR && r >= 4 && list->count > 0 && rand_1_to_n(3) <= 2) {
            const bool drop_pitchers = (r + team->team_id) % 2 == 0;
            PTRARRAY kept;
            for (int32_t i = 0; i < list->count; ++i)
                if (auto* player = static_cast<PLAYER*>(list->get(i)); is_pitcher(*player) != drop_pitchers)
                    kept.add(player);
            if (kept.count > 0) {
                list->remove_all();
                for (int32_t i = 0; i < kept.count; ++i)
                    list->add(kept.get(i));
            }
        }
        if (list->count > 0 || need == 0)
            return;
        // A starter need falls back to closer, then reliever, then any position; a field position
        // goes straight to any. Every path reaches 0, where the loop returns even with an empty
        // list.
        need = need == NEED_CL ? NEED_MR : need == NEED_SP ? NEED_CL : 0;
    }
}

void DRAFT::build_ai_draft_board(TEAM* team, int32_t focus, int32_t strategy, int32_t round, PTRARRAY* list)
{
    if (list == nullptr)
        return;
    list->remove_all();
    if (team == nullptr)
        return;
    const LEAGUE* league = league_by_id(team->league_id);
    if (league == nullptr)
        return;
    PTRARRAY candidates;
    list_computer_candidates(team, focus, strategy, round, &candidates);
    std::vector<PLAYER*> board;
    board.reserve(static_cast<size_t>(candidates.count));
    for (int32_t i = 0; i < candidates.count; ++i)
        if (auto* player = static_cast<PLAYER*>(candidates.get(i)))
            board.push_back(player);
    candidates.remove_all();
    // The director's eyes, as the computer's pick sees through its scout's.
    SCOUTED_CACHE_RUN run;
    // Without a director the pointer stays null, and set_scouted_values then shows the true
    // values.
    const int32_t director_id = team->get_scouting_director();
    COACH* director = director_id > 0 && current_database ? current_database->get_coach(director_id) : nullptr;
    for (PLAYER* player : board)
        set_scouted_values(player, director, team->human_team != 0);
    // Comes after the scouted values are set, since it scales them in place, and before the
    // ranking that reads them.
    if (draft_type == DRAFT_TYPE_INAUGURAL && league->historical_league && league->historical_draft_weighting)
        for (PLAYER* player : board)
            weight_scouted_values(player, weighting_factor(player, *league, strategy));
    // The list above used the predefined values up to 2011, this ranking up to 2008. In seasons
    // 2009 to 2011 the board is therefore ordered by the kind and the scouted values instead.
    rank_highest_first(&board, strategy, focus, true, ranks_by_predefined_value(*league, 2009));
    for (PLAYER* player : board)
        list->add(player);
}

PLAYER* DRAFT::choose_player(int32_t position, int32_t kind, int32_t round)
{
    TEAM* team = get_current_team();
    if (team == nullptr)
        return nullptr;
    const LEAGUE* league = league_by_id(team->league_id);
    if (league == nullptr)
        return nullptr;
    const int32_t r = round > 0 ? round : current_round;
    const int32_t limit = active_limit(league);
    const bool early_other = draft_type != DRAFT_TYPE_FIRST_YEAR && r < 4;
    // In the first three rounds get_position_need returns before it rebuilds the list, so it is
    // rebuilt here for the held positions below.
    if (early_other)
        team->build_organization_list(false);
    COACH* scout = nullptr;
    if (current_database)
        scout = current_database->get_coach(team->human_team ? team->general_manager : team->scouts[1]);
    // A human team looks through its general manager and a computer team through scouts[1]; the
    // flag also decides whether stored ratings are loaded.
    const bool human = team->human_team != 0;

    const bool predefined = ranks_by_predefined_value(*league, 2012);
    std::optional<KEPT_RANKING_VIEW> kept;
    std::optional<RANKED_POOL> ranked;
    // Without a kept pool, as for a single pick or a suggestion, one heap over the eligible
    // players serves all walks of this call, and fits() sorts out the positions.
    if (!kept_pool) {
        std::vector<PLAYER*> players;
        players.reserve(static_cast<size_t>(eligible_players.count));
        for (int32_t i = 0; i < eligible_players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(eligible_players.get(i)))
                players.push_back(player);
        ranked.emplace(std::move(players), kind, position, predefined);
    }
    auto pool_at = [&](size_t place) { return kept ? kept->at(place) : ranked->at(place); };
    // A kept pool walks the ranking of the players of the walk's need.
    auto begin_walk = [&](int32_t need) {
        // The ranking follows the position first asked for while the filter follows the current
        // need, so a fallback widens the choice without changing the order. With a kept pool this
        // has to run before pool_at, which has no heap to read then.
        if (kept_pool)
            kept.emplace(*kept_pool, kind, position, predefined, need, league->league_id);
    };

    // The positions the organisation already has, while it is small.
    bool held[14] = {};
    // Keeps the first three rounds from doubling a position while the organisation has at most 10
    // players. It works on need codes, so a second starter is avoided as well.
    const bool avoid_held = early_other && team->player_list.count <= 10;
    if (avoid_held)
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(team->player_list.get(i)))
                held[code_of(*player)] = true;

    const bool first_year = draft_type == DRAFT_TYPE_FIRST_YEAR;
    const bool whole_pool = first_year && r >= 4;
    std::vector<PLAYER*> candidates;
    const bool ids_only = draft_type == DRAFT_TYPE_EXPANSION && takes_historical_ids_only(*league);
    AFFORD_CACHE afford;
    // Money is always checked strictly here, with one cache for the whole call, so the team's sums
    // are worked out once however many candidates are tried.
    auto fits = [&](PLAYER* player, int32_t need, bool with_held) {
        if (!league->check_foreigner_rules(player->id, team->team_id, !first_year, first_year))
            return false;
        if (!can_afford_for(team, player, true, &afford))
            return false;
        if (ids_only && player->historical_id.is_empty())
            return false;
        if (!meets_need(*player, need, league->league_id))
            return false;
        return !(with_held && avoid_held && held[code_of(*player)]);
    };
    auto collect = [&](int32_t need, bool unlimited, bool with_held) {
        candidates.clear();
        begin_walk(need);
        // The walk runs from the highest true value down and scouts those who fit. It stops at 26
        // unless unlimited, so a player the scout overrates is missed if 26 better ones come
        // first.
        for (size_t place = 0; PLAYER* player = pool_at(place); ++place) {
            if (!fits(player, need, with_held))
                continue;
            set_scouted_values(player, scout, human);
            candidates.push_back(player);
            if (!unlimited && static_cast<int32_t>(candidates.size()) >= COLLECT_LIMIT)
                break;
        }
    };
    int32_t need = position;
    for (;;) {
        collect(need, whole_pool, true);
        // The same split by pitchers and parity as in list_computer_candidates. Here it can empty
        // the list, and the players are then collected again, this time up to the limit.
        if (whole_pool && !candidates.empty() && rand_1_to_n(3) <= 2) {
            const bool drop_pitchers = (r + team->team_id) % 2 == 0;
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                            [&](const PLAYER* p) { return is_pitcher(*p) == drop_pitchers; }),
                             candidates.end());
            if (candidates.empty())
                collect(need, false, true);
        }
        if (!candidates.empty())
            break;
        // Nobody fits even without a position, so there is no pick to make; make_computer_pick
        // moves the draft on in that case.
        if (need == 0)
            return nullptr;
        need = need == NEED_CL ? NEED_MR : need == NEED_SP ? NEED_CL : 0;
    }

    if (draft_type == DRAFT_TYPE_INAUGURAL && league->historical_league && league->historical_draft_weighting)
        for (PLAYER* player : candidates)
            weight_scouted_values(player, weighting_factor(player, *league, kind));

    // From the third list on the team prefers youth: with 2 full lists the age limit is 26, with 3
    // it is 24, with 4 it is 23, and 22 beyond. The older ones go only if more than 3 young
    // candidates exist, so the list cannot become empty.
    if (draft_type == DRAFT_TYPE_INAUGURAL && team->player_list.count / limit >= 2 && candidates.size() > 5) {
        const int32_t q = team->player_list.count / limit;
        const int32_t age_limit = q == 2 ? 26 : q == 3 ? 24 : q == 4 ? 23 : 22;
        const auto young = std::count_if(candidates.begin(), candidates.end(),
                                         [&](const PLAYER* p) { return p->age <= age_limit; });
        if (young > 3)
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                            [&](const PLAYER* p) { return p->age > age_limit; }),
                             candidates.end());
    }
    // Orders the candidates by the scouted values, or by the true value for the talent kind. This
    // overwrites sort_value, which the heap relies on, so it has to come after the last walk.
    rank_highest_first(&candidates, kind, position, true, ranks_by_predefined_value(*league, 2009));
    return candidates.front();
}

int32_t DRAFT::suggest_player()
{
    if (get_current_team() == nullptr)
        return 0;
    SCOUTED_CACHE_RUN run;
    // The need comes first because it may rebuild the player_list the kind is read from. Both can
    // roll dice, so two suggestions for the same place may differ. The team's own draft list is
    // not consulted here.
    const int32_t need = get_position_need(0);
    const int32_t kind = get_pick_strategy(0);
    const PLAYER* player = choose_player(need, kind, 0);
    return player ? player->id : 0;
}

void DRAFT::make_computer_pick()
{
    TEAM* team = get_current_team();
    if (team == nullptr)
        return;
    // The player may be passed over by need, money and foreigner rules: an entry of the team's own
    // list is taken as soon as he is in the pool.
    PLAYER* taken = take_from_draft_list(team, current_round, [this](PLAYER* player) { return is_in_pool(player); });
    if (taken) {
        draft_player(taken);
        return;
    }
    SCOUTED_CACHE_RUN run;
    const int32_t need = get_position_need(0);
    const int32_t kind = get_pick_strategy(0);
    if (PLAYER* player = choose_player(need, kind, 0))
        draft_player(player);
    else
        advance_pick();
}

namespace {

// Computer picks while the condition holds and the draft runs. A place
// without a team is moved past, so no loop spins on it; the bound is one
// step for every place the draft can still visit, and some more.
template <typename KEEP_GOING>
void run_picks(DRAFT& draft, KEEP_GOING keep_going, bool step_rounds)
{
    SCOUTED_CACHE_RUN run;
    // No pick revalues a league: a pick's grades against the league's
    // samples search them kept in order instead of walking them all.
    const STEADY_LEAGUE_SAMPLES steady_samples;
    // The pool is kept from here to release_kept_pool below, so the callers build the eligible
    // list first. In between choose_player reads the shared rankings instead of a new heap for
    // each pick.
    draft.keep_pool();
    int32_t round = draft.current_round;
    // 300 picks and 20 compensation picks allow 320 * 2 + 16 = 656 steps, counting both picks and
    // empty places.
    const int32_t bound = (draft.picks.count + draft.compensation_picks.count) * 2 + 16;
    // The condition is asked before each pick, so a run stops with the place that ended it still
    // open.
    for (int32_t step = 0; step < bound && !draft.finished && keep_going(); ++step) {
        if (draft.get_current_team_id() == 0)
            draft.advance_pick();
        else
            draft.make_computer_pick();
        // Moves the bar once for each change of round, not for each pick.
        if (step_rounds && draft.current_round != round) {
            round = draft.current_round;
            step_progress_bar();
        }
    }
    draft.release_kept_pool();
}

}  // namespace

void DRAFT::run_draft_to_end()
{
    build_eligible_player_list();
    // One step for each round change still to come: in round 2 of 5 that is 3. The max keeps the
    // count from going below zero.
    open_progress_bar_dialog("Please wait...", "Drafting", std::max(rounds - current_round, 0), false);
    run_picks(*this, [] { return true; }, true);
    close_progress_bar_dialog();
}

void DRAFT::run_round_to_end()
{
    build_eligible_player_list();
    open_progress_bar_dialog("Please wait...", "Drafting", 1, false);
    // Both values are copied before the run, because the draft changes them as it goes. The flag
    // is compared too, so a supplemental round under the same number also ends the run.
    const int32_t round = current_round;
    const uint8_t supplemental = in_supplemental_round;
    run_picks(*this, [&] { return current_round == round && in_supplemental_round == supplemental; }, false);
    close_progress_bar_dialog();
}

void DRAFT::run_to_user_pick()
{
    build_eligible_player_list();
    open_progress_bar_dialog("Please wait...", "Drafting", 1, false);
    const HUMAN_MANAGER* user = current_database ? current_database->active_human_manager : nullptr;
    const int32_t user_team = user ? user->team_id : 0;
    // Stops with the user's team on the clock and its pick not made. With no active manager, or
    // one without a team, the id is 0 and the run goes on to the end of the draft.
    run_picks(*this, [&] { return user_team == 0 || get_current_team_id() != user_team; }, false);
    close_progress_bar_dialog();
}
