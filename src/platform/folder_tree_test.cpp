/*
 * Runs copy_tree and delete_folder_tree on real folders below a temporary root, then checks the
 * disk, the results, the log and the messages shown. The fixture registers fakes for the progress
 * dialog and the message box; they record their calls in the globals dialog and boxes, which SetUp
 * empties before each test. Escape travels through last_key, so a test can press it at a chosen
 * check or beforehand. Log lines are read back from gs_startup_log.
 */
#include "platform/folder_tree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/kelm_string.h"
#include "platform/locked_folder_test_support.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call looks. The parent folder must already exist.
void write_file(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, so comparing with non-empty content also proves that
// the file exists.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fake progress dialog: what the copy and the deletion asked of it.
struct FAKE_DIALOG {
    bool open = true;
    int cancel_checks = 0;
    int escape_at_check = 0;  // this check finds Escape pressed; 0 never
    std::vector<std::string> texts;
    std::vector<std::string> opened;  // "title|text"
} dialog;

bool fake_is_open()
{
    return dialog.open;
}

void fake_open(const char* title, const char* text, int32_t, bool)
{
    dialog.opened.push_back(std::string(title) + "|" + text);
}

void fake_set_text(const char* text, int32_t)
{
    dialog.texts.emplace_back(text);
}

// As the real dialog does: pump, then look whether the last key was Escape.
bool fake_cancelled()
{
    // The count goes up before the comparison, so the first check is number 1. Escape goes into
    // last_key rather than straight into the result; a key left there from earlier therefore
    // cancels too.
    if (++dialog.cancel_checks == dialog.escape_at_check)
        last_key = VK_ESCAPE;
    return last_key == VK_ESCAPE;
}

std::vector<std::string> boxes;  // "title|text"

int fake_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(std::string(title) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

// The folder must exist when this is called, or the test fails here.
FOLDER folder_at(const fs::path& path)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_path_if_exists(path.c_str())) << path;
    return folder;
}

// Gives each test an empty source and target below its own root, and puts the process-wide hooks,
// trace stream and last key back afterwards.
class FolderTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_tree_XXXXXX";
        // mkdtemp replaces the six X in place, so pattern holds the real name only after this
        // call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        source = root / "source";
        target = root / "target";
        fs::create_directories(source);
        fs::create_directories(target);
        dialog = FAKE_DIALOG();
        boxes.clear();
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.is_open = fake_is_open;
        hooks.open = fake_open;
        hooks.set_text = fake_set_text;
        hooks.cancelled = fake_cancelled;
        set_progress_dialog_hooks(hooks);
        set_game_message_box_handler(fake_box);
        saved_stream = gs_trace_stream;
        gs_trace_stream = nullptr;  // log lines gather in gs_startup_log
        gs_startup_log.set("");
        last_key = -1;
    }

    void TearDown() override
    {
        set_progress_dialog_hooks(PROGRESS_DIALOG_HOOKS());
        set_game_message_box_handler(nullptr);
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        last_key = -1;
        // The error_code overload keeps a failed removal from throwing out of TearDown. An
        // ordinary user cannot empty a write-protected folder, so tests that lock one unlock it
        // first.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    int copy(bool quiet, bool overwrite)
    {
        FOLDER from = folder_at(source), to = folder_at(target);
        return copy_tree(&from, &to, quiet, overwrite);
    }

    std::string log() const { return gs_startup_log.c_str(); }

    fs::path root, source, target;
    DEBUG_STREAM* saved_stream = nullptr;
};

