// The league settings grid: the form's grid with the editor's one code.

#include "pages/league_settings/wm_settings_grid.h"

#include "pages/league_settings/league_settings_editor.h"

WM_SETTINGS_GRID::WM_SETTINGS_GRID(WM_SCREEN_OBJECT* parent, WM_RECT rect)
    : OPTION_GRID(parent, OPTION_GRID_SETTINGS{.rect = rect, .report_code = LEAGUE_SETTINGS_CODE_CHANGE})
{
}

bool route_league_setting(LEAGUE_SETTINGS_HOST* host, SETTINGS_PAGE page, WM_SETTINGS_GRID* grid,
                          const WM_SCREEN_OBJECT* object)
{
    const OPTION_ADDRESS* control = grid ? grid->control_of(object) : nullptr;
    if (!control)
        return write_league_setting(host, page, nullptr, SETTINGS_VALUE{});
    // Copied: a rebuild the change asks for comes on the next frame, but
    // the grid's list is not to be trusted across the write.
    const OPTION_ADDRESS id = *control;
    return write_league_setting(host, page, &id, grid->value_of(object));
}
