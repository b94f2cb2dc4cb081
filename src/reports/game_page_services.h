#pragma once
// The game pages the model asks for through its hooks: the box score at the
// end of every game, and the live page and game-log pages of the real-time
// day's uploads.
// The application calls this at start-up, before it hands the real-time
// services to the model.

struct REAL_TIME_SERVICES;

void register_game_page_writers(REAL_TIME_SERVICES* services);
