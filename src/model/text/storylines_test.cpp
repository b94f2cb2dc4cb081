/*
 * Runs the loading and saving of storylines against a real temporary directory, with one folder
 * for the league and one that "$MYCUSTDATA" is pointed at. The fixture builds a DATABASE with a
 * world and uses the engine that comes with it. Tests fill the engine through add_storyline, or
 * put XML or raw bytes on disk, then call load_storylines and save_storylines and compare both the
 * engine and the bytes of storylines.dat. Two tests work on memory devices instead, for the
 * article record layouts and for ongoing stories whose player is gone. Because save_storylines
 * writes nothing while storylines_loaded is 0, tests that need a file written from the engine set
 * that flag first.
 */
#include "model/text/storylines.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/exchange/dat_file_header.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that comparisons are exact. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string bytes_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's bytes with the header's save time (day to second, after the
// byte-order byte) blanked: two saves a second apart differ only there.
std::string bytes_without_save_time(const fs::path& path)
{
    // Both offsets count from the start of the file: 1 for the byte-order byte plus the place in
    // the header. They blank 24 bytes, 87 up to but not including 111.
    constexpr size_t SAVE_TIME_START = 1 + 86;
    constexpr size_t SAVE_TIME_END = 1 + 110;
    // A file too short to hold the whole save time is returned unchanged.
    std::string bytes = bytes_of(path);
    if (bytes.size() >= SAVE_TIME_END)
        bytes.replace(SAVE_TIME_START, SAVE_TIME_END - SAVE_TIME_START, SAVE_TIME_END - SAVE_TIME_START, '\0');
    return bytes;
}

// Gives a test its own directory, database and custom folder, so that no test sees the files of
// another. The engine pointer is borrowed from the database and is gone once TearDown has deleted
// that.
class Storylines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset or empty DUVA_HOME falls back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/storylines_XXXXXX";
        fs::create_directories(fs::path(pattern).parent_path());
        // mkdtemp writes the final name over the six X characters, so it needs a writable,
        // null-terminated copy of the pattern.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        fs::create_directories(root / "league");
        fs::create_directories(root / "custom");
        // The directory has to exist by now, as the path is set only if it does. The "storylines"
        // folder below it is left out on purpose: without it load_storylines has nothing to
        // import.
        custom.set_path_if_exists((root / "custom").string().c_str());
        add_path_macro("$MYCUSTDATA", &custom);
        database = new DATABASE("Stories.lg");
        // save_storylines stamps the world's current date into the header.
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2015, 10);
        database->league_folder = new FOLDER();
        database->league_folder->set_path_if_exists((root / "league").string().c_str());
        engine = database->storyline_engine;
    }
    void TearDown() override
    {
        // The fixture made this folder, so it deletes it and clears the pointer before the
        // database is destroyed. The directory goes last, when nothing refers to it any more.
        delete database->league_folder;
        database->league_folder = nullptr;
        delete database;
        fs::remove_all(root);
    }

    fs::path dat() const { return root / "league" / "storylines.dat"; }
    // A storyline of one article with a few of everything.
    STORYLINE* add_storyline(const char* id, bool disabled = false)
    {
        // The engine holds the storyline from the add on; callers must not delete the returned
        // pointer. The values set here are the ones the save and load test expects back, so change
        // them together.
        auto* storyline = new STORYLINE();
        storyline->id.set(id);
        storyline->disabled = disabled;
        storyline->random_frequency = 700;
        storyline->trigger_events = {TRIGGER_PLAYER_TRADED};
        storyline->usage_count = 3;
        storyline->suspension_count = 2;
        storyline->last_used.set_date(4, 2015, 2);
        auto* object = new STORYLINE_DATA_OBJECT();
        object->type = DATA_OBJECT_PLAYER;
        object->main_actor = 1;
        add_storyline_condition(&object->conditions, 60, 4);
        storyline->data_objects.add(object);
        add_storyline_condition(&storyline->conditions, 1, 1);
        auto* article = new STORYLINE_ARTICLE();
        article->id = 1;
        article->set_subject("Subject");
        // The bracketed choice makes has_variants read 1 after a load.
        article->set_text("[a|b] text");
        article->in_game_message = 2;
        // Creates the effects object that the next line uses through article->effects.
        article->make_effects()->morale = -3;
        article->effects->rating_modifiers[14] = 5;
        storyline->articles.add(article);
        engine->storylines.add(storyline);
        // Stands in for a load that went through; with 0 save_storylines would return true and
        // write nothing.
        engine->storylines_loaded = 1;
        return storyline;
    }
    void write_xml(const char* name, const std::string& text)
    {
        // The folder appears with the first XML file, so a test that does not call this has no
        // import. Binary mode keeps the text as given, and the stream closes at the end of the
        // statement.
        fs::create_directories(root / "custom" / "storylines");
        std::ofstream(root / "custom" / "storylines" / name, std::ios::binary) << text;
    }

    // Constructed with the fixture, so before SetUp points the macro at the test's own folder.
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    fs::path root;
    FOLDER custom;
    DATABASE* database = nullptr;
    STORYLINE_ENGINE* engine = nullptr;
};