// Each copied folder holds one visible file, so every level must log a count of 1: the counts are
// per folder, not summed over the tree.
TEST_F(FolderTreeTest, CopiesTheTreeAndLogsOneLinePerFolder)
{
    fs::create_directories(source / "inner" / "deeper");
    write_file(source / "a.txt", "a");
    write_file(source / "inner" / "b.txt", "b");
    write_file(source / "inner" / "deeper" / "c.txt", "c");
    write_file(source / ".hidden", "h");
    fs::create_directories(source / ".hidden_folder");
    write_file(source / ".hidden_folder" / "x", "x");

    EXPECT_EQ(copy(false, false), COPY_TREE_DONE);
    EXPECT_EQ(read_file(target / "a.txt"), "a");
    EXPECT_EQ(read_file(target / "inner" / "b.txt"), "b");
    EXPECT_EQ(read_file(target / "inner" / "deeper" / "c.txt"), "c");
    EXPECT_FALSE(fs::exists(target / ".hidden"));
    EXPECT_FALSE(fs::exists(target / ".hidden_folder"));

    std::string lines = log();
    const std::pair<fs::path, fs::path> levels[] = {
        {source / "inner" / "deeper", target / "inner" / "deeper"},
        {source / "inner", target / "inner"},
        {source, target},
    };
    for (const auto& [from, to] : levels) {
        std::string expected = "copy_tree: " + from.string() + " -->> " + to.string() + ": Successfully copied 1 files.\n";
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << lines;
    }
    // Each folder's first file shows its own text.
    for (const char* text : {"Copying folder 'source'...", "Copying folder 'inner'...",
                             "Copying folder 'deeper'..."})
        EXPECT_NE(std::find(dialog.texts.begin(), dialog.texts.end(), text), dialog.texts.end()) << text;
    for (const std::string& text : dialog.texts)
        EXPECT_TRUE(text == "Copying folder 'source'..." || text == "Copying folder 'source' (1 files done)..." ||
                    text == "Copying folder 'inner'..." || text == "Copying folder 'deeper'...")
            << text;
}

TEST_F(FolderTreeTest, ExistingTargetFilesAndTheOverwriteFlag)
{
    struct CASE {
        bool overwrite;
        const char* expected_content;
        const char* expected_count;
    };
    // Without overwrite same.txt keeps "old" and only other.txt is copied, giving 1; with it both
    // are copied, giving 2.
    for (const CASE& c : {CASE{false, "old", "1"}, CASE{true, "new", "2"}}) {
        SCOPED_TRACE(c.overwrite);
        // Each round starts from a target holding just same.txt and from an empty log, so the
        // second cannot pass on what the first left.
        fs::remove_all(target);
        fs::create_directories(target);
        gs_startup_log.set("");
        write_file(source / "same.txt", "new");
        write_file(source / "other.txt", "other");
        write_file(target / "same.txt", "old");
        EXPECT_EQ(copy(true, c.overwrite), COPY_TREE_DONE);
        EXPECT_EQ(read_file(target / "same.txt"), c.expected_content);
        EXPECT_EQ(read_file(target / "other.txt"), "other");
        EXPECT_NE(log().find(std::string(": Successfully copied ") + c.expected_count + " files."),
                  std::string::npos)
            << log();
    }
    // Quiet neither shows progress nor looks for Escape.
    EXPECT_TRUE(dialog.texts.empty());
    EXPECT_EQ(dialog.cancel_checks, 0);
}

