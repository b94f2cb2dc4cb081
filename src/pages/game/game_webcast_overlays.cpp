// The overlays of the webcast view's panel, one chosen with the selector
// above them, and the texts they share with other screens.

#include <cmath>
#include <cstdio>

#include "model/game/game.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"

void game_pitcher_status_text(int32_t limit, int32_t pitches, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    // Past a fifth over his limit he is spent; the limit itself is still OK.
    const auto spent = int32_t(std::lround(double(limit) * 1.2));
    const char* word = pitches > spent ? "Exhausted" : pitches > limit ? "Tired" : "OK ";
    std::snprintf(out, size, "%s(%d Pitches)", word, pitches);
}

// Least version: only the selector stands in the panel; the overlays come
// with their own parts.
void GAME_PAGE::create_webcast_overlay(WM_SCREEN_OBJECT* panel, int32_t overlay)
{
    if (!panel || !game || overlay < 0 || overlay >= GAME_WEBCAST_OVERLAYS)
        return;
}
