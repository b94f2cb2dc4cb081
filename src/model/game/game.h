#pragma once
// A game being played by the simulation engine. The world owns the games of
// a real-time day. The engine's state comes with the game simulation.

class GAME {
public:
    GAME() = default;
    virtual ~GAME() = default;
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;
};
