// The team screen on the skinned bench: its link, what it takes from the
// team when it opens, the tab menu that fits the team, the record line, the
// organisation selector and the commands of its header menus.

#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database_lookups.h"
#include "model/database/database_test_support.h"
#include "model/exchange/developer_exports.h"
#include "model/player/stat_records.h"
#include "model/team/team_file.h"
#include "online/fake_online_service_test_support.h"
#include "online/online_league_interface.h"
#include "platform/encoders.h"
#include "platform/file_crc.h"
#include "pages/team/team_page_texts.h"
#include "pages/team/team_tab_menus.h"
#include "platform/folder.h"
#include "ui/app/screen_ports.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/dialog_ports_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// A link whose device refuses every byte after the first n.
class SHORT_LINK : public PAGE_LINK {
public:
    // The room is the number of bytes the link will still take, so a test picks the exact value of
    // the record at which writing breaks off.
    explicit SHORT_LINK(int32_t room_bytes) : room(room_bytes) {}
    // A write goes through whole or not at all. One larger than the room left returns 0, stores
    // nothing and leaves the room as it was.
    int32_t write(const void* buffer, int32_t n) override
    {
        if (n > room)
            return 0;
        // The room is charged before the bytes go on to the real link. With room for 20, five
        // four-byte values fit and the sixth is refused.
        room -= n;
        return PAGE_LINK::write(buffer, n);
    }
    int32_t room;
};

// Fixture for the team page tests. It puts the bench's two clubs into one division of league 1 and
// keeps copies of the process-wide selections and list settings, which pages change as they open,
// so that one test's page cannot colour the next.
class TeamPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base makes the database and the two clubs that the lines below use, so it has to run
        // first.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // These two copies are taken before a page is built, since merely constructing a TEAM_PAGE
        // already writes to both globals.
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        league = database->get_league(1);
        // The names given here come back in the record line as "American East". Montreal and
        // Denver share the division, so games behind can be worked out between them. Team 3, used
        // as the all-star team, is not put in it.
        auto* american = new SUB_LEAGUE;
        american->name.set("American");
        auto* east = new DIVISION;
        east->name.set("East");
        east->add_team_id(montreal->team_id);
        east->add_team_id(denver->team_id);
        american->divisions.add(east);
        league->sub_leagues.add(american);
        league->league_level = 1;
        current_league_id = 1;
        register_team_pages();
    }
    void TearDown() override
    {
        // The globals go back before the base takes the bench down, the reverse of the order in
        // SetUp.
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM_PAGE* open(int32_t team_id, int32_t tab)
    {
        // The third argument is the strategy player's id, and 0 opens the page without one.
        auto* page = new TEAM_PAGE(team_id, tab, 0);
        return show(page);
    }
    // Makes a farm club and ties it to its parent from both sides: the club names its parent, and
    // the parent lists the club among its affiliates. A test that set one side alone would
    // describe half an organisation.
    TEAM* affiliate(const char* name, int32_t level, TEAM* parent)
    {
        TEAM* club = add_team(name, "Cubs", level);
        club->parent_team_id = parent->team_id;
        parent->add_affiliate(club->team_id, false);
        return club;
    }
    // A page that built no frame gives -1, a count no menu can have, so a comparison fails with a
    // readable value instead of following a null pointer.
    static int32_t tab_count(const TEAM_PAGE* page) { return page->frame ? page->frame->tab_count : -1; }
    static std::vector<std::string> header_captions(const TEAM_PAGE* page)
    {
        std::vector<std::string> captions;
        // The header holds other kinds of widgets too. The cast picks out the menus, and their
        // order in the header is kept.
        for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
            if (const auto* menu = dynamic_cast<const WM_MENU*>(object))
                captions.push_back(menu->get_text());
        return captions;
    }

    // League 1 of the bench's database, fetched in SetUp. Tests change its rules before they open
    // a page, as the page reads them while it is being built.
    LEAGUE* league = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
};

// ---- The link ------------------------------------------------------------------

