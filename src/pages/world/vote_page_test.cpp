// The vote page on the content bench: its link (and a damaged one), its
// commands as a table of model changes, its drops onto the award slots
// and the all-star boxes, the refused and the accepted FINISH, and both
// tabs over a league that has really been played.

#include "pages/world/vote_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_event.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/league_allstars.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/testing/page_test_league.h"
#include "platform/local_user.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Lays each value out as four bytes, lowest first, so 258 becomes 02 01 00 00 and -1 becomes four
// FF bytes. The tests use it both to state the bytes a link should hold and to make damaged links.
std::vector<uint8_t> little_endian(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> bytes;
    for (int32_t value : values)
        for (int32_t shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(uint32_t(value) >> shift));
    return bytes;
}

// Sets up an offseason league with two sub-leagues and three players with known numbers: Ortega
// and the veteran are candidates of the first sub-league, Lee of the second. The expected ids and
// awards in the tests rest on that split, so a change to the players here changes what several
// tests expect.
class VotePage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_vote_page();
        // These settings are globals that outlive the fixture, so their values are kept here and
        // put back in TearDown().
        saved_qualifier = local_user.stats_qualifier;
        saved_rookies = local_user.stats_rookies_only;
        local_user.stats_qualifier = 0;
        local_user.stats_rookies_only = 0;
        vote_sub_league_choice = 0;
        database->world->current_date.set_date(6, 2014, 20);
        league = database->get_league(1);
        league->season_year = 2014;
        league->rules_schedule_games_per_team = 162;
        // The award tab shows only a message outside the offseason, so the state is set before a
        // test opens the page.
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->allstar_game = 1;
        // The order counts: East gets index 0 and West index 1, and the index is what
        // sub_league_id and vote_sub_league_choice name.
        for (const char* name : {"East", "West"}) {
            auto* sub_league = new SUB_LEAGUE;
            sub_league->name.set((std::string(name) + "ern League").c_str());
            sub_league->abbr.set(name[0] == 'E' ? "EL" : "WL");
            league->sub_leagues.add(sub_league);
        }
        // Puts Denver into the second sub-league, which makes Lee, who plays there, its only
        // candidate.
        denver->sub_league_id = 1;
        denver->level = 1;
        current_league_id = 1;
        ortega = database->get_player(1);
        // 120 at-bats give Ortega 30 RBI, against 75 for the veteran's 300; the test of the
        // computer's choice relies on that order.
        played(ortega, montreal, 120);
        // The bench numbers its reliever 123; a real database numbers by slot.
        lee = static_cast<PLAYER*>(database->players.get(1));
        lee->id = 2;
        lee->position = 4;
        played(lee, denver, 0);
        // Ids run one ahead of the slots (slot 0 is id 1, slot 1 is id 2), so the next free slot
        // gets count + 1.
        veteran = add_player(database->players.count + 1, "Vic", "Oldham", montreal, 3);
        played(veteran, montreal, 300);
        auto* earlier = new BASIC_BATTING_STATS;  // a long career: no rookie
        earlier->year = 2010;
        earlier->league_id = 1;
        earlier->team_id = montreal->team_id;
        earlier->split_id = 1;
        earlier->ab = 500;
        veteran->batting_lines.add(earlier);
    }
    // Undoes SetUp() in front of the base class: the page class is withdrawn and boxes left open
    // by a test are closed while the bench still stands.
    void TearDown() override
    {
        register_page_class(VOTE_PAGE_ID, nullptr);
        register_page_constructor(VOTE_PAGE_ID, nullptr);
        close_boxes();
        local_user.stats_qualifier = saved_qualifier;
        local_user.stats_rookies_only = saved_rookies;
        vote_sub_league_choice = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Adds one 2014 line for the given club. RBI are a quarter of the at-bats, rounded down, so
    // the at-bats alone decide how the hitters rank: 120 gives 30, 300 gives 75 and 0 gives 0.
    void played(PLAYER* player, const TEAM* team, int16_t ab)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 40;
        line->ab = ab;
        line->pa = ab;
        line->rbi = int16_t(ab / 4);
        player->batting_lines.add(line);
    }
    // Returns the page the content area really shows after the frames, not the pointer just made,
    // so it is null when a page of another class is there.
    VOTE_PAGE* open(int32_t tab)
    {
        show(new VOTE_PAGE(tab));
        frames();
        return shown();
    }
    // Runs two frames and makes the content area current again, so that the calls after it work on
    // that area. A rebuild can happen in these frames, so a test should fetch the page and its
    // widgets again through shown() afterwards.
    static void frames()
    {
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
    }
    static VOTE_PAGE* shown()
    {
        return dynamic_cast<VOTE_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Presses and releases at the middle of the object, with a frame after the move, the press and
    // the release so that each is handled by itself. An object at x 100 with width 40 is clicked
    // at x 120. The object must not be null.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        frames();
    }
    // Gives each open message box as "title|text" in the order of the popup list, so back() is the
    // box opened last. Popups of other classes are skipped, and a box without a text box gives its
    // title and the bar alone.
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // Takes boxes off from the top and stops at the first popup that is not a message box, so a
    // box lying under such a popup stays open.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }
    // A page built straight from a link is never shown by the tests, so it is cleared from the
    // content area's pending slot here. The page must not be used after this call.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // Finds the first toolbar button whose caption matches exactly, or null. click() reads its
    // object without asking, so a caption passed on to it has to be on the toolbar.
    static WM_BUTTON* toolbar_button(const VOTE_PAGE* page, const std::string& caption)
    {
        for (WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (auto* button = dynamic_cast<WM_BUTTON*>(object); button && caption == button->get_text())
                return button;
        return nullptr;
    }
    // Keeps the order of the candidate list, so comparing the result with a list of ids checks the
    // order as well.
    static std::vector<int32_t> candidate_ids(const VOTE_PAGE* page)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < page->candidate_list().count; ++i)
            ids.push_back(static_cast<const PLAYER*>(page->candidate_list().get(i))->id);
        return ids;
    }
    // Every required pick of both sub-leagues.
    void fill_picks(AWARD_VOTE* vote) const
    {
        // Only the first place of each award is filled. Second and third places stay empty, and
        // the FINISH test shows that the model accepts the vote like this. One player may also
        // hold several awards and positions at once.
        for (int32_t s = 0; s < 2; ++s) {
            for (int32_t award = AWARD_VOTE_HITTER; award <= AWARD_VOTE_ROOKIE; ++award)
                vote->set_award(award, s, 0, s == 0 ? ortega->id : lee->id);
            for (int32_t position = 1; position <= 9; ++position)
                vote->set_defense(s, position, s == 0 ? veteran->id : lee->id);
        }
    }
    // The league's all-star teams, the announcement still to come in ten days.
    void plan_allstar_vote(int32_t days_to_game)
    {
        // The teams are made first because the tests read their ids from the league right after
        // this call.
        league->create_allstar_teams();
        league->allstar_date = database->world->current_date;
        league->allstar_date.add_days(days_to_game);
        // The announcement is always ten days ahead, whatever days_to_game says. From June 20 with
        // 20 days to the game, the game falls on July 10 and the announcement on June 30.
        CALENDAR_DATE announcement = database->world->current_date;
        announcement.add_days(10);
        database->world->add_event(announcement, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED, 1, "All-Star Teams");
    }

    LEAGUE* league = nullptr;
    PLAYER* ortega = nullptr;
    PLAYER* lee = nullptr;
    PLAYER* veteran = nullptr;
    int32_t saved_qualifier = 0;
    uint8_t saved_rookies = 0;
};

