/*
 * Runs the page writer on a small engine with one storyline and one article, and compares the HTML
 * with the expected cells. The fixture points the two path macros at folders under the test's
 * root, so the pages and the settings file stay there, while the templates are the installed ones.
 * One test takes the same engine through fresh counts, raised counts, a set address and an empty
 * list, in that order; the other cuts the writing short with a file size limit.
 */
#include "reports/storyline_debug_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_triggers.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "reports/templates_test_support.h"

namespace fs = std::filesystem;

namespace {

class StorylineDebugPages : public TEMPLATES_FOLDER_TEST {
protected:
    void SetUp() override
    {
        // The base goes first, as the lines below build on its root folder.
        TEMPLATES_FOLDER_TEST::SetUp();
        TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
        fs::create_directories(root / "custom");
        custom.set_path_if_exists((root / "custom").string().c_str());
        add_path_macro("$MYCUSTDATA", &custom);
        // This folder starts without an app.cfg, so no storyline database address is set until a
        // test writes one.
        fs::create_directories(root / "prefs");
        prefs.set_path_if_exists((root / "prefs").string().c_str());
        add_path_macro("$MYPREFDATA", &prefs);
        engine = new STORYLINE_ENGINE(nullptr, nullptr);
        auto* storyline = new STORYLINE();
        // The blank, the ampersand and the angle brackets make the id differ in each form it
        // takes: escaped as text in a cell, encoded as a value in a link.
        storyline->id.set("brawl & <fight>");
        storyline->trigger_events = {TRIGGER_PLAYER_TRADED};
        auto* article = new STORYLINE_ARTICLE();
        article->id = 4;
        // Only the injury is set, so the article's row must show one X and leave the other two
        // effect columns empty.
        article->make_effects()->set_injury(true);
        storyline->articles.add(article);
        engine->storylines.add(storyline);
    }
    void TearDown() override
    {
        // The storyline and the article were handed to the engine's lists in SetUp, so only the
        // engine is deleted here.
        delete engine;
        clear_templates();
        TEMPLATES_FOLDER_TEST::TearDown();
    }
    // A page that doesn't exist reads as an empty string, so a search for expected text fails
    // without a separate check.
    std::string page(const char* name) const
    {
        std::ifstream in(root / "custom" / "debug" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    SAVED_MACRO saved_prefs{"$MYPREFDATA"};
    FOLDER custom;
    FOLDER prefs;
    STORYLINE_ENGINE* engine = nullptr;
};

TEST_F(StorylineDebugPages, FreshCountsAreEmptyAndNamelessEventsLeftOut)
{
    ASSERT_TRUE(write_storyline_debug_pages(engine));
    const std::string stats = page("sl_stats.html");
    // The id escaped; only runtime counters, all 0, so every count empty
    // but the article count; no address set, so no link.
    EXPECT_NE(stats.find("<td>brawl &amp; &lt;fight&gt;</td><td>Trigger</td><td></td><td></td><td></td><td></td>"
                         "<td></td><td>1</td><td></td><td></td><td></td></tr>"),
              std::string::npos)
        << stats;
    EXPECT_EQ(stats.find("<a href"), std::string::npos);
    const std::string articles = page("sl_article_stats.html");
    EXPECT_NE(articles.find("<td>4</td><td></td><td>X</td><td></td><td></td>"), std::string::npos) << articles;
    EXPECT_NE(page("sl_stats_totals.html").find("Storylines started</td><td></td>"), std::string::npos);
    const std::string events = page("sl_trigger_events.html");
    KELM_STRING traded, nameless;
    get_trigger_event_name(TRIGGER_PLAYER_TRADED, &traded);
    // Event 48 has a name with "#", which the writer leaves out; NOT_SET has none and is therefore
    // listed like an ordinary event.
    get_trigger_event_name(48, &nameless);
    EXPECT_NE(events.find(std::string("<td>") + traded.c_str() + "</td>"), std::string::npos);
    EXPECT_EQ(events.find(nameless.c_str()), std::string::npos);
    EXPECT_NE(events.find("<td>NOT_SET</td>"), std::string::npos);

    // Counts that ran show; no storyline, no pages.
    engine->storyline_at(0)->calls = 3;
    engine->event_counters[EVENT_CALLED][TRIGGER_PLAYER_TRADED] = 7;
    // The second run replaces the pages, so the new counts appear in the cells that were empty
    // before.
    ASSERT_TRUE(write_storyline_debug_pages(engine));
    EXPECT_NE(page("sl_stats.html").find("<td>Trigger</td><td>3</td>"), std::string::npos);
    EXPECT_NE(page("sl_trigger_events.html").find(std::string("<td>") + traded.c_str() + "</td><td>7</td>"),
              std::string::npos);

    // With the storyline database's address the lines link to its pages,
    // the id encoded in the query and the address escaped in the page (a
    // browser reads &#37; as the percent sign).
    std::ofstream(root / "prefs" / "app.cfg") << "storyline_database_address\n\thttps://stories.example/db\n";
    ASSERT_TRUE(write_storyline_debug_pages(engine));
    // The blank of the id becomes %20 in the query, and escaping then turns its percent sign into
    // &#37;, giving &#37;20. The & between the parameters shows as &amp;.
    EXPECT_NE(page("sl_stats.html")
                  .find("<a href=\"https://stories.example/db/index.php?act=701&amp;sl_text_id=brawl&#37;20&#37;26&#37;20&#37;3Cfight&#37;3E\" "
                        "target=\"_blank\">Link</a>"),
              std::string::npos)
        << page("sl_stats.html");
    EXPECT_NE(page("sl_article_stats.html").find("index.php?act=703&amp;art_id=4\""), std::string::npos);

    // Without storylines the writer returns before opening a file, so the pages of the run before
    // are still in the folder; only the result is checked.
    engine->storylines.clear();
    EXPECT_FALSE(write_storyline_debug_pages(engine));
}

// A full disk: the pages report that they were not written, whether the
// first page is cut or only the long list of trigger events, the last one.
TEST_F(StorylineDebugPages, AFailedWriteIsReported)
{
    ASSERT_TRUE(write_storyline_debug_pages(engine));
    // The sizes of a complete run give the limits below, so they follow the templates when those
    // change.
    const size_t events = page("sl_trigger_events.html").size();
    size_t others = 0;
    for (const char* name : {"sl_stats.html", "sl_article_stats.html", "sl_stats_totals.html"})
        others = std::max(others, page(name).size());
    // The second limit works only if the events page is the largest. With others + 1 bytes the
    // first three pages fit whole and the events page is cut; with equal sizes nothing would be.
    ASSERT_LT(others, events);
    for (const rlim_t limit : {rlim_t(100), rlim_t(others + 1)}) {
        // The outcome passes through as a number, 0 for a reported failure and 1 for success.
        const int result = run_with_file_size_limit(limit, [this] { return write_storyline_debug_pages(engine) ? 1 : 0; });
        EXPECT_EQ(result, 0) << "limit " << limit;
    }
    // With the limit gone the same engine writes everything again, and the size shows that no
    // shortened page was left behind.
    EXPECT_TRUE(write_storyline_debug_pages(engine));
    EXPECT_EQ(page("sl_trigger_events.html").size(), events);
}

}  // namespace
