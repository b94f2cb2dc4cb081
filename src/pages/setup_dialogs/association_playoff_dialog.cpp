/*
 * Puts up a popup for editing the playoffs between an association's leagues, working on a copy of
 * the format held in the dialog. Two grids are drawn from that copy: the qualifiers above, the
 * rounds and bracket below. Widgets carry numeric codes, and two static callbacks pass them to one
 * handler, which edits the copy and raises rebuild flags. The monitor pass then replaces the
 * flagged grids, so a widget is not removed while its own callback is still running. Confirm
 * applies the copy to the association, while Reset acts on the association directly and ignores
 * the copy.
 */
#include "pages/setup_dialogs/association_playoff_dialog.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/custom_playoff_format.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/playoff_dialog.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 800;
constexpr int32_t BASE_HEIGHT = 724;
constexpr int32_t HEIGHT_STEP = 20;
constexpr int32_t BUTTON_ROW_ABOVE_BOTTOM = 29;
// With the mode row alone the qualifier grid is 36 high, so the bracket starts at 40. Taking 81
// off the room's height ends it 41 above the bottom, clear of the buttons that start 29 above it.
constexpr int32_t MODE_ROW_ONLY_TOP = 40;
constexpr int32_t MODE_ROW_ONLY_ROOM = 81;
constexpr int32_t QUALIFIER_COLUMNS = 6;
constexpr int32_t SIDE_COLUMNS = 3;
// Sub-league 0 owns columns 0 to 2 and sub-league 1 columns 3 to 5. The row of names is split in 2
// over the same width, so the names line up only while this equality holds.
static_assert(QUALIFIER_COLUMNS == SIDE_COLUMNS * LEAGUE_QUALIFIER_SUB_LEAGUES, "a sub-league's name stands over its columns");
constexpr int32_t ROUND_NAME_LENGTH = 40;
constexpr int16_t MODE_WEIGHTS[2] = {1, 1};

// The number beside each text is what the list reports as its selected value and what goes into
// the format, so reordering the texts is harmless but renumbering them is not.
constexpr WM_LIST_ITEM QUALIFYING_MODES[] = {{"Champions of each league qualify", 0},
                                             {"The two playoff finalists of each league qualify", 1},
                                             {"Select qualifying teams individually by position", 2}};
constexpr WM_LIST_ITEM FIRST_ROUND_MODES[] = {{"Position", 0}, {"Seeding (by Winning %)", 1}};
constexpr WM_LIST_ITEM LATER_ROUND_MODES[] = {{"Fixed", 0}, {"Re-order by seed prior to each round", 1}};
// The value is the number of games itself; it is stored in series_games and used to look up the
// home/away patterns.
constexpr WM_LIST_ITEM SERIES_LENGTHS[] = {
    {"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7}, {"Best Of Nine", 9}};

// With no database or no active manager there is nobody to restrict, so editing is allowed;
// otherwise the manager must be the commissioner.
bool may_change_format()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager == nullptr || manager->is_commissioner();
}

LEAGUE* league_of(int32_t id)
{
    return current_database && current_database->world ? current_database->world->get_league(id) : nullptr;
}

// Takes the result of make_widget directly: a null widget passes through untouched, and a real one
// comes back with its own type, so creating and wiring stay one expression.
template <class T>
T* bound(T* widget, ASSOCIATION_PLAYOFF_DIALOG* dialog, int32_t code)
{
    if (widget) {
        widget->event_callback = &ASSOCIATION_PLAYOFF_DIALOG::handle_callback;
        widget->user_data = dialog;
        widget->callback_code = code;
    }
    return widget;
}

// List boxes are wired through fields of their own, to the callback that also forwards the
// selected value.
WM_LIST_BOX* bound_list(WM_LIST_BOX* list, ASSOCIATION_PLAYOFF_DIALOG* dialog, int32_t code)
{
    if (list) {
        list->callback = &ASSOCIATION_PLAYOFF_DIALOG::list_callback;
        list->list_user_data = dialog;
        list->code = code;
    }
    return list;
}

// The item count is deduced from the array, so it cannot drift from the table. Lists whose length
// is known only at run time are built by hand in build_rounds and build_bracket.
template <size_t N>
WM_LIST_BOX* cell_list(WM_GRID* grid, int32_t column, int32_t row, const WM_LIST_ITEM (&items)[N], int32_t selected)
{
    return make_cell_widget<WM_LIST_BOX>(
        grid, GRID_COLUMN{column}, GRID_ROW{row},
        WM_LIST_BOX_LAYOUT{.items = items, .item_count = int32_t(N), .selected_value = selected});
}

WM_GRID* panel_grid(WM_SCREEN_OBJECT* parent, const WM_RECT& rect)
{
    return make_widget<WM_GRID>(parent, WM_GRID_LAYOUT{.rect = rect,
                                                       .style = STYLE_DIALOG_FORM_GRID,
                                                       .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                       .row_height = dialog_form_row_height()});
}

}  // namespace