TEST_F(TeamPage, ALinkRestoresEveryValueOfThePage)
{
    // The values set here differ from the ones a page falls back to (Home tab, report 31, scout 1,
    // the rest 0), so a value lost on the way through the link shows up as its default.
    auto* first = new TEAM_PAGE(montreal->team_id, TEAM_TAB_FINANCES, 123);
    first->scouting_time_frame = 2;
    first->selected_scout = 0;
    first->show_last_season_finances = 1;
    first->depth_chart_lineup_kind = TEAM_LINEUP_VS_LHP_DH;
    first->scouting_report_filter = 1;
    team_screen_selections.selected_team_report = 47;
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));  // the next page takes its place
    // Eight four-byte values and the single flag byte make 33 bytes. A change to this size changes
    // the record that links already written hold.
    EXPECT_EQ(link.size(), 8 * 4 + 1);  // the finances flag is one byte
    // The report choice lives in a global and not in the page. Changing it here makes sure that
    // the 47 expected below was read from the link and is not simply left over.
    team_screen_selections.selected_team_report = 31;
    // Writing leaves the link at its end, so it is wound back before the second page reads from
    // it.
    link.seek(0, false);
    auto* second = new TEAM_PAGE(&link);
    EXPECT_EQ(second->team, montreal);
    EXPECT_EQ(second->tab_item_id, TEAM_TAB_FINANCES);
    EXPECT_EQ(second->tab_id, TEAM_TAB_FINANCES);
    EXPECT_EQ(second->strategy_player_id, 123);
    EXPECT_EQ(team_screen_selections.selected_team_report, 47);
    EXPECT_EQ(second->scouting_time_frame, 2);
    EXPECT_EQ(second->selected_scout, 0);
    EXPECT_EQ(second->show_last_season_finances, 1);
    EXPECT_EQ(second->depth_chart_lineup_kind, TEAM_LINEUP_VS_LHP_DH);
    EXPECT_EQ(second->scouting_report_filter, 1);
    EXPECT_EQ(team_screen_selections.last_tab_item, TEAM_TAB_FINANCES);
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(TeamPage, ADamagedLinkGivesABoxAndAnEmptyPageNeverAnIndexOutOfRange)
{
    struct CASE {
        const char* why;
        // The order is team id, tab, strategy player, report, scouting time frame, scout, finances
        // flag, lineup kind and report filter.
        std::vector<int32_t> values;  // the record; the flag byte written as a value of its own
        const char* box;              // "" none
        bool team_found;
        int32_t tab, report, frame, scout, kind, filter;
    };
    const int32_t m = montreal->team_id;
    // A value out of range is replaced by its default, not moved to the nearest valid one: scout 5
    // becomes 1 and lineup kind 9 becomes 0. A record that ends after the fourth value is accepted
    // without a box, while one that ends within the first two is reported and leaves the page
    // without a team.
    const CASE cases[] = {
        {"ends after the team id", {m}, "TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link", false,
         TEAM_TAB_HOME, 31, 0, 1, 0, 0},
        {"empty", {}, "TEAM_PAGE::TEAM_PAGE - unable to read user id from page link", false, TEAM_TAB_HOME, 31, 0, 1,
         0, 0},
        {"team 0", {0, 4, 0, 31, 0, 1, 0, 0, 0}, "", false, TEAM_TAB_ROSTER, 31, 0, 1, 0, 0},
        {"values out of range", {m, 38, 0, 99, 7, 5, 0, 9, 3}, "", true, TEAM_TAB_HOME, 31, 0, 1, 0, 0},
        {"negative values", {m, -3, 0, -1, -1, -1, 0, -1, -1}, "", true, TEAM_TAB_HOME, 31, 0, 1, 0, 0},
        {"the short old record keeps the defaults", {m, 24, 0, 40}, "", true, TEAM_TAB_FINANCES, 40, 0, 1, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The boxes of the case before are dropped, so the count below belongs to this record
        // alone.
        boxes.boxes.clear();
        // The report is a global that outlives the page, so it is set back to 31 for each case. A
        // record that gives no valid report must leave it at that.
        team_screen_selections.selected_team_report = 31;
        PAGE_LINK link;
        for (size_t i = 0; i < c.values.size(); ++i) {
            // Index 6 is the finances flag, one byte in the record. Written as four bytes it would
            // push the lineup kind and the filter three bytes out of place.
            if (i == 6)
                write_char(&link, uint8_t(c.values[i]));
            else
                write_long(&link, c.values[i]);
        }
        link.seek(0, false);
        auto* page = new TEAM_PAGE(&link);
        // Team id 0 is a valid record of a page without a team: no box, and the tab is still taken
        // from the link.
        EXPECT_EQ(page->team != nullptr, c.team_found);
        const std::vector<std::string> errors = boxes.errors();
        if (c.box[0] == '\0') {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(page->tab_item_id, c.tab);
            EXPECT_EQ(team_screen_selections.selected_team_report, c.report);
            EXPECT_EQ(page->scouting_time_frame, c.frame);
            EXPECT_EQ(page->selected_scout, c.scout);
            EXPECT_EQ(page->depth_chart_lineup_kind, c.kind);
            EXPECT_EQ(page->scouting_report_filter, c.filter);
        } else {
            // Exactly one box is wanted, so reading has to stop at the first value that fails. The
            // assertion also guards the index on the next line.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.box);
        }
    }
    // A page without a team builds nothing at all.
    PAGE_LINK cut;
    // Four bytes hold the team id and nothing more, the same cut as in the first case, but this
    // time the page is also shown.
    write_long(&cut, montreal->team_id);
    cut.seek(0, false);
    TEAM_PAGE* empty = show(new TEAM_PAGE(&cut));
    EXPECT_EQ(empty->frame, nullptr);
}

TEST_F(TeamPage, AWriteThatFailsIsReportedNotTakenAsSaved)
{
    auto* page = new TEAM_PAGE(montreal->team_id, TEAM_TAB_HOME, 0);
    // The rooms stop the 33-byte record at different values: 4 at the tab, 16 at the scouting time
    // frame, 20 at the scout and 29 at the report filter, the last value of all.
    for (int32_t room : {4, 16, 20, 29}) {
        SCOPED_TRACE(room);
        boxes.boxes.clear();
        SHORT_LINK link(room);
        EXPECT_FALSE(page->write_to_page_link(&link));
        // The first four values take 16 bytes. With less room one of them fails and a box appears;
        // from 16 on the failure is told by the return value alone.
        EXPECT_EQ(boxes.errors().empty(), room >= 16);  // only the head's values have a box
    }
    // Exactly the size of the record, so the last value uses up the room and nothing is refused.
    SHORT_LINK whole(33);
    EXPECT_TRUE(page->write_to_page_link(&whole));
}

// ---- What a page takes from its team ------------------------------------------

TEST_F(TeamPage, TheScoutingSlidersAndTheDepthChartComeFromTheTeam)
{
    struct CASE {
        int32_t major, minor, amateur, international;
        int32_t remaining, remaining_slider;
    };
    // What remains is 100 less the four shares. The first case adds up to 90 and leaves 10. The
    // second adds up to 120 and leaves -20, which the page keeps while its slider stops at 0.
    for (const CASE& c : {CASE{30, 30, 20, 10, 10, 10}, CASE{50, 40, 20, 10, -20, 0}}) {
        montreal->finances.scouting_major = c.major;
        montreal->finances.scouting_minor = c.minor;
        montreal->finances.scouting_amateur = c.amateur;
        montreal->finances.scouting_international = c.international;
        auto* page = new TEAM_PAGE(montreal->team_id, TEAM_TAB_SCOUTING, 0);
        EXPECT_EQ(page->remaining_scouting_percent, c.remaining);  // kept as it is, even below 0
        EXPECT_EQ(page->scouting_sliders[TEAM_SCOUTING_REMAINING].get_int(PARAMETER_VALUE), c.remaining_slider);
        EXPECT_EQ(page->scouting_sliders[TEAM_SCOUTING_MAJOR].get_int(PARAMETER_VALUE), c.major);
        EXPECT_EQ(page->scouting_sliders[TEAM_SCOUTING_INTERNATIONAL].get_int(PARAMETER_VALUE), c.international);
    }
    // Without a designated hitter in the club's sub-league the depth chart starts on the plain
    // lineup against right-handers; with the rule on, set on the next line, a new page starts on
    // the DH lineup.
    EXPECT_EQ((new TEAM_PAGE(montreal->team_id, 1, 0))->depth_chart_lineup_kind, TEAM_LINEUP_VS_RHP);
    static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->designated_hitter = 1;
    EXPECT_EQ((new TEAM_PAGE(montreal->team_id, 1, 0))->depth_chart_lineup_kind, TEAM_LINEUP_VS_RHP_DH);
    denver->level = 3;
    // The page itself is not looked at. Constructing it is what moves the player list to the
    // team's level.
    new TEAM_PAGE(denver->team_id, 1, 0);
    EXPECT_EQ(player_list_state().list_settings.level, 3);
}

TEST_F(TeamPage, APageFromItsLinkListsItsTeamsLevel)
{
    denver->level = 3;
    // The pages are made in turn for Denver, Montreal and Denver again, so the list stands at
    // level 3 when the link is read. The level 1 expected at the end can then only come from the
    // page built from the link.
    new TEAM_PAGE(denver->team_id, TEAM_TAB_PITCHING, 0);
    PAGE_LINK link;
    ASSERT_TRUE((new TEAM_PAGE(montreal->team_id, TEAM_TAB_PITCHING, 0))->write_to_page_link(&link));
    new TEAM_PAGE(denver->team_id, TEAM_TAB_PITCHING, 0);
    // Checks the starting point. If the list already stood at 1, the last expectation would hold
    // without the link doing anything.
    ASSERT_EQ(player_list_state().list_settings.level, 3);
    link.seek(0, false);
    auto* back = new TEAM_PAGE(&link);
    EXPECT_EQ(back->team, montreal);
    EXPECT_EQ(player_list_state().list_settings.level, 1) << "the majors, not the farm club's level";
}

// A played week saved and opened again: the players are new records with
// nothing summed yet. The list's first fill ran with the view the last list
// left (the lineups' batting view), and the staff's own view then showed
// 0 G and 0.0 IP for every pitcher; the lineups after the staff, 0 for
// every batter.
TEST_F(TeamPage, TheStaffAndTheLineupsShowTheirSeasonAfterAReload)
{
    // The stat lines below are dated with the current season, since it is this season's totals
    // that the pages show.
    const int16_t year = int16_t(get_league_season_year(0));
    // One more than the number of players gives an id not yet in use. The hitter's is worked out
    // after the starter has been added, so the two differ.
    PLAYER* starter = add_player(int32_t(database->players.count) + 1, "Abe", "Stone", montreal, 1);
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->year = year;
    pitching->team_id = montreal->team_id;
    pitching->league_id = 1;
    pitching->level_id = 1;
    pitching->split_id = 1;
    pitching->g = 1;
    pitching->gs = 1;
    pitching->ip = 7;
    starter->pitching_lines.add(pitching);
    PLAYER* hitter = add_player(int32_t(database->players.count) + 1, "Cy", "Field", montreal, 6);
    auto* batting = new BASIC_BATTING_STATS;
    batting->year = year;
    batting->team_id = montreal->team_id;
    batting->league_id = 1;
    batting->level_id = 1;
    batting->split_id = 1;
    batting->g = 6;
    batting->ab = 24;
    hitter->batting_lines.add(batting);
    // The ids are kept because the reload replaces the player records. After it a player has to be
    // looked up again by id, and the earlier pointers no longer stand for him.
    const int32_t ids[] = {starter->id, hitter->id};
    for (int32_t i = 0; i < 2; ++i)
        montreal->rosters.set(ROSTER_ACTIVE, i, ids[i]);
    player_list_state().last_view_names[1].set("");
    player_list_state().last_view_names[2].set("");

    struct CASE {
        int32_t before, shown;
        const char* why;
    };
    // Both orders are tried because the fault depends on which view the list was left with:
    // batting before the staff, pitching before the lineups.
    const CASE cases[] = {
        {TEAM_TAB_LINEUP_VS_RHP, TEAM_TAB_PITCHING, "the staff after the lineups"},
        {TEAM_TAB_PITCHING, TEAM_TAB_LINEUP_VS_RHP, "the lineups after the staff"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        open(montreal->team_id, c.before);
        // The reload has to fall between the two pages. It empties the summed totals, and the page
        // opened next must fill them for its own view.
        ASSERT_TRUE(save_and_reload_players(database));
        open(montreal->team_id, c.shown);
        const PLAYER* staff = database->get_player(ids[0]);
        const PLAYER* lineup = database->get_player(ids[1]);
        ASSERT_NE(staff, nullptr);
        ASSERT_NE(lineup, nullptr);
        // Only the totals of the view shown are compared: 1 game and 7 innings for the starter, 6
        // games and 24 at-bats for the hitter.
        if (c.shown == TEAM_TAB_PITCHING) {
            EXPECT_EQ(staff->pitching_totals.g, 1);
            EXPECT_EQ(staff->pitching_totals.ip, 7);
        } else {
            EXPECT_EQ(lineup->batting_totals.g, 6);
            EXPECT_EQ(lineup->batting_totals.ab, 24);
        }
    }
}

// ---- The tab menu -------------------------------------------------------------------

TEST_F(TeamPage, TheTabMenuFitsTheTeam)
{
    TEAM* farm = affiliate("Ashby", 2, montreal);
    TEAM* stars = database->get_team(3);
    struct CASE {
        const char* why;
        TEAM* team;
        int32_t tab;
        uint16_t waivers;
        int32_t entries;
    };
    // The whole menu has 46 entries. Without a farm system it drops to 42, and without a waiver
    // period to 45. On Home or Reports the whole menu stays even for a club that lacks these, as
    // the Denver rows show with 42 on the roster and 46 on Home.
    const CASE cases[] = {
        {"an all-star team", stars, TEAM_TAB_ROSTER, 3, 1},
        {"an affiliate", farm, TEAM_TAB_ROSTER, 3, 34},
        {"a club with a farm system", montreal, TEAM_TAB_ROSTER, 3, 46},
        {"no farm system", denver, TEAM_TAB_ROSTER, 3, 42},
        {"no farm system, on Home", denver, TEAM_TAB_HOME, 3, 46},
        {"no farm system, on Reports", denver, TEAM_TAB_REPORTS, 3, 46},
        {"no waiver period", montreal, TEAM_TAB_ROSTER, 0, 45},
        {"no waiver period, on Home", montreal, TEAM_TAB_HOME, 0, 46},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The rule is set before the page opens because the menu is chosen while the page is
        // built.
        league->rules_waiver_period_length = c.waivers;
        TEAM_PAGE* page = open(c.team->team_id, c.tab);
        EXPECT_EQ(tab_count(page), c.entries);
    }
    int32_t count = 0;
    // The menu is fetched directly here, as a count of entries cannot tell whether a particular
    // one is among them.
    const PANEL_TAB* no_farm = team_tab_menu(TEAM_MENU_NO_FARM, &count);
    bool player_trade_status = false;
    for (int32_t i = 0; i < count; ++i)
        player_trade_status |= std::string(no_farm[i].caption) == "Player Trade Status";
    EXPECT_TRUE(player_trade_status);
}

TEST_F(TeamPage, ATabTheTeamCannotShowBecomesTheTransactionsOverview)
{
    TEAM* farm = affiliate("Ashby", 2, montreal);
    struct CASE {
        TEAM* team;
        int32_t tab, shown;
    };
    // The farm club cannot show the disabled list and Denver has no minor leagues to show, so both
    // land on the transactions. Montreal asks for the same two tabs and keeps them, which shows
    // that the team decides and not the tab.
    for (const CASE& c : {CASE{farm, TEAM_TAB_DISABLED_LIST, TEAM_TAB_TRANSACTIONS},
                          CASE{denver, TEAM_TAB_MINOR_LEAGUES, TEAM_TAB_TRANSACTIONS},
                          CASE{montreal, TEAM_TAB_MINOR_LEAGUES, TEAM_TAB_MINOR_LEAGUES},
                          CASE{montreal, TEAM_TAB_DISABLED_LIST, TEAM_TAB_DISABLED_LIST}}) {
        TEAM_PAGE* page = open(c.team->team_id, c.tab);
        // The replacement must reach the page's two tab fields and the remembered last tab alike.
        // If the last one kept the refused tab, the next page would ask for it again.
        EXPECT_EQ(page->tab_item_id, c.shown) << c.team->name.c_str() << " " << c.tab;
        EXPECT_EQ(page->tab_id, c.shown);
        EXPECT_EQ(team_screen_selections.last_tab_item, c.shown);
    }
}

TEST_F(TeamPage, LineupsOfADesignatedHitterTeamOpenOnTheirDhLineup)
{
    static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->designated_hitter = 1;
    struct CASE {
        int32_t from, clicked, opened;
        uint8_t filter;
    };
    // Coming from Home, a click on the lineup against right-handers opens its DH form. Coming from
    // another lineup, the plain form is opened as clicked, so a DH team can still reach it. The
    // last value is the position filter the list must end up with.
    for (const CASE& c : {CASE{TEAM_TAB_HOME, TEAM_TAB_LINEUP_VS_RHP, TEAM_TAB_LINEUP_VS_RHP_DH, 14},
                          CASE{TEAM_TAB_LINEUP_VS_LHP, TEAM_TAB_LINEUP_VS_RHP, TEAM_TAB_LINEUP_VS_RHP, 14},
                          CASE{TEAM_TAB_HOME, TEAM_TAB_PITCHING, TEAM_TAB_PITCHING, 1}}) {
        TEAM_PAGE* page = open(montreal->team_id, c.from);
        // Cleared after the first page has set it, so the filter checked below was put there by
        // the click or by the page it opened.
        player_list_state().list_settings.position = 0;
        // A click on a tab is played in two steps: the frame remembers the chosen entry, and the
        // tab code tells the page to read it.
        page->frame->selected_id = c.clicked;
        EXPECT_EQ(page->handle_page(page->frame, TEAM_CODE_TAB, 0), WM_RESULT_SWITCH);
        // After a switch the new page waits in the content area's pending slot. Its pointer is
        // taken back as WM_PAGE_BASE first, and the dynamic cast then checks that it really is a
        // team page.
        TEAM_PAGE* next = show(dynamic_cast<TEAM_PAGE*>(
            static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data)));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->tab_item_id, c.opened) << c.from << " " << c.clicked;
        EXPECT_EQ(player_list_state().list_settings.position, c.filter);
    }
}

