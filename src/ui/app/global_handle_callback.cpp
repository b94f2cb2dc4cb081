// The one handler of navigation: links, buttons, list cells and menu
// entries whose action leads elsewhere hand their (code, argument) here, and
// it opens the page, menu, dialog, help topic or address they name, steps
// the page history or plays the world on.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include <strings.h>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/system_information_text.h"
#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/app/city_map_link.h"
#include "ui/app/link_dispatcher.h"
#include "ui/app/page_history.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/help/help_page.h"
#include "ui/menus/person_actions.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"

APP_GLOBAL_CALLBACK_CALL app_last_global_callback;

namespace {

constexpr int32_t GAME_SCREEN_AREA = 3;

bool takes_text(int32_t code)
{
    return code == LINK_PAGE_DEFINITION || code == LINK_HELP || code == LINK_WEB_ADDRESS ||
           code == LINK_OPEN_DOCUMENT || code == LINK_HTML_FILE;
}

WORLD* loaded_world()
{
    return current_database && current_database->is_open ? current_database->world : nullptr;
}

// Builds the page; a page that cannot even be allocated ends the program
// with the text. True when the page is on its way to the screen.
bool open_page(int32_t page_id, std::initializer_list<int32_t> arguments, const char* fatal_text)
{
    const int32_t result = create_page_from_arguments(page_id, arguments.begin(), int32_t(arguments.size()));
    if (result == PAGE_NOT_ALLOCATED)
        fatal_error_exit(fatal_text);
    return result == PAGE_CREATED;
}

// A person's action menu at the mouse, over every area; it goes when it
// closes. The right button answers both its press and its release: a
// person's menu already on top gives way, so one click leaves one menu.
void show_person_menu(WM_FLOATING_MENU* menu)
{
    if (!menu)
        return;
    WM_SCREEN_OBJECT* topmost = wm_state.popups.last();
    if (dynamic_cast<PLAYER_ACTION_MENU*>(topmost) || dynamic_cast<COACH_ACTION_MENU*>(topmost))
        wm_remove_popup(nullptr, topmost, true);
    wm_add_popup(menu, nullptr, false);
    menu->reset();
    menu->show(true);
}

int32_t page_result(bool created)
{
    return created ? LINK_RESULT_PAGE_CREATED : LINK_RESULT_NONE;
}

// The text of a text code's argument, empty for none.
const char* text_argument(intptr_t argument)
{
    return argument ? reinterpret_cast<const char*>(argument) : "";
}

// A help topic is a decimal number and nothing else.
bool read_topic(const char* text, int32_t* topic)
{
    if (!text || text[0] < '0' || text[0] > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > INT32_MAX)
        return false;
    *topic = int32_t(value);
    return true;
}

int32_t open_page_definition(const char* text)
{
    PAGE_LINK link;
    if (!PAGE_DEFINITION::set_from_string(text, &link)) {
        error_msgbox("APP_FRAMEWORK::global_handle_callback - unable to set from string");
        return LINK_RESULT_NONE;
    }
    // A link naming a page that cannot be built is damaged data: the
    // factory has said so, and the program goes on.
    return page_result(link.create_page());
}

// A generated page (a list report, a report link of the in-game view) on
// the in-game browser page; its argument is the file's path.
int32_t open_html_file(const char* path)
{
    if (!path || path[0] == '\0')
        return LINK_RESULT_NONE;
    if (!open_screen_port("BROWSER_PAGE", 0, path))
        fatal_error_exit("APP_FRAMEWORK::global_handle_callback - unable to create browser page");
    return LINK_RESULT_PAGE_CREATED;
}

int32_t start_real_time(bool finish)
{
    WORLD* world = loaded_world();
    if (!world)
        return LINK_RESULT_NONE;
    if (finish)
        world->finish_games_in_progress();
    else
        world->start_real_time_day(nullptr);
    mark_all_pages_for_update();
    open_page(LEAGUE_SCHEDULE_PAGE_ID, {finish ? 1 : 3}, "APP_FRAMEWORK::global_handle_callback - unable to create page");
    return LINK_RESULT_PAGE_CREATED;
}

int32_t open_browser_file()
{
    KELM_STRING folder;
    KELM_STRING file_name;
    if (!in_game_browser_location(&folder, &file_name) || folder.is_empty() || file_name.is_empty())
        return LINK_RESULT_NONE;
    KELM_STRING address("file://");
    address.append(folder.c_str());
    address.append("/");
    address.append(file_name.c_str());
    open_outside_address(address.c_str());
    return LINK_RESULT_NONE;
}

// A message posted through the posting service app.cfg names (https only,
// else nothing is opened): its plain texts go into the address as encoded
// query values, never as they stand.
void share_message(bool subject_only, int32_t message_id)
{
    const char* key = subject_only ? "short_news_post_address" : "news_post_address";
    MAIL_MESSAGE* message = current_database ? current_database->get_message(message_id) : nullptr;
    if (!message || message->deleted || !posting_service_is_set(key))
        return;
    KELM_STRING subject;
    KELM_STRING body;
    message->get_plain_text(&subject, 0);
    message->get_plain_text(&body, 1);
    NEWS_POST_MESSAGE post;
    post.subject = subject.c_str();
    post.body = body.c_str();
    KELM_STRING address;
    if (subject_only)
        build_short_news_post_address(&address, &post);
    else
        build_news_post_address(&address, nullptr, &post);
    open_outside_address(address.c_str());
}

int32_t relay_to_page(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument)
{
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_page(-1)));
    return page ? page->handle_page(sender, code, int32_t(argument)) : LINK_RESULT_NONE;
}

