// The start screen's hand-over to a loaded game on the skinned bench: the
// areas it shows, the first page it opens for each kind of stored starting
// page, and the monitor's requests, which wait while the start screen is
// not shown.

#include "pages/start/entry_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/player/player_page.h"
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "model/database/database_test_support.h"
#include "model/database/database_load.h"
#include "model/database/saved_games.h"
#include "online/fake_online_service_test_support.h"
#include "online/online_league_test_support.h"
#include "pages/admin/database_info_page.h"
#include "pages/inplay_dialogs/load_game_dialog.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
#include "model/database/frame_requests.h"
#include "model/pictures/person_photos.h"
#include "platform/file_helpers.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_services.h"
#include "ui/app/usage_tracker.h"
#include "ui/app/app_startup.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/app_requests.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "platform/sys/message_box.h"
#include "platform/sys/window.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/screen_object.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

class EntryPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        page = new ENTRY_PAGE();
        ASSERT_TRUE(page->is_registered());
        // The run's first two frames (the write check, the getting-started
        // dialog) are over.
        app_requests.check_write_permissions = false;
        app_requests.show_start_dialog = false;
        set_request_load_game("");
        continue_current_game = false;
        // The run's first checks and questions are done.
        app_requests = APP_REQUESTS();
        app_requests.check_write_permissions = app_requests.show_start_dialog = false;
        page->ask_usage_tracking = false;
    }
    void TearDown() override
    {
        app_requests = APP_REQUESTS();
        set_request_load_game("");
        continue_current_game = false;
        app_requests = APP_REQUESTS();
        reset_page_link_slots();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // The areas as "0 1 2" shown, the rest hidden, with the class of the
    // content page on its way.
    static std::string screen()
    {
        std::string shown;
        for (int32_t i = 0; i < wm_area_count; ++i)
            if (wm_areas[i]->shown)
                shown += std::to_string(i) + " ";
        auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        auto* content = dynamic_cast<PAGE_BASE*>(pending);
        const char* name = content ? page_class_name(content->page_id) : nullptr;
        return shown + "| " + (name ? name : "none");
    }
    static void show_start_screen()
    {
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
        wm_current_area = WM_AREA_START;
        for (int32_t i = 0; i < wm_area_count; ++i) {
            if (i == WM_AREA_START)
                wm_areas[i]->show(true);
            else
                wm_areas[i]->hide(true, true);
        }
    }

    ENTRY_PAGE* page = nullptr;
};

TEST_F(EntryPage, TheHandOverShowsTheBarsAndTheContentOnTheStoredPageOrItsFallbacks)
{
    PAGE_LINK team;
    team.page_id = 3;
    write_long(&team, 1);
    write_long(&team, 1);
    // A page the factory cannot build (a link of a page that is gone).
    PAGE_LINK gone;
    gone.page_id = 29;
    // The pages' own builders, as the program registers them: a link to a
    // player or a team deleted since the save is refused. The builders
    // registered before come back at the end.
    constexpr int32_t team_page_id = 3;
    const int32_t ids[] = {4, team_page_id, DATABASE_INFO_PAGE_ID};
    PAGE_FROM_LINK builders[3];
    PAGE_FROM_ARGUMENTS constructors[3];
    for (int32_t i = 0; i < 3; ++i) {
        builders[i] = registered_page_class(ids[i]);
        constructors[i] = registered_page_constructor(ids[i]);
    }
    register_player_pages();
    register_team_pages();
    constexpr int32_t player_page_id = 4;
    PAGE_LINK deleted_player;
    deleted_player.page_id = player_page_id;
    write_long(&deleted_player, 6);
    write_long(&deleted_player, 1);
    PAGE_LINK deleted_team;
    deleted_team.page_id = team_page_id;
    write_long(&deleted_team, 4);
    write_long(&deleted_team, 1);
    PAGE_LINK unknown_player;
    unknown_player.page_id = player_page_id;
    write_long(&unknown_player, 9999);
    write_long(&unknown_player, 1);
    register_database_info_page();
    const struct {
        const PAGE_LINK* stored;
        bool online;
        const char* screen;
        // A quick join left its manager to choose.
        bool joined = false;
    } cases[] = {
        {nullptr, false, "0 1 2 | MANAGER_HOME_PAGE"},
        {&team, false, "0 1 2 | TEAM_PAGE"},
        {&gone, false, "0 1 2 | DATABASE_INFO_PAGE"},
        {&deleted_player, false, "0 1 2 | DATABASE_INFO_PAGE"},
        {&deleted_team, false, "0 1 2 | DATABASE_INFO_PAGE"},
        {&unknown_player, false, "0 1 2 | DATABASE_INFO_PAGE"},
        {nullptr, true, "0 1 2 | MANAGER_HOME_PAGE"},
        {nullptr, false, "0 1 2 | MANAGER_HOME_PAGE", true},
    };
    for (const auto& row : cases) {
        show_start_screen();
        reset_page_link_slots();
        boxes.boxes.clear();
        if (row.stored)
            set_starting_page_link(*row.stored);
        database->world->settings.online_league_mode = row.online ? 1 : 0;
        upper_area_page->select_manager_request = false;
        quick_start_manager_choice.manager_id = row.joined ? 3 : -1;
        ENTRY_PAGE::open_game_screens_for_request();
        quick_start_manager_choice = QUICK_START_MANAGER_CHOICE();
        EXPECT_EQ(screen(), row.screen) << row.screen;
        // An online league asks its manager to log in on the next frame.
        EXPECT_EQ(upper_area_page->select_manager_request, row.online || row.joined) << row.screen;
        // What is gone since the save needs no box; a damaged link (a page
        // id no page has) is said.
        if (row.stored == &deleted_player || row.stored == &deleted_team || row.stored == &unknown_player) {
            EXPECT_TRUE(boxes.boxes.empty()) << row.screen << ": the fallback needs no box";
        }
    }
    for (int32_t i = 0; i < 3; ++i) {
        register_page_class(ids[i], builders[i]);
        register_page_constructor(ids[i], constructors[i]);
    }
}

