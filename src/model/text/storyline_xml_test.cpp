/*
 * Feeds storyline documents, written inline or kept as test data files, through import_from_text
 * and import_from_xml and then inspects the engine they were merged into. Nearly all inline
 * documents go through the fixture's import helpers, and results are read back through only() or
 * the engine's storyline list. Counters, disabled flags and error texts are checked along with the
 * data, because one import call reads, merges and runs the consistency check. Tests that loop over
 * rows empty the engine between rows, since a repeated id would otherwise merge into the storyline
 * before it.
 */
#include "model/text/storyline_xml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_conditions.h"
#include "model/text/storyline_engine.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

// googletest builds a new fixture for every TEST_F, so each test starts with its own engine and
// nothing carries over from one test to the next.
class StorylineXml : public ::testing::Test {
protected:
    STORYLINE_ENGINE engine{nullptr, nullptr};

    bool import(const std::string& text, KELM_STRING* error = nullptr)
    {
        return import_from_text(&engine, text.c_str(), error);
    }
    // One storyline element in a document.
    bool import_storyline(const std::string& inner, const std::string& attributes = "random_frequency=\"10\"")
    {
        // Both parts are pasted in unescaped, so callers pass ready XML. The id is always "s": a
        // second call without delete_storylines in between is a re-import of the same storyline,
        // not a second one.
        return import("<STORYLINES><STORYLINE id=\"s\" " + attributes + ">" + inner + "</STORYLINE></STORYLINES>");
    }
    // Returns null unless the engine holds exactly one storyline, so a null check on the result
    // also proves that nothing extra was created.
    STORYLINE* only()
    {
        return engine.storylines.count == 1 ? engine.storyline_at(0) : nullptr;
    }
    bool import_testdata(const char* name, KELM_STRING* error = nullptr)
    {
        FOLDER folder;
        // DUVA_TESTDATA has to be set in the environment before the tests that read files can run.
        std::string path = std::string(std::getenv("DUVA_TESTDATA")) + "/text/testdata/storylines";
        // When the folder does not exist the import is never called, so the result is false and
        // error stays untouched.
        return folder.set_path_if_exists(path.c_str()) && import_from_xml(&engine, &folder, name, error);
    }
};

// Covers the merge by id: the storyline object survives and takes the second document's values,
// while articles are matched one by one by their own id.
TEST_F(StorylineXml, TheSameIdTwiceKeepsOneStorylineWithTheSecondsCountersAndTheFirstsExtraArticles)
{
    ASSERT_TRUE(import_testdata("reimport_first.xml"));
    STORYLINE* storyline = only();
    ASSERT_NE(storyline, nullptr);
    // Counters and date get values an import would not leave, so the zeros and the unset date
    // checked below can only come from the second import.
    storyline->usage_count = 12;
    storyline->injury_count = 3;
    storyline->last_used.set_date(5, 2014, 1);
    storyline->find_article(1)->usage_count = 9;
    ASSERT_TRUE(import_testdata("reimport_second.xml"));
    // Compares pointers, not ids: the merge has to update the existing object, so a STORYLINE
    // pointer held across a re-import still refers to the engine's storyline.
    ASSERT_EQ(only(), storyline);
    EXPECT_EQ(storyline->usage_count, 0u);
    EXPECT_EQ(storyline->injury_count, 0u);
    EXPECT_FALSE(storyline->last_used.is_set());
    EXPECT_EQ(storyline->random_frequency, 900);
    EXPECT_TRUE(storyline->trigger_events.empty());
    ASSERT_EQ(storyline->data_objects.count, 2);
    EXPECT_EQ(storyline->data_object_at(0)->type, DATA_OBJECT_TEAM);
    // The counts describe the latest import alone; the storyline created by the first one no
    // longer shows as new.
    EXPECT_EQ(engine.new_storylines, 0);
    EXPECT_EQ(engine.replaced_storylines, 1);
    EXPECT_EQ(engine.new_articles, 1);
    EXPECT_EQ(engine.replaced_articles, 2);
    // Three articles from the first import plus the one new one give four. The two replaced ones,
    // 1 and 2, add nothing, and article 3 is not removed for being absent from the second
    // document.
    ASSERT_EQ(storyline->articles.count, 4);
    // Article 3 came only with the first import and stays.
    ASSERT_NE(storyline->find_article(3), nullptr);
    EXPECT_STREQ(storyline->find_article(3)->subject.c_str(), "First no");
    STORYLINE_ARTICLE* question = storyline->find_article(1);
    EXPECT_STREQ(question->subject.c_str(), "Second question");
    EXPECT_EQ(question->usage_count, 0u);
    // A known article keeps how it is sent and its reply.
    EXPECT_EQ(question->in_game_message, 2);
    STORYLINE_ARTICLE* reply = storyline->find_article(2);
    EXPECT_STREQ(reply->reply.c_str(), "Yes.");
    EXPECT_STREQ(reply->subject.c_str(), "Second yes");
    EXPECT_EQ(reply->wait_days_min, 4);
    EXPECT_EQ(reply->wait_days_max, 4);
    EXPECT_EQ(question->is_question, 1);
    EXPECT_FALSE(storyline->disabled);
}

