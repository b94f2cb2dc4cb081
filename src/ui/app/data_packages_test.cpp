// Data packages and patches: which archives are installed and when, what
// they are shown as, what a hostile or missing archive does, and the folder
// values written once per run.

#include "ui/app/data_packages.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/time.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/pump.h"
#include "ui/app/app_settings.h"
#include "ui/framework/app_requests.h"

namespace {

namespace fs = std::filesystem;

// A ustar header block as any archiver writes it.
std::string header(const std::string& name, size_t size, char type)
{
    // All 512 bytes start as zero, so the fields not set below are empty and a short name is
    // closed by a zero byte.
    std::string block(512, '\0');
    block.replace(0, std::min<size_t>(name.size(), 100), name.substr(0, 100));
    // The length is given explicitly to keep the zero byte at the end, which a plain C string
    // would lose.
    block.replace(100, 8, std::string("0000644\0", 8));
    char size_field[16];
    // The size is written as eleven octal digits and a blank, twelve characters in all: 5 bytes
    // become 00000000005 and 700 become 00000001274.
    std::snprintf(size_field, sizeof size_field, "%011o ", unsigned(size));
    block.replace(124, 12, size_field);
    // The type is '0' for a plain file and '2' for a symbolic link.
    block[156] = type;
    block.replace(257, 6, std::string("ustar\0", 6));
    block.replace(263, 2, "00");
    // The checksum is taken with its own eight bytes counted as blanks, so they must be filled in
    // before the sum, and every other field must be final by then.
    block.replace(148, 8, "        ");
    unsigned sum = 0;
    // The bytes have to be read as unsigned; otherwise those above 127, as in UTF-8 names, would
    // be subtracted.
    for (unsigned char c : block)
        sum += c;
    char checksum[8];
    // Six octal digits are enough: 512 bytes of at most 255 add up to 130560, which is 377000 in
    // octal.
    std::snprintf(checksum, sizeof checksum, "%06o", sum);
    block.replace(148, 6, checksum);
    // The field ends up as six digits, this zero byte and the last of the blanks written before
    // the sum.
    block[154] = '\0';
    return block;
}

std::string entry(const std::string& name, const std::string& data, char type = '0')
{
    std::string bytes = header(name, data.size(), type) + data;
    // Data is filled up to a whole block. 5 bytes get 507 zeros; for 0 or 512 bytes the outer
    // remainder turns 512 into 0, so no extra block is added.
    bytes.append((512 - data.size() % 512) % 512, '\0');
    return bytes;
}

// A file that is missing reads as an empty string, so comparing with its expected text fails
// without a separate check.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void set_stamp(const fs::path& path, long seconds)
{
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    // A failed assertion leaves this helper only; the test that called it is marked as failed but
    // runs on.
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

struct BOX {
    std::string title, text;
    // The comparison lets a test match the whole list of boxes at once, which also proves that
    // there were no others.
    bool operator==(const BOX&) const = default;
};
// The box handler and the dialog hooks cannot carry a test object along, so what they record is
// kept at file level and cleared in SetUp.
std::vector<BOX> boxes;
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    // A std::string must not be built from a null pointer, so null is recorded as an empty text.
    boxes.push_back({title ? title : "", text ? text : ""});
    return 0;
}

std::vector<std::string> opened_titles;
std::vector<std::string> progress_texts;
int closed_dialogs = 0;

// Gives each test its own folder tree under the temporary directory, points the path macros into
// it and replaces the message boxes and the progress dialog with recorders. The globals it changes
// are process-wide, so they are saved or reset here and must not carry over from one test to the
// next.
class DataPackages : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "duva_data_packages_XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // buffer, and root may be taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // "outside" is a neighbour of the target folders; the hostile archive tries to write
        // there.
        for (const char* sub : {"app/default_data/patches", "appdata", "custom", "prefs/config", "outside"})
            fs::create_directories(root / sub);
        const struct {
            const char* macro;
            const char* sub;
        } macros[] = {{"$MYAPP", "app"},         {"$MYAPPDATA", "appdata"},       {"$MYCUSTDATA", "custom"},
                      {"$MYUSERDATA", "custom"}, {"$MYPREFDATA", "prefs/config"}};
        // The preferences macro points one level deeper than the others, because pref_data is
        // stored as the parent of its folder.
        for (const auto& m : macros) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_path_if_exists((root / m.sub).c_str()));
            add_path_macro(m.macro, &folder);
        }
        saved_trace = gs_trace_mode;
        saved_stream = gs_trace_stream;
        // With trace mode on and no stream set, the log lines can be read back from
        // gs_startup_log, where logged() searches.
        gs_trace_stream = nullptr;
        gs_trace_mode = true;
        gs_startup_log.set("");
        boxes.clear();
        set_game_message_box_handler(&record_box);
        saved_hooks = registered_progress_dialog_hooks();
        PROGRESS_DIALOG_HOOKS hooks;
        opened_titles.clear();
        progress_texts.clear();
        closed_dialogs = 0;
        hooks.open = [](const char* title, const char*, int32_t, bool) { opened_titles.emplace_back(title); };
        hooks.set_text = [](const char* text, int32_t) { progress_texts.emplace_back(text); };
        hooks.close = [] { ++closed_dialogs; };
        set_progress_dialog_hooks(hooks);
        patch_failure_text.set("");
        // Left true by an earlier test, this would keep the folder values from being written
        // again.
        game_files_registry_written = false;
        app_requests = APP_REQUESTS();
    }
    void TearDown() override
    {
        // Printed before the log is emptied further down, and only for a test that failed.
        if (HasFailure())
            std::printf("log:\n%s\n", gs_startup_log.c_str());
        set_progress_dialog_hooks(saved_hooks);
        set_game_message_box_handler(nullptr);
        gs_trace_mode = saved_trace;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        app_requests = APP_REQUESTS();
        fs::remove_all(root);
    }
    fs::path patches() const { return root / "app/default_data/patches"; }
    void write_archive(const fs::path& path, const std::string& entries) const
    {
        // Two blocks of zeros mark the end of a tar archive. The stream is a temporary, closed at
        // the end of this statement, so the file is complete before a test sets its time.
        std::ofstream(path, std::ios::binary) << entries << std::string(1024, '\0');
    }
    static FOLDER folder(const fs::path& path)
    {
        FOLDER f;
        // A function with a return value cannot use the ASSERT macros, so a bad path is reported
        // and the folder is returned all the same.
        EXPECT_TRUE(f.set_path_if_exists(path.c_str())) << path;
        return f;
    }
    // Gives -1 for a key that is not there, which keeps "never stored" apart from a stored 0.
    static int32_t stored_stamp(const char* key)
    {
        int32_t value = -1;
        return get_app_setting_int(key, &value) ? value : -1;
    }
    // Searches for part of the text, so a test can pass just the words it cares about.
    bool logged(const std::string& line) const
    {
        return std::string(gs_startup_log.c_str()).find(line) != std::string::npos;
    }

    fs::path root;
    bool saved_trace = false;
    DEBUG_STREAM* saved_stream = nullptr;
    PROGRESS_DIALOG_HOOKS saved_hooks;
};