TEST_F(EntryPage, RequestsWaitForTheStartScreenAndAMissingLeagueLeavesItUp)
{
    fs::path saved = fs::path(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") / "entry_saved";
    fs::create_directories(saved);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);

    // While a game is shown the requests are kept for later.
    show_start_screen();
    wm_areas[WM_AREA_START]->hide(true, true);
    set_request_load_game("Nowhere");
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_STREQ(get_request_load_game().c_str(), "Nowhere.lg");

    // On the start screen the request is taken once; a league that is not
    // there changes nothing else.
    show_start_screen();
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_STREQ(get_request_load_game().c_str(), "");
    EXPECT_EQ(current_database, database);
    EXPECT_EQ(screen(), "4 | none");

    // Continuing a game whose folder is gone stays on the start screen too.
    continue_current_game = true;
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_FALSE(continue_current_game);
    EXPECT_EQ(screen(), "4 | none");
    fs::remove_all(saved);
}

// "show_debug_dialog" opens the debug streams dialog on the start screen,
// once, and only there.
TEST_F(EntryPage, TheDebugSwitchOpensTheDebugStreamsDialogOnce)
{
    auto dialogs = [] {
        int32_t count = 0;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (dynamic_cast<WM_DEBUG_TOOLS_DIALOG*>(wm_state.popups.at(i)))
                ++count;
        return count;
    };
    show_start_screen();
    wm_areas[WM_AREA_START]->hide(true, true);
    gs_show_debug_dialog = true;
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_TRUE(gs_show_debug_dialog) << "kept for the start screen";
    show_start_screen();
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_FALSE(gs_show_debug_dialog);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(dialogs(), 1);
    wm_close_dialogs();
}

// The top bar's way back: the game's screens give way to a new start
// screen, and the game stays current for Continue.
TEST_F(EntryPage, TheTopBarGoesBackToANewStartScreenAndKeepsTheGame)
{
    const FRAMEWORK_APP_HOOKS saved = framework_app_hooks();
    FRAMEWORK_APP_HOOKS hooks = saved;
    hooks.create_entry_page = &create_entry_page;
    set_framework_app_hooks(hooks);
    register_start_pages();
    entry_page = page;
    for (int32_t i = 0; i < wm_area_count; ++i) {
        if (i == WM_AREA_TOP_BAR || i == WM_AREA_CONTENT || i == WM_AREA_ICON_BAR)
            wm_areas[i]->show(true);
        else
            wm_areas[i]->hide(true, true);
    }
    EXPECT_EQ(upper_area_page->handle(nullptr, 64, 0), WM_RESULT_CROSSFADE);
    EXPECT_EQ(screen(), "4 | none");
    ASSERT_NE(entry_page, nullptr);
    EXPECT_NE(entry_page, page) << "a new start page";
    EXPECT_NE(dynamic_cast<ENTRY_PAGE*>(entry_page), nullptr);
    EXPECT_EQ(current_database, database);
    page = static_cast<ENTRY_PAGE*>(entry_page);

    // Without a start page to make, the game's screens stay.
    hooks.create_entry_page = nullptr;
    set_framework_app_hooks(hooks);
    for (int32_t i = 0; i < wm_area_count; ++i) {
        if (i == WM_AREA_TOP_BAR || i == WM_AREA_CONTENT || i == WM_AREA_ICON_BAR)
            wm_areas[i]->show(true);
        else
            wm_areas[i]->hide(true, true);
    }
    EXPECT_EQ(upper_area_page->handle(nullptr, 64, 0), WM_RESULT_NONE);
    EXPECT_EQ(screen(), "0 1 2 | none");
    set_framework_app_hooks(saved);
    wm_close_dialogs();
}