// ---- The link ------------------------------------------------------------------------------

TEST_F(VotePage, TheLinkKeepsLeagueTabPicksAndListsAndBringsTheLeagueBack)
{
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    page->edit_picks().set_award(AWARD_VOTE_PITCHER, 0, 0, lee->id);
    page->edit_picks().set_defense(1, 9, ortega->id);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // The link is a plain run of 32-bit values: the league, the tab, one player id per slot, then
    // for each of the two lists its count and its ids.
    std::vector<int32_t> expected = {1, VOTE_TAB_AWARDS};
    // Slot 1 is the pitcher award's first place in the first sub-league, and the last slot is
    // position 9, right field, of the second. Every other slot is written as 0.
    for (int32_t slot = 0; slot < AWARD_VOTE_SLOTS; ++slot)
        expected.push_back(slot == 1 ? lee->id : slot == AWARD_VOTE_SLOTS - 1 ? ortega->id : 0);
    // Both kept lists are empty, so each adds just its count of 0.
    expected.insert(expected.end(), {0, 0});
    EXPECT_EQ(std::vector<uint8_t>(link.bytes(), link.bytes() + link.size()), little_endian(expected));

    // Cleared so that the check below can only pass if building the page from the link sets the
    // league again.
    current_league_id = 0;
    // Writing left the position at the end of the link, so it goes back to the start before it is
    // read.
    link.seek(0, false);
    const VOTE_PAGE& read = *new VOTE_PAGE(&link);
    EXPECT_EQ(read.picks().award(AWARD_VOTE_PITCHER, 0, 0), lee->id);
    EXPECT_EQ(read.picks().defense(1, 9), ortega->id);
    EXPECT_EQ(current_league_id, 1) << "the link brings back the league it showed";
    EXPECT_TRUE(boxes.errors().empty());
    drop_pending();
}

