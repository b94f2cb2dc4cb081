/*
 * Builds and runs a popup that edits one of a league's player-origin lists.
 * open_select_nation_dialog() checks its arguments and hands a new dialog to the window manager;
 * the constructor leaves an empty content area, and the first monitor() pass fills it through
 * refresh(), which stacks header, nation grid, random share and buttons from top to bottom.
 * Controls carry a code and the dialog pointer back to handle(), which changes the league
 * directly. Changes that alter the layout set rebuild_requested and the next monitor() rebuilds,
 * so a control is not removed while its own callback runs.
 */
#include "pages/setup_dialogs/select_nation_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_origins.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/plain_letters.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/panels/star_panel.h"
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

constexpr int32_t BASE_WIDTH = 560;
constexpr int32_t BASE_HEIGHT = 580;
// Added to the height for each step of the font size modifier: 580 at 0, 700 at 2. The width
// leaves its step to the default of dialog_size_for_font().
constexpr int32_t HEIGHT_FONT_STEP = 60;
constexpr int32_t SORT_LIST_WIDTH = 220;
constexpr int32_t NATION_ROWS = 16;
constexpr int32_t SHARE_LENGTH = 50;
// The help topics start right above SELECT_NATION_CODE_LAST_NATION (19999999), so handle() can't
// take one for a nation's share code.
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;
// One weight for each column of the nation grid; the number of entries has to match .columns in
// build_nations(), as RANDOM_WEIGHTS has to match it in build_random_share().
constexpr int16_t NATION_WEIGHTS[5] = {-20, 3, -8, 1, 2};
constexpr int16_t RANDOM_WEIGHTS[4] = {3, -28, 1, 2};

// Shown in this order, the reverse of the enum's numbers. The value beside each caption is what
// ends up in sort_mode, so the lines can be moved without changing what they select.
constexpr WM_LIST_ITEM SORTS[] = {{"Sorted by Player Nationality %", SELECT_NATION_BY_SHARE},
                                  {"Sorted by Baseball Quality", SELECT_NATION_BY_QUALITY},
                                  {"Sorted by Continent / Name", SELECT_NATION_BY_NAME}};

// Compares short_name although the rows show name, so a nation whose two names differ is placed by
// the one that isn't displayed.
int compare_names(const NATION* a, const NATION* b)
{
    return compare_texts_collated(a->short_name.c_str(), b->short_name.c_str(), true);
}

// A number typed into a share field: the whole text a decimal number, or
// nothing.
bool read_share(const char* text, double* value)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    *value = std::strtod(text, &end);
    // strtod stops at the first character it can't use: "12.5" leaves end on the terminator and
    // passes, "12%" leaves it on the percent sign and fails, "abc" leaves it at the start and
    // fails. A failed read may still have written *value, so callers use it on true alone.
    return end != text && *end == 0;
}

}  // namespace

bool open_select_nation_dialog(WM_SCREEN_OBJECT* owner, int32_t list_kind, LEAGUE* league, DATABASE* database)
{
    // league_origin_entries() is null for a kind the league hasn't got, so no dialog is made for a
    // list it couldn't edit. refresh() makes the same test before it builds.
    if (!owner || !league || !database || !league_origin_entries(league, list_kind))
        return false;
    auto* dialog = new (std::nothrow) SELECT_NATION_DIALOG(list_kind, league, database);
    if (!dialog)
        return false;
    wm_add_popup(dialog, owner, false);
    dialog->show(true);
    return true;
}

