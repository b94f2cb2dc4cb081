#pragma once
// The game's in-play questions asked on the game screen: the screen stops
// its own frame, brings its commands up to date, writes the lines of the
// play so far and only then shows the question. A game that is not the one
// the screen shows (a replay, another game's screen) is not asked: the
// computer's decision stands.

class GAME;
class GAME_PAGE;

// The page to ask on for that game: the game screen of area 3 when it owns
// the game, else null.
GAME_PAGE* question_page_for(const GAME& game);

// Gives the model its way to the screen; made once before the start-up.
void register_game_question_hooks();
