/*
 * Checks how a page is made from its link, shown, titled, left and given its events, with
 * TEST_PAGE as the page wherever its parameters and calls matter. A new page waits in the content
 * area's pending slot until show() applies the switch and runs a frame, which makes it current.
 * Requests travel through shared globals such as frame_requests and status_notice: a test sets
 * them, monitor() takes them up and opens a box or a page, and a button's code comes back to the
 * page. Because those globals outlive a test, SetUp and TearDown put them back.
 */
#include "ui/framework/page_base.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/marked_players.h"
#include "model/database/status_notice.h"
#include "model/team/team.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_services.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_page.h"
#include "platform/sys/input.h"
#include "ui/menus/person_actions.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using framework_test::BOX_RECORDER;
using wm_test::WM_TEST_BENCH;

// A content page with a user id and a tab as its parameters, counting what
// the framework asks of it.
class TEST_PAGE : public PAGE_BASE {
public:
    // tab_id belongs to the base class, so it can be assigned in the body but not listed among the
    // initialisers.
    TEST_PAGE(int32_t id, int32_t user, int32_t tab = 0) : PAGE_BASE(id), user_id(user) { tab_id = tab; }

    // The order is a contract with test_page_from_link, which reads the user first and the tab
    // second. The page id is not written here; whoever builds a link by hand has to set it.
    bool write_to_page_link(PAGE_LINK* link) override
    {
        return write_long(link, user_id) && write_long(link, tab_id);
    }
    // Takes the title from the member, so a test that wants another one has to set it between the
    // constructor and show(). The count tells whether the framework built the page at all.
    void create_page() override
    {
        ++built;
        set_title(title.c_str(), nullptr, nullptr);
    }
    // 77 marks an answer that came from the page itself: where a test sees it, the framework
    // passed the code on instead of acting on it.
    int32_t handle_page(WM_SCREEN_OBJECT*, int32_t code, int32_t) override
    {
        handled_codes.push_back(code);
        return 77;
    }
    // Counts the calls that get through to the page; a monitor() that was busy with a request, a
    // box or help leaves the number as it was.
    int32_t monitor_page() override
    {
        ++page_monitors;
        return 0;
    }

    int32_t user_id;
    std::string title = "Test Page";
    int32_t built = 0;
    int32_t page_monitors = 0;
    std::vector<int32_t> handled_codes;
};

// The builder of page 27 the factory calls: reads the two parameters back.
PAGE_BASE* test_page_from_link(PAGE_LINK* link)
{
    // A missing parameter or a negative user gives null, which create_page turns into its error
    // "unable to create page". That is how a test can send a damaged link without a special
    // builder.
    int32_t user = 0;
    int32_t tab = 0;
    if (!read_long(link, &user) || !read_long(link, &tab) || user < 0)
        return nullptr;
    return new TEST_PAGE(27, user, tab);
}

// Widgets of the three kinds the page base tells apart.
class KIND_OBJECT : public WM_SCREEN_OBJECT {
public:
    // Adds the given bits to the kind the base constructor has set, so one class can pose as a
    // button, a menu or a label.
    explicit KIND_OBJECT(uint64_t bits) : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0) { kind |= bits; }
};

// The quit hook is a plain function pointer and can carry no state of its own, so its calls are
// counted in a global that SetUp clears.
int32_t quit_jobs = 0;
void count_quit_job()
{
    ++quit_jobs;
}

// Gives a test a window manager with its areas, both bars, an open database and empty requests.
// Members are constructed before SetUp and destroyed after TearDown, so the areas already exist
// when the bars are made and still exist when the pending slots are cleared.
class PageBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_frame_requests();
        status_notice.mode = 0;
        status_notice.text.empty();
        status_notice.page_code = status_notice.page_parameter = 0;
        APP_FRAMEWORK::clear_recent_page_links();
        reset_page_link_slots();
        app_service_counts = {};
        last_person_action = {};
        reset_page_tracking();
        clear_usage_counts();
        clear_marked_players();
        BROWSER_HISTORY::main_history().clear();
        quit_jobs = 0;
        // Starts from an empty set of hooks, so just the quit hook is present and one left by an
        // earlier test cannot answer here.
        PAGE_DIALOG_HOOKS hooks;
        hooks.quit_current_job = &count_quit_job;
        set_page_dialog_hooks(hooks);
        // The pointers are not kept: the bars enter themselves in their areas, which own them, and
        // the tests reach them through upper_area_page and lower_area_page.
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        // Without a current database a page such as 5 is shown but not built, so the tests need
        // one even where they read nothing from it.
        database = new DATABASE("Pages.lg");
        current_database = database;
    }
    void TearDown() override
    {
        // Closing the window manager frees the shown pages only; the pages
        // still waiting for a switch are the test's.
        for (int32_t i = 0; i < wm_area_count; ++i)
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
        // Cleared before the delete so that the global does not point at a freed database in
        // between.
        current_database = nullptr;
        delete database;
        set_page_dialog_hooks({});
        // Registering null takes the class away again; otherwise the builder would stay in the
        // table for later tests, and page 27 would no longer be without a class there.
        register_page_class(27, nullptr);
        clear_frame_requests();
        status_notice.mode = 0;
        status_notice.page_code = 0;
    }

    // The page after one frame has made it current.
    template <class PAGE>
    PAGE* show(PAGE* page)
    {
        // The page's constructor has already put it in the pending slot, so this call needs no
        // page: it switches to what waits there, and the frame finishes the change. The check
        // below fails if another page was made in between.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
        return page;
    }
    // A page that was made but not yet switched to is found here: user_data is the page and stamp
    // its id.
    static WM_PAGE_SLOT& pending() { return wm_areas[WM_AREA_CONTENT]->pending_slot(); }

    WM_TEST_BENCH bench;
    BOX_RECORDER boxes;
    DATABASE* database = nullptr;
};

// ---- Factory and links ----------------------------------------------------------

