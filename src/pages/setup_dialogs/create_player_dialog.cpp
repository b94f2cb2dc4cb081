/*
 * Shows a form for making fictional players and passes its choices to create_fictional_players.
 * The constructor places the two buttons and calls setup(), which builds the grid of list boxes
 * and the count field from choices and count_text; monitor() calls setup() again when a rebuild is
 * requested. Widget events arrive through two static callbacks and meet in handle(), which stores
 * each pick at once, so the form can be rebuilt without losing input. The count stays text until
 * create() parses it.
 */
#include "pages/setup_dialogs/create_player_dialog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// The width and height are passed through dialog_size_for_font, while the gaps and margins below
// are used as they stand.
constexpr int32_t BASE_WIDTH = 600;
constexpr int32_t BASE_HEIGHT = 360;
constexpr int32_t BUTTON_GAP = 8;
constexpr int32_t BUTTON_ROW_ABOVE_BOTTOM = 28;
constexpr int32_t GRID_TOP = 8;
constexpr int32_t GRID_ABOVE_BOTTOM = 29;
constexpr int32_t COUNT_LENGTH = 10;
constexpr int16_t FORM_WEIGHTS[2] = {1, 1};

// The number beside a caption is the value stored in choices, not the place in the list, so
// entries can be reordered without changing what a pick means.
constexpr WM_LIST_ITEM POSITIONS[] = {
    {"Random", 0},     {"Catcher", 2},     {"First Base", 3},       {"Second Base", 4}, {"Third Base", 5},
    {"Shortstop", 6},  {"Left Field", 7},  {"Center Field", 8},     {"Right Field", 9}, {"Starting Pitcher", 11},
    {"Reliever", 12},  {"Closer", 13}};
constexpr WM_LIST_ITEM TYPES[] = {{"Default", 0},
                                  {"Amateur", 1},
                                  {"International Amateur", 2},
                                  {"International Established FA", 3},
                                  {"Independent Leaguer", 4}};
constexpr WM_LIST_ITEM AGES[] = {{"Default", 0},           {"Teenager (16-17)", 1}, {"Very Young (18-21)", 2},
                                 {"Young (22-25)", 3},     {"Average (26-29)", 4},  {"Veteran (30-33)", 5},
                                 {"Old (34+)", 6}};
// After "Random" the list runs from best to worst, so the values go down from 6 to 1.
constexpr WM_LIST_ITEM QUALITIES[] = {{"Random", 0}, {"Legend", 6}, {"Star", 5},  {"Good", 4},
                                      {"Average", 3}, {"Bench", 2},  {"Scrub", 1}};
constexpr WM_LIST_ITEM STAGES[] = {
    {"Raw", 0}, {"Half way (50%)", 1}, {"Above Average (75%)", 2}, {"Fully Developed", 3}};
constexpr WM_LIST_ITEM ELIGIBILITY[] = {{"Not eligible", 0}, {"Eligible for next Draft", 1}};

// Having no database or no active manager counts as commissioner, so create() refuses only when
// there is an active manager without that role.
bool user_is_commissioner()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager == nullptr || manager->is_commissioner();
}

// The count as typed: a whole number, or false.
bool read_count(const std::string& text, int32_t* count)
{
    if (text.empty())
        return false;
    // strtol reports a number out of range through errno and does not clear an older error, so
    // errno is zeroed first.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The number has to reach the end of the text: "12x" and "3.5" stop early and fail, as does
    // text without digits. Leading spaces and a sign pass, so "-5" is read here and refused by the
    // range test in create(). The INT32 bounds matter where long has 64 bits.
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return false;
    *count = int32_t(value);
    return true;
}

}  // namespace

CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG(int32_t league_id)
    : DIALOG_BASE("CREATE FICTIONAL PLAYER(S)", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT))
{
    choices.league_id = league_id;
    // The buttons are laid out in the client area, or in the dialog's own size when there is none;
    // setup() measures the form the same way.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t quarter = room_width / 4;
    const int32_t top = room_height - BUTTON_ROW_ABOVE_BOTTOM;
    const int32_t button_height = std::max<int32_t>(gs_grid_row_height, 21);
    KELM_STRING create_caption("Create Player(s)"), cancel_caption("Cancel");
    create_caption.to_upper();
    cancel_caption.to_upper();
    // The buttons are placed from the right edge. In a room 600 wide a quarter is 150, so Cancel
    // starts at 450 and Create at 450 - 8 - 150 = 292.
    const int32_t cancel_left = room_width - quarter;
    cancel_button = make_widget<WM_BUTTON>(this, WM_BUTTON_LAYOUT{.rect = {cancel_left, top, quarter, button_height},
                                                                  .style = STYLE_DIALOG_BUTTON,
                                                                  .caption = cancel_caption.c_str(),
                                                                  .callback = &handle_callback});
    create_button = make_widget<WM_BUTTON>(
        this, WM_BUTTON_LAYOUT{.rect = {cancel_left - BUTTON_GAP - quarter, top, quarter, button_height},
                               .style = STYLE_DIALOG_BUTTON,
                               .caption = create_caption.c_str(),
                               .callback = &handle_callback});
    // Each button carries the dialog as its user data and its own code, which handle_callback
    // needs to reach the right object and handle() to choose the action.
    for (const auto& [button, code] : {std::pair{create_button, int32_t(CREATE_PLAYER_CODE_CREATE)},
                                       std::pair{cancel_button, int32_t(CREATE_PLAYER_CODE_CANCEL)}})
        if (button) {
            button->user_data = this;
            button->callback_code = code;
        }
    // The buttons are made outside setup(), so they stay in place when it rebuilds the form.
    if (!setup())
        error_msgbox("CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG - unable to setup");
}

