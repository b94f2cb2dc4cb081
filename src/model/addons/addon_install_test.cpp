/*
 * Runs the install code on real files in a scratch folder tree. The fixture points the path macros
 * into that tree, records message boxes instead of showing them and opens a catalogue for the game
 * Alpha; the install tests then write an archive into the downloads folder, list it, install it
 * and check the files, the boxes and the installed mark. Archives are put together byte by byte,
 * so their entry names can be ones a normal tool would not write. The macros must be set before
 * the catalogue is opened.
 */
#include "model/addons/addon_install.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/addons/addon_catalogue.h"
#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/sys/message_box.h"
#include "platform/tar_file.h"

namespace fs = std::filesystem;

namespace {

// One "caption|text" entry for each box. It sits at file level because the recording lambda
// captures nothing.
std::vector<std::string> boxes;

// One ustar header for a name as an archive from outside may give it.
std::string tar_entry(const std::string& name, const std::string& data, char type = '0')
{
    std::string header(512, '\0');
    // The ustar name field holds 100 bytes; a longer name is cut, and shorter ones keep the zero
    // fill as their end.
    std::memcpy(&header[0], name.data(), std::min<size_t>(name.size(), 100));
    std::snprintf(&header[100], 8, "%07o", 0644);
    std::snprintf(&header[108], 8, "%07o", 0);
    std::snprintf(&header[116], 8, "%07o", 0);
    std::snprintf(&header[124], 12, "%011o", unsigned(data.size()));
    std::snprintf(&header[136], 12, "%011o", 0u);
    header[156] = type;
    std::memcpy(&header[257], "ustar", 6);
    std::memcpy(&header[263], "00", 2);
    // The checksum counts its own eight bytes as spaces, so they are blanked first, and every
    // other field must be in place before the sum.
    std::memset(&header[148], ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header)
        sum += c;
    std::snprintf(&header[148], 8, "%06o", sum);
    header[155] = ' ';
    std::string padded = data;
    // Data is padded to whole 512-byte blocks: 5 bytes give (5 + 511) / 512 * 512 = 512, and no
    // data gives 0.
    padded.resize((data.size() + 511) / 512 * 512, '\0');
    return header + padded;
}

class AddonInstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_test_folder("addon_install");
        ASSERT_FALSE(root.empty());
        // No league_logos folder is made, which the refused "$leaguelogo" row depends on.
        for (const char* sub : {"user", "custom", "saved/Alpha.lg/news/html/images/team_logos", "program"})
            fs::create_directories(root / sub);
        point("$MYUSERDATA", root / "user");
        point("$MYCUSTDATA", root / "custom");
        point("$SAVEDGAMES", root / "saved");
        point("$MYAPPDATA", root / "program");
        boxes.clear();
        set_message_box_answer_provider([](const char* caption, const char* text) {
            boxes.push_back(std::string(caption) + "|" + text);
            return 0;
        });
        // Opened only now because the downloads folder lies below $MYUSERDATA; the write helpers
        // do not create it, so it must exist from here on.
        ASSERT_TRUE(catalogue.open(&alpha));
    }
    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static void point(const char* macro, const fs::path& path)
    {
        FOLDER folder;
        // The folder must exist already, so SetUp makes the tree before calling this. A failed
        // ASSERT leaves only this helper, not the test.
        ASSERT_TRUE(folder.set_path_if_exists(path.string().c_str()));
        add_path_macro(macro, &folder);
    }
    fs::path downloads() const { return root / "user" / "addons" / "downloads"; }
    void write_download(const std::string& name, const std::string& bytes)
    {
        std::ofstream(downloads() / name, std::ios::binary) << bytes;
    }
    // A .tgz of the entries, written as the download of that name.
    void write_tgz(const std::string& name, const std::string& entries)
    {
        // Two zero blocks of 512 bytes mark the end of a tar.
        write_download("plain.tmp", entries + std::string(1024, '\0'));
        ASSERT_TRUE(gzip_file("plain.tmp", &catalogue.downloads_folder, name.c_str()));
        fs::remove(downloads() / "plain.tmp");
    }
    // base_name and is_gzip are not set here, though the install reads them; the tests get them as
    // add_file leaves them.
    ADDON_FILE* listed(const char* name, const char* target, const char* target2 = "")
    {
        ADDON_FILE file;
        file.host.set("files.example.org");
        file.name.set(name);
        file.target.set(target);
        file.target2.set(target2);
        EXPECT_TRUE(catalogue.add_file(file));
        return &catalogue.files.back();
    }
    static std::string read(const fs::path& path)
    {
        // A missing file reads as empty text, so a match with expected content also proves that
        // the file exists.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    // Declared before the catalogue, which points at it, so it is destroyed later.
    DATABASE alpha{"Alpha"};
    ADDON_CATALOGUE catalogue;
    // Built before SetUp changes the macros and destroyed after TearDown, so they span the whole
    // time the macros point into the scratch tree.
    SAVED_MACRO saved_user{"$MYUSERDATA"};
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    SAVED_MACRO saved_games{"$SAVEDGAMES"};
    SAVED_MACRO saved_app{"$MYAPPDATA"};
};

