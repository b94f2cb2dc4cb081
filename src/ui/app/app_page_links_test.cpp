// The recent pages and bookmarks of a league: the order and size of the
// lists, the single links, and the two files in the league's page_links
// folder, whole, damaged, without a game and on a full disk.

#include "ui/app/app_page_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>


#include "model/database/database.h"
#include "model/database/database_save.h"
#include "model/database/database_test_support.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/locked_folder_test_support.h"
#include "ui/app/app_framework.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/page_link.h"

namespace {

namespace fs = std::filesystem;
using framework_test::BOX_RECORDER;

using BYTES = std::vector<char>;

BYTES read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& path, const BYTES& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

fs::path golden(const char* name)
{
    return fs::path(std::getenv("DUVA_TESTDATA")) / "app/testdata/page_links" / name;
}

// A link as a page writes it: its parameters as 32-bit values.
struct TEST_LINK {
    TEST_LINK(int32_t page_id, std::vector<int32_t> parameters, const char* title)
    {
        link.page_id = page_id;
        for (int32_t value : parameters)
            write_long(&link, value);
        link.set_title_string(title);
    }
    operator const PAGE_LINK&() const { return link; }

    PAGE_LINK link;
};

// page id:title of each recent link, newest first.
std::vector<std::string> recent()
{
    std::vector<std::string> texts;
    for (int32_t i = 0; i < APP_FRAMEWORK::count_recent_page_links(); ++i) {
        const PAGE_LINK* link = APP_FRAMEWORK::get_recent_page_link(i);
        texts.push_back(std::to_string(link->page_id) + ":" + link->get_title());
    }
    return texts;
}

std::vector<std::string> bookmarks()
{
    std::vector<std::string> texts;
    for (int32_t i = 0; i < count_bookmark_page_links(); ++i) {
        PAGE_LINK link;
        EXPECT_TRUE(get_bookmark_page_link(i, &link));
        texts.push_back(std::to_string(link.page_id) + ":" + link.get_title());
    }
    return texts;
}

std::string text_of(const PAGE_LINK* link)
{
    return link->page_id == 0 ? "" : std::to_string(link->page_id) + ":" + link->get_title();
}

class PageLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::path(std::getenv("DUVA_HOME")) / "page_links_league";
        fs::remove_all(root);
        fs::create_directories(root);
        database = make_current_test_database("Links.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        database->is_open = 1;
        forget_everything();
    }
    void TearDown() override
    {
        forget_everything();
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
    }
    static void forget_everything()
    {
        APP_FRAMEWORK::clear_recent_page_links();
        clear_bookmark_page_links();
        reset_page_link_slots();
    }
    // The lists and links the goldens hold.
    static void fill_golden_lists()
    {
        APP_FRAMEWORK::add_recent_page_link(TEST_LINK(3, {1, 7, 1}, "Denver Peaks"));
        APP_FRAMEWORK::add_recent_page_link(TEST_LINK(4, {1, 120, 1}, "Hal Brenner"));
        add_bookmark_page_link(TEST_LINK(3, {1, 7, 1}, "Denver Peaks"));
        add_bookmark_page_link(TEST_LINK(15, {1}, "Standings"));
        APP_FRAMEWORK::set_current_page_link(TEST_LINK(40, {}, "Credits"));
        set_starting_page_link(TEST_LINK(3, {1, 7, 1}, "Denver Peaks"));
    }
    fs::path folder() const { return root / "page_links"; }

    fs::path root;
    DATABASE* database = nullptr;
    BOX_RECORDER boxes;
};

