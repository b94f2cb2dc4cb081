/*
 * Lets the user add, edit, delete and retire the human managers of one database, with a form for
 * the selected manager on the left and a list of managers on the right. Widgets and message boxes
 * send numeric codes through one static callback to a handler, which changes the selected manager
 * or the dialog's own texts and raises refresh flags; the next monitor pass rebuilds the grids. In
 * a running game new managers and typed names are held in the dialog until OK, while a game being
 * created or set up takes them without that wait. OK stores the typed names first, then hands over
 * the held managers, then fills the shared answers record and calls the opener.
 */
#include "pages/setup_dialogs/add_manager_dialog.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/staff/new_human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "online/ftp_info_options.h"
#include "online/online_league_interface.h"
#include "online/quick_start_block.h"
#include "platform/file_helpers.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/quick_start_email.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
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

// Sizes before dialog_size_for_font() adapts them to the font.
constexpr int32_t BASE_WIDTH = 840;
constexpr int32_t BASE_HEIGHT = 520;
constexpr int16_t GRID_TOP = 8;
constexpr int16_t NAME_LENGTH = 20;
constexpr int16_t PASSWORD_LENGTH = 32;
// The form grid is this many rows high, or less when the client area is too low for them.
constexpr int32_t FORM_ROWS = 18;
// The list value of the entry without a club. Zero is free for this because the code here treats a
// team id as a club when it is above 0.
constexpr int32_t UNEMPLOYED = 0;
constexpr const char* DEFAULT_FIRST_NAME = "Jim";
constexpr const char* DEFAULT_LAST_NAME = "Smith";
constexpr int32_t QUICK_START_EMAIL_HELP_TOPIC = 30000101;
constexpr int32_t HELP_WRONG_PASSWORD = 20000009;
constexpr int32_t HELP_DELETE_QUESTION = 20000015;
constexpr int32_t HELP_RETIRE_QUESTION = 30000103;
// handle() opens help for a code in this range, so a topic given to show_box() has to lie inside
// it. The retire question sits exactly on the upper end: a higher topic needs a higher limit.
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;
// The codes of boxes and entries that only close.
constexpr int32_t CLOSING_CODES[] = {ADD_MANAGER_CODE_BOX_CLOSE, ADD_MANAGER_CODE_TEAM_BOX_CLOSE, 23, ADD_MANAGER_CODE_RETIRE_NO,
                                     ADD_MANAGER_CODE_ADD_PASSWORD_CANCEL, -105};

// The cast is unchecked, so the array must hold HUMAN_MANAGER objects. Callers keep the index
// below count and test the result for null before using it.
HUMAN_MANAGER* manager_at(const DATABASE* database, int32_t index)
{
    return static_cast<HUMAN_MANAGER*>(database->human_managers.get(index));
}

// The array can hold empty places and managers flagged deleted, so its count is not the number of
// managers to show; the loops over it filter through this test.
bool is_listed(const HUMAN_MANAGER* manager)
{
    return manager && !manager->deleted;
}

std::string team_caption(const TEAM* team)
{
    return std::string(team->name.c_str()) + " " + team->nickname.c_str();
}

// Strips spaces and tabs from both ends and keeps those inside. Null and text made of blanks alone
// both give an empty string.
std::string trimmed_text(const char* text)
{
    std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(" \t");
    // Has to come before substr(), which throws for a start of npos. For two blanks, "ann lee" and
    // one blank, first is 2 and the last letter is at 8, so 8 - 2 + 1 = 7 characters are kept.
    if (first == std::string::npos)
        return "";
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

// Rows of a two-column form grid: a row across, or a caption and its
// control.
struct FORM_ROW_WRITER {
    // Borrowed: the writer fills the grid but neither frees it nor adds it to the dialog.
    WM_GRID* grid;
    const WM_STYLE_SET* label_style;
    // The row that the next call writes; span(), field() and blank() each move it on by one.
    int32_t row = 0;

    // Takes the object over: it goes into the cell, or is deleted when the grid refuses it. Null
    // is let through and leaves the cell empty, which is also how a widget that could not be
    // allocated ends up.
    void place(int32_t column, WM_SCREEN_OBJECT* object)
    {
        if (object && !grid->set_cell_object(column, row, object))
            delete object;
    }
    WM_SCREEN_OBJECT* label(const char* text) { return new (std::nothrow) WM_SCRIPT(label_style, 0, 0, -1, -1, text); }
    // Switches the grid to one column for the text and back to the caption and control pair, so a
    // field() that follows finds its two columns again.
    void span(const char* text)
    {
        grid->set_columns(1, nullptr);
        place(0, label(text));
        grid->set_columns(2, FIELD_WEIGHTS);
        ++row;
    }
    // A null caption leaves the left cell empty, so several controls can stand under one caption,
    // as the check boxes below "Play Mode" do.
    void field(const char* caption, WM_SCREEN_OBJECT* control)
    {
        place(0, caption ? label(caption) : nullptr);
        place(1, control);
        ++row;
    }
    void blank() { ++row; }
    // Measures the control column in the current row, so it must be asked before field() moves on;
    // as an argument of field() it is. Both edges count: x from 200 to 499 gives 300. If the grid
    // has no rectangle to give, 3/5 of its width is used, the share FIELD_WEIGHTS gives the
    // column.
    int16_t control_width()
    {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!grid->get_cell_rect(1, row, &x1, &y1, &x2, &y2))
            return clamp16(grid->width * 3 / 5);
        return clamp16(std::max(x2 - x1 + 1, 1));
    }
    // Caption to control, 2 to 3. The fallback in control_width() repeats this share as 3/5 and
    // has to follow a change here.
    static constexpr int16_t FIELD_WEIGHTS[2] = {2, 3};
};

}  // namespace

// Cancel goes straight to the opener's callback, while OK goes to confirm_callback(), which calls
// the opener last. The opener's OK value and callback are therefore kept in members. The manager
// has to be chosen before setup(), because the form and the list are built from the selection and
// its name texts.
ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG(int32_t cancel_code, int32_t cancel_user_data, bool setup_flag,
                                       DATABASE* target, const char* title, const char* ok_caption,
                                       int32_t ok_value, int32_t ok_code, const char* cancel_caption,
                                       WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(title, dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      database(target),
      setup_mode(setup_flag ? 1 : 0),
      opener_callback(callback),
      ok_user_data(ok_value)
{
    // The client area takes the dialog's size before the grids are laid out in it.
    resize(dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT), true);
    // Uses width and height as they stand after the resize above: 840 on a screen 1280 wide puts
    // the left edge at 220.
    move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, ok_caption, ok_value, ok_code, &confirm_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, cancel_caption, cancel_user_data, cancel_code, callback, nullptr);
    // confirm_callback() casts its user data to the dialog, so the button must carry this in place
    // of ok_value, which ok_user_data keeps for the opener.
    if (WM_BUTTON* ok = find_button(ok_code))
        ok->user_data = this;
    // A game being created or set up starts with a selected manager: the first in the array, or a
    // new one when the array is empty. In a running game nobody is selected here and the form
    // shows its hint instead.
    if (database && (on_game_being_created() || setup_mode)) {
        if (database->human_managers.count == 0) {
            if (HUMAN_MANAGER* first = make_new_manager())
                manager = first;
        } else {
            manager = manager_at(database, 0);
        }
        // The form and the selected list entry read these texts, not the manager, so they are
        // loaded along with each change of selection.
        if (manager) {
            first_name_text = manager->get_first_name();
            last_name_text = manager->get_last_name();
        }
    }
    // The first manager of a game cannot be cancelled.
    if (setup_mode)
        enable_buttons(false, DIALOG_BUTTON_NEGATIVE);
    // A failure is reported, but the object still exists; the grid that could not be made stays
    // null.
    if (!setup())
        error_msgbox("ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG - unable to setup");
}

// The managers still waiting were never the game's: Cancel drops them.
ADD_MANAGER_DIALOG::~ADD_MANAGER_DIALOG()
{
    // hand_edits_to_game() empties this vector once the game has taken the managers over, so after
    // a successful OK there is nothing left to free here.
    for (HUMAN_MANAGER* left : waiting)
        delete left;
}

