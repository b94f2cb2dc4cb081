#include "model/database/mail_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<unsigned char>;

struct BOX {
    std::string title, text, name;
};
std::vector<BOX> boxes;

int record_box(const char* title, const char* text, int, const char*, const char* name, int)
{
    boxes.push_back({title ? title : "", text ? text : "", name ? name : ""});
    return MESSAGE_BOX_ANSWER_OK;
}

class MailStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/mailstore_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        fs::create_directories(root + "/messages");
        auto* league_folder = new FOLDER();
        ASSERT_TRUE(league_folder->set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", league_folder);
        add_path_macro("$MYAPPDATA", league_folder);
        database = new DATABASE("Mail.lg");
        database->league_folder = league_folder;
        database->messages_folder = new FOLDER();
        ASSERT_TRUE(database->messages_folder->set_path_if_exists((root + "/messages").c_str()));
        database->world = new WORLD(database);
        database->world->current_date.set_date(1, 2030, 1);
        saved_version = loaded_data_version;
        loaded_data_version = 71;
        saved_text_folder = message_text_folder;
        message_text_folder = database->messages_folder;
        current_database = database;
        status_notice.mode = 0;
        boxes.clear();
        set_game_message_box_handler(record_box);
    }

    void TearDown() override
    {
        delete database->league_folder;
        database->league_folder = nullptr;
        delete database->messages_folder;
        database->messages_folder = nullptr;
        delete database;
        current_database = nullptr;
        loaded_data_version = saved_version;
        message_text_folder = saved_text_folder;
        status_notice.mode = 0;
        set_game_message_box_handler(nullptr);
        fs::remove_all(root);
    }

    // The copies of messages.dat kept aside, sorted by name.
    std::vector<std::string> kept_copies() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root)) {
            std::string name = entry.path().filename().string();
            if (name.rfind("messages.dat.damaged", 0) == 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    HUMAN_MANAGER* add_manager(int32_t scope, int32_t team_id, int32_t league_id)
    {
        auto* manager = new HUMAN_MANAGER();
        manager->news_subscription = scope;
        manager->team_id = team_id;
        manager->league_id = league_id;
        manager->organization_id = team_id;
        manager->shortlist_news = 0;
        database->add_human_manager(manager);
        return manager;
    }

    TEAM* add_team(int32_t league_id)
    {
        auto* team = new TEAM();
        team->league_id = league_id;
        database->add_team(team);
        return team;
    }

    PLAYER* add_player(int32_t team_id, int32_t league_id)
    {
        auto* player = new PLAYER();
        player->team_id = team_id;
        player->organization_id = team_id;
        player->league_id = league_id;
        database->players.add(player);
        player->id = database->players.count;
        return player;
    }

    MAIL_MESSAGE* news(int32_t type, int32_t league_id)
    {
        auto* message = new MAIL_MESSAGE();
        message->importance = 3;
        message->message_type = type;
        message->league_id[0] = league_id;
        message->date = database->world->current_date;
        message->set_subject("News");
        return message;
    }

    // The ids of the managers holding a live recipient record of the message.
    std::vector<int32_t> receivers(int32_t message_id) const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < database->message_recipients.count; i++) {
            auto* r = static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.data[i]);
            if (r && !r->deleted && r->message_id == message_id)
                ids.push_back(r->human_manager_id);
        }
        return ids;
    }

    BYTES read_file(const char* name) const
    {
        std::ifstream in(root + "/" + name, std::ios::binary);
        return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void write_file(const char* name, const BYTES& bytes) const
    {
        std::ofstream out(root + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    MAIL_MESSAGE* message(int32_t id) const { return database->get_message(id); }

    std::string root;
    DATABASE* database = nullptr;
    int32_t saved_version = -1;
    const FOLDER* saved_text_folder = nullptr;
};

// A message text is a stream write of the save like messages.dat itself.
TEST_F(MailStore, AMessageTextThatDoesNotReachItsFileFailsTheSave)
{
    MAIL_MESSAGE* message = news(0, 1);
    const int32_t id = database->add_mail_message(message, 0);
    ASSERT_EQ(id, 1);
    ASSERT_EQ(message->text_is_modified, 1);
    const std::string text_path = root + "/messages/message1.txt";
    fs::create_symlink("/dev/full", text_path);
    EXPECT_FALSE(save_messages(database));
    // Kept for the next save, which finds room again.
    EXPECT_EQ(message->text_is_modified, 1);
    EXPECT_TRUE(fs::is_symlink(text_path));
    fs::remove(text_path);
    EXPECT_TRUE(save_messages(database));
    EXPECT_EQ(message->text_is_modified, 0);
    EXPECT_TRUE(fs::is_regular_file(text_path));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace

TEST(MailStoreText, DeliveredTextsAreNormalised)
{
    struct CASE {
        const char* in;
        const char* body;
        const char* subject;
    } cases[] = {
        {"A(nl)B", "A\nB", "A\nB"},
        {"A\\nB", "A B", "A B"},
        {"A\n B", "A\nB", "A\nB"},
        {"A(nl) B", "A\nB", "A\nB"},
        {"A\n\nB", "A\n\nB", "A\nB"},
        {"A\n  B", "A\n B", "A\n B"},  // one pass: the blank behind the first stays
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.in);
        KELM_STRING body(c.in), subject(c.in);
        normalize_message_body(&body);
        normalize_message_subject(&subject);
        EXPECT_STREQ(body.c_str(), c.body);
        EXPECT_STREQ(subject.c_str(), c.subject);
    }
}

TEST_F(MailStore, AddingReusesTheFirstDeletedSlot)
{
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(database->add_mail_message(news(0, 1), 0), i + 1);
    message(3)->deleted = 1;
    MAIL_MESSAGE* added = news(0, 1);
    EXPECT_EQ(database->add_mail_message(added, 0), 3);
    EXPECT_EQ(message(3), added);
    EXPECT_EQ(added->message_id, 3);
    EXPECT_EQ(database->messages.count, 5);
    EXPECT_EQ(database->add_mail_message(news(0, 1), 0), 6);
}

TEST_F(MailStore, DeletingAMessageTakesItsRecipientsCopiesAndFreesItsSlot)
{
    add_manager(5, 1, 1);
    add_manager(4, 1, 1);
    const int32_t first = database->add_mail_message(news(0, 1), 0);
    const int32_t second = database->add_mail_message(news(0, 1), 0);
    ASSERT_EQ(receivers(first).size(), 2u);

    EXPECT_TRUE(database->delete_mail_message(first));
    EXPECT_EQ(message(first)->deleted, 1);
    EXPECT_TRUE(receivers(first).empty()) << "no box keeps a copy of a deleted message";
    EXPECT_EQ(receivers(second).size(), 2u) << "the other message keeps its readers";

    // The slot's next message reaches only the readers it is meant for: the
    // old copies do not show it in their boxes.
    HUMAN_MANAGER* late = add_manager(4, 1, 1);
    late->news_kinds[1] = 0;
    MAIL_MESSAGE* trade = news(1, 1);
    EXPECT_EQ(database->add_mail_message(trade, 0), first);
    EXPECT_EQ(receivers(first).size(), 2u);

    struct CASE {
        int32_t id;
        const char* why;
    };
    for (const CASE& c : {CASE{0, "no id"}, CASE{-3, "a negative id"}, CASE{99, "past the list"}}) {
        EXPECT_FALSE(database->delete_mail_message(c.id)) << c.why;
    }
    EXPECT_TRUE(database->delete_mail_message(second));
    EXPECT_FALSE(database->delete_mail_message(second)) << "already deleted";
}

TEST_F(MailStore, RecipientRules)
{
    add_team(1);                                  // team 1, league 1
    add_team(2);                                  // team 2, league 2
    TEAM* affiliate = add_team(3);                // team 3, league 3, organisation 1
    affiliate->parent_team_id = 1;
    PLAYER* player_of_2 = add_player(2, 2);

    HUMAN_MANAGER* world_scope = add_manager(5, 1, 1);   // 1
    HUMAN_MANAGER* team_scope = add_manager(1, 2, 2);    // 2
    HUMAN_MANAGER* org_scope = add_manager(2, 1, 1);     // 3
    HUMAN_MANAGER* league_scope = add_manager(4, 2, 2);  // 4
    HUMAN_MANAGER* jobless = add_manager(3, 0, 0);       // 5
    jobless->last_league_id = 3;
    HUMAN_MANAGER* retired = add_manager(3, 2, 2);       // 6
    retired->retired = 1;
    league_scope->news_kinds[8] = 0;

    struct CASE {
        const char* what;
        MAIL_MESSAGE* message;
        std::vector<int32_t> expected;
    };
    auto personal = news(0, 0);
    personal->importance = 0;
    personal->recipient_id = 2;
    auto about_player = news(1, 0);
    about_player->player_id[0] = player_of_2->id;
    auto about_affiliate = news(1, 0);
    about_affiliate->team_id[0] = 3;
    auto league_two_injury = news(8, 2);
    auto league_two_broadcast = news(0, 2);
    league_two_broadcast->recipient_id = -1;
    auto league_three = news(0, 3);
    auto empty_ids = news(0, 0);

    CASE cases[] = {
        {"personal to 2 only, even with a world-scope manager", personal, {2}},
        {"player of team 2: team and league scopes", about_player, {1, 2, 4}},
        {"affiliate of organisation 1", about_affiliate, {1, 3}},
        {"injury news of league 2 without the type flag", league_two_injury, {1}},
        {"broadcast to league 2, whatever the scope, retired included", league_two_broadcast, {1, 2, 4, 6}},
        {"a jobless manager's last league", league_three, {1, 5}},
        {"no ids: world scope only", empty_ids, {1}},
    };
    for (CASE& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t id = database->add_mail_message(c.message, 0);
        EXPECT_EQ(receivers(id), c.expected);
    }
    (void)team_scope;
    (void)org_scope;
    (void)world_scope;
}

TEST_F(MailStore, FollowedPlayersGiveOneRecordPerMatchAndPersonalMailANotice)
{
    add_team(1);
    PLAYER* a = add_player(1, 1);
    PLAYER* b = add_player(1, 1);
    PLAYER* c = add_player(1, 1);
    HUMAN_MANAGER* follower = add_manager(1, 5, 5);  // scope never matches
    follower->shortlist_news = 1;
    follower->player_shortlist.add(a);
    follower->player_shortlist.add(b);
    MAIL_MESSAGE* m = news(1, 9);
    m->player_id[0] = a->id;
    m->player_id[1] = b->id;
    m->player_id[2] = c->id;
    int32_t id = database->add_mail_message(m, 1);
    EXPECT_EQ(receivers(id), (std::vector<int32_t>{1, 1}));
    auto* first = static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.data[0]);
    EXPECT_EQ(first->response_needed, 1);
    EXPECT_EQ(first->id, 1);

    EXPECT_EQ(status_notice.mode, 0);
    MAIL_MESSAGE* personal = news(0, 0);
    personal->importance = 0;
    personal->recipient_id = follower->id;
    database->add_mail_message(personal, 0);
    EXPECT_EQ(status_notice.mode, 1);
    EXPECT_STREQ(status_notice.text.c_str(), "You have received a personal message!");
    EXPECT_EQ(status_notice.page_code, 6);
}

TEST_F(MailStore, ExpiryByRetentionOption)
{
    struct CASE {
        uint8_t option;
        int16_t year;
        bool expired;
    } cases[] = {
        {2, 2021, false}, {2, 2020, true}, {1, 2029, false}, {1, 2028, true}, {0, 2028, true},
        {3, 1900, false},
    };
    add_manager(5, 1, 1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.year));
        database->world->settings.keep_news_logs = c.option;
        MAIL_MESSAGE* m = news(0, 1);
        m->date.set_date(6, c.year, 1);
        int32_t id = database->add_mail_message(m, 0);
        ASSERT_EQ(receivers(id).size(), 1u);
        database->expire_old_messages();
        EXPECT_EQ(message(id)->deleted, c.expired ? 1 : 0);
        EXPECT_EQ(receivers(id).empty(), c.expired);
        // Expired slots are reused by the next case.
        message(id)->deleted = 1;
        for (int32_t i = 0; i < database->message_recipients.count; i++)
            static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.data[i])->deleted = 1;
    }
}