TEST_F(PageLinks, TheRecentListKeepsFifteenPagesNewestFirstEachOnce)
{
    for (int32_t i = 1; i <= 16; ++i)
        EXPECT_TRUE(APP_FRAMEWORK::add_recent_page_link(TEST_LINK(3, {1, i}, ("Team " + std::to_string(i)).c_str())));
    std::vector<std::string> shown = recent();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown.front(), "3:Team 16");
    EXPECT_EQ(shown.back(), "3:Team 2");

    // The newest again changes nothing, whatever its title; an older one
    // moves to the front and the list keeps its length.
    EXPECT_TRUE(APP_FRAMEWORK::add_recent_page_link(TEST_LINK(3, {1, 16}, "Renamed")));
    EXPECT_EQ(recent(), shown);
    EXPECT_TRUE(APP_FRAMEWORK::add_recent_page_link(TEST_LINK(3, {1, 5}, "Team 5")));
    shown = recent();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown[0], "3:Team 5");
    EXPECT_EQ(shown[1], "3:Team 16");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "3:Team 5"), 1);
    EXPECT_EQ(shown.back(), "3:Team 2");

    // The new-game and simulation pages are shown but never listed; the
    // starting page is the first other page, the default page the first.
    for (int32_t id : {22, 33}) {
        const TEST_LINK link(id, {1}, "Not listed");
        EXPECT_FALSE(APP_FRAMEWORK::add_recent_page_link(link)) << id;
        APP_FRAMEWORK::set_current_page_link(link);
        EXPECT_EQ(text_of(APP_FRAMEWORK::current_page_link()), std::to_string(id) + ":Not listed");
    }
    EXPECT_EQ(recent(), shown);
    EXPECT_EQ(text_of(APP_FRAMEWORK::first_page_link()), "22:Not listed");
    EXPECT_EQ(text_of(APP_FRAMEWORK::starting_page_link()), "33:Not listed");
    APP_FRAMEWORK::set_current_page_link(TEST_LINK(5, {1}, "Home"));
    EXPECT_EQ(text_of(APP_FRAMEWORK::starting_page_link()), "33:Not listed");

    // Clearing the recent screens forgets the list, not the shown page.
    APP_FRAMEWORK::clear_recent_page_links();
    EXPECT_TRUE(recent().empty());
    PAGE_LINK current;
    ASSERT_TRUE(APP_FRAMEWORK::get_current_page_link(&current));
    EXPECT_EQ(text_of(&current), "5:Home");
}

TEST_F(PageLinks, AnEqualBookmarkIsOneBookmarkWithTheNewerTitle)
{
    EXPECT_TRUE(add_bookmark_page_link(TEST_LINK(3, {1, 7}, "Denver")));
    EXPECT_TRUE(add_bookmark_page_link(TEST_LINK(3, {1, 8}, "Montreal")));
    EXPECT_TRUE(add_bookmark_page_link(TEST_LINK(3, {1, 7}, "Denver Peaks")));
    EXPECT_EQ(bookmarks(), (std::vector<std::string>{"3:Denver Peaks", "3:Montreal"}));
    PAGE_LINK link;
    EXPECT_FALSE(get_bookmark_page_link(2, &link));
    EXPECT_FALSE(get_bookmark_page_link(-1, &link));
    EXPECT_EQ(BOX_RECORDER::errors().size(), 2u);
}

// Both files as the format lays them out, byte for byte, and read back.
TEST_F(PageLinks, BothFilesMatchTheirGoldensAndReadBack)
{
    fill_golden_lists();
    ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
    ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
    EXPECT_EQ(read_bytes(folder() / "recent_page_links"), read_bytes(golden("recent_page_links")));
    EXPECT_EQ(read_bytes(folder() / "bookmark_page_links"), read_bytes(golden("bookmark_page_links")));
    EXPECT_FALSE(fs::exists(folder() / "recent_page_links.tmp"));

    forget_everything();
    APP_FRAMEWORK::load_recent_page_links();
    APP_FRAMEWORK::load_bookmark_page_links();
    EXPECT_EQ(recent(), (std::vector<std::string>{"4:Hal Brenner", "3:Denver Peaks"}));
    EXPECT_EQ(bookmarks(), (std::vector<std::string>{"3:Denver Peaks", "15:Standings"}));
    EXPECT_EQ(text_of(APP_FRAMEWORK::starting_page_link()), "3:Denver Peaks");
    EXPECT_EQ(text_of(APP_FRAMEWORK::first_page_link()), "40:Credits");
    EXPECT_TRUE(BOX_RECORDER::errors().empty());
}

