// Whole watched games told with the installed english.xml: the broadcast
// names the batter, says the count and reads as sentences.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

bool load_installed_texts(TEXT_ENGINE* engine)
{
    FOLDER folder;
    return folder.set_path_if_exists((installed_data_path() + "/text").c_str()) && engine->load_from_folder(&folder);
}

TEST(BroadcastTexts, EveryCountTextSaysTheBallsAndTheStrikes)
{
    TEXT_ENGINE engine;
    ASSERT_TRUE(load_installed_texts(&engine));
    const TEXT_CATEGORY* count = engine.find_category(12);
    ASSERT_NE(count, nullptr);
    ASSERT_GE(count->texts.count, 2);
    for (int32_t i = 0; i < count->texts.count; ++i) {
        const std::string text = static_cast<const TEXT_OBJECT*>(count->texts.data[i])->get_text();
        EXPECT_NE(text.find("[%game balls"), std::string::npos) << text;
        EXPECT_NE(text.find("[%game strikes"), std::string::npos) << text;
    }
}

// One plate appearance as the broadcast told it.
struct APPEARANCE {
    const PLAYER* batter = nullptr;
    std::string told;
};

class WatchedGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The teams are drawn before any game seeds the generator: from
        // where the program starts it, not from where an earlier test left it.
        duva_srand(1);
        database = make_current_test_database("Watched.lg");
        add_two_generated_teams(database, 1);
        // Names the broadcast can say: a syllable pair for each player.
        static const char* const SYLLABLES[8] = {"Ab", "Ber", "Cal", "Dun", "El", "For", "Gar", "Hol"};
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.data[i]);
            const std::string last = std::string(SYLLABLES[i % 8]) + "ro" + SYLLABLES[(i / 8) % 8] + "son";
            player->set_first_name(database, SYLLABLES[(i / 3) % 8]);
            player->set_last_name(database, last.c_str());
        }
        ASSERT_TRUE(load_installed_texts(&engine));
        scoped = std::make_unique<SCOPED_TEXT_ENGINE>(&engine);
    }
    void TearDown() override
    {
        scoped.reset();
        delete database;
        current_database = nullptr;
    }

    // Plays a seeded game pitch by pitch as the game screen does; every line
    // in order, and the plate appearances with what was said during each,
    // told to the man at the plate once the step has brought him up.
    void play(uint32_t seed, std::vector<std::string>* lines, std::vector<APPEARANCE>* appearances)
    {
        duva_srand(seed);
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        database->world->add_scheduled_game(scheduled);
        GAME_OPTIONS options;
        options.background_game = 0;  // watched
        GAME* game = scheduled->create_game(&options);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->setup_game());
        game->start_game();
        game->narration_on = 1;
        int steps = 0;
        while (!game->game_over) {
            ASSERT_LT(++steps, 5000);
            for (int phase = 1; phase <= 4; ++phase)
                game->sim_one_pitch(phase);
            const PLAYER* up = game->batter;
            for (int phase = 5; phase <= 6; ++phase)
                game->sim_one_pitch(phase);
            if (appearances->empty() || appearances->back().batter != up)
                appearances->push_back({up, ""});
            for (int i = 0; i < game->play_line_count(); ++i) {
                lines->emplace_back(game->play_line_text(i));
                appearances->back().told += lines->back() + "\n";
            }
            game->end_current_play();
            game->delete_previous_play_lines();
        }
        game->finish_game();
        delete game;
    }

    DATABASE* database = nullptr;
    TEXT_ENGINE engine;
    std::unique_ptr<SCOPED_TEXT_ENGINE> scoped;
};

TEST_F(WatchedGame, EveryPlateAppearanceNamesItsBatter)
{
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        std::vector<std::string> lines;
        std::vector<APPEARANCE> appearances;
        play(seed, &lines, &appearances);
        ASSERT_GT(appearances.size(), 50u);
        for (const APPEARANCE& at_bat : appearances) {
            if (!at_bat.batter)
                continue;
            const std::string last = at_bat.batter->get_last_name().c_str();
            EXPECT_NE(at_bat.told.find(last), std::string::npos) << last << " was never named in:\n" << at_bat.told;
        }
    }
}

TEST_F(WatchedGame, EveryLineReadsAsASentence)
{
    for (uint32_t seed = 21; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<std::string> lines;
        std::vector<APPEARANCE> appearances;
        play(seed, &lines, &appearances);
        ASSERT_GT(lines.size(), 300u);
        for (size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            EXPECT_EQ(line.find("  "), std::string::npos) << line;
            EXPECT_EQ(line.find("#E"), std::string::npos) << line;
            EXPECT_EQ(line.find("[%"), std::string::npos) << line;
            // Within a line a full stop or an exclamation mark (not an
            // ellipsis) ends the sentence: what follows begins with a
            // capital. A line ending in a full stop is not continued by a
            // fragment in lower case.
            for (size_t at = 0; at + 2 < line.size(); ++at) {
                const bool end = line[at] == '!' || (line[at] == '.' && (at == 0 || line[at - 1] != '.'));
                if (end && line[at + 1] == ' ') {
                    EXPECT_FALSE(std::islower(static_cast<unsigned char>(line[at + 2]))) << line;
                }
            }
            const bool full_stop = line.size() >= 2 && line.back() == '.' && line[line.size() - 2] != '.';
            if (full_stop && n + 1 < lines.size() && !lines[n + 1].empty()) {
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(lines[n + 1][0])))
                    << line << "\n" << lines[n + 1];
            }
        }
    }
}

}  // namespace
