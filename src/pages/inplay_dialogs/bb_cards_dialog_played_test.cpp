// The baseball cards dialog over a league made through the new-game road
// and played for a few weeks: a card made from the installed template for
// one of the user's hitters carries his name, position, club and season
// line, and the dialog looks as its golden picture.

#include <gtest/gtest.h>

#include <filesystem>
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
    void TearDown() override
    {
        wm_close_dialogs();
        frames(2);
        set_face_generator_hooks({});
        SKINNED_BENCH::TearDown();
    }
    static int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t) { return WM_RESULT_REMOVE_POPUP; }
};

TEST_F(BbCardsDialogPlayed, AHittersCardShowsHisSeason)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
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

    const HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    const TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    PLAYER* hitter = nullptr;
    for (int32_t i = 0; i < played->players.count && !hitter; ++i)
        if (auto* p = static_cast<PLAYER*>(played->players.get(i));
            p && p->team_id == club->team_id && p->position == 6)
            hitter = p;
    ASSERT_NE(hitter, nullptr) << "every club has a shortstop";
    const int32_t year = played->world->current_date.year;
    const std::string made = make_requested_bb_card(BB_CARD_PLAYER, hitter->id, false, "all star", "default", year);
    ASSERT_FALSE(made.empty());

    ASSERT_TRUE(open_bb_cards_dialog(nullptr, BB_CARD_PLAYER, hitter->id, 245, 246, &opener));
    auto* dialog = dynamic_cast<BB_CARDS_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
    frames(3);
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(std::string(dialog->lines[0]->get_text()), hitter->get_full_name(false).c_str());
    EXPECT_EQ(std::string(dialog->lines[1]->get_text()), std::to_string(year));
    EXPECT_EQ(std::string(dialog->lines[2]->get_text()), "All Star");
    EXPECT_TRUE(dialog->picture->shown);
    EXPECT_TRUE(dialog_test::snapshot("bb_cards_dialog", dialog_test::rect_of(dialog)));
}

}  // namespace