// A damaged link: reading stops at the first part that fails, says which,
// and the page opens without picks; ids of players the database lacks
// leave their slots empty.
TEST_F(VotePage, ADamagedLinkIsRefusedAndStaleIdsAreDropped)
{
    const int32_t players = database->players.count;
    // Gives back a link already set to its start. The caller owns it, and the tests put it into a
    // unique_ptr.
    auto link_of = [](std::vector<int32_t> values) {
        auto* link = new PAGE_LINK;
        const std::vector<uint8_t> bytes = little_endian(values);
        link->write(bytes.data(), int32_t(bytes.size()));
        link->seek(0, false);
        return link;
    };
    // Builds a link that is whole up to the end of the picks, with the first pick given and the
    // rest 0; the cases then append their own lists. It names the all-star tab so that a fall back
    // to the awards tab can be told from a tab that was read.
    auto picks = [](int32_t first) {
        std::vector<int32_t> values = {1, VOTE_TAB_ALLSTARS, first};
        values.resize(2 + AWARD_VOTE_SLOTS, 0);
        return values;
    };
    struct CASE {
        const char* why;
        std::vector<int32_t> values;
        const char* failed;  // null: read whole
    };
    std::vector<int32_t> too_many = picks(1);
    // One more than the database has players is the smallest count that must be refused. No ids
    // follow, since reading stops at the count.
    too_many.push_back(players + 1);
    std::vector<int32_t> negative = picks(1);
    // The first list is a good empty one, so the failure belongs to the second list and its count
    // of -1.
    negative.insert(negative.end(), {0, -1});
    std::vector<int32_t> short_list = picks(1);
    // The count promises two ids and only one follows.
    short_list.insert(short_list.end(), {2, 1});
    std::vector<int32_t> stale = picks(9999);
    // The first list holds 9999 and 1, the second is empty. 9999 names no player and is skipped,
    // which leaves only player 1 in the first list.
    stale.insert(stale.end(), {2, 9999, 1, 0});
    const std::vector<CASE> cases = {
        {"nothing at all", {}, "user id"},
        {"no tab", {1}, "tab item id"},
        {"cut in the picks", {1, 2, 5, 5}, "award picks"},
        {"a count beyond the players", too_many, "first player list"},
        {"a negative count", negative, "second player list"},
        {"a list shorter than its count", short_list, "first player list"},
        {"stale ids", stale, nullptr},
    };
    for (const CASE& c : cases) {
        std::unique_ptr<PAGE_LINK> link(link_of(c.values));
        VOTE_LINK_DATA data;
        const char* failed = nullptr;
        EXPECT_EQ(read_vote_link(link.get(), &data, &failed), c.failed == nullptr) << c.why;
        if (c.failed) {
            EXPECT_STREQ(failed, c.failed) << c.why;
            // A failure drops the picks read before it too: in the list cases the first pick named
            // player 1, who exists, and the slot is still 0.
            EXPECT_EQ(data.vote.slots[0], 0) << c.why;
            continue;
        }
        EXPECT_EQ(data.vote.slots[0], 0) << "a pick of a player the database lacks";
        EXPECT_EQ(data.kept[0], std::vector<int32_t>{1});
    }
    // The page reports the part and opens on its first tab.
    std::unique_ptr<PAGE_LINK> link(link_of(too_many));
    // The link said all-stars, yet the awards tab is expected: after a failed read the page keeps
    // nothing of the link and starts from its defaults.
    VOTE_PAGE& read = *new VOTE_PAGE(link.get());
    EXPECT_EQ(read.drop_view(), VOTE_TAB_AWARDS);
    ASSERT_EQ(boxes.errors().size(), 1u);
    EXPECT_EQ(boxes.errors()[0], "VOTE_PAGE::VOTE_PAGE - unable to read first player list from page link");
    drop_pending();
}

