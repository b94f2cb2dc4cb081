#pragma once
// The weekly development of a player's ratings: set_development_context
// prepares one player (his team, league, playing time, ages), develop_player
// moves his ratings.

class PLAYER;

// Prepares the player's development step; false (no context) for a player
// who is not to develop.
bool set_development_context(PLAYER* player);
// Develops the player of the last successful set_development_context; does
// nothing without one. The context is used up.
void develop_player();
// The ratings a long injury costs the player of the last successful
// set_development_context; severe for the worst ones. Incomplete: costs
// nothing yet and leaves the context as it is.
void apply_injury_rating_effects(bool severe, int kind);
// The running and range a leg injury costs the player of the last
// successful set_development_context. Incomplete: costs nothing yet.
void apply_running_decline(bool injury);

// Called with each player that develop_player develops; set by tools and
// tests that follow the development. Null: nothing is called.
using DEVELOPMENT_OBSERVER = void (*)(PLAYER* player);
extern DEVELOPMENT_OBSERVER development_observer;