// Compares the pointers themselves. Without a database the answer is false, even if
// creation_database is null too.
bool ADD_MANAGER_DIALOG::on_game_being_created() const
{
    return database && database == creation_database;
}

// Decides where store_names() and add_new_manager() write: into the dialog when true, into the
// database when false. It covers new managers and typed names; fields such as the nation or the
// birth date are written to the manager object at once in either case.
bool ADD_MANAGER_DIALOG::edits_wait_for_ok() const
{
    return database && !on_game_being_created() && !setup_mode;
}

// The name edits write back to local_user, so a new manager starts with what was typed last. Each
// name falls back on its own: an empty first name beside a stored last name gives "Jim" with that
// last name.
NEW_MANAGER_CHOICES ADD_MANAGER_DIALOG::new_manager_choices() const
{
    NEW_MANAGER_CHOICES choices;
    choices.first_name = local_user.first_name.is_empty() ? DEFAULT_FIRST_NAME : local_user.first_name.c_str();
    choices.last_name = local_user.last_name.is_empty() ? DEFAULT_LAST_NAME : local_user.last_name.c_str();
    choices.date_of_birth = local_user.birth_date;
    choices.nation_id = local_user.nation_id;
    return choices;
}

// Creates the manager directly in the database, so it is called just where edits do not wait for
// OK. The result code is dropped: null is the sign of failure that callers test.
HUMAN_MANAGER* ADD_MANAGER_DIALOG::make_new_manager()
{
    HUMAN_MANAGER* made = nullptr;
    create_human_manager(database, new_manager_choices(), &made);
    return made;
}

// Names held in typed_names win over those stored in the manager, so an unconfirmed change
// survives while another manager is selected. Both output pointers must be valid.
void ADD_MANAGER_DIALOG::names_of(const HUMAN_MANAGER* listed, KELM_STRING* first, KELM_STRING* last) const
{
    for (const TYPED_NAMES& typed : typed_names) {
        if (typed.manager == listed) {
            *first = typed.first;
            *last = typed.last;
            return;
        }
    }
    *first = listed->get_first_name();
    *last = listed->get_last_name();
}

// The selected manager's entry shows the names as they are being typed.
std::string ADD_MANAGER_DIALOG::list_caption(const HUMAN_MANAGER* listed) const
{
    // The result reads like "Jim Smith (no team, commissioner)". ask_team_assignment() and
    // ask_question() cut it at the last " (" to get the bare name, so that separator has to stay
    // in step with them.
    KELM_STRING first, last;
    if (listed == manager) {
        first = first_name_text;
        last = last_name_text;
    } else {
        names_of(listed, &first, &last);
    }
    std::string details;
    if (listed->retired) {
        details = "retired";
    } else {
        // An id of 0 or less and an id the database does not know both end up as "no team".
        const TEAM* team = listed->team_id > 0 ? database->get_team(listed->team_id) : nullptr;
        details = team ? team_caption(team) : "no team";
    }
    if (listed->is_commissioner())
        details += ", commissioner";
    return std::string(first.c_str()) + " " + last.c_str() + " (" + details + ")";
}

// Waiting managers have not joined the database, so build_team_list() asks here as well as
// team_is_free_for_manager(). The selected manager is passed over, or his own choice would drop
// out of his list.
bool ADD_MANAGER_DIALOG::chosen_by_waiting(const TEAM* team) const
{
    for (const HUMAN_MANAGER* other : waiting)
        if (other != manager && other->team_id == team->team_id)
            return true;
    return false;
}

// The buttons come before the grids because refresh_manager_list() ends by enabling and renaming
// them. The result is false when either grid could not be made.
bool ADD_MANAGER_DIALOG::setup()
{
    track_dialog_usage(this, ADD_MANAGER_DIALOG_ID);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "Add manager", 0, ADD_MANAGER_CODE_ADD, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "Delete manager", 0, ADD_MANAGER_CODE_DELETE, &handle_callback, nullptr);
    // A game being created has no Retire button, which is why later code tests what find_button()
    // returns for it.
    if (!on_game_being_created())
        add_button(nullptr, DIALOG_BUTTON_OTHER, "Retire", 0, ADD_MANAGER_CODE_RETIRE, &handle_callback, nullptr);
    // handle_callback() turns away a null dialog pointer, so the buttons, added with 0 as their
    // value, get this as user data before they can be clicked.
    for (const int32_t code : {ADD_MANAGER_CODE_ADD, ADD_MANAGER_CODE_DELETE, ADD_MANAGER_CODE_RETIRE})
        if (WM_BUTTON* button = find_button(code))
            button->user_data = this;
    // Whether the button exists is settled once, here; handle() asks the same question again when
    // it is clicked.
    if (offers_quick_start_email()) {
        add_button(nullptr, DIALOG_BUTTON_OTHER, "Create quick-start email", 0, ADD_MANAGER_CODE_QUICK_START_EMAIL,
                   &handle_callback, nullptr);
        if (WM_BUTTON* mail = find_button(ADD_MANAGER_CODE_QUICK_START_EMAIL))
            mail->user_data = this;
    }
    create_manager_form();
    refresh_manager_list();
    return form_grid != nullptr && list_grid != nullptr;
}

// The nations by demonym, each with its flag; the world's own list keeps
// its order.
WM_LIST_BOX* ADD_MANAGER_DIALOG::build_nation_list(int16_t list_width)
{
    auto* list = new (std::nothrow)
        WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                    skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(list_width - 1), 19,
                    [](WM_LIST_BOX* box, void* dialog, int32_t code) { return handle_callback(box, dialog, code); },
                    this, ADD_MANAGER_CODE_NATION, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    // A list box that failed to make its popup is given up; the null result leaves the form cell
    // empty.
    if (list && !list->popup) {
        delete list;
        return nullptr;
    }
    const WORLD* world = database ? database->world : nullptr;
    if (!list || !world)
        return list;
    std::vector<const NATION*> nations;
    // The demonym is the caption of the entry, so a nation without one is left out.
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(world->nations.get(i)); nation && !nation->demonym.is_empty())
            nations.push_back(nation);
    // strcmp() orders by bytes, so capitals come before small letters. The stable sort keeps
    // nations with the same demonym in the world's order.
    std::stable_sort(nations.begin(), nations.end(), [](const NATION* a, const NATION* b) {
        return std::strcmp(a->demonym.c_str(), b->demonym.c_str()) < 0;
    });
    // The entry carries the nation's id as its value, not its place in the sorted list; handle()
    // reads that value back when a nation is picked.
    for (const NATION* nation : nations)
        wm_set_entry_line_icon(list->add_item(nation->demonym.c_str(), false, nation->id),
                               world->get_nation_flag(nation->id));
    list->select_by_value(manager ? manager->nation_id : 0, true);
    return list;
}

// The years from 90 before the world's start to the later of its start and
// today's year.
DATE_SELECTOR* ADD_MANAGER_DIALOG::build_birth_date(int16_t selector_width)
{
    const WORLD* world = database ? database->world : nullptr;
    // place() accepts the null and leaves the cell beside the caption empty.
    if (!world || !manager)
        return nullptr;
    // A world that starts in 2020 and stands in 2026 offers 1930 to 2026; standing in 2020 it
    // offers 1930 to 2020.
    const int32_t start = world->settings.starting_year;
    const int32_t last = std::max<int32_t>(start, world->current_date.year);
    auto* selector = new (std::nothrow)
        DATE_SELECTOR(&handle_callback, this, ADD_MANAGER_CODE_BIRTH_DATE, clamp16(selector_width - 1), 16,
                      manager->date_of_birth, clamp16(start - 90), clamp16(last), "DIALOG");
    return selector;
}

