// The player page on the skinned bench: its link, the tab menus that fit
// the player and the user, the browse buttons, the title, the toolbar, the
// news and report views and the commands the page carries out.

#include "pages/player/player_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "model/player/stat_records.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/bb_cards_dialog.h"
#include "pages/manager/manager_news_page.h"
#include "pages/manager/manager_player_search_page.h"
#include "pages/player/player_contract_page.h"
#include "pages/player/player_tab_menus.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "pictures/face_render.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/help/help_page.h"
#include "ui/wm/page_manager.h"
#include "platform/sys/input.h"
#include "ui/framework/panel_frame.h"
#include "ui/html/browser.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// A link whose device refuses every byte after the first n.
class SHORT_LINK : public PAGE_LINK {
public:
    // The allowance is given in bytes for the whole life of the link, and it is spent write by
    // write, so a test picks the exact field at which the device gives up.
    explicit SHORT_LINK(int32_t room_bytes) : room(room_bytes) {}
    // A write that does not fit is refused as a whole with 0, with nothing stored and the room
    // unchanged. With room 9 the two 4-byte ids leave 1, the flag byte takes that one, and the
    // 4-byte section is refused because 4 > 1. A write that exactly fills the room still goes
    // through.
    int32_t write(const void* buffer, int32_t n) override
    {
        if (n > room)
            return 0;
        room -= n;
        return PAGE_LINK::write(buffer, n);
    }
    // Bytes the link will still take; it only goes down, and by the size of each write let
    // through.
    int32_t room;
};

// The common ground of these tests: a major league (id 1) and a triple-A league (id 2) in the same
// 2013 season, a batter of the major club, a pitcher of its farm club, and a manager who runs the
// major club. The browse list, the shown scout and the statistics choices live outside the page,
// so the fixture sets them aside and puts them back; a test may change them without carrying its
// choices into the next one.
class PlayerPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base goes first: the clubs used below come from it, and this class only changes
        // them.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // Only the pointers are kept, in list order. The list must be empty before a test starts,
        // since a leftover list that holds the shown player would add browse buttons to his
        // header.
        for (int32_t i = 0; i < player_list_state().shown_players.count; ++i)
            saved_browse.add(player_list_state().shown_players.get(i));
        player_list_state().shown_players.remove_all();
        saved_scout = shown_scout;
        saved_selections = panel_selections;
        // League 1 must already exist; it is changed in place, not created, and its season year is
        // what the year labels of the tab menu are checked against.
        league = database->get_league(1);
        league->league_level = 1;
        league->season_year = 2013;
        current_league_id = 1;
        // A triple-A club of the Montreal organisation.
        denver->parent_team_id = montreal->team_id;
        // The club moves to league 2 before that league exists; the league is added to the world a
        // few lines on, and before any page is opened.
        denver->league_id = 2;
        // The new league goes into the world's list and is not deleted by this fixture. Its name
        // and level 2 are what the sub title shows as "Eastern League (AAA)".
        auto* minors = new LEAGUE();
        minors->league_id = 2;
        minors->name.set("Eastern League");
        minors->league_level = 2;
        minors->season_year = 2013;
        database->world->leagues.add(minors);
        // Players whose ids are their places in the list.
        batter = add_player(7, "Carl", "Banks", montreal, 6);
        // Club and organisation are separate fields. The batter has the same club for both, while
        // the pitcher plays for the farm club and belongs to the major club's organisation, so the
        // manager of the major club counts as running him too.
        batter->organization_id = montreal->team_id;
        batter->uniform_number = 12;
        // The sub title reads this 2 as "Bats: Left", and the pitcher's throwing hand 1 below as
        // "Throws: Right".
        batter->bats = 2;
        batter->age = 27;
        pitcher = add_player(8, "Roy", "Hale", denver, 1);
        pitcher->organization_id = montreal->team_id;
        // Role 11 is shown as "SP"; roles 12 and 13 are the relievers in the editor seed test.
        pitcher->role = 11;
        pitcher->throws = 1;
        pitcher->age = 24;
        manager = add_manager("Gil", "Hart", montreal, 0, 0);
        // The pages take the user's rights from the active manager, so changing this object later
        // changes what an already open page allows.
        database->active_human_manager = manager;
        // Tests that follow a switch expect the window manager to build a new player page by
        // itself, which needs the page kind registered.
        register_player_pages();
    }
    void TearDown() override
    {
        // The shared state is put back before the base tears its world down. The list is emptied
        // first, otherwise the saved entries would be appended to the players of this test.
        player_list_state().shown_players.remove_all();
        for (int32_t i = 0; i < saved_browse.count; ++i)
            player_list_state().shown_players.add(saved_browse.get(i));
        saved_browse.remove_all();
        shown_scout = saved_scout;
        panel_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Builds the page and shows it, so its frame, menus and panels can be examined. The content
    // area holds one page at a time: the next call replaces the page returned here, and tests must
    // go on with the new pointer.
    PLAYER_PAGE* open(int32_t player_id, int32_t tab) { return show(new PLAYER_PAGE(player_id, tab)); }
    // Lists the texts of the buttons among the objects in their order and passes over everything
    // else. Menus are buttons too, so "ACTION" and "SET POSITION TO..." turn up here along with
    // the plain ones.
    static std::vector<std::string> captions(const std::vector<WM_SCREEN_OBJECT*>& objects)
    {
        std::vector<std::string> texts;
        for (const WM_SCREEN_OBJECT* object : objects)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                texts.push_back(button->get_text());
        return texts;
    }
    // Gives the item texts of a menu, or an empty list for a null menu or one without a popup, so
    // a missing menu shows up as a failed comparison and not as a crash.
    static std::vector<std::string> items(const WM_MENU* menu)
    {
        std::vector<std::string> texts;
        // Empty places are skipped and do not end the search, because items need not follow each
        // other without gaps. An item at place 40 or beyond would not be seen.
        for (int32_t i = 0; menu && menu->popup && i < 40; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                texts.push_back(item->get_text());
        return texts;
    }
    // Finds the first menu whose text begins with the prefix, or null. A prefix is enough because
    // some captions carry a changing part, such as the scout's name after "Scouted by: ".
    static const WM_MENU* menu_named(const std::vector<WM_SCREEN_OBJECT*>& objects, const std::string& prefix)
    {
        for (const WM_SCREEN_OBJECT* object : objects)
            if (const auto* menu = dynamic_cast<const WM_MENU*>(object))
                if (std::string(menu->get_text()).rfind(prefix, 0) == 0)
                    return menu;
        return nullptr;
    }
    // Works on the active manager at once. Commands of an open page obey the new rights
    // immediately, but its menus were built with the old ones, so a test that looks at menus must
    // open the page again.
    void commissioner(bool on) { manager->set_commissioner_mode(on); }
    // A scout of the club (none: without a club), found by his id.
    COACH* add_scout(const TEAM* team)
    {
        auto* coach = new COACH();
        // The coach is handed to the database before his name and club are filled in. Tests build
        // their command codes from his id, which no line here sets.
        database->set_coach(coach);
        // Every scout with a club is called Walt Reyes, so a message text cannot tell two of them
        // apart; tests with more than one compare ids.
        name(coach, "Walt", team ? "Reyes" : "Loner");
        coach->position = COACH_ROLE_SCOUT;
        if (team) {
            coach->team_id = team->team_id;
            coach->league_id = team->league_id;
            coach->organization_id = team->team_id;
        }
        return coach;
    }

    // League 1, the major league of the batter's club.
    LEAGUE* league = nullptr;
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;
    // The same object as the database's active manager; he runs the batter's club unless a test
    // moves him.
    HUMAN_MANAGER* manager = nullptr;
    PTRARRAY saved_browse;
    // -1 is also the value that stands for the scouting agency, as the scouting menu test shows.
    int32_t saved_scout = -1;
    // A copy of the whole structure, so a choice added to it later is saved and restored without a
    // change here.
    PANEL_SELECTIONS saved_selections;
};

// ---- The link ------------------------------------------------------------------

TEST_F(PlayerPage, ALinkRoundTripsItsThirteenBytes)
{
    // Needed for the edit flag to survive: a page read from a link drops it when the user has no
    // commissioner's rights, and the comparison with 1 below would fail.
    commissioner(true);
    auto* first = new PLAYER_PAGE(batter->id, PLAYER_TAB_HISTORY);
    // Both values differ from the defaults of 0, so a field that was not written or not read back
    // would be noticed.
    first->history_edit_flag = 1;
    first->history_section = 3;
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));  // the next page takes its place
    // Four bytes each for player, tab and section plus one for the flag: 4 + 4 + 1 + 4 = 13. Links
    // already stored have this layout, so a field made wider would shift everything after it.
    EXPECT_EQ(link.size(), 13);  // the edit flag is one byte
    // Writing leaves the position at the end; without going back to the start the second page
    // would find nothing to read.
    link.seek(0, false);
    auto* second = new PLAYER_PAGE(&link);
    EXPECT_EQ(second->player_id, batter->id);
    EXPECT_EQ(second->tab_item_id, PLAYER_TAB_HISTORY);
    EXPECT_EQ(second->tab_id, PLAYER_TAB_HISTORY);
    EXPECT_EQ(second->history_edit_flag, 1);
    EXPECT_EQ(second->history_section, 3);
    EXPECT_TRUE(boxes.errors().empty());
}