// Sets up the frame, the OK button and an empty content area. No nation is built here:
// rebuild_requested starts out true, which makes the first monitor() do it.
SELECT_NATION_DIALOG::SELECT_NATION_DIALOG(int32_t kind, LEAGUE* edited, DATABASE* of)
    : DIALOG_BASE("SELECT NATIONS", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT, HEIGHT_FONT_STEP)),
      list_kind(kind), league(edited), database(of)
{
    track_dialog_usage(this, SELECT_NATION_DIALOG_ID);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "OK", 0, SELECT_NATION_CODE_OK, &handle_callback, nullptr);
    // The button was added without user data. handle_callback() finds its dialog through that
    // pointer and refuses null, so OK would do nothing but raise an error box without this loop.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button)
            each.button->user_data = this;
    layout_buttons();
    const int32_t room_width = client ? client->width : width;
    // Less than the client height when the OK button lies inside the client: with the client at y
    // 30, 540 high, and OK at y 530, the room is min(540, 530 - 30 - 2) = 498. The test against
    // client->y keeps the result from turning negative by more than the margin.
    int32_t room_height = client ? client->height : height;
    // The content ends above the row of the dialog's button.
    if (const WM_BUTTON* ok = find_button(SELECT_NATION_CODE_OK); ok && client && ok->y > client->y)
        room_height = std::min(room_height, ok->y - client->y - 2);
    // At least one pixel each way, and held to the 16-bit range, however small or large the room
    // is. If the allocation fails content stays null, which refresh() takes as nothing to build.
    content = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLANK), 0, 0, clamp16(std::max(room_width - 3, 1)),
                                           clamp16(std::max(room_height - 3, 1)), "");
    if (content)
        add_child(content, true);
    else
        error_msgbox("SELECT_NATION_DIALOG::SELECT_NATION_DIALOG - unable to setup");
}

SELECT_NATION_DIALOG::~SELECT_NATION_DIALOG() = default;

bool SELECT_NATION_DIALOG::league_has_region() const
{
    // Region id 0 stands for no region.
    return league && league->region_id != 0;
}

// The vector is new on each call, but the pointers in it are the world's own nations. It is empty
// without a league or a world.
std::vector<NATION*> SELECT_NATION_DIALOG::listed_nations() const
{
    std::vector<NATION*> nations;
    const WORLD* world = database ? database->world : nullptr;
    if (!world || !league)
        return nations;
    if (league_has_region()) {
        // Filled by the world for this call; null entries are passed over, as in the loop over the
        // whole world below.
        PTRARRAY of_region;
        world->get_nations_of_region(&of_region, league->region_id);
        for (int32_t i = 0; i < of_region.count; ++i)
            if (auto* nation = static_cast<NATION*>(of_region.get(i)))
                nations.push_back(nation);
    } else {
        for (int32_t i = 0; i < world->nations.count; ++i)
            if (NATION* nation = world->get_nation_at(i))
                nations.push_back(nation);
    }
    const LEAGUE& edited = *league;
    const int32_t kind = list_kind;
    // A nation that isn't in the list counts as 0, which puts it level with one that is listed at
    // 0%.
    auto share = [&](const NATION* nation) {
        const PLAYER_ORIGIN* origin = find_league_origin(edited, kind, nation->id);
        return origin ? origin->percent : 0.0;
    };
    switch (sort_mode) {
    case SELECT_NATION_BY_SHARE:
        // The stable sort matters here: all unlisted nations tie at 0 and keep the order in which
        // they were collected. With shares 50, 30, 0, 0 the first two lead and the last two stay
        // as they were.
        std::stable_sort(nations.begin(), nations.end(),
                         [&](const NATION* a, const NATION* b) { return share(a) > share(b); });
        break;
    case SELECT_NATION_BY_QUALITY:
        // Equal qualities are settled by name with the sign turned round (> 0), so of two nations
        // at quality 3 the one later in the alphabet comes first.
        std::stable_sort(nations.begin(), nations.end(), [](const NATION* a, const NATION* b) {
            if (a->baseball_quality != b->baseball_quality)
                return a->baseball_quality > b->baseball_quality;
            return compare_names(a, b) > 0;
        });
        break;
    // Takes SELECT_NATION_BY_NAME and also any value that isn't one of the enum's, so the list
    // always has a defined order.
    default:
        std::stable_sort(nations.begin(), nations.end(),
                         [](const NATION* a, const NATION* b) { return compare_names(a, b) < 0; });
        break;
    }
    return nations;
}

// Empties the content and builds it again, so pointers to its controls must not be kept across a
// call. Call it from outside a control's callback; handle() sets rebuild_requested instead.
void SELECT_NATION_DIALOG::refresh()
{
    if (!content)
        return;
    while (!content->children.empty())
        content->remove_child(content->children.last(), true, true);
    // Checked once for the builders below, which use league and database->world without testing
    // them. If something is missing the content stays empty.
    if (!league || !database || !database->world || !league_origin_entries(league, list_kind))
        return;
    // Each builder takes the y where it starts and returns the y below itself, so the order of
    // these calls is the order on screen.
    const int32_t nations_top = build_header();
    const int32_t random_top = build_nations(nations_top);
    build_buttons(build_random_share(random_top));
}