TEST_F(AddonInstall, TargetsNameTheirFolders)
{
    struct CASE {
        const char* target;
        const char* target2;
        const char* folder;  // below the test folder; null: refused
        const char* description;
    };
    const CASE cases[] = {
        {"", "", "custom", "customizable data"},
        {"$CustData", "", "custom", "customizable data"},
        // The program's own folder is never written.
        {"$basedata", "", "custom", "program data"},
        {"$userdata", "", "user", "user data"},
        {"$leaguedata", "", "saved/Alpha.lg", "league database"},
        {"$leagueimages", "", "saved/Alpha.lg/news/html/images", "league images"},
        {"$LEAGUEIMAGE", "$teamlogos", "saved/Alpha.lg/news/html/images/team_logos", "team logos"},
        // Entered, never made.
        {"$leagueimages", "$leaguelogo", nullptr, nullptr},
        {"$elsewhere", "", nullptr, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.target2);
        ADDON_FILE file;
        file.target.set(c.target);
        file.target2.set(c.target2);
        FOLDER folder;
        KELM_STRING description;
        // Emptied for each row so the box count belongs to that row alone.
        boxes.clear();
        const bool found = resolve_addon_install_folder(file, &alpha, &folder, &description);
        EXPECT_EQ(found, c.folder != nullptr);
        if (c.folder) {
            // fs::path compares text and not files, so the resolved folder has to be spelled in
            // the canonical form, with links resolved.
            EXPECT_EQ(fs::path(folder.path), fs::canonical(root / c.folder));
            EXPECT_STREQ(description.c_str(), c.description);
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(boxes.size(), 1u);
        }
    }
    EXPECT_FALSE(fs::exists(root / "saved/Alpha.lg/news/html/images/league_logos"));
}

TEST_F(AddonInstall, AGameFolderThatIsMissingIsReported)
{
    fs::remove_all(root / "saved" / "Alpha.lg" / "news" / "html" / "images");
    ADDON_FILE file;
    file.target.set("$leagueimages");
    FOLDER folder;
    KELM_STRING description;
    EXPECT_FALSE(resolve_addon_install_folder(file, &alpha, &folder, &description));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("league images folder"), std::string::npos) << boxes[0];
    boxes.clear();
    file.target.set("$leaguedata");
    EXPECT_FALSE(resolve_addon_install_folder(file, nullptr, &folder, &description));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("league folder"), std::string::npos) << boxes[0];
}

TEST_F(AddonInstall, ATgzIsUnpackedAndOnlyItsTarGoes)
{
    // The templates folder is not in the prepared tree, so unpacking has to make it inside the
    // target.
    write_tgz("pack.tgz", tar_entry("templates/a.txt", "first") + tar_entry("b.txt", "second"));
    ADDON_FILE* file = listed("pack.tgz", "$leaguedata");
    int32_t written = 0;
    ASSERT_TRUE(install_addon_file(&catalogue, file, &written));
    EXPECT_EQ(written, 2);
    EXPECT_EQ(read(root / "saved/Alpha.lg/templates/a.txt"), "first");
    EXPECT_EQ(read(root / "saved/Alpha.lg/b.txt"), "second");
    EXPECT_TRUE(fs::exists(downloads() / "pack.tgz"));
    EXPECT_FALSE(fs::exists(downloads() / "pack.tar"));
    // Installed for this game only.
    EXPECT_EQ(file->installed, 1);
    EXPECT_TRUE(catalogue.is_installed(*file));
    DATABASE beta("Beta");
    catalogue.game = &beta;
    EXPECT_FALSE(catalogue.is_installed(*file));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(),
              "Success|Successfully installed 2 file(s) from pack.tgz into the league database folder.");
}

// A plain tar is opened straight from the downloads, so no copy exists and the final clean-up must
// spare the file.
TEST_F(AddonInstall, APlainTarIsUnpackedAndKept)
{
    write_download("data.tar", tar_entry("x.txt", "x") + std::string(1024, '\0'));
    ADDON_FILE* file = listed("data.tar", "$userdata");
    ASSERT_TRUE(install_addon_file(&catalogue, file));
    EXPECT_EQ(read(root / "user" / "x.txt"), "x");
    EXPECT_TRUE(fs::exists(downloads() / "data.tar"));
}