// The titles of the message boxes shown, oldest first.
std::string box_titles()
{
    std::string titles;
    for (int32_t i = 0; i < wm_state.popups.count(); ++i)
        if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
            titles += std::string(titles.empty() ? "" : " ") + (box->get_title() ? box->get_title() : "");
    return titles;
}

// The new-game page's constructor as the pages register it, noting whether
// a new game's database was built before it ran.
PAGE_FROM_ARGUMENTS new_game_page_constructor = nullptr;
bool built_before_the_page = false;
PAGE_BASE* noting_new_game_page(const int32_t* arguments, int32_t count)
{
    built_before_the_page = creation_database != nullptr;
    return new_game_page_constructor(arguments, count);
}

// Custom League builds the new game's database once: the new-game page
// builds it, the start screen builds none before it (it did, and the page
// threw that one away).
TEST_F(EntryPage, CustomLeagueBuildsTheNewGameDatabaseOnce)
{
    delete creation_database;
    creation_database = nullptr;
    const PAGE_FROM_LINK builder = registered_page_class(GAME_CREATE_NEW_GAME_PAGE_ID);
    const PAGE_FROM_ARGUMENTS constructor = registered_page_constructor(GAME_CREATE_NEW_GAME_PAGE_ID);
    register_new_game_pages();
    new_game_page_constructor = registered_page_constructor(GAME_CREATE_NEW_GAME_PAGE_ID);
    ASSERT_NE(new_game_page_constructor, nullptr);
    register_page_constructor(GAME_CREATE_NEW_GAME_PAGE_ID, &noting_new_game_page);
    // The new game is named after the saved games there are.
    fs::path saved = fs::path(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") / "entry_once";
    fs::create_directories(saved);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);
    for (const int32_t code : {int32_t(ENTRY_CODE_CUSTOM), int32_t(ENTRY_CODE_HISTORICAL)}) {
        show_start_screen();
        built_before_the_page = true;
        EXPECT_EQ(page->handle(nullptr, code, 0), WM_RESULT_CROSSFADE) << code;
        EXPECT_FALSE(built_before_the_page) << code;
        EXPECT_NE(creation_database, nullptr) << code << ": the page built it";
        EXPECT_EQ(screen(), "0 1 2 | GAME_CREATE_NEW_GAME_PAGE") << code;
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
        delete creation_database;
        creation_database = nullptr;
    }
    register_page_class(GAME_CREATE_NEW_GAME_PAGE_ID, builder);
    register_page_constructor(GAME_CREATE_NEW_GAME_PAGE_ID, constructor);
}

// The start screen's commands from its buttons and the boxes it opens:
// what each answers the window manager and where the screen is afterwards.
TEST_F(EntryPage, TheStartScreenCommandsStartContinueOrEndTheGame)
{
    const struct {
        const char* name;
        int32_t code;
        bool named_game;
        int32_t result;
        const char* screen;
    } cases[] = {
        {"Continue with the loaded game", ENTRY_CODE_CONTINUE, true, WM_RESULT_CROSSFADE, "0 1 2 | MANAGER_HOME_PAGE"},
        {"Continue without a named game", ENTRY_CODE_CONTINUE, false, WM_RESULT_NONE, "4 | none"},
        {"Custom league", ENTRY_CODE_CUSTOM, true, WM_RESULT_CROSSFADE, "0 1 2 | GAME_CREATE_NEW_GAME_PAGE"},
        {"Historical league", ENTRY_CODE_HISTORICAL, true, WM_RESULT_CROSSFADE, "0 1 2 | GAME_CREATE_NEW_GAME_PAGE"},
        {"Historical league again", ENTRY_CODE_HISTORICAL_AGAIN, true, WM_RESULT_CROSSFADE,
         "0 1 2 | GAME_CREATE_NEW_GAME_PAGE"},
        {"Exit asks first", ENTRY_CODE_EXIT, true, WM_RESULT_NONE, "4 | none"},
        {"No of the quit box", PAGE_CODE_DISMISS, true, WM_RESULT_REMOVE_POPUP, "4 | none"},
        {"a dismissed job box", PAGE_CODE_DISMISS_QUIT_JOB, true, WM_RESULT_REMOVE_POPUP, "4 | none"},
        {"OK of a box", ENTRY_CODE_BOX_DONE, true, WM_RESULT_REMOVE_POPUP, "4 | none"},
        {"a help button", 20000005, true, WM_RESULT_NONE, "4 | none"},
    };
    // A new game's name is the first free one among the saved games.
    fs::path saved = fs::path(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") / "entry_commands";
    fs::create_directories(saved);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);
    const std::string name = database->league_name.c_str();
    for (const auto& row : cases) {
        show_start_screen();
        reset_page_link_slots();
        boxes.boxes.clear();
        clear_frame_requests();
        database->league_name.set(row.named_game ? name.c_str() : "");
        EXPECT_EQ(page->handle(nullptr, row.code, 0), row.result) << row.name;
        EXPECT_EQ(screen(), row.screen) << row.name;
        EXPECT_EQ(frame_requests.quit != 0, row.code == ENTRY_CODE_EXIT) << row.name;
        EXPECT_EQ(current_database, database) << row.name << ": the loaded game stays current";
        delete creation_database;
        creation_database = nullptr;
        wm_close_dialogs();
    }
    database->league_name.set(name.c_str());

    // The usage question's answers are kept.
    const bool tracking = usage_tracking_enabled;
    for (const bool agreed : {true, false}) {
        EXPECT_EQ(page->handle(nullptr, agreed ? ENTRY_PAGE::CODE_USAGE_TRACKING_YES : ENTRY_PAGE::CODE_USAGE_TRACKING_NO,
                               0),
                  WM_RESULT_REMOVE_POPUP);
        EXPECT_EQ(usage_tracking_enabled, agreed);
    }
    usage_tracking_enabled = tracking;

    // Yes of the quit box keeps the page links and ends the program.
    const APP_SERVICE_COUNTS before = app_service_counts;
    EXPECT_EQ(page->handle(nullptr, PAGE_CODE_QUIT_CONFIRMED, 0), WM_RESULT_QUIT);
    EXPECT_EQ(app_service_counts.recent_links_saved, before.recent_links_saved + 1);
    EXPECT_EQ(app_service_counts.bookmark_links_saved, before.bookmark_links_saved + 1);
    fs::remove_all(saved);
}

