// The league settings editor against a fake grid and host: the structure
// plan, the structure tab's rows for standard, historical and invented
// leagues, the write-back and its refusals, the tab sets, the setup
// page's league menu and Add Minor League.

#include "pages/league_settings/league_settings_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_settings_changes.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/team_places_test_world.h"
#include "model/staff/human_manager.h"
#include "pages/league_settings/league_structure_tab.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/panel_frame.h"

namespace {

// Drives the league settings editor with no real page: a grid that keeps the rows it is handed,
// and a host whose whole state is plain public fields. A typical test makes a league with
// invented(), which also selects it, lays out the tab with built(), changes a control through
// write(), then checks the model, the rebuild count and the error texts. The structure plan on the
// host is shared between those steps: building the structure tab fills it from the league, and
// structure writes are checked against it, so built() has to run again after the structure
// changes. Leagues are mostly looked up again by id after a write.
class FAKE_GRID final : public SETTINGS_GRID {
public:
    bool begin(int32_t column_count) override
    {
        columns = column_count;
        return true;
    }
    void add_row(const std::vector<OPTION_CELL>& cells) override { rows.push_back(cells); }

    // The first cell of that kind and text, searched row by row.
    const OPTION_CELL* find(OPTION_CELL_KIND kind, const std::string& text) const
    {
        // The pointer handed back points into rows, so it holds only while this grid lives and
        // gets no further row. Text is compared exactly, upper and lower case included.
        for (const auto& row : rows)
            for (const OPTION_CELL& cell : row)
                if (cell.kind == kind && cell.text == text)
                    return &cell;
        return nullptr;
    }
    // The cell right of the label (the control or the value label).
    const OPTION_CELL* beside(const std::string& label, int32_t nth = 0) const
    {
        // nth is counted down only when a label matches, because && stops before nth-- otherwise.
        // With nth 1 the first "Number of Divisions" takes it to 0 and the second one is returned.
        // A label that ends its row has nothing beside it, so it is passed over and does not
        // count.
        for (const auto& row : rows)
            for (size_t i = 0; i + 1 < row.size(); ++i)
                if (row[i].kind == OPTION_CELL_KIND::LABEL && row[i].text == label && nth-- == 0)
                    return &row[i + 1];
        return nullptr;
    }
    // Counts only drop-down cells of that row code. A read-only tab, which shows the same numbers
    // as labels, therefore gives 0.
    int32_t count_controls(int32_t row_id) const
    {
        int32_t count = 0;
        for (const auto& row : rows)
            for (const OPTION_CELL& cell : row)
                count += cell.kind == OPTION_CELL_KIND::LIST && cell.control.code == row_id ? 1 : 0;
        return count;
    }

    int32_t columns = 0;
    std::vector<std::vector<OPTION_CELL>> rows;
};

class FAKE_HOST final : public LEAGUE_SETTINGS_HOST {
public:
    DATABASE* settings_database() override { return database; }
    SETTINGS_PAGE settings_page() const override { return page; }
    int32_t selected_league_id() const override { return league_id; }
    // Keeps the id and does nothing else: no plan is loaded and no rebuild counted, so tests see
    // just what the editor itself does on a selection.
    void select_league(int32_t id) override { league_id = id; }
    int32_t selected_tab() const override { return tab; }
    // Hands out the same plan on each call, so what one build or write leaves in it is what the
    // next one finds.
    NEW_GAME_COUNTS* structure_plan() override { return &plan; }
    void request_rebuild() override { ++rebuilds; }
    // A null text is kept as an empty string, since building a std::string from null is undefined;
    // the error still counts in errors.size().
    void show_error(const char* text) override { errors.push_back(text ? text : ""); }

