// The profile's ratings band: which ratings each grid lists for which
// player, what the legends and grades say, and the suggested-role block
// that only the player page has.

#include "pages/player/profile_ratings_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/staff/scouting_report.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "pages/player/player_rating_rows.h"
#include "pages/player/player_view_test_support.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_selections.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;
using player_view_test::grid_titled;
using player_view_test::listed_of;
using player_view_test::put_listed;

// A scale of 0 hides its value, so the four cases cover each combination of the two scales being
// shown or hidden; the size of a nonzero scale does not matter to the legend.
TEST(RatingRows, LegendFollowsWhichScalesAreShown)
{
    struct CASE {
        int32_t actual, potential;
        const char* legend;
    };
    const CASE cases[] = {
        {5, 4, "Current / Potential"},
        {0, 4, "Potential"},  // only the potential is on show
        {5, 0, "Current"},
        {0, 0, ""},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(current_potential_legend(c.actual, c.potential), c.legend) << c.actual << " " << c.potential;
}

// Comparing whole caption lists checks the order and the number of rows as well as the words.
// Positions 0 and 11 lie just outside the groups and must give an empty list, not a default group.
TEST(RatingRows, DefensiveGroupByPosition)
{
    struct CASE {
        int32_t position;
        std::vector<std::string> captions;
    };
    const std::vector<std::string> infield = {"Infield Range", "Infield Error", "Infield Arm", "Turn DP"};
    const std::vector<std::string> outfield = {"Outfield Range", "Outfield Error", "Outfield Arm"};
    const CASE cases[] = {
        {0, {}},  // no position, no group
        {1, infield},  // a pitcher fields as an infielder
        {2, {"Catcher Ability", "Catcher Arm"}},
        {3, infield},
        {6, infield},
        {7, outfield},
        {9, outfield},
        {10, outfield},  // a designated hitter is rated as an outfielder
        {11, {}},
    };
    for (const CASE& c : cases) {
        std::vector<std::string> captions;
        for (const FIELDING_ROW& row : profile_fielding_rows(c.position))
            captions.push_back(row.caption);
        EXPECT_EQ(captions, c.captions) << "position " << c.position;
    }
}

// A pitch rated 0 is not thrown and gets no row: two ratings set give two rows, and a record of
// zeros gives none.
TEST(RatingRows, ThrownPitchesKeepTheTableOrder)
{
    PITCH_RATINGS pitches;
    pitches.changeup = 90;  // stored before the fastball's place in the list
    pitches.fastball = 120;
    std::vector<std::string> shown;
    for (const PITCH_ROW* row : thrown_pitches(pitches))
        shown.push_back(row->caption);
    EXPECT_EQ(shown, (std::vector<std::string>{"Fastball", "Changeup"}));

    PITCH_RATINGS knuckler;
    knuckler.knuckleball = 150;
    // The size is asserted first because the next line reads element 0, which an empty list does
    // not have.
    ASSERT_EQ(thrown_pitches(knuckler).size(), 1u);
    EXPECT_STREQ(thrown_pitches(knuckler)[0]->caption, "Knuckleball");
    EXPECT_TRUE(thrown_pitches(PITCH_RATINGS{}).empty());
}

// The indent is three blanks put before the words. Grades run from 0 to 4, and one outside is held
// to the nearer end: -1 reads as 0 and 9 as 4.
TEST(RatingRows, SuggestedRoleWordsAndTheirIndent)
{
    struct CASE {
        int32_t grade;
        bool indented;
        const char* text;
    };
    const CASE cases[] = {
        {0, false, "Strictly Bullpen"},
        {1, false, "Bullpen"},
        {2, true, "   Bullpen / Emergency Starter"},
        {3, true, "   Borderline Starter"},
        {4, false, "Starter"},
        {-1, false, "Strictly Bullpen"},  // a grade out of range never reads past the words
        {9, false, "Starter"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(suggested_role_text(c.grade, c.indented), c.text) << c.grade;
}

// Holds one infielder on a club and the rating scales at 5, so that expected rows can be written
// as fixed text. The tests change this player or the settings first and then call rows_of, which
// opens a page on that state.
class RatingsBand : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The bench's own set-up has to run first, since the lines below write to its database and
        // add a player to one of its clubs.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The scales and the statistics mode are shared by the whole test program, so their values
        // are kept here and put back in TearDown; otherwise a test that hides the current ratings
        // would change what later tests read.
        saved_scales = get_rating_display_scales();
        set_rating_display_scales({5, 5, 5, 5});
        saved_mode = profile_stats_mode;
        profile_stats_mode = 0;
        player = add_player(int32_t(database->players.count) + 1, "Abel", "Tarr", montreal, 6);
        register_player_pages();
    }
    // GoogleTest runs this even when an ASSERT has left the test body early, so the shared
    // settings are restored after a failure too.
    void TearDown() override
    {
        set_rating_display_scales(saved_scales);
        profile_stats_mode = saved_mode;
        CONTENT_PAGE_BENCH::TearDown();
    }
    PLAYER_PAGE* open() { return show(new PLAYER_PAGE(player->id, PLAYER_TAB_PROFILE)); }
    // The rows of the band's grid of that title for the ratings the test
    // set: the page shows what the scouts report, so the band is built
    // again on the page's frame with the test's listed ratings.
    std::vector<std::string> rows_of(const char* title, PLAYER_VIEW_HOST_KIND kind = PLAYER_VIEW_ON_PLAYER_PAGE)
    {
        // The ratings must be copied before open(), because opening the page replaces them with
        // the scouts' report; put_listed then writes the copy back before the second band is
        // built.
        const player_view_test::LISTED listed = listed_of(*player);
        PLAYER_PAGE* page = open();
        put_listed(listed, player);
        // The opened page already has a band with the same titles. Counting its grids now lets the
        // loop below start at the first new one, which relies on find_grids listing added grids
        // after the older ones.
        std::vector<const WM_GRID*> before;
        player_view_test::find_grids(page->frame, &before);
        PLAYER_VIEW_HOST host = page->view_host();
        // Only the kind is changed, so the game screen's version of the band can be built on an
        // ordinary player page.
        host.kind = kind;
        add_profile_ratings_band(host, *player);
        std::vector<const WM_GRID*> after;
        player_view_test::find_grids(page->frame, &after);
        for (size_t i = before.size(); i < after.size(); ++i) {
            const std::vector<std::string> rows = grid_rows(after[i]);
            // This is a prefix test on the first row alone. With the personality rows on, the
            // fielding grid therefore has to be asked for as PERSONALITY, since DEFENSIVE RATINGS
            // is then a heading further down.
            if (!rows.empty() && rows[0].rfind(title, 0) == 0)
                return rows;
        }
        // An empty list means that no new grid begins with the title; the callers notice it
        // through their checks on size or on a row that must be there.
        return {};
    }
    // Fields every position well enough to be rated there.
    void can_play_everywhere()
    {
        for (uint8_t* r : {&player->fielding_ratings.infield_range, &player->fielding_ratings.infield_arm,
                           &player->fielding_ratings.turn_doubleplay, &player->fielding_ratings.outfield_range,
                           &player->fielding_ratings.outfield_arm, &player->fielding_ratings.catcher_arm,
                           &player->fielding_ratings.catcher_ability, &player->fielding_ratings.infield_error,
                           &player->fielding_ratings.outfield_error})
            *r = 150;
        std::fill(std::begin(player->fielding_experience), std::end(player->fielding_experience), uint8_t(200));
    }
    // Only the beginning of a row is compared. Ending the text with the cell separator makes the
    // caption match whole: "Catcher|#" does not match a row that begins "Catcher Ability|".
    static bool has_row(const std::vector<std::string>& rows, const std::string& start)
    {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const std::string& row) { return row.compare(0, start.size(), start) == 0; });
    }

    PLAYER* player = nullptr;
    RATING_DISPLAY_SCALES saved_scales;
    int32_t saved_mode = 0;
};

