// The coach page on the content bench: the tabs by job and rights, the link
// and its damage, the header's controls, the picture menu's rules, and one
// table of commands with the model change or the page each leads to.

#include "pages/coach/coach_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The stealing slider's command code is the first preference code plus that preference's index, so
// the command's value is free to carry the slider's new setting.
constexpr int32_t STEALING_CODE = COACH_CODE_PREFERENCE_FIRST + int32_t(COACH_PREFERENCE_STEALING);

// Every test starts from one team, montreal, with the user as its manager, a scout and a general
// manager. A test sets up the model, opens a page and reads its controls, or sends a command
// straight to handle_page and checks the model, the popups or the page left in the content area's
// pending slot.
class CoachPage : public CONTENT_PAGE_BENCH {
protected:
    // The bench is set up first, because the people added here go into its database and its
    // montreal team.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_coach_pages();
        manager = add_manager("Kai", "Lund", montreal, 0, 0);
        // The page judges rights and keeps the shortlist by the active manager, so the tests
        // change this one object to change what the page allows.
        database->active_human_manager = manager;
        scout = add_staff("Vic", "Moreau", montreal, STAFF_JOB_SCOUT_1);
        general_manager = add_staff("Gus", "Hale", montreal, STAFF_JOB_GENERAL_MANAGER);
    }
    // Both registrations are taken back before the bench goes down: the class entry serves stored
    // links, the constructor entry serves create_page_from_arguments.
    void TearDown() override
    {
        register_page_class(COACH_PAGE_ID, nullptr);
        register_page_constructor(COACH_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
    // A coach whose id is his place in the list, as the page looks him up.
    COACH* add_staff(const char* first, const char* last, TEAM* team, uint8_t job)
    {
        // The count is read before the coach is added, so with two coaches in the list the new one
        // gets id 3. The role is the same for everyone here; the tests tell people apart by
        // occupation.
        COACH* coach = add_coach(database->coaches.count + 1, first, last, team, COACH_ROLE_SCOUT);
        coach->occupation = job;
        // A null team makes him a free agent, so the flag and the team agree from the start.
        coach->free_agent = team ? 0 : 1;
        return coach;
    }
    // One frame runs before the page is handed back, so the checks read a page the window manager
    // has already been through.
    COACH_PAGE* open(const COACH* coach, int32_t tab)
    {
        COACH_PAGE* page = show(new COACH_PAGE(coach->id, tab));
        WM_TEST_BENCH::frame();
        return page;
    }
    // The captions keep the order of the tab table, so a comparison checks the order of the tabs
    // as well as their presence.
    static std::vector<std::string> tab_captions(const COACH_PAGE* page)
    {
        std::vector<std::string> captions;
        for (const PANEL_TAB& tab : page->tab_table)
            captions.push_back(tab.caption);
        return captions;
    }
    // A missing menu, or one without a popup, gives an empty list. A disabled item gets " (off)"
    // after its text, so one comparison covers wording, order and state.
    static std::vector<std::string> items(const WM_MENU* menu)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i)
            if (const WM_BUTTON* item = menu->popup->get_item(i))
                texts.push_back(std::string(item->get_text()) + (item->enabled ? "" : " (off)"));
        return texts;
    }
    // Toolbar objects that are not buttons are passed over; the buttons keep their order on the
    // bar.
    static std::vector<std::string> toolbar(const COACH_PAGE* page)
    {
        std::vector<std::string> texts;
        for (const WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                texts.push_back(button->get_text());
        return texts;
    }
    // Only the content's direct children are searched, so a grid nested inside another widget is
    // not counted.
    static std::vector<WM_GRID*> grids_of(const COACH_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        const WM_OBJECT_LIST& children = page->frame->content->children;
        for (int32_t i = 0; i < children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(children.at(i)))
                grids.push_back(grid);
        return grids;
    }
    // The scout's list is given the pointer and no test deletes the task. The first task queued
    // has index 0, which is the value the task commands take.
    COACH_TASK* queue(int32_t player_id, int32_t days)
    {
        auto* task = new COACH_TASK;
        task->type = COACH_TASK_SCOUT_PLAYER;
        task->data = player_id;
        task->days_left = days;
        scout->task_list.add(task);
        return task;
    }
    // Tests that build a page without showing it call this in place of delete. It comes after the
    // page's fields have been read, since the pointer must not be used once the slot is cleared.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // Called before open, so that the page is built under the rights being tested.
    void commissioner(bool on) { manager->set_commissioner_mode(on); }

    HUMAN_MANAGER* manager = nullptr;
    COACH* scout = nullptr;
    COACH* general_manager = nullptr;
};

