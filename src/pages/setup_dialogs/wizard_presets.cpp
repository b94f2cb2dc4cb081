// The standard road's first step: ten real-world leagues, one button each;
// a click builds the league (and its minor leagues) and moves on.

#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/new_game_composition.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/startup_settings.h"
#include "ui/app/starting_pages.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

// Drives the page from one table whose rows hold a caption, a button code and a league id.
// build_presets_page makes a button per row and disables it when that league is already in the
// world. choose_preset finds the row by the clicked code, adds the standard set that selects the
// same league, then moves the wizard one step on with league_id set to the new league.
const WIZARD_PRESET WIZARD_PRESETS[10] = {
    {"Major American League (2 subleagues, 3 divisions each, 30 total teams + 13 minor leagues)", 6020, 1},
    {"Japanese Pro Baseball League (2 subleagues, 6 teams each, 12 total teams + 1 minor league)", 6021, 2},
    {"Korean Baseball League (1 subleague, 8 teams)", 6022, 4},
    {"Taiwanese Baseball League (1 subleague, 6 teams)", 6023, 5},
    {"Mexican Baseball League (2 subleagues, 8 teams each, 16 total teams)", 6024, 6},
    {"Cuban Baseball League (2 subleagues, 2 divisions each, 16 total teams)", 6025, 7},
    {"Mexican Winter League (1 subleague, 8 teams)", 6029, 64},
    {"Dominican Winter League (1 subleague, 6 teams)", 6026, 61},
    {"Puerto Rican Winter League (1 subleague, 6 teams)", 6027, 62},
    {"Venezuelan Winter League (1 subleague, 2 Divisions, 4 teams each, 8 total teams)", 6028, 63},
};

namespace {

constexpr const char* PRESETS_TEXT =
    "Please select one of the DUVA Baseball standard league setups below. These leagues try to mirror their real "
    "life counterparts, all rules & options are set properly. The players are fictional.";
constexpr int32_t BACKGROUND_GAP = 8;
constexpr int32_t BUTTONS_GAP = 18;
constexpr int32_t BUTTON_HEIGHT = 25;
// Counted from top to top, so buttons 25 high stand 15 pixels apart.
constexpr int32_t ROW_PITCH = 40;
constexpr int32_t TEXT_TOP = 8;

// The builders of a preset are those of the standard league set that
// selects the preset's league.
const STANDARD_LEAGUE_SET* standard_set_for(int32_t league_id)
{
    for (const STANDARD_LEAGUE_SET& set : standard_league_sets())
        if (set.selected_id == league_id)
            return &set;
    return nullptr;
}

// A deleted league counts as absent, so its preset can be chosen again.
bool league_in_world(const DATABASE* database, int32_t league_id)
{
    const LEAGUE* league = database && database->world ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted;
}

}  // namespace

void WIZARD_DIALOG::build_presets_page()
{
    const int32_t text_bottom = add_paragraph(PRESETS_TEXT, TEXT_TOP);
    const int32_t left = column_left();
    const int32_t width = column_width();
    const int32_t rows = int32_t(std::size(WIZARD_PRESETS));
    // Starts 8 pixels below the text and is 18 - 8 + 10 * 40 = 410 high, so it ends at 418. The
    // last button ends at 18 + 9 * 40 + 25 = 403, which leaves 15 pixels under it.
    if (WM_SCRIPT* background = create_light_grey_background(
            clamp16(left - BACKGROUND_GAP), clamp16(text_bottom + BACKGROUND_GAP),
            clamp16(width + 2 * BACKGROUND_GAP), clamp16(BUTTONS_GAP - BACKGROUND_GAP + rows * ROW_PITCH)))
        content->add_child(background, true);
    for (int32_t i = 0; i < rows; ++i) {
        const WIZARD_PRESET& preset = WIZARD_PRESETS[i];
        const int32_t top = text_bottom + BUTTONS_GAP + i * ROW_PITCH;
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), clamp16(left), clamp16(top), clamp16(left + width - 1),
                      clamp16(top + BUTTON_HEIGHT - 1), preset.caption, nullptr, &handle_callback, this, preset.code,
                      WM_BUTTON_EVENT_CLICK);
        // The position comes from i, so a missing button leaves its row empty and the others stay
        // in place.
        if (!button)
            continue;
        // A league of the universe cannot come a second time.
        if (league_in_world(database, preset.league_id))
            button->set_enabled(false);
        content->add_child(button, true);
    }
}

// Returns 0 on every path, so the result does not tell whether a league was built. An unknown code
// changes nothing.
int32_t WIZARD_DIALOG::choose_preset(int32_t code)
{
    for (const WIZARD_PRESET& preset : WIZARD_PRESETS) {
        if (preset.code != code)
            continue;
        const STANDARD_LEAGUE_SET* set = standard_set_for(preset.league_id);
        // A click that comes while the league is there builds nothing.
        if (!set || !database || league_in_world(database, preset.league_id))
            return 0;
        // The set has to be added before the step moves on, because pages such as the names page
        // look league_id up in the world and stay empty without it.
        add_standard_league_set(database, *set, gs_startup_settings.keep_it_real);
        ++step;
        league_id = preset.league_id;
        rebuild_requested = true;
        return 0;
    }
    return 0;
}