TEST_F(RatingsBand, PersonalityRowsOnlyWithTheSetting)
{
    database->world->settings.personality_ratings = 0;
    std::vector<std::string> rows = rows_of("DEFENSIVE RATINGS");
    ASSERT_FALSE(rows.empty());
    // Cells are joined by a bar and a rating reads as value@scale, so this is a rating of 0 on the
    // scale of 5 from SetUp, directly under the title.
    EXPECT_EQ(rows[1], "Infield Range|#0@5");

    database->world->settings.personality_ratings = 1;
    rows = rows_of("PERSONALITY");
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2], "DEFENSIVE RATINGS");
}

TEST_F(RatingsBand, OnlyAPitchersPositionListStartsWithPitcher)
{
    database->world->settings.personality_ratings = 0;
    can_play_everywhere();
    std::vector<std::string> rows = rows_of("DEFENSIVE RATINGS");
    EXPECT_FALSE(has_row(rows, "Pitcher|"));
    EXPECT_TRUE(has_row(rows, "Catcher|#"));
    EXPECT_TRUE(has_row(rows, "Right Field|#"));

    player->position = 1;
    rows = rows_of("DEFENSIVE RATINGS");
    // Four infield ratings, the two spacer rows, then the positions.
    ASSERT_GE(rows.size(), 8u);
    // The title is row 0, the ratings are rows 1 to 4 and the spacers rows 5 and 6, which puts the
    // first position at 7.
    EXPECT_EQ(rows[7].substr(0, 8), "Pitcher|");
}

