/*
 * Checks what a WORLD holds straight after construction, what building one does to shared globals,
 * and the order in which its destructor takes things apart. The tests work through process-wide
 * state such as current_world, loaded_data_version, the beard lists and the trace settings, so
 * each sets the globals it needs before it creates or deletes a world. A world is built on a
 * DATABASE where its file name matters, since the league file names derive from it, and on null
 * elsewhere.
 */
#include "model/world/world.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <cctype>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/pictures/face_styles.h"
#include "model/world/geography.h"
#include "model/world/score_update.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"

namespace {

// Copies the names in list order, so a caller can check the sorting as well as the contents.
std::vector<std::string> language_names(const WORLD& world)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < world.languages.count; ++i)
        names.push_back(static_cast<const WORLD_LANGUAGE*>(world.languages.get(i))->name.c_str());
    return names;
}

TEST(World, NewWorldDefaults)
{
    DATABASE database("My League.lg");
    WORLD earlier(&database);
    current_world = &earlier;
    // The stamp is taken before and after construction because the clock may pass to the next
    // second in between; the key has to match one of the two.
    std::string before = get_current_date_string(15).c_str();
    // Any value other than -1 would do here: it proves that the constructor resets the global,
    // just as the non-null current_world above proves that one is cleared.
    loaded_data_version = 71;
    WORLD world(&database);
    std::string after = get_current_date_string(15).c_str();

    EXPECT_EQ(loaded_data_version, -1);
    EXPECT_EQ(current_world, nullptr);
    EXPECT_EQ(world.database, &database);

    // The languages list is left out because the constructor fills it; it is checked separately
    // below.
    const PTRARRAY* lists[] = {&world.continents, &world.nations, &world.nation_name_cache,
                               &world.states, &world.cities, &world.regions, &world.schools,
                               &world.ethnicities, &world.leagues, &world.scheduled_games,
                               &world.league_events, &world.coach_candidates, &world.associations,
                               &world.games_in_progress, &world.score_updates};
    for (const PTRARRAY* list : lists)
        EXPECT_EQ(list->count, 0);
    for (LEAGUE* league : world.league_cache)
        EXPECT_EQ(league, nullptr);

    // 39 languages, id 33 unused, sorted by name without regard to case.
    ASSERT_EQ(world.languages.count, 39);
    std::vector<std::string> names = language_names(world);
    EXPECT_EQ(names.front(), "African");
    EXPECT_EQ(names.back(), "Vietnamese");
    // A strict less-than also rules out duplicates, including names that differ only in case.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(strcasecmp(names[i - 1].c_str(), names[i].c_str()), 0) << names[i];
    for (int32_t i = 0; i < world.languages.count; ++i)
        EXPECT_NE(static_cast<const WORLD_LANGUAGE*>(world.languages.get(i))->id, 33);

    // The key: the date and time, the version, then random letters and digits.
    std::string key = world.world_key.c_str();
    // 19 characters of stamp, 9 of version text and 22 random ones make 50. This is an ASSERT
    // because substr throws when its start lies beyond the end of a shorter key.
    ASSERT_EQ(key.size(), 50u);
    std::string stamp = key.substr(0, 19);
    EXPECT_TRUE(stamp == before || stamp == after) << key;
    EXPECT_EQ(key.substr(19, 9), "_14_7_42_");
    // The cast matters: isalnum is undefined for a negative char.
    for (char c : key.substr(28))
        EXPECT_TRUE(isalnum(static_cast<unsigned char>(c))) << key;

    EXPECT_EQ(world.commissioner_logged_in, 0);
    EXPECT_TRUE(world.commissioner_password.is_empty());
    EXPECT_TRUE(world.commissioner_password_key.is_empty());
    EXPECT_EQ(world.reserved_date.day, 1);
    EXPECT_EQ(world.reserved_date.month, 1);
    EXPECT_EQ(world.reserved_date.year, 1);
    EXPECT_FALSE(world.current_date.is_set());
    EXPECT_FALSE(world.last_automation_date.is_set());
    EXPECT_EQ(world.settings.starting_year, 2013);
    EXPECT_EQ(world.settings.broadcast_interval, 60u);
    EXPECT_EQ(world.storyline_engine, nullptr);

    EXPECT_EQ(world.rts_running, 0);
    EXPECT_EQ(world.rts_speed, 1);
    EXPECT_EQ(world.rts_saved_speed, 1);
    EXPECT_EQ(world.rts_last_shown_update, -1);
    EXPECT_EQ(world.rts_clock, 0);
    EXPECT_EQ(world.rts_kept_value, 60);
    EXPECT_EQ(world.rts_watched_game, nullptr);
    EXPECT_EQ(world.nations_sorted_by_id, 0);
    EXPECT_EQ(world.states_sorted_by_id, 0);

    // Two keys made in the same second still differ.
    EXPECT_NE(std::string(earlier.world_key.c_str()), key);
}

