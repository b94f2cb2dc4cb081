/*
 * Edits a league's four player-origin lists, each addressed by its number. Two switches turn that
 * number into the entries and into the random share; an unknown number or a null league gives null
 * there, which callers turn into false, 0.0 or no entry. Adding a nation and setting its share
 * both look it up with find_league_origin first. These edits leave the other nations' shares
 * alone, so the sum can drift from 100 until normalise_league_origins is called.
 */
#include "model/league/league_origins.h"

#include <cmath>
#include <new>

#include "model/league/league.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

// Percent for an added nation whose quality formula gives 0 or less, so that it does not start
// without a share.
constexpr double LEAST_ADDED_SHARE = 0.5;

double* random_share_of(LEAGUE* league, int32_t list)
{
    if (!league)
        return nullptr;
    switch (list) {
    case LEAGUE_ORIGIN_DEFAULT: return &league->origin_default_random;
    case LEAGUE_ORIGIN_DRAFT_POOL: return &league->origin_draft_pool_random;
    case LEAGUE_ORIGIN_INTERNATIONAL: return &league->origin_intl_random;
    case LEAGUE_ORIGIN_ESTABLISHED: return &league->origin_intl_established_random;
    default: return nullptr;
    }
}

}  // namespace

PTRARRAY* league_origin_entries(LEAGUE* league, int32_t list)
{
    if (!league)
        return nullptr;
    switch (list) {
    case LEAGUE_ORIGIN_DEFAULT: return &league->origin_default;
    case LEAGUE_ORIGIN_DRAFT_POOL: return &league->origin_draft_pool;
    case LEAGUE_ORIGIN_INTERNATIONAL: return &league->origin_intl;
    case LEAGUE_ORIGIN_ESTABLISHED: return &league->origin_intl_established;
    default: return nullptr;
    }
}

const PTRARRAY* league_origin_entries(const LEAGUE& league, int32_t list)
{
    return league_origin_entries(const_cast<LEAGUE*>(&league), list);
}

double league_origin_random_share(const LEAGUE& league, int32_t list)
{
    const double* share = random_share_of(const_cast<LEAGUE*>(&league), list);
    return share ? *share : 0.0;
}

PLAYER_ORIGIN* find_league_origin(const LEAGUE& league, int32_t list, int32_t nation_id)
{
    const PTRARRAY* entries = league_origin_entries(league, list);
    for (int32_t i = 0; entries && i < entries->count; ++i)
        if (auto* origin = static_cast<PLAYER_ORIGIN*>(entries->get(i)); origin && origin->nation_id == nation_id)
            return origin;
    return nullptr;
}

bool add_league_origin(const WORLD* world, LEAGUE* league, int32_t list, int32_t nation_id)
{
    PTRARRAY* entries = league_origin_entries(league, list);
    if (!entries || find_league_origin(*league, list, nation_id))
        return false;
    const NATION* nation = world ? world->get_nation(nation_id) : nullptr;
    // Quality 4 gives 5 * 4 - 5 = 15 percent. Quality 1 gives 0 and quality 0 gives -5, and both
    // take the least share below.
    const double share = nation ? 5.0 * nation->baseball_quality - 5.0 : 0.0;
    auto* origin = new (std::nothrow) PLAYER_ORIGIN;
    if (!origin)
        return false;
    origin->nation_id = nation_id;
    origin->percent = share > 0.0 ? share : LEAST_ADDED_SHARE;
    // The list owns the entry only once add succeeds; until then it has to be deleted here.
    if (!entries->add(origin)) {
        delete origin;
        return false;
    }
    return true;
}

bool remove_league_origin(LEAGUE* league, int32_t list, int32_t nation_id)
{
    PTRARRAY* entries = league_origin_entries(league, list);
    bool removed = false;
    for (int32_t i = 0; entries && i < entries->count;) {
        auto* origin = static_cast<PLAYER_ORIGIN*>(entries->get(i));
        if (origin && origin->nation_id == nation_id) {
            entries->remove_at(i);  // the list frees it
            removed = true;
        } else {
            // After a removal i stays where it is, so the entry that now stands at i is tested too
            // and neighbouring duplicates both go.
            ++i;
        }
    }
    return removed;
}

bool set_league_origin_share(LEAGUE* league, int32_t list, int32_t nation_id, double share)
{
    PLAYER_ORIGIN* origin = league ? find_league_origin(*league, list, nation_id) : nullptr;
    // The finite test is needed for NaN, for which share < 0.0 is false. There is no upper limit
    // here: 250 is accepted.
    if (!origin || !std::isfinite(share) || share < 0.0)
        return false;
    origin->percent = share;
    return true;
}

bool set_league_origin_random_share(LEAGUE* league, int32_t list, double share)
{
    double* random = random_share_of(league, list);
    // Above 100 the nations' shares would turn negative when scaled.
    if (!random || !std::isfinite(share) || share < 0.0 || share > 100.0)
        return false;
    *random = share;
    return true;
}

bool normalise_league_origins(LEAGUE* league, int32_t list)
{
    if (!league)
        return false;
    switch (list) {
    case LEAGUE_ORIGIN_DEFAULT: league->rescale_default_origins(); return true;
    case LEAGUE_ORIGIN_DRAFT_POOL: league->rescale_draft_pool_origins(); return true;
    case LEAGUE_ORIGIN_INTERNATIONAL: league->rescale_international_fa_origins(); return true;
    case LEAGUE_ORIGIN_ESTABLISHED: league->rescale_established_fa_origins(); return true;
    default: return false;
    }
}

void reset_league_origins(LEAGUE* league, LEAGUE_ORIGIN_RESET how)
{
    // LEAGUE_NATIONS is the case in which both arguments are false.
    if (league)
        league->set_default_player_origins(how == LEAGUE_ORIGIN_RESET::MODERN_DEFAULTS,
                                           how == LEAGUE_ORIGIN_RESET::TEAM_NATIONS);
}