TEST_F(PageBase, FactoryRefusesIdsOutsideItsTable)
{
    // Mixes both ends, 0, -1 and 47, with gaps inside the range such as 29 and 33, so a plain
    // range test in the factory would not be enough.
    for (const int32_t id : {2, 29, 33, 42, 0, 47, -1}) {
        SCOPED_TRACE(id);
        // Emptied for each id, as the comparison below expects exactly one error and would
        // otherwise see those of the ids before.
        BOX_RECORDER::boxes.clear();
        PAGE_LINK link;
        link.page_id = id;
        EXPECT_FALSE(link.create_page());
        EXPECT_EQ(BOX_RECORDER::errors(), std::vector<std::string>({"PAGE_LINK::create_page - invalid page id"}));
        EXPECT_EQ(pending().user_data, nullptr);
    }
}

TEST_F(PageBase, FactoryBuildsARegisteredPageFromItsLinkAsOftenAsAsked)
{
    // Registration obeys the same table as creation: 27 has a place in it, while 33, refused as a
    // link above, cannot be given a builder either.
    ASSERT_TRUE(register_page_class(27, &test_page_from_link));
    EXPECT_FALSE(register_page_class(33, &test_page_from_link));

    TEST_PAGE* source = show(new TEST_PAGE(27, 512, 3));
    PAGE_LINK link;
    ASSERT_TRUE(source->write_to_page_link(&link));
    // write_to_page_link has filled in just the parameters 512 and 3; without the id the factory
    // would not know which builder to call.
    link.page_id = 27;
    // The builder reads the link through to its end. The second round shows that create_page
    // starts again at the first parameter and that the link is not used up.
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(link.create_page());
        auto* built = static_cast<TEST_PAGE*>(pending().user_data);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->user_id, 512);
        EXPECT_EQ(built->tab_id, 3);
        EXPECT_EQ(pending().stamp, 27u);
    }

    // Parameters the page refuses are reported, not fatal.
    PAGE_LINK damaged;
    damaged.page_id = 27;
    // -5 is read without trouble but refused by the builder as a negative user, so the error is
    // about creating the page and not about its id.
    write_long(&damaged, -5);
    write_long(&damaged, 0);
    EXPECT_FALSE(damaged.create_page());
    EXPECT_EQ(BOX_RECORDER::errors().back(), "PAGE_LINK::create_page - unable to create page");
}

TEST_F(PageBase, AValidIdWithoutItsClassOpensAPlaceholderTitledAsItsScreen)
{
    PAGE_LINK link;
    // 28 is a valid id for which no class is registered here, unlike the ids the factory refuses.
    link.page_id = 28;
    write_long(&link, 9);
    ASSERT_TRUE(link.create_page());
    EXPECT_EQ(pending().stamp, 28u);
    // The page is switched in by the frame alone; show() cannot be used, since the test holds no
    // pointer to the placeholder.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), 28);
    EXPECT_STREQ(upper_area_page->get_main_title(), "Draft");
    // The placeholder keeps the parameters it was opened with.
    PAGE_LINK current;
    // The link is asked of the shown page, so the 9 written above has to survive the way into the
    // placeholder and out again.
    ASSERT_TRUE(APP_FRAMEWORK::get_current_page_link(&current));
    EXPECT_EQ(current.page_id, 28);
    EXPECT_TRUE(current.equal_contents(link));
}

TEST_F(PageBase, PagesAreTheSameOnlyWithTheSameIdAndParameters)
{
    TEST_PAGE* shown = show(new TEST_PAGE(5, 10, 1));
    struct CASE {
        const char* name;
        int32_t id;
        int32_t user;
        int32_t tab;
        bool same;
    } cases[] = {
        {"same id and data", 5, 10, 1, true},
        {"same id, other user", 5, 11, 1, false},
        {"same id, other tab", 5, 10, 2, false},
        {"other id, same data", 6, 10, 1, false},
    };
    // A new page puts its own compare function, stamp and keep value in the pending slot, so the
    // slot is read right after the constructor and belongs to this row's page.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        auto* other = new TEST_PAGE(c.id, c.user, c.tab);
        EXPECT_EQ(pending().compare(shown, other), c.same);
        EXPECT_EQ(pending().stamp, uint32_t(c.id));
        EXPECT_EQ(pending().keep, 0);
    }

    // A page whose link has another length is never the same.
    class LONGER_PAGE : public TEST_PAGE {
    public:
        using TEST_PAGE::TEST_PAGE;
        // Writes 10, 1, 0 where the shown page writes 10, 1. The common part is equal, so just the
        // length can tell the two apart.
        bool write_to_page_link(PAGE_LINK* link) override
        {
            return TEST_PAGE::write_to_page_link(link) && write_long(link, 0);
        }
    };
    auto* longer = new LONGER_PAGE(5, 10, 1);
    EXPECT_FALSE(pending().compare(shown, longer));
}

// ---- create and set_title -------------------------------------------------------

TEST_F(PageBase, WithoutAGameOnlyTheCreditsPageIsBuilt)
{
    // Page 40 does not need a game. The others are still switched to, which show() checks, but
    // their create_page is not called and built stays 0.
    current_database = nullptr;
    for (const int32_t id : {40, 5, 3}) {
        SCOPED_TRACE(id);
        TEST_PAGE* page = show(new TEST_PAGE(id, 0));
        EXPECT_EQ(page->built, id == 40 ? 1 : 0);
    }
    current_database = database;
    TEST_PAGE* page = show(new TEST_PAGE(5, 0));
    EXPECT_EQ(page->built, 1);
}