// Since load_storylines empties the engine first and there is no XML folder here, what is checked
// after the load can only come from the file.
TEST_F(Storylines, SaveAndLoadKeepEverythingButDisabledStorylines)
{
    add_storyline("kept");
    add_storyline("dropped", true);
    // Stored directly, past the setter, so that the raw values reach the file. They sit on both
    // sides of the limits: 10000 and -3 are outside, 9999 and 0 just inside.
    engine->event_frequency[5] = 10000;
    engine->event_frequency[6] = 9999;
    engine->event_frequency[7] = -3;
    engine->event_frequency[119] = 0;
    ASSERT_TRUE(save_storylines(database));
    ASSERT_TRUE(load_storylines(database));
    ASSERT_EQ(engine->storylines.count, 1);
    STORYLINE* storyline = engine->storyline_at(0);
    EXPECT_STREQ(storyline->id.c_str(), "kept");
    EXPECT_EQ(storyline->random_frequency, 700);
    EXPECT_EQ(storyline->trigger_events, std::vector<int32_t>{TRIGGER_PLAYER_TRADED});
    EXPECT_EQ(storyline->usage_count, 3u);
    EXPECT_EQ(storyline->suspension_count, 2u);
    CALENDAR_DATE used;
    used.set_date(4, 2015, 2);
    EXPECT_TRUE(storyline->last_used.equals(used));
    ASSERT_EQ(storyline->data_objects.count, 1);
    EXPECT_EQ(storyline->data_object_at(0)->main_actor, 1);
    EXPECT_EQ(storyline->data_object_at(0)->conditions.count, 1);
    EXPECT_EQ(storyline->conditions.count, 1);
    // Looked up by the id 1 that add_storyline gave the article, and asserted because the next
    // lines use the pointer.
    STORYLINE_ARTICLE* article = storyline->find_article(1);
    ASSERT_NE(article, nullptr);
    EXPECT_STREQ(article->text.c_str(), "[a|b] text");
    EXPECT_EQ(article->has_variants, 1);
    EXPECT_EQ(article->in_game_message, 2);
    ASSERT_NE(article->effects, nullptr);
    EXPECT_EQ(article->effects->morale, -3);
    EXPECT_EQ(article->effects->rating_modifiers[14], 5);
    // add_storyline does not set this field, so 255 is the value of an untouched one.
    EXPECT_EQ(article->effects->team_chemistry, 255);
    // Frequencies of 10000 and more, or below 0, load as 5000.
    EXPECT_EQ(engine->event_frequency[5], 5000);
    EXPECT_EQ(engine->event_frequency[6], 9999);
    EXPECT_EQ(engine->event_frequency[7], 5000);
    EXPECT_EQ(engine->event_frequency[119], 0);
    int32_t version = 0, count = 0;
    int16_t order = 0;
    // Past the byte-order byte.
    const std::string written = bytes_of(dat()).substr(1);
    MEMORY_DEVICE file(written.data(), int32_t(written.size()));
    ASSERT_TRUE(read_dat_file_header(&file, "storylines.dat", version, count, order));
    EXPECT_EQ(version, 9);
    // Two storylines were added, but the header counts only the one that is not disabled.
    EXPECT_EQ(count, 1);
}

