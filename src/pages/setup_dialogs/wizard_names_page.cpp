// The second step of every road: the new league's nation and region, and
// the names of the league, its sub-leagues, divisions and teams, each
// written into the model as it is typed; two buttons draw new cities and
// nicknames for the teams.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_names.h"
#include "model/league/league_settings_changes.h"
#include "model/newgame/league_reshape.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// Lays out a four-column grid of edits and lists for one league and carries each change straight
// into the model. The two halves meet in the control codes: build_names_page gives a field a base
// code plus an index or team id, and handle_names_control splits it again through target_of. Text
// edits leave the page standing, while a new league nation or region and the two random buttons
// set rebuild_requested. Both halves look the league up afresh and give up when it is gone.
constexpr int32_t SECTION_GAP = 8;
constexpr int32_t NAME_LENGTH = 50;
constexpr int32_t NARROWER_THAN_CONTENT = 50;
constexpr int32_t RANDOM_BUTTON_WIDTH = 200;
// One weight per grid column, in the order of a team row: name, nickname, abbreviation, nation.
constexpr int16_t NAME_WEIGHTS[4] = {5, 5, 2, 3};
// Each of the four team code bases has room for ids 0 to 9999. The page skips a team with a higher
// id, because target_of could not map its code back to it.
constexpr int32_t TEAM_CODE_SPAN = 10000;

constexpr const char* NAMES_TEXT =
    "Now please select the league nation (or region), enter the names of the league, divisions and teams. You may "
    "also use functions to randomize team names and nicknames.";

// Gives null for a missing world, an id of 0 or less, or a deleted league, so callers need one
// test. A result that is not null also proves that database and database->world exist, which the
// callers below rely on when they use them unchecked.
LEAGUE* league_of(DATABASE* database, int32_t league_id)
{
    LEAGUE* league = database && database->world && league_id > 0 ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

// The page's text edits and what each names.
enum class NAME_FIELD : uint8_t { NONE, LEAGUE_NAME, LEAGUE_ABBR, SUB_NAME, SUB_ABBR, DIVISION, TEAM_NAME,
                                  TEAM_NICKNAME, TEAM_ABBR, TEAM_NATION };
struct NAME_TARGET {
    // The default lets an empty NAME_TARGET mean that the code belongs to no field of this page.
    NAME_FIELD field = NAME_FIELD::NONE;
    int32_t index = 0;     // the sub-league, or the team id
    int32_t division = 0;  // of a division name
};

// The inverse of the code sums in build_names_page. A new kind of field needs its code added in
// both places, or its changes are dropped as NONE.
NAME_TARGET target_of(int32_t code)
{
    if (code == WIZARD_CODE_LEAGUE_NAME)
        return {NAME_FIELD::LEAGUE_NAME};
    if (code == WIZARD_CODE_LEAGUE_ABBR)
        return {NAME_FIELD::LEAGUE_ABBR};
    // Two codes, for sub-leagues 0 and 1, matching the limit of two in the loop that builds the
    // fields.
    if (code == WIZARD_CODE_SUB_LEAGUE_NAME || code == WIZARD_CODE_SUB_LEAGUE_NAME + 1)
        return {NAME_FIELD::SUB_NAME, code - WIZARD_CODE_SUB_LEAGUE_NAME};
    if (code == WIZARD_CODE_SUB_LEAGUE_ABBR || code == WIZARD_CODE_SUB_LEAGUE_ABBR + 1)
        return {NAME_FIELD::SUB_ABBR, code - WIZARD_CODE_SUB_LEAGUE_ABBR};
    constexpr int32_t slots = NEW_GAME_COUNTS::DIVISION_SLOTS;
    // The first base plus 2 gives sub-league 0, division 2, the field labelled "Division 3 Name".
    // The second base plus 2 gives the same division of sub-league 1.
    if (code >= WIZARD_CODE_DIVISION_NAME_FIRST && code < WIZARD_CODE_DIVISION_NAME_FIRST + slots)
        return {NAME_FIELD::DIVISION, 0, code - WIZARD_CODE_DIVISION_NAME_FIRST};
    if (code >= WIZARD_CODE_DIVISION_NAME_SECOND && code < WIZARD_CODE_DIVISION_NAME_SECOND + slots)
        return {NAME_FIELD::DIVISION, 1, code - WIZARD_CODE_DIVISION_NAME_SECOND};
    // The four team ranges share one shape, so what is left after taking off the base is the team
    // id: nickname base + 57 is the nickname of team 57.
    const struct {
        int32_t base;
        NAME_FIELD field;
    } teams[] = {{WIZARD_CODE_TEAM_NAME, NAME_FIELD::TEAM_NAME},
                 {WIZARD_CODE_TEAM_NICKNAME, NAME_FIELD::TEAM_NICKNAME},
                 {WIZARD_CODE_TEAM_ABBR, NAME_FIELD::TEAM_ABBR},
                 {WIZARD_CODE_TEAM_NATION, NAME_FIELD::TEAM_NATION}};
    for (const auto& each : teams)
        if (code >= each.base && code < each.base + TEAM_CODE_SPAN)
            return {each.field, code - each.base};
    return {};
}

}  // namespace