// The task list belongs to the scout and the scouting director, not to the general manager or the
// trainer, and the editor appears only in the two rows with commissioner mode on.
TEST_F(CoachPage, TabsFollowTheJobAndTheRights)
{
    struct CASE {
        uint8_t job;
        bool commissioner;
        std::vector<std::string> tabs;
    };
    const std::vector<CASE> cases = {
        {STAFF_JOB_SCOUT_1, false,
         {"Coach Profile & Ratings", "Scout Task List", "Strategy Preferences", "History", "DUZ Coach Page"}},
        {STAFF_JOB_SCOUTING_DIRECTOR, true,
         {"Coach Profile & Ratings", "Scout Task List", "Strategy Preferences", "History", "DUZ Coach Page", "Editor"}},
        {STAFF_JOB_GENERAL_MANAGER, true,
         {"Coach Profile & Ratings", "Strategy Preferences", "History", "DUZ Coach Page", "Editor"}},
        {STAFF_JOB_TRAINER, false, {"Coach Profile & Ratings", "Strategy Preferences", "History", "DUZ Coach Page"}},
    };
    for (const CASE& c : cases) {
        // The same man changes jobs from row to row, so only the job and the right can account for
        // a different set of tabs.
        general_manager->occupation = c.job;
        commissioner(c.commissioner);
        COACH_PAGE* page = open(general_manager, COACH_TAB_PROFILE);
        // The job is a uint8_t, which a stream would print as a character; the cast makes the
        // failure message show its number.
        EXPECT_EQ(tab_captions(page), c.tabs) << int(c.job) << " " << c.commissioner;
    }
}

TEST_F(CoachPage, AViewTheUserMayNotSeeFallsBackOnTheProfile)
{
    // The editor from a stored link, for a plain user; a task list of
    // someone who is no scout.
    EXPECT_EQ(open(general_manager, COACH_TAB_EDITOR)->tab_item_id, COACH_TAB_PROFILE);
    EXPECT_EQ(open(general_manager, COACH_TAB_SCOUT_TASKS)->tab_item_id, COACH_TAB_PROFILE);
    // The counterpart to the line before: the same tab stays open for a scout, so the fallback
    // comes from the coach's job and not from the tab itself.
    EXPECT_EQ(open(scout, COACH_TAB_SCOUT_TASKS)->tab_item_id, COACH_TAB_SCOUT_TASKS);
}

// The link holds two longs, the coach's id and then the tab. The test first makes a full round
// trip, then feeds the constructor links that are cut short or name an unknown tab.
TEST_F(CoachPage, TheLinkKeepsCoachAndTabAndSurvivesDamage)
{
    COACH_PAGE* page = open(scout, COACH_TAB_HISTORY);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // The link is rewound so that the constructor reads from the first value written.
    link.seek(0, false);
    const COACH_PAGE* again = new COACH_PAGE(&link);
    EXPECT_EQ(again->user_id, scout->id);
    EXPECT_EQ(again->tab_item_id, COACH_TAB_HISTORY);
    drop_pending();

    struct CASE {
        // The longs are written in this order, so leaving some out cuts the link at a chosen
        // place.
        std::vector<int32_t> longs;
        int32_t coach_id, tab;
        const char* box;
    };
    // An empty link leaves coach -1 and the profile, with a message about the user id. With the id
    // alone, the coach is kept and the message is about the tab. Tab 99 can be read but is no tab,
    // so it becomes the profile with no message at all.
    const std::vector<CASE> cases = {
        {{}, -1, COACH_TAB_PROFILE, "COACH_PAGE::COACH_PAGE - unable to read user id from page link"},
        {{scout->id}, scout->id, COACH_TAB_PROFILE,
         "COACH_PAGE::COACH_PAGE - unable to read tab item id from page link"},
        {{scout->id, 99}, scout->id, COACH_TAB_PROFILE, ""},
    };
    for (const CASE& c : cases) {
        PAGE_LINK damaged;
        for (int32_t value : c.longs)
            write_long(&damaged, value);
        damaged.seek(0, false);
        // The recorded boxes are emptied before each read, so the first box found afterwards
        // belongs to this row.
        boxes.boxes.clear();
        const COACH_PAGE* read = new COACH_PAGE(&damaged);
        EXPECT_EQ(read->user_id, c.coach_id);
        EXPECT_EQ(read->tab_item_id, c.tab);
        drop_pending();
        // No box at all compares equal to the empty text, which is how the last row demands
        // silence.
        EXPECT_EQ(boxes.boxes.empty() ? std::string() : boxes.boxes.front().text, c.box);
    }
    // A link of a coach no longer there is refused: its opener shows
    // another page.
    PAGE_LINK stale;
    // Coach ids are places in the list, so five past the count names nobody.
    write_long(&stale, database->coaches.count + 5);
    write_long(&stale, COACH_TAB_PROFILE);
    stale.seek(0, false);
    // The registered class is called as an opener would call it. It answers with null instead of a
    // page, so there is no pending page to drop here.
    EXPECT_EQ(registered_page_class(COACH_PAGE_ID)(&stale), nullptr);
}

