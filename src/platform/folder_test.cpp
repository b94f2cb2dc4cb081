/*
 * Tests FOLDER on a real scratch tree, from path walking and macro resolution through stored
 * records to deleting, copying and opening files. The fixture points DUVA_HOME and the base folder
 * into that tree; both are process-wide, so TearDown puts them back. Registered macros are
 * process-wide as well: tests use names of their own for them, or register in a child process
 * where the name would change what other tests see. A derived fixture builds stored records by
 * hand and reads each one with and without trust.
 */
#include "platform/folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data_device.h"
#include "platform/debug_stream.h"
#include "platform/path_macro_snapshot.h"

namespace fs = std::filesystem;

namespace {

// The link /proc/self/exe names the running program on Linux. TearDown needs its folder to restore
// the base, and the DeleteFile test needs the file itself.
std::string executable_path()
{
    return fs::read_symlink("/proc/self/exe").string();
}

// Replaces an existing file. The parent folder must exist already, as ofstream creates no
// directories.
void write_file(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, so a comparison with expected contents still fails as
// it should.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The directory must exist. If it does not, the failure is recorded and the returned FOLDER stays
// at its default.
FOLDER folder_at(const fs::path& path)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_path_if_exists(path.c_str())) << path;
    return folder;
}

// Every test gets a scratch tree: <root>/app/bin is the program folder (with a
// "data" folder beside nothing else) and <root>/home the user root.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_folder_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        app = root / "app" / "bin";
        fs::create_directories(app / "data");
        home = root / "home";
        fs::create_directories(home);
        const char* old_home = getenv("DUVA_HOME");
        // The value is copied because the setenv call below may invalidate the pointer from
        // getenv. The flag tells a variable that was unset from one that was empty, so TearDown
        // can restore either state.
        saved_home = old_home ? old_home : "";
        had_home = old_home != nullptr;
        setenv("DUVA_HOME", home.c_str(), 1);
        FOLDER base = folder_at(app);
        set_base_folder(&base, "Vendor/Product");
    }

    void TearDown() override
    {
        // The base moves back to the test program's own folder before the scratch tree goes, so
        // later tests do not start from a deleted directory.
        FOLDER program = folder_at(fs::path(executable_path()).parent_path());
        set_base_folder(&program, fs::path(executable_path()).filename().c_str());
        if (had_home)
            setenv("DUVA_HOME", saved_home.c_str(), 1);
        else
            unsetenv("DUVA_HOME");
        std::error_code ignored;
        // Gives the owner full access to the root folder again, so that removal can list it and
        // delete in it. The permissions of what lies below are not touched.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    // Starts from "$APP" and drops the result of set_path, so a failed walk shows as the last
    // folder reached. Nothing is created, since both create flags keep their defaults.
    std::string resolve(const char* text)
    {
        FOLDER folder;
        folder.set_path(text);
        return folder.path;
    }

    fs::path root, app, home;
    std::string saved_home;
    bool had_home = false;
};

TEST_F(FolderTest, SetPathRefusesTextsThatAreNotMacroOrRelativePaths)
{
    for (const char* text : {"/tmp", "data", "C:\\x", ""}) {
        // Starting one level below "$APP" makes the reset visible: a refused text must not leave
        // the folder where it was.
        FOLDER folder = folder_at(app / "data");
        EXPECT_FALSE(folder.set_path(text)) << text;
        EXPECT_STREQ(folder.path, app.c_str()) << text;
    }
    FOLDER folder = folder_at(app / "data");
    // Null differs from the empty text above: it fails as well, but the folder stays unchanged.
    EXPECT_FALSE(folder.set_path(nullptr));
    EXPECT_STREQ(folder.path, (app / "data").c_str());
}

TEST_F(FolderTest, SetPathWalksComponents)
{
    fs::create_directories(root / "app" / "x");
    // The walk goes from app/bin up to app and down to app/x.
    EXPECT_EQ(resolve("$APP/../x"), (root / "app" / "x").string());
    // An empty component between two slashes is skipped.
    EXPECT_EQ(resolve("$APP//data"), resolve("$APP/data"));
    EXPECT_EQ(resolve("$APP/data/"), (app / "data").string());
    // A built-in macro is found in lower case too, and "." stays in place.
    EXPECT_EQ(resolve("$app/./data"), (app / "data").string());

    FOLDER folder = folder_at(app / "data");
    // Without a macro the walk starts at the folder's current path: app/bin/data, app/bin, app,
    // then app/x.
    EXPECT_TRUE(folder.set_path("../../x"));
    EXPECT_STREQ(folder.path, (root / "app" / "x").c_str());
}

TEST_F(FolderTest, SetPathCreatesSubFoldersOnlyWhenAsked)
{
    fs::create_directories(root / "custom");
    FOLDER custom = folder_at(root / "custom");
    add_path_macro("$MYCUSTDATA", &custom);

    FOLDER folder;
    // The macro resolves but "tables" is missing, so the walk stops at the macro's folder, reports
    // false and creates nothing.
    EXPECT_FALSE(folder.set_path("$MYCUSTDATA/tables"));
    EXPECT_STREQ(folder.path, (root / "custom").c_str());
    EXPECT_FALSE(fs::exists(root / "custom" / "tables"));

    // The flag applies to each missing level, so both "tables" and "deep" are made.
    EXPECT_TRUE(folder.set_path("$MYCUSTDATA/tables/deep", true));
    EXPECT_STREQ(folder.path, (root / "custom" / "tables" / "deep").c_str());
    EXPECT_TRUE(fs::is_directory(root / "custom" / "tables" / "deep"));
}