TEST_F(DataPackages, ArchivesAreShownUnderTheirTitles)
{
    // "_lead.tar" keeps a small l because its first character has become a blank, and a name
    // starting with a digit has nothing to raise.
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"cust_data.tar", "Updating customizable game data files"},
        {"app_data.tar", "Updating game data files"},
        {"my_new_pack.tar", "My new pack"},
        {"extra.tar", "Extra"},
        {"_lead.tar", " lead"},
        {"2026_rosters.tar", "2026 rosters"},
        {"caf\xC3\xA9_pack.tar", "Caf\xC3\xA9 pack"},
        {"\xC3\xA9t\xC3\xA9.tar", "\xC3\xA9t\xC3\xA9"},  // UTF-8 stays whole
        {"", ""},
    };
    for (const auto& c : cases) {
        KELM_STRING title;
        game_files_title(c.file, &title);
        EXPECT_STREQ(title.c_str(), c.title) << c.file;
    }
    // As the install shows it.
    write_archive(patches() / "my_new_pack.tar", entry("pack/readme.txt", "Hello"));
    FOLDER source = folder(patches()), target = folder(root / "custom");
    // A null name installs every .tar file of the folder, which here is this one.
    EXPECT_TRUE(install_game_files(&source, &target, true, nullptr));
    EXPECT_EQ(opened_titles, std::vector<std::string>{"My new pack"});
    EXPECT_EQ(read_file(root / "custom/pack/readme.txt"), "Hello");
}

