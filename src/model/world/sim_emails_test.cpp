#include "model/world/sim_emails.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"

namespace {

// A templates engine, team summaries, messages and a mail sender that keep
// what they are given; nothing is sent anywhere.
struct FAKES {
    std::vector<std::string> missing_templates;
    std::map<std::string, std::map<std::string, std::string>> tokens;
    bool debug_templates = true;
    // Starts true and is overwritten only by a successful template load, so reading false after a
    // run proves that a template was loaded while the debug setting was off.
    bool debug_during_call = true;
    int messages = 0;
    std::vector<std::string> recipients;
    std::vector<std::string> subjects;
    std::vector<std::string> bodies;
    std::vector<int32_t> games_seen;
    std::string fail_for;  // the address whose send fails
    std::vector<std::string> boxes;
    bool cleared = false;
};
// Set in SetUp before the services are installed and null outside a test. The functions below use
// it without a check, so they may only be called between the two.
FAKES* fakes = nullptr;

bool load_template(const char* name)
{
    for (const std::string& missing : fakes->missing_templates)
        if (missing == name)
            return false;
    // Reached only for a template that loads; a missing one returns above and leaves the noted
    // setting as it was.
    fakes->debug_during_call = fakes->debug_templates;
    return true;
}
void clear_tokens(const char* name) { fakes->tokens[name].clear(); }
void set_token(const char* name, const char* token, const char* value) { fakes->tokens[name][token] = value; }
// The output is every token of the template in the map's key order, as in "CONTENT=<b>Team
// summary;" followed by the others, so a test can look for one token's exact value in a subject or
// body.
bool rebuild(const char* name, KELM_STRING* out)
{
    std::string text;
    for (const auto& [token, value] : fakes->tokens[name])
        text += token + "=" + value + ";";
    // A template file ends with its line end.
    text += "\n";
    out->set(text.c_str());
    return true;
}
void clear_templates() { fakes->cleared = true; }
bool get_debug() { return fakes->debug_templates; }
void set_debug(bool on) { fakes->debug_templates = on; }
void make_team_sim_email(TEAM* team, bool email_mode, const CALENDAR_DATE&, const PTRARRAY* games, KELM_STRING* out)
{
    // Reads the count straight from the pointer, so a period without games has to arrive as an
    // empty list and not as null.
    fakes->games_seen.push_back(games->count);
    std::string text = std::string(email_mode ? "<b>" : "") + team->name.c_str() + " summary";
    out->set(text.c_str());
}
void send_message(TEAM*, const CALENDAR_DATE&, const char*) { ++fakes->messages; }
bool send_email(const char*, int32_t, bool, const char*, const char*, const char*, const char* address, int32_t,
                const char* subject, const char* body, const char*, const char*, KELM_STRING* error)
{
    // The mail is noted before the failure is decided, so a refused address is among the
    // recipients too.
    fakes->recipients.push_back(address);
    fakes->subjects.push_back(subject);
    fakes->bodies.push_back(body);
    if (fakes->fail_for == address) {
        error->set("Mailbox unavailable");
        return false;
    }
    return true;
}
int box_handler(const char*, const char* text, int, const char*, const char*, int)
{
    fakes->boxes.push_back(text);
    return 0;
}

// Three human-run clubs, the first two with a manager's address, the third
// managed without one; a fourth club run by the computer.
class SimEmails : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakes = &state;
        // Kept so that TearDown can put back whatever database was current before the test.
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        database.league_name.set("Ace & <Co> League");
        // The arguments are month, year, day: today is 10 June 2015.
        world().current_date.set_date(6, 2015, 10);
        world().email.sender_address.set("office@league.test");
        auto* league = new LEAGUE;
        league->league_id = 1;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int i = 0; i < 4; ++i) {
            TEAM* team = new TEAM("Team", "T", "Nick");
            team->league_id = 1;
            // The club is added before its team_id is read for the division and the manager. The
            // games below and get_team(1) refer to the clubs by the numbers 1 and 2.
            database.add_team(team);
            team->human_team = i < 3 ? 1 : 0;
            division->add_team_id(team->team_id);
            if (i < 3) {
                auto* manager = new HUMAN_MANAGER;
                manager->team_id = team->team_id;
                if (i < 2)
                    manager->email_address.set(i == 0 ? "ann@x.test" : "bob@x.test");
                database.add_human_manager(manager);
            }
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        world().leagues.add(league);
        // The 11th stays unplayed. With a period starting on the 8th and today the 10th, the games
        // of the 8th and 10th count and those of the 1st and 11th do not, which gives the 2
        // expected below.
        for (int day : {1, 8, 10, 11}) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = 1;
            game->home_team = 1;
            game->away_team = 2;
            game->month = 6;
            game->year = 2015;
            game->day = uint8_t(day);
            game->played = day <= 10 ? 1 : 0;
            world().add_scheduled_game(game);
        }

        SIM_EMAIL_SERVICES services;
        services.load_template = load_template;
        services.clear_token_values = clear_tokens;
        services.set_token = set_token;
        services.rebuild = rebuild;
        services.clear_templates = clear_templates;
        services.get_debug_templates = get_debug;
        services.set_debug_templates = set_debug;
        services.make_team_sim_email = make_team_sim_email;
        services.send_simulation_results_message = send_message;
        services.send_email = send_email;
        set_sim_email_services(services);
        set_game_message_box_handler(box_handler);
    }
    void TearDown() override
    {
        // The handler and the services come out before the pointer they use is cleared.
        set_game_message_box_handler(nullptr);
        set_sim_email_services(SIM_EMAIL_SERVICES());
        current_database = saved_database;
        fakes = nullptr;
    }

    WORLD& world() { return *database.world; }
    void run(bool create, bool send, int from_day)
    {
        CALENDAR_DATE from;
        from.set_date(6, 2015, from_day);
        // Old text goes in first, so an empty result shows that make_sim_emails clears the errors
        // itself.
        errors.set("old");
        world().make_sim_emails(create, send, from, &sent, &failed, &errors);
    }

    FAKES state;
    DATABASE database{"SimEmails.lg"};
    DATABASE* saved_database = nullptr;
    // No count can be -1, so a result that was never written fails the comparison with 0.
    int32_t sent = -1, failed = -1;
    KELM_STRING errors;
};