// The league file name is the database name without ".lg". The two league file transfers get a
// form of it with the special characters replaced, and a null database name gives empty strings in
// all three places.
TEST(World, TransferDefaultsCarryTheGameName)
{
    // Each replaced character gets its own underscore and runs are not merged: in the second case
    // the comma and space become two, and the colon, space and quote become three.
    struct CASE {
        const char* database_name;
        const char* league_file_name;
        const char* safe_file_name;
    } cases[] = {
        {"My League.lg", "My League", "My_League"},
        {"A&B, C: \"D\".lg", "A&B, C: \"D\"", "A_B__C___D_"},
        {nullptr, "", ""},
    };
    // A fresh database and world are needed for each case, as the names are filled in during
    // construction.
    for (const CASE& c : cases) {
        DATABASE database(c.database_name);
        WORLD world(&database);
        EXPECT_STREQ(world.settings.league_file_name.c_str(), c.league_file_name);
        EXPECT_STREQ(world.ftp_league_file_upload.league_file_name.c_str(), c.safe_file_name);
        EXPECT_STREQ(world.ftp_league_file_download.league_file_name.c_str(), c.safe_file_name);
    }

    DATABASE database("My League.lg");
    WORLD world(&database);
    EXPECT_STREQ(world.ftp_league_file_upload.remote_folder.c_str(), "/http-docs/your-league/files/");
    EXPECT_STREQ(world.ftp_league_file_download.remote_folder.c_str(), "/http-docs/your-league/files/");
    EXPECT_STREQ(world.ftp_league_file_download.files_url.c_str(), world.ftp_league_file_upload.files_url.c_str());
    EXPECT_FALSE(world.ftp_league_file_download.use_ftp);
    EXPECT_STREQ(world.ftp_report_upload.remote_folder.c_str(), "/http-docs/your-league/reports/");
    EXPECT_NE(std::string(world.ftp_report_upload.files_url.c_str()).find("/your-league/reports/"), std::string::npos);
    EXPECT_STREQ(world.ftp_team_file_upload.remote_folder.c_str(), "/http-docs/your-league/team-files/");
    // Unlike the league file transfers, this one starts with a fixed placeholder that does not
    // follow the database name.
    EXPECT_STREQ(world.ftp_team_file_upload.league_file_name.c_str(), "league_file_name");
    EXPECT_EQ(world.ftp_team_file_upload.port, 21);
    EXPECT_EQ(world.ftp_team_file_upload.passive_mode, 2);

    EXPECT_STREQ(world.email.login_name.c_str(), "your-email-login-name");
    EXPECT_STREQ(world.email.sender_name.c_str(), "Your Name");
    EXPECT_EQ(world.email.port, 25);
    EXPECT_EQ(world.email.use_ssl, 0);
    EXPECT_STREQ(world.mysql.database_name.c_str(), "your-mysql-db");
    // The MySQL port is held as text, while the email and FTP ports are numbers.
    EXPECT_STREQ(world.mysql.port.c_str(), "3306");
    EXPECT_STREQ(world.mysql.user.c_str(), "db-user-name");
    EXPECT_STREQ(world.mysql.reports_path.c_str(), "/your-league/reports/");
    EXPECT_STREQ(world.mysql.reports_folder_name.c_str(), "your-league-reports");
}

TEST(World, ANewWorldGivesTheBeardStylesThirtyPercentBetweenThem)
{
    // Starts from empty lists so that styles left by other code in the process cannot change the
    // shares.
    clear_beard_lists();
    for (int32_t id = 1; id <= 4; ++id)
        for (BEARD_LIST& list : beard_lists) {
            BEARD_STYLE* style = new BEARD_STYLE;
            style->id = id;
            style->weight = 99;
            list.add(style);
        }
    // The count is a global of its own, set by hand to match the lists. It is the number of styles
    // in each list, not the sum over all lists.
    number_of_beard_styles = 4;
    {
        // Construction alone must replace the weight of 99. Thirty percent over four styles is 30
        // / 4, which integer division cuts from 7.5 to 7.
        WORLD world(nullptr);
        for (BEARD_LIST& list : beard_lists)
            for (int32_t i = 0; i < list.count; ++i)
                EXPECT_EQ(static_cast<BEARD_STYLE*>(list.get(i))->weight, 7);
    }
    clear_beard_lists();
}