// With progress, the dialog tells every 50 files how far the unpacking is.
TEST_F(DataPackages, TheProgressDialogCountsTheFilesEvery50)
{
    // The clock stands still: no report by time.
    set_clock_source({[] { return uint32_t(777000); }, nullptr});
    // 120 files give a report at 50 and at 100 and none at the end, since 120 is no multiple of
    // 50.
    std::string entries;
    for (int i = 0; i < 120; ++i)
        entries += entry("many/file_" + std::to_string(i) + ".txt", "x");
    write_archive(patches() / "many_files.tar", entries);
    FOLDER source = folder(patches()), target = folder(root / "custom");
    EXPECT_TRUE(install_game_files(&source, &target, true, "many_files.tar"));
    EXPECT_EQ(opened_titles, std::vector<std::string>{"Many files"});
    EXPECT_EQ(progress_texts, (std::vector<std::string>{"Installing game data. 50 files copied, please wait...",
                                                         "Installing game data. 100 files copied, please wait..."}));
    EXPECT_EQ(closed_dialogs, 1);
    EXPECT_TRUE(fs::exists(root / "custom/many/file_119.txt"));
    EXPECT_TRUE(logged("Updated or added files from patches folder. Number of files: 120"));

    // Without progress no dialog.
    opened_titles.clear();
    // The same files are unpacked over those of the first call, so files that already exist are no
    // failure.
    EXPECT_TRUE(install_game_files(&source, &target, false, "many_files.tar"));
    EXPECT_TRUE(opened_titles.empty());
    // Still the 1 from the first install: where no dialog is opened, none is closed.
    EXPECT_EQ(closed_dialogs, 1);
    // TearDown does not reset the clock, so the test must do it. Its checks are all EXPECT, which
    // do not leave the test early, so this line is reached even when one fails.
    set_clock_source({});
}

// An archive is installed once per version: its time stamp in app.cfg says
// which one was.
TEST_F(DataPackages, APatchIsInstalledOncePerArchiveVersion)
{
    const fs::path archive = patches() / "cust_data.tar";
    write_archive(archive, entry("misc/new_hints.txt", "Hint"));
    // The time is set after writing, because writing the file would change it again.
    set_stamp(archive, 1700000000);
    EXPECT_TRUE(install_data_patch("cust_data"));
    EXPECT_EQ(read_file(root / "custom/misc/new_hints.txt"), "Hint");
    EXPECT_EQ(stored_stamp("cust_data_patch_file_date"), 1700000000);
    EXPECT_EQ(opened_titles, std::vector<std::string>{"Updating customizable game data files"});
    EXPECT_TRUE(logged("Looking for cust_data patches..."));
    EXPECT_TRUE(logged("Installing /patches/cust_data.tar..."));
    EXPECT_TRUE(logged("Finished installing /patches/cust_data.tar"));

    // With the file gone, a second install would show itself by bringing it back.
    fs::remove(root / "custom/misc/new_hints.txt");
    EXPECT_FALSE(install_data_patch("cust_data")) << "unchanged: not again";
    EXPECT_FALSE(fs::exists(root / "custom/misc/new_hints.txt"));

    // A difference is all that counts, since the stamps are only tested for being equal. The
    // second install writes one file again, and 1 + 1 gives the result of 2 checked below.
    set_stamp(archive, 1700000600);
    EXPECT_TRUE(install_data_patch("cust_data")) << "a newer archive";
    EXPECT_TRUE(fs::exists(root / "custom/misc/new_hints.txt"));
    EXPECT_EQ(stored_stamp("cust_data_patch_file_date"), 1700000600);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(patch_failure_text.is_empty());
    // The start screen tells of every file the run's patches wrote.
    EXPECT_EQ(app_requests.patch_result, 2);
    EXPECT_EQ(app_requests.patch_message, "");
}