// Each article version reads the fields it had; version 7 has the byte
// pairs of morale, talent and the six modifiers, and the chemistry byte.
TEST_F(Storylines, ArticleRecordsOfEveryVersion)
{
    // The record is written by hand in the order the reader takes it. Each version condition marks
    // where a field came in or changed its form, so a change to the record layout needs a matching
    // step here and an expectation below.
    for (int32_t version = 2; version <= 11; ++version) {
        SCOPED_TRACE("article version " + std::to_string(version));
        MEMORY_DEVICE device;
        write_long(&device, 4);
        put_string_to_data_device(&device, "Subject");
        put_string_to_data_device(&device, "Text");
        write_ulong(&device, 6);
        CALENDAR_DATE used;
        used.set_date(3, 2010, 7);
        // Version 2 stores no wait, version 3 one value, and versions from 4 on a date in front
        // and two values.
        if (version >= 4)
            used.put_to_data_device(&device);
        if (version >= 3)
            write_short(&device, int16_t(2));
        if (version >= 4)
            write_short(&device, int16_t(5));
        // Written as 0 because articles older than version 9 read as 1; the two cases can then be
        // told apart.
        if (version >= 9)
            write_char(&device, uint8_t(0));
        write_long(&device, 1);
        write_char(&device, uint8_t(1));  // retirement
        write_char(&device, uint8_t(0));  // injury
        if (version >= 10)
            write_char(&device, uint8_t(1));
        put_string_to_data_device(&device, "why");
        write_short(&device, int16_t(14));
        write_char(&device, uint8_t(0));
        // From version 8 on morale is a signed number. Before that it is a pair of bytes; both are
        // set here and 1 is expected, so the first byte wins.
        if (version >= 8) {
            write_short(&device, int16_t(-2));
        } else {
            write_char(&device, uint8_t(1));  // morale up
            write_char(&device, uint8_t(1));
        }
        write_char(&device, uint8_t(3));
        // Version 11 gets a 9, which must be dropped to 0. Older versions get the pair 0, 1, which
        // must read as -1.
        if (version >= 11) {
            write_short(&device, int16_t(9));  // out of range: 0
        } else {
            write_char(&device, uint8_t(0));
            write_char(&device, uint8_t(1));  // talent down
        }
        if (version >= 5) {
            for (int i = 0; i < STORYLINE_OTHER_MODIFIERS; ++i) {
                if (version >= 8) {
                    // Gives -2 for the first modifier and 3 for the sixth, the two that are
                    // checked below.
                    write_short(&device, int16_t(i - 2));
                } else {
                    // These pairs run the other way round from morale and talent: here the first
                    // byte lowers and the second raises. The pair 1, 0 reads as -1, the pair 0, 1
                    // as 1, and 0, 0 as 0.
                    write_char(&device, uint8_t(i == 0));  // first: -1
                    write_char(&device, uint8_t(i == 1));  // second: +1
                }
            }
            // Four flags follow the modifiers from version 5 on; released, expected as 1 below, is
            // among them.
            for (int i = 0; i < 4; ++i)
                write_char(&device, uint8_t(1));
        }
        if (version >= 7)
            write_char(&device, uint8_t(2));
        if (version >= 8) {
            write_char(&device, uint8_t(1));
            // Repeats -1, 0, 1 over the ratings, so the first one must read as -1.
            for (int i = 0; i < STORYLINE_RATING_MODIFIERS; ++i)
                write_short(&device, int16_t(i % 3 - 1));
        }
        // Two previous ids, 1 and 3, each list led by its count; then one condition made of 60 and
        // 4.
        write_long(&device, 2);
        write_long(&device, 1);
        write_long(&device, 3);
        write_long(&device, 1);
        write_long(&device, 60);
        write_short(&device, int16_t(4));
        if (version >= 6) {
            write_char(&device, uint8_t(1));
            put_string_to_data_device(&device, "Sure.");
        }
        // Back to the start, since the device was just written to its end.
        device.seek(0, false);
        // The reader takes the version from this global. It is put back before the first
        // assertion, because a failing ASSERT leaves the test at once and would otherwise carry
        // the version into later tests.
        const int32_t kept = storyline_article_version;
        storyline_article_version = version;
        STORYLINE_ARTICLE article;
        bool read = article.get_from_data_device(&device);
        storyline_article_version = kept;
        ASSERT_TRUE(read);
        // Nothing may be left over: a field that the reader skips for this version shows up here
        // even when the values checked below happen to fit.
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_STREQ(article.subject.c_str(), "Subject");
        EXPECT_EQ(article.wait_days_min, version >= 3 ? 2 : 0);
        // The single wait of version 3 serves as both ends: 2 and 2. From version 4 on they are 2
        // and 5, and version 2 gives 0 and 0.
        EXPECT_EQ(article.wait_days_max, version >= 4 ? 5 : version >= 3 ? 2 : 0);
        EXPECT_EQ(article.in_game_message, version >= 9 ? 0 : 1);
        ASSERT_NE(article.effects, nullptr);
        const STORYLINE_EFFECTS& effects = *article.effects;
        EXPECT_EQ(effects.suspension, version >= 10 ? 1 : 0);
        EXPECT_EQ(effects.morale, version >= 8 ? -2 : 1);
        EXPECT_EQ(effects.talent, version >= 11 ? 0 : -1);
        EXPECT_EQ(effects.suspension_games, 3);
        // Versions below 5 have no modifiers in the record, so there is nothing to compare.
        if (version >= 8) {
            EXPECT_EQ(effects.other_modifiers[0], -2);
            EXPECT_EQ(effects.other_modifiers[5], 3);
        } else if (version >= 5) {
            EXPECT_EQ(effects.other_modifiers[0], -1);
            EXPECT_EQ(effects.other_modifiers[1], 1);
            EXPECT_EQ(effects.other_modifiers[2], 0);
        }
        EXPECT_EQ(effects.released, version >= 5 ? 1 : 0);
        // Without the chemistry byte the field keeps its untouched value, 255.
        EXPECT_EQ(effects.team_chemistry, version >= 7 ? 2 : 255);
        EXPECT_EQ(effects.fine_player, version >= 8 ? 1 : 0);
        EXPECT_EQ(effects.rating_modifiers[0], version >= 8 ? -1 : 0);
        EXPECT_EQ(article.previous_ids, (std::vector<int32_t>{1, 3}));
        EXPECT_EQ(article.conditions.count, 1);
        EXPECT_EQ(article.is_question, version >= 6 ? 1 : 0);
        EXPECT_STREQ(article.reply.c_str(), version >= 6 ? "Sure." : "");
    }
}

