// The headless new game: options missing their value are refused, and a
// run whose day loop stops is saved as it stands that day and opens with no
// question about newer text lines.

#include "model/newgame/headless_new_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/newgame/generated_season_test_support.h"
#include "model/world/world.h"
#include "platform/sys/message_box.h"

namespace {

namespace fs = std::filesystem;

bool parses(std::vector<const char*> arguments, std::string* error)
{
    arguments.insert(arguments.begin(), "duva_new_game");
    HEADLESS_NEW_GAME_OPTIONS options;
    return parse_headless_new_game_options(int(arguments.size()), const_cast<char**>(arguments.data()), &options,
                                           error);
}

TEST(HeadlessNewGameOptions, AValueThatIsAnOptionOrAnEmptyNameIsRefused)
{
    const std::vector<std::vector<const char*>> refused = {
        {"--name", "--days", "30"}, {"--name", ""},           {"--shape", "--minors", "2"},
        {"--minors", "--seed"},     {"--preset", "--days"},  {"--seed", "--days", "3"},
        {"--days", "--name", "x"},  {"--days", "30", "--name"},
        // A name that is no folder name is refused with the options, so the
        // tool stops before it installs or writes anything.
        {"--name", "../x"},         {"--name", "a/b"},       {"--name", ".hidden"},
    };
    for (const auto& arguments : refused) {
        std::string error;
        EXPECT_FALSE(parses(arguments, &error)) << arguments[0] << " " << arguments[1];
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_TRUE(parses({"--name", "-x-", "--days", "3"}, &error)) << error;
    EXPECT_TRUE(parses({"--name", "My League", "--shape", "1,1,2", "--seed", "0"}, &error)) << error;
}

std::vector<std::string> questions;

int record_question(const char* title, const char* text)
{
    questions.push_back(std::string(title ? title : "") + ": " + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

class HeadlessNewGame : public new_game_test::GeneratedSeasonHome {
protected:
    static HEADLESS_NEW_GAME_OPTIONS small_game(const char* name)
    {
        HEADLESS_NEW_GAME_OPTIONS options;
        options.name = name;
        options.sub_leagues = 1;
        options.divisions = 1;
        options.teams = 4;
        options.inaugural_draft = false;
        return options;
    }
};

// On the third day a game between clubs that are not there cannot be set
// up, and the day loop stops: the run saves the game on that day, and the
// saved game opens on it asking nothing (the start's save alone would open
// two days behind the text lines and the settings' last simulated day).
TEST_F(HeadlessNewGame, AStoppedRunIsSavedOnItsStopDayAndOpensWithNoQuestion)
{
    HEADLESS_NEW_GAME_OPTIONS options = small_game("Stopped");
    std::string refusal;
    ASSERT_TRUE(start_headless_new_game(options, &refusal)) << refusal;
    DATABASE* database = current_database;
    CALENDAR_DATE stop_day = database->world->current_date;
    stop_day.add_days(2);
    auto* unplayable = new SCHEDULED_GAME();
    unplayable->league_id = static_cast<LEAGUE*>(database->world->leagues.get(0))->league_id;
    unplayable->home_team = 9001;
    unplayable->away_team = 9002;
    unplayable->day = stop_day.day;
    unplayable->month = stop_day.month;
    unplayable->year = stop_day.year;
    database->world->add_scheduled_game(unplayable);

    options.days = 5;
    HEADLESS_NEW_GAME_SUMMARY summary;
    EXPECT_FALSE(play_headless_new_game(options, &summary, &refusal));
    EXPECT_TRUE(summary.stopped);
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", stop_day.year, stop_day.month, stop_day.day);
    EXPECT_EQ(summary.date, day);
    EXPECT_NE(refusal.find(std::string("stopped on ") + day + " (day 3 of 5)"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("saved as it stands"), std::string::npos) << refusal;
    const int32_t games = summary.games_played;

    const std::string folder = database->folder_name.c_str();
    database->close_database();
    delete database;
    current_database = nullptr;
    questions.clear();
    set_message_box_answer_provider(record_question);
    database = new DATABASE(folder.c_str());
    current_database = database;
    ASSERT_TRUE(load_database(database, true)) << last_load_result;
    EXPECT_TRUE(database->world->current_date.equals(stop_day));
    EXPECT_EQ(count_played_games(), games);
    for (const std::string& question : questions)
        EXPECT_EQ(question.find("newer than the current game date"), std::string::npos) << question;
}

// A notice that stops the day is told in its own words.
TEST_F(HeadlessNewGame, AStopTellsTheNoticesOwnText)
{
    HEADLESS_NEW_GAME_OPTIONS options = small_game("Told");
    std::string refusal;
    ASSERT_TRUE(start_headless_new_game(options, &refusal)) << refusal;
    LEAGUE* league = static_cast<LEAGUE*>(current_database->world->leagues.get(0));
    ASSERT_EQ(league->league_state, LEAGUE_STATE_PRESEASON);
    league->structure_changed = 1;
    options.days = 2;
    HEADLESS_NEW_GAME_SUMMARY summary;
    EXPECT_FALSE(play_headless_new_game(options, &summary, &refusal));
    EXPECT_TRUE(summary.stopped);
    ASSERT_FALSE(status_notice.text.is_empty());
    EXPECT_NE(refusal.find(status_notice.text.c_str()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(league->name.c_str()), std::string::npos) << refusal;
}

}  // namespace
