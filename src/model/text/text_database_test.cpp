/*
 * Loads small documents and a shared fixture file through the text engine and checks what the
 * parser built, how resets treat chances and order, how requests use the result ring and what the
 * debug report writes. The test class gives each test a fresh engine and a scratch folder, and
 * catches message boxes in a vector so that errors can be asserted instead of shown. A load fills
 * the categories and runs the first reset, so the checks come after it. Chances and shuffles are
 * judged over many seeded resets. The last test reads the installed text file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

// Filled by record_box() and emptied in SetUp(), because it outlives the single test. The handler
// is a plain function without a context pointer, so it needs a place outside the test object.
std::vector<std::string> boxes;

// Joins the title and two texts with bars, so a test can search for a piece of a message no matter
// which part carries it. Null parts become empty, as building a std::string from null is
// undefined.
int record_box(const char* title, const char* text, int, const char* second, const char*, int)
{
    boxes.push_back(std::string(title ? title : "") + "|" + (text ? text : "") + "|" + (second ? second : ""));
    return 0;
}

class TextDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        set_game_message_box_handler(record_box);
        scratch = fs::temp_directory_path() / ("text_database_" + std::to_string(::getpid()));
        fs::create_directories(scratch);
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        fs::remove_all(scratch);
    }

    bool load_fixture()
    {
        FOLDER folder;
        const std::string path = std::string(std::getenv("DUVA_TESTDATA")) + "/text/testdata";
        return folder.set_path_if_exists(path.c_str()) && engine.load_from_folder(&folder, "text_fixture.xml");
    }
    // Writes the document into the scratch folder and loads it.
    bool load_text(const std::string& document)
    {
        // The temporary stream closes at the end of this statement, so the document is written out
        // before the engine opens it.
        std::ofstream(scratch / "english.xml", std::ios::binary) << document;
        FOLDER folder;
        return folder.set_path_if_exists(scratch.string().c_str()) && engine.load_from_folder(&folder);
    }
    // Looks the text up by id because its place in the list can change with each shuffle; null if
    // the category or the id is missing.
    TEXT_OBJECT* text_of(int32_t category, int32_t id)
    {
        TEXT_CATEGORY* found = engine.find_category(category);
        for (int32_t i = 0; found && i < found->texts.count; ++i) {
            auto* object = static_cast<TEXT_OBJECT*>(found->texts.data[i]);
            if (object->id == id)
                return object;
        }
        return nullptr;
    }
    std::vector<int32_t> order_of(int32_t category)
    {
        std::vector<int32_t> ids;
        TEXT_CATEGORY* found = engine.find_category(category);
        for (int32_t i = 0; found && i < found->texts.count; ++i)
            ids.push_back(static_cast<TEXT_OBJECT*>(found->texts.data[i])->id);
        return ids;
    }

    TEXT_ENGINE engine;
    fs::path scratch;
};

TEST_F(TextDatabase, TheFixtureReadsEveryElementAndAttribute)
{
    ASSERT_TRUE(load_fixture());
    // The streamed part is evaluated only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_TRUE(engine.loaded);
    EXPECT_STREQ(engine.file_version.c_str(), "fixture 7");
    EXPECT_EQ(engine.categories.count, 4);
    EXPECT_EQ(engine.count_texts(), 18);

    EXPECT_STREQ(text_of(50, 10)->get_text(), "He said \"play ball\" and");
    EXPECT_STREQ(text_of(50, 15)->get_text(), "it's on.");
    EXPECT_STREQ(text_of(50, 11)->get_text(), "Line one,\n  line two.");
    EXPECT_STREQ(text_of(50, 14)->get_text(), "empty text element keeps the attribute");

    // Names without case, lenient numbers, and only "1" sets a once flag.
    const TEXT_OBJECT* veteran = text_of(50, 12);
    ASSERT_EQ(veteran->conditions->count, 1);
    EXPECT_EQ(static_cast<TEXT_CONDITION*>(veteran->conditions->data[0])->type, 7);
    EXPECT_EQ(static_cast<TEXT_CONDITION*>(veteran->conditions->data[0])->value, 30.0);
    EXPECT_EQ(veteran->once_per_period1, 1);
    EXPECT_EQ(veteran->once_per_period2, 0);
    EXPECT_EQ(text_of(50, 13)->once_per_period2, 1);
    EXPECT_EQ(text_of(50, 13)->conditions->count, 2);
    EXPECT_EQ(text_of(51, 24)->once_per_period1, 0);

    // Exclusions name the first earlier text of the id, in any category.
    ASSERT_NE(text_of(51, 24)->exclusions2, nullptr);
    EXPECT_EQ(text_of(51, 24)->exclusions2->data[0], text_of(50, 10));
    ASSERT_NE(text_of(52, 32)->exclusions1, nullptr);
    EXPECT_EQ(text_of(52, 32)->exclusions1->data[0], text_of(52, 31));

    EXPECT_TRUE(engine.find_category(440)->indexed);
    EXPECT_FALSE(engine.find_category(50)->indexed);
    // A game chance alone is enough for this flag; text 23 in this category has one.
    EXPECT_TRUE(engine.find_category(51)->has_conditions);
    EXPECT_FALSE(engine.find_category(52)->has_conditions);
}

TEST_F(TextDatabase, GameChances)
{
    ASSERT_TRUE(load_fixture());
    // "0", "-5" and "abc" give no chance: the text is always there.
    for (int32_t id : {20, 21, 22}) {
        EXPECT_EQ(text_of(51, id)->game_chance, -1.0) << id;
        EXPECT_EQ(text_of(51, id)->once_per_period1, 0) << id;
    }
    TEXT_OBJECT* half = text_of(51, 23);
    EXPECT_EQ(half->game_chance, 50.0);
    // A chanced text counts once per plate appearance and game.
    EXPECT_EQ(half->once_per_period1, 1);
    EXPECT_EQ(half->once_per_period2, 1);
    duva_srand(4711);
    int32_t available = 0;
    for (int i = 0; i < 1000; ++i) {
        engine.reset_for_game();
        available += half->available;
        for (int32_t id : {20, 21, 22})
            ASSERT_EQ(text_of(51, id)->available, 1);
    }
    // A chance of 50 percent over 1000 resets has a mean of 500 and a standard deviation of about
    // 16, so the bounds lie some six deviations away; they catch a wrong scale, not bad luck.
    EXPECT_GE(available, 400);
    EXPECT_LE(available, 600);
}

TEST_F(TextDatabase, IndexedOrderIsKeptOthersAreReshuffled)
{
    ASSERT_TRUE(load_fixture());
    // Id modulo 9, then id, both descending.
    EXPECT_EQ(order_of(440), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    std::set<std::vector<int32_t>> orders;
    duva_srand(99);
    for (int i = 0; i < 40; ++i) {
        // Category 440 is indexed and must keep its order through each reset, while 50 is
        // shuffled. The set holds each order once, so its size is the number of different orders
        // seen.
        engine.reset_for_game();
        EXPECT_EQ(order_of(440), (std::vector<int32_t>{5, 4, 3, 2, 1}));
        orders.insert(order_of(50));
    }
    // Six texts have 720 orders: forty games see many of them.
    EXPECT_GT(orders.size(), 20u);
}

TEST_F(TextDatabase, RequestsAndTheResultRing)
{
    ASSERT_TRUE(load_fixture());
    EXPECT_STREQ(engine.get_category_text(999).c_str(), "#Error: category not found");
    KELM_STRING& first = engine.get_category_text(52);
    // Copied, because first refers to a slot in the ring that later requests overwrite.
    const std::string first_text = first.c_str();
    EXPECT_TRUE(first_text == "One of a pair." || first_text == "The other of the pair.");
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(&engine.get_category_text(999), &first);
    // The ring has ten slots: the request for 52 took one, the nine requests above took the
    // others, and this one comes round to the same slot, so first now reads as the error.
    KELM_STRING& eleventh = engine.get_category_text(999);
    EXPECT_EQ(&eleventh, &first);
    EXPECT_STREQ(first.c_str(), "#Error: category not found");

    // A second load replaces what the first read.
    ASSERT_TRUE(load_fixture());
    // Unchanged counts show that the old categories were cleared; adding to them would give 8 and
    // 36.
    EXPECT_EQ(engine.categories.count, 4);
    EXPECT_EQ(engine.count_texts(), 18);
}

TEST_F(TextDatabase, DamagedFilesAreReportedAndNeverFatal)
{
    struct CASE {
        const char* name;
        const char* document;
        bool loads;
        const char* box;  // the first error box, "" none
        int32_t categories;
    };
    // An unknown attribute ends the reading of that element's attributes but keeps the element,
    // which is why those cases still load with one category. In the broken document the second CAT
    // was already added when the mismatched tag came, hence 2; a refused document type stops
    // before any element, hence 0.
    const CASE cases[] = {
        {"unknown tag", "<TEXT_FILE><CAT id='1'><OBJ id='1' text='a'/><BOLD/></CAT></TEXT_FILE>", true,
         "unknown tag", 1},
        {"unknown CAT attribute", "<TEXT_FILE><CAT name='x' id='1'><OBJ id='1' text='a'/></CAT></TEXT_FILE>", true,
         "unknown argument in TEXT_CATEGORY", 1},
        {"unknown OBJ attribute", "<TEXT_FILE><CAT id='1'><OBJ id='1' colour='red' text='a'/></CAT></TEXT_FILE>",
         true, "unknown argument in OBJ", 1},
        {"unknown COND attribute", "<TEXT_FILE><CAT id='1'><OBJ id='1'><COND kind='7'/></OBJ></CAT></TEXT_FILE>",
         true, "unknown argument in COND", 1},
        {"exclusion of a later text",
         "<TEXT_FILE><CAT id='1'><OBJ id='1'><MUTEX1 dont_use_id='2'/></OBJ><OBJ id='2'/></CAT></TEXT_FILE>", true,
         "unknown dont_use_id in MUTEX1", 1},
        {"elements outside their parents",
         "<TEXT_FILE><COND id='7'/><OBJ id='1'/><MUTEX2 dont_use_id='1'/></TEXT_FILE>", true, "", 0},
        {"broken XML keeps what came before",
         "<TEXT_FILE><CAT id='1'><OBJ id='1' text='a'/></CAT><CAT id='2'><OBJ id='1'></CAT></TEXT_FILE>", false,
         "XML parsing error", 2},
        {"document type refused",
         "<?xml version='1.0'?><!DOCTYPE TEXT_FILE [<!ENTITY big 'xxxxxxxx'>]><TEXT_FILE><CAT id='1'/></TEXT_FILE>",
         false, "document type declarations are not accepted", 0},
        {"external entity refused",
         "<?xml version='1.0'?><!DOCTYPE t SYSTEM 'file:///etc/passwd'><TEXT_FILE>&x;</TEXT_FILE>", false,
         "document type declarations are not accepted", 0},
    };
    for (const CASE& c : cases) {
        // The engine is reused, so each case also shows that a load clears what the case before
        // left behind; the boxes have to be emptied by hand.
        boxes.clear();
        EXPECT_EQ(load_text(c.document), c.loads) << c.name;
        EXPECT_EQ(engine.loaded, c.loads ? 1 : 0) << c.name;
        EXPECT_EQ(engine.categories.count, c.categories) << c.name;
        if (c.box[0]) {
            ASSERT_FALSE(boxes.empty()) << c.name;
            EXPECT_NE(boxes.front().find(c.box), std::string::npos) << c.name << ": " << boxes.front();
        } else {
            EXPECT_TRUE(boxes.empty()) << c.name;
        }
    }
}

TEST_F(TextDatabase, OversizedInputIsHeldToItsLimits)
{
    // A file above 64 MB is refused before it is read (a sparse file).
    {
        std::ofstream(scratch / "english.xml") << "<TEXT_FILE><CAT id='1'/></TEXT_FILE>";
        // One byte over is the smallest size that is refused, since the engine checks for greater
        // than the limit.
        fs::resize_file(scratch / "english.xml", uint64_t(TEXT_FILE_SIZE_LIMIT) + 1);
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(scratch.string().c_str()));
        EXPECT_FALSE(engine.load_from_folder(&folder));
        EXPECT_FALSE(engine.loaded);
        ASSERT_FALSE(boxes.empty());
        EXPECT_NE(boxes.front().find("64 MB"), std::string::npos);
    }
    // A text above 64 KB is cut to it.
    const std::string long_text(TEXT_LENGTH_LIMIT + 5000, 'a');
    ASSERT_TRUE(load_text("<TEXT_FILE><CAT id='1'><OBJ id='1'><TXT>" + long_text + "</TXT></OBJ></CAT></TEXT_FILE>"));
    EXPECT_EQ(std::string(text_of(1, 1)->get_text()).size(), size_t(TEXT_LENGTH_LIMIT));
}

TEST_F(TextDatabase, TheDebugReportListsEveryTextByCategory)
{
    SAVED_MACRO saved("$MYCUSTDATA");
    FOLDER custom;
    ASSERT_TRUE(custom.set_path_if_exists(scratch.string().c_str()));
    // The report is written under $MYCUSTDATA, so pointing the macro at the scratch folder puts it
    // where the test can read it and TearDown() removes it.
    add_path_macro("$MYCUSTDATA", &custom);
    ASSERT_TRUE(load_fixture());
    for (int i = 0; i < 3; ++i)
        engine.get_category_text(52);
    // Index 3 counts from 0 in the order 5, 4, 3, 2, 1 and so picks text 2, the one the last line
    // of the report shows with one use.
    engine.get_category_text(440, nullptr, OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, nullptr,
                             OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, 3);
    ASSERT_TRUE(engine.write_debug_info());
    std::ifstream in(scratch / "debug" / "text_engine.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Six totals, two blank lines with the heading, and one row for each of the 18 texts.
    ASSERT_EQ(lines.size(), 6u + 3u + 18u);
    EXPECT_EQ(lines[0], "Number of categories:\t4");
    EXPECT_EQ(lines[1], "Number of text objects:\t18");
    EXPECT_EQ(lines[4], "Condition arrays with data:\t5");
    EXPECT_EQ(lines[5], "Mut.-ex. arrays with data\t2");
    EXPECT_EQ(lines[8], "Cat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\tCounter\tExtra");
    // By category id, each category's texts by their uses, fewest first.
    EXPECT_EQ(lines[9].rfind("50\t6\t0\t0\t0\t", 0), 0u) << lines[9];
    // The pair excludes each other: the first chosen is told three times,
    // twice with the rules relaxed; the other never.
    EXPECT_EQ(lines[20].rfind("52\t2\t3\t2\t0\t3", 0), 0u) << lines[20];
    // The last four characters hold the last two columns, total uses and forced uses, each with
    // its tab.
    EXPECT_EQ(lines[20].substr(lines[20].size() - 4), "\t0\t0") << lines[20];
    EXPECT_EQ(lines[21].substr(lines[21].size() - 4), "\t3\t2") << lines[21];
    EXPECT_EQ(lines[26], "440\t5\t1\t0\t0\t2\t0\t-1.00\t1\t0") << lines[26];
}

TEST_F(TextDatabase, TheInstalledFileHoldsEveryCategoryTheCodeAsks)
{
    // The categories the letters, news, retirement notes, personality texts and
    // pitch descriptions ask for (the narration's own are checked with it).
    std::vector<int32_t> asked = {87, 88, 92, 93, 94, 95, 106, 107, 108, 131};
    for (int32_t c : {10, 11, 81, 82, 132, 133, 134, 135, 136, 137, 385, 399, 400})
        asked.push_back(c);
    for (int32_t c = 111; c <= 129; ++c)
        asked.push_back(c);
    for (int32_t c = 386; c <= 392; ++c)
        asked.push_back(c);
    for (int32_t c = 314; c <= 325; ++c)
        asked.push_back(c);
    for (int32_t c = 685; c <= 711; ++c)
        asked.push_back(c);
    for (int32_t c = 717; c <= 722; ++c)
        asked.push_back(c);
    // The league's news.
    const int32_t news[][2] = {{22, 25},   {32, 66},   {69, 80},   {142, 142}, {373, 384}, {401, 410}, {418, 433},
                               {436, 437}, {650, 651}, {654, 657}, {660, 665}, {669, 669}, {671, 675}, {728, 747}};
    for (const auto& range : news)
        for (int32_t c = range[0]; c <= range[1]; ++c)
            asked.push_back(c);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists((installed_data_path() + "/text").c_str()));
    ASSERT_TRUE(engine.load_from_folder(&folder));
    // An unknown tag, attribute or exclusion would raise a box even though the load succeeds.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    for (int32_t id : asked) {
        const TEXT_CATEGORY* category = engine.find_category(id);
        ASSERT_NE(category, nullptr) << id;
        int32_t plain = 0;
        for (int32_t i = 0; i < category->texts.count; ++i) {
            const auto* object = static_cast<const TEXT_OBJECT*>(category->texts.data[i]);
            EXPECT_NE(object->get_text()[0], '\0') << id;
            // Plain means without a condition and without a game chance. Each category needs at
            // least one such text, or a request could meet only texts that do not fit or were not
            // rolled for this game.
            plain += !object->has_conditions() && !(object->game_chance > 0) ? 1 : 0;
        }
        EXPECT_GE(category->texts.count, 2) << id;
        EXPECT_GE(plain, 1) << id;
    }
}

}  // namespace
