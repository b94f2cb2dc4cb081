// The nation page's object, link, frame, title and the lists of its
// players and coaches (see nation_page.h).

#include "pages/world/nation_page.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/coach_list_panel.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_manager.h"

namespace {

// Shows one nation on a page with tabs for its profile, players, coaches and, for a commissioner,
// an editor. A page starts from plain arguments or a saved link; both end in init_page_state,
// which replaces an unknown nation and resets the selections. create_page then builds the frame,
// the chosen tab's view and the title, in that order, since the views are placed inside the frame.
// handle_page opens a new page when a tab is chosen and sends other commands to the editor, dialog
// or profile handler by the range of their code.
constexpr int32_t TAB_COUNT = 4;

PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) NATION_PAGE(link); }
// Missing arguments get defaults: with none given the nation is 0, which init_page_state replaces
// if no such nation exists, and the tab is the profile.
PAGE_BASE* page_from_arguments(const int32_t* arguments, int32_t count)
{
    const int32_t nation = count > 0 ? arguments[0] : 0;
    const int32_t tab = count > 1 ? arguments[1] : NATION_TAB_PROFILE;
    return new (std::nothrow) NATION_PAGE(nation, tab);
}

WORLD* current_world_of_database() { return current_database ? current_database->world : nullptr; }

// A player who stands in the game: not retired, hidden or deleted, and no
// longer in the days he waits after entering it.
bool is_present_player(const PLAYER& player, int32_t nation_id)
{
    return player.nation_id == nation_id && !player.retired && !player.hidden && !player.deleted &&
           player.exclusive_rights_days == 0;
}

// Reads a flag file of the folder; false for a missing or damaged one.
bool read_flag_file(const FOLDER& folder, const std::string& name, IMAGE* flag)
{
    // An empty name is what flag_file_name gives for an abbreviation it cannot use. Answering
    // false here lets build_title go on to the general picture.
    if (name.empty() || !folder.file_exists(name.c_str()))
        return false;
    DATA_FILE* file = open_data_file(&folder, name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return false;
    const bool read = read_png(flag, file);
    // Closed before the result is looked at, so a damaged picture does not leave the file open.
    close_data_file(&file);
    return read && flag->has_pixels();
}

}  // namespace

ENTER_TEXT_DIALOG* nation_page_filter_dialog = nullptr;

// Centres a flag in the square title picture. A flag 20 pixels smaller than the picture starts at
// 10, one 5 pixels smaller at 2, as the half is rounded down; a flag as large or larger starts at
// 0.
int32_t flag_offset(int32_t flag_side)
{
    return flag_side >= NATION_FLAG_PICTURE_SIZE ? 0 : (NATION_FLAG_PICTURE_SIZE - flag_side) / 2;
}

// Turns the abbreviation into a file name, "USA" into "usa.png". A null, empty or unusable
// abbreviation gives an empty string.
std::string flag_file_name(const char* abbreviation)
{
    std::string name = abbreviation ? abbreviation : "";
    if (name.empty())
        return "";
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // letters outside ASCII can have in a plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    name += ".png";
    // The abbreviation is typed in the editor: it must not lead out of the
    // flags folder.
    return is_plain_file_name(name.c_str()) ? name : "";
}

int32_t count_large_cities(const NATION& nation)
{
    return nation.count_cities(1001);
}

NATION_PAGE::NATION_PAGE(int32_t shown_nation_id, int32_t shown_tab) : PAGE_BASE(NATION_PAGE_ID)
{
    // The nation and tab are set before init_page_state, which checks nation_id and may replace
    // it.
    nation_id = shown_nation_id;
    tab = shown_tab;
    tab_id = tab;
    init_page_state();
}

// Reads the user, nation and tab in the order in which write_to_page_link writes them; a change to
// one needs the same change to the other.
NATION_PAGE::NATION_PAGE(DATA_DEVICE* link) : PAGE_BASE(NATION_PAGE_ID)
{
    // Read into a local array first, so a link that breaks off halfway sets none of the members
    // from half its data.
    int32_t values[3] = {};
    for (int32_t& value : values) {
        if (!link || !read_long(link, &value)) {
            error_msgbox("NATION_PAGE::NATION_PAGE - unable to read user id from page link");
            // A damaged link still shows a nation: the USA, else the first.
            init_page_state();
            return;
        }
    }
    user_id = values[0];
    nation_id = values[1];
    tab = values[2];
    tab_id = tab;
    init_page_state();
}

NATION_PAGE::~NATION_PAGE()
{
    // The page owns the picture made by build_title. Deleting a null pointer does nothing, so a
    // page that never got a picture needs no test.
    delete title_picture;
}

