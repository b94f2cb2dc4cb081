#pragma once
// The league news a finished game writes: titles won.

#include <cstdint>

class GAME;
class TEAM;

// The league (association) championship decided by the game: the series
// score, larger number first, and both teams and leagues linked.
void send_championship_news(GAME* game, TEAM* winner, TEAM* loser);
void send_association_championship_news(GAME* game, TEAM* winner, TEAM* loser);

// Watches every game news call (composer name, the winner's team id, 0);
// set by tests. Null: nothing is called.
using GAME_NEWS_OBSERVER = void (*)(const char* composer, int32_t id, int32_t kind);
extern GAME_NEWS_OBSERVER game_news_observer;
