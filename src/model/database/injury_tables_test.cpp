/*
 * Exercises loading, picking and lookup of the injury tables against files written into a
 * temporary directory. The fixture builds a league, a custom and an installed folder there, points
 * the path macros and current_database at them, and undoes this after each test. Most tests write
 * small tables, load them and compare the lists field by field. Tests of the draws either fix the
 * random value with a script, which makes the chosen entry exact, or fix the seed and check the
 * proportions. The last test loads the tables that are really installed and checks what the
 * simulation needs of them.
 */
#include "model/database/injury_tables.h"
#include "model/database/database_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

namespace fs = std::filesystem;

namespace {

// Names the 13 columns in file order. Its content is never parsed, but a line must stand here or
// the first row would be lost.
const char* const TITLE = "Min,Max,DTD,Career,Throw,Run,Collide,Hit,Ill,Part,Diagnosis,Phrase,Freq\n";

std::string installed_database_path()
{
    return (std::filesystem::path(installed_data_path()) / "database").string();
}

// Replaces an existing file. Binary mode keeps the bytes as given, which matters for the damaged
// lines.
void write_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A row of injuries.txt that is only the cause (1 to 5), length and weight.
std::string row(const char* diagnosis, int cause, int min_days, int max_days, int frequency, int career = 0)
{
    // row("throw", 1, 5, 20, 2) gives "5,20,0,0,1,0,0,0,0,1,throw,phrase,2": length, day-to-day
    // percent 0, career flag, five cause flags with one set, body part 1, the texts and the
    // weight. A cause outside 1 to 5 would set no flag.
    std::string text = std::to_string(min_days) + "," + std::to_string(max_days) + ",0," + std::to_string(career);
    for (int kind = 1; kind <= 5; ++kind)
        text += kind == cause ? ",1" : ",0";
    return text + ",1," + diagnosis + ",phrase," + std::to_string(frequency) + "\n";
}

// Gives each test its own directory tree and an empty database that is also current_database,
// which the picks and the name lookup depend on.
class InjuryTables : public ::testing::Test {
protected:
    // Members, so that they are constructed before SetUp points both macros elsewhere and
    // destroyed only after TearDown.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};

    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        // mkdtemp replaces the six X's in place, so it needs a writable, null-terminated buffer
        // rather than the string itself.
        std::string pattern = base + "/injury_tables_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        // The custdata folder comes into being as the parent of its database folder, the last
        // place of the search.
        for (const char* sub : {"/league", "/custom", "/custdata/database"})
            fs::create_directories(root + sub);
        FOLDER custdata;
        ASSERT_TRUE(custdata.set_path_if_exists((root + "/custdata").c_str()));
        add_path_macro("$MYCUSTDATA", &custdata);
        add_path_macro("$MYAPPDATA", &custdata);

        database = new DATABASE("Injuries.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root + "/league").c_str()));
        database->custom_folders[0] = new FOLDER();
        ASSERT_TRUE(database->custom_folders[0]->set_path_if_exists((root + "/custom").c_str()));
        // The loaders are given the database, but the picks read this global; both must mean the
        // same object.
        current_database = database;

        saved_stream = gs_trace_stream;
        saved_trace = gs_trace_mode;
        gs_trace_stream = nullptr;
        // The "Loaded ..." line is written only in trace mode, and one test looks for it in the
        // startup log, which is emptied here so that it holds this test's lines alone.
        gs_trace_mode = true;
        gs_startup_log.set("");
    }

    void TearDown() override
    {
        // Ends a script that a test left in place, so it cannot steer the draws of a later one.
        set_random_script(nullptr, 0);
        delete database;
        current_database = nullptr;
        gs_trace_stream = saved_stream;
        gs_trace_mode = saved_trace;
        gs_startup_log.set("");
        fs::remove_all(root);
    }

    // Writes injuries.txt (title line first) into the league folder.
    bool load_injury_rows(const std::string& rows)
    {
        write_file(root + "/league/injuries.txt", TITLE + rows);
        return load_injuries(database);
    }

    // The index counts from 0 while ids count from 1: injury(0) has id 1.
    INJURY* injury(int32_t index) const { return static_cast<INJURY*>(database->injuries.get(index)); }
    OFF_FIELD_INJURY* off_field(int32_t index) const
    {
        return static_cast<OFF_FIELD_INJURY*>(database->off_field_injuries.get(index));
    }