ASSOCIATION_PLAYOFF_DIALOG::ASSOCIATION_PLAYOFF_DIALOG(ASSOCIATION* shown)
    : DIALOG_BASE("CUSTOMIZE ASSOCIATION PLAYOFFS", dialog_size_for_font(BASE_WIDTH),
                  dialog_size_for_font(BASE_HEIGHT, HEIGHT_STEP)),
      association(shown)
{
    // The format must be ready before either grid is created, since both are drawn from it. A
    // format without entries is filled by the same call that a change of qualifying mode makes.
    if (association) {
        format = read_association_playoff_format(*association);
        if (format.entries.empty())
            set_association_qualifying_mode(*association, &format, association->qualifying_mode);
    }
    // Without a client area the dialog's own size is used. matchup_rect and create_qualifier_grid
    // measure the room the same way, and the three must agree or the panels and buttons overlap.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t third = room_width / 3;
    const int32_t button_height = std::max<int32_t>(gs_grid_row_height, 21);
    const int32_t button_top = room_height - BUTTON_ROW_ABOVE_BOTTOM;
    confirm_button = bound(make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {0, button_top, third, button_height},
                                                                         .style = STYLE_DIALOG_BUTTON_ACKNOWLEDGE,
                                                                         .caption = "Confirm"}),
                           this, ASSOCIATION_PLAYOFF_CODE_CONFIRM);
    reset_button =
        bound(make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {room_width - third, button_top, third, button_height},
                                                            .style = STYLE_DIALOG_BUTTON_CANCEL,
                                                            .caption = "Reset & Cancel"}),
              this, ASSOCIATION_PLAYOFF_CODE_RESET);
    // A failure is only reported; construction goes on, and the later steps cope with a null grid
    // or a null association.
    if (!create_qualifier_grid())
        error_msgbox("ASSOCIATION_PLAYOFF_DIALOG::ASSOCIATION_PLAYOFF_DIALOG - unable to setup");
    // False when fewer than two teams qualify or the grid could not be made, so Confirm starts
    // disabled in those cases.
    const bool enough = create_matchup_grid();
    if (confirm_button)
        confirm_button->set_enabled(enough);
}

ASSOCIATION_PLAYOFF_DIALOG::~ASSOCIATION_PLAYOFF_DIALOG() = default;

