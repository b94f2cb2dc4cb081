/*
 * Checks the category choices as plain functions first, then whole reports written for players of
 * a small made-up world. The fixture adds an active human manager to that world, which makes its
 * team the viewer whose league and director the report uses. Each report test scouts a player
 * afresh and looks in the resulting text for headings or phrases. The heading checks need no text
 * database, since headings are written without one; the last test loads the installed texts and
 * fails if they are not there.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/staff/human_manager.h"
#include "model/staff/scouting_report_text.h"
#include "model/staff/scouting_test_world.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "platform/folder.h"

namespace {

TEST(ScoutingReportCategories, RatingSectionsBandTheRatioToTheLeague)
{
    struct CASE {
        SCOUTING_SECTION section;
        double ratio;
        bool prospect;
        int32_t category;
    };
    // Several ratios sit exactly on a limit, such as 0.5 for stuff and 1.05 for contact, to pin
    // that a limit belongs to the band below it. The two veteran stuff rows at 0.6 and 0.8 pin the
    // swapped pair 502 and 501.
    const CASE cases[] = {
        {SECTION_STUFF, 0.6, false, 502},  {SECTION_STUFF, 0.8, false, 501},  {SECTION_STUFF, 1.51, false, 506},
        {SECTION_STUFF, 0.5, false, 500},  {SECTION_STUFF, 0.6, true, 511},   {SECTION_MOVEMENT, 1.0, false, 543},
        {SECTION_CONTROL, 1.21, true, 535}, {SECTION_CONTACT, 1.06, false, 444}, {SECTION_CONTACT, 1.05, false, 443},
        {SECTION_POWER, 1.2, false, 464},  {SECTION_POWER, 1.61, true, 476},  {SECTION_EYE, 0.4, false, 480},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(scouting_section_category(c.section, c.ratio, c.prospect), c.category)
            << c.section << " " << c.ratio;
}

TEST(ScoutingReportCategories, SummaryGradesAndTheirCategories)
{
    EXPECT_EQ(scouting_summary_grade(60, true), 9);   // a closer's 60 counts as 72: 4.5 stars
    EXPECT_EQ(scouting_summary_grade(60, false), 7);  // 3.5 stars
    EXPECT_EQ(scouting_summary_grade(0, false), 1);
    EXPECT_EQ(scouting_summary_grade(80, true), 10);
    EXPECT_EQ(scouting_summary_category(false, false, false, 1), 560);
    // G 9 is taken from the high run, which starts at 635 for G 8. The cases around it cover both
    // sides of the step from G 7 to G 8.
    EXPECT_EQ(scouting_summary_category(false, false, true, 9), 636);
    EXPECT_EQ(scouting_summary_category(true, true, false, 1), 581);
    EXPECT_EQ(scouting_summary_category(true, true, false, 2), 580);
    EXPECT_EQ(scouting_summary_category(true, true, false, 8), 638);
    EXPECT_EQ(scouting_summary_category(true, true, true, 7), 596);
    EXPECT_EQ(scouting_summary_category(true, false, false, 4), 603);
    EXPECT_EQ(scouting_summary_category(true, false, true, 10), 649);
    EXPECT_EQ(scouting_defense_category(200), 631);
    // 49 is the last rating of the lowest band, since the division by ten drops the 9.
    EXPECT_EQ(scouting_defense_category(49), 626);
    EXPECT_EQ(scouting_speed_category(5), 620);
    EXPECT_EQ(scouting_speed_category(51), 625);
}

class ScoutingReportText : public ScoutingWorld {
protected:
    void SetUp() override
    {
        // The base builds the database and the team first; the manager needs the team's id and the
        // database to be registered in.
        ScoutingWorld::SetUp();
        manager = new HUMAN_MANAGER;
        manager->team_id = team->team_id;
        database->active_human_manager = manager;
    }
    void TearDown() override
    {
        // The fixture owns the manager, so the database's pointer is cleared before the manager is
        // deleted, and both happen before the base deletes the database.
        database->active_human_manager = nullptr;
        delete manager;
        ScoutingWorld::TearDown();
    }

    std::string text_of(PLAYER* p, int32_t scout_id)
    {
        SCOUTING_REPORT report;
        SCOUTING_REPORT::scout_player(p->id, &report, scout_id, false);
        // The std::string is built from c_str() before the temporary report text is destroyed, so
        // the caller holds its own copy.
        return SCOUTING_REPORT::get_report_text(&report).c_str();
    }

    static bool has(const std::string& text, const char* heading) { return text.find(heading) != std::string::npos; }

    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(ScoutingReportText, SectionsByScoutAndPosition)
{
    PLAYER* short_stop = add_player(6);
    // The world has complete scouting on and the agency's id is not positive, so both ways to a
    // summary are closed.
    const std::string agency = text_of(short_stop, SCOUT_ID_AGENCY);
    EXPECT_FALSE(has(agency, "SUMMARY:\n"));
    EXPECT_TRUE(has(agency, "CONTACT:\n"));
    const std::string director = text_of(short_stop, scout->id);
    // A backward search that starts at index 0 can match only there, so this checks that the
    // report begins with the summary and not merely that it holds one.
    EXPECT_EQ(director.rfind("SUMMARY:\n", 0), 0u);
    for (const char* heading : {"CONTACT:\n", "POWER:\n", "EYE:\n", "DEFENSE:\n", "SPEED:\n", "PERSONALITY/MAKEUP:\n"})
        EXPECT_TRUE(has(director, heading)) << heading;
    EXPECT_FALSE(has(director, "STUFF:\n"));

    // Position 10 is the designated hitter, who loses the defence section but keeps the speed one.
    PLAYER* hitter = add_player(10);
    const std::string dh = text_of(hitter, scout->id);
    EXPECT_FALSE(has(dh, "DEFENSE:\n"));
    EXPECT_TRUE(has(dh, "SPEED:\n"));

    PLAYER* pitcher = add_player(1);
    const std::string arm = text_of(pitcher, scout->id);
    for (const char* heading : {"STUFF:\n", "MOVEMENT:\n", "CONTROL:\n", "PERSONALITY/MAKEUP:\n"})
        EXPECT_TRUE(has(arm, heading)) << heading;
    EXPECT_FALSE(has(arm, "DEFENSE:\n"));
    EXPECT_FALSE(has(arm, "SPEED:\n"));
    EXPECT_FALSE(has(arm, "CONTACT:\n"));

    // With the complete system off even the agency's report is summarised.
    world->settings.complete_scouting = 0;
    EXPECT_TRUE(has(text_of(short_stop, SCOUT_ID_AGENCY), "SUMMARY:\n"));
}

TEST_F(ScoutingReportText, AViewerLeagueThatNamesNothingLeavesTheSummaryAlone)
{
    PLAYER* p = add_player(6);
    // No league has this id. Being non-zero, it is not replaced by the main league, so the report
    // ends after its summary. The player was added before the change and keeps league 1; only the
    // viewer's league is unknown.
    team->league_id = 4711;
    EXPECT_EQ(text_of(p, scout->id).rfind("SUMMARY:\n", 0), 0u);
    const std::string text = text_of(p, scout->id);
    EXPECT_FALSE(has(text, "CONTACT:\n"));
    EXPECT_FALSE(has(text, "PERSONALITY/MAKEUP:\n"));
    EXPECT_EQ(SCOUTING_REPORT::get_report_text(nullptr).length(), 0);
}

// With the installed text database: a man of 25 who has never played in
// the major leagues is judged by what he may become, one a year older or
// with service time by what he is.
TEST_F(ScoutingReportText, UpToTwentyFiveWithoutServiceTheReportReadsThePotentials)
{
    TEXT_ENGINE engine;
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists((installed_data_path() + "/text").c_str()));
    ASSERT_TRUE(engine.load_from_folder(&folder));
    // Declared after the engine and so destroyed before it, which ends the scoped use while the
    // engine still exists.
    SCOPED_TEXT_ENGINE scoped(&engine);
    struct CASE {
        int16_t age;
        uint8_t service;
        bool potentials;
    };
    // The cases sit on both sides of each condition: 25 against 26 without service, and 25 with no
    // service year against 25 with one.
    for (const CASE c : {CASE{25, 0, true}, CASE{26, 0, false}, CASE{25, 1, false}, CASE{19, 0, true}}) {
        PLAYER* p = add_player(6, -1, c.age);
        p->mlb_service_years = c.service;
        p->set_last_name(database, "Quill");
        const std::string text = text_of(p, scout->id);
        const size_t contact = text.find("CONTACT:\n");
        ASSERT_NE(contact, std::string::npos) << text;
        // The section is cut out from its heading up to the next blank line, so a phrase in
        // another section cannot satisfy the checks below.
        const std::string section = text.substr(contact, text.find("\n\n", contact) - contact);
        SCOPED_TRACE(text);
        EXPECT_NE(section.find("Quill"), std::string::npos) << c.age;
        // Comparing the search result with the flag tests both directions: the phrase must be
        // there for a prospect and must be missing for the others.
        EXPECT_EQ(section.find("once he matures") != std::string::npos, c.potentials) << c.age;
        EXPECT_EQ(section.find("right now") != std::string::npos, !c.potentials) << c.age;
        EXPECT_EQ(text.rfind("SUMMARY:\n", 0), 0u);
        const std::string summary = text.substr(0, text.find("\n\n"));
        EXPECT_EQ(summary.find("projects as") != std::string::npos, c.potentials) << c.age;
    }
}

}  // namespace
