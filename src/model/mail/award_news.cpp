#include "model/mail/award_news.h"

#include "model/player/player.h"

AWARD_NEWS_OBSERVER award_news_observer = nullptr;

namespace {

void record(const char* composer, PERSON* winner, TEAM* team, LEAGUE* league, int32_t sub_league,
            const char* text)
{
    if (award_news_observer)
        award_news_observer(composer, winner, team, league, sub_league, text);
}

}  // namespace

void send_hitter_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team)
        record("send_hitter_award_news", player, team, league, sub_league, nullptr);
}

void send_pitcher_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team)
        record("send_pitcher_award_news", player, team, league, sub_league, nullptr);
}

void send_rookie_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team)
        record("send_rookie_award_news", player, team, league, sub_league, nullptr);
}

void send_defense_award_news(const char* winners, LEAGUE* league, int32_t sub_league)
{
    record("send_defense_award_news", nullptr, nullptr, league, sub_league, winners);
}

void send_manager_award_news(PERSON* manager, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_manager_award_news", manager, team, league, sub_league, nullptr);
}

void send_triple_crown_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team)
        record("send_triple_crown_message", player, team, league, sub_league, nullptr);
}

void send_pitching_triple_crown_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team)
        record("send_pitching_triple_crown_message", player, team, league, sub_league, nullptr);
}

void send_batting_title_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team)
        record("send_batting_title_message", player, team, league, sub_league, nullptr);
}

void send_400_season_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (team)
        record("send_400_season_message", player, team, league, sub_league, nullptr);
}

void send_player_of_week_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_player_of_week_news", player, team, league, sub_league, nullptr);
}

void send_pitcher_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_pitcher_of_month_news", player, team, league, sub_league, nullptr);
}

void send_batter_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_batter_of_month_news", player, team, league, sub_league, nullptr);
}

void send_rookie_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    record("send_rookie_of_month_news", player, team, league, sub_league, nullptr);
}

void send_hall_of_fame_message(PLAYER* player, LEAGUE* league)
{
    record("send_hall_of_fame_message", player, nullptr, league, 0, nullptr);
}
