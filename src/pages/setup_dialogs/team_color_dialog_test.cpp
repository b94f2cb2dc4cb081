#include "pages/setup_dialogs/team_color_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/pictures/uniform_textures.h"
#include "model/newgame/random_logos.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"
#include "ui/app/app_settings.h"
#include "ui/app/basic_game_data.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/wm/check_box.h"
#include "ui/framework/file_chooser.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

int logo_font(const char* name)
{
    const WM_LYT_FONT_INFO* font = wm_skin.find_font(name);
    return font && font->font_slot != 255 ? font->font_slot : -1;
}

std::string last_box_text;
int answer_ok(const char*, const char* text)
{
    last_box_text = text ? text : "";
    return MESSAGE_BOX_ANSWER_OK;
}

// A drawn portrait in the team's jersey colour: a head over a shirt.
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

// A game of one club with its picture folders, its logo painted by the
// logo maker, and a folder of the user's own pictures.
class TeamColorDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The logo and the uniform's colours are drawn at random: each test
        // draws from the start a fresh run has, whatever ran before it.
        duva_srand(1);
        earlier = current_database;
        database = new DATABASE("Colours.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2015, 1);
        database->away_uniforms_enabled = 0;
        for (const char* sub : {"team_logos", "ballcaps", "jerseys", "person_pictures", "profile_pictures", "images",
                                "mine"})
            fs::create_directories(root / "league" / sub);
        database->team_logos_folder = folder("team_logos");
        database->ballcaps_folder = folder("ballcaps");
        database->jerseys_folder = folder("jerseys");
        database->person_pictures_folder = folder("person_pictures");
        database->profile_pictures_folder = folder("profile_pictures");
        database->images_folder = folder("images");
        ASSERT_TRUE(mine.set_path_if_exists((root / "league" / "mine").c_str()));
        current_database = database;
        team = new TEAM("Ashford", "ASH", "Owls");
        database->add_team(team);
        team->background_color_id = 0xFF1A3D6B;
        team->text_color_id = 0xFFF2C230;
        team->third_color_id = 0xFFFFFFFF;
        set_logo_font_lookup(&logo_font);
        ASSERT_TRUE(create_random_team_logo(database, team));
        earlier_temp = gs_temp_player;
        gs_temp_player = new PLAYER;
        set_message_box_answer_provider(&answer_ok);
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
        set_message_box_answer_provider(nullptr);
        set_logo_font_lookup(nullptr);
        delete gs_temp_player;
        gs_temp_player = earlier_temp;
        current_database = earlier;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    FOLDER* folder(const char* sub)
    {
        auto* made = new FOLDER;
        EXPECT_TRUE(made->set_path_if_exists((root / "league" / sub).c_str()));
        return made;
    }
    TEAM_COLOR_DIALOG* open()
    {
        team_color_dialog = new TEAM_COLOR_DIALOG(7, nullptr, team->team_id, 8, &opener);
        wm_add_popup(team_color_dialog, wm_areas[WM_AREA_CONTENT], false);
        team_color_dialog->show(true);
        frames(4);
        return team_color_dialog;
    }
    static int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t code)
    {
        last_opener_code = code;
        return WM_RESULT_NONE;
    }
    void face_generator_on()
    {
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_photo = &drawn_photo;
        set_face_generator_hooks(hooks);
    }
    // The face generator's object with the installed cap and jersey
    // templates, as a running game has it: the dialog's cap and jersey are
    // its textures.
    void uniform_templates_on()
    {
        for (const char* sub : {"ballcaps", "jerseys"}) {
            std::error_code error;
            fs::copy(built_face_kit() / sub, root / "custom" / sub, fs::copy_options::recursive, error);
            ASSERT_FALSE(error) << sub << ": " << error.message();
        }
        fs::create_directories(root / "custom" / "facegen" / "3d");
        generator = std::make_unique<MYFACEGEN>();
        ASSERT_FALSE(generator->delete_myfacegen_object);
        myfacegen = generator.get();
        FOLDER caps, jerseys;
        ASSERT_TRUE(caps.set_path_if_exists((root / "custom" / "ballcaps").c_str()));
        ASSERT_TRUE(jerseys.set_path_if_exists((root / "custom" / "jerseys").c_str()));
        load_ballcaps_from(&caps);
        load_jerseys_from(&jerseys);
        ASSERT_GE(ballcap_list.count, 2);
        ASSERT_GE(jersey_list.count, 2);
        team->ballcaps_main_color_id = 0xFFB22222;
        team->ballcaps_visor_color_id = 0xFF1A3D6B;
        team->jersey_main_color_id = 0xFFF4F1E8;
        team->jersey_secondary_color_id = 0xFF1A3D6B;
        team->jersey_pin_stripes_color_id = 0xFF1A3D6B;
        team->jersey_away_color_id = 0xFF9A9A9A;
        for (bool away : {false, true}) {
            team->set_cap_template(1, away);
            team->set_jersey_template(1, away);
        }
    }
    // The colour of the shown picture of a slot at a point of its texture.
    uint32_t shown_colour(const TEAM_COLOR_DIALOG* dialog, int32_t slot, int32_t x, int32_t y) const
    {
        const IMAGE& picture = dialog->pictures[slot]->picture;
        return picture.has_pixels() ? picture.get_pixel(x * picture.width / 512, y * picture.height / 512) : 0;
    }
    // The installed templates shade their cloth a little: a colour is the
    // team's when each channel is within 16 of it.
    static ::testing::AssertionResult dyed(uint32_t shown, uint32_t colour)
    {
        for (int shift : {0, 8, 16, 24})
            if (std::abs(int((shown >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > 16)
            {
                char text[64];
                std::snprintf(text, sizeof text, "%08X is not %08X", shown, colour);
                return ::testing::AssertionFailure() << text;
            }
        return ::testing::AssertionSuccess();
    }
    // Types the text into the field and presses Return.
    void enter(WM_TEXT_EDIT* field, const char* text)
    {
        type_into(field, text);
        key(SDLK_RETURN);
    }
    std::string text_of(WM_TEXT_EDIT* field) const { return field ? field->get_text() : "(none)"; }
    MESSAGE_BOX* top_box() const { return dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last()); }

    static inline int32_t last_opener_code = 0;
    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    TEAM* team = nullptr;
    PLAYER* earlier_temp = nullptr;
    FOLDER mine;
    std::unique_ptr<MYFACEGEN> generator;
};

// Without the face generator only the team and text colours are open; the
// other rows' Select says why.
TEST_F(TeamColorDialog, WithoutFacesOnlyTheTeamColoursAreOpen)
{
    TEAM_COLOR_DIALOG* dialog = open();
    EXPECT_EQ(dialog->width, 1000);
    EXPECT_EQ(dialog->height, 760);
    EXPECT_EQ(std::string(dialog->get_title()), "Team Colors, Logos and Uniforms - Ashford Owls");
    EXPECT_EQ(text_of(dialog->rows.code_edits[0]), "1A3D6B");
    EXPECT_EQ(text_of(dialog->rows.green_edits[1]), "194");
    EXPECT_TRUE(dialog->rows.code_edits[1]->editable);
    EXPECT_FALSE(dialog->rows.code_edits[4]->editable);
    ASSERT_NE(dialog->pictures[SLOT_TEAM_LOGO], nullptr);
    EXPECT_EQ(dialog->pictures[SLOT_TEAM_LOGO]->picture.width, 150) << "the painted logo";

    EXPECT_EQ(dialog->handle(nullptr, COLOUR_ROW_SELECT_OFFSET + 4), WM_RESULT_NONE);
    frames(2);
    MESSAGE_BOX* box = top_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->get_title()), "Function not available");
    press_dialog_button(box, "OK");
    EXPECT_EQ(top_box(), nullptr) << "its OK closes it";
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_ZOOM), WM_RESULT_NONE);
    frames(2);
    ASSERT_NE(top_box(), nullptr);
    EXPECT_EQ(std::string(top_box()->get_title()), "Function not available") << "a face-only button";
}