TEST_F(PageBase, CreateRecordsTheVisitAndClearsMarkedPlayersExceptOnThePlayerPage)
{
    // Marked before the page is shown, because it is the creation of a page that clears the marks:
    // page 4 leaves the player marked, page 3 does not.
    mark_player(7);
    show(new TEST_PAGE(4, 7));
    EXPECT_EQ(count_marked_players(), 1);
    auto* team = new TEST_PAGE(3, 2);
    team->title = "Team";
    show(team);
    EXPECT_EQ(count_marked_players(), 0);
    // Entries stand in the order of the visits: page 4 at 0, page 3 at 1. The page also keeps a
    // pointer to its own entry, which on_leave later writes to.
    ASSERT_EQ(BROWSER_HISTORY::main_history().count(), 2);
    EXPECT_EQ(team->history_entry, BROWSER_HISTORY::main_history().at(1));
    EXPECT_EQ(team->history_entry->page_id, 3);

    // A step back or forward takes the entry it was given, not a new one.
    BROWSER_HISTORY_ENTRY* back_to = BROWSER_HISTORY::main_history().at(0);
    // Both globals are needed for a step through the history: one says that no entry is to be
    // added, the other names the entry to take. The next page created uses them up, as the last
    // two checks show.
    browser_keep_history = 1;
    browser_entry_to_reuse = back_to;
    mark_player(8);
    TEST_PAGE* again = show(new TEST_PAGE(4, 7));
    EXPECT_EQ(again->history_entry, back_to);
    EXPECT_EQ(BROWSER_HISTORY::main_history().count(), 2);
    // Player 7 was cleared by page 3, so the one mark left is player 8, set just before page 4 was
    // shown again.
    EXPECT_EQ(count_marked_players(), 1);
    EXPECT_EQ(browser_keep_history, 0);
    EXPECT_EQ(browser_entry_to_reuse, nullptr);
}

TEST_F(PageBase, AnUnchangedTitleAddsNoRecentLinkUnlessForced)
{
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    // The entry is there already because showing the page ran create_page, which set the title.
    ASSERT_EQ(APP_FRAMEWORK::count_recent_page_links(), 1);
    EXPECT_STREQ(APP_FRAMEWORK::get_recent_page_link(0)->get_title(), "Test Page");
    // Counts from here on are compared with this number, as showing the page has refreshed the
    // bookmarks before.
    const int32_t refreshes = upper_area_page->bookmark_refreshes;

    // Same main title: skipped, whatever the history text says.
    EXPECT_TRUE(page->set_title("Test Page", nullptr, "  Other view "));
    EXPECT_EQ(APP_FRAMEWORK::count_recent_page_links(), 1);
    EXPECT_EQ(upper_area_page->bookmark_refreshes, refreshes);

    // Forced with a new link text: the page is shown under it, but its
    // recent entry is the same page with the same parameters and stays one.
    page->force_title = 1;
    EXPECT_TRUE(page->set_title("Test Page", nullptr, "  Other view "));
    // The flag holds for one call. A page that wants to force the title again has to set it again,
    // as is done below.
    EXPECT_EQ(page->force_title, 0);
    ASSERT_EQ(APP_FRAMEWORK::count_recent_page_links(), 1);
    EXPECT_STREQ(APP_FRAMEWORK::get_recent_page_link(0)->get_title(), "Test Page");
    // The blanks around "  Other view " are trimmed, which is also why the call below with "Other
    // view" counts as the same text.
    EXPECT_STREQ(APP_FRAMEWORK::current_page_link()->get_title(), "Other view");
    EXPECT_EQ(APP_FRAMEWORK::current_page_link()->page_id, 5);
    EXPECT_EQ(upper_area_page->bookmark_refreshes, refreshes + 1);

    // Forced, but the link text is the one already recorded.
    page->force_title = 1;
    EXPECT_TRUE(page->set_title("Test Page", nullptr, "Other view"));
    EXPECT_EQ(upper_area_page->bookmark_refreshes, refreshes + 1);

    // A new sub title is a change; other parameters make another entry.
    EXPECT_TRUE(page->set_title("Test Page", "Batting", nullptr));
    EXPECT_STREQ(upper_area_page->get_sub_title(), "Batting");
    EXPECT_STREQ(page->get_sub_title(), "Batting");
    EXPECT_EQ(upper_area_page->bookmark_refreshes, refreshes + 2);
    EXPECT_EQ(APP_FRAMEWORK::count_recent_page_links(), 1);
    auto* other_user = new TEST_PAGE(5, 2);
    // The title has to differ too: with "Test Page" again the call would be skipped as unchanged,
    // and user 2 would get no entry.
    other_user->title = "Second user";
    show(other_user);
    EXPECT_EQ(APP_FRAMEWORK::count_recent_page_links(), 2);
}

TEST_F(PageBase, TitleErrorsAreReportedInTheirOwnWords)
{
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    BOX_RECORDER::boxes.clear();
    EXPECT_FALSE(page->set_title(nullptr, nullptr, nullptr));
    // The bars stay registered in their areas, which own them.
    LOWER_AREA_PAGE* lower = lower_area_page;
    UPPER_AREA_PAGE* upper = upper_area_page;
    // The lower bar is still missing when the upper one is taken away as well, yet the last error
    // names the upper: it is looked at first.
    lower_area_page = nullptr;
    page->force_title = 1;
    EXPECT_FALSE(page->set_title("New", nullptr, nullptr));
    upper_area_page = nullptr;
    page->force_title = 1;
    EXPECT_FALSE(page->set_title("New", nullptr, nullptr));
    // The flag is cleared even by a call that fails, so it cannot force some later title by
    // accident.
    EXPECT_EQ(page->force_title, 0);
    // Put back before the test ends, since the pointers are globals and the bars themselves are
    // still in their areas.
    lower_area_page = lower;
    upper_area_page = upper;
    EXPECT_EQ(BOX_RECORDER::errors(), std::vector<std::string>({
                                          "PAGE_BASE::set_title - invalid main string",
                                          "PAGE_BASE::set_title - invalid lower area page",
                                          "PAGE_BASE::set_title - invalid upper area page",
                                      }));
}