int32_t open_player(WM_SCREEN_OBJECT* sender, int32_t code, int32_t player_id)
{
    if (wm_current_area == GAME_SCREEN_AREA) {
        if (auto* game_page = static_cast<WM_PAGE_BASE*>(get_area_page(GAME_SCREEN_AREA)))
            return game_page->handle(sender, code, player_id);
    }
    shown_scout = 0;
    return page_result(open_page(PLAYER_PAGE_ID, {player_id, 1},
                                 "APP_FRAMEWORK::global_handle_callback - unable to create player page"));
}

int32_t dispatch(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument)
{
    const auto value = int32_t(argument);
    switch (code) {
    case LINK_START_REAL_TIME:
        return start_real_time(false);
    case LINK_FINISH_SIM:
        return start_real_time(true);
    case LINK_NOTHING:
        return value;
    case LINK_HISTORY_BACK:
        return navigate_page_history(true, false);
    case LINK_HISTORY_FORWARD:
        return navigate_page_history(false, false);
    case LINK_HISTORY_BACK_PAST_PEOPLE:
        return navigate_page_history(true, true);
    case LINK_TEAM:
        return page_result(open_page(TEAM_PAGE_ID, {value, 1, 0},
                                     "APP_FRAMEWORK::global_handle_callback - unable to create team page"));
    case LINK_PLAYER:
        return open_player(sender, code, value);
    case LINK_PLAYER_MENU:
        show_person_menu(new (std::nothrow) PLAYER_ACTION_MENU(mouse_x, mouse_y, int32_t(value), get_area_page_id(-1)));
        return LINK_RESULT_NONE;
    case LINK_PAGE_DEFINITION:
        return open_page_definition(text_argument(argument));
    case LINK_PAGE_HANDLER:
        return relay_to_page(sender, code, argument);
    case LINK_COACH:
        return page_result(open_page(COACH_PAGE_ID, {value, 1},
                                     "APP_FRAMEWORK::global_handle_callback - unable to create coach page"));
    case LINK_COACH_MENU:
        show_person_menu(new (std::nothrow) COACH_ACTION_MENU(mouse_x, mouse_y, int32_t(value), get_area_page_id(-1)));
        return LINK_RESULT_NONE;
    case LINK_NATION:
        if (value == 0)
            return LINK_RESULT_NONE;
        return page_result(open_page(NATION_PAGE_ID, {value, 1},
                                     "APP_FRAMEWORK::global_handle_callback - unable to create nation page"));
    case LINK_MANAGER_HOME:
        return page_result(open_page(MANAGER_HOME_PAGE_ID, {1},
                                     "APP_FRAMEWORK::global_handle_callback - unable to create manager home page"));
    case LINK_ONE_DAY:
        if (WORLD* world = loaded_world()) {
            auto_play_day_step(world, true);
            return LINK_RESULT_WORLD_ADVANCED;
        }
        return LINK_RESULT_NONE;
    case LINK_PLAY_WEEK:
    case LINK_PLAY_MONTH:
    case LINK_PLAY_YEAR:
    case LINK_PLAY_PLAYOFFS:
    case LINK_PLAY_TO_EVENT:
    case LINK_PLAY_ROUND:
        return auto_play(code, value);
    case LINK_OPEN_BROWSER_FILE:
        return open_browser_file();
    case LINK_PLAY_TO_DATE_DIALOG:
        open_screen_port("SIM_DIALOG", 0);
        return LINK_RESULT_NONE;
    case LINK_HELP: {
        int32_t topic = 0;
        if (argument && read_topic(text_argument(argument), &topic))
            open_help_page(nullptr, 1, topic, nullptr);
        return LINK_RESULT_NONE;
    }
    case LINK_PAGE_ITEM:
        return open_page_item(value);
    case LINK_WEB_ADDRESS:
    case LINK_OPEN_DOCUMENT:
        open_outside_address(text_argument(argument));
        return LINK_RESULT_NONE;
    case LINK_SHARE_MESSAGE:
    case LINK_SHARE_SUBJECT:
        share_message(code == LINK_SHARE_SUBJECT, value);
        return LINK_RESULT_NONE;
    case LINK_CITY_MAP:
        // Opens nothing until app.cfg names a map template.
        open_city_map(value);
        return LINK_RESULT_NONE;
    case LINK_PLAYER_CONTRACT:
        return page_result(open_page(PLAYER_CONTRACT_PAGE_ID, {value, 0, 1},
                                     "APP_FRAMEWORK::global_handle_callback - unable to create player contract page"));
    case LINK_LEAGUE_HOME:
        current_league_id = value;
        return page_result(open_page(LEAGUE_HOME_PAGE_ID, {},
                                     "APP_FRAMEWORK::global_handle_callback - unable to create league home page"));
    case LINK_PLAY_TO_GAME:
        return play_to_scheduled_game(value);
    case LINK_HTML_FILE:
        return open_html_file(text_argument(argument));
    default:
        // An unknown code does nothing.
        return LINK_RESULT_NONE;
    }
}

}  // namespace