TEST_F(AddonInstall, ALogoReplacesEverySizeOfTheOldOne)
{
    const fs::path logos = root / "saved/Alpha.lg/news/html/images/team_logos";
    // Installing owls.png removes the two names made of owls, an underscore and a size, whatever
    // their case. owlsnest_50.png shares only the first letters and hawks_50.png nothing, so both
    // stay.
    for (const char* old : {"owls_50.png", "Owls_110.png", "owlsnest_50.png", "hawks_50.png"})
        std::ofstream(logos / old) << "old";
    write_download("logos.tar", tar_entry("owls.png", "new") + std::string(1024, '\0'));
    ADDON_FILE* file = listed("logos.tar", "$leagueimages", "$teamlogo");
    ASSERT_TRUE(install_addon_file(&catalogue, file));
    EXPECT_EQ(read(logos / "owls.png"), "new");
    EXPECT_FALSE(fs::exists(logos / "owls_50.png"));
    EXPECT_FALSE(fs::exists(logos / "Owls_110.png"));
    EXPECT_TRUE(fs::exists(logos / "owlsnest_50.png"));
    EXPECT_TRUE(fs::exists(logos / "hawks_50.png"));
}

TEST_F(AddonInstall, AHostileArchiveWritesNothingOutsideItsTarget)
{
    // From the user folder, both "../escaped.txt" and "sub/../../climbed.txt" would land in the
    // scratch root, which is checked below. Type '2' is a symbolic link. kept.txt is an ordinary
    // entry, yet the install still fails as a whole.
    const std::string entries = tar_entry("../escaped.txt", "out") + tar_entry("/tmp/absolute.txt", "out") +
                                tar_entry("sub/../../climbed.txt", "out") +
                                tar_entry("link.txt", "", '2') + tar_entry("kept.txt", "in");
    write_download("hostile.tar", entries + std::string(1024, '\0'));
    ADDON_FILE* file = listed("hostile.tar", "$userdata");
    EXPECT_FALSE(install_addon_file(&catalogue, file));
    EXPECT_FALSE(fs::exists(root / "escaped.txt"));
    EXPECT_FALSE(fs::exists(root / "climbed.txt"));
    // Another program may own a file of that name, so its content is compared too.
    EXPECT_FALSE(fs::exists("/tmp/absolute.txt") && read("/tmp/absolute.txt") == "out");
    EXPECT_FALSE(fs::exists(root / "user" / "link.txt"));
    EXPECT_EQ(file->installed, 0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("could not install files from archive"), std::string::npos) << boxes.back();
}

TEST_F(AddonInstall, AnArchiveOverTheCapsIsRefusedWhole)
{
    const int32_t saved_entries = tar_entry_limit;
    // Three entries now exceed the limit of two. The limit is global and has to be put back;
    // EXPECT and not ASSERT in between lets that line run after a failure.
    tar_entry_limit = 2;
    write_download("many.tar", tar_entry("1.txt", "1") + tar_entry("2.txt", "2") + tar_entry("3.txt", "3") +
                                   std::string(1024, '\0'));
    ADDON_FILE* file = listed("many.tar", "$userdata");
    EXPECT_FALSE(install_addon_file(&catalogue, file));
    tar_entry_limit = saved_entries;
    // 1.txt is within the limit on its own, so its absence shows that the archive was not unpacked
    // up to the limit.
    EXPECT_FALSE(fs::exists(root / "user" / "1.txt"));
    EXPECT_EQ(file->installed, 0);
}

TEST_F(AddonInstall, WhatCannotBeInstalledSaysWhy)
{
    // Not downloaded.
    ADDON_FILE* missing = listed("missing.tgz", "$userdata");
    EXPECT_FALSE(install_addon_file(&catalogue, missing));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("could not find source file"), std::string::npos) << boxes[0];
    // Damaged gzip data: no half-unpacked tar is left.
    boxes.clear();
    write_download("broken.tgz", "\x1f\x8b this is no gzip stream");
    ADDON_FILE* broken = listed("broken.tgz", "$userdata");
    EXPECT_FALSE(install_addon_file(&catalogue, broken));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("could not unzip"), std::string::npos) << boxes[0];
    EXPECT_FALSE(fs::exists(downloads() / "broken.tar"));
    // A file that is no tar archive stops without a word.
    boxes.clear();
    // Not gzip, so the install looks for "readme.tar"; opening it fails and no box follows.
    write_download("readme.zip", "PK");
    EXPECT_FALSE(install_addon_file(&catalogue, listed("readme.zip", "$userdata")));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AddonInstall, DownloadAddressesHaveSingleSeparators)
{
    struct CASE {
        const char* host;
        const char* path;
        const char* name;
        const char* url;
    };
    // The first two rows give the same address, whether slashes are absent or present on both
    // sides of a join. An empty path adds no separator of its own.
    const CASE cases[] = {
        {"files.example.org", "packs", "a.tgz", "https://files.example.org/packs/a.tgz"},
        {"files.example.org/", "/packs/", "/a.tgz", "https://files.example.org/packs/a.tgz"},
        {"files.example.org", "", "a.tgz", "https://files.example.org/a.tgz"},
        // A scheme given is kept: the transfer decides whether it may go.
        {"http://files.example.org/", "/packs", "a.tgz", "http://files.example.org/packs/a.tgz"},
    };
    for (const CASE& c : cases) {
        ADDON_FILE file;
        file.host.set(c.host);
        file.path.set(c.path);
        file.name.set(c.name);
        EXPECT_EQ(addon_download_url(file), c.url) << c.host;
    }
}

}  // namespace