TEST_F(PageBase, LeavingCountsEachPageAndTabOnceAndKeepsTheStateInTheHistory)
{
    TEST_PAGE* page = show(new TEST_PAGE(3, 44, 1));
    // The second call must not count again. 3001 joins page 3 and tab 1; after the change of tab
    // the same page counts once more, as 3002.
    page->on_leave();
    page->on_leave();
    EXPECT_EQ(usage_count(1, 3001), 1u);
    page->tab_id = 2;
    page->on_leave();
    EXPECT_EQ(usage_count(1, 3002), 1u);

    // The history entry now holds the link of tab 2.
    PAGE_LINK stored;
    // The history keeps the link as text, so it is turned back into a link before its values can
    // be compared.
    ASSERT_TRUE(PAGE_DEFINITION::set_from_string(page->history_entry->link_text.c_str(), &stored));
    int32_t user = 0;
    int32_t tab = 0;
    // Reading starts from the current position, so the link is set to its start to be sure that
    // the user comes first.
    stored.seek(0, false);
    ASSERT_TRUE(read_long(&stored, &user) && read_long(&stored, &tab));
    EXPECT_EQ(user, 44);
    EXPECT_EQ(tab, 2);
}

// ---- handle ---------------------------------------------------------------------

TEST_F(PageBase, HandleActsOnBuiltInCodesOnlyFromButtonsAndMenus)
{
    // A menu carries the button's bit and one more, so a test for the button's bit covers both; a
    // label has neither.
    constexpr uint64_t button = 0x2, menu = 0x2 | 0x4, label = 0x10;
    // Help codes and -105 work from a label as well, while -21 from a label is passed to the page
    // and gives 77. Result 4 is WM_RESULT_REMOVE_POPUP and 6 is WM_RESULT_REBUILD_PAGES. The
    // action column shows the choice made: -16 runs the pending action 120 as it stands, whereas
    // -17 runs 150 in its place.
    struct CASE {
        const char* name;
        uint64_t kind;
        int32_t code;
        int32_t result;
        int32_t help_topic;   // 0: no help
        int32_t page_code;    // the code handle_page got, 0 none
        int32_t action;       // the action run, 0 none
        int32_t quit_jobs;
    } cases[] = {
        {"help from a button", button, 20000012, 0, 20000012, 0, 0, 0},
        {"help from a label", label, 20000012, 0, 20000012, 0, 0, 0},
        {"last help topic", label, 30000103, 0, 30000103, 0, 0, 0},
        {"past the help topics", label, 30000104, 77, 0, 30000104, 0, 0},
        {"quit job from a label", label, -21, 77, 0, -21, 0, 0},
        {"quit job from a button", button, -21, 6, 0, 0, 0, 1},
        {"dismiss from a label", label, -105, 4, 0, 0, 0, 0},
        {"dismiss quit job", button, -104, 4, 0, 0, 0, 0},
        {"question yes", button, -16, 4, 0, 0, 120, 0},
        {"short DL from a menu", menu, -17, 4, 0, 0, 150, 0},
        {"60-day DL", button, -18, 4, 0, 0, 151, 0},
        {"waivers no", button, -25, 4, 0, 0, 136, 0},
        {"waivers pull back", button, -26, 4, 0, 0, 139, 0},
        {"second waivers no", button, -27, 4, 0, 0, 140, 0},
        {"second waivers pull back", button, -28, 4, 0, 0, 142, 0},
        {"cancel", button, -22, 4, 0, 0, 0, 0},
        {"page code", button, 12, 77, 0, 12, 0, 0},
    };
    TEST_PAGE* page = show(new TEST_PAGE(4, 1));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        app_service_counts = {};
        last_person_action = {};
        page->handled_codes.clear();
        quit_jobs = 0;
        // Set anew for each row, with team 9, person 101, action 120 and value 5, so no row
        // depends on what the one before left pending.
        set_pending_person_action(9, 101, 120, 5);
        KIND_OBJECT object(c.kind);
        EXPECT_EQ(page->handle(&object, c.code, 0), c.result);
        EXPECT_EQ(app_service_counts.help_opened, c.help_topic ? 1 : 0);
        EXPECT_EQ(app_service_counts.last_help_topic, c.help_topic);
        EXPECT_EQ(page->handled_codes, c.page_code ? std::vector<int32_t>({c.page_code}) : std::vector<int32_t>());
        EXPECT_EQ(last_person_action.action_id, c.action);
        // Whatever action a code chooses, the person, team and value come from the pending one,
        // and page 4 is the page that handled the code.
        if (c.action) {
            EXPECT_EQ(last_person_action.person_id, 101);
            EXPECT_EQ(last_person_action.team_id, 9);
            EXPECT_EQ(last_person_action.page_id, 4);
            EXPECT_EQ(last_person_action.action_value, 5);
        }
        EXPECT_EQ(quit_jobs, c.quit_jobs);
    }
}

TEST_F(PageBase, QuitConfirmedFromAButtonSavesTheLinksAndEnds)
{
    TEST_PAGE* page = show(new TEST_PAGE(4, 1));
    KIND_OBJECT button(0x2);
    // -1 is the answer that ends the program, so both lists of links have to be saved before
    // handle returns.
    EXPECT_EQ(page->handle(&button, -106, 0), -1);
    EXPECT_EQ(app_service_counts.recent_links_saved, 1);
    EXPECT_EQ(app_service_counts.bookmark_links_saved, 1);
}

TEST_F(PageBase, PageEventCallbackReachesTheShownPage)
{
    // The callback is given no page; it finds the current one of the area, which is why show() has
    // to come first.
    TEST_PAGE* page = show(new TEST_PAGE(4, 1));
    KIND_OBJECT label(0x10);
    // The widget's user value is the page's code: a box's button carries
    // -104 with callback code 0.
    EXPECT_EQ(page_event_callback(&label, reinterpret_cast<void*>(intptr_t(-21)), 3), 77);
    EXPECT_EQ(page->handled_codes, std::vector<int32_t>({-21}));
    KIND_OBJECT button(0x2);
    EXPECT_EQ(page_event_callback(&button, reinterpret_cast<void*>(intptr_t(-104)), 0), WM_RESULT_REMOVE_POPUP);
}

