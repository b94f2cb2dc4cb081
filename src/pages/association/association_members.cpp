// The "Add / Remove Leagues" tab: the member leagues, each with "Remove"
// while the association keeps another, and the unassociated top leagues,
// each with "Add". Both ask first, and the playoffs must be set up again.

#include <algorithm>

#include "model/league/league.h"
#include "model/world/association.h"
#include "model/world/association_setup.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/association/association_page.h"
#include "platform/ptrarray.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

using namespace draft_views;

// Fills one grid from top to bottom with a single running row counter for both sections. Headings
// and paragraphs are added in one column and league rows in two, so each set_columns call has to
// come before the rows it is meant for.
void ASSOCIATION_PAGE::build_members()
{
    const ASSOCIATION* association = selected();
    if (!association || !frame)
        return;
    // The grid is 400 wide around the middle: a content width of 1000 gives a middle of 500 and a
    // grid from 300 to 700. The left edge is held at 0 in a narrow frame.
    const int32_t middle = frame->get_content_width() / 2;
    const int16_t two[2] = {3, 1};
    WM_GRID* grid = background_grid(
        frame, WM_RECT::from_corners(std::max(0, middle - 200), 0, middle + 200, frame->get_content_height() - 1), 1);
    if (!grid)
        return;
    // While locked, both lists are still shown, but without their buttons.
    const bool locked = is_online_locked();
    int32_t row = 0;
    text_cell(grid, 0, row++, capitals("Remove Leagues from Association").c_str(), STYLE_GRID_TITLE_LEFT);
    paragraph_row(grid, row++,
                  "Below all leagues of this association are listed. Click on the 'Remove' button to delete the "
                  "league from the association. Playoffs must be re-configured after you have removed a league!");
    grid->set_columns(2, two);
    PTRARRAY members;
    association->get_leagues(&members);
    for (int32_t i = 0; i < members.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(members.get(i));
        text_cell(grid, 0, row, league->name.c_str());
        // The last remaining member gets no button, so the page never offers to empty an
        // association. The league's id travels with the button and comes back as the value in
        // handle_members().
        if (members.count > 1 && !locked)
            page_button_cell(grid, 1, row, "Remove", ASSOCIATION_CODE_REMOVE_LEAGUE, league->league_id);
        ++row;
    }
    text_cell(grid, 0, row++, "");
    PTRARRAY free_leagues;
    list_unassociated_top_leagues(&free_leagues);
    // With no free league the whole second section is left out, heading included.
    if (free_leagues.count == 0)
        return;
    // Back to one column, so that the second heading and its paragraph have the full width like
    // the first.
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, row++, capitals("Add Leagues to Association").c_str(), STYLE_GRID_TITLE_LEFT);
    paragraph_row(grid, row++,
                  "Below you find all the leagues in your game which are not associated and may be added to this "
                  "association. After you have added a league, you may have to adjust the league rules to match the "
                  "association. Also, you have to re-configure the association playoffs.");
    grid->set_columns(2, two);
    for (int32_t i = 0; i < free_leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(free_leagues.get(i));
        text_cell(grid, 0, row, league->name.c_str());
        if (!locked)
            page_button_cell(grid, 1, row, "Add", ASSOCIATION_CODE_ADD_LEAGUE, league->league_id);
        ++row;
    }
}

// Each change takes two calls. The first remembers the league and asks; the second arrives with
// the confirmed code when the user agrees and does the work.
int32_t ASSOCIATION_PAGE::handle_members(int32_t code, int32_t value)
{
    ASSOCIATION* association = selected();
    switch (code) {
    case ASSOCIATION_CODE_REMOVE_LEAGUE:
        // The confirm box is given only codes, not the league, so the id has to wait here until
        // the answer comes. The next question overwrites it.
        pending_league = value;
        show_confirm_box(nullptr, -1, this, ASSOCIATION_CODE_REMOVE_CONFIRMED, ASSOCIATION_CODE_CANCELLED, nullptr,
                         "Question", "Are you sure you want to remove that league from the association?");
        return WM_RESULT_NONE;
    case ASSOCIATION_CODE_ADD_LEAGUE:
        pending_league = value;
        show_confirm_box(nullptr, -1, this, ASSOCIATION_CODE_ADD_CONFIRMED, ASSOCIATION_CODE_CANCELLED, nullptr,
                         "Question", "Are you sure you want to add that league to the association?");
        return WM_RESULT_NONE;
    case ASSOCIATION_CODE_REMOVE_CONFIRMED:
        // Closes the confirm box first, so that the result box does not open on top of it.
        wm_close_dialogs();
        // On a refusal the user gets the error box and the pages are not marked for an update.
        if (!part_league_from_association(association, pending_league)) {
            show_message_box_with_help(0, -1, "Error!", "That league cannot be removed from the association.");
            return WM_RESULT_NONE;
        }
        show_message_box_with_help(0, -1, "Attention!",
                                   "The league has been removed. Please re-configure the association playoffs!");
        // Marks all pages and not just this one, since others may show the association's members
        // too.
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    case ASSOCIATION_CODE_ADD_CONFIRMED:
        wm_close_dialogs();
        // Uses the league remembered when the question was asked, not the value of this call.
        if (!join_league_to_association(association, pending_league)) {
            show_message_box_with_help(0, -1, "Error!", "That league cannot be added to the association.");
            return WM_RESULT_NONE;
        }
        show_message_box_with_help(0, -1, "Attention!",
                                   "The league has been added. Please re-configure the association playoffs!");
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    // A cancelled question ends up here as well: nothing has been changed by then, so there is
    // nothing to undo.
    default: return WM_RESULT_NONE;
    }
}
