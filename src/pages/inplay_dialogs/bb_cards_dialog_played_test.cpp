// The baseball cards dialog over a league made through the new-game road
// and played for a few weeks: a card made from the installed template for
// one of the user's hitters carries his name, position, club and season
// line; a player without cards is told how to make one, and New offers the
// installed templates. Each looks as its golden picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/pictures/baseball_card_list.h"
#include "model/pictures/baseball_cards.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/bb_cards_dialog.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace fs = std::filesystem;

namespace {

// A drawn portrait for the card (the bench has no face generator): a face
// over a shirt.
KELM_STRING drawn_portrait(PERSON*, const CARD_PHOTO_REQUEST& request)
{
    IMAGE face(request.width, request.height);
    face.drawable = 1;
    face.reset_clip();
    face.clear(0xFFD8E4F0, true);
    for (int32_t y = 0; y < request.height; ++y)
        for (int32_t x = 0; x < request.width; ++x) {
            const int32_t dx = x - request.width / 2, dy = y - request.height / 3;
            if (dx * dx + dy * dy < (request.width / 4) * (request.width / 4))
                face.set_pixel(int16_t(x), int16_t(y), 0xFFE0B090);
            else if (y > request.height * 3 / 5)
                face.set_pixel(int16_t(x), int16_t(y), 0xFF8C1D2C);
        }
    std::string name = request.file_name;
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0)
        name += ".png";
    return save_png_image_file(&face, request.folder, name.c_str()) ? KELM_STRING(name.c_str()) : KELM_STRING("");
}

class BbCardsDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        kit = page_test_league();
        ASSERT_TRUE(kit);
        played = current_database;
        ASSERT_NE(played, nullptr);
        ASSERT_NE(played->bb_cards_folder, nullptr);
        FOLDER custom;
        ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        fs::copy(fs::path(installed_data_path()) / "bb_cards", fs::path(custom.path) / "bb_cards",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_card_photo = &drawn_portrait;
        set_face_generator_hooks(hooks);
    }
    void TearDown() override
    {
        wm_close_dialogs();
        frames(2);
        set_face_generator_hooks({});
        kit.reset();
        SKINNED_BENCH::TearDown();
    }
    static int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t) { return WM_RESULT_REMOVE_POPUP; }
    // The club's first player of the position.
    PLAYER* player_of(const TEAM& club, int32_t position) const
    {
        for (int32_t i = 0; i < played->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(played->players.get(i));
                p && p->team_id == club.team_id && p->position == position)
                return p;
        return nullptr;
    }
    const TEAM* users_club() const
    {
        const HUMAN_MANAGER* user = played->active_human_manager;
        return user ? played->get_team(user->team_id > 0 ? user->team_id : 1) : nullptr;
    }
    BB_CARDS_DIALOG* open_for(const PLAYER& player)
    {
        if (!open_bb_cards_dialog(nullptr, BB_CARD_PLAYER, player.id, 245, 246, &opener))
            return nullptr;
        auto* dialog = dynamic_cast<BB_CARDS_DIALOG*>(wm_state.popups.last());
        frames(3);
        return dialog;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* played = nullptr;
};

TEST_F(BbCardsDialogPlayed, AHittersCardShowsHisSeason)
{
    const TEAM* club = users_club();
    ASSERT_NE(club, nullptr);
    PLAYER* hitter = player_of(*club, 6);
    ASSERT_NE(hitter, nullptr) << "every club has a shortstop";
    const int32_t year = played->world->current_date.year;
    const std::string made = make_requested_bb_card(BB_CARD_PLAYER, hitter->id, false, "all star", "default", year);
    ASSERT_FALSE(made.empty());

    BB_CARDS_DIALOG* dialog = open_for(*hitter);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(std::string(dialog->lines[0]->get_text()), hitter->get_full_name(false).c_str());
    EXPECT_EQ(std::string(dialog->lines[1]->get_text()), std::to_string(year));
    EXPECT_EQ(std::string(dialog->lines[2]->get_text()), "All Star");
    EXPECT_TRUE(dialog->picture->shown);
    EXPECT_TRUE(dialog_test::snapshot("bb_cards_dialog", dialog_test::rect_of(dialog)));
}

// A catcher of the club has no card yet: the dialog says how to make one,
// and New offers the installed templates, "default" chosen.
TEST_F(BbCardsDialogPlayed, APlayerWithoutCardsAndTheNewCardsChoices)
{
    const TEAM* club = users_club();
    ASSERT_NE(club, nullptr);
    const PLAYER* catcher = player_of(*club, 2);
    ASSERT_NE(catcher, nullptr) << "every club has a catcher";
    BB_CARDS_DIALOG* dialog = open_for(*catcher);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->cards.empty());
    EXPECT_EQ(std::string(dialog->lines[0]->get_text()), "No baseball card found");
    EXPECT_TRUE(dialog_test::snapshot("bb_cards_dialog_empty", dialog_test::rect_of(dialog)));
    dialog->handle(BB_CARDS_NEW);
    frames(3);
    CREATE_BB_CARD_DIALOG* creation = dialog->creation;
    ASSERT_NE(creation, nullptr);
    ASSERT_GE(creation->templates.size(), 2u);
    EXPECT_EQ(creation->get_selected_template(), "default");
    EXPECT_TRUE(dialog_test::snapshot("create_bb_card_dialog", dialog_test::rect_of(creation)));
}

}  // namespace