// ---- The record line and the organisation -------------------------------------------

TEST_F(TeamPage, TheRecordLineShowsHalfGamesAsTheHalfSign)
{
    struct CASE {
        double gb;
        const char* text;
    };
    // Half a game is written as the single byte BD, the half sign in Latin-1. 0.5 gives the sign
    // alone without a leading 0, 3.5 gives 3 and the sign, a whole number has no fraction, and 0
    // becomes a dash.
    for (const CASE& c : {CASE{0.0, "-"}, CASE{0.5, "\xBD"}, CASE{3.5, "3\xBD"}, CASE{4.0, "4"}}) {
        // 7 wins in 12 games are 0.5833, shown as .583 without the leading zero.
        montreal->standing = TEAM_STANDING{.g = 12, .w = 7, .l = 5, .pos = 2, .pct = 7.0 / 12.0, .gb = c.gb};
        EXPECT_EQ(team_record_line(*montreal, *league),
                  std::string("7-5, .583, ") + c.text + " GB - 2nd in the American East");
    }
    // On the page, after the standings were worked out.
    montreal->standing.w = 7, montreal->standing.l = 5, montreal->standing.g = 12;
    // Denver at 8-4 leads Montreal at 7-5 by ((8 - 7) + (5 - 4)) / 2 = 1 game. The loop above left
    // 4.0 in Montreal's standing, so the 1 GB on the page shows that it was worked out afresh.
    denver->standing.w = 8, denver->standing.l = 4, denver->standing.g = 12;
    league->league_state = 2;
    open(montreal->team_id, TEAM_TAB_ROSTER);
    EXPECT_STREQ(upper_area_page->get_sub_title(), "7-5, .583, 1 GB - 2nd in the American East");
}