    DATABASE* database = nullptr;
    SETTINGS_PAGE page = SETTINGS_PAGE::NEW_GAME;
    int32_t league_id = 0;
    int32_t tab = LEAGUE_TAB_STRUCTURE;
    NEW_GAME_COUNTS plan;
    int32_t rebuilds = 0;
    std::vector<std::string> errors;
};

// settings_user() is not overridden in the fake host, so the rights follow the page: the maker of
// a new game on NEW_GAME, the database's active human manager on SETUP.
class LeagueSettingsEditor : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        TeamPlacesWorld::SetUp();
        // The tests create leagues and clubs in the fixture's own database, so creation_database
        // points there until TearDown puts the earlier value back.
        creation_database = database;
        usa = add_nation(206);
        usa->this_is_the_usa = 1;
        usa->name.set("United States");
        // Both nations get cities of their own, so clubs can be placed in either one when a
        // league's nation changes.
        add_cities(usa, 40, "Usa");
        other = add_nation(40);
        other->name.set("Otherland");
        add_cities(other, 40, "Other");
        database->world->settings.starting_year = 2013;
        // A fresh host clears the selection, plan, rebuild count and errors. This matters to the
        // test that calls SetUp() several times in one body.
        host = FAKE_HOST();
        host.database = database;
        // The game setup page answers the active manager: a commissioner.
        commissioner.set_commissioner_mode(true);
        database->active_human_manager = &commissioner;
    }

    void TearDown() override
    {
        // The pointer may refer to the commissioner held by this fixture, so it is cleared before
        // the base class takes the world down.
        database->active_human_manager = nullptr;
        creation_database = saved_creation;
        TeamPlacesWorld::TearDown();
    }

    // Turns a list of division sizes into a plan: counts[0] is the number of sub-leagues, counts[1
    // + s] the divisions of sub-league s, and teams(s, d) the size of a division. {{5, 4, 6}, {3}}
    // gives counts[0] = 2, counts[1] = 3, counts[2] = 1 and teams(0, 2) = 6. Slots past the list
    // keep what a new plan starts with.
    static NEW_GAME_COUNTS counts_of(const std::vector<std::vector<int32_t>>& sub_leagues)
    {
        NEW_GAME_COUNTS counts;
        counts.counts[0] = int32_t(sub_leagues.size());
        for (size_t s = 0; s < sub_leagues.size(); ++s) {
            counts.counts[1 + s] = int32_t(sub_leagues[s].size());
            for (size_t d = 0; d < sub_leagues[s].size(); ++d)
                counts.teams(int32_t(s), int32_t(d)) = sub_leagues[s][d];
        }
        return counts;
    }

    // An invented league, selected on the host.
    LEAGUE* invented(const std::vector<std::vector<int32_t>>& shape)
    {
        const NEW_GAME_COUNTS counts = counts_of(shape);
        // The 0 and 1 are the parent league and the level: a top league at level 1 in the United
        // States. Later checks for an unchanged level 1 rest on this.
        const int32_t id = create_fictional_league(database, &counts, 0, 1, usa->id, nullptr);
        host.league_id = id;
        return database->get_league(id);
    }

    FAKE_GRID built()
    {
        FAKE_GRID grid;
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT. A
        // league that is gone, or the setup page, also builds with success and just leaves the
        // grid empty.
        EXPECT_TRUE(build_league_settings_tab(&host, &grid));
        return grid;
    }

    // Passes the host's current page, so setting host.page beforehand chooses which page's rules
    // apply. Sub-league and index are zero-based, and the value carries a number and no text.
    bool write(int32_t row, int32_t value, int32_t sub_league = 0, int32_t index = 0)
    {
        const SETTINGS_CONTROL_ID control{row, sub_league, index};
        return write_league_setting(&host, host.page, &control, SETTINGS_VALUE{value, nullptr});
    }

    // A sub-league the league does not have gives an empty list, so comparing with an expected
    // shape fails plainly instead of reading through null.
    std::vector<int32_t> shape_of(const LEAGUE& league, int32_t sub_league)
    {
        std::vector<int32_t> sizes;
        const SUB_LEAGUE* sub = league.get_sub_league(sub_league);
        for (int32_t d = 0; sub && d < sub->divisions.count; ++d)
            sizes.push_back(sub->get_division(d)->team_ids.count);
        return sizes;
    }

    NATION* usa = nullptr;
    NATION* other = nullptr;
    FAKE_HOST host;
    HUMAN_MANAGER commissioner;
    // Taken when the fixture object is constructed, before any SetUp(). Repeated SetUp() calls
    // therefore cannot overwrite it with a test's own database.
    DATABASE* saved_creation = creation_database;
};

TEST_F(LeagueSettingsEditor, ThePlanResetsToTheDefaultsAndLoadsALeaguesCounts)
{
    NEW_GAME_COUNTS plan;
    // Both a count and a slot far past the default divisions are spoiled first, so the checks
    // below pass only if the reset covers the whole plan.
    plan.counts[0] = 1;
    plan.teams(1, 9) = 17;
    plan.reset_to_defaults();
    EXPECT_EQ(plan.counts[0], 2);
    EXPECT_EQ(plan.counts[1], 2);
    EXPECT_EQ(plan.counts[2], 2);
    // The defaults are two divisions of 4 teams in each sub-league. The slots past them hold 2,
    // the smallest size the drop-down offers, ready for a division added later.
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < NEW_GAME_COUNTS::DIVISION_SLOTS; ++d)
            EXPECT_EQ(plan.teams(s, d), d < 2 ? 4 : 2) << s << "/" << d;

    LEAGUE* league = add_league(300);
    add_clubs(league, {{5, 4, 6}, {3}});
    plan.teams(0, 3) = 9;  // left over from another league
    // Must overwrite the unused slots as well as the used ones. If the 9 stayed in slot 3, adding
    // a fourth division to this league would start it with another league's team count.
    read_structure_plan(*league, &plan);
    EXPECT_EQ(plan.counts[0], 2);
    EXPECT_EQ(plan.counts[1], 3);
    EXPECT_EQ(plan.counts[2], 1);
    EXPECT_EQ(plan.teams(0, 0), 5);
    EXPECT_EQ(plan.teams(0, 1), 4);
    EXPECT_EQ(plan.teams(0, 2), 6);
    EXPECT_EQ(plan.teams(0, 3), 2);  // beyond the league's own: 2
    EXPECT_EQ(plan.teams(1, 0), 3);
    EXPECT_EQ(plan.teams(1, 1), 2);
}

