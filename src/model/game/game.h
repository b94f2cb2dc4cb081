#pragma once
// A game being played by the simulation engine. The world owns the games of
// a real-time day. The engine's state comes with the game simulation.

#include <cstdint>

class PLAYER;
class SCHEDULED_GAME;
class TEAM;

class GAME {
public:
    GAME() = default;
    virtual ~GAME() = default;
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    // Enters the player's count of one record-book statistic in this game
    // into his team's single-game record book; true when it is a record to
    // announce. Incomplete: will take the engine's record event and the
    // player's game lines, consult the sub-league's book first and narrate
    // the record once the engine keeps them.
    bool check_single_game_records(PLAYER* player, TEAM* team, int category, int32_t value);

    SCHEDULED_GAME* scheduled_game = nullptr;  // the game on the schedule; not owned
};
