/*
 * Checks how a person's names become link marks, page names and picture file names, and when his
 * pictures must be made again. The plain tests build a person around two name objects and compare
 * the texts. The PictureRenewal tests work on a real temporary folder and a database set as
 * current_database, which the person's methods read by themselves. Each of them starts from a face
 * whose recorded values match the person, then changes one thing at a time. Tests that make
 * further files remove them, since the folder can only be taken away when empty.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "model/database/database.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/person_name.h"
#include "model/player/person_pictures.h"
#include "model/league/league.h"
#include "model/world/geography.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// A person together with the name objects he points to. The pointers lead into this same struct,
// so a copy would still refer to the names of the original. The names are declared before the
// person and are therefore destroyed after him.
struct NAMED_PERSON {
    PERSON_NAME first, last;
    PERSON person;
    NAMED_PERSON(const char* f, const char* l, int32_t type = PERSON_TYPE_PLAYER, int32_t id = 57)
    {
        first.text.set(f);
        last.text.set(l);
        person.first_name = &first;
        person.last_name = &last;
        person.person_type = type;
        person.id = id;
    }
};

// Type 7 stands for any unknown type, and the methods treat it differently: the mark says manager,
// the file name has no prefix, and the anchor leads to the players folder. Managers have a mark of
// their own but share the coaches' pages.
TEST(PersonLinks, TagsAndFileNamesByPersonType)
{
    const struct {
        int32_t type;
        const char* tag;
        const char* file;
        const char* folder;
    } cases[] = {
        {PERSON_TYPE_PLAYER, "<J. Smith:player#57>", "player_57.html", "../players/player_57.html"},
        {PERSON_TYPE_COACH, "<J. Smith:coach#57>", "coach_57.html", "../coaches/coach_57.html"},
        {PERSON_TYPE_MANAGER, "<J. Smith:manager#57>", "coach_57.html", "../coaches/coach_57.html"},
        {7, "<J. Smith:manager#57>", "57.html", "../players/57.html"},
    };
    for (const auto& c : cases) {
        NAMED_PERSON p("John", "Smith", c.type);
        EXPECT_STREQ(p.person.get_link_tag(false).c_str(), c.tag) << c.type;
        EXPECT_STREQ(p.person.make_html_file_name().c_str(), c.file) << c.type;
        // Searches for the path only, because the anchor also holds the markup and the name.
        EXPECT_NE(std::string(p.person.make_html_anchor()).find(c.folder), std::string::npos) << c.type;
    }
    NAMED_PERSON p("John", "Smith");
    EXPECT_STREQ(p.person.get_link_tag(true).c_str(), "<John Smith:player#57>");
    EXPECT_STREQ(p.person.get_last_name_link_tag().c_str(), "<Smith:player#57>");
    EXPECT_STREQ(p.person.get_first_name_link_tag().c_str(), "<John:player#57>");
    EXPECT_STREQ(p.person.get_short_name(false).c_str(), "J.Smith");
    EXPECT_STREQ(p.person.write_short_name_to_url_buffer().c_str(), "J. Smith");
    EXPECT_STREQ(p.person.write_full_name_to_url_buffer().c_str(), "John Smith");
    // A null pointer is not the same as an empty text: here the short and the full name are both
    // empty although the first name is still John, while the empty texts below fall back to the
    // other half.
    p.person.last_name = nullptr;
    EXPECT_STREQ(p.person.get_short_name(true).c_str(), "");
    // A missing half of the name leaves no stray initial or full stop.
    struct SHORT {
        const char* first;
        const char* last;
        const char* spaced;
    };
    for (const SHORT& c : {SHORT{"", "Smith", "Smith"}, SHORT{"John", "", "John"}, SHORT{"", "", ""}}) {
        NAMED_PERSON half(c.first, c.last);
        EXPECT_STREQ(half.person.get_short_name(true).c_str(), c.spaced) << c.first << "|" << c.last;
    }
    EXPECT_STREQ(p.person.write_full_name_to_url_buffer().c_str(), "");
}

// A name cannot forge another link mark or end its own early.
TEST(PersonLinks, HostileNamesStayInsideTheirMark)
{
    NAMED_PERSON p("<X:player#1>", "Smith");
    for (const KELM_STRING& tag : {p.person.get_link_tag(true), p.person.get_first_name_link_tag()}) {
        const std::string text = tag.c_str();
        // The search starts at 1 to pass the mark's own opening bracket. The first closing bracket
        // must be the last character, and the first type part also the last, so exactly one mark
        // remains. The first name is left as Xplayer1.
        EXPECT_EQ(text.find('<', 1), std::string::npos) << text;
        EXPECT_EQ(text.find('>'), text.size() - 1) << text;
        EXPECT_EQ(text.find(":player#"), text.rfind(":player#")) << text;
    }
}

// The two stems differ in blanks: the photo name keeps them as underscores, the other drops them.
// For ".." and "../../x" the joined text is ".._../../x"; the dots go, and the joining underscore
// and two slashes leave "___x". That counts as usable because of the x, while "_" alone does not.
TEST(PersonLinks, NameStemsAreSafeFileNames)
{
    const struct {
        const char* first;
        const char* last;
        const char* photo;
        const char* name;
        bool usable;
    } cases[] = {
        {"Mary Ann", "O'Neil Jr.", "mary_ann_o'neil_jr", "maryann_o'neiljr", true},
        {"..", "../../x", "___x", "___x", true},
        {"a/b", "C\\D", "a_b_c_d", "a_b_c_d", true},
        {"", "", "_", "_", false},
        {".", ".", "_", "_", false},
    };
    for (const auto& c : cases) {
        NAMED_PERSON p(c.first, c.last);
        EXPECT_STREQ(p.person.get_photo_name_stem(false).c_str(), c.photo) << c.first << " " << c.last;
        KELM_STRING stem;
        EXPECT_EQ(p.person.get_name_file_stem(&stem), c.usable) << c.first << " " << c.last;
        EXPECT_STREQ(stem.c_str(), c.name);
    }
    NAMED_PERSON away("Mary Ann", "O'Neil Jr.");
    EXPECT_STREQ(away.person.get_photo_name_stem(true).c_str(), "mary_ann_o'neil_jr_away");
}

// Only path text is compared, so /pics need not exist. The path starts as "untouched" to show that
// a refused stem leaves the caller's string alone.
TEST(PersonLinks, PicturePathsStayInTheirFolder)
{
    const struct {
        const char* stem;
        bool ok;
        const char* path;
    } cases[] = {
        {"mary_ann", true, "/pics/mary_ann.png"}, {"../../x", false, ""}, {"a/b", false, ""},
        {"", false, ""},                           {"..", false, ""},     {"/etc/passwd", false, ""},
    };
    for (const auto& c : cases) {
        std::string path = "untouched";
        EXPECT_EQ(PERSON::picture_path_in_folder("/pics/", c.stem, ".png", &path), c.ok) << c.stem;
        EXPECT_EQ(path, c.ok ? c.path : "untouched") << c.stem;
    }
}

// ---- Picture renewal -------------------------------------------------------------

class PictureRenewal : public ::testing::Test {
protected:
    // Builds a person for whom no picture is due: team 1 exists, the face records agree with him,
    // and both files are there. A test that expects a renewal can then trace it to the one value
    // it changed.
    void SetUp() override
    {
        database.world = new WORLD(&database);
        TEAM* team = new TEAM("City", "CTY", "Nicks");
        team->team_id = 1;
        database.teams.add(team);
        current_database = &database;
        person.face = new PERSON_FACE(57, 0);
        person.team_id = 1;
        person.age = 30;
        person.weight = 200;
        person.id = 57;
        made_current();
        // mkdtemp writes the final name into this array, so it must be a writable copy and not a
        // pointer to the literal.
        char pattern[] = "/tmp/person_links_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        // The files stay empty, as only their existence is looked at.
        for (const char* name : {"player_57.png", "player_57_away.png"}) {
            FILE* f = folder.open_file("wb", name);
            ASSERT_NE(f, nullptr);
            fclose(f);
        }
        // Both kinds of picture use one folder, so player_57.png serves as the profile and as the
        // home picture.
        database.profile_picture_folder = &folder;
        database.standard_picture_folder = &folder;
    }
    // rmdir works only on an empty folder, so the files go first. The database's folder pointers
    // lead to a member of this fixture and are cleared before the database is destroyed.
    void TearDown() override
    {
        folder.delete_file("player_57.png");
        folder.delete_file("player_57_away.png");
        rmdir(root.c_str());
        database.profile_picture_folder = nullptr;
        database.standard_picture_folder = nullptr;
        current_database = nullptr;
    }

    // Sets the recorded values to those SetUp gives the person: age 30, team 1, weight 200 and no
    // beard. It also clears a beard left by an earlier step, but does not bring back deleted files
    // or change the person himself.
    void made_current()
    {
        PERSON_FACE* f = person.face;
        f->profile_needs_update = 0;
        f->home_needs_update = 0;
        f->away_needs_update = 0;
        f->profile_age = 30;
        f->profile_team_id = 1;
        f->profile_weight = 200;
        f->profile_beard = 0;
        f->beard = 0;
        f->standard_age = 30;
        f->standard_team_id = 1;
        f->standard_weight = 200;
        f->standard_beard = 0;
    }

    DATABASE database{"Pictures.lg"};
    PERSON person;
    std::string root;
    FOLDER folder;
};

// Each row holds what the picture was made with, against a person of 30 and 200 in team 1. Two
// years either way still pass and three do not; 180 and 220 pass, 179 and 221 do not. Both methods
// get the same rows because they share these checks.
TEST_F(PictureRenewal, AgeWeightTeamAndBeard)
{
    const struct {
        int16_t age;
        int16_t weight;
        int32_t team;
        bool stale;
    } cases[] = {
        {30, 200, 1, false}, {28, 200, 1, false}, {32, 200, 1, false}, {33, 200, 1, true},  {27, 200, 1, true},
        {30, 180, 1, false}, {30, 220, 1, false}, {30, 179, 1, true},  {30, 221, 1, true}, {30, 200, 2, true},
    };
    for (const auto& c : cases) {
        made_current();
        person.face->profile_age = c.age;
        person.face->profile_weight = c.weight;
        person.face->profile_team_id = c.team;
        person.face->standard_age = c.age;
        person.face->standard_weight = c.weight;
        person.face->standard_team_id = c.team;
        EXPECT_EQ(person.profile_picture_needs_update(), c.stale) << c.age << " " << c.weight << " " << c.team;
        EXPECT_EQ(person.picture_needs_update(true), c.stale) << c.age << " " << c.weight << " " << c.team;
        // A retired person's picture is kept.
        person.retired = 1;
        // Holds for the stale rows too, since retirement is looked at before age, team and weight.
        EXPECT_FALSE(person.profile_picture_needs_update());
        person.retired = 0;
    }

    // A missing file must be made.
    made_current();
    // Only the away file goes, so the home picture, which shares all recorded values, must still
    // count as current.
    folder.delete_file("player_57_away.png");
    EXPECT_TRUE(person.picture_needs_update(true));
    EXPECT_FALSE(person.picture_needs_update(false));

    // A beard no longer allowed is shaved off.
    made_current();
    person.face->beard = 3;
    // The recorded beard is set to 3 as well; otherwise the mismatch alone would ask for a new
    // picture and the team's rule would never be reached.
    person.face->profile_beard = 3;
    database.get_team(1)->beards_allowed = 0;
    EXPECT_TRUE(person.profile_picture_needs_update());
    EXPECT_EQ(person.face->beard, 0);
    // No face, or its flag: always.
    person.retired = 1;
    // The person is retired here, so these checks also show that the flag and a missing face
    // outrank retirement.
    person.face->profile_needs_update = 1;
    EXPECT_TRUE(person.profile_picture_needs_update());
    person.delete_face();
    EXPECT_TRUE(person.picture_needs_update(true));
}

// The picture to show: his own file when there is or will be one, else the
// default photo; worked out once.
TEST_F(PictureRenewal, PicturePathByPictureState)
{
    // The two leagues differ in level, which decides when the player option is 1: a player without
    // a file gets his own name in the league of level 1 and the default photo in the other.
    auto* major = new LEAGUE;
    major->league_id = 1;
    major->league_level = 1;
    auto* farm = new LEAGUE;
    farm->league_id = 2;
    farm->league_level = 2;
    database.world->leagues.add(major);
    database.world->leagues.add(farm);
    const struct {
        int32_t type;
        int32_t id;  // 57 has a picture file
        int32_t league_id;
        int32_t player_option, coach_option;
        const char* path;
        int32_t status;
    } cases[] = {
        {PERSON_TYPE_PLAYER, 57, 2, 0, 0, "player_57.png", 2},
        {PERSON_TYPE_PLAYER, 58, 2, 0, 1, "default_player_photo.png", 1},
        {PERSON_TYPE_PLAYER, 58, 1, 1, 0, "player_58.png", 3},
        {PERSON_TYPE_PLAYER, 58, 2, 1, 0, "default_player_photo.png", 1},
        {PERSON_TYPE_PLAYER, 58, 0, 2, 0, "player_58.png", 3},
        {PERSON_TYPE_COACH, 58, 2, 2, 0, "default_player_photo.png", 1},
        {PERSON_TYPE_MANAGER, 58, 2, 0, 1, "manager_58.png", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        PERSON someone;
        someone.person_type = static_cast<uint8_t>(c.type);
        someone.id = c.id;
        someone.league_id = c.league_id;
        database.world->settings.player_pictures_for = c.player_option;
        database.world->settings.coach_pictures_for = c.coach_option;
        EXPECT_STREQ(someone.get_picture_path(), c.path);
        EXPECT_EQ(someone.picture_status, c.status);
    }
    // A state once settled is not worked out again.
    PERSON settled;
    // His file exists, so a fresh look would give status 2; the default shows that the stored 1
    // was used.
    settled.id = 57;
    settled.picture_status = 1;
    EXPECT_STREQ(settled.get_picture_path(), "default_player_photo.png");
    EXPECT_EQ(settled.picture_status, 1);
    EXPECT_STREQ(get_person_picture_name(&settled, true, false), "default_profile_picture.png");
    EXPECT_STREQ(get_person_picture_name(nullptr, false, false), "");
    // Without a picture folder there is nothing to show.
    database.standard_picture_folder = nullptr;
    // The status must stay 0, so that the picture can still be found when a folder is set later.
    PERSON unsettled;
    unsettled.id = 57;
    EXPECT_STREQ(unsettled.get_picture_path(), "");
    EXPECT_EQ(unsettled.picture_status, 0);
}

// Status 2 makes the copy include the file, which gets the coach's type and id in its name. The
// face passes on its looks, here hair colour 4, but the coach's face keeps its own owner.
TEST_F(PictureRenewal, AFormerPlayersPortraitPassesToHisCoach)
{
    person.picture_status = 2;
    person.face->hair_color = 4;
    PERSON coach;
    coach.person_type = PERSON_TYPE_COACH;
    coach.id = 9;
    coach.face = new PERSON_FACE(9, PERSON_TYPE_COACH);
    EXPECT_TRUE(copy_person_picture(&person, &coach));
    EXPECT_TRUE(folder.file_exists("coach_9.png"));
    ASSERT_NE(coach.face, nullptr);
    EXPECT_EQ(coach.face->hair_color, 4);
    EXPECT_EQ(coach.face->person_id, 9);
    EXPECT_EQ(coach.face->person_type, PERSON_TYPE_COACH);
    // TearDown knows only the two player files, so this one has to be removed here.
    folder.delete_file("coach_9.png");

    // Without a picture file only the face passes; a missing file to copy
    // is reported.
    PERSON other;
    // This coach has no face yet, so the copy has to give him one.
    other.person_type = PERSON_TYPE_COACH;
    other.id = 10;
    person.picture_status = 1;
    EXPECT_TRUE(copy_person_picture(&person, &other));
    EXPECT_FALSE(folder.file_exists("coach_10.png"));
    EXPECT_NE(other.face, nullptr);
    person.picture_status = 2;
    // There is no player_56.png. Status 2 promises a file, so the copy must return false and leave
    // nothing behind under the coach's name.
    person.id = 56;
    EXPECT_FALSE(copy_person_picture(&person, &other));
    EXPECT_FALSE(folder.file_exists("coach_10.png"));
}

// City 4 lies in a state without a name, so its text has no comma. City 3 exists, but not in
// nation 41, which shows that both ids must match; city 9 and city 0 are in no nation.
TEST(PersonLinks, BirthPlaceFromTheCitiesOfHisNation)
{
    DATABASE database("Births.lg");
    database.world = new WORLD(&database);
    current_database = &database;
    WORLD* world = database.world;
    auto* nation = new NATION;
    nation->id = 40;
    ASSERT_TRUE(world->add_nation(nation));
    auto* ohio = new STATE;
    ohio->name.set("Ohio");
    ASSERT_TRUE(world->add_state(ohio, nation));
    auto* unnamed = new STATE;
    ASSERT_TRUE(world->add_state(unnamed, nation));
    auto* dayton = new CITY;
    dayton->id = 3;
    dayton->name.set("Dayton");
    ASSERT_TRUE(world->add_city(nation, dayton, ohio));
    auto* springfield = new CITY;
    springfield->id = 4;
    springfield->name.set("Springfield");
    ASSERT_TRUE(world->add_city(nation, springfield, unnamed));

    const struct {
        int32_t nation, city;
        bool region;
        const char* text;
    } cases[] = {
        {40, 3, true, "Dayton, Ohio"},     {40, 3, false, "Dayton"}, {40, 4, true, "Springfield"},
        {40, 9, true, "Unknown"},          {41, 3, true, "Unknown"}, {40, 0, false, "Unknown"},
    };
    PERSON born;
    for (const auto& c : cases) {
        born.nation_id = c.nation;
        born.city_of_birth_id = c.city;
        EXPECT_STREQ(born.get_birth_place_text(c.region), c.text) << c.nation << " " << c.city;
    }
    // Five results may be held at once.
    born.nation_id = 40;
    born.city_of_birth_id = 3;
    // The four calls after this one use the other slots. The fifth comes back to this slot, and
    // the old pointer then reads the new, shorter text "Dayton", as that fits the buffer already
    // there.
    const char* first = born.get_birth_place_text(true);
    for (int i = 0; i < 4; ++i)
        born.get_birth_place_text(false);
    EXPECT_STREQ(first, "Dayton, Ohio");
    born.get_birth_place_text(false);
    EXPECT_STREQ(first, "Dayton");
    // Checks the answer without a database, and also drops the global pointer before the local
    // database it leads to is destroyed.
    current_database = nullptr;
    EXPECT_STREQ(born.get_birth_place_text(true), "Unknown");
}

}  // namespace
