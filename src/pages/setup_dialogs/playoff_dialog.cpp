/*
 * Builds a popup that edits a copy of a league's playoff format in two stacked grids. Widgets
 * carry a code and report through handle_callback or list_callback to handle, which changes the
 * copy and at most sets a rebuild flag. monitor acts on the flags on a later pass, so a grid is
 * not replaced while one of its own widgets is still reporting. The lower grid depends on the
 * count of qualifiers ticked in the upper one, and that count also decides whether Confirm is
 * enabled. The league itself changes only through Confirm or Reset.
 */
#include "pages/setup_dialogs/playoff_dialog.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/sys/input.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/app_hooks.h"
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
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Design size before dialog_size_for_font adapts it; the layout below works from the resulting
// client area, not from these numbers.
constexpr int32_t BASE_WIDTH = 800;
constexpr int32_t BASE_HEIGHT = 724;
constexpr int32_t BUTTON_ROW_ABOVE_BOTTOM = 29;
constexpr int32_t PANEL_GAP = 4;
// Must stay larger than BUTTON_ROW_ABOVE_BOTTOM: with 35 against 29 the lower grid ends 6 pixels
// above the buttons.
constexpr int32_t MATCHUP_BOTTOM_GAP = 35;
// Two sides of SIDE_COLUMNS each: side 0 fills columns 0 to 2, side 1 columns 3 to 5. The two
// constants have to change together.
constexpr int32_t QUALIFIER_COLUMNS = 6;
constexpr int32_t SIDE_COLUMNS = 3;
constexpr int32_t ROUND_NAME_LENGTH = 40;
constexpr int32_t RULE_HEIGHT = 2;

// The numbers are the values kept in the format's mode fields; create_matchup_grid compares
// first_round_mode with 1 to show the seeding rows.
constexpr WM_LIST_ITEM FIRST_ROUND_MODES[] = {{"Position", 0}, {"Seeding (by Winning %)", 1}};
constexpr WM_LIST_ITEM LATER_ROUND_MODES[] = {{"Fixed", 0}, {"Re-order by seed prior to each round", 1}};
// Each value is the number of games itself, so a pick goes into series_games without any
// translation.
constexpr WM_LIST_ITEM SERIES_LENGTHS[] = {
    {"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7}, {"Best Of Nine", 9}};

// The user who may change the playoff format: the commissioner, or anyone
// while no manager exists (a game being made).
bool may_change_format(const DATABASE* database)
{
    // Without a database there is no manager either, so the change is allowed.
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager == nullptr || manager->is_commissioner();
}

// Hooks a widget to the dialog. A null widget passes straight through, so the result of
// make_widget or make_cell_widget can be wrapped without a check of its own.
template <class T>
T* bound(T* widget, PLAYOFF_DIALOG* dialog, int32_t code)
{
    if (widget) {
        widget->event_callback = &PLAYOFF_DIALOG::handle_callback;
        widget->user_data = dialog;
        widget->callback_code = code;
    }
    return widget;
}

// List boxes report through their own callback, user data and code fields, so bound does not serve
// for them; list_callback can then pass on the selected value.
WM_LIST_BOX* bound_list(WM_LIST_BOX* list, PLAYOFF_DIALOG* dialog, int32_t code)
{
    if (list) {
        list->callback = &PLAYOFF_DIALOG::list_callback;
        list->list_user_data = dialog;
        list->code = code;
    }
    return list;
}

// Both grids start with one column so that the heading gets the whole width; the callers set the
// real column count before adding the rows that need it.
WM_GRID* panel_grid(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, int32_t columns)
{
    return make_widget<WM_GRID>(parent, WM_GRID_LAYOUT{.rect = rect,
                                                       .style = STYLE_DIALOG_FORM_GRID,
                                                       .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                       .columns = columns,
                                                       .row_height = dialog_form_row_height()});
}

}  // namespace

// The order matters: the format is read first because both grids are drawn from it, and
// confirm_button is made before the count of qualifiers decides its state. With a null league the
// dialog still comes up, but with an error message, no grids and Confirm disabled.
PLAYOFF_DIALOG::PLAYOFF_DIALOG(LEAGUE* league, DATABASE* database)
    : DIALOG_BASE("CUSTOMIZE PLAYOFFS", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      league(league), database(database)
{
    if (league)
        format = read_custom_playoff_format(*league);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // The buttons take the left and right thirds and leave the middle free. In a room 790 wide a
    // third is 263, so the right button starts at 527.
    const int32_t third = room_width / 3;
    const int32_t button_height = std::max<int32_t>(gs_grid_row_height, 21);
    const int32_t button_top = room_height - BUTTON_ROW_ABOVE_BOTTOM;
    confirm_button = bound(make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {0, button_top, third, button_height},
                                                                         .style = STYLE_DIALOG_BUTTON_ACKNOWLEDGE,
                                                                         .caption = "Confirm"}),
                           this, PLAYOFF_CODE_CONFIRM);
    reset_button =
        bound(make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {room_width - third, button_top, third, button_height},
                                                            .style = STYLE_DIALOG_BUTTON_CANCEL,
                                                            .caption = "Reset & Cancel"}),
              this, PLAYOFF_CODE_RESET);
    if (!create_qualifier_grid())
        error_msgbox("PLAYOFF_DIALOG::PLAYOFF_DIALOG - unable to setup");
    const bool enough = create_matchup_grid();
    if (confirm_button)
        confirm_button->set_enabled(enough);
}

