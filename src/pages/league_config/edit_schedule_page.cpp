// The schedule editor page: its link, title and header, and the operations
// on the whole schedule. The day view is in schedule_day_view.cpp.

#include "pages/league_config/edit_schedule_page.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/schedule_edits.h"
#include "model/season/schedule_file.h"
#include "model/season/schedule_rebuild.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "pages/league_config/league_config_menus.h"
#include "platform/data_device.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "reports/league_schedule_evaluation_page.h"
#include "reports/schedule_grid_page.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"

namespace {

constexpr int32_t HELP_PRESEASON_ONLY = 30000020;
constexpr int32_t HELP_GENERATION_FAILED = 30000021;
constexpr int32_t HELP_IMPORT_FAILED = 30000022;
constexpr int32_t HELP_FILE_CHOOSER = 1026;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 16;
// Serves twice: it is appended to the names proposed for export and import, and it is the ending
// the choosers are given.
constexpr const char* SCHEDULE_ENDING = ".lsdl";
constexpr const char* CHOOSER_PURPOSE = "SCHEDULE";

// Hands a header widget to the frame or disposes of it. The frame has taken the object only if it
// is now the last of its header objects; otherwise nobody else would own it, so it is deleted
// here. A null object, from a widget that could not be made, is passed over.
void add_header(PANEL_FRAME* frame, WM_SCREEN_OBJECT* object)
{
    if (!object)
        return;
    frame->add_header_object(object);
    if (frame->header_objects.empty() || frame->header_objects.back() != object)
        delete object;
}

// One import's chooser codes and texts: the whole league (-1) or a
// sub-league (0, 1).
struct IMPORT_KIND {
    int32_t sub_league_index;
    int32_t load_code;
    int32_t cancel_code;
    const char* done_text;
    const char* failed_text;  // the importer's reasons follow
};
// One row for each index that handle_page passes on. The load code is how a chooser's answer finds
// its way back to the right index: index 1 opens a chooser whose Load button sends
// EDIT_SCHEDULE_CODE_IMPORT_2_LOAD, which handle_page turns into 1 again. A further kind needs a
// row here as well as its cases there.
constexpr IMPORT_KIND IMPORT_KINDS[] = {
    {-1, EDIT_SCHEDULE_CODE_IMPORT_LOAD, EDIT_SCHEDULE_CODE_IMPORT_CANCEL, "Schedule successfully imported.",
     "Could not import schedule. "},
    {0, EDIT_SCHEDULE_CODE_IMPORT_1_LOAD, EDIT_SCHEDULE_CODE_IMPORT_1_CANCEL,
     "Schedule successfully imported for 1st sub league.", "Could not import schedule for 1st sub league."},
    {1, EDIT_SCHEDULE_CODE_IMPORT_2_LOAD, EDIT_SCHEDULE_CODE_IMPORT_2_CANCEL,
     "Schedule successfully imported for 2nd sub league.", "Could not import schedule for 2nd sub league. "},
};

// Null for an index without a row; both callers test for it before they use the texts or codes.
const IMPORT_KIND* import_kind(int32_t sub_league_index)
{
    for (const IMPORT_KIND& kind : IMPORT_KINDS)
        if (kind.sub_league_index == sub_league_index)
            return &kind;
    return nullptr;
}

}  // namespace

// The id has to be set in the initialiser list, because league() reads it in the body. Without a
// league the date keeps its default, and create_page then builds nothing.
EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE(int32_t league_id)
    : PAGE_BASE(EDIT_SCHEDULE_PAGE_ID), selected_league_id(league_id)
{
    series_league_id[0] = series_league_id[1] = league_id;
    if (const LEAGUE* edited = league())
        selected_date = edited->start_date;
}

EDIT_SCHEDULE_PAGE::~EDIT_SCHEDULE_PAGE() = default;