void (*outside_address_opener)(const char* address) = &open_url_in_browser;

void open_help_topic(int32_t topic, int32_t value)
{
    open_help_page(1, topic, value);
}

void open_help_index()
{
    open_help_page(3, 0, 0);
}

bool open_outside_address(const char* address)
{
    if (!address || address[0] == '\0')
        return false;
    bool web = false;
    for (const char* scheme : {"http://", "https://"}) {
        if (strncasecmp(address, scheme, std::strlen(scheme)) == 0)
            web = true;
    }
    if (web && std::strpbrk(address, " \t") != nullptr)
        return false;
    FOLDER folders[3];
    const FOLDER* allowed[3] = {};
    int32_t count = 0;
    for (const char* macro : {"$MYCUSTDATA", "$SAVEDGAMES", "$MYAPPDATA"}) {
        if (select_macro_folder(&folders[count], macro)) {
            allowed[count] = &folders[count];
            ++count;
        }
    }
    if (!is_allowed_league_address(address, allowed, count))
        return false;
    outside_address_opener(address);
    return true;
}

int32_t APP_FRAMEWORK::global_handle_callback(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument)
{
    APP_GLOBAL_CALLBACK_CALL& call = app_last_global_callback;
    call.sender = sender;
    call.code = code;
    call.argument = argument;
    call.text[0] = '\0';
    if (takes_text(code) && argument != 0)
        std::snprintf(call.text, sizeof call.text, "%s", reinterpret_cast<const char*>(argument));
    ++call.count;
    // Nothing navigates while the simulation page plays the days.
    if (get_area_page_id(-1) == SIM_PAGE_ID)
        return LINK_RESULT_NONE;
    return dispatch(sender, code, argument);
}

int32_t APP_FRAMEWORK::global_handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t callback_code)
{
    const auto code = int32_t(reinterpret_cast<intptr_t>(user_data));
    if (takes_text(code))
        return global_handle_callback(sender, code, sender ? sender->click_argument : intptr_t(0));
    return global_handle_callback(sender, code, intptr_t(callback_code));
}