TEST_F(SimEmails, EveryHumanClubGetsAMessageAndEachAddressAnEmail)
{
    run(true, true, 8);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(failed, 0);
    EXPECT_STREQ(errors.c_str(), "");
    EXPECT_EQ(state.messages, 3);
    EXPECT_EQ(state.recipients, (std::vector<std::string>{"ann@x.test", "bob@x.test"}));
    EXPECT_EQ(state.games_seen.front(), 2) << "the played games from the 8th to today";
    // The subject is plain text on one line: the league name as it is, no
    // line end from the template file.
    EXPECT_NE(state.subjects[0].find("LEAGUE_NAME=Ace & <Co> League;"), std::string::npos);
    EXPECT_EQ(state.subjects[0].find_first_of("\r\n"), std::string::npos);
    // In the HTML body outside text is escaped; the club's own HTML is not.
    EXPECT_NE(state.bodies[0].find("CONTENT=<b>Team summary;"), std::string::npos);
    EXPECT_FALSE(state.debug_during_call);
    EXPECT_TRUE(state.debug_templates) << "the setting comes back";
    EXPECT_TRUE(state.cleared);
}

TEST_F(SimEmails, WithoutAMessageHookEveryHumanClubGetsItsSimulationResultsLetter)
{
    // Changes a copy of the installed set, so the other hooks stay as SetUp made them.
    SIM_EMAIL_SERVICES services = get_sim_email_services();
    services.send_simulation_results_message = nullptr;
    set_sim_email_services(services);
    const int32_t before = database.messages.count;
    run(true, false, 8);
    EXPECT_EQ(state.messages, 0);
    // One letter for each of the three human-run clubs, whether or not the manager has an address.
    EXPECT_EQ(database.messages.count, before + 3);
}

TEST_F(SimEmails, WithoutSenderAddressNothingIsMailedButMessagesAreMade)
{
    world().email.sender_address.set("");
    run(true, true, 8);
    // Mail left out for want of a sender is not a failure, so both counts stay 0.
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(state.messages, 3);
    EXPECT_TRUE(state.recipients.empty());
}

TEST_F(SimEmails, FailedSendIsCountedWithItsTextAndTheRestGoOut)
{
    state.fail_for = "ann@x.test";
    run(true, true, 8);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(failed, 1);
    // Each failure's text is followed by a line end. Ann's mail is tried first, and Bob's still
    // goes out after it fails.
    EXPECT_STREQ(errors.c_str(), "Mailbox unavailable\n");
}

TEST_F(SimEmails, MissingTemplateShowsTheBoxAndSendsNothing)
{
    for (const char* name : {"email_sim_subject_html.tpl", "email_sim_msg_html.tpl"}) {
        // Assigning in place empties the record while the global pointer still points at it.
        state = FAKES();
        state.missing_templates = {name};
        run(true, true, 8);
        EXPECT_EQ(sent, 0);
        EXPECT_EQ(failed, 0);
        EXPECT_STREQ(errors.c_str(), "");
        ASSERT_EQ(state.boxes.size(), 1u);
        EXPECT_EQ(state.boxes[0], std::string("WORLD::make_sim_emails - could not load ") + name);
        // Although messages were asked for, none is made: a missing template ends the call before
        // that step.
        EXPECT_EQ(state.messages, 0);
        EXPECT_TRUE(state.debug_templates) << "restored on the early way out too";
    }
}

TEST_F(SimEmails, PeriodAfterTodayHasNoGamesAndStillMailsAndCreateClearSendsTheEarlierText)
{
    run(true, true, 20);
    EXPECT_EQ(state.games_seen.front(), 0);
    EXPECT_EQ(sent, 2);

    // Set after the first run and before one with create false, which has to mail the stored text
    // instead of making a new summary.
    database.get_team(1)->sim_email_text.set("earlier text");
    state = FAKES();
    run(false, true, 8);
    EXPECT_EQ(state.messages, 0);
    EXPECT_EQ(sent, 2);
    EXPECT_NE(state.bodies[0].find("CONTENT=earlier text;"), std::string::npos);
}

}  // namespace