TEST_F(MailStore, LookupsSortByDayThenHypeThenId)
{
    add_manager(5, 1, 1);
    auto dated = [&](int day, uint8_t hype, int32_t type) {
        MAIL_MESSAGE* m = news(type, 4);
        m->date.set_date(3, 2030, day);
        m->hype = hype;
        m->team_id[0] = 7;
        return database->add_mail_message(m, 0);
    };
    int32_t a = dated(2, 1, 0), b = dated(1, 1, 1), c = dated(2, 3, 2), d = dated(2, 1, 1);
    PTRARRAY out(10);
    ASSERT_EQ(DATABASE::get_team_messages(2011, &out, 7), 4);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < out.count; i++)
        ids.push_back(static_cast<MAIL_MESSAGE*>(out.data[i])->message_id);
    EXPECT_EQ(ids, (std::vector<int32_t>{b, c, d, a}));

    EXPECT_EQ(DATABASE::get_team_messages(2012, &out, 7), 2);
    EXPECT_EQ(DATABASE::get_team_messages(2014, &out, 7), 1);
    EXPECT_EQ(DATABASE::get_team_messages(2021, &out, 7), 4);
    EXPECT_EQ(DATABASE::get_league_messages(2021, &out, 4), 3);
    EXPECT_EQ(DATABASE::get_player_messages(2011, &out, 7), 0);

    database->find_manager_message(b, 1)->read = 1;
    EXPECT_EQ(DATABASE::get_manager_messages(&out, 2011, false, 0), 3);
    EXPECT_EQ(DATABASE::get_manager_messages(&out, 2013, false, 0), 1);
    EXPECT_EQ(DATABASE::get_manager_messages(&out, 2012, true, 0), 1);
    EXPECT_EQ(DATABASE::find_manager_message(a, 2), nullptr);

    database->active_human_manager = nullptr;
    EXPECT_EQ(DATABASE::get_manager_messages(&out, 2011, false, 1), 0);
    EXPECT_EQ(out.count, 1);  // left as it was
}