// Gives both constructors the same starting state. The link constructor also comes here after a
// failed read, so this must cope with a nation_id that names nothing.
void NATION_PAGE::init_page_state()
{
    state_filter = false;
    // Replaces the id only when there is a world and it lacks the nation. The USA comes first,
    // then the first nation in the list; with no world or an empty one the id stays unusable, and
    // create_page shows "No nation".
    if (const WORLD* world = current_world_of_database(); world && !world->get_nation(nation_id)) {
        nation_id = world->get_usa_nation_id();
        if (!world->get_nation(nation_id) && world->nations.count > 0)
            if (const NATION* first = world->get_nation_at(0))
                nation_id = first->id;
    }
    sort_ascending = true;
    // CITY_SORT_NONE is the mark by which create_page knows that it has to do the first sort, by
    // population.
    sort_key = CITY_SORT_NONE;
    selected_city_id = 0;
    city_scroll = -1;
    city_name_filter.set("");
    selected_state_id = 0;
    state_scroll = -1;
    FOLDER folder;
    // The folder is opened here only to learn whether it is there. Its absence is logged and
    // remembered but does not stop the page.
    flags_folder_found = current_database && current_database->get_nation_flags_folder(&folder, true);
    if (!flags_folder_found)
        add_to_log_file("nation_page", "Could not open folder nation_flags_large", false);
}

bool NATION_PAGE::write_to_page_link(PAGE_LINK* link)
{
    for (int32_t value : {user_id, nation_id, tab})
        if (!link || !write_long(link, value))
            fatal_error_exit("NATION_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

int32_t NATION_PAGE::monitor()
{
    return monitor_with_help(tab);
}

// Looks the nation up by id at each call instead of keeping a pointer, so a changed nation_id
// takes effect at once. Null when there is no database, no world or no such nation.
NATION* NATION_PAGE::shown_nation() const
{
    const WORLD* world = current_world_of_database();
    return world ? world->get_nation(nation_id) : nullptr;
}

// Asks the manager active now, so the answer can change during the life of a page; no active
// manager means no rights.
bool NATION_PAGE::user_is_commissioner()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->has_commissioner_rights();
}

void NATION_PAGE::create_page()
{
    // Cleared at each build, because a tab's view sets only the widgets it uses, and pointers from
    // an earlier build must not be taken for present ones.
    frame = nullptr;
    profile_grid = nullptr;
    states_grid = nullptr;
    cities_grid = nullptr;
    editor_grid = nullptr;
    list_panel = nullptr;
    // The editor needs the rights whatever the link says.
    if (tab == NATION_TAB_EDITOR && !user_is_commissioner())
        tab = NATION_TAB_PROFILE;
    // Copied after the test of the rights, so that tab_id names the tab really shown, not the one
    // the link asked for.
    tab_id = tab;
    NATION* nation = shown_nation();
    // Ends before a frame exists. handle_page therefore has to allow for a null frame.
    if (!nation) {
        set_title("No nation", " ", "No nation");
        return;
    }
    // A filter by state means nothing without a selected state, so it is dropped before the view
    // is built.
    if (selected_state_id == 0)
        state_filter = false;
    if (sort_key == CITY_SORT_NONE) {
        sort_ascending = false;
        sort_cities(CITY_SORT_POPULATION);
    }
    build_frame();
    build_view(*nation);
    build_title(*nation);
}

void NATION_PAGE::build_frame()
{
    const NATION* nation = shown_nation();
    const std::string name = nation ? nation->name.c_str() : "";
    const std::string players = "Players from " + name;
    const std::string coaches = "Coaches from " + name;
    // Room for the largest set of tabs. Without the commissioner's rights only three are filled,
    // and the frame goes by count, not by the size of the array.
    PANEL_TAB tabs[TAB_COUNT] = {};
    int32_t count = 0;
    set_panel_tab(&tabs[count++], "Nation Profile", 0, NATION_TAB_PROFILE);
    set_panel_tab(&tabs[count++], players.c_str(), 0, NATION_TAB_PLAYERS);
    set_panel_tab(&tabs[count++], coaches.c_str(), 0, NATION_TAB_COACHES);
    if (user_is_commissioner())
        set_panel_tab(&tabs[count++], "Nation Editor", 0, NATION_TAB_EDITOR);
    const bool with_toolbar = tab == NATION_TAB_PROFILE || tab == NATION_TAB_EDITOR;
    frame = make_widget<PANEL_FRAME>(nullptr,
                                     PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                        .tabs = tabs,
                                                        .tab_count = count,
                                                        .selected_id = tab,
                                                        .options = uint8_t(with_toolbar ? PANEL_FRAME_HOLDER : 0)});
    // The views use the frame without testing it, so the page cannot go on without one.
    if (!frame)
        fatal_error_exit("NATION_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
}

void NATION_PAGE::build_view(NATION& nation)
{
    switch (tab) {
    case NATION_TAB_PROFILE: build_profile_view(nation); break;
    case NATION_TAB_PLAYERS: build_players_view(); break;
    case NATION_TAB_COACHES: build_coaches_view(); break;
    case NATION_TAB_EDITOR: build_editor_view(nation); break;
    default: break;
    }
}

void NATION_PAGE::build_players_view()
{
    // The list is a member and survives a rebuild; without emptying it first, each player would be
    // listed again.
    player_list.remove_all();
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(current_database->players.get(i));
        if (player && is_present_player(*player, nation_id))
            player_list.add(player);
    }
    const WM_MANAGER* holder = frame->content;
    // The right and bottom edges are inclusive, hence the - 1: a content area starting at 10 and
    // 300 wide ends at 309. The origin comes from the frame's content manager.
    auto* panel = new (std::nothrow)
        PLAYER_LIST_PANEL(holder->x, holder->y, int16_t(holder->x + frame->get_content_width() - 1),
                          int16_t(holder->y + frame->get_content_height() - 1), PLAYER_LIST_ALL, player_list, frame, 0,
                          0);
    if (!panel) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    list_panel = panel;
    frame->add_child(panel, false);
}