// What the fields are left holding once Return is pressed, and what the
// team then has.
TEST_F(TeamColorDialog, TypedCodesAndComponentsAreFilteredClampedAndInTheTeamAtOnce)
{
    TEAM_COLOR_DIALOG* dialog = open();
    COLOUR_ROWS& rows = dialog->rows;
    enter(rows.code_edits[0], "g0g0g0");
    EXPECT_EQ(text_of(rows.code_edits[0]), "F0F0F0");
    EXPECT_EQ(team->background_color_id, 0xFFF0F0F0u) << "applied at once";
    EXPECT_TRUE(dialog->changed);
    const struct {
        const char* typed;
        const char* left;
        uint32_t red;
    } components[] = {{"300", "255", 0xFF}, {"-5", "0", 0x00}, {"", "0", 0x00}, {"77", "77", 77}};
    for (const auto& c : components) {
        enter(rows.red_edits[1], c.typed);
        EXPECT_EQ(text_of(rows.red_edits[1]), c.left) << c.typed;
        EXPECT_EQ((team->text_color_id >> 16) & 0xFF, c.red) << c.typed;
    }
    // Blue rewrites the row's red, green and code, never itself.
    rows.red_edits[1]->set_text("9");
    rows.green_edits[1]->set_text("9");
    enter(rows.blue_edits[1], "999");
    EXPECT_EQ(text_of(rows.blue_edits[1]), "255");
    EXPECT_EQ(text_of(rows.red_edits[1]), "77");
    EXPECT_EQ(text_of(rows.green_edits[1]), "194");
    EXPECT_EQ(text_of(rows.code_edits[1]), "4DC2FF");
    EXPECT_EQ(team->text_color_id, 0xFF4DC2FFu);

    // A code of fewer than six digits changes nothing; the confirm step
    // takes what the code fields hold.
    enter(rows.code_edits[0], "ABC");
    EXPECT_EQ(team->background_color_id, 0xFFF0F0F0u);
    rows.code_edits[0]->set_text("102030");
    EXPECT_TRUE(dialog->apply_colour_codes());
    EXPECT_EQ(team->background_color_id, 0xFF102030u);
}

