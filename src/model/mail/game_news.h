#pragma once
// The league news a finished game writes: titles won.

#include <cstdint>

class ASSOCIATION;
class GAME;
class LEAGUE;
class PLAYER;
class TEAM;

// Least version: the texts come from the text database, which is not built
// yet; until then each call is only handed to the observer below.
void compose_league_champion_news(LEAGUE* league, TEAM* winner, TEAM* loser);
void compose_association_champion_news(ASSOCIATION* association, TEAM* winner, TEAM* loser);

// Watches every game news call (composer name, the winner's team id, 0);
// set by tests. Null: nothing is called.
using GAME_NEWS_OBSERVER = void (*)(const char* composer, int32_t id, int32_t kind);
extern GAME_NEWS_OBSERVER game_news_observer;