TEST_F(LeagueSettingsEditor, StandardAndHistoricalLeaguesShowTheirStructureReadOnly)
{
    const std::string read_only =
        "LEAGUE STRUCTURE (CANNOT BE EDITED BECAUSE THIS IS A STANDARD OR HISTORICAL LEAGUE)";
    const std::string editable = "LEAGUE STRUCTURE (EDITING WILL RESET TEAM NAMES AND AFFILIATIONS)";
    // The test sets historical_league on league 150 only, so league 42 has to be found read-only
    // without that flag.
    LEAGUE* standard = add_league(42);
    add_clubs(standard, {{5, 4}, {3}});
    LEAGUE* historical = add_league(150);
    historical->historical_league = 1;
    add_clubs(historical, {{5, 4}, {3}});
    struct CASE {
        const char* name;
        int32_t league_id;
    };
    for (const CASE& c : {CASE{"id 42", 42}, CASE{"historical", 150}}) {
        SCOPED_TRACE(c.name);
        host.league_id = c.league_id;
        const FAKE_GRID grid = built();
        EXPECT_NE(grid.find(OPTION_CELL_KIND::HEADING, read_only), nullptr);
        EXPECT_EQ(grid.find(OPTION_CELL_KIND::HEADING, editable), nullptr);
        for (int32_t row : {ROW_SUB_LEAGUE_COUNT, ROW_DIVISION_COUNT, ROW_TEAM_COUNT})
            EXPECT_EQ(grid.count_controls(row), 0) << row;
        // Checked with ASSERT because the lines below read through the pointer; a missing label
        // should fail the test, not crash it.
        ASSERT_NE(grid.beside("Number of Sub Leagues"), nullptr);
        EXPECT_EQ(grid.beside("Number of Sub Leagues")->text, "2");
        EXPECT_EQ(grid.beside("Number of Divisions", 0)->text, "2");
        // The label stands once per sub-league. Occurrence 1 is the second sub-league's, which has
        // a single division of 3 teams.
        EXPECT_EQ(grid.beside("Number of Divisions", 1)->text, "1");
        EXPECT_EQ(grid.beside("Number of Teams in Division 2")->text, "4");
        EXPECT_NE(grid.find(OPTION_CELL_KIND::HEADING, "SUB LEAGUE 2"), nullptr);
    }

    // An invented league: drop-downs preset from the plan.
    invented({{5, 4, 6}, {3, 3}});
    const FAKE_GRID grid = built();
    EXPECT_NE(grid.find(OPTION_CELL_KIND::HEADING, editable), nullptr);
    EXPECT_EQ(grid.count_controls(ROW_SUB_LEAGUE_COUNT), 1);
    EXPECT_EQ(grid.count_controls(ROW_DIVISION_COUNT), 2);
    // One team drop-down per division: three in the first sub-league and two in the second make 5.
    EXPECT_EQ(grid.count_controls(ROW_TEAM_COUNT), 5);
    const OPTION_CELL* third = grid.beside("Number of Teams in Division 3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->kind, OPTION_CELL_KIND::LIST);
    EXPECT_EQ(third->selected_value, 6);
    // Labels count from 1 and addresses from 0: "Division 3" of the first sub-league is sub-league
    // 0, index 2.
    EXPECT_EQ(third->control, (SETTINGS_CONTROL_ID{ROW_TEAM_COUNT, 0, 2}));
    // The list runs from 2 to 50 teams. The write-back test relies on matching limits, where 1 and
    // 5000 are refused.
    EXPECT_EQ(third->choices.front().value, 2);
    EXPECT_EQ(third->choices.back().value, 50);
    EXPECT_EQ(grid.beside("Parent League")->text, "Not Affiliated");
}

TEST_F(LeagueSettingsEditor, OneSubLeagueAndBackCopiesTheFirstSubLeague)
{
    LEAGUE* league = invented({{5, 4, 6}, {3, 3}});
    ASSERT_NE(league, nullptr);
    // Kept as a number because the write may replace what the league is made of; the checks find
    // the league again by this id.
    const int32_t id = league->league_id;
    built();
    ASSERT_TRUE(write(ROW_SUB_LEAGUE_COUNT, 1));
    ASSERT_EQ(host.league_id, id);
    ASSERT_EQ(database->get_league(id)->sub_leagues.count, 1);
    built();  // the page rebuilds: the plan is read again
    // The second sub-league's own {3, 3} went with the step down to one, so going back up can only
    // copy the first: both end as {5, 4, 6}.
    ASSERT_TRUE(write(ROW_SUB_LEAGUE_COUNT, 2));
    const LEAGUE* again = database->get_league(id);
    ASSERT_EQ(again->sub_leagues.count, 2);
    EXPECT_EQ(shape_of(*again, 0), (std::vector<int32_t>{5, 4, 6}));
    EXPECT_EQ(shape_of(*again, 1), (std::vector<int32_t>{5, 4, 6}));
    // One rebuild for each of the two writes. built() asks for none.
    EXPECT_EQ(host.rebuilds, 2);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(LeagueSettingsEditor, TheWriteBackStoresChecksAndRebuildsWhereTheRowSays)
{
    LEAGUE* league = invented({{4, 4}});
    const int32_t id = league->league_id;
    built();
    struct CASE {
        const char* name;
        int32_t row;
        int32_t value;
        int32_t sub_league;
        int32_t index;
        bool stored;
        int32_t rebuilds;
        bool error;
    };
    // The cases run in order on one league that starts as {4, 4}, and each sees what the earlier
    // ones stored. Index 5 lies beyond the plan's two divisions, and index 77 beyond any slot, so
    // it must be refused before it is used to reach into the plan.
    const CASE cases[] = {
        {"level", ROW_LEAGUE_LEVEL, 3, 0, 0, true, 0, false},
        {"level out of range", ROW_LEAGUE_LEVEL, 300, 0, 0, false, 0, true},
        {"a team count", ROW_TEAM_COUNT, 6, 0, 1, true, 1, false},
        {"an absurd team count", ROW_TEAM_COUNT, 5000, 0, 1, false, 0, true},
        {"one team", ROW_TEAM_COUNT, 1, 0, 0, false, 0, true},
        {"a division beyond the plan", ROW_TEAM_COUNT, 4, 0, 5, false, 0, true},
        {"a division slot beyond any plan", ROW_TEAM_COUNT, 4, 0, 77, false, 0, true},
        {"a second sub-league the plan lacks", ROW_DIVISION_COUNT, 3, 1, 0, false, 0, true},
        {"no such nation", ROW_LEAGUE_NATION, 9999, 0, 0, false, 0, true},
        {"the parent on the new-game page", ROW_PARENT_LEAGUE, 0, 0, 0, false, 0, false},
    };
    framework_test::BOX_RECORDER boxes;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        host.rebuilds = 0;
        host.errors.clear();
        boxes.boxes.clear();
        // Taken per case, since the accepted team count changes the shape to {4, 6} partway
        // through the table.
        const std::vector<int32_t> shape_before = shape_of(*database->get_league(id), 0);
        EXPECT_EQ(write(c.row, c.value, c.sub_league, c.index), c.stored);
        EXPECT_EQ(host.rebuilds, c.rebuilds);
        EXPECT_EQ(!host.errors.empty(), c.error);
        ASSERT_NE(database->get_league(id), nullptr);
        if (!c.stored) {
            EXPECT_EQ(shape_of(*database->get_league(id), 0), shape_before);
        }
        // Reads the plan from the league again, as the page would on its next frame, so the
        // following case is checked against the current shape.
        built();
    }
    EXPECT_EQ(database->get_league(id)->league_level, 3);
    // Only the accepted write of 6 to index 1 shows: {4, 4} became {4, 6}.
    EXPECT_EQ(shape_of(*database->get_league(id), 0), (std::vector<int32_t>{4, 6}));
    // The boxes are cleared at the start of each case, so any left here come from the last one,
    // the parent row on the new-game page. Either no box or the invalid-object box is accepted.
    EXPECT_TRUE(boxes.boxes.empty() || boxes.boxes.front().text.find("invalid object") != std::string::npos);
}

TEST_F(LeagueSettingsEditor, AMissingControlOrPageIsAnInvalidObjectAndAGoneLeagueTakesNothing)
{
    invented({{4, 4}});
    framework_test::BOX_RECORDER boxes;
    EXPECT_FALSE(write_league_setting(&host, SETTINGS_PAGE::NEW_GAME, nullptr, SETTINGS_VALUE{1, nullptr}));
    const SETTINGS_CONTROL_ID level{ROW_LEAGUE_LEVEL, 0, 0};
    // With a null host the page argument alone tells which page's name the box carries, which is
    // why the caller passes it separately.
    EXPECT_FALSE(write_league_setting(nullptr, SETTINGS_PAGE::SETUP, &level, SETTINGS_VALUE{2, nullptr}));
    const SETTINGS_CONTROL_ID unknown{987654, 0, 0};
    EXPECT_FALSE(write_league_setting(&host, SETTINGS_PAGE::NEW_GAME, &unknown, SETTINGS_VALUE{2, nullptr}));
    // One box per bad call, in call order: null control, null host, unknown row code. These go to
    // the box recorder and not to the host's show_error.
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(boxes.boxes[0].text, "GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object");
    EXPECT_EQ(boxes.boxes[1].text, "GAME_SETUP_PAGE::handle_callback - invalid object");
    EXPECT_EQ(boxes.boxes[2].text, "GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object");

    // No league has this id. Unlike a bad control, a league that is gone is met with silence: no
    // rebuild, no host error and no fourth box.
    host.league_id = 4242;
    EXPECT_FALSE(write(ROW_LEAGUE_LEVEL, 2));
    EXPECT_FALSE(write(ROW_TEAM_COUNT, 6, 0, 0));
    EXPECT_EQ(host.rebuilds, 0);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(boxes.boxes.size(), 3u);
    const FAKE_GRID grid = built();
    EXPECT_TRUE(grid.rows.empty());
}

// On the game setup page only a commissioner changes the league: anyone
// else is told so, and nothing changes.
TEST_F(LeagueSettingsEditor, TheGameSetupPageRefusesAManagerWithoutTheCommissionersRights)
{
    LEAGUE* league = invented({{4}});
    const int32_t id = league->league_id;
    host.page = SETTINGS_PAGE::SETUP;
    HUMAN_MANAGER manager;  // no commissioner's code
    // The cast is needed because a braced list must have one element type, and a bare nullptr
    // would not match the pointer before it.
    for (HUMAN_MANAGER* asking : {&manager, static_cast<HUMAN_MANAGER*>(nullptr)}) {
        SCOPED_TRACE(asking ? "a general manager" : "nobody");
        database->active_human_manager = asking;
        host.errors.clear();
        EXPECT_FALSE(write(ROW_LEAGUE_LEVEL, 5));
        EXPECT_FALSE(write(ROW_LEAGUE_NATION, other->id));
        // One error for each refused write. The list is cleared at the top of the loop, so both
        // managers are counted alone.
        EXPECT_EQ(host.errors.size(), 2u);
        EXPECT_EQ(database->get_league(id)->league_level, 1);
        EXPECT_EQ(database->get_league(id)->nation_id, usa->id);
    }
    // The same write that was refused now succeeds, which shows that the manager's rights were
    // what stopped it. It also stops the database pointing at the local manager, which is gone
    // before TearDown() runs.
    database->active_human_manager = &commissioner;
    EXPECT_TRUE(write(ROW_LEAGUE_LEVEL, 5));
    EXPECT_EQ(database->get_league(id)->league_level, 5);
}

TEST_F(LeagueSettingsEditor, TheNationRowMovesTheClubsOnTheNewGamePageOnly)
{
    struct CASE {
        SETTINGS_PAGE page;
        bool clubs_move;
        bool rebuilds;
    };
    // While a game is being composed the clubs follow their league to its new nation. In a running
    // game only the league's own nation changes, and the page needs no rebuild.
    for (const CASE& c : {CASE{SETTINGS_PAGE::NEW_GAME, true, true}, CASE{SETTINGS_PAGE::SETUP, false, false}}) {
        SCOPED_TRACE(int(c.page));
        host.page = c.page;
        host.rebuilds = 0;
        LEAGUE* league = invented({{4}});
        PTRARRAY clubs;
        // The clubs are gathered before the write and read after it, so the test also counts on
        // the nation change keeping the same club objects.
        league->get_teams(&clubs, true);
        ASSERT_TRUE(write(ROW_LEAGUE_NATION, other->id));
        EXPECT_EQ(database->get_league(host.league_id)->nation_id, other->id);
        for (int32_t i = 0; i < clubs.count; ++i)
            EXPECT_EQ(static_cast<TEAM*>(clubs.get(i))->nation_id, c.clubs_move ? other->id : usa->id);
        EXPECT_EQ(host.rebuilds, c.rebuilds ? 1 : 0);
    }
}

TEST_F(LeagueSettingsEditor, OnTheSetupPageLevelAndParentReachTheClubs)
{
    LEAGUE* top = invented({{4}});
    const int32_t top_id = top->league_id;
    // Two more leagues of the same shape: one below top at level 2, whose clubs get parent clubs,
    // and a second top league to move it to.
    const NEW_GAME_COUNTS counts = counts_of({{4}});
    const int32_t minor_id = create_fictional_league(database, &counts, top_id, 2, 0, nullptr);
    const int32_t other_top = create_fictional_league(database, &counts, 0, 1, 0, nullptr);
    ASSERT_GT(minor_id, 0);
    ASSERT_GT(other_top, 0);
    host.page = SETTINGS_PAGE::SETUP;
    host.league_id = minor_id;
    PTRARRAY clubs;
    database->get_league(minor_id)->get_teams(&clubs, true);
    ASSERT_EQ(clubs.count, 4);
    auto club = [&](int32_t i) { return static_cast<TEAM*>(clubs.get(i)); };
    // Without this the later check for parent_team_id 0 could pass on clubs that never had a
    // parent club.
    for (int32_t i = 0; i < clubs.count; ++i)
        ASSERT_GT(club(i)->parent_team_id, 0);

    ASSERT_TRUE(write(ROW_LEAGUE_LEVEL, 4));
    EXPECT_EQ(host.rebuilds, 0);
    for (int32_t i = 0; i < clubs.count; ++i)
        EXPECT_EQ(club(i)->level, 4);

    // Another parent league keeps the clubs' affiliations.
    ASSERT_TRUE(write(ROW_PARENT_LEAGUE, other_top));
    EXPECT_EQ(database->get_league(minor_id)->parent_league_id, other_top);
    EXPECT_EQ(host.rebuilds, 1);
    // Collected after the move to other_top, so these are the parent clubs each team has just
    // before it is detached.
    std::vector<int32_t> parents;
    for (int32_t i = 0; i < clubs.count; ++i) {
        EXPECT_GT(club(i)->parent_team_id, 0);
        parents.push_back(club(i)->parent_team_id);
    }

    // "Not affiliated" detaches every club from its parent club.
    ASSERT_TRUE(write(ROW_PARENT_LEAGUE, 0));
    EXPECT_EQ(host.rebuilds, 2);
    for (int32_t i = 0; i < clubs.count; ++i) {
        SCOPED_TRACE(i);
        // An affiliation has two ends. The club must lose its parent's id, and the former parent's
        // organisation must no longer list the club; clearing one end alone would fail here.
        EXPECT_EQ(club(i)->parent_team_id, 0);
        EXPECT_FALSE(database->get_team(parents[size_t(i)])->is_of_organisation(club(i)->team_id));
    }

    // The setup page's parent list: "Not affiliated", then the top leagues
    // other than this one (the detached minor league is one now).
    host.league_id = top_id;
    const FAKE_GRID grid = built();
    EXPECT_TRUE(grid.rows.empty());  // the setup page has no structure tab view
    // The setup page lays out nothing through built(), so the context is filled by hand to ask for
    // the one row's cells directly.
    SETTINGS_CONTEXT context;
    context.host = &host;
    context.database = database;
    context.page = SETTINGS_PAGE::SETUP;
    context.league = database->get_league(top_id);
    // find_settings_row() gives null for a code no table has, so this needs the parent row to stay
    // in one of the tab tables. The two cells are the label and its drop-down.
    const std::vector<OPTION_CELL> cells = option_row_cells(*find_settings_row(ROW_PARENT_LEAGUE), context);
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_GE(cells[1].choices.size(), 2u);
    // Spelt with a small "a" here, while the new-game structure tab shows "Not Affiliated"; the
    // comparisons are exact.
    EXPECT_EQ(cells[1].choices[0].text, "Not affiliated");
    std::vector<int32_t> offered;
    for (const SETTINGS_CHOICE& choice : cells[1].choices)
        offered.push_back(choice.value);
    // Here league is the fixture's own league, not one made by this test. top_id is left out
    // because a league cannot be its own parent, and minor_id is in because its parent was just
    // set to 0.
    EXPECT_EQ(offered, (std::vector<int32_t>{0, league->league_id, minor_id, other_top}));
}

TEST_F(LeagueSettingsEditor, SelectingALeagueLoadsItsPlanAndTheHeaderNamesIt)
{
    LEAGUE* league = invented({{3, 5}});
    league->name.set("Harbour League");
    const int32_t id = league->league_id;
    // Undoes the selection that invented() made, so the test starts with no league selected.
    host.league_id = 0;
    EXPECT_EQ(selected_league_header(&host), "No League Selected");
    ASSERT_TRUE(select_settings_league(&host, id));
    EXPECT_EQ(host.league_id, id);
    // The plan is loaded by the selection itself, with no build of a tab in between: one
    // sub-league, its second division holding 5 teams.
    EXPECT_EQ(host.plan.counts[0], 1);
    EXPECT_EQ(host.plan.teams(0, 1), 5);
    EXPECT_EQ(host.rebuilds, 1);
    EXPECT_EQ(selected_league_header(&host), "Selected League: Harbour League");

    // An unknown id, none and a negative one are each refused with an error and leave the earlier
    // selection standing.
    for (int32_t gone : {4242, 0, -3}) {
        SCOPED_TRACE(gone);
        EXPECT_FALSE(select_settings_league(&host, gone));
        EXPECT_EQ(host.league_id, id);
    }
    EXPECT_EQ(host.errors.size(), 3u);
    // The host still holds the id, yet a league flagged deleted counts as no selection.
    database->get_league(id)->deleted = 1;
    EXPECT_EQ(selected_league_header(&host), "No League Selected");
    EXPECT_FALSE(select_settings_league(nullptr, id));

    // Without a selection the game setup page edits the first league that
    // is not deleted; the new-game page edits none.
    this->league->deleted = 1;  // the fixture's league 1, first in the world
    // With both leagues deleted and no id selected, the setup page's fallback has nothing to find;
    // clearing the flag on one league below is enough to bring it back.
    host.league_id = 0;
    EXPECT_EQ(find_selected_league(&host), nullptr);
    host.page = SETTINGS_PAGE::SETUP;
    EXPECT_EQ(find_selected_league(&host), nullptr);  // every league deleted
    database->get_league(id)->deleted = 0;
    EXPECT_EQ(find_selected_league(&host), database->get_league(id));
    EXPECT_EQ(selected_league_header(&host), "Selected League: Harbour League");
}

TEST_F(LeagueSettingsEditor, TheTabSetsFollowThePageAndTheLeaguesKind)
{
    struct CASE {
        SETTINGS_PAGE page;
        bool historical;
        std::vector<std::string> captions;
        std::vector<int32_t> ids;
    };
    // A historical league gets tab 13 just before the last tab on both pages. On the setup page
    // the first two tabs share id 6, so the id alone does not tell them apart.
    const CASE cases[] = {
        {SETTINGS_PAGE::NEW_GAME,
         false,
         {"Structure", "Names & Affiliations", "Rules", "Financials", "Options", "Strategy & More"},
         {1, 2, 3, 14, 4, 5}},
        {SETTINGS_PAGE::NEW_GAME,
         true,
         {"Structure", "Names", "Rules", "Financials", "Options", "Historical Settings", "Strategy"},
         {1, 2, 3, 14, 4, 13, 5}},
        {SETTINGS_PAGE::SETUP,
         false,
         {"League Setup", "Functions", "Names & Affiliations", "Rules", "Financials", "Options", "Strategy"},
         {6, 6, 2, 3, 14, 4, 5}},
        {SETTINGS_PAGE::SETUP,
         true,
         {"League Setup", "Functions", "Names & Affiliations", "Rules", "Financials", "Options", "Historical",
          "Strategy"},
         {6, 6, 2, 3, 14, 4, 13, 5}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.page)) + (c.historical ? " historical" : ""));
        PANEL_TAB tabs[10] = {};
        const int32_t count = league_tab_set(c.page, c.historical, tabs, 10);
        ASSERT_EQ(count, int32_t(c.ids.size()));
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_EQ(tabs[i].caption, c.captions[size_t(i)]);
            EXPECT_EQ(tabs[i].id, c.ids[size_t(i)]);
            // On the setup page every tab after the first is a sub-tab, and this is what separates
            // "Functions" from "League Setup". The new-game page has none.
            EXPECT_EQ(tabs[i].sub_tab, c.page == SETTINGS_PAGE::SETUP && i > 0 ? 1 : 0);
        }
    }
    // The full set here has seven tabs, but the array has room for two: the function must stop at
    // the capacity given and return how many it wrote.
    PANEL_TAB two[2] = {};
    EXPECT_EQ(league_tab_set(SETTINGS_PAGE::NEW_GAME, true, two, 2), 2);
    EXPECT_EQ(league_tab_set(SETTINGS_PAGE::NEW_GAME, true, nullptr, 2), 0);
}