// ---- monitor --------------------------------------------------------------------

// The box monitor opened last, as the user sees it: title, text and the
// bottom buttons with the codes they report.
struct SHOWN_PAGE_BOX {
    std::string title, text;
    std::vector<std::pair<std::string, int32_t>> buttons;
};

// Without a message box the result stays empty, so a comparison fails with readable values instead
// of following a null pointer.
SHOWN_PAGE_BOX shown_box(const PAGE_BASE* page)
{
    SHOWN_PAGE_BOX shown;
    auto* box = dynamic_cast<MESSAGE_BOX*>(page->message_box);
    if (!box)
        return shown;
    shown.title = box->get_title();
    shown.text = box->text_box ? box->text_box->get_text() : "";
    // A slot can be without a button; such slots are passed over.
    for (const DIALOG_BUTTON_SLOT& slot : box->buttons) {
        if (slot.button)
            shown.buttons.emplace_back(slot.button->get_text(), slot.user_value);
    }
    return shown;
}

// Presses the box's button that reports that code, as the box does: its
// callback with its user value and callback code. The page's answer.
int32_t press(const PAGE_BASE* page, int32_t code)
{
    auto* box = dynamic_cast<MESSAGE_BOX*>(page->message_box);
    WM_BUTTON* button = box ? box->find_button(code) : nullptr;
    // EXPECT instead of ASSERT, because a function that returns a value cannot use the latter; the
    // test below then leaves with 0.
    EXPECT_NE(button, nullptr) << "no button " << code;
    if (!button || !button->event_callback)
        return 0;
    return button->event_callback(button, button->user_data, button->callback_code);
}

TEST_F(PageBase, AForcedQuitAsksNothingAndSavesTheLinks)
{
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    // Both requests are set: the first asks for the end, the second takes away the question. Both
    // are cleared by the one call to monitor.
    APP_FRAMEWORK::set_request_quit(true);
    APP_FRAMEWORK::set_force_quit(true);
    EXPECT_EQ(page->monitor(), -1);
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
    EXPECT_EQ(app_service_counts.recent_links_saved, 1);
    EXPECT_EQ(app_service_counts.bookmark_links_saved, 1);
    EXPECT_EQ(frame_requests.quit, 0);
    EXPECT_EQ(frame_requests.force_quit, 0);
}

TEST_F(PageBase, OneDialogHookIsRegisteredWithoutReplacingTheOthers)
{
    // SetUp registered the quit hook; each library adds its own.
    set_page_dialog_hook(&PAGE_DIALOG_HOOKS::current_team_name, +[] { return "Boston Pilgrims"; });
    set_page_dialog_hook(&PAGE_DIALOG_HOOKS::disabled_list_days,
                         +[](int32_t, int32_t, bool* sixty) { return *sixty = false, 10; });
    const PAGE_DIALOG_HOOKS& hooks = page_dialog_hooks();
    EXPECT_EQ(hooks.quit_current_job, &count_quit_job);
    ASSERT_NE(hooks.current_team_name, nullptr);
    EXPECT_STREQ(hooks.current_team_name(), "Boston Pilgrims");
    ASSERT_NE(hooks.disabled_list_days, nullptr);
    EXPECT_EQ(hooks.open_achievement_dialog, nullptr);
    // Registering a hook again replaces that one alone; null removes it.
    set_page_dialog_hook<const char* (*)()>(&PAGE_DIALOG_HOOKS::current_team_name, nullptr);
    EXPECT_EQ(page_dialog_hooks().current_team_name, nullptr);
    EXPECT_EQ(page_dialog_hooks().quit_current_job, &count_quit_job);
    EXPECT_NE(page_dialog_hooks().disabled_list_days, nullptr);
}

TEST_F(PageBase, MonitorAsksInTheGamesOwnBoxesWithHelp)
{
    // The quit hook is SetUp's.
    set_page_dialog_hook(&PAGE_DIALOG_HOOKS::current_team_name, +[] { return "Boston Pilgrims"; });
    // Actions 138 and 141 bring their own wording: the "?" given as their question below does not
    // appear in the box.
    const char* waivers = "Do you want the player to be automatically removed from waivers if claimed?";
    using BUTTONS = std::vector<std::pair<std::string, int32_t>>;
    // A request is a plain function, run just before monitor, so a row's request cannot disturb
    // the rows before it.
    struct CASE {
        const char* name;
        void (*request)();
        SHOWN_PAGE_BOX expected;
    } cases[] = {
        {"quit", [] { APP_FRAMEWORK::set_request_quit(true); },
         {"Quit Program", "Are you sure you want to quit the program?",
          BUTTONS{{"Help", 20000005}, {"Yes", -106}, {"No", -105}}}},
        {"quit job", [] { frame_requests.quit_job = 1; },
         {"Quit", "Are you sure you want to quit as the manager of Boston Pilgrims?",
          BUTTONS{{"Help", 20000026}, {"Yes", -21}, {"No", -104}}}},
        {"question", [] { set_pending_person_action(2, 33, 60, 0), set_pending_question("Release him?"); },
         {"Question", "Release him?", BUTTONS{{"Help", 25000060}, {"OK", -16}, {"Cancel", -105}}}},
        {"waivers", [] { set_pending_person_action(2, 33, 138, 0), set_pending_question("?"); },
         {"Question", waivers, BUTTONS{{"Yes, pull back", -26}, {"NO", -25}}}},
        {"second waivers", [] { set_pending_person_action(2, 33, 141, 0), set_pending_question("?"); },
         {"Question", waivers, BUTTONS{{"Yes, pull back", -28}, {"NO", -27}}}},
        {"disabled list", [] { set_pending_person_action(2, 33, 149, 0), set_pending_question("?"); },
         {"Attention", "Please select the disabled list to which this player will be assigned:",
          BUTTONS{{"Cancel", -22}, {"15-Day DL", -17}, {"60-Day DL", -18}}}},
        // The notices' help topics have no page yet: a Help button would open
        // an empty help page.
        {"notice", [] { set_status_notice(1, "The draft has started.", 28, 0); },
         {"Attention!", "The draft has started.", BUTTONS{{"OK", -104}}}},
    };
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that a row for which no box opens is seen as empty, and not as the box of the
        // row before.
        page->message_box = nullptr;
        c.request();
        EXPECT_EQ(page->monitor(), 0);
        const SHOWN_PAGE_BOX shown = shown_box(page);
        EXPECT_EQ(shown.title, c.expected.title);
        EXPECT_EQ(shown.text, c.expected.text);
        // Both lists are sorted, as the place of a button in the box's slots is not part of what
        // is checked; the text and code of each pair are.
        auto sorted = [](BUTTONS buttons) {
            std::sort(buttons.begin(), buttons.end());
            return buttons;
        };
        EXPECT_EQ(sorted(shown.buttons), sorted(c.expected.buttons));
        EXPECT_EQ(wm_count_shown_popups(), 1) << "a popup of the page's area, not a blocking box";
        EXPECT_TRUE(BOX_RECORDER::boxes.empty());
        // The count of shown popups is expected to be 1 in each row, so the box has to go before
        // the next request.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], page->message_box, true);
        clear_frame_requests();
        status_notice.mode = 0;
        status_notice.page_code = 0;
    }
}