TEST_F(TeamPage, TheOrganisationSelectorListsTheFarmSystemThenTheLeague)
{
    // Two minor leagues, where the stronger one has the higher average. The strength decides
    // between farm clubs of the same level.
    auto* minors = new LEAGUE();
    minors->league_id = 2;
    minors->name.set("Valley League");
    minors->league_level = 3;
    minors->ml_equivalencies_avg = 5;
    database->world->leagues.add(minors);
    auto* rookies = new LEAGUE();
    rookies->league_id = 3;
    rookies->name.set("Coast League");
    rookies->league_level = 2;
    rookies->ml_equivalencies_avg = 9;
    database->world->leagues.add(rookies);
    // The affiliates are added in the reverse of the order expected, so a list that merely
    // followed the parent's affiliates would fail. Level comes first, then league strength: Carlow
    // with 11 before Brandon with 7, and Lowell at level 3 last.
    TEAM* low = affiliate("Lowell", 3, montreal);
    low->league_id = 2;
    TEAM* second = affiliate("Brandon", 2, montreal);
    second->league_id = 2;  // league strength 5 + 1 + 1
    TEAM* first = affiliate("Carlow", 2, montreal);
    first->league_id = 3;  // league strength 9 + 1 + 1
    struct ITEM {
        std::string text;
        bool separator;
    };
    std::vector<ITEM> shown;
    // The list is asked for from Brandon's side, so it has to climb to the parent club before it
    // lists the farm system.
    for (const ORGANISATION_ITEM& item : list_organisation_items(*second))
        shown.push_back({item.text, item.separator_before});
    // The name is split after the accented letter because a hex escape takes every hex digit that
    // follows, and the "a" of "al" would be read as part of it. The class in brackets follows the
    // league: Brandon is a level 2 club but is shown as AA like the Valley League.
    const std::vector<std::string> expected = {
        "Montr\xE9" "al (ML)", "Carlow (Coast League, AAA)", "Brandon (Valley League, AA)",
        "Lowell (Valley League, AA)", "Denver", "Montr\xE9" "al"};
    // An assertion, as the loop below indexes both lists by the expected length.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i]) << i;
        // The one separator stands before Denver, the fifth item, where the farm system ends and
        // the league's clubs begin.
        EXPECT_EQ(shown[i].separator, i == 4) << i;
    }
    // The top team's own page leaves itself out of the farm system's head.
    EXPECT_EQ(list_organisation_items(*montreal).front().text, "Carlow (Coast League, AAA)");
}

