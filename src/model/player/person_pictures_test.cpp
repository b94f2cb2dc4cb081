/*
 * Runs the picture functions of a person against real files in a scratch folder and checks both
 * the fields they set and the files they leave. The fixture puts its own database, load flags and
 * search mode into the globals those functions read, and TearDown puts the old values back. A test
 * places photos or PhotoFit files, sets a starting state, makes the call, then looks into the
 * "pictures" folder. Face rendering goes through hooks filled with small fakes, which share
 * file-scope variables with the fixture. Table-driven tests reuse one folder and often one player,
 * so each row first clears what the row before it left.
 */
#include "model/player/person_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/pictures/person_photos.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/startup_settings.h"

namespace fs = std::filesystem;

namespace {

// The file names the fake renderer was asked for, in call order. Tests compare the count to see
// whether anything was rendered, and the order to see who was drawn first. SetUp empties it
// because it outlives a single test.
std::vector<std::string> rendered;

// Notes the name before saving, so a failed save still counts as a render request. It writes a
// real PNG because the code under test goes on to look for the file or copy it; the empty string
// reports that saving failed.
KELM_STRING fake_make_photo(PERSON*, const FOLDER* folder, const char* file_name, bool, bool)
{
    rendered.push_back(file_name);
    IMAGE face;
    face.set_size(4, 6);
    face.clear(0xFF00FF00u, true);
    return save_png_image_file(&face, folder, file_name) ? KELM_STRING(file_name) : KELM_STRING("");
}

bool fake_photofit_folder(FOLDER* folder);
// Kept outside the fixture because the hook that reads it is a free function without access to the
// test object. SetUp sets it anew for each test.
fs::path photofit_path;

bool fake_photofit_folder(FOLDER* folder)
{
    return folder->set_path_if_exists(photofit_path.c_str());
}

// Existence alone counts as loaded, so a test can write any text into an ".fg" file and have it
// accepted.
bool fake_load_photofit(PERSON*, const FOLDER* folder, const char* file_name)
{
    return folder->file_exists(file_name);
}

// A league with its picture folder and photo folder in a scratch folder.
class PersonPictureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/duva_person_pictures_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // The subfolders come first, since set_path_if_exists below accepts only a folder that is
        // already there.
        for (const char* sub : {"pictures", "photos", "photofit"})
            fs::create_directories(root / sub);
        photofit_path = root / "photofit";
        ASSERT_TRUE(pictures.set_path_if_exists((root / "pictures").c_str()));
        ASSERT_TRUE(photos.set_path_if_exists((root / "photos").c_str()));
        database.world = new WORLD(&database);
        // The database gets the addresses of fixture members, not objects of its own. TearDown
        // sets both pointers to null before the database is destroyed.
        database.person_pictures_folder = &pictures;
        database.photos_folder = &photos;
        // Without saving and restoring this global, later tests in the same process would be left
        // with a pointer to a destroyed database.
        saved_database = current_database;
        current_database = &database;
        saved_flags[0] = load_real_pictures;
        saved_flags[1] = load_photofit_files;
        saved_mode = gs_startup_settings.picture_search_mode;
        load_real_pictures = 1;
        load_photofit_files = 1;
        gs_startup_settings.picture_search_mode = 0;
        rendered.clear();
        // Id and names fix the searched file stems: "player_12" from the id, "First_Last" and
        // "first_last" from the names.
        player.id = 12;
        player.person_type = PERSON_TYPE_PLAYER;
        player.set_first_name(&database, "First");
        player.set_last_name(&database, "Last");
        // With both options at 0 the world draws nobody, so a player for whom no picture is found
        // ends in state 1. Tests that want state 3 raise an option themselves.
        database.world->settings.player_pictures_for = 0;
        database.world->settings.coach_pictures_for = 0;
    }
    void TearDown() override
    {
        // Installed hooks stay in force after a test ends; the empty set stops the next test from
        // rendering through these fakes.
        set_face_generator_hooks({});
        load_real_pictures = saved_flags[0];
        load_photofit_files = saved_flags[1];
        gs_startup_settings.picture_search_mode = saved_mode;
        current_database = saved_database;
        database.person_pictures_folder = nullptr;
        database.photos_folder = nullptr;
        fs::remove_all(root);
    }
    // A small picture file of the kind its extension names.
    void picture(const fs::path& path, uint32_t colour = 0xFF3060C0u)
    {
        IMAGE image;
        image.set_size(8, 12);
        image.clear(colour, true);
        FOLDER folder;
        // The save functions take a folder and a plain name, so the path is split. A failed ASSERT
        // in here ends only this helper, and the calling test runs on.
        ASSERT_TRUE(folder.set_path_if_exists(path.parent_path().c_str()));
        const std::string name = path.filename().string();
        // Only ".jpg" is written as JPEG; every other extension gets PNG data.
        if (path.extension() == ".jpg")
            ASSERT_TRUE(save_jpeg_image_file(&image, 90, false, &folder, name.c_str()));
        else
            ASSERT_TRUE(save_png_image_file(&image, &folder, name.c_str()));
    }
    // Fills the PhotoFit hooks as well as the drawing ones. A test that wants drawing without
    // PhotoFit files sets up its own smaller set of hooks.
    static void use_fake_renderer()
    {
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.photofit_folder = &fake_photofit_folder;
        hooks.load_photofit_file = &fake_load_photofit;
        hooks.make_photo = &fake_make_photo;
        set_face_generator_hooks(hooks);
    }
    static bool is_png(const fs::path& path)
    {
        // The letters "PNG" are bytes 1 to 3 of the file signature. The buffer starts as zeros, so
        // a file that cannot be opened gives false.
        std::ifstream in(path, std::ios::binary);
        char magic[8] = {};
        in.read(magic, 8);
        return std::string(magic + 1, 3) == "PNG";
    }

    fs::path root;
    FOLDER pictures;
    FOLDER photos;
    DATABASE database{"Pictures"};
    DATABASE* saved_database = nullptr;
    uint8_t saved_flags[2] = {};
    int32_t saved_mode = 0;
    PERSON player;
};

