// The names tab against a grid that only records its rows and a host that
// only counts what it is asked: a top league of two sub-leagues, a minor
// league below it and a college feeder, in a world of two nations that both
// have a Springfield.

#include "pages/league_settings/league_names_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/league_settings/league_settings_editor.h"
#include "platform/sys/message_box.h"

namespace {

class RECORDING_GRID final : public SETTINGS_GRID {
public:
    bool begin(int32_t count) override
    {
        columns = count;
        return true;
    }
    void add_row(const std::vector<OPTION_CELL>& cells) override { rows.push_back(cells); }
    // The first cell's text of every row.
    std::vector<std::string> captions() const
    {
        std::vector<std::string> texts;
        for (const std::vector<OPTION_CELL>& row : rows)
            texts.push_back(row.empty() ? "" : row.front().text);
        return texts;
    }
    const OPTION_CELL* cell_of(const SETTINGS_CONTROL_ID& control) const
    {
        for (const std::vector<OPTION_CELL>& row : rows)
            for (const OPTION_CELL& cell : row)
                if (cell.kind != OPTION_CELL_KIND::LABEL && cell.kind != OPTION_CELL_KIND::HEADING &&
                    cell.control == control)
                    return &cell;
        return nullptr;
    }
    int32_t columns = 0;
    std::vector<std::vector<OPTION_CELL>> rows;
};

class RECORDING_HOST final : public LEAGUE_SETTINGS_HOST, public LEAGUE_RENAME_LISTENER {
public:
    DATABASE* settings_database() override { return database; }
    SETTINGS_PAGE settings_page() const override { return page; }
    int32_t selected_league_id() const override { return league_id; }
    void select_league(int32_t id) override { league_id = id; }
    int32_t selected_tab() const override { return LEAGUE_TAB_NAMES; }
    NEW_GAME_COUNTS* structure_plan() override { return &plan; }
    void request_rebuild() override { ++rebuilds; }
    void show_error(const char* text) override { errors.push_back(text ? text : ""); }
    void league_renamed(const LEAGUE& league) override { renamed.push_back(league.name.c_str()); }

    DATABASE* database = nullptr;
    SETTINGS_PAGE page = SETTINGS_PAGE::NEW_GAME;
    int32_t league_id = 0;
    NEW_GAME_COUNTS plan;
    int32_t rebuilds = 0;
    std::vector<std::string> errors;
    std::vector<std::string> renamed;
};

int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

class LeagueNamesTab : public ::testing::Test {
protected:
    HUMAN_MANAGER commissioner;
    void SetUp() override
    {
        set_message_box_answer_provider(answer_ok);
        current_database = nullptr;
        creation_database = database;
        database->world = new WORLD(database);
        host.database = database;
        add_nation(1, "Home", "HOM");
        add_nation(2, "Abroad", "ABR");
        home_springfield = add_city(1, "Springfield");
        abroad_springfield = add_city(2, "Springfield");

        top = add_league(100, 0, 0, {{"Zephyrs", "Anchors"}, {"Bay City"}});
        minor = add_league(101, 100, 0, {{"Farm One", "Farm Two"}});
        feeder = add_league(102, 100, 100, {{"College"}});
        minor->league_level = 2;
        feeder->league_level = 9;
        host.league_id = top->league_id;
        // The game setup page answers the active manager: a commissioner.
        commissioner.set_commissioner_mode(true);
        database->active_human_manager = &commissioner;
    }
    void TearDown() override
    {
        creation_database = nullptr;
        database->active_human_manager = nullptr;
        delete database;
        set_message_box_answer_provider(nullptr);
    }