// Sets the team_list member instead of returning the list, because create_manager_form() still
// adjusts it. "Start Unemployed" comes first, then the free clubs league by league, sorted within
// each league and not across them. Without a world the list stays empty.
void ADD_MANAGER_DIALOG::build_team_list(int16_t list_width)
{
    team_list = new (std::nothrow)
        WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                    skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(list_width - 1), 19,
                    [](WM_LIST_BOX* list, void* dialog, int32_t code) { return handle_callback(list, dialog, code); },
                    this, ADD_MANAGER_CODE_TEAM, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    if (team_list && !team_list->popup) {
        delete team_list;
        team_list = nullptr;
    }
    if (!team_list || !database || !database->world)
        return;
    team_list->add_item("Start Unemployed", false, UNEMPLOYED);
    PTRARRAY teams;
    for (int32_t l = 0; l < database->world->leagues.count; ++l) {
        const auto* league = static_cast<const LEAGUE*>(database->world->leagues.get(l));
        if (!league || league->deleted)
            continue;
        // While a game is being created, the clubs come from the creation database.
        if (on_game_being_created())
            league->get_teams_from_creation_database(&teams);
        else
            league->get_teams(&teams, true);
        std::vector<const TEAM*> offered;
        for (int32_t t = 0; t < teams.count; ++t) {
            const auto* team = static_cast<const TEAM*>(teams.get(t));
            if (team_is_free_for_manager(database, team, manager) && !chosen_by_waiting(team))
                offered.push_back(team);
        }
        // Clubs of the same name are ordered by id, because std::sort() alone promises no fixed
        // order for equal entries.
        std::sort(offered.begin(), offered.end(), [](const TEAM* a, const TEAM* b) {
            const int order = std::strcmp(a->name.c_str(), b->name.c_str());
            return order != 0 ? order < 0 : a->team_id < b->team_id;
        });
        for (const TEAM* team : offered)
            team_list->add_item(team_caption(team).c_str(), false, team->team_id);
    }
    // A club id the database no longer knows selects the unemployed entry, just as no club does.
    const bool has_team = manager && manager->team_id > 0 && database->get_team(manager->team_id);
    team_list->select_by_value(has_team ? manager->team_id : UNEMPLOYED, true);
    // A confirmed manager of the running game takes a club from a
    // commissioner too (the form turns the list off without the rights).
    team_list->set_enabled(manager && !manager->retired);
}

// Throws the old form away and builds a new one from the selected manager and the name texts.
// Widgets inside the form must not call this from their own callback, as it would remove them
// while they run; they raise refresh_form and monitor() does it.
void ADD_MANAGER_DIALOG::create_manager_form()
{
    // The team list sits in a cell of the form grid, so its pointer has to be dropped together
    // with the grid.
    if (form_grid) {
        remove_child(form_grid, true, true);
        form_grid = nullptr;
        team_list = nullptr;
    }
    // Without a client area the dialog's own size serves as the room.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = dialog_form_row_height();
    // With a room of 800 by 500 and rows 20 high, the right edge is 479 and the bottom 8 +
    // min(360, 492) - 1 = 367. The manager list starts at 488, so the two grids do not touch.
    auto* grid = new (std::nothrow)
        WM_GRID(0, GRID_TOP, clamp16(room_width * 3 / 5 - 1),
                clamp16(GRID_TOP + std::min(FORM_ROWS * row_height, room_height - GRID_TOP) - 1),
                clamp16(row_height), 2, FORM_ROW_WRITER::FIELD_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID),
                skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return;
    FORM_ROW_WRITER rows{grid, skin_style(STYLE_DIALOG_FORM_LABEL)};
    // With nobody selected the form is these two lines, and team_list stays null.
    if (!manager) {
        rows.span("Select a manager to edit from the list on the right,");
        rows.span("or click the button below to add a new one.");
    } else {
        // Builds the text fields of the form. The code decides where handle() puts the typed text,
        // and masked hides what is typed. Null after a failed allocation is passed on to place().
        auto edit = [&](const char* text, int16_t maximum, int32_t code, bool masked) -> WM_SCREEN_OBJECT* {
            auto* made = new (std::nothrow) WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0,
                                                         rows.control_width(), maximum, text, &handle_callback, this,
                                                         code);
            if (made) {
                made->report_changes = 1;
                if (masked)
                    made->field_flags |= WM_TEXT_EDIT_PASSWORD;
            }
            return made;
        };
        rows.span("Selected Human Manager:");
        rows.span("Personal Info");
        // Filled from the dialog's texts, because in a running game a changed name is not yet in
        // the manager.
        rows.field("First Name", edit(first_name_text.c_str(), NAME_LENGTH, ADD_MANAGER_CODE_FIRST_NAME, false));
        rows.field("Last Name", edit(last_name_text.c_str(), NAME_LENGTH, ADD_MANAGER_CODE_LAST_NAME, false));
        rows.field("Nationality", build_nation_list(rows.control_width()));
        rows.field("Date of Birth", build_birth_date(rows.control_width()));
        if (database && database->world && database->world->settings.online_league_mode)
            rows.field("E-mail Address",
                       edit(manager->email_address.c_str(), LONGEST_MANAGER_EMAIL, ADD_MANAGER_CODE_EMAIL, false));
        rows.blank();
        rows.span("Team & Play Mode");
        // Asked once for this build; it governs the commissioner box, the team list and the
        // account button below.
        const bool may_give = may_give_rights();
        auto check = [&](const char* caption, int32_t code, bool checked, bool enabled) {
            auto* box = new (std::nothrow)
                WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, caption, &handle_callback, this, code);
            if (box) {
                box->set_checked(checked);
                box->set_enabled(enabled);
            }
            return box;
        };
        rows.field("Play Mode", check("Play in Commissioner Mode", ADD_MANAGER_CODE_COMMISSIONER,
                                      manager->has_commissioner_rights(), may_give));
        rows.field(nullptr, check("Act as GM only", ADD_MANAGER_CODE_GM_ONLY, manager->gm_only != 0, true));
        rows.field(nullptr, check("Cannot be fired", ADD_MANAGER_CODE_CANNOT_BE_FIRED, manager->cannot_be_fired != 0, true));
        build_team_list(rows.control_width());
        // Must follow build_team_list(), which enables the list by looking at retirement alone and
        // knows nothing of the rights.
        if (team_list && (!may_give || manager->retired))
            team_list->set_enabled(false);
        rows.field("Select Team", team_list);
        // For a confirmed manager in an official online league. A linked account shows as plain
        // text; otherwise a user with the rights gets a button, and without them the row is left
        // out. The button's code carries the manager's id: id 12 sends
        // ADD_MANAGER_CODE_ONLINE_ACCOUNT + 12, and handle() subtracts the base again.
        if (is_official_online_league(database ? database->world : nullptr) && !manager->new_manager) {
            WM_SCREEN_OBJECT* account = nullptr;
            if (manager->online_user_id >= 1)
                account = rows.label(manager->online_user_name.c_str());
            else if (may_give)
                account = new (std::nothrow)
                    WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, -1, -1, "Click to assign an SKARVET user account",
                              nullptr, &handle_callback, this, ADD_MANAGER_CODE_ONLINE_ACCOUNT + manager->id,
                              WM_BUTTON_EVENT_CLICK);
            if (account)
                rows.field("SKARVET user name", account);
        }
        // Only a manager not yet confirmed chooses his password here.
        if (manager->new_manager) {
            rows.blank();
            rows.span("Password");
            auto* use = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "Use Password",
                                                        &handle_callback, this, ADD_MANAGER_CODE_USE_PASSWORD);
            if (use)
                use->set_checked(manager->use_password != 0);
            rows.field("Use Password for Login", use);
            rows.field("Enter Password", edit(manager->password.c_str(), PASSWORD_LENGTH, ADD_MANAGER_CODE_PASSWORD, true));
            rows.field("Confirm Password",
                       edit(manager->password_confirmation.c_str(), PASSWORD_LENGTH, ADD_MANAGER_CODE_CONFIRMATION, true));
        }
    }
    // setup() reads this member to tell whether the form was made.
    form_grid = grid;
    add_child(grid, true);
}