    void set_year(int year)
    {
        // The world is made on the first call only; later calls in the same test just move its
        // date.
        if (!database->world)
            database->world = new WORLD(database);
        database->world->current_date.set_date(6, year, 1);
    }

    std::string root;
    DATABASE* database = nullptr;
    DEBUG_STREAM* saved_stream = nullptr;
    bool saved_trace = false;
};

TEST_F(InjuryTables, TablesAreLookedForInLeagueThenCustomThenInstalledFolder)
{
    // Each case puts copies in some of the folders, and each copy carries its folder's name as its
    // diagnosis or event, so the loaded text tells which file was used.
    const struct {
        bool league, custom, installed;
        const char* expected;  // the diagnosis of the copy used; null: load fails
    } cases[] = {
        {true, true, true, "league"},
        {false, true, true, "custom"},
        {false, false, true, "installed"},
        {true, false, false, "league"},
        {false, false, false, nullptr},
    };
    const struct {
        const char* folder;
        const char* which;
    } places[] = {{"/league/", "league"}, {"/custom/", "custom"}, {"/custdata/database/", "installed"}};
    for (const auto& c : cases) {
        const bool present[] = {c.league, c.custom, c.installed};
        for (int i = 0; i < 3; ++i) {
            std::string injuries = root + places[i].folder + "injuries.txt";
            std::string off_field = root + places[i].folder + "off_field_injuries.txt";
            // Copies from the previous case go first, or a folder meant to be empty would still
            // supply a table.
            fs::remove(injuries);
            fs::remove(off_field);
            if (present[i]) {
                write_file(injuries, std::string(TITLE) + row(places[i].which, 1, 1, 5, 1));
                write_file(off_field, std::string("1,0,0,") + places[i].which + "\n");
            }
        }
        SCOPED_TRACE(c.expected ? c.expected : "none");
        EXPECT_EQ(load_injuries(database), c.expected != nullptr);
        EXPECT_EQ(load_off_field_injuries(database), c.expected != nullptr);
        // After a failed load the lists still hold the rows of the case before, so their content
        // says nothing about this one.
        if (!c.expected)
            continue;
        ASSERT_EQ(database->injuries.count, 1);
        EXPECT_STREQ(injury(0)->diagnosis.c_str(), c.expected);
        ASSERT_EQ(database->off_field_injuries.count, 1);
        EXPECT_STREQ(off_field(0)->event.c_str(), c.expected);
    }
}

TEST_F(InjuryTables, InjuryRowsAreReadFieldByField)
{
    // Seven lines, of which three are rows. The comment, the blank line and the one with an empty
    // first field are passed over, and "too short" has 12 fields, lacking the weight.
    ASSERT_TRUE(load_injury_rows(
        "5,20,15,1,0,1,1,0,0,7,torn hamstring,tore his hamstring,3\n"
        "// a comment line\n"
        "\n"
        ",9,9,1,1,1,1,1,1,1,empty first field,x,1\n"
        "1,2,3,\"1\",\t1\t,0,\"0\",2,yes,0,\"split\tname\",\"a phrase\",x\n"
        "1,2,3,1,1,1,1,1,1,1,too short,phrase\n"
        "99999999999,-5,0,0,0,0,0,0,1,12,huge,phrase,-2\n"));
    ASSERT_EQ(database->injuries.count, 3);

    const INJURY* a = injury(0);
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(a->min_days, 5);
    EXPECT_EQ(a->max_days, 20);
    EXPECT_EQ(a->day_to_day_percent, 15);
    EXPECT_EQ(a->career_ending_possible, 1);
    EXPECT_EQ(a->while_throwing, 0);
    EXPECT_EQ(a->while_running, 1);
    EXPECT_EQ(a->in_collision, 1);
    EXPECT_EQ(a->hit_or_fight, 0);
    EXPECT_EQ(a->illness, 0);
    EXPECT_EQ(a->body_part, 7);
    EXPECT_STREQ(a->diagnosis.c_str(), "torn hamstring");
    EXPECT_STREQ(a->phrase.c_str(), "tore his hamstring");
    EXPECT_EQ(a->frequency, 3);

    // Quotes and tabs are dropped before a field is read; only "1" is yes; a
    // body part of 0 is the default part; a weight that is no number is 0.
    const INJURY* b = injury(1);
    // Id 2 although four lines lie between it and the row before in the file's order of kept and
    // dropped lines: only kept rows are numbered.
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(b->career_ending_possible, 1);
    EXPECT_EQ(b->while_throwing, 1);
    EXPECT_EQ(b->in_collision, 0);
    // The column holds 2, which is no yes.
    EXPECT_EQ(b->hit_or_fight, 0);
    EXPECT_EQ(b->illness, 0);
    EXPECT_EQ(b->body_part, INJURY_DEFAULT_BODY_PART);
    // The tab goes even from inside a quoted text, and nothing takes its place.
    EXPECT_STREQ(b->diagnosis.c_str(), "splitname");
    EXPECT_STREQ(b->phrase.c_str(), "a phrase");
    EXPECT_EQ(b->frequency, 0);

    // A number too large for 32 bits is held at the bound.
    const INJURY* c = injury(2);
    EXPECT_EQ(c->id, 3);
    EXPECT_EQ(c->min_days, INT32_MAX);
    // Negative numbers within the range are kept as read.
    EXPECT_EQ(c->max_days, -5);
    EXPECT_EQ(c->frequency, -2);
}

TEST_F(InjuryTables, FirstLineOfInjuriesIsSkippedWhateverItHolds)
{
    // Written without the title line, so that the first of two valid rows stands in its place and
    // is lost.
    write_file(root + "/league/injuries.txt", row("looks like a row", 1, 1, 5, 1) + row("second", 1, 1, 5, 1));
    ASSERT_TRUE(load_injuries(database));
    ASSERT_EQ(database->injuries.count, 1);
    EXPECT_STREQ(injury(0)->diagnosis.c_str(), "second");

    // The off-field table has no title line.
    write_file(root + "/league/off_field_injuries.txt",
               "// comment\n\n1,1,0,first event\n,1,0,no type\n6,0,1900,\t\"second\" event\t\n2,0,0\n");
    ASSERT_TRUE(load_off_field_injuries(database));
    // Two of six lines remain: besides the comment and the blank line, ",1,0,no type" has an empty
    // first field and "2,0,0" has no event.
    ASSERT_EQ(database->off_field_injuries.count, 2);
    EXPECT_EQ(off_field(0)->type, OFF_FIELD_THROWING);
    EXPECT_EQ(off_field(0)->light, 1);
    EXPECT_EQ(off_field(0)->minimum_year, 0);
    EXPECT_STREQ(off_field(0)->event.c_str(), "first event");
    EXPECT_EQ(off_field(1)->type, OFF_FIELD_UNDISCLOSED);
    EXPECT_EQ(off_field(1)->light, 0);
    EXPECT_EQ(off_field(1)->minimum_year, 1900);
    EXPECT_STREQ(off_field(1)->event.c_str(), "second event");
}

TEST_F(InjuryTables, LoadingAgainReplacesTheTablesAndAMissingFileKeepsThem)
{
    write_file(root + "/league/off_field_injuries.txt", "1,0,0,one\n2,0,0,two\n");
    // The second pass loads the same files again; counts of 4 would mean that rows were added to
    // the old ones.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(load_injury_rows(row("a", 1, 1, 5, 1) + row("b", 2, 1, 5, 1)));
        ASSERT_TRUE(load_off_field_injuries(database));
        EXPECT_EQ(database->injuries.count, 2);
        EXPECT_EQ(database->off_field_injuries.count, 2);
        // The numbering starts again with each load, so the second row has id 2 in both passes.
        EXPECT_EQ(injury(1)->id, 2);
    }
    std::string log = gs_startup_log.c_str();
    // The text before the colon is the log name given to log_loaded; the path shows which folder's
    // copy was read.
    EXPECT_NE(log.find("injuries: Loaded 2 injuries from " + root + "/league/injuries.txt"), std::string::npos)
        << log;
    EXPECT_NE(log.find("off_field_injuries: Loaded 2 off field injuries from " + root +
                       "/league/off_field_injuries.txt"),
              std::string::npos)
        << log;