// Continue loads a game that is not loaded yet; one that does not read
// leaves the start screen up with its error, and stays current closed.
TEST_F(EntryPage, AContinuedGameThatDoesNotLoadIsReportedAndStaysCurrent)
{
    fs::path saved = fs::path(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") / "entry_broken";
    fs::create_directories(saved / "Broken.lg");
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);
    auto* broken = new DATABASE("Broken.lg");
    current_database = broken;
    show_start_screen();
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_CONTINUE, 0), WM_RESULT_NONE);
    EXPECT_EQ(screen(), "4 | none");
    EXPECT_EQ(current_database, broken);
    EXPECT_FALSE(broken->is_open);
    EXPECT_EQ(box_titles(), "Error!");
    // Its OK closes the box.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOAD_DIALOG_CLOSED, 0), WM_RESULT_REMOVE_POPUP);
    wm_close_dialogs();
    current_database = database;
    delete broken;
    fs::remove_all(saved);
}

// Quick Join with no code in the clipboard says how to get one, and
// requests no game.
TEST_F(EntryPage, QuickJoinWithoutACodeExplainsItself)
{
    show_start_screen();
    set_clipboard_text("Dear Jim, no code in this mail.");
    set_request_load_game("");
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_QUICK_JOIN, 0), WM_RESULT_NONE);
    MESSAGE_BOX* box = nullptr;
    for (int32_t i = 0; i < wm_state.popups.count() && !box; ++i)
        box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Quick Start League Failed");
    ASSERT_NE(box->text_box, nullptr);
    const std::string text = box->text_box->get_text();
    EXPECT_EQ(text.rfind("In DUVA 14, online league commissioners can create 'quick join emails'", 0), 0u) << text;
    EXPECT_NE(text.find("did not find valid 'quick join' data"), std::string::npos);
    EXPECT_TRUE(get_request_load_game().is_empty());
    wm_close_dialogs();
}

