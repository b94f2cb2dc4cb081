/*
 * Tests saving and loading of faces.dat on real files in a new scratch folder for each test. The
 * fixture builds a small database there, sets the version globals that steer the loader and
 * catches message boxes. The tests save a good file, change chosen bytes or cut it, load it again
 * and check the faces, the copies kept aside and the texts shown.
 */
#include "model/database/faces_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/dat_file_header.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<unsigned char>;

// Lives outside the fixture because the handler is a plain function with no access to the test
// object. SetUp empties it for each test.
std::vector<std::string> box_texts;

// Answers OK at once, so a load that reports damage does not wait for a user.
int record_box(const char*, const char* text, int, const char*, const char*, int)
{
    box_texts.push_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Each test gets its own folder and database; TearDown puts the version globals back, since loads
// and tests change them and the next test runs in the same process.
class FacesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/faces_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy
        // of the pattern.
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        auto* league_folder = new FOLDER();
        ASSERT_TRUE(league_folder->set_path_if_exists(root.c_str()));
        // Set before the DATABASE is made, so that what is looked up through these macros comes
        // from the empty test folder.
        add_path_macro("$MYCUSTDATA", league_folder);
        add_path_macro("$MYAPPDATA", league_folder);
        database = new DATABASE("Faces.lg");
        database->league_folder = league_folder;
        saved_data_version = loaded_data_version;
        // Selects the header form of the file; the test of a headerless file lowers it to 4.
        loaded_data_version = 71;
        saved_faces_version = faces_file_version;
        box_texts.clear();
        set_game_message_box_handler(record_box);
    }

    void TearDown() override
    {
        delete database->league_folder;
        // Cleared after the delete so that the database's destructor does not meet a freed folder.
        database->league_folder = nullptr;
        delete database;
        loaded_data_version = saved_data_version;
        faces_file_version = saved_faces_version;
        set_game_message_box_handler(nullptr);
        fs::remove_all(root);
    }

    // The copies of faces.dat kept aside.
    std::vector<std::string> kept_copies() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root)) {
            std::string name = entry.path().filename().string();
            // True only for names that begin with the prefix. Directory order is unspecified, so
            // the tests take element 0 only when there is exactly one copy.
            if (name.rfind("faces.dat.damaged_", 0) == 0)
                names.push_back(name);
        }
        return names;
    }

    // Ids are the list's count after adding, so each list starts at 1 and a player and a coach can
    // share an id; the face's type then tells them apart. The hair style is also put into the last
    // of three data bytes, to check both a plain field and the variable data.
    template <class PERSON_CLASS>
    PERSON_CLASS* add_person(PTRARRAY* list, bool with_face, int16_t hair_style)
    {
        auto* person = new PERSON_CLASS();
        list->add(person);
        person->id = list->count;
        if (with_face) {
            person->face = new PERSON_FACE(person->id, 0);
            person->face->hair_style = hair_style;
            person->face->resize_face_data(3);
            person->face->face_data[2] = uint8_t(hair_style);
        }
        return person;
    }

    // A file that cannot be opened gives an empty vector, the same as an empty file.
    BYTES read_file(const char* name) const
    {
        std::ifstream in(root + "/" + name, std::ios::binary);
        return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void write_file(const char* name, const BYTES& bytes) const
    {
        // Truncating matters when a shorter version is written, or the old tail would remain.
        std::ofstream out(root + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Returns -1 when the file or its header does not read, so a failure cannot pass for a count
    // of zero.
    int32_t header_count() const
    {
        DATA_FILE* file = open_data_file(database->league_folder, "faces.dat", DATA_FILE_READ, DATA_FILE_HEADER);
        int32_t version = 0, count = -1;
        int16_t order = 0;
        bool ok = file && read_dat_file_header(file, "faces.dat", version, count, order);
        close_data_file(&file);
        return ok ? count : -1;
    }

    std::string root;
    DATABASE* database = nullptr;
    int32_t saved_data_version = -1;
    int32_t saved_faces_version = FACES_FILE_VERSION;
};

}  // namespace

// Of the six persons, four give a record: the first player, the deleted one, the coach and the
// manager. The second player has no face and the fourth has a face with id -1.
TEST_F(FacesFile, RoundTripAttachesFacesToTheirPersons)
{
    PLAYER* p1 = add_person<PLAYER>(&database->players, true, 4);
    add_person<PLAYER>(&database->players, false, 0);
    PLAYER* deleted = add_person<PLAYER>(&database->players, true, 6);
    deleted->deleted = 1;
    PLAYER* unowned = add_person<PLAYER>(&database->players, true, 7);
    unowned->face->person_id = -1;
    COACH* coach = add_person<COACH>(&database->coaches, true, 8);
    HUMAN_MANAGER* manager = add_person<HUMAN_MANAGER>(&database->human_managers, true, 9);
    manager->face->person_id = manager->id;

    ASSERT_TRUE(save_faces(database));
    // The deleted player's face is written; the one with id -1 is not.
    EXPECT_EQ(header_count(), 4);
    // Both faces were made with type 0; saving stamped them from their lists.
    EXPECT_EQ(coach->face->person_type, 1);
    EXPECT_EQ(manager->face->person_type, 2);
    BYTES first = read_file("faces.dat");

    // Loading frees the old faces, so the checks below go through the persons again and see new
    // objects.
    ASSERT_TRUE(load_faces(database));
    ASSERT_NE(p1->face, nullptr);
    EXPECT_EQ(p1->face->hair_style, 4);
    ASSERT_EQ(p1->face->face_data_length, 3);
    EXPECT_EQ(p1->face->face_data[2], 4);
    // The source was 0 and the face's flag is 0, which attach turns into 1.
    EXPECT_EQ(p1->picture_source, 1);
    // This record was in the file but found no live owner; the next one was never written.
    EXPECT_EQ(deleted->face, nullptr);
    EXPECT_EQ(unowned->face, nullptr);
    ASSERT_NE(coach->face, nullptr);
    EXPECT_EQ(coach->face->hair_style, 8);
    ASSERT_NE(manager->face, nullptr);
    EXPECT_EQ(manager->face->hair_style, 9);

    // The deleted player's face came back unattached, so it is gone now.
    ASSERT_TRUE(save_faces(database));
    EXPECT_EQ(header_count(), 3);
    EXPECT_LT(read_file("faces.dat").size(), first.size());
}

TEST_F(FacesFile, ManagerFaceFallsBackToACoach)
{
    COACH* coach = add_person<COACH>(&database->coaches, true, 5);
    // Saving overwrites this with 1, as the check on the file's byte confirms.
    coach->face->person_type = 2;
    // Written as a coach's face, then re-typed in the file as a manager's.
    ASSERT_TRUE(save_faces(database));
    BYTES bytes = read_file("faces.dat");
    // One byte stands before the header, and the first record begins with its type right after it.
    const size_t type_at = 1 + DAT_FILE_HEADER_SIZE;
    ASSERT_EQ(bytes[type_at], 1);
    bytes[type_at] = 2;
    write_file("faces.dat", bytes);
    // The database has no managers, so id 1 is looked up among the coaches instead.
    ASSERT_TRUE(load_faces(database));
    ASSERT_NE(coach->face, nullptr);
    EXPECT_EQ(coach->face->hair_style, 5);
}

// The steps build on each other: copies and box texts add up through the test, and the good bytes
// saved once are the source of the later damaged files.
TEST_F(FacesFile, MissingEmptyAndDamagedFiles)
{
    PLAYER* p1 = add_person<PLAYER>(&database->players, true, 3);
    PLAYER* p2 = add_person<PLAYER>(&database->players, true, 4);
    EXPECT_TRUE(load_faces(database));  // no file: nobody has a face
    EXPECT_EQ(p1->face, nullptr);

    write_file("faces.dat", BYTES());
    EXPECT_TRUE(load_faces(database));

    // The load without a file took both faces away, so new ones are made with the players' ids 1
    // and 2.
    p1->face = new PERSON_FACE(1, 0);
    p2->face = new PERSON_FACE(2, 0);
    ASSERT_TRUE(save_faces(database));
    BYTES good = read_file("faces.dat");

    // A second record cut short: the first is kept, the file copied aside.
    BYTES cut(good.begin(), good.end() - 2);
    write_file("faces.dat", cut);
    EXPECT_TRUE(load_faces(database));
    EXPECT_NE(p1->face, nullptr);
    EXPECT_EQ(p2->face, nullptr);
    // One copy in all, which also shows that the empty file before was not kept aside.
    ASSERT_EQ(kept_copies().size(), 1u);
    EXPECT_EQ(read_file(kept_copies()[0].c_str()), cut);
    ASSERT_EQ(box_texts.size(), 1u);
    EXPECT_NE(box_texts[0].find("'" + kept_copies()[0] + "'"), std::string::npos) << box_texts[0];
    // The same damage found again is kept again: the first copy stays.
    EXPECT_TRUE(load_faces(database));
    EXPECT_EQ(kept_copies().size(), 2u);
    EXPECT_EQ(box_texts.size(), 2u);

    // An unreadable header fails the load.
    BYTES bad = good;
    bad[1 + 168] ^= 0xff;  // the header's end marker
    write_file("faces.dat", bad);
    EXPECT_FALSE(load_faces(database));

    // An old headerless file with a huge count reads what is there.
    loaded_data_version = 4;
    // The headerless branch sets no version, so the test sets the one these records were written
    // with.
    faces_file_version = FACES_FILE_VERSION;
    // After the leading byte comes 0x7fffffff, lowest byte first: a count of 2147483647. Two
    // records follow, and the read of the third ends the loop.
    BYTES old = {0, 0xff, 0xff, 0xff, 0x7f};
    old.insert(old.end(), good.begin() + 1 + DAT_FILE_HEADER_SIZE, good.end());
    write_file("faces.dat", old);
    EXPECT_TRUE(load_faces(database));
    EXPECT_NE(p1->face, nullptr);
    EXPECT_NE(p2->face, nullptr);
}

// A version this program never wrote is not read as if it were one it did:
// nobody gets a face made of its bytes, and the file is kept aside.
TEST_F(FacesFile, UnknownVersionsAreRefusedAndKeptAside)
{
    PLAYER* player = add_person<PLAYER>(&database->players, true, 4);
    ASSERT_TRUE(save_faces(database));
    const BYTES good = read_file("faces.dat");
    const size_t version_at = 1 + 110;
    // Two values below the lowest version read and two above FACES_FILE_VERSION.
    const int32_t versions[] = {0, -1, 11, 99};
    size_t copies = 0;
    for (int32_t version : versions) {
        BYTES bytes = good;
        // Stores the version lowest byte first: 99 becomes 63 00 00 00 in hex, and -1 becomes ff
        // ff ff ff.
        for (int i = 0; i < 4; ++i)
            bytes[version_at + i] = uint8_t(uint32_t(version) >> (8 * i));
        write_file("faces.dat", bytes);
        // A value set by hand that the refused load must leave alone.
        faces_file_version = 7;
        // Emptied each round, so one box is expected per load, while the copies grow from 1 to 4.
        box_texts.clear();
        EXPECT_TRUE(load_faces(database)) << version;
        EXPECT_EQ(player->face, nullptr) << version;
        EXPECT_EQ(faces_file_version, 7) << version;
        EXPECT_EQ(box_texts.size(), 1u) << version;
        EXPECT_EQ(kept_copies().size(), ++copies) << version;
    }
    // The versions it knows still load.
    write_file("faces.dat", good);
    // The face returns, and the version from the good header takes the place of the 7 set by hand.
    ASSERT_TRUE(load_faces(database));
    ASSERT_NE(player->face, nullptr);
    EXPECT_EQ(faces_file_version, FACES_FILE_VERSION);
}