// ---- Commands -----------------------------------------------------------------------

TEST_F(TeamPage, RefusedCommandsDoNothing)
{
    TEAM_PAGE* page = open(montreal->team_id, TEAM_TAB_ROSTER);
    gs_developer_tools = false;
    // The number of runs so far is kept and compared with later, since the counter is not reset
    // for this test.
    const int32_t runs = player_history_export_runs();
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_DEVELOPER_EXPORT, 0), WM_RESULT_NONE);
    EXPECT_EQ(player_history_export_runs(), runs);
    // Not an online league: the file commands are not offered and do nothing.
    for (int32_t code : {TEAM_CODE_EXPORT_TO_FILE, TEAM_CODE_IMPORT_FROM_FILE, TEAM_CODE_EXPORT_VIA_FTP,
                         TEAM_CODE_IMPORT_VIA_FTP, TEAM_CODE_EXPORT_TO_SERVICE, TEAM_CODE_IMPORT_FROM_SERVICE}) {
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE) << code;
    }
    // The refusal is silent: none of the commands above may have raised a box.
    EXPECT_TRUE(boxes.boxes.empty());
    // The organisation selector and the list choice of the roster, no
    // Import/Export.
    EXPECT_EQ(header_captions(page).size(), 2u);
    gs_developer_tools = true;
    // The same call as the refused one, now with the tools switched on, runs the export exactly
    // once. This shows that the flag held it back before and not some other condition.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_DEVELOPER_EXPORT, 0), WM_RESULT_NONE);
    EXPECT_EQ(player_history_export_runs(), runs + 1);
    gs_developer_tools = false;
}