std::vector<int32_t> ASSOCIATION_PLAYOFF_DIALOG::leagues_by_id() const
{
    // Ids that no longer resolve to a league are dropped before sorting. The index in this list is
    // part of every qualifier code, so drawing the boxes and decoding a click must both use this
    // method.
    std::vector<int32_t> ids;
    if (association)
        for (int32_t id : association->leagues)
            if (league_of(id))
                ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Modes 0 and 1 need only the mode row above the bracket.
WM_RECT ASSOCIATION_PLAYOFF_DIALOG::matchup_rect() const
{
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    if (format.qualifying_mode != ASSOCIATION_QUALIFY_BY_POSITION)
        return WM_RECT{0, MODE_ROW_ONLY_TOP, room_width - 3, std::max(room_height - MODE_ROW_ONLY_ROOM, 8)};
    // The qualifiers take the upper third. In a room 724 high, upper is 241, the bracket starts at
    // 245 and is 444 high, ending at 689, just above the buttons at 695. The floor of 8 keeps the
    // height positive in a very small room.
    const int32_t upper = (room_height - 1) / 3;
    return WM_RECT{0, upper + 4, room_width - 3, std::max(room_height - 1 - upper - 38, 8)};
}

// ---- The qualifiers ------------------------------------------------------------

// The league's name, then its sub-leagues as the league dialog lays them
// out; the first row below the block comes back.
int32_t ASSOCIATION_PLAYOFF_DIALOG::add_league_block(WM_GRID* grid, const LEAGUE& league, int32_t league_place,
                                                     int32_t top)
{
    // The league's name has its row, each sub-league's name the half of it
    // above its own columns: in one column of the bands below they were cut
    // short.
    const int32_t sides = std::min<int32_t>(league.sub_leagues.count, LEAGUE_QUALIFIER_SUB_LEAGUES);
    // The column split is switched before each kind of row: 1 for the league's name, 2 for the
    // sub-leagues' names, 6 for the boxes. Captions and boxes must be added while their own split
    // is in force.
    grid->set_columns(1, nullptr);
    add_playoff_caption(grid, 0, top, league.name.c_str());
    grid->set_columns(LEAGUE_QUALIFIER_SUB_LEAGUES, nullptr);
    for (int32_t s = 0; s < sides; ++s)
        if (const SUB_LEAGUE* side = league.get_sub_league(s))
            add_playoff_caption(grid, s, top + 1, side->name.c_str());
    grid->set_columns(QUALIFIER_COLUMNS, nullptr);
    // Tracks the first free row across both sub-leagues, since one may reach further down than the
    // other. The next league's block starts there.
    int32_t lowest = top + 1;
    for (int32_t s = 0; s < sides; ++s) {
        const SUB_LEAGUE* side = league.get_sub_league(s);
        if (!side)
            continue;
        // Each sub-league starts again at the same row and wraps its bands on its own, independent
        // of its neighbour's.
        int32_t band_top = top + 2, band_height = 0, column = 0;
        const int32_t divisions = std::min<int32_t>(side->divisions.count, CUSTOM_PLAYOFF_WILDCARD_ROW);
        // Draws a caption with its boxes beneath and moves the cursor on. After the third column
        // the next band starts below the tallest one: columns with 5, 4 and 5 places give a band
        // height of 6, so the fourth column's caption goes 6 rows lower, back at the side's first
        // column.
        auto add_column = [&](const char* caption, int32_t row, int32_t places, bool wild) {
            const int32_t x = SIDE_COLUMNS * s + column;
            add_playoff_caption(grid, x, band_top, caption);
            const int32_t shown = std::min(places, LEAGUE_QUALIFIER_POSITIONS);
            for (int32_t place = 1; place <= shown; ++place) {
                // A wild card's entry is looked up with its place as the second argument as well,
                // a division's with 0 there; that argument keeps the two kinds apart.
                const bool ticked = wild ? has_association_entry(format, place, league.league_id, s, row, place)
                                         : has_association_entry(format, 0, league.league_id, s, row, place);
                // The code holds the league's place in the sorted list, not its id;
                // handle_qualifier turns it back into an id.
                bound(make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{x}, GRID_ROW{band_top + place},
                                                     WM_CHECK_BOX_LAYOUT{.caption = ordinal_text(place),
                                                                         .checked = ticked}),
                      this, association_qualifier_code(league_place, s, row, place));
            }
            band_height = std::max(band_height, shown + 1);
            // Has to be updated before the wrap below, which resets band_height to 0.
            lowest = std::max(lowest, band_top + band_height);
            if (++column == SIDE_COLUMNS) {
                band_top += band_height;
                band_height = 0;
                column = 0;
            }
        };
        for (int32_t d = 0; d < divisions; ++d) {
            const DIVISION* division = side->get_division(d);
            // A division that cannot be found still takes a column, with an empty caption and no
            // boxes, so the divisions after it keep their place in the layout.
            add_column(division ? division->name.c_str() : "", d, division ? division->team_ids.count : 0, false);
        }
        // The wild cards use the row number after the last division: with 3 divisions, rows 0 to 2
        // are divisions and 3 is the wild cards. A side of 15 teams then offers 12 places, cut to
        // LEAGUE_QUALIFIER_POSITIONS if that is lower.
        const int32_t teams = league.count_teams(s);
        if (teams > divisions)
            add_column("Wildcards", divisions, teams - divisions, true);
    }
    return lowest;
}

