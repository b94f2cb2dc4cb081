// The manager's home on the skinned bench: its link, the views a manager
// is offered, the one-shot commissioner flag, the portrait kept across
// rebuilds, the monitor and the title.

#include "pages/manager/manager_home_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database_load.h"
#include "model/player/person_pictures.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_texts.h"
#include "pages/manager/manager_news_page.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/app/app_settings.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;
namespace fs = std::filesystem;

// The fixture gives the tests two human managers: home is added with a team, drifter with a null
// team. Both get a stored portrait. A test that needs another user changes active_human_manager
// instead of building a new world.
class ManagerHomePage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base bench comes first, because the picture folder and the managers below are put
        // into its database.
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_home_page();
        // These two are globals and outlive a test. A flag left set by one test would change the
        // view or force a rebuild in the next, so they are cleared here and again in TearDown.
        open_commissioner_home_next = false;
        page_rebuild_flag = 0;
        fs::create_directories(root);
        // The folder has to exist on disk before its path is set, so create_directories runs just
        // before this.
        ASSERT_TRUE(profiles.set_path_if_exists(root.c_str()));
        database->profile_pictures_folder = &profiles;
        saved_real_pictures = load_real_pictures;
        load_real_pictures = 1;
        home = add_manager("Ann", "Baxter", montreal, 0, 0);
        drifter = add_manager("Jean", "Sans-Club", nullptr, 0, 0);
        database->active_human_manager = home;
        for (HUMAN_MANAGER* manager : {home, drifter})
            give_face(manager);
    }
    // A stored profile picture, so the face loads without the generator.
    void give_face(HUMAN_MANAGER* manager)
    {
        // A fatal assertion in a helper leaves only the helper, so the loop in SetUp still goes on
        // to the next manager. GoogleTest then skips the test body because SetUp had a fatal
        // failure.
        IMAGE face;
        face.set_size(40, 60);
        face.clear(0xFF8060A0u, true);
        manager->picture_status = PICTURE_STATE_FILE;
        // The file name is asked of the manager, so the fixture does not repeat the naming rule.
        ASSERT_TRUE(save_png_image_file(&face, &profiles, manager->get_picture_file_name(true, false).c_str()));
    }
    void TearDown() override
    {
        // The database holds just the address of profiles, which belongs to the fixture. The
        // pointer is taken back before the base bench tears down.
        database->profile_pictures_folder = nullptr;
        load_real_pictures = saved_real_pictures;
        open_commissioner_home_next = false;
        page_rebuild_flag = 0;
        CONTENT_PAGE_BENCH::TearDown();
        std::error_code ignored;
        // The overload with an error code reports a failure instead of throwing, so a folder that
        // can't be removed doesn't fail the test.
        fs::remove_all(root, ignored);
    }
    // Tests call this after show() or request_refresh() and read the page's state afterwards,
    // since the frame, the grids and the portrait exist only once the page is built. The content
    // area is made current again at the end, for the direct calls that follow.
    void frames()
    {
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    // The page a navigation opened, once it is current.
    static MANAGER_HOME_PAGE* opened_home()
    {
        // A navigation only asks for the switch. It is applied here by hand, and one frame then
        // runs on the new page.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        // The result is null when the area holds a page of another class, so callers assert on it
        // before reading a member.
        return dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Gives the ids in tab order, so a comparison also checks the order. A page without a frame
    // gives an empty list, because the loop tests the frame before it reads the count.
    static std::vector<int32_t> tab_ids(const MANAGER_HOME_PAGE* page)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; page->frame && i < page->frame->tab_count; ++i)
            ids.push_back(page->frame->tabs[i].id);
        return ids;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process share the name, which works because TearDown removes the folder.
    fs::path root = fs::temp_directory_path() / ("manager_home_" + std::to_string(::getpid()));
    FOLDER profiles;
    HUMAN_MANAGER* home = nullptr;
    HUMAN_MANAGER* drifter = nullptr;
    uint8_t saved_real_pictures = 0;
};

}  // namespace

// ---- The link ------------------------------------------------------------------

