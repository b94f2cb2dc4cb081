#pragma once
// The league news articles of a finished game's feats and career
// milestones. Incomplete: the articles' texts come from the text database,
// which is not built yet; until then each call is only handed to the
// observer below, and nothing is written.

#include <cstdint>

class GAME;
class PLAYER;
class TEAM;

// Each: the player, the opposing team, his own team and the game.
void compose_perfect_game_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_no_hitter_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_shutout_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_strikeout_game_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_four_homer_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_three_homer_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_cycle_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_big_hitting_game_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_hitting_streak_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
void compose_hitting_streak_ended_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game);
// A career milestone of the kind (10 hits, 11 home runs, 14 wins, 16
// saves) reached with the number.
void compose_career_milestone_news(PLAYER* player, TEAM* opponent, TEAM* team, GAME* game, int32_t kind,
                                   int32_t number);

// Watches every call (composer name, the player, the milestone kind and
// number, 0 for the feats); set by tests. Null: nothing is called.
using GAME_FEAT_NEWS_OBSERVER = void (*)(const char* composer, PLAYER* player, int32_t kind, int32_t number);
extern GAME_FEAT_NEWS_OBSERVER game_feat_news_observer;
