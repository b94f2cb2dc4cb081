/*
 * Checks the stored form of messages and recipients byte for byte, and the way texts pass through
 * their files. The record tests write to a MEMORY_DEVICE and read back all of it or a shortened
 * copy, setting messages_file_version to choose the layout. The text tests run in a fixture that
 * points message_text_folder at a fresh temporary directory. Both variables are global, so each is
 * put back after use to keep the tests independent of their order.
 */
#include "model/mail/mail_message.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

namespace fs = std::filesystem;

namespace {

// Each value differs from what a new message holds, so a field lost on the way shows up in the
// comparison. That is why text_is_modified is 0 here, its built value being 1, and why some ids
// are negative.
void fill(MAIL_MESSAGE& m)
{
    m.message_id = 17;
    for (int i = 0; i < MAIL_MESSAGE_PLAYERS; i++)
        m.player_id[i] = 100 + i;
    for (int i = 0; i < MAIL_MESSAGE_TEAMS; i++)
        m.team_id[i] = 200 + i;
    m.league_id[0] = 300;
    m.league_id[1] = -301;
    m.importance = 3;
    m.message_type = 8;
    m.sender_type = 5;
    m.sender_id = 42;
    m.recipient_id = -1;
    m.trade_id = -3;
    m.date.set_date_time(7, 2031, 4, 13, 14, 15);
    m.deleted = 1;
    m.text_is_modified = 0;
    m.hype = 3;
    m.ongoing_story_id = 9;
}

// Leaves out notify and text_loaded, which are not part of the record.
void expect_same_record(const MAIL_MESSAGE& a, const MAIL_MESSAGE& b)
{
    EXPECT_EQ(a.message_id, b.message_id);
    for (int i = 0; i < MAIL_MESSAGE_PLAYERS; i++)
        EXPECT_EQ(a.player_id[i], b.player_id[i]);
    for (int i = 0; i < MAIL_MESSAGE_TEAMS; i++)
        EXPECT_EQ(a.team_id[i], b.team_id[i]);
    for (int i = 0; i < MAIL_MESSAGE_LEAGUES; i++)
        EXPECT_EQ(a.league_id[i], b.league_id[i]);
    EXPECT_EQ(a.importance, b.importance);
    EXPECT_EQ(a.message_type, b.message_type);
    EXPECT_EQ(a.sender_type, b.sender_type);
    EXPECT_EQ(a.sender_id, b.sender_id);
    EXPECT_EQ(a.recipient_id, b.recipient_id);
    EXPECT_EQ(a.trade_id, b.trade_id);
    EXPECT_TRUE(a.date.equals(b.date));
    EXPECT_EQ(a.date.get_seconds_of_day(), b.date.get_seconds_of_day());
    EXPECT_EQ(a.deleted, b.deleted);
    EXPECT_EQ(a.text_is_modified, b.text_is_modified);
    EXPECT_EQ(a.hype, b.hype);
    EXPECT_EQ(a.ongoing_story_id, b.ongoing_story_id);
}

// Restores the version in its destructor, which also runs when a failed ASSERT leaves the test
// early.
struct VERSION_GUARD {
    int32_t saved = messages_file_version;
    ~VERSION_GUARD() { messages_file_version = saved; }
};

}  // namespace

TEST(MailMessageRecord, NewestLayoutRoundTripsIn90Bytes)
{
    VERSION_GUARD guard;
    MAIL_MESSAGE original;
    fill(original);
    MEMORY_DEVICE device;
    ASSERT_TRUE(original.put_to_data_device(&device));
    EXPECT_EQ(device.size(), 90);

    // The write ignores this variable but the read obeys it, so it is set before reading back.
    messages_file_version = MESSAGES_FILE_VERSION;
    device.seek(0, false);
    MAIL_MESSAGE copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    expect_same_record(original, copy);
    EXPECT_EQ(device.remaining(), 0);
}