    // The other two folders hold no tables in this test, so the search now finds none at all.
    fs::remove(root + "/league/injuries.txt");
    fs::remove(root + "/league/off_field_injuries.txt");
    EXPECT_FALSE(load_injuries(database));
    EXPECT_FALSE(load_off_field_injuries(database));
    // The loads return before the lists are cleared, so the earlier rows survive.
    EXPECT_EQ(database->injuries.count, 2);
    EXPECT_EQ(database->off_field_injuries.count, 2);
}

TEST_F(InjuryTables, DamagedLinesAreDroppedWithoutHarm)
{
    // Well beyond the 1024-byte line buffer, so such a line takes several reads to pass over.
    std::string long_text(3000, 'x');
    std::string binary;
    // Every byte value except 0, in one line: the two line-end characters become blanks, as they
    // would split it.
    for (int c = 1; c < 256; ++c)
        binary += char(c == '\n' || c == '\r' ? ' ' : c);
    ASSERT_TRUE(load_injury_rows(row("before", 1, 1, 5, 1) +
                                 // An over-long line: its rest must not become rows.
                                 "1,2,3,1,1,1,1,1,1,1,long," + long_text + "," + row("inside", 1, 1, 5, 1) +
                                 binary + "\n" + ",,,,,,,,,,,,,,,,,,,,,,\n" + ",\n" + "\"\"\"\"\n" +
                                 row("after", 1, 1, 5, 1)));
    // Names are gathered rather than rows counted: what matters is that the good rows on either
    // side survive and that "inside", a full row at the end of the over-long line, does not
    // appear.
    std::set<std::string> names;
    for (int32_t i = 0; i < database->injuries.count; ++i)
        names.insert(injury(i)->diagnosis.c_str());
    EXPECT_TRUE(names.count("before"));
    EXPECT_TRUE(names.count("after"));
    EXPECT_FALSE(names.count("inside"));

    write_file(root + "/league/off_field_injuries.txt",
               "3,0,99999,far future\n" + long_text + "," + long_text + "\n" + binary + "\n5,1,0,last\n");
    ASSERT_TRUE(load_off_field_injuries(database));
    // Only the last entry is pinned down, as it shows that reading went on past the damage to the
    // end of the file.
    ASSERT_GE(database->off_field_injuries.count, 1);
    EXPECT_STREQ(off_field(database->off_field_injuries.count - 1)->event.c_str(), "last");
}