TEST_F(MailStore, SaveAndLoadRoundTripWithPlaceholders)
{
    add_manager(5, 1, 1);
    for (int i = 0; i < 3; i++) {
        MAIL_MESSAGE* m = news(i, 1);
        m->set_body("Body text");
        database->add_mail_message(m, 0);
    }
    // Empty slots get deleted placeholders on disk.
    database->messages.add(nullptr);
    database->message_recipients.add(nullptr);
    ASSERT_TRUE(save_messages(database));
    EXPECT_TRUE(fs::exists(root + "/messages/message2.txt"));

    ASSERT_TRUE(load_messages(database));
    ASSERT_EQ(database->messages.count, 4);
    EXPECT_EQ(message(4)->deleted, 1);
    EXPECT_EQ(message(4)->message_id, 4);
    // The recipient placeholder names no message, so it is not kept.
    ASSERT_EQ(database->message_recipients.count, 3);
    EXPECT_EQ(message(2)->message_type, 1);
    EXPECT_STREQ(message(2)->body_text()->c_str(), "Body text\n");

    ASSERT_TRUE(save_messages(database));
    BYTES first = read_file("messages.dat");
    ASSERT_TRUE(load_messages(database));
    ASSERT_TRUE(save_messages(database));
    BYTES second = read_file("messages.dat");
    ASSERT_EQ(first.size(), second.size());
    // Only the header's save time may differ.
    for (size_t i = 1 + 110; i < first.size(); i++)
        ASSERT_EQ(first[i], second[i]) << i;
}