// A loaded logo takes the colours of its name; any load turns the
// automatic picture update off, and a regeneration answered Yes on.
TEST_F(TeamColorDialog, ALoadedLogoColoursTheTeamAndRegeneratingTurnsTheUpdateOn)
{
    TEAM_COLOR_DIALOG* dialog = open();
    IMAGE picture(120, 90);
    picture.clear(0xFF206020, true);
    ASSERT_TRUE(save_png_image_file(&picture, &mine, "x_FF0000_FFFFFF.png"));
    dialog->pending_load = TEAM_COLOR_LOAD_LOGO;
    EXPECT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO, &mine, "x_FF0000_FFFFFF.png"));
    EXPECT_EQ(team->background_color_id, 0xFFFF0000u);
    EXPECT_EQ(team->text_color_id, 0xFFFFFFFFu);
    EXPECT_EQ(text_of(dialog->rows.code_edits[0]), "FF0000");
    EXPECT_EQ(text_of(dialog->rows.code_edits[1]), "FFFFFF");
    EXPECT_EQ(dialog->pictures[SLOT_TEAM_LOGO]->picture.get_pixel(75, 75), 0xFF206020u) << "the loaded picture";
    ASSERT_TRUE(save_png_image_file(&picture, &mine, "plain.png"));
    EXPECT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO, &mine, "plain.png"));
    EXPECT_EQ(team->background_color_id, 0xFFFF0000u) << "no colour parts: kept";
    // A file that is no picture is reported, and the logo stays.
    std::ofstream(root / "league" / "mine" / "broken.png") << "no picture";
    last_box_text.clear();
    EXPECT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO, &mine, "broken.png"));
    EXPECT_NE(last_box_text.find("could not be read or saved"), std::string::npos) << last_box_text;
    EXPECT_STREQ(team->logo_file.c_str(), "ashford_owls.png");

    dialog->set_auto_update_pictures(false);
    EXPECT_EQ(team->update_pictures, 0);
    EXPECT_FALSE(dialog->auto_update_box->is_checked());
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_REGENERATE_LOGO), WM_RESULT_NONE);
    frames(2);
    MESSAGE_BOX* question = top_box();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->get_title()), "Question");
    press_dialog_button(question, "Yes");
    EXPECT_EQ(team->update_pictures, 1);
    EXPECT_TRUE(dialog->auto_update_box->is_checked());
    EXPECT_NE(dialog->pictures[SLOT_TEAM_LOGO]->picture.get_pixel(75, 75), 0xFF206020u) << "a new logo painted";
}