// The scout is opened four times while his data, the league mode and the rights change step by
// step; each step keeps what the earlier ones set.
TEST_F(CoachPage, TheHeaderOffersWhatTheCoachHas)
{
    COACH_PAGE* page = open(scout, COACH_TAB_PROFILE);
    EXPECT_EQ(toolbar(page), (std::vector<std::string>{"ACTION", "PICTURE", "SHORTLIST"}));
    // Without the face kit nothing is drawn: a photo, the reload and the
    // cards remain.
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Import photo file", "Auto-reload picture", "Baseball Cards"}));

    // A former player adds a button between ACTION and PICTURE, and being on the shortlist turns
    // SHORTLIST into UNSHORTLIST.
    scout->former_player_id = 1;
    manager->add_shortlisted_coach(scout->id);
    page = open(scout, COACH_TAB_PROFILE);
    EXPECT_EQ(toolbar(page),
              (std::vector<std::string>{"ACTION", "VIEW FORMER PLAYER PROFILE", "PICTURE", "UNSHORTLIST"}));

    // In an online league a plain user imports nothing, and sees the cards
    // only of a coach with an imported photo.
    database->world->settings.online_league_mode = 1;
    page = open(scout, COACH_TAB_PROFILE);
    EXPECT_EQ(items(page->picture_menu), (std::vector<std::string>{"Baseball Cards (off)"}));
    // The league stays online, so it is the commissioner's right alone that brings back the
    // import, the reload and the enabled cards.
    commissioner(true);
    page = open(scout, COACH_TAB_PROFILE);
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Import photo file", "Auto-reload picture", "Baseball Cards"}));
}