PLAYOFF_DIALOG::~PLAYOFF_DIALOG() = default;

// The upper grid takes the top third of the room, and matchup_rect is derived from it. With a room
// 700 high this one is 233 high, the lower one gets 700 - 35 - 233 - 4 = 428 and ends at 665,
// above the buttons at 671.
WM_RECT PLAYOFF_DIALOG::qualifier_rect() const
{
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    return WM_RECT{0, 0, room_width - 3, room_height / 3};
}

WM_RECT PLAYOFF_DIALOG::matchup_rect() const
{
    const int32_t room_height = client ? client->height : height;
    const WM_RECT above = qualifier_rect();
    // The floor of 8 keeps the height positive when the room is too low for both grids.
    return above.below(PANEL_GAP, std::max(room_height - MATCHUP_BOTTOM_GAP - above.h - PANEL_GAP, 8));
}

// ---- The qualifiers ------------------------------------------------------------

bool PLAYOFF_DIALOG::create_qualifier_grid()
{
    track_dialog_usage(this, PLAYOFF_DIALOG_ID);
    // Also called by monitor for a rebuild, so the old grid goes first. The pointer is cleared at
    // once: if an early return follows, no stale grid is left behind.
    if (qualifier_grid) {
        remove_child(qualifier_grid, true, true);
        qualifier_grid = nullptr;
    }
    if (!league)
        return false;
    WM_GRID* grid = panel_grid(this, qualifier_rect(), 1);
    if (!grid)
        return false;
    qualifier_grid = grid;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    grid->add_text_cell(0, 0, label, "Please select the teams which qualify for the playoffs:");
    grid->set_columns(QUALIFIER_COLUMNS, nullptr);
    // The format has room for a fixed number of sides, so further sub-leagues are not shown and
    // the array is not read past its end.
    const int32_t sides = std::min<int32_t>(league->sub_leagues.count, LEAGUE_QUALIFIER_SUB_LEAGUES);
    for (int32_t s = 0; s < sides; ++s) {
        const SUB_LEAGUE* side = league->get_sub_league(s);
        // A missing sub-league leaves its columns empty; the next one keeps its place because the
        // column is computed from s.
        if (!side)
            continue;
        add_playoff_caption(grid, SIDE_COLUMNS * s, 1, side->name.c_str());
        // Columns are laid out in bands of three. When a band is full, the next begins below its
        // tallest column. With three divisions of five teams the captions sit in row 2 and the
        // boxes in rows 3 to 7; band_height is 6, so the wild cards start over at column 0 with
        // their caption in row 8.
        int32_t band_top = 2, band_height = 0, column = 0;
        // One column of boxes: the caption, then a box per place.
        auto add_column = [&](const char* caption, int32_t row, int32_t places) {
            const int32_t x = SIDE_COLUMNS * s + column;
            add_playoff_caption(grid, x, band_top, caption);
            for (int32_t place = 1; place <= std::min(places, LEAGUE_QUALIFIER_POSITIONS); ++place)
                bound(make_cell_widget<WM_CHECK_BOX>(
                          grid, GRID_COLUMN{x}, GRID_ROW{band_top + place},
                          WM_CHECK_BOX_LAYOUT{.caption = ordinal_text(place),
                                              .checked = format.qualifiers[s][row][place - 1] != 0}),
                      this, playoff_qualifier_code(s, row, place));
            band_height = std::max(band_height, std::min(places, LEAGUE_QUALIFIER_POSITIONS) + 1);
            if (++column == SIDE_COLUMNS) {
                band_top += band_height;
                band_height = 0;
                column = 0;
            }
        };
        // The wild cards use row CUSTOM_PLAYOFF_WILDCARD_ROW of the format, so divisions must stay
        // below that index or they would share its ticks.
        const int32_t divisions = std::min<int32_t>(side->divisions.count, CUSTOM_PLAYOFF_WILDCARD_ROW);
        for (int32_t d = 0; d < divisions; ++d) {
            const DIVISION* division = side->get_division(d);
            // An empty division slot still takes a column, without boxes, so that the following
            // divisions keep their own row index d.
            add_column(division ? division->name.c_str() : "", d, division ? division->team_ids.count : 0);
        }
        // One place per division is held back from the wild cards: eight teams in two divisions
        // give 6 wild card boxes.
        const int32_t teams = league->count_teams(s);
        if (teams > divisions)
            add_column("Wildcards", CUSTOM_PLAYOFF_WILDCARD_ROW, teams - divisions);
    }
    return true;
}