// Feeds the link constructor byte strings cut at different fields. A field that was read in full
// is kept, the first one that cannot be read and those after it stay at their defaults: player -1,
// tab 1, flag 0, section 0.
TEST_F(PlayerPage, ADamagedLinkGivesABoxAndKeepsTheDefaults)
{
    // One damaged link, with the text of the box it must cause and the four fields the page must
    // hold afterwards.
    struct CASE {
        const char* why;
        std::vector<uint8_t> bytes;
        const char* box;  // "" none
        int32_t player, tab;
        uint8_t flag;
        int32_t section;
    };
    // The numbers lie in the link with the low byte first, so the id 7 is the bytes 7, 0, 0, 0.
    // One byte is enough only while the id stays below 256.
    const uint8_t id = uint8_t(batter->id);
    // In the second row the first four bytes give player 7, and the single byte left is too short
    // for a tab, so the tab stays 1 and a box appears. A missing flag reports the same text as a
    // missing tab, a missing section reports nothing. View 27 becomes 1 without a box, and the
    // section 9 of that row ends as 0. In the last row the flag is dropped but the section 2 is
    // kept.
    const CASE cases[] = {
        {"empty", {}, "PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link", -1, 1, 0, 0},
        {"five bytes: the id and a cut tab", {id, 0, 0, 0, 4}, "PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link",
         id, 1, 0, 0},
        {"without the flag", {id, 0, 0, 0, 4, 0, 0, 0}, "PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link",
         id, 1, 0, 0},
        {"without the section", {id, 0, 0, 0, 4, 0, 0, 0, 0}, "", id, 4, 0, 0},
        {"a view the page does not have", {id, 0, 0, 0, 27, 0, 0, 0, 0, 9, 0, 0, 0}, "", id, 1, 0, 0},
        {"the edit flag without the commissioner's rights", {id, 0, 0, 0, 23, 0, 0, 0, 1, 2, 0, 0, 0}, "", id, 23,
         0, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The boxes are collected across the whole test, so they are cleared to count the errors
        // of this row alone.
        boxes.boxes.clear();
        PAGE_LINK link;
        // An empty vector may have a null data pointer, so the row without bytes leaves the link
        // untouched.
        if (!c.bytes.empty())
            link.write(c.bytes.data(), int32_t(c.bytes.size()));
        link.seek(0, false);
        auto* page = new PLAYER_PAGE(&link);
        const std::vector<std::string> errors = boxes.errors();
        if (c.box[0] == '\0') {
            EXPECT_TRUE(errors.empty());
        } else {
            // This one stops the test on failure, since the next line reads the first error and
            // needs it to exist.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.box);
        }
        EXPECT_EQ(page->player_id, c.player);
        EXPECT_EQ(page->tab_item_id, c.tab);
        EXPECT_EQ(page->history_edit_flag, c.flag);
        EXPECT_EQ(page->history_section, c.section);
    }
    // The page of a link that named nobody shows nothing at all.
    PAGE_LINK empty;
    // The player stays -1 after the failed read, and such a page is shown without a frame. Code
    // that works on a shown page therefore has to expect a null frame.
    PLAYER_PAGE* shown = show(new PLAYER_PAGE(&empty));
    EXPECT_EQ(shown->frame, nullptr);
}

TEST_F(PlayerPage, TheEditorOfAStoredLinkOpensTheProfileWithoutRights)
{
    PAGE_LINK link;
    // The order is that of the page's own writing: player, tab, flag, section. The cast gives both
    // values of the list one type, which the loop needs.
    for (int32_t value : {batter->id, int32_t(PLAYER_TAB_EDITOR)})
        write_long(&link, value);
    write_char(&link, uint8_t(0));
    write_long(&link, 0);
    link.seek(0, false);
    PLAYER_PAGE* page = show(new PLAYER_PAGE(&link));
    ASSERT_NE(page->frame, nullptr);
    // The tab is corrected in three places that must agree: the two fields of the page and the tab
    // marked in the frame. If only the fields changed, the menu would mark an editor tab the user
    // does not have.
    EXPECT_EQ(page->tab_item_id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(page->tab_id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(page->frame->selected_id, PLAYER_TAB_PROFILE);
    PAGE_LINK stored;
    // Writing the page again shows that the corrected tab is what gets stored, so going back to
    // this page later does not ask for the editor again.
    ASSERT_TRUE(page->write_to_page_link(&stored));
    stored.seek(0, false);
    int32_t player = 0, tab = 0;
    ASSERT_TRUE(read_long(&stored, &player) && read_long(&stored, &tab));
    EXPECT_EQ(tab, PLAYER_TAB_PROFILE);
}

TEST_F(PlayerPage, AFailedWriteIsReportedNotTakenAsSaved)
{
    auto* page = new PLAYER_PAGE(batter->id, PLAYER_TAB_PROFILE);
    // The rooms end right before a field: 4 lets only the player through, 8 the tab as well, 9 the
    // flag as well. Each time the next write is refused, and the page must answer false whichever
    // field was lost.
    for (int32_t room : {4, 8, 9}) {
        SCOPED_TRACE(room);
        boxes.boxes.clear();
        SHORT_LINK link(room);
        EXPECT_FALSE(page->write_to_page_link(&link));
        EXPECT_EQ(boxes.errors().size(), room < 9 ? 1u : 0u);  // the section's loss has no box of its own
    }
    // Exactly the 13 bytes a page needs, so this is the smallest room that succeeds; at the last
    // field 4 bytes are wanted and 4 are left.
    SHORT_LINK whole(13);
    EXPECT_TRUE(page->write_to_page_link(&whole));
}

// The editor's working lines: a season's at-bats, fewer against a reliever,
// and the starter's seed for an id that names nobody.
TEST_F(PlayerPage, TheEditorSeedsFollowTheRoleOfAPlayerWhoExists)
{
    // Player 8 is the fixture's pitcher, whose role decides: 11 gives 900 at-bats against, 12 and
    // 13 give 300. The ids 0, 999 and -4 find nobody, and the page must fall back to 900 without
    // reading a role from a missing player.
    const struct {
        int32_t player;
        uint8_t role;
        int32_t at_bats_against;
    } cases[] = {{8, 11, 900}, {8, 12, 300}, {8, 13, 300}, {0, 0, 900}, {999, 0, 900}, {-4, 0, 900}};
    for (const auto& c : cases) {
        // The role is set before the page is built because the constructor works out the seeds; a
        // later change would not reach them.
        pitcher->role = c.role;
        auto* page = new PLAYER_PAGE(c.player, PLAYER_TAB_PROFILE);
        // The batting seed of 550 does not depend on the player or his role, so it is the same in
        // every row.
        EXPECT_EQ(page->editor_batting.pa, 550);
        EXPECT_EQ(page->editor_batting.ab, 550);
        EXPECT_EQ(page->editor_pitching.ab, c.at_bats_against) << c.player << " role " << int(c.role);
    }
}

// ---- The tab menus -------------------------------------------------------------

TEST_F(PlayerPage, TheMenuFitsTheUserAndThePlayersRealLifeLines)
{
    // The plain menu has 25 rows, the commissioner's rights add 1, and real-life lines add 7: 25 +
    // 1 + 7 = 33 with both.
    const struct {
        bool commissioner, real_life;
        int32_t rows;
    } cases[] = {{false, false, 25}, {true, false, 26}, {false, true, 32}, {true, true, 33}};
    // The order of the rows matters. The real-life line is added to the batter in the third one
    // and stays with him, so the rows without it have to come before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.commissioner) + std::to_string(c.real_life));
        commissioner(c.commissioner);
        // The player owns the line once it is his.
        if (c.real_life && batter->real_fielding_lines.count == 0)
            batter->real_fielding_lines.add(new BASIC_FIELDING_STATS);
        // The builder of the menu is asked on its own first, then the page, so a wrong count tells
        // whether the builder or the page that uses it is at fault.
        EXPECT_EQ(int32_t(player_page_tabs(*batter, c.commissioner).size()), c.rows);
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->tab_count, c.rows);
    }
    // The year labels follow his league's season; the real-life main tab
    // opens the pitching lines of a pitcher.
    pitcher->neutralized_pitching_lines.add(new BASIC_PITCHING_STATS);
    // The pitcher has a neutralized pitching line and nothing else of the kind, and that one is
    // enough to bring the real-life tabs into his menu.
    const std::vector<PANEL_TAB> tabs = player_page_tabs(*pitcher, false);
    bool found_real = false, found_year = false;
    for (const PANEL_TAB& tab : tabs) {
        if (std::string(tab.caption) == "Real Life Stats") {
            found_real = true;
            EXPECT_EQ(tab.id, PLAYER_TAB_REAL_PITCHING);
        }
        // Once found it stays true; a plain assignment would keep only the answer for the last
        // tab.
        found_year = found_year || std::string(tab.caption) == "2013 Batting Splits";
    }
    EXPECT_TRUE(found_real);
    EXPECT_TRUE(found_year);
    // The batter still has the real-life fielding line from the loop above, so the same caption
    // appears for him and must lead to the batting lines.
    for (const PANEL_TAB& tab : player_page_tabs(*batter, false)) {
        if (std::string(tab.caption) == "Real Life Stats") {
            EXPECT_EQ(tab.id, PLAYER_TAB_REAL_BATTING);
        }
    }
}

TEST_F(PlayerPage, ARealLifeViewWithoutLinesIsStillBuilt)
{
    // The batter of a fresh fixture has no real-life lines, so his menu has the plain 25 rows and
    // none for this view. The page must still be built and keep the tab it was asked for, as a
    // stored link may name it.
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_REAL_BATTING);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->frame->tab_count, 25);
    EXPECT_EQ(page->frame->selected_id, PLAYER_TAB_REAL_BATTING);
    EXPECT_EQ(page->tab_item_id, PLAYER_TAB_REAL_BATTING);
}

// ---- Browsing, title, toolbar ------------------------------------------------

