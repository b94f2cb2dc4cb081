// The quick join against our own fake service: a mailed code becomes an
// unpacked league folder that the start screen is asked to load, and every
// code or download that cannot give one is refused with its reason.

#include "pages/start/quick_join.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/quick_start_block.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/tar_file.h"
#include "ui/app/app_startup.h"

namespace {

namespace fs = std::filesystem;

// Runs the quick join from mail text to unpacked folder against a local service that offers a good
// archive, one that is no gzip and one whose entry climbs out of the league folder. A fixture test
// sets up the world and manager, lets mail() write a code from them, parses or joins with it, then
// looks at the disk, the load request and the pending record. The request, the record, the unpack
// limit and the hand-over objects outlive a test, so TearDown resets them all. The parser's table
// test needs no fixture: it encodes field lists of its own, which lets it cut, repeat or misplace
// fields.
class QuickJoin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset and an empty variable both fall back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        root = fs::path(home && home[0] ? home : "/tmp") / "quick_join";
        // Clears what an aborted run may have left, since a leftover world.dat would upset the
        // checks that a refused join unpacks nothing.
        fs::remove_all(root);
        fs::create_directories(root / "saved");
        fs::create_directories(root / "source");
        // Takes the path only because the folder was created above; the order of these lines
        // matters.
        ASSERT_TRUE(saved.set_path_if_exists((root / "saved").c_str()));
        // Joined leagues land in this folder, so the tests look for them under root / "saved".
        add_path_macro("$SAVEDGAMES", &saved);
        set_request_load_game("");
        pending_quick_join() = QUICK_JOIN_PENDING();
        // The league's archive as the commissioner's upload leaves it.
        std::ofstream(root / "source" / "world.dat") << "the world";
        FOLDER source;
        ASSERT_TRUE(source.set_path_if_exists((root / "source").c_str()));
        TAR_FILE tar;
        // The archive is built in the same folder as the file it packs. Its one entry holds the 9
        // bytes of "the world", a size the unpack limit test counts on.
        ASSERT_TRUE(tar.create("Valley.tar", &source));
        ASSERT_TRUE(tar.add_file(nullptr, "world.dat", &source));
        tar.finish();
        ASSERT_TRUE(tar.close());
        // The join asks the service for the archive name plus ".tar.gz", so the name "Valley" in a
        // code leads to the file made here.
        ASSERT_TRUE(gzip_file("Valley.tar", &source, "Valley.tar.gz"));
        service.serve("/league/Valley.tar.gz", read(root / "source" / "Valley.tar.gz"));
        // The download of this one succeeds and only the unpacking fails, which keeps it apart
        // from an archive that is not found.
        service.serve("/league/Broken.tar.gz", "not gzip at all");
        // One whose entry would land beside the league folder.
        ASSERT_TRUE(tar.create("Climbing.tar", &source));
        // The ".." becomes part of the entry's path, so unpacked in saved/Valley Game.lg it would
        // write saved/world.dat.
        ASSERT_TRUE(tar.add_file("..", "world.dat", &source));
        tar.finish();
        ASSERT_TRUE(tar.close());
        ASSERT_TRUE(gzip_file("Climbing.tar", &source, "Climbing.tar.gz"));
        service.serve("/league/Climbing.tar.gz", read(root / "source" / "Climbing.tar.gz"));
        // Any other file is not there.
        service.script(0, "not found", 404);