CREATE_PLAYER_DIALOG::~CREATE_PLAYER_DIALOG() = default;

bool CREATE_PLAYER_DIALOG::setup()
{
    track_dialog_usage(this, CREATE_PLAYER_DIALOG_ID);
    // On a rebuild the old grid goes first, and count_edit is cleared with it because it pointed
    // to a cell of that grid.
    if (grid) {
        remove_child(grid, true, true);
        grid = nullptr;
    }
    count_edit = nullptr;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // The form ends above the buttons' row.
    grid = make_widget<WM_GRID>(this, WM_GRID_LAYOUT{.rect = {0, GRID_TOP, room_width - 2,
                                                              room_height - GRID_TOP - GRID_ABOVE_BOTTOM - 4},
                                                     .style = STYLE_DIALOG_FORM_GRID,
                                                     .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                     .row_height = dialog_form_row_height()});
    if (!grid)
        return false;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    grid->add_text_cell(0, 0, label, "Create Fictional Player(s)");
    grid->set_columns(2, FORM_WEIGHTS);
    // The names are completed before the items are made, because the items hold pointers into
    // them. Adding to league_names can move its strings, which would leave earlier pointers
    // invalid.
    std::vector<std::string> league_names;
    std::vector<WM_LIST_ITEM> leagues;
    const WORLD* world = current_database ? current_database->world : nullptr;
    for (int32_t i = 0; world && i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            league_names.push_back(std::string(league->name.c_str()) + " (" +
                                   league_level_text(league->league_level, false) + ")");
    // k counts just the leagues that were kept, so both loops need the same filter. If the second
    // of three leagues is deleted, the third has i = 2 but k = 1.
    for (int32_t i = 0, k = 0; world && i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            leagues.push_back({league_names[size_t(k++)].c_str(), league->league_id});
    struct ROW {
        const char* caption;
        const WM_LIST_ITEM* items;
        int32_t count;
        int32_t selected;
        int32_t code;
    };
    // The selected values come from choices, so a rebuilt form shows the latest picks.
    // draft_eligible is a bool and is turned into the 1 or 0 its list uses.
    const ROW rows[] = {
        {"Position / Role", POSITIONS, int32_t(std::size(POSITIONS)), choices.position, CREATE_PLAYER_CODE_POSITION},
        {"Player Type", TYPES, int32_t(std::size(TYPES)), choices.player_type, CREATE_PLAYER_CODE_TYPE},
        {"Player Age", AGES, int32_t(std::size(AGES)), choices.age_band, CREATE_PLAYER_CODE_AGE},
        {"Player Quality", QUALITIES, int32_t(std::size(QUALITIES)), choices.quality, CREATE_PLAYER_CODE_QUALITY},
        {"Development Stage", STAGES, int32_t(std::size(STAGES)), choices.development, CREATE_PLAYER_CODE_DEVELOPMENT},
        {"Draft Eligibility", ELIGIBILITY, int32_t(std::size(ELIGIBILITY)), choices.draft_eligible ? 1 : 0,
         CREATE_PLAYER_CODE_DRAFT_ELIGIBLE},
        {"Destination League", leagues.data(), int32_t(leagues.size()), choices.league_id, CREATE_PLAYER_CODE_LEAGUE},
    };
    // Row 0 holds the title and row 1 is left empty; the seven lists take rows 2 to 8, and the
    // count comes in row 9.
    int32_t row = 2;
    for (const ROW& each : rows) {
        grid->add_text_cell(0, row, label, each.caption);
        if (WM_LIST_BOX* list = make_cell_widget<WM_LIST_BOX>(
                grid, GRID_COLUMN{1}, GRID_ROW{row},
                WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                   .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                   .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                   .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                   .items = each.items,
                                   .item_count = each.count,
                                   .selected_value = each.selected})) {
            // List boxes have their own callback, user data and code members, apart from the
            // user_data and callback_code set on the buttons and the count field.
            list->callback = &list_callback;
            list->list_user_data = this;
            list->code = each.code;
        }
        ++row;
    }
    grid->add_text_cell(0, row, label, "Number of Players");
    // The text goes back as it was last stored, even when it is not a valid number.
    count_edit = make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{1}, GRID_ROW{row},
        WM_TEXT_EDIT_LAYOUT{.text = count_text.c_str(), .maximum_length = COUNT_LENGTH, .callback = &handle_callback});
    if (count_edit) {
        count_edit->user_data = this;
        count_edit->callback_code = CREATE_PLAYER_CODE_COUNT;
    }
    return true;
}