// With the face generator every row and the uniform pictures are there:
// the preview shows the club's scratch player in its jersey.
TEST_F(TeamColorDialog, WithFacesTheUniformAndThePreviewAreShown)
{
    face_generator_on();
    uniform_templates_on();
    TEAM_COLOR_DIALOG* dialog = open();
    EXPECT_TRUE(dialog->rows.code_edits[6]->editable);
    ASSERT_NE(dialog->pictures[SLOT_PREVIEW], nullptr);
    EXPECT_EQ(dialog->pictures[SLOT_PREVIEW]->picture.width, 100);
    EXPECT_EQ(dialog->pictures[SLOT_PREVIEW]->picture.height, 150);
    EXPECT_EQ(gs_temp_player->team_id, team->team_id);
    EXPECT_EQ(gs_temp_player->personality_work_ethic, 100);
    EXPECT_NE(dialog->find_button(TEAM_COLOR_UPDATE_PICTURES_NOW), nullptr);
    // The cap and the jersey are the installed templates dyed in the team's
    // colours, and the league's files of the side from now on.
    EXPECT_TRUE(dyed(shown_colour(dialog, SLOT_CAP, 50, 200), 0xFFB22222u)) << "the cap's crown";
    EXPECT_TRUE(dyed(shown_colour(dialog, SLOT_JERSEY, 100, 100), 0xFFF4F1E8u)) << "the jersey's body";
    EXPECT_TRUE(fs::exists(root / "league" / "ballcaps" / "caps_ashford_owls.png"));
    EXPECT_TRUE(fs::exists(root / "league" / "jerseys" / "jerseys_ashford_owls.png"));

    // Four steps of the zoom come back to where they started; app.cfg is
    // not written.
    const int32_t zoom = gs_facegen_zoom;
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_ZOOM), WM_RESULT_NONE);
        frames(1);
        ASSERT_NE(top_box(), nullptr);
        press_dialog_button(top_box(), "OK");
    }
    EXPECT_EQ(gs_facegen_zoom, zoom);
}

// A style chosen in a list dyes its own template; Regenerate takes the
// colours typed since; "(Uses custom cap)" keeps a loaded cap as it is.
TEST_F(TeamColorDialog, StylesAndRegenerateDyeTheTemplatesAndACustomCapIsKept)
{
    face_generator_on();
    uniform_templates_on();
    TEAM_COLOR_DIALOG* dialog = open();
    ASSERT_NE(dialog->jersey_styles, nullptr);
    ASSERT_NE(dialog->cap_styles, nullptr);
    EXPECT_EQ(dialog->jersey_styles->selected_value, 1);
    auto stored = [&](const char* sub, const char* name, int32_t x, int32_t y) {
        IMAGE picture;
        FOLDER folder;
        return folder.set_path_if_exists((root / "league" / sub).c_str()) &&
                       load_image(&picture, &folder, name, -1, -1) && picture.has_pixels()
                   ? picture.get_pixel(x, y)
                   : 0u;
    };

    // Pinstripes: a stripe in the pin stripe colour every 16 pixels.
    dialog->jersey_styles->select_by_value(2, true);
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_JERSEY_STYLE), WM_RESULT_NONE);
    EXPECT_EQ(team->get_jersey_template(false), 2);
    EXPECT_TRUE(dyed(stored("jerseys", "jerseys_ashford_owls.png", 0, 100), 0xFF1A3D6Bu)) << "a stripe";
    EXPECT_TRUE(dyed(stored("jerseys", "jerseys_ashford_owls.png", 8, 100), 0xFFF4F1E8u)) << "between the stripes";
    // Two-tone: the back of the cap in the visor colour.
    dialog->cap_styles->select_by_value(2, true);
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_CAP_STYLE), WM_RESULT_NONE);
    EXPECT_EQ(team->get_cap_template(false), 2);
    EXPECT_TRUE(dyed(shown_colour(dialog, SLOT_CAP, 50, 200), 0xFF1A3D6Bu));
    EXPECT_TRUE(dyed(shown_colour(dialog, SLOT_CAP, 108, 100), 0xFFB22222u));

    // A new jersey colour shows once the jersey is made again.
    enter(dialog->rows.code_edits[TEAM_ROW_JERSEY_MAIN], "C8102E");
    EXPECT_EQ(team->jersey_main_color_id, 0xFFC8102Eu);
    // Between two pin stripes, well clear of both in the shown picture.
    EXPECT_TRUE(dyed(shown_colour(dialog, SLOT_JERSEY, 105, 100), 0xFFF4F1E8u)) << "kept until made again";
    dialog->set_auto_update_pictures(false);
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_REGENERATE_JERSEY), WM_RESULT_NONE);
    frames(2);
    ASSERT_NE(top_box(), nullptr);
    press_dialog_button(top_box(), "Yes");
    EXPECT_TRUE(dyed(shown_colour(dialog, SLOT_JERSEY, 105, 100), 0xFFC8102Eu));
    EXPECT_EQ(team->get_jersey_template(false), 2) << "in the style chosen";
    EXPECT_EQ(team->update_pictures, 1);

    // The team's own cap: choosing it again keeps its file, nothing is dyed.
    IMAGE own(64, 64);
    own.clear(0xFF8040C0, true);
    ASSERT_TRUE(save_png_image_file(&own, &mine, "my_cap.png"));
    EXPECT_TRUE(dialog->load_picture_file(TEAM_COLOR_LOAD_CAP, &mine, "my_cap.png"));
    EXPECT_EQ(dialog->cap_styles->selected_value, -1);
    dialog->cap_styles->select_by_value(-1, true);
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_CAP_STYLE), WM_RESULT_NONE);
    EXPECT_EQ(team->get_cap_template(false), -1);
    EXPECT_EQ(stored("ballcaps", "caps_ashford_owls.png", 30, 30), 0xFF8040C0u) << "the loaded cap, not deleted";
    EXPECT_EQ(dialog->pictures[SLOT_CAP]->picture.get_pixel(30, 30), 0xFF8040C0u);
}

