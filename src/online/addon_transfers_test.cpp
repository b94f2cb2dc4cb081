// The add-on lists fetched from servers on this machine, a list address
// typed by the user, and downloads: their success, a failure and a
// cancelled one, none of which leaves a file behind.

#include "online/addon_transfers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/addons/addon_catalogue.h"
#include "model/database/database_test_support.h"
#include "online/fake_online_service_test_support.h"
#include "online/http_progress.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Message boxes shown during a test, each kept as "caption|text" in the order they came. This and
// the two variables below are globals because the answer provider and the cancel hook capture
// nothing.
std::vector<std::string> boxes;
int box_answer = MESSAGE_BOX_ANSWER_OK;
bool escape_pressed = false;

// A whole list document around the two fragments, which are inserted unescaped and so must already
// be valid XML. An empty fragment leaves an empty SERVERS or FILES element.
std::string list_of(const std::string& servers, const std::string& files)
{
    return FAKE_ONLINE_SERVICE::declaration() + "<ADDONS><SERVERS>" + servers + "</SERVERS><FILES>" + files +
           "</FILES></ADDONS>";
}

class AddonTransfers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user data macro has to point at the scratch folder before the catalogue is opened,
        // since downloads() expects the catalogue's folders below root.
        root = make_scratch_test_folder("addon_transfers");
        ASSERT_FALSE(root.empty());
        FOLDER user;
        ASSERT_TRUE(user.set_path_if_exists(root.string().c_str()));
        add_path_macro("$MYUSERDATA", &user);
        // These outlive a single test, so what an earlier test left in them is cleared here.
        boxes.clear();
        box_answer = MESSAGE_BOX_ANSWER_OK;
        escape_pressed = false;
        set_message_box_answer_provider([](const char* caption, const char* text) {
            boxes.push_back(std::string(caption) + "|" + text);
            return box_answer;
        });
        // No test creates the downloads folder, yet one writes a file into it before any download,
        // so it must exist once the catalogue is open.
        ASSERT_TRUE(catalogue.open(nullptr));
    }
    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        // The error_code overload reports a failed removal through its argument instead of
        // throwing, so cleaning up cannot fail a test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static ADDON_SERVER server(const char* name, const std::string& host, const char* info)
    {
        ADDON_SERVER s;
        s.unique_name.set(name);
        s.host.set(host.c_str());
        s.add_ons_info.set(info);
        return s;
    }
    ADDON_FILE file_at(const std::string& host, const char* path, const char* name)
    {
        ADDON_FILE f;
        f.host.set(host.c_str());
        f.path.set(path);
        f.name.set(name);
        return f;
    }
    fs::path downloads() const { return root / "addons" / "downloads"; }

    fs::path root;
    ADDON_CATALOGUE catalogue;
    // As a member it is built before SetUp redefines the macro and destroyed after TearDown, so it
    // spans the whole change.
    SAVED_MACRO saved_user{"$MYUSERDATA"};
};

TEST(AddonListUrl, OneSlashJoinsHostAndPath)
{
    // Slashes on both sides shrink to one and a missing one is added. Only the last host names its
    // scheme, which is kept; the others get https.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"h/", "/l.xml"}, "https://h/l.xml"},
        {{"h", "l.xml"}, "https://h/l.xml"},
        {{"addons.example.org", "duva/addons/duva14.xml"}, "https://addons.example.org/duva/addons/duva14.xml"},
        {{"http://127.0.0.1:8/", "/l.xml"}, "http://127.0.0.1:8/l.xml"},
    };
    for (const auto& [input, url] : cases)
        EXPECT_EQ(addon_list_url(input.first, input.second), url) << input.first;
}

TEST_F(AddonTransfers, AServerNamedByAListIsLoadedInTheSamePass)
{
    FAKE_ONLINE_SERVICE first;
    FAKE_ONLINE_SERVICE second;
    // The port is known only at run time, so the first list is put together around this address.
    // With an empty path it ends right after the port.
    const std::string second_host = second.url("");
    first.serve("/lists/first.xml",
                list_of("<SERVER unique_name=\"Second\" host=\"" + second_host + "\" add_ons_info=\"/second.xml\"/>",
                        "<FILE title=\"A\" host=\"files.example.org\" name=\"a.tgz\"/>"));
    second.serve("/second.xml", list_of("", "<FILE title=\"B\" host=\"files.example.org\" name=\"b.tgz\"/>"));
    ASSERT_TRUE(catalogue.add_server(server("First", first.url("/"), "/lists/first.xml")));
    // A server whose list is missing is marked.
    first.serve("/missing.xml", "", 404);
    ASSERT_TRUE(catalogue.add_server(server("Gone", first.url(""), "missing.xml")));

    load_all_server_lists(&catalogue);
    // First and Gone were added above, and merging First's list appended Second at index 2. The
    // 404 of Gone marks only that server: the pass still reaches Second, whose file follows a.tgz.
    ASSERT_EQ(catalogue.servers.size(), 3u);
    EXPECT_STREQ(catalogue.servers[2].unique_name.c_str(), "Second");
    EXPECT_EQ(catalogue.servers[0].has_addons, 1);
    EXPECT_EQ(catalogue.servers[1].has_addons, 0);
    EXPECT_EQ(catalogue.servers[2].has_addons, 1);
    ASSERT_EQ(catalogue.files.size(), 2u);
    EXPECT_STREQ(catalogue.files[0].name.c_str(), "a.tgz");
    EXPECT_STREQ(catalogue.files[1].name.c_str(), "b.tgz");
    EXPECT_TRUE(catalogue.changed);
}