// ---- Commands ------------------------------------------------------------------------------

TEST_F(VotePage, EachCommandChangesItsSettingOrTheModel)
{
    // 20 days is inside the thirty-day window, so the all-star tab has its teams and boxes.
    plan_allstar_vote(20);
    TEAM* first_team = database->get_team(league->allstar_team_id0);
    ASSERT_NE(first_team, nullptr);
    // The player goes on both rosters because a removal has to clear him from both.
    first_team->rosters.set(ROSTER_ALL, 0, ortega->id);
    first_team->rosters.set(ROSTER_ACTIVE, 0, ortega->id);
    // One command per row: the tab it is sent to, the code and value, the result expected back and
    // a check of what it changed.
    struct CASE {
        const char* why;
        int32_t tab;
        int32_t code;
        int32_t value;
        int32_t result;
        std::function<bool(VOTE_PAGE&)> holds;
    };
    const CASE cases[] = {
        {"qualifier", VOTE_TAB_AWARDS, VOTE_CODE_QUALIFIER, 2, WM_RESULT_REBUILD_PAGE,
         [](VOTE_PAGE&) { return local_user.stats_qualifier == 2; }},
        {"no such qualifier", VOTE_TAB_AWARDS, VOTE_CODE_QUALIFIER, 3, WM_RESULT_NONE,
         [](VOTE_PAGE&) { return local_user.stats_qualifier == 0; }},
        {"rookies", VOTE_TAB_AWARDS, VOTE_CODE_ROOKIES, 1, WM_RESULT_REBUILD_PAGE,
         [](VOTE_PAGE&) { return local_user.stats_rookies_only == 1; }},
        {"both sub-leagues", VOTE_TAB_AWARDS, VOTE_CODE_SUB_LEAGUE, -1, WM_RESULT_REBUILD_PAGE,
         [](VOTE_PAGE&) { return vote_sub_league_choice == -1; }},
        {"no third sub-league", VOTE_TAB_AWARDS, VOTE_CODE_SUB_LEAGUE, 2, WM_RESULT_NONE,
         [](VOTE_PAGE&) { return vote_sub_league_choice == 0; }},
        {"the computer's awards", VOTE_TAB_AWARDS, VOTE_CODE_ASK_COMPUTER_AWARDS, 0, WM_RESULT_REBUILD_PAGE,
         [this](VOTE_PAGE& page) {
             // 30 RBI against 75: the veteran leads the hitters of the east.
             return page.picks().award(AWARD_VOTE_HITTER, 0, 0) == veteran->id &&
                    page.picks().award(AWARD_VOTE_HITTER, 0, 1) == ortega->id &&
                    page.picks().award(AWARD_VOTE_HITTER, 1, 0) == lee->id;
         }},
        {"finish asks first", VOTE_TAB_AWARDS, VOTE_CODE_FINISH_AWARDS, 0, WM_RESULT_NONE,
         [this](VOTE_PAGE&) {
             // Comparing the whole list shows that exactly one box opened, and awards_chosen shows
             // that the question alone records nothing.
             return shown_boxes() == std::vector<std::string>{"Question|ARE YOU SURE? This will finish the award "
                                                              "voting and update news & history."} &&
                    !league->awards_chosen;
         }},
        {"remove from the first all-star team", VOTE_TAB_ALLSTARS, VOTE_CODE_REMOVE_FIRST_TEAM, 1,
         WM_RESULT_REBUILD_PAGE,
         [this](VOTE_PAGE&) {
             const TEAM* team = database->get_team(league->allstar_team_id0);
             return team->rosters[ROSTER_ALL][0] == 0 && team->rosters[ROSTER_ACTIVE][0] == 0;
         }},
        {"an unknown code", VOTE_TAB_AWARDS, 99, 0, WM_RESULT_NONE,
         [](VOTE_PAGE& page) { return page.picks().slots[0] == 0; }},
    };
    for (const CASE& c : cases) {
        // Every case starts from the defaults; the refused values, such as qualifier 3, are
        // recognised by the setting still being 0.
        local_user.stats_qualifier = 0;
        local_user.stats_rookies_only = 0;
        vote_sub_league_choice = 0;
        VOTE_PAGE* page = open(c.tab);
        ASSERT_NE(page, nullptr) << c.why;
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), c.result) << c.why;
        EXPECT_TRUE(c.holds(*page)) << c.why;
        // The finish case leaves its question open, which would otherwise lie over the next case's
        // page.
        close_boxes();
    }
}