TEST_F(FolderTest, AddPathMacroChangesAnExistingMacro)
{
    fs::create_directories(root / "one");
    fs::create_directories(root / "two");
    FOLDER one = folder_at(root / "one"), two = folder_at(root / "two");
    add_path_macro("$MYTESTMACRO", &one);
    // Registering a name again must replace its path; a second record behind the first would leave
    // the old folder in effect.
    add_path_macro("$MYTESTMACRO", &two);
    EXPECT_EQ(resolve("$MYTESTMACRO"), (root / "two").string());
}

TEST_F(FolderTest, ASnapshotPutsTheRegisteredMacrosBack)
{
    fs::create_directories(root / "one");
    fs::create_directories(root / "two");
    FOLDER one = folder_at(root / "one"), two = folder_at(root / "two");
    add_path_macro("$MYKEPTMACRO", &one);
    // Taken while the kept macro still means "one" and before the later macro exists. A restore
    // therefore has to undo a changed path and also remove a name added since.
    const PATH_MACRO_SNAPSHOT snapshot;
    add_path_macro("$MYKEPTMACRO", &two);
    add_path_macro("$MYLATERMACRO", &two);
    EXPECT_EQ(resolve("$MYKEPTMACRO"), (root / "two").string());

    snapshot.restore();
    EXPECT_EQ(resolve("$MYKEPTMACRO"), (root / "one").string());
    EXPECT_FALSE(path_macro_exists("$MYLATERMACRO"));
    // Put back once, the snapshot still serves.
    add_path_macro("$MYLATERMACRO", &two);
    snapshot.restore();
    EXPECT_FALSE(path_macro_exists("$MYLATERMACRO"));
}