TEST_F(Storylines, AStoryWhosePlayerIsGoneLoadsEmptiedAndStaysSo)
{
    // Refers to a player with id 99, which this database does not have. The engine holds the story
    // once it is added.
    auto* story = new ONGOING_STORY();
    story->storyline_id.set("gone");
    story->sources[1].type = DATA_OBJECT_PLAYER;
    story->sources[1].object_id = 99;
    story->sources[1].main_actor = 1;
    engine->add_ongoing_story(story);
    // A source that cannot be found is no failure: the call succeeds and the source loses its
    // object and its type.
    ASSERT_TRUE(resolve_ongoing_story_sources(database));
    EXPECT_EQ(story->sources[1].object, nullptr);
    EXPECT_EQ(story->sources[1].type, DATA_OBJECT_NONE);
    MEMORY_DEVICE device;
    ASSERT_TRUE(story->put_to_data_device(&device));
    device.seek(0, false);
    ONGOING_STORY read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_EQ(read.sources[1].type, DATA_OBJECT_NONE);
    // The id is written and read back even though the type is gone, so the second half of the test
    // checks that it does not bring the source back to life.
    EXPECT_EQ(read.sources[1].object_id, 99);
    // Deletes the first story, so from here on only the copy that was read back is used.
    engine->delete_ongoing_stories();
    engine->add_ongoing_story(new ONGOING_STORY());
    auto* again = static_cast<ONGOING_STORY*>(engine->ongoing.get(0));
    again->sources[1] = read.sources[1];
    ASSERT_TRUE(resolve_ongoing_story_sources(database));
    EXPECT_EQ(again->sources[1].type, DATA_OBJECT_NONE);
    EXPECT_EQ(again->sources[1].object, nullptr);
}

TEST_F(Storylines, AFileWithoutStorylinesBesideTheFolderImportsAndWritesAtOnce)
{
    // Makes the save write a file with a header and frequencies but no storylines, which the load
    // must treat as a reason to import.
    engine->storylines_loaded = 1;
    ASSERT_TRUE(save_storylines(database));
    write_xml("one.xml", "<STORYLINES><STORYLINE id=\"imported\" random_frequency=\"5\"><ARTICLE id=\"1\"/>"
                         "</STORYLINE><STORYLINE_EVENT event_id=\"9\" frequency=\"123\"/></STORYLINES>");
    // Holds a storyline as well, so the count of 1 below shows that only the .xml file was
    // imported.
    write_xml("notes.txt", "<STORYLINES><STORYLINE id=\"not_xml\"/></STORYLINES>");
    ASSERT_TRUE(load_storylines(database));
    ASSERT_EQ(engine->storylines.count, 1);
    EXPECT_STREQ(engine->storyline_at(0)->id.c_str(), "imported");
    // With the XML gone, the second load can find the storyline only in storylines.dat, which
    // shows that the import wrote it at once.
    fs::remove_all(root / "custom" / "storylines");
    engine->delete_storylines();
    ASSERT_TRUE(load_storylines(database));
    ASSERT_EQ(engine->storylines.count, 1);
    // The frequency set by the XML event comes back from the file too.
    EXPECT_EQ(engine->event_frequency[9], 123);
}