// The rookies filter and the sub-league menu choose the candidates as the
// statistics pages' filters do.
TEST_F(VotePage, TheFiltersChooseTheCandidates)
{
    struct CASE {
        uint8_t rookies;
        int32_t sub_league;
        std::vector<int32_t> ids;
    };
    const CASE cases[] = {
        {0, 0, {1, veteran->id}},
        {1, 0, {1}},
        {0, 1, {lee->id}},
        {0, -1, {1, lee->id, veteran->id}},
    };
    for (const CASE& c : cases) {
        // The settings are written before the page opens because the candidates are chosen while
        // the page is built.
        local_user.stats_rookies_only = c.rookies;
        vote_sub_league_choice = c.sub_league;
        const VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
        // Rookies only leaves out the veteran because of his 500 at-bats in 2010. With -1 both
        // sub-leagues are joined, and Lee, id 2, stands between the other two.
        EXPECT_EQ(candidate_ids(page), c.ids) << int(c.rookies) << " " << c.sub_league;
    }
    // A choice of a sub-league the league lacks falls back to the first.
    vote_sub_league_choice = 1;
    // With the second sub-league gone, choice 1 names nothing, and opening the page alone must
    // correct it.
    league->sub_leagues.remove_at(1);
    open(VOTE_TAB_AWARDS);
    EXPECT_EQ(vote_sub_league_choice, 0);
}

// ---- Drops ---------------------------------------------------------------------------------

TEST_F(VotePage, DropsFillExchangeAndCopySlots)
{
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    const int32_t hitter_first = AWARD_VOTE::award_slot(AWARD_VOTE_HITTER, 0, 0);
    const int32_t hitter_second = AWARD_VOTE::award_slot(AWARD_VOTE_HITTER, 0, 1);
    const int32_t pitcher_first = AWARD_VOTE::award_slot(AWARD_VOTE_PITCHER, 0, 0);
    struct CASE {
        const char* why;
        int32_t player;
        int32_t from;  // -1 the candidate list
        int32_t onto;
        int32_t first, second, pitcher;  // the hitter's two places and the pitcher's first after it
    };
    // The rows build on each other, so their order matters. The hitter's two places go 1,0 then
    // 1,2, then 2,1 by the exchange; the last drop copies player 1 to the pitcher award and leaves
    // the hitter's places alone.
    const CASE cases[] = {
        {"from the list", 1, -1, hitter_first, 1, 0, 0},
        {"from the list again", 2, -1, hitter_second, 1, 2, 0},
        {"within the box: exchanged", 1, hitter_first, hitter_second, 2, 1, 0},
        {"onto another box: copied", 1, hitter_second, pitcher_first, 2, 1, 1},
    };
    for (const CASE& c : cases) {
        // Each drop has the page refreshed, so the page and its slot widgets are fetched again.
        page = shown();
        ASSERT_NE(page->slot_widgets[c.onto], nullptr) << c.why;
        // The last argument is the source: 0 for the candidate list, otherwise the slot plus one,
        // as the page marks its drag sources. That is why -1 in the table stands for the list.
        roster_drop_callback(nullptr, page->slot_widgets[c.onto], 0, 0, DROP_EVENT_DROPPED, c.player, c.from + 1);
        frames();
        page = shown();
        EXPECT_EQ(page->picks().slots[hitter_first], c.first) << c.why;
        EXPECT_EQ(page->picks().slots[hitter_second], c.second) << c.why;
        EXPECT_EQ(page->picks().slots[pitcher_first], c.pitcher) << c.why;
    }
}