// The child exits with 0 only when "$APPDATA" gives the home folder instead of app/bin/data.
TEST_F(FolderTest, RegisteredMacroReplacesBuiltInOne)
{
    // In a child process: the registration must not outlive this test.
    EXPECT_EXIT(
        {
            FOLDER custom = folder_at(root / "home");
            add_path_macro("$APPDATA", &custom);
            exit(resolve("$APPDATA") == home.string() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// EXPECT_DEATH runs the block in a child process and passes only if that child dies with the given
// text on its error output.
TEST_F(FolderTest, UnknownMacroIsFatal)
{
    EXPECT_DEATH(
        {
            FOLDER folder;
            folder.set_path("$NOSUCHMACRO/x");
        },
        "000C");
}

TEST_F(FolderTest, BuiltInMacrosResolveBelowTheUserRoot)
{
    const std::string product = "/Vendor/Product";
    // The order of the rows matters, because folders made by one row stay for the next.
    // "$USERDATA" without the create flag has to come before the row that makes its folder, and
    // "$DATA" finds that folder afterwards without creating it. "$ROOT1" fails because there is
    // just one drive, and "$FONTDATA" because the tree has no fonts folder; both leave "$APP".
    struct CASE {
        const char* macro;
        bool create;
        std::string expected;
        bool result;
    } cases[] = {
        {"$APP", false, app.string(), true},
        {"$BASE", false, app.string(), true},
        {"$APPDATA", false, (app / "data").string(), true},
        {"$INSTDATA", false, (app / "data").string(), true},
        // Missing user folders fall back without the create flag...
        {"$USERAPP", false, app.string(), true},
        {"$USERDATA", false, (app / "data").string(), true},
        {"$SYSAPP", false, app.string(), true},
        {"$TEMP", false, (app / "temp").string(), true},
        // ...and are made with it.
        {"$USERDATA", true, home.string() + product, true},
        {"$USERPREFS", true, home.string() + "/documents" + product, true},
        {"$USERSAVES", true, home.string() + "/local" + product, true},
        {"$SYSDATA", true, home.string() + "/common" + product, true},
        {"$SYSPREFS", true, home.string() + "/common_documents" + product, true},
        {"$DATA", false, home.string() + product, true},
        {"$ROOT0", false, "/", true},
        {"$ROOT1", false, app.string(), false},
        {"$FONTDATA", false, app.string(), false},
    };
    for (const CASE& c : cases) {
        FOLDER folder;
        // The row's flag goes to create_macro_folder, the last argument; missing folders below a
        // macro are not created here.
        EXPECT_EQ(folder.set_path(c.macro, false, nullptr, c.create), c.result) << c.macro;
        EXPECT_EQ(std::string(folder.path), c.expected) << c.macro;
    }
    // With the documents folder in place, $TEMP lives there.
    EXPECT_EQ(resolve("$TEMP"), home.string() + "/documents" + product + "/temp");
}

TEST_F(FolderTest, StrictResolutionDoesNotFallBack)
{
    FOLDER folder = folder_at(app / "data");
    // In strict mode a missing user folder is a plain failure: the folder keeps its path, where
    // the table above gets app/bin/data and true.
    EXPECT_FALSE(folder.set_to_macro("$USERDATA", false, nullptr, true));
    EXPECT_STREQ(folder.path, (app / "data").c_str());
    EXPECT_FALSE(folder.set_to_macro("$SYSAPP", false, nullptr, true));
    // Strict mode still allows creating, so the macro's own folder is made instead of a fallback
    // being taken.
    EXPECT_TRUE(folder.set_to_macro("$USERDATA", true, nullptr, true));
    EXPECT_STREQ(folder.path, (home / "Vendor" / "Product").c_str());
    // Skipping the known folders goes straight to the fallback.
    EXPECT_TRUE(folder.set_to_macro("$USERDATA", false, nullptr, false, true));
    // The user folder exists by now, so only the last flag can lead to app/bin/data.
    EXPECT_STREQ(folder.path, (app / "data").c_str());
}

TEST_F(FolderTest, DataSearchClimbsAndResourceFoldersAreFound)
{
    // With app/bin/data gone, the search has to climb from app/bin through app to the scratch root
    // to find a data folder.
    fs::remove(app / "data");
    fs::create_directories(root / "data" / "fonts");
    fs::create_directories(root / "app" / "kelm_libs" / "data" / "icons");
    // The data folder two levels up is taken, although app/kelm_libs/data lies nearer.
    EXPECT_EQ(resolve("$APPDATA"), (root / "data").string());
    EXPECT_EQ(resolve("$FONTDATA"), (root / "data" / "fonts").string());
    // The data folder at the root has no icons, so this one comes from kelm_libs.
    EXPECT_EQ(resolve("$ICONDATA"), (root / "app" / "kelm_libs" / "data" / "icons").string());

    // The user's own fonts come first.
    fs::create_directories(home / "Vendor" / "Product" / "fonts");
    EXPECT_EQ(resolve("$FONTDATA"), (home / "Vendor" / "Product" / "fonts").string());
}

TEST_F(FolderTest, HereMacro)
{
    FOLDER here = folder_at(app / "data");
    FOLDER folder;
    // "$HERE" stands for the folder passed in, not for the folder being set: app/bin/data and one
    // step up give app/bin.
    EXPECT_TRUE(folder.set_path("$HERE/..", false, &here));
    EXPECT_STREQ(folder.path, app.c_str());
    FOLDER unchanged = folder_at(root);
    // Without a folder to stand for, "$HERE" is accepted and leaves the path as it is.
    EXPECT_TRUE(unchanged.set_path("$HERE"));
    EXPECT_STREQ(unchanged.path, root.c_str());
}

TEST_F(FolderTest, StoredFormIsMarkerAndPathIn2049Bytes)
{
    fs::create_directories(app / "data" / "skins");
    FOLDER folder = folder_at(app / "data" / "skins");
    MEMORY_DEVICE device;
    ASSERT_TRUE(folder.put_to_data_device(&device));
    // The record has a fixed size of 1 + 2048 bytes, however short the path is.
    ASSERT_EQ(device.size(), FOLDER_STORED_SIZE);
    EXPECT_EQ(device.data()[0], 255);
    // The more specific macro is chosen over "$APP/data/skins".
    EXPECT_STREQ(reinterpret_cast<const char*>(device.data() + 1), "$APPDATA/skins");
    // The text has 14 characters at positions 1 to 14 and its terminator at 15, so the padding
    // starts at 16. It must be zero, so that no leftover memory gets into a stored file.
    for (int i = 1 + 15; i < FOLDER_STORED_SIZE; ++i)
        ASSERT_EQ(device.data()[i], 0) << i;

    device.seek(0, false);
    FOLDER read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_STREQ(read.path, folder.path);
    // Reading takes the whole record including the padding, which leaves the device at whatever
    // follows.
    EXPECT_EQ(device.remaining(), 0);
}

TEST_F(FolderTest, StoredFolderThatNoLongerResolvesReadsBackAsApp)
{
    fs::create_directories(app / "data" / "gone");
    FOLDER folder = folder_at(app / "data" / "gone");
    MEMORY_DEVICE device;
    ASSERT_TRUE(folder.put_to_data_device(&device));
    fs::remove(app / "data" / "gone");
    device.seek(0, false);
    // Starting at the scratch root shows that the folder is really reset and not just left alone.
    FOLDER read = folder_at(root);
    // The result tells whether the record could be read, not whether its folder still exists.
    EXPECT_TRUE(read.get_from_data_device(&device));
    EXPECT_STREQ(read.path, app.c_str());
}

TEST_F(FolderTest, StoredFormMarkersAndDamage)
{
    // Builds a zero-filled record, lays the text behind the marker and offers the device only the
    // first length bytes. The text may have up to 2048 characters; a longer one would make the
    // record grow. The folder starts at the scratch root, so a path that was kept can be told from
    // a reset to "$APP".
    auto read_back = [&](uint8_t marker, const std::string& text, int32_t length, bool* result) {
        std::string bytes(FOLDER_STORED_SIZE, '\0');
        bytes[0] = static_cast<char>(marker);
        bytes.replace(1, text.size(), text);
        MEMORY_DEVICE device(bytes.data(), length);
        FOLDER folder = folder_at(root);
        *result = folder.get_from_data_device(&device);
        return std::string(folder.path);
    };
    bool result = false;
    {
        FOLDER_TRUSTED_READ trusted;  // absolute paths come only from local settings
        EXPECT_EQ(read_back('!', root.string(), FOLDER_STORED_SIZE, &result), root.string());
        EXPECT_TRUE(result);
        // Even inside the trusted scope, a "!" record must hold an absolute path.
        EXPECT_EQ(read_back('!', "relative", FOLDER_STORED_SIZE, &result), app.string());
    }
    // A marker that is neither "!" nor 255 gives "$APP", whatever the text says.
    EXPECT_EQ(read_back(7, root.string(), FOLDER_STORED_SIZE, &result), app.string());
    EXPECT_EQ(read_back(255, "$APP/data", FOLDER_STORED_SIZE, &result), (app / "data").string());
    // A damaged record naming an unknown macro, or with no terminator at all.
    EXPECT_EQ(read_back(255, "$NOSUCHMACRO/x", FOLDER_STORED_SIZE, &result), app.string());
    // The unknown macro that is fatal in set_path must not end the program when it comes from a
    // damaged record.
    EXPECT_TRUE(result);
    // 4 + 2044 characters fill all 2048 bytes, so the text has no terminator and the reader has to
    // bound it by itself.
    EXPECT_EQ(read_back(255, "$APP" + std::string(2044, 'a'), FOLDER_STORED_SIZE, &result), app.string());
    EXPECT_EQ(read_back(255, std::string(2048, '$'), FOLDER_STORED_SIZE, &result), app.string());
    // Only a transfer that moves nothing fails.
    read_back(255, "$APP", 1, &result);
    // With a length of 1 the marker arrives but not one byte of the path.
    EXPECT_FALSE(result);
    // Marker and text need 10 bytes, so a record cut at 20 still holds the full path and a
    // terminator.
    EXPECT_EQ(read_back(255, "$APP/data", 20, &result), (app / "data").string());
    EXPECT_TRUE(result);
}

TEST_F(FolderTest, BestMacroPath)
{
    FOLDER saves;
    // Both create flags are set: one makes the user folder behind the macro, the other the "saves"
    // folder below it.
    ASSERT_TRUE(saves.set_path("$USERDATA/saves", true, nullptr, true));
    EXPECT_STREQ(saves.path, (home / "Vendor" / "Product" / "saves").c_str());
    EXPECT_STREQ(saves.get_best_macro_path(), "$USERDATA/saves");

    // The FOLDER is a temporary, but the text is in a static buffer and outlives it. The next call
    // overwrites it, so each result is compared at once.
    EXPECT_STREQ(folder_at(app).get_best_macro_path(), "$APP");
    EXPECT_STREQ(folder_at(app / "data").get_best_macro_path(), "$APPDATA");
    EXPECT_STREQ(folder_at("/").get_best_macro_path(), "$ROOT0");
    // No macro but the drive covers the scratch root. Its path already starts with "/", so it is
    // appended without another one.
    EXPECT_EQ(std::string(folder_at(root).get_best_macro_path()), "$ROOT0" + root.string());

    // A best macro path reads back to the same folder.
    FOLDER back;
    EXPECT_TRUE(back.set_path(folder_at(root).get_best_macro_path()));
    EXPECT_STREQ(back.path, root.c_str());
}

TEST_F(FolderTest, PathRelativeToHere)
{
    fs::create_directories(root / "skins" / "a");
    fs::create_directories(root / "skins" / "b" / "img");
    FOLDER here = folder_at(root / "skins" / "a");
    FOLDER image = folder_at(root / "skins" / "b" / "img");
    // The common part is "skins": one step up from "a", then down to "b/img". A path that goes
    // down ends in "/", while the two below that stay or only climb do not.
    EXPECT_STREQ(image.get_path_relative_to(&here), "$HERE/../b/img/");
    EXPECT_STREQ(here.get_path_relative_to(&here), "$HERE");
    EXPECT_STREQ(folder_at(root / "skins").get_path_relative_to(&here), "$HERE/..");
    // With a folder to relate to, get_macro_path gives the same relative form here.
    EXPECT_STREQ(image.get_macro_path(&here), "$HERE/../b/img/");
    std::string up_to_root = "$HERE";
    // One "/.." is expected per component. A folder /tmp/t/skins/a has four, which gives
    // "$HERE/../../../..". The leading "/" is no component, so relative_path drops it first.
    for (const auto& component : (root / "skins" / "a").relative_path())
        if (!component.empty())
            up_to_root += "/..";
    EXPECT_EQ(std::string(folder_at("/").get_path_relative_to(&here)), up_to_root);

    FOLDER back;
    // The trailing "/" does no harm when the text is read back.
    EXPECT_TRUE(back.set_path("$HERE/../b/img/", false, &here));
    EXPECT_TRUE(back.is_same(&image));
}

TEST_F(FolderTest, GoUpAndSubFolders)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_to_drive(0));
    EXPECT_STREQ(folder.path, "/");
    // The root has no parent, so the call fails and the path stays "/" instead of becoming empty.
    EXPECT_FALSE(folder.go_up());
    EXPECT_STREQ(folder.path, "/");
    EXPECT_FALSE(folder.set_to_drive(1));
    EXPECT_EQ(get_drive_count(), 1);
    EXPECT_STREQ(get_drive_root(0), "/");
    EXPECT_EQ(get_drive_root(1), nullptr);

    folder = folder_at(root);
    EXPECT_TRUE(folder.go_up());
    EXPECT_STREQ(folder.path, root.parent_path().c_str());

    folder = folder_at(root);
    EXPECT_FALSE(folder.enter_sub_folder("new"));
    // Names that are empty, mean the folder itself or its parent, or hold a separator are refused
    // even with the create flag, so one call cannot leave the folder or go down two levels.
    for (const char* bad : {"", "..", ".", "a/b"})
        EXPECT_FALSE(folder.enter_sub_folder(bad, true)) << bad;
    // None of the refused calls may have moved the folder.
    EXPECT_STREQ(folder.path, root.c_str());
    EXPECT_TRUE(folder.enter_sub_folder("new", true));
    EXPECT_STREQ(folder.path, (root / "new").c_str());
    EXPECT_STREQ(folder.get_name(), "new");
    EXPECT_STREQ(folder.get_file_path("f.txt"), (root / "new" / "f.txt").c_str());
    // Without a file name the result is the folder's own path, with no "/" at the end.
    EXPECT_STREQ(folder.get_file_path(nullptr), (root / "new").c_str());

    // A name that would make the path too long is refused.
    EXPECT_FALSE(folder.enter_sub_folder(std::string(300, 'n').c_str(), true));
}

TEST_F(FolderTest, EnterPathCreatesAndCarriesOn)
{
    FOLDER folder = folder_at(root);
    // The leading "/" does not make the path absolute. The walk makes "a" and "b", steps back to
    // "a" and makes "c", so "b" stays on disk though the walk ends beside it.
    EXPECT_TRUE(folder.enter_path("/a/b/../c"));
    EXPECT_STREQ(folder.path, (root / "a" / "c").c_str());
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));

    write_file(root / "a" / "c" / "file", "x");
    // "file" is a regular file and cannot be entered, but the walk goes on from the same folder
    // and makes "d" there. The false result is the only sign of the skipped component.
    EXPECT_FALSE(folder.enter_path("file/d"));
    EXPECT_STREQ(folder.path, (root / "a" / "c" / "d").c_str());
}