    void add_nation(int32_t id, const char* name, const char* abbreviation)
    {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.set(name);
        nation->short_name.set(name);
        nation->abbreviation.set(abbreviation);
        database->world->add_nation(nation);
        auto* state = new STATE;
        state->name.set(name);
        database->world->add_state(state, nation);
        states[id] = state;
    }
    int32_t add_city(int32_t nation_id, const char* name)
    {
        auto* city = new CITY;
        city->name.set(name);
        database->world->add_city(database->world->get_nation(nation_id), city, states[nation_id]);
        return city->id;
    }
    // One sub-league per list, one division each, a club per name.
    LEAGUE* add_league(int32_t id, int32_t parent, int16_t feeding, const std::vector<std::vector<const char*>>& clubs)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->parent_league_id = parent;
        league->feeding_league_id = feeding;
        league->name.set(("League " + std::to_string(id)).c_str());
        database->world->leagues.add(league);
        for (size_t s = 0; s < clubs.size(); ++s) {
            auto* sub_league = new SUB_LEAGUE;
            league->sub_leagues.add(sub_league);
            sub_league->divisions.add(new DIVISION);
            for (const char* name : clubs[s]) {
                auto* team = new TEAM(name, "ABC", "Nicks");
                database->add_team(team);
                team->league_id = id;
                team->nation_id = 1;
                league->get_division(int32_t(s), 0)->add_team_id(team->team_id);
            }
        }
        return league;
    }
    TEAM* club(const LEAGUE* league, int32_t sub_league, int32_t index) const
    {
        return database->get_team(league->get_division(sub_league, 0)->get_team_id(index));
    }
    RECORDING_GRID build(const LEAGUE* league, SETTINGS_PAGE page = SETTINGS_PAGE::NEW_GAME)
    {
        host.league_id = league->league_id;
        host.page = page;
        RECORDING_GRID grid;
        EXPECT_TRUE(build_league_settings_tab(&host, &grid));
        return grid;
    }
    bool write(int32_t row, int32_t sub_league, int32_t index, int32_t number, const char* text = nullptr)
    {
        const SETTINGS_CONTROL_ID control{row, sub_league, index};
        return write_league_setting(&host, host.page, &control, SETTINGS_VALUE{number, text});
    }

    DATABASE* database = new DATABASE("Names.lg");
    RECORDING_HOST host;
    STATE* states[3] = {};
    int32_t home_springfield = 0;
    int32_t abroad_springfield = 0;
    LEAGUE* top = nullptr;
    LEAGUE* minor = nullptr;
    LEAGUE* feeder = nullptr;
};

// Name rows, a table of clubs per division with an "Affiliation" column only
// in a minor league that feeds no draft, and the award names last; a
// league of one sub-league names only that one.
TEST_F(LeagueNamesTab, TheRowsFollowTheLeaguesSubLeaguesDivisionsAndKind)
{
    RECORDING_GRID grid = build(top);
    EXPECT_EQ(grid.columns, 4);
    EXPECT_EQ(grid.captions(),
              (std::vector<std::string>{"LEAGUE NAME SETUP", "League Name", "League Abbreviation", "Sub League 1 Name",
                                        "Sub League 1 Abbreviation", "Division 1 Name", "Team Name", "Zephyrs",
                                        "Anchors", "Sub League 2 Name", "Sub League 2 Abbreviation",
                                        "Division 1 Name", "Team Name", "Bay City", "AWARD NAMES SETUP", "Pitcher Award Name",
                                        "Hitter Award Name", "Rookie Award Name", "Defense Award Name",
                                        "Custom Award Name"}));
    // The clubs' rows: name, nickname, abbreviation, nation, each naming the
    // club by its id.
    const TEAM* zephyrs = club(top, 0, 0);
    const OPTION_CELL* nation = grid.cell_of({ROW_TEAM_NATION, 0, zephyrs->team_id});
    ASSERT_NE(nation, nullptr);
    EXPECT_EQ(nation->kind, OPTION_CELL_KIND::LIST);
    EXPECT_EQ(nation->selected_value, 1);
    ASSERT_EQ(nation->choices.size(), 2u);
    EXPECT_EQ(nation->choices[0].text, "ABR");  // by the nations' short names
    ASSERT_NE(grid.cell_of({ROW_TEAM_NAME, 0, zephyrs->team_id}), nullptr);
    EXPECT_EQ(grid.cell_of({ROW_TEAM_NAME, 0, zephyrs->team_id})->text, "Zephyrs");
    EXPECT_EQ(grid.cell_of({ROW_TEAM_AFFILIATION, 0, zephyrs->team_id}), nullptr);

    struct CASE {
        const char* what;
        const LEAGUE* league;
        int32_t columns;
        std::vector<std::string> team_captions;
    };
    const CASE cases[] = {
        {"a minor league", minor, 5, {"Team Name", "Team Nickname", "Abbr.", "Nation", "Affiliation"}},
        {"a college feeder", feeder, 4, {"Team Name", "Team Nickname", "Abbr.", "Nation"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        RECORDING_GRID one = build(c.league);
        EXPECT_EQ(one.columns, c.columns);
        std::vector<std::string> captions = one.captions();
        EXPECT_EQ(std::count(captions.begin(), captions.end(), "Sub League 1 Name"), 1);
        EXPECT_EQ(std::count(captions.begin(), captions.end(), "Sub League 2 Name"), 0);
        ASSERT_GT(one.rows.size(), 6u);
        std::vector<std::string> team_captions;
        for (const OPTION_CELL& cell : one.rows[6])
            team_captions.push_back(cell.text);
        EXPECT_EQ(team_captions, c.team_captions);
    }
}

// The parent league's clubs by name, equal names by id, after "None".
TEST_F(LeagueNamesTab, AffiliationsOfferTheParentLeaguesClubsByName)
{
    club(top, 1, 0)->name.set("Anchors");  // the same name as a club with a lower id
    RECORDING_GRID grid = build(minor);
    const TEAM* farm = club(minor, 0, 0);
    const OPTION_CELL* affiliation = grid.cell_of({ROW_TEAM_AFFILIATION, 0, farm->team_id});
    ASSERT_NE(affiliation, nullptr);
    std::vector<std::string> texts;
    std::vector<int32_t> values;
    for (const SETTINGS_CHOICE& choice : affiliation->choices) {
        texts.push_back(choice.text);
        values.push_back(choice.value);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"None", "Anchors Nicks", "Anchors Nicks", "Zephyrs Nicks"}));
    EXPECT_EQ(values, (std::vector<int32_t>{0, club(top, 0, 1)->team_id, club(top, 1, 0)->team_id,
                                            club(top, 0, 0)->team_id}));
}