TEST_F(StorylineXml, RandomFrequencyIsClampedIntoOneToTenThousand)
{
    // Both bounds are inclusive, so 10000 stays as it is. Text that is no number ends at the lower
    // bound, and a value too large for int32_t ends at the upper one.
    const struct {
        const char* value;
        int32_t stored;
    } cases[] = {{"0", 1}, {"20000", 10000}, {"10000", 10000}, {"5", 5}, {"-7", 1}, {"many", 1},
                 {"99999999999", 10000}};
    for (const auto& row : cases) {
        engine.delete_storylines();
        ASSERT_TRUE(import_storyline("", std::string("random_frequency=\"") + row.value + "\""));
        ASSERT_NE(only(), nullptr);
        EXPECT_EQ(only()->random_frequency, row.stored) << row.value;
    }
}

TEST_F(StorylineXml, TriggerEventListsTakeEveryKnownPiece)
{
    // Pieces are split at commas, trimmed and matched without regard to case. Empty and unknown
    // pieces drop out without spoiling their neighbours: the third row loses bogus_event and still
    // yields both events around it.
    const struct {
        const char* value;
        std::vector<int32_t> events;
    } cases[] = {
        {"player_traded, player_released", {TRIGGER_PLAYER_TRADED, TRIGGER_PLAYER_RELEASED}},
        {"player_traded,,player_released", {TRIGGER_PLAYER_TRADED, TRIGGER_PLAYER_RELEASED}},
        {" PLAYER_TRADED , bogus_event, player_released ", {TRIGGER_PLAYER_TRADED, TRIGGER_PLAYER_RELEASED}},
        {"not_set", {}},
        {"", {}},
    };
    for (const auto& row : cases) {
        engine.delete_storylines();
        ASSERT_TRUE(import_storyline("", std::string("trigger_events=\"") + row.value + "\""));
        ASSERT_NE(only(), nullptr);
        EXPECT_EQ(only()->trigger_events, row.events) << row.value;
        // Asked about 0, has_trigger_event answers whether the list holds anything at all: true
        // for the first three rows, false for the last two.
        EXPECT_EQ(only()->has_trigger_event(0), !row.events.empty());
    }
    engine.delete_storylines();
    // The singular attribute name is accepted as well and fills the same list.
    ASSERT_TRUE(import_storyline("", "trigger_event=\"manager_fired\""));
    EXPECT_TRUE(only()->has_trigger_event(TRIGGER_MANAGER_FIRED));
}

