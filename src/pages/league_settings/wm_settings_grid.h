#pragma once
// The league settings rows as widgets: a WM_GRID of label, drop-down, text
// field and check box cells in a page's frame. It remembers which control
// each widget it made stands for, so the page hands a reported object back
// and gets its typed control id and its value.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/league_settings/league_settings_rows.h"
#include "ui/wm/rect.h"

class WM_GRID;
class WM_SCREEN_OBJECT;

class WM_SETTINGS_GRID final : public SETTINGS_GRID {
public:
    // The grid goes into the parent (owned by it) at the rectangle,
    // relative to the parent.
    WM_SETTINGS_GRID(WM_SCREEN_OBJECT* parent, WM_RECT rect);

    bool begin(int32_t columns) override;
    void add_row(const std::vector<SETTINGS_CELL>& cells) override;

    // The grid made by begin (null before, or when it failed).
    WM_GRID* grid() const { return table; }
    // The control of an object this grid made; null for any other object.
    const SETTINGS_CONTROL_ID* control_of(const WM_SCREEN_OBJECT* object) const;
    // The value the object shows now: a list's chosen value, a box's
    // state, a field's text (and its integer). The text lives until the
    // next call.
    SETTINGS_VALUE value_of(const WM_SCREEN_OBJECT* object);

private:
    struct MADE {
        const WM_SCREEN_OBJECT* object;
        SETTINGS_CONTROL_ID control;
        SETTINGS_CELL_KIND kind;
    };
    WM_SCREEN_OBJECT* parent = nullptr;
    WM_RECT rect;
    WM_GRID* table = nullptr;
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<MADE> made;
    std::string value_text;
};

// The page's handle_page for LEAGUE_SETTINGS_CODE_CHANGE: the object's
// control and value written back (write_league_setting); an object the grid
// did not make, or no grid, gives the "invalid object" error box.
bool route_league_setting(LEAGUE_SETTINGS_HOST* host, SETTINGS_PAGE page, WM_SETTINGS_GRID* grid,
                          const WM_SCREEN_OBJECT* object);