// A damaged file gives its box, keeps the links before the damage and
// never reserves what a count claims.
TEST_F(PageLinks, DamagedFilesKeepTheLinksBeforeTheDamage)
{
    const BYTES recent_golden = read_bytes(golden("recent_page_links"));
    const BYTES bookmark_golden = read_bytes(golden("bookmark_page_links"));
    auto with_count = [](BYTES bytes, int16_t count) {
        bytes[0] = char(count & 0xFF);
        bytes[1] = char((count >> 8) & 0xFF);
        return bytes;
    };
    const struct {
        const char* name;
        bool bookmark_file;
        BYTES bytes;
        std::vector<std::string> kept;
        std::string error;
    } cases[] = {
        {"negative count", true, with_count(bookmark_golden, -2), {},
         "APP_FRAMEWORK::load_bookmark_page_links - invalid number of bookmark page links"},
        {"30000 links in 20 bytes", false, with_count(BYTES(recent_golden.begin(), recent_golden.begin() + 20), 30000),
         {}, "APP_FRAMEWORK::load_recent_page_links - invalid number of recent page links"},
        {"cut in the second record", false, BYTES(recent_golden.begin(), recent_golden.end() - 5), {"4:Hal Brenner"},
         "APP_FRAMEWORK::load_recent_page_links - unable to read page link from file"},
        {"cut in the count", true, BYTES(bookmark_golden.begin(), bookmark_golden.begin() + 1), {},
         "APP_FRAMEWORK::load_bookmark_page_links - unable to read number of bookmark page links from file"},
        {"cut before the default link", true, BYTES(bookmark_golden.begin(), bookmark_golden.end() - 4),
         {"3:Denver Peaks", "15:Standings"},
         "APP_FRAMEWORK::load_bookmark_page_links - unable to read default page link from file"},
    };
    fs::create_directories(folder());
    for (const auto& c : cases) {
        forget_everything();
        BOX_RECORDER::boxes.clear();
        // Links of an earlier league in the slots: a file that cannot be
        // read to its slots leaves them.
        APP_FRAMEWORK::set_current_page_link(TEST_LINK(5, {1}, "Earlier"));
        add_bookmark_page_link(TEST_LINK(16, {1}, "Old"));
        APP_FRAMEWORK::add_recent_page_link(TEST_LINK(16, {1}, "Old"));
        write_bytes(folder() / (c.bookmark_file ? "bookmark_page_links" : "recent_page_links"), c.bytes);
        if (c.bookmark_file)
            APP_FRAMEWORK::load_bookmark_page_links();
        else
            APP_FRAMEWORK::load_recent_page_links();
        EXPECT_EQ(c.bookmark_file ? bookmarks() : recent(), c.kept) << c.name;
        ASSERT_FALSE(BOX_RECORDER::errors().empty()) << c.name;
        EXPECT_EQ(BOX_RECORDER::errors().back(), c.error) << c.name;
        if (c.bookmark_file && c.kept.empty()) {
            EXPECT_EQ(text_of(APP_FRAMEWORK::starting_page_link()), "5:Earlier") << c.name;
        }
        // The file itself is kept aside whole, so no save can take it.
        const std::string name = c.bookmark_file ? "bookmark_page_links" : "recent_page_links";
        EXPECT_FALSE(fs::exists(folder() / name)) << c.name;
        EXPECT_EQ(read_bytes(folder() / (name + ".damaged")), c.bytes) << c.name;
        fs::remove(folder() / (name + ".damaged"));
    }
    // The starting link was read before the cut default link.
    EXPECT_EQ(text_of(APP_FRAMEWORK::first_page_link()), "5:Earlier");
}

// One flipped bit in the count made the next save write an empty list over
// every bookmark: the damaged file goes aside first, and a file that cannot
// go aside is never written over.
TEST_F(PageLinks, ASaveNeverTakesTheOnlyCopyOfADamagedList)
{
    BYTES flipped = read_bytes(golden("bookmark_page_links"));
    flipped[1] = char(flipped[1] ^ 0x40);
    fs::create_directories(folder());
    write_bytes(folder() / "bookmark_page_links", flipped);
    APP_FRAMEWORK::load_bookmark_page_links();
    EXPECT_TRUE(bookmarks().empty());
    ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
    EXPECT_EQ(read_bytes(folder() / "bookmark_page_links.damaged"), flipped);

    // A second damage finds the plain name taken and keeps a stamped copy.
    write_bytes(folder() / "recent_page_links", BYTES{char(5)});
    APP_FRAMEWORK::load_recent_page_links();
    write_bytes(folder() / "bookmark_page_links", flipped);
    APP_FRAMEWORK::load_bookmark_page_links();
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder()))
        kept += entry.path().filename().string().rfind("bookmark_page_links.damaged", 0) == 0;
    EXPECT_EQ(kept, 2);
    EXPECT_TRUE(fs::exists(folder() / "recent_page_links.damaged"));

    write_bytes(folder() / "bookmark_page_links", flipped);
    if (!set_folder_locked(folder(), true))
        GTEST_SKIP() << "no folder here can be made read-only";
    APP_FRAMEWORK::load_bookmark_page_links();
    ASSERT_TRUE(set_folder_locked(folder(), false));
    add_bookmark_page_link(TEST_LINK(16, {1}, "New"));
    EXPECT_FALSE(APP_FRAMEWORK::save_bookmark_page_links());
    EXPECT_EQ(read_bytes(folder() / "bookmark_page_links"), flipped) << "held, never written over";

    // Read whole again, the list is saved as before.
    fs::copy_file(golden("bookmark_page_links"), folder() / "bookmark_page_links",
                  fs::copy_options::overwrite_existing);
    APP_FRAMEWORK::load_bookmark_page_links();
    EXPECT_EQ(bookmarks(), (std::vector<std::string>{"3:Denver Peaks", "15:Standings"}));
    EXPECT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
}