TEST_F(LeagueSettingsEditor, TheSetupLeagueMenuGroupsEachTopLeagueWithItsChildren)
{
    // feeds is the league a school league sends its players to, kept apart from parent; 0 in
    // either means none.
    auto named = [&](int32_t id, const char* name, int32_t level, int32_t parent, int32_t feeds) {
        LEAGUE* l = add_league(id);
        l->name.set(name);
        l->league_level = uint8_t(level);
        l->parent_league_id = parent;
        l->feeding_league_id = int16_t(feeds);
        return l;
    };
    // It would otherwise appear in the menu as one more top league.
    league->deleted = 1;  // the fixture's own league 1 stays out
    named(200, "Zeta League", 1, 0, 0);
    named(201, "Alpha League", 1, 0, 0);
    named(202, "Alpha Triple A", 2, 201, 0);
    named(203, "Alpha College", 9, 201, 201);
    named(204, "Winter Ball", 8, 0, 0);
    named(205, "Gone League", 1, 0, 0)->deleted = 1;
    const std::vector<LEAGUE_MENU_ENTRY> menu = setup_league_menu(database->world);
    // Alpha comes before Zeta although it was added later, so the level 1 leagues go by name.
    // "Winter Ball", at level 8, stays behind Zeta and is not sorted among them. Children follow
    // their parent, indented by four spaces.
    const std::vector<std::string> texts = {"Alpha League (ML)", "    Alpha Triple A (AAA)", "    Alpha College (COL)",
                                            "Zeta League (ML)", "Winter Ball (WL)"};
    const std::vector<int32_t> ids = {201, 202, 203, 200, 204};
    // A separator opens each group but the first, and never falls between a parent and its
    // children.
    const std::vector<bool> separators = {false, false, false, true, true};
    ASSERT_EQ(menu.size(), texts.size());
    for (size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu[i].text, texts[i]);
        EXPECT_EQ(menu[i].league_id, ids[i]);
        EXPECT_EQ(menu[i].separator_before, separators[i]);
    }
    EXPECT_TRUE(setup_league_menu(nullptr).empty());
}

