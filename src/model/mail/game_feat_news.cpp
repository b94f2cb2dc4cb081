#include "model/mail/game_feat_news.h"

GAME_FEAT_NEWS_OBSERVER game_feat_news_observer = nullptr;

namespace {

void record(const char* composer, PLAYER* player, int32_t kind = 0, int32_t number = 0)
{
    if (game_feat_news_observer && player)
        game_feat_news_observer(composer, player, kind, number);
}

}  // namespace

void compose_perfect_game_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_perfect_game_news", player);
}

void compose_no_hitter_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_no_hitter_news", player);
}

void compose_shutout_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_shutout_news", player);
}

void compose_strikeout_game_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_strikeout_game_news", player);
}

void compose_four_homer_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_four_homer_news", player);
}

void compose_three_homer_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_three_homer_news", player);
}

void compose_cycle_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_cycle_news", player);
}

void compose_big_hitting_game_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_big_hitting_game_news", player);
}

void compose_hitting_streak_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_hitting_streak_news", player);
}

void compose_hitting_streak_ended_news(PLAYER* player, TEAM*, TEAM*, GAME*)
{
    record("compose_hitting_streak_ended_news", player);
}

void compose_career_milestone_news(PLAYER* player, TEAM*, TEAM*, GAME*, int32_t kind, int32_t number)
{
    record("compose_career_milestone_news", player, kind, number);
}