// A storyline file cut in half: the load goes on with what was whole, says
// so in a box and the log with the trace off, and storylines.dat is written
// neither now nor at the next save, so the mended file is read next time.
TEST_F(Storylines, ADamagedStorylineFileIsReportedAndNothingIsWrittenFromIt)
{
    // Tracing is switched off so that the message must reach the log without it.
    gs_trace_mode = false;
    gs_sl_trace_mode = false;
    engine->storylines_loaded = 1;
    ASSERT_TRUE(save_storylines(database));
    const std::string empty_file = bytes_of(dat());
    const std::string whole = "<STORYLINES><STORYLINE id=\"first\"><ARTICLE id=\"1\"/></STORYLINE>\n"
                              "<STORYLINE id=\"second\"><ARTICLE id=\"1\"><TEXT>A long text.</TEXT></ARTICLE>"
                              "</STORYLINE>\n</STORYLINES>\n";
    // Ends the text right after "<TEXT>A ", inside the second storyline, so the first is whole and
    // the second is broken off.
    write_xml("cut.xml", whole.substr(0, whole.find("long text")));
    // Static because the lambda below captures nothing and can reach only variables of static
    // storage; cleared for the same reason, as it outlives one run of the test.
    static std::vector<std::string> boxes;
    boxes.clear();
    set_message_box_answer_provider([](const char* caption, const char* text) {
        boxes.push_back(std::string(caption) + "|" + text);
        return 0;
    });
    gs_startup_log.set("");
    ASSERT_TRUE(load_storylines(database));
    // Taken out before the checks that follow, so that one that fails does not leave the provider
    // installed for other tests.
    set_message_box_answer_provider(nullptr);
    ASSERT_EQ(engine->storylines.count, 1);
    EXPECT_STREQ(engine->storyline_at(0)->id.c_str(), "first");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Error reading storylines file cut.xml"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("in storyline second"), std::string::npos) << boxes[0];
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("Error reading storylines file cut.xml"), std::string::npos);
    EXPECT_EQ(bytes_of(dat()), empty_file);
    // Succeeds without writing, because the failed import set storylines_loaded back to 0.
    ASSERT_TRUE(save_storylines(database));
    EXPECT_EQ(bytes_of(dat()), empty_file);

    // Mended, it is read whole and written at once.
    write_xml("cut.xml", whole);
    boxes.clear();
    // storylines.dat still holds no storylines, so this load turns to the folder again.
    ASSERT_TRUE(load_storylines(database));
    EXPECT_EQ(engine->storylines.count, 2);
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(bytes_of(dat()), empty_file);
}