TEST_F(ManagerHomePage, TheLinkIsTheUserIdAndTheViewAndComesBackWhole)
{
    // Neither page in this test is shown, so the views compared are those the constructors set,
    // before any build could change them.
    auto* first = new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_OPTIONS);
    first->user_id = 7;
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));
    // Two 32-bit values, the user id and then the view: 4 + 4 = 8 bytes. A field added to the link
    // changes this size.
    EXPECT_EQ(link.size(), 8);
    // Writing leaves the position at the end of the link. Without going back to the start, the
    // constructor would find nothing to read.
    link.seek(0, false);
    auto* second = new MANAGER_HOME_PAGE(&link);
    EXPECT_EQ(second->user_id, 7);
    EXPECT_EQ(second->view, MANAGER_HOME_VIEW_OPTIONS);
    EXPECT_EQ(second->tab_id, MANAGER_HOME_VIEW_OPTIONS);
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(ManagerHomePage, AShortOrOddLinkOpensTheManagersHomeWithoutABox)
{
    struct CASE {
        const char* why;
        std::vector<int32_t> values;
        int32_t user_id, view;
    };
    // The user id is kept even when the view is refused: {4, 9} gives user 4 and the home view.
    // View 3 is accepted although no rights were granted, because these pages are never built and
    // the rights come into play at the build.
    const CASE cases[] = {
        {"empty: the game's default user", {}, 0, MANAGER_HOME_VIEW_HOME},
        {"the user id only", {4}, 4, MANAGER_HOME_VIEW_HOME},
        {"a view no tab has", {4, 9}, 4, MANAGER_HOME_VIEW_HOME},
        {"a negative view", {4, -2}, 4, MANAGER_HOME_VIEW_HOME},
        {"the commissioner's home", {4, 3}, 4, MANAGER_HOME_VIEW_COMMISSIONER},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        // The case with no values reads from an empty link, so both fields must come from the
        // defaults.
        auto* page = new MANAGER_HOME_PAGE(&link);
        EXPECT_EQ(page->user_id, c.user_id);
        EXPECT_EQ(page->view, c.view);
        EXPECT_EQ(page->tab_id, c.view);
    }
    EXPECT_TRUE(boxes.errors().empty());
    // A stored link is never where the commissioner flag is read.
    open_commissioner_home_next = true;
    PAGE_LINK options;
    write_long(&options, -1);
    write_long(&options, MANAGER_HOME_VIEW_OPTIONS);
    options.seek(0, false);
    auto* page = new MANAGER_HOME_PAGE(&options);
    EXPECT_EQ(page->view, MANAGER_HOME_VIEW_OPTIONS);
    EXPECT_TRUE(open_commissioner_home_next);
}

TEST_F(ManagerHomePage, TheFactoryBuildsTheHomeFromALinkAndFromArguments)
{
    PAGE_LINK link;
    // The page id selects the class that create_page builds. The values written after it are what
    // that class's link constructor reads, in the same order: user id, then view.
    link.page_id = MANAGER_HOME_PAGE_ID;
    write_long(&link, -1);
    write_long(&link, MANAGER_HOME_VIEW_OPTIONS);
    ASSERT_TRUE(link.create_page());
    auto* page = opened_home();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view, MANAGER_HOME_VIEW_OPTIONS);

    // The argument list has one entry, the view, while the link carries the user id ahead of it.
    // Asking for the home after the options page also means that the page left from the first half
    // can't satisfy the check.
    const int32_t view = MANAGER_HOME_VIEW_HOME;
    ASSERT_EQ(create_page_from_arguments(MANAGER_HOME_PAGE_ID, &view, 1), PAGE_CREATED);
    page = opened_home();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view, MANAGER_HOME_VIEW_HOME);
}

// ---- The views -----------------------------------------------------------------