TEST_F(PersonPictureFiles, APhotoFoundByNameBecomesThePictureFileAndIsKept)
{
    // Nothing named "player_12" lies in the folder, so the search has to get as far as the name
    // stem. The JPEG source also shows that the result is converted and not merely copied.
    picture(root / "photos" / "First_Last.jpg");
    create_person_picture_file(&player, false);
    EXPECT_EQ(player.picture_status, PICTURE_STATE_FILE);
    EXPECT_EQ(player.picture_source, PICTURE_SOURCE_PHOTO);
    ASSERT_TRUE(fs::exists(root / "pictures" / "player_12.png"));
    EXPECT_TRUE(is_png(root / "pictures" / "player_12.png")) << "saved as PNG";
    EXPECT_TRUE(fs::exists(root / "pictures" / "player_12_away.png")) << "the away file is kept in step";
    EXPECT_STREQ(get_person_picture_name(&player, false, false), "player_12.png");

    // The next game load works it out again and keeps it.
    fs::remove(root / "photos" / "First_Last.jpg");
    // State 0 means not yet worked out, which makes the next call go through everything again.
    // With the photo gone, state 2 can only come from the picture file stored by the first call.
    player.picture_status = 0;
    create_person_picture_file(&player, false);
    EXPECT_EQ(player.picture_status, PICTURE_STATE_FILE);
    EXPECT_TRUE(fs::exists(root / "pictures" / "player_12.png"));
}

TEST_F(PersonPictureFiles, TheSearchNamesAreTriedInOrder)
{
    // The files of a row lie in the folder together, and the earliest name in the search order
    // must win. "player_12.jpg" beats "First_Last.png" because the stem counts before the
    // extension. With away asked, "First_Last.png" alone gives nothing, as there is no falling
    // back to the home name. A given ".fg" replaces both picture extensions, so the PNG beside it
    // is passed over. The last row shows that "player_120" is no match for "player_12".
    const struct {
        std::vector<const char*> files;
        bool away;
        const char* extension;
        const char* found;  // "" for none
    } cases[] = {
        {{"player_12.jpg", "First_Last.png"}, false, nullptr, "player_12.jpg"},
        {{"player_12.png", "player_12.jpg"}, false, nullptr, "player_12.png"},
        {{"First_Last.png", "first_last.png"}, false, nullptr, "First_Last.png"},
        {{"first_last.jpg"}, false, nullptr, "first_last.jpg"},
        {{"player_12.png", "player_12_away.jpg"}, true, nullptr, "player_12_away.jpg"},
        {{"First_Last_away.png"}, true, nullptr, "First_Last_away.png"},
        {{"First_Last.png"}, true, nullptr, ""},
        {{"First_Last.png", "First_Last.fg"}, false, ".fg", "First_Last.fg"},
        {{"Last_First.png", "player_120.png"}, false, nullptr, ""},
    };
    for (const auto& row : cases) {
        // The folder is emptied for each row, or a file from an earlier row could be found first.
        fs::remove_all(root / "photos");
        fs::create_directories(root / "photos");
        for (const char* file : row.files)
            std::ofstream(root / "photos" / file) << "x";
        // A new string for each row, so that a search without a find can be seen to leave it
        // empty.
        KELM_STRING name;
        // An empty expected name stands for an expected result of false.
        EXPECT_EQ(find_person_photo_file(&photos, &player, &name, row.extension, row.away), row.found[0] != '\0')
            << row.found;
        EXPECT_STREQ(name.c_str(), row.found);
    }
}