// The shipped storylines read without a fault and come back byte for byte.
TEST_F(Storylines, TheAuthoredStorylinesRoundTrip)
{
    // Creates the target folder with the files that lie directly in the source folder.
    fs::copy(installed_data_path() + "/storylines", root / "custom" / "storylines");
    ASSERT_TRUE(load_storylines(database));
    EXPECT_GE(engine->storylines.count, 10);
    // The shipped set has to contain each kind at least once: a question, a storyline without
    // triggers and one with them. Otherwise the round trip would leave that kind untested.
    bool question = false, random = false, triggered = false;
    for (int32_t i = 0; i < engine->storylines.count; ++i) {
        STORYLINE* storyline = engine->storyline_at(i);
        EXPECT_FALSE(storyline->disabled) << storyline->id.c_str();
        EXPECT_GT(storyline->articles.count, 0) << storyline->id.c_str();
        random = random || storyline->trigger_events.empty();
        triggered = triggered || !storyline->trigger_events.empty();
        for (int32_t a = 0; a < storyline->articles.count; ++a)
            question = question || storyline->article_at(a)->is_question;
    }
    EXPECT_TRUE(question && random && triggered);
    // These are the bytes that the import wrote, the reference for the second save.
    const std::string first = bytes_without_save_time(dat());
    // The order the import wrote them in.
    std::vector<std::string> ids;
    {
        // Skips the byte-order byte, which belongs to the file and not to the header.
        MEMORY_DEVICE file(first.data() + 1, int32_t(first.size()) - 1);
        int32_t version = 0, count = 0;
        int16_t order = 0;
        ASSERT_TRUE(read_dat_file_header(&file, "storylines.dat", version, count, order));
        for (int32_t i = 0; i < count; ++i) {
            // Needs no version set, as a load leaves the global record version at the current one.
            STORYLINE storyline;
            ASSERT_TRUE(storyline.get_from_data_device(&file));
            ids.emplace_back(storyline.id.c_str());
        }
    }
    // Forces the next load to read storylines.dat instead of the XML.
    fs::remove_all(root / "custom" / "storylines");
    ASSERT_TRUE(load_storylines(database));
    ASSERT_EQ(engine->storylines.count, int32_t(ids.size()));
    // Loading sorts by usage, ties at random: put the import's order back.
    engine->storylines.sort(
        [](const void* a, const void* b, void* order) {
            // The list of ids comes in as the sort's context argument. A storyline ranks by where
            // its id stands in it: with the ids "b", "a", storyline "b" gets 0 and goes before
            // "a", which gets 1. An id not in the list ranks last.
            auto* names = static_cast<std::vector<std::string>*>(order);
            auto at = [names](const void* s) {
                return std::find(names->begin(), names->end(), static_cast<const STORYLINE*>(s)->id.c_str()) -
                       names->begin();
            };
            return at(a) < at(b) ? -1 : at(a) > at(b) ? 1 : 0;
        },
        &ids);
    for (int32_t i = 0; i < engine->storylines.count; ++i) {
        STORYLINE* storyline = engine->storyline_at(i);
        // Articles are put in order of their ids, which the byte comparison below relies on.
        storyline->articles.sort([](const void* a, const void* b, void*) {
            int32_t left = static_cast<const STORYLINE_ARTICLE*>(a)->id;
            int32_t right = static_cast<const STORYLINE_ARTICLE*>(b)->id;
            return left < right ? -1 : left > right ? 1 : 0;
        });
    }
    ASSERT_TRUE(save_storylines(database));
    EXPECT_EQ(bytes_without_save_time(dat()), first);
}

TEST_F(Storylines, AnOldFileIsKeptAsOldAndTheXmlIsImported)
{
    {
        // A header of version 6 with no records is enough, since the version alone decides that
        // the file is kept aside.
        MEMORY_DEVICE device;
        ASSERT_TRUE(write_dat_file_header(&device, "storylines.dat", 6, 0, nullptr));
        std::ofstream out(dat(), std::ios::binary);
        // The memory device holds the bare header, while a file on disk starts with this byte.
        out.put(0);  // the byte-order byte
        out.write(reinterpret_cast<const char*>(device.data()), device.size());
    }
    const std::string old = bytes_of(dat());
    // Takes the first name, so that the search has to move on to ".old_2" and must leave this file
    // as it is.
    std::ofstream(root / "league" / "storylines.dat.old") << "an older one";
    write_xml("one.xml", "<STORYLINES><STORYLINE id=\"fresh\"><ARTICLE id=\"1\"/></STORYLINE></STORYLINES>");
    ASSERT_TRUE(load_storylines(database));
    EXPECT_EQ(bytes_of(root / "league" / "storylines.dat.old"), "an older one");
    EXPECT_EQ(bytes_of(root / "league" / "storylines.dat.old_2"), old);
    ASSERT_EQ(engine->storylines.count, 1);
    // The old file was renamed away, so a storylines.dat that exists now was written by the
    // import.
    EXPECT_TRUE(fs::exists(dat()));
}