// Every change is stored and its side effects run; none rebuilds the page.
TEST_F(LeagueNamesTab, ChangesStoreTheirFieldsAndRunTheirSideEffects)
{
    TEAM* zephyrs = club(top, 0, 0);
    TEAM* anchors = club(top, 0, 1);
    TEAM* farm = club(minor, 0, 0);
    TEAM* stars = new TEAM("All-Stars", "AS", "Stars");
    database->add_team(stars);
    top->allstar_team_id1 = stars->team_id;

    // The city of the club's own nation, case aside; no match: no city.
    host.league_id = top->league_id;
    ASSERT_TRUE(write(ROW_TEAM_NAME, 0, zephyrs->team_id, 0, "springfield"));
    EXPECT_STREQ(zephyrs->name.c_str(), "springfield");
    EXPECT_EQ(zephyrs->city_id, home_springfield);
    ASSERT_TRUE(write(ROW_TEAM_NAME, 0, zephyrs->team_id, 0, "Nowhere"));
    EXPECT_EQ(zephyrs->city_id, 0);

    // Another nation: the name kept, the city looked up there; the league's
    // origins follow its clubs' nations.
    ASSERT_TRUE(write(ROW_TEAM_NAME, 0, anchors->team_id, 0, "Springfield"));
    ASSERT_TRUE(write(ROW_TEAM_NATION, 0, anchors->team_id, 2));
    EXPECT_STREQ(anchors->name.c_str(), "Springfield");
    EXPECT_EQ(anchors->nation_id, 2);
    EXPECT_EQ(anchors->city_id, abroad_springfield);
    bool abroad_origin = false;
    for (int32_t i = 0; i < top->origin_default.count; ++i)
        abroad_origin |= static_cast<PLAYER_ORIGIN*>(top->origin_default.get(i))->nation_id == 2;
    EXPECT_TRUE(abroad_origin);

    // The league's name reaches the host at once.
    ASSERT_TRUE(write(ROW_LEAGUE_NAME, 0, 0, 0, "Coastal League"));
    EXPECT_STREQ(top->name.c_str(), "Coastal League");
    EXPECT_EQ(host.renamed, (std::vector<std::string>{"Coastal League"}));

    // The all-star club takes a sub-league's name in the running game only.
    ASSERT_TRUE(write(ROW_SUB_LEAGUE_NAME, 1, 0, 0, "Western"));
    EXPECT_STREQ(top->get_sub_league(1)->name.c_str(), "Western");
    EXPECT_STREQ(stars->name.c_str(), "All-Stars");
    host.page = SETTINGS_PAGE::SETUP;
    ASSERT_TRUE(write(ROW_SUB_LEAGUE_ABBREVIATION, 1, 0, 0, "WL"));
    EXPECT_STREQ(stars->abbr.c_str(), "WL");
    host.page = SETTINGS_PAGE::NEW_GAME;

    ASSERT_TRUE(write(ROW_DIVISION_NAME, 1, 0, 0, "Coast"));
    EXPECT_STREQ(top->get_division(1, 0)->name.c_str(), "Coast");
    ASSERT_TRUE(write(ROW_DEFENSE_AWARD_NAME, 0, 0, 0, "Golden Mitt"));
    EXPECT_STREQ(top->defense_award_name.c_str(), "Golden Mitt");

    // An affiliation moves the links; "None" detaches the club.
    host.league_id = minor->league_id;
    ASSERT_TRUE(write(ROW_TEAM_AFFILIATION, 0, farm->team_id, zephyrs->team_id));
    EXPECT_EQ(farm->parent_team_id, zephyrs->team_id);
    EXPECT_EQ(zephyrs->affiliates[0], farm->team_id);
    ASSERT_TRUE(write(ROW_TEAM_AFFILIATION, 0, farm->team_id, anchors->team_id));
    EXPECT_EQ(zephyrs->affiliates[0], 0);
    EXPECT_EQ(anchors->affiliates[0], farm->team_id);
    ASSERT_TRUE(write(ROW_TEAM_AFFILIATION, 0, farm->team_id, 0));
    EXPECT_EQ(farm->parent_team_id, 0);
    EXPECT_EQ(anchors->affiliates[0], 0);

    EXPECT_EQ(host.rebuilds, 0);
    EXPECT_TRUE(host.errors.empty());
}