TEST_F(PersonPictureFiles, NamesThatCouldLeaveTheFolderAreNotSearched)
{
    // The planted files are exactly what "a/b", ".." and "A\nB" would lead to with "_Last.png"
    // added. A miss therefore shows that the name was skipped, not that the file was absent. Each
    // stream is a temporary, closed at the end of its statement and so before the search runs.
    fs::create_directories(root / "photos" / "a");
    std::ofstream(root / "photos" / "a" / "b_Last.png") << "x";
    std::ofstream(root / "photos" / ".._Last.png") << "x";
    std::ofstream(root / "photos" / "A\nB_Last.png") << "x";
    for (const char* first : {"a/b", "..", "A\nB", "a\\b"}) {
        PERSON someone;
        someone.id = 40;
        someone.set_first_name(&database, first);
        someone.set_last_name(&database, "Last");
        KELM_STRING name;
        EXPECT_FALSE(find_person_photo_file(&photos, &someone, &name, nullptr, false)) << first;
        // His id name is still searched.
        std::ofstream(root / "photos" / "player_40.png") << "x";
        EXPECT_TRUE(find_person_photo_file(&photos, &someone, &name, nullptr, false)) << first;
        EXPECT_STREQ(name.c_str(), "player_40.png");
        // Left in place, this file would satisfy the first search of the next round, which has to
        // fail.
        fs::remove(root / "photos" / "player_40.png");
    }
}

TEST_F(PersonPictureFiles, TheSearchModeDecidesBetweenAPhotoFitAndAPhoto)
{
    use_fake_renderer();
    // Both a photo and a PhotoFit file fit the player, so the mode alone decides. Mode 1 takes the
    // PhotoFit file and renders once; mode 0 takes the photo and never calls the renderer.
    picture(root / "photos" / "First_Last.png");
    std::ofstream(root / "photofit" / "First_Last.fg") << "fg";
    const struct {
        int32_t mode;
        int32_t source;
        size_t renders;
    } cases[] = {{1, PICTURE_SOURCE_PHOTOFIT, 1}, {0, PICTURE_SOURCE_PHOTO, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mode);
        // Both files of the previous row go, so that the existence check at the end speaks for
        // this row only.
        fs::remove(root / "pictures" / "player_12.png");
        fs::remove(root / "pictures" / "player_12_away.png");
        rendered.clear();
        gs_startup_settings.picture_search_mode = row.mode;
        // State and source return to 0 because only a person in state 0 is worked out.
        player.picture_status = 0;
        player.picture_source = 0;
        create_person_picture_file(&player, false);
        EXPECT_EQ(player.picture_status, PICTURE_STATE_FILE);
        EXPECT_EQ(player.picture_source, row.source);
        EXPECT_EQ(rendered.size(), row.renders);
        EXPECT_TRUE(fs::exists(root / "pictures" / "player_12.png"));
    }
}

