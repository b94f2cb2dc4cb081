#pragma once
// League news articles and the messages to human managers that the day loop
// and the season steps send.

#include <cstdint>

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class TEAM;
class GAME;

// The human manager who runs the team; null for a computer-run team.
HUMAN_MANAGER* team_human_manager(const DATABASE* database, const TEAM* team);

// "Weekly Team Power Rankings" of the league.
void send_weekly_power_rankings_article(LEAGUE* league);
// The weekly statistics article of the league.
void send_weekly_stats_article(LEAGUE* league);
// The league news of a league event of that type.
void send_league_event_news(LEAGUE* league, int32_t event_type);
// The news of a serious injury in a game: the player, his club, the other
// club and the game. Incomplete: writes nothing yet.
void compose_game_injury_mail(PLAYER* player, TEAM* club, TEAM* opponent, GAME* game);
// The news of a fresh injury or illness away from a game (game null), the
// cause text telling how it happened (may be empty). Incomplete: writes
// nothing yet.
void send_injury_news(GAME* game, PLAYER* player, TEAM* team, TEAM* opponent, bool illness, const char* cause);
// The news and the manager's message of a diagnosis, and of a setback.
// Incomplete: write nothing yet.
void send_injury_diagnosis_news(PLAYER* player, TEAM* team);
void send_injury_diagnosis_message(PLAYER* player, TEAM* team);
void send_injury_setback_news(PLAYER* player, TEAM* team);
void send_injury_setback_message(PLAYER* player, TEAM* team);
// The news of a suspension for a failed drug test. Incomplete: writes
// nothing yet.
void send_drug_suspension_news(PLAYER* player, TEAM* team);