// A game in progress that notes what the world still held when it went.
class WATCHED_GAME : public GAME {
public:
    // The world is held as a plain pointer, which is enough because the world deletes the game
    // from its own destructor. The notes belong to the test and outlive both.
    WATCHED_GAME(const WORLD* owner, std::vector<std::string>* notes) : world(owner), notes(notes) {}
    // Runs while ~WORLD is still in its body, when the world's member lists still exist and their
    // counts can be read.
    ~WATCHED_GAME() override
    {
        notes->push_back("game deleted with " + std::to_string(world->languages.count) + " languages, " +
                         std::to_string(world->nations.count) + " nations, " +
                         std::to_string(world->nation_name_cache.count) + " cached");
    }
    const WORLD* world;
    std::vector<std::string>* notes;
};

// Trace lines gathered in the start-up log show the order of the steps, and the watched games show
// what was still in place when they were deleted.
TEST(World, DestructionRunsInItsFixedLoggedOrder)
{
    bool saved_mode = gs_trace_mode;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    gs_trace_mode = true;
    gs_trace_stream = nullptr;  // lines wait in the start-up log

    std::vector<std::string> notes;
    WORLD* world = new WORLD(nullptr);
    NATION* usa = new NATION;
    usa->name.set("The United States");
    world->add_nation(usa);
    // The lookup puts the same NATION into the name cache, so two lists now point at one object.
    // Without that, the test would not show that it is deleted only once.
    ASSERT_EQ(world->get_nation_id_by_name("The United States"), usa->id);
    ASSERT_EQ(world->nation_name_cache.count, 1);
    world->games_in_progress.add(new WATCHED_GAME(world, &notes));
    world->games_in_progress.add(new WATCHED_GAME(world, &notes));
    // Makes this the current world, so the null check below shows that the destructor clears the
    // pointer.
    current_world = world;

    // Emptied right before the delete, so the log holds only lines written during destruction.
    gs_startup_log.set("");
    delete world;  // the cached nation is deleted once, with the nations
    std::string log = gs_startup_log.c_str();
    gs_startup_log.set("");
    // Restored before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave tracing on for later tests.
    gs_trace_mode = saved_mode;
    gs_trace_stream = saved_stream;

    EXPECT_EQ(current_world, nullptr);
    ASSERT_EQ(notes.size(), 2u);
    for (const std::string& note : notes)
        EXPECT_EQ(note, "game deleted with 39 languages, 1 nations, 1 cached");

    const char* steps[] = {"Closing world object", "Closing games_in_progress", "Closing languages",
                           "Closing continents", "Closing nations", "Closing states", "Closing cities",
                           "Closing regions", "Closing associations", "Closing leagues", "Closing schedule",
                           "Closing league_events", "Closing schools", "Closing ethnicities",
                           "Running clear_score_updates", "Finished"};
    // Each search starts where the previous match ended, so a step logged too early is not found.
    // "Closing nations", for example, counts only after the "Closing continents" line.
    size_t position = 0;
    for (const char* step : steps) {
        std::string line = std::string("WORLD::~WORLD: ") + step + "\n";
        size_t found = log.find(line, position);
        ASSERT_NE(found, std::string::npos) << step << " in\n" << log;
        position = found + line.size();
    }
    // Nothing may be logged after "Finished"; its line has to end the log.
    EXPECT_EQ(position, log.size());
}

// The last shown update is 1 while two updates exist. Once the list is empty that number refers to
// nothing, so it must return to -1, the value a new world starts with.
TEST(World, ClearingScoreUpdatesForgetsTheLastShownOne)
{
    WORLD world(nullptr);
    world.score_updates.add(new SCORE_UPDATE);
    world.score_updates.add(new SCORE_UPDATE);
    world.rts_last_shown_update = 1;
    world.clear_score_updates();
    EXPECT_EQ(world.score_updates.count, 0);
    EXPECT_EQ(world.rts_last_shown_update, -1);
}

}  // namespace
