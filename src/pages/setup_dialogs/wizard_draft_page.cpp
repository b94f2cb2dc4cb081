// The draft step of the standard and fictional roads: the real season a
// league not imported from history copies, the inaugural draft and the
// amateur draft, each written into the league as it is chosen.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/wizard_draft_rules.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/message_boxes.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t SECTION_GAP = 8;
// Label and control columns share the width two to three: of 500 pixels the label would get 200
// and the control 300.
constexpr int16_t FORM_WEIGHTS[2] = {2, 3};
constexpr int32_t HELP_EARLY_DRAFT = 20000018;

constexpr const char* STANDARD_TEXT =
    "Please specify which real season is used as the standard for your fictional league. This will determine "
    "financial settings (i.e. typical salary, ticket prices etc.), league strategy settings (i.e. how often players "
    "bunt, or how often closers are used) and player creation modifiers. If you select 1905 for example, the stats "
    "of your fictional league will be very similar to those of the real 1905 season. For typical modern-day "
    "settings, simply choose 2013.";
constexpr const char* HISTORICAL_INAUGURAL_TEXT =
    "Please choose if you want to hold an inaugural (fantasy) draft of the league, or if you would like to assign "
    "players to their proper teams.";
constexpr const char* INAUGURAL_TEXT =
    "Please choose if you want to hold an inaugural (fantasy) draft of the league, or if you would like to randomly "
    "assign players to all teams.";
constexpr const char* HISTORICAL_AMATEUR_TEXT =
    "Select your amateur draft options below. If you disable the amateur draft. You can either automatically import "
    "real rookies or have the game generate fictional one. If you use real rookies and siable the draft, the players "
    "will be assigned to the proper historical team. Please note that the earliest date for the amateur draft is "
    "03/01.";
constexpr const char* AMATEUR_TEXT =
    "Select your amateur draft options below. If the amateur draft is disabled, fictional free agents are generated "
    "at the start of the offseason. Please note that the earliest date for the amateur draft is 03/01.";
constexpr const char* ROOKIES_NOTE = "(Disable Amateur Draft in order to assign imported rookies to original teams)";
constexpr const char* EARLY_DRAFT_TEXT = "The draft is only possible in March or later!";

// Folds every reason for having no usable league into one null: no database, no world, an id of
// zero or below, an unknown id or a deleted league. Callers therefore test a single pointer.
LEAGUE* league_of(DATABASE* database, int32_t league_id)
{
    LEAGUE* league = database && database->world && league_id > 0 ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

// The texts of the season list, "2013 Settings" down to "1871 Settings";
// the list keeps pointers to them.
const std::vector<std::string>& season_texts()
{
    // Built once on the first call and never changed afterwards, so the c_str() pointers handed to
    // lists stay valid across page rebuilds. Returning a fresh vector instead would leave them
    // dangling.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        // Newest first; build_draft_page relies on this order to work out the year from the index.
        for (int32_t year = WIZARD_NEWEST_STANDARD_SEASON; year >= WIZARD_OLDEST_STANDARD_SEASON; --year)
            made.push_back(std::to_string(year) + " Settings");
        return made;
    }();
    return texts;
}

// Index i holds the text of i + 1 rounds. Static for the same reason as the season texts: the list
// items point into it.
const std::vector<std::string>& round_texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (int32_t rounds = 1; rounds <= WIZARD_MOST_DRAFT_ROUNDS; ++rounds)
            made.push_back(std::to_string(rounds));
        return made;
    }();
    return texts;
}

// A null control or one that is not a check box counts as unchecked.
bool checked(WM_SCREEN_OBJECT* control)
{
    auto* box = dynamic_cast<WM_CHECK_BOX*>(control);
    return box && box->is_checked();
}

}  // namespace

// Returns the top for whatever comes next. If the box cannot be allocated, top comes back
// unchanged and the following content moves up into its place.
int32_t WIZARD_DIALOG::add_check_box(const char* caption, bool on, int32_t code, int32_t top)
{
    auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_WIZARD_CHECK_BOX), clamp16(column_left()),
                                                clamp16(top), caption, &handle_callback, this, code);
    if (!box)
        return top;
    box->set_checked(on);
    content->add_child(box, true);
    return top + box->height;
}

