#include "model/mail/game_news.h"

#include "model/team/team.h"

GAME_NEWS_OBSERVER game_news_observer = nullptr;

namespace {

void record(const char* composer, int32_t id, int32_t kind)
{
    if (game_news_observer)
        game_news_observer(composer, id, kind);
}

}  // namespace

void compose_league_champion_news(LEAGUE*, TEAM* winner, TEAM*)
{
    record("compose_league_champion_news", winner ? winner->team_id : 0, 0);
}

void compose_association_champion_news(ASSOCIATION*, TEAM* winner, TEAM*)
{
    record("compose_association_champion_news", winner ? winner->team_id : 0, 0);
}