// A patch that writes nothing new still says so: nothing to report is only
// the run without a patch.
TEST_F(DataPackages, ThePatchesOfARunAreCountedForTheStartScreen)
{
    EXPECT_FALSE(install_data_patch("cust_data"));
    EXPECT_EQ(app_requests.patch_result, PATCH_RESULT_NONE);
    // An archive with nothing but its end blocks is valid and writes 0 files, which has to be told
    // apart from no patch at all.
    write_archive(patches() / "cust_data.tar", "");
    set_stamp(patches() / "cust_data.tar", 1700000000);
    write_archive(patches() / "app_data.tar", entry("a.txt", "a") + entry("b.txt", "b"));
    set_stamp(patches() / "app_data.tar", 1700000000);
    EXPECT_TRUE(install_data_patch("cust_data"));
    EXPECT_EQ(app_requests.patch_result, 0);
    EXPECT_TRUE(install_data_patch("app_data"));
    // The counts of both kinds are added up: 0 files from cust_data and 2 from app_data.
    EXPECT_EQ(app_requests.patch_result, 2);
    // Each kind's archive lands in its own folder alone.
    EXPECT_TRUE(fs::exists(root / "appdata/a.txt"));
    EXPECT_FALSE(fs::exists(root / "custom/a.txt"));
}

// A stamp that reads as 0 can never be told apart from "none installed": the
// patch comes at every start, with the error box naming the key.
TEST_F(DataPackages, AStampOf0InstallsAtEveryStartWithTheErrorBox)
{
    for (const char* kind : {"app_data", "cust_data"}) {
        SCOPED_TRACE(kind);
        const std::string key = std::string(kind) + "_patch_file_date";
        const fs::path archive = patches() / (std::string(kind) + ".tar");
        write_archive(archive, entry(std::string(kind) + "_file.txt", "x"));
        set_stamp(archive, 0);
        const fs::path target = root / (std::string(kind) == "app_data" ? "appdata" : "custom");
        // The second run shows that the stamp stored by the first one does not hold the patch
        // back.
        for (int run = 0; run < 2; ++run) {
            // Emptied for each run, so exactly one box per install is expected.
            boxes.clear();
            fs::remove(target / (std::string(kind) + "_file.txt"));
            EXPECT_TRUE(install_data_patch(kind)) << "run " << run;
            EXPECT_TRUE(fs::exists(target / (std::string(kind) + "_file.txt")));
            EXPECT_EQ(boxes, (std::vector<BOX>{{"Error", "Error, could not write " + key + " to config file!"}}));
        }
        fs::remove(archive);
    }
}