// One flipped bit in the count of a kept file: a larger count runs into the
// links behind the list, a smaller one leaves them past its last record.
// Either is damage, told and kept aside before the next save.
TEST_F(PageLinks, AFlippedCountIsDamageWhicheverWayItGoes)
{
    fs::create_directories(folder());
    for (int saved : {2, 3}) {
        SCOPED_TRACE(std::to_string(saved) + " links saved");
        forget_everything();
        BOX_RECORDER::boxes.clear();
        for (int i = 0; i < saved; ++i) {
            add_bookmark_page_link(TEST_LINK(3, {1, 100 + i}, ("Team " + std::to_string(i)).c_str()));
            APP_FRAMEWORK::add_recent_page_link(TEST_LINK(3, {1, 100 + i}, ("Team " + std::to_string(i)).c_str()));
        }
        ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
        ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
        for (const char* name : {"bookmark_page_links", "recent_page_links"}) {
            SCOPED_TRACE(name);
            BYTES damaged = read_bytes(folder() / name);
            damaged[0] = char(damaged[0] ^ 1);
            write_bytes(folder() / name, damaged);
            forget_everything();
            BOX_RECORDER::boxes.clear();
            if (name[0] == 'b')
                APP_FRAMEWORK::load_bookmark_page_links();
            else
                APP_FRAMEWORK::load_recent_page_links();
            EXPECT_FALSE(BOX_RECORDER::errors().empty());
            EXPECT_TRUE(name[0] == 'b' ? APP_FRAMEWORK::save_bookmark_page_links()
                                       : APP_FRAMEWORK::save_recent_page_links());
            EXPECT_EQ(read_bytes(folder() / (std::string(name) + ".damaged")), damaged);
            fs::remove(folder() / (std::string(name) + ".damaged"));
        }
    }
}

// Without a loaded game nothing is read or written, not even by a save of
// the database; the folder is made by a save, never by a load.
TEST_F(PageLinks, OnlyALoadedGameReadsAndWritesAndOnlyASaveMakesTheFolder)
{
    APP_FRAMEWORK::load_recent_page_links();
    APP_FRAMEWORK::load_bookmark_page_links();
    EXPECT_FALSE(fs::exists(folder()));
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());

    fill_golden_lists();
    ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
    ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
    const BYTES stored = read_bytes(folder() / "bookmark_page_links");

    database->is_open = 0;
    add_bookmark_page_link(TEST_LINK(16, {1}, "Not stored"));
    EXPECT_FALSE(APP_FRAMEWORK::save_bookmark_page_links());
    DATABASE_SAVE_SERVICES services;
    services.save_recent_page_links = [] { APP_FRAMEWORK::save_recent_page_links(); };
    services.save_bookmark_page_links = [] { APP_FRAMEWORK::save_bookmark_page_links(); };
    set_database_save_services(services);
    EXPECT_FALSE(database->save_database(false));
    set_database_save_services(DATABASE_SAVE_SERVICES());
    EXPECT_EQ(read_bytes(folder() / "bookmark_page_links"), stored);

    forget_everything();
    APP_FRAMEWORK::load_bookmark_page_links();
    APP_FRAMEWORK::load_recent_page_links();
    EXPECT_TRUE(bookmarks().empty());
    EXPECT_TRUE(recent().empty());
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// On a full disk the save fails, says so and leaves the old file whole.
TEST_F(PageLinks, AFailedWriteKeepsTheOldFile)
{
    fill_golden_lists();
    ASSERT_TRUE(APP_FRAMEWORK::save_bookmark_page_links());
    ASSERT_TRUE(APP_FRAMEWORK::save_recent_page_links());
    const BYTES bookmark_stored = read_bytes(folder() / "bookmark_page_links");
    const BYTES recent_stored = read_bytes(folder() / "recent_page_links");
    for (int32_t i = 0; i < 40; ++i) {
        add_bookmark_page_link(TEST_LINK(3, {1, 100 + i}, "A bookmark of a long title"));
        APP_FRAMEWORK::add_recent_page_link(TEST_LINK(3, {1, 100 + i}, "A recent page of a long title"));
    }
    const int result = run_with_file_size_limit(64, [] {
        const bool saved = APP_FRAMEWORK::save_bookmark_page_links() || APP_FRAMEWORK::save_recent_page_links();
        return saved ? 1 : int(BOX_RECORDER::errors().size()) + 10;
    });
    EXPECT_EQ(result, 12);
    EXPECT_EQ(read_bytes(folder() / "bookmark_page_links"), bookmark_stored);
    EXPECT_EQ(read_bytes(folder() / "recent_page_links"), recent_stored);
    EXPECT_FALSE(fs::exists(folder() / "bookmark_page_links.tmp"));
    EXPECT_FALSE(fs::exists(folder() / "recent_page_links.tmp"));
}

}  // namespace