// "Nations in the Game World" and the order of the list at its right.
int32_t SELECT_NATION_DIALOG::build_header()
{
    const int32_t row_height = dialog_form_row_height();
    const int32_t width = content->width;
    if (WM_GRID* header = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {0, 0, width - 2, row_height + 2},
                                                                      .style = STYLE_GRID_BLANK,
                                                                      .columns = 1,
                                                                      .row_height = row_height}))
        header->add_text_cell(0, 0, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Nations in the Game World");
    // Lies over the right end of the header grid, which spans the full width: with a content 500
    // wide it runs from x 279 to 499. It starts on the current sort_mode, so the choice survives
    // the rebuild that it causes itself.
    auto* sorts = make_widget<WM_LIST_BOX>(
        content, WM_LIST_BOX_LAYOUT{.rect = {width - SORT_LIST_WIDTH - 1, 1, SORT_LIST_WIDTH, row_height},
                                    .items = SORTS,
                                    .item_count = int32_t(std::size(SORTS)),
                                    .selected_value = sort_mode});
    if (sorts) {
        // A list box reports through its own callback type and its own code and user data fields;
        // list_callback() passes the call on to the common handler.
        sorts->callback = &list_callback;
        sorts->list_user_data = this;
        sorts->code = SELECT_NATION_CODE_SORT;
    }
    return row_height + 4;
}

// One row a nation: its box, name and flag, quality stars and, when it is
// listed, its share.
int32_t SELECT_NATION_DIALOG::build_nations(int32_t top)
{
    const int32_t row_height = dialog_form_row_height();
    // Sixteen rows and a margin, less what the rows and buttons below need
    // where the skin's rows are taller than the dialog was drawn for.
    const int32_t resets = league_has_region() ? 2 : 1;
    // The exact sum of what build_random_share() and build_buttons() use, plus a margin of 2; a
    // changed gap there has to be changed here too. With rows of 20 and no region it is 8 + 22 + 4
    // + 44 + 24 + 22 = 124, and with a region's second reset 148.
    const int32_t below = 8 + (row_height + 2) + 4 + (row_height + 24) + resets * (row_height + 4) + row_height + 2;
    // With rows of 20, a content 500 high and top at 24: min(16 * 20 + 24, 500 - 24 - 124) =
    // min(344, 352) = 344, and with a region min(344, 328) = 328. The floor of two rows keeps the
    // headings and one nation visible even where the parts below then run out of room.
    const int32_t height = std::max(std::min(NATION_ROWS * row_height + 24, content->height - top - below), 2 * row_height);
    WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {0, top, content->width - 2, height},
                                                                 .style = STYLE_DIALOG_LIST_GRID,
                                                                 .scroll_bar_style = STYLE_DIALOG_LIST_SCROLLBAR,
                                                                 .columns = 5,
                                                                 .column_weights = NATION_WEIGHTS,
                                                                 .row_height = row_height});
    // Returns the same y as a grid that was built, so the parts below keep their places.
    if (!grid)
        return top + height;
    const WM_STYLE_SET* head = skin_style(STYLE_DIALOG_FORM_LABEL);
    grid->add_text_cell(1, 0, head, "Nation");
    grid->add_text_cell(2, 0, head, "");
    grid->add_text_cell(3, 0, head, "Quality");
    grid->add_text_cell(4, 0, head, "% of Player Nationality");
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    // Row 0 holds the headings.
    int32_t row = 1;
    for (NATION* nation : listed_nations()) {
        // Null when the nation isn't in the league's list; the row then gets an unchecked box and
        // no share field.
        const PLAYER_ORIGIN* origin = find_league_origin(*league, list_kind, nation->id);
        if (auto* box = make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{0}, GRID_ROW{row},
                                                       WM_CHECK_BOX_LAYOUT{.caption = "", .checked = origin != nullptr})) {
            box->event_callback = &handle_callback;
            box->user_data = this;
            // The nation travels inside the code: id 12 becomes 1000012 here and 2000012 for its
            // share, and handle() subtracts the base again.
            box->callback_code = SELECT_NATION_CODE_CHECK + nation->id;
        }
        // The flag before the name at the text's height: as the label's
        // whole picture it is stretched over the cell and the name.
        if (WM_SCRIPT* name_cell = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(1, row, label, nation->name.c_str())))
            if (const IMAGE* flag = database->world->get_nation_flag(nation->id); flag && flag->has_pixels()) {
                name_cell->label_flags |= WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_ICON_TAKES_TEXT_ROOM;
                name_cell->set_line_icon(flag, WM_LINE_ICON_GAP);
            }
        put_in_cell(grid, GRID_COLUMN{3}, GRID_ROW{row},
                    new (std::nothrow) STAR_PANEL(true, skin_style(STYLE_GRID_ENTRY), false, nation->baseball_quality));
        if (origin) {
            // The field shows two decimals while the league keeps the full value; a share of
            // 61.875 loses nothing unless its field is edited. The temporary text lives until the
            // end of this statement, which covers the creation of the widget.
            auto* share = make_cell_widget<WM_TEXT_EDIT>(
                grid, GRID_COLUMN{4}, GRID_ROW{row},
                WM_TEXT_EDIT_LAYOUT{.text = decimal_to_text(2, origin->percent).c_str(), .maximum_length = SHARE_LENGTH});
            if (share) {
                share->event_callback = &handle_callback;
                share->user_data = this;
                share->callback_code = SELECT_NATION_CODE_SHARE + nation->id;
                share->report_changes = 1;
            }
        }
        ++row;
    }
    return top + height;
}