TEST_F(PageBase, TheBoxesButtonsReachThePage)
{
    // Goes the whole way for each row: a request, the box monitor opens for it, and the code its
    // button reports. Help answers 0 and so leaves the box open, while the other buttons ask for
    // its removal or, for quit job, a rebuild of the pages.
    struct CASE {
        const char* name;
        int32_t asked;      // the question's action; 0: the quit box, -1: quit job, -2: a notice
        int32_t pressed;
        int32_t result;     // the page's answer; 4 closes the box
        int32_t action;     // run; 0 none
        int32_t help_topic;
        int32_t quit_jobs;
    } cases[] = {
        {"quit: help", 0, 20000005, 0, 0, 20000005, 0},
        {"quit: no", 0, -105, 4, 0, 0, 0},
        {"quit job: yes", -1, -21, WM_RESULT_REBUILD_PAGES, 0, 0, 1},
        {"quit job: no", -1, -104, 4, 0, 0, 0},
        // A notice has no Help (its help has no page): the box above shows OK alone.
        {"notice: ok", -2, -104, 4, 0, 0, 0},
        {"question: ok", 60, -16, 4, 60, 0, 0},
        {"question: cancel", 60, -105, 4, 0, 0, 0},
        {"question: help", 60, 25000060, 0, 0, 25000060, 0},
        {"waivers: pull back", 138, -26, 4, 139, 0, 0},
        {"waivers: no", 138, -25, 4, 136, 0, 0},
        {"second waivers: pull back", 141, -28, 4, 142, 0, 0},
        {"second waivers: no", 141, -27, 4, 140, 0, 0},
        {"short disabled list", 149, -17, 4, 150, 0, 0},
        {"60-day disabled list", 149, -18, 4, 151, 0, 0},
        {"disabled list: cancel", 149, -22, 4, 0, 0, 0},
    };
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        app_service_counts = {};
        last_person_action = {};
        quit_jobs = 0;
        if (c.asked == 0)
            APP_FRAMEWORK::set_request_quit(true);
        else if (c.asked == -1)
            frame_requests.quit_job = 1;
        else if (c.asked == -2)
            set_status_notice(1, "Trade deadline", 5, 0);
        else
            set_pending_person_action(2, 33, c.asked, 0), set_pending_question("Sure?");
        // ASSERT, since a row whose request opened no box would press a button in the box of the
        // row before.
        ASSERT_EQ(page->monitor(), 0);
        status_notice.page_code = 0;  // the notice's page stays shut here
        EXPECT_EQ(press(page, c.pressed), c.result);
        EXPECT_EQ(last_person_action.action_id, c.action);
        EXPECT_EQ(app_service_counts.last_help_topic, c.help_topic);
        EXPECT_EQ(quit_jobs, c.quit_jobs);
        // Holds for all rows, because the one code that saves the links, -106, is not among them.
        EXPECT_EQ(app_service_counts.recent_links_saved, 0);
        // press calls the button's callback directly, so nobody acts on the result it returns; the
        // box has to be removed by hand.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], page->message_box, true);
    }
}

TEST_F(PageBase, TheQuitBoxComesBeforeAPendingQuestionAndItsYesEndsTheProgram)
{
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    APP_FRAMEWORK::set_request_quit(true);
    // Both requests wait at once. One call to monitor opens one box, so the question has to stay
    // pending until the next call.
    set_pending_person_action(1, 2, 120, 0);
    set_pending_question("Release him?");

    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(shown_box(page).title, "Quit Program");
    // Still 1 after the quit box, and 0 once its own box is open: the request is cleared when it
    // is taken up, not when it is made.
    EXPECT_EQ(frame_requests.question, 1);
    EXPECT_EQ(press(page, -105), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], page->message_box, true);

    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(shown_box(page).title, "Question");
    EXPECT_EQ(frame_requests.question, 0);
    EXPECT_EQ(press(page, -16), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(last_person_action.action_id, 120);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], page->message_box, true);

    APP_FRAMEWORK::set_request_quit(true);
    EXPECT_EQ(page->monitor(), 0);
    // Opening the box saves nothing yet; the links are written when Yes is pressed, so a user who
    // answers No leaves them untouched.
    EXPECT_EQ(app_service_counts.recent_links_saved, 0);
    EXPECT_EQ(press(page, -106), -1) << "Yes ends the program";
    EXPECT_EQ(app_service_counts.recent_links_saved, 1);
    EXPECT_EQ(app_service_counts.bookmark_links_saved, 1);
}