TEST_F(InjuryTables, WeightedPickFollowsTheFrequencies)
{
    // For a running injury of 10 days only "rare" and "common" fit, with weights 1 and 3. "thrown"
    // has the wrong cause and "short" ends at 4 days, and their weights of 5 must not enter the
    // total of 4.
    ASSERT_TRUE(load_injury_rows(row("rare", 2, 5, 20, 1) + row("thrown", 1, 5, 20, 5) +
                                 row("common", 2, 5, 20, 3) + row("short", 2, 1, 4, 5)));
    // A fixed seed makes the sequence, and so the result, the same on each run.
    duva_srand(20261216);
    int rare = 0, common = 0;
    // At a chance of 1 in 4 this many draws keep the spread small: the tolerance of 300 used below
    // is four deviations.
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        INJURY* picked = pick_random_injury(INJURY_WHILE_RUNNING, 10, false);
        ASSERT_NE(picked, nullptr);
        rare += picked == injury(0);
        common += picked == injury(2);
    }
    // No draw went to a row that does not fit.
    EXPECT_EQ(rare + common, draws);
    // 7500 expected; the binomial deviation is 75.
    EXPECT_NEAR(rare, draws / 4, 300);

    // r = integer part of (random / 32767 * 4) + 1, capped at 4; the first
    // candidate whose running sum reaches r.
    const struct {
        int32_t random;
        int32_t expected_index;
    } scripted[] = {{0, 0}, {8191, 0}, {8192, 2}, {16384, 2}, {32767, 2}};
    // 8191 gives r = 1, reached by "rare" alone. 8192 gives r = 2, which the sum passes only at
    // "common", at 1 + 3 = 4. 32767 gives 5, capped to 4. The expected index is 2 because it
    // counts the rows that do not fit as well.
    for (const auto& s : scripted) {
        set_random_script(&s.random, 1);
        EXPECT_EQ(pick_random_injury(INJURY_WHILE_RUNNING, 10, false), injury(s.expected_index)) << s.random;
    }
}

