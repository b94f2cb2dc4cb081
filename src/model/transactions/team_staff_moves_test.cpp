/*
 * Drives a team's staff moves (hiring, firing, a human manager taking over or being dismissed) and
 * checks what they leave behind. A fixture supplies a database, a league and one team; the tests
 * add coaches, call the team's methods, then read back the post fields, the transactions text, the
 * status notice, mail and storyline events. Several globals are pointed at objects owned by the
 * fixture or by a single test, so they have to be put back before those objects are destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/database/status_notice.h"
#include "model/mail/mail_message.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team_test_world.h"
#include "model/text/storyline_triggers.h"
#include "model/text/text_engine.h"
#include "platform/folder.h"
#include "platform/txt_file_cache.h"

namespace {

// Gives the tests a fresh team, a cleared status notice and a private text file cache, which
// stands in for the global one while a test runs.
class StaffMoves : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        status_notice = STATUS_NOTICE{};
        team = add_team();
    }

    void TearDown() override
    {
        status_notice = STATUS_NOTICE{};
        cache.used = -1;
        // The cache is a member of the fixture, so the global pointer must leave it here or it
        // would dangle once the fixture is destroyed.
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // Registers a blank coach with the database, which every test does before hiring him; nothing
    // in these tests deletes him.
    COACH* add_coach()
    {
        auto* coach = new COACH;
        database->set_coach(coach);
        return coach;
    }

    // Returns a copy, so text taken before a move can be compared with the text after it.
    std::string lines() const { return team->transactions_text.c_str(); }

    TEAM* team = nullptr;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(StaffMoves, HiringFillsAnEmptyPostOnly)
{
    COACH* coach = add_coach();
    coach->stealing = 3;
    coach->offer_list.add(new COACH_CONTRACT);
    // With financials off the signing line ends right after the name; the later hire turns them on
    // and expects the contract's length and yearly pay to be added.
    league->rules_financials = 0;
    ASSERT_TRUE(team->hire_coach(coach, STAFF_JOB_MANAGER, 400000, 3));
    EXPECT_EQ(team->manager, coach->id);
    EXPECT_EQ(coach->team_id, team->team_id);
    EXPECT_EQ(coach->contract_years, 3);
    EXPECT_EQ(coach->contract_salary, 400000);
    EXPECT_EQ(coach->occupation, STAFF_JOB_MANAGER);
    EXPECT_EQ(coach->position, COACH_ROLE_MANAGER);
    EXPECT_EQ(coach->offer_list.count, 0);
    // Hiring a manager carries his own tendencies into the team's strategy: the stealing value of
    // 3 set above turns up in the table.
    EXPECT_EQ(team->strategy[2][4][STRATEGY_STEALING], 3);
    EXPECT_NE(lines().find(std::string("Signed manager ") + coach->make_html_anchor() + "."), std::string::npos);

    COACH* second = add_coach();
    second->offer_list.add(new COACH_CONTRACT);
    // The post is taken, so the hire is refused and the first manager stays. The refusal still has
    // a side effect: the second coach's offers are emptied.
    EXPECT_FALSE(team->hire_coach(second, STAFF_JOB_MANAGER, 1, 1));
    EXPECT_EQ(team->manager, coach->id);
    EXPECT_EQ(second->offer_list.count, 0);

    league->rules_financials = 1;
    EXPECT_TRUE(team->hire_coach(second, STAFF_JOB_HITTING_COACH, 250000, 2));
    // The two searches cover the text on either side of the salary, so the test does not depend on
    // how money is formatted.
    EXPECT_NE(lines().find(std::string("Signed hitting coach ") + second->make_html_anchor() + " to a 2-year, "),
              std::string::npos);
    EXPECT_NE(lines().find(" per year contract."), std::string::npos);
}

TEST_F(StaffMoves, ANewScoutingDirectorHalvesTheTimesScouted)
{
    // An odd and a negative count pin down the rounding: halving truncates towards zero, so 5
    // becomes 2 and -3 becomes -1, where a right shift would give -2.
    for (int32_t times : {5, -3}) {
        auto* report = new SCOUTING_REPORT;
        report->times_scouted = times;
        team->scouting_reports.add(report);
    }
    team->hire_coach(add_coach(), STAFF_JOB_SCOUTING_DIRECTOR, 100000, 1);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(team->scouting_reports.get(0))->times_scouted, 2);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(team->scouting_reports.get(1))->times_scouted, -1);
}

TEST_F(StaffMoves, FiringWritesThePostsTextAndMarksTheSeason)
{
    COACH* manager = add_coach();
    team->hire_coach(manager, STAFF_JOB_MANAGER, 100000, 2);
    // The season's history record has to exist before the firing, because the check below looks it
    // up with false and dereferences the result without testing it.
    manager->get_team_history(league->season_year, team->team_id, true);
    COACH* scout = add_coach();
    // Scout posts are numbered consecutively from STAFF_JOB_SCOUT_1, so adding 1 fills scouts[1].
    // A scout's firing line names no post, unlike the manager's.
    team->hire_coach(scout, STAFF_JOB_SCOUT_1 + 1, 50000, 2);
    team->strategy[0][0][0] = 5;

    team->fire_coach(manager->id, true);
    EXPECT_EQ(team->manager, 0);
    EXPECT_EQ(team->staff_change_flags[0], 1);
    EXPECT_EQ(team->strategy[0][0][0], 0);
    EXPECT_TRUE(manager->free_agent);
    EXPECT_EQ(manager->get_team_history(league->season_year, team->team_id, false)->fired, 1);
    EXPECT_NE(lines().find(std::string("Fired manager ") + manager->make_html_anchor() + "."), std::string::npos);

    team->fire_coach(scout->id, true);
    EXPECT_EQ(team->scouts[1], 0);
    EXPECT_NE(lines().find(std::string("Fired ") + scout->make_html_anchor() + "."), std::string::npos);

    const std::string before = lines();
    team->fire_coach(9999, true);  // names nobody
    EXPECT_EQ(lines(), before);
}

TEST_F(StaffMoves, TheOwnerFiresAHumanManagerFromHisPost)
{
    TEAM* parent = add_team();
    // Having a parent makes the team an affiliate, where the human holds the manager's post. That
    // is why flag 0 is marked, as when a manager is fired, while flag 1 stays clear.
    team->parent_team_id = parent->team_id;
    auto* human = new HUMAN_MANAGER;
    database->add_human_manager(human);
    team->human_team = 1;
    team->human_id = human->id;
    team->manager = 77;
    team->fire_general_manager();
    EXPECT_EQ(team->staff_change_flags[0], 1);
    EXPECT_EQ(team->staff_change_flags[1], 0);
    EXPECT_EQ(team->manager, 0);
    EXPECT_EQ(team->human_team, 0);
    EXPECT_EQ(team->human_id, 0);
    EXPECT_EQ(status_notice.page_code, 12);
    EXPECT_NE(std::string(status_notice.text.c_str()).find(" has just announced the firing of "), std::string::npos);

    // In online league mode only the strategy goes.
    database->world->settings.online_league_mode = 1;
    parent->human_team = 1;
    parent->human_id = human->id;
    parent->strategy[1][1][1] = 4;
    parent->fire_general_manager();
    EXPECT_EQ(parent->strategy[1][1][1], 0);
    EXPECT_EQ(parent->human_id, human->id);
    database->world->settings.online_league_mode = 0;
}

TEST_F(StaffMoves, AHumanTakingOverATopTeamKeepsItsManager)
{
    COACH* gm = add_coach();
    COACH* manager = add_coach();
    team->hire_coach(gm, STAFF_JOB_GENERAL_MANAGER, 1, 1);
    team->hire_coach(manager, STAFF_JOB_MANAGER, 1, 1);
    auto* offer = new COACH_CONTRACT;
    // The offer comes from the very team being taken over; the manager keeps his post, but his
    // offer list is emptied.
    offer->job_team_id = team->team_id;
    manager->offer_list.add(offer);
    auto* human = new HUMAN_MANAGER;
    database->add_human_manager(human);
    team->set_human_manager(human);
    EXPECT_EQ(team->general_manager, 0);
    EXPECT_EQ(team->manager, manager->id);
    EXPECT_EQ(manager->offer_list.count, 0);
    EXPECT_EQ(team->human_team, 1);
    EXPECT_EQ(team->human_id, human->id);
    EXPECT_EQ(human->team_id, team->team_id);
    // The general manager field is 0, yet the post is not open, because the human now fills it.
    EXPECT_FALSE(team->is_staff_post_open(STAFF_JOB_GENERAL_MANAGER));
}

// Collects (event, kind) pairs in call order. It lives at namespace scope because the observer
// lambdas capture nothing; each test that uses it clears it first.
std::vector<std::pair<int32_t, int32_t>> staff_events;

TEST_F(StaffMoves, HiringAndFiringOfferTheirStorylines)
{
    staff_events.clear();
    storyline_trigger_observer = [](int32_t event, LEAGUE*, void*, int32_t kind) {
        staff_events.emplace_back(event, kind);
    };
    COACH* manager = add_coach();
    COACH* pitching = add_coach();
    team->hire_coach(manager, STAFF_JOB_MANAGER, 1, 1);
    team->hire_coach(pitching, STAFF_JOB_PITCHING_COACH, 1, 1);
    team->hire_coach(add_coach(), STAFF_JOB_SCOUT_1, 1, 1);
    team->fire_coach(pitching->id, false);
    storyline_trigger_observer = nullptr;
    // Four moves leave only three pairs. The last belongs to the firing, which is reported even
    // though fire_coach was passed false.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{65, 6}, {69, 7}, {70, 7}};
    EXPECT_EQ(staff_events, expected);
}

TEST_F(StaffMoves, AnAffiliateHasNoFrontOfficeJobs)
{
    // Both settings are switched on so that a closed post is down to the team being an affiliate
    // and not to a simplified staff.
    database->world->settings.complete_coaching = 1;
    database->world->settings.complete_scouting = 1;
    TEAM* parent = add_team();
    team->parent_team_id = parent->team_id;
    struct CASE {
        int32_t job;
        bool at_affiliate;
        bool at_human_affiliate;
    } cases[] = {
        {STAFF_JOB_GENERAL_MANAGER, false, false}, {STAFF_JOB_MANAGER, true, false},
        {STAFF_JOB_BENCH_COACH, false, false},     {STAFF_JOB_PITCHING_COACH, true, true},
        {STAFF_JOB_HITTING_COACH, true, true},     {STAFF_JOB_SCOUTING_DIRECTOR, false, false},
        {STAFF_JOB_SCOUT_1, false, false},         {STAFF_JOB_TRAINER, false, false},
        {STAFF_JOB_OWNER, false, false},
    };
    // Every job is asked about twice, without and with a human in charge. Only the manager's post
    // differs: open at a computer-run affiliate, closed once a human occupies it.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.job);
        team->human_team = 0;
        EXPECT_EQ(team->is_staff_post_open(c.job), c.at_affiliate);
        team->human_team = 1;
        EXPECT_EQ(team->is_staff_post_open(c.job), c.at_human_affiliate);
    }
}

TEST_F(StaffMoves, FiringCountsAndTellsOfTheTopPostsOnly)
{
    // The news of each post reads its own category: the subject tells them apart.
    const std::string folder_path = std::string(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp")
                                    + "/staff_moves_texts";
    std::filesystem::create_directories(folder_path);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine loads the folder.
    std::ofstream(folder_path + "/english.xml")
        << "<TEXT_FILE fileversion=\"1\"><CAT id=\"132\"><OBJ id=\"1\" text=\"GM [%personname f l]\"/></CAT>"
           "<CAT id=\"134\"><OBJ id=\"1\" text=\"Manager [%personname f l]\"/></CAT></TEXT_FILE>";
    TEXT_ENGINE engine;
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(folder_path.c_str()));
    ASSERT_TRUE(engine.load_from_folder(&folder));
    TEXT_ENGINE* saved_engine = text_engine;
    text_engine = &engine;
    // Doubles as the index of the first message added later, which is how the news is fetched
    // below.
    const int32_t messages_before = database->messages.count;
    staff_events.clear();
    storyline_trigger_observer = [](int32_t event, LEAGUE*, void*, int32_t kind) {
        staff_events.emplace_back(event, kind);
    };
    COACH* gm = add_coach();
    COACH* manager = add_coach();
    COACH* scout = add_coach();
    team->hire_coach(gm, STAFF_JOB_GENERAL_MANAGER, 1, 1);
    team->hire_coach(manager, STAFF_JOB_MANAGER, 1, 1);
    team->hire_coach(scout, STAFF_JOB_SCOUT_1, 1, 1);
    // Drops whatever the three hires reported, leaving only the firings to compare.
    staff_events.clear();
    team->fire_coach(scout->id, true);
    team->fire_coach(gm->id, true);
    team->fire_coach(manager->id, false);  // unannounced: no letter
    // Restored ahead of the ASSERT below: a failing ASSERT returns at once and would leave
    // text_engine pointing at a destroyed local.
    text_engine = saved_engine;
    storyline_trigger_observer = nullptr;
    std::filesystem::remove_all(folder_path);
    ASSERT_EQ(database->messages.count, messages_before + 1);
    auto* news = static_cast<MAIL_MESSAGE*>(database->messages.get(messages_before));
    // A reverse search limited to position 0 is a prefix test; "GM " shows that the text came from
    // category 132 and not 134.
    EXPECT_EQ(std::string(news->subject_text()->c_str()).rfind("GM ", 0), 0u) << news->subject_text()->c_str();
    EXPECT_EQ(news->importance, 3);
    EXPECT_EQ(news->team_id[0], team->team_id);
    EXPECT_EQ(staff_events, (std::vector<std::pair<int32_t, int32_t>>{{70, 6}}));  // the scout has none
    // Every firing counts here, including the scout's and the unannounced one. Index 0 counts for
    // a top team; index 1 moves once the team gets a parent below.
    EXPECT_EQ(database->staff_fired_count[0], 3);
    EXPECT_EQ(database->staff_fired_count[1], 0);
    team->parent_team_id = add_team()->team_id;
    COACH* coach = add_coach();
    team->hire_coach(coach, STAFF_JOB_HITTING_COACH, 1, 1);
    team->fire_coach(coach->id, true);
    EXPECT_EQ(database->staff_fired_count[1], 1);
    EXPECT_EQ(team->staff_change_flags[3], 1);
}

TEST_F(StaffMoves, AnOwnerJoinsWithoutTextOrContract)
{
    COACH* owner = add_coach();
    // These values differ from the 999 and 9 passed to hire_coach, so finding them unchanged
    // proves that an owner's hire ignores the contract arguments.
    owner->contract_salary = 123;
    owner->contract_years = 4;
    ASSERT_TRUE(team->hire_coach(owner, STAFF_JOB_OWNER, 999, 9));
    EXPECT_EQ(team->owner, owner->id);
    EXPECT_EQ(owner->occupation, STAFF_JOB_OWNER);
    EXPECT_EQ(owner->team_id, team->team_id);
    EXPECT_EQ(owner->contract_salary, 123);
    EXPECT_EQ(owner->contract_years, 4);
    EXPECT_EQ(lines(), "");
}

}  // namespace