int32_t SELECT_NATION_DIALOG::build_random_share(int32_t top)
{
    const int32_t row_height = dialog_form_row_height();
    // This gap of 8 and the row_height + 2 below are the first two terms of the sum in
    // build_nations().
    top += 8;
    WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {0, top, content->width - 19, row_height + 2},
                                                                 .style = STYLE_GRID_BLANK,
                                                                 .columns = 4,
                                                                 .column_weights = RANDOM_WEIGHTS,
                                                                 .row_height = row_height});
    if (!grid)
        return top + row_height;
    // Label and field use the first and last of the four columns; the two between them are left
    // empty.
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_LABEL), "Percentage of random nationality:");
    auto* random = make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{3}, GRID_ROW{0},
        WM_TEXT_EDIT_LAYOUT{.text = decimal_to_text(2, league_origin_random_share(*league, list_kind)).c_str(),
                            .maximum_length = SHARE_LENGTH});
    if (random) {
        random->event_callback = &handle_callback;
        random->user_data = this;
        random->callback_code = SELECT_NATION_CODE_RANDOM_SHARE;
        random->report_changes = 1;
    }
    return top + row_height + 2;
}

// Stacked at the left, each half as wide as the dialog.
void SELECT_NATION_DIALOG::build_buttons(int32_t top)
{
    const int32_t row_height = dialog_form_row_height();
    // With rows of 20 the buttons start 4, 48 and 72 below the given top, and a region's extra
    // reset pushes the last one to 96. The wider gap of 24 sets the rounding button apart from the
    // resets.
    top += 4;
    add_button_at("Round nation % to match 100 in total", SELECT_NATION_CODE_ROUND, top);
    top += row_height + 24;
    if (league_has_region()) {
        add_button_at("Reset to match team nation distribution", SELECT_NATION_CODE_RESET_TEAM_NATIONS, top);
        top += row_height + 4;
        add_button_at("Reset to even distribution", SELECT_NATION_CODE_RESET_EVEN, top);
    } else {
        add_button_at("Reset to 100% league nation", SELECT_NATION_CODE_RESET_LEAGUE_NATION, top);
    }
    top += row_height + 4;
    add_button_at("Reset to modern Major League defaults", SELECT_NATION_CODE_RESET_MODERN, top);
}

// Wires a button to handle() by its code. If the widget can't be made the button is missing, while
// the ones after it keep their places because the caller does the stepping.
void SELECT_NATION_DIALOG::add_button_at(const char* caption, int32_t code, int32_t top)
{
    const int32_t row_height = dialog_form_row_height();
    if (auto* button = make_widget<WM_BUTTON>(content, WM_BUTTON_LAYOUT{.rect = {0, top, content->width / 2, row_height},
                                                                        .style = STYLE_DIALOG_BUTTON,
                                                                        .caption = caption})) {
        button->event_callback = &handle_callback;
        button->user_data = this;
        button->callback_code = code;
    }
}

