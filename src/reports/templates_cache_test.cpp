/*
 * Exercises both template lists with files written to a test folder. The tests compare engine
 * pointers to see what is cached, read the produced text to see which values are kept, and compare
 * the collected error messages to see how often a failure is reported. They expect both lists to
 * be empty at the start of each test.
 */
#include "reports/templates_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "reports/templates_engine.h"
#include "reports/templates_test_support.h"

namespace {

using TemplatesCache = TEMPLATES_FOLDER_TEST;

TEST_F(TemplatesCache, NamedTemplatesAreLoadedOnceAndHandedOutCleared)
{
    write("page_footer.tpl", "<p>  [%X]  </p>");
    TEMPLATES_ENGINE* first = get_template("page_footer.tpl", true, TEMPLATE_MODE_REPORT, true, false);
    ASSERT_NE(nullptr, first);
    first->set_token("X", "1");
    // Each run of two blanks around the placeholder has become one.
    EXPECT_STREQ("<p> 1 </p>", first->get_text());
    // If the next request read the file again, its text would show this change.
    write("page_footer.tpl", "changed on disk");
    // Another case, mode and flags: the cached engine, unchanged but cleared.
    TEMPLATES_ENGINE* again = get_template("PAGE_FOOTER.TPL", true, TEMPLATE_MODE_HELP, false, true);
    EXPECT_EQ(first, again);
    // Two blanks stand side by side once the value is gone: white space is collapsed when the file
    // is loaded, not when the text is produced.
    EXPECT_STREQ("<p>  </p>", again->get_text());
    EXPECT_TRUE(again->collapse_white_space);
    EXPECT_FALSE(again->carriage_return_to_blank);
    EXPECT_EQ(1, named_template_count());
    EXPECT_EQ(nullptr, get_template(nullptr, true, TEMPLATE_MODE_REPORT, true, false));

    // Not cached: the caller's own engine, read afresh, never the cached one
    // it will delete.
    TEMPLATES_ENGINE* own = get_template("page_footer.tpl", false, TEMPLATE_MODE_REPORT, true, false);
    EXPECT_NE(first, own);
    // The fresh engine sees the changed file while the cached one keeps the old text.
    EXPECT_STREQ("changed on disk", own->get_text());
    delete_templates_engine(own);
}

TEST_F(TemplatesCache, FailedNamedTemplateIsCachedEmptyAndReportedOnce)
{
    TEMPLATES_ENGINE* missing = get_template("missing.tpl", true, TEMPLATE_MODE_REPORT, true, false);
    ASSERT_NE(nullptr, missing);
    EXPECT_FALSE(missing->is_loaded());
    // The second request returns the same empty engine and adds no message to the single one
    // expected below.
    EXPECT_EQ(missing, get_template("missing.tpl", true, TEMPLATE_MODE_REPORT, true, false));
    EXPECT_EQ((std::vector<std::string>{"TEMPLATES_ENGINE::load_template_file - cannot open template file missing.tpl"}),
              shown_template_errors());
    missing->set_token("X", "1");
    // An empty template has no place for the token, so setting it changes nothing.
    EXPECT_STREQ("", missing->get_text());
}

TEST_F(TemplatesCache, BasicTemplatesLoadOnFirstRequest)
{
    // Gives the footer its own text; the other files hold their index in braces, as the "{38}"
    // below shows.
    write_basic_templates({{E_TEMPLATE_PAGE_FOOTER, "footer [%X]"}});
    EXPECT_EQ(0, basic_template_count());
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_FOOTER);
    // Asking for one basic template loads all 39.
    EXPECT_EQ(BASIC_TEMPLATE_COUNT, basic_template_count());
    ASSERT_NE(nullptr, footer);
    footer->set_token("X", "1");
    EXPECT_STREQ("footer 1", footer->get_text());
    EXPECT_EQ(footer, TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_FOOTER));
    // The request in the line above has cleared the value, though it returned the same engine.
    EXPECT_STREQ("footer ", footer->get_text());
    EXPECT_STREQ("{38}", TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_GAME_NOTES_CAPTION)->get_text());
    // A negative index gives null without a message, which the check of the errors below confirms.
    EXPECT_EQ(nullptr, TEMPLATES_ENGINE::load_template_from_cache(-1));
    EXPECT_TRUE(shown_template_errors().empty());
    EXPECT_STREQ("page_footer.tpl", basic_template_file_name(10));
    EXPECT_EQ(nullptr, basic_template_file_name(39));
}