TEST_F(LeagueSettingsEditor, AddMinorLeagueBuildsTheEntrysLevelsBelowTheSelectedLeague)
{
    struct CASE {
        int32_t code;
        std::vector<int32_t> levels;
        bool feeds;
    };
    // The levels are listed in the order the leagues must be made, as the loop below matches them
    // by position. Only the school entries also set feeding_league_id.
    const CASE cases[] = {
        {ADD_MINOR_ALL_LEVELS, {2, 3, 4, 5, 6}, false},
        {ADD_MINOR_SINGLE_A, {4}, false},
        {ADD_MINOR_COLLEGE, {9}, true},
        {ADD_MINOR_HIGH_SCHOOL, {10}, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        SetUp();  // a world of its own
        LEAGUE* parent = invented({{4, 4}, {3}});
        const int32_t parent_id = parent->league_id;
        const int32_t leagues_before = database->world->leagues.count;
        ASSERT_TRUE(add_minor_leagues(&host, c.code));
        EXPECT_EQ(host.league_id, parent_id);
        // Five new leagues still ask for a single rebuild. The count starts at 0 because SetUp()
        // gave a fresh host.
        EXPECT_EQ(host.rebuilds, 1);
        ASSERT_EQ(database->world->leagues.count, leagues_before + int32_t(c.levels.size()));
        for (size_t i = 0; i < c.levels.size(); ++i) {
            // New leagues are added at the end of the world's list, so the i-th one made sits at
            // leagues_before + i.
            const auto* made = static_cast<const LEAGUE*>(database->world->leagues.get(leagues_before + int32_t(i)));
            EXPECT_EQ(made->league_level, c.levels[i]);
            EXPECT_EQ(made->parent_league_id, parent_id);
            EXPECT_EQ(made->feeding_league_id, c.feeds ? parent_id : 0);
            EXPECT_EQ(shape_of(*made, 0), (std::vector<int32_t>{4, 4}));  // the parent's plan
            EXPECT_EQ(shape_of(*made, 1), (std::vector<int32_t>{3}));
        }
        TearDown();
    }
    // The last TearDown() in the loop took the world away. This one is taken down by the test
    // framework after the body ends.
    SetUp();
    LEAGUE* parent = invented({{4}});
    host.rebuilds = 0;
    EXPECT_FALSE(add_minor_leagues(&host, 99));
    const NEW_GAME_COUNTS counts = counts_of({{4}});
    // Selects a level 2 league below parent, so the refusal that follows comes from the selected
    // league and not from the entry's code.
    host.league_id = create_fictional_league(database, &counts, parent->league_id, 2, 0, nullptr);
    EXPECT_FALSE(add_minor_leagues(&host, ADD_MINOR_ROOKIE));  // a minor league has none of its own
    // One error for the unknown code 99 and one for the minor league; neither asks for a rebuild.
    EXPECT_EQ(host.errors.size(), 2u);
    EXPECT_EQ(host.rebuilds, 0);
}

}  // namespace