TEST_F(InjuryTables, PickChoosesAmongTheFittingInjuries)
{
    // One ordinary row for each cause, then a career-ending throw far longer than the days asked
    // for, and two collision-free "hit" rows of weight 0 whose 10 to 12 days do not overlap the
    // ordinary one.
    ASSERT_TRUE(load_injury_rows(row("throw", 1, 5, 20, 2) + row("run", 2, 5, 20, 2) + row("crash", 3, 1, 9, 2) +
                                 row("hit", 4, 1, 9, 2) + row("ill", 5, 1, 9, 2) +
                                 row("throw career", 1, 90, 300, 1, 1) + row("zero weight", 4, 10, 12, 0) +
                                 row("zero weight too", 4, 10, 12, 0)));
    const struct {
        int32_t kind, days;
        bool career;
        const char* expected;  // null: nothing fits
    } cases[] = {
        {INJURY_WHILE_THROWING, 5, false, "throw"},
        {INJURY_WHILE_THROWING, 20, false, "throw"},
        {INJURY_WHILE_THROWING, 21, false, nullptr},
        {INJURY_WHILE_THROWING, 4, false, nullptr},
        {INJURY_WHILE_THROWING, 5, true, "throw career"},  // the days do not matter then
        {INJURY_WHILE_RUNNING, 10, false, "run"},
        {INJURY_WHILE_RUNNING, 10, true, nullptr},
        {INJURY_IN_COLLISION, 1, false, "crash"},
        {INJURY_HIT_OR_FIGHT, 9, false, "hit"},
        {INJURY_HIT_OR_FIGHT, 11, false, "zero weight"},  // a total of 0 gives the first candidate
        {INJURY_ILLNESS, 3, false, "ill"},
        {0, 10, false, nullptr},
        {6, 10, false, nullptr},
    };
    for (const auto& c : cases) {
        // The highest draw gives r equal to the total, so were a second weighted row to fit, the
        // later one would be picked and the name would differ. For the zero weights no draw is
        // made, and the first of the two is expected.
        const int32_t random = 32767;
        set_random_script(&random, 1);
        INJURY* picked = pick_random_injury(c.kind, c.days, c.career);
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.days));
        if (!c.expected) {
            EXPECT_EQ(picked, nullptr);
            continue;
        }
        ASSERT_NE(picked, nullptr);
        EXPECT_STREQ(picked->diagnosis.c_str(), c.expected);
    }
    // The script holds the address of a variable local to the loop body, so it is withdrawn once
    // the loop is over.
    set_random_script(nullptr, 0);

    // The fixture keeps its own pointer to the database, so TearDown can still delete it.
    current_database = nullptr;
    EXPECT_EQ(pick_random_injury(INJURY_WHILE_THROWING, 10, false), nullptr);
    EXPECT_EQ(pick_random_off_field_injury(true), nullptr);
    EXPECT_EQ(DATABASE::find_injury_by_name("run"), nullptr);
}

TEST_F(InjuryTables, OffFieldPickHonoursYearAndLightness)
{
    // One entry bound to a year, one light and one open to any case, so year and lightness can be
    // tested apart.
    write_file(root + "/league/off_field_injuries.txt",
               "3,0,1876,bicycle\n5,1,0,light cold\n6,0,0,undisclosed\n");
    ASSERT_TRUE(load_off_field_injuries(database));

    // Each case draws every candidate in turn: r = candidate index + 1.
    const struct {
        int year;
        bool allow_light;
        std::vector<const char*> candidates;
    } cases[] = {
        {1875, false, {"undisclosed"}},
        {1875, true, {"light cold", "undisclosed"}},
        {1876, false, {"bicycle", "undisclosed"}},
        {1990, true, {"bicycle", "light cold", "undisclosed"}},
    };
    for (const auto& c : cases) {
        set_year(c.year);
        int32_t n = int32_t(c.candidates.size());
        // The value is k * 32767 / n rounded up. For n = 3 and k = 1 that is 10923, which gives
        // 1.00006 and so r = 2; 10922 would give 0.99997 and still r = 1.
        for (int32_t k = 0; k < n; ++k) {
            // The smallest random value whose draw gives r = k + 1.
            int32_t random = int32_t((int64_t(k) * DUVA_RAND_MAX + n - 1) / n);
            set_random_script(&random, 1);
            OFF_FIELD_INJURY* picked = pick_random_off_field_injury(c.allow_light);
            ASSERT_NE(picked, nullptr);
            EXPECT_STREQ(picked->event.c_str(), c.candidates[size_t(k)]) << c.year << " " << k;
        }
        // The top value would give r = n + 1; the cap brings it back to n, the last candidate,
        // instead of running past the end.
        const int32_t top = DUVA_RAND_MAX;
        set_random_script(&top, 1);
        EXPECT_STREQ(pick_random_off_field_injury(c.allow_light)->event.c_str(), c.candidates.back());
    }

    write_file(root + "/league/off_field_injuries.txt", "5,1,0,light cold\n3,0,2100,future\n");
    // The year is still 1990 from the last case, so the future entry is out, and the light one is
    // not allowed: no candidate is left.
    ASSERT_TRUE(load_off_field_injuries(database));
    EXPECT_EQ(pick_random_off_field_injury(false), nullptr);
}