// Rebuilds the right-hand grid: a heading, the listed managers of the database, then those waiting
// for OK. The name and team handlers may call it directly since their widgets live in the other
// grid; a click on a list entry has to go through refresh_list, or the entry would be removed
// while its callback runs.
void ADD_MANAGER_DIALOG::refresh_manager_list()
{
    if (list_grid) {
        remove_child(list_grid, true, true);
        list_grid = nullptr;
    }
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = dialog_form_row_height();
    // A room 800 wide gives 488 for the left edge and 798 for the right. In a very narrow room
    // std::max() below keeps the right edge at least one past the left.
    const int32_t left = room_width * 3 / 5 + 8;
    auto* grid = new (std::nothrow)
        WM_GRID(clamp16(left), GRID_TOP, clamp16(std::max(room_width - 2, left + 1)),
                clamp16(std::max(room_height - 2, GRID_TOP + row_height)), clamp16(row_height), 1, nullptr,
                skin_style(STYLE_DIALOG_LIST_GRID), skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_FORM_LABEL), "List of active Human Managers:");
    int32_t row = 1;
    for (int32_t i = 0; database && i < database->human_managers.count; ++i) {
        const HUMAN_MANAGER* listed = manager_at(database, i);
        // The code carries the manager's id, so id 7 sends ADD_MANAGER_CODE_SELECT + 7. The row
        // number moves on just for listed managers, so skipped ones leave no gap.
        if (is_listed(listed))
            add_list_entry(grid, row++, listed, ADD_MANAGER_CODE_SELECT + listed->id);
    }
    // These are addressed by their place in waiting, so the list must be rebuilt whenever that
    // vector changes, or an entry would select somebody else.
    for (size_t i = 0; i < waiting.size(); ++i)
        add_list_entry(grid, row++, waiting[i], ADD_MANAGER_CODE_SELECT_WAITING + int32_t(i));
    list_grid = grid;
    add_child(grid, true);
    // Delete and Retire depend on the selection and its state; tying them to the list rebuild
    // keeps them in step with it.
    update_action_buttons();
}

// The highlight of the selection is tested first, so a retired manager who is selected shows as
// selected and not as greyed out.
void ADD_MANAGER_DIALOG::add_list_entry(WM_GRID* grid, int32_t row, const HUMAN_MANAGER* listed, int32_t code)
{
    const char* style = listed == manager  ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED
                        : listed->retired ? STYLE_DIALOG_LIST_ITEM_GREYED_OUT
                                          : STYLE_DIALOG_LIST_ITEM;
    grid->add_button_cell(0, row, list_caption(listed).c_str(), skin_style(style), &handle_callback, this, code,
                          WM_BUTTON_EVENT_CLICK);
}

// Saves the typed names of the selected manager, so it has to run before the selection changes and
// before OK reads the names. When edits wait, the texts go to typed_names, empty ones included;
// otherwise an empty text is skipped and the manager keeps his old name.
void ADD_MANAGER_DIALOG::store_names()
{
    if (!manager)
        return;
    if (edits_wait_for_ok()) {
        // One record per manager is kept: it is overwritten, not added again, because names_of()
        // takes the first match.
        for (TYPED_NAMES& typed : typed_names) {
            if (typed.manager == manager) {
                typed.first = first_name_text;
                typed.last = last_name_text;
                return;
            }
        }
        typed_names.push_back({manager, first_name_text, last_name_text});
        return;
    }
    if (!first_name_text.is_empty())
        manager->set_first_name(database, first_name_text.c_str());
    if (!last_name_text.is_empty())
        manager->set_last_name(database, last_name_text.c_str());
}

// Makes another manager the selected one; null leaves things as they are. The grids are left to
// monitor(), since the clicked entry belongs to one of them.
void ADD_MANAGER_DIALOG::select_manager(HUMAN_MANAGER* chosen)
{
    if (!chosen)
        return;
    // Must come while manager is still the old selection, or his typed names would be written to
    // the newly chosen one.
    store_names();
    manager = chosen;
    names_of(manager, &first_name_text, &last_name_text);
    refresh_form = 1;
    refresh_list = 1;
}

// Adds a manager and selects him. In a running game he goes into waiting and joins on OK; in a
// game being created or set up he is made in the database now. If making him fails, the old
// selection stays.
void ADD_MANAGER_DIALOG::add_new_manager()
{
    if (!database)
        return;
    store_names();
    // new_manager_choices() reads local_user, so the new manager starts with the names of the one
    // selected until now.
    if (manager) {
        local_user.first_name = first_name_text;
        local_user.last_name = last_name_text;
    }
    if (edits_wait_for_ok()) {
        const NEW_MANAGER_CHOICES choices = new_manager_choices();
        HUMAN_MANAGER* made = make_waiting_human_manager(choices);
        if (!made)
            return;
        waiting.push_back(made);
        manager = made;
        // There is no typed_names record for him yet; store_names() makes one from these texts at
        // the next change of selection or at OK.
        first_name_text.set(choices.first_name);
        last_name_text.set(choices.last_name);
    } else {
        HUMAN_MANAGER* made = make_new_manager();
        if (!made)
            return;
        manager = made;
        first_name_text = manager->get_first_name();
        last_name_text = manager->get_last_name();
    }
    // Reported to the opener as changes_recorded in the answers.
    changed = 1;
    refresh_form = 1;
    refresh_list = 1;
}

// Only the league's own commissioner invites, and only into a league the
// service does not host (the service has its own way of joining).
bool ADD_MANAGER_DIALOG::offers_quick_start_email() const
{
    const WORLD* world = database ? database->world : nullptr;
    if (!world || !world->settings.online_league_mode || world->settings.online_registered)
        return false;
    const HUMAN_MANAGER* active = database->active_human_manager;
    // Where no commissioner password is set, the offer stands even without an active commissioner.
    return (active && active->has_commissioner_rights()) || world->commish_password_is_empty();
}

// Checks what the mail needs in a fixed order and shows the first thing lacking. The test for a
// manager has to come first because later ones read him. The database and its world are not tested
// here: handle() calls this after offers_quick_start_email() has found both. The names tested are
// those stored in the manager, not the texts being typed.
void ADD_MANAGER_DIALOG::send_quick_start_email()
{
    const char* refusal = nullptr;
    if (!manager)
        refusal = "Please select a manager from the list on the right.";
    else if (database->world->ftp_league_file_download.files_url.is_empty())
        refusal = "Please add the league file download URL in the online league options first!";
    else if (manager->get_first_name().is_empty() || manager->get_last_name().is_empty())
        refusal = "Please enter first name and last name for this manager!";
    else if (manager->email_address.is_empty())
        refusal = "Please enter an email address for this manager first!";
    if (refusal) {
        show_message_box_with_help(QUICK_START_EMAIL_HELP_TOPIC, WM_AREA_CONTENT, "Error", refusal);
        return;
    }
    // The mail carries no password: one typed for it would travel in the
    // clear and stay in mailboxes.
    KELM_STRING mail;
    build_quick_start_email(manager, QUICK_START_SECRETS(), &mail);
    // The finished mail is opened as a link; an empty one opens nothing.
    if (!mail.is_empty())
        open_url_in_browser(mail.c_str());
}

// Commissioner rights and a team are given by a commissioner, or chosen by
// a manager still being made.
bool ADD_MANAGER_DIALOG::may_give_rights() const
{
    if (!manager || !database)
        return false;
    const HUMAN_MANAGER* active = database->active_human_manager;
    // A manager not yet confirmed passes at once. A confirmed one needs an active manager with
    // commissioner rights, and is refused while the game is being created.
    return manager->new_manager || (!on_game_being_created() && active && active->has_commissioner_rights());
}

// Records the club for a manager whose choice is still open. Called from the team list in the
// form, so the manager list can be rebuilt directly and shows the new club in his entry.
void ADD_MANAGER_DIALOG::choose_team(int32_t team_id)
{
    // Re-checked here, not only by the menu's state.
    if (!manager || !may_give_rights() || choose_manager_team(database, *manager, team_id) != NEW_MANAGER_DONE)
        return;
    // Choosing to start unemployed does not count as a change.
    if (manager->team_id > 0)
        changed = 1;
    refresh_manager_list();
}