bool ASSOCIATION_PLAYOFF_DIALOG::create_qualifier_grid()
{
    track_dialog_usage(this, ASSOCIATION_PLAYOFF_DIALOG_ID);
    // The pointer is cleared together with the removal, so the early returns below leave null
    // behind and not a grid that is gone.
    if (qualifier_grid) {
        remove_child(qualifier_grid, true, true);
        qualifier_grid = nullptr;
    }
    if (!association)
        return false;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const bool by_position = format.qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION;
    // The third used here must match the one in matchup_rect, which places the bracket 4 below
    // this grid's lower edge.
    WM_GRID* grid = panel_grid(this, WM_RECT{0, 0, room_width - 3, by_position ? (room_height - 1) / 3 : 36});
    if (!grid)
        return false;
    qualifier_grid = grid;
    grid->set_columns(2, MODE_WEIGHTS);
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_FORM_LABEL), "Please select the qualifying mode:");
    bound_list(cell_list(grid, 1, 0, QUALIFYING_MODES, format.qualifying_mode), this,
               ASSOCIATION_PLAYOFF_CODE_QUALIFYING_MODE);
    if (!by_position)
        return true;
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 1, skin_style(STYLE_DIALOG_FORM_LABEL),
                        "Please select the teams which qualify for the playoffs:");
    grid->set_columns(QUALIFIER_COLUMNS, nullptr);
    const std::vector<int32_t> ids = leagues_by_id();
    // Rows 0 and 1 hold the mode and the prompt. Each block returns the row where the next one
    // starts, and a league that cannot be found takes no rows but still uses up its index.
    int32_t top = 2;
    for (size_t i = 0; i < ids.size(); ++i)
        if (const LEAGUE* league = league_of(ids[i]))
            top = add_league_block(grid, *league, int32_t(i), top);
    return true;
}

// ---- The matchups --------------------------------------------------------------

void ASSOCIATION_PLAYOFF_DIALOG::build_rounds(WM_GRID* grid, int32_t first_row)
{
    const int32_t rounds = association_playoff_rounds(format);
    // The second bound keeps r inside the code ranges that handle() accepts for names, series and
    // patterns.
    for (int32_t r = 0; r < rounds && r < ASSOCIATION_PLAYOFF_ROUNDS; ++r) {
        bound(make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{r}, GRID_ROW{first_row},
                                             WM_TEXT_EDIT_LAYOUT{.text = format.round_names[r].c_str(),
                                                                 .maximum_length = ROUND_NAME_LENGTH}),
              this, ASSOCIATION_PLAYOFF_CODE_ROUND_NAME + r);
        bound_list(cell_list(grid, r, first_row + 1, SERIES_LENGTHS, format.series_games[r]), this,
                   ASSOCIATION_PLAYOFF_CODE_SERIES_LENGTH + r);
        // The choice of patterns depends on the series length, which is why a new length makes
        // handle() reset the pattern and rebuild this grid.
        const std::vector<const char*> texts = playoff_home_away_patterns(format.series_games[r]);
        std::vector<WM_LIST_ITEM> patterns;
        for (size_t i = 0; i < texts.size(); ++i)
            patterns.push_back({texts[i], int32_t(i)});
        bound_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{r}, GRID_ROW{first_row + 2},
                                                 WM_LIST_BOX_LAYOUT{.items = patterns.data(),
                                                                    .item_count = int32_t(patterns.size()),
                                                                    .selected_value = format.home_away[r]}),
                   this, ASSOCIATION_PLAYOFF_CODE_HOME_AWAY + r);
        add_playoff_rule(grid, r, first_row + 3);
    }
}

// Each later box stands on the row midway between the two that feed it. Counted from first_row
// with 8 slots, round 0 uses rows 1, 3, 5 and so on to 15, round 1 uses 2, 6, 10 and 14, and round
// 2 uses 4 and 12.
void ASSOCIATION_PLAYOFF_DIALOG::build_bracket(WM_GRID* grid, int32_t first_row)
{
    const int32_t slots = int32_t(format.slot_entry.size());
    const int32_t rounds = association_playoff_rounds(format);
    std::vector<std::string> labels;
    for (const PLAYOFF_SLOT& entry : format.entries)
        labels.push_back(association_entry_label(format, entry));
    // The items point into the label strings, so they are built only after all labels are in
    // place; a vector that grew in between could move the strings and leave the pointers dangling.
    std::vector<WM_LIST_ITEM> items;
    for (size_t i = 0; i < labels.size(); ++i)
        items.push_back({labels[i].c_str(), int32_t(i)});
    for (int32_t r = 0; r < rounds && r < ASSOCIATION_PLAYOFF_ROUNDS; ++r) {
        // The field halves with each round: 8 slots give 8, 4 and 2 boxes.
        const int32_t in_round = slots >> r;
        for (int32_t w = 0; w < in_round; ++w) {
            const int32_t row = first_row + (1 << r) + w * (2 << r);
            const bool first_round = r == 0;
            WM_LIST_BOX* slot = make_cell_widget<WM_LIST_BOX>(
                grid, GRID_COLUMN{r}, GRID_ROW{row},
                WM_LIST_BOX_LAYOUT{.items = first_round ? items.data() : nullptr,
                                   .item_count = first_round ? int32_t(items.size()) : 0,
                                   .selected_value = first_round ? format.slot_entry[size_t(w)] : -1});
            // Boxes after the first round have no items and are disabled, as they only show the
            // bracket's shape. A first-round box is wired with its slot number, and a null box
            // also ends up in bound_list, which ignores it.
            if (!first_round && slot)
                slot->set_enabled(false);
            else
                bound_list(slot, this, ASSOCIATION_PLAYOFF_CODE_SLOT + w);
            if (first_round && w % 2 == 0)
                grid->add_text_cell(0, row + 1, skin_style(STYLE_DIALOG_FORM_LABEL), "@");
            // Separates one pairing from the next, so it follows odd boxes except the last. In
            // round 1 the second box is on row 6, the rule on 8 and the next box on 10.
            if (w % 2 == 1 && w + 1 < in_round)
                add_playoff_rule(grid, r, row + (1 << r));
        }
    }
}

