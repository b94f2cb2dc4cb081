#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <sstream>
#include <string>
#include <vector>

#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "model/historical/historical_fielding.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_ratings.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"
#include "platform/data_device.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t HIST_YEAR = 1927;

// A comma-separated row as the loaders keep it.
PTRARRAY* csv_row(const std::string& line)
{
    auto* row = new PTRARRAY;
    std::vector<char> text(line.begin(), line.end());
    text.push_back('\0');
    return make_csv_field_list(row, text.data());
}

// The same fields as an .hvx entry, owned by the importer.
DB_ENTRY* hvx_row(DB_HISTORICAL_IMPORTER* importer, const std::string& line)
{
    std::string fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields += field + "\t";
    if (!line.empty() && line.back() == ',')
        fields += "\t";
    auto* entry = new DB_ENTRY;
    EXPECT_TRUE(entry->set_text(0, fields.c_str()));
    importer->entries.add(entry);
    return entry;
}

void add_row(HISTORICAL_IMPORTER* importer, PTRARRAY* list, const std::string& line)
{
    (void)importer;
    list->add(csv_row(line));
}

void add_row(DB_HISTORICAL_IMPORTER* importer, PTRARRAY* list, const std::string& line)
{
    list->add(hvx_row(importer, line));
}

// A Master row with the columns given by index; the others empty.
std::string master_line(const std::vector<std::pair<int, std::string>>& columns)
{
    int last = 0;
    for (const auto& c : columns)
        last = std::max(last, c.first);
    std::vector<std::string> fields(size_t(last) + 1);
    for (const auto& c : columns)
        fields[size_t(c.first)] = c.second;
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line;
}

// The raw value that makes rand_1_to_n(n) give v.
int32_t draw_for(int32_t v, int32_t n)
{
    return ((v - 1) * 32767 + n - 1) / n;
}

class HistoricalPlayerCreation : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        WORLD* world = database->world;
        world->current_date.set_date(4, 1990, 1);
        league->rules_schedule_games_per_team = 162;
        league->rotation_size = 5;
        auto* america = new CONTINENT;
        america->id = 4;
        world->add_continent(america);
        auto* asia = new CONTINENT;
        asia->id = 2;
        world->add_continent(asia);
        usa = add_nation("The United States", america);
        usa->this_is_the_usa = 1;
        add_nation("Dominican Republic", america);
        add_nation("Canada", america);
        add_nation("Cuba", america);
        add_nation("Virgin Islands", america);
        add_nation("Puerto Rico", america);
        add_nation("Japan", asia);
        auto* state = new STATE;
        state->name.set("Maryland");
        world->add_state(state, usa);
        auto* city = new CITY;
        city->name.set("Baltimore");
        city->population = 900000;
        world->add_city(usa, city, state);
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.hist_year = HIST_YEAR;
        options.hist_league_id = 1;
        options.hist_stamina_basis = 0;
        options.hist_random_splits = 0;
        options.hist_keep_season_stats = 0;
        duva_srand(140);
    }

    NATION* add_nation(const char* name, CONTINENT* continent)
    {
        auto* nation = new NATION;
        nation->name.set(name);
        nation->continent = continent;
        database->world->add_nation(nation);
        return nation;
    }

    const char* nation_name(const PLAYER* player)
    {
        const NATION* nation = database->world->get_nation(player->nation_id);
        return nation ? nation->name.c_str() : "";
    }

    template <typename IMPORTER>
    PLAYER* create(IMPORTER* importer, const std::string& line, bool random_season = false)
    {
        add_row(importer, &importer->master_rows, line);
        using ROW = std::conditional_t<std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>, DB_ENTRY, PTRARRAY>;
        const ROW* row = static_cast<const ROW*>(importer->master_rows.get(importer->master_rows.count - 1));
        return importer->create_player(row, random_season, false, 0);
    }

    // Runs the check with an importer of each source.
    template <typename CHECK>
    void with_both_importers(CHECK check)
    {
        {
            HISTORICAL_IMPORTER csv(database);
            csv.league_id = 1;
            check(&csv, "csv");
        }
        DB_HISTORICAL_IMPORTER container(database);
        container.league_id = 1;
        check(&container, "hvx");
    }

    NATION* usa = nullptr;
};