TEST_F(RatingsBand, APlayerWithoutPositionShowsOnlyHisPositions)
{
    database->world->settings.personality_ratings = 0;
    player->position = 0;
    const std::vector<std::string> rows = rows_of("DEFENSIVE RATINGS");
    // The title and the two spacer rows; he is rated nowhere.
    EXPECT_EQ(rows.size(), 3u);
}

// Each pitch takes two rows, its name and then its rating, so two pitches after the heading in row
// 8 end at row 12. The changeup has no potential set and shows its current value alone.
TEST_F(RatingsBand, APitcherShowsTheTwoPitchesHeThrows)
{
    player->position = 1;
    player->pitching_ratings_pitches.fastball = 120;
    player->pitching_ratings_pitches_talent.fastball = 140;
    player->pitching_ratings_pitches.changeup = 80;
    const std::vector<std::string> rows = rows_of("BASIC PITCHING RATINGS");
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[8], "PITCHES");
    EXPECT_EQ(rows[9], "Fastball");
    EXPECT_EQ(rows[10], "#120/140@5");
    EXPECT_EQ(rows[11], "Changeup");
    EXPECT_EQ(rows[12], "#80@5");
}

// The first scale is the current one and the second the potential one. With the first at 0, the
// 100 must vanish and only the 160 remain.
TEST_F(RatingsBand, WithoutCurrentRatingsTheLegendSaysPotential)
{
    set_rating_display_scales({0, 4, 5, 5});
    player->batting_ratings_overall.contact = 100;
    player->batting_ratings_talent.contact = 160;
    const std::vector<std::string> rows = rows_of("BASIC BATTING RATINGS");
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1], "Contact|Potential");
    // The panel shows the potential alone, on the potential scale.
    EXPECT_EQ(rows[2], "#160@4");
}

// With display 2 the groundball row follows the title at once; with 0 or 1 three rows stand
// between them.
TEST_F(RatingsBand, OtherRatingsBeginWhereTheGradeDisplayLeavesThem)
{
    player->position = 1;
    struct CASE {
        uint8_t display;
        size_t groundball_row;
    };
    for (const CASE c : {CASE{2, 1}, CASE{0, 4}, CASE{1, 4}}) {
        database->world->settings.overall_rating_display = c.display;
        const std::vector<std::string> rows = rows_of("OTHER RATINGS");
        ASSERT_GT(rows.size(), c.groundball_row) << int(c.display);
        EXPECT_EQ(rows[c.groundball_row], "Groundball %|0 %") << int(c.display);
    }
}