TEST_F(ManagerHomePage, OnlyACommissionerOfAnOnlineLeagueIsOfferedTheCommissionersHome)
{
    struct CASE {
        const char* why;
        bool commissioner, online;
        int32_t asked, shown;
        std::vector<int32_t> tabs;
    };
    // The third view needs the right and online mode together. In the second row the right is
    // there but online mode is off, so asking for 3 shows 1 and the tabs are 1 and 2. A view that
    // is allowed anyway, as in the last row, is shown as asked.
    const CASE cases[] = {
        {"no rights", false, true, 3, 1, {1, 2}},
        {"rights, online mode off", true, false, 3, 1, {1, 2}},
        {"rights and online mode", true, true, 3, 3, {1, 2, 3}},
        {"rights and online mode, options", true, true, 2, 2, {1, 2, 3}},
        {"no rights, options", false, false, 2, 2, {1, 2}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Both conditions are set before the page is shown, because the build reads them. Every
        // case sets both, so nothing carries over from the row before.
        home->set_commissioner_mode(c.commissioner);
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        auto* page = show(new MANAGER_HOME_PAGE(c.asked));
        frames();
        EXPECT_EQ(page->view, c.shown);
        EXPECT_EQ(page->tab_id, c.shown);
        // The member means the right combined with online mode, not the right alone.
        EXPECT_EQ(page->is_commissioner, c.commissioner && c.online);
        EXPECT_EQ(tab_ids(page), c.tabs);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->selected_id, c.shown);
        // Only the options view has the toolbar strip.
        EXPECT_EQ((page->frame->options & PANEL_FRAME_HOLDER) != 0, c.shown == MANAGER_HOME_VIEW_OPTIONS);
        // The link written after the build holds the view shown, not the one asked for. The first
        // row asks for 3 and stores 1, so its link leads back to the home.
        PAGE_LINK link;
        ASSERT_TRUE(page->write_to_page_link(&link));
        link.seek(0, false);
        int32_t stored[2] = {};
        ASSERT_TRUE(read_long(&link, &stored[0]) && read_long(&link, &stored[1]));
        EXPECT_EQ(stored[1], c.shown);
    }
}

TEST_F(ManagerHomePage, AfterAnAutomatorRunTheNextHomeOpensTheCommissionersHomeOnce)
{
    // The right and online mode are both needed here, or the flag would point to a view this
    // manager isn't offered.
    home->set_commissioner_mode(true);
    database->world->settings.online_league_mode = 1;
    open_commissioner_home_next = true;
    // The page asks for the options, and the flag overrides that with the commissioner's home. The
    // second page passes the same argument and gets the options, which shows that the flag was
    // used up.
    auto* first = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_OPTIONS));
    frames();
    EXPECT_EQ(first->view, MANAGER_HOME_VIEW_COMMISSIONER);
    EXPECT_FALSE(open_commissioner_home_next);
    auto* second = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_OPTIONS));
    frames();
    EXPECT_EQ(second->view, MANAGER_HOME_VIEW_OPTIONS);

    // Set while a page is shown, the flag takes its next build.
    open_commissioner_home_next = true;
    // No new page is made here: the same object is rebuilt, and its view moves from the options to
    // the commissioner's home.
    second->request_refresh();
    frames();
    EXPECT_EQ(second->view, MANAGER_HOME_VIEW_COMMISSIONER);
    EXPECT_FALSE(open_commissioner_home_next);
}

TEST_F(ManagerHomePage, ATabClickOpensTheHomeOnThatView)
{
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    ASSERT_NE(page->frame, nullptr);
    // The page reads the chosen tab from the frame, not from the value argument, which is 0 in the
    // call below.
    page->frame->selected_id = MANAGER_HOME_VIEW_OPTIONS;
    EXPECT_EQ(page->handle_page(page->frame, MANAGER_HOME_CODE_TAB, 0), WM_RESULT_SWITCH);
    auto* options = opened_home();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->view, MANAGER_HOME_VIEW_OPTIONS);
}

TEST_F(ManagerHomePage, ANotesXDeletesOnlyForItsAuthorOrACommissioner)
{
    auto* note = new MANAGER_NOTE();
    note->text.set("Trade talk tonight");
    drifter->notes.add(note);
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    // The right is taken away after the page was built, so the refusal below has to come from a
    // check made when the command arrives.
    home->set_commissioner_mode(false);
    database->active_human_manager = home;
    // The command code carries the index of the note, counted from this first code, and the value
    // carries the id of the author. So first + 7 asks for index 7.
    const int32_t first = MANAGER_HOME_CODE_DELETE_NOTE_FIRST;
    EXPECT_EQ(page->handle_page(nullptr, first, drifter->id), WM_RESULT_NONE);
    EXPECT_EQ(drifter->notes.count, 1);
    // The refusal shows one message box and leaves the list as it was.
    ASSERT_EQ(boxes.errors().size(), 1u);
    // A stale index or author changes nothing and only rebuilds.
    database->active_human_manager = drifter;
    // The author himself is active now, so a missing right can't be the reason that nothing is
    // deleted. Index 7 lies beyond his single note, and 999 matches neither manager.
    EXPECT_EQ(page->handle_page(nullptr, first + 7, drifter->id), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, first, 999), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(drifter->notes.count, 1);
    EXPECT_EQ(page->handle_page(nullptr, first, drifter->id), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(drifter->notes.count, 0);
}

TEST_F(ManagerHomePage, CreateANoteAddsADatedNoteAndOpensItInTheNotesView)
{
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    // A note that is already there makes the new one second: it sits at index 1, while its text
    // counts from one and reads "Note 2".
    auto* old_note = new MANAGER_NOTE();
    home->notes.add(old_note);
    // Without a manager nothing is added anywhere.
    database->active_human_manager = nullptr;
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_CREATE_NOTE, 0), WM_RESULT_NONE);
    EXPECT_EQ(home->notes.count, 1);
    database->active_human_manager = home;

    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_CREATE_NOTE, 0), WM_RESULT_SWITCH);
    ASSERT_EQ(home->notes.count, 2);
    const auto* note = static_cast<const MANAGER_NOTE*>(home->notes.get(1));
    EXPECT_EQ(std::string(note->text.c_str()), "Note 2");
    EXPECT_TRUE(note->date.equals(database->world->current_date));
    // A note made by this command is private until its recipients are changed.
    EXPECT_EQ(note->recipient_kind(), NOTE_PRIVATE);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* news = dynamic_cast<MANAGER_NEWS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->tab_item_id, MANAGER_NEWS_TAB_NOTES);
    // The news page must select the new note at index 1. Index 0 would be the older one.
    EXPECT_EQ(news->selected_note_index, 1);
}

