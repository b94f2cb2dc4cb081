/*
 * Creates the manager's home page and rebuilds it on demand. The constructors settle the starting
 * view, from code or from a stored link, and create_page then does the work in a fixed order: drop
 * the last build's widgets, settle the view against the manager's rights, load his portrait, build
 * the frame and its tabs, set the title, and hand over to the builder of the shown view. The title
 * reads the tabs, so the frame must come first. The registration at the end gives the page factory
 * both ways of making the page.
 */
#include "pages/manager/manager_home_page.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pictures/person_photos.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/app/app_settings.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"

// A one-time request, cleared by whoever reads it first: the constructor taking a view, or
// create_page. The link constructor does not look at it, so a page made from a link meets it in
// create_page.
bool open_commissioner_home_next = false;

namespace {

constexpr int32_t TITLE_LOGO_SIZE = 150;

// Null without a database as well as without an active manager; create_page builds nothing in
// either case.
HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

bool online_league_mode()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode != 0;
}

}  // namespace

int32_t manager_home_view_of(int32_t value)
{
    return value == MANAGER_HOME_VIEW_OPTIONS || value == MANAGER_HOME_VIEW_COMMISSIONER ? value
                                                                                         : MANAGER_HOME_VIEW_HOME;
}

MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(int32_t shown_view) : PAGE_BASE(MANAGER_HOME_PAGE_ID)
{
    view = manager_home_view_of(shown_view);
    // The request wins over the view the caller passed, and is cleared at once so that the next
    // page opens normally.
    if (open_commissioner_home_next) {
        open_commissioner_home_next = false;
        view = MANAGER_HOME_VIEW_COMMISSIONER;
    }
    tab_id = view;
    const WORLD* world = current_database ? current_database->world : nullptr;
    service_hosted = world && world->settings.online_registered ? 1 : 0;
}

MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(DATA_DEVICE* link) : PAGE_BASE(MANAGER_HOME_PAGE_ID)
{
    // The view still has its default from the class here, so the early return below leaves a
    // matching tab.
    tab_id = view;
    const WORLD* world = current_database ? current_database->world : nullptr;
    service_hosted = world && world->settings.online_registered ? 1 : 0;
    // A link without parameters is the home of the game's default user.
    if (!link || !read_long(link, &user_id)) {
        // User 0 is the default user of a loaded game; -1 says that no database is there to have
        // one.
        user_id = current_database ? 0 : -1;
        return;
    }
    int32_t stored = MANAGER_HOME_VIEW_HOME;
    // If the view cannot be read, the user id is kept and the manager's home stays the view.
    if (read_long(link, &stored)) {
        view = manager_home_view_of(stored);
        tab_id = view;
    }
}

MANAGER_HOME_PAGE::~MANAGER_HOME_PAGE()
{
    work_list.remove_all();
}

bool MANAGER_HOME_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The user id goes first and the view second, the order in which the link constructor reads
    // them back. Changing one side alone would mix up the two values.
    if (!link || !write_long(link, user_id))
        fatal_error_exit("MANAGER_HOME_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, view)) {
        error_msgbox("MANAGER_HOME_PAGE::write_to_page_link - unable to write view to page link");
        return false;
    }
    return true;
}

void MANAGER_HOME_PAGE::reload_portrait(HUMAN_MANAGER* manager)
{
    // The title shows the face at once; a progress box for it would flash
    // on every manager switch.
    const bool shows_progress = make_photo_shows_progress;
    make_photo_shows_progress = false;
    ++portrait_loads;
    if (load_person_face_picture(manager, &portrait)) {
        portrait_manager_id = manager->id;
    } else {
        // On failure the picture loses its size and the id goes to -1, so build_title finds no
        // face to show and the next create_page tries to load it again.
        portrait.set_size(-1, -1);
        portrait_manager_id = -1;
    }
    // Puts back the value found on entry, not simply true, since the caller may have had progress
    // boxes off already.
    make_photo_shows_progress = shows_progress;
    force_title = 1;
}

bool MANAGER_HOME_PAGE::build_frame()
{
    // The tabs array is a member used again by each build. Counting from zero keeps the two or
    // three tabs within its three places.
    tab_count = 0;
    set_panel_tab(&tabs[tab_count++], "Manager Home", 0, MANAGER_HOME_VIEW_HOME);
    set_panel_tab(&tabs[tab_count++], "Manager Options", 0, MANAGER_HOME_VIEW_OPTIONS);
    if (is_commissioner)
        set_panel_tab(&tabs[tab_count++], "Commissioner Home", 0, MANAGER_HOME_VIEW_COMMISSIONER);
    // Only the options view has a toolbar strip at the bottom.
    frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                  .tabs = tabs,
                                  .tab_count = tab_count,
                                  .selected_id = view,
                                  .options = uint8_t(view == MANAGER_HOME_VIEW_OPTIONS ? PANEL_FRAME_HOLDER : 0),
                                  .code = MANAGER_HOME_CODE_TAB});
    if (!frame)
        fatal_error_exit("MANAGER_HOME_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    return true;
}