TEST_F(PlayerPage, BrowseButtonsNameTheOtherPlayersOfTheList)
{
    PLAYER* third = add_player(9, "Abe", "Cole", montreal, 3);
    // A browse list, the player shown out of it, and the button texts expected in the header.
    struct CASE {
        const char* why;
        std::vector<PLAYER*> list;
        PLAYER* shown;
        std::vector<std::string> buttons;  // next first
    };
    // The steps go round in a circle. With Banks, Hale, Cole and Cole shown at place 2, the next
    // is place 3, which wraps to 0, Banks, and the previous is place 1, Hale. For Banks at place 0
    // the previous wraps to place 2, Cole. A list of one, or one without the shown player, gives
    // no buttons.
    const CASE cases[] = {
        {"one entry", {batter}, batter, {}},
        {"two entries: both name the other", {batter, pitcher}, batter, {"R. Hale >>", "<< R. Hale"}},
        {"the last entry's next is the first", {batter, pitcher, third}, third, {"C. Banks >>", "<< R. Hale"}},
        {"the first entry's previous is the last", {batter, pitcher, third}, batter, {"R. Hale >>", "<< A. Cole"}},
        {"not in the list", {pitcher, third}, batter, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        player_list_state().shown_players.remove_all();
        for (PLAYER* p : c.list)
            player_list_state().shown_players.add(p);
        PLAYER_PAGE* page = open(c.shown->id, PLAYER_TAB_NEWS);
        std::vector<std::string> shown;
        // The header can hold other buttons as well, so those with arrows are picked out and
        // compared in the order they were added.
        for (const std::string& text : captions(page->frame->header_objects))
            if (text.find(">>") != std::string::npos || text.find("<<") != std::string::npos)
                shown.push_back(text);
        EXPECT_EQ(shown, c.buttons);
    }
    // The next button shows that player on the same page; without him in
    // the list there is nothing to step through.
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    // The list still holds the pitcher and the third player from the last row. The batter is not
    // among them, so there is no place to step from and the page must stay on him.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_NEXT_PLAYER, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->player_id, batter->id);
    player_list_state().shown_players.remove_all();
    player_list_state().shown_players.add(batter);
    player_list_state().shown_players.add(pitcher);
    page = open(batter->id, PLAYER_TAB_PROFILE);
    // Stepping keeps the same page object and changes its player, hence a rebuild and not a
    // switch; the pointer stays good, unlike after a tab click.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_NEXT_PLAYER, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->player_id, pitcher->id);
    EXPECT_EQ(page->browse_index, 1);
    // The shared picture was for the player shown before. Its id must go back to -1, or the new
    // player's page could show the old face.
    EXPECT_EQ(player_picture_player_id, -1);
}

TEST_F(PlayerPage, BrowseButtonsShowALongNameWhole)
{
    // A name the narrow button cannot hold widens it; one too long for any
    // button of the header ends in "..." and keeps its arrows.
    struct CASE {
        const char* why;
        const char* last;
        bool elided;
    };
    // The three names go from one that fits the narrow button, over one that needs a wider button,
    // to one that no button of the header can hold.
    const CASE cases[] = {
        {"a short name", "Ott", false},
        {"a name a little wider than the narrow button", "Talington", false},
        {"a name for no button", "Wolfeschlegelsteinhausenbergerdorff", true},
    };
    // Each row adds a new player, and his id must be his place in the player list, so the ids go
    // on from 9.
    int32_t id = 9;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        PLAYER* other = add_player(id++, "Dan", c.last, montreal, 3);
        player_list_state().shown_players.remove_all();
        player_list_state().shown_players.add(batter);
        player_list_state().shown_players.add(other);
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_NEWS);
        std::vector<std::string> shown;
        for (const std::string& text : captions(page->frame->header_objects))
            if (text.find(">>") != std::string::npos || text.find("<<") != std::string::npos)
                shown.push_back(text);
        // Both buttons must be there before they are read by index below.
        ASSERT_EQ(shown.size(), 2u);
        const std::string name = std::string("D. ") + c.last;
        if (c.elided) {
            // How many letters remain depends on the width of the font, so only the start of the
            // name and the dots are checked. The next button ends in "... >>", the previous one
            // begins with "<<" and ends in the dots.
            EXPECT_EQ(shown[0].rfind("D. Wolf", 0), 0u) << shown[0];
            EXPECT_NE(shown[0].find("... >>"), std::string::npos) << shown[0];
            EXPECT_EQ(shown[1].rfind("<< D. Wolf", 0), 0u) << shown[1];
            EXPECT_EQ(shown[1].substr(shown[1].size() - 3), "...") << shown[1];
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{name + " >>", "<< " + name}));
        }
        wm_redraw_all();
        // Looks at what was really drawn: a record of text cut at an edge is an error only when it
        // contains "D. ", the start of the other player's name. Other cut texts on the page are
        // not the matter of this test.
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            EXPECT_TRUE(record.kind != WM_RECORD_CUT || record.text.find("D. ") == std::string::npos)
                << record.line();
    }
}