// Lays the page out from top to bottom, with top carrying the next free position from one part to
// the next. Which parts appear depends on the league's current values, so handle_draft_control
// asks for a rebuild when a change adds or removes rows.
void WIZARD_DIALOG::build_draft_page()
{
    LEAGUE* league = league_of(database, league_id);
    // Without a live league the page stays blank.
    if (!league)
        return;
    const WORLD* world = database->world;
    const bool historical = league->historical_league != 0;
    const int32_t row_height = dialog_form_row_height();
    int32_t top = SECTION_GAP;
    if (!historical) {
        // Has to run before the season list is made, because the list takes its selection from
        // league->historical_year.
        prepare_wizard_standard_season(league);
        top = add_paragraph(STANDARD_TEXT, top) + SECTION_GAP / 2;
        if (WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                                                                    row_height + 2},
                                                                           .style = STYLE_GRID_BLANK,
                                                                           .columns = 2,
                                                                           .column_weights = FORM_WEIGHTS,
                                                                           .row_height = row_height})) {
            grid->add_text_cell(0, 0, skin_style(STYLE_WIZARD_FORM_LABEL), "Select Standard Settings");
            std::vector<WM_LIST_ITEM> seasons;
            const std::vector<std::string>& texts = season_texts();
            // The value is derived from the position: index 0 is the newest season, 2013, and
            // index 3 is 2010. The item array is local to this block; only the captions it points
            // to live on.
            for (size_t i = 0; i < texts.size(); ++i)
                seasons.push_back({texts[i].c_str(), WIZARD_NEWEST_STANDARD_SEASON - int32_t(i)});
            bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{0},
                                                    WM_LIST_BOX_LAYOUT{.items = seasons.data(),
                                                                       .item_count = int32_t(seasons.size()),
                                                                       .selected_value = league->historical_year}),
                      WIZARD_CODE_STANDARD_SEASON);
        }
        // Moves on even if the grid could not be made, so the rest of the page keeps its position.
        top += row_height + 2 + SECTION_GAP;
    }
    top = add_paragraph(historical ? HISTORICAL_INAUGURAL_TEXT : INAUGURAL_TEXT, top) + SECTION_GAP / 2;
    top = add_check_box("Hold Inaugural Draft", league->start_fantasy_draft != 0, WIZARD_CODE_INAUGURAL_DRAFT, top) +
          SECTION_GAP;
    top = add_paragraph(historical ? HISTORICAL_AMATEUR_TEXT : AMATEUR_TEXT, top) + SECTION_GAP / 2;
    if (historical) {
        // Offered to historical leagues only, and placed before the amateur draft box because the
        // note below it explains how the two choices interact.
        top = add_check_box("Automatically Import Historical Rookies", league->rules_historical_import_rookies != 0,
                            WIZARD_CODE_IMPORT_ROOKIES, top);
        top = add_paragraph(ROOKIES_NOTE, top);
    }
    top = add_check_box("Hold Amateur Draft", league->rules_amateur_draft != 0, WIZARD_CODE_AMATEUR_DRAFT, top) +
          SECTION_GAP / 2;
    // With the amateur draft off, its date and number of rounds have no meaning, so the page ends
    // here.
    if (!league->rules_amateur_draft)
        return;
    WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                                                          2 * row_height + 2},
                                                                 .style = STYLE_GRID_BLANK,
                                                                 .columns = 2,
                                                                 .column_weights = FORM_WEIGHTS,
                                                                 .row_height = row_height});
    if (!grid)
        return;
    const WM_STYLE_SET* label = skin_style(STYLE_WIZARD_FORM_LABEL);
    grid->add_text_cell(0, 0, label, "Amateur Draft Date");
    const int32_t start = world->settings.starting_year;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The selector is sized to its cell, so the cell is measured first. The std::max calls below
    // keep width and height at 1 or more even if the cell comes out empty.
    grid->get_cell_rect(1, 0, &x1, &y1, &x2, &y2);
    auto* selector = new (std::nothrow)
        DATE_SELECTOR(&handle_callback, this, WIZARD_CODE_DRAFT_DATE, clamp16(std::max(x2 - x1, 1)),
                      clamp16(std::max(y2 - y1, 1)), league->draft_date, clamp16(start + 1), clamp16(start), nullptr);
    // A cell that refuses the selector has not taken it over, so it is deleted here. Clearing the
    // pointer keeps a deleted object out of draft_date_selector.
    if (selector && !grid->set_cell_object(1, 0, selector)) {
        delete selector;
        selector = nullptr;
    }
    // Kept so that handle_draft_control can recognise the entry and read its date. Null if the
    // entry could not be made, and then the date branch there is skipped.
    draft_date_selector = selector;
    grid->add_text_cell(0, 1, label, "Amateur Draft Number of Rounds");
    std::vector<WM_LIST_ITEM> rounds;
    const std::vector<std::string>& texts = round_texts();
    // The value is the index plus one, so the first item, "1", stands for one round and matches
    // rules_amateur_draft_rounds directly.
    for (size_t i = 0; i < texts.size(); ++i)
        rounds.push_back({texts[i].c_str(), int32_t(i) + 1});
    bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{1},
                                            WM_LIST_BOX_LAYOUT{.items = rounds.data(),
                                                               .item_count = int32_t(rounds.size()),
                                                               .selected_value = league->rules_amateur_draft_rounds}),
              WIZARD_CODE_DRAFT_ROUNDS);
}