// The rows share one scout and run in order, each starting from the state the one before left.
// Moving or inserting a row changes what the later ones must expect.
TEST_F(CoachPage, CommandsChangeTheModelOrOpenAPage)
{
    // Player 1 lands at index 0 and player 123 at index 1; the table below counts on both places.
    queue(1, 6);
    queue(123, 3);
    struct CASE {
        const char* why;
        int32_t code;
        int32_t value;
        bool commissioner;
        // Evaluated after the command has run; the lambdas capture by reference, so they see the
        // model as it is then.
        std::function<bool()> done;
    };
    // Making index 1 current leaves both tasks queued, so index 2 is just past the end and deletes
    // nothing. Deleting index 0 then leaves one task, and clearing the list leaves none. The
    // slider's -5 is refused to the plain user and stored for the commissioner, and the later -9
    // must leave that -5 standing.
    const std::vector<CASE> cases = {
        {"shortlist", COACH_CODE_SHORTLIST, 0, false, [&] { return manager->find_shortlisted_coach(scout->id); }},
        {"unshortlist", COACH_CODE_UNSHORTLIST, 0, false, [&] { return !manager->find_shortlisted_coach(scout->id); }},
        {"a queued task made current", COACH_CODE_MAKE_TASK_CURRENT, 1, false,
         [&] { return scout->current_task.data == 123 && scout->current_task.busy == 0 && scout->task_list.count == 2; }},
        {"a task past the list's end", COACH_CODE_DELETE_TASK, 2, false, [&] { return scout->task_list.count == 2; }},
        {"a queued task deleted", COACH_CODE_DELETE_TASK, 0, false, [&] { return scout->task_list.count == 1; }},
        {"the current task cleared", COACH_CODE_CLEAR_CURRENT_TASK, 0, false,
         [&] { return scout->current_task.data == 0; }},
        {"the list cleared", COACH_CODE_CLEAR_TASK_LIST, 0, false, [&] { return scout->task_list.count == 0; }},
        {"a plain user's slider stores nothing", STEALING_CODE, -5, false,
         [&] { return scout->stealing == 0; }},
        {"a commissioner's slider stores", STEALING_CODE, -5, true,
         [&] { return scout->stealing == -5; }},
        {"a slider past its range stores nothing", STEALING_CODE, -9, true,
         [&] { return scout->stealing == -5; }},
        {"a plain user's rating edit stores nothing", COACH_EDITOR_HEAL_ARMS, 0, false,
         [&] { return scout->heal_arms == 0; }},
    };
    for (const CASE& c : cases) {
        commissioner(c.commissioner);
        // Each row gets a fresh page, so none works on one that an earlier command has already
        // changed. Every code is sent with the task list open, the shortlist and slider codes
        // included, so handling them does not depend on the tab shown.
        COACH_PAGE* page = open(scout, COACH_TAB_SCOUT_TASKS);
        page->handle_page(nullptr, c.code, c.value);
        EXPECT_TRUE(c.done()) << c.why;
    }
}

// The move is refused at the moment it is applied, because a team chosen in the editor need not
// exist any more by then.
TEST_F(CoachPage, ARefusedMoveIsSaidAndChangesNothing)
{
    commissioner(true);
    COACH_PAGE* page = open(general_manager, COACH_TAB_EDITOR);
    // The test writes the editor's choice into the page directly instead of working its controls.
    // An id nine past the number of teams finds no team.
    page->editor_team_id = database->teams.count + 9;
    page->editor_job = STAFF_JOB_MANAGER;
    page->handle_page(nullptr, COACH_CODE_EDITOR_APPLY, 0);
    EXPECT_EQ(general_manager->team_id, montreal->team_id);
    // The refusal must be the topmost popup; anything else there makes the cast null and stops the
    // test before the text is read.
    const auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->text_box->get_text(), "The chosen team no longer exists. The coach was not moved.");
    // The box is taken down by hand so that it does not stay on the popup list; the cast only
    // undoes the const of the local pointer.
    wm_remove_popup(nullptr, const_cast<MESSAGE_BOX*>(box), true);
}

// Both ways of opening a page end in the content area's pending slot, where the new page waits
// without being shown.
TEST_F(CoachPage, ATabOrALinkOpensTheNextPage)
{
    COACH_PAGE* page = open(scout, COACH_TAB_PROFILE);
    // The clicked tab travels in the frame's selected_id and not in the command's value, which is
    // why the frame is passed as the sender and the value is 0.
    page->frame->selected_id = COACH_TAB_HISTORY;
    EXPECT_EQ(page->handle_page(page->frame, COACH_CODE_TAB, 0), WM_RESULT_SWITCH);
    // The slot's user_data does not say which page class it holds, so it is cast to the page base
    // first; the dynamic cast then proves that it is a coach page.
    const auto* next = dynamic_cast<const COACH_PAGE*>(
        static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->user_id, scout->id);
    EXPECT_EQ(next->tab_item_id, COACH_TAB_HISTORY);
    // The slot is emptied so that the second half can only find the page it creates itself.
    drop_pending();
    // The page's own constructor serves the links and the action menu.
    const int32_t arguments[] = {scout->id, COACH_TAB_SCOUT_TASKS};
    // The arguments stand in the same order as in a link, the coach's id and then the tab; the
    // last argument is their number.
    EXPECT_EQ(create_page_from_arguments(COACH_PAGE_ID, arguments, 2), PAGE_CREATED);
    next = dynamic_cast<const COACH_PAGE*>(
        static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->tab_item_id, COACH_TAB_SCOUT_TASKS);
    drop_pending();
}