// The items of the header menu with that caption, in order.
std::vector<std::string> menu_items(const TEAM_PAGE* page, const char* caption)
{
    // Without a menu of that caption the list stays empty, so "not offered" can be compared in the
    // same way as a list of items.
    std::vector<std::string> items;
    for (WM_SCREEN_OBJECT* object : page->frame->header_objects) {
        auto* menu = dynamic_cast<WM_MENU*>(object);
        if (!menu || std::string(menu->get_text()) != caption)
            continue;
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                items.push_back(item->get_text());
    }
    return items;
}

TEST_F(TeamPage, TheImportExportMenuIsOfferedOnlyToThoseWhoMayMoveTheTeam)
{
    // The active manager runs Montreal, which is what makes that club his and Denver another's.
    database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
    database->world->settings.online_league_mode = 1;
    struct CASE {
        const char* why;
        TEAM* team;
        uint8_t service;
        std::vector<std::string> items;
    };
    const std::vector<std::string> by_file = {"Export Team to File", "Import Team from File", "Export Team via FTP",
                                              "Import Team via FTP"};
    const CASE cases[] = {
        {"his own team", montreal, 0, by_file},
        {"on the service", montreal, 1, {"Export Team", "Import Team"}},
        {"another manager's team", denver, 0, {}},
        {"an all-star team", database->get_team(3), 0, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // This setting chooses the wording and the means: 0 offers file and FTP, 1 offers the two
        // transfers through the service. It is set before the page opens, as the header is built
        // then.
        database->world->settings.online_registered = c.service;
        TEAM_PAGE* page = open(c.team->team_id, TEAM_TAB_ROSTER);
        EXPECT_EQ(menu_items(page, "Import/Export"), c.items);
    }
    // Not for a team he may not control, even when the command arrives.
    database->world->settings.online_registered = 0;
    TEAM_PAGE* page = open(denver->team_id, TEAM_TAB_ROSTER);
    // Boxes raised while the page opened are dropped, so the empty list below speaks for the
    // command alone.
    boxes.boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_EXPORT_TO_FILE, 0), WM_RESULT_NONE);
    EXPECT_TRUE(boxes.boxes.empty());
}