// The load-game dialog lists the saved games of the index in name order,
// the last loaded one chosen, and loads only a game that is there: a
// missing one leaves the open game alone, a damaged one is reported by the
// start screen.
TEST_F(EntryPage, TheLoadGameDialogListsTheSavedGamesAndLoadsOnlyOneThatIsThere)
{
    fs::path saved = fs::path(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") / "entry_load";
    // Each folder holds a world.dat of this version cut after its first
    // bytes: a damaged game.
    for (const char* folder : {"One.lg", "Two.lg", "Three.lg"}) {
        fs::create_directories(saved / folder);
        std::ofstream world(saved / folder / "world.dat", std::ios::binary);
        world.write("DUVA", 4);
        for (const int32_t word : {14, 7, 42, 58, 1})
            world.write(reinterpret_cast<const char*>(&word), sizeof(word));
        world.write("cut", 3);
    }
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);
    PTRARRAY* saved_list = saved_games_list;
    PTRARRAY list;
    saved_games_list = &list;
    const struct {
        const char* game;
        bool deleted;
        bool last_loaded;
    } entries[] = {{"One", false, false}, {"Gone", true, false}, {"Two", false, true}, {"Three", false, false}};
    for (const auto& entry : entries) {
        auto* game = new SAVED_GAME_FILE();
        game->game_name.set(entry.game);
        game->folder_name.set((std::string(entry.game) + ".lg").c_str());
        game->deleted = entry.deleted;
        game->last_loaded = entry.last_loaded;
        list.add(game);
    }
    const auto listed = [&list] {
        std::vector<std::string> folders;
        for (int32_t i = 0; i < list.count; ++i)
            if (const auto* game = static_cast<const SAVED_GAME_FILE*>(list.get(i)); game && !game->deleted)
                folders.emplace_back(game->folder_name.c_str());
        return folders;
    };

    show_start_screen();
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOAD, 0), WM_RESULT_NONE);
    ASSERT_NE(load_game_dialog, nullptr);
    EXPECT_EQ(listed(), (std::vector<std::string>{"One.lg", "Three.lg", "Two.lg"}));
    EXPECT_EQ(load_game_dialog->chosen_folder(), "Two.lg");
    // Its close asks for no restore.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOAD_DIALOG_CLOSED, 0), WM_RESULT_REMOVE_POPUP);
    wm_close_dialogs();

    // A game listed whose folder has gone: the open game stays as it was.
    fs::remove_all(saved / "Three.lg");
    LOAD_GAME_DIALOG missing("Three");
    EXPECT_FALSE(missing.load_selected_game());
    EXPECT_EQ(last_load_result, LOAD_RESULT_NO_FOLDER_NAME);
    EXPECT_EQ(current_database, database);
    EXPECT_TRUE(database->is_open);

    // A damaged game: the game before (never loaded) gives way,
    // the chosen one stays current, closed, and the start screen reports
    // it and stays up.
    auto* before = new DATABASE("Before.lg");
    current_database = before;
    EXPECT_TRUE(open_load_game_dialog(page));
    ASSERT_NE(load_game_dialog, nullptr);
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOAD_DIALOG_LOAD, 0), WM_RESULT_REMOVE_POPUP);
    ASSERT_NE(current_database, nullptr);
    EXPECT_NE(current_database, database);
    EXPECT_STREQ(current_database->folder_name.c_str(), "Two.lg");
    EXPECT_FALSE(current_database->is_open);
    EXPECT_EQ(screen(), "4 | none");
    EXPECT_NE(box_titles().find("Error!"), std::string::npos);
    wm_close_dialogs();
    delete current_database;
    current_database = database;

    delete_all_and_clear(&list);
    saved_games_list = saved_list;
    fs::remove_all(saved);
}

// The notice of the switches in force: one line each, in a fixed order, a
// test mode only from 1 to 255.
TEST(EntryPageNotice, TheDebugNoticeNamesEachSwitchInForceInOrder)
{
    using SWITCHES = ENTRY_PAGE::DEBUG_SWITCHES;
    const struct {
        SWITCHES switches;
        const char* notice;
    } cases[] = {
        {SWITCHES{}, ""},
        {SWITCHES{.trace = true, .cache_templates = false, .debug_templates = true, .text_file_cache_size = 0,
                  .test_mode = 3, .dump_commentary = true, .facegen_debug = true},
         "Trace mode is enabled\nTemplates cache is disabled\nTemplates debug feature activated\n"
         "Text file cache is disabled\nTest mode is 3\nCommentary will be dumped to file\n"
         "Face generator debug is activated\n"},
        {SWITCHES{.test_mode = 255}, "Test mode is 255\n"},
        {SWITCHES{.test_mode = 256}, ""},
        {SWITCHES{.text_file_cache_size = -5, .facegen_debug = true},
         "Text file cache is disabled\nFace generator debug is activated\n"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ENTRY_PAGE::debug_notice_text(row.switches), row.notice);
}

// The start screen of a logged-in user with two online leagues and a game
// to continue, as the window shows it.
TEST_F(EntryPage, TheScreenOfALoggedInUserShowsHisLeaguesAndTheGameToContinue)
{
    // The service answers the screen's request for the user's leagues.
    FAKE_ONLINE_SERVICE service;
    service.script(100, FAKE_ONLINE_SERVICE::declaration() +
                            "<A><SUCCESS code='ok'/>"
                            "<WORLD worldid='3' title='Beta' gamename='Beta' version='3' iscommish='1'>"
                            "<TEAM datteamid='1' name='Hawks' nickname='Owls'/></WORLD>"
                            "<WORLD worldid='4' title='Gamma' gamename='Gamma'>"
                            "<TEAM datteamid='1' name='Hawks'/><TEAM datteamid='2' name='Larks'/></WORLD></A>");
    FAKE_ONLINE_LEAGUE_INTERFACE client;
    client.service_url.set(service.url().c_str());
    ONLINE_LEAGUE_INTERFACE* saved_client = online_league_interface;
    const bool saved_online = gs_skarvet_enabled;
    online_league_interface = &client;
    gs_skarvet_enabled = true;
    database->league_name.set("MyLeague");
    show_start_screen();
    wm_areas[WM_AREA_START]->rebuild_now = 1;
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("entry_page_logged_in"));
    EXPECT_FALSE(page->league_list_pending) << "the list was asked for once";
    ASSERT_EQ(client.user_leagues.size(), 2u);
    size_t asked = 0;
    for (const auto& request : service.requests_seen())
        asked += request.act == 100 ? 1 : 0;
    EXPECT_EQ(asked, 1u);
    online_league_interface = saved_client;
    gs_skarvet_enabled = saved_online;
}