// The hitter type is what the chosen scout reports, as every other rating
// shown, never the player's true type.
TEST_F(RatingsBand, TheHitterTypeIsTheShownOne)
{
    player->position = 4;
    // Truly a pull hitter; the agency's report sees a spray hitter.
    player->internal_batting_ratings_misc.hitter_type = 2;
    database->world->settings.complete_scouting = 1;
    // The report's type 1 and the player's own type 2 have different words, so the two checks
    // below can tell which one reached the grid.
    auto* report = new SCOUTING_REPORT();
    report->player_id = player->id;
    report->scout_id = SCOUT_ID_AGENCY;
    report->league_id = 1;
    report->ratings.batting_misc.hitter_type = 1;
    database->add_scouting_report(report);
    const std::vector<std::string> rows = rows_of("OTHER RATINGS");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Hitter Type|Spray Hitter"), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Hitter Type|Pull Hitter"), rows.end());
}

TEST_F(RatingsBand, ThePotentialIsGradedAgainstTheParentLeague)
{
    auto* parent = new LEAGUE();
    parent->league_id = 2;
    parent->abbr.set("TOP");
    database->world->leagues.add(parent);
    LEAGUE* own = database->get_league(1);
    own->parent_league_id = parent->league_id;
    add_manager("Ida", "Moss", montreal, 0, 0);
    const GRADE_LEAGUES against = grade_leagues_of(1);
    EXPECT_EQ(against.overall, 1);
    EXPECT_EQ(against.potential, parent->league_id);

    own->parent_league_id = 999;  // a parent that is gone: graded as no league
    EXPECT_EQ(grade_leagues_of(1).potential, 0);
    // A parent of 0 means there is none, and the league is graded against itself; that differs
    // from the missing parent 999 above, which gives 0.
    own->parent_league_id = 0;
    EXPECT_EQ(grade_leagues_of(1).potential, 1);
    EXPECT_EQ(grade_leagues_of(777).overall, 0);
}

TEST_F(RatingsBand, TheRoleChoiceListsLeaguesThatExistAndRelabels)
{
    auto* gone = new LEAGUE();
    gone->abbr.set("OLD");
    gone->league_id = 3;
    gone->deleted = 1;
    database->world->leagues.add(gone);
    const std::vector<LEAGUE_CHOICE> choices = league_choices(database->world, "None");
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices[0].caption, "None");
    EXPECT_EQ(choices[0].value, 0);
    // A caption begins with the league's abbreviation, so its first three letters are enough to
    // recognise the deleted league.
    for (const LEAGUE_CHOICE& choice : choices)
        EXPECT_NE(choice.caption.substr(0, 3), "OLD");

    // He becomes a pitcher before the page opens, because the role label is made while the page is
    // being built.
    player->position = 1;
    PLAYER_PAGE* page = open();
    ASSERT_NE(page->role_label, nullptr);
    // The profile's role label has no indent.
    EXPECT_EQ(std::string(page->role_label->get_text()), "Strictly Bullpen");
    // Starting from league 1 makes the change to 0 visible when the first entry is chosen.
    page->league_id = 1;
    page->handle_page(nullptr, PLAYER_CODE_EDITOR_LEAGUE, 0);
    EXPECT_EQ(page->league_id, 0);  // the first entry: his own league
    page->handle_page(nullptr, PLAYER_CODE_EDITOR_LEAGUE, 4242);
    EXPECT_EQ(page->league_id, 0);  // no such league: kept
}

// The role block takes two rows: without it the grid falls from 11 rows to 9 and "Hold Runners"
// moves from row 8 to row 6.
TEST_F(RatingsBand, TheGameScreenHasNoRoleBlock)
{
    player->position = 1;
    database->world->settings.overall_rating_display = 2;
    std::vector<std::string> rows = rows_of("OTHER RATINGS");
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[5], "Sugg. Role in:|[list]");
    EXPECT_EQ(rows[8], "Hold Runners|#0@5");

    rows = rows_of("OTHER RATINGS", PLAYER_VIEW_ON_GAME_SCREEN);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_FALSE(has_row(rows, "Sugg. Role in:"));
    EXPECT_EQ(rows[6], "Hold Runners|#0@5");
    EXPECT_EQ(rows[8], "Bunt for Hit|#0@5");
}

}  // namespace