TEST_F(InjuryTables, LookupsByIdAndDiagnosis)
{
    // Two rows share a diagnosis on purpose: the lookup must return the first, while ids still
    // tell them apart.
    ASSERT_TRUE(load_injury_rows(row("sprain", 1, 1, 5, 1) + row("strain", 2, 1, 5, 1) + row("sprain", 3, 1, 5, 1)));
    EXPECT_EQ(DATABASE::find_injury_by_name("sprain"), injury(0));
    EXPECT_EQ(DATABASE::find_injury_by_name("strain"), injury(1));
    EXPECT_EQ(DATABASE::find_injury_by_name("Strain"), nullptr);
    EXPECT_EQ(DATABASE::find_injury_by_name(""), nullptr);
    EXPECT_EQ(DATABASE::find_injury_by_name(nullptr), nullptr);

    // Ids run from 1 to the count, so 0 and 4 lie just outside on either side.
    EXPECT_EQ(database->get_injury(0), nullptr);
    EXPECT_EQ(database->get_injury(1), injury(0));
    EXPECT_EQ(database->get_injury(3), injury(2));
    EXPECT_EQ(database->get_injury(4), nullptr);
}

TEST_F(InjuryTables, InstalledTablesCoverEveryCauseAndType)
{
    FOLDER installed;
    ASSERT_TRUE(installed.set_path_if_exists(installed_database_path().c_str())) << installed_database_path();
    // The installed folder takes the custom folder's place in the search. The league folder stays
    // but holds no tables, so the search passes it by.
    fs::remove_all(root + "/custom");
    delete database->custom_folders[0];
    database->custom_folders[0] = new FOLDER(installed);
    ASSERT_TRUE(load_injuries(database));
    ASSERT_TRUE(load_off_field_injuries(database));
    EXPECT_GE(database->injuries.count, 25);
    EXPECT_GE(database->off_field_injuries.count, 6);

    std::set<std::string> diagnoses;
    for (int32_t i = 0; i < database->injuries.count; ++i) {
        const INJURY* entry = injury(i);
        SCOPED_TRACE(entry->diagnosis.c_str());
        // insert reports false for a name already present. A repeated diagnosis would be out of
        // reach of the lookup by name, which stops at the first.
        EXPECT_TRUE(diagnoses.insert(entry->diagnosis.c_str()).second) << "named twice";
        EXPECT_FALSE(entry->phrase.is_empty());
        EXPECT_LE(1, entry->min_days);
        EXPECT_LE(entry->min_days, entry->max_days);
        EXPECT_GE(entry->frequency, 1);
        EXPECT_LE(entry->frequency, 5);
        // The flags are 0 or 1, so the sum counts the causes. A row with none would fit no kind
        // and could never be picked.
        EXPECT_GE(entry->while_throwing + entry->while_running + entry->in_collision + entry->hit_or_fight +
                      entry->illness,
                  1);
    }
    // The results need only be non-null, whichever injury is drawn, so no script is wanted.
    set_random_script(nullptr, 0);
    // Relies on the five kinds being consecutive numbers.
    for (int32_t kind = INJURY_WHILE_THROWING; kind <= INJURY_ILLNESS; ++kind) {
        // Days of 0 do no harm with the career flag set, since the length is not compared then;
        // the next call asks for a 3-day injury of each cause.
        EXPECT_NE(pick_random_injury(kind, 0, true), nullptr) << kind;
        EXPECT_NE(pick_random_injury(kind, 3, false), nullptr) << kind;
    }
    // Held as int so that the set can be compared with the plain numbers below; repeated types
    // merge into one.
    std::set<int> types;
    for (int32_t i = 0; i < database->off_field_injuries.count; ++i) {
        types.insert(off_field(i)->type);
        EXPECT_FALSE(off_field(i)->event.is_empty());
    }
    // Equality demands both that no type is missing and that no entry has a type outside the six.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