// True means the caller may go on, which includes having nothing to release: no club, or a league
// that is not official. On false a box has already told the user why, and the caller must drop its
// action. It runs before the local delete or retirement, so a refusal by the server leaves the
// local manager untouched.
bool ADD_MANAGER_DIALOG::release_club_online()
{
    TEAM* club = manager && manager->team_id > 0 && database ? database->get_team(manager->team_id) : nullptr;
    if (!club || !is_official_online_league(database->world))
        return true;
    if (!(online_league_interface && online_league_interface->is_logged_in())) {
        show_plain_box("DUVA online league",
                       "This league is an official DUVA online league. You need to log in to release a manager's "
                       "team.",
                       "OK", ADD_MANAGER_CODE_TEAM_BOX_CLOSE, nullptr, 0);
        return false;
    }
    if (online_league_interface->release_team_gm(database, club))
        return true;
    const std::string text = std::string("Could not release the ") + club->get_team_name_alt(true) +
                             " on the online league server.\nError " +
                             std::to_string(online_league_interface->error_code) + ": " +
                             online_league_interface->error_text.c_str();
    show_plain_box("Failure", text.c_str(), "OK", ADD_MANAGER_CODE_BOX_CLOSE, nullptr, 0);
    return false;
}

// Handles a pick in the team list for a confirmed manager of the running game. Unemployment is
// applied at once; a club is asked about first, and the team id travels in the code of the OK
// button to assign_team(). The refusals shown in a box and Cancel close with
// ADD_MANAGER_CODE_TEAM_BOX_CLOSE, which rebuilds the form, so the list goes back to the stored
// club.
void ADD_MANAGER_DIALOG::ask_team_assignment(int32_t team_id)
{
    if (!manager || !may_give_rights())
        return;
    if (team_id == UNEMPLOYED) {
        assign_manager_to_team(*database, *manager, 0);
        refresh_form = 1;
        refresh_list = 1;
        return;
    }
    const WORLD* world = database->world;
    if (is_official_online_league(world) && !(online_league_interface && online_league_interface->is_logged_in())) {
        show_plain_box("DUVA online league",
                       "This league is an official DUVA online league. You need to log in to assign GMs to teams.",
                       "OK", ADD_MANAGER_CODE_TEAM_BOX_CLOSE, nullptr, 0);
        return;
    }
    if (manager->retired) {
        show_plain_box("Cannot assign team",
                       "This manager is retired. You cannot assign him a team unless you un-retired him.", "OK",
                       ADD_MANAGER_CODE_TEAM_BOX_CLOSE, nullptr, 0);
        return;
    }
    const TEAM* team = database->get_team(team_id);
    if (!team)
        return;
    // rfind() finds the bracket that list_caption() added even if the name has one: "Jim Smith (no
    // team)" is cut at 9 and leaves "Jim Smith".
    const std::string name = list_caption(manager).substr(0, list_caption(manager).rfind(" ("));
    const std::string text = "Do you really want to assign the manager " + name + " to " + team->name.c_str() + "?";
    show_plain_box("Assign to team", text.c_str(), "OK", ADD_MANAGER_CODE_ASSIGN_TEAM + team_id, "Cancel",
                   ADD_MANAGER_CODE_TEAM_BOX_CLOSE);
}

// Both refresh flags are raised before the checks, so a refused answer also puts the team list
// back to the stored club. Managers not yet confirmed are turned away because their club goes
// through choose_team().
void ADD_MANAGER_DIALOG::assign_team(int32_t team_id)
{
    // The question's OK is checked again: the rights or the club may have
    // changed while it was open.
    refresh_form = 1;
    refresh_list = 1;
    if (!manager || !may_give_rights() || manager->new_manager || on_game_being_created())
        return;
    if (assign_manager_to_team(*database, *manager, team_id) == MANAGER_TEAM_ASSIGNED)
        changed = 1;
}

// Opens one entry at a time: user_name_entry blocks a second. Its OK reaches assign_online_user(),
// its Cancel handle(), and both must clear the pointer or the entry could not be opened again. The
// manager's id travels in the OK code, so the answer does not depend on who is selected by then.
void ADD_MANAGER_DIALOG::ask_online_user_name(int32_t person_id)
{
    if (user_name_entry || !may_give_rights() || !database || !database->get_human_manager(person_id))
        return;
    auto* entry = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, "Enter SKARVET User Name",
        "Enter the SKARVET user name of the user which you want to make the GM of this team. Note that the user "
        "first needs to start a GM request for this league in the league browser!",
        "Enter user name:", "", 50, ENTER_TEXT_EMPTY_OK,
        DIALOG_BUTTON_LAYOUT{"OK", 0, ADD_MANAGER_CODE_ONLINE_ACCOUNT_OK + person_id, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, -105, DIALOG_BUTTON_NEGATIVE}, &handle_callback, 0);
    if (!entry)
        return;
    // The buttons are made with 0 as their value, which handle_callback() would refuse as a null
    // dialog.
    for (DIALOG_BUTTON_SLOT& each : entry->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    user_name_entry = entry;
    wm_add_popup(entry, this, false);
    entry->show(true);
}

// Works on the manager named by the code. The member is cleared first, so each way out leaves room
// for a new entry; the local pointer can still be read, as handle() asks for the popup's removal
// after this returns.
void ADD_MANAGER_DIALOG::assign_online_user(int32_t person_id)
{
    ENTER_TEXT_DIALOG* entry = user_name_entry;
    user_name_entry = nullptr;
    HUMAN_MANAGER* chosen = database ? database->get_human_manager(person_id) : nullptr;
    if (!chosen) {
        show_plain_box("Failure", "Manager record not found!", "OK", ADD_MANAGER_CODE_BOX_CLOSE, nullptr, 0);
        return;
    }
    TEAM* team = chosen->team_id > 0 ? database->get_team(chosen->team_id) : nullptr;
    if (!team) {
        show_plain_box("Failure", "You need to select a team for this manager!", "OK", ADD_MANAGER_CODE_BOX_CLOSE,
                       nullptr, 0);
        return;
    }
    // The rights are checked again: the entry may have stood open a while.
    if (!entry || !may_give_rights() || !online_league_interface)
        return;
    const std::string club = team->get_team_name_alt(true);
    const std::string user_name = trimmed_text(entry->get_text());
    if (online_league_interface->assign_gm_by_user_name(database, chosen, user_name.c_str())) {
        show_plain_box("Success", (std::string(chosen->online_user_name.c_str()) +
                                   " is now the general manager of " + club).c_str(),
                       "OK", ADD_MANAGER_CODE_BOX_CLOSE, nullptr, 0);
        changed = 1;
        refresh_form = 1;
        refresh_list = 1;
        return;
    }
    const std::string text = "Could not assign SKARVET user to the " + club + ".\nError " +
                             std::to_string(online_league_interface->error_code) + ": " +
                             online_league_interface->error_text.c_str();
    show_plain_box("Failure", text.c_str(), "OK", ADD_MANAGER_CODE_BOX_CLOSE, nullptr, 0);
}

// A null cancel_caption selects the box with one button; ok_caption is used by the two-button one.
// The codes come back to handle(), where they must lead to WM_RESULT_REMOVE_POPUP for the box to
// close.
void ADD_MANAGER_DIALOG::show_plain_box(const char* title, const char* text, const char* ok_caption, int32_t ok_code,
                                        const char* cancel_caption, int32_t cancel_code)
{
    MESSAGE_BOX* box = nullptr;
    if (cancel_caption == nullptr)
        box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, 0, ok_code, DIALOG_BUTTON_POSITIVE, &handle_callback);
    else
        box = new (std::nothrow)
            MESSAGE_BOX(&wm_skin, title, text, DIALOG_BUTTON_LAYOUT{ok_caption, 0, ok_code, DIALOG_BUTTON_POSITIVE},
                        DIALOG_BUTTON_LAYOUT{cancel_caption, 0, cancel_code, DIALOG_BUTTON_NEGATIVE},
                        &handle_callback);
    if (!box)
        return;
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    wm_add_popup(box, this, false);
    box->show(true);
}