TEST_F(VotePage, AllStarBoxesTakeDropsOnceAndOpenThirtyDaysAhead)
{
    struct WINDOW_CASE {
        int32_t days;
        bool boxes;
    };
    // 31 days is too early and 29 is in time; the thirtieth day itself is not tested here.
    for (const WINDOW_CASE& c : {WINDOW_CASE{31, false}, WINDOW_CASE{29, true}}) {
        // plan_allstar_vote() adds an announcement each time, so the one from the pass before is
        // removed first.
        database->world->league_events.remove_all();
        plan_allstar_vote(c.days);
        const VOTE_PAGE* page = open(VOTE_TAB_ALLSTARS);
        EXPECT_EQ(page->team_boxes[0] != nullptr, c.boxes) << c.days;
    }
    // The page of the last pass, 29 days ahead, is still open and has its boxes.
    VOTE_PAGE* page = shown();
    ASSERT_NE(page->team_boxes[1], nullptr);
    // Dropped on the second box, then on the first: he stays on the second.
    for (int32_t side : {1, 0}) {
        // The boxes are read through shown() in each pass because the first drop can replace them.
        // The closing 0 means that he comes from the candidate list.
        roster_drop_callback(nullptr, shown()->team_boxes[side], 0, 0, DROP_EVENT_DROPPED, ortega->id, 0);
        frames();
    }
    const TEAM* first = database->get_team(league->allstar_team_id0);
    const TEAM* second = database->get_team(league->allstar_team_id1);
    EXPECT_EQ(second->rosters[ROSTER_ACTIVE][0], ortega->id);
    EXPECT_EQ(first->rosters[ROSTER_ACTIVE][0], 0);
    const std::vector<std::string> rows = rows_of(shown()->team_boxes[1]);
    // The team's name, the hint and one player: a second copy of him would make a fourth row.
    ASSERT_EQ(rows.size(), 3u);
    // The names are in a one-byte encoding where E9 is the accented e. The literal is split after
    // \xE9 because the following "a" is a hex digit and would be read as part of the escape.
    EXPECT_EQ(rows[2], "SS Jos\xE9 Ortega, Montr\xE9" "al|Remove");
}

// ---- FINISH --------------------------------------------------------------------------------