// A manager's team page in a league on the service, logged in at our own
// fake service, with a league folder of its own.
class TeamPageOnService : public TeamPage {
protected:
    void SetUp() override
    {
        TeamPage::SetUp();
        const char* home = std::getenv("DUVA_HOME");
        // mkdtemp replaces the six X characters in place, so the pattern is a string that can be
        // written to, and afterwards it holds the folder's real name.
        std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/team_service_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->world->settings.online_league_mode = 1;
        database->world->settings.online_registered = 1;
        // The global interface is kept and then pointed at this fixture's client, which carries
        // the fake service's address and a session, so the page's commands find a user who is
        // logged in.
        earlier = online_league_interface;
        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        online_league_interface = &client;
    }
    void TearDown() override
    {
        // The global must let go of the client before the fixture is destroyed, because the client
        // is a member of it. The folder on disk goes last, after the base has taken the database
        // down.
        online_league_interface = earlier;
        TeamPage::TearDown();
        std::filesystem::remove_all(root);
    }
    // Reads the file byte for byte in binary mode. A file that cannot be opened gives an empty
    // string, so callers assert that the result is not empty before they compare with it.
    std::string read(const std::string& name)
    {
        std::ifstream in(root + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string xml(const std::string& inner)
    {
        return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>";
    }
    static std::string base64(const std::string& bytes)
    {
        // Every three bytes or part of them become four characters, with one more place for the
        // terminator: 4 bytes give (4 + 2) / 3 = 2 groups, 8 characters and a buffer of 9. The
        // terminator is cut off again below.
        std::string text(size_t((bytes.size() + 2) / 3 * 4 + 1), '\0');
        base64_encode(bytes.data(), text.data(), int32_t(bytes.size()), int32_t(text.size()));
        text.resize(text.size() - 1);
        return text;
    }
    size_t sent(int act)
    {
        size_t n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of requests with that act.
        for (const FAKE_SERVICE_REQUEST& request : service.requests_seen())
            n += request.act == act;
        return n;
    }
    // The message boxes shown since the last call ("title|text", a line
    // each), which are closed.
    static std::string take_boxes()
    {
        std::string lines;
        // All boxes are read before one is closed. A second box adds a line to the text, so a test
        // that expects one box also fails when another follows it.
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines += std::string(lines.empty() ? "" : "\n") + box->get_title() + "|" +
                         (box->text_box ? box->text_box->get_text() : "");
        // Closes from the top down and stops at the first popup that is not a message box, or when
        // none is left.
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
        return lines;
    }

    std::string root;
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
};

TEST_F(TeamPageOnService, ExportUploadsTheTeamFileItJustWrote)
{
    TEAM_PAGE* page = open(montreal->team_id, TEAM_TAB_ROSTER);
    // Drops whatever boxes came up while the page opened.
    take_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_EXPORT_TO_SERVICE, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_boxes(), "Success|The team data has been uploaded.");
    // The file is read back from the league folder after the upload, and the data sent is compared
    // with it, so the two cannot differ unnoticed.
    const std::string file = read(team_file_name(montreal));
    ASSERT_FALSE(file.empty());
    const auto requests = service.requests_seen();
    ASSERT_EQ(requests.size(), 1u);
    // Act 110 is the upload of a team, and act 111, scripted in the import test, is the download.
    EXPECT_EQ(requests[0].act, 110);
    EXPECT_EQ(requests[0].fields.at("bindata"), base64(file));

    // The service's refusal is shown with its code and text, never as done.
    service.script(110, xml("<ERROR code='1044' text='not your team'/>"));
    page->handle_page(nullptr, TEAM_CODE_EXPORT_TO_SERVICE, 0);
    EXPECT_EQ(take_boxes(), "Error.|Could not upload team data. Error 1044: not your team");

    // Logged out: nothing is sent.
    client.session_key.empty();
    page->handle_page(nullptr, TEAM_CODE_EXPORT_TO_SERVICE, 0);
    EXPECT_EQ(take_boxes(), "Error!|You need to login at the online league server first.");
    // Two uploads reached the service, the accepted one and the refused one. The third attempt
    // ended at the login check.
    EXPECT_EQ(sent(110), 2u);
}

TEST_F(TeamPageOnService, ImportTakesOnlyADownloadThatChecks)
{
    TEAM_PAGE* page = open(montreal->team_id, TEAM_TAB_ROSTER);
    // A real export gives the download a file that the import can take, and its bytes serve for
    // the checksum and for the comparison at the end.
    ASSERT_TRUE(export_team_file(montreal));
    const std::string file = read(team_file_name(montreal));
    ASSERT_FALSE(file.empty());
    // The checksum covers the file's own bytes, not the base64 text that carries them.
    const std::string crc = std::to_string(update_crc32(0, int32_t(file.size()), file.data()));
    const std::string cdata = "<![CDATA[" + base64(file) + "]]>";
    // A refusal shows as 2012, no data received, and not with the service's own 1040. A checksum
    // of 1 does not match the file and gives 2007. The good answer differs from that one in its
    // checksum alone.
    const struct {
        const char* why;
        std::string answer;
        std::string box;
    } cases[] = {
        {"the service refuses", "<ERROR code='1040' text='no file'/>",
         "Error!|Could not download team data. Error 2012: no data received"},
        {"a wrong checksum", "<SUCCESS code='ok'/><TEAMFILE crc32='1'/>" + cdata,
         "Error!|Could not download team data. Error 2007: crc32 checksum test failed"},
        {"a good file", "<SUCCESS code='ok'/><TEAMFILE crc32='" + crc + "'/>" + cdata,
         "Done!|Team imported successfully!"},
    };
    take_boxes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        service.script(111, xml(c.answer));
        EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_IMPORT_FROM_SERVICE, 0), WM_RESULT_NONE);
        // One box each: a failed download is never followed by an import.
        EXPECT_EQ(take_boxes(), c.box);
    }
    // After the two failed downloads and the good one, the team file in the folder still holds the
    // exported bytes.
    EXPECT_EQ(read(team_file_name(montreal)), file);
}