// Writes the shared record that the opener reads after OK. It must run after hand_edits_to_game(),
// so that managers who were waiting are in the database and get their entries too.
void ADD_MANAGER_DIALOG::fill_answers() const
{
    ADD_MANAGER_DIALOG_ANSWERS& answers = add_manager_dialog_answers;
    // The record is shared between openings, so what an earlier one left is cleared first.
    answers.clear();
    // An id of 0 tells the opener that nobody is selected.
    answers.selected_manager_id = manager ? manager->id : 0;
    answers.first_name = first_name_text.c_str();
    answers.last_name = last_name_text.c_str();
    answers.changes_recorded = changed != 0;
    for (int32_t i = 0; database && i < database->human_managers.count; ++i) {
        HUMAN_MANAGER* listed = manager_at(database, i);
        if (!is_listed(listed) || !listed->new_manager)
            continue;
        ADD_MANAGER_DIALOG_EDIT edit;
        edit.manager_id = listed->id;
        // A password is passed on when its use is ticked, it is not empty and both typings agree.
        // Otherwise the manager still gets an entry, but without a password.
        if (listed->use_password && !listed->password.is_empty() &&
            listed->password.equals_string(listed->password_confirmation))
            edit.password = listed->password.c_str();
        // The entry must be recorded before confirm_new_manager() below, since the password is
        // read from the manager.
        answers.edits.push_back(edit);
        // The game being created keeps the typed texts for its start, which
        // checks and enciphers them; in a running game the opener takes
        // them from the answers and no plain text stays in the manager.
        if (!on_game_being_created())
            confirm_new_manager(*listed);
    }
}

