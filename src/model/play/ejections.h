#pragma once
// What the strikeout and hit-by-pitch plays share when a player is thrown
// out of the game: the world's suspension settings and the ejection's
// sentences for the ticker and the game's notes.

#include <cstdint>

class GAME;
class PLAYER;

// The world's "Enable Suspensions" and "Suspension Frequency" (-2..2; 0
// without a world).
bool suspensions_enabled();
int32_t suspension_frequency();
// A draw 1..n below 40 x frequency + 100.
bool suspension_draw_succeeds(int32_t n);

// The ticker line name + ending for that side, built only when the ticker
// shows it (a day simulated in real time, or a watched game).
void add_ejection_ticker_event(GAME& game, int side, const PLAYER* player, const char* ending);
// The pattern with %n and %m the players' full names and %i the inning as
// an ordinal, appended to the game's notes.
void add_ejection_note(GAME& game, const char* pattern, const PLAYER* n, const PLAYER* m);