TEST_F(HistoricalPlayerCreation, ARowOfTwoColumnsGetsTheDefaults)
{
    with_both_importers([&](auto* importer, const char* source) {
        const std::string id = std::string("smith") + source;
        PLAYER* player = create(importer, "x," + id);
        ASSERT_NE(player, nullptr) << source;
        EXPECT_STREQ(player->historical_id.c_str(), id.c_str());
        EXPECT_EQ(database->find_player_by_hist_id(id.c_str()), player) << "added to the database";
        EXPECT_EQ(player->height, 183) << source;
        EXPECT_EQ(player->weight, 190);
        EXPECT_EQ(player->bats, 3);
        EXPECT_EQ(player->throws, 1);
        EXPECT_EQ(player->date_of_birth.year, HIST_YEAR - 28) << source;
        EXPECT_GE(player->date_of_birth.day, 1);
        EXPECT_LE(player->date_of_birth.day, 27);
        EXPECT_GE(player->date_of_birth.month, 1);
        EXPECT_STREQ(nation_name(player), "The United States");
        EXPECT_EQ(player->city_of_birth_id, 0);
        EXPECT_EQ(player->language_ids0, 0);
        EXPECT_TRUE(player->language_ids1 == -1 || player->language_ids1 == 1);
        EXPECT_EQ(player->historical_stats_year, HIST_YEAR);
        EXPECT_GE(player->uniform_number, 1);
        EXPECT_EQ(player->draft_league_id, 1);
        EXPECT_EQ(player->role, 12) << "no pitching line";
        EXPECT_EQ(player->internal_pitching_ratings_misc.stamina, 1);
    });
}

TEST_F(HistoricalPlayerCreation, BirthDatesAreRepaired)
{
    struct CASE {
        const char* year;
        const char* month;
        const char* day;
        std::vector<int32_t> script;  // the draws the repairs make first
        int32_t want_day, want_month, want_year;
        const char* why;
    } cases[] = {
        {"1900", "2", "29", {}, 28, 2, 1900, "29 February becomes 28 in any year"},
        {"1896", "2", "29", {}, 28, 2, 1896, "a leap year too"},
        {"1901", "5", "0", {draw_for(14, 27)}, 14, 5, 1901, "day 0 is drawn from 1..27"},
        {"1901", "0", "9", {draw_for(11, 12)}, 9, 11, 1901, "month 0 is drawn from 1..12"},
        {"1901", "4", "31", {}, 0, 4, 1901, "a day past the month is no day"},
        {"1901", "13", "5", {}, 5, 0, 1901, "a month past December is no month"},
        {"", "6", "15", {}, 15, 6, 1926 - 28, "no year: guessed again from his random season"},
        {"99999999999", "6", "15", {}, 15, 6, 0, "an absurd year is no year"},
    };
    for (const CASE& c : cases) {
        HISTORICAL_IMPORTER importer(database);
        if (!c.script.empty())
            set_random_script(c.script.data(), int(c.script.size()));
        // A random-season player skips the age check, so the date stays as
        // repaired; without a season of his own he ends the year before his
        // debut, 1926.
        PLAYER* player = create(
            &importer, master_line({{1, "datejo01"}, {4, c.year}, {5, c.month}, {6, c.day}, {25, "4/12/1927"}}),
            true);
        EXPECT_EQ(player->historical_stats_year, 1926) << c.why;
        set_random_script(nullptr, 0);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->date_of_birth.day, c.want_day) << c.why;
        EXPECT_EQ(player->date_of_birth.month, c.want_month) << c.why;
        EXPECT_EQ(player->date_of_birth.year, c.want_year) << c.why;
    }
}

TEST_F(HistoricalPlayerCreation, TooYoungForHisSeasonIsBornLater)
{
    HISTORICAL_IMPORTER importer(database);
    PLAYER* player = create(&importer, master_line({{1, "kidjo01"}, {4, "1920"}, {5, "6"}, {6, "15"}}));
    ASSERT_NE(player, nullptr);
    // 21 years before the game's year, his age against the game's date.
    EXPECT_EQ(player->date_of_birth.year, 1990 - 21);
    EXPECT_EQ(player->age, 20);

    PLAYER* grown = create(&importer, master_line({{1, "mansjo01"}, {4, "1900"}, {5, "6"}, {6, "15"}}));
    EXPECT_EQ(grown->date_of_birth.year, 1900);
    EXPECT_EQ(grown->age, 26) << "on 1 January of the import year";
}

TEST_F(HistoricalPlayerCreation, CountryTextsPerImporter)
{
    struct CASE {
        const char* text;
        const char* csv;
        const char* hvx;
    } cases[] = {
        {"USA", "The United States", "The United States"},
        {"D.R.", "Dominican Republic", "Dominican Republic"},
        {"Dominican Republic", "Dominican Republic", "Dominican Republic"},
        {"P.R.", "Puerto Rico", "Puerto Rico"},
        {"Cuba", "Cuba", "Cuba"},
        {"CAN", "The United States", "Canada"},
        {"V.I.", "The United States", "Virgin Islands"},
        {"Atlantis", "The United States", "The United States"},
        {"", "The United States", "The United States"},
    };
    for (const CASE& c : cases) {
        const std::string line = master_line({{1, "nationjo01"}, {7, c.text}, {9, "Baltimore"}});
        HISTORICAL_IMPORTER csv(database);
        EXPECT_STREQ(nation_name(create(&csv, line)), c.csv) << c.text;
        DB_HISTORICAL_IMPORTER hvx(database);
        EXPECT_STREQ(nation_name(create(&hvx, line)), c.hvx) << c.text;
    }
    // The city is looked up in his nation only.
    HISTORICAL_IMPORTER importer(database);
    EXPECT_NE(create(&importer, master_line({{1, "cityjo01"}, {7, "USA"}, {9, "Baltimore"}}))->city_of_birth_id, 0);
    EXPECT_EQ(create(&importer, master_line({{1, "cityjo02"}, {7, "Cuba"}, {9, "Baltimore"}}))->city_of_birth_id, 0);
}

