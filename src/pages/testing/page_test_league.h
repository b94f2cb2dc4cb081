#pragma once
// The league the page tests draw on (test code only): the report kit's
// small league, named as a new game names it, so that a page's picture
// shows the names a user meets, of their real lengths. The reports' own
// tests keep the seeded names their escaping checks rely on.

#include <memory>

#include "reports/testing/report_test_kit.h"

// The shape with the new game's names.
inline REPORT_LEAGUE_SHAPE page_league_shape(REPORT_LEAGUE_SHAPE shape = REPORT_LEAGUE_SHAPE())
{
    shape.names = REPORT_LEAGUE_NAMES::NEW_GAME;
    return shape;
}

// The league of the shape with the new game's names, built and played;
// null (with the test failed) when it could not be.
inline std::unique_ptr<SMALL_REPORT_LEAGUE> page_test_league(const REPORT_LEAGUE_SHAPE& shape = REPORT_LEAGUE_SHAPE())
{
    return small_report_league(page_league_shape(shape));
}