// ---- The matchups --------------------------------------------------------------

void PLAYOFF_DIALOG::build_round_columns(WM_GRID* grid, int32_t first_row)
{
    // Both limits are needed: the count of qualifiers sets how many rounds exist, and
    // LEAGUE_PLAYOFF_ROUNDS is how many the code ranges and the format's arrays cover.
    const int32_t rounds = custom_playoff_rounds(count_format_qualifiers(*league, format, -1));
    for (int32_t r = 0; r < rounds && r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        bound(make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{r}, GRID_ROW{first_row},
                                             WM_TEXT_EDIT_LAYOUT{.text = format.round_names[r].c_str(),
                                                                 .maximum_length = ROUND_NAME_LENGTH}),
              this, PLAYOFF_CODE_ROUND_NAME + r);
        bound_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{r}, GRID_ROW{first_row + 1},
                                                 WM_LIST_BOX_LAYOUT{.items = SERIES_LENGTHS,
                                                                    .item_count = int32_t(std::size(SERIES_LENGTHS)),
                                                                    .selected_value = format.series_games[r]}),
                   this, PLAYOFF_CODE_SERIES_LENGTH + r);
        // The patterns on offer depend on the series length, which is why a new length needs a
        // rebuild of this grid. The value stored is the index in this list, so it means something
        // only together with series_games of the same round.
        const std::vector<const char*> texts = playoff_home_away_patterns(format.series_games[r]);
        std::vector<WM_LIST_ITEM> patterns;
        for (size_t i = 0; i < texts.size(); ++i)
            patterns.push_back({texts[i], int32_t(i)});
        bound_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{r}, GRID_ROW{first_row + 2},
                                                 WM_LIST_BOX_LAYOUT{.items = patterns.data(),
                                                                    .item_count = int32_t(patterns.size()),
                                                                    .selected_value = format.home_away[r]}),
                   this, PLAYOFF_CODE_HOME_AWAY + r);
        add_playoff_rule(grid, r, first_row + 3);
    }
}

// Slot w of round r sits level with the gap between the two slots that
// feed it: row first + 2^r + w * 2^(r + 1).
void PLAYOFF_DIALOG::build_bracket(WM_GRID* grid, int32_t first_row)
{
    // With 8 slots, round 0 fills rows first_row + 1, 3, 5 up to 15, round 1 rows first_row + 2,
    // 6, 10 and 14, and round 2 rows first_row + 4 and 12.
    const int32_t qualifiers = count_format_qualifiers(*league, format, -1);
    const int32_t slots = custom_playoff_slots(qualifiers);
    const int32_t rounds = custom_playoff_rounds(qualifiers);
    // The items only point into these strings, so all labels are in place before the first pointer
    // is taken; a vector that grows may move its strings and leave such pointers dangling.
    std::vector<std::string> labels;
    for (const PLAYOFF_SLOT& entry : format.entries)
        labels.push_back(playoff_entry_label(*league, entry));
    std::vector<WM_LIST_ITEM> items;
    // The value of an item is its index in format.entries, the same number that slot_entry holds
    // and pick_format_slot receives.
    for (size_t i = 0; i < labels.size(); ++i)
        items.push_back({labels[i].c_str(), int32_t(i)});
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    for (int32_t r = 0; r < rounds && r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        // Each round has half the slots of the one before: 8, 4, 2.
        const int32_t in_round = slots >> r;
        for (int32_t w = 0; w < in_round; ++w) {
            const int32_t row = first_row + (1 << r) + w * (2 << r);
            const bool first_round = r == 0;
            // -1 matches no item, so later rounds and slots without an entry show nothing
            // selected.
            const int32_t shown = first_round && w < int32_t(format.slot_entry.size())
                                      ? format.slot_entry[size_t(w)]
                                      : -1;
            WM_LIST_BOX* slot = make_cell_widget<WM_LIST_BOX>(
                grid, GRID_COLUMN{r}, GRID_ROW{row},
                WM_LIST_BOX_LAYOUT{.items = first_round ? items.data() : nullptr,
                                   .item_count = first_round ? int32_t(items.size()) : 0,
                                   .selected_value = shown});
            // Later rounds only show the shape of the bracket: their boxes are empty, disabled and
            // not bound. A null slot goes to the else branch, where bound_list ignores it.
            if (!first_round && slot)
                slot->set_enabled(false);
            else
                bound_list(slot, this, PLAYOFF_CODE_SLOT + w);
            // The two slots of a first-round pairing are two rows apart, so the sign fits in the
            // row between them.
            if (first_round && w % 2 == 0)
                grid->add_text_cell(0, row + 1, label, "@");
            // A rule separates one pairing from the next and is left out after the last. In round
            // 0 it follows slot 1, at first_row + 4; in round 1 it lies at first_row + 8.
            if (w % 2 == 1 && w + 1 < in_round)
                add_playoff_rule(grid, r, row + (1 << r));
        }
    }
}