// Redraws the lower panel from the format. The result tells whether there is a bracket to confirm,
// and callers use it to enable the Confirm button.
bool ASSOCIATION_PLAYOFF_DIALOG::create_matchup_grid()
{
    if (matchup_grid) {
        remove_child(matchup_grid, true, true);
        matchup_grid = nullptr;
    }
    if (!association)
        return false;
    WM_GRID* grid = panel_grid(this, matchup_rect());
    if (!grid)
        return false;
    matchup_grid = grid;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const int32_t qualifiers = count_association_qualifiers(format);
    grid->add_text_cell(0, 0, label, (std::to_string(qualifiers) + " Teams qualify for the playoffs.").c_str());
    // The grid stays up with the count and the request for more teams, but without rounds or a
    // bracket.
    if (qualifiers < 2) {
        grid->add_text_cell(0, 1, label, "SELECT AT LEAST 2 TEAMS, PLEASE.");
        return false;
    }
    const bool seeding = format.first_round_mode == 1;
    grid->set_columns(3, nullptr);
    grid->add_text_cell(0, 1, label, "First round matchups determined by:");
    bound_list(cell_list(grid, 1, 1, FIRST_ROUND_MODES, format.first_round_mode), this,
               ASSOCIATION_PLAYOFF_CODE_FIRST_ROUND_MODE);
    if (seeding) {
        bound(make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{2}, GRID_ROW{1},
                                             WM_CHECK_BOX_LAYOUT{.caption = "Wild Cards seeded lowest",
                                                                 .checked = format.wild_cards_lowest != 0}),
              this, ASSOCIATION_PLAYOFF_CODE_WILD_CARDS_LOWEST);
        grid->add_text_cell(0, 2, label, "Later rounds matchups:");
        bound_list(cell_list(grid, 1, 2, LATER_ROUND_MODES, format.later_round_mode), this,
                   ASSOCIATION_PLAYOFF_CODE_LATER_ROUND_MODE);
    }
    // Seeding adds a third row of settings, so everything below moves down by one. Row h itself
    // stays empty as a gap.
    const int32_t h = seeding ? 3 : 2;
    grid->set_columns(clamp16(std::max<int32_t>(association_playoff_rounds(format), 1)), nullptr);
    build_rounds(grid, h + 1);
    // The rounds fill rows h + 1 to h + 4, the last being a rule. The bracket counts from that
    // rule's row, and its first box is one below it, on h + 5.
    build_bracket(grid, h + 4);
    // Stays -1 until monitor() has saved a position, so the first drawing keeps the grid's
    // default. It is restored last, once the rows are there.
    if (matchup_scroll >= 0)
        grid->set_scroll_position(matchup_scroll);
    return true;
}

// ---- Callbacks -----------------------------------------------------------------

int32_t ASSOCIATION_PLAYOFF_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("ASSOCIATION_PLAYOFF_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // Passes 0 as the value because handle() reads check boxes and text edits through the sender
    // and needs no value from buttons.
    return static_cast<ASSOCIATION_PLAYOFF_DIALOG*>(dialog)->handle(sender, code, 0);
}