TEST_F(EntryPage, ClosingTheLeagueBrowserAsksForTheLeagueListAgain)
{
    show_start_screen();
    page->league_list_pending = false;
    // A join request may have changed the user's leagues.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_BROWSER_CLOSED, 0), WM_RESULT_REBUILD_PAGE_DROP_POPUPS);
    EXPECT_TRUE(page->league_list_pending);
}

// Logout ends the session and the login at the next start; the stored user
// name stays, and a password only when the user chose to keep it.
TEST_F(EntryPage, LogoutEndsTheSessionAndTheNextAutomaticLoginOnly)
{
    const fs::path folder_path = fs::temp_directory_path() / ("entry_logout_" + std::to_string(::getpid()));
    fs::create_directories(folder_path);
    FOLDER settings;
    ASSERT_TRUE(settings.set_path_if_exists(folder_path.c_str()));
    ONLINE_LEAGUE_INTERFACE* saved_client = online_league_interface;
    const struct {
        bool keep_password;
        const char* digest;
    } rows[] = {{true, "A9993E364706816ABA3E25717850C26C9CD0D89D"}, {false, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keep_password ? "password kept" : "password not kept");
        FAKE_ONLINE_SERVICE service;
        service.script(ONLINE_ACT_LOGOUT, FAKE_ONLINE_SERVICE::declaration() + "<A><SUCCESS/></A>");
        FAKE_ONLINE_LEAGUE_INTERFACE client;
        client.service_url.set(service.url().c_str());
        client.settings_folder = &settings;
        ASSERT_TRUE(client.save_online_settings("abc", "casey", row.keep_password, true));
        online_league_interface = &client;
        show_start_screen();
        EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOGOUT, 0), WM_RESULT_REBUILD_PAGES);
        EXPECT_FALSE(client.is_logged_in());
        ONLINE_LEAGUE_INTERFACE reader;
        reader.settings_folder = &settings;
        ASSERT_TRUE(reader.load_online_settings());
        EXPECT_STREQ(reader.stored_user_name.c_str(), "casey");
        EXPECT_FALSE(reader.login_on_startup);
        EXPECT_EQ(reader.save_password, row.keep_password);
        EXPECT_STREQ(reader.stored_password.c_str(), row.digest);
        online_league_interface = saved_client;
        EXPECT_EQ(wm_state.popups.count(), 0) << "nothing to report";
    }
    fs::remove_all(folder_path);
    // Without a client there is nothing to end.
    online_league_interface = nullptr;
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOGOUT, 0), WM_RESULT_NONE);
    online_league_interface = saved_client;
}

TEST_F(EntryPage, RefreshingTheTableAsksForTheLeagueListAgain)
{
    show_start_screen();
    page->league_list_pending = false;
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_REFRESH_LEAGUES, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(page->league_list_pending);
}

// A league row's "Load game" loads only a saved game of a plain folder name
// that is there; anything else is reported and the start screen stays.
TEST_F(EntryPage, ALeagueRowLoadsOnlyItsOwnSavedGame)
{
    const fs::path saved = fs::path(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") / "entry_rows";
    fs::create_directories(saved);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);
    FAKE_ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* saved_client = online_league_interface;
    PTRARRAY* saved_list = saved_games_list;
    PTRARRAY list;
    saved_games_list = &list;
    for (const char* folder : {"Nowhere", "../Valley", "/tmp/Valley", ""}) {
        ONLINE_LEAGUE_ENTRY league;
        league.name.set("Valley");
        league.folder_name.set(folder);
        client.user_leagues.push_back(league);
    }
    online_league_interface = &client;
    const struct {
        const char* why;
        int32_t row;
        bool reported;
    } cases[] = {
        {"a game not saved here", 0, true},
        {"a folder a step up", 1, true},
        {"an absolute folder", 2, true},
        {"no folder", 3, true},
        {"no such row", 4, false},
        {"a negative row", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        show_start_screen();
        const size_t boxes_before = box_titles().size();
        EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOAD_LEAGUE, c.row), WM_RESULT_NONE);
        EXPECT_EQ(current_database, database);
        EXPECT_EQ(screen(), "4 | none");
        EXPECT_EQ(box_titles().size() > boxes_before, c.reported) << box_titles();
        if (c.reported) {
            EXPECT_EQ(box_titles().rfind("Error!"), box_titles().size() - 6);
        }
    }
    online_league_interface = nullptr;
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LOAD_LEAGUE, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_LEAGUE_WEBSITE, 0), WM_RESULT_NONE);
    online_league_interface = saved_client;
    saved_games_list = saved_list;
    for (const char* made : {"Nowhere.lg", "Valley.lg", "../Valley.lg"})
        EXPECT_FALSE(fs::exists(saved / made)) << made;
    fs::remove_all(saved);
}