bool PLAYOFF_DIALOG::create_matchup_grid()
{
    // Rebuilds the whole lower grid from the format. The return value goes to Confirm, so every
    // path without a league, a grid or two qualifiers answers false.
    if (matchup_grid) {
        remove_child(matchup_grid, true, true);
        matchup_grid = nullptr;
    }
    if (!league)
        return false;
    WM_GRID* grid = panel_grid(this, matchup_rect(), 1);
    if (!grid)
        return false;
    matchup_grid = grid;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const int32_t qualifiers = count_format_qualifiers(*league, format, -1);
    grid->add_text_cell(0, 0, label, (std::to_string(qualifiers) + " Teams qualify for the playoffs.").c_str());
    // The grid stays up with the count and the request, so the user sees why Confirm is disabled.
    if (qualifiers < 2) {
        grid->add_text_cell(0, 1, label, "SELECT AT LEAST 2 TEAMS, PLEASE.");
        return false;
    }
    // Only seeding has the wild card box and the choice for later rounds; they add row 2 and push
    // everything after it down by one.
    const bool seeding = format.first_round_mode == 1;
    grid->set_columns(3, nullptr);
    grid->add_text_cell(0, 1, label, "First round matchups determined by:");
    bound_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{1},
                                             WM_LIST_BOX_LAYOUT{.items = FIRST_ROUND_MODES,
                                                                .item_count = int32_t(std::size(FIRST_ROUND_MODES)),
                                                                .selected_value = format.first_round_mode}),
               this, PLAYOFF_CODE_FIRST_ROUND_MODE);
    if (seeding) {
        bound(make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{2}, GRID_ROW{1},
                                             WM_CHECK_BOX_LAYOUT{.caption = "Wild Cards seeded lowest",
                                                                 .checked = format.wild_cards_lowest != 0}),
              this, PLAYOFF_CODE_WILD_CARDS_LOWEST);
        grid->add_text_cell(0, 2, label, "Later rounds matchups:");
        bound_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{2},
                                                 WM_LIST_BOX_LAYOUT{.items = LATER_ROUND_MODES,
                                                                    .item_count = int32_t(std::size(LATER_ROUND_MODES)),
                                                                    .selected_value = format.later_round_mode}),
                   this, PLAYOFF_CODE_LATER_ROUND_MODE);
    }
    // Without seeding the round names are in row 3, lengths in 4, patterns in 5, and the rule in
    // 6; with seeding each is one lower. The bracket's first_row is the rule's own row, since
    // slots begin at least one row below it. The two offsets therefore have to move together if
    // build_round_columns gains a row.
    const int32_t h = seeding ? 3 : 2;
    grid->set_columns(clamp16(std::max<int32_t>(custom_playoff_rounds(qualifiers), 1)), nullptr);
    build_round_columns(grid, h + 1);
    build_bracket(grid, h + 4);
    // A rebuild makes a new grid, so the position last noted by monitor is put back and the user
    // stays at the widget just used. -1 means none has been noted yet.
    if (matchup_scroll >= 0)
        grid->set_scroll_position(matchup_scroll);
    return true;
}