// He is a scout, so he does have the task tab, but his team is not the user's. The view must then
// show the refusal in place of the list.
TEST_F(CoachPage, AnotherTeamsScoutShowsOnlyTheRefusal)
{
    TEAM* other = denver;
    COACH* stranger = add_staff("Al", "Novak", other, STAFF_JOB_SCOUT_1);
    auto* task = new COACH_TASK;
    // The task keeps its default fields; only its presence matters, so that a wrongly obeyed clear
    // would bring the count to 0.
    stranger->task_list.add(task);
    COACH_PAGE* page = open(stranger, COACH_TAB_SCOUT_TASKS);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(rows_of(grids[0]), (std::vector<std::string>{"You can only set a task list for coaches on your team!"}));
    // The button that clears the list is missing, because the view adds it only after the check on
    // the user's own team.
    EXPECT_EQ(toolbar(page), (std::vector<std::string>{"ACTION", "PICTURE", "SHORTLIST"}));
    // The command is sent although no button offers it, so the handler must check the team on its
    // own.
    page->handle_page(nullptr, COACH_CODE_CLEAR_TASK_LIST, 0);
    EXPECT_EQ(stranger->task_list.count, 1) << "a stale command cannot reach him";
}

// ---- Pictures: a face kit that draws nothing but counts its portraits.

int32_t portraits_drawn = 0;
// It answers with the file name it was given, as if that picture had been drawn, and ignores the
// rest. The count is kept outside the fixture because the hook is handed no fixture to write to.
KELM_STRING draw_portrait(PERSON*, const FOLDER*, const char* file_name, bool, bool)
{
    ++portraits_drawn;
    return KELM_STRING(file_name);
}

// To the plain bench this adds an active face kit, a folder for pictures, a face for the scout and
// a known number of beard styles. Hooks and style count are shared by the whole program, so
// TearDown puts them back.
class CoachPagePictures : public CoachPage {
protected:
    void SetUp() override
    {
        CoachPage::SetUp();
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_photo = &draw_portrait;
        set_face_generator_hooks(hooks);
        database->person_pictures_folder = new FOLDER(::testing::TempDir().c_str());
        scout->face = new PERSON_FACE(scout->id, 0);
        // The counter outlives a single test, so each one starts it again from zero.
        portraits_drawn = 0;
        // The old number is saved before it is overwritten. With four styles the tests can ask for
        // beard 2 whatever number was loaded.
        saved_styles = number_of_beard_styles;
        number_of_beard_styles = 4;
    }
    // This runs in reverse of SetUp: the base teardown comes last, since the database is still
    // needed to reach the folder.
    void TearDown() override
    {
        number_of_beard_styles = saved_styles;
        close_boxes();
        set_face_generator_hooks(FACE_GENERATOR_HOOKS{});
        delete database->person_pictures_folder;
        // Cleared after the delete, so that the bench's own teardown does not meet a dangling
        // pointer.
        database->person_pictures_folder = nullptr;
        CoachPage::TearDown();
    }
    // Looks only at the topmost popup; no popup, or one that is not a message box, gives the empty
    // text.
    static std::string shown_box_text()
    {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
        return box && box->text_box ? box->text_box->get_text() : "";
    }
    // Each pass removes the topmost box and looks again, so stacked boxes all go. The loop stops
    // at the first popup of another kind.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last()))
            wm_remove_popup(nullptr, box, true);
    }
    int16_t saved_styles = 0;
};

// The kit adds six entries to the three that remain without it. An imported photo then loses four
// of the nine: the same picture, the beard, the hair color and the facial type.
TEST_F(CoachPagePictures, TheFaceKitsEntriesComeWithIt)
{
    COACH_PAGE* page = open(scout, COACH_TAB_PROFILE);
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Same picture", "New fictional picture", "Import PhotoFit (FaceGen) file",
                                        "Import photo file", "Auto-reload picture", "Change beard",
                                        "Change hair color", "Set facial type", "Baseball Cards"}));
    // An imported photo has no face to draw again or change.
    scout->picture_source = PICTURE_SOURCE_PHOTO;
    page = open(scout, COACH_TAB_PROFILE);
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"New fictional picture", "Import PhotoFit (FaceGen) file", "Import photo file",
                                        "Auto-reload picture", "Baseball Cards"}));
}