// The void pointer has to be the dialog stored as user data, as the cast cannot check it. These
// widgets send no value, so handle() gets 0.
int32_t CREATE_PLAYER_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("CREATE_PLAYER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<CREATE_PLAYER_DIALOG*>(dialog)->handle(sender, code, 0);
}

int32_t CREATE_PLAYER_DIALOG::list_callback(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("CREATE_PLAYER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<CREATE_PLAYER_DIALOG*>(dialog)->handle(list, code, list->selected_value);
}

// List picks are stored without a check, since create_fictional_players judges them together
// later. Storing a pick returns 0, which asks for nothing; closing needs one of the WM_RESULT
// codes.
int32_t CREATE_PLAYER_DIALOG::handle(WM_SCREEN_OBJECT*, int32_t code, int32_t value)
{
    switch (code) {
    case CREATE_PLAYER_CODE_CREATE: return create();
    case CREATE_PLAYER_CODE_CANCEL: return WM_RESULT_REMOVE_POPUP;
    case CREATE_PLAYER_CODE_TYPE: choices.player_type = value; return 0;
    case CREATE_PLAYER_CODE_COUNT:
        if (count_edit)
            count_text = count_edit->get_text();
        return 0;
    case CREATE_PLAYER_CODE_POSITION: choices.position = value; return 0;
    case CREATE_PLAYER_CODE_DRAFT_ELIGIBLE: choices.draft_eligible = value != 0; return 0;
    case CREATE_PLAYER_CODE_LEAGUE: choices.league_id = value; return 0;
    case CREATE_PLAYER_CODE_DEVELOPMENT: choices.development = value; return 0;
    case CREATE_PLAYER_CODE_AGE: choices.age_band = value; return 0;
    case CREATE_PLAYER_CODE_QUALITY: choices.quality = value; return 0;
    default: return 0;
    }
}

int32_t CREATE_PLAYER_DIALOG::create()
{
    // The players are the commissioner's to make.
    if (!user_is_commissioner()) {
        msgbox("Error", "Only the commissioner can create players.");
        return WM_RESULT_REMOVE_POPUP;
    }
    // The field is read once more, so the text on screen counts even if its last change has not
    // been reported through the callback.
    if (count_edit)
        count_text = count_edit->get_text();
    int32_t count = 0;
    if (!read_count(count_text, &count) || count < 1 || count > MOST_FICTIONAL_PLAYERS) {
        msgbox("Error", ("Please enter a number of players from 1 to " + std::to_string(MOST_FICTIONAL_PLAYERS) + ".")
                            .c_str());
        return 0;
    }
    // The count is written to choices only after it has been parsed and found to lie in
    // 1..MOST_FICTIONAL_PLAYERS.
    choices.count = count;
    std::string report;
    // The refusals return 0 from inside the switch, keeping the form for another try; CREATED goes
    // on to the notice and the page rebuild.
    switch (create_fictional_players(current_database, choices, &report)) {
    case FICTIONAL_PLAYERS_RESULT::CREATED: break;
    case FICTIONAL_PLAYERS_RESULT::NO_LEAGUE: msgbox("Error", "Please choose the destination league."); return 0;
    case FICTIONAL_PLAYERS_RESULT::BAD_COUNT:
    case FICTIONAL_PLAYERS_RESULT::BAD_CHOICE: msgbox("Error", "These players cannot be created."); return 0;
    }
    // A pending message is not replaced: the report waits for none.
    if (status_notice.mode == 0)
        set_status_notice(1, report.c_str(), 0, 0);
    return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
}

int32_t CREATE_PLAYER_DIALOG::monitor()
{
    // The flag is cleared before setup(), so one request gives one rebuild. This comes ahead of
    // the key and base handling, which then work with the new grid.
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    open_key_queue();
    // Setting last_key to -1 uses up the key, so it is not acted on again. This branch skips
    // DIALOG_BASE::monitor for the pass and has to close the key queue itself, as the normal path
    // does further down.
    if (last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, CREATE_PLAYER_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

bool open_create_player_dialog(int32_t league_id)
{
    // The nothrow form gives null instead of throwing, so running out of memory for the dialog
    // object reaches the caller as false.
    auto* dialog = new (std::nothrow) CREATE_PLAYER_DIALOG(league_id);
    if (!dialog)
        return false;
    // The dialog joins the content area's popups before it is shown, and no pointer to it is kept
    // here; it is closed through the results handle() returns.
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}