TEST_F(FolderTreeTest, ReadOnlySourceGivesWritableCopy)
{
    write_file(source / "locked.txt", "data");
    // No write bit for anyone: carrying this mode over to the copy would fail the S_IWUSR check
    // below.
    fs::permissions(source / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(copy(true, false), COPY_TREE_DONE);
    struct stat info;
    ASSERT_EQ(stat((target / "locked.txt").c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);
    EXPECT_EQ(read_file(target / "locked.txt"), "data");
}

TEST_F(FolderTreeTest, EscapeCancelsFromTheInnermostCallUpwards)
{
    // Files only at the bottom, so the first look for Escape is made two
    // levels down, at the first file there.
    fs::create_directories(source / "one" / "two");
    write_file(source / "one" / "two" / "deep1.txt", "d");
    write_file(source / "one" / "two" / "deep2.txt", "d");
    dialog.escape_at_check = 1;

    EXPECT_EQ(copy(false, true), COPY_TREE_CANCELLED);
    // One check across three levels: the outer ones pass the result up without asking again.
    EXPECT_EQ(dialog.cancel_checks, 1);
    EXPECT_EQ(last_key, -1);  // the copy used the Escape up
    EXPECT_TRUE(fs::is_directory(target / "one" / "two"));
    EXPECT_TRUE(fs::is_empty(target / "one" / "two"));
    // No level finished, so none logs its summary.
    EXPECT_EQ(log().find("Successfully copied"), std::string::npos) << log();
    EXPECT_TRUE(dialog.texts.empty());

    // An Escape pressed before the copy began does not stop it.
    dialog = FAKE_DIALOG();
    // fake_cancelled answers true for any Escape in last_key, so the copy can only finish if it
    // clears the key before its first check.
    last_key = VK_ESCAPE;
    EXPECT_EQ(copy(false, true), COPY_TREE_DONE);
    EXPECT_EQ(dialog.cancel_checks, 1);
    EXPECT_TRUE(fs::exists(target / "one" / "two" / "deep1.txt"));
    EXPECT_TRUE(fs::exists(target / "one" / "two" / "deep2.txt"));
}

TEST_F(FolderTreeTest, NoDialogMeansNoCancelling)
{
    write_file(source / "a.txt", "a");
    dialog.open = false;
    // Escape would be found at the very first check, so finishing shows that the closed dialog was
    // never asked.
    dialog.escape_at_check = 1;
    EXPECT_EQ(copy(false, false), COPY_TREE_DONE);
    EXPECT_EQ(dialog.cancel_checks, 0);
    EXPECT_TRUE(dialog.texts.empty());
}

TEST_F(FolderTreeTest, MissingSourceLogsZeroFilesAndReturnsOne)
{
    FOLDER from = folder_at(source), to = folder_at(target);
    fs::remove_all(source);
    EXPECT_EQ(copy_tree(&from, &to, false, false), COPY_TREE_NOT_LISTED);
    EXPECT_NE(log().find("copy_tree: " + source.string() + " -->> " + target.string() +
                         ": Successfully copied 0 files.\n"),
              std::string::npos)
        << log();
}

TEST_F(FolderTreeTest, FileThatCannotBeCopiedStopsWithTwo)
{
    write_file(source / "clash", "x");
    fs::create_directories(target / "clash");  // a folder cannot be replaced by a file
    EXPECT_EQ(copy(true, true), COPY_TREE_FILE_FAILED);
    EXPECT_NE(log().find("copy_tree: Could not copy file " + (source / "clash").string() + "\n"),
              std::string::npos)
        << log();
    EXPECT_EQ(log().find("Successfully copied"), std::string::npos);
}

// A sub folder the target cannot take ends the copy as a failure: its files
// would be missing from a copy that said it was whole.
TEST_F(FolderTreeTest, ASubFolderThatCannotBeMadeStopsWithTwo)
{
    fs::create_directories(source / "logos");
    write_file(source / "logos" / "hawks.png", "a logo");
    if (!set_folder_locked(target, true))
        GTEST_SKIP() << "no folder here can be made read-only";
    // The result is kept and the folder unlocked before any check, so that TearDown can remove it
    // whatever the checks say.
    const int result = copy(true, true);
    set_folder_locked(target, false);
    EXPECT_EQ(result, COPY_TREE_FILE_FAILED);
    EXPECT_FALSE(fs::exists(target / "logos"));
    EXPECT_NE(log().find("copy_tree: Could not create folder " + (target / "logos").string()), std::string::npos)
        << log();
}

TEST_F(FolderTreeTest, LinksAreNeverFollowed)
{
    fs::path outside = root / "outside";
    fs::create_directories(outside);
    write_file(outside / "secret.txt", "secret");
    fs::create_directory_symlink(outside, source / "folder_link");
    fs::create_symlink(outside / "secret.txt", source / "file_link");
    fs::create_directories(source / "sub");
    write_file(source / "sub" / "planted.txt", "planted");
    // The target holds a link where the copy would make its sub folder.
    fs::create_directory_symlink(outside, target / "sub");

    // A link standing where a sub folder should go is passed over and the copy still counts as
    // done, unlike a sub folder that cannot be created.
    EXPECT_EQ(copy(true, true), COPY_TREE_DONE);
    // symlink_status looks at the entry itself. Plain exists on the path would follow a link and
    // miss one whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "folder_link")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "file_link")));
    EXPECT_FALSE(fs::exists(outside / "planted.txt"));
    EXPECT_TRUE(fs::is_symlink(target / "sub"));
}

TEST_F(FolderTreeTest, DeletionCountsAndReports)
{
    fs::path tree = root / "tree";
    fs::create_directories(tree / "a" / "b");
    write_file(tree / "1", "");
    write_file(tree / ".hidden", "");
    write_file(tree / "a" / "2", "");
    write_file(tree / "a" / "b" / "3", "");
    fs::create_directories(root / "outside");
    write_file(root / "outside" / "keep", "");
    fs::create_directory_symlink(root / "outside", tree / "link");

    FOLDER parent = folder_at(root);
    EXPECT_TRUE(delete_folder_tree(parent, false, "tree"));
    EXPECT_STREQ(parent.path, root.c_str());
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    // The link went, never what it points to.
    EXPECT_TRUE(fs::exists(root / "outside" / "keep"));
    ASSERT_EQ(boxes.size(), 1u);
    // The five are 1, .hidden, a/2, a/b/3 and the link itself. Folders are not counted, nor is
    // outside/keep.
    EXPECT_EQ(boxes[0], "Success|Deleted 5 files.");
    for (const char* name : {"tree", "a", "b"})
        EXPECT_NE(std::find(dialog.opened.begin(), dialog.opened.end(),
                            std::string("Deleting|Please wait... deleting folder '") + name + "'"),
                  dialog.opened.end())
            << name;

    // Nothing to do is no failure.
    boxes.clear();
    EXPECT_TRUE(delete_folder_tree(parent, false, "tree"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Success|Deleted 0 files.");

    // A link named as the folder is left alone, and so is its target.
    fs::create_directory_symlink(root / "outside", root / "alias");
    boxes.clear();
    EXPECT_TRUE(delete_folder_tree(parent, true, "alias"));
    EXPECT_TRUE(fs::exists(root / "outside" / "keep"));
}

TEST_F(FolderTreeTest, QuietDeletionShowsNothing)
{
    fs::create_directories(root / "tree" / "a");
    write_file(root / "tree" / "a" / "f", "");
    // The fake dialog is open and the box handler set, so nothing but quiet keeps them silent.
    EXPECT_TRUE(delete_folder_tree(folder_at(root), true, "tree"));
    EXPECT_FALSE(fs::exists(root / "tree"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dialog.opened.empty());
}

TEST_F(FolderTreeTest, LockedFileKeepsItsFoldersAndTheBoxSaysAttention)
{
    // A file in a read-only folder cannot be removed. Root may remove it all
    // the same, so the deletion runs in a child as an ordinary user.
    fs::path tree = root / "tree";
    fs::create_directories(tree / "locked");
    fs::create_directories(tree / "other");
    write_file(tree / "a.txt", "");
    write_file(tree / "other" / "b.txt", "");
    write_file(tree / "locked" / "keep.txt", "");
    bool as_root = geteuid() == 0;
    if (as_root) {
        // mkdtemp gives the root folder mode 0700. It is opened up and the tree handed to the
        // unprivileged id, so that only the missing write permission on "locked" stands in the
        // way.
        chmod(root.c_str(), 0755);
        for (const auto& entry : fs::recursive_directory_iterator(root))
            ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(root.c_str(), 65534, 65534), 0);
    }
    // Read and execute let the walk list the folder and look at its entries; removing one needs
    // write permission on the folder, so keep.txt must stay.
    fs::permissions(tree / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    FOLDER parent = folder_at(root);

    // The child has its own copy of memory, so its boxes never reach the parent; the result and
    // the first box come back as text through the pipe.
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe_ends[0]);
        std::string outcome = "skip";
        // The group goes first: after setuid the process no longer has the right to change it.
        if (!as_root || (setgid(65534) == 0 && setuid(65534) == 0)) {
            boxes.clear();
            bool result = delete_folder_tree(parent, false, "tree");
            outcome = std::string(result ? "true" : "false") + "\n" + (boxes.empty() ? "" : boxes[0]);
        }
        ssize_t written = write(pipe_ends[1], outcome.data(), outcome.size());
        // _exit skips the exit handlers and the output buffers copied from the parent, which would
        // otherwise be written twice.
        _exit(written == static_cast<ssize_t>(outcome.size()) ? 0 : 1);
    }
    // While the parent holds a write end open, read never reports the end and the loop below would
    // wait for ever.
    close(pipe_ends[1]);
    std::string outcome;
    char buffer[512];
    ssize_t n;
    while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
        outcome.append(buffer, n);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Unlocked before the skip and the checks, so TearDown can remove the tree either way.
    fs::permissions(tree / "locked", fs::perms::owner_all);
    if (outcome == "skip")
        GTEST_SKIP() << "cannot run as an ordinary user";
    // Deleted are a.txt and other/b.txt. keep.txt fails, which leaves locked and then tree
    // non-empty: 2 folders.
    EXPECT_EQ(outcome, "false\nAttention|Deleted 2 files. 1 files could not be deleted. "
                       "2 folders could not be deleted.");
    EXPECT_TRUE(fs::exists(tree / "locked" / "keep.txt"));
    EXPECT_FALSE(fs::exists(tree / "other"));
    EXPECT_FALSE(fs::exists(tree / "a.txt"));
}

}  // namespace
