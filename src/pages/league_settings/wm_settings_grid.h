#pragma once
// The league settings form as widgets: an OPTION_GRID whose every control
// reports with LEAGUE_SETTINGS_CODE_CHANGE, so the page hands a reported
// object back and the grid names its control and value.

#include <cstdint>

#include "pages/league_settings/league_settings_rows.h"
#include "ui/forms/option_grid.h"
#include "ui/wm/rect.h"

class WM_SCREEN_OBJECT;

class WM_SETTINGS_GRID final : public OPTION_GRID {
public:
    // The grid goes into the parent (owned by it) at the rectangle,
    // relative to the parent.
    WM_SETTINGS_GRID(WM_SCREEN_OBJECT* parent, WM_RECT rect);
};

// The page's handle_page for LEAGUE_SETTINGS_CODE_CHANGE: the object's
// control and value written back (write_league_setting); an object the grid
// did not make, or no grid, gives the "invalid object" error box.
bool route_league_setting(LEAGUE_SETTINGS_HOST* host, SETTINGS_PAGE page, WM_SETTINGS_GRID* grid,
                          const WM_SCREEN_OBJECT* object);
