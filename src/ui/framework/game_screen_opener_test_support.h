#pragma once
// A game screen opener for the tests of the screens that open it: it notes
// each opening and keeps the last game as the screen would, releasing it at
// the next opening and when the test removes it.

#include <cstdint>
#include <vector>

#include "model/game/sim_a_game.h"
#include "ui/framework/game_screen_opener.h"

struct GAME_SCREEN_OPENING {
    GAME* game = nullptr;
    int32_t mode = 0;
};

inline std::vector<GAME_SCREEN_OPENING>& game_screen_openings()
{
    static std::vector<GAME_SCREEN_OPENING> openings;
    return openings;
}

inline GAME*& recorded_screen_game()
{
    static GAME* held = nullptr;
    return held;
}

inline void install_recording_game_screen_opener()
{
    game_screen_openings().clear();
    register_game_screen_opener([](GAME* game, int32_t mode) {
        if (recorded_screen_game() != game)
            release_screen_game(recorded_screen_game());
        recorded_screen_game() = game;
        game_screen_openings().push_back({game, mode});
        return true;
    });
}

inline void remove_recording_game_screen_opener()
{
    release_screen_game(recorded_screen_game());
    recorded_screen_game() = nullptr;
    game_screen_openings().clear();
    register_game_screen_opener(nullptr);
}