TEST_F(FolderTest, SetPathIfExistsNormalizes)
{
    FOLDER folder = folder_at(app);
    EXPECT_FALSE(folder.set_path_if_exists((root / "missing").c_str()));
    // A relative path is refused outright, and both failures leave the folder where it was.
    EXPECT_FALSE(folder.set_path_if_exists("relative"));
    EXPECT_STREQ(folder.path, app.c_str());
    // Double slashes, ".", ".." and the trailing slash are all resolved before the path is kept.
    // Two spellings of one directory thus end up as the same text, which is_same relies on.
    EXPECT_TRUE(folder.set_path_if_exists((root.string() + "//app/./bin/../bin/").c_str()));
    EXPECT_STREQ(folder.path, app.c_str());
}

// A folder setting: an absolute path only when it exists, a relative or
// macro path without creating anything, nothing for an empty setting.
TEST_F(FolderTest, ConfiguredPathTakesOnlyWhatExists)
{
    fs::create_directories(root / "app" / "imports");
    FOLDER folder = folder_at(app);
    EXPECT_FALSE(folder.set_configured_path(""));
    EXPECT_FALSE(folder.set_configured_path(nullptr));
    EXPECT_FALSE(folder.set_configured_path((root / "missing").c_str()));
    EXPECT_STREQ(folder.path, app.c_str());
    EXPECT_TRUE(folder.set_configured_path((root / "app" / "imports").c_str()));
    EXPECT_STREQ(folder.path, (root / "app" / "imports").c_str());
    // The walk goes from app/bin up to app and down to app/imports.
    EXPECT_TRUE(folder.set_configured_path("$APP/../imports"));
    EXPECT_STREQ(folder.path, (root / "app" / "imports").c_str());
    // The macro exists but the folder below it does not: the setting is refused, and the next
    // check shows that nothing was created for it.
    EXPECT_FALSE(folder.set_configured_path("$APP/../absent"));
    EXPECT_FALSE(fs::exists(root / "app" / "absent"));
}