void WIZARD_DIALOG::build_names_page()
{
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return;
    WORLD* world = database->world;
    const int32_t row_height = dialog_form_row_height();
    int32_t top = add_paragraph(NAMES_TEXT, SECTION_GAP) + SECTION_GAP;
    top = add_paragraph("SET LEAGUE & TEAM NAMES", top) + SECTION_GAP / 2;

    PTRARRAY teams;
    if (on_game_being_created())
        league->get_teams_from_creation_database(&teams);
    else
        league->get_teams(&teams, true);
    // Rows are counted ahead because the grid's height is fixed when it is made. Six covers the
    // four league rows with two to spare, a sub-league adds two, and a division adds its name row,
    // a heading row and its teams. Two sub-leagues of three divisions with five teams each give 6
    // + 2 * (2 + 3 * 7) = 52.
    int32_t rows = 6;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        rows += 2;
        if (const SUB_LEAGUE* sub_league = league->get_sub_league(s))
            for (int32_t d = 0; d < sub_league->divisions.count; ++d)
                if (const DIVISION* division = sub_league->get_division(d))
                    rows += 2 + division->team_ids.count;
    }
    const int32_t grid_left = NARROWER_THAN_CONTENT / 2;
    // Leaves 25 pixels on either side; the lower bound keeps the width positive on very narrow
    // content.
    const int32_t grid_width = std::max(content->width - NARROWER_THAN_CONTENT, 1);
    // One button row with a gap above and below it, in step with buttons_top further down.
    const int32_t bottom_room = row_height + 2 * SECTION_GAP;
    // The grid takes the height between the text and the buttons, with a floor of four rows. A
    // league with few rows gets a shorter grid, through the std::min in the layout.
    const int32_t room = std::max(content->height - top - bottom_room, row_height * 4);
    WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {grid_left, top, grid_width,
                                                                          std::min(rows * row_height + 2, room)},
                                                                 .style = STYLE_GRID_BLANK,
                                                                 .columns = 4,
                                                                 .column_weights = NAME_WEIGHTS,
                                                                 .row_height = row_height});
    // Without a grid the fields are left out, but the two buttons are still added.
    if (grid) {
        const WM_STYLE_SET* label = skin_style(STYLE_WIZARD_FORM_LABEL);
        // The three lambdas below capture row by reference and place their cell in the current
        // row. They never advance it, so each finished row needs its own ++row.
        int32_t row = 0;
        // The nation list sorts the world's nations by their short names.
        world->sort_nations_by_name(true);
        // Filled in one pass after the sort, so both lists have the same nations in the same
        // order. The value of an entry is the nation's id, not its position.
        std::vector<WM_LIST_ITEM> nation_names;
        std::vector<WM_LIST_ITEM> nation_abbreviations;
        for (int32_t i = 0; i < world->nations.count; ++i)
            if (const NATION* nation = world->get_nation_at(i)) {
                nation_names.push_back({nation->name.c_str(), nation->id});
                nation_abbreviations.push_back({nation->abbreviation.c_str(), nation->id});
            }
        // Pass flags as true only when the values are nation ids, since they are used to look up
        // the flags. The region list passes false.
        auto add_list = [&](int32_t column, const std::vector<WM_LIST_ITEM>& items, int32_t value, int32_t code,
                            bool flags) {
            auto* list = make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                                       WM_LIST_BOX_LAYOUT{.items = items.data(),
                                                                          .item_count = int32_t(items.size()),
                                                                          .selected_value = value});
            bind_list(list, code);
            if (flags && list && list->popup) {
                // Relies on popup entry i being items[i], so the entries must keep the order of
                // the vector.
                for (int32_t i = 0; i < int32_t(items.size()); ++i)
                    wm_set_entry_line_icon(list->popup->get_item(i), world->get_nation_flag(items[size_t(i)].value));
                // Comes after the icons are set, because the selection was made with the list,
                // before its entries had flags.
                list->show_selected_item();
            }
        };
        auto add_edit = [&](int32_t column, const char* text, int32_t code) {
            auto* field = make_cell_widget<WM_TEXT_EDIT>(
                grid, GRID_COLUMN{column}, GRID_ROW{row},
                WM_TEXT_EDIT_LAYOUT{.text = text, .maximum_length = NAME_LENGTH});
            bind(field, code);
            if (field)
                field->report_changes = 1;
        };
        auto add_label = [&](int32_t column, const std::string& text) {
            grid->add_text_cell(column, row, label, text.c_str());
        };

        add_label(0, "Select Nation");
        add_list(1, nation_names, league->nation_id, WIZARD_CODE_LEAGUE_NATION, true);
        ++row;
        // Value 0 stands for no region, so a league whose region_id is 0 finds this entry
        // selected.
        std::vector<WM_LIST_ITEM> regions{{"No Region specified", 0}};
        for (int32_t i = 0; i < world->regions.count; ++i)
            if (const auto* region = static_cast<const REGION*>(world->regions.get(i)))
                regions.push_back({region->name.c_str(), region->id});
        add_label(0, "Select a Region (optional)");
        add_list(1, regions, league->region_id, WIZARD_CODE_LEAGUE_REGION, false);
        ++row;
        add_label(0, "League Name");
        add_edit(1, league->name.c_str(), WIZARD_CODE_LEAGUE_NAME);
        ++row;
        add_label(0, "League Abbreviation");
        add_edit(1, league->abbr.c_str(), WIZARD_CODE_LEAGUE_ABBR);
        ++row;
        // A third sub-league would get codes that target_of does not know, so its fields are not
        // offered.
        for (int32_t s = 0; s < std::min<int32_t>(league->sub_leagues.count, 2); ++s) {
            const SUB_LEAGUE* sub_league = league->get_sub_league(s);
            // Skipping before any ++row leaves no blank line in the grid.
            if (!sub_league)
                continue;
            const std::string number = std::to_string(s + 1);
            add_label(0, "Sub League " + number + " Name");
            add_edit(1, sub_league->name.c_str(), WIZARD_CODE_SUB_LEAGUE_NAME + s);
            ++row;
            add_label(0, "Sub League " + number + " Abbreviation");
            add_edit(1, sub_league->abbr.c_str(), WIZARD_CODE_SUB_LEAGUE_ABBR + s);
            ++row;
            // Separate bases keep division 0 of the second sub-league apart from division 0 of the
            // first.
            const int32_t division_base = s == 0 ? WIZARD_CODE_DIVISION_NAME_FIRST : WIZARD_CODE_DIVISION_NAME_SECOND;
            // Bounded by the same slot count that target_of accepts, so each division edit built
            // here can be traced back.
            for (int32_t d = 0; d < std::min<int32_t>(sub_league->divisions.count, NEW_GAME_COUNTS::DIVISION_SLOTS);
                 ++d) {
                const DIVISION* division = sub_league->get_division(d);
                if (!division)
                    continue;
                add_label(0, "Division " + std::to_string(d + 1) + " Name");
                add_edit(1, division->name.c_str(), division_base + d);
                ++row;
                add_label(0, "Team Name");
                add_label(1, "Team Nickname");
                add_label(2, "Abbr.");
                add_label(3, "Nation");
                ++row;
                for (int32_t t = 0; t < division->team_ids.count; ++t) {
                    const TEAM* team = database->get_team(division->get_team_id(t));
                    if (!team || team->team_id >= TEAM_CODE_SPAN)
                        continue;
                    add_edit(0, team->name.c_str(), WIZARD_CODE_TEAM_NAME + team->team_id);
                    add_edit(1, team->nickname.c_str(), WIZARD_CODE_TEAM_NICKNAME + team->team_id);
                    add_edit(2, team->abbr.c_str(), WIZARD_CODE_TEAM_ABBR + team->team_id);
                    // This column has a smaller weight than the name columns, so it lists
                    // abbreviations; the value is still the nation's id.
                    add_list(3, nation_abbreviations, team->nation_id, WIZARD_CODE_TEAM_NATION + team->team_id, true);
                    ++row;
                }
            }
        }
    }

    const int32_t buttons_top = content->height - row_height - SECTION_GAP;
    // Centres the pair as one block of 200 + 8 + 200 = 408 pixels. On content 808 wide the buttons
    // start at 200 and 408.
    const int32_t buttons_left = (content->width - 2 * RANDOM_BUTTON_WIDTH - SECTION_GAP) / 2;
    const struct {
        const char* caption;
        int32_t code;
    } buttons[] = {{"Randomize Cities", WIZARD_CODE_RANDOM_CITIES}, {"Randomize Nicknames", WIZARD_CODE_RANDOM_NICKNAMES}};
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t left = buttons_left + i * (RANDOM_BUTTON_WIDTH + SECTION_GAP);
        // The right and bottom edges are inclusive, hence the - 1: a button starting at 200 ends
        // at 399.
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), clamp16(left), clamp16(buttons_top),
                      clamp16(left + RANDOM_BUTTON_WIDTH - 1), clamp16(buttons_top + row_height - 1),
                      buttons[i].caption, nullptr, &handle_callback, this, buttons[i].code, WM_BUTTON_EVENT_CLICK);
        if (button)
            content->add_child(button, true);
    }
}