// Preferences: the dialog opens on the next frame; its OK applies the
// changes and tells of a changed or invalid data path.
TEST_F(EntryPage, PreferencesApplyTheChangesAndTellOfTheDataPath)
{
    show_start_screen();
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PREFERENCES, 0), WM_RESULT_NONE);
    EXPECT_TRUE(app_requests.open_preferences);
    const PREFERENCES_DIALOG_PORT saved_port = preferences_dialog_port;
    const struct {
        int32_t data_paths;
        int32_t result;
        const char* text;
    } cases[] = {
        {1, WM_RESULT_REBUILD_PAGES_DROP_POPUPS, nullptr},
        {0, WM_RESULT_NONE,
         "You have successfully changed the user data path. This change will take effect when you restart the "
         "game.\nPlease close DUVA, and move any folders and files from the original user data path to the new "
         "user data path, then restart DUVA."},
        {2, WM_RESULT_NONE, "You have entered an invalid user data path! Please correct it or use 'reset'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data_paths);
        preferences_dialog_port.data_paths_result = c.data_paths;
        const size_t boxes_before = box_titles().size();
        EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PREFERENCES_OK, 0), c.result);
        if (!c.text) {
            EXPECT_EQ(box_titles().size(), boxes_before);
            continue;
        }
        MESSAGE_BOX* box = nullptr;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* found = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                box = found;
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title(), "User data path");
        ASSERT_NE(box->text_box, nullptr);
        EXPECT_EQ(std::string(box->text_box->get_text()), c.text);
        wm_close_dialogs();
    }
    // The changed path's box closes with the popups dropped.
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_DATA_PATH_NOTED, 0), WM_RESULT_DROP_POPUPS);
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_PREFERENCES_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    preferences_dialog_port = saved_port;
}