// Works as build_players_view does, but leaves out only retired and deleted coaches, and its panel
// is given no origin, just the right and bottom edges.
void NATION_PAGE::build_coaches_view()
{
    coach_list.remove_all();
    for (int32_t i = 0; i < current_database->coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(current_database->coaches.get(i));
        if (coach && coach->nation_id == nation_id && !coach->retired && !coach->deleted)
            coach_list.add(coach);
    }
    auto* panel = new (std::nothrow) COACH_LIST_PANEL(int16_t(frame->get_content_width() - 1),
                                                      int16_t(frame->get_content_height() - 1), COACH_LIST_ALL,
                                                      &coach_list, 0, frame);
    if (!panel) {
        log_failed_widget("COACH_LIST_PANEL", "it could not be made");
        return;
    }
    list_panel = panel;
    frame->add_child(panel, true);
}

void NATION_PAGE::build_title(NATION& nation)
{
    delete title_picture;
    // Reset at once, because the picture may not be made again below, and the destructor must not
    // delete the old one twice.
    title_picture = nullptr;
    FOLDER folder;
    IMAGE flag;
    // The tests run from left to right and stop at the first success: the general "unknown.png" is
    // read only when the nation's own flag is missing or damaged. With neither, the title goes
    // without a picture.
    if (current_database && current_database->get_nation_flags_folder(&folder, true) &&
        (read_flag_file(folder, flag_file_name(nation.abbreviation.c_str()), &flag) ||
         read_flag_file(folder, "unknown.png", &flag))) {
        title_picture = new (std::nothrow) IMAGE(NATION_FLAG_PICTURE_SIZE, NATION_FLAG_PICTURE_SIZE);
        if (title_picture) {
            // The picture is cleared before drawing because a smaller flag does not cover it to
            // the edges.
            title_picture->clear(0, true);
            // A flag larger than the picture is cut, not scaled: the size is limited here,
            // flag_offset gives 0, and its top left part is drawn.
            const int32_t width = std::min<int32_t>(flag.width, NATION_FLAG_PICTURE_SIZE);
            const int32_t height = std::min<int32_t>(flag.height, NATION_FLAG_PICTURE_SIZE);
            IMAGE::draw_image(title_picture, int16_t(flag_offset(flag.width)), &flag, 0, 0,
                              int16_t(flag_offset(flag.height)), int16_t(width), int16_t(height), 1);
        }
    }
    const char* name = nation.name.c_str();
    // The title is first set without a picture, so there is one in any case; the second call adds
    // the flag when both the upper area and the picture exist.
    bool titled = set_title(name, "", name);
    if (titled && upper_area_page && title_picture)
        titled = upper_area_page->set_title(name, "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, title_picture,
                                            nullptr, nullptr);
    if (!titled)
        error_msgbox("nation_PAGE::create_page - unable to set title");
}

int32_t NATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // The test of frame matters when no nation is shown: a null object would otherwise equal the
    // null frame and be taken for a click on a tab.
    if (frame && object == frame) {
        // Choosing a tab opens a new page for the same nation instead of rebuilding this one, so
        // selections, scrolling and filters start afresh there.
        if (!open_page<NATION_PAGE>(nation_id, frame->selected_id))
            fatal_error_exit("NATION_PAGE::handle_page - unable to create NATION page");
        return WM_RESULT_SWITCH;
    }
    // The commands are told apart by range, so this depends on the order of the codes. A new
    // editor code must lie between these two, and a dialog code within the next range, or it ends
    // up in handle_profile_command.
    if (code >= NATION_CODE_NAME && code <= NATION_CODE_ADD_LANGUAGE)
        return handle_editor_command(object, code, value);
    if (code >= NATION_CODE_ADD_STATE && code <= NATION_CODE_EDIT_STATE_HELP)
        return handle_dialog_command(code);
    return handle_profile_command(code, value);
}

// Registers both ways of making the page under one id: from a saved link, and from a list of
// numbers giving nation and tab.
void register_nation_page()
{
    register_page_class(NATION_PAGE_ID, &page_from_link);
    register_page_constructor(NATION_PAGE_ID, &page_from_arguments);
}