TEST_F(PlayerPage, TheSubTitleNamesPositionClubHandAgeAndSalary)
{
    pitcher->height = 188;
    pitcher->weight = 200;
    // One state of the pitcher, with the text his sub title must begin with and the text it must
    // end with; an empty tail means no salary may appear.
    struct CASE {
        const char* why;
        uint8_t role;
        uint8_t financials;
        int32_t salary;
        std::string start, tail;
    };
    // The salary needs both a contract with money in it and a league with financials. The third
    // row has the 500000 but no financials and shows nothing, the fourth has both and ends in
    // "$500,000". Role 0 is written as a dash.
    const CASE cases[] = {
        {"a starter of the triple-A club", 11, 0, 0, "SP | Denver Peaks - Eastern League (AAA) | Throws: Right | Age 24 | ",
         ""},
        {"no role", 0, 0, 0, "- | Denver Peaks", ""},
        {"a salary without financials", 11, 0, 500000, "SP | ", ""},
        {"a salary with financials", 11, 1, 500000, "SP | ", " | Salary: $500,000"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        pitcher->role = c.role;
        // The rule is set on league 2, the league of the pitcher's club; setting it on the major
        // league would not be a test of his own league's rule.
        database->get_league(2)->rules_financials = c.financials;
        // A contract of one year, standing in year 0, makes salary[0] the pay of the current
        // season. Without a salary the years go back to 0, so the row before leaves no contract
        // behind.
        pitcher->contract.years = c.salary > 0 ? 1 : 0;
        pitcher->contract.is_major = 1;
        pitcher->contract.current_year = 0;
        pitcher->contract.salary[0] = c.salary;
        PLAYER_PAGE* page = open(pitcher->id, PLAYER_TAB_PROFILE);
        const std::string sub = page->get_sub_title();
        EXPECT_EQ(sub.rfind(c.start, 0), 0u) << sub;
        if (!c.tail.empty()) {
            EXPECT_EQ(sub.substr(sub.size() - c.tail.size()), c.tail) << sub;
        } else {
            EXPECT_EQ(sub.find("Salary"), std::string::npos) << sub;
        }
        // He was given no uniform number, and the title shows that as "#0" and does not leave it
        // out.
        EXPECT_STREQ(page->get_main_title(), "Roy Hale  #0");
    }
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    // The literal is split after the escape because a hex escape takes every hex digit that
    // follows, and the "a" of "al" is one. Joined, it would be read as a single larger value. The
    // text holds the accented letter as one byte.
    EXPECT_EQ(std::string(page->get_sub_title()).rfind("SS | Montr\xE9" "al Lynx | Bats: Left | Age 27 | ", 0), 0u)
        << page->get_sub_title();
}

// A player without a club has no club colours: the top bar writes his name
// in the skin's colours, with his picture or without (colour 0 on 0 hid it).
TEST_F(PlayerPage, APlayerWithoutAClubKeepsHisNameInTheTopBar)
{
    // The titles and colours are read from the top bar's page, which is not the one returned by
    // open().
    ASSERT_NE(upper_area_page, nullptr);
    // The id continues the player list, so he too is found at his place. The null team leaves him
    // without a club and so without colours to take.
    PLAYER* free_agent = add_player(int32_t(database->players.count) + 1, "Ned", "Loose", nullptr, 3);
    free_agent->free_agent = 1;
    for (const bool with_picture : {false, true}) {
        SCOPED_TRACE(with_picture ? "with his picture" : "without a picture");
        if (with_picture) {
            // Shown as loaded: the page keeps a picture of the player it shows.
            player_picture_image().set_size(8, 8);
            // Image and id go together: the id says whose picture the image is. Set to his, the
            // page treats the picture as already loaded.
            player_picture_player_id = free_agent->id;
        }
        open(free_agent->id, PLAYER_TAB_PROFILE);
        EXPECT_STREQ(upper_area_page->get_main_title(), "Ned Loose  #0");
        // Both colours must be the unset mark, which tells the top bar to use the skin's own. A
        // plain 0 would be taken as a real colour.
        EXPECT_EQ(upper_area_page->title_text_colour, TITLE_COLOUR_UNSET);
        EXPECT_EQ(upper_area_page->title_background_colour, TITLE_COLOUR_UNSET);
    }
    // The picture is shared by all player pages, so it is emptied again before the page of another
    // player is opened.
    player_picture_image().set_size(0, 0);
    player_picture_player_id = -1;
    // A club's player takes its colours.
    open(batter->id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(upper_area_page->title_text_colour, uint32_t(montreal->get_text_color()));
}

TEST_F(PlayerPage, TheToolbarFitsTheUserTheNoteAndTheShortlist)
{
    struct CASE {
        const char* why;
        bool commissioner, shortlisted, note;
        std::vector<std::string> toolbar;
    };
    // The note, the shortlist and the way off the shortlist share one place in the toolbar. A note
    // wins even for a shortlisted player, as the third row shows. The commissioner's "PICTURES"
    // comes before that place.
    const CASE cases[] = {
        {"his own player", false, false, false, {"ACTION", "SET POSITION TO...", "SET UNIFORM #", "SHORTLIST", "COMPARE"}},
        {"shortlisted", false, true, false, {"ACTION", "SET POSITION TO...", "SET UNIFORM #", "UNSHORTLIST", "COMPARE"}},
        {"a note wins over the shortlist", false, true, true,
         {"ACTION", "SET POSITION TO...", "SET UNIFORM #", "VIEW/EDIT NOTE", "COMPARE"}},
        {"the commissioner has the pictures", true, false, false,
         {"ACTION", "SET POSITION TO...", "SET UNIFORM #", "PICTURES", "SHORTLIST", "COMPARE"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        commissioner(c.commissioner);
        // The manager is the same in all rows, so shortlist and notes are cleared first and set
        // again only where the row asks for them.
        manager->remove_scouted_player(batter->id);
        if (c.shortlisted)
            manager->add_scouted_player(batter->id);
        manager->clear_notes();
        if (c.note) {
            auto* note = new MANAGER_NOTE;
            // The first value of a note holds the id of the player it is about; that is how the
            // page finds a note on him.
            note->values[0] = batter->id;
            manager->notes.add(note);
        }
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
        EXPECT_EQ(captions(page->frame->toolbar_objects), c.toolbar);
    }
    // The rights are still those of the last row, the commissioner's, without which there would be
    // no picture menu to read.
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    // Without the face generator nothing is drawn: a photo, the reload and
    // the cards remain.
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Import photo file", "Auto-reload picture", "Baseball Cards"}));
    EXPECT_EQ(items(menu_named(page->frame->toolbar_objects, "SET POSITION")),
              (std::vector<std::string>{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"}));
    // Another club's player: no position or number for a manager who does
    // not run it, and none of it on the news view.
    commissioner(false);
    // Two ties to the manager's club have to go: the farm club's parent and the pitcher's
    // organisation. With either left, this would not be a clear case of another club's player.
    database->get_team(denver->team_id)->parent_team_id = 0;
    pitcher->organization_id = denver->team_id;
    page = open(pitcher->id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(captions(page->frame->toolbar_objects), (std::vector<std::string>{"ACTION", "SHORTLIST", "COMPARE"}));
    page = open(pitcher->id, PLAYER_TAB_NEWS);
    // The news view has no toolbar at all, so even "ACTION", which the profile still has, is
    // missing.
    EXPECT_TRUE(page->frame->toolbar_objects.empty());
}

TEST_F(PlayerPage, TheScoutingMenuComesOnTheProfileAndRatingsOnly)
{
    for (int32_t tab : {PLAYER_TAB_PROFILE, PLAYER_TAB_RATINGS, PLAYER_TAB_CONTRACT}) {
        SCOPED_TRACE(tab);
        // The shown scout is shared between pages, so each tab starts again from the agency.
        shown_scout = -1;
        PLAYER_PAGE* page = open(batter->id, tab);
        const WM_MENU* menu = menu_named(page->frame->header_objects, "Scouted by: ");
        if (tab == PLAYER_TAB_CONTRACT) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        ASSERT_NE(menu, nullptr);
        EXPECT_STREQ(menu->get_text(), "Scouted by: BREKKA");
        // The organisation has no scouts in this test, so the agency is the single choice in the
        // menu.
        EXPECT_EQ(items(menu), std::vector<std::string>{"BREKKA"});
    }
    // None chosen (a link cleared it) or a scout whose view cannot be had:
    // the organisation has no scout who can show him, so the agency.
    for (int32_t chosen : {0, 7}) {
        SCOPED_TRACE(chosen);
        shown_scout = chosen;
        open(batter->id, PLAYER_TAB_PROFILE);
        // Opening the page writes the corrected value back to the shared variable, so other pages
        // that read it no longer see the scout who could not be had.
        EXPECT_EQ(shown_scout, -1);
    }
}

// ---- The news and report views ---------------------------------------------

TEST_F(PlayerPage, TheNewsViewWithoutMessagesSelectsNoneAndShowsNoPane)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_NEWS);
    ASSERT_NE(page->message_list, nullptr);
    // After a build without messages the selection is -1. That differs from 0, which the filter
    // command sets below to let the next build choose a message.
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_EQ(page->frame->options & PANEL_FRAME_HOLDER, 0);
    // A new filter starts from no selection, so its newest message shows.
    EXPECT_EQ(page->handle_page(nullptr, 2014, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->message_filter, 2014);
    EXPECT_EQ(page->selected_message_id, 0);
    page = open(batter->id, PLAYER_TAB_NEWS);
    page->message_filter = 2014;
    // The filter is set directly, so the page must be asked to rebuild, and the frame that follows
    // carries it out. The message list is then a new object, which is why it is read from the page
    // again.
    page->request_refresh();
    WM_TEST_BENCH::frame();
    ASSERT_NE(page->message_list, nullptr);
    ASSERT_NE(page->message_list->filter_menu, nullptr);
    EXPECT_STREQ(page->message_list->filter_menu->get_text(), "Filter: Contract News");
}

// ---- Commands ------------------------------------------------------------------

TEST_F(PlayerPage, CommandsChangeWhatTheyNameAndNothingElse)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    const COACH* scout = add_scout(montreal);
    // A scout of a club the manager does not run; his codes must be refused while those of the
    // first scout are accepted.
    const COACH* stranger = add_scout(add_team("Boston", "Beans", 1));
    struct CASE {
        const char* why;
        int32_t code, value, result;
    };
    // A scout command carries the coach in the code itself, as the base code plus his id, and
    // leaves the value at 0. The rows run one after another on the same page, so the state checked
    // below is the result of all of them together.
    const CASE cases[] = {
        {"the agency", PLAYER_CODE_SCOUT_AGENCY, 0, WM_RESULT_REBUILD_PAGE},
        {"another club's scout", PLAYER_CODE_SCOUT + stranger->id, 0, WM_RESULT_NONE},
        {"a coach id that names nobody", PLAYER_CODE_SCOUT + 9999, 0, WM_RESULT_NONE},
        {"a scout of his club", PLAYER_CODE_SCOUT + scout->id, 0, WM_RESULT_REBUILD_PAGE},
        {"shortlist", PLAYER_CODE_SHORTLIST, 0, WM_RESULT_REBUILD_PAGE},
        {"popularity", PLAYER_CODE_POPULARITY_AND_MORALE, 0, WM_RESULT_REBUILD_PAGE},
        {"a history section out of range", PLAYER_CODE_HISTORY_SECTION, 9, WM_RESULT_REBUILD_PAGE},
        {"history editing without rights", PLAYER_CODE_HISTORY_EDIT, 0, WM_RESULT_NONE},
        {"a league that does not exist", PLAYER_CODE_EDITOR_LEAGUE, 77, WM_RESULT_NONE},
        {"a code nobody sends", 999, 0, WM_RESULT_NONE},
    };
    // This switch is shared and not saved by the fixture, so the test keeps the value itself and
    // sets it back after checking that it flipped.
    const uint8_t popularity = show_popularity_and_morale;
    for (const CASE& c : cases)
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), c.result) << c.why;
    // The agency came first, then two refused ids, then the club's own scout. If a refused one had
    // been taken, the results above would have said so; here the last accepted one must stand.
    EXPECT_EQ(shown_scout, scout->id);
    EXPECT_TRUE(manager->is_player_shortlisted(batter->id));
    EXPECT_NE(show_popularity_and_morale, popularity);
    show_popularity_and_morale = popularity;
    // The command brings a section that is too high, 9, down to 5, whereas the same 9 read from a
    // link ended as 0.
    EXPECT_EQ(page->history_section, 5);
    EXPECT_EQ(page->history_edit_flag, 0);
    // League 77 does not exist, so the page stays on league 1 and does not hold an id that finds
    // nothing.
    EXPECT_EQ(page->league_id, 1);
    // The statistics menus set the shared choices and the page rebuilds.
    EXPECT_EQ(PLAYER_PAGE::handle_callback(page->frame, page, 1001), WM_RESULT_REBUILD_PAGE);
    // The callback takes the base off the code: 1001 gives view 1, 2003 gives league level 3.
    EXPECT_EQ(PLAYER_PAGE::handle_callback(page->frame, page, 2003), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(panel_selections.view_kind, 1);
    EXPECT_EQ(panel_selections.league_level, 3);
    // An offer opens the contract page for him: an offer, then an extension.
    register_player_contract_page();
    for (const bool extension : {false, true}) {
        // Asking for a switch only prepares the next page. The window manager must still apply it
        // to the content area, and a frame must pass, before the contract page can be found there.
        EXPECT_EQ(page->handle_page(nullptr, extension ? PLAYER_CODE_EXTEND_CONTRACT : PLAYER_CODE_OFFER_CONTRACT, 0),
                  WM_RESULT_SWITCH);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        auto* contract =
            dynamic_cast<PLAYER_CONTRACT_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->player_id, batter->id);
        EXPECT_EQ(contract->is_extension, extension ? 1 : 0);
        EXPECT_EQ(contract->tab_item_id, 1);
        // The contract page has taken the place of the player page, so the second round needs a
        // new one to send its command to.
        page = open(batter->id, PLAYER_TAB_PROFILE);
    }
}

TEST_F(PlayerPage, ATabClickOpensANewPageForTheSamePlayer)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    // A click first marks the tab in the frame and then sends the code. The command carries no tab
    // of its own and reads it from the frame.
    page->frame->selected_id = PLAYER_TAB_NEWS;
    EXPECT_EQ(page->handle_page(page->frame, PLAYER_CODE_TAB, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* next = dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(next, nullptr);
    // Unlike the browse buttons, a tab gives a new page object, so the old pointer must not be
    // used for anything but this comparison.
    EXPECT_NE(next, page);
    EXPECT_EQ(next->player_id, batter->id);
    EXPECT_EQ(next->tab_item_id, PLAYER_TAB_NEWS);
    EXPECT_EQ(last_player_tab, PLAYER_TAB_NEWS);
    // The last tab used is remembered outside the page. It goes back to 1, the tab a page starts
    // with, so later tests do not begin on the news.
    last_player_tab = 1;
}

// The statistics menus' callback takes its five ranges; any other code, or
// a call without the menu item, changes nothing.
TEST_F(PlayerPage, TheStatisticsMenusSetOnlyTheirOwnChoices)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_BATTING_STATS);
    // A code, the answer to it, and all five choices afterwards, so a change to a neighbouring
    // choice is noticed as well.
    struct CASE {
        int32_t code, result;
        PANEL_SELECTIONS after;  // from {0, 0, 1, 0, 0} and level 4 against club 3
    };
    // Every row starts from view 0, level 4, split 1, double split 0, club 3. Level and club
    // exclude each other: 2005 sets level 5 and clears the club, 10012 sets club 12 and clears the
    // level. 1002, 3007 and 4003 change one field each, to 2, 7 and 3. The codes 3100, 4100, 9999
    // and 11000 belong to no range and leave all five alone.
    const CASE cases[] = {
        {1002, WM_RESULT_REBUILD_PAGE, {2, 4, 1, 0, 3}},
        {2005, WM_RESULT_REBUILD_PAGE, {0, 5, 1, 0, 0}},
        {3007, WM_RESULT_REBUILD_PAGE, {0, 4, 7, 0, 3}},
        {4003, WM_RESULT_REBUILD_PAGE, {0, 4, 1, 3, 3}},
        {10012, WM_RESULT_REBUILD_PAGE, {0, 0, 1, 0, 12}},
        {3100, WM_RESULT_NONE, {0, 4, 1, 0, 3}},
        {4100, WM_RESULT_NONE, {0, 4, 1, 0, 3}},
        {9999, WM_RESULT_NONE, {0, 4, 1, 0, 3}},
        {11000, WM_RESULT_NONE, {0, 4, 1, 0, 3}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        panel_selections = PANEL_SELECTIONS{0, 4, 1, 0, 3};
        EXPECT_EQ(PLAYER_PAGE::handle_callback(page->frame, page, c.code), c.result);
        EXPECT_EQ(panel_selections.view_kind, c.after.view_kind);
        EXPECT_EQ(panel_selections.league_level, c.after.league_level);
        EXPECT_EQ(panel_selections.stat_split, c.after.stat_split);
        EXPECT_EQ(panel_selections.double_split, c.after.double_split);
        EXPECT_EQ(panel_selections.versus_team, c.after.versus_team);
    }
    panel_selections = PANEL_SELECTIONS{0, 4, 1, 0, 3};
    // The code is a valid one, so the refusal can only come from the missing sender.
    EXPECT_EQ(PLAYER_PAGE::handle_callback(nullptr, page, 1002), WM_RESULT_NONE) << "no menu item sent it";
    EXPECT_EQ(panel_selections.view_kind, 0);
    wm_close_dialogs();
}

// The message list's choices mean nothing on another tab.
TEST_F(PlayerPage, TheNewsCommandsActOnlyOnTheNewsTab)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_BATTING_STATS);
    // 0 is neither the -1 of an empty list nor the 77 sent below, so any change to the selection
    // would show.
    page->selected_message_id = 0;
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_MESSAGE, 77), WM_RESULT_NONE);
    // On the news tab this code picks a filter. In the callback of the statistics menus the
    // numbers from 2000 mean league levels, so which of the two handlers gets a code matters.
    EXPECT_EQ(page->handle_page(nullptr, 2014, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->selected_message_id, 0);
    // 2010 is the filter a page starts with.
    EXPECT_EQ(page->message_filter, 2010);
    EXPECT_EQ(page->message_panel, nullptr);
}

// A dialog's rebuild request is answered once, before the help key; F1
// opens the tab's help only while no popup is up.
TEST_F(PlayerPage, TheMonitorAnswersTheRebuildRequestThenTheHelpKey)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_RATINGS);
    // F1 is not answered while a popup is up, so whatever is still open has to go first, or the
    // test would fail for another reason.
    while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
        wm_remove_popup(nullptr, popup, true);
    last_help_page_request = {};
    // Request and key are both waiting before the first call, to show which one is answered first.
    player_page_rebuild_requested = 1;
    last_key = VK_F1;
    // The first call answers the rebuild and clears the request, but leaves the key alone. If the
    // request were not cleared, the page would rebuild again and again.
    EXPECT_EQ(page->monitor(), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(player_page_rebuild_requested, 0);
    EXPECT_EQ(last_help_page_request.count, 0);
    // The key was not set a second time, so the help opened here proves that it outlived the first
    // call. The 0 means that nothing on the page has to change.
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 2);
    EXPECT_EQ(last_help_page_request.topic, PLAYER_PAGE_ID);
    // The help request carries the tab as well as the page, so the help can open at the part about
    // ratings.
    EXPECT_EQ(last_help_page_request.value, PLAYER_TAB_RATINGS);
    // With a box up the key waits.
    last_help_page_request = {};
    show_message_box_with_help(0, -1, "Information", "A box");
    last_key = VK_F1;
    page->monitor();
    EXPECT_EQ(last_help_page_request.count, 0);
    while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
        wm_remove_popup(nullptr, popup, true);
    // The key was never taken while the box was up. It is cleared here, otherwise the next page to
    // look at it would open its help.
    last_key = -1;
    last_help_page_request = {};
}

