#include "model/transactions/draft_kept_pool.h"

#include "platform/ptrarray.h"

DRAFT_KEPT_POOL::DRAFT_KEPT_POOL(const PTRARRAY& pool)
{
    players.reserve(static_cast<size_t>(pool.count));
    for (int32_t i = 0; i < pool.count; ++i)
        if (auto* player = static_cast<PLAYER*>(pool.get(i)))
            players.push_back(player);
    live.reserve(players.size());
    live.insert(players.begin(), players.end());
}

DRAFT_KEPT_POOL::RANKING* DRAFT_KEPT_POOL::find_ranking(int32_t kind, int32_t need, bool predefined)
{
    for (RANKING& ranking : rankings)
        if (ranking.kind == kind && ranking.need == need && ranking.predefined == predefined)
            return &ranking;
    return nullptr;
}

DRAFT_KEPT_POOL::RANKING* DRAFT_KEPT_POOL::add_ranking(int32_t kind, int32_t need, bool predefined)
{
    RANKING& ranking = rankings.emplace_back();
    ranking.kind = kind;
    ranking.need = need;
    ranking.predefined = predefined;
    return &ranking;
}