TEST_F(HistoricalPlayerCreation, LongTextsAreKeptToTheirWidth)
{
    const std::string long_text(300, 'a');
    HISTORICAL_IMPORTER importer(database);
    PLAYER* player = create(&importer, master_line({{1, "longjo01"}, {7, long_text}, {9, long_text},
                                                    {16, long_text}, {17, long_text}, {22, "-70"}, {21, "5000"}}));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_first_name().length(), 63);
    EXPECT_EQ(player->get_last_name().length(), 63);
    EXPECT_STREQ(nation_name(player), "The United States");
    EXPECT_EQ(player->city_of_birth_id, 0);
    EXPECT_EQ(player->height, 183) << "an absurd height takes the default";
    EXPECT_EQ(player->weight, 190) << "and so does an absurd weight";
}

TEST_F(HistoricalPlayerCreation, LanguagesByBirthNation)
{
    struct CASE {
        const char* nation;
        int32_t roll;    // the raw draw after the first language
        int32_t first, second;
    } cases[] = {
        {"USA", draw_for(1, 5), 0, 1},  {"USA", draw_for(2, 5), 0, -1}, {"CAN", draw_for(1, 5), 0, 1},
        {"Cuba", 0, 1, 0},              {"Cuba", 32767, 1, -1},         {"Japan", 0, 2, 0},
        {"Japan", 32767, 2, -1},
    };
    for (const CASE& c : cases) {
        DB_HISTORICAL_IMPORTER importer(database);
        // Day and month are given: the language roll is the first draw.
        const int32_t script[] = {c.roll};
        set_random_script(script, 1);
        PLAYER* player = create(&importer, master_line({{1, "langjo01"}, {4, "1900"}, {5, "3"}, {6, "3"},
                                                        {7, c.nation}}));
        set_random_script(nullptr, 0);
        EXPECT_EQ(player->language_ids0, c.first) << c.nation << " " << c.roll;
        EXPECT_EQ(player->language_ids1, c.second) << c.nation << " " << c.roll;
    }
}

TEST_F(HistoricalPlayerCreation, UniformNumberOfHisSeason)
{
    // The comma-separated importer matches the import season, the container
    // the options' year; here they are the same.
    with_both_importers([&](auto* importer, const char* source) {
        add_row(importer, &importer->uniform_number_rows, "numjo01,1926,44");
        add_row(importer, &importer->uniform_number_rows, "numjo01,1927,3");
        add_row(importer, &importer->uniform_number_rows, "numjo02,1926,44");
        EXPECT_EQ(create(importer, "x,numjo01")->uniform_number, 3) << source;
        // Day, month, the second language, then the number.
        const int32_t script[] = {draw_for(27, 27), draw_for(12, 12), draw_for(2, 5), draw_for(57, 99)};
        set_random_script(script, 4);
        EXPECT_EQ(create(importer, "x,numjo02")->uniform_number, 57) << "another year leaves the drawn number";
        set_random_script(nullptr, 0);
    });
}