bool EDIT_SCHEDULE_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The id is all that is stored, and edit_schedule_page_from_link reads it back with one
    // read_long. Another value written here needs its read there, in the same order.
    if (!link || !write_long(link, selected_league_id))
        fatal_error_exit("EDIT_SCHEDULE_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Looked up by id on each call rather than kept as a pointer, so a league deleted or a database
// replaced in the meantime shows up as null. An id of 0 or less is not looked up, which covers the
// -1 of a link that could not be read, and a league marked deleted counts as gone.
LEAGUE* EDIT_SCHEDULE_PAGE::league() const
{
    LEAGUE* found =
        current_database && selected_league_id > 0 ? current_database->get_league(selected_league_id) : nullptr;
    return found && !found->deleted ? found : nullptr;
}

void EDIT_SCHEDULE_PAGE::create_page()
{
    // Cleared before the early returns below, so that a rebuild that stops there does not leave
    // pointers to the widgets of the build before.
    frame = nullptr;
    day_grid = nullptr;
    series_grid = nullptr;
    date_selector = nullptr;
    // A locked page stays empty without a message, whereas a missing league is reported.
    if (league_pages_commissioner_locked())
        return;
    LEAGUE* edited = league();
    if (!edited) {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - invalid league ID");
        return;
    }
    const std::string caption = std::string(edited->name.c_str()) + " Configuration";
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .header_text = caption.c_str()});
    if (!frame)
        fatal_error_exit("EDIT_SCHEDULE_PAGE::create_page - unable to create panel frame");
    // The frame joins the area before its contents are made; build_header relies on the member
    // being set.
    add_to_area(frame, true);
    const std::string title = std::string(edited->name.c_str()) + " Schedule Editor";
    if (!set_title(title.c_str(), "", title.c_str())) {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - unable to set title");
        return;
    }
    // The title is set a second time because set_title above takes texts only, while this call can
    // carry the logo. Without a logo or an upper area the plain title stands.
    if (IMAGE* logo = edited->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   nullptr);
    build_header(*edited);
    build_day_view(*edited);
}

void EDIT_SCHEDULE_PAGE::build_header(const LEAGUE& edited)
{
    add_header(frame, make_select_league_menu(EDIT_SCHEDULE_CODE_SELECT_LEAGUE));
    add_header(frame, make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                     .caption = "Generate Fictional Schedule",
                                                                     .code = EDIT_SCHEDULE_CODE_GENERATE}));
    // The menu starts 1 pixel wide, so its width means something only once the caption is set. The
    // margin is therefore added after set_text: a menu then 80 wide would become 96.
    WM_MENU* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, HEADER_MENU_HEIGHT}, .caption = "Schedule..."});
    if (!menu)
        fatal_error_exit("EDIT_SCHEDULE_PAGE::create_page - unable to create menu");
    menu->set_text("Schedule...", true);
    menu->resize(clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    add_page_menu_item(menu, EDIT_SCHEDULE_CODE_CLEAR, 0, false, "Clear Schedule");
    add_page_menu_item(menu, EDIT_SCHEDULE_CODE_EXPORT, 0, false, "Export to file");
    add_page_menu_item(menu, EDIT_SCHEDULE_CODE_IMPORT, 0, false, "Import from file");
    // A league with a single sub-league is served by the import for the whole league. From two on
    // the first two get their own items; there is no item for a third.
    if (edited.sub_leagues.count > 1) {
        add_page_menu_item(menu, EDIT_SCHEDULE_CODE_IMPORT_1, 0, false, "Import for 1st sub league");
        add_page_menu_item(menu, EDIT_SCHEDULE_CODE_IMPORT_2, 0, false, "Import for 2nd sub league");
    }
    add_page_menu_item(menu, EDIT_SCHEDULE_CODE_REPORT_GRID, 0, false, "Report: Grid");
    add_page_menu_item(menu, EDIT_SCHEDULE_CODE_REPORT_EVALUATION, 0, false, "Report: Evaluation");
    menu->position_popup();
    add_header(frame, menu);
}

int32_t EDIT_SCHEDULE_PAGE::monitor()
{
    return monitor_with_help(EDIT_SCHEDULE_PAGE_ID);
}