TEST_F(MailStore, DamagedFiles)
{
    add_manager(5, 1, 1);
    database->add_mail_message(news(0, 1), 0);
    ASSERT_TRUE(save_messages(database));
    BYTES good = read_file("messages.dat");

    // No file: an empty store.
    fs::remove(root + "/messages.dat");
    EXPECT_TRUE(load_messages(database));
    EXPECT_EQ(database->messages.count, 0);

    // An unreadable header: an empty store, and the file is kept aside.
    BYTES bad_header = good;
    bad_header[1 + 168] ^= 0xff;  // the header's end marker
    write_file("messages.dat", bad_header);
    EXPECT_TRUE(load_messages(database));
    EXPECT_EQ(database->messages.count, 0);
    ASSERT_EQ(kept_copies().size(), 1u);
    EXPECT_EQ(read_file(kept_copies()[0].c_str()), bad_header);

    // Empty: the load fails.
    write_file("messages.dat", BYTES());
    EXPECT_FALSE(load_messages(database));

    // An absurd recipient count is refused before anything is read.
    BYTES huge = good;
    size_t count_at = good.size() - 16 - 4;
    huge[count_at + 3] = 0x7f;
    write_file("messages.dat", huge);
    EXPECT_FALSE(load_messages(database));

    // A recipient of a message that does not exist is dropped.
    BYTES dangling = good;
    dangling[good.size() - 8] = 9;  // its message id
    write_file("messages.dat", dangling);
    EXPECT_TRUE(load_messages(database));
    EXPECT_EQ(database->messages.count, 1);
    EXPECT_EQ(database->message_recipients.count, 0);
}

