#pragma once
// League news articles and the messages to human managers that the day loop
// and the season steps send.

#include <cstdint>
#include <string>

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class TEAM;
class GAME;

// The human manager who runs the team; null for a computer-run team.
HUMAN_MANAGER* team_human_manager(const DATABASE* database, const TEAM* team);

// "Weekly Team Power Rankings" of the league, from the power points and
// tendency marks its teams were given this week; nothing when the first
// team has no points.
void send_power_rankings_news(LEAGUE* league);
// The league's weekly statistics article ("DUZ Stats: " and its title),
// when its selectors find one.
void send_weekly_stats_news(LEAGUE* league);
// The article's title and text chosen by the league's selectors; false,
// with both left empty, when there is none this week.
bool build_weekly_stats_article(LEAGUE* league, std::string* title, std::string* text);
// The announcement of a league event of that type to the league's human
// managers; types that are not announced send nothing.
void send_league_event_news(LEAGUE* league, int32_t event_type);
// The news of a fresh injury: with a game an injury in it, told by its
// state; without one an illness (only of a kind the injury table holds) or
// an injury away from the game, the cause text telling how it happened.
void send_injury_news(GAME* game, PLAYER* player, TEAM* team, TEAM* opponent, bool illness, const char* cause);
// The news and the trainer's letter to the team's human manager of a
// diagnosis, and of a setback (the injury fields holding the new length).
void send_injury_diagnosis_news(PLAYER* player, TEAM* team);
void send_injury_diagnosis_message(PLAYER* player, TEAM* team);
void send_injury_setback_news(PLAYER* player, TEAM* team);
void send_injury_setback_message(PLAYER* player, TEAM* team);
// The news of a suspension, the suspended player's history line and his
// team's news line: for a failed drug test (with the suspension notice to
// the team's human manager), and for the game's current batter ejected for
// arguing a strike call, or with the pitcher after a brawl.
void send_drug_suspension_news(PLAYER* player, TEAM* team);
void send_ejection_suspension_news(GAME* game);
void send_brawl_suspension_news(GAME* game);