TEST_F(HistoricalPlayerCreation, FitsPositionAndPitchGrades)
{
    struct CASE {
        std::vector<std::pair<int, std::string>> columns;
        int32_t code;
        bool fits;
        const char* why;
    } cases[] = {
        {{{47, "151"}}, 2, true, "catcher rating above 150"},
        {{{47, "150"}}, 2, false, "150 is not above"},
        {{{51, "151"}}, 6, true, "shortstop reads column 51"},
        {{{51, ""}}, 6, false, "an empty column does not fit"},
        {{{54, "200"}}, 9, true, "right field reads column 54"},
        {{{34, "1"}, {35, "2"}, {46, "101"}}, 12, true, "two graded pitches make a reliever"},
        {{{34, "1"}, {35, "2"}, {46, "101"}}, 11, false, "a starter needs three"},
        {{{34, "1"}, {35, "2"}, {45, "3"}, {46, "101"}}, 11, true, "the twelfth pitch column counts"},
        {{{34, "1"}, {35, "2"}, {44, "3"}, {46, "100"}}, 11, false, "column 46 of 100 fits no role"},
        {{{34, "1"}, {35, "2"}, {44, "3"}, {46, "100"}}, 12, false, "nor a reliever"},
        {{{47, "200"}}, 1, false, "no test for other codes"},
    };
    for (const CASE& c : cases) {
        std::vector<std::pair<int, std::string>> columns = c.columns;
        columns.push_back({1, "fitjo01"});
        const std::string line = master_line(columns);
        PTRARRAY* row = csv_row(line);
        EXPECT_EQ(HISTORICAL_IMPORTER::fits_position(row, c.code), c.fits) << c.why;
        free_csv_field_list(row);
        delete row;
        DB_HISTORICAL_IMPORTER container(database);
        EXPECT_EQ(DB_HISTORICAL_IMPORTER::fits_position(hvx_row(&container, line), c.code), c.fits) << c.why;
    }

    const int64_t grades[] = {1, 2, 3, 4, 5, 0, 6, -1};
    const int32_t talents[] = {200, 170, 130, 80, 40, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(grade_to_pitch_talent(grades[i]), talents[i]) << grades[i];

    // Columns 34..45 in their pitch kinds; a grade of 6 or a word gives 0.
    PTRARRAY* row = csv_row(master_line({{1, "pitchjo01"}, {34, "1"}, {35, "2"}, {36, "3"}, {37, "4"},
                                         {38, "5"}, {39, "6"}, {40, "x"}, {41, "1"}, {42, "2"},
                                         {43, "3"}, {44, "4"}, {45, "5"}}));
    PLAYER player;
    HISTORICAL_IMPORTER::read_pitch_talents(&player, row);
    const PITCH_RATINGS& p = player.internal_pitching_ratings_pitches_talent;
    EXPECT_EQ((std::vector<int>{p.fastball, p.changeup, p.curveball, p.slider, p.sinker, p.splitter, p.forkball,
                                p.cutter, p.knuckleball, p.knucklecurve, p.circlechange, p.screwball}),
              (std::vector<int>{200, 170, 130, 80, 40, 0, 0, 200, 170, 130, 80, 40}));
    free_csv_field_list(row);
    delete row;
}

BASIC_PITCHING_STATS* pitching_line(PTRARRAY* lines, int16_t year, int g, int gs, int saves, int ip)
{
    auto* line = new BASIC_PITCHING_STATS;
    line->year = year;
    line->g = uint8_t(g);
    line->gs = uint8_t(gs);
    line->s = uint8_t(saves);
    line->ip = int16_t(ip);
    lines->add(line);
    return line;
}

TEST_F(HistoricalPlayerCreation, PitcherRoleAndStaminaOnTheSeasonBasis)
{
    struct CASE {
        int g, gs, saves, ip;
        int role, stamina;
        const char* why;
    } cases[] = {
        {32, 30, 0, 200, 11, 179, "30 starts of 32: full stamina, (600 - 18) / 30 x 9.25"},
        {20, 6, 0, 60, 11, 42, "6 starts of 20: short, (180 - 126) / 6 x 4.625"},
        {50, 2, 0, 70, 12, 12, "2 starts of 50: a reliever, (210 - 42) / 48 x 3.5"},
        {60, 0, 12, 60, 12, 11, "12 saves in 60 games stay a reliever"},
        {10, 0, 10, 10, 13, 11, "saves = games = 10 make a closer"},
        {9, 0, 9, 9, 12, 11, "9 saves are not more than 9"},
    };
    with_both_importers([&](auto* importer, const char* source) {
        for (const CASE& c : cases) {
            PLAYER* player = add_player(1);
            player->historical_stats_year = HIST_YEAR;
            pitching_line(&player->pitching_lines, HIST_YEAR, c.g, c.gs, c.saves, c.ip);
            pitching_line(&player->pitching_lines, HIST_YEAR - 1, 40, 40, 0, 300);  // another season
            importer->set_pitcher_role_and_stamina(player);
            EXPECT_EQ(player->role, c.role) << c.why << " " << source;
            EXPECT_EQ(player->internal_pitching_ratings_misc.stamina, c.stamina) << c.why;
            EXPECT_EQ(player->fielding_experience[1], 100);
            EXPECT_EQ(player->experience, 1) << "one season before his import season";
        }
    });
}

BASIC_BATTING_STATS* batting_line(PTRARRAY* lines, int16_t year, int g, int ab)
{
    auto* line = new BASIC_BATTING_STATS;
    line->year = year;
    line->g = int16_t(g);
    line->ab = int16_t(ab);
    line->pa = int16_t(ab + ab / 10);
    line->h = int16_t(ab / 4);
    line->bb = int16_t(ab / 10);
    line->sb = 10;
    line->cs = 5;
    lines->add(line);
    return line;
}

TEST_F(HistoricalPlayerCreation, ProneFromTheGamesOfHisSeason)
{
    const int games[] = {161, 156, 146, 100, 20};
    const int prone[] = {1, 15, 35, 69, 160};
    with_both_importers([&](auto* importer, const char* source) {
        for (int i = 0; i < 5; ++i) {
            PLAYER* player = add_player(6);
            player->historical_stats_year = HIST_YEAR;
            batting_line(&player->real_batting_lines, HIST_YEAR - 1, 150, 550);
            batting_line(&player->real_batting_lines, HIST_YEAR - 1, 10, 30);  // a second club
            batting_line(&player->real_batting_lines, HIST_YEAR, games[i], 500);
            importer->set_running_and_durability(player);
            EXPECT_EQ(player->prone_overall, prone[i]) << games[i] << " games " << source;
            EXPECT_EQ(player->prone_back, prone[i]);
            EXPECT_EQ(player->prone_arm, prone[i]);
            EXPECT_EQ(player->experience, 1) << "two lines of one earlier season count once";
        }
    });
}

TEST_F(HistoricalPlayerCreation, RunningFromHisRealSeasons)
{
    // From 15 to 30 attempts the importers add 0.67 to the success rate, the
    // league's own rating step 0.6.
    EXPECT_EQ(stealing_from_success(0.5, 20, 0.67), 128);
    EXPECT_EQ(stealing_from_success(0.5, 20), 121);
    with_both_importers([&](auto* importer, const char* source) {
        // A pitcher with 3 steals in 3 tries: no running index, success a half.
        PLAYER* pitcher = add_player(1);
        pitcher->historical_stats_year = 1960;
        BASIC_BATTING_STATS* line = batting_line(&pitcher->real_batting_lines, 1960, 30, 80);
        line->sb = 3;
        line->cs = 0;
        importer->set_running_and_durability(pitcher);
        EXPECT_GE(pitcher->internal_running_ratings.speed, 6) << source;
        EXPECT_LE(pitcher->internal_running_ratings.speed, 10);
        EXPECT_EQ(pitcher->internal_running_ratings.stealing, 21);
        EXPECT_EQ(pitcher->internal_batting_ratings_misc.bunt, 10) << "no sacrifices from 1895 on";

        // Before 1895 the bunt rating stays.
        PLAYER* early = add_player(6);
        early->historical_stats_year = 1890;
        early->internal_batting_ratings_misc.bunt = 77;
        batting_line(&early->real_batting_lines, 1890, 100, 400);
        importer->set_running_and_durability(early);
        EXPECT_EQ(early->internal_batting_ratings_misc.bunt, 77);

        // Under 300 at-bats around his season: his whole career counts.
        PLAYER* veteran = add_player(6);
        veteran->historical_stats_year = 1910;
        BASIC_BATTING_STATS* prime = batting_line(&veteran->real_batting_lines, 1900, 140, 400);
        prime->sb = 60;
        prime->cs = 20;
        BASIC_BATTING_STATS* late = batting_line(&veteran->real_batting_lines, 1910, 40, 100);
        late->sb = 0;
        late->cs = 1;
        importer->set_running_and_durability(veteran);
        // 81 attempts in 175 first-base times: index 64.8, speed 214 x 0.95.
        EXPECT_EQ(veteran->internal_running_ratings.speed, 203) << source;
        // 60 of 81 times 250 is 185; up to 1920 a runner above 120 steals
        // at least 1.15 times his speed, at most 230.
        EXPECT_EQ(veteran->internal_running_ratings.stealing, 230);

        // A season before 1951 without caught stealing gets an estimate: a
        // runner who never scored adds none (no rate to divide by).
        PLAYER* unscored = add_player(6);
        unscored->historical_stats_year = 1930;
        BASIC_BATTING_STATS* old = batting_line(&unscored->real_batting_lines, 1930, 40, 320);
        old->cs = 0;
        old->r = 0;
        old->h = 20;
        old->bb = 5;
        importer->set_running_and_durability(unscored);
        EXPECT_GT(unscored->internal_running_ratings.speed, 0);
    });
}

TEST_F(HistoricalPlayerCreation, AwardsOfThePlayerAndTheLeagueHistory)
{
    auto* history = new LEAGUE_HISTORY;
    history->year = 1950;
    league->histories.add(history);
    database->historical_import.hist_year = 1951;
    std::vector<PLAYER*> players;
    for (int i = 0; i < 40; ++i) {
        PLAYER* p = add_player(8);
        p->historical_id.set(("star" + std::to_string(i)).c_str());
        players.push_back(p);
    }
    HISTORICAL_IMPORTER importer(database);
    importer.league_id = 1;
    for (int i = 0; i < 4; ++i)
        add_row(&importer, &importer.award_rows, "star" + std::to_string(i) + ",Gold Glove,1950,NL,,OF");
    add_row(&importer, &importer.award_rows, "star10,TSN All-Star,1950,NL,,OF");  // not ours
    add_row(&importer, &importer.award_rows, "star5,Gold Glove,1950,NL,,OF");
    add_row(&importer, &importer.award_rows, "star6,Gold Glove,1950,AL,,SS");
    add_row(&importer, &importer.award_rows, "star7,Gold Glove,1950,ML,,");
    add_row(&importer, &importer.award_rows, "star8,Cy Young Award,1950,NL,,");
    add_row(&importer, &importer.award_rows, "star9,Most Valuable Player,1950,NL,,");
    add_row(&importer, &importer.award_rows, "star11,MVP,1950,NL,,");
    add_row(&importer, &importer.award_rows, "star12,Cy Young,1950,AL,,");
    add_row(&importer, &importer.award_rows, "star13,Rookie of the Year,1950,NL,,");
    add_row(&importer, &importer.award_rows, "nobody,MVP,1950,AL,,");
    add_row(&importer, &importer.award_rows, "star14,MVP,1951,AL,,");  // the import season itself
    for (int i = 0; i < 31; ++i)
        add_row(&importer, &importer.allstar_rows, "star" + std::to_string(i) + ",1950,0,x,x,NL");
    add_row(&importer, &importer.allstar_rows, "star31,1950,0,x,x,AL");
    add_row(&importer, &importer.hall_of_fame_rows, "star1h,1982,x,x,x,x,Y");
    add_row(&importer, &importer.hall_of_fame_rows, "star2h,1982,x,x,x,x,N");
    add_row(&importer, &importer.hall_of_fame_rows, "h,1982,x,x,x,x,Y");  // names nobody
    ASSERT_TRUE(importer.import_awards());

    EXPECT_EQ(history->defense_award_winners[1][7], players[0]->id);
    EXPECT_EQ(history->defense_award_winners[1][8], players[1]->id);
    EXPECT_EQ(history->defense_award_winners[1][9], players[2]->id) << "three outfielders fill 7, 8, 9";
    for (int32_t id : history->defense_award_winners[1])
        EXPECT_NE(id, players[3]->id) << "a fourth outfielder has no slot";
    EXPECT_EQ(history->defense_award_winners[0][6], players[6]->id);
    EXPECT_EQ(history->defense_award_winners[0][0], players[7]->id) << "no note: slot 0; ML counts as AL";
    EXPECT_EQ(history->pitcher_award_winner[1], 0) << "\"Cy Young Award\" is not the listed name";
    EXPECT_EQ(history->hitter_award_winner[1], players[11]->id);
    EXPECT_EQ(history->pitcher_award_winner[0], players[12]->id);
    EXPECT_EQ(history->rookie_award_winner[1], players[13]->id);
    EXPECT_EQ(history->hitter_award_winner[0], 0) << "a row of the import season and one of nobody";
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(history->allstars[1][i], players[size_t(i)]->id);
    EXPECT_EQ(history->allstars[0][0], players[31]->id) << "the 31st of the NL dropped, the AL its own";
    EXPECT_EQ(players[1]->hall_of_fame, 1);
    EXPECT_EQ(players[1]->inducted, 1982);
    EXPECT_EQ(players[2]->hall_of_fame, 0);

    // The player's own: the outfield note gives 8, the import season none.
    ASSERT_TRUE(importer.import_player_awards(players[0]));
    ASSERT_EQ(players[0]->awards.count, 2);
    const auto* glove = static_cast<const PLAYER_AWARD*>(players[0]->awards.get(0));
    EXPECT_EQ((std::vector<int>{glove->award_id, glove->year, glove->season, glove->position, glove->sub_league_id,
                                glove->day, glove->month, glove->league_id, glove->team_id}),
              (std::vector<int>{7, 1950, 1950, 8, 1, 1, 11, 1, 0}));
    const auto* allstar = static_cast<const PLAYER_AWARD*>(players[0]->awards.get(1));
    EXPECT_EQ((std::vector<int>{allstar->award_id, allstar->position, allstar->month}), (std::vector<int>{9, 0, 7}));
    importer.import_player_awards(players[14]);
    EXPECT_EQ(players[14]->awards.count, 1) << "the All-Star of 1950; the import season's award waits";
    importer.import_player_awards(players[8]);
    EXPECT_EQ(players[8]->awards.count, 1) << "only the All-Star selection";
    importer.import_player_awards(players[9]);
    EXPECT_EQ(players[9]->awards.count, 1) << "\"Most Valuable Player\" is not the listed name either";
    database->historical_import.hist_keep_season_stats = 1;
    importer.import_player_awards(players[14]);
    EXPECT_EQ(players[14]->awards.count, 1 + 2) << "kept season statistics admit every year";
}

// One fixed player through every step, from both sources.
const char* const FIXTURE_MASTER =
    ",ruthba01,,,1895,2,6,USA,MD,Baltimore,,,,,,,George,Ruth,,,,215,74,L,L,5/6/1914,,,,,,,,12,"
    "1,,3,,,,,,,,,,150,,,151,,,,152,160";

template <typename IMPORTER>
void add_fixture_rows(IMPORTER* importer)
{
    add_row(importer, &importer->batting_rows, "ruthba01,1926,1,NYA,AL,152,,495,139,184,30,5,47,153,11,9,144,76,,3,10,,");
    add_row(importer, &importer->batting_rows, "ruthba01,1927,1,NYA,AL,151,,540,158,192,29,8,60,164,7,6,137,89,,0,14,,");
    add_row(importer, &importer->batting_rows, "ruthba01,1928,1,NYA,AL,154,,536,163,173,29,8,54,146,4,5,137,87,,3,8,,");
    add_row(importer, &importer->pitching_rows, "ruthba01,1926,1,NYA,AL,0,0,1,0,0,0,0,3,1,0,0,1,1");
    add_row(importer, &importer->fielding_rows, "ruthba01,1927,1,NYA,AL,OF,151,151,4000,328,14,13,3,0");
    add_row(importer, &importer->fielding_of_rows, "ruthba01,1927,1,0,0,151");
    add_row(importer, &importer->award_rows, "ruthba01,MVP,1923,AL,,");
    add_row(importer, &importer->allstar_rows, "ruthba01,1933,0,x,x,AL");
    add_row(importer, &importer->uniform_number_rows, "ruthba01,1927,3");
}

template <typename IMPORTER>
std::string fixture_player_bytes(DATABASE* database, std::string* summary)
{
    IMPORTER importer(database);
    importer.league_id = 1;
    BATTING_STATS& average = importer.league_batting_line;
    average.ab = 550;
    average.h = 150;
    average.d = 30;
    average.t = 5;
    average.hr = 18;
    average.bb = 50;
    average.k = 100;
    average.hp = 5;
    average.pa = 605;
    add_fixture_rows(&importer);
    add_row(&importer, &importer.master_rows, FIXTURE_MASTER);
    using ROW = std::conditional_t<std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>, DB_ENTRY, PTRARRAY>;
    PLAYER* player = importer.create_player(static_cast<const ROW*>(importer.master_rows.get(0)), false, false, 0);
    if (!player)
        return "";
    finish_player_fielding(&importer, player);
    std::ostringstream text;
    const CALENDAR_DATE& b = player->date_of_birth;
    text << "id " << player->id << " " << player->get_first_name().c_str() << " " << player->get_last_name().c_str()
         << " born " << int(b.day) << "/" << int(b.month) << "/" << b.year << " age " << player->age << " nation "
         << player->nation_id << " city " << player->city_of_birth_id << " languages " << player->language_ids0 << ","
         << player->language_ids1 << " number " << int(player->uniform_number) << " season "
         << player->historical_stats_year << " height " << player->height << " weight " << player->weight
         << " hands " << int(player->bats) << int(player->throws) << " position " << int(player->position)
         << " role " << int(player->role) << " experience " << player->experience << " ethnicity "
         << player->ethnicity << " awards " << player->awards.count << " lines " << player->batting_lines.count
         << "/" << player->real_batting_lines.count << " speed " << int(player->internal_running_ratings.speed)
         << " stealing " << int(player->internal_running_ratings.stealing) << " prone "
         << int(player->prone_overall) << " contact " << int(player->internal_batting_ratings_overall.contact)
         << " power " << player->internal_batting_ratings_overall.power << " eye "
         << int(player->internal_batting_ratings_overall.eye) << " draft key " << player->hist_draft_key
         << " seed " << player->seed1 << " baserunning " << int(player->internal_running_ratings.baserunning)
         << " bunt " << int(player->internal_batting_ratings_misc.bunt) << " outfield range "
         << int(player->internal_fielding_ratings.outfield_range) << " fielding lines "
         << player->fielding_lines.count << " work ethic " << int(player->personality_work_ethic) << " leg "
         << int(player->prone_leg);
    *summary = text.str();
    MEMORY_DEVICE device;
    EXPECT_TRUE(player->put_to_data_device(&device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.size()));
}

TEST_F(HistoricalPlayerCreation, WholePlayerFromTheFixture)
{
    std::string csv_summary;
    std::string again;
    duva_srand(1927);
    const std::string csv = fixture_player_bytes<HISTORICAL_IMPORTER>(database, &csv_summary);
    ASSERT_FALSE(csv.empty());
    SetUp();
    duva_srand(1927);
    EXPECT_EQ(fixture_player_bytes<HISTORICAL_IMPORTER>(database, &again), csv) << "same seed, same bytes";
    EXPECT_EQ(again, csv_summary);
    // His row's date, nation, city, body and hands; the uniform number of
    // 1927; the 1926 season as his experience, the 1923 award (the 1933
    // All-Star game is after his season); the lines after 1926 cut; the
    // running, proneness and ratings his real seasons give.
    EXPECT_EQ(csv_summary,
              "id 1 George Ruth born 6/2/1895 age 31 nation 1 city 1 languages 0,-1 number 3 season 1927 "
              "height 188 weight 215 hands 22 position 9 role 12 experience 1 ethnicity 4 awards 1 lines 1/3 "
              "speed 39 stealing 115 prone 35 contact 191 power 232 eye 173 draft key 0 seed 6990875 "
              "baserunning 34 bunt 64 outfield range 100 fielding lines 0 work ethic 134 leg 200");

    SetUp();
    duva_srand(1927);
    std::string hvx_summary;
    const std::string hvx = fixture_player_bytes<DB_HISTORICAL_IMPORTER>(database, &hvx_summary);
    SetUp();
    duva_srand(1927);
    EXPECT_EQ(fixture_player_bytes<DB_HISTORICAL_IMPORTER>(database, &again), hvx);
    // The container's player differs only by the draft key of field 33.
    std::string expected = csv_summary;
    expected.replace(expected.find("draft key 0"), 11, "draft key 12");
    EXPECT_EQ(hvx_summary, expected);
}

}  // namespace