int32_t ASSOCIATION_PLAYOFF_DIALOG::list_callback(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("ASSOCIATION_PLAYOFF_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<ASSOCIATION_PLAYOFF_DIALOG*>(dialog)->handle(list, code, list->selected_value);
}

// Returns WM_RESULT_REMOVE_POPUP to close the dialog and 0 to keep it open. The single codes are
// handled first, then the ranges in ascending order.
int32_t ASSOCIATION_PLAYOFF_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value)
{
    if (!association)
        return 0;
    if (!may_change_format()) {
        msgbox("Error", "Only the commissioner can change the playoff format.");
        // Someone without the right to edit can still leave: both buttons close the dialog, and
        // neither touches the association.
        return code == ASSOCIATION_PLAYOFF_CODE_CONFIRM || code == ASSOCIATION_PLAYOFF_CODE_RESET
                   ? WM_RESULT_REMOVE_POPUP
                   : 0;
    }
    switch (code) {
    case ASSOCIATION_PLAYOFF_CODE_CONFIRM:
        // A refused format leaves the dialog open with the edits intact, so they can be corrected.
        if (apply_association_playoff_format(association, format) != ASSOCIATION_PLAYOFF_APPLIED) {
            msgbox("Error", "This playoff format cannot be used.");
            return 0;
        }
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case ASSOCIATION_PLAYOFF_CODE_RESET:
        reset_association_playoffs(association);
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case ASSOCIATION_PLAYOFF_CODE_FIRST_ROUND_MODE:
        set_association_first_round_mode(*association, &format, value);
        // The change adds or removes the row of seeding options, which shifts the rounds and
        // bracket.
        rebuild_matchups = true;
        return 0;
    // Nothing drawn depends on this, as the boxes of later rounds are empty in either mode, so no
    // rebuild is needed.
    case ASSOCIATION_PLAYOFF_CODE_LATER_ROUND_MODE: format.later_round_mode = value ? 1 : 0; return 0;
    case ASSOCIATION_PLAYOFF_CODE_QUALIFYING_MODE:
        set_association_qualifying_mode(*association, &format, value);
        // Both panels change size between picking by position and the other modes, and the entries
        // behind the bracket change too.
        rebuild_qualifiers = rebuild_matchups = true;
        return 0;
    case ASSOCIATION_PLAYOFF_CODE_WILD_CARDS_LOWEST:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(sender))
            format.wild_cards_lowest = box->is_checked() ? 1 : 0;
        return 0;
    default: break;
    }
    if (code >= ASSOCIATION_PLAYOFF_CODE_ROUND_NAME &&
        code < ASSOCIATION_PLAYOFF_CODE_ROUND_NAME + ASSOCIATION_PLAYOFF_ROUNDS) {
        // No rebuild here: it would replace the text box that is being edited.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender))
            format.round_names[code - ASSOCIATION_PLAYOFF_CODE_ROUND_NAME] = edit->get_text();
        return 0;
    }
    if (code >= ASSOCIATION_PLAYOFF_CODE_SERIES_LENGTH &&
        code < ASSOCIATION_PLAYOFF_CODE_SERIES_LENGTH + ASSOCIATION_PLAYOFF_ROUNDS) {
        const int32_t r = code - ASSOCIATION_PLAYOFF_CODE_SERIES_LENGTH;
        // A length without any patterns is ignored. The pattern goes back to 0 because the old
        // index belonged to another length's list, and the rebuild shows the new list.
        if (playoff_home_away_patterns(value).size() > 0) {
            format.series_games[r] = uint16_t(value);
            format.home_away[r] = 0;
        }
        rebuild_matchups = true;
        return 0;
    }
    if (code >= ASSOCIATION_PLAYOFF_CODE_HOME_AWAY &&
        code < ASSOCIATION_PLAYOFF_CODE_HOME_AWAY + ASSOCIATION_PLAYOFF_ROUNDS) {
        const int32_t r = code - ASSOCIATION_PLAYOFF_CODE_HOME_AWAY;
        if (value >= 0 && size_t(value) < playoff_home_away_patterns(format.series_games[r]).size())
            format.home_away[r] = uint16_t(value);
        return 0;
    }
    if (code >= ASSOCIATION_PLAYOFF_CODE_SLOT && code < ASSOCIATION_PLAYOFF_CODE_SLOT + CUSTOM_PLAYOFF_MOST_SLOTS) {
        const int32_t slot = code - ASSOCIATION_PLAYOFF_CODE_SLOT;
        if (slot < int32_t(format.slot_entry.size()) && value >= 0 && value < int32_t(format.entries.size())) {
            // Swaps instead of overwriting, so an entry does not stand in two slots. With slots 0,
            // 1, 2, 3, choosing entry 2 for the first slot puts 0 where 2 was and gives 2, 1, 0,
            // 3. The old entry must be read before the loop.
            const int32_t previous = format.slot_entry[size_t(slot)];
            for (int32_t& shown : format.slot_entry)
                if (shown == value)
                    shown = previous;
            format.slot_entry[size_t(slot)] = value;
        }
        rebuild_matchups = true;
        return 0;
    }
    // This range has no upper limit, so it is tested last; handle_qualifier checks the league's
    // place itself.
    if (code >= ASSOCIATION_PLAYOFF_CODE_QUALIFIER)
        return handle_qualifier(sender, code);
    return 0;
}

