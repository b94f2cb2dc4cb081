/*
 * Exercises the add-on catalogue against real files in a scratch folder that stands in for the
 * user's data folder. The fixture redirects the folder macro, opens a catalogue there and collects
 * message boxes in a list, so a test can check both the files on disk and the errors shown. Tests
 * add records through small builders or parse list text, then compare the records, the written
 * bytes or the state read by a second catalogue. A second catalogue is used where the point is
 * what survives on disk, as it shares nothing in memory with the first.
 */
#include "model/addons/addon_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// At file level because the message box callback captures nothing and can reach only static data.
// Each entry is the caption, a bar and the text.
std::vector<std::string> boxes;

// Gives each test its own open catalogue with empty lists and no game loaded.
class AddonCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_test_folder("addon_catalogue");
        ASSERT_FALSE(root.empty());
        FOLDER user;
        ASSERT_TRUE(user.set_path_if_exists(root.string().c_str()));
        // Has to come before open, which resolves this macro to find the add-ons folder.
        add_path_macro("$MYUSERDATA", &user);
        // The list outlives a single test, so boxes of an earlier one are dropped here.
        boxes.clear();
        set_message_box_answer_provider([](const char* caption, const char* text) {
            boxes.push_back(std::string(caption) + "|" + text);
            return 0;
        });
        ASSERT_TRUE(catalogue.open(nullptr));
    }

    void TearDown() override
    {
        // Taken out again so that no later test reports into this list.
        set_message_box_answer_provider(nullptr);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Passes the length explicitly, as the parser works on a buffer and not on a terminated
    // string.
    bool parse(const std::string& text) { return catalogue.parse_list_buffer(text.data(), int32_t(text.size())); }

    // Sets only what the merge rules look at: name, host and list path. A null name is allowed and
    // behaves like an empty one.
    static ADDON_SERVER server(const char* name, const char* host, const char* info)
    {
        ADDON_SERVER s;
        s.unique_name.set(name);
        s.host.set(host);
        s.add_ons_info.set(info);
        return s;
    }

    // Host and path are fixed, so two records from this helper are the same file exactly when
    // their names match without regard to case.
    static ADDON_FILE file(const char* name, const char* title = "", const char* target = "")
    {
        ADDON_FILE f;
        f.host.set("files.example.org");
        f.path.set("packs");
        f.name.set(name);
        f.title.set(title);
        f.target.set(target);
        return f;
    }

    static std::string read(const fs::path& path)
    {
        // Binary mode keeps line ends and high bytes as they are, which the comparisons of whole
        // files rely on.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path list_path() const { return root / "addons" / "addons.xml"; }

    fs::path root;
    ADDON_CATALOGUE catalogue;
    // A member, so it is constructed before SetUp puts the scratch folder behind the macro.
    SAVED_MACRO saved_user{"$MYUSERDATA"};
};

// Covers the naming and refusal rules of add_server in one growing list, so each expected name
// depends on the servers added before it.
TEST_F(AddonCatalogue, ServersAreNamedUniquelyAndListedOnce)
{
    EXPECT_TRUE(catalogue.add_server(server("", "a.example.org", "list.xml")));
    // "Server" is taken by the line above, so this nameless server becomes "Server1".
    EXPECT_TRUE(catalogue.add_server(server("", "b.example.org", "list.xml")));
    // "Server1" is taken by then, so a third nameless one counts on to 2.
    EXPECT_TRUE(catalogue.add_server(server("server1", "c.example.org", "list.xml")));
    EXPECT_TRUE(catalogue.add_server(server(nullptr, "d.example.org", "list.xml")));
    // The same host and list in another case is the same server: the first
    // name stays.
    EXPECT_FALSE(catalogue.add_server(server("Other", "A.EXAMPLE.ORG", "LIST.XML")));
    // Without a host or a list there is nothing to fetch.
    EXPECT_FALSE(catalogue.add_server(server("Empty host", "", "list.xml")));
    // Refusal happens before the list is searched, so these two leave no trace in the names below.
    EXPECT_FALSE(catalogue.add_server(server("Empty list", "e.example.org", "")));

    std::vector<std::string> names;
    for (const ADDON_SERVER& s : catalogue.servers)
        names.push_back(s.unique_name.c_str());
    // The number is appended to the name as given: "server1" clashes with "Server1" and turns into
    // "server11". The nameless server after it tries "Server1", finds it taken and ends as
    // "Server2".
    EXPECT_EQ(names, (std::vector<std::string>{"Server", "Server1", "server11", "Server2"}));
}

// Runs names through add_file and checks the stored name and the archive fields derived from it.
TEST_F(AddonCatalogue, FileNamesGiveTheArchiveKind)
{
    struct CASE {
        const char* name;
        // The name after trimming, with its case unchanged.
        const char* stored;
        const char* extension;
        const char* base_name;
        uint8_t is_gzip, is_tar;
    };
    const CASE cases[] = {
        {" a.tar.gz ", "a.tar.gz", "tar.gz", "a", 1, 1},
        {"Logos.TAR.GZ", "Logos.TAR.GZ", "tar.gz", "Logos", 1, 1},
        {"X.TGZ", "X.TGZ", "TGZ", "X", 1, 1},
        {"data.tar", "data.tar", "tar", "data", 0, 1},
        {"pics.zip", "pics.zip", "zip", "", 0, 0},
        {"readme", "readme", "", "", 0, 0},
        // Too short to be "<base>.tar.gz": its extension is the last one.
        {".tar.gz", ".tar.gz", "gz", "", 0, 0},
        {".tgz", ".tgz", "tgz", "", 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // All names in the table differ, which matters because they share host and path: a
        // repeated one would be merged and add_file would return false. The new record is
        // therefore the last in the list.
        ASSERT_TRUE(catalogue.add_file(file(c.name)));
        const ADDON_FILE& f = catalogue.files.back();
        EXPECT_STREQ(f.name.c_str(), c.stored);
        EXPECT_STREQ(f.extension.c_str(), c.extension);
        EXPECT_STREQ(f.base_name.c_str(), c.base_name);
        EXPECT_EQ(f.is_gzip, c.is_gzip);
        EXPECT_EQ(f.is_tar, c.is_tar);
    }
}

// Each bad name is tried with a valid host and then a good name without a host, so each refusal
// has a single cause.
TEST_F(AddonCatalogue, FilesThatCannotBeStoredSafelyAreRefused)
{
    // The name is the download's file: anything that leads out of the
    // downloads folder, or is no name at all, is refused.
    const char* names[] = {"", "   ", "../escape.tgz", "sub/dir.tgz", "back\\slash.tgz", "c:drive.tgz", ".."};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(catalogue.add_file(file(name)));
    }
    ADDON_FILE no_host = file("ok.tgz");
    // empty() clears the host here. The name "ok.tgz" would pass, so only the missing host can
    // refuse the record.
    no_host.host.empty();
    EXPECT_FALSE(catalogue.add_file(no_host));
    // Here empty() is the vector's question, whether no file got in.
    EXPECT_TRUE(catalogue.files.empty());
}

// Checks that a repeat updates the record it matches and leaves its place in the list and its
// install data alone.
TEST_F(AddonCatalogue, ARepeatedFileIsRetitledInPlace)
{
    ASSERT_TRUE(catalogue.add_file(file("one.tgz", "One", "$custdata")));
    ASSERT_TRUE(catalogue.add_file(file("two.tgz", "Two")));
    // Differs from the first file only in the case of name and host, so it counts as the same one.
    // The new target is there to show that it is not taken over.
    ADDON_FILE again = file("ONE.TGZ", "One, second edition", "$basedata");
    again.host.set("FILES.example.org");
    again.description.set("New text");
    again.forumlink.set("https://forum.example.org/1");
    // False means no record was added, although the texts of the first one have changed.
    EXPECT_FALSE(catalogue.add_file(again));

    ASSERT_EQ(catalogue.files.size(), 2u);
    const ADDON_FILE& first = catalogue.files[0];
    EXPECT_STREQ(first.title.c_str(), "One, second edition");
    EXPECT_STREQ(first.description.c_str(), "New text");
    EXPECT_STREQ(first.forumlink.c_str(), "https://forum.example.org/1");
    // Where it installs to stays what the first list said.
    EXPECT_STREQ(first.target.c_str(), "$custdata");
    EXPECT_STREQ(first.name.c_str(), "one.tgz");
}

TEST_F(AddonCatalogue, AFileMarksTheServersOfItsHost)
{
    ASSERT_TRUE(catalogue.add_server(server("Files", "files.example.org", "l.xml")));
    // The hosts differ only in case, which the server check ignores, so the list path must differ
    // for this one to be accepted.
    ASSERT_TRUE(catalogue.add_server(server("Upper", "FILES.example.org", "m.xml")));
    // A new server starts with the mark set, so it is cleared to show which one the file sets.
    catalogue.servers[0].has_addons = catalogue.servers[1].has_addons = 0;
    ASSERT_TRUE(catalogue.add_file(file("a.tgz")));
    EXPECT_EQ(catalogue.servers[0].has_addons, 1);
    // The host is matched exactly here.
    EXPECT_EQ(catalogue.servers[1].has_addons, 0);
}

TEST_F(AddonCatalogue, ListsAreReadFromTheirServerAndFileTagsOnly)
{
    // Mixes tag and attribute case, adds an unknown attribute and puts a FILE inside a note
    // element. The title holds a byte above 127, which the declared encoding makes a single
    // character.
    const std::string list =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<addons><Servers><server UNIQUE_NAME=\"Mirror\" host=\"m.example.org\" add_ons_info=\"x.xml\""
        " home_page_url=\"https://m.example.org/\" colour=\"red\"/></Servers>"
        "<note>text <FILE host=\"inner.example.org\" name=\"inner.tar\"/> is read too</note>"
        "<files><file title=\"Caf\xe9 &amp; more\" host=\"m.example.org\" name=\"cafe.tgz\"/></files></addons>";
    EXPECT_TRUE(parse(list));
    ASSERT_EQ(catalogue.servers.size(), 1u);
    EXPECT_STREQ(catalogue.servers[0].unique_name.c_str(), "Mirror");
    EXPECT_STREQ(catalogue.servers[0].home_page_url.c_str(), "https://m.example.org/");
    ASSERT_EQ(catalogue.files.size(), 2u);
    // Records follow the order of their tags in the text, so the nested file comes first.
    EXPECT_STREQ(catalogue.files[0].name.c_str(), "inner.tar");
    // The reference is resolved, while the accented letter stays one byte and is not turned into
    // UTF-8.
    EXPECT_STREQ(catalogue.files[1].title.c_str(), "Caf\xe9 & more");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AddonCatalogue, ABrokenListKeepsWhatCameBeforeTheError)
{
    const std::string list =
        "<ADDONS>\n<SERVERS><SERVER host=\"a.example.org\" add_ons_info=\"a.xml\"/></SERVERS>\n"
        "<FILES><FILE host=\"a.example.org\" name=\"a.tgz\"/>\n<FILE host=\"a.example.org\" name=";
    EXPECT_FALSE(parse(list));
    EXPECT_EQ(catalogue.servers.size(), 1u);
    EXPECT_EQ(catalogue.files.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 tests whether the message starts with this text.
    EXPECT_EQ(boxes[0].rfind("Error|XML parsing error\n\n", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find(" at line 4 "), std::string::npos) << boxes[0];
}

TEST_F(AddonCatalogue, TheListIsWrittenInItsLayoutAndReadBackTheSame)
{
    // The name holds an ampersand, angle brackets and quotes, which would break the attribute if
    // they were written as they are.
    ASSERT_TRUE(catalogue.add_server(server("A & B <\"quoted\">", "a.example.org", "lists/a.xml")));
    ADDON_SERVER with_home = server("Home", "h.example.org", "h.xml");
    // Set to show that the home page is not part of the written list.
    with_home.home_page_url.set("https://h.example.org/about");
    ASSERT_TRUE(catalogue.add_server(with_home));
    ADDON_FILE f = file("logos.tar.gz", "Logos & \"caps\" <new>", "$leagueimages");
    // A tab and a line break written as they are would come back as blanks, so they have to be
    // stored as references.
    f.description.set("Two\tcolumns\nand lines");
    f.category.set("Logos");
    f.target2.set("$teamlogos");
    f.forumlink.set("https://forum.example.org/t?a=1&b=2");
    ASSERT_TRUE(catalogue.add_file(f));
    ASSERT_TRUE(catalogue.save_list());
    EXPECT_FALSE(catalogue.changed);

    const std::string written = read(list_path());
    // Compares the whole file, so the layout, the order of the attributes and the absence of the
    // home page are all fixed here.
    EXPECT_EQ(written,
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<ADDONS>\n\t<SERVERS>\n"
              "\t\t<SERVER unique_name=\"A &amp; B &lt;&quot;quoted&quot;&gt;\" host=\"a.example.org\""
              " add_ons_info=\"lists/a.xml\"/>\n"
              "\t\t<SERVER unique_name=\"Home\" host=\"h.example.org\" add_ons_info=\"h.xml\"/>\n"
              "\t</SERVERS>\n\t<FILES>\n"
              "\t\t<FILE title=\"Logos &amp; &quot;caps&quot; &lt;new&gt;\" description=\"Two&#9;columns&#10;and lines\""
              " category=\"Logos\" host=\"files.example.org\" path=\"packs\" name=\"logos.tar.gz\""
              " target=\"$leagueimages\" target2=\"$teamlogos\" forumlink=\"https://forum.example.org/t?a=1&amp;b=2\"/>\n"
              "\t</FILES>\n</ADDONS>\n");

    // Read back (the file is downloaded, so it survives the reload) and
    // written again, the bytes are the same.
    std::ofstream(root / "addons" / "downloads" / "logos.tar.gz") << "x";
    ADDON_CATALOGUE again;
    ASSERT_TRUE(again.open(nullptr));
    // The list exists by now, so the default host is not used.
    ASSERT_TRUE(again.load_local_list("ignored.example.org"));
    ASSERT_EQ(again.files.size(), 1u);
    EXPECT_STREQ(again.files[0].title.c_str(), "Logos & \"caps\" <new>");
    EXPECT_STREQ(again.files[0].description.c_str(), "Two\tcolumns\nand lines");
    EXPECT_EQ(again.files[0].downloaded, 1);
    EXPECT_STREQ(again.servers[0].unique_name.c_str(), "A & B <\"quoted\">");
    ASSERT_TRUE(again.save_list());
    // Saving what was just loaded must not alter the file; escaping that was applied twice or lost
    // would show here.
    EXPECT_EQ(read(list_path()), written);
    EXPECT_TRUE(boxes.empty());
}

// Follows the default list from its creation to the rules for removing servers.
TEST_F(AddonCatalogue, AMissingListIsWrittenAsTheDefault)
{
    ASSERT_TRUE(catalogue.load_local_list("addons.example.org"));
    // The default text has tabs but no line breaks and no FILES part, unlike a list written by
    // save_list.
    EXPECT_EQ(read(list_path()),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ADDONS>\t<SERVERS>\t\t<SERVER"
              " unique_name=\"DUVA Developments\" host=\"addons.example.org\" add_ons_info=\"duva/addons/duva14.xml\"/>"
              "\t</SERVERS></ADDONS>");
    ASSERT_EQ(catalogue.servers.size(), 1u);
    EXPECT_STREQ(catalogue.servers[0].unique_name.c_str(), ADDONS_DEFAULT_SERVER_NAME);
    EXPECT_FALSE(catalogue.changed);
    // The default server cannot be removed; another one can, and that is a
    // change to write back.
    ASSERT_TRUE(catalogue.add_server(server("Mine", "mine.example.org", "m.xml")));
    EXPECT_EQ(catalogue.remove_server(0), ADDON_SERVER_PROTECTED);
    // A refused removal is not a change, so there is nothing to save.
    EXPECT_FALSE(catalogue.changed);
    EXPECT_EQ(catalogue.remove_server(5), ADDON_SERVER_NOT_FOUND);
    // Index 1 is the server added above, as new servers go to the end of the list.
    EXPECT_EQ(catalogue.remove_server(1), ADDON_SERVER_REMOVED);
    EXPECT_TRUE(catalogue.changed);
    EXPECT_EQ(catalogue.servers.size(), 1u);
}

TEST_F(AddonCatalogue, WithoutADefaultHostNoServerIsListed)
{
    ASSERT_TRUE(catalogue.load_local_list(""));
    // The file is written with an empty host in its SERVER tag; add_server then refuses that
    // record when the list is read.
    EXPECT_TRUE(fs::exists(list_path()));
    EXPECT_TRUE(catalogue.servers.empty());
}

TEST_F(AddonCatalogue, ReloadingKeepsOnlyDownloadedFiles)
{
    ASSERT_TRUE(catalogue.add_file(file("kept.tgz")));
    ASSERT_TRUE(catalogue.add_file(file("gone.tgz")));
    ASSERT_TRUE(catalogue.add_file(file("also_kept.tar")));
    // The files appear only after their records were added, so the stored flags still say not
    // downloaded. Keeping them shows that the folder itself is asked.
    std::ofstream(root / "addons" / "downloads" / "kept.tgz") << "x";
    std::ofstream(root / "addons" / "downloads" / "also_kept.tar") << "x";
    catalogue.drop_files_not_downloaded();
    ASSERT_EQ(catalogue.files.size(), 2u);
    // The kept records stay in their old order after the one between them is gone.
    EXPECT_STREQ(catalogue.files[0].name.c_str(), "kept.tgz");
    EXPECT_STREQ(catalogue.files[1].name.c_str(), "also_kept.tar");
}

TEST_F(AddonCatalogue, ALeagueAddonIsInstalledPerGame)
{
    DATABASE alpha("Alpha");
    DATABASE beta("Beta");
    // The target is spelled in mixed case, since league targets are recognised in any case.
    ADDON_FILE league = file("league.tgz", "League", "$LeagueData");
    ADDON_FILE plain = file("plain.tgz", "Plain", "$custdata");

    // The game is set directly; keys are built from it at each call, so the catalogue need not be
    // opened again.
    catalogue.game = &alpha;
    EXPECT_STREQ(catalogue.installed_key(league).c_str(), "Alpha.lg-league.tgz");
    EXPECT_STREQ(catalogue.installed_key(plain).c_str(), "plain.tgz");
    EXPECT_FALSE(catalogue.is_installed(league));
    // Stored under the key of Alpha, which is why the same file is not installed for Beta further
    // down.
    ASSERT_TRUE(catalogue.mark_installed(&league));
    ASSERT_TRUE(catalogue.mark_installed(&plain));
    EXPECT_EQ(league.installed, 1);

    // A new catalogue reads add-ons.dat afresh.
    ADDON_CATALOGUE reopened;
    ASSERT_TRUE(reopened.open(&alpha));
    EXPECT_TRUE(reopened.is_installed(league));
    reopened.game = &beta;
    EXPECT_FALSE(reopened.is_installed(league));
    EXPECT_TRUE(reopened.is_installed(plain));
    reopened.game = nullptr;
    // Without a game the key is the bare "league.tgz", which was never stored.
    EXPECT_FALSE(reopened.is_installed(league));

    ADDON_FILE nameless = plain;
    nameless.name.empty();
    // A record without a name has no key to store the mark under.
    EXPECT_FALSE(reopened.mark_installed(&nameless));
}

TEST_F(AddonCatalogue, OnlyTheValueOneReadsAsInstalled)
{
    // In this file a key stands on its own line and its value on the next one after a tab. It is
    // written before the second catalogue opens, so that one reads it from disk.
    std::ofstream(root / "addons" / ADDONS_STATE_FILE) << "one.tgz\n\t1\ntwo.tgz\n\t2\nword.tgz\n\tyes\nlong.tgz\n\t1x\n";
    ADDON_CATALOGUE reopened;
    ASSERT_TRUE(reopened.open(nullptr));
    EXPECT_TRUE(reopened.is_installed(file("one.tgz")));
    EXPECT_FALSE(reopened.is_installed(file("two.tgz")));
    EXPECT_FALSE(reopened.is_installed(file("word.tgz")));
    EXPECT_FALSE(reopened.is_installed(file("long.tgz")));
    // A key that is absent reads as not installed, just like a bad value.
    EXPECT_FALSE(reopened.is_installed(file("none.tgz")));
}

// Makes the write fail before the rename is reached, so the old list must stay as it was, byte for
// byte.
TEST_F(AddonCatalogue, AFailedWriteKeepsTheOldList)
{
    const std::string old_text = "<ADDONS><SERVERS><SERVER host=\"o.example.org\" add_ons_info=\"o.xml\"/></SERVERS></ADDONS>";
    std::ofstream(list_path()) << old_text;
    // Gives the catalogue in memory other content than the file, so an overwritten list could not
    // pass unnoticed.
    ASSERT_TRUE(catalogue.add_server(server("New", "n.example.org", "n.xml")));
    // The write file's name taken by a folder: the new list cannot be made.
    fs::create_directories(root / "addons" / "addons.xml.new");
    EXPECT_FALSE(catalogue.save_list());
    EXPECT_EQ(read(list_path()), old_text);
    // Exactly one box: the failure is reported once, by save_list itself.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Error|Unable to open file for writing", 0), 0u) << boxes[0];
}

}  // namespace