TEST_F(FolderTest, IsSameComparesExactly)
{
    fs::create_directories(root / "Case");
    fs::create_directories(root / "case");
    FOLDER upper = folder_at(root / "Case"), lower = folder_at(root / "case");
    // The two paths differ only in case and must not count as the same folder.
    EXPECT_FALSE(upper.is_same(&lower));
    EXPECT_TRUE(upper.is_same(&upper));
}

TEST_F(FolderTest, DeleteFile)
{
    FOLDER folder = folder_at(root);
    EXPECT_FALSE(folder.delete_file("missing.txt"));
    write_file(root / "present.txt", "x");
    EXPECT_TRUE(folder.delete_file("present.txt"));
    EXPECT_FALSE(fs::exists(root / "present.txt"));
    fs::create_directories(root / "dir");
    // A directory is not removed through this call; that takes delete_sub_folder.
    EXPECT_FALSE(folder.delete_file("dir"));

    fs::path program = executable_path();
    FOLDER program_folder = folder_at(program.parent_path());
    // For the running program's own file the call reports success but leaves the file in place.
    EXPECT_TRUE(program_folder.delete_file(program.filename().c_str()));
    EXPECT_TRUE(fs::exists(program));
}

TEST_F(FolderTest, DeleteContentsNeverFollowsLinks)
{
    // The outside tree has a folder of its own, so following a link would show at either depth.
    fs::create_directories(root / "outside" / "inner");
    write_file(root / "outside" / "keep.txt", "keep");
    write_file(root / "outside" / "inner" / "keep.txt", "keep");
    fs::create_directories(root / "work" / "sub" / "deeper");
    write_file(root / "work" / "sub" / "deeper" / "f", "x");
    write_file(root / "work" / ".hidden", "x");
    write_file(root / "work" / "file", "x");
    // One link lies directly in the folder being emptied and one a level down, so both the first
    // step and the recursion meet a link.
    fs::create_directory_symlink(root / "outside", root / "work" / "link");
    fs::create_directory_symlink(root / "outside", root / "work" / "sub" / "link");

    FOLDER folder = folder_at(root);
    EXPECT_FALSE(folder.delete_contents("missing"));
    // Only a direct sub folder is accepted, so a name with "/" fails although that folder exists.
    EXPECT_FALSE(folder.delete_contents("work/sub"));
    EXPECT_TRUE(folder.delete_contents("work"));
    // The folder itself stays. Its hidden file must go as well, or the next check would not find
    // it empty.
    EXPECT_TRUE(fs::is_directory(root / "work"));
    EXPECT_TRUE(fs::is_empty(root / "work"));
    EXPECT_EQ(read_file(root / "outside" / "keep.txt"), "keep");
    EXPECT_EQ(read_file(root / "outside" / "inner" / "keep.txt"), "keep");

    // A link to a folder is no sub folder to delete through.
    fs::create_directory_symlink(root / "outside", root / "work" / "link");
    // The recursive flag does not help here: the link is refused, and the target keeps its files.
    EXPECT_FALSE(folder_at(root / "work").delete_sub_folder("link", true));
    EXPECT_TRUE(fs::exists(root / "outside" / "keep.txt"));
}

