#pragma once
// The league news of a finished game's feats, career milestones and broken
// records, each a "Game Performance" (milestones "Accomplishment", records
// "General News") item of the text database's texts; most feats also write
// the team's news line, the player's history line and his morale.

#include <cstdint>
#include <string>

class GAME;
class PLAYER;
class TEAM;

// Each: the player, his own team, the opposing team and the finished game,
// whose lines of the player are still in his game block.
void send_shutout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void send_strikeout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void send_no_hitter_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void send_perfect_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
// Four home runs.
void send_home_run_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void send_three_home_runs_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void send_cycle_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
// Five hits or more.
void send_multi_hit_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
// The hitting streak as it stands when called: extended, or about to end.
void send_hitting_streak_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void send_hitting_streak_end_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);

// The player's plate appearances of the game as one sentence, his link mark
// first ("... singled in the 1st and struck out in the 4th."); a single
// blank when he had none.
std::string get_game_plays_text(const PLAYER* player);

// A career milestone of the kind (10 hits, 11 home runs, 14 wins, 16
// saves) reached with the number (the round figure).
void send_career_milestone_news(int32_t kind, PLAYER* player, TEAM* team, TEAM* opponent, GAME* game,
                                int32_t number);
// A league record (code 0, 3, 8, 9 single-season; 11, 14, 19, 20 career)
// the player broke in the game, his display lines holding the totals that
// broke it; the previous holder's player id (0 none). Another code sends
// nothing.
void send_record_broken_news(PLAYER* player, GAME* game, int32_t code, int32_t previous_holder_id);

// Watches every call (composer name, the player, the milestone kind or
// record code and the number, 0 for the feats); set by tests of the
// callers. Null: nothing is called.
using GAME_FEAT_NEWS_OBSERVER = void (*)(const char* composer, PLAYER* player, int32_t kind, int32_t number);
extern GAME_FEAT_NEWS_OBSERVER game_feat_news_observer;
