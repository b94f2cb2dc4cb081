#pragma once
// The league news a game writes: titles won, and the recap its user wrote.

#include <cstdint>

class GAME;
class KELM_STRING;
class TEAM;

// The league (association) championship decided by the game: the series
// score, larger number first, and both teams and leagues linked.
void send_championship_news(GAME* game, TEAM* winner, TEAM* loser);
void send_association_championship_news(GAME* game, TEAM* winner, TEAM* loser);

// The recap headline and text the user wrote for the game in the game
// screen's recap editor; false when there is none. The model cannot reach
// the screen, so the application registers the editor's reader here.
using GAME_RECAP_SOURCE = bool (*)(GAME* game, KELM_STRING* subject, KELM_STRING* text);
// Null unregisters.
void set_game_recap_source(GAME_RECAP_SOURCE source);

// The game's recap as news of its league from its first team, headline and
// text as the user wrote them: the new message's id. 0, nothing sent, with
// no recap source registered, when it gives no recap, or without the game,
// its first team or its league.
int32_t send_game_recap_news(GAME* game);

// A recap posted as league news: from the news desk of the sending club,
// in the league, the names of the listed clubs and players turned into link
// marks attached to the message, in the order asked.
struct GAME_RECAP_NEWS {
    int32_t league_id = 0;
    int32_t sender_team_id = 0;
    const class PTRARRAY* clubs = nullptr;    // TEAM
    const class PTRARRAY* players = nullptr;  // PLAYER
    bool clubs_first = false;
};
// The new message's id; 0, nothing sent, without a league or sending club.
int32_t post_game_recap_news(const GAME_RECAP_NEWS& recap, const char* subject, const char* text);

// The recap the user wrote for a scheduled game (the recap dialog): the
// game keeps the headline; with as_news the recap goes out as news of the
// game's league from the home club, the clubs' names linked first. The
// text then carries the link marks of both clubs and then of their players
// (in the database's order), for the box score page to turn into anchors.
// False, nothing changed, for an id that names no game.
bool save_game_recap(int32_t game_id, const char* headline, KELM_STRING* text, bool as_news);

// Watches every game news call (composer name, the winner's team id, 0);
// set by tests. Null: nothing is called.
using GAME_NEWS_OBSERVER = void (*)(const char* composer, int32_t id, int32_t kind);
extern GAME_NEWS_OBSERVER game_news_observer;
