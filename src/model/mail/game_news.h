#pragma once
// The league news a finished game writes: titles won and records set.

#include <cstdint>

class ASSOCIATION;
class GAME;
class LEAGUE;
class PLAYER;
class TEAM;

// Incomplete: the texts come from the text database, which is not built
// yet; until then each call is only handed to the observer below.
void compose_league_champion_news(LEAGUE* league, TEAM* winner, TEAM* loser);
void compose_association_champion_news(ASSOCIATION* association, TEAM* winner, TEAM* loser);
// A season or career record list (kind 0..21) the player entered; next is
// the player id of the list's next entry.
void compose_record_news(PLAYER* player, GAME* game, int32_t kind, int32_t next_player_id);

// Watches every game news call (composer name, the winner's team or the
// player's id, the list kind or 0); set by tests. Null: nothing is called.
using GAME_NEWS_OBSERVER = void (*)(const char* composer, int32_t id, int32_t kind);
extern GAME_NEWS_OBSERVER game_news_observer;