// ---- Callbacks -----------------------------------------------------------------

int32_t PLAYOFF_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    // user_data comes back as a plain pointer and is cast without a type check, so only widgets
    // bound to a PLAYOFF_DIALOG may use this callback. The value is 0 because handle reads boxes
    // and text edits from the sender.
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("PLAYOFF_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<PLAYOFF_DIALOG*>(dialog)->handle(sender, code, 0);
}

int32_t PLAYOFF_DIALOG::list_callback(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("PLAYOFF_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // Lists share handle with the other widgets; the selected value is what the format stores.
    return static_cast<PLAYOFF_DIALOG*>(dialog)->handle(list, code, list->selected_value);
}

// The single place where input changes the format. WM_RESULT_REMOVE_POPUP asks for the dialog to
// be closed, 0 keeps it open.
int32_t PLAYOFF_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value)
{
    if (!league)
        return 0;
    // The format is the commissioner's: a user who lost the right since the
    // dialog opened changes nothing.
    if (!may_change_format(database)) {
        msgbox("Error", "Only the commissioner can change the playoff format.");
        // The two buttons still close the dialog for a refused user, who would otherwise have no
        // way out of it; the league is left untouched.
        return code == PLAYOFF_CODE_CONFIRM || code == PLAYOFF_CODE_RESET ? WM_RESULT_REMOVE_POPUP : 0;
    }
    switch (code) {
    case PLAYOFF_CODE_CONFIRM: return confirm();
    case PLAYOFF_CODE_RESET:
        reset_custom_playoffs(league);
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case PLAYOFF_CODE_FIRST_ROUND_MODE:
        set_format_first_round_mode(*league, &format, value);
        // The mode decides which rows exist above the bracket, so the lower grid is drawn again.
        rebuild_matchups = true;
        return 0;
    case PLAYOFF_CODE_LATER_ROUND_MODE: format.later_round_mode = value ? 1 : 0; return 0;
    case PLAYOFF_CODE_WILD_CARDS_LOWEST:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(sender))
            format.wild_cards_lowest = box->is_checked() ? 1 : 0;
        return 0;
    default: break;
    }
    // From here on a code is a base plus an index, and the ranges must not overlap. Code 7 is
    // round 2 of the names, as 7 - 5 = 2.
    if (code >= PLAYOFF_CODE_ROUND_NAME && code < PLAYOFF_CODE_ROUND_NAME + LEAGUE_PLAYOFF_ROUNDS) {
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender))
            format.round_names[code - PLAYOFF_CODE_ROUND_NAME] = edit->get_text();
        return 0;
    }
    // The qualifier codes may use everything from their base up to the series lengths;
    // decode_playoff_qualifier_code has the final word on whether one is valid.
    if (code >= PLAYOFF_QUALIFIER_CODE_BASE && code < PLAYOFF_CODE_SERIES_LENGTH)
        return handle_qualifier(sender, code);
    if (code >= PLAYOFF_CODE_SERIES_LENGTH && code < PLAYOFF_CODE_SERIES_LENGTH + LEAGUE_PLAYOFF_ROUNDS) {
        // The setter tells whether a rebuild is called for; after a new length the pattern list
        // has to offer that length's patterns.
        if (set_format_series_games(&format, code - PLAYOFF_CODE_SERIES_LENGTH, value))
            rebuild_matchups = true;
        return 0;
    }
    if (code >= PLAYOFF_CODE_HOME_AWAY && code < PLAYOFF_CODE_HOME_AWAY + LEAGUE_PLAYOFF_ROUNDS) {
        set_format_home_away(&format, code - PLAYOFF_CODE_HOME_AWAY, value);
        return 0;
    }
    if (code >= PLAYOFF_CODE_SLOT && code < PLAYOFF_CODE_SLOT + CUSTOM_PLAYOFF_MOST_SLOTS) {
        // The value is an entry index. Picking an entry that another slot holds makes the two
        // slots trade, so the other box has to be redrawn too.
        if (pick_format_slot(&format, code - PLAYOFF_CODE_SLOT, value))
            rebuild_matchups = true;
        return 0;
    }
    return 0;
}