TEST_F(ManagerHomePage, TheXOfHisPublicNoteDeletesIt)
{
    // The author is the active manager and was given no commissioner right, so the deletion rests
    // on his authorship.
    add_manager_note(*home, database->world->current_date, NOTE_TO_EVERYBODY)->text.set("For all");
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    ASSERT_NE(page->task_grid, nullptr);
    // The cell position is part of what is tested. If a row or column is put in front of the
    // note's button, the cast no longer finds it here and the assertion below stops the test.
    auto* x = dynamic_cast<WM_BUTTON*>(page->task_grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1}));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(std::string(x->get_text()), "x");
    // The click goes through the button's own callback and not straight to handle_page, so the
    // code and value the build gave the button are tested too.
    WM_SCREEN_OBJECT::call_event_callback(x, true);
    frames();
    EXPECT_EQ(home->notes.count, 0);
}

// ---- The build -----------------------------------------------------------------

TEST_F(ManagerHomePage, ThePortraitIsLoadedAgainOnlyForAnotherManager)
{
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    // The count and the stored manager id are asserted, not just expected, because the checks
    // below compare against them. The count should go 1, 1, 2: first build, rebuild for the same
    // manager, rebuild for another.
    ASSERT_EQ(page->portrait_loads, 1);
    ASSERT_EQ(page->portrait_manager_id, home->id);
    EXPECT_TRUE(page->portrait.has_pixels());
    page->request_refresh();
    frames();
    EXPECT_EQ(page->portrait_loads, 1);  // the same manager
    database->active_human_manager = drifter;
    page->request_refresh();
    frames();
    EXPECT_EQ(page->portrait_loads, 2);
    EXPECT_EQ(page->portrait_manager_id, drifter->id);
}

TEST_F(ManagerHomePage, WithoutAGameOrAManagerThePageStaysEmpty)
{
    // The manager is removed before the page is shown, so the very first build has to cope with
    // null. It must stop before it makes a frame or loads a portrait.
    database->active_human_manager = nullptr;
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    EXPECT_EQ(page->frame, nullptr);
    EXPECT_EQ(page->portrait_loads, 0);
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(ManagerHomePage, TheTitleNamesTheManagerAndTheBuildCopiesTheImportSetting)
{
    const int32_t saved = gs_handle_team_files_after_import;
    // The global and the world's setting start with different values, 2 and 0, so the 2 found
    // later can only come from the copy.
    gs_handle_team_files_after_import = 2;
    database->world->settings.team_export_handling = 0;
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_OPTIONS));
    frames();
    EXPECT_STREQ(page->get_main_title(), "Ann Baxter Home");
    EXPECT_EQ(database->world->settings.team_export_handling, 2);
    // Showing the page also enters it in the list of recent pages.
    ASSERT_GT(app_count_recent_page_links(), 0);
    const PAGE_LINK* recent = app_get_recent_page_link(0);
    ASSERT_NE(recent, nullptr);
    // The recent entry adds the view in brackets, while the main title stays the same for the
    // views.
    EXPECT_STREQ(recent->get_title(), "Ann Baxter Home (Manager Options)");
    gs_handle_team_files_after_import = saved;
}

