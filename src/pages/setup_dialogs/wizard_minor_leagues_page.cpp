// The fictional road's minor-league step: one box per level from Triple A
// to the Rookie League; NEXT adds the chosen ones under the league.

#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/label_texts.h"
#include "ui/skin_names.h"
#include "ui/wm/check_box.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Turns the player's choice of minor levels into leagues, with the minor_levels array as the
// shared state. build_minor_level_boxes shows the array as check boxes, handle_minor_level writes
// each change back into it, and add_minor_leagues passes it on to create the leagues. Building the
// page and adding the leagues both do nothing unless league_id already names an undeleted league.
constexpr int32_t SECTION_GAP = 8;

constexpr const char* MINOR_LEAGUES_TEXT =
    "Now please select the minor leagues you want to add to your league. If none are selected, the league will use "
    "the reserve roster rule resulting in each team having an active roster and a reserve roster but no minor "
    "league affiliates.";

bool league_exists(const DATABASE* database, int32_t league_id)
{
    const LEAGUE* league =
        database && database->world && league_id > 0 ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted;
}

}  // namespace

void WIZARD_DIALOG::build_minor_leagues_page()
{
    if (league_exists(database, league_id))
        build_minor_level_boxes(SECTION_GAP);
}

// Returns the y position below the last box, so a caller can stack more under it.
int32_t WIZARD_DIALOG::build_minor_level_boxes(int32_t top)
{
    top = add_paragraph(MINOR_LEAGUES_TEXT, top) + SECTION_GAP;
    for (int32_t i = 0; i < WIZARD_MINOR_LEVELS; ++i) {
        const int32_t level = WIZARD_FIRST_MINOR_LEVEL + i;
        auto* box = new (std::nothrow)
            WM_CHECK_BOX(skin_style(STYLE_WIZARD_CHECK_BOX), clamp16(column_left()), clamp16(top),
                         league_level_text(level, true), &handle_callback, this, WIZARD_CODE_MINOR_LEVEL + level);
        // A box that could not be allocated takes no space, as top moves only after a box is
        // added.
        if (!box)
            continue;
        box->set_checked(minor_levels[i]);
        content->add_child(box, true);
        top += box->height + SECTION_GAP / 2;
    }
    return top;
}

bool WIZARD_DIALOG::handle_minor_level(WM_SCREEN_OBJECT* control, int32_t code)
{
    // Undoes the sum made when the box was built: the third box has code base + first level + 2
    // and gives index 2.
    const int32_t index = code - WIZARD_CODE_MINOR_LEVEL - WIZARD_FIRST_MINOR_LEVEL;
    if (index < 0 || index >= WIZARD_MINOR_LEVELS)
        return false;
    if (auto* box = dynamic_cast<WM_CHECK_BOX*>(control))
        minor_levels[index] = box->is_checked();
    // A code in range counts as handled even when the control is no check box and nothing was
    // stored.
    return true;
}

void WIZARD_DIALOG::add_minor_leagues()
{
    if (league_exists(database, league_id))
        create_wizard_minor_leagues(database, league_id, minor_levels);
}