// Controls that name what the league does not hold, or a league that is
// gone, store nothing; a nation the world lacks is refused with a message.
TEST_F(LeagueNamesTab, ControlsOfWhatIsGoneOrElsewhereStoreNothing)
{
    TEAM* zephyrs = club(top, 0, 0);
    TEAM* farm = club(minor, 0, 0);
    struct CASE {
        const char* what;
        int32_t league_id;
        SETTINGS_CONTROL_ID control;
        SETTINGS_VALUE value;
        size_t errors;
    };
    const CASE cases[] = {
        {"a club of another league", top->league_id, {ROW_TEAM_NAME, 0, farm->team_id}, {0, "Taken"}, 0},
        {"a club that is gone", top->league_id, {ROW_TEAM_NAME, 0, 999}, {0, "Taken"}, 0},
        {"a nation not in the world", top->league_id, {ROW_TEAM_NATION, 0, zephyrs->team_id}, {77, nullptr}, 1},
        {"a second sub-league that is not there", minor->league_id, {ROW_SUB_LEAGUE_NAME, 1, 0}, {0, "Taken"}, 0},
        {"an affiliation in a top league", top->league_id, {ROW_TEAM_AFFILIATION, 0, zephyrs->team_id}, {1, nullptr}, 0},
        {"a league that is gone", 555, {ROW_LEAGUE_NAME, 0, 0}, {0, "Taken"}, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        host.errors.clear();
        host.league_id = c.league_id;
        EXPECT_FALSE(write_league_setting(&host, host.page, &c.control, c.value));
        EXPECT_EQ(host.errors.size(), c.errors);
        EXPECT_STREQ(zephyrs->name.c_str(), "Zephyrs");
        EXPECT_STREQ(farm->name.c_str(), "Farm One");
        EXPECT_EQ(zephyrs->nation_id, 1);
        EXPECT_EQ(zephyrs->parent_team_id, 0);
        EXPECT_STREQ(top->name.c_str(), "League 100");
        EXPECT_STREQ(minor->name.c_str(), "League 101");
    }
}

}  // namespace