TEST_F(ManagerHomePage, TheMonitorTakesTheSharedRebuildRequestOnce)
{
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    // The request is set after the build, so the monitor call below is the one that finds it.
    page_rebuild_flag = 1;
    EXPECT_EQ(page->monitor(), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page_rebuild_flag, 0);
    // The second call is checked only for not being a rebuild: the monitor may answer with some
    // other result.
    EXPECT_NE(page->monitor(), WM_RESULT_REBUILD_PAGE);
}

TEST_F(ManagerHomePage, EachLinkCodeOfTheTextsOpensThePageItNames)
{
    struct CASE {
        int32_t code;
        int32_t page_id;
    };
    // Many codes share a page id, so the loop checks which page opens, not which of its views. The
    // last two rows cover numbers on which the table has no entry, and these fall back to the
    // home.
    const CASE cases[] = {
        {HOME_LINK_MANAGER_OPTIONS, MANAGER_HOME_PAGE_ID},
        {HOME_LINK_AVAILABLE_JOBS, MANAGER_AVAILABLE_JOBS_PAGE_ID},
        {HOME_LINK_FREE_AGENTS, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_INITIATE_TRADE, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_TRADING_BLOCK, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_WAIVER_WIRE, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_LINEUPS, TEAM_PAGE_ID},
        {HOME_LINK_PITCHING_STAFF, TEAM_PAGE_ID},
        {HOME_LINK_TEAM_SCOUTING, TEAM_PAGE_ID},
        {HOME_LINK_TEAM_TRANSACTIONS, TEAM_PAGE_ID},
        {HOME_LINK_SPRING_TRAINING, SPRING_PAGE_ID},
        {HOME_LINK_TOP_PROSPECTS, LEAGUE_NEWS_PAGE_ID},
        {HOME_LINK_DRAFT, DRAFT_PAGE_ID},
        {HOME_LINK_DRAFT_POOL, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_DRAFT_ORDER, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_DRAFT_BONUSES, DRAFT_NEGOTIATION_PAGE_ID},
        {HOME_LINK_RULE5_DRAFT, DRAFT_PAGE_ID},
        {HOME_LINK_PROTECTION_LIST, DRAFT_PAGE_ID},
        {HOME_LINK_PENDING_OFFERS, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_AVAILABLE_PERSONNEL, LEAGUE_TRANSACTIONS_PAGE_ID},
        {HOME_LINK_POSSIBLE_FREE_AGENTS, TEAM_PAGE_ID},
        {HOME_LINK_ARBITRATION, ARBITRATION_PAGE_ID},
        {HOME_LINK_DISABLED_LIST, TEAM_PAGE_ID},
        {HOME_LINK_WAIVERS_AND_DFA, TEAM_PAGE_ID},
        {HOME_LINK_PLAYOFF_ROSTER, TEAM_PAGE_ID},
        {HOME_LINK_MAILBOX, MANAGER_NEWS_PAGE_ID},
        {HOME_LINK_TEAM_HOME, TEAM_PAGE_ID},
        {0, MANAGER_HOME_PAGE_ID},   // outside the table: the home
        {49, MANAGER_HOME_PAGE_ID},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        open_page_item(c.code);
        // The switch is applied in each round, so the next code starts from a finished navigation.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), c.page_id);
    }
    // The options link opens the options view.
    open_page_item(HOME_LINK_MANAGER_OPTIONS);
    // The loop can't tell the options link from the fallback, since both give the home's page id.
    // The view is what separates them.
    MANAGER_HOME_PAGE* options = opened_home();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->view, MANAGER_HOME_VIEW_OPTIONS);

    // A click on the first link of the status column goes the same way.
    auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_HOME));
    frames();
    ASSERT_NE(page->status_grid, nullptr);
    auto* text = dynamic_cast<HYPER_TEXT*>(page->status_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(text, nullptr);
    WM_BUTTON* link = nullptr;
    // The links of a hyper text are buttons among the children of its background. The loop stops
    // at the first button, so this check depends on the free agents link being the first in that
    // text.
    for (int32_t i = 0; text->background && !link && i < text->background->children.count(); ++i)
        link = dynamic_cast<WM_BUTTON*>(text->background->children.at(i));
    ASSERT_NE(link, nullptr);
    WM_SCREEN_OBJECT::call_event_callback(link, true);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), LEAGUE_TRANSACTIONS_PAGE_ID);  // the free agents
}
