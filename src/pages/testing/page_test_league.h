#pragma once
// The league the page tests draw on (test code only): the report kit's
// small league, named as a new game names it, so that a page's picture
// shows the names a user meets, of their real lengths. The reports' own
// tests keep the seeded names their escaping checks rely on.

#include <memory>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "reports/testing/report_test_kit.h"

// A new game's season is this many game days; the league plays only the
// first few of them, so the standings do not call a race won after a week.
inline constexpr int32_t PAGE_LEAGUE_SEASON_DAYS = 162;

// The shape with the new game's names and a whole season scheduled (a shape
// that asks for its own schedule keeps it).
inline REPORT_LEAGUE_SHAPE page_league_shape(REPORT_LEAGUE_SHAPE shape = REPORT_LEAGUE_SHAPE())
{
    shape.names = REPORT_LEAGUE_NAMES::NEW_GAME;
    if (shape.scheduled == 0)
        shape.scheduled = PAGE_LEAGUE_SEASON_DAYS;
    return shape;
}

// The league of the shape with the new game's names, built and played;
// null (with the test failed) when it could not be.
inline std::unique_ptr<SMALL_REPORT_LEAGUE> page_test_league(const REPORT_LEAGUE_SHAPE& shape = REPORT_LEAGUE_SHAPE())
{
    return small_report_league(page_league_shape(shape));
}

// The batter with the most at bats of the league's season, or the pitcher
// with the most starts; the lowest id among equals: a player with a page
// full of figures.
inline PLAYER* most_used_player(const SMALL_REPORT_LEAGUE& kit, bool pitching)
{
    PLAYER* best = nullptr;
    int32_t most = 0;
    const int32_t year = kit.league->season_year;
    for (int32_t i = 0; i < kit.database->players.count; ++i) {
        auto* p = static_cast<PLAYER*>(kit.database->players.get(i));
        if (!p || p->deleted || (p->position == 1) != pitching)
            continue;
        int32_t used = 0;
        const PTRARRAY& lines = pitching ? p->pitching_lines : p->batting_lines;
        for (int32_t k = 0; k < lines.count; ++k) {
            if (pitching) {
                const auto* l = static_cast<const BASIC_PITCHING_STATS*>(lines.get(k));
                used += l->year == year && l->split_id == 1 ? l->gs : 0;
            } else {
                const auto* l = static_cast<const BASIC_BATTING_STATS*>(lines.get(k));
                used += l->year == year && l->split_id == 1 ? l->ab : 0;
            }
        }
        if (used > most) {
            most = used;
            best = p;
        }
    }
    return best;
}