// Static, so that it can serve as a plain callback; the dialog comes back through the control's
// user data. 0 leaves the popup open.
int32_t SELECT_NATION_DIALOG::handle_callback(WM_SCREEN_OBJECT* control, void* dialog, int32_t code)
{
    if (!control || !dialog) {
        error_msgbox("SELECT_NATION_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<SELECT_NATION_DIALOG*>(dialog)->handle(control, code);
}

int32_t SELECT_NATION_DIALOG::list_callback(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    return handle_callback(list, dialog, code);
}

// Codes fall into separate bands: 1 to 8 for the fixed controls, from 1000000 for boxes, from
// 2000000 for shares, from 20000000 for help. Changes go straight into the league, so nothing has
// to be copied back at OK.
int32_t SELECT_NATION_DIALOG::handle(WM_SCREEN_OBJECT* control, int32_t code)
{
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    if (!league)
        return 0;
    // Null for a control that isn't a text field; the two share cases test it before they read a
    // text.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(control);
    double typed = 0.0;
    if (code >= SELECT_NATION_CODE_SHARE && code <= SELECT_NATION_CODE_LAST_NATION) {
        // A text that is no share keeps the one before; the rounding and
        // the order wait for the next rebuild.
        if (field && read_share(field->get_text(), &typed))
            set_league_origin_share(league, list_kind, code - SELECT_NATION_CODE_SHARE, typed);
        // No rebuild is asked for: it would remove the field in the middle of typing and move its
        // row when sorted by share.
        return 0;
    }
    if (code >= SELECT_NATION_CODE_CHECK && code < SELECT_NATION_CODE_SHARE) {
        const int32_t nation_id = code - SELECT_NATION_CODE_CHECK;
        auto* box = dynamic_cast<WM_CHECK_BOX*>(control);
        if (box && box->is_checked())
            add_league_origin(database ? database->world : nullptr, league, list_kind, nation_id);
        else if (box)
            remove_league_origin(league, list_kind, nation_id);
        // A rebuild is needed because the share field comes and goes with the box, and the row may
        // move in the order by share.
        rebuild_requested = true;
        return 0;
    }
    switch (code) {
    case SELECT_NATION_CODE_SORT:
        // Kept in the dialog, not in the list box, since the rebuild replaces the box.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(control))
            sort_mode = list->selected_value;
        rebuild_requested = true;
        return 0;
    case SELECT_NATION_CODE_RANDOM_SHARE:
        if (field && read_share(field->get_text(), &typed))
            set_league_origin_random_share(league, list_kind, typed);
        return 0;
    case SELECT_NATION_CODE_ROUND:
        // Works on the shown list alone, unlike the resets below, which take no list_kind and
        // build all of the league's lists again.
        normalise_league_origins(league, list_kind);
        rebuild_requested = true;
        return 0;
    // Two captions for one reset: build_buttons() offers the first to a league without a region
    // and the second to one with a region.
    case SELECT_NATION_CODE_RESET_LEAGUE_NATION:
    case SELECT_NATION_CODE_RESET_EVEN:
        reset_league_origins(league, LEAGUE_ORIGIN_RESET::LEAGUE_NATIONS);
        rebuild_requested = true;
        return 0;
    case SELECT_NATION_CODE_RESET_TEAM_NATIONS:
        reset_league_origins(league, LEAGUE_ORIGIN_RESET::TEAM_NATIONS);
        rebuild_requested = true;
        return 0;
    case SELECT_NATION_CODE_RESET_MODERN:
        reset_league_origins(league, LEAGUE_ORIGIN_RESET::MODERN_DEFAULTS);
        rebuild_requested = true;
        return 0;
    case SELECT_NATION_CODE_OK:
        // Rounds first, so that the pages marked for update next read the final shares. No rebuild
        // is asked for because the returned code closes the popup.
        normalise_league_origins(league, list_kind);
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    default: return 0;
    }
}

int32_t SELECT_NATION_DIALOG::monitor()
{
    // The rebuild runs here, outside any control's callback. Several requests made since the last
    // pass end in one rebuild.
    if (rebuild_requested) {
        // Cleared before the call, so a request raised while refresh() runs is kept for the next
        // pass.
        rebuild_requested = false;
        refresh();
    }
    open_key_queue();
    if (last_key == VK_F1) {
        // Clears the key so that it isn't acted on twice. The queue is closed on this path as well
        // as on the normal one, and the base class is skipped for this pass.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, SELECT_NATION_DIALOG_ID, nullptr);
        return 0;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}
