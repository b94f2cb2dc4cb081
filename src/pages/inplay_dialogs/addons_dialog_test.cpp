// The add-ons dialog over a catalogue on disk: the table of an empty server
// list, the default server that stays, a removed server written back on
// close, and a league add-on that needs a game.

#include "pages/inplay_dialogs/addons_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "platform/folder.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace fs = std::filesystem;

namespace {

// Puts the user folder that the catalogue works in under the bench's root. A test writes
// addons.xml, opens the dialog on it, sends it button codes through handle(), and then compares
// cell texts, box titles or the file.
class AddonsDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        fs::create_directories(root / "user" / "addons" / "downloads");
        set_macro("$MYUSERDATA", root / "user");
    }
    void TearDown() override
    {
        // The test's own dialog goes first, then whatever boxes it left open. Popups may need
        // further frames to disappear, so up to 100 are run; the limit keeps a popup that stays
        // from hanging the test.
        close();
        wm_close_dialogs();
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        SKINNED_BENCH::TearDown();
    }
    // Both arguments are raw XML fragments, inserted unescaped. Call it before open(), because the
    // dialog reads the catalogue when it is constructed. The temporary stream closes at the end of
    // the statement, so the list is complete on disk on return.
    void write_list(const std::string& servers, const std::string& files)
    {
        std::ofstream(root / "user" / "addons" / "addons.xml")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ADDONS><SERVERS>" << servers << "</SERVERS><FILES>"
            << files << "</FILES></ADDONS>\n";
    }
    std::string read_list() const
    {
        // A list that does not exist reads as an empty string.
        std::ifstream in(root / "user" / "addons" / "addons.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Opened without fetching: the servers named here are not reachable.
    void open(DATABASE* game = nullptr)
    {
        dialog = new ADDONS_DIALOG(game, false);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    void close()
    {
        // A dialog already off the popup list is not removed again. The pointer is cleared either
        // way, so the call in TearDown() does nothing after a test has closed the dialog itself.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    std::string text(WM_GRID* grid, int32_t column, int32_t row) const
    {
        // Takes the column before the row. A null cell fails both casts and reads as "", just like
        // a widget that is neither a button nor a script.
        WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(row));
        if (auto* button = dynamic_cast<WM_BUTTON*>(cell))
            return button->get_text();
        if (auto* script = dynamic_cast<WM_SCRIPT*>(cell))
            return script->get_text() ? script->get_text() : "";
        return "";
    }
    // The title of the topmost box the dialog shows, or "".
    std::string shown_box() const
    {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        return box ? box->get_title() : "";
    }

    ADDONS_DIALOG* dialog = nullptr;
};

TEST_F(AddonsDialog, WithoutServersOnlyTheHeadlineAndAddAServerShow)
{
    write_list("", "<FILE title=\"Team logos\" host=\"files.example.org\" name=\"logos.tgz\" target=\"$leagueimages\""
                   " target2=\"$teamlogos\"/>");
    // With the archive already in the downloads folder, the row offers INSTALL. One byte is
    // enough, as the test ends at the refusal and nothing is unpacked.
    std::ofstream(root / "user" / "addons" / "downloads" / "logos.tgz") << "x";
    open();
    ASSERT_NE(dialog->server_grid, nullptr);
    EXPECT_EQ(text(dialog->server_grid, 0, 0), "Available Servers - click to open site");
    EXPECT_EQ(text(dialog->server_grid, 1, 0), "Add a server");
    EXPECT_EQ(text(dialog->server_grid, 0, 1), "") << "no server, no footer";
    EXPECT_EQ(text(dialog->add_on_grid, 0, 1), "Team logos");
    EXPECT_EQ(text(dialog->add_on_grid, 1, 1), "<< INSTALL >>");
    // Row codes are a base plus the add-on's index: 15000 + 0 selects the first file, which the
    // grid shows in row 1 below its headline.
    dialog->handle(ADDONS_CODE_SELECT + 0);
    frames(2);
    EXPECT_EQ(text(dialog->details_grid, 1, 4), "Team logos folder");
    EXPECT_TRUE(dialog_test::snapshot("addons_dialog_selected", dialog_test::rect_of(dialog)));

    // From the start screen a league add-on cannot be installed.
    dialog->handle(ADDONS_CODE_INSTALL + 0);
    frames(2);
    EXPECT_EQ(shown_box(), "No game loaded");
    // The refusal must leave the add-on's state untouched as well as show the box.
    EXPECT_EQ(dialog->catalogue.files[0].installed, 0);
}

TEST_F(AddonsDialog, TheDefaultServerStaysAndARemovedOneIsWrittenBack)
{
    write_list("<SERVER unique_name=\"DUVA Developments\" host=\"addons.example.org\" add_ons_info=\"a.xml\"/>"
               "<SERVER unique_name=\"Fans\" host=\"fans.example.org\" add_ons_info=\"f.xml\"/>",
               "");
    open();
    EXPECT_EQ(text(dialog->server_grid, 0, 1), "DUVA Developments");
    EXPECT_EQ(text(dialog->server_grid, 0, 2), "Fans");
    EXPECT_EQ(text(dialog->server_grid, 0, 3), "All servers loaded successfully.");
    // 30000 + 0 names the first server. It answers with a box, and both servers stay with the
    // catalogue unchanged.
    dialog->handle(ADDONS_CODE_REMOVE_SERVER + 0);
    frames(2);
    EXPECT_EQ(shown_box(), "Remove Server");
    EXPECT_EQ(dialog->catalogue.servers.size(), 2u);
    EXPECT_FALSE(dialog->catalogue.changed);

    // 30000 + 1 is the second server. Its removal only marks the catalogue as changed; the file is
    // read after close(), which is when the list gets written.
    dialog->handle(ADDONS_CODE_REMOVE_SERVER + 1);
    EXPECT_TRUE(dialog->catalogue.changed);
    close();
    frames(2);
    const std::string written = read_list();
    EXPECT_NE(written.find("DUVA Developments"), std::string::npos);
    EXPECT_EQ(written.find("Fans"), std::string::npos) << written;
}

// Opened by name with no list yet: the default list is written, and as no
// host is set for its server, nothing is listed or fetched.
TEST_F(AddonsDialog, OpenedByNameWithoutAListWritesTheDefault)
{
    register_addons_dialog();
    ASSERT_TRUE(app_open_screen_port("ADDONS_DIALOG", 0));
    frames(3);
    // The opener made this dialog, so the fixture picks it up from the popup list; TearDown() can
    // then close it like one from open().
    dialog = dynamic_cast<ADDONS_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(read_list().find("DUVA Developments"), std::string::npos);
    // The default server is in the file just written, yet the catalogue in memory holds none.
    EXPECT_TRUE(dialog->catalogue.servers.empty());
    EXPECT_EQ(text(dialog->server_grid, 1, 0), "Add a server");
}

TEST_F(AddonsDialog, TargetsAreNamedForTheDetails)
{
    struct CASE {
        const char* target;
        const char* target2;
        const char* text;
    };
    // An empty target counts as $CUSTDATA. With a league images target the second one decides:
    // $leaguelogos gives the league logos, $teamlogo the team logos, and none the plain images
    // folder. Singular and plural spellings both occur.
    const CASE cases[] = {
        {"", "", "Customizable data folder"},          {"$CUSTDATA", "", "Customizable data folder"},
        {"$userdata", "", "User data folder"},         {"$basedata", "", "Program data folder"},
        {"$leaguedata", "", "League database folder"}, {"$leagueimage", "$leaguelogos", "League logos folder"},
        {"$leagueimages", "$teamlogo", "Team logos folder"},
        {"$leagueimages", "", "League images folder"}, {"$other", "", "(Unknown target setting)"},
    };
    for (const CASE& c : cases) {
        ADDON_FILE file;
        file.target.set(c.target);
        file.target2.set(c.target2);
        EXPECT_STREQ(addon_target_text(file), c.text) << c.target << " " << c.target2;
    }
}

}  // namespace
