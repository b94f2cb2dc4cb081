/*
 * Builds the invitation mail from real templates and a small in-memory game, then takes the
 * resulting link apart again. The fixture copies the two templates into a scratch folder, points
 * the $MYCUSTDATA macro at it and publishes its database through current_database, which the
 * builder reads. The tests check the decoded body with its block, the encoding of the address, and
 * the empty result when the manager or the game is absent.
 */
#include "ui/app/quick_start_email.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "online/quick_start_block.h"
#include "platform/encoders.h"

namespace fs = std::filesystem;

namespace {

// Turns each "%XY" back into one character: "%2E" gives 2 * 16 + 14 = 46, a full stop. A "%" with
// fewer than two characters after it is copied as it stands.
std::string percent_decoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(hex_digit_value(text[i + 1]) * 16 + hex_digit_value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class QuickStartEmail : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("quick_start_email_" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would make the copies below fail,
        // since fs::copy refuses to overwrite.
        fs::remove_all(root);
        fs::create_directories(root / "templates");
        for (const char* name : {"quick_start_email.tpl", "quick_start_email_body.tpl"})
            fs::copy(fs::path(installed_data_path()) / "templates" / name, root / "templates" / name);
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        database = new DATABASE("My Game.lg");
        database->league_name.set("My Game");
        database->world = new WORLD(database);
        database->world->settings.online_league_name.set("Big Star League");
        manager = new HUMAN_MANAGER();
        manager->id = 4;
        database->add_human_manager(manager);
        manager->set_first_name(database, "Ann");
        manager->set_last_name(database, "Lee");
        manager->email_address.set("ann@example.com");
        current_database = database;
    }
    void TearDown() override
    {
        // Cleared before the delete, so the global never points at a destroyed database.
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
    }

    fs::path root;
    FOLDER custom;
    // Declared after custom and so destroyed before it, while the folder the macro was pointed at
    // still exists.
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    DATABASE* database = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(QuickStartEmail, TheMailLinkCarriesTheBlockBetweenItsLines)
{
    KELM_STRING mail;
    build_quick_start_email(manager, QUICK_START_SECRETS(), &mail);
    const std::string text = mail.c_str();
    const std::string head = "mailto:ann%40example%2Ecom?subject=Quick%20Start%20Code%20for%20Big%20Star%20League&body=";
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string body = percent_decoded(text.substr(head.size()));
    const size_t open = body.find("==========\n");
    const size_t close = body.find("\n==========", open + 1);
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    // The opening line is ten equals signs and a line feed, hence 11; close stands on the line
    // feed before the closing line, so the block ends without it.
    const std::string block = body.substr(open + 11, close - open - 11);
    const std::string expected_body =
        "Hello Ann Lee,\n\nyou are invited to manage a team in our online league Big Star League.\n\n"
        "Start DUVA Baseball, choose Quick Join on the start screen and paste everything between the two "
        "lines of equals signs below, the lines included:\n\n==========\n" +
        block + "\n==========\n\nSee you in the league!";
    EXPECT_EQ(body, expected_body);
    std::vector<std::string> fields;
    ASSERT_TRUE(read_quick_start_block(block.c_str(), &fields));
    EXPECT_EQ(fields.at(14), std::to_string(manager->id));
    EXPECT_GT(manager->id, 0);
    EXPECT_EQ(fields.at(15), "");
    EXPECT_EQ(fields.at(16), "My Game");
}

TEST_F(QuickStartEmail, AnAddressCannotAddFieldsToTheMail)
{
    manager->email_address.set("ann@example.com?bcc=eve@example.com&x=");
    KELM_STRING mail;
    build_quick_start_email(manager, QUICK_START_SECRETS(), &mail);
    const std::string text = mail.c_str();
    // With "=" encoded as "%3D" the typed "bcc=" can't survive literally, and the first "?" left
    // is the template's own.
    EXPECT_EQ(text.find("bcc="), std::string::npos);
    EXPECT_EQ(text.find('?'), text.find("?subject="));
}

TEST_F(QuickStartEmail, WithoutAGameOrManagerThereIsNoMail)
{
    // Starts filled, so an early return that left the old text in place would show.
    KELM_STRING mail("old");
    build_quick_start_email(nullptr, QUICK_START_SECRETS(), &mail);
    EXPECT_TRUE(mail.is_empty());
    mail.set("old");
    current_database = nullptr;
    build_quick_start_email(manager, QUICK_START_SECRETS(), &mail);
    EXPECT_TRUE(mail.is_empty());
}

}  // namespace