// A jersey that cannot be written into the league's folder is told, and
// shown all the same.
TEST_F(TeamColorDialog, AJerseyThatCannotBeSavedIsTold)
{
    face_generator_on();
    uniform_templates_on();
    fs::create_directories(root / "league" / "jerseys" / "jerseys_ashford_owls.png");
    last_box_text.clear();
    TEAM_COLOR_DIALOG* dialog = open();
    EXPECT_NE(last_box_text.find("could not be saved in the league's jerseys folder"), std::string::npos)
        << last_box_text;
    EXPECT_TRUE(dialog->pictures[SLOT_JERSEY]->shown);
    EXPECT_TRUE(dyed(shown_colour(dialog, SLOT_JERSEY, 100, 100), 0xFFF4F1E8u));
}

// The cap logo of its own stays when the team logo is found again; the
// picture update keeps the change mark when Escape stopped it.
TEST_F(TeamColorDialog, FindKeepsAnOwnCapLogoAndAStoppedUpdateKeepsTheChange)
{
    face_generator_on();
    IMAGE cap(60, 60);
    cap.clear(0xFF00AA00, true);
    ASSERT_TRUE(save_png_image_file(&cap, database->ballcaps_folder, "caps_logo_ashford_owls.png"));
    TEAM_COLOR_DIALOG* dialog = open();
    EXPECT_GT((dialog->pictures[SLOT_CAP_LOGO]->picture.get_pixel(30, 30) >> 8) & 0xFF, 0xA0u) << "the green cap";
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_FIND_LOGO), WM_RESULT_NONE);
    EXPECT_GT((dialog->pictures[SLOT_CAP_LOGO]->picture.get_pixel(30, 30) >> 8) & 0xFF, 0xA0u) << "left as it was";
    EXPECT_TRUE(dialog->changed);

    auto* player = new PLAYER;
    database->add_player(player);
    player->team_id = team->team_id;
    player->picture_status = 2;
    player->face = new PERSON_FACE(player->id, PERSON_TYPE_PLAYER);
    FACE_GENERATOR_HOOKS hooks;
    hooks.is_active = [] { return true; };
    hooks.make_photo = [](PERSON*, const FOLDER*, const char* name, bool, bool) {
        last_key = 27;
        return KELM_STRING(name);
    };
    set_face_generator_hooks(hooks);
    EXPECT_FALSE(dialog->update_team_pictures(true));
    EXPECT_TRUE(dialog->changed) << "stopped: the confirm step still marks the pictures";
    set_face_generator_hooks({});
    face_generator_on();
    EXPECT_TRUE(dialog->update_team_pictures(false));
    EXPECT_FALSE(dialog->changed);
}

