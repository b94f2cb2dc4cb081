/*
 * Exercises writing a team's strategy table into the league folder and loading it into another
 * team. Each test gets a fresh folder and a team whose table starts out all zero. Exported bytes
 * are read back raw or altered by hand, and an import is judged by the cells of a second team.
 * Besides the byte layout, the tests check that a refused import or a failed export leaves the
 * earlier state whole.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/team/team_strategy_file.h"
#include "model/team/team_test_world.h"
#include "platform/file_size_limit_test_support.h"

namespace {

namespace fs = std::filesystem;

// 4 phases * 9 situations * 23 settings = 828 values of four bytes each, with no header before
// them.
constexpr size_t TABLE_BYTES = 3312;

class StrategyFile : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The process id keeps parallel runs apart. The folder is emptied first because leftovers
        // of an aborted run would be counted by the directory checks.
        root = fs::temp_directory_path() / ("strategy_file_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        team = add_team();
    }

    void TearDown() override
    {
        TeamTestWorld::TearDown();
        fs::remove_all(root);
    }

    std::vector<char> bytes(const std::string& name)
    {
        // A missing file yields an empty vector, which then fails the size checks instead of
        // raising an error here.
        std::ifstream in(root / name, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    void write(const std::string& name, const std::vector<char>& data)
    {
        std::ofstream out(root / name, std::ios::binary);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }

    void fill_pattern(TEAM* target)
    {
        int n = 0;
        // Cycles through -5 to 5, the whole accepted range: the first value is -5, the 11th is 5,
        // the 12th is -5 again.
        for (auto& phase : target->strategy)
            for (auto& cell : phase)
                for (int32_t& value : cell)
                    value = (n++ % 11) - 5;
    }

    // Has to match the name that export_str_file() derives for a team fresh from add_team().
    const std::string file_name = "Springfield Owls.str";
    fs::path root;
    TEAM* team = nullptr;
};

TEST_F(StrategyFile, AllZeroTableIsTheBareTable)
{
    ASSERT_TRUE(export_str_file(team));
    const std::vector<char> data = bytes(file_name);
    ASSERT_EQ(TABLE_BYTES, data.size());
    for (char c : data)
        ASSERT_EQ(0, c);
    EXPECT_FALSE(fs::exists(root / (file_name + ".tmp")));
}

TEST_F(StrategyFile, CellsAreLittleEndianInTheStoredSettingOrder)
{
    team->strategy[0][0][10] = 3;   // the first stored setting
    team->strategy[0][0][0] = -2;   // the 23rd
    team->strategy[3][8][0] = 5;    // the very last value
    ASSERT_TRUE(export_str_file(team));
    const std::vector<char> data = bytes(file_name);
    ASSERT_EQ(TABLE_BYTES, data.size());
    EXPECT_EQ(3, data[0]);
    // -2 is FE FF FF FF in little-endian order. Setting 0 is stored last of its cell's 23, so it
    // sits at bytes 88 to 91.
    EXPECT_EQ(std::vector<char>({-2, -1, -1, -1}), std::vector<char>(data.begin() + 22 * 4, data.begin() + 23 * 4));
    EXPECT_EQ(5, data[TABLE_BYTES - 4]);
}

TEST_F(StrategyFile, ExportThenImportIntoAnotherTeamGivesTheSameTable)
{
    fill_pattern(team);
    ASSERT_TRUE(export_str_file(team));
    // A second export replaces the first.
    team->strategy[1][2][3] = 4;
    ASSERT_TRUE(export_str_file(team));
    EXPECT_EQ(TABLE_BYTES, bytes(file_name).size());

    TEAM* other = add_team();
    // The pattern put -2 in [1][2][3], as (9 + 2) * 23 + 3 = 256 and 256 % 11 = 3, so a stale
    // first export could not pass for the second.
    ASSERT_TRUE(import_str_file(database->league_folder, other, file_name.c_str()));
    for (int p = 0; p < STRATEGY_PHASES; ++p)
        for (int s = 0; s < STRATEGY_SITUATIONS; ++s)
            for (int k = 0; k < STRATEGY_SETTINGS; ++k)
                ASSERT_EQ(team->strategy[p][s][k], other->strategy[p][s][k]) << p << " " << s << " " << k;
}

TEST_F(StrategyFile, BadFilesChangeNothing)
{
    fill_pattern(team);
    ASSERT_TRUE(export_str_file(team));
    std::vector<char> whole = bytes(file_name);

    struct CASE {
        const char* what;
        std::vector<char> data;
    };
    std::vector<char> out_of_range = whole;
    out_of_range[TABLE_BYTES - 4] = 6;
    std::vector<char> negative = whole;
    negative[100 * 4] = -6;
    const std::vector<CASE> cases = {
        {"short by one byte", std::vector<char>(whole.begin(), whole.end() - 1)},
        {"empty", {}},
        {"a value above 5", out_of_range},
        {"a value below -5", negative},
    };
    for (const CASE& c : cases) {
        TEAM* target = add_team();
        // A single mark in a table of zeros: exactly one nonzero cell afterwards shows that no
        // part of the file was taken over before it was refused.
        target->strategy[2][2][2] = 1;
        write("bad.str", c.data);
        EXPECT_FALSE(import_str_file(database->league_folder, target, "bad.str")) << c.what;
        int nonzero = 0;
        for (auto& phase : target->strategy)
            for (auto& cell : phase)
                for (int32_t value : cell)
                    nonzero += value != 0;
        EXPECT_EQ(1, nonzero) << c.what;
        EXPECT_EQ(1, target->strategy[2][2][2]) << c.what;
    }
    TEAM* target = add_team();
    EXPECT_FALSE(import_str_file(database->league_folder, target, "missing.str"));

    // A longer file gives its first table.
    std::vector<char> longer = whole;
    // The 40 extra bytes would read as values far above 5, so the import succeeds only if it
    // neither loads nor checks them.
    longer.resize(TABLE_BYTES + 40, 77);
    write("long.str", longer);
    ASSERT_TRUE(import_str_file(database->league_folder, target, "long.str"));
    EXPECT_EQ(team->strategy[3][8][22], target->strategy[3][8][22]);
}

TEST_F(StrategyFile, NameIsMadeSafeInsideTheLeagueFolder)
{
    team->name.set("../../Up/Town");
    team->nickname.set("Owls");
    ASSERT_TRUE(export_str_file(team));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root))
        names.push_back(entry.path().filename().string());
    // A path that climbed out of the folder would leave no entry here, and a leftover temporary
    // file would make two.
    ASSERT_EQ(1u, names.size());
    EXPECT_NE('.', names[0][0]);
    EXPECT_EQ(std::string::npos, names[0].find('/'));
    EXPECT_EQ(TABLE_BYTES, bytes(names[0]).size());
}

TEST_F(StrategyFile, FailedWriteKeepsTheEarlierExport)
{
    fill_pattern(team);
    ASSERT_TRUE(export_str_file(team));
    const std::vector<char> before = bytes(file_name);
    team->strategy[0][0][10] = -4;
    // The limit is below the 3312 bytes of a table, so the write cannot complete. The changed
    // setting is the first one stored, so a replaced file would differ from its first byte.
    const int result = run_with_file_size_limit(1000, [&] { return export_str_file(team) ? 1 : 0; });
    EXPECT_EQ(0, result);
    EXPECT_EQ(before, bytes(file_name));
    EXPECT_FALSE(fs::exists(root / (file_name + ".tmp")));
}

}  // namespace
