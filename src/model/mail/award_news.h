#pragma once
// The league news of the honours: the weekly and monthly awards, the season
// awards and titles, the Hall of Fame and the Top 100 prospects list.

#include <cstdint>

class LEAGUE;
class PERSON;
class PTRARRAY;
class PLAYER;
class TEAM;

// Each announces one winner of the sub-league (the index) as league news.
// The hitter, pitcher and rookie news need the winner's team and send
// nothing without one.
void send_hitter_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_pitcher_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_rookie_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
// The defense awards of the sub-league in one item: winners is the caller's
// text of them, one line each.
void send_defense_award_news(const char* winners, LEAGUE* league, int32_t sub_league);
// The weekly and monthly awards ("Minor Awards"): the winner, his current
// team, the league and the sub-league; the winner's season phrase follows
// once his team has played more than 14 games (a week) or 35 (a month).
void send_player_of_week_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_pitcher_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_batter_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_rookie_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
// The season's titles of a player (the team is the one the news names);
// the triple crown's counts the league's triple crowns recorded so far,
// this one included.
void send_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_pitching_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_batting_title_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_400_season_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
// The manager is a coach or a human manager.
void send_manager_award_news(PERSON* manager, TEAM* team, LEAGUE* league, int32_t sub_league);
// The league's news of the player's induction into its Hall of Fame; the
// player's pitching totals are those the caller left (his career's).
void send_hall_of_fame_message(PLAYER* player, LEAGUE* league);
// "Top 100 Prospects List Published": the best prospect and the top 10 of
// the ranked list (PLAYER); nothing for an empty list.
void send_top_prospects_news(PTRARRAY* prospects, LEAGUE* league);

// Watches every award news call (composer name, the winner or null, the
// team or null, the league, the sub-league, the defense text or null); set
// by tests of the callers. Null: nothing is called.
using AWARD_NEWS_OBSERVER = void (*)(const char* composer, PERSON* winner, TEAM* team, LEAGUE* league,
                                     int32_t sub_league, const char* text);
extern AWARD_NEWS_OBSERVER award_news_observer;
