// A club's colours, logos and uniforms over a league made through the
// new-game road and played for a few weeks: the club's own colours and
// logo, and with the face generator its cap, jersey and the preview in
// them, each looked at as its golden picture.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/pictures/uniform_textures.h"
#include "model/newgame/random_logos.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "pages/setup_dialogs/team_color_dialog.h"
#include "pages/testing/page_test_league.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/message_box.h"
#include "ui/app/app_helpers.h"
#include "ui/app/basic_game_data.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

std::string hex_code(uint32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", colour & 0xFFFFFFu);
    return text;
}

// A drawn portrait in the club's jersey colour, as the face generator
// hands one over: a head over a shirt.
KELM_STRING drawn_photo(PERSON* person, const FOLDER* folder, const char* name, bool, bool away)
{
    const TEAM* team = current_database ? current_database->get_team(person->team_id) : nullptr;
    IMAGE photo(90, 135);
    photo.drawable = 1;
    photo.reset_clip();
    photo.clear(0xFFD8E4F0, true);
    const uint32_t shirt = team ? (away ? team->jersey_away_color_id : team->jersey_main_color_id) : 0xFF808080;
    for (int32_t y = 0; y < 135; ++y)
        for (int32_t x = 0; x < 90; ++x) {
            const int32_t dx = x - 45, dy = y - 45;
            if (dx * dx + dy * dy < 22 * 22)
                photo.set_pixel(x, y, 0xFFE0B090);
            else if (y > 80 && x > 10 && x < 80)
                photo.set_pixel(x, y, shirt);
        }
    const std::string file = std::string(name) + ".png";
    return save_png_image_file(&photo, folder, file.c_str()) ? KELM_STRING(file.c_str()) : KELM_STRING("");
}

class TeamColorPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
        kit = page_test_league();
        ASSERT_TRUE(kit);
        database = kit->database;
        team = database->get_team(1);
        ASSERT_NE(team, nullptr);
        register_logo_font_lookup();
        earlier_temp = gs_temp_player;
        gs_temp_player = new PLAYER;
        duva_srand(1);
    }
    void TearDown() override
    {
        wm_close_dialogs();
        frames(2);
        team_color_dialog = nullptr;
        set_face_generator_hooks({});
        myfacegen = nullptr;
        generator.reset();
        clear_ballcap_list();
        clear_jersey_list();
        delete gs_temp_player;
        gs_temp_player = earlier_temp;
        set_logo_font_lookup(nullptr);
        kit.reset();
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    TEAM_COLOR_DIALOG* open()
    {
        team_color_dialog = new TEAM_COLOR_DIALOG(7, nullptr, team->team_id, 8, &opener);
        wm_add_popup(team_color_dialog, wm_areas[WM_AREA_CONTENT], false);
        team_color_dialog->show(true);
        frames(4);
        wm_test::WM_TEST_BENCH::move_mouse(0, 0);
        frames(2);
        return team_color_dialog;
    }
    static int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t) { return WM_RESULT_NONE; }
    // The face generator with the installed cap and jersey templates, as a
    // running game has it.
    void faces_on()
    {
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_photo = &drawn_photo;
        set_face_generator_hooks(hooks);
        // The templates in the user's folder, where the installed data puts
        // them.
        FOLDER custom_folder;
        ASSERT_TRUE(custom_folder.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        const fs::path custom = custom_folder.path;
        for (const char* sub : {"ballcaps", "jerseys"}) {
            std::error_code error;
            fs::copy(built_face_kit() / sub, custom / sub,
                     fs::copy_options::recursive | fs::copy_options::skip_existing, error);
            ASSERT_FALSE(error) << sub << ": " << error.message();
        }
        fs::create_directories(custom / "facegen" / "3d");
        generator = std::make_unique<MYFACEGEN>();
        myfacegen = generator.get();
        FOLDER caps, jerseys;
        ASSERT_TRUE(caps.set_path_if_exists((custom / "ballcaps").c_str()));
        ASSERT_TRUE(jerseys.set_path_if_exists((custom / "jerseys").c_str()));
        load_ballcaps_from(&caps);
        load_jerseys_from(&jerseys);
        ASSERT_GE(ballcap_list.count, 2);
        ASSERT_GE(jersey_list.count, 2);
        for (bool away : {false, true}) {
            team->set_cap_template(1, away);
            team->set_jersey_template(1, away);
        }
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* database = nullptr;
    TEAM* team = nullptr;
    PLAYER* earlier_temp = nullptr;
    std::unique_ptr<MYFACEGEN> generator;
};

// Without the face generator: the club named in the title, its two
// colours in the code fields and its logo.
TEST_F(TeamColorPlayed, TheClubsColoursAndLogo)
{
    TEAM_COLOR_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->get_title()),
              std::string("Team Colors, Logos and Uniforms - ") + team->get_team_name(true));
    EXPECT_EQ(std::string(dialog->rows.code_edits[0]->get_text()), hex_code(team->background_color_id));
    EXPECT_EQ(std::string(dialog->rows.code_edits[1]->get_text()), hex_code(team->text_color_id));
    ASSERT_NE(dialog->pictures[SLOT_TEAM_LOGO], nullptr);
    EXPECT_GT(dialog->pictures[SLOT_TEAM_LOGO]->picture.width, 0) << "the club's logo";
    EXPECT_TRUE(dialog_test::snapshot("team_color_dialog", dialog_test::rect_of(dialog)));
}

// With the face generator: every colour row is open, the uniform's rows
// hold the club's own uniform colours, and the preview shows the club's
// scratch player.
TEST_F(TeamColorPlayed, WithFacesTheClubsUniform)
{
    faces_on();
    TEAM_COLOR_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->rows.code_edits[6]->editable);
    EXPECT_EQ(std::string(dialog->rows.code_edits[2]->get_text()), hex_code(team->ballcaps_main_color_id));
    EXPECT_EQ(std::string(dialog->rows.code_edits[4]->get_text()), hex_code(team->jersey_main_color_id));
    ASSERT_NE(dialog->pictures[SLOT_PREVIEW], nullptr);
    EXPECT_GT(dialog->pictures[SLOT_PREVIEW]->picture.width, 0);
    EXPECT_EQ(gs_temp_player->team_id, team->team_id);
    EXPECT_TRUE(dialog_test::snapshot("team_color_dialog_faces", dialog_test::rect_of(dialog)));
}

}  // namespace
