// A computer club's expansion protection list: fixed shares of the league's
// protected-player count for hitters, starters, relievers and young
// prospects, then the best of the rest.

#include <algorithm>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/expansion_protection.h"
#include "platform/ptrarray.h"

namespace {

// Splits the protected count n into four quotas, then marks players in five greedy passes over one
// candidate array that is sorted again by overall, pitching or talent value as the passes need.
// The passes share the list of picked players, so one already taken is skipped later, and the last
// pass has no quota and fills what the others left open. The outcome lands in each player's
// draft_protected; a club without a human manager also gets draft_page_flag, which makes a second
// run return at once.
struct PROTECTION_SHARES {
    int32_t hitters, starters, relievers, prospects;
};

PROTECTION_SHARES protection_shares(int32_t n)
{
    PROTECTION_SHARES s{};
    s.prospects = n / 4;
    const int32_t rest = n - s.prospects;
    s.hitters = rest / 2;
    const int32_t pitchers = rest - s.hitters;
    s.relievers = pitchers / 2;
    s.starters = pitchers - s.relievers;
    // From 1 upward only n = 1 has no hitter here: the single place falls to the starters. The
    // shares then add up to 2, but the hitters' pass runs first and passes stop at n.
    if (s.hitters == 0)
        s.hitters = 1;
    // With n = 40 the split is 10 prospects, 15 hitters, 8 starters and 7 relievers; the two moves
    // make it 10, 17, 7 and 6, still 40.
    if (s.starters > 4) {
        --s.starters;
        ++s.hitters;
    }
    if (s.relievers > 4) {
        --s.relievers;
        ++s.hitters;
    }
    return s;
}

using PLAYER_VALUE = int32_t (*)(const PLAYER&);

int32_t overall_of(const PLAYER& p) { return p.scouted_values.overall_value; }
int32_t pitching_of(const PLAYER& p) { return p.scouted_values.pitching_value; }
int32_t talent_of(const PLAYER& p) { return p.scouted_values.talent_value; }

// Highest value first; equal values put the higher id first, so the order
// never depends on where the sort started.
int compare_by_value(const void* a, const void* b, void* user)
{
    const PLAYER_VALUE value = *static_cast<PLAYER_VALUE*>(user);
    const auto* x = static_cast<const PLAYER*>(a);
    const auto* y = static_cast<const PLAYER*>(b);
    const int32_t vx = value(*x), vy = value(*y);
    if (vx != vy)
        return vx > vy ? -1 : 1;
    return x->id > y->id ? -1 : (x->id < y->id ? 1 : 0);
}

void sort_by(PTRARRAY& players, PLAYER_VALUE value)
{
    players.sort(compare_by_value, &value);
}

}  // namespace

void TEAM::ai_make_protection_list()
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league || expansion_flag || league->expansion_protected_players == 0 || draft_page_flag)
        return;

    build_organization_list();
    PTRARRAY players(player_list.count + 1);
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p)
            continue;
        // Cleared before the exemption test, so an exempt player also loses a mark left by an
        // earlier list.
        p->draft_protected = 0;
        // A player the new clubs cannot take anyway needs no place.
        if (is_auto_protected(*p, *league))
            continue;
        players.add(p);
    }
    // The sorts below read scouted_values, so this has to come before the first of them.
    update_scouted_ratings_for_players(human_team ? general_manager : manager, &players);

    const int32_t n = league->expansion_protected_players;
    PROTECTION_SHARES shares = protection_shares(n);
    const bool ids_only = league->historical_league && league->block_fictional_players;
    std::vector<PLAYER*> picked;
    auto pickable = [&](const PLAYER* p) {
        return (!ids_only || !p->historical_id.is_empty()) &&
               std::find(picked.begin(), picked.end(), p) == picked.end();
    };
    auto pass = [&](auto wanted) {
        for (int32_t i = 0; i < players.count; ++i) {
            auto* p = static_cast<PLAYER*>(players.get(i));
            if (int32_t(picked.size()) >= n)
                return;
            if (pickable(p) && wanted(*p))
                picked.push_back(p);
        }
    };

    sort_by(players, overall_of);
    // The quota is tested last and counted down inside the condition, so only a player who fits
    // uses up a place. The count lives in shares, outside the lambda, and is spent as the pass
    // runs.
    pass([&](const PLAYER& p) { return p.position > 1 && shares.hitters > 0 && shares.hitters-- > 0; });
    sort_by(players, pitching_of);
    pass([&](const PLAYER& p) { return p.position == 1 && p.role == 11 && shares.starters > 0 && shares.starters-- > 0; });
    pass([&](const PLAYER& p) { return p.position == 1 && p.role > 11 && shares.relievers > 0 && shares.relievers-- > 0; });
    sort_by(players, talent_of);
    pass([&](const PLAYER& p) { return p.age <= 25 && shares.prospects > 0 && shares.prospects-- > 0; });
    sort_by(players, overall_of);
    pass([](const PLAYER&) { return true; });

    for (PLAYER* p : picked)
        p->draft_protected = 1;
    // A human club's list stays open until its manager hands it in.
    if (!human_team)
        draft_page_flag = 1;
}