TEST_F(VotePage, FinishWithAPositionEmptyIsRefusedThenTheFullVoteCloses)
{
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    fill_picks(&page->edit_picks());
    // Empties one required pick, second base of the second sub-league, and leaves the rest of the
    // vote full.
    page->edit_picks().set_defense(1, 4, 0);
    // Goes through the real button to show that it is wired to the question; the question's OK is
    // then sent as a code rather than clicked.
    click(toolbar_button(page, "FINISH"));
    ASSERT_EQ(shown_boxes().size(), 1u);
    EXPECT_EQ(shown()->handle_page(nullptr, VOTE_CODE_FINISH_AWARDS_OK, 0), WM_RESULT_HANDLED);
    // The question is still open, so the error is looked for at the end of the list and not as the
    // only box.
    EXPECT_EQ(shown_boxes().back(), "Error|Not every position is filled properly!");
    EXPECT_EQ(league->awards_chosen, 0);
    EXPECT_EQ(shown()->picks().defense(0, 6), veteran->id) << "the picks stay";
    close_boxes();

    // Filling the one gap is enough, which also shows that the refused FINISH left the other picks
    // in place.
    shown()->edit_picks().set_defense(1, 4, lee->id);
    EXPECT_EQ(shown()->handle_page(nullptr, VOTE_CODE_FINISH_AWARDS_OK, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(league->awards_chosen, 1);
    ASSERT_GE(ortega->awards.count, 1);
    // A new page on a decided vote shows only its message: the view returns before it builds
    // candidates or slots, hence the 0 and the null.
    page = open(VOTE_TAB_AWARDS);
    EXPECT_EQ(page->candidate_list().count, 0);
    EXPECT_EQ(page->slot_widgets[0], nullptr) << "the voting is over";
}

// ---- Over a played league ------------------------------------------------------------------

TEST_F(VotePage, BothTabsOverAPlayedLeague)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    // From here on this name is the played database and hides the fixture's method that adds
    // batting lines.
    DATABASE* played = current_database;
    LEAGUE* shown_league = nullptr;
    // Takes the first league that is not deleted; empty entries in the list are passed over.
    for (int32_t i = 0; i < played->world->leagues.count && !shown_league; ++i)
        if (auto* candidate = static_cast<LEAGUE*>(played->world->leagues.get(i)); candidate && !candidate->deleted)
            shown_league = candidate;
    ASSERT_NE(shown_league, nullptr);
    current_league_id = shown_league->league_id;
    status_notice = STATUS_NOTICE{};
    // The season is taken as over for the award tab.
    shown_league->league_state = LEAGUE_STATE_OFFSEASON;
    // Cleared because a league whose awards are already chosen would show a message instead of the
    // slots.
    shown_league->awards_chosen = 0;
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    EXPECT_GT(page->candidate_list().count, 0);
    EXPECT_EQ(page->handle_page(nullptr, VOTE_CODE_ASK_COMPUTER_AWARDS, 0), WM_RESULT_REBUILD_PAGE);
    // handle_page() is called by hand here, so the test itself asks for the rebuild that the
    // result calls for.
    page->request_refresh();
    frames();
    EXPECT_NE(shown()->picks().award(AWARD_VOTE_HITTER, 0, 0), 0);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("vote_page_awards_played"));
    // The candidates' sixteen columns do not fit the left half: the list
    // keeps those it can show whole, the clubs' names among them, and its
    // menus stay off the award boxes.
    const PLAYER_LIST_PANEL* list = nullptr;
    // A std::function so that it can call itself through its captured name. It walks the whole
    // widget tree under the frame; if there were several lists, the last one found would be kept.
    std::function<void(WM_SCREEN_OBJECT*)> look = [&](WM_SCREEN_OBJECT* object) {
        WM_OBJECT_LIST::WALK walk(object->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* found = dynamic_cast<PLAYER_LIST_PANEL*>(child))
                list = found;
            look(child);
        }
    };
    look(shown()->frame);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->table->grid, nullptr);
    // More than five means that column 5, the club's name, is still there; fewer than the grid's
    // columns means that some were really left out.
    EXPECT_GT(list->columns_kept, 5);
    EXPECT_LT(list->columns_kept, list->table->grid->column_count);
    // Row 0 is the heading, so row 1 is the first player.
    const auto* club = static_cast<const WM_BUTTON*>(list->table->grid->get_cell_object(GRID_COLUMN{5}, GRID_ROW{1}));
    ASSERT_NE(club, nullptr);
    // The row is compared with the list panel's own first player, since the order it shows need
    // not be that of candidate_list().
    const auto* first = static_cast<const PLAYER*>(player_list_state().shown_players.get(0));
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(club->get_text(), DATABASE::get_team_name(first->team_id, played, false));
    for (const WM_MENU* menu : {list->position_menu, list->scouting_menu}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_LE(menu->x + menu->width, list->x + list->width) << menu->get_text();
    }

    // The all-star game three weeks ahead, its teams still to be announced.
    shown_league->allstar_date = played->world->current_date;
    shown_league->allstar_date.add_days(21);
    CALENDAR_DATE announcement = played->world->current_date;
    // Two days before the game and still ahead of today, so the teams remain open to votes.
    announcement.add_days(19);
    played->world->add_event(announcement, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED, shown_league->league_id,
                             "All-Star Teams announced");
    page = open(VOTE_TAB_ALLSTARS);
    EXPECT_EQ(page->handle_page(nullptr, VOTE_CODE_ASK_COMPUTER_ALLSTARS, 0), WM_RESULT_REBUILD_PAGE);
    page->request_refresh();
    frames();
    ASSERT_NE(shown()->team_boxes[0], nullptr);
    // The team's name and the hint make two rows even in an empty box, so a third is the first
    // sign that the computer picked anyone.
    EXPECT_GT(rows_of(shown()->team_boxes[0]).size(), 2u);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("vote_page_allstars_played"));
}

}  // namespace