TEST_F(PersonPictureFiles, WithoutAPictureTheWorldsOptionsDecide)
{
    // The coach rows set the player option the opposite way, which shows that it has no bearing on
    // staff. In the fourth row a usable photo is there but load_real_pictures is 0, so it is
    // ignored and the options, both 0, give state 1.
    const struct {
        const char* what;
        uint8_t type;
        int32_t player_option, coach_option;
        uint8_t photos_used;
        bool photo_there;
        int32_t state;
    } cases[] = {
        {"a coach, option off", PERSON_TYPE_COACH, 2, 0, 1, false, PICTURE_STATE_NONE},
        {"a coach, option on", PERSON_TYPE_COACH, 0, 1, 1, false, PICTURE_STATE_TO_DRAW},
        {"a player, all drawn", PERSON_TYPE_PLAYER, 2, 0, 1, false, PICTURE_STATE_TO_DRAW},
        {"photos switched off", PERSON_TYPE_PLAYER, 0, 0, 0, true, PICTURE_STATE_NONE},
        {"no renderer: a PhotoFit file alone gives nothing", PERSON_TYPE_PLAYER, 0, 0, 1, false, PICTURE_STATE_NONE},
    };
    // The file is there for every row, yet no hooks are installed in this test, so it can never
    // become a picture.
    std::ofstream(root / "photofit" / "First_Last.fg") << "fg";
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fs::remove_all(root / "photos");
        fs::create_directories(root / "photos");
        if (row.photo_there)
            picture(root / "photos" / "First_Last.png");
        database.world->settings.player_pictures_for = row.player_option;
        database.world->settings.coach_pictures_for = row.coach_option;
        load_real_pictures = row.photos_used;
        // A new person for each row starts with an unset state; a reused one would keep the state
        // of the row before.
        PERSON someone;
        someone.id = 12;
        someone.person_type = row.type;
        someone.set_first_name(&database, "First");
        someone.set_last_name(&database, "Last");
        create_person_picture_file(&someone, false);
        EXPECT_EQ(someone.picture_status, row.state);
        // State 3 only notes that a picture is to be drawn. Working out the state writes no file
        // for it, so the folder stays empty in all rows.
        EXPECT_FALSE(fs::exists(root / "pictures" / someone.get_picture_file_name(true, false).c_str()));
    }
}

TEST_F(PersonPictureFiles, ABrokenPhotoIsLeftAndNothingIsWritten)
{
    // The text begins with a genuine PNG signature, so looking at the first bytes would accept it.
    // Only decoding shows that there is no picture, and the player then falls through to the
    // world's options, which give state 1.
    std::ofstream(root / "photos" / "First_Last.png") << "\x89PNG\r\n\x1a\n this is not a picture";
    create_person_picture_file(&player, false);
    EXPECT_EQ(player.picture_status, PICTURE_STATE_NONE);
    EXPECT_FALSE(fs::exists(root / "pictures" / "player_12.png"));
    EXPECT_TRUE(fs::exists(root / "photos" / "First_Last.png"));
}

TEST_F(PersonPictureFiles, ALockedPictureIsNotReplaced)
{
    picture(root / "pictures" / "player_12.png", 0xFFFF0000u);
    // The size stands in for the content: the photo would have been saved under this very name, so
    // an unchanged size is taken as a file left alone.
    const auto before = fs::file_size(root / "pictures" / "player_12.png");
    picture(root / "photos" / "First_Last.jpg");
    player.picture_locked = 1;
    create_person_picture_file(&player, false);
    EXPECT_EQ(player.picture_status, PICTURE_STATE_FILE);
    // The stored file gives state 2, but no search supplied it, so the source keeps its starting
    // 0.
    EXPECT_EQ(player.picture_source, 0);
    EXPECT_EQ(fs::file_size(root / "pictures" / "player_12.png"), before);
    // Unlocking is not enough by itself: the first call left state 2, and the state must be 0
    // again for the photo to be looked for.
    player.picture_locked = 0;
    player.picture_status = 0;
    create_person_picture_file(&player, false);
    EXPECT_EQ(player.picture_source, PICTURE_SOURCE_PHOTO) << "unlocked, the photo replaces it";
}

TEST_F(PersonPictureFiles, TheSixthNameReusesTheFirstText)
{
    // The returned pointers lead into five shared texts used in turn. The sixth call comes round
    // to the text of the first, so names[0] reads "player_6.png" while names[1] still holds
    // "player_2.png". A caller must therefore use or copy a name before five more are asked for.
    const char* names[6];
    PERSON persons[6];
    for (int i = 0; i < 6; ++i) {
        persons[i].id = i + 1;
        persons[i].picture_status = PICTURE_STATE_FILE;
        names[i] = get_person_picture_name(&persons[i], false, false);
    }
    EXPECT_EQ(names[5], names[0]);
    EXPECT_STREQ(names[0], "player_6.png") << "the first text now holds the sixth name";
    EXPECT_STREQ(names[1], "player_2.png");
    EXPECT_STREQ(get_person_picture_name(nullptr, false, false), "");
    // State 1 leads to the default names. The away flag makes no difference there: the default
    // player photo has no "_away" form.
    persons[0].picture_status = PICTURE_STATE_NONE;
    EXPECT_STREQ(get_person_picture_name(&persons[0], true, false), "default_profile_picture.png");
    EXPECT_STREQ(get_person_picture_name(&persons[0], false, true), "default_player_photo.png");
}

