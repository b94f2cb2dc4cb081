#pragma once
// The league news of the season awards and titles.

#include <cstdint>

class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;

// Each announces one winner of the sub-league (the index) as league news.
// The hitter, pitcher and rookie news need the winner's team and send
// nothing without one. Incomplete: the texts come from the text database,
// which is not built yet; until then each call is only handed to the
// observer below.
void send_hitter_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_pitcher_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_rookie_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
// The defense awards of the sub-league in one item: winners is the caller's
// text of them, one line each.
void send_defense_award_news(const char* winners, LEAGUE* league, int32_t sub_league);
// The weekly and monthly awards ("Minor Awards"): the winner, his current
// team, the league and the sub-league. Incomplete like the season awards'.
void send_player_of_week_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_pitcher_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_batter_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_rookie_of_month_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
// The manager is a coach or a human manager.
// The season's titles of a player (the team is the one the news names).
void send_triple_crown_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_pitching_triple_crown_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_batting_title_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_400_season_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void send_manager_award_news(PERSON* manager, TEAM* team, LEAGUE* league, int32_t sub_league);
// The league news of the player's Hall of Fame induction. Incomplete like
// the season awards'.
void send_hall_of_fame_message(PLAYER* player, LEAGUE* league);

// Watches every award news call (composer name, the winner or null, the
// team or null, the league, the sub-league, the defense text or null); set
// by tests. Null: nothing is called.
using AWARD_NEWS_OBSERVER = void (*)(const char* composer, PERSON* winner, TEAM* team, LEAGUE* league,
                                     int32_t sub_league, const char* text);
extern AWARD_NEWS_OBSERVER award_news_observer;
