/*
 * Copies a draft's pool once, then answers by player id who is still in it, with left counting
 * down. Removing a player clears only its live mark: players and the sorted orders keep their
 * entries, so code walking them must ask holds about each one. Rankings are looked up by all five
 * key fields together.
 */
#include "model/transactions/draft_kept_pool.h"

#include "model/player/player.h"
#include "platform/ptrarray.h"

DRAFT_KEPT_POOL::DRAFT_KEPT_POOL(const PTRARRAY& pool)
{
    players.reserve(static_cast<size_t>(pool.count));
    for (int32_t i = 0; i < pool.count; ++i)
        if (auto* player = static_cast<PLAYER*>(pool.get(i)))
            players.push_back(player);
    for (const PLAYER* player : players) {
        // A player without a positive id stays in players but is never held or counted.
        if (player->id <= 0)
            continue;
        if (size_t(player->id) >= live.size())
            live.resize(size_t(player->id) + 1, 0);
        // Counts an id once even when the pool lists it twice.
        left += live[size_t(player->id)] == 0;
        live[size_t(player->id)] = 1;
    }
}

bool DRAFT_KEPT_POOL::holds(const PLAYER* player) const
{
    return player && player->id > 0 && size_t(player->id) < live.size() && live[size_t(player->id)] != 0;
}

void DRAFT_KEPT_POOL::remove(const PLAYER* player)
{
    if (holds(player)) {
        live[size_t(player->id)] = 0;
        --left;
    }
}

DRAFT_KEPT_POOL::RANKING* DRAFT_KEPT_POOL::find_ranking(int32_t kind, int32_t need, bool predefined, int32_t filter,
                                                        int32_t league_id)
{
    for (RANKING& ranking : rankings)
        if (ranking.kind == kind && ranking.need == need && ranking.predefined == predefined &&
            ranking.filter == filter && ranking.league_id == league_id)
            return &ranking;
    return nullptr;
}

DRAFT_KEPT_POOL::RANKING* DRAFT_KEPT_POOL::add_ranking(int32_t kind, int32_t need, bool predefined, int32_t filter,
                                                       int32_t league_id)
{
    // Starts with an empty order and head 0, and does not check for an equal key, so call
    // find_ranking first.
    RANKING& ranking = rankings.emplace_back();
    ranking.kind = kind;
    ranking.need = need;
    ranking.predefined = predefined;
    ranking.filter = filter;
    ranking.league_id = league_id;
    return &ranking;
}