TEST_F(TeamPage, TheOrganisationSelectorAndABoxScoreLinkOpenTheirPages)
{
    const framework_test::SCREEN_OPENER_STAND_IN browser("BROWSER_PAGE");  // the browser opens
    TEAM_PAGE* page = open(montreal->team_id, TEAM_TAB_FINANCES);
    // The selector hands over the id of the chosen team as the command's last argument.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_ORGANISATION, denver->team_id), WM_RESULT_SWITCH);
    auto* next = dynamic_cast<TEAM_PAGE*>(
        static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->team, denver);
    EXPECT_EQ(next->tab_item_id, TEAM_TAB_FINANCES);  // the tab shown last
    page = show(next);

    database->box_scores_folder = new FOLDER(::testing::TempDir().c_str());
    // Earlier openings are cleared so that the count and index 0 refer to the box score.
    screen_port_openings().clear();
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_BOX_SCORE, 77), WM_RESULT_SWITCH);
    ASSERT_EQ(screen_port_openings().size(), 1u);
    EXPECT_EQ(screen_port_openings()[0].class_name, "BROWSER_PAGE");
    const std::string& path = screen_port_openings()[0].detail;
    // Only the end of the path is compared, because the folder in front of it depends on the
    // machine.
    EXPECT_EQ(path.substr(path.size() - std::string("/game_box_77.html").size()), "/game_box_77.html");
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_BOX_SCORE, 0), WM_RESULT_NONE);  // no such game
    // Still the one opening from game 77, so game 0 did not reach the browser.
    EXPECT_EQ(screen_port_openings().size(), 1u);
}

TEST_F(TeamPage, TheTeamSelectorShowsAnotherTeamOnThePage)
{
    TEAM_PAGE* page = open(montreal->team_id, TEAM_TAB_ROSTER);
    // The team changes at once, but the widgets are rebuilt later, on the next frame.
    page->set_team(denver->team_id);
    EXPECT_EQ(page->team, denver);
    page->set_team(0);
    EXPECT_EQ(page->team, nullptr);
    // One turn of the bench lets the pending rebuild happen. Checked before it, the page would
    // still have its old frame.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->frame, nullptr);  // rebuilt with nothing to show
    EXPECT_TRUE(boxes.errors().empty());
}

}  // namespace