// An old file that cannot be moved aside (its kept name is taken by a link
// that points nowhere, so no rename may replace it) fails the load and is
// not written over.
TEST_F(Storylines, AnOldFileThatCannotBeKeptFailsTheLoadAndStays)
{
    {
        MEMORY_DEVICE device;
        ASSERT_TRUE(write_dat_file_header(&device, "storylines.dat", 6, 0, nullptr));
        std::ofstream out(dat(), std::ios::binary);
        out.put(0);  // the byte-order byte
        out.write(reinterpret_cast<const char*>(device.data()), device.size());
    }
    const std::string old = bytes_of(dat());
    // An existence check that follows the link finds nothing, so ".old" looks free and the failure
    // comes only from the rename itself.
    fs::create_symlink(root / "nowhere", root / "league" / "storylines.dat.old");
    write_xml("one.xml", "<STORYLINES><STORYLINE id=\"fresh\"><ARTICLE id=\"1\"/></STORYLINE></STORYLINES>");
    EXPECT_FALSE(load_storylines(database));
    // The XML beside it is valid, so 0 shows that a failed load does not go on to the import.
    EXPECT_EQ(engine->storylines.count, 0);
    ASSERT_TRUE(save_storylines(database));  // nothing read, nothing written
    EXPECT_EQ(bytes_of(dat()), old);
    // No further name is tried once the rename has failed.
    EXPECT_FALSE(fs::exists(root / "league" / "storylines.dat.old_2"));
}

// A damaged file fails the load with its reason in the log and stays as it
// was; nothing of it is taken.
TEST_F(Storylines, ADamagedFileFailsTheLoadAndIsLeftAlone)
{
    add_storyline("one");
    add_storyline("two");
    ASSERT_TRUE(save_storylines(database));
    const std::string good = bytes_of(dat());
    // Valid XML lies ready, so a load that fell back to the import after a damaged file would show
    // a storyline here.
    write_xml("one.xml", "<STORYLINES><STORYLINE id=\"never\"><ARTICLE id=\"1\"/></STORYLINE></STORYLINES>");
    // The cuts fall on an empty file, inside the header, one byte short of its end (the byte-order
    // byte comes on top of the header size), 8 bytes into the first record, in the middle, and
    // just before the last byte of the frequencies.
    const size_t cuts[] = {0, 10, DAT_FILE_HEADER_SIZE, DAT_FILE_HEADER_SIZE + 9, good.size() / 2, good.size() - 1};
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string damaged = good.substr(0, cut);
        std::ofstream(dat(), std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_FALSE(load_storylines(database));
        EXPECT_EQ(engine->storylines.count, 0);
        EXPECT_EQ(bytes_of(dat()), damaged);
    }
    // An absurd count of triggers inside a record.
    std::string absurd = good;
    // Adds up what stands in front of the trigger count in the first record: 35 bytes after the
    // byte-order byte and the header. A change to the record layout, to the id "one" or to
    // add_storyline can move it.
    const size_t at = 1 + DAT_FILE_HEADER_SIZE + 4 + 3 + 1 + 4 + 4 * 4 + 7;
    // Sets the highest byte of a little-endian count, so 1 becomes 2130706433, far more than the
    // file could hold.
    absurd[at + 3] = char(0x7f);
    std::ofstream(dat(), std::ios::binary | std::ios::trunc) << absurd;
    EXPECT_FALSE(load_storylines(database));
    EXPECT_EQ(bytes_of(dat()), absurd);
}

TEST_F(Storylines, AGameWhoseStorylinesWereNotReadKeepsItsFile)
{
    // Not a valid storylines file, so the load below can succeed only if it does not read it.
    std::ofstream(dat(), std::ios::binary) << "whatever was there";
    database->storylines_enabled = 0;
    ASSERT_TRUE(load_storylines(database));
    EXPECT_EQ(engine->storylines.count, 0);
    // Returns true but writes nothing, because a load with storylines switched off does not set
    // storylines_loaded.
    ASSERT_TRUE(save_storylines(database));
    EXPECT_EQ(bytes_of(dat()), "whatever was there");
}

// A write the file system refuses is reported, and no half file is left
// where there was none.
TEST_F(Storylines, AFailedWriteIsReported)
{
    // Enough storylines to take the file well past the limit of 600 bytes set below.
    for (int i = 0; i < 40; ++i)
        add_storyline(("storyline " + std::to_string(i)).c_str());
    // The limit is set in a child process, so the test program itself keeps its own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The signal would by default end the child at the first write past the limit; ignored, it
        // lets the write return an error that save_storylines can report.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers only the soft limit and keeps the hard one as read.
        limit.rlim_cur = 600;
        setrlimit(RLIMIT_FSIZE, &limit);
        bool saved = save_storylines(database);
        // Leaves without running TearDown or the test framework's exit work, so the child does not
        // remove the directory that the parent still uses. The exit code is 0 only if the save
        // failed and left no file behind.
        _exit(!saved && !fs::exists(dat()) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has not exited normally, so that counts as a failure as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
