// The fictional road's first step: the league is made as the road is
// chosen, and each change of its structure, a structure of the list or a
// count edited by hand, builds it again under its id.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_settings_changes.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/league_reshape.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/message_boxes.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Creates the fictional league from a first structure and lets the user reshape it through lists.
// The wizard's structure member is the shared state: build_structure_page draws the lists from it,
// and handle_structure_control passes it with the chosen value to the model, which reshapes the
// league. predefined_structure remembers which ready-made structure is selected and is reset once
// a count is edited by hand. start_fictional_league has to succeed first, since without a league
// the page stays empty and the handler changes nothing.
constexpr int32_t SECTION_GAP = 8;
// Serves as the largest division count, the highest number text and the width of each range of
// team codes.
constexpr int32_t DIVISION_SLOTS = NEW_GAME_COUNTS::DIVISION_SLOTS;
constexpr int16_t ONE_SUB_LEAGUE_WEIGHTS[2] = {2, 3};
constexpr int16_t TWO_SUB_LEAGUE_WEIGHTS[4] = {3, 2, 3, 2};
// The rows above the divisions: sub-leagues, heads, divisions.
constexpr int32_t ROWS_ABOVE_DIVISIONS = 3;

constexpr const char* STRUCTURE_TEXT =
    "Please select the structure of your fictional league. You can have up to 2 subleagues with 50 divisions each. "
    "Each division holds up to 50 teams. Please note the larger the league, the slower the game will run. You may "
    "edit the names of the leagues, divisions and teams in the NEXT STEP.";

// The numbers the count lists show, "0" to "50"; the lists keep pointers
// to them.
const std::vector<std::string>& number_texts()
{
    // Built once and never changed afterwards, so the c_str pointers handed to the lists stay
    // valid for as long as the program runs.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (int32_t i = 0; i <= DIVISION_SLOTS; ++i)
            made.push_back(std::to_string(i));
        return made;
    }();
    return texts;
}

// Both bounds are included, and each value equals its text: 1 to 2 gives "1" and "2". The bounds
// must lie within 0 to DIVISION_SLOTS, because the index into number_texts is not checked.
std::vector<WM_LIST_ITEM> number_items(int32_t lowest, int32_t highest)
{
    std::vector<WM_LIST_ITEM> items;
    for (int32_t i = lowest; i <= highest; ++i)
        items.push_back({number_texts()[size_t(i)].c_str(), i});
    return items;
}

const LEAGUE* league_of(const DATABASE* database, int32_t league_id)
{
    const LEAGUE* league =
        database && database->world && league_id > 0 ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

// The team codes are half-open ranges with one code per division: the base stands for the first
// division and base + DIVISION_SLOTS is already outside.
bool is_structure_code(int32_t code)
{
    return code == WIZARD_CODE_STRUCTURE || code == WIZARD_CODE_SUB_LEAGUES ||
           code == WIZARD_CODE_DIVISIONS_FIRST || code == WIZARD_CODE_DIVISIONS_SECOND ||
           (code >= WIZARD_CODE_TEAMS_FIRST && code < WIZARD_CODE_TEAMS_FIRST + DIVISION_SLOTS) ||
           (code >= WIZARD_CODE_TEAMS_SECOND && code < WIZARD_CODE_TEAMS_SECOND + DIVISION_SLOTS);
}

}  // namespace

// The id is replaced only when creation returns a positive one; after a failure league_id keeps
// its earlier value.
void WIZARD_DIALOG::start_fictional_league()
{
    fill_wizard_structure(&structure, WIZARD_FIRST_STRUCTURE);
    predefined_structure = WIZARD_FIRST_STRUCTURE;
    const int32_t made = create_fictional_league(database, &structure, 0, 1, 0, nullptr);
    if (made > 0)
        league_id = made;
}