TEST_F(StorylineXml, ADataObjectsTypeDecidesItsConditionsWhereverItStands)
{
    // In the first object type comes after the conditions, so the reader has to know the type
    // before it judges any other attribute. The third object has an unknown type: it is still
    // added, with type 0 and no conditions, which keeps the positions of the later objects.
    ASSERT_TRUE(import_storyline("<DATA_OBJECT player_position=\"3\" team_record_min=\"500\" type=\" player \" "
                                 "main_actor=\"1\"/>"
                                 "<DATA_OBJECT type=\"TEAM\" team_record_min=\"500\" player_position=\"3\"/>"
                                 "<DATA_OBJECT type=\"NONSENSE\" player_position=\"3\"/>"
                                 "<DATA_OBJECT type=\"OWNER\" main_actor=\"2\" owner_patience_max=\"70000\"/>"));
    STORYLINE* storyline = only();
    ASSERT_NE(storyline, nullptr);
    ASSERT_EQ(storyline->data_objects.count, 4);
    // One row per object in document order. main_actor is set by "1", while the "2" on the owner
    // leaves it 0.
    const struct {
        int32_t type;
        int32_t attribute;  // the one condition kept, 0 none
        uint8_t main_actor;
    } expected[] = {{DATA_OBJECT_PLAYER, ATTRIBUTE_PLAYER_POSITION, 1},
                    {DATA_OBJECT_TEAM, ATTRIBUTE_TEAM_RECORD_MIN, 0},
                    {0, 0, 0},
                    {DATA_OBJECT_OWNER, ATTRIBUTE_OWNER_PATIENCE_MAX, 0}};
    for (int i = 0; i < 4; ++i) {
        STORYLINE_DATA_OBJECT* object = storyline->data_object_at(i);
        EXPECT_EQ(object->type, expected[i].type) << i;
        EXPECT_EQ(object->main_actor, expected[i].main_actor) << i;
        // Has to be an ASSERT, because get(0) below needs an element to be there.
        ASSERT_EQ(object->conditions.count, expected[i].attribute ? 1 : 0) << i;
        if (expected[i].attribute) {
            auto* condition = static_cast<STORYLINE_CONDITION*>(object->conditions.get(0));
            EXPECT_EQ(condition->attribute, expected[i].attribute) << i;
        }
    }
    // Values are cut to 16 bits.
    auto* patience = static_cast<STORYLINE_CONDITION*>(storyline->data_object_at(3)->conditions.get(0));
    // 70000 - 65536 = 4464, which is the value stored.
    EXPECT_EQ(patience->value, int16_t(70000 & 0xFFFF));
}

TEST_F(StorylineXml, ArticlesTextsAndEffects)
{
    // Article 7 gathers the edge cases: a maximum wait below the minimum, an unknown
    // in_game_message, a trailing comma in previous_ids and a subject given both as attribute and
    // as element. Articles 1 and 2 hold the opposite order or sign of the same effects.
    ASSERT_TRUE(import_storyline(
        "<ARTICLE id=\"7\" wait_days_min=\"9\" wait_days_max=\"3\" in_game_message=\"5\" subject=\"  Head \" "
        "injury=\"1\" suspension=\"1\" morale_increase=\"0\" talent_decrease=\"2\" player_speed_modifier=\"6\" "
        "hitting_eye_modifier=\"-5\" team_market_size_modifier=\"-2\" team_chemistry=\"2\" previous_ids=\"1, 2,\">"
        "<SUBJECT>line\tone  and   two</SUBJECT><TEXT>  body\t\ttext  </TEXT>"
        "<INJURY_DESCRIPTION>kept  as\tis</INJURY_DESCRIPTION><REPLY>  a  reply </REPLY></ARTICLE>"
        "<ARTICLE id=\"1\" suspension=\"1\" injury=\"1\" in_game_message=\"0\"/>"
        "<ARTICLE id=\"2\" in_game_message=\"2\" talent_increase=\"1\" morale_decrease=\"1\"/>"));
    STORYLINE* storyline = only();
    ASSERT_NE(storyline, nullptr);
    STORYLINE_ARTICLE* article = storyline->find_article(7);
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->wait_days_min, 9);
    // The maximum of 3 is raised to the minimum of 9; the minimum is not lowered.
    EXPECT_EQ(article->wait_days_max, 9);
    // 5 is not a known way of sending and becomes 1, while 0 and 2 on the other two articles are
    // kept.
    EXPECT_EQ(article->in_game_message, 1);
    EXPECT_EQ(article->previous_ids, (std::vector<int32_t>{1, 2}));
    // The attribute's trimmed "Head" and the element's text are joined with no space between them,
    // and runs of blanks and tabs shrink to one space. The reply and the injury description keep
    // their white space exactly.
    EXPECT_STREQ(article->subject.c_str(), "Headline one and two");
    EXPECT_STREQ(article->text.c_str(), "body text");
    EXPECT_STREQ(article->reply.c_str(), "  a  reply ");
    ASSERT_NE(article->effects, nullptr);
    const STORYLINE_EFFECTS& effects = *article->effects;
    EXPECT_STREQ(effects.injury_description.c_str(), "kept  as\tis");
    // The later of injury and suspension wins.
    EXPECT_EQ(effects.injury, 0);
    EXPECT_EQ(effects.suspension, 1);
    EXPECT_EQ(effects.morale, 1);  // its value is not read
    EXPECT_EQ(effects.talent, 0);  // only with 1
    EXPECT_EQ(effects.rating_modifiers[6], 0);  // speed 6 is out of range
    EXPECT_EQ(effects.rating_modifiers[14], -5);
    EXPECT_EQ(effects.other_modifiers[5], -2);
    EXPECT_EQ(effects.team_chemistry, 2);
    STORYLINE_ARTICLE* first = storyline->find_article(1);
    EXPECT_EQ(first->effects->injury, 1);
    EXPECT_EQ(first->effects->suspension, 0);
    EXPECT_EQ(first->in_game_message, 0);
    STORYLINE_ARTICLE* second = storyline->find_article(2);
    EXPECT_EQ(second->in_game_message, 2);
    EXPECT_EQ(second->effects->talent, 1);
    EXPECT_EQ(second->effects->morale, -1);
    // 255 is what an article holds when it gives no team_chemistry; article 7 above holds the 2 it
    // was given.
    EXPECT_EQ(second->effects->team_chemistry, 255);
    EXPECT_EQ(storyline->has_interaction, 1);
}