// Writes a changed control straight into the league, with no separate confirm step. True means the
// control belongs to this page, even when nothing was written; false means it was not handled
// here.
bool WIZARD_DIALOG::handle_draft_control(WM_SCREEN_OBJECT* control, int32_t code)
{
    const WIZARD_STEP* shown = current_step();
    // Codes are acted on only while the draft step is the one shown.
    if (!shown || shown->page != WIZARD_PAGE::DRAFT_OPTIONS)
        return false;
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return false;
    // The date entry reports through its own lists: known by the entry.
    if (draft_date_selector && (control == draft_date_selector || code == WIZARD_CODE_DRAFT_DATE)) {
        bool moved = false;
        // Passes on the date now in the entry and learns through moved whether the rules put a
        // different one in its place.
        set_wizard_draft_date(league, draft_date_selector->date, &moved);
        if (moved) {
            show_early_draft_box();
            // The rebuilt entry starts from league->draft_date, so it shows the date the league
            // really holds rather than the one just picked. Only a flag is set, so the control
            // whose callback is running is not replaced in the middle of it.
            rebuild_requested = true;
        }
        return true;
    }
    // Null for anything but a list box. The season and rounds cases then write nothing but still
    // report the code as handled.
    auto* list = dynamic_cast<WM_LIST_BOX*>(control);
    switch (code) {
    case WIZARD_CODE_STANDARD_SEASON:
        if (list)
            set_wizard_standard_season(league, list->selected_value);
        return true;
    // No rebuild: no other part of the page depends on this choice.
    case WIZARD_CODE_INAUGURAL_DRAFT: set_wizard_inaugural_draft(league, checked(control)); return true;
    case WIZARD_CODE_AMATEUR_DRAFT:
        set_wizard_amateur_draft(league, checked(control));
        // The date and rounds rows exist only while the amateur draft is on, so the page has to be
        // built again.
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_IMPORT_ROOKIES: set_wizard_historical_rookies(league, checked(control)); return true;
    case WIZARD_CODE_DRAFT_ROUNDS:
        if (list)
            set_wizard_draft_rounds(league, list->selected_value);
        return true;
    default: return false;
    }
}

// Tells the user why the chosen date did not stay. Called after the league has its date, so the
// box only informs and its answer decides nothing about the draft.
void WIZARD_DIALOG::show_early_draft_box()
{
    auto* box = new (std::nothrow)
        MESSAGE_BOX("Information", EARLY_DRAFT_TEXT,
                    DIALOG_BUTTON_LAYOUT{"Help", 0, HELP_EARLY_DRAFT, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"OK", 0, WIZARD_CODE_EARLY_DRAFT_OK, DIALOG_BUTTON_POSITIVE},
                    DIALOG_BUTTON_LAYOUT{}, &handle_callback);
    // If the box cannot be allocated, the same text goes out through msgbox, without the Help
    // button.
    if (!box) {
        msgbox("Information", EARLY_DRAFT_TEXT);
        return;
    }
    // The constructor was given the callback but not this wizard, so each button gets it as user
    // data before the box is shown; handle_callback would otherwise not receive this wizard with
    // the click. The third layout is blank, so a slot may hold no button.
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button)
            each.button->user_data = this;
    // Added over this wizard rather than a screen area, so the box belongs on top of the page it
    // comments on.
    wm_add_popup(box, this, false);
    box->show(true);
}