        // The address carries no slash at its end; the join puts one between it and the archive
        // name.
        world.ftp_league_file_download.files_url.set(service.url("/league").c_str());
        world.ftp_league_file_download.league_file_name.set("Valley");
        // Any id from 1 up makes a usable code; a test that wants a refusal sets 0 for a while.
        manager.id = 3;
    }
    void TearDown() override
    {
        forget_hand_over();
        // A test that lowers the limit may stop early at a failed ASSERT, so the default is put
        // back here and not at that test's end.
        tar_unpack_limit = DEFAULT_TAR_UNPACK_LIMIT;
        set_request_load_game("");
        pending_quick_join() = QUICK_JOIN_PENDING();
        fs::remove_all(root);
    }
    // Frees whatever a successful hand-over left behind, as no world loads here to take it.
    // Deleting a null pointer does nothing, and setting the pointers to null afterwards lets this
    // run again, once inside a test and once in TearDown.
    static void forget_hand_over()
    {
        delete quick_start_league_data;
        quick_start_league_data = nullptr;
        delete quick_start_server_settings;
        quick_start_server_settings = nullptr;
        quick_start_manager_choice = QUICK_START_MANAGER_CHOICE();
    }
    static std::string read(const fs::path& file)
    {
        // Binary mode keeps the gzip bytes unchanged on their way to the service. A file that
        // cannot be opened gives an empty string, so a comparison with its expected content fails
        // without an exception.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The mail's text around the code, as a user copies it.
    std::string mail(const char* game_name, const QUICK_START_SECRETS& secrets = QUICK_START_SECRETS())
    {
        // The block is written from the world and manager as they are at this call. Tests
        // therefore change a field, call mail() and change the field back to get several different
        // codes.
        KELM_STRING block;
        build_quick_start_block(world, game_name, manager, secrets, &block);
        return std::string("Hello Jim,\n\n==========\n") + block.c_str() + "\n==========\n\nSee you!";
    }

    fs::path root;
    FOLDER saved;
    SAVED_MACRO saved_games{"$SAVEDGAMES"};
    FAKE_ONLINE_SERVICE service;
    WORLD world{nullptr};
    HUMAN_MANAGER manager;
};

// A code of any fields, encoded as the mail writer encodes its own, inside a
// mail's text.
std::string mail_of_fields(const std::vector<std::string>& fields)
{
    // Fields are joined by tabs with none at the end. An empty field leaves two tabs side by side
    // and still counts as a place.
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i)
        joined += (i ? "\t" : "") + fields[i];
    KELM_STRING scrambled(joined.c_str());
    // Two layers in a fixed order: the joined fields are scrambled to base64 text first, and that
    // text is encoded in base64 once more below. Swapping or dropping a step would make every code
    // of the table unreadable, and the cases expecting a refusal would then pass for the wrong
    // reason.
    scrambled.scramble_to_base64();
    KELM_STRING encoded;
    encoded.set_base64(scrambled.c_str(), scrambled.length());
    // The spaces around the code are deliberate: the cut has to trim them before decoding.
    return std::string("Hi\n==========\n  ") + encoded.c_str() + "  \n==========\nBye";
}

// The 16 values of a good code with one changed (1-based place).
std::vector<std::string> values_with(size_t place = 0, const std::string& value = std::string())
{
    // Place 1 is the address, 2 the archive name, 14 the manager id, 15 the password and 16 the
    // folder. Place 5 is empty, so a reader that skipped empty fields would shift all later values
    // by one and take "secret" for the manager id.
    std::vector<std::string> values = {"http://files.example.org/league", "Valley", "ftp.example.org", "jim", "", "/up",
                                       "Valley", "http://files.example.org/teams", "21", "1", "1", "0", "0", "7",
                                       "secret", "Valley Game"};
    // Place 0, the default, changes nothing; place 14 changes values[13].
    if (place >= 1)
        values[place - 1] = value;
    return values;
}

// Builds the field list as before, start field, values, after. Passing an empty list for the last
// part leaves out the end field too, as in a code cut short.
std::vector<std::string> code_of(const std::vector<std::string>& before, const std::vector<std::string>& values,
                                 const std::vector<std::string>& after = {QUICK_START_END})
{
    std::vector<std::string> fields = before;
    fields.push_back(QUICK_START_START);
    fields.insert(fields.end(), values.begin(), values.end());
    fields.insert(fields.end(), after.begin(), after.end());
    return fields;
}