TEST_F(PlayerPage, TheReportTabShowsThePlayersPage)
{
    // The page is written into the league's player pages and shown in the
    // tab; before, the browser was made but never shown: an empty tab.
    const std::filesystem::path html =
        std::filesystem::temp_directory_path() / ("player_report_tab_" + std::to_string(::getpid()));
    // The folder must exist before its path is set, because the setter used below refuses a path
    // that is not there. The process id in the name keeps runs at the same time apart.
    std::filesystem::create_directories(html);
    auto* folder = new FOLDER();
    ASSERT_TRUE(folder->set_path_if_exists(html.c_str()));
    // The old folder object is deleted before its pointer is overwritten, since the database owns
    // it and nothing else would free it.
    delete database->html_players_folder;
    database->html_players_folder = folder;  // the database's to delete
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_REPORT_PAGE);
    ASSERT_NE(page->frame, nullptr);
    WM_TEST_BENCH::frame();
    ASSERT_NE(current_browser_panel, nullptr);
    EXPECT_TRUE(current_browser_panel->shown);
    ASSERT_NE(current_browser_panel->browser, nullptr);
    EXPECT_TRUE(current_browser_panel->browser->shown);
    // The file is named after the player's id, "player_7.html" here, and the panel keeps the bare
    // name while the folder comes from the database.
    EXPECT_STREQ(current_browser_panel->current_file.c_str(), ("player_" + std::to_string(batter->id) + ".html").c_str());
    EXPECT_TRUE(std::filesystem::exists(html / current_browser_panel->current_file.c_str()));
    std::filesystem::remove_all(html);
}

// ---- The toolbar's commands ------------------------------------------------------

// A face generator that draws every portrait it is asked for and counts
// them.
int32_t portraits_drawn = 0;
// Gives back the name it was asked to draw, which the caller takes as success, and writes no file.
// The tests therefore count drawings and do not look for pictures on the disk.
KELM_STRING draw_portrait(PERSON*, const FOLDER*, const char* file_name, bool, bool)
{
    ++portraits_drawn;
    return KELM_STRING(file_name);
}
// PhotoFit files it reads: any whose name begins with "face".
std::string photofit_loaded;
// The name is recorded only when the file is accepted, so an empty record after a command means
// that no face was taken from a file.
bool load_photofit(PERSON*, const FOLDER*, const char* file_name)
{
    if (std::string(file_name).rfind("face", 0) != 0)
        return false;
    photofit_loaded = file_name;
    return true;
}

// Adds to the player page a teammate with number 20, for the uniform numbers, and a face generator
// that a test can switch on. Without that call the tests run as on a program that has no
// generator.
class PlayerPageToolbar : public PlayerPage {
protected:
    void SetUp() override
    {
        PlayerPage::SetUp();
        portraits_drawn = 0;
        teammate = add_player(9, "Ned", "Pike", montreal, 3);
        teammate->uniform_number = 20;
        // Being given the club does not by itself put him on its roster lists, so he is added to
        // them here as a player of the club would be.
        montreal->add_player_to_roster_lists(teammate);
    }
    void TearDown() override
    {
        // The hooks outlive the test, so empty ones are set to take the generator away from the
        // tests that follow.
        set_face_generator_hooks(FACE_GENERATOR_HOOKS{});
        // Deleting a null pointer does nothing, which covers the tests that never made the folder.
        // The pointer is set to null before the base runs, so nobody finds the deleted object
        // there.
        delete database->person_pictures_folder;
        database->person_pictures_folder = nullptr;
        PlayerPage::TearDown();
    }
    // To be called before the page is opened, since the picture menu is built from whether a
    // generator is active. It also gives the batter a face, which the commands for beard and hair
    // change.
    void with_face_generator()
    {
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_photo = &draw_portrait;
        hooks.load_photofit_file = &load_photofit;
        set_face_generator_hooks(hooks);
        database->person_pictures_folder = new FOLDER(::testing::TempDir().c_str());
        batter->face = new PERSON_FACE(batter->id, 0);
    }
    // The text of the information box on top, or "" when none is shown.
    static std::string shown_box_text()
    {
        // Only the popup on top is looked at. If another kind of dialog covers a box, the answer
        // is "" although the box is still open below it.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
        return box && box->text_box ? box->text_box->get_text() : "";
    }
    // Removes message boxes from the top down and stops at the first popup of another kind, so an
    // open chooser or card dialog stays up.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last()))
            wm_remove_popup(nullptr, box, true);
    }
    PLAYER* teammate = nullptr;
};

// Each toolbar command changes what it names through the model, is
// refused for a user who may not act, and answers with a rebuild only when
// something changed.
TEST_F(PlayerPageToolbar, PositionAndUniformChangeOnlyForWhoMayAct)
{
    struct CASE {
        const char* why;
        bool own_club;  // the manager runs the batter's club (else another one, no rights)
        int32_t code, value, result;
        int32_t position, role, uniform;  // the batter afterwards
        size_t boxes;
    };
    // A pitching role changes two fields: value 13 makes the position 1 and the role 13, while 4
    // sets the position and leaves the role 0. Value 1 is refused because a pitcher needs a role
    // to go with it. The number 20 is the teammate's, and 100 is refused with the same text.
    // Another club's manager gets neither a change nor a box.
    const CASE cases[] = {
        {"a fielding position", true, PLAYER_CODE_SET_POSITION, 4, WM_RESULT_REBUILD_PAGE, 4, 0, 12, 0},
        {"a pitching role makes him a pitcher", true, PLAYER_CODE_SET_POSITION, 13, WM_RESULT_REBUILD_PAGE, 1, 13, 12, 0},
        {"a value no menu has", true, PLAYER_CODE_SET_POSITION, 14, WM_RESULT_NONE, 6, 0, 12, 0},
        {"the pitcher value itself is no choice", true, PLAYER_CODE_SET_POSITION, 1, WM_RESULT_NONE, 6, 0, 12, 0},
        {"a free number", true, PLAYER_CODE_UNIFORM_NUMBER, 34, WM_RESULT_REBUILD_PAGE, 6, 0, 34, 0},
        {"a teammate's number is refused and said", true, PLAYER_CODE_UNIFORM_NUMBER, 20, WM_RESULT_NONE, 6, 0, 12, 1},
        {"a number out of range", true, PLAYER_CODE_UNIFORM_NUMBER, 100, WM_RESULT_NONE, 6, 0, 12, 1},
        {"another club's manager", false, PLAYER_CODE_SET_POSITION, 4, WM_RESULT_NONE, 6, 0, 12, 0},
        {"another club's manager, a number", false, PLAYER_CODE_UNIFORM_NUMBER, 34, WM_RESULT_NONE, 6, 0, 12, 0},
    };
    for (const CASE& c : cases) {
        batter->position = 6;
        batter->role = 0;
        batter->uniform_number = 12;
        // The rights are taken away by moving the manager to the farm club, which does not run the
        // batter. He is set anew in each row, since the same manager is used for all.
        manager->team_id = c.own_club ? montreal->team_id : denver->team_id;
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
        // Boxes from the row before are removed, so a text found below belongs to this command.
        close_boxes();
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), c.result) << c.why;
        EXPECT_EQ(batter->position, c.position) << c.why;
        EXPECT_EQ(batter->role, c.role) << c.why;
        EXPECT_EQ(batter->uniform_number, c.uniform) << c.why;
        EXPECT_EQ(shown_box_text().find("is already taken") != std::string::npos, c.boxes == 1) << c.why;
    }
    EXPECT_EQ(teammate->uniform_number, 20);
}