TEST_F(DataPackages, NoArchiveIsNothingToDo)
{
    FOLDER source = folder(patches()), target = folder(root / "custom");
    EXPECT_TRUE(install_game_files(&source, &target, false, nullptr));
    EXPECT_TRUE(logged("Did not find any .tar files in folder /patches..."));
    EXPECT_TRUE(install_game_files(&source, &target, false, "cust_data.tar"));
    EXPECT_TRUE(logged("Did not find cust_data.tar in folder /patches..."));

    // Only names that end in ".tar" exactly; a folder of that name is none.
    std::ofstream(patches() / "notes.tar.txt") << "x";
    std::ofstream(patches() / "upper.TAR") << "x";
    fs::create_directories(patches() / "folder.tar");
    // The first call logged the very same line, so the log must be emptied for the check below to
    // mean anything.
    gs_startup_log.set("");
    EXPECT_TRUE(install_game_files(&source, &target, false, nullptr));
    EXPECT_TRUE(logged("Did not find any .tar files in folder /patches..."));

    EXPECT_FALSE(install_data_patch("cust_data"));
    EXPECT_FALSE(install_data_patch("app_data"));
    // A kind that is not in the table and a null kind both give false before any folder is looked
    // at.
    EXPECT_FALSE(install_data_patch("sounds"));
    EXPECT_FALSE(install_data_patch(nullptr));
    // Nothing was installed, so no stamp may have been stored either.
    EXPECT_EQ(stored_stamp("cust_data_patch_file_date"), -1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(game_files_registry_written);
}

// A hostile archive writes nothing outside the target; each refusal is in
// the log even without trace mode, the failure is reported, and the patch
// still stores its stamp so the same archive is not tried at every start.
TEST_F(DataPackages, AHostileArchiveWritesNothingOutsideAndIsReportedAsFailed)
{
    // Refusals must be logged without trace mode, so it is turned off for this test.
    gs_trace_mode = false;
    const fs::path outside = root / "outside";
    const fs::path archive = patches() / "cust_data.tar";
    // One good entry comes first, followed by a path that climbs out, an absolute path, a symbolic
    // link, and a path that enters a folder before climbing out of the target.
    write_archive(archive, entry("good/kept.txt", "kept") + entry("../outside/up.txt", "bad") +
                               entry((outside / "abs.txt").string(), "bad") +
                               entry("link", "", '2') + entry("good/../../outside/deep.txt", "bad"));
    set_stamp(archive, 1700001234);
    FOLDER source = folder(patches()), target = folder(root / "custom");
    EXPECT_FALSE(install_game_files(&source, &target, false, nullptr));
    // A failed archive is not undone: the entries that were allowed stay on disk.
    EXPECT_EQ(read_file(root / "custom/good/kept.txt"), "kept");
    EXPECT_TRUE(fs::is_empty(outside));
    // symlink_status looks at the link itself. The plain test would follow it, and a link to
    // nowhere would seem not to exist.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "custom/link")));
    for (const char* refused : {"refused ../outside/up.txt", "abs.txt", "refused good/../../outside/deep.txt"})
        EXPECT_TRUE(logged(refused)) << refused;
    EXPECT_TRUE(logged("entry that is not a plain file skipped link"));
    // The text begins with the line break that parts one failure from the next; the message for
    // the start screen comes without it, hence the substr(1) below.
    const std::string failure = "\nPatch installation failed: Could not unpack archive " + archive.string();
    EXPECT_EQ(patch_failure_text.c_str(), failure);
    EXPECT_TRUE(logged("Could not unpack archive " + archive.string()));

    // Through the patch: the stamp is stored all the same.
    patch_failure_text.set("");
    // True means that the archive was tried, not that it went well; the failure shows in the text
    // and in app_requests.
    EXPECT_TRUE(install_data_patch("cust_data"));
    EXPECT_EQ(stored_stamp("cust_data_patch_file_date"), 1700001234);
    EXPECT_EQ(patch_failure_text.c_str(), failure);
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(app_requests.patch_result, PATCH_RESULT_ERROR);
    EXPECT_EQ(app_requests.patch_message, failure.substr(1));
}

TEST_F(DataPackages, AnArchiveThatIsNoArchiveFailsAndTheOthersStillInstall)
{
    // 700 bytes of one value are neither a whole number of blocks nor a valid header. The name
    // sorts before b_good.tar, so an install that stopped at the first failure would never write
    // b.txt.
    std::ofstream(patches() / "a_broken.tar") << std::string(700, '\x7f');
    write_archive(patches() / "b_good.tar", entry("b.txt", "b"));
    FOLDER source = folder(patches()), target = folder(root / "custom");
    const bool installed = install_game_files(&source, &target, false, nullptr);
    EXPECT_EQ(read_file(root / "custom/b.txt"), "b");
    // Either result is accepted here, but the failure text has to agree with it.
    if (!installed) {
        EXPECT_NE(std::string(patch_failure_text.c_str()).find("a_broken.tar"), std::string::npos);
    } else {
        EXPECT_TRUE(patch_failure_text.is_empty());
    }
}

// Tools outside the program find the folders in registry.cfg; the first
// install of a run writes them, later ones do not.
TEST_F(DataPackages, TheFolderValuesAreWrittenOncePerRun)
{
    write_archive(patches() / "extra.tar", entry("e.txt", "e"));
    FOLDER source = folder(patches()), target = folder(root / "custom");
    EXPECT_TRUE(install_game_files(&source, &target, false, nullptr));
    FOLDER prefs = folder(root / "prefs/config");
    {
        // The inner block ends the life of this object before the file under it is deleted further
        // down.
        CONFIG_FILE registry(&prefs, "registry.cfg", false);
        const struct {
            const char* name;
            fs::path path;
        } values[] = {{"pref_data", root / "prefs"},
                      {"user_data", root / "custom"},
                      {"cust_data", root / "custom"},
                      {"app_path", root / "app"}};
        for (const auto& v : values) {
            char value[CONFIG_VALUE_SIZE] = {};
            ASSERT_TRUE(registry.get_value(v.name, value)) << v.name;
            // Compared as paths and not as text, so the check follows the rules of
            // std::filesystem.
            EXPECT_EQ(fs::path(value), v.path) << v.name;
        }
    }
    // With the file removed, a second round of writing would be seen by its return.
    fs::remove(root / "prefs/config/registry.cfg");
    EXPECT_TRUE(install_game_files(&source, &target, false, nullptr));
    EXPECT_FALSE(fs::exists(root / "prefs/config/registry.cfg"));
}

// A target folder that cannot be opened leaves the stamp untouched: the
// patch is tried again at the next start.
TEST_F(DataPackages, AMissingTargetFolderIsToldAndTriedAgainLater)
{
    const fs::path archive = patches() / "app_data.tar";
    write_archive(archive, entry("a.txt", "a"));
    set_stamp(archive, 1700000000);
    // The macro stays defined while its folder is gone, which is the case the test on disk in
    // install_data_patch is there for.
    fs::remove_all(root / "appdata");
    EXPECT_FALSE(install_data_patch("app_data"));
    EXPECT_EQ(boxes, (std::vector<BOX>{{"Info", "Patch app_data.tar found, but could not open target folder "
                                                "$MYAPPDATA"}}));
    EXPECT_EQ(stored_stamp("app_data_patch_file_date"), -1);

    fs::create_directories(root / "appdata");
    // This works without touching the archive or its time, because the attempt before stored no
    // stamp.
    EXPECT_TRUE(install_data_patch("app_data"));
    EXPECT_EQ(read_file(root / "appdata/a.txt"), "a");
}

// A program run from its build folder finds default_data beside it.
TEST_F(DataPackages, TheDefaultDataFolderIsInTheProgramFolderOrBesideIt)
{
    FOLDER found;
    ASSERT_TRUE(open_default_data_folder(&found));
    EXPECT_EQ(fs::path(found.path), root / "app/default_data");
    // The folder moves from inside the program folder to beside it, so the first place fails and
    // the second has to be used.
    fs::rename(root / "app/default_data", root / "default_data");
    ASSERT_TRUE(open_default_data_folder(&found));
    EXPECT_EQ(fs::path(found.path), root / "default_data");
    fs::remove_all(root / "default_data");
    EXPECT_FALSE(open_default_data_folder(&found));
    EXPECT_FALSE(open_default_data_folder(nullptr));
}

}  // namespace