TEST_F(PersonPictureFiles, ACopyTakesTheFileOnlyFromAPersonWithAPicture)
{
    const struct {
        int32_t status;
        bool file_copied;
    } cases[] = {{PICTURE_STATE_FILE, true}, {PICTURE_STATE_NONE, false}, {PICTURE_STATE_TO_DRAW, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The player's file exists in every row, even for states 1 and 3, so it is the state and
        // not the file on disk that decides about copying.
        picture(root / "pictures" / "player_12.png");
        fs::remove(root / "pictures" / "coach_4.png");
        player.picture_status = c.status;
        // The face is held by a plain pointer, so the old one is deleted before it is replaced; on
        // the first round that may be null, which delete allows.
        delete player.face;
        player.face = new PERSON_FACE(12, PERSON_TYPE_PLAYER);
        player.face->hair_style = 3;
        // The player's marks are cleared so that the three found set on the coach must come from
        // the copying, not from values carried over.
        player.face->home_needs_update = player.face->away_needs_update = player.face->profile_needs_update = 0;
        COACH coach;
        coach.id = 4;
        coach.person_type = PERSON_TYPE_COACH;
        // Having no file to copy is no failure: states 1 and 3 also return true, and the face is
        // passed on all the same.
        EXPECT_TRUE(copy_person_picture(&player, &coach));
        EXPECT_EQ(fs::exists(root / "pictures" / "coach_4.png"), c.file_copied);
        ASSERT_NE(coach.face, nullptr) << "the face comes along in every case";
        EXPECT_EQ(coach.face->hair_style, 3);
        EXPECT_EQ(coach.face->person_id, 4);
        // The sum of 3 means that home, away and profile are each marked with 1.
        EXPECT_EQ(coach.face->home_needs_update + coach.face->away_needs_update + coach.face->profile_needs_update, 3)
            << "his own pictures are still to be drawn";
    }
}

// A player whose picture was never worked out has it worked out before the
// copy (his photo is found and passed on), and the coach's own picture is
// drawn anew from the copied face where pictures may be drawn.
TEST_F(PersonPictureFiles, ACopySettlesThePlayersPictureFirstAndRedrawsTheCoach)
{
    picture(root / "photos" / "First_Last.png");
    // State 0 makes the copy work out the player's picture first; otherwise there would be no
    // "player_12.png" to pass on.
    player.picture_status = 0;
    delete player.face;
    player.face = new PERSON_FACE(12, PERSON_TYPE_PLAYER);
    FACE_GENERATOR_HOOKS hooks;
    hooks.is_active = [] { return true; };
    hooks.make_photo = &fake_make_photo;
    set_face_generator_hooks(hooks);
    // Staff pictures must be switched on for the coach to be drawn. The player option stays 0, and
    // his picture comes from the photo.
    database.world->settings.coach_pictures_for = 1;
    COACH coach;
    coach.id = 4;
    coach.person_type = PERSON_TYPE_COACH;
    EXPECT_TRUE(copy_person_picture(&player, &coach));
    EXPECT_EQ(player.picture_status, PICTURE_STATE_FILE);
    EXPECT_TRUE(fs::exists(root / "pictures" / "coach_4.png"));
    // One render only: the player got his photo without the renderer. The coach's drawing goes to
    // the same name as the copy, so this part cannot tell the two apart; the next part, without a
    // renderer, shows the copy by itself.
    EXPECT_EQ(rendered, std::vector<std::string>{"coach_4.png"});

    // Without the face generator nothing is drawn; the copy still happens.
    set_face_generator_hooks({});
    rendered.clear();
    COACH other;
    other.id = 5;
    other.person_type = PERSON_TYPE_COACH;
    EXPECT_TRUE(copy_person_picture(&player, &other));
    EXPECT_TRUE(fs::exists(root / "pictures" / "coach_5.png"));
    EXPECT_TRUE(rendered.empty());

    // A player whose picture is still to be drawn gets it drawn before the
    // coach's is.
    set_face_generator_hooks(hooks);
    // File and state are set back together, so the player's picture has to be made before anything
    // can be copied. The expected order, "player_12.png" then "coach_6.png", shows this. State 3
    // is enough for him to be drawn although the player option is 0.
    fs::remove(root / "pictures" / "player_12.png");
    player.picture_status = PICTURE_STATE_TO_DRAW;
    COACH third;
    third.id = 6;
    third.person_type = PERSON_TYPE_COACH;
    EXPECT_TRUE(copy_person_picture(&player, &third));
    EXPECT_EQ(rendered, (std::vector<std::string>{"player_12.png", "coach_6.png"}));
}

TEST(PersonPictureState, OnlyTheThreeStatesAreKeptAndTheDefaultFillsOnlyAnUnsetOne)
{
    const struct {
        int32_t state;
        bool kept;
    } cases[] = {{PICTURE_STATE_NONE, true}, {PICTURE_STATE_FILE, true}, {PICTURE_STATE_TO_DRAW, true},
                 {0, false}, {4, false}, {-1, false}};
    for (const auto& c : cases) {
        PERSON person;
        // Starting from state 2 lets a refused value be recognised: after 0, 4 or -1 the state
        // must still read 2.
        person.picture_status = PICTURE_STATE_FILE;
        EXPECT_EQ(set_picture_state(person, c.state), c.kept) << c.state;
        EXPECT_EQ(person.picture_status, c.kept ? c.state : PICTURE_STATE_FILE) << c.state;
    }
    PERSON unset;
    // The first call fills the unset state with 1. The second offers 2 and must change nothing,
    // because a state is now present.
    default_picture_state(unset, PICTURE_STATE_NONE);
    EXPECT_EQ(unset.picture_status, PICTURE_STATE_NONE);
    default_picture_state(unset, PICTURE_STATE_FILE);
    EXPECT_EQ(unset.picture_status, PICTURE_STATE_NONE) << "a state found stays";
}

}  // namespace