void WIZARD_DIALOG::build_structure_page()
{
    if (!league_of(database, league_id))
        return;
    const int32_t left = column_left();
    const int32_t width = column_width();
    const int32_t row_height = dialog_form_row_height();
    int32_t top = add_paragraph(STRUCTURE_TEXT, SECTION_GAP) + SECTION_GAP;
    top = add_paragraph("Select a Pre-Defined Structure:", top) + SECTION_GAP / 2;

    std::vector<WM_LIST_ITEM> structures;
    // The list values count from 1 while the table counts from 0, so the third entry carries value
    // 3. predefined_structure uses the same numbering.
    for (int32_t i = 0; i < WIZARD_STRUCTURE_COUNT; ++i)
        structures.push_back({WIZARD_STRUCTURES[i].text, i + 1});
    auto* structure_list = make_widget<WM_LIST_BOX>(
        content, WM_LIST_BOX_LAYOUT{.rect = {left, top, width, row_height},
                                    .items = structures.data(),
                                    .item_count = int32_t(structures.size()),
                                    .selected_value = predefined_structure});
    bind_list(structure_list, WIZARD_CODE_STRUCTURE);
    top += row_height + SECTION_GAP;
    top = add_paragraph("Modify Structure", top) + SECTION_GAP / 2;

    // counts holds the number of sub-leagues first, then the divisions of each. Clamping keeps the
    // column count, loops and codes below within their bounds.
    const int32_t sub_leagues = std::clamp(structure.counts[0], 1, 2);
    const int32_t divisions[2] = {std::clamp(structure.counts[1], 1, DIVISION_SLOTS),
                                  std::clamp(structure.counts[2], 1, DIVISION_SLOTS)};
    // Sub-leagues stand side by side, so the taller one sets the height: 2 and 5 divisions need 3
    // + 5 = 8 rows. With a single sub-league the second count is ignored.
    const int32_t most = sub_leagues == 2 ? std::max(divisions[0], divisions[1]) : divisions[0];
    const int32_t rows = ROWS_ABOVE_DIVISIONS + most;
    // A tall structure scrolls in the room left below.
    const int32_t room = std::max(content->height - top - SECTION_GAP, row_height * 4);
    WM_GRID* grid = make_widget<WM_GRID>(
        content, WM_GRID_LAYOUT{.rect = {left, top, width, std::min(rows * row_height + 2, room)},
                                .style = STYLE_GRID_BLANK,
                                .columns = sub_leagues * 2,
                                .column_weights = sub_leagues == 2 ? TWO_SUB_LEAGUE_WEIGHTS : ONE_SUB_LEAGUE_WEIGHTS,
                                .row_height = row_height});
    if (!grid)
        return;
    const WM_STYLE_SET* label = skin_style(STYLE_WIZARD_FORM_LABEL);
    const std::vector<WM_LIST_ITEM> sub_league_items = number_items(1, 2);
    const std::vector<WM_LIST_ITEM> division_items = number_items(1, DIVISION_SLOTS);
    const std::vector<WM_LIST_ITEM> team_items = number_items(LEAGUE_MIN_CLUBS, LEAGUE_MAX_CLUBS);
    // Puts a list into one cell and ties it to its code; the handler later finds out from that
    // code alone which count was changed.
    auto add_list = [&](int32_t column, int32_t row, const std::vector<WM_LIST_ITEM>& items, int32_t value,
                        int32_t code) {
        bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                                WM_LIST_BOX_LAYOUT{.items = items.data(),
                                                                   .item_count = int32_t(items.size()),
                                                                   .selected_value = value}),
                  code);
    };
    grid->add_text_cell(0, 0, label, "Number of Sub Leagues");
    add_list(1, 0, sub_league_items, sub_leagues, WIZARD_CODE_SUB_LEAGUES);
    const char* team_caption = sub_leagues == 2 ? "Teams in Division " : "Number of Teams in Division ";
    // Each sub-league takes a caption column and a list column. The third division of the second
    // one has s = 1 and d = 2: caption in column 2, list in column 3, row 5, code
    // WIZARD_CODE_TEAMS_SECOND + 2.
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const int32_t column = 2 * s;
        grid->add_text_cell(column, 1, label, s == 0 ? "Sub League 1" : "Sub League 2");
        grid->add_text_cell(column, 2, label, "Number of Divisions");
        add_list(column + 1, 2, division_items, divisions[s],
                 s == 0 ? WIZARD_CODE_DIVISIONS_FIRST : WIZARD_CODE_DIVISIONS_SECOND);
        for (int32_t d = 0; d < divisions[s]; ++d) {
            const std::string caption = team_caption + std::to_string(d + 1);
            grid->add_text_cell(column, ROWS_ABOVE_DIVISIONS + d, label, caption.c_str());
            add_list(column + 1, ROWS_ABOVE_DIVISIONS + d, team_items, structure.teams(s, d),
                     (s == 0 ? WIZARD_CODE_TEAMS_FIRST : WIZARD_CODE_TEAMS_SECOND) + d);
        }
    }
}

// False means the event does not belong to this page. A structure code without a list or a league
// is still answered with true, but changes nothing.
bool WIZARD_DIALOG::handle_structure_control(WM_SCREEN_OBJECT* control, int32_t code)
{
    const WIZARD_STEP* shown = current_step();
    if (!shown || shown->page != WIZARD_PAGE::STRUCTURE || !is_structure_code(code))
        return false;
    auto* list = dynamic_cast<WM_LIST_BOX*>(control);
    if (!list || !league_of(database, league_id))
        return true;
    const int32_t value = list->selected_value;
    const char* why = nullptr;
    bool taken = false;
    if (code == WIZARD_CODE_STRUCTURE) {
        taken = choose_wizard_structure(database, league_id, &structure, value, &why);
        // Recorded only after the model has accepted the structure, so a refused choice leaves the
        // former selection in place.
        if (taken)
            predefined_structure = value;
    } else {
        STRUCTURE_COUNT which = STRUCTURE_TEAMS;
        int32_t sub_league = 0;
        int32_t division = 0;
        if (code == WIZARD_CODE_SUB_LEAGUES) {
            which = STRUCTURE_SUB_LEAGUES;
        } else if (code == WIZARD_CODE_DIVISIONS_FIRST || code == WIZARD_CODE_DIVISIONS_SECOND) {
            which = STRUCTURE_DIVISIONS;
            sub_league = code == WIZARD_CODE_DIVISIONS_SECOND ? 1 : 0;
        } else if (code >= WIZARD_CODE_TEAMS_SECOND) {
            sub_league = 1;
            division = code - WIZARD_CODE_TEAMS_SECOND;
        } else {
            division = code - WIZARD_CODE_TEAMS_FIRST;
        }
        // The single count named by which, sub_league and division gets the new value; a refusal
        // may leave its reason in why.
        taken = set_structure_count(database, league_id, &structure, which, sub_league, division, value, &why);
        if (taken)
            predefined_structure = WIZARD_NO_STRUCTURE;
    }
    if (!taken)
        msgbox("Error!", why ? why : "The structure could not be changed; nothing was changed.");
    // Set after a refusal too: the list already shows the refused value, and drawing the page
    // again from structure brings the valid one back. After a success it adds or removes division
    // rows.
    rebuild_requested = true;
    return true;
}