TEST(QuickStartParser, ReadsTheValuesAfterTheStartFieldAndRefusesWhatCannotJoin)
{
    const std::string good = mail_of_fields(code_of({}, values_with()));
    // Ends right after the manager id, so the id 7 is still read while the password and folder are
    // lacking.
    std::vector<std::string> short_values = values_with();
    short_values.resize(14);
    std::vector<std::string> first_try = values_with(16, "Old Game");
    // Five values and then a second start field. Were that field counted as value 6, value 14
    // would be the eighth of the good list, a web address, and the manager id would come out as 0
    // where 7 is expected.
    first_try.resize(5);
    // The id and folder are expected for refused codes as well: the parser fills in what it read
    // before it judges it. An ftp address, for one, gives false but still 7 and "Valley Game".
    // Both stay 0 and empty when no start field is found.
    const struct {
        const char* why;
        std::string text;
        bool usable;
        int32_t manager_id;
        const char* folder;
    } cases[] = {
        {"a whole code", good, true, 7, "Valley Game"},
        {"one marker only", good.substr(0, good.rfind("==========")), false, 0, ""},
        {"no marker", "DUVAQuickStartSTART\thttp://x/\tValley", false, 0, ""},
        {"the markers around nothing", "==========\n\n==========", false, 0, ""},
        {"no start field", mail_of_fields(values_with()), false, 0, ""},
        {"a start field in another case", mail_of_fields({"duvaquickstartstart", "http://x", "V"}), false, 0, ""},
        {"fields before the start skipped", mail_of_fields(code_of({"junk", "DUVAQuickStartEND"}, values_with())), true,
         7, "Valley Game"},
        {"fields after the 16th ignored", mail_of_fields(code_of({}, values_with(), {"more", "Elsewhere", "9"})), true, 7,
         "Valley Game"},
        {"a repeated start reads anew", mail_of_fields(code_of({}, first_try, code_of({}, values_with()))), true, 7,
         "Valley Game"},
        {"a cut code lacks its folder", mail_of_fields(code_of({}, short_values, {})), false, 7, ""},
        {"manager id 0", mail_of_fields(code_of({}, values_with(14, "0"))), false, 0, "Valley Game"},
        {"manager id not a number", mail_of_fields(code_of({}, values_with(14, "x7"))), false, 0, "Valley Game"},
        {"manager id from leading digits", mail_of_fields(code_of({}, values_with(14, "12ab"))), true, 12,
         "Valley Game"},
        {"no address", mail_of_fields(code_of({}, values_with(1, ""))), false, 7, "Valley Game"},
        {"an address not on the web", mail_of_fields(code_of({}, values_with(1, "file:///etc"))), false, 7,
         "Valley Game"},
        {"an ftp address", mail_of_fields(code_of({}, values_with(1, "ftp://files.example.org"))), false, 7,
         "Valley Game"},
        {"a secure address", mail_of_fields(code_of({}, values_with(1, "https://files.example.org"))), true, 7,
         "Valley Game"},
        {"no archive name", mail_of_fields(code_of({}, values_with(2, ""))), false, 7, "Valley Game"},
        {"an archive in a folder", mail_of_fields(code_of({}, values_with(2, "up/Valley"))), false, 7, "Valley Game"},
        {"an archive a step up", mail_of_fields(code_of({}, values_with(2, "../Valley"))), false, 7, "Valley Game"},
        {"a folder a step up", mail_of_fields(code_of({}, values_with(16, "../x"))), false, 7, "../x"},
        {"an absolute folder", mail_of_fields(code_of({}, values_with(16, "/tmp/x"))), false, 7, "/tmp/x"},
        {"a folder with its ending", mail_of_fields(code_of({}, values_with(16, "Valley.lg"))), true, 7, "Valley.lg"},
        {"a folder that is only the ending", mail_of_fields(code_of({}, values_with(16, ".lg"))), false, 7, ".lg"},
        {"a damaged code", "==========\n!!not base64!!\n==========", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new record each round, so that no value of the case before can satisfy a check.
        QUICK_START_CODE code;
        EXPECT_EQ(parse_quick_start(c.text, &code), c.usable);
        EXPECT_EQ(code.manager_id, c.manager_id);
        EXPECT_EQ(code.folder, c.folder);
        // The list has 13 entries even when the text holds no code, so a place can be indexed
        // without asking for the size first.
        ASSERT_EQ(code.connection.size(), 13u);
    }
    QUICK_START_CODE code;
    ASSERT_TRUE(parse_quick_start(good, &code));
    EXPECT_EQ(code.url, "http://files.example.org/league");
    EXPECT_EQ(code.archive, "Valley");
    EXPECT_STREQ(code.manager_password.c_str(), "secret");
    const std::vector<std::string> all = values_with();
    // The end of the range is exclusive: places 1 to 13 are compared, while the manager id,
    // password and folder are left out.
    EXPECT_EQ(code.connection, std::vector<std::string>(all.begin(), all.begin() + 13));
}

TEST_F(QuickJoin, TheMailWritersCodeReadsBack)
{
    QUICK_START_SECRETS secrets;
    secrets.include_manager_password = true;
    // The space must survive the trip, as only tabs part the fields.
    secrets.manager_password.set("pa ss");
    world.ftp_team_file_upload.host.set("ftp.example.org");
    world.ftp_team_file_upload.port = 2121;
    world.ftp_team_file_upload.use_ftp = true;
    QUICK_START_CODE code;
    ASSERT_TRUE(parse_quick_start(mail("Valley Game", secrets), &code));
    const std::vector<std::string> written = quick_start_fields(world, "Valley Game", manager, secrets);
    // The writer's entry 0 is the start field, so its entries 1 to 13 have to match connection[0]
    // to connection[12].
    EXPECT_EQ(code.connection, std::vector<std::string>(written.begin() + 1, written.begin() + 14));
    EXPECT_EQ(code.manager_id, 3);
    EXPECT_STREQ(code.manager_password.c_str(), "pa ss");
    EXPECT_EQ(code.folder, "Valley Game");
}

TEST_F(QuickJoin, ACodeBecomesAnUnpackedLeagueThatIsLoadedNext)
{
    QUICK_START_SECRETS secrets;
    secrets.include_manager_password = true;
    secrets.manager_password.set("pa ss");
    // Starts with a text so that the check below proves a successful join empties it.
    KELM_STRING error("stale");
    ASSERT_TRUE(quick_join_online_league(mail("Valley Game", secrets).c_str(), &error)) << error.c_str();
    EXPECT_TRUE(error.is_empty());
    // The code names "Valley Game"; the join adds the ending ".lg" for the folder.
    EXPECT_EQ(read(root / "saved" / "Valley Game.lg" / "world.dat"), "the world");
    EXPECT_TRUE(fs::exists(root / "saved" / "Valley Game.lg" / "import_export" / "Valley.tar.gz"));
    // The request holds the folder's name with its ending and no path. The hand-over compares
    // against a name of this form.
    EXPECT_STREQ(get_request_load_game().c_str(), "Valley Game.lg");
    EXPECT_EQ(pending_quick_join().manager_id, 3);
    EXPECT_STREQ(pending_quick_join().manager_password.c_str(), "pa ss");
    ASSERT_EQ(pending_quick_join().connection.size(), 13u);
    // Index 1 is value 2 of the code, the archive name.
    EXPECT_EQ(pending_quick_join().connection[1], "Valley");
}

// The joined league's load takes the mail's download and team file server
// (as the commissioner's world holds them) and its manager; another game's
// load takes nothing, and the values are handed over once.
TEST_F(QuickJoin, TheJoinedLeaguesLoadTakesTheMailsServerAndManagerOnce)
{
    // A reference, not a copy: mail() reads the world, so the settings must reach it before the
    // text is built below.
    FTP_SETTINGS& team_files = world.ftp_team_file_upload;
    team_files.host.set("ftp.example.org");
    team_files.user.set("gm");
    team_files.password.set("ftp secret");
    team_files.remote_folder.set("/teams/");
    team_files.league_file_name.set("Valley");
    team_files.files_url.set("https://files.example.org/teams/");
    team_files.port = 2121;
    team_files.passive_mode = 1;
    team_files.use_ftp = true;
    team_files.security = 2;
    QUICK_START_SECRETS secrets;
    secrets.include_ftp_password = true;
    secrets.include_manager_password = true;
    secrets.manager_password.set("pa ss");
    const std::string text = mail("Valley Game", secrets);

    // The case that takes the values comes first, so the second one also shows that nothing of
    // them lingers.
    const struct {
        const char* why;
        const char* loaded;
        bool taken;
    } cases[] = {
        {"the joined league", "Valley Game.lg", true},
        {"another game", "Other.lg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        KELM_STRING error;
        // Every round joins anew because a hand-over empties the pending record. The second round
        // finds the league folder of the first still on disk and has to succeed all the same.
        ASSERT_TRUE(quick_join_online_league(text.c_str(), &error)) << error.c_str();
        EXPECT_EQ(hand_over_pending_quick_join(c.loaded), c.taken);
        EXPECT_TRUE(pending_quick_join().league_folder.empty()) << "the values are handed over once";
        // Asking again with the right name fails in both rounds. After "Other.lg" this shows that
        // the values are dropped and not kept for a later load of the joined league.
        EXPECT_FALSE(hand_over_pending_quick_join("Valley Game.lg"));
        // An ASSERT, since the lines below read through these pointers.
        ASSERT_EQ(quick_start_league_data != nullptr, c.taken);
        ASSERT_EQ(quick_start_server_settings != nullptr, c.taken);
        EXPECT_EQ(quick_start_manager_choice.manager_id, c.taken ? 3 : -1);
        if (!c.taken)
            continue;
        EXPECT_STREQ(quick_start_league_data->league_file_address.c_str(), service.url("/league").c_str());
        EXPECT_STREQ(quick_start_league_data->league_file_name.c_str(), "Valley");
        const FTP_SETTINGS& server = quick_start_server_settings->settings;
        EXPECT_STREQ(server.host.c_str(), "ftp.example.org");
        EXPECT_STREQ(server.user.c_str(), "gm");
        EXPECT_STREQ(server.password.c_str(), "ftp secret");
        EXPECT_STREQ(server.remote_folder.c_str(), "/teams/");
        EXPECT_STREQ(server.league_file_name.c_str(), "Valley");
        EXPECT_STREQ(server.files_url.c_str(), "https://files.example.org/teams/");
        // The port, mode and security travel as text and must come back as the same numbers.
        EXPECT_EQ(server.port, 2121);
        EXPECT_EQ(server.passive_mode, 1);
        EXPECT_TRUE(server.use_ftp);
        EXPECT_EQ(server.security, 2);
        EXPECT_EQ(quick_start_manager_choice.password, "pa ss");
        // Without this the next round would still see the objects of this one and fail its check
        // for null pointers.
        forget_hand_over();
    }
}

TEST_F(QuickJoin, WhatGivesNoLeagueIsRefusedAndRequestsNothing)
{
    const std::string good = mail("Valley Game");
    const std::string code = cut_quick_start_code(good);
    // With an empty code the two marker cases below would be refused for having no code at all,
    // whatever the cut does.
    ASSERT_FALSE(code.empty());
    // The id is 0 only while this one mail is written, then goes back to 3 for the mails that
    // follow.
    manager.id = 0;
    const std::string no_manager = mail("Valley Game");
    manager.id = 3;
    world.ftp_league_file_download.league_file_name.set("Broken");
    const std::string broken = mail("Valley Game");
    world.ftp_league_file_download.league_file_name.set("Missing");
    const std::string missing = mail("Valley Game");
    world.ftp_league_file_download.league_file_name.set("../Valley");
    const std::string climbing_archive = mail("Valley Game");
    world.ftp_league_file_download.league_file_name.set("Valley");
    // An empty error stands for a text without a usable code, refused before any download. The
    // last two cases have a good code and fail later, so they must name a reason.
    const struct {
        const char* why;
        std::string text;
        std::string error;
    } cases[] = {
        {"no text", "", ""},
        {"one marker line", "==========\n" + code, ""},
        {"the code outside the markers", code + "\n==========\n==========\n", ""},
        {"manager id 0", no_manager, ""},
        {"a folder outside the saved games", mail("../../elsewhere"), ""},
        {"an archive name with a folder", climbing_archive, ""},
        {"an archive not found", missing,
         "Error: could not load file " + service.url("/league") + "/Missing.tar.gz"},
        {"an archive that is no gzip", broken, "Could not unpack the league file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        KELM_STRING error;
        EXPECT_FALSE(quick_join_online_league(c.text.c_str(), &error));
        EXPECT_EQ(error.c_str(), c.error);
        EXPECT_TRUE(get_request_load_game().is_empty());
        // The manager id still has its default, so a refused join leaves nothing for the next load
        // to take over.
        EXPECT_EQ(pending_quick_join().manager_id, -1);
    }
    EXPECT_FALSE(fs::exists(root / "saved" / "Valley Game.lg" / "import_export" / "Missing.tar.gz"))
        << "a failed download leaves no archive";
    EXPECT_FALSE(fs::exists(root / "elsewhere.lg"));
    // Two cases use this folder's name and neither brings a readable archive, so no world file may
    // appear.
    EXPECT_FALSE(fs::exists(root / "saved" / "Valley Game.lg" / "world.dat"));
}

TEST_F(QuickJoin, AnArchiveThatWouldLeaveTheFolderOrFillTheDiskIsRefused)
{
    // The good archive unpacks to 9 bytes, so a limit of 8 is one too few, while the limit of 9
    // used after the loop lets it through: the limit itself is still allowed.
    const struct {
        const char* why;
        const char* archive;
        int64_t unpack_limit;
    } cases[] = {
        {"an entry a step up", "Climbing", DEFAULT_TAR_UNPACK_LIMIT},
        {"more bytes than the cap", "Valley", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The limit is global and is set for each case, or the first would run under whatever held
        // before.
        tar_unpack_limit = c.unpack_limit;
        world.ftp_league_file_download.league_file_name.set(c.archive);
        KELM_STRING error;
        EXPECT_FALSE(quick_join_online_league(mail("Valley Game").c_str(), &error));
        EXPECT_STREQ(error.c_str(), "Error: could not unpack files from archive.");
        EXPECT_TRUE(get_request_load_game().is_empty());
        EXPECT_EQ(pending_quick_join().manager_id, -1);
        // What was downloaded stays; nothing reached the league or the
        // saved games folder.
        const std::string tar_name = std::string(c.archive) + ".tar";
        // The unzipped .tar shows that the gzip step succeeded and that the refusal came from
        // reading the tar's entries.
        EXPECT_TRUE(fs::exists(root / "saved" / "Valley Game.lg" / "import_export" / tar_name));
        EXPECT_FALSE(fs::exists(root / "saved" / "Valley Game.lg" / "world.dat"));
        // The place where "../world.dat" would land.
        EXPECT_FALSE(fs::exists(root / "saved" / "world.dat"));
        // Removes this round's downloads, so that the next round and the final join are judged by
        // their own files.
        fs::remove_all(root / "saved" / "Valley Game.lg");
    }
    // Under the cap the same archive joins.
    tar_unpack_limit = 9;
    world.ftp_league_file_download.league_file_name.set("Valley");
    KELM_STRING error;
    EXPECT_TRUE(quick_join_online_league(mail("Valley Game").c_str(), &error)) << error.c_str();
    EXPECT_TRUE(fs::exists(root / "saved" / "Valley Game.lg" / "import_export" / "Valley.tar"));
    EXPECT_STREQ(get_request_load_game().c_str(), "Valley Game.lg");
}

}  // namespace