// Garbled bytes read as ids name nobody: each is dropped with its log line
// as the other files' loads report theirs; ids of records that exist stay.
TEST_F(MailStore, IdsThatNameNoRecordAreDroppedWithALogLine)
{
    auto* league = new LEAGUE();
    league->league_id = 1;
    database->world->leagues.add(league);
    TEAM* team = add_team(1);
    PLAYER* player = add_player(team->team_id, 1);
    MAIL_MESSAGE* m = news(0, 1);
    m->player_id[0] = player->id;
    m->player_id[1] = -64703;
    m->player_id[2] = -32769;
    m->player_id[3] = 32767;
    m->team_id[0] = team->team_id;
    m->team_id[1] = 9;
    m->league_id[1] = -4;
    database->add_mail_message(m, 0);
    ASSERT_TRUE(save_messages(database));

    gs_startup_log.set("");
    ASSERT_TRUE(load_messages(database));
    ASSERT_EQ(database->messages.count, 1);
    const MAIL_MESSAGE* read = message(1);
    EXPECT_EQ(std::vector<int32_t>(read->player_id, read->player_id + 5),
              (std::vector<int32_t>{player->id, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int32_t>(read->team_id, read->team_id + 5),
              (std::vector<int32_t>{team->team_id, 0, 0, 0, 0}));
    EXPECT_EQ(read->league_id[0], 1);
    EXPECT_EQ(read->league_id[1], 0);
    const std::string log = gs_startup_log.c_str();
    for (const char* line :
         {"message ID #1 has invalid player_id #-64703.", "message ID #1 has invalid player_id #-32769.",
          "message ID #1 has invalid player_id #32767.", "message ID #1 has invalid team_id #9.",
          "message ID #1 has invalid league_id #-4."})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("invalid player_id #" + std::to_string(player->id)), std::string::npos);
}

// Each damage found keeps its own time-stamped copy, and each load that
// finds one says so once, naming the copy.
TEST_F(MailStore, EveryDamageKeepsItsOwnCopyAndOneBox)
{
    add_manager(5, 1, 1);
    database->add_mail_message(news(0, 1), 0);
    ASSERT_TRUE(save_messages(database));
    BYTES good = read_file("messages.dat");
    BYTES first = good;
    first[1 + 168] ^= 0xff;  // the header's end marker
    BYTES second = good;
    second[1 + 24] = 'X';  // another file's name

    write_file("messages.dat", first);
    EXPECT_TRUE(load_messages(database));
    ASSERT_EQ(boxes.size(), 1u);
    write_file("messages.dat", second);
    EXPECT_TRUE(load_messages(database));
    ASSERT_EQ(boxes.size(), 2u);

    std::vector<std::string> copies = kept_copies();
    ASSERT_EQ(copies.size(), 2u);
    const std::regex stamped(
        "messages\\.dat\\.damaged_[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}_[0-9]{2}_[0-9]{2}(_[0-9]+)?");
    std::vector<BYTES> contents;
    for (size_t i = 0; i < copies.size(); i++) {
        EXPECT_TRUE(std::regex_match(copies[i], stamped)) << copies[i];
        contents.push_back(read_file(copies[i].c_str()));
        EXPECT_EQ(boxes[i].title, "Warning");
        EXPECT_EQ(boxes[i].name, "damaged_file_kept");
    }
    // Both damaged files survive, whichever name sorts first.
    EXPECT_TRUE((contents == std::vector<BYTES>{first, second}) || (contents == std::vector<BYTES>{second, first}));
    // Each box names one copy, the folder, and not the same copy as the other.
    for (const BOX& box : boxes) {
        size_t named = 0;
        for (const std::string& copy : copies)
            named += box.text.find("'" + copy + "'") != std::string::npos;
        EXPECT_EQ(named, 1u) << box.text;
        EXPECT_NE(box.text.find(root), std::string::npos) << box.text;
    }
    EXPECT_NE(boxes[0].text, boxes[1].text);

    // A load with nothing wrong shows nothing and keeps nothing.
    write_file("messages.dat", good);
    EXPECT_TRUE(load_messages(database));
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(kept_copies().size(), 2u);
}

// A file cut anywhere, in its header, inside a message or recipient, or
// inside the final recipient count of a store without recipients, fails the
// load and leaves both lists empty; so does a version never written.
TEST_F(MailStore, EveryCutAndEveryUnknownVersionFailsWithNothingHalfRead)
{
    add_manager(5, 1, 1);
    database->add_mail_message(news(0, 1), 0);
    database->add_mail_message(news(1, 1), 0);
    ASSERT_TRUE(save_messages(database));
    const BYTES with_recipients = read_file("messages.dat");
    clear_messages(database);
    database->add_mail_message(news(0, 1), 0);
    database->message_recipients.remove_all();
    ASSERT_TRUE(save_messages(database));
    const BYTES without_recipients = read_file("messages.dat");

    for (const BYTES* good : {&with_recipients, &without_recipients}) {
        write_file("messages.dat", *good);
        ASSERT_TRUE(load_messages(database));
        const int32_t recipients = database->message_recipients.count;
        EXPECT_EQ(recipients, good == &with_recipients ? 2 : 0);
        // Cut in place from the end: no byte is written again.
        for (size_t length = good->size() - 1; length != size_t(-1); length--) {
            fs::resize_file(root + "/messages.dat", length);
            EXPECT_FALSE(load_messages(database)) << recipients << " cut to " << length;
            EXPECT_EQ(database->messages.count, 0) << recipients << " cut to " << length;
            EXPECT_EQ(database->message_recipients.count, 0) << recipients << " cut to " << length;
        }
    }
    EXPECT_FALSE(fs::exists(root + "/messages.dat.damaged"));

    const int32_t entry_version = messages_file_version;
    for (int32_t version : {0, -1, MESSAGES_FILE_VERSION + 1}) {
        BYTES bad = with_recipients;
        for (int i = 0; i < 4; i++)
            bad[1 + 110 + i] = uint8_t(uint32_t(version) >> (8 * i));
        write_file("messages.dat", bad);
        messages_file_version = MESSAGES_FILE_VERSION - 1;
        EXPECT_FALSE(load_messages(database)) << version;
        EXPECT_EQ(messages_file_version, MESSAGES_FILE_VERSION - 1) << version;
        EXPECT_EQ(database->messages.count, 0) << version;
        EXPECT_EQ(read_file("messages.dat"), bad) << version;
    }
    messages_file_version = entry_version;
}
