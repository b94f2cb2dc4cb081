/*
 * Writes a manager's team file block into memory, alters the manager and reads the block back to
 * see what returns. The fixture builds a current database with two players and two managers who
 * each hold an entry for the same message, so a setting that reaches the wrong person shows. One
 * test follows a complete block, the other feeds in its shortened forms and a check-only read.
 */
#include "model/staff/human_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "platform/data_device.h"

namespace {

class ManagerTeamFileBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = current_database;
        database = make_current_test_database("ManagerBlock.lg");
        for (int i = 0; i < 2; ++i) {
            auto* player = new PLAYER;
            database->players.add(player);
            // The count after the add serves as the id, so two players added to an empty list
            // become 1 and 2.
            player->id = database->players.count;
        }
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        other = new HUMAN_MANAGER;
        database->add_human_manager(other);
        mine = recipient(7, manager->id);
        theirs = recipient(7, other->id);
    }
    void TearDown() override
    {
        // The earlier database becomes current again before this one is deleted, so the global
        // does not point at freed memory.
        current_database = saved;
        delete database;
    }
    MESSAGE_RECIPIENT* recipient(int32_t message_id, int32_t manager_id)
    {
        auto* entry = new MESSAGE_RECIPIENT;
        entry->message_id = message_id;
        entry->human_manager_id = manager_id;
        database->add_message_recipient(entry);
        return entry;
    }
    std::vector<uint8_t> block()
    {
        MEMORY_DEVICE device;
        EXPECT_TRUE(manager->write_team_file_data(&device));
        // The bytes are copied out because the device and its buffer end with this function.
        return std::vector<uint8_t>(device.data(), device.data() + device.size());
    }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    HUMAN_MANAGER* other = nullptr;
    MESSAGE_RECIPIENT* mine = nullptr;
    MESSAGE_RECIPIENT* theirs = nullptr;
};

TEST_F(ManagerTeamFileBlock, TheSettingsTravelAndOnlyHisOwnMailEntriesChange)
{
    manager->use_password = 1;
    manager->password.set("pbkdf2-sha256$1$00$00");
    manager->computer_control[6] = 1;
    manager->news_kinds[8] = 0;
    manager->profile_notes.set("Rebuilding.");
    manager->player_shortlist.add(database->get_player(2));
    manager->notes.add(new MANAGER_NOTE);
    mine->read = 1;
    theirs->read = 1;
    const std::vector<uint8_t> bytes = block();
    // His block was written while this flag was 1. If the other manager's entry had travelled and
    // been applied, the flag would be 1 again at the end.
    theirs->read = 0;

    // The settings are turned to opposite values, so the checks below cannot pass on what was left
    // in place.
    manager->use_password = 0;
    manager->password.set("");
    manager->computer_control[6] = 0;
    manager->news_kinds[8] = 1;
    manager->profile_notes.set("");
    manager->player_shortlist.remove_all();
    manager->clear_notes();
    mine->read = 0;
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(manager->read_team_file_data(&device));
    // Nothing left over means the reader took exactly the bytes the writer produced.
    EXPECT_EQ(0, device.remaining());
    EXPECT_EQ(1, manager->use_password);
    EXPECT_STREQ("pbkdf2-sha256$1$00$00", manager->password.c_str());
    EXPECT_EQ(1, manager->computer_control[6]);
    EXPECT_EQ(0, manager->news_kinds[8]);
    EXPECT_STREQ("Rebuilding.", manager->profile_notes.c_str());
    ASSERT_EQ(1, manager->player_shortlist.count);
    EXPECT_EQ(database->get_player(2), manager->player_shortlist.get(0));
    EXPECT_EQ(1, manager->notes.count);
    EXPECT_EQ(1, mine->read);
    EXPECT_EQ(0, theirs->read);
}

TEST_F(ManagerTeamFileBlock, ABlockCutShortChangesNothing)
{
    manager->profile_notes.set("Rebuilding.");
    manager->notes.add(new MANAGER_NOTE);
    const std::vector<uint8_t> bytes = block();
    manager->profile_notes.set("Host");
    // Runs from no bytes at all to one byte short of the whole. The notes come last, so the
    // longest prefixes fail after nearly everything has been parsed, where a reader that applied
    // items as it went would already have changed the profile notes.
    for (size_t length = 0; length < bytes.size(); ++length) {
        MEMORY_DEVICE device(bytes.data(), int32_t(length));
        EXPECT_FALSE(manager->read_team_file_data(&device)) << length;
        EXPECT_EQ(1, device.error) << length;
        ASSERT_STREQ("Host", manager->profile_notes.c_str()) << length;
        ASSERT_EQ(1, manager->notes.count) << length;
    }
    // Checking only reads.
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    EXPECT_TRUE(manager->read_team_file_data(&device, false));
    EXPECT_STREQ("Host", manager->profile_notes.c_str());
}

}  // namespace