// The note opens the manager's notebook on it; without a note there is
// nothing to open.
TEST_F(PlayerPageToolbar, TheNoteOpensTheManagersNotesOnIt)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_NOTE, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->note_box, nullptr) << "no note on him";
    // An empty note is put in front, so the batter's note has the index 1. With his alone the
    // expected index would be 0, the same as when nothing was selected.
    manager->notes.add(new MANAGER_NOTE);
    auto* note = new MANAGER_NOTE;
    note->values[0] = batter->id;
    note->text.set("Ask about his knee");
    manager->notes.add(note);
    // The note is opened by changing to the manager's page, and the page's own note box stays
    // unused.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_NOTE, 0), WM_RESULT_SWITCH);
    EXPECT_EQ(page->note_box, nullptr);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    wm_test::WM_TEST_BENCH::frame();
    auto* notes = dynamic_cast<MANAGER_NEWS_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->tab_item_id, MANAGER_NEWS_TAB_NOTES);
    EXPECT_EQ(notes->selected_note_index, 1);
}

// Without the search page the comparison names this player and the one
// looked at before him, in two columns, and before any other page says
// what to do; with it (as the program has it) the search page opens in its
// comparison mode on him.
TEST_F(PlayerPageToolbar, TheComparisonTakesThePlayerLookedAtBefore)
{
    // Page kinds stay registered for the whole run of the program. The first half needs the search
    // page to be missing, so it is skipped when another test has registered it already.
    if (!registered_page_constructor(MANAGER_PLAYER_SEARCH_PAGE_ID)) {
        // Opening a player's page records the visit. With the list cleared, the batter's own page
        // is the only visit, and he cannot be compared with himself.
        manager->clear_recently_visited();
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_COMPARE, 0), WM_RESULT_NONE);
        EXPECT_NE(shown_box_text().find("Open another player's page first"), std::string::npos);
        close_boxes();
        // The pitcher is visited first and the batter again after him. The shown player therefore
        // takes the first column, and the latest other one the second.
        open(pitcher->id, PLAYER_TAB_PROFILE);
        page = open(batter->id, PLAYER_TAB_PROFILE);
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_COMPARE, 0), WM_RESULT_NONE);
        const std::string text = shown_box_text();
        close_boxes();
        EXPECT_NE(text.find("Player: Carl Banks  |  Roy Hale"), std::string::npos) << text;
        EXPECT_NE(text.find("Position: SS  |  SP"), std::string::npos) << text;
        register_manager_player_search_page();
    }
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_COMPARE, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    wm_test::WM_TEST_BENCH::frame();
    auto* search = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->player1_id, batter->id);
}

// With the face generator the commissioner gets the face's sub-menus and
// the commands change the face and draw it again; a photo has no face to
// draw, and a user without rights changes nothing.
TEST_F(PlayerPageToolbar, ThePictureCommandsChangeTheFaceAndDrawIt)
{
    // Rights and generator come before open(), because both decide which items the menu gets.
    commissioner(true);
    with_face_generator();
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Same picture", "New fictional picture", "Import PhotoFit (FaceGen) file",
                                        "Import photo file", "Auto-reload picture", "Change beard",
                                        "Change hair color", "Set facial type", "Baseball Cards"}));
    struct CASE {
        const char* why;
        int32_t code, value, result, drawn;
    };
    // Hair colour 2 is set directly, and 0 means one further, so the face goes from 2 to 3. Colour
    // 6 is in no style list: the page still rebuilds, but nothing is drawn and the face keeps 3,
    // as the check after the loop shows.
    const CASE cases[] = {
        {"a hair colour", PLAYER_CODE_HAIR_COLOUR, 2, WM_RESULT_REBUILD_PAGE, 1},
        {"the next colour", PLAYER_CODE_HAIR_COLOUR, 0, WM_RESULT_REBUILD_PAGE, 1},
        {"a colour no style list has", PLAYER_CODE_HAIR_COLOUR, 6, WM_RESULT_REBUILD_PAGE, 0},
        {"a facial type", PLAYER_CODE_FACIAL_TYPE, 2, WM_RESULT_REBUILD_PAGE, 1},
        {"no beard", PLAYER_CODE_BEARD, 0, WM_RESULT_REBUILD_PAGE, 1},
        {"the same picture again", PLAYER_CODE_SAME_PICTURE, 0, WM_RESULT_REBUILD_PAGE, 1},
    };
    for (const CASE& c : cases) {
        portraits_drawn = 0;
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), c.result) << c.why;
        EXPECT_EQ(portraits_drawn, c.drawn) << c.why;
    }
    EXPECT_EQ(batter->face->hair_color, 3);
    // The facial type is kept with the player and not with his face, so it is checked there.
    EXPECT_EQ(batter->ethnicity, 2);
    // Where the game keeps profile pictures, the same picture is drawn
    // there too.
    delete database->profile_pictures_folder;
    // The folder must be a real object for the second drawing to happen; one portrait goes to each
    // of the two folders, which makes the count 2.
    database->profile_pictures_folder = new FOLDER(std::filesystem::temp_directory_path().c_str());
    portraits_drawn = 0;
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_SAME_PICTURE, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(portraits_drawn, 2);
    // The fixture clears away only the person pictures' folder, so this one is deleted and set to
    // null by the test.
    delete database->profile_pictures_folder;
    database->profile_pictures_folder = nullptr;

    batter->picture_source = PICTURE_SOURCE_PHOTO;
    page = open(batter->id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"New fictional picture", "Import PhotoFit (FaceGen) file", "Import photo file",
                                        "Auto-reload picture", "Baseball Cards"}));
    portraits_drawn = 0;
    // This page was opened for a photo, whose menu has no hair colours. The command is sent all
    // the same, because the handler must refuse it on its own.
    page->handle_page(nullptr, PLAYER_CODE_HAIR_COLOUR, 4);
    EXPECT_EQ(batter->face->hair_color, 3) << "a photo has no face to change";
    commissioner(false);
    // The source goes back to a drawn picture, so the refusal below comes from the missing rights
    // and not from the photo.
    batter->picture_source = 0;
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_FACIAL_TYPE, 5), WM_RESULT_NONE);
    EXPECT_EQ(batter->ethnicity, 2);
    EXPECT_EQ(portraits_drawn, 0);
}

// The PhotoFit import opens a chooser; the chosen file becomes his face and
// his portrait is drawn from it; a file the generator cannot read changes
// nothing and is said.
TEST_F(PlayerPageToolbar, APhotoFitFileChosenBecomesHisFace)
{
    commissioner(true);
    with_face_generator();
    photofit_loaded.clear();
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    struct CASE {
        const char* why;
        const char* file;
        int32_t result;
        const char* loaded;
        int32_t drawn;
        bool box;
    };
    const CASE cases[] = {
        {"a file the generator reads", "face_ortega.fg", WM_RESULT_CLOSE_AND_REBUILD_PAGE, "face_ortega.fg", 1, false},
        {"a file it cannot read", "broken.fg", WM_RESULT_CLOSE_DIALOG, "", 0, true},
    };
    for (const CASE& c : cases) {
        photofit_loaded.clear();
        portraits_drawn = 0;
        close_boxes();
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_IMPORT_PHOTOFIT, 0), WM_RESULT_NONE) << c.why;
        ASSERT_NE(page->photofit_chooser, nullptr) << c.why;
        // Does what a user's pick would do: the page reads the name from the chooser when the
        // chosen command arrives. The size limit keeps a long name inside the field and ends it
        // properly.
        std::snprintf(page->photofit_chooser->file_name, sizeof page->photofit_chooser->file_name, "%s", c.file);
        // A readable file closes the chooser and rebuilds the page to show the new face. A broken
        // one closes the chooser only, since nothing on the page has changed.
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_PHOTOFIT_CHOSEN, 0), c.result) << c.why;
        // The page forgets the chooser in both cases, so a second chosen command finds none to
        // read.
        EXPECT_EQ(page->photofit_chooser, nullptr) << c.why;
        EXPECT_EQ(photofit_loaded, c.loaded) << c.why;
        EXPECT_EQ(portraits_drawn, c.drawn) << c.why;
        EXPECT_EQ(shown_box_text().find("could not be read") != std::string::npos, c.box) << c.why;
        close_boxes();
        // The page only returns the wish to close. It was called directly here, so nobody carries
        // that out and the test closes the dialog itself.
        wm_close_dialogs();
    }
    // Without rights nothing opens.
    commissioner(false);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_IMPORT_PHOTOFIT, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->photofit_chooser, nullptr);
}

// ---- Scouting orders ---------------------------------------------------------------

int32_t scout_task_target(const COACH& coach)
{
    // The data of a task mean a player only for this kind of task. For others, such as scouting a
    // team, they hold something else, so the answer is 0.
    return coach.current_task.type == COACH_TASK_SCOUT_PLAYER ? coach.current_task.data : 0;
}

// A second quick look on one day says so and changes nothing: not the
// report, not the scout shown, not the scout's count of quick reports.
TEST_F(PlayerPageToolbar, ASecondQuickLookOnOneDayChangesNothing)
{
    COACH* scout = add_scout(montreal);
    scout->quick_left = 6;
    shown_scout = -1;
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    close_boxes();
    // The first look does three things: it makes the report, shows this scout on the page and
    // takes one from his quick looks, 6 - 1 = 5.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_QUICK_SCOUT + scout->id, 0), WM_RESULT_REBUILD_PAGE);
    const SCOUTING_REPORT* report = database->find_scouting_report(scout->id, batter->id);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(shown_scout, scout->id);
    EXPECT_EQ(scout->quick_left, 5);
    EXPECT_EQ(shown_box_text(), "");

    // Set back to the agency, so that a second look which chose the scout again would be noticed.
    shown_scout = -1;
    const int32_t times = report->times_scouted;
    // The answer is a rebuild even though the look was refused, so the result alone does not tell
    // the two cases apart; the box and the unchanged counts do.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_QUICK_SCOUT + scout->id, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(shown_box_text(), "Carl Banks was already scouted today by Walt Reyes!");
    EXPECT_EQ(database->find_scouting_report(scout->id, batter->id), report);
    EXPECT_EQ(report->times_scouted, times);
    EXPECT_EQ(shown_scout, -1);
    EXPECT_EQ(scout->quick_left, 5);
    close_boxes();
}