// The order matters: names are stored first, so hand_edits_to_game() sees the last typing; then
// the waiting managers join; then the answers are filled. A refused manager returns 0 before the
// opener hears of anything. Without an opener the dialog simply closes.
int32_t ADD_MANAGER_DIALOG::confirm_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    auto* self = static_cast<ADD_MANAGER_DIALOG*>(dialog);
    if (!self || !sender) {
        error_msgbox("ADD_MANAGER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    self->store_names();
    if (self->edits_wait_for_ok() && !self->hand_edits_to_game())
        return 0;
    self->fill_answers();
    // Both values are taken out before the call and nothing of the dialog is used after it, so the
    // return does not need the dialog to exist still.
    WM_EVENT_CALLBACK opener = self->opener_callback;
    const int32_t value = self->ok_user_data;
    return opener ? opener(sender, reinterpret_cast<void*>(intptr_t(value)), code) : WM_RESULT_REMOVE_POPUP;
}

bool ADD_MANAGER_DIALOG::hand_edits_to_game()
{
    // All join or none: a refused one stays in the dialog to be mended.
    std::vector<KELM_STRING> names(waiting.size() * 2);
    // names has its full size from the start, two strings per manager (the second one uses places
    // 2 and 3), because the text pointers put in here must stay valid until the call below is
    // over.
    std::vector<WAITING_MANAGER> joining;
    for (size_t i = 0; i < waiting.size(); ++i) {
        names_of(waiting[i], &names[2 * i], &names[2 * i + 1]);
        joining.push_back({waiting[i], names[2 * i].c_str(), names[2 * i + 1].c_str()});
    }
    // Stays -1 when the refusal belongs to no single manager; then the selection is left alone.
    int32_t refused = -1;
    const NEW_MANAGER_RESULT result =
        add_waiting_human_managers(database, joining.data(), int32_t(joining.size()), &refused);
    if (result != NEW_MANAGER_DONE) {
        // Brings the refused manager into the form, so the message that follows is about the one
        // on show.
        if (refused >= 0 && size_t(refused) < waiting.size())
            select_manager(waiting[size_t(refused)]);
        error_msgbox(result == NEW_MANAGER_NAME_MISSING
                         ? "Please enter first name and last name for this manager!"
                         : "The team chosen for this manager is no longer free. Please choose another.");
        return false;
    }
    // Emptied without deleting: the database has these managers now, and the destructor must not
    // free them.
    waiting.clear();
    for (const TYPED_NAMES& typed : typed_names) {
        // A record whose manager has no id is passed over. An empty text is skipped further down,
        // so a cleared field does not wipe a stored name.
        if (typed.manager->id == 0)
            continue;
        if (!typed.first.is_empty())
            typed.manager->set_first_name(database, typed.first.c_str());
        if (!typed.last.is_empty())
            typed.manager->set_last_name(database, typed.last.c_str());
    }
    typed_names.clear();
    // List entries of waiting managers carry places in a vector that is now empty, so they have to
    // be replaced by entries that carry ids.
    refresh_list = 1;
    return true;
}

// Delete and Retire act on another manager than the one the user plays.
bool ADD_MANAGER_DIALOG::may_remove_selected() const
{
    // With no active manager, whoever is selected may be removed.
    return manager && database && manager != database->active_human_manager;
}

// Retire is also off for a manager not yet confirmed, though he can be deleted. This runs at the
// end of each list rebuild, so a change of selection or retirement has to raise refresh_list for
// the buttons to follow.
void ADD_MANAGER_DIALOG::update_action_buttons()
{
    const bool removable = may_remove_selected();
    enable_buttons_by_code(removable, ADD_MANAGER_CODE_DELETE);
    enable_buttons_by_code(removable && !(manager && manager->new_manager), ADD_MANAGER_CODE_RETIRE);
    if (WM_BUTTON* retire = find_button(ADD_MANAGER_CODE_RETIRE))
        retire->set_text(manager && manager->retired ? "Un-retire" : "Retire", false);
}

// The game being created has no commissioner password yet to guard it.
bool ADD_MANAGER_DIALOG::commissioner_password_guards() const
{
    const WORLD* world = database ? database->world : nullptr;
    // False means that adding, deleting and retiring go ahead without asking for the password.
    return world && !on_game_being_created() && !world->commish_password_is_empty();
}

// A no_code of 0 selects the box with Help and OK, so 0 cannot serve as the code of a No button.
// The Help button sends its topic as a code; handle() opens the page and returns 0, without asking
// for the box to be removed.
void ADD_MANAGER_DIALOG::show_box(const char* title, const char* text, int32_t help, int32_t yes_code,
                                  int32_t no_code)
{
    MESSAGE_BOX* box = nullptr;
    if (no_code == 0)
        box = new (std::nothrow)
            MESSAGE_BOX(&wm_skin, title, text, DIALOG_BUTTON_LAYOUT{"Help", 0, help, DIALOG_BUTTON_HELP_KIND},
                        DIALOG_BUTTON_LAYOUT{"OK", 0, yes_code, DIALOG_BUTTON_POSITIVE}, &handle_callback);
    else
        box = new (std::nothrow)
            MESSAGE_BOX(title, text, DIALOG_BUTTON_LAYOUT{"Help", 0, help, DIALOG_BUTTON_HELP_KIND},
                        DIALOG_BUTTON_LAYOUT{"Yes", 0, yes_code, DIALOG_BUTTON_POSITIVE},
                        DIALOG_BUTTON_LAYOUT{"No", 0, no_code, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (!box)
        return;
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    wm_add_popup(box, this, false);
    box->show(true);
}

// Just opens the entry; the answer arrives later as ok_code in check_commissioner_password(). The
// cancel_code must be one of CLOSING_CODES, because password_entry is cleared there and a pointer
// left behind would block the next entry.
int32_t ADD_MANAGER_DIALOG::ask_for_commissioner(int32_t ok_code, int32_t cancel_code)
{
    if (password_entry)
        return 0;
    auto* entry = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, "Main Commish Password", nullptr, "Enter Password:", "", PASSWORD_LENGTH, ENTER_TEXT_EMPTY_OK,
        DIALOG_BUTTON_LAYOUT{"OK", 0, ok_code, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, cancel_code, DIALOG_BUTTON_NEGATIVE}, &handle_callback, 0);
    if (!entry)
        return 0;
    for (DIALOG_BUTTON_SLOT& each : entry->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // A password is never shown as typed.
    if (entry->input) {
        entry->input->flags |= TEXT_BOX_PASSWORD;
        // The flag is set on a finished text box, so it has to be redrawn.
        WM_SCREEN_OBJECT::invalidate(entry->input);
    }
    password_entry = entry;
    wm_add_popup(entry, this, false);
    entry->show(true);
    return 0;
}

// The entry's OK: a wrong password says so and changes nothing.
int32_t ADD_MANAGER_DIALOG::check_commissioner_password(int32_t code)
{
    // The member is cleared before anything else, so a wrong password can be followed by a new
    // try. The entry itself is read through the local pointer, since its removal is asked for by
    // the return value.
    ENTER_TEXT_DIALOG* entry = password_entry;
    password_entry = nullptr;
    WORLD* world = database ? database->world : nullptr;
    if (!entry || !world)
        return WM_RESULT_REMOVE_POPUP;
    if (!world->check_commish_password(entry->get_text())) {
        show_box("Error!", "You have entered the wrong password.", HELP_WRONG_PASSWORD, ADD_MANAGER_CODE_BOX_CLOSE, 0);
        return WM_RESULT_REMOVE_POPUP;
    }
    // The code tells which action the password was asked for. A right password stands in for the
    // question when deleting, while retiring is still asked about.
    switch (code) {
    case ADD_MANAGER_CODE_ADD_PASSWORD_OK: add_new_manager(); break;
    case ADD_MANAGER_CODE_DELETE_PASSWORD_OK: delete_selected(); break;
    case ADD_MANAGER_CODE_RETIRE_PASSWORD_OK: ask_question(true); break;
    default: break;
    }
    return WM_RESULT_REMOVE_POPUP;
}

// Opens the question and returns 0; the Yes code brings handle() to delete_selected() or
// toggle_selected_retirement(), which check the selection again. With retiring set, the wording
// follows the manager's present state and covers both directions.
int32_t ADD_MANAGER_DIALOG::ask_question(bool retiring)
{
    if (!manager)
        return 0;
    const std::string name = list_caption(manager).substr(0, list_caption(manager).rfind(" ("));
    if (retiring) {
        const std::string text = std::string(manager->retired ? "Do you really want to un-retire the manager "
                                                              : "Do you really want to retire the manager ") +
                                 name + "?";
        show_box("Question", text.c_str(), HELP_RETIRE_QUESTION, ADD_MANAGER_CODE_RETIRE_YES, ADD_MANAGER_CODE_RETIRE_NO);
    } else {
        const std::string text = "Do you really want to delete the manager " + name + "?";
        show_box("Question", text.c_str(), HELP_DELETE_QUESTION, ADD_MANAGER_CODE_DELETE_YES, ADD_MANAGER_CODE_BOX_CLOSE);
    }
    return 0;
}

// A manager still waiting is freed here. One of the database first has his club released online
// and is then deleted by the database; if either step refuses, the selection and the list stay as
// they are.
void ADD_MANAGER_DIALOG::delete_selected()
{
    if (!may_remove_selected())
        return;
    HUMAN_MANAGER* removed = manager;
    // One still waiting for OK was never the game's.
    auto waiting_place = std::find(waiting.begin(), waiting.end(), removed);
    if (waiting_place != waiting.end()) {
        waiting.erase(waiting_place);
        // The typed names hold a pointer to the manager, so they must go before he is freed, or
        // hand_edits_to_game() would follow it on OK.
        typed_names.erase(std::remove_if(typed_names.begin(), typed_names.end(),
                                         [removed](const TYPED_NAMES& typed) { return typed.manager == removed; }),
                          typed_names.end());
        delete removed;
    } else if (!release_club_online() || !delete_human_manager(*database, *removed)) {
        return;
    }
    changed = 1;
    // The selection moves to the first manager left (the last one when
    // every one is deleted).
    manager = nullptr;
    for (int32_t i = 0; i < database->human_managers.count && !manager; ++i)
        if (HUMAN_MANAGER* listed = manager_at(database, i); is_listed(listed))
            manager = listed;
    if (!manager && database->human_managers.count > 0)
        manager = manager_at(database, database->human_managers.count - 1);
    // Loads the texts of the new selection without calling store_names() first, since the manager
    // they belonged to is gone.
    if (manager)
        names_of(manager, &first_name_text, &last_name_text);
    refresh_form = 1;
    refresh_list = 1;
}

void ADD_MANAGER_DIALOG::toggle_selected_retirement()
{
    if (!may_remove_selected() || manager->new_manager)
        return;
    // Read before the toggle, which flips it. Retiring releases the club online first; for
    // un-retiring the test stops short and the server is not asked.
    const bool was_retired = manager->retired;
    if ((!was_retired && !release_club_online()) || !toggle_manager_retirement(*database, *manager))
        return;
    if (!was_retired)
        changed = 1;
    refresh_form = 1;
    refresh_list = 1;
}

// The three flags of the form; a retired manager's boxes stay unchecked.
void ADD_MANAGER_DIALOG::set_flag(int32_t code, WM_CHECK_BOX* box)
{
    if (!manager || !box)
        return;
    // The box has already switched when this runs, so a setting the manager does not take must be
    // undone in the box below.
    const bool on = box->is_checked();
    bool taken = false;
    switch (code) {
    case ADD_MANAGER_CODE_COMMISSIONER:
        // The rights are re-checked here, not only by the box's state.
        taken = may_give_rights() && set_manager_commissioner(*manager, on);
        break;
    case ADD_MANAGER_CODE_GM_ONLY: taken = set_manager_gm_only(*manager, on); break;
    case ADD_MANAGER_CODE_CANNOT_BE_FIRED: taken = set_manager_cannot_be_fired(*manager, on); break;
    default: break;
    }
    if (!taken)
        box->set_checked(false);
    // Of the three flags this one shows in the list caption, so the list is rebuilt for it.
    if (code == ADD_MANAGER_CODE_COMMISSIONER)
        refresh_list = 1;
}

// The static entry point for the widgets and boxes made here, OK excepted. The user data must be
// the dialog; null is reported and ignored.
int32_t ADD_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (!sender || !dialog) {
        error_msgbox("ADD_MANAGER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<ADD_MANAGER_DIALOG*>(dialog)->handle(sender, code);
}

// Tests the code ranges that carry an id or a place first, then the codes that just close, then
// single codes. It returns WM_RESULT_REMOVE_POPUP when the sender's box or entry is to go, and 0
// otherwise. Grids are mostly refreshed by flag, because the sender may be part of them.
int32_t ADD_MANAGER_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    if (!database)
        return 0;
    if (code >= ADD_MANAGER_CODE_SELECT && code <= ADD_MANAGER_CODE_SELECT_LAST) {
        select_manager(database->get_human_manager(code - ADD_MANAGER_CODE_SELECT));
        return 0;
    }
    if (code >= ADD_MANAGER_CODE_SELECT_WAITING && code <= ADD_MANAGER_CODE_SELECT_WAITING_LAST) {
        const size_t index = size_t(code - ADD_MANAGER_CODE_SELECT_WAITING);
        // A place past the end of waiting is ignored.
        if (index < waiting.size())
            select_manager(waiting[index]);
        return 0;
    }
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    if (code >= ADD_MANAGER_CODE_ONLINE_ACCOUNT && code <= ADD_MANAGER_CODE_ONLINE_ACCOUNT_LAST) {
        ask_online_user_name(code - ADD_MANAGER_CODE_ONLINE_ACCOUNT);
        return 0;
    }
    if (code >= ADD_MANAGER_CODE_ONLINE_ACCOUNT_OK && code <= ADD_MANAGER_CODE_ONLINE_ACCOUNT_OK_LAST) {
        assign_online_user(code - ADD_MANAGER_CODE_ONLINE_ACCOUNT_OK);
        return WM_RESULT_REMOVE_POPUP;
    }
    // The Cancel of the user name entry. It goes on to the closing codes below, which contain it
    // too; here just the pointer is dropped, so that the entry can be opened again.
    if (code == -105)
        user_name_entry = nullptr;
    if (code >= ADD_MANAGER_CODE_ASSIGN_TEAM && code <= ADD_MANAGER_CODE_ASSIGN_TEAM_LAST) {
        assign_team(code - ADD_MANAGER_CODE_ASSIGN_TEAM);
        return WM_RESULT_REMOVE_POPUP;
    }
    // Also goes on to the closing codes. The rebuilt form shows the stored club again in place of
    // the pick that was refused or cancelled.
    if (code == ADD_MANAGER_CODE_TEAM_BOX_CLOSE)
        refresh_form = 1;
    if (std::find(std::begin(CLOSING_CODES), std::end(CLOSING_CODES), code) != std::end(CLOSING_CODES)) {
        // Cancel of the password entry ends here; clearing the pointer lets the next one open.
        password_entry = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    // Null when the sender is another kind of widget, so the text cases below test it before use.
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
    switch (code) {
    case ADD_MANAGER_CODE_NATION:
        // local_user takes the nation over once the manager has accepted it, so a refused value
        // does not become the start value for the next new manager.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender); list && manager &&
                                                             set_manager_nation(*database, *manager, list->selected_value))
            local_user.nation_id = manager->nation_id;
        return 0;
    case ADD_MANAGER_CODE_BIRTH_DATE:
        if (auto* selector = dynamic_cast<DATE_SELECTOR*>(sender);
            selector && manager && set_manager_birth_date(*database, *manager, selector->date))
            local_user.birth_date = manager->date_of_birth;
        return 0;
    case ADD_MANAGER_CODE_EMAIL:
        // A refused address (a blank or a line break in it) is not his.
        if (edit && manager)
            set_manager_email(*manager, edit->get_text());
        return 0;
    case ADD_MANAGER_CODE_COMMISSIONER:
    case ADD_MANAGER_CODE_GM_ONLY:
    case ADD_MANAGER_CODE_CANNOT_BE_FIRED:
        set_flag(code, dynamic_cast<WM_CHECK_BOX*>(sender));
        return 0;
    case ADD_MANAGER_CODE_DELETE:
        if (!may_remove_selected())
            return 0;
        // While the game is being created, a manager is deleted without a question or a password.
        if (on_game_being_created()) {
            delete_selected();
            return 0;
        }
        // A manager not yet confirmed is asked about but needs no password; a confirmed one needs
        // it where the commissioner password guards.
        if (manager->new_manager || !commissioner_password_guards())
            return ask_question(false);
        return ask_for_commissioner(ADD_MANAGER_CODE_DELETE_PASSWORD_OK, ADD_MANAGER_CODE_BOX_CLOSE);
    case ADD_MANAGER_CODE_DELETE_YES:
        delete_selected();
        return WM_RESULT_REMOVE_POPUP;
    case ADD_MANAGER_CODE_RETIRE:
        if (!may_remove_selected())
            return 0;
        if (!commissioner_password_guards())
            return ask_question(true);
        return ask_for_commissioner(ADD_MANAGER_CODE_RETIRE_PASSWORD_OK, ADD_MANAGER_CODE_RETIRE_NO);
    case ADD_MANAGER_CODE_RETIRE_YES:
        toggle_selected_retirement();
        return WM_RESULT_REMOVE_POPUP;
    case ADD_MANAGER_CODE_ADD_PASSWORD_OK:
    case ADD_MANAGER_CODE_DELETE_PASSWORD_OK:
    case ADD_MANAGER_CODE_RETIRE_PASSWORD_OK:
        return check_commissioner_password(code);
    case ADD_MANAGER_CODE_FIRST_NAME:
        if (edit) {
            // The text goes to the dialog and to local_user, not to the manager: store_names()
            // carries it there later, into the manager or into typed_names.
            first_name_text.set(edit->get_text());
            local_user.first_name.set(edit->get_text());
            // The edit lives in the form: the list can be rebuilt at once.
            refresh_manager_list();
        }
        return 0;
    case ADD_MANAGER_CODE_LAST_NAME:
        if (edit) {
            last_name_text.set(edit->get_text());
            local_user.last_name.set(edit->get_text());
            refresh_manager_list();
        }
        return 0;
    case ADD_MANAGER_CODE_USE_PASSWORD:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(sender); box && manager)
            set_new_manager_uses_password(*manager, box->is_checked());
        return 0;
    case ADD_MANAGER_CODE_PASSWORD:
    case ADD_MANAGER_CODE_CONFIRMATION:
        // Typed in plain only while the manager is new; never shown or logged.
        if (edit && manager)
            type_new_manager_password(*manager, code == ADD_MANAGER_CODE_CONFIRMATION, edit->get_text());
        return 0;
    case ADD_MANAGER_CODE_ADD:
        // With a guard the manager is added after the password has been checked, by
        // check_commissioner_password().
        if (commissioner_password_guards())
            return ask_for_commissioner(ADD_MANAGER_CODE_ADD_PASSWORD_OK, ADD_MANAGER_CODE_ADD_PASSWORD_CANCEL);
        add_new_manager();
        return 0;
    case ADD_MANAGER_CODE_QUICK_START_EMAIL:
        // Asked again, as the league's settings may differ from when the button was added.
        if (offers_quick_start_email())
            send_quick_start_email();
        return 0;
    case ADD_MANAGER_CODE_TEAM:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender); list && manager) {
            // A manager still being made chooses his club for OK; a
            // confirmed one of the running game takes it at once.
            if (manager->new_manager || on_game_being_created() || setup_mode)
                choose_team(list->selected_value);
            else
                ask_team_assignment(list->selected_value);
        }
        return 0;
    default:
        return 0;
    }
}