// The forum, website and partner links open the address app.cfg holds, a
// plain web address only; without one the link stands disabled and its
// command opens nothing.
TEST_F(EntryPage, TheWebLinksOpenOnlyAWebAddressTheSettingsHold)
{
    const fs::path folder = fs::path(std::getenv("DUVA_HOME")) / "entry_links";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path log = folder / "browser.txt";
    const fs::path script = folder / "browser.sh";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    my_browser_exe.set(script.c_str());

    struct CASE {
        const char* key;
        int32_t code;
        const char* address;
        bool offered;
    };
    const CASE cases[] = {
        {"forum_address", ENTRY_CODE_FORUMS, "", false},
        {"forum_address", ENTRY_CODE_FORUMS, "file:///etc/passwd", false},
        {"website_address", ENTRY_CODE_WEBSITE, "https://duva.example.org/a b", false},
        {"partner_address", ENTRY_CODE_PARTNER, "-https://partner.example.org/", false},
        {"website_address", ENTRY_CODE_WEBSITE, "https://duva.example.org/", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(set_app_setting(c.key, c.address));
        EXPECT_EQ(entry_command_is_answered(c.code), c.offered);
        EXPECT_EQ(entry_link_address(c.code), c.offered ? c.address : "");
        EXPECT_EQ(page->handle(nullptr, c.code, 0), WM_RESULT_NONE);
    }
    std::vector<std::string> opened;
    for (int i = 0; i < 300 && opened.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            opened.push_back(line);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://duva.example.org/"}) << "the one usable address, once";
    my_browser_exe.set("");
    for (const char* key : {"forum_address", "website_address", "partner_address"})
        set_app_setting(key, "");
}

// A league row's "Download file" asks first, the row riding on both
// answers; the download reports what stops it and makes no folder for a
// name that is no plain one.
TEST_F(EntryPage, ALeagueDownloadAsksFirstAndReportsWhatStopsIt)
{
    const fs::path saved = fs::path(std::getenv("DUVA_HOME")) / "entry_downloads";
    fs::remove_all(saved);
    fs::create_directories(saved);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);
    FAKE_ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* saved_client = online_league_interface;
    struct ROW {
        const char* folder;
        const char* url;
    };
    for (const ROW& row : {ROW{"Valley", ""}, ROW{"../Valley", "https://files.example.org/"},
                           ROW{"Ridge", "https://files.example.org/"}}) {
        ONLINE_LEAGUE_ENTRY league;
        league.name.set("League");
        league.folder_name.set(row.folder);
        league.download_url.set(row.url);
        league.world_id = 7;
        client.user_leagues.push_back(league);
    }
    online_league_interface = &client;

    show_start_screen();
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_DOWNLOAD_LEAGUE, 2), WM_RESULT_NONE);
    auto* question = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->get_title(), "Load online league file");
    int32_t answers = 0;
    for (const DIALOG_BUTTON_SLOT& slot : question->buttons) {
        if (slot.button == nullptr || slot.type == DIALOG_BUTTON_HELP_KIND)
            continue;
        EXPECT_EQ(slot.code, 2) << "the row rides on the answer";
        ++answers;
    }
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_DOWNLOAD_CANCELLED, 2), WM_RESULT_REMOVE_POPUP);

    const struct {
        int32_t row;
        const char* text;
    } cases[] = {
        {9, "Invalid online league pointer"},
        {0, "The league file download URL is missing in the online league data."},
        {1, "Could not open or create a folder for this database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_DOWNLOAD_CONFIRMED, c.row), WM_RESULT_REMOVE_POPUP);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title(), "Error");
        ASSERT_NE(box->text_box, nullptr);
        EXPECT_EQ(std::string(box->text_box->get_text()), c.text);
    }
    // No service answers here: the league is not found, nothing is applied.
    page->handle(nullptr, ENTRY_CODE_DOWNLOAD_CONFIRMED, 2);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Error");
    EXPECT_NE(std::string(box->text_box->get_text()).find("The league files have not been been updated."),
              std::string::npos);
    online_league_interface = nullptr;
    page->handle(nullptr, ENTRY_CODE_DOWNLOAD_CONFIRMED, 2);
    box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->text_box->get_text()), "Online league interface not loaded");
    online_league_interface = saved_client;
    EXPECT_FALSE(fs::exists(saved.parent_path() / "Valley.lg"));
    EXPECT_FALSE(fs::exists(saved / "Valley.lg"));
    fs::remove_all(saved);
}

// The credits open as a page of the game screens, with no game loaded.
TEST_F(EntryPage, TheCreditsOpenOnTheGameScreens)
{
    show_start_screen();
    EXPECT_TRUE(entry_command_is_answered(ENTRY_CODE_CREDITS));
    EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_CREDITS, 0), WM_RESULT_CROSSFADE);
    EXPECT_EQ(screen(), "0 1 2 | CREDITS_PAGE");
}

// In test modes 1 to 3 the credits button runs the face test over a loaded
// game in place of the credits; without a game the user is told and the
// credits open, and so they do without a face generator.
KELM_STRING draw_nothing(PERSON*, const FOLDER*, const char*, bool, bool)
{
    return KELM_STRING("");
}

std::vector<std::string> system_boxes;
int record_system_box(const char* title, const char* text)
{
    system_boxes.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

TEST_F(EntryPage, TheFaceTestModesRunTheFaceTestInPlaceOfTheCredits)
{
    const int32_t earlier_mode = gs_test_mode;
    const struct {
        const char* why;
        int32_t test_mode;
        bool game;
        bool generator;
        int32_t result;
        const char* box;
    } cases[] = {
        {"a game and a generator", 1, true, true, WM_RESULT_NONE, nullptr},
        {"no game", 2, false, true, WM_RESULT_CROSSFADE, "Error|You need to load a league first!"},
        {"no generator", 3, true, false, WM_RESULT_CROSSFADE, nullptr},
        {"another test mode", 4, true, true, WM_RESULT_CROSSFADE, nullptr},
    };
    set_message_box_answer_provider(&record_system_box);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        show_start_screen();
        system_boxes.clear();
        gs_test_mode = c.test_mode;
        database->is_open = c.game ? 1 : 0;
        FACE_GENERATOR_HOOKS hooks;
        hooks.make_photo = &draw_nothing;
        set_face_generator_hooks(c.generator ? hooks : FACE_GENERATOR_HOOKS{});
        EXPECT_EQ(page->handle(nullptr, ENTRY_CODE_CREDITS, 0), c.result);
        EXPECT_EQ(screen(), c.result == WM_RESULT_CROSSFADE ? "0 1 2 | CREDITS_PAGE" : "4 | none");
        EXPECT_EQ(system_boxes, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    }
    set_face_generator_hooks({});
    set_message_box_answer_provider(nullptr);
    database->is_open = 1;
    gs_test_mode = earlier_mode;
}

}  // namespace