// Takes the page's own commands first, then offers the rest to day_command and last to the base
// class. Buttons, menus, the confirmation box and the file choosers all answer through here, so
// one operation often spans two codes: one that opens a box and one that carries the answer. A
// result of WM_RESULT_REMOVE_POPUP closes the box that sent the code.
int32_t EDIT_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Tested ahead of the league and the lock, so that a box can be dismissed even when the page
    // may no longer change anything.
    if (code == PAGE_CODE_DISMISS)
        return WM_RESULT_REMOVE_POPUP;
    // A page from a bookmark, or built before the lock or the league
    // changed, changes nothing.
    LEAGUE* edited = league();
    if (league_pages_commissioner_locked() || !edited)
        return WM_RESULT_NONE;
    switch (code) {
    case EDIT_SCHEDULE_CODE_SELECT_LEAGUE:
        // The refresh builds the page again, and league() then finds the new league by this id.
        selected_league_id = value;
        request_refresh();
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_GENERATE:
        if (replaceable_or_refused(*edited, "Schedule generator", "Schedules can only be generated during pre-season."))
            generate(*edited);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_CLEAR:
        // Nothing is erased yet. Yes sends EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED and No sends
        // PAGE_CODE_DISMISS, both back to handle_page.
        if (replaceable_or_refused(*edited, "Information", "Schedules can only be cleared during pre-season."))
            show_confirm_box(nullptr, -1, this, EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED, PAGE_CODE_DISMISS, nullptr,
                             "Question", "ARE YOU SURE?\nThis will erase the schedule!");
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED:
        // The answer of a box left open while the phase moved on.
        if (schedule_replaceable_now(*edited) && current_database->world) {
            // current_database needs no test of its own here: league() has returned a league,
            // which it cannot do without a database.
            current_database->world->delete_league_games(edited->league_id, false);
            mark_all_pages_for_update();
            request_refresh();
        }
        // The box goes away whether or not the schedule was cleared.
        return WM_RESULT_REMOVE_POPUP;
    case EDIT_SCHEDULE_CODE_EXPORT:
        open_export_chooser(*edited);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_EXPORT_SAVE:
        export_chosen(*edited);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_IMPORT:
    case EDIT_SCHEDULE_CODE_IMPORT_1:
    case EDIT_SCHEDULE_CODE_IMPORT_2:
        // Checked before the chooser opens and again in import_chosen, since the game can move on
        // while the chooser is up.
        if (replaceable_or_refused(*edited, "Schedule import", "Schedules can only be imported during pre-season."))
            open_import_chooser(*edited, code == EDIT_SCHEDULE_CODE_IMPORT     ? -1
                                         : code == EDIT_SCHEDULE_CODE_IMPORT_1 ? 0
                                                                               : 1);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_IMPORT_LOAD:
    case EDIT_SCHEDULE_CODE_IMPORT_1_LOAD:
    case EDIT_SCHEDULE_CODE_IMPORT_2_LOAD:
        import_chosen(*edited, code == EDIT_SCHEDULE_CODE_IMPORT_LOAD     ? -1
                               : code == EDIT_SCHEDULE_CODE_IMPORT_1_LOAD ? 0
                                                                          : 1);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_EXPORT_CANCEL:
    case EDIT_SCHEDULE_CODE_IMPORT_CANCEL:
    case EDIT_SCHEDULE_CODE_IMPORT_1_CANCEL:
    case EDIT_SCHEDULE_CODE_IMPORT_2_CANCEL:
        // The window manager owns the dialog and removes it on this result, so the page has to
        // drop its pointer or a later answer would find a dialog that is gone.
        chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case EDIT_SCHEDULE_CODE_EXPORT_HELP:
    case EDIT_SCHEDULE_CODE_IMPORT_HELP:
        app_open_help_for_current_screen(HELP_FILE_CHOOSER);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_REPORT_GRID:
    case EDIT_SCHEDULE_CODE_REPORT_EVALUATION:
        open_report(*edited, code == EDIT_SCHEDULE_CODE_REPORT_EVALUATION);
        return WM_RESULT_NONE;
    case EDIT_SCHEDULE_CODE_REBUILD:
        // The model refuses, in its own box, once a game has been played.
        schedule_rebuild(edited->league_id);
        // Done whatever the rebuild came to, as its result is not looked at here.
        mark_all_pages_for_update();
        request_refresh();
        return WM_RESULT_NONE;
    default:
        break;
    }
    // A negative result means that the code is not one of the day view's; 0 and above is the
    // answer to hand back, so PAGE_BASE sees only what neither part has handled.
    const int32_t result = day_command(object, code, value);
    return result >= 0 ? result : PAGE_BASE::handle_page(object, code, value);
}

// A gate for the schedule-wide steps: true lets the caller go on and shows nothing, false has
// already told the user why. Callers therefore add no message of their own.
bool EDIT_SCHEDULE_PAGE::replaceable_or_refused(const LEAGUE& edited, const char* title, const char* text)
{
    if (schedule_replaceable_now(edited))
        return true;
    show_message_box_with_help(HELP_PRESEASON_ONLY, area_index, title, text);
    return false;
}