// One pass of the dialog. A raised list refresh ends the pass before any key is read, while a form
// refresh alone goes on to the keys.
int32_t ADD_MANAGER_DIALOG::monitor()
{
    // The widget that called lives in the grids: they are rebuilt here.
    if (refresh_form) {
        refresh_form = 0;
        create_manager_form();
    }
    if (refresh_list) {
        refresh_list = 0;
        refresh_manager_list();
        return 0;
    }
    // From here on each way out has to call close_key_queue().
    open_key_queue();
    if (last_key == VK_F1) {
        // Setting the key to -1 uses it up, so it is not acted on a second time.
        last_key = -1;
        open_help_page(this, 1, ADD_MANAGER_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    // Enter never presses OK here: it ends a name, not the dialog.
    if (last_key == VK_RETURN) {
        last_key = -1;
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

// The request's codes are passed twice, as code and as value, so the opener's callback gets the
// same number in both places. True means the dialog is on screen, not that the user confirmed; the
// outcome comes through the callback and the answers record.
bool open_add_manager_dialog_for(const ADD_MANAGER_DIALOG_REQUEST& request)
{
    auto* dialog = new (std::nothrow) ADD_MANAGER_DIALOG(
        request.cancel_code, request.cancel_code, request.setup_mode, request.database, request.title,
        request.ok_caption, request.ok_code, request.ok_code, request.cancel_caption, request.callback);
    if (!dialog)
        return false;
    // An owner area that is out of range or empty is replaced by the content area, so the index
    // below stays within wm_areas.
    const bool known_area = request.owner_area >= 0 && request.owner_area < wm_area_count && wm_areas[request.owner_area];
    wm_add_popup(dialog, wm_areas[known_area ? request.owner_area : int32_t(WM_AREA_CONTENT)], false);
    dialog->show(true);
    return true;
}

void register_setup_dialogs()
{
    // Ties the request type to the opener above, so a caller can name the dialog by
    // ADD_MANAGER_DIALOG_CLASS and send a request instead of constructing it.
    register_screen_opener<ADD_MANAGER_DIALOG_REQUEST>(ADD_MANAGER_DIALOG_CLASS, &open_add_manager_dialog_for);
}