TEST(MailMessageRecord, OlderLayoutsKeepTheBuiltValuesOfMissingFields)
{
    VERSION_GUARD guard;
    // Version 2 lacks the last three fields, 3 the last two, 4 the last one.
    struct CASE {
        // Each row gives a version, its record size and the three values expected after reading.
        // Version 3, for example, has 85 bytes: text_is_modified arrives as the stored 0, while
        // hype and story keep the built 0 and -1.
        int32_t version;
        int32_t size;
        uint8_t text_is_modified;
        uint8_t hype;
        int32_t story;
    } cases[] = {{2, 84, 1, 0, -1}, {3, 85, 0, 0, -1}, {4, 86, 0, 3, -1}, {5, 90, 0, 3, 9}};
    MAIL_MESSAGE original;
    fill(original);
    MEMORY_DEVICE full;
    ASSERT_TRUE(original.put_to_data_device(&full));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        // Later versions only append fields, so the first bytes of a newest record form a valid
        // older one.
        MEMORY_DEVICE device(full.data(), c.size);
        messages_file_version = c.version;
        MAIL_MESSAGE copy;
        ASSERT_TRUE(copy.get_from_data_device(&device));
        EXPECT_EQ(copy.message_id, 17);
        EXPECT_EQ(copy.deleted, 1);
        EXPECT_EQ(copy.text_is_modified, c.text_is_modified);
        EXPECT_EQ(copy.hype, c.hype);
        EXPECT_EQ(copy.ongoing_story_id, c.story);
        // Nothing left over shows that the read took exactly the size of that version.
        EXPECT_EQ(device.remaining(), 0);
    }
}

TEST(MailMessageRecord, TruncatedRecordFailsWithoutChangingTheMessage)
{
    VERSION_GUARD guard;
    messages_file_version = MESSAGES_FILE_VERSION;
    MAIL_MESSAGE original;
    fill(original);
    MEMORY_DEVICE full;
    ASSERT_TRUE(original.put_to_data_device(&full));
    // One byte short of 90: only the last field is incomplete, yet the size check has to refuse
    // before the first is read. A message_id still 0 proves that it did.
    MEMORY_DEVICE device(full.data(), 89);
    MAIL_MESSAGE copy;
    EXPECT_FALSE(copy.get_from_data_device(&device));
    EXPECT_EQ(device.error, 1);
    EXPECT_EQ(copy.message_id, 0);
    EXPECT_EQ(copy.ongoing_story_id, -1);
}

TEST(MailMessageRecord, RecipientIs16BytesInFileOrder)
{
    MESSAGE_RECIPIENT r;
    r.id = 4;
    r.deleted = 1;
    r.read = 1;
    r.response_needed = 1;
    r.responded = 0;
    // Four different bytes make the byte order visible: the expected list holds them as 4, 3, 2,
    // 1, lowest first.
    r.message_id = 0x01020304;
    r.human_manager_id = 2;
    MEMORY_DEVICE device;
    ASSERT_TRUE(r.put_to_data_device(&device));
    const std::vector<uint8_t> expected = {4, 0, 0, 0, 1, 1, 1, 0, 4, 3, 2, 1, 2, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(device.data(), device.data() + device.size()), expected);

    device.seek(0, false);
    MESSAGE_RECIPIENT copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.response_needed, 1);
    EXPECT_EQ(copy.responded, 0);
    EXPECT_EQ(copy.message_id, 0x01020304);
    EXPECT_EQ(copy.human_manager_id, 2);

    // With one of the 16 bytes missing, even the id at the front must stay unread.
    MEMORY_DEVICE short_device(device.data(), 15);
    MESSAGE_RECIPIENT refused;
    EXPECT_FALSE(refused.get_from_data_device(&short_device));
    EXPECT_EQ(refused.id, 0);
}