TEST_F(FolderTest, DeleteSubFolder)
{
    fs::create_directories(root / "empty");
    fs::create_directories(root / "full" / "sub");
    write_file(root / "full" / "sub" / "f", "x");
    FOLDER folder = folder_at(root);
    EXPECT_TRUE(folder.delete_sub_folder("empty", false));
    EXPECT_FALSE(fs::exists(root / "empty"));
    // Without the recursive flag a folder that is not empty is refused before anything in it is
    // lost.
    EXPECT_FALSE(folder.delete_sub_folder("full", false));
    EXPECT_TRUE(fs::exists(root / "full" / "sub" / "f"));
    EXPECT_TRUE(folder.delete_sub_folder("full", true));
    EXPECT_FALSE(fs::exists(root / "full"));
    EXPECT_FALSE(folder.delete_sub_folder("missing", true));
}

TEST_F(FolderTest, CopyAndRename)
{
    fs::create_directories(root / "target");
    write_file(root / "a.dat", "new contents");
    // A shorter file is already there under the target name, to show that copying replaces it
    // completely.
    write_file(root / "target" / "b.dat", "old");
    FOLDER source = folder_at(root), target = folder_at(root / "target");

    EXPECT_TRUE(source.copy_file("a.dat", &target, "b.dat"));
    EXPECT_EQ(read_file(root / "target" / "b.dat"), "new contents");
    EXPECT_EQ(read_file(root / "a.dat"), "new contents");
    EXPECT_FALSE(source.copy_file("missing", &target, "c.dat"));
    // A copy that fails must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(root / "target" / "c.dat"));
    // Nothing temporary is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "target"), fs::directory_iterator()), 1);

    EXPECT_TRUE(source.rename_file("a.dat", &target, "c.dat"));
    EXPECT_FALSE(fs::exists(root / "a.dat"));
    EXPECT_EQ(read_file(root / "target" / "c.dat"), "new contents");
    // A move does not replace a file.
    write_file(root / "d.dat", "d");
    // The POSIX rename call would replace the target silently, so this refusal has to come from
    // rename_file. Copying does replace, as shown above.
    EXPECT_FALSE(source.rename_file("d.dat", &target, "c.dat"));
    EXPECT_EQ(read_file(root / "target" / "c.dat"), "new contents");
    EXPECT_TRUE(fs::exists(root / "d.dat"));
    EXPECT_FALSE(source.rename_file("missing", &target, "e.dat"));
}

TEST_F(FolderTest, FileInfoAndAttributes)
{
    write_file(root / "file.txt", "12345");
    write_file(root / ".hidden", "");
    chmod((root / "file.txt").c_str(), 0444);
    FOLDER folder = folder_at(root);

    FOLDER_FILE_INFO info;
    ASSERT_TRUE(folder.get_file_info("file.txt", &info));
    EXPECT_FALSE(info.is_directory);
    EXPECT_FALSE(info.is_hidden);
    EXPECT_EQ(info.size, 5u);
    // An exact comparison: with the owner's write bit cleared by the chmod above, no bit but
    // reading may be set.
    EXPECT_EQ(info.permissions, FOLDER_PERMISSION_READ);
    // Just a lower bound, which catches a time left at 0.
    EXPECT_GT(info.write_time, 1000000000);

    // Gives the write bit back, as the next query shows.
    EXPECT_TRUE(folder.clear_file_attributes("file.txt"));
    ASSERT_TRUE(folder.get_file_info("file.txt", &info));
    EXPECT_EQ(info.permissions, FOLDER_PERMISSION_READ | FOLDER_PERMISSION_WRITE);
    EXPECT_FALSE(folder.clear_file_attributes("missing"));

    ASSERT_TRUE(folder.get_file_info(".hidden", &info));
    // Hidden here means a name that starts with ".".
    EXPECT_TRUE(info.is_hidden);
    fs::create_directories(root / "dir");
    ASSERT_TRUE(folder.get_file_info("dir", &info));
    EXPECT_TRUE(info.is_directory);
    EXPECT_FALSE(folder.get_file_info("missing", &info));

    EXPECT_TRUE(folder.file_exists("file.txt"));
    // A directory counts as existing too; is_directory is there to tell them apart.
    EXPECT_TRUE(folder.file_exists("dir"));
    EXPECT_FALSE(folder.file_exists("missing"));
    EXPECT_TRUE(FOLDER::is_directory(root.c_str()));
    EXPECT_FALSE(FOLDER::is_directory((root / "file.txt").c_str()));
}