TEST_F(PageBase, TheSkipFlagSwallowsOneCallWithItsRequests)
{
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    // The flag costs one call but not the notice: it stays set and appears at the second call.
    // With no request left, the third call reaches the page's own monitor, so its count ends at 1
    // after three calls.
    frame_requests.skip = 1;
    set_status_notice(1, "The season is over.", 0, 0);
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(page->message_box, nullptr);
    EXPECT_EQ(wm_count_shown_popups(), 0);
    EXPECT_EQ(page->page_monitors, 0);
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(shown_box(page).title, "Attention!");
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(page->page_monitors, 1);
}

TEST_F(PageBase, ANoticeShowsNowAndOpensItsPageAtTheNextFrame)
{
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    set_status_notice(1, "The draft has started.", 28, 0);
    // The frame itself calls monitor here. It shows the box and clears the mode but leaves
    // page_code at 28, so page 5 is still the current one.
    WM_TEST_BENCH::frame();
    const SHOWN_PAGE_BOX shown = shown_box(page);
    EXPECT_EQ(shown.title, "Attention!");
    EXPECT_EQ(shown.text, "The draft has started.");
    EXPECT_EQ(status_notice.mode, 0);
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), 5);
    EXPECT_EQ(wm_count_shown_popups(), 1);

    // The second frame takes up the page code. The box belongs to the area and not to page 5, so
    // it outlives the switch.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(status_notice.page_code, 0);
    EXPECT_EQ(get_area_page_id(WM_AREA_CONTENT), 28);
    EXPECT_EQ(wm_count_shown_popups(), 1) << "the box stays over the draft page";
}

TEST_F(PageBase, PageRequestsAreDroppedWhereTheyWouldInterrupt)
{
    // opens and stays part three outcomes: the request is carried out and cleared, dropped and
    // cleared, or left alone. News over page 28 is dropped, so its code becomes 0 without a page;
    // 13 has no entry and remains 13.
    struct CASE {
        const char* name;
        int32_t shown;
        int32_t request;
        bool opens;
        bool stays;
    } cases[] = {
        {"news over the draft", 28, 6, false, false},
        {"news elsewhere", 5, 6, true, false},
        {"history over history", 11, 11, false, false},
        {"history elsewhere", 5, 11, true, false},
        {"a page without a request entry", 5, 13, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEST_PAGE* page = show(new TEST_PAGE(c.shown, 1));
        status_notice.page_code = c.request;
        EXPECT_EQ(page->monitor(), c.opens ? WM_RESULT_SWITCH : 0);
        EXPECT_EQ(status_notice.page_code, c.stays ? c.request : 0);
        EXPECT_EQ(pending().user_data != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(pending().stamp, uint32_t(c.request));
        }
        // Needed after the row whose request stays; it would otherwise be seen again when the next
        // page is shown.
        status_notice.page_code = 0;
    }
}

// A requested page opens with its constructor's arguments (read here from
// the stand-ins of the classes this program does not build), never as an
// empty link its page would refuse with an error box.
TEST_F(PageBase, EachPageRequestOpensItsPageWithItsArguments)
{
    auto* club = new TEAM("Wexford", "WEX", "Owls");
    auto* farm = new TEAM("Laval", "LAV", "Cubs");
    database->add_team(club);
    database->add_team(farm);
    farm->parent_team_id = club->team_id;
    // This global is not reset by the fixture, so the test keeps the old value and puts it back at
    // its end.
    const int32_t saved_team = current_team_id;
    current_team_id = club->team_id;
    const int32_t c = club->team_id;
    // For the team page a subject of 0 means the current team, and a parameter of 0 gives view 5.
    // The affiliate is asked for with parameter 6 but opens on view 5 as well: the view is kept
    // for the interface's own team.
    struct CASE {
        const char* name;
        int32_t request, parameter, subject;
        std::vector<int32_t> arguments;
    } cases[] = {
        {"the draft", DRAFT_PAGE_ID, 0, 0, {1}},
        {"the schedule of a league", EDIT_SCHEDULE_PAGE_ID, 7, 0, {7}},
        {"the league history", LEAGUE_HISTORY_PAGE_ID, 0, 0, {2}},
        {"the rule 5 draft", RULE5_DRAFT_PAGE_ID, 0, 0, {1}},
        {"a player", PLAYER_PAGE_ID, 0, 412, {412, 1}},
        {"the interface's team on a view", TEAM_PAGE_ID, 6, 0, {c, 6, 0}},
        {"a team without a view", TEAM_PAGE_ID, 0, c, {c, 5, 0}},
        {"an affiliate", TEAM_PAGE_ID, 6, farm->team_id, {farm->team_id, 5, 0}},
        {"the manager's news", MANAGER_NEWS_PAGE_ID, 0, 0, {1, 0, 0}},
        {"the manager's home", MANAGER_HOME_PAGE_ID, 0, 0, {1}},
        {"the manager's history", MANAGER_HISTORY_PAGE_ID, 0, 0, {3}},
    };
    for (const CASE& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_EQ(registered_page_class(each.request), nullptr) << "the case reads the stand-in's parameters";
        // A fresh page for each row, since some requests are dropped over certain pages and the
        // page asked for last must not be the one shown.
        TEST_PAGE* page = show(new TEST_PAGE(13, 1));
        status_notice.page_code = each.request;
        status_notice.page_parameter = each.parameter;
        frame_requests.request_subject = each.subject;
        EXPECT_EQ(page->monitor(), WM_RESULT_SWITCH);
        // dynamic_cast cannot start from a void pointer, so the slot's pointer is read as
        // WM_PAGE_BASE first and then narrowed.
        auto* opened = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(pending().user_data));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->page_id, each.request);
        PAGE_LINK link;
        ASSERT_TRUE(opened->write_to_page_link(&link));
        std::vector<int32_t> read;
        link.seek(0, false);
        // Reads until the link runs out instead of a fixed number of values, so an argument too
        // many fails the comparison too.
        for (int32_t value = 0; read_long(&link, &value);)
            read.push_back(value);
        EXPECT_EQ(read, each.arguments);
        EXPECT_TRUE(BOX_RECORDER::errors().empty());
        status_notice.page_code = status_notice.page_parameter = 0;
    }
    current_team_id = saved_team;
}