TEST(MailMessageRecord, CategoryNamesAndIdSlots)
{
    EXPECT_STREQ(MAIL_MESSAGE::get_category_name(0), "General News");
    EXPECT_STREQ(MAIL_MESSAGE::get_category_name(8), "Injury News");
    EXPECT_STREQ(MAIL_MESSAGE::get_category_name(9), "");
    EXPECT_STREQ(MAIL_MESSAGE::get_category_name(-1), "");

    MAIL_MESSAGE m;
    // Ids 10 to 50 fill slots 0 to 4, so 30 is later found in slot 2 and 60 finds no room.
    for (int32_t id = 1; id <= MAIL_MESSAGE_PLAYERS; id++)
        EXPECT_EQ(m.add_player_id(id * 10), id - 1);
    EXPECT_EQ(m.add_player_id(30), 2);  // already there
    EXPECT_EQ(m.add_player_id(60), MAIL_MESSAGE_PLAYERS);  // full: dropped
    EXPECT_EQ(m.player_id[4], 50);
    EXPECT_EQ(m.add_league_id(7), 0);
    EXPECT_EQ(m.add_league_id(8), 1);
    EXPECT_EQ(m.add_league_id(9), MAIL_MESSAGE_LEAGUES);
}

// Gives each test its own empty messages folder and removes it afterwards.
class MailMessageText : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/mailtext_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp replaces the X characters in place, so it needs a writable buffer with a closing
        // null, not the string's constant text.
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        saved_folder = message_text_folder;
        message_text_folder = &folder;
    }
    void TearDown() override
    {
        // The global must let go of folder, a member that is destroyed with the fixture.
        message_text_folder = saved_folder;
        fs::remove_all(root);
    }
    std::string contents(const char* name) const
    {
        // Binary mode keeps line breaks as they are on disk, so the comparison is exact.
        std::ifstream in(root + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string root;
    FOLDER folder;
    const FOLDER* saved_folder = nullptr;
};

TEST_F(MailMessageText, SavedTextsComeBackWithTheirLineRules)
{
    MAIL_MESSAGE m;
    m.message_id = 17;
    // The line break in the subject is deliberate: the file cannot tell it from the one that ends
    // the subject.
    m.set_subject("Big\nnews");
    m.set_body("line one\nline two");
    EXPECT_EQ(m.text_is_modified, 1);
    m.save_text();
    EXPECT_EQ(m.text_is_modified, 0);
    EXPECT_EQ(contents("message17.txt"), "Big\nnews\nline one\nline two");

    // The subject's second line opens the body; the body gains a final
    // line break.
    MAIL_MESSAGE copy;
    copy.message_id = 17;
    KELM_STRING subject, body;
    // This first access loads both texts, and the completed load clears the mark a new message
    // starts with.
    copy.get_subject(&subject);
    copy.get_body(&body);
    EXPECT_STREQ(subject.c_str(), "Big");
    EXPECT_STREQ(body.c_str(), "news\nline one\nline two\n");
    EXPECT_EQ(copy.text_is_modified, 0);
    EXPECT_EQ(copy.text_loaded, 1);
}

TEST_F(MailMessageText, MissingFileOrNoFolderGivesEmptyTexts)
{
    MAIL_MESSAGE m;
    m.message_id = 5;
    KELM_STRING subject("x");
    m.get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "");
    // No file was read, so the load returned before clearing the mark.
    EXPECT_EQ(m.text_is_modified, 1);

    message_text_folder = nullptr;
    MAIL_MESSAGE other;
    other.message_id = 6;
    other.set_body("kept in memory");
    other.save_text();
    EXPECT_FALSE(fs::exists(root + "/message6.txt"));
    // save_text returns true without a folder but writes nothing, so the text still counts as
    // unsaved.
    EXPECT_EQ(other.text_is_modified, 1);
}

TEST_F(MailMessageText, LongLinesComeBackWhole)
{
    // Lines longer than the reading buffer are joined again, not split.
    std::string long_line(1500, 'a');
    {
        std::ofstream out(root + "/message3.txt", std::ios::binary);
        out << "S\n" << long_line << "\nb";
    }
    MAIL_MESSAGE m;
    m.message_id = 3;
    // The 1500 characters exceed the 1024-byte buffer and arrive in several pieces. The final b
    // has no line break in the file and gains one on loading.
    EXPECT_STREQ(m.subject_text()->c_str(), "S");
    EXPECT_STREQ(m.body_text()->c_str(), (long_line + "\nb\n").c_str());
}