// Sending a scout: one already on the player is said and not asked about,
// even when his task has run out; a busy one is asked about with his task
// named first, and OK replaces that task.
TEST_F(PlayerPageToolbar, SendingAScoutAsksFirstAndReplacesHisTask)
{
    COACH* scout = add_scout(montreal);
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    close_boxes();
    ASSERT_TRUE(COACH::set_player_scouting_task(scout->id, batter->id));
    // The task is made to look finished, but its kind and player are still there. Those decide the
    // answer, not whether the scout is busy.
    scout->current_task.busy = 0;
    scout->current_task.days_left = 0;
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_SEND_SCOUT + scout->id, 0), WM_RESULT_NONE);
    EXPECT_EQ(shown_box_text(), "Carl Banks is already being scouted by Walt Reyes!");
    close_boxes();

    COACH::set_team_scouting_task(scout->id, denver->team_id, false);
    // The text is copied now, while the team task is still the current one; after OK it would
    // describe the new task.
    const std::string task = scout->get_task_text().c_str();
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_SEND_SCOUT + scout->id, 0), WM_RESULT_NONE);
    EXPECT_EQ(shown_box_text(), task + " Send Walt Reyes to scout Carl Banks?");
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_TEAM) << "nothing changes before OK";
    // OK carries no coach, so the page has to remember from its question which scout was meant.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_SEND_SCOUT_OK, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(scout->current_task.type, COACH_TASK_SCOUT_PLAYER);
    EXPECT_EQ(scout->current_task.data, batter->id);
    EXPECT_EQ(scout->current_task.busy, 1);
    close_boxes();

    // An idle scout is asked without a task text.
    scout->current_task.reset();
    page->handle_page(nullptr, PLAYER_CODE_SEND_SCOUT + scout->id, 0);
    EXPECT_EQ(shown_box_text(), "Send Walt Reyes to scout Carl Banks?");
    close_boxes();
}

// The scouting orders carry a coach id: only a coach of a club the user
// may run, or any for the commissioner, takes them.
TEST_F(PlayerPageToolbar, ScoutingOrdersOnlyForTheUsersOwnCoaches)
{
    COACH* stranger = add_scout(add_team("Boston", "Beans", 1));
    // He has quick looks left, so a refusal below cannot come from an empty count.
    stranger->quick_left = 4;
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    // Without rights comes first: the report made with rights stays in the database and would
    // spoil the check for none.
    for (const bool rights : {false, true}) {
        SCOPED_TRACE(rights);
        commissioner(rights);
        shown_scout = -1;
        close_boxes();
        stranger->current_task.reset();
        const int32_t shown = page->handle_page(nullptr, PLAYER_CODE_SCOUT + stranger->id, 0);
        EXPECT_EQ(shown, rights ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE);
        EXPECT_EQ(shown_scout, rights ? stranger->id : -1);
        page->handle_page(nullptr, PLAYER_CODE_SEND_SCOUT + stranger->id, 0);
        // OK is sent even where the question was refused. The scout must stay idle then, which
        // shows that a refused order leaves nothing behind for OK to act on.
        page->handle_page(nullptr, PLAYER_CODE_SEND_SCOUT_OK, 0);
        EXPECT_EQ(scout_task_target(*stranger), rights ? batter->id : 0);
        page->handle_page(nullptr, PLAYER_CODE_QUICK_SCOUT + stranger->id, 0);
        EXPECT_EQ(database->find_scouting_report(stranger->id, batter->id) != nullptr, rights);
        close_boxes();
    }
    commissioner(false);
}

// ---- Pictures ------------------------------------------------------------------------

// The beard follows the world's and the club's rules: a refusal is said
// and changes nothing.
TEST_F(PlayerPageToolbar, BeardRefusalsSayWhyAndChangeNothing)
{
    commissioner(true);
    with_face_generator();
    struct CASE {
        const char* why;
        bool world_beards, club_beards, with_club;
        const char* text;  // "" when the beard changes
    };
    // The world's setting is asked before the club's, and each refusal has its own text. The third
    // row has a club that forbids beards, but the batter is not in it, so nothing stops him.
    const CASE cases[] = {
        {"beards off in the picture options", false, true, true,
         "Cannot change beard because beards are disabled in Game Setup/Picture Options"},
        {"his club allows none", true, false, true,
         "Cannot change beard because beards are not allowed for this team, see Team Colors dialog"},
        {"a free agent has no club rule", true, false, false, ""},
        {"both allow them", true, true, true, ""},
    };
    const int16_t saved_styles = number_of_beard_styles;
    // The number of styles is shared by the program. It is set so that beard 2 exists, and put
    // back after the loop together with the world's and the club's rule.
    number_of_beard_styles = 4;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->settings.beards_enabled = c.world_beards ? 1 : 0;
        montreal->beards_allowed = c.club_beards ? 1 : 0;
        batter->team_id = c.with_club ? montreal->team_id : 0;
        // Starts each row without a beard, so a 2 afterwards can only come from this row's
        // command.
        batter->face->beard = 0;
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
        close_boxes();
        portraits_drawn = 0;
        page->handle_page(nullptr, PLAYER_CODE_BEARD, 2);
        EXPECT_EQ(shown_box_text(), c.text);
        EXPECT_EQ(batter->face->beard, c.text[0] == '\0' ? 2 : 0);
        EXPECT_EQ(portraits_drawn, c.text[0] == '\0' ? 1 : 0);
        close_boxes();
    }
    number_of_beard_styles = saved_styles;
    database->world->settings.beards_enabled = 1;
    montreal->beards_allowed = 1;
    batter->team_id = montreal->team_id;
}

// A new fictional picture asks first only over a stored photo.
TEST_F(PlayerPageToolbar, ANewFictionalPictureAsksOnlyOverAStoredPhoto)
{
    commissioner(true);
    with_face_generator();
    // Of the four sources only a stored photo could not be drawn again, and it is the one that
    // gets the question; the others are replaced at once.
    for (const int32_t source : {0, PICTURE_SOURCE_GENERATED, PICTURE_SOURCE_PHOTOFIT, PICTURE_SOURCE_PHOTO}) {
        SCOPED_TRACE(source);
        batter->picture_source = source;
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
        close_boxes();
        portraits_drawn = 0;
        const bool asks = source == PICTURE_SOURCE_PHOTO;
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_NEW_PICTURE, 0), asks ? WM_RESULT_NONE : WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(shown_box_text(), asks ? "Do you really want to overwrite the current picture?" : "");
        EXPECT_EQ(portraits_drawn, asks ? 0 : 1);
        if (asks) {
            // No is sent before Yes. The count is still 0 after No and 1 after Yes, which shows
            // that the answer and not the question does the drawing.
            EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_NEW_PICTURE_NO, 0), WM_RESULT_REMOVE_POPUP);
            EXPECT_EQ(portraits_drawn, 0);
            EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_NEW_PICTURE_YES, 0), WM_RESULT_REMOVE_POPUP);
            EXPECT_EQ(portraits_drawn, 1);
        }
        EXPECT_EQ(batter->picture_locked, 1);
        close_boxes();
    }
}

// The photo chooser starts a photo import: a picture becomes his own file
// "player_<id>.png" and a photo; a damaged one changes nothing.
TEST_F(PlayerPageToolbar, AnImportedPhotoBecomesHisPicture)
{
    commissioner(true);
    with_face_generator();
    const std::string from = ::testing::TempDir() + "photos_to_import";
    std::filesystem::create_directories(from);
    FOLDER source(from.c_str());
    IMAGE photo;
    photo.set_size(6, 9);
    photo.clear(0xFF2040A0u, true);
    ASSERT_TRUE(save_png_image_file(&photo, &source, "portrait.png"));
    // The file begins with the signature of a PNG and ends before any picture data, so looking at
    // its first bytes is not enough to refuse it. Binary mode keeps the line ends of the signature
    // as they are.
    std::ofstream(from + "/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n cut short";
    struct CASE {
        const char* file;
        bool imported;
    };
    // The damaged file comes first, so that no picture from a good import is there when the check
    // expects none.
    for (const CASE& c : {CASE{"broken.png", false}, CASE{"portrait.png", true}}) {
        SCOPED_TRACE(c.file);
        // The temporary folder may still hold this file from an earlier run, which would look like
        // an import.
        database->person_pictures_folder->delete_file("player_7.png");
        batter->picture_source = PICTURE_SOURCE_GENERATED;
        PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
        close_boxes();
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_IMPORT_PHOTO, 0), WM_RESULT_NONE);
        ASSERT_NE(page->photo_chooser, nullptr);
        EXPECT_STREQ(page->photo_chooser->recent_key.c_str(), "PHOTOFILES_RECENT_PATH");
        // The chooser is pointed at the test's own folder, and the page puts the path together
        // from that folder and the file name set next.
        page->photo_chooser->current_folder.copy_path(&source);
        std::snprintf(page->photo_chooser->file_name, sizeof page->photo_chooser->file_name, "%s", c.file);
        // The answer is the same for the damaged photo, unlike the PhotoFit import, so what tells
        // them apart is the file written and the picture's source.
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_PHOTO_CHOSEN, 0), WM_RESULT_CLOSE_AND_REBUILD_PAGE);
        EXPECT_EQ(page->photo_chooser, nullptr);
        EXPECT_EQ(database->person_pictures_folder->file_exists("player_7.png"), c.imported);
        EXPECT_EQ(batter->picture_source, c.imported ? PICTURE_SOURCE_PHOTO : PICTURE_SOURCE_GENERATED);
        close_boxes();
        wm_close_dialogs();
    }
    database->person_pictures_folder->delete_file("player_7.png");
    std::filesystem::remove_all(from);
}

