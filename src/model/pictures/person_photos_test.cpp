// A picture drawn between games (a page showing the players) leaves the
// games' results as they were without it: its draws come from a sequence of
// their own.

#include "model/pictures/person_photos.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/sim_a_game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

// Draws as a face render does (expression, pose, background) and writes
// nothing.
KELM_STRING drawing_photo(PERSON*, const FOLDER*, const char*, bool, bool)
{
    for (int i = 0; i < 25; ++i)
        rand_in_range(1, 100);
    return KELM_STRING("");
}

KELM_STRING drawing_card(PERSON* person, const CARD_PHOTO_REQUEST&)
{
    return drawing_photo(person, nullptr, nullptr, false, false);
}

struct RESULT {
    uint8_t runs[2], hits[2], innings;
    bool operator==(const RESULT& o) const
    {
        return runs[0] == o.runs[0] && runs[1] == o.runs[1] && hits[0] == o.hits[0] && hits[1] == o.hits[1] &&
               innings == o.innings;
    }
};

// A week of games between two generated clubs from one seed; with
// pictures, each club's players are pictured before every game.
std::vector<RESULT> play_week(bool with_pictures)
{
    duva_srand(41);
    DATABASE* database = make_current_test_database("PicturesApart.lg");
    add_two_generated_teams(database, 1);
    FOLDER folder;
    std::vector<RESULT> results;
    for (int16_t day = 10; day < 17; ++day) {
        if (with_pictures)
            for (int32_t team_id : {1, 2}) {
                TEAM* team = database->get_team(team_id);
                for (int32_t i = 0; team && i < team->player_list.count; ++i) {
                    auto* player = static_cast<PLAYER*>(team->player_list.get(i));
                    make_photo(player, &folder, "portrait.png", false, false);
                    make_card_photo(player, CARD_PHOTO_REQUEST{.folder = &folder, .file_name = "card.png"});
                }
            }
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = day % 2 ? 1 : 2;
        game->away_team = day % 2 ? 2 : 1;
        game->day = day;
        game->month = 6;
        game->year = 2015;
        database->world->add_scheduled_game(game);
        database->world->current_date.set_date(6, 2015, day);
        sim_a_game(game);
        EXPECT_EQ(game->played, 1);
        results.push_back(RESULT{{game->runs[0], game->runs[1]}, {game->hits[0], game->hits[1]}, game->innings});
    }
    delete database;
    current_database = nullptr;
    return results;
}

TEST(PicturesDrawApart, AWeekPlaysAlikeWithAndWithoutPicturesDrawn)
{
    FACE_GENERATOR_HOOKS hooks;
    hooks.make_photo = &drawing_photo;
    hooks.make_card_photo = &drawing_card;
    const std::vector<RESULT> plain = play_week(false);
    set_face_generator_hooks(hooks);
    const std::vector<RESULT> pictured = play_week(true);
    set_face_generator_hooks({});
    ASSERT_EQ(plain.size(), 7u);
    EXPECT_TRUE(plain == pictured);
    duva_srand(1);
}

}  // namespace