// With the format check: a league the generator cannot serve is told why
// by the model, and the schedule it had stays.
void EDIT_SCHEDULE_PAGE::generate(LEAGUE& edited)
{
    WORLD* world = current_database->world;
    // Without a world the generator is not called and the outcome counts as a failure. The number
    // of games, the first day and the series settings come from the league's own rules. The caller
    // has to have passed replaceable_or_refused, as the phase is not tested here.
    const bool made = world && world->generate_league_schedule(
                                   edited.league_id, edited.rules_schedule_games_per_team, edited.start_date,
                                   edited.rules_schedule_typical_series, edited.rules_schedule_balanced != 0,
                                   edited.rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, true);
    if (made)
        show_message_box_with_help(0, area_index, "Information", "Schedule generated!");
    else
        show_message_box_with_help(HELP_GENERATION_FAILED, area_index, "Information",
                                   "Error - could not generate schedule!");
    mark_all_pages_for_update();
    request_refresh();
}

void EDIT_SCHEDULE_PAGE::open_export_chooser(const LEAGUE& edited)
{
    FOLDER start;
    // Export can do without the schedules folder and starts in the custom data folder instead.
    // Import has no such way out and stops with a box.
    if (!schedule_files_folder(&start))
        select_macro_folder(&start, "$MYCUSTDATA");
    const std::string name = std::string(edited.get_schedule_key(-1, false, false).c_str()) + SCHEDULE_ENDING;
    init_favourite_folders();
    // The callback brings the button codes back to handle_page, where Save leads to export_chosen.
    // Unlike the import chooser, this one has the name entry flag, since the target file need not
    // exist yet. With nothrow a failed allocation gives null, which the test below relies on.
    chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select target file for schedule export...", &start, name.c_str(),
        FILE_CHOOSER_NAME_ENTRY | FILE_CHOOSER_ENDING_ONLY, SCHEDULE_ENDING, CHOOSER_PURPOSE,
        DIALOG_BUTTON_LAYOUT{"Help", EDIT_SCHEDULE_CODE_EXPORT_HELP, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Save", EDIT_SCHEDULE_CODE_EXPORT_SAVE, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", EDIT_SCHEDULE_CODE_EXPORT_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
        &page_event_callback);
    if (!chooser)
        fatal_error_exit("EDIT_SCHEDULE_PAGE::handle_page - unable to create select file dialog");
    add_screen_object(false, chooser);
    chooser->show(true);
}

void EDIT_SCHEDULE_PAGE::export_chosen(const LEAGUE& edited)
{
    // The member is cleared before anything else, so a second answer from the same dialog finds
    // null and ends at once.
    SELECT_FILE_DIALOG* dialog = chooser;
    chooser = nullptr;
    // Only the chooser still shown on top is the one that answered.
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return;
    dialog->remember_recent_path();
    FOLDER folder;
    // Folder and name are copied out before the dialog is removed, because nothing may be read
    // from it afterwards.
    folder.copy_path(&dialog->current_folder);
    const KELM_STRING name = dialog->get_selected_file();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    // A failed export has told the user in its own box.
    if (is_plain_file_name(name.c_str()) && export_schedule(edited.league_id, &folder, name.c_str()))
        show_message_box_with_help(0, area_index, "Export Schedule", "Schedule has been written to file.");
}

// Schedule files are read from the schedules folder only: the league
// remembers the name, and later seasons look it up there.
void EDIT_SCHEDULE_PAGE::open_import_chooser(const LEAGUE& edited, int32_t sub_league_index)
{
    const IMPORT_KIND* kind = import_kind(sub_league_index);
    FOLDER start;
    // An index without a row in IMPORT_KINDS ends in the same box as a folder that cannot be
    // opened. The order of the tests matters: the folder is not asked for when the kind is
    // missing.
    if (!kind || !schedule_files_folder(&start)) {
        show_message_box_with_help(HELP_IMPORT_FAILED, area_index, "Import Schedule",
                                   "The schedules folder of your custom data could not be opened.");
        return;
    }
    // Only a proposal: a league with the abbreviation ABC gets schedule_ABC.lsdl, and the user may
    // pick another file.
    const std::string name = std::string("schedule_") + edited.abbr.c_str() + SCHEDULE_ENDING;
    init_favourite_folders();
    // The Load and Cancel codes come from the kind and so carry the sub-league. The Help code is
    // shared by the three imports, because the help shown is the same for them.
    chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select schedule file for import...", &start, name.c_str(), FILE_CHOOSER_ENDING_ONLY, SCHEDULE_ENDING,
        CHOOSER_PURPOSE, DIALOG_BUTTON_LAYOUT{"Help", EDIT_SCHEDULE_CODE_IMPORT_HELP, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Load", kind->load_code, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", kind->cancel_code, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback);
    if (!chooser)
        fatal_error_exit("EDIT_SCHEDULE_PAGE::handle_page - unable to create select file dialog");
    add_screen_object(false, chooser);
    chooser->show(true);
}