bool MANAGER_HOME_PAGE::build_title(HUMAN_MANAGER* manager)
{
    const std::string name = manager->get_full_name(false).c_str();
    const std::string main = name + " Home";
    // The history names the view as its tab does, not in the frame's capitals.
    std::string shown_tab;
    // Depends on build_frame having filled the tabs for this build; before that it would find an
    // old caption or none.
    for (int32_t i = 0; i < tab_count; ++i)
        if (tabs[i].id == view)
            shown_tab = tabs[i].caption;
    const std::string history = name + " Home (" + shown_tab + ")";
    // Team id 0 means no club. The database is used unchecked because create_page has already
    // tested it.
    TEAM* team = manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
    bool titled = set_title(main.c_str(), "", history.c_str());
    const IMAGE* logo = team ? team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    const IMAGE* face = portrait.has_pixels() ? &portrait : nullptr;
    // The plain title is set first, and only a logo or a face calls for this second, richer one.
    // With neither, the first stands.
    if (titled && upper_area_page && (logo || face))
        titled = upper_area_page->set_title(main.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo,
                                            nullptr, face);
    // A failed title stops the page only for a manager without a team; with a team id the build
    // goes on.
    if (!titled && manager->team_id == 0) {
        error_msgbox("MANAGER_HOME_PAGE::create_page - unable to set title");
        return false;
    }
    return true;
}

void MANAGER_HOME_PAGE::create_page()
{
    // Cleared before any early return, so a build that stops halfway leaves no pointers from the
    // previous one. The option grids are owned here, and reset destroys them.
    frame = nullptr;
    status_grid = nullptr;
    task_grid = nullptr;
    for (std::unique_ptr<OPTION_GRID>& grid : option_grids)
        grid.reset();
    automator_grid.reset();
    automator_log_box = nullptr;
    commish_links = nullptr;
    commish_report = nullptr;
    if (open_commissioner_home_next) {
        open_commissioner_home_next = false;
        view = MANAGER_HOME_VIEW_COMMISSIONER;
        tab_id = view;
    }
    HUMAN_MANAGER* manager = current_manager();
    if (!current_database || !manager)
        return;
    // Loads the face only when the manager has changed or the last load failed; other rebuilds
    // keep the picture.
    if (manager->id != portrait_manager_id)
        reload_portrait(manager);
    // Needs both the manager's rights and online league mode. It must be settled before
    // build_frame, which adds the third tab by it.
    is_commissioner = manager->has_commissioner_rights() && online_league_mode() ? 1 : 0;
    // A commissioner view asked for without the rights, or left over from another manager, falls
    // back to the home view, since its tab will not exist.
    if (!is_commissioner && view == MANAGER_HOME_VIEW_COMMISSIONER)
        view = MANAGER_HOME_VIEW_HOME;
    view = manager_home_view_of(view);
    // Set again after the corrections above, so the tab id matches the view really shown.
    tab_id = view;
    if (!build_frame())
        return;
    if (!build_title(manager))
        return;
    if (current_database->world)
        set_team_export_handling(current_database->world->settings, gs_handle_team_files_after_import);
    switch (view) {
    case MANAGER_HOME_VIEW_COMMISSIONER:
        create_commissioner_home();
        break;
    case MANAGER_HOME_VIEW_OPTIONS:
        create_manager_options();
        break;
    default:
        create_manager_home();
        break;
    }
}

int32_t MANAGER_HOME_PAGE::monitor()
{
    // Applied team colours ask every page for a rebuild once.
    if (page_rebuild_flag) {
        // Cleared before returning; otherwise each later call would ask for another rebuild.
        page_rebuild_flag = 0;
        return WM_RESULT_REBUILD_PAGE;
    }
    return monitor_with_help(view);
}

namespace {

PAGE_BASE* manager_home_from_link(PAGE_LINK* link)
{
    // Gives null instead of throwing when memory runs out, so the result may be null.
    return new (std::nothrow) MANAGER_HOME_PAGE(link);
}

// (view); without one the manager's home.
PAGE_BASE* manager_home_from_arguments(const int32_t* arguments, int32_t count)
{
    // Only the first argument is read, and the constructor turns an unknown view, such as 7, into
    // the home view.
    return new (std::nothrow) MANAGER_HOME_PAGE(arguments && count > 0 ? arguments[0] : MANAGER_HOME_VIEW_HOME);
}

}  // namespace

void register_manager_home_page()
{
    register_page_class(MANAGER_HOME_PAGE_ID, &manager_home_from_link);
    register_page_constructor(MANAGER_HOME_PAGE_ID, &manager_home_from_arguments);
}
