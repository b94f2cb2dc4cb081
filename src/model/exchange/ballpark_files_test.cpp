/*
 * Tests the exchange of ballpark files, in bulk through DATABASE and one park at a time through
 * export_park_file and import_park_file. The fixture fills the database with thirty parks and
 * keeps a second folder that plays the part of another game's files. The tests write files there
 * with write_park_file, cut, lengthen or misname some of them, import them, and then check the
 * returned text or result, the parks and the folders. A park's average of 1.0 is the mark of an
 * untouched park, so files meant to show an import carry another value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/exchange/exchange_files.h"
#include "model/exchange/exchange_test_world.h"
#include "model/world/park.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class BallparkFiles : public ExchangeTestWorld {
protected:
    // The base class has to run first, since it provides the database and root used here. The
    // folder is created before set_path_if_exists, which needs it to be there.
    void SetUp() override
    {
        ExchangeTestWorld::SetUp();
        for (int i = 1; i <= 30; ++i) {
            auto* park = new PARK;
            park->name.set(("Park " + std::to_string(i)).c_str());
            park->park_id = i;
            park->avg = 1.0;
            database->parks.add(park);
        }
        source = root / "shared_parks";
        fs::create_directories(source);
        ASSERT_TRUE(source_folder.set_path_if_exists(source.string().c_str()));
    }

    // Takes the number in the park's name, not the slot: park(1) is slot 0. Import sets park_id to
    // slot plus one, so the same number is also the expected id.
    PARK* park(int i) const { return static_cast<PARK*>(database->parks.get(i - 1)); }

    // A file for the park of that name in the shared folder, as another
    // game would write it.
    void share_park(const char* name, double avg, int32_t stored_id)
    {
        // A failed ASSERT_TRUE in this helper leaves only the helper; the calling test goes on.
        PARK other;
        other.name.set(name);
        other.avg = avg;
        other.park_id = stored_id;
        KELM_STRING file_name;
        park_file_name(name, &file_name);
        ASSERT_TRUE(write_park_file(&other, &source_folder, file_name.c_str()));
    }

    fs::path source;
    FOLDER source_folder;
};

TEST_F(BallparkFiles, ExportSkipsDeletedParksAndCountsTheSlots)
{
    // Two of thirty are deleted, so 28 are written, while the second number stays 30 because it is
    // the slot count of the list.
    park(4)->deleted = 1;
    park(17)->deleted = 1;
    EXPECT_STREQ(database->export_ballpark_files(), "Exported 28 out of 30 ballparks successfully.");
    EXPECT_TRUE(fs::exists(path("Park 1.prk")));
    EXPECT_FALSE(fs::exists(path("Park 4.prk")));
    EXPECT_TRUE(fs::exists(path("Park 30.prk")));
}

TEST_F(BallparkFiles, AParkFileIsOneBareRecord)
{
    database->export_ballpark_files();
    PARK back;
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists((root / "import_export").string().c_str()));
    // read_park_file gives back the id stored in the file; replacing it with the park's own is
    // left to the import functions.
    ASSERT_TRUE(read_park_file(&back, &folder, "Park 3.prk"));
    EXPECT_STREQ(back.name.c_str(), "Park 3");
    EXPECT_EQ(back.park_id, 3);
    // No header or byte-order byte before the record: the file starts with
    // the record's first field, as the record writes it to memory.
    MEMORY_DEVICE memory;
    ASSERT_TRUE(park(3)->put_to_data_device(&memory));
    std::ifstream in(path("Park 3.prk"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The sizes must agree before memcmp runs, or it could read past the end of the shorter
    // buffer.
    ASSERT_EQ(int32_t(bytes.size()), memory.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), memory.data(), bytes.size()));
}

TEST_F(BallparkFiles, ImportReadsOnlyTheParksItHasFilesFor)
{
    // The stored id 77 belongs to none of the thirty parks, so an id taken over from the file
    // would show up below.
    for (int i : {2, 5, 9, 20, 30})
        share_park(("Park " + std::to_string(i)).c_str(), 1.25, 77);
    // Its stored id 3 is that of a real park. Park 3 must still keep 1.0, because files are looked
    // up by name.
    share_park("A park this game lacks", 1.5, 3);
    EXPECT_STREQ(database->import_ballpark_files(&source_folder), "Imported 5 out of 30 ballparks successfully.");
    for (int i = 1; i <= 30; ++i) {
        const bool shared = i == 2 || i == 5 || i == 9 || i == 20 || i == 30;
        EXPECT_DOUBLE_EQ(park(i)->avg, shared ? 1.25 : 1.0) << i;
        EXPECT_EQ(park(i)->park_id, i) << "the id is the park's place, not the file's";
    }
    EXPECT_EQ(database->parks.count, 30);
}

TEST_F(BallparkFiles, ADamagedParkFileLeavesItsPark)
{
    // The file holds 1.25 but loses its second half, so an average still at 1.0 proves that no
    // part of the record reached the park.
    share_park("Park 6", 1.25, 6);
    const fs::path file = source / "Park 6.prk";
    fs::resize_file(file, fs::file_size(file) / 2);
    // An empty file does exist, so it gets past the file_exists test and has to be turned down by
    // the read.
    std::ofstream(source / "Park 7.prk") << "";
    EXPECT_STREQ(database->import_ballpark_files(&source_folder), "Imported 0 out of 30 ballparks successfully.");
    EXPECT_DOUBLE_EQ(park(6)->avg, 1.0);
    EXPECT_STREQ(park(6)->name.c_str(), "Park 6");
    EXPECT_STREQ(park(7)->name.c_str(), "Park 7");
}

TEST_F(BallparkFiles, NamesAndPicturesStayInsideTheirFolders)
{
    // This folder lies beside root, not inside it, so the test removes it itself at the end.
    const fs::path pictures = root.parent_path() / "ballparks";
    fs::create_directories(pictures);
    std::ofstream(pictures / "day3.png") << "day";
    park(3)->picture.set("day3.png");
    park(3)->picture_night.set("../outside.png");
    // The bulk export changes the name instead of refusing it: each slash becomes an underscore,
    // which gives .._.._Escape_Park.prk.
    park(8)->name.set("../../Escape/Park");
    // A picture that is not copied does not lower the count; only the park record decides it.
    EXPECT_STREQ(database->export_ballpark_files(), "Exported 30 out of 30 ballparks successfully.");
    EXPECT_TRUE(fs::exists(path("day3.png")));
    EXPECT_TRUE(fs::exists(path(".._.._Escape_Park.prk")));
    // Anything written one level above import_export would appear here as a third entry of root.
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_TRUE(entry.path().filename() == "import_export" || entry.path().filename() == "shared_parks")
            << entry.path();

    // A park file naming a picture outside its folder copies nothing.
    std::ofstream(source / "evil.png") << "x";
    share_park("Park 3", 1.1, 3);
    {
        // The path leads from the shared folder back to a picture that really exists, so only the
        // check of the picture's name keeps it from being copied.
        PARK crafted;
        crafted.name.set("Park 4");
        crafted.picture.set("../shared_parks/evil.png");
        ASSERT_TRUE(write_park_file(&crafted, &source_folder, "Park 4.prk"));
    }
    database->import_ballpark_files(&source_folder);
    EXPECT_FALSE(fs::exists(pictures / "evil.png"));
    EXPECT_FALSE(fs::exists(pictures.parent_path() / "shared_parks" / "evil.png"));
    fs::remove_all(pictures);
}

TEST_F(BallparkFiles, AParkThatCannotBeWrittenIsNotCounted)
{
    // The body reports through its return value, 0 for the expected text, and the check is made on
    // that code after the run.
    const int code = run_with_file_size_limit(1, [&] {
        const std::string text = database->export_ballpark_files();
        return text == "Exported 0 out of 30 ballparks successfully." ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(BallparkFiles, ALoadedGameTakesTheSharedParks)
{
    const fs::path shared = root.parent_path() / "ballparks";
    fs::create_directories(shared);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(shared.string().c_str()));
    PARK other;
    other.name.set("Park 12");
    other.avg = 1.3;
    ASSERT_TRUE(write_park_file(&other, &folder, "Park 12.prk"));
    import_installed_ballparks(database);
    EXPECT_DOUBLE_EQ(park(12)->avg, 1.3);
    EXPECT_EQ(park(12)->park_id, 12);
    // With the folder gone the second call finds no pictures folder and returns before any park is
    // read.
    fs::remove_all(shared);
    import_installed_ballparks(database);  // no folder: nothing happens
    EXPECT_DOUBLE_EQ(park(12)->avg, 1.3);
}

}  // namespace

// ---- One park's file, as the ballpark page writes and reads it ----------------------------------

TEST_F(BallparkFiles, OneParkExportedWithItsPicturesAndImportedOverAnother)
{
    const fs::path pictures = root.parent_path() / "ballparks";
    fs::create_directories(pictures);
    std::ofstream(pictures / "field_day.jpg") << "day";
    std::ofstream(pictures / "field_night.jpg") << "night";
    FOLDER picture_folder;
    ASSERT_TRUE(picture_folder.set_path_if_exists(pictures.string().c_str()));
    FOLDER target;
    ASSERT_TRUE(target.set_path_if_exists(root.string().c_str()));
    ASSERT_TRUE(target.enter_sub_folder("import_export", true));

    // The changed fields are spread over the record, with single numbers, array elements and
    // texts, so that a shifted or shortened read would show.
    PARK& shown = *park(5);
    shown.name.set("Stadium Field");
    shown.picture.set("field_day.jpg");
    shown.picture_night.set("field_night.jpg");
    shown.hr_l = 1.31;
    shown.day.positions_x[6] = 301;
    shown.temperature[6] = 88;
    KELM_STRING written;
    ASSERT_EQ(export_park_file(shown, target, &picture_folder, &written), PARK_FILE_DONE);
    EXPECT_EQ(std::string(written.c_str()), path("Stadium Field.prk"));
    EXPECT_TRUE(fs::exists(path("Stadium Field.prk")));
    EXPECT_TRUE(fs::exists(path("field_day.jpg")));
    EXPECT_TRUE(fs::exists(path("field_night.jpg")));
    // Without a picture folder the record is still written, and the result says so. The null path
    // is allowed too.
    EXPECT_EQ(export_park_file(shown, target, nullptr, nullptr), PARK_FILE_WITHOUT_PICTURES);

    // Another game's park takes everything from the file but its id.
    fs::remove(pictures / "field_day.jpg");
    // The day picture was just removed from the picture folder, so finding it there after the
    // import proves it was copied back from the target.
    PARK& other = *park(9);
    ASSERT_EQ(import_park_file(other, target, "Stadium Field.prk", &picture_folder), PARK_FILE_DONE);
    EXPECT_EQ(other.park_id, 9);
    EXPECT_STREQ(other.name.c_str(), "Stadium Field");
    EXPECT_DOUBLE_EQ(other.hr_l, 1.31);
    EXPECT_EQ(other.day.positions_x[6], 301);
    EXPECT_EQ(other.temperature[6], 88);
    EXPECT_STREQ(other.picture_night.c_str(), "field_night.jpg");
    EXPECT_TRUE(fs::exists(pictures / "field_day.jpg"));
    fs::remove_all(pictures);
}

// A file that is not exactly one whole record, a name that leads out of the
// folder and a missing file change nothing.
TEST_F(BallparkFiles, OneParkFileRefusesWhatIsNotAWholeRecordOrAPlainName)
{
    share_park("Whole", 1.5, 2);
    const fs::path whole = source / "Whole.prk";
    fs::copy_file(whole, source / "Short.prk");
    // One byte too few and, below, one byte too many are the closest misses: the first cannot fill
    // the record, the second leaves a byte over.
    fs::resize_file(source / "Short.prk", fs::file_size(whole) - 1);
    fs::copy_file(whole, source / "Long.prk");
    std::ofstream(source / "Long.prk", std::ios::app | std::ios::binary) << "x";
    std::ofstream(source / "Empty.prk") << "";
    // The path with ../ leads to a file that exists, so its PARK_FILE_MISSING comes from the name
    // check and not from the search.
    struct CASE {
        const char* file;
        PARK_FILE_RESULT result;
    } cases[] = {
        {"Short.prk", PARK_FILE_FAILED}, {"Long.prk", PARK_FILE_FAILED},      {"Empty.prk", PARK_FILE_FAILED},
        {"None.prk", PARK_FILE_MISSING}, {"../shared_parks/Whole.prk", PARK_FILE_MISSING},
        {"", PARK_FILE_MISSING},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(import_park_file(*park(4), source_folder, c.file, nullptr), c.result);
        EXPECT_STREQ(park(4)->name.c_str(), "Park 4");
        EXPECT_DOUBLE_EQ(park(4)->avg, 1.0);
        EXPECT_EQ(park(4)->park_id, 4);
    }
    // The same park that withstood the six bad files takes the whole one.
    EXPECT_EQ(import_park_file(*park(4), source_folder, "Whole.prk", nullptr), PARK_FILE_DONE);
    EXPECT_DOUBLE_EQ(park(4)->avg, 1.5);

    FOLDER target;
    ASSERT_TRUE(target.set_path_if_exists(root.string().c_str()));
    ASSERT_TRUE(target.enter_sub_folder("import_export", true));
    // Unlike the bulk export, export_park_file does not repair a name; it refuses it, and the
    // empty name as well.
    for (const char* name : {"../x", "a/b", "..", ""}) {
        SCOPED_TRACE(name);
        park(3)->name.set(name);
        EXPECT_EQ(export_park_file(*park(3), target, nullptr, nullptr), PARK_FILE_FAILED);
    }
    EXPECT_FALSE(fs::exists(root / "x.prk"));
    EXPECT_TRUE(fs::is_empty(root / "import_export"));
}