TEST_F(AddonTransfers, ATypedAddressLoadsItsListOrSaysWhyNot)
{
    FAKE_ONLINE_SERVICE service;
    service.serve("/mine/list.xml", list_of("", "<FILE title=\"Mine\" host=\"files.example.org\" name=\"m.tar\"/>"));
    std::string error;
    ASSERT_TRUE(load_list_from_url(&catalogue, service.url("/mine/list.xml").c_str(), &error)) << error;
    ASSERT_EQ(catalogue.files.size(), 1u);
    // The typed server itself does not join the list of servers.
    EXPECT_TRUE(catalogue.servers.empty());

    struct CASE {
        const char* text;
        const char* why;
    };
    const CASE refused[] = {
        {"no-slash-here", "no path"},
        {"http://", "nothing after the scheme"},
        {"http://example.org/list.xml", "plain http to another machine"},
    };
    // The error is cleared before each address, so a text left by the previous one cannot satisfy
    // the check.
    for (const CASE& c : refused) {
        error.clear();
        EXPECT_FALSE(load_list_from_url(&catalogue, c.text, &error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
    error.clear();
    // The loop asks only for some error text; for plain http to another machine the text must also
    // name https. The count below shows that no refused address added a file.
    load_list_from_url(&catalogue, "http://example.org/list.xml", &error);
    EXPECT_NE(error.find("https"), std::string::npos) << error;
    EXPECT_EQ(catalogue.files.size(), 1u);
}

TEST_F(AddonTransfers, ADownloadLandsInTheDownloadsFolder)
{
    FAKE_ONLINE_SERVICE service;
    service.serve("/packs/logos.tgz", "archive bytes");
    // Host and path bring three slashes around "packs", but the request must read exactly
    // /packs/logos.tgz. For any other path the service answers 200 with its own XML, and the
    // comparison of the bytes would fail.
    ADDON_FILE file = file_at(service.url("/"), "/packs/", "logos.tgz");
    ASSERT_TRUE(download_addon_file(&catalogue, &file));
    EXPECT_EQ(file.downloaded, 1);
    std::ifstream in(downloads() / "logos.tgz", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "archive bytes");
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Success|Downloaded file successfully.");
}

TEST_F(AddonTransfers, AFailedDownloadLeavesNothing)
{
    FAKE_ONLINE_SERVICE service;
    service.serve("/packs/gone.tgz", "not here", 404);
    // An older file and both states set to 1 show that a failed download also takes away what was
    // there before. The temporary stream is closed at the end of this statement, before the
    // download begins.
    std::ofstream(downloads() / "gone.tgz") << "an older download";
    ADDON_FILE file = file_at(service.url(""), "packs", "gone.tgz");
    file.downloaded = file.installed = 1;
    EXPECT_FALSE(download_addon_file(&catalogue, &file));
    EXPECT_EQ(file.downloaded, 0);
    EXPECT_EQ(file.installed, 0);
    EXPECT_FALSE(fs::exists(downloads() / "gone.tgz"));
    EXPECT_FALSE(fs::exists(downloads() / "gone.tgz.part"));
    ASSERT_FALSE(boxes.empty());
    // rfind with position 0 can match only at the start, so this asks whether the box's caption is
    // Error, whatever the text says.
    EXPECT_EQ(boxes.back().rfind("Error|", 0), 0u) << boxes.back();

    // A name that would lead out of the downloads folder is never fetched.
    boxes.clear();
    // Joined to addons/downloads, this name would end up at addons/x.tgz, the place checked below.
    // The refusal is shown in exactly one box.
    ADDON_FILE outside = file_at(service.url(""), "packs", "../x.tgz");
    EXPECT_FALSE(download_addon_file(&catalogue, &outside));
    EXPECT_FALSE(fs::exists(root / "addons" / "x.tgz"));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(AddonTransfers, ACancelledDownloadLeavesNothing)
{
    PROGRESS_DIALOG_HOOKS hooks;
    hooks.is_open = [] { return true; };
    // The exchange returns the key press once and resets it, so a later progress report does not
    // see the same Escape again.
    hooks.cancelled = [] { return std::exchange(escape_pressed, false); };
    const PROGRESS_DIALOG_HOOKS kept = registered_progress_dialog_hooks();
    set_progress_dialog_hooks(hooks);
    FAKE_ONLINE_SERVICE service;
    // 4 << 20 is 4194304 bytes, so the body needs many reads and the cancel can fall before it is
    // complete.
    service.serve("/big.tgz", std::string(4 << 20, 'x'));
    ADDON_FILE file = file_at(service.url(""), "", "big.tgz");
    escape_pressed = true;
    box_answer = MESSAGE_BOX_ANSWER_YES;
    // The first report of the transfer comes at once.
    HTTP_PROGRESS::last_progress_tick = 0;
    const bool loaded = download_addon_file(&catalogue, &file);
    // The hooks are shared by the whole program, so they are put back before the first check that
    // could leave the test early.
    set_progress_dialog_hooks(kept);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(fs::exists(downloads() / "big.tgz"));
    EXPECT_FALSE(fs::exists(downloads() / "big.tgz.part"));
    // The question comes first, and the Yes set above confirms it; the cancelled transfer then
    // ends like a failed one, with an Error box.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Question|Are you sure you want to cancel the download?");
    EXPECT_EQ(boxes.back().rfind("Error|", 0), 0u) << boxes.back();
}

}  // namespace