TEST_F(CoachPagePictures, BeardRefusalsSayWhyAndChangeNothing)
{
    struct CASE {
        const char* why;
        bool world_beards, club_beards, with_club;
        const char* text;  // "" when the beard changes
    };
    // The first two rows each switch off one of the two permissions. In the third the club still
    // forbids beards, but the scout has left it, so only the world's option counts.
    const CASE cases[] = {
        {"beards off in the picture options", false, true, true,
         "Cannot change beard because beards are disabled in Game Setup/Picture Options"},
        {"his club allows none", true, false, true,
         "Cannot change beard because beards are not allowed for this team, see Team Colors dialog"},
        {"a coach without a club may", true, false, false, ""},
        {"both allow them", true, true, true, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->settings.beards_enabled = c.world_beards ? 1 : 0;
        montreal->beards_allowed = c.club_beards ? 1 : 0;
        scout->team_id = c.with_club ? montreal->team_id : 0;
        // A row that succeeds leaves beard 2 behind, so the face is reset before each one.
        scout->face->beard = 0;
        COACH_PAGE* page = open(scout, COACH_TAB_PROFILE);
        // Boxes and count are cleared after the page has opened, so what is checked below comes
        // from the command alone.
        close_boxes();
        portraits_drawn = 0;
        page->handle_page(nullptr, COACH_CODE_BEARD, 2);
        EXPECT_EQ(shown_box_text(), c.text);
        // An empty text stands for success: beard 2 and one portrait drawn. With a refusal the
        // beard stays 0 and nothing is drawn.
        EXPECT_EQ(scout->face->beard, c.text[0] == '\0' ? 2 : 0);
        EXPECT_EQ(portraits_drawn, c.text[0] == '\0' ? 1 : 0);
        close_boxes();
    }
}

// Only an imported photo would be lost for good, so only then does the command stop at a question;
// for the other two sources it draws at once.
TEST_F(CoachPagePictures, ANewFictionalPictureAsksOnlyOverAnImportedPhoto)
{
    for (const int32_t source : {0, PICTURE_SOURCE_GENERATED, PICTURE_SOURCE_PHOTO}) {
        SCOPED_TRACE(source);
        scout->picture_source = source;
        COACH_PAGE* page = open(scout, COACH_TAB_PROFILE);
        close_boxes();
        portraits_drawn = 0;
        const bool asks = source == PICTURE_SOURCE_PHOTO;
        // While the question is open the page stays as it is; without one the page is rebuilt to
        // show the new picture.
        EXPECT_EQ(page->handle_page(nullptr, COACH_CODE_NEW_PICTURE, 0),
                  asks ? WM_RESULT_NONE : WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(shown_box_text(), asks ? "Do you really want to overwrite the current picture?" : "");
        EXPECT_EQ(portraits_drawn, asks ? 0 : 1);
        if (asks) {
            // No is sent before Yes on the same page, so the count proves first that No draws
            // nothing and then that Yes draws exactly one portrait.
            EXPECT_EQ(page->handle_page(nullptr, COACH_CODE_NEW_PICTURE_NO, 0), WM_RESULT_REMOVE_POPUP);
            EXPECT_EQ(portraits_drawn, 0);
            EXPECT_EQ(page->handle_page(nullptr, COACH_CODE_NEW_PICTURE_YES, 0), WM_RESULT_REMOVE_POPUP);
            EXPECT_EQ(portraits_drawn, 1);
        }
        close_boxes();
    }
}

// The menu no longer offers these entries, but a command from a menu opened earlier can still
// arrive, so the handler has to refuse it too.
TEST_F(CoachPagePictures, AnOnlineLeaguesPlainUserCannotImportEvenByAStaleCommand)
{
    database->world->settings.online_league_mode = 1;
    scout->picture_source = PICTURE_SOURCE_PHOTO;
    COACH_PAGE* page = open(scout, COACH_TAB_PROFILE);
    page->handle_page(nullptr, COACH_CODE_IMPORT_PHOTO, 0);
    // The chooser would be the first step of an import; its absence shows that the command stopped
    // before it.
    EXPECT_EQ(page->photo_chooser, nullptr);
    page->handle_page(nullptr, COACH_CODE_RELOAD_PICTURE, 0);
    EXPECT_EQ(scout->picture_source, PICTURE_SOURCE_PHOTO) << "the photo stays his";
}

}  // namespace