TEST_F(PageBase, AnAchievementShowsAndThenOpensTheManagerHistory)
{
    TEST_PAGE* page = show(new TEST_PAGE(5, 1));
    set_achievement_notice(3, "First pennant");
    EXPECT_EQ(page->monitor(), 0);
    // An achievement uses a blocking box, which the recorder catches, unlike the notice with its
    // popup. The page is requested through status_notice, so the same path as for other pages
    // opens it at the next call.
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "First pennant");
    EXPECT_EQ(frame_requests.achievement, 0);
    EXPECT_EQ(status_notice.page_code, 11);
    EXPECT_EQ(page->monitor(), WM_RESULT_SWITCH);
    EXPECT_EQ(pending().stamp, 11u);
}

// A dialog a page opens joins the popups in front of the page, in the
// page's area (the current one for a page of area -1): its layer, and its
// place moved by the area's corner when asked. A null one adds nothing.
TEST_F(PageBase, AScreenObjectJoinsThePopupsOfThePagesArea)
{
    TEST_PAGE* page = show(new TEST_PAGE(27, 1));
    WM_SCREEN_AREA* area = wm_areas[WM_AREA_CONTENT];
    const int16_t area_x = area->x, area_y = area->y;
    // The corner is moved to (0, 160) so that the two ways of placing differ: a popup at (10, 20)
    // goes to y 180 when relative and keeps 20 when not. Its x is 10 in both.
    area->move_to(0, 160);
    const int32_t before = wm_state.popups.count();
    page->add_screen_object(true, nullptr);
    EXPECT_EQ(wm_state.popups.count(), before);
    struct CASE {
        int32_t area_index;
        bool relative;
    } cases[] = {
        {WM_AREA_CONTENT, true},
        {WM_AREA_CONTENT, false},
        {-1, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.area_index) + (c.relative ? " relative" : " absolute"));
        // With -1 the page names no area and wm_current_area decides, which is why that is set
        // before the popup is added.
        page->area_index = c.area_index;
        wm_current_area = WM_AREA_CONTENT;
        auto* popup = new KIND_OBJECT(0);
        popup->move_to(10, 20);
        page->add_screen_object(c.relative, popup);
        EXPECT_TRUE(popup->is_in_popup_list());
        EXPECT_EQ(wm_state.popups.count(), before + 1);
        EXPECT_EQ(popup->x, c.relative ? 10 + area->x : 10);
        EXPECT_EQ(popup->y, c.relative ? 20 + area->y : 20);
        // A layer that is already negative is taken over; another one is turned into a negative,
        // so 0 gives -2 and 3 gives -5.
        EXPECT_EQ(popup->layer, area->layer < 0 ? area->layer : int16_t(-2 - area->layer));
        // Removed in each round, as the count is compared with the one taken before the loop.
        wm_remove_popup(area, popup, true);
    }
    page->area_index = WM_AREA_CONTENT;
    area->move_to(area_x, area_y);
}

TEST_F(PageBase, F1OpensThePageHelpUnlessAPopupIsShown)
{
    TEST_PAGE* page = show(new TEST_PAGE(27, 1));
    // Help can be asked for by key or by request, with -1 standing for no key. A shown popup
    // blocks the key, and the page's own monitor then runs as usual.
    struct CASE {
        const char* name;
        int32_t key;
        uint8_t requested;
        bool popup;
        bool help;
    } cases[] = {
        {"F1", VK_F1, 0, false, true},
        {"help button", -1, 1, false, true},
        {"F1 over a popup", VK_F1, 0, true, false},
        {"another key", VK_F1 + 1, 0, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        last_help_page_request = {};
        last_key = c.key;
        help_requested = c.requested;
        auto* popup = c.popup ? new KIND_OBJECT(0) : nullptr;
        if (popup)
            page->add_screen_object(false, popup);
        // Reset after the setup and right before the call, so the count below is that of one call.
        page->page_monitors = 0;
        EXPECT_EQ(page->monitor_with_help(55), 0);
        EXPECT_EQ(last_help_page_request.count, c.help ? 1 : 0);
        // Opening help ends the call early: the page's own monitor runs once or not at all.
        EXPECT_EQ(page->page_monitors, c.help ? 0 : 1);
        if (c.help) {
            EXPECT_EQ(last_help_page_request.mode, 2);
            EXPECT_EQ(last_help_page_request.topic, 27);
            EXPECT_EQ(last_help_page_request.value, 55);
            // Both triggers are used up, or the same key press would open help again at the next
            // frame.
            EXPECT_EQ(last_key, -1);
            EXPECT_EQ(help_requested, 0);
        }
        if (popup)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], popup, true);
    }
    // The rows without help leave their key in place, and the fixture does not clear it for the
    // next test.
    last_key = -1;
    help_requested = 0;
}

}  // namespace

namespace {

// Has its own suite name because it runs without the fixture, whose bench would create the areas;
// googletest does not let TEST and TEST_F share a suite.
TEST(PageFactoryWithoutAreas, APageNothingCanOwnIsNotBuilt)
{
    // Checked first, since areas left by another test would let the page be built and make the
    // rest meaningless.
    ASSERT_EQ(wm_area_count, 0);
    BOX_RECORDER boxes;
    PAGE_LINK link;
    link.page_id = 5;
    EXPECT_FALSE(link.create_page());
    // The id 5 is valid, so the error is about creating the page: with no area there is no pending
    // slot to hold it.
    EXPECT_EQ(BOX_RECORDER::errors(), std::vector<std::string>({"PAGE_LINK::create_page - unable to create page"}));
}

}  // namespace