// The zoom tool's chain: each step asks for the next value, starting from
// the renderer's own framing; its picture goes to the custom data folder's
// "facegen" folder, which the last box names as it is here. Finish puts
// the renderer's own framing back.
TEST_F(PlayerPageToolbar, ThePictureTestToolsAskForTheirValuesInTurn)
{
    commissioner(true);
    with_face_generator();
    // The framing is shared by everything that draws faces, so it is saved as a whole and put back
    // at the end.
    const FACE_FRAMING_OVERRIDES saved = face_framing_overrides;
    face_framing_overrides = FACE_FRAMING_OVERRIDES{};
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_ZOOM_TEST, 0), WM_RESULT_NONE);
    ASSERT_NE(page->picture_test_box, nullptr);
    // The box offers the framing the renderer really uses, not the -1 that only says no other
    // value is set.
    EXPECT_STREQ(page->picture_test_box->get_text(), "0.78");
    page->picture_test_box->input->set_text("1.25");
    page->handle_page(nullptr, PLAYER_CODE_ZOOM_ENTERED, 0);
    // Accepting the first value also opens the box for the second one, under the same pointer, so
    // it has to be read from the page again.
    EXPECT_FLOAT_EQ(face_framing_overrides.zoom_factor, 1.25f);
    ASSERT_NE(page->picture_test_box, nullptr);
    EXPECT_STREQ(page->picture_test_box->get_text(), "0.44");
    // Text without a leading number reads as 0.
    page->picture_test_box->input->set_text("up a bit");
    portraits_drawn = 0;
    page->handle_page(nullptr, PLAYER_CODE_POSITION_ENTERED, 0);
    EXPECT_FLOAT_EQ(face_framing_overrides.centre_factor, 0.0f);
    EXPECT_EQ(page->picture_test_box, nullptr);
    FOLDER written;
    // Whether the custom data folder can be used depends on the machine. The command creates the
    // sub-folder; if it cannot be entered afterwards, the test expects the message of failure.
    if (path_macro_exists("$MYCUSTDATA") && written.set_to_macro("$MYCUSTDATA", false) &&
        written.enter_sub_folder("facegen", false)) {
        EXPECT_EQ(portraits_drawn, 1);
        EXPECT_EQ(shown_box_text(), std::string("Test pictures created in ") + written.path);
    } else {
        EXPECT_EQ(shown_box_text(), "The test picture could not be made.");
    }
    close_boxes();
    page->handle_page(nullptr, PLAYER_CODE_ZOOM_FINISH, 0);
    // -1 means that the renderer's own value counts. 0 would not do for this, since the text just
    // entered made it a real value.
    EXPECT_FLOAT_EQ(face_framing_overrides.zoom_factor, -1.0f);
    EXPECT_FLOAT_EQ(face_framing_overrides.centre_factor, -1.0f);

    // The sector tool: two whole numbers, then the picture drawn with them.
    page->handle_page(nullptr, PLAYER_CODE_SECTOR_TEST, 0);
    ASSERT_NE(page->picture_test_box, nullptr);
    // Width and bottom have no value of the renderer to offer, so the box shows the -1 itself.
    EXPECT_STREQ(page->picture_test_box->get_text(), "-1");
    page->picture_test_box->input->set_text("300");
    page->handle_page(nullptr, PLAYER_CODE_SECTOR_WIDTH_ENTERED, 0);
    ASSERT_NE(page->picture_test_box, nullptr);
    page->picture_test_box->input->set_text("410");
    portraits_drawn = 0;
    // Nothing is drawn after the width alone; the picture needs both numbers and comes with the
    // second.
    page->handle_page(nullptr, PLAYER_CODE_SECTOR_BOTTOM_ENTERED, 0);
    EXPECT_EQ(face_framing_overrides.crop_width, 300);
    EXPECT_EQ(face_framing_overrides.crop_bottom, 410);
    EXPECT_EQ(portraits_drawn, 1);
    close_boxes();
    page->handle_page(nullptr, PLAYER_CODE_SECTOR_FINISH, 0);
    EXPECT_EQ(face_framing_overrides.crop_width, -1);
    EXPECT_EQ(face_framing_overrides.crop_bottom, -1);

    // Without the commissioner's rights nothing opens.
    commissioner(false);
    page->handle_page(nullptr, PLAYER_CODE_ZOOM_TEST, 0);
    EXPECT_EQ(page->picture_test_box, nullptr);
    EXPECT_FLOAT_EQ(face_framing_overrides.zoom_factor, -1.0f);
    wm_close_dialogs();
    face_framing_overrides = saved;
}

// Two commands no control sends yet: five years older is drawn at once,
// the freeze is a question whose answers change nothing.
TEST_F(PlayerPageToolbar, TheOlderPictureAndTheFreezeQuestion)
{
    commissioner(true);
    with_face_generator();
    database->world->current_date.set_date(6, 2013, 1);
    batter->date_of_birth.set_date(4, 1986, 2);
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    close_boxes();
    portraits_drawn = 0;
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_OLDER_PICTURE, 0), WM_RESULT_REBUILD_PAGE);
    // The player himself is made older: 1986 - 5 = 1981, and in the world's year 2013 that gives
    // the age 32. Both change in the model, not just in the picture.
    EXPECT_EQ(batter->date_of_birth.year, 1981);
    EXPECT_EQ(batter->age, 32);
    EXPECT_EQ(portraits_drawn, 1);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_FREEZE_PICTURE, 0), WM_RESULT_NONE);
    EXPECT_NE(shown_box_text().find("Are you sure you want to freeze the current picture?"), std::string::npos);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_FREEZE_NO, 0), WM_RESULT_REMOVE_POPUP);
    close_boxes();
    commissioner(false);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_OLDER_PICTURE, 0), WM_RESULT_NONE);
    // Still the year from the first command, so the refused one did not take off another five.
    EXPECT_EQ(batter->date_of_birth.year, 1981);
}

// The cards open over the page and, closed, have his picture loaded
// again; the help commands open their topics.
TEST_F(PlayerPageToolbar, TheCardsAndTheHelpCommands)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    close_boxes();
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_BASEBALL_CARDS, 0), WM_RESULT_NONE);
    // The refused call and the successful one both return the same result, so the dialog on top is
    // what has to be checked.
    EXPECT_EQ(dynamic_cast<BB_CARDS_DIALOG*>(wm_state.popups.last()), nullptr) << "the commissioner's menu";
    commissioner(true);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_BASEBALL_CARDS, 0), WM_RESULT_NONE);
    commissioner(false);
    auto* cards = dynamic_cast<BB_CARDS_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->person_id, batter->id);
    EXPECT_EQ(cards->person_kind, BB_CARD_PLAYER);
    EXPECT_EQ(cards->year_limit, database->world->current_date.year);
    // Set to his id, so that the reset to -1 by the closing command can be seen.
    player_picture_player_id = batter->id;
    // The page under the dialog is rebuilt and the dialog goes with the popups. With the id at -1
    // the rebuilt page loads his picture again, which may have changed while the cards were open.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_CARDS_CLOSED, 0), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_EQ(player_picture_player_id, -1);
    wm_close_dialogs();
    const struct {
        int32_t code, topic;
    } helps[] = {{PLAYER_CODE_SCREEN_HELP, 1036}, {PLAYER_CODE_PHOTOFIT_HELP, 1026}, {PLAYER_CODE_PHOTO_HELP, 1026}};
    for (const auto& h : helps) {
        last_help_page_request = {};
        EXPECT_EQ(page->handle_page(nullptr, h.code, 0), WM_RESULT_NONE);
        EXPECT_EQ(last_help_page_request.count, 1) << h.code;
        EXPECT_EQ(last_help_page_request.mode, 2) << h.code;
        EXPECT_EQ(last_help_page_request.topic, h.topic) << h.code;
    }
    last_help_page_request = {};
}

// By the mouse: the Pictures menu's "Baseball Cards" opens the cards over
// the page, F1 opens their own help while they are up, and their Close
// takes them away.
TEST_F(PlayerPageToolbar, TheCardsOpenFromThePicturesMenuAndCloseByTheirButton)
{
    commissioner(true);
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_PROFILE);
    close_boxes();
    ASSERT_NE(page->picture_menu, nullptr);
    click_centre(page->picture_menu);
    WM_BUTTON* item = nullptr;
    // The item is looked up by its text because its place depends on the rights and on the face
    // generator; empty places are skipped.
    for (int32_t i = 0; i < 40 && !item; ++i)
        if (WM_BUTTON* candidate = page->picture_menu->popup->get_item(i))
            if (std::string(candidate->get_text()) == "Baseball Cards")
                item = candidate;
    ASSERT_NE(item, nullptr);
    click_centre(item);
    auto* cards = dynamic_cast<BB_CARDS_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->person_id, batter->id);
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1) << "the cards' own help";
    // The topic is the dialog's and not the page's. The page below holds back while a popup is up,
    // so exactly one help request is counted.
    EXPECT_EQ(last_help_page_request.topic, BB_CARDS_DIALOG_ID);
    WM_BUTTON* close = cards->find_button(PLAYER_CODE_CARDS_CLOSED);
    ASSERT_NE(close, nullptr);
    click_centre(close);
    // The click only queues the closing; the frames let the window manager take the dialog away
    // and rebuild the page below it.
    frames(2);
    EXPECT_EQ(dynamic_cast<BB_CARDS_DIALOG*>(wm_state.popups.last()), nullptr);
    EXPECT_NE(dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))), nullptr);
    last_help_page_request = {};
    commissioner(false);
}

// The editor's value commands are the commissioner's; Regenerate Name
// leaves a player of no known nation as he was.
TEST_F(PlayerPageToolbar, TheEditorsValueCommandsAreTheCommissioners)
{
    PLAYER_PAGE* page = open(batter->id, PLAYER_TAB_EDITOR);
    batter->values.stats_value = 500;
    batter->nation_id = 0;
    // Without rights comes first, while the 500 is still there to be kept. The pass with rights
    // clears it.
    for (const bool rights : {false, true}) {
        SCOPED_TRACE(rights);
        commissioner(rights);
        // The batter has nation 0, so there are no names to draw from, and even the commissioner
        // gets no change and no rebuild.
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_REGENERATE_NAME, 0), WM_RESULT_NONE);
        EXPECT_STREQ(batter->get_full_name(false).c_str(), "Carl Banks");
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_CLEAR_PERFORMANCE, 0),
                  rights ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE);
        EXPECT_EQ(batter->values.stats_value, rights ? 0 : 500);
        EXPECT_EQ(page->handle_page(nullptr, PLAYER_CODE_RECALCULATE_VALUES, 0),
                  rights ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE);
    }
    commissioner(false);
}

}  // namespace