TEST_F(StorylineXml, VariantsAndArticlesOutsideAStoryline)
{
    // Articles stand before and after the storyline. The reader has no current storyline there, so
    // both must vanish without reaching "v", even though the first shares its id with an article
    // inside.
    ASSERT_TRUE(import("<STORYLINES><ARTICLE id=\"1\"><TEXT>lost</TEXT></ARTICLE>"
                       "<STORYLINE id=\"v\"><ARTICLE id=\"1\"><TEXT>[one|two] words</TEXT></ARTICLE>"
                       "<ARTICLE id=\"2\"><TEXT>[just one] word</TEXT></ARTICLE></STORYLINE>"
                       "<ARTICLE id=\"3\"><TEXT>lost too</TEXT></ARTICLE></STORYLINES>"));
    STORYLINE* storyline = only();
    ASSERT_NE(storyline, nullptr);
    ASSERT_EQ(storyline->articles.count, 2);
    // Brackets alone do not make a variant; a bar between choices does.
    EXPECT_EQ(storyline->find_article(1)->has_variants, 1);
    EXPECT_EQ(storyline->find_article(2)->has_variants, 0);
}

TEST_F(StorylineXml, StorylineEventsSetTheFrequencyTable)
{
    // 77 is a marker that shows whether events 3 and 5 were left alone or overwritten.
    engine.event_frequency[3] = 77;
    engine.event_frequency[5] = 77;
    ASSERT_TRUE(import("<STORYLINES><STORYLINE_EVENT event_id=\"119\" frequency=\"20000\"/>"
                       "<STORYLINE_EVENT event_id=\"120\" frequency=\"7\"/>"
                       "<STORYLINE_EVENT event_id=\"3\"/>"
                       "<STORYLINE_EVENT event_id=\"4\" frequency=\"0\"/>"
                       "<STORYLINE_EVENT event_id=\"5\" frequency=\"-2\"/>"
                       "<STORYLINE_EVENT event_id=\"6\" frequency=\"10000\"/>"
                       "<STORYLINE_EVENT event_id=\"7\" frequency=\"9999\"/></STORYLINES>"));
    // Out of 10000 as storylines.dat reads them: beyond it the default, so
    // an imported event does not fire every time until the first save.
    EXPECT_EQ(engine.event_frequency[119], DEFAULT_EVENT_FREQUENCY);
    // The upper bound is exclusive here, unlike random_frequency: 10000 already falls back to the
    // default and 9999 is the highest value kept. 0 is a valid frequency and is stored.
    EXPECT_EQ(engine.event_frequency[6], DEFAULT_EVENT_FREQUENCY);
    EXPECT_EQ(engine.event_frequency[7], 9999);
    EXPECT_EQ(engine.event_frequency[4], 0);
    // Without a frequency, or below 0, the event keeps what it had.
    EXPECT_EQ(engine.event_frequency[3], 77);
    EXPECT_EQ(engine.event_frequency[5], 77);
}