int32_t PLAYOFF_DIALOG::handle_qualifier(WM_SCREEN_OBJECT* sender, int32_t code)
{
    int32_t sub_league = 0, row = 0, place = 0;
    // Whether the tick is on comes from the box itself, so a sender of another type, or a code
    // that does not decode, changes nothing.
    auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
    if (!box || !decode_playoff_qualifier_code(code, &sub_league, &row, &place))
        return 0;
    // The box has already changed on screen when this runs. A tick the format did not take
    // therefore has to be drawn again from the format.
    switch (tick_playoff_qualifier(*league, &format, sub_league, row, place, box->is_checked())) {
    case QUALIFIER_TICK::SET:
    case QUALIFIER_TICK::CLEARED: break;
    case QUALIFIER_TICK::FULL:
    case QUALIFIER_TICK::NO_PLACE:
        // The box shows unticked again.
        rebuild_qualifiers = true;
        break;
    }
    // The rounds shown follow the count of qualifiers.
    rebuild_matchups = true;
    return 0;
}

// Closes the dialog only when the league accepted the format; on any other answer the copy and the
// dialog stay, so the user can correct it and try again.
int32_t PLAYOFF_DIALOG::confirm()
{
    WORLD* world = database ? database->world : nullptr;
    confirm_result = apply_custom_playoff_format(league, world, format);
    if (confirm_result == CUSTOM_PLAYOFF_APPLIED)
        return WM_RESULT_REMOVE_POPUP;
    // Indexed by the number of the result, so the order must follow CUSTOM_PLAYOFF_RESULT. The
    // clamp gives a number beyond the list the last text instead of reading past the end.
    static const char* const REASONS[] = {
        "", "The league no longer exists.", "Select at least 2 teams, please.",
        "More teams qualify than the league has.", "A round has a series length or pattern no series has.",
        "A first-round slot names no team."};
    msgbox("Error", REASONS[std::clamp<int32_t>(confirm_result, 0, int32_t(std::size(REASONS)) - 1)]);
    return 0;
}

// Pending rebuilds come before the base class handles this pass, so input meets the new widgets.
// Each flag is cleared before its rebuild, and several changes since the last pass cost one
// rebuild.
int32_t PLAYOFF_DIALOG::monitor()
{
    if (rebuild_qualifiers) {
        rebuild_qualifiers = false;
        create_qualifier_grid();
    }
    if (rebuild_matchups) {
        rebuild_matchups = false;
        const bool enough = create_matchup_grid();
        if (confirm_button)
            confirm_button->set_enabled(enough);
    }
    // Noted on every pass, because by the time a rebuild needs the position the old grid is
    // already gone.
    if (matchup_grid)
        matchup_scroll = matchup_grid->scroll_position();
    open_key_queue();
    // F1 is used up here by setting last_key to -1, and the base class is skipped for this pass.
    // Both ways out close the key queue opened above.
    if (last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, PLAYOFF_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

// ---- Shared parts --------------------------------------------------------------

WM_SCREEN_OBJECT* add_playoff_caption(WM_GRID* grid, int32_t column, int32_t row, const char* text)
{
    WM_SCREEN_OBJECT* cell = grid ? grid->add_text_cell(column, row, skin_style(STYLE_DIALOG_FORM_LABEL), text) : nullptr;
    // Only a WM_SCRIPT has the elide setting; any other cell, or null, is returned as it is.
    if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
        label->elide = true;
    return cell;
}

void add_playoff_rule(WM_GRID* grid, int32_t column, int32_t row)
{
    // The empty text makes a cell whose size the bar can follow. In a cell 20 high the bar starts
    // at (20 - 2) / 2 = 9 and covers the two middle lines.
    WM_SCREEN_OBJECT* cell = grid ? grid->add_text_cell(column, row, skin_style(STYLE_DIALOG_LABEL), "") : nullptr;
    if (!cell)
        return;
    if (WM_SCRIPT* bar = create_black_background(0, clamp16((cell->height - RULE_HEIGHT) / 2), cell->width,
                                                 RULE_HEIGHT))
        cell->add_child(bar, true);
}

// ---- Opening -------------------------------------------------------------------

bool open_playoff_dialog(int32_t league_id)
{
    // No current game, no world, an unknown id and a deleted league all end in false, before
    // anything is created.
    DATABASE* database = current_database;
    LEAGUE* league = database && database->world ? database->world->get_league(league_id) : nullptr;
    if (!league || league->deleted)
        return false;
    auto* dialog = new (std::nothrow) PLAYOFF_DIALOG(league, database);
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_playoff_dialog()
{
    // Lets the dialog be opened by name with a league id; the opener's text argument is not used.
    register_screen_opener("PLAYOFF_DIALOG", [](int32_t league_id, const char*) { return open_playoff_dialog(league_id); });
}