TEST_F(FolderTest, OpenFileCreatesForUpdate)
{
    FOLDER folder = folder_at(root);
    // Only the update modes create a missing file. Plain reading reports it with null.
    EXPECT_EQ(folder.open_file("rb", "missing.dat"), nullptr);
    for (const char* mode : {"r+b", "r+"}) {
        // For "r+" index 2 is the terminator, so the read stays inside the string. Each mode gets
        // a file name of its own and thus starts with a missing file.
        std::string name = std::string("update_") + (mode[2] == 'b' ? "b" : "t");
        FILE* stream = folder.open_file(mode, name.c_str());
        ASSERT_NE(stream, nullptr) << mode;
        fputs("abc", stream);
        fclose(stream);
        EXPECT_EQ(read_file(root / name), "abc");
        // An existing file is updated, not truncated.
        stream = folder.open_file(mode, name.c_str());
        ASSERT_NE(stream, nullptr);
        fputs("X", stream);
        fclose(stream);
        // Writing starts at the beginning and replaces one byte of "abc". A file opened anew with
        // "wb" would hold just "X".
        EXPECT_EQ(read_file(root / name), "Xbc");
    }
    EXPECT_EQ(folder.open_file("rb", ""), nullptr);
}

TEST_F(FolderTest, BaseChangeListsEveryMacroToThePathTrace)
{
    DEBUG_STREAM* trace = get_debug_stream(DEBUG_PATH_TRACE);
    ASSERT_NE(trace, nullptr);
    // The stream is shared by the whole process, so its flags are kept and put back after the
    // call.
    uint16_t old_flags = trace->flags;
    trace->flags = DEBUG_WRITE_TO_CONSOLE;
    // Capturing has to start before the base changes, because the listing is written during that
    // call.
    testing::internal::CaptureStdout();
    FOLDER base = folder_at(app);
    set_base_folder(&base, "Vendor/Product");
    std::string output = testing::internal::GetCapturedStdout();
    trace->flags = old_flags;

    // Searching backwards from position 0 can match only at the start, so this checks that the
    // output begins with the heading.
    EXPECT_EQ(output.rfind("\nBase Path Changed:\n\n", 0), 0u) << output;
    EXPECT_NE(output.find("$APP => " + app.string() + " (" + app.string() + ")\n"), std::string::npos);
    EXPECT_NE(output.find("$ROOT0 => / (/)\n"), std::string::npos);
    EXPECT_NE(output.find("$ICONDATA => "), std::string::npos);
    // The heading has three line ends, and each of the 15 built-in macros adds one line.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 3 + 15) << output;
}

TEST(FolderSizeText, Units)
{
    const int64_t k = 1024, m = k * k, g = m * k;
    // A unit is left only when its limit is exceeded: 1024 bytes still print in b, while 1025 give
    // 1.0 k. G is the largest unit, so bigger sizes just get longer numbers.
    struct CASE {
        int64_t size;
        const char* text;
    } cases[] = {
        {0, "0.0 b"},        {1024, "1024.0 b"},   {1025, "1.0 k"},        {1536, "1.5 k"},
        {m, "1024.0 k"},     {m + m / 2, "1.5 M"}, {g, "1024.0 M"},        {3 * g, "3.0 G"},
        {5000 * g, "5000.0 G"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_size_text(c.size), c.text) << c.size;
}

}  // namespace

// Folder records from league and online files were written on other machines;
// only the local settings may point anywhere.
class FolderRecordTrustTest : public FolderTest {
protected:
    // Builds a full-size record and reads it either as a local setting or, without trust,
    // directly. The folder starts at the scratch root, so a refusal shows as a change to "$APP".
    std::string read_record(uint8_t marker, const std::string& text, bool trusted)
    {
        std::string bytes(FOLDER_STORED_SIZE, '\0');
        bytes[0] = static_cast<char>(marker);
        bytes.replace(1, text.size(), text);
        MEMORY_DEVICE device(bytes.data(), FOLDER_STORED_SIZE);
        FOLDER folder = folder_at(root);
        bool read = trusted ? read_folder_from_settings(&folder, &device) : folder.get_from_data_device(&device);
        EXPECT_TRUE(read) << text;
        // A refused record is consumed in full as well; otherwise the next one in a file would be
        // read from the wrong place.
        EXPECT_EQ(device.remaining(), 0) << text;
        return folder.path;
    }
};