TEST_F(StorylineXml, TheCheckDisablesBrokenQuestionsAndReplies)
{
    // An article becomes a question once a reply names it as predecessor, and from then on all its
    // successors must be replies. That is why article 3 without a reply breaks the fourth row,
    // while the same kind of link in the plain chain is fine.
    const struct {
        const char* what;
        const char* articles;
        bool disabled;
    } cases[] = {
        {"a question with two replies",
         "<ARTICLE id=\"1\"/><ARTICLE id=\"2\" previous_id=\"1\"><REPLY>a</REPLY></ARTICLE>"
         "<ARTICLE id=\"3\" previous_id=\"1\"><REPLY>b</REPLY></ARTICLE>",
         false},
        {"a reply naming a missing article", "<ARTICLE id=\"1\"/><ARTICLE id=\"2\" previous_id=\"9\"><REPLY>a</REPLY></ARTICLE>",
         true},
        {"a reply without predecessors", "<ARTICLE id=\"2\"><REPLY>a</REPLY></ARTICLE>", true},
        {"a question with a successor that is no reply",
         "<ARTICLE id=\"1\"/><ARTICLE id=\"2\" previous_id=\"1\"><REPLY>a</REPLY></ARTICLE>"
         "<ARTICLE id=\"3\" previous_id=\"1\"/>",
         true},
        {"an article that follows itself", "<ARTICLE id=\"1\" previous_id=\"1\"/>", true},
        {"a plain chain", "<ARTICLE id=\"1\"/><ARTICLE id=\"2\" previous_id=\"1\"/>", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        engine.delete_storylines();
        // A broken storyline does not fail the import: the call returns true, and the storyline
        // stays in the engine with disabled set, without a separate call to check_storylines.
        ASSERT_TRUE(import_storyline(row.articles));
        ASSERT_NE(only(), nullptr);
        EXPECT_EQ(only()->disabled != 0, row.disabled);
    }
}

// Damaged documents: a clear error, and nothing half-read is merged.
TEST_F(StorylineXml, DamagedDocumentsAreRefusedAndKeepWhatWasWhole)
{
    KELM_STRING error;
    EXPECT_FALSE(import_testdata("bad_tag.xml", &error));
    EXPECT_NE(std::string(error.c_str()).find("Error reading storylines file bad_tag.xml"), std::string::npos)
        << error.c_str();
    EXPECT_NE(std::string(error.c_str()).find("line 8"), std::string::npos) << error.c_str();
    // Storylines completed before the fault stay merged, so a false result does not mean the
    // engine is unchanged.
    ASSERT_EQ(engine.storylines.count, 1);
    EXPECT_STREQ(engine.storyline_at(0)->id.c_str(), "kept_before_the_fault");

    engine.delete_storylines();
    // Cleared so that text left from the first failure cannot satisfy the search below.
    error.set("");
    EXPECT_FALSE(import_testdata("truncated.xml", &error));
    EXPECT_NE(std::string(error.c_str()).find("cut_short"), std::string::npos) << error.c_str();
    ASSERT_EQ(engine.storylines.count, 1);
    EXPECT_STREQ(engine.storyline_at(0)->id.c_str(), "whole");

    EXPECT_FALSE(import_testdata("no_such_file.xml", &error));
    EXPECT_FALSE(import("", &error));
    // The whole text is compared, so a new failure must replace the earlier message, not add to
    // it. The wording speaks of the clipboard because import_from_text serves that import too.
    EXPECT_STREQ(error.c_str(), "Clipboard was empty, no storyline data imported.");
    EXPECT_FALSE(import("<STORYLINES><STORYLINE id=\"x\"></STORYLINES>", &error));
}

TEST_F(StorylineXml, UnknownNamesAreSkippedAndTheRestIsRead)
{
    ASSERT_TRUE(import_testdata("unknown_names.xml"));
    STORYLINE* storyline = only();
    ASSERT_NE(storyline, nullptr);
    EXPECT_EQ(storyline->trigger_events, std::vector<int32_t>{TRIGGER_PLAYER_TRADED});
    // A player attribute is not the storyline's own.
    EXPECT_EQ(storyline->conditions.count, 0);
    ASSERT_EQ(storyline->data_objects.count, 2);
    EXPECT_EQ(storyline->data_object_at(0)->conditions.count, 0);
    ASSERT_EQ(storyline->data_object_at(1)->conditions.count, 1);
    STORYLINE_ARTICLE* article = storyline->find_article(1);
    ASSERT_EQ(article->conditions.count, 1);
    // The misspelt attribute of the XML contract, under its right spelling.
    EXPECT_EQ(static_cast<STORYLINE_CONDITION*>(article->conditions.get(0))->attribute,
              ATTRIBUTE_TEAM_MONEY_AVAILABE);
    // Effects can be null, so code that reads them has to test the pointer first.
    EXPECT_EQ(article->effects, nullptr);
}

// Outside input: no external entity is read, no oversized text is parsed.
TEST_F(StorylineXml, OutsideInputIsHeldInBounds)
{
    const std::string entity = "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                               "<STORYLINES><STORYLINE id=\"e\"><ARTICLE id=\"1\"><TEXT>&x;</TEXT></ARTICLE>"
                               "</STORYLINE></STORYLINES>";
    import(entity);
    for (int32_t i = 0; i < engine.storylines.count; ++i) {
        STORYLINE_ARTICLE* article = engine.storyline_at(i)->find_article(1);
        if (article) {
            // On Unix systems the password file normally has a line starting with "root:", so
            // finding it would show that the file's content had reached the article.
            EXPECT_EQ(std::string(article->text.c_str()).find("root:"), std::string::npos);
        }
    }
    engine.delete_storylines();
    std::string huge = "<STORYLINES><STORYLINE id=\"big\"><ARTICLE id=\"1\"><TEXT>";
    // The filling alone reaches the limit of 16 * 1024 * 1024 bytes, and the tags around it push
    // the text over.
    huge.append(size_t(STORYLINE_XML_SIZE_LIMIT), 'a');
    huge += "</TEXT></ARTICLE></STORYLINE></STORYLINES>";
    KELM_STRING error;
    EXPECT_FALSE(import(huge, &error));
    EXPECT_NE(std::string(error.c_str()).find("16 MB"), std::string::npos);
    EXPECT_EQ(engine.storylines.count, 0);
}

// Texts from the XML reach the trace as texts, never as formats.
TEST_F(StorylineXml, TracedTextsWithPercentSignsStayTexts)
{
    // The trace settings are globals shared with other tests, so they are saved here and put back
    // before the checks.
    DEBUG_STREAM* saved_stream = gs_sl_trace_stream;
    const bool saved_mode = gs_sl_trace_mode;
    // With no stream set, the trace lines are read back from gs_startup_log.
    gs_sl_trace_stream = nullptr;
    gs_sl_trace_mode = true;
    gs_startup_log.set("-");
    // EXPECT and not ASSERT: a failing ASSERT would leave the test at once and skip restoring the
    // globals.
    EXPECT_TRUE(import("<STORYLINES><STORYLINE id=\"%s%n%s\" trigger_events=\"no_event_%n%s\">"
                       "<ARTICLE id=\"1\" previous_id=\"1\"/></STORYLINE></STORYLINES>"));
    // Copied before the log is cleared below.
    const std::string log = gs_startup_log.c_str();
    gs_sl_trace_mode = saved_mode;
    gs_sl_trace_stream = saved_stream;
    gs_startup_log.set("");
    // The percent signs must come through unchanged. Used as a format, %s would read arguments
    // that were never passed and %n would write to memory.
    EXPECT_NE(log.find("Unknown trigger event(s) in no_event_%n%s in storyline %s%n%s"), std::string::npos) << log;
    EXPECT_NE(log.find("Disabled storyline '%s%n%s'. Article #1 is its own predecessor!"), std::string::npos) << log;
    EXPECT_NE(log.find("Successfully read storylines from clipboard."), std::string::npos) << log;
    // The storyline was disabled by the check and still counts as one new record.
    EXPECT_NE(log.find("Imported 1 new storyline records and replaced 0 existing records."), std::string::npos) << log;
}

}  // namespace
