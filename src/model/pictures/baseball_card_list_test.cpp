/*
 * Checks how one person's card files are listed, deleted and imported, and how the templates of a
 * folder are listed, all on real files in a scratch folder. The fixture makes a current game whose
 * card folder is the scratch folder's "cards" and gives it one player, Joe Smith. Each test puts
 * small files in place, calls the functions and then looks at the results, the disk and the
 * person's count. That count lives outside the database, so the fixture drops it along with the
 * game.
 */
#include "model/pictures/baseball_card_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/player.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class BaseballCardList : public ::testing::Test {
protected:
    void SetUp() override
    {
        earlier = current_database;
        database = make_current_test_database("card_list");
        root = make_scratch_test_folder("card_list");
        for (const char* sub : {"cards", "mine", "templates"})
            fs::create_directories(root / sub);
        ASSERT_TRUE(cards.set_path_if_exists((root / "cards").c_str()));
        ASSERT_TRUE(mine.set_path_if_exists((root / "mine").c_str()));
        database->bb_cards_folder = &cards;
        joe = new PLAYER;
        database->add_player(joe);
        joe->set_first_name(database, "Joe");
        joe->set_last_name(database, "Smith");
    }
    void TearDown() override
    {
        // The folder is a member of this fixture lent to the game, so the game lets go of it
        // before it is deleted.
        database->bb_cards_folder = nullptr;
        forget_baseball_cards(database);
        delete database;
        current_database = earlier;
        // With an error code remove_all reports a failure instead of throwing, so a leftover file
        // cannot fail a test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // The content is no picture, as these tests go by the file names. The temporary stream closes
    // at the end of the statement, so the file is complete on return.
    void touch(const char* sub, const char* name) { std::ofstream(root / sub / name) << "card"; }
    // Folds name, year and title into one text, such as "joe_smith_2020.png 2020 []", so one
    // comparison checks the fields and the order together.
    std::vector<std::string> listed(int32_t year_limit) const
    {
        std::vector<std::string> names;
        for (const BB_CARD& card : list_person_bb_cards(&cards, *joe, BB_CARD_PLAYER, joe->id, year_limit))
            names.push_back(card.file_name + " " + std::to_string(card.year) + " [" + card.title + "]");
        return names;
    }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    fs::path root;
    FOLDER cards, mine;
    PLAYER* joe = nullptr;
};

TEST_F(BaseballCardList, ThePersonsCardsUpToTheYearLimitWithTheirTitles)
{
    for (const char* name : {"joe_smith_2020.png", "joe_smith_2021_all_star.png", "joe_smith_2026.png",
                             "joe_smith_x2020.png", "joe_smith_0.png", "joe_smithson_2020.png", "Joe_Smith_2020.png",
                             "joe_smith_2019__mvp__season_.png"})
        touch("cards", name);
    // A folder with a perfect card name shows that the name alone does not make a card.
    fs::create_directories(root / "cards" / "joe_smith_2018.png");
    EXPECT_EQ(listed(2025), (std::vector<std::string>{
                                "joe_smith_2019__mvp__season_.png 2019 [Mvp  Season]",
                                "joe_smith_2020.png 2020 []",
                                "joe_smith_2021_all_star.png 2021 [All Star]",
                            }))
        << "above the limit, a letter for the year, year 0, another stem, other capitals and folders are left";
    EXPECT_EQ(listed(-1).size(), 4u) << "no limit";
    EXPECT_EQ(bb_card_title(""), "");
    EXPECT_EQ(bb_card_title("_x.png"), "X");
}

TEST_F(BaseballCardList, DeletingACardTakesItOffTheCountAndAMissingOneChangesNothing)
{
    touch("cards", "joe_smith_2020.png");
    // The count says 2 while one file exists, so the 1 below shows that deleting subtracts one and
    // does not recount.
    set_baseball_card_count(*joe, 2);
    EXPECT_EQ(delete_bb_card(database, *joe, "joe_smith_2020.png"), BB_CARD_DONE);
    EXPECT_FALSE(fs::exists(root / "cards" / "joe_smith_2020.png"));
    EXPECT_EQ(count_baseball_cards(*joe), 1);
    EXPECT_EQ(delete_bb_card(database, *joe, "joe_smith_2020.png"), BB_CARD_MISSING);
    EXPECT_EQ(count_baseball_cards(*joe), 1);
    touch("mine", "kept.png");
    // The file does exist at that relative path, so it is the form of the name that is refused.
    EXPECT_EQ(delete_bb_card(database, *joe, "../mine/kept.png"), BB_CARD_BAD_NAME);
    EXPECT_TRUE(fs::exists(root / "mine" / "kept.png"));
}

TEST_F(BaseballCardList, AnImportedPictureIsCopiedInUnlessItIsThereAlready)
{
    touch("mine", "holiday.png");
    EXPECT_EQ(import_bb_card(database, &mine, "holiday.png"), BB_CARD_DONE);
    EXPECT_TRUE(fs::exists(root / "cards" / "holiday.png"));
    EXPECT_EQ(import_bb_card(database, &cards, "holiday.png"), BB_CARD_DONE) << "its own folder: nothing to copy";
    EXPECT_EQ(import_bb_card(database, &mine, "gone.png"), BB_CARD_MISSING);
    EXPECT_EQ(import_bb_card(database, &mine, "../mine/holiday.png"), BB_CARD_BAD_NAME);
    database->bb_cards_folder = nullptr;
    EXPECT_EQ(import_bb_card(database, &mine, "holiday.png"), BB_CARD_NO_GAME);
}

TEST_F(BaseballCardList, TemplatesAreTheXmlFilesSortedWithDefaultChosenElseTheFirst)
{
    FOLDER templates;
    ASSERT_TRUE(templates.set_path_if_exists((root / "templates").c_str()));
    for (const char* name : {"vintage.xml", "default.xml", "all_star.xml", "upper.XML", "notes.txt"})
        touch("templates", name);
    std::string chosen;
    EXPECT_EQ(list_bb_card_templates(&templates, &chosen),
              (std::vector<std::string>{"all_star", "default", "vintage"}));
    EXPECT_EQ(chosen, "default");
    fs::remove(root / "templates" / "default.xml");
    EXPECT_EQ(list_bb_card_templates(&templates, &chosen), (std::vector<std::string>{"all_star", "vintage"}));
    EXPECT_EQ(chosen, "all_star");
    // The variable still holds "all_star" here, so the check below shows that a null folder resets
    // the choice too.
    EXPECT_TRUE(list_bb_card_templates(nullptr, &chosen).empty());
    EXPECT_EQ(chosen, "");
}

}  // namespace