// ---- A photo the user imports ----------------------------------------------

// The CRC of a PNG chunk (type and data), for a header written by hand.
uint32_t png_crc(const unsigned char* bytes, size_t n)
{
    // PNG starts the sum with all bits set and inverts it at the end; a reader refuses the chunk
    // if either step is left out.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= bytes[i];
        // Eight shifts, one for each bit. Subtracting the lowest bit from 0 gives all ones when it
        // is set and 0 when not, so the polynomial is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG whose header claims the size: the rest is a real small picture's.
void write_png_claiming(const fs::path& from, const fs::path& to, uint32_t side)
{
    std::ifstream in(from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Eight signature bytes and four length bytes come before the chunk type, hence 12. From here
    // width is at 4 to 7, height at 8 to 11, and the checksum at 17 to 20.
    auto* header = reinterpret_cast<unsigned char*>(bytes.data()) + 12;  // "IHDR" and its 13 bytes
    // Writes width, then height, highest byte first as PNG stores them: 40000 becomes 00 00 9C 40.
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b)
            header[4 + 4 * i + b] = static_cast<unsigned char>(side >> (24 - 8 * b));
    // The sum covers the four type bytes and 13 data bytes, not the length. It has to match the
    // changed header, or the file would be refused for its checksum and the size limit would go
    // untested.
    const uint32_t crc = png_crc(header, 17);
    for (int b = 0; b < 4; ++b)
        header[17 + b] = static_cast<unsigned char>(crc >> (24 - 8 * b));
    std::ofstream(to, std::ios::binary) << bytes;
}

TEST_F(PersonPictureFiles, AnImportedPhotoBecomesHisPictureFileAndNothingElse)
{
    FOLDER profiles;
    fs::create_directories(root / "profiles");
    ASSERT_TRUE(profiles.set_path_if_exists((root / "profiles").c_str()));
    database.profile_pictures_folder = &profiles;
    picture(root / "photos" / "portrait.png", 0xFF102030u);
    picture(root / "photos" / "portrait.jpg", 0xFF405060u);
    {
        std::ifstream in(root / "photos" / "portrait.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Half of the bytes keep the signature and header intact, so the failure comes only once
        // the picture data runs out.
        std::ofstream(root / "photos" / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    // At four bytes a pixel, 40000 x 40000 would need 6,400,000,000 bytes, so the import has to
    // refuse on the claimed size.
    write_png_claiming(root / "photos" / "portrait.png", root / "photos" / "huge.png", 40000);
    std::ofstream(root / "photos" / "notes.txt") << "not a picture";
    struct CASE {
        const char* why;
        const char* file;
        bool imported;
    };
    // "../photos/portrait.png" leads to a good picture that does exist, so its refusal can only be
    // due to the form of the name.
    const CASE cases[] = {
        {"a PNG", "portrait.png", true},
        {"a JPEG", "portrait.jpg", true},
        {"a truncated PNG", "cut.png", false},
        {"a PNG that claims 40000 x 40000", "huge.png", false},
        {"a text file", "notes.txt", false},
        {"a file that is not there", "missing.png", false},
        {"a name that leaves the folder", "../photos/portrait.png", false},
        {"an empty name", "", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // An older picture of his own and a profile picture cut from it.
        picture(root / "pictures" / "player_12.png", 0xFFFF0000u);
        // Present before every import: a successful one must remove it, as it belongs to the old
        // picture, and a failed one must leave it.
        picture(root / "profiles" / "player_12.png", 0xFFFF0000u);
        const auto old_size = fs::file_size(root / "pictures" / "player_12.png");
        // These starting values differ from those an import sets (state 2, source 3, locked 1), so
        // both a change and the lack of one can be seen.
        player.picture_status = PICTURE_STATE_TO_DRAW;
        player.picture_source = PICTURE_SOURCE_GENERATED;
        player.picture_locked = 0;
        EXPECT_EQ(import_person_photo(&player, &photos, c.file), c.imported);
        EXPECT_EQ(player.picture_source, c.imported ? PICTURE_SOURCE_PHOTO : PICTURE_SOURCE_GENERATED);
        EXPECT_EQ(player.picture_status, c.imported ? PICTURE_STATE_FILE : PICTURE_STATE_TO_DRAW);
        EXPECT_EQ(player.picture_locked, c.imported ? 1 : 0);
        EXPECT_EQ(fs::exists(root / "profiles" / "player_12.png"), !c.imported);
        ASSERT_TRUE(fs::exists(root / "pictures" / "player_12.png"));
        EXPECT_TRUE(is_png(root / "pictures" / "player_12.png"));
        IMAGE written;
        ASSERT_TRUE(load_image(&written, &pictures, "player_12.png", -1, -1));
        ASSERT_EQ(written.width, 8);
        // The old picture is red; each photo is bluish, the JPEG only near
        // its colour.
        EXPECT_EQ((written.pixels[0] & 0x00FF0000u) == 0x00FF0000u, !c.imported);
        if (!c.imported) {
            EXPECT_EQ(fs::file_size(root / "pictures" / "player_12.png"), old_size);
        }
        // Only his own file name is ever written.
        for (const auto& entry : fs::directory_iterator(root / "pictures"))
            EXPECT_EQ(entry.path().filename(), "player_12.png");
    }
    // Reloaded, the imported photo is no longer his choice: the photo folder
    // gives him the photo it holds for him.
    ASSERT_TRUE(import_person_photo(&player, &photos, "portrait.png"));
    // "portrait.png" fits none of the searched names, while this file does. Its green sets it
    // apart from the imported picture.
    picture(root / "photos" / "First_Last.png", 0xFF00FF00u);
    reload_person_picture(&player);
    EXPECT_EQ(player.picture_locked, 0);
    EXPECT_EQ(player.picture_source, PICTURE_SOURCE_PHOTO);
    EXPECT_FALSE(fs::exists(root / "profiles" / "player_12.png"));
    IMAGE reloaded;
    ASSERT_TRUE(load_image(&reloaded, &pictures, "player_12.png", -1, -1));
    // PNG keeps colours exactly, so the pixel can be compared for equality, with the alpha byte
    // masked out.
    EXPECT_EQ(reloaded.pixels[0] & 0x00FFFFFFu, 0x0000FF00u);
    // The folder is a local of this test and TearDown does not reset this pointer, so it is
    // cleared before the folder goes.
    database.profile_pictures_folder = nullptr;
}