TEST_F(FolderRecordTrustTest, UntrustedRecordsStayInsideTheirMacroFolder)
{
    fs::create_directories(app / "data" / "skins");
    fs::create_directories(root / "app" / "x");
    fs::create_directories(root / "outside");
    // What counts is whether a walk ever rises above its macro, not where it ends.
    // "$APP/data/../data/./skins" has depths 1, 0, 1, 1, 2 and is taken, while "$APP/data/../../x"
    // goes 1, 0, -1 and is refused. The trusted column shows that each refused path does lead to a
    // real folder.
    struct CASE {
        uint8_t marker;
        std::string text;
        fs::path untrusted;  // what a league file gets
        fs::path trusted;    // what the local settings get
    };
    const CASE cases[] = {
        {'!', root.string(), app, root},
        {'!', (root / "outside").string(), app, root / "outside"},
        // A drive root leads a league file only to the user's game data.
        {255, "$ROOT0" + (root / "outside").string(), app, root / "outside"},
        {255, "$APP/data/skins", app / "data" / "skins", app / "data" / "skins"},
        {255, "$APP/data/skins/..", app / "data", app / "data"},
        {255, "$APP/data/../data/./skins", app / "data" / "skins", app / "data" / "skins"},
        {255, "$APP/..", app, root / "app"},
        {255, "$APP/../x", app, root / "app" / "x"},
        {255, "$APP/data/../../x", app, root / "app" / "x"},
        {255, "$APP/./..//x", app, root / "app" / "x"},
        {255, "$APPDATA/../..", app, root / "app"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(read_record(c.marker, c.text, false), c.untrusted.string()) << c.text;
        EXPECT_EQ(read_record(c.marker, c.text, true), c.trusted.string()) << c.text;
    }
}

// Saved games and other folders no macro of the stored form covers are
// stored below a drive root; from a league file such a path is taken only
// below the user's data folder or the saved-games folder.
TEST_F(FolderRecordTrustTest, DriveRootsLeadOnlyToTheUsersGameData)
{
    const fs::path user = home / "documents" / "Vendor" / "Product";
    fs::create_directories(user / "saved_games" / "g.lg");
    // This name starts with the whole name of the permitted folder, so a plain text prefix test
    // would let it through. The comparison has to respect component borders.
    fs::create_directories(home / "documents" / "Vendor" / "ProductX");
    fs::create_directories(root / "outside");
    // Two rows start inside the saved game and climb out. Three steps up from g.lg reach Vendor
    // and then ProductX; six reach the scratch root and then "outside". Both must be judged by
    // where they lead, not by how they begin. The lower-case "$root0" must meet the same rule as
    // "$ROOT0".
    struct CASE {
        std::string text;
        fs::path untrusted;
    };
    const std::string drive = "$ROOT0";
    const CASE cases[] = {
        {drive + user.string(), user},
        {drive + (user / "saved_games" / "g.lg").string(), user / "saved_games" / "g.lg"},
        {drive + (user / "saved_games" / "g.lg").string() + "/../../../ProductX", app},
        {drive + (home / "documents" / "Vendor" / "ProductX").string(), app},
        {drive + (user / "saved_games" / "g.lg").string() + "/../../../../../../outside", app},
        {drive + (root / "outside").string(), app},
        {drive + "/etc", app},
        {drive, app},
        {"$root0" + (root / "outside").string(), app},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(read_record(255, c.text, false), c.untrusted.string()) << c.text;
        std::string trusted = read_record(255, c.text, true);
        // Where the untrusted read gives "$APP", the trusted one must lead somewhere else. That
        // proves the folder exists and that the refusal came from the missing trust.
        EXPECT_TRUE(c.untrusted != app || trusted != app.string()) << c.text;
    }

    // Once the application has registered its folders, those count.
    fs::create_directories(root / "mydata" / "pictures");
    // The child process below registers both macros, as they would change the permitted folders
    // for later tests. Its last read expects a refusal: once "$MYUSERDATA" is registered, the
    // documents folder accepted in the table no longer counts.
    fs::create_directories(root / "games" / "h.lg");
    EXPECT_EXIT(
        {
            FOLDER my_data = folder_at(root / "mydata");
            FOLDER games = folder_at(root / "games");
            add_path_macro("$MYUSERDATA", &my_data);
            add_path_macro("$SAVEDGAMES", &games);
            bool ok = read_record(255, drive + (root / "mydata" / "pictures").string(), false) ==
                          (root / "mydata" / "pictures").string() &&
                      read_record(255, drive + (root / "games" / "h.lg").string(), false) ==
                          (root / "games" / "h.lg").string() &&
                      read_record(255, drive + user.string(), false) == app.string();
            exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FolderRecordTrustTest, TrustLastsOnlyWhileTheScopeLives)
{
    {
        FOLDER_TRUSTED_READ outer;
        {
            FOLDER_TRUSTED_READ inner;
        }
        // The inner scope has ended but the outer one still lives, so trust has to nest: a plain
        // flag cleared by the inner destructor would fail here. The false argument means that
        // read_record adds no trust itself.
        EXPECT_EQ(read_record('!', root.string(), false), root.string());
    }
    EXPECT_EQ(read_record('!', root.string(), false), app.string());
}

TEST(FolderMacros, ExistenceWithoutTouchingTheFolder)
{
    EXPECT_TRUE(path_macro_exists("$APP"));
    // Asking about an unknown name is harmless, whereas resolving one with set_path is fatal.
    EXPECT_FALSE(path_macro_exists("$NOT_REGISTERED_HERE"));
    EXPECT_FALSE(path_macro_exists(nullptr));
    FOLDER folder;
    // This registration lasts for the rest of the process, hence a name no other test uses.
    add_path_macro("$NOW_REGISTERED_HERE", &folder);
    EXPECT_TRUE(path_macro_exists("$NOW_REGISTERED_HERE"));
}