void EDIT_SCHEDULE_PAGE::import_chosen(LEAGUE& edited, int32_t sub_league_index)
{
    // The same steps as in export_chosen: take the pointer, clear the member, make sure that this
    // dialog is the popup on top, copy the choice, then remove the dialog. The message boxes below
    // open only after it is gone.
    SELECT_FILE_DIALOG* dialog = chooser;
    chooser = nullptr;
    const IMPORT_KIND* kind = import_kind(sub_league_index);
    if (!kind || !dialog || wm_topmost_shown_popup() != dialog)
        return;
    FOLDER folder;
    folder.copy_path(&dialog->current_folder);
    const KELM_STRING name = dialog->get_selected_file();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    // The chooser may have stayed open while the season began.
    if (!replaceable_or_refused(edited, "Schedule import", "Schedules can only be imported during pre-season."))
        return;
    KELM_STRING why;
    // On failure the importer puts its reasons into why, and they are shown after the kind's own
    // text.
    if (import_league_schedule(&edited, sub_league_index, &folder, name.c_str(), &why)) {
        // After an import for the whole league the day view returns to the league's first day,
        // read after the import because the importer may change the league it is given. An import
        // for one sub-league leaves the day shown as it was.
        if (sub_league_index == -1)
            selected_date = edited.start_date;
        show_message_box_with_help(0, area_index, "Import Schedule", kind->done_text);
    } else {
        const std::string text = std::string(kind->failed_text) + why.c_str();
        show_message_box_with_help(HELP_IMPORT_FAILED, area_index, "Import Schedule", text.c_str());
    }
    // Reached after a failed import too, so the pages show whatever the league then holds.
    mark_all_pages_for_update();
    request_refresh();
}

// The report goes to the league's report folder; only a page written there
// is opened, and only by its file address.
void EDIT_SCHEDULE_PAGE::open_report(const LEAGUE& edited, bool evaluation)
{
    // Both reports come down to a file name; the conversion gives the two branches one type. An
    // empty name means that no page was written, and nothing is opened then.
    const std::string name =
        evaluation ? std::string(evaluate_schedule(edited.league_id).c_str()) : write_schedule_grid_page(edited.league_id);
    const FOLDER* reports = current_database->html_leagues_folder;
    if (name.empty() || !reports)
        return;
    const std::string address = std::string("file://") + reports->get_file_path(name.c_str());
    open_league_address_in_browser(current_database, address.c_str());
}

PAGE_BASE* edit_schedule_page_from_link(PAGE_LINK* link)
{
    // Keeps -1 when there is no link or the read fails. After the error box a page is still
    // returned, and as league() turns -1 away it stays empty.
    int32_t league_id = -1;
    if (!link || !read_long(link, &league_id))
        error_msgbox("EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE - unable to read user id from page link");
    // A link names the league only: the day shown and the series' choices
    // start as a new page's do.
    return new (std::nothrow) EDIT_SCHEDULE_PAGE(league_id);
}

PAGE_BASE* edit_schedule_page_from_arguments(const int32_t* arguments, int32_t count)
{
    // The first argument is the league id; without arguments the current league is taken. Null
    // comes back if the page cannot be allocated.
    return new (std::nothrow) EDIT_SCHEDULE_PAGE(arguments && count > 0 ? arguments[0] : current_league_id);
}

// Both ways to make the page go under the same id: from a stored link and from a list of
// arguments. Until this has run, neither is known for that id.
void register_edit_schedule_page()
{
    register_page_class(EDIT_SCHEDULE_PAGE_ID, &edit_schedule_page_from_link);
    register_page_constructor(EDIT_SCHEDULE_PAGE_ID, &edit_schedule_page_from_arguments);
}