int32_t ASSOCIATION_PLAYOFF_DIALOG::handle_qualifier(WM_SCREEN_OBJECT* sender, int32_t code)
{
    auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
    const std::vector<int32_t> ids = leagues_by_id();
    // Reverses association_qualifier_code. Code 2010310 gives league place 1 and a rest of 10310,
    // which splits into place 2, row 3 and sub-league 1. This works only while rows stay below 100
    // and sub-leagues below 10.
    const int32_t league_place = code / ASSOCIATION_PLAYOFF_CODE_QUALIFIER - 1;
    const int32_t rest = code % ASSOCIATION_PLAYOFF_CODE_QUALIFIER;
    // A valid code ends in 0, so any other last digit is rejected, as is a place beyond the
    // current list of leagues.
    if (!box || league_place < 0 || league_place >= int32_t(ids.size()) || rest % 10 != 0)
        return 0;
    const int32_t place = rest / 10000 + 1, row = (rest % 10000) / 100, sub_league = (rest % 100) / 10;
    // After FULL or an untick the boxes are redrawn from the format, so the ticks on screen match
    // the copy. Otherwise only the bracket has to follow.
    if (tick_association_qualifier(*association, &format, ids[size_t(league_place)], sub_league, row, place,
                                   box->is_checked()) == ASSOCIATION_TICK::FULL ||
        !box->is_checked())
        rebuild_qualifiers = true;
    rebuild_matchups = true;
    return 0;
}

int32_t ASSOCIATION_PLAYOFF_DIALOG::monitor()
{
    // Rebuilds happen here, outside the widgets' callbacks. Several changes between two passes
    // cost one rebuild, since they only set the same flags.
    if (rebuild_qualifiers) {
        rebuild_qualifiers = false;
        create_qualifier_grid();
    }
    if (rebuild_matchups) {
        rebuild_matchups = false;
        // Must be read before create_matchup_grid removes the old grid; otherwise each edit would
        // throw the view back to the top.
        if (matchup_grid)
            matchup_scroll = matchup_grid->scroll_position();
        const bool enough = create_matchup_grid();
        if (confirm_button)
            confirm_button->set_enabled(enough);
    }
    open_key_queue();
    // The key is cleared so that the same press does not open the help again on the next pass.
    // This path skips the base class's monitor and therefore has to close the key queue itself.
    if (last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, ASSOCIATION_PLAYOFF_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

// ---- Opening -------------------------------------------------------------------

bool open_association_playoff_dialog(int32_t association_id)
{
    // Ids count from 1 and the list from 0, so association 7 is at index 6. Ids of 0 or less are
    // refused before the subtraction, and a deleted association counts as absent.
    WORLD* world = current_database ? current_database->world : nullptr;
    auto* association =
        world && association_id > 0 ? static_cast<ASSOCIATION*>(world->associations.get(association_id - 1)) : nullptr;
    if (!association || association->deleted)
        return false;
    // With nothrow a failed allocation gives null, which is reported as false. True means the
    // popup was put up, even if its constructor had to report a grid it could not create.
    auto* dialog = new (std::nothrow) ASSOCIATION_PLAYOFF_DIALOG(association);
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_association_playoff_dialog()
{
    // The opener is registered under this name; it needs only the association's id and ignores the
    // text argument.
    register_screen_opener("ASSOCIATION_PLAYOFF_DIALOG",
                           [](int32_t association_id, const char*) { return open_association_playoff_dialog(association_id); });
}