// Through the chooser: a loaded cap texture turns the update off and sets
// the side's style list to the team's own cap; switching sides renames
// the dialog and rebuilds the uniform pictures only.
TEST_F(TeamColorDialog, ALoadThroughTheChooserAndTheSwitchOfSides)
{
    face_generator_on();
    database->away_uniforms_enabled = 1;
    TEAM_COLOR_DIALOG* dialog = open();
    IMAGE texture(64, 64);
    texture.clear(0xFF8040C0, true);
    ASSERT_TRUE(save_png_image_file(&texture, &mine, "my_cap.png"));
    ASSERT_EQ(dialog->handle(nullptr, TEAM_COLOR_LOAD_CAP), WM_RESULT_NONE);
    frames(2);
    ASSERT_NE(dialog->chooser, nullptr);
    dialog->chooser->current_folder.copy_path(&mine);
    std::snprintf(dialog->chooser->file_name, sizeof dialog->chooser->file_name, "%s", "my_cap.png");
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_CHOOSER_LOAD), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(team->update_pictures, 0) << "a load turns the automatic update off";
    EXPECT_EQ(team->get_cap_template(false), -1);
    ASSERT_NE(dialog->cap_styles, nullptr);
    EXPECT_EQ(dialog->cap_styles->selected_value, -1) << "(Uses custom cap)";
    EXPECT_TRUE(fs::exists(root / "league" / "ballcaps" / "caps_ashford_owls.png"));
    EXPECT_TRUE(dialog->pictures[SLOT_CAP]->shown);
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_REFRESH_PREVIEW), WM_RESULT_NONE);
    EXPECT_EQ(std::string(team->home_cap_texture.c_str()), (root / "league" / "mine" / "my_cap.png").string())
        << "a new preview keeps where the cap came from";

    const uint32_t logo_pixel = dialog->pictures[SLOT_TEAM_LOGO]->picture.get_pixel(75, 75);
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_SWITCH_SIDE), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(std::string(dialog->get_title()), "Team Colors, Logos and Away Uniforms - Ashford Owls");
    EXPECT_EQ(std::string(dialog->cap_caption->get_text()), "Away Cap");
    EXPECT_FALSE(dialog->pictures[SLOT_CAP]->shown) << "the away side has no cap file";
    EXPECT_EQ(dialog->pictures[SLOT_TEAM_LOGO]->picture.get_pixel(75, 75), logo_pixel);
    EXPECT_TRUE(fs::exists(root / "league" / "person_pictures" / "player_away_0.png")) << "the away preview";
    EXPECT_EQ(dialog->handle(nullptr, TEAM_COLOR_SWITCH_SIDE), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(std::string(dialog->get_title()), "Team Colors, Logos and Home Uniforms - Ashford Owls");
    EXPECT_TRUE(dialog->pictures[SLOT_CAP]->shown);
}

// The registered opener (the top bar's entry) opens the team's dialog once;
// its OK takes the code fields and closes every dialog.
TEST_F(TeamColorDialog, TheRegisteredOpenerConfirmsWithItsOwnOk)
{
    const SCREEN_OPENER earlier = registered_screen_opener("TEAM_COLOR_DIALOG");
    register_team_color_dialog();
    const SCREEN_OPENER opener = registered_screen_opener("TEAM_COLOR_DIALOG");
    ASSERT_NE(opener, nullptr);
    EXPECT_FALSE(opener(team->team_id + 50, "")) << "no such team";
    ASSERT_TRUE(opener(team->team_id, ""));
    EXPECT_FALSE(opener(team->team_id, "")) << "one at a time";
    frames(3);
    TEAM_COLOR_DIALOG* dialog = team_color_dialog;
    ASSERT_NE(dialog, nullptr);
    dialog->rows.code_edits[0]->set_text("00FF00");
    press_dialog_button(dialog, "OK");
    frames(3);
    EXPECT_EQ(team->background_color_id, 0xFF00FF00u);
    EXPECT_EQ(team_color_dialog, nullptr) << "closed";
    register_screen_opener("TEAM_COLOR_DIALOG", earlier);
}

TEST(ColourRowTexts, CodesAreFilteredAndComponentsClamped)
{
    const struct {
        const char* typed;
        const char* code;
        const char* component;
    } cases[] = {
        {"g0g0g0", "F0F0F0", "255"}, {"300", "300", "255"}, {"-5", "F5", "0"},
        {"", "", "0"},             {"1234", "1234", "255"}, {"12a", "12a", "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filter_hex_code_text(c.typed), c.code) << c.typed;
        EXPECT_EQ(clamp_colour_component_text(c.typed), c.component) << c.typed;
    }
    uint32_t colour = 7;
    EXPECT_FALSE(colour_from_code("ABCDE", &colour));
    EXPECT_FALSE(colour_from_code("ABCDEG", &colour));
    EXPECT_EQ(colour, 7u);
    EXPECT_TRUE(colour_from_code("abcdef", &colour));
    EXPECT_EQ(colour, 0xFFABCDEFu);
}

}  // namespace