namespace {

template <typename IMPORTER, typename ROW>
PLAYER* create_with(IMPORTER* importer, const std::string& line, bool random_season, bool draft_pool, int32_t fixed)
{
    add_row(importer, &importer->master_rows, line);
    return importer->create_player(static_cast<const ROW*>(importer->master_rows.get(importer->master_rows.count - 1)),
                                   random_season, draft_pool, fixed);
}

TEST_F(HistoricalPlayerCreation, SeasonsEthnicityAndTrimmedLines)
{
    // A random season is one of his seasons from his debut on.
    {
        HISTORICAL_IMPORTER importer(database);
        for (int year : {1927, 1928, 1929})
            add_row(&importer, &importer.batting_rows,
                    "randjo01," + std::to_string(year) + ",1,NYA,AL,100,,300,40,80,10,2,5,30,3,1,20,30,,1,2,,");
        add_row(&importer, &importer.batting_rows, "onejo01,1927,1,NYA,AL,100,,300,40,80,10,2,5,30,3,1,20,30,,1,2,,");
        // Draws: the language roll, the number, five seeds, then the season.
        std::vector<int32_t> script = {draw_for(2, 5), draw_for(9, 99)};
        for (int i = 0; i < 5; ++i)
            script.push_back(draw_for(1, 10000000));
        script.push_back(draw_for(3, 3));
        set_random_script(script.data(), int(script.size()));
        PLAYER* random = create_with<HISTORICAL_IMPORTER, PTRARRAY>(
            &importer, master_line({{1, "randjo01"}, {4, "1900"}, {5, "5"}, {6, "5"}, {25, "4/12/1927"}}), true,
            false, 0);
        set_random_script(nullptr, 0);
        EXPECT_EQ(random->historical_stats_year, 1929) << "the third of his three seasons";
        EXPECT_EQ(random->real_batting_lines.count, 3);
        EXPECT_EQ(random->batting_lines.count, 2) << "his stored career ends before 1929";
        PLAYER* pool = create_with<HISTORICAL_IMPORTER, PTRARRAY>(
            &importer, master_line({{1, "randjo01"}, {4, "1900"}, {25, "4/12/1927"}}), true, true, 0);
        EXPECT_EQ(pool->historical_stats_year, 1927) << "a draft-pool player keeps his debut year";
        PLAYER* one = create_with<HISTORICAL_IMPORTER, PTRARRAY>(
            &importer, master_line({{1, "onejo01"}, {4, "1900"}, {25, "4/12/1927"}}), true, false, 0);
        EXPECT_EQ(one->historical_stats_year, 1927) << "a single season is his debut year";
        EXPECT_EQ(one->batting_lines.count, 0);
        database->historical_import.hist_keep_season_stats = 1;
        PLAYER* kept = create_with<HISTORICAL_IMPORTER, PTRARRAY>(
            &importer, master_line({{1, "onejo01"}, {4, "1900"}, {25, "4/12/1927"}}), true, false, 0);
        EXPECT_EQ(kept->batting_lines.count, 1) << "the season's own line stays when kept";
        database->historical_import.hist_keep_season_stats = 0;
    }
    // Ethnicity: by the options' year (comma-separated) or his own season
    // (container), less his experience.
    database->historical_import.hist_year = 1950;
    with_both_importers([&](auto* importer, const char* source) {
        using IMPORTER = std::remove_pointer_t<decltype(importer)>;
        using ROW = std::conditional_t<std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>, DB_ENTRY, PTRARRAY>;
        const bool container = std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>;
        add_row(importer, &importer->batting_rows, "vetjo01,1946,1,NYA,AL,100,,300,40,80,10,2,5,30,3,1,20,30,,1,2,,");
        add_row(importer, &importer->batting_rows, "vetjo01,1947,1,NYA,AL,100,,300,40,80,10,2,5,30,3,1,20,30,,1,2,,");
        struct CASE {
            const char* id;
            int32_t fixed;
            int32_t csv, hvx;
        } cases[] = {
            {"maderlo02", 1990, 1, 1},  // whatever his years
            {"vetjo01", 1947, 0, 4},    // one season before 1947: 1950 - 1 or 1947 - 1
            {"newjo01", 1947, 0, 0},
            {"newjo02", 1946, 0, 4},
        };
        for (const CASE& c : cases) {
            PLAYER* player = create_with<IMPORTER, ROW>(importer, master_line({{1, c.id}, {4, "1920"}}), false,
                                                        false, c.fixed);
            EXPECT_EQ(player->ethnicity, container ? c.hvx : c.csv) << c.id << " " << source;
        }
    });
}

}  // namespace