// Returns true when the code belongs to this page, even if nothing could be changed, and false
// when it does not or when the page or league is not there.
bool WIZARD_DIALOG::handle_names_control(WM_SCREEN_OBJECT* control, int32_t code)
{
    // The codes count only while the names page is the current step.
    const WIZARD_STEP* shown = current_step();
    if (!shown || shown->page != WIZARD_PAGE::NAMES)
        return false;
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return false;
    // Null for buttons and text edits, so each use of list tests it first.
    auto* list = dynamic_cast<WM_LIST_BOX*>(control);
    switch (code) {
    case WIZARD_CODE_LEAGUE_NATION:
        if (list)
            move_league_to_nation(database, league_id, list->selected_value);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_LEAGUE_REGION:
        if (list)
            move_league_to_region(database, league_id, list->selected_value);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_RANDOM_CITIES:
        database->assign_team_cities(league_id, 0);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_RANDOM_NICKNAMES:
        database->assign_team_nick_names(league_id);
        rebuild_requested = true;
        return true;
    default: break;
    }
    // The fixed codes are dealt with above; what remains is a base plus an index, or not ours.
    const NAME_TARGET target = target_of(code);
    if (target.field == NAME_FIELD::NONE)
        return false;
    if (target.field == NAME_FIELD::TEAM_NATION) {
        TEAM* team = database->get_team(target.index);
        // The order matters: the nation is set only with both a list and a team, and the league's
        // player origins are reset only when set_team_nation returns true.
        if (list && team && set_team_nation(database, team, list->selected_value, true))
            league->set_default_player_origins(false, true);
        return true;
    }
    // From here on no rebuild is requested, so typing a letter does not ask for the page to be
    // laid out again around the edit in use.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(control);
    if (!field)
        return true;
    const char* text = field->get_text();
    switch (target.field) {
    case NAME_FIELD::LEAGUE_NAME: set_league_text(league, LEAGUE_TEXT_NAME, text); break;
    case NAME_FIELD::LEAGUE_ABBR: set_league_text(league, LEAGUE_TEXT_ABBREVIATION, text); break;
    // This call and the next differ only in the first flag: false renames the sub-league, true
    // changes its abbreviation.
    case NAME_FIELD::SUB_NAME: rename_sub_league(database, league, target.index, text, false, false); break;
    case NAME_FIELD::SUB_ABBR: rename_sub_league(database, league, target.index, text, true, false); break;
    case NAME_FIELD::DIVISION: rename_division(league, target.index, target.division, text); break;
    case NAME_FIELD::TEAM_NAME:
        // The team is looked up by id at each change, so an id without a team is passed over
        // quietly.
        if (TEAM* team = database->get_team(target.index))
            rename_team(database, team, text, true);
        break;
    case NAME_FIELD::TEAM_NICKNAME:
        if (TEAM* team = database->get_team(target.index))
            set_team_text(team, TEAM_TEXT_NICKNAME, text);
        break;
    case NAME_FIELD::TEAM_ABBR:
        if (TEAM* team = database->get_team(target.index))
            set_team_text(team, TEAM_TEXT_ABBREVIATION, text);
        break;
    // NONE and TEAM_NATION have already returned above.
    default: break;
    }
    return true;
}