TEST_F(TemplatesCache, MissingFooterServesTheTemplatesBeforeIt)
{
    write_basic_templates();
    std::filesystem::remove(root / "page_footer.tpl");
    // Index 11 lies after the missing footer at 10, so the load stops before reaching it.
    TEMPLATES_ENGINE* failed = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_BOTTOM_LINE);
    ASSERT_NE(nullptr, failed);
    EXPECT_FALSE(failed->is_loaded());
    // One failure is reported three times, from the inside out: by the file load, by the list load
    // and by the request.
    EXPECT_EQ((std::vector<std::string>{
                  "TEMPLATES_ENGINE::load_template_file - cannot open template file page_footer.tpl",
                  "load_templates() - could not load template page_footer.tpl",
                  "TEMPLATES_ENGINE::load_template_from_cache - could not load templates"}),
              shown_template_errors());
    // The templates at 0 to 9 were loaded before the failure and stay.
    EXPECT_EQ(10, basic_template_count());
    shown_template_errors().clear();
    // These are served from the partly filled list without a new attempt to load, so no message
    // appears.
    for (int32_t index : {0, 5, 9})
        EXPECT_TRUE(TEMPLATES_ENGINE::load_template_from_cache(index)->is_loaded()) << index;
    EXPECT_TRUE(shown_template_errors().empty());
    // Both indices lie past the ten loaded engines. The list is not empty, so the load is not
    // tried again and each request adds just one message.
    for (int32_t index : {10, 38})
        EXPECT_FALSE(TEMPLATES_ENGINE::load_template_from_cache(index)->is_loaded()) << index;
    EXPECT_EQ((std::vector<std::string>(
                  2, "TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in g_basic_templates")),
              shown_template_errors());
}

TEST_F(TemplatesCache, ClearingLogsBothListsAndTheirSizes)
{
    // The trace mode is global, so its value is kept and put back once the log has been read.
    const bool saved_trace = gs_trace_mode;
    gs_trace_mode = true;
    gs_startup_log.set("");
    // Clearing two empty lists still succeeds and logs a line for each.
    EXPECT_TRUE(clear_templates());
    std::string log = gs_startup_log.c_str();
    EXPECT_NE(std::string::npos,
              log.find("clear_templates: Deleting template objects. Number of items: 0. Total buffer size: 0\n"));
    EXPECT_NE(std::string::npos,
              log.find("clear_templates: Deleting basic template objects. Number of items: 0. Total buffer size: 0\n"));

    write_basic_templates();
    write("named.tpl", "n");
    get_template("named.tpl", true, TEMPLATE_MODE_REPORT, true, false);
    // Loaded directly, without a request, to give one named and 39 basic engines to delete.
    ASSERT_TRUE(load_templates());
    gs_startup_log.set("");
    EXPECT_TRUE(clear_templates());
    log = gs_startup_log.c_str();
    gs_trace_mode = saved_trace;
    gs_startup_log.set("");
    // The search text ends before the size, which depends on the engine's buffers and is left
    // unchecked.
    EXPECT_NE(std::string::npos, log.find("Deleting template objects. Number of items: 1. Total buffer size: "));
    EXPECT_NE(std::string::npos, log.find("Deleting basic template objects. Number of items: 39. Total buffer size: "));
    EXPECT_EQ(0, named_template_count());
    EXPECT_EQ(0, basic_template_count());
}

}  // namespace
