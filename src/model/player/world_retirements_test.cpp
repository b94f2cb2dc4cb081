/*
 * Builds small in-memory worlds and runs their retirement passes for coaches and players, then
 * checks who retired, who was deleted and which texts came out of it. A pass called with a null
 * league looks at free agents on 1 January, while a pass called with a league looks at that league
 * and its farm league. CoachRetirements sets up the database, the world and one farm team;
 * PlayerRetirements adds a human-run top team and captures mail, cached text lines and Hall of
 * Fame news. Because retirement is partly random, tests either force it through extreme age or a
 * career-ending injury, or add many people and check a range. The fixtures replace global state
 * (random seed, current database, text cache, news observer), so each SetUp needs its matching
 * TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/league/league_trans.h"
#include "model/mail/award_news.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "platform/txt_file_cache.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

constexpr int16_t YEAR = 2030;

// A world on 1 January 2030: league 1 and its farm league 2, a team of
// league 2, a nation and a names database for the new coaches.
class CoachRetirements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed seed makes the random outcomes repeatable, so the share and count ranges in
        // the tests give the same result on each run. It comes before anything that might draw a
        // number.
        duva_srand(4242);
        database = make_current_test_database("Retirements.lg");
        world = database->world;
        world->current_date.set_date(1, YEAR, 1);
        // League 2 names league 1 as its parent, and this link is what lets a pass for league 1
        // reach coaches and players of league 2.
        for (int32_t id : {1, 2}) {
            auto* made = new LEAGUE;
            made->league_id = id;
            made->league_level = static_cast<uint8_t>(id);
            made->parent_league_id = id == 2 ? 1 : 0;
            made->nation_id = 40;
            world->leagues.add(made);
        }
        auto* nation = new NATION;
        nation->id = 40;
        nation->set_language_weight(8, 1);
        ASSERT_TRUE(world->add_nation(nation));
        // Twenty first and twenty last names give the names database something to draw on when a
        // pass creates a replacement coach.
        for (int i = 0; i < 20; ++i) {
            DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
            DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
        }
        team = new TEAM;
        team->league_id = 2;
        database->add_team(team);
    }

    void TearDown() override
    {
        // The candidate list holds plain pointers to players added to the database, so it is
        // emptied while world and players still exist.
        world->coach_candidates.clear();
        delete database;
        current_database = nullptr;
        duva_srand(1);
    }

    // A league_id of 0 makes the coach a free agent, which decides the kind of pass that sees him.
    // The birthday is in June of YEAR - age - 1, so the stored age agrees with the date on 1
    // January: age 60 gives June 1969, and he turned 60 in June 2029. With with_history set, one
    // managing entry gives him a career, which keeps his record when he retires; without it he is
    // deleted.
    COACH* add_coach(int32_t age, int32_t job = COACH_ROLE_BENCH_COACH, int32_t league_id = 0, bool with_history = true)
    {
        auto* coach = new COACH;
        coach->age = static_cast<int16_t>(age);
        coach->date_of_birth.set_date(6, YEAR - age - 1, 1);
        coach->position = static_cast<uint8_t>(job);
        coach->league_id = league_id;
        coach->free_agent = league_id == 0 ? 1 : 0;
        coach->last_league_id = 2;
        if (with_history) {
            auto* entry = new TEAM_HISTORY;
            entry->year = YEAR - 1;
            entry->person_role = 2;
            coach->team_histories.add(entry);
        }
        database->set_coach(coach);
        return coach;
    }

    // Born on 15 June, so his real age on 1 January 2030 is YEAR - birth_year - 1; a birth year of
    // 1994 makes him 35.
    PLAYER* add_retired_player(int32_t birth_year, int32_t position = 1)
    {
        auto* player = new PLAYER;
        player->retired = 1;
        player->position = static_cast<uint8_t>(position);
        player->date_of_birth.set_date(6, birth_year, 15);
        player->age = 1;  // stale until collected
        database->add_player(player);
        return player;
    }

    // Counts over the half-open index range from..to, so coaches appended after the range, such as
    // replacements, are left out.
    int count_retired(int from, int to) const
    {
        int n = 0;
        for (int i = from; i < to; ++i)
            n += static_cast<COACH*>(database->coaches.get(i))->retired ? 1 : 0;
        return n;
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    TEAM* team = nullptr;
};

TEST_F(CoachRetirements, AgeDecidesTheChance)
{
    // The bounds are inclusive. For 400 coaches of age 61 they allow 72 to 128 retirements around
    // the expected 100, while equal bounds demand none or all of them.
    struct CASE {
        int age;
        double low, high;  // the share retired
    };
    const CASE cases[] = {
        {60, 0.0, 0.0},
        {61, 0.18, 0.32},  // one in four
        {76, 1.0, 1.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.age);
        // Read afresh for each age, because coaches of earlier ages and the replacements created
        // by earlier passes are still in the database.
        const int from = database->coaches.count;
        const int n = 400;
        for (int i = 0; i < n; ++i)
            add_coach(c.age);
        world->process_coach_retirements(nullptr);
        const double share = static_cast<double>(count_retired(from, from + n)) / n;
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
    }
}

TEST_F(CoachRetirements, OwnersAndCoachesOutsideThePassStay)
{
    // At 90 a coach the pass considers is certain to retire, as the age 76 case above shows, so a
    // coach who stays was kept by his role, his contract or the choice of pass and not by luck.
    COACH* owner = add_coach(90, COACH_ROLE_OWNER);
    COACH* employed = add_coach(90, COACH_ROLE_MANAGER, 2);  // not a free agent
    world->process_coach_retirements(nullptr);
    EXPECT_EQ(owner->retired, 0);
    EXPECT_EQ(employed->retired, 0);

    // With a league: its coaches and those of its farm league, but not one
    // whose extension is agreed, nor the free agents.
    COACH* farm = add_coach(90, COACH_ROLE_MANAGER, 2);
    COACH* extended = add_coach(90, COACH_ROLE_MANAGER, 2);
    // A salary other than zero is what marks the extension as agreed; otherwise this coach is set
    // up exactly like the farm coach who retires.
    extended->contract_extension_salary = 100000;
    COACH* free_agent = add_coach(90);
    // The pass names league 1, yet both coaches expected to retire belong to league 2, so this
    // also checks that the farm league is included.
    world->process_coach_retirements(world->get_league(1));
    EXPECT_EQ(farm->retired, 1);
    EXPECT_EQ(employed->retired, 1);
    EXPECT_EQ(extended->retired, 0);
    EXPECT_EQ(free_agent->retired, 0);
}

// Two passes run in a fixed order. The league pass retires the pitching coach, whose record stays,
// so his successor is appended at index before. The null pass then retires the scout, who has no
// career, so his successor reuses the old slot. Two replacements therefore raise the count by only
// one.
TEST_F(CoachRetirements, ARetiringCoachLeavesHisTeamAndIsReplaced)
{
    COACH* coach = add_coach(80, COACH_ROLE_PITCHING_COACH, 2);
    coach->team_id = team->team_id;
    team->pitching_coach = coach->id;
    COACH* forgotten = add_coach(80, COACH_ROLE_SCOUT, 0, false);
    // The id is copied now because the second pass may free this coach, after which the pointer
    // must not be read.
    const int32_t forgotten_id = forgotten->id;
    const int32_t before = database->coaches.count;

    world->process_coach_retirements(world->get_league(1));
    EXPECT_EQ(coach->retired, 1);
    EXPECT_EQ(coach->deleted, 0);  // he managed: his career is kept
    EXPECT_EQ(coach->free_agent, 1);
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_EQ(coach->last_team_id, team->team_id);
    EXPECT_EQ(team->pitching_coach, 0);
    EXPECT_EQ(forgotten->retired, 0);  // a free agent: not in a league's pass

    world->process_coach_retirements(nullptr);
    // Without a career he is deleted; his replacement takes his slot (and
    // the record of the deleted one goes).
    const auto* slot = static_cast<COACH*>(database->coaches.get(forgotten_id - 1));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->deleted, 0);
    EXPECT_EQ(slot->position, COACH_ROLE_SCOUT);
    EXPECT_EQ(database->coaches.count, before + 1);
    const auto* successor = static_cast<COACH*>(database->coaches.get(before));
    EXPECT_EQ(successor->position, COACH_ROLE_PITCHING_COACH);
    // The successor carries the league the pass was run for, 1, although the man he replaces
    // worked in league 2.
    EXPECT_EQ(successor->last_league_id, 1);
    EXPECT_EQ(successor->free_agent, 1);
}

// The five birth years sit on both sides of the limits: 34 and 60 are refused, 35 and 59 accepted.
// The two players born in YEAR - 45 are 44, well inside the range, so only turned_coach and the
// missing retired flag keep them out.
TEST_F(CoachRetirements, CandidatesAreRetiredPlayersOfThirtyFiveToFiftyNine)
{
    PLAYER* young = add_retired_player(YEAR - 35);  // 34 on 1 January
    PLAYER* fit = add_retired_player(YEAR - 36);
    PLAYER* last = add_retired_player(YEAR - 60);   // 59
    PLAYER* old = add_retired_player(YEAR - 61);
    PLAYER* coached = add_retired_player(YEAR - 45);
    coached->turned_coach = 1;
    PLAYER* active = add_retired_player(YEAR - 45);
    active->retired = 0;
    world->collect_retired_players_for_coaching();
    ASSERT_EQ(world->coach_candidates.count, 2);
    // Candidates come in the order in which the players were added.
    EXPECT_EQ(world->coach_candidates.get(0), fit);
    EXPECT_EQ(world->coach_candidates.get(1), last);
    EXPECT_EQ(fit->age, 35);
    // The age is brought up to date even for players who are then refused; both started from the
    // stale value 1.
    EXPECT_EQ(young->age, 34);
    EXPECT_EQ(old->age, 60);
}

// Ten retired players of 44 would qualify as coaching candidates, so former players are available
// and the trainer role alone must keep them from being used.
TEST_F(CoachRetirements, ATrainersReplacementIsNeverAFormerPlayer)
{
    for (int i = 0; i < 10; ++i)
        add_retired_player(YEAR - 45);
    const int32_t before = database->coaches.count;
    for (int i = 0; i < 20; ++i)
        add_coach(80, COACH_ROLE_TRAINER);
    world->process_coach_retirements(nullptr);
    // The first 20 coaches after before are the retirees themselves, kept because they have a
    // history; their 20 replacements follow, which gives the total of before + 40 checked below.
    for (int32_t i = before + 20; i < database->coaches.count; ++i) {
        const auto* coach = static_cast<COACH*>(database->coaches.get(i));
        EXPECT_EQ(coach->position, COACH_ROLE_TRAINER);
        EXPECT_EQ(coach->former_player_id, 0);
    }
    EXPECT_EQ(database->coaches.count, before + 40);
    EXPECT_EQ(world->coach_candidates.count, 0);
    for (int32_t i = 0; i < database->players.count; ++i)
        EXPECT_EQ(static_cast<PLAYER*>(database->players.get(i))->turned_coach, 0);
}

TEST_F(CoachRetirements, TheNewYearPassRetiresCareerEndedAndHiddenPlayers)
{
    auto add = [this](int age) {
        auto* player = new PLAYER;
        player->age = static_cast<int16_t>(age);
        player->free_agent = 1;
        player->experience = 1;
        database->add_player(player);
        return player;
    };
    // A career-ending injury retires him at 22 with an experience of 1, while the newcomer of 30
    // with the same experience stays. The injury outranks the experience check.
    PLAYER* ended = add(22);
    ended->injury_career_ending = 1;
    ended->injury_is_injured = 1;
    ended->injury_left = 300;
    ended->draft_eligible = 1;
    ended->compressed_scouting_reports.add(new COMPRESSED_SCOUTING_REPORT);
    PLAYER* newcomer = add(30);  // too little experience to be looked at
    PLAYER* employed = add(50);  // not a free agent: not in this pass
    employed->free_agent = 0;
    employed->experience = 20;
    std::vector<PLAYER*> hidden;
    for (int i = 0; i < 200; ++i) {
        hidden.push_back(add(25));
        hidden.back()->hidden = 1;
    }

    world->process_retirements(nullptr);
    EXPECT_EQ(ended->retired, 1);
    EXPECT_EQ(ended->deleted, 0);
    EXPECT_EQ(ended->retirement_year, YEAR);
    EXPECT_EQ(ended->injury_is_injured, 0);
    EXPECT_EQ(ended->injury_left, 0);
    EXPECT_EQ(ended->compressed_scouting_reports.count, 0);  // reports of retired players go
    EXPECT_EQ(newcomer->retired, 0);
    EXPECT_EQ(employed->retired, 0);
    int deleted = 0;
    for (PLAYER* player : hidden)
        deleted += player->deleted ? 1 : 0;
    // About half of the 200 hidden players should go. The wide limits, 71 to 129, test the chance
    // without depending on one exact sequence of random numbers.
    EXPECT_GT(deleted, 70);
    EXPECT_LT(deleted, 130);
    // For a hidden player retiring and being deleted go together: either both flags are set or
    // neither is.
    for (PLAYER* player : hidden)
        EXPECT_EQ(player->retired, player->deleted);
}

TEST_F(CoachRetirements, RetireesWhoNeverReachedTheMajorsAreDeletedWhenAsked)
{
    world->settings.delete_never_majors_retirees = 1;
    // Reports of retired players are kept here, and the player still has to be deleted: this
    // setting does not protect the player himself.
    world->settings.keep_retired_reports = 1;
    auto* player = new PLAYER;
    player->age = 30;
    player->free_agent = 1;
    player->injury_career_ending = 1;
    auto* report = new SCOUTING_REPORT;
    report->team_id = 0;
    player->scouting_reports.add(report);
    database->add_player(player);
    world->process_retirements(nullptr);
    EXPECT_EQ(player->retired, 1);
    EXPECT_EQ(player->deleted, 1);
}

// The position held at retirement gives way to the one with the most games: the shortstop is
// listed at 2 with 40 games there, but has 90 at 6 and ends as 6. The two pitchers stay at
// position 1 and differ in their pitching lines, which decide the role.
TEST_F(CoachRetirements, ARetireeIsRememberedAtHisMostPlayedPositionAndRole)
{
    auto add = [this](int position, std::initializer_list<std::array<int, 2>> fielding) {
        auto* player = new PLAYER;
        player->age = 30;
        player->free_agent = 1;
        player->injury_career_ending = 1;
        player->position = static_cast<uint8_t>(position);
        for (const auto& entry : fielding) {
            auto* line = new BASIC_FIELDING_STATS;
            line->year = YEAR - 1;
            line->position = static_cast<uint8_t>(entry[0]);
            line->g = static_cast<int16_t>(entry[1]);
            player->fielding_lines.add(line);
        }
        database->add_player(player);
        return player;
    };
    world->settings.keep_career_fielding = 2;  // his minor-league fielding lines stay
    PLAYER* shortstop = add(2, {{2, 40}, {6, 90}});
    PLAYER* starter = add(1, {{1, 30}});
    PLAYER* closer = add(1, {{1, 60}});
    auto pitching = [](PLAYER* player, int g, int gs, int saves) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = YEAR - 1;
        line->split_id = 1;
        line->g = static_cast<uint8_t>(g);
        line->gs = static_cast<uint8_t>(gs);
        line->s = static_cast<uint8_t>(saves);
        player->pitching_lines.add(line);
    };
    // With 29 starts in 30 games he is remembered in role 11; the other, with no start and 30
    // saves in 60 games, in role 13.
    pitching(starter, 30, 29, 0);
    pitching(closer, 60, 0, 30);
    world->process_retirements(nullptr);
    EXPECT_EQ(shortstop->position, 6);
    EXPECT_EQ(starter->role, 11);
    EXPECT_EQ(closer->role, 13);
}

// League 1 with a human-run top team, whose affiliate is the fixture's
// team of league 2 (Double A); retirements of named, career-ended players.
class PlayerRetirements : public CoachRetirements {
protected:
    void SetUp() override
    {
        // The base must run first, since it creates the database, the world and the farm team that
        // the lines below change.
        CoachRetirements::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        award_news_observer = &PlayerRetirements::observe;
        // The counter is static and outlives the fixture object, so it has to be reset for each
        // test.
        hall_of_fame_news = 0;
        top = new TEAM("Capital", "CAP", "Owls");
        top->league_id = 1;
        top->level = 1;
        database->add_team(top);
        team->name.set("Riverside");
        team->nickname.set("Otters");
        team->level = 2;
        team->parent_team_id = top->team_id;
        // The argument of leagues.get is an index, so 1 is the second league added, the one with
        // id 2; world->get_league takes the id instead. Its abbreviation and level 3 appear in the
        // expected texts as "DAL, AA" and "Double A".
        static_cast<LEAGUE*>(world->leagues.get(1))->abbr.set("DAL");
        static_cast<LEAGUE*>(world->leagues.get(1))->league_level = 3;
        team->level = 3;
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        top->human_team = 1;
        top->human_id = manager->id;
        // Hits alone make a Hall of Famer here.
        for (int i = 0; i < world->leagues.count; ++i) {
            auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
            // Five years of waiting rule out an induction at the moment of retirement; the Hall of
            // Fame test overrides this for league 1.
            league->hof_waiting_years = 5;
            league->hof_vorp = 0;
            league->hof_avg = 0.0;
        }
    }

    void TearDown() override
    {
        award_news_observer = nullptr;
        cache.used = -1;  // nothing is written anywhere
        // The cache is a member of this fixture, so the global pointer has to be put back before
        // the object is destroyed.
        gs_txt_file_cache = saved_cache;
        CoachRetirements::TearDown();
    }

    // Static because it is installed as a plain function pointer, which is also why the counter it
    // raises is static. Other composers are ignored.
    static void observe(const char* composer, PERSON*, TEAM*, LEAGUE*, int32_t, const char*)
    {
        if (std::string(composer) == "send_hall_of_fame_message")
            ++hall_of_fame_news;
    }

    // The career-ending injury makes retirement certain. With a club he is employed and is reached
    // by a league pass; with null he is a free agent and is reached by the 1 January pass. The
    // organisation is the top team in both clubs, as the farm team is its affiliate. Roster slot 0
    // is written each time, so a second player for the same club takes over that slot.
    PLAYER* add_retiree(const char* first, const char* last, TEAM* club, int position)
    {
        auto* player = new PLAYER;
        player->age = 30;
        player->experience = 8;
        player->injury_career_ending = 1;
        player->position = static_cast<uint8_t>(position);
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        database->add_player(player);
        if (club) {
            player->team_id = club->team_id;
            player->league_id = club->league_id;
            player->organization_id = top->team_id;
            club->rosters.set(ROSTER_ALL, 0, player->id);
        } else {
            player->free_agent = 1;
        }
        return player;
    }

    // Four at-bats per hit give an average of .250. The product must fit into int16_t: the largest
    // use, 3001 hits, gives 12004, and the limit is 8191 hits.
    void add_hits(PLAYER* player, int32_t league_id, int32_t hits)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = YEAR - 1;
        line->league_id = league_id;
        line->team_id = top->team_id;
        line->split_id = 1;
        line->level_id = 1;
        line->g = 150;
        line->ab = static_cast<int16_t>(hits * 4);
        line->h = static_cast<int16_t>(hits);
        player->batting_lines.add(line);
    }

    // An empty queue may have used at -1; the loop then does not run and the result is empty.
    std::vector<std::string> lines_of(int kind, int32_t owner) const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < cache.used; ++i)
            if (cache.items[i].kind == kind && cache.items[i].owner == owner)
                out.push_back(cache.items[i].buffer);
        return out;
    }

    std::vector<MAIL_MESSAGE*> mails() const
    {
        std::vector<MAIL_MESSAGE*> out;
        for (int32_t i = 0; i < database->messages.count; ++i)
            out.push_back(static_cast<MAIL_MESSAGE*>(database->messages.get(i)));
        return out;
    }

    static inline int hall_of_fame_news = 0;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
    TEAM* top = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(PlayerRetirements, TheManagerGetsTheListAndTheTeamsTheirLines)
{
    PLAYER* star = add_retiree("Al", "Stone", top, 6);
    PLAYER* prospect = add_retiree("Bo", "Reed", team, 2);
    world->process_retirements(world->get_league(1));
    ASSERT_EQ(star->retired, 1);
    ASSERT_EQ(prospect->retired, 1);
    const std::string star_tag = "<Al Stone:player#" + std::to_string(star->id) + ">";
    const std::string prospect_tag = "<Bo Reed:player#" + std::to_string(prospect->id) + ">";
    // A top team's line leaves room for the sentence on his career.
    EXPECT_STREQ(top->retirement_list.c_str(), ("SS " + star_tag + "\n\n").c_str());
    EXPECT_STREQ(team->retirement_list.c_str(), ("C " + prospect_tag + "\n").c_str());

    const std::string star_link = star->make_html_anchor();
    const std::string prospect_link = prospect->make_html_anchor();
    EXPECT_NE(std::string(top->transactions_text.c_str()).find("SS " + star_link + " retires."), std::string::npos);
    EXPECT_NE(std::string(team->transactions_text.c_str()).find("C " + prospect_link + " retires."),
              std::string::npos);
    // The top team also records retirements of its affiliate, with level and club in brackets. The
    // list of major transactions, checked next, must leave them out.
    EXPECT_NE(std::string(top->transactions_text.c_str())
                  .find("C " + prospect_link + " (Double A " + team->get_html_link(false) + ") retires."),
              std::string::npos);
    EXPECT_EQ(std::string(top->major_transactions_text.c_str()).find("Double A"), std::string::npos);
    EXPECT_EQ(team->rosters[ROSTER_ALL][0], 0);
    EXPECT_EQ(top->rosters[ROSTER_ALL][0], 0);

    // Both lists reach the top team's human manager.
    const std::vector<MAIL_MESSAGE*> sent = mails();
    // The farm team's mail comes first and the top team's second; the checks below rely on that
    // order.
    ASSERT_EQ(sent.size(), 2u);
    KELM_STRING subject, body;
    sent[0]->get_subject(&subject);
    sent[0]->get_body(&body);
    EXPECT_STREQ(subject.c_str(), "Riverside Otters Players Retiring");
    EXPECT_STREQ(body.c_str(), ("Here is a list of <Riverside Otters:team#" + std::to_string(team->team_id)
                                + "> (DAL, AA) players who decided to retire:\n\nC " + prospect_tag + "\n")
                                   .c_str());
    EXPECT_EQ(sent[0]->recipient_id, manager->id);
    sent[1]->get_subject(&subject);
    sent[1]->get_body(&body);
    EXPECT_STREQ(subject.c_str(), "Capital Owls Players Retiring");
    // Only the start of this body is compared, because text on the star's career may follow his
    // line.
    EXPECT_NE(std::string(body.c_str()).find("<Capital Owls:team#" + std::to_string(top->team_id)
                                             + "> players who decided to retire:\n\nSS " + star_tag),
              std::string::npos);
    EXPECT_EQ(sent[1]->recipient_id, manager->id);
    EXPECT_EQ(database->retirements_with_league, 2);
    EXPECT_EQ(database->retirements_without_league, 0);

    // The next pass starts with empty lists; computer-run teams get no mail.
    top->human_team = 0;
    add_retiree("Cy", "Moss", team, 4);
    world->process_retirements(world->get_league(1));
    // No player of the top team retires in this pass, so an empty list shows that the old entry
    // was cleared at the start.
    EXPECT_EQ(top->retirement_list.length(), 0);
    EXPECT_NE(team->retirement_list.length(), 0);
    EXPECT_EQ(mails().size(), 2u);
}

// No club means no mail and no team list, so the line goes to the transactions of last_league_id,
// and the retirement is counted among those without a league.
TEST_F(PlayerRetirements, WithoutATeamTheLastLeagueHearsOfIt)
{
    PLAYER* loner = add_retiree("Di", "Hart", nullptr, 8);
    loner->last_league_id = 2;
    world->process_retirements(nullptr);
    ASSERT_EQ(loner->retired, 1);
    const std::vector<std::string> lines = lines_of(TXT_LEAGUE_ALL_TRANSACTIONS, 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("CF " + std::string(loner->make_html_anchor()) + " retires."), std::string::npos);
    EXPECT_EQ(database->retirements_without_league, 1);
    EXPECT_EQ(database->retirements_with_league, 0);
    EXPECT_EQ(database->messages.count, 0);
}

// A retirement is a league transaction of kind 6 in the league of his
// organisation, when he played in the pass's league.
TEST_F(PlayerRetirements, ALeagueTransactionForThoseWhoPlayedInTheLeague)
{
    PLAYER* played = add_retiree("Ed", "Lane", top, 3);
    add_hits(played, 1, 10);
    // He retires in the same pass but has no statistics in league 1, so he must not add an entry.
    PLAYER* never = add_retiree("Fy", "Cole", team, 3);
    world->process_retirements(world->get_league(1));
    ASSERT_EQ(never->retired, 1);
    // Taken by reference, so the last check in this test sees the count as it stands after the
    // second pass.
    const PTRARRAY& list = world->get_league(1)->transactions;
    ASSERT_EQ(list.count, 1);
    const auto* entry = static_cast<const LEAGUE_TRANS*>(list.get(0));
    EXPECT_EQ(entry->type, 6);
    EXPECT_EQ(entry->player_id, played->id);
    EXPECT_EQ(entry->team_id, top->team_id);
    EXPECT_EQ(world->get_league(2)->transactions.count, 0);

    // Not on 1 January.
    PLAYER* later = add_retiree("Gu", "Park", nullptr, 3);
    later->last_organization_id = top->team_id;
    add_hits(later, 1, 10);
    world->process_retirements(nullptr);
    ASSERT_EQ(later->retired, 1);
    EXPECT_EQ(list.count, 1);
}

TEST_F(PlayerRetirements, HallOfFameAtRetirementOnlyWithoutAWaitingPeriod)
{
    struct CASE {
        int waiting;
        bool farm_pass;  // the pass of the farm league, which has no Hall of Fame
        bool inducted;
    };
    const CASE cases[] = {{0, false, true}, {1, false, false}, {0, true, true}, {5, true, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.waiting);
        // Set on league 1 only; league 2 keeps its 5 years. The farm pass with 0 still inducts, so
        // the parent league's period is the one that counts.
        world->get_league(1)->hof_waiting_years = static_cast<int16_t>(c.waiting);
        hall_of_fame_news = 0;
        PLAYER* great = add_retiree("Hy", "Best", c.farm_pass ? team : top, 7);
        // One hit separates the two players: 3001 is enough and 3000 is not, so the limit must be
        // exceeded.
        add_hits(great, 1, 3001);
        PLAYER* good = add_retiree("Ike", "Fair", c.farm_pass ? team : top, 7);
        add_hits(good, 1, 3000);
        world->process_retirements(world->get_league(c.farm_pass ? 2 : 1));
        ASSERT_EQ(great->retired, 1);
        EXPECT_EQ(great->hall_of_fame, c.inducted ? 1 : 0);
        EXPECT_EQ(good->hall_of_fame, 0);
        EXPECT_EQ(hall_of_fame_news, c.inducted ? 1 : 0);
        const TEAM* club = c.farm_pass ? team : top;
        EXPECT_EQ(std::string(club->retirement_list.c_str()).find(" (Hall of Fame Inductee)") != std::string::npos,
                  c.inducted);
        EXPECT_EQ(great->inducted, c.inducted ? YEAR : 0);
    }
}

TEST_F(PlayerRetirements, AHiddenRetireeIsForgottenByEveryTeam)
{
    std::vector<PLAYER*> hidden;
    for (int i = 0; i < 20; ++i) {
        auto* player = new PLAYER;
        player->hidden = 1;
        player->age = 30;
        player->last_team_id = top->team_id;
        database->add_player(player);
        // Each player gets his own roster slot, so the check can follow him by index. The slot of
        // a deleted player becomes 0 and the others stay where they are, as the roster is not
        // closed up.
        top->rosters.set(ROSTER_40_MAN, i, player->id);
        hidden.push_back(player);
    }
    world->process_retirements(nullptr);
    int deleted = 0;
    for (int i = 0; i < 20; ++i) {
        deleted += hidden[i]->deleted;
        EXPECT_EQ(top->rosters[ROSTER_40_MAN][i], hidden[i]->deleted ? 0 : hidden[i]->id);
    }
    // Some must go and some must stay, otherwise one half of the roster check above would not have
    // been exercised.
    EXPECT_GT(deleted, 0);
    EXPECT_LT(deleted, 20);
    // Hidden players are not counted.
    EXPECT_EQ(database->retirements_without_league, 0);
}

// A retiring coach's team tells its organisation's human manager; a coach
// without a team is news of his last league. Both only under the complete
// coaching system.
TEST_F(PlayerRetirements, ARetiringCoachIsMailedOrMadeNews)
{
    // Both rounds share one database and one cache, so mails and cached lines are compared with
    // the numbers noted at the start of the round.
    for (uint8_t complete : {1, 0}) {
        SCOPED_TRACE(int(complete));
        world->settings.complete_coaching = complete;
        const int32_t mails_before = database->messages.count;
        const int32_t cached_before = std::max(cache.used, 0);  // -1 is an empty queue
        COACH* coach = add_coach(80, COACH_ROLE_BENCH_COACH, 2);
        coach->set_first_name(database, "Gus");
        coach->set_last_name(database, "Tate");
        coach->team_id = team->team_id;
        team->bench_coach = coach->id;
        // He belongs to league 2 but has no team, so he is reached by the same pass and has nobody
        // to be mailed to.
        COACH* loose = add_coach(80, COACH_ROLE_HITTING_COACH, 2);
        loose->set_first_name(database, "Hal");
        loose->set_last_name(database, "Pope");
        world->process_coach_retirements(world->get_league(1));
        ASSERT_EQ(coach->retired, 1);
        ASSERT_EQ(loose->retired, 1);

        const std::vector<MAIL_MESSAGE*> sent = mails();
        // The setting is 1 or 0 and so doubles as the number of new mails: one for the coach with
        // a team, or none.
        ASSERT_EQ(static_cast<int32_t>(sent.size()), mails_before + complete);
        std::vector<std::string> news;
        for (int32_t i = cached_before; i < cache.used; ++i)
            if (cache.items[i].kind == TXT_LEAGUE_NEWS && cache.items[i].owner == 2)
                news.push_back(cache.items[i].buffer);
        if (!complete) {
            EXPECT_TRUE(news.empty());
            continue;
        }
        KELM_STRING subject, body;
        sent.back()->get_subject(&subject);
        sent.back()->get_body(&body);
        EXPECT_STREQ(subject.c_str(), "Riverside Otters Staff Member Retires");
        EXPECT_STREQ(body.c_str(), ("The Office of the Commissioner has informed you that the following staff "
                                    "member of the <Riverside Otters:team#" + std::to_string(team->team_id)
                                    + "> (DAL, AA) has decided to retire:\n\n<Gus Tate:coach#"
                                    + std::to_string(coach->id) + ">")
                                       .c_str());
        // The coach worked for the farm team, which has no manager of its own here; the mail goes
        // to the manager of its parent team.
        EXPECT_EQ(sent.back()->recipient_id, manager->id);
        ASSERT_EQ(news.size(), 1u);
        EXPECT_NE(news[0].find("Hitting Coach Hal Pope retires."), std::string::npos);
    }
}

}  // namespace
