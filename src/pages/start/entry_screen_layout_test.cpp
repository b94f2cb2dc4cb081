// The start screen's widget table for windows of several sizes and for the
// states of the current game and the online account, read without a window;
// the account read from a stand-in online-league client.

#include "pages/start/entry_screen_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "online/online_league_files.h"
#include "online/online_league_test_support.h"

namespace {

// Returns the first match, or null. The pointer leads into the vector, so it is good only while
// that vector lives unchanged.
const ENTRY_WIDGET* find_style(const std::vector<ENTRY_WIDGET>& widgets, const char* style)
{
    for (const ENTRY_WIDGET& widget : widgets)
        if (std::strcmp(widget.style, style) == 0)
            return &widget;
    return nullptr;
}

// Keeps table order. Widgets without a command have code 0, so only a nonzero code gives a useful
// answer.
std::vector<const ENTRY_WIDGET*> find_code(const std::vector<ENTRY_WIDGET>& widgets, int32_t code)
{
    std::vector<const ENTRY_WIDGET*> found;
    for (const ENTRY_WIDGET& widget : widgets)
        if (widget.code == code)
            found.push_back(&widget);
    return found;
}

// One string for all four numbers lets a failed check print the whole rectangle, as in "14,14
// 1024x768".
std::string rect_text(const WM_RECT& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.w) + "x" +
           std::to_string(rect.h);
}

// Checks the centring, the shrinking to a small window and the shadow's limit, together with two
// widgets tied to the panel's edges: Exit to the right one, the version line to the bottom.
TEST(EntryScreenLayout, ThePanelIsCentredInTheWindowWithItsShadowOnlyWhereThereIsRoom)
{
    // The sizes 1053 x 797 and 1054 x 798 lie on either side of the shadow's limit: offsets of 14
    // leave none, offsets of 15 put it at 1,1. The shadow measures 1024 + 28 by 768 + 28. At 800 x
    // 600 Exit moves to 800 - 102 = 698 and the version line to 600 - 20 = 580.
    const struct {
        int32_t width, height;
        const char* panel;      // the container, in window pixels
        const char* shadow;     // null: none
        const char* exit;       // in the panel's pixels
        const char* version;
    } cases[] = {
        {800, 600, "0,0 800x600", nullptr, "698,0 102x28", "0,580 800x18"},
        {1052, 796, "14,14 1024x768", nullptr, "922,0 102x28", "0,748 1024x18"},
        {1053, 797, "14,14 1024x768", nullptr, "922,0 102x28", "0,748 1024x18"},
        {1054, 798, "15,15 1024x768", "1,1 1052x796", "922,0 102x28", "0,748 1024x18"},
        {1280, 1024, "128,128 1024x768", "114,114 1052x796", "922,0 102x28", "0,748 1024x18"},
        // Room across only: no shadow.
        {1280, 768, "128,0 1024x768", nullptr, "922,0 102x28", "0,748 1024x18"},
    };
    ENTRY_SCREEN_STATE state;
    state.version = "14.7 Build 42";
    for (const auto& row : cases) {
        // Added to each message, since the loop runs the same checks for every size.
        const std::string name = std::to_string(row.width) + "x" + std::to_string(row.height);
        const std::vector<ENTRY_WIDGET> widgets = entry_screen_layout(row.width, row.height, 0, state);
        const ENTRY_WIDGET* background = find_style(widgets, "BG_STARTSCREEN_BACKGROUND");
        ASSERT_NE(background, nullptr) << name;
        EXPECT_EQ(rect_text(background->rect), rect_text({0, 0, row.width, row.height})) << name;
        const ENTRY_WIDGET* panel = find_style(widgets, "BG_STARTSCREEN");
        ASSERT_NE(panel, nullptr) << name;
        const ENTRY_WIDGET* container = nullptr;
        // The container is found by its kind, as it is the one thing that sets it apart whatever
        // its style.
        for (const ENTRY_WIDGET& widget : widgets)
            if (widget.kind == ENTRY_WIDGET_KIND::CONTAINER)
                container = &widget;
        ASSERT_NE(container, nullptr) << name;
        EXPECT_EQ(rect_text(container->rect), row.panel) << name;
        // Only the corners are compared: at 800 x 600 the picture keeps its full size while the
        // container shrinks to the window.
        EXPECT_EQ(panel->rect.x, container->rect.x) << name;
        EXPECT_EQ(panel->rect.y, container->rect.y) << name;
        const ENTRY_WIDGET* shadow = find_style(widgets, "BG_STARTSCREEN_SHADOW");
        // An absent shadow reads "none" on both sides, so a missing or a surplus one fails with a
        // readable message and no null pointer is turned into a string.
        EXPECT_EQ(shadow ? rect_text(shadow->rect) : "none", row.shadow ? row.shadow : "none") << name;
        const ENTRY_WIDGET* exit = find_style(widgets, "ENTRY_SCREEN_EXIT_BUTTON");
        ASSERT_NE(exit, nullptr) << name;
        EXPECT_EQ(rect_text(exit->rect), row.exit) << name;
        const ENTRY_WIDGET* version = find_style(widgets, "ENTRY_SCREEN_VERSION_TEXT");
        ASSERT_NE(version, nullptr) << name;
        EXPECT_EQ(rect_text(version->rect), row.version) << name;
        EXPECT_EQ(version->text, "Version 14.7 Build 42") << name;
        // The shadow lies under the panel, the backdrop under both.
        EXPECT_LT(background, panel) << name;
        // The pointers lead into one vector, so comparing addresses compares positions in the
        // table.
        if (shadow) {
            EXPECT_LT(shadow, panel) << name;
        }
    }
}

// Runs the eight buttons twice, without and with a current game, because only Continue depends on
// it.
TEST(EntryScreenLayout, TheMainButtonsFillTwoColumnsAndContinueNeedsANamedGame)
{
    // The left column is 0 to 508, so 509 wide; the right one starts at 1024 - 511 = 513. Each row
    // lies 49 pixels below the one before.
    const struct {
        const char* style;
        const char* rect;
    } buttons[] = {
        {"ENTRY_SCREEN_CONTINUE_BUTTON", "0,278 509x45"},      {"ENTRY_SCREEN_LOAD_BUTTON", "513,278 512x45"},
        {"ENTRY_SCREEN_MLB_BUTTON", "0,327 509x45"},           {"ENTRY_SCREEN_HISTORICAL_BUTTON", "513,327 512x45"},
        {"ENTRY_SCREEN_CUSTOM_BUTTON", "0,376 509x45"},        {"ENTRY_SCREEN_QUICKSTART_BUTTON", "513,376 512x45"},
        {"ENTRY_SCREEN_IMPORT_BUTTON", "0,425 509x45"},        {"ENTRY_SCREEN_PREFERENCES_BUTTON", "513,425 512x45"},
    };
    const struct {
        const char* game;
        bool enabled;
    } games[] = {{"", false}, {"MyLeague", true}};
    for (const auto& game : games) {
        // A fresh state each round, so that nothing carries over from the case before.
        ENTRY_SCREEN_STATE state;
        state.game_name = game.game;
        const std::vector<ENTRY_WIDGET> widgets = entry_screen_layout(1024, 768, 0, state);
        for (const auto& row : buttons) {
            const ENTRY_WIDGET* button = find_style(widgets, row.style);
            ASSERT_NE(button, nullptr) << row.style;
            EXPECT_EQ(rect_text(button->rect), row.rect) << row.style;
            const bool is_continue = std::strcmp(row.style, "ENTRY_SCREEN_CONTINUE_BUTTON") == 0;
            // The other seven buttons must be enabled in both rounds.
            EXPECT_EQ(button->enabled, is_continue ? game.enabled : true) << row.style << " " << game.game;
        }
        // Safe to dereference, since the loop above has already asserted that this button exists.
        // Without a game the expected tool tip is the empty string.
        EXPECT_EQ(find_style(widgets, "ENTRY_SCREEN_CONTINUE_BUTTON")->tool_tip, game.game);
        // The game's name on the Continue button, sending Continue too.
        const ENTRY_WIDGET* name = find_style(widgets, "ENTRY_SCREEN_CONTINUE_SCRIPT_BUTTON");
        if (!game.enabled) {
            EXPECT_EQ(name, nullptr) << "no name label without a game";
            // Without the name label, the button itself is the one widget left that sends
            // Continue.
            EXPECT_EQ(find_code(widgets, ENTRY_CODE_CONTINUE).size(), 1u);
            continue;
        }
        ASSERT_NE(name, nullptr);
        // The label's offset is 239,25 within a button that starts at 0,278. Its width and height
        // are left out, since it takes its size from the text.
        EXPECT_EQ(name->rect.x, 239);
        EXPECT_EQ(name->rect.y, 278 + 25);
        EXPECT_EQ(name->text, "MyLeague");
        EXPECT_EQ(name->tool_tip, "MyLeague");
        EXPECT_EQ(name->code, ENTRY_CODE_CONTINUE);
        EXPECT_TRUE(name->enabled);
    }
}

// Checks the shares for three font size modifiers: places, codes, captions and the gap between
// neighbours.
TEST(EntryScreenLayout, TheLinkRowSpreadsFiveEntriesWithinTheMarginsOfTheFontSize)
{
    // The shares are whole pixels: with modifier 0, 544 / 5 is 108.8 and becomes 108; with
    // modifier 2, 704 / 5 is 140.8 and becomes 140.
    const struct {
        int32_t modifier;
        int32_t first_icon_x;  // m + s/2 - 16 with m = 240 - 40 x modifier, s = (1024 - 2m) / 5
        int32_t step;
    } cases[] = {{0, 240 + 54 - 16, 108}, {1, 200 + 62 - 16, 124}, {2, 160 + 70 - 16, 140}};
    const struct {
        const char* caption;
        const char* icon;
        int32_t code;
    } entries[] = {
        {"Official Website", "WEBSITE_BUTTON", ENTRY_CODE_WEBSITE},
        {"Visit the Forums", "COMMUNITY_BUTTON", ENTRY_CODE_FORUMS},
        {"Add-Ons Central", "ADD_ONS_BUTTON", ENTRY_CODE_ADDONS},
        {"Online Manual", "ONLINE_MANUAL_BUTTON", ENTRY_CODE_MANUAL},
        {"View Game Credits", "CREDITS_BUTTON", ENTRY_CODE_CREDITS},
    };
    for (const auto& row : cases) {
        // The temporary state may go after the call, because the widgets hold their own copies of
        // its text.
        const std::vector<ENTRY_WIDGET> widgets = entry_screen_layout(1024, 768, row.modifier, ENTRY_SCREEN_STATE{});
        int32_t i = 0;
        const ENTRY_WIDGET* previous_caption = nullptr;
        for (const auto& entry : entries) {
            const ENTRY_WIDGET* icon = find_style(widgets, entry.icon);
            ASSERT_NE(icon, nullptr) << entry.icon;
            // The first icon's place plus whole steps: with modifier 1 the icons start at 246,
            // 370, 494, 618 and 742.
            const int32_t x = row.first_icon_x + i * row.step;
            EXPECT_EQ(rect_text(icon->rect), std::to_string(x) + ",688 32x32") << entry.icon << " " << row.modifier;
            EXPECT_EQ(icon->code, entry.code) << entry.icon;
            // Its caption below it, both sending the same command.
            const std::vector<const ENTRY_WIDGET*> same = find_code(widgets, entry.code);
            ASSERT_EQ(same.size(), 2u) << entry.caption;
            // Takes whichever of the two is not the icon, so the check does not depend on which
            // was pushed first.
            const ENTRY_WIDGET* caption = same[0] == icon ? same[1] : same[0];
            EXPECT_STREQ(caption->style, "ENTRY_SCREEN_SMALL_BUTTON");
            EXPECT_EQ(caption->text, entry.caption);
            EXPECT_EQ(caption->rect.y, 768 - 44);
            // Centred under the icon in its share of the row, so that it
            // never lies over its neighbour's caption.
            EXPECT_EQ(caption->rect.x + caption->rect.w / 2, x + 16) << entry.caption;
            EXPECT_EQ(caption->rect.w, row.step) << entry.caption;
            if (previous_caption) {
                // Compares the last pixel of one caption with the first of the next: 347 against
                // 348 for the first pair with modifier 0.
                EXPECT_LT(previous_caption->rect.x + previous_caption->rect.w - 1, caption->rect.x) << entry.caption;
            }
            previous_caption = caption;
            ++i;
        }
    }
}

// Goes through read_online_state and the layout together, so it covers both how the flags are
// derived and which buttons follow from them.
TEST(EntryScreenLayout, TheAccountRowFollowsTheOnlineSwitchAndTheLogin)
{
    FAKE_ONLINE_LEAGUE_INTERFACE client;
    // The first case has a logged-in client behind a switch that is off, the third a switch that
    // is on with no client; both must look logged out. A null login_tip marks the case where no
    // Login button is expected.
    const struct {
        bool online;
        bool logged_in;
        bool with_client;
        const char* styles;  // the account row's buttons, "-" marking a disabled one
        const char* login_tip;
    } cases[] = {
        {false, true, true, "ENTRY_SCREEN_LOGIN_BUTTON- ENTRY_SCREEN_QUICKJOIN_BUTTON ENTRY_SCREEN_BROWSE_BUTTON-",
         "Disabled due to command line parameter or settings file app.cfg"},
        {true, false, true, "ENTRY_SCREEN_LOGIN_BUTTON ENTRY_SCREEN_QUICKJOIN_BUTTON ENTRY_SCREEN_BROWSE_BUTTON-", ""},
        {true, true, false, "ENTRY_SCREEN_LOGIN_BUTTON ENTRY_SCREEN_QUICKJOIN_BUTTON ENTRY_SCREEN_BROWSE_BUTTON-", ""},
        {true, true, true,
         "ENTRY_SCREEN_LOGOUT_BUTTON ENTRY_SCREEN_PROFILE_BUTTON ENTRY_SCREEN_QUICKJOIN_BUTTON "
         "ENTRY_SCREEN_BROWSE_BUTTON",
         nullptr},
    };
    for (const auto& row : cases) {
        // The client is shared by all cases, so its login is set anew in each round.
        client.set_logged_in(row.logged_in);
        ENTRY_SCREEN_STATE state;
        read_online_state(row.with_client ? &client : nullptr, row.online, &state);
        const std::vector<ENTRY_WIDGET> widgets = entry_screen_layout(1024, 768, 0, state);
        std::string styles;
        for (const ENTRY_WIDGET& widget : widgets) {
            // The account row's buttons are picked out by their top edge, 514, which no other
            // button of this layout has.
            if (widget.rect.y != 514 || widget.kind != ENTRY_WIDGET_KIND::BUTTON)
                continue;
            EXPECT_EQ(widget.rect.h, 45) << widget.style;
            // Joined in table order, so the comparison also fixes the buttons' order and which of
            // them are disabled.
            styles += std::string(styles.empty() ? "" : " ") + widget.style + (widget.enabled ? "" : "-");
        }
        EXPECT_EQ(styles, row.styles);
        const ENTRY_WIDGET* login = find_style(widgets, "ENTRY_SCREEN_LOGIN_BUTTON");
        if (row.login_tip) {
            ASSERT_NE(login, nullptr);
            EXPECT_EQ(login->tool_tip, row.login_tip);
            continue;
        }
        // The name comes from the fake client by way of read_online_state. The comparison of the
        // styles has already shown whether these four buttons are there.
        EXPECT_EQ(find_style(widgets, "ENTRY_SCREEN_LOGOUT_BUTTON")->tool_tip, "Logged in as casey");
        EXPECT_EQ(find_style(widgets, "ENTRY_SCREEN_PROFILE_BUTTON")->tool_tip, "Shows your SKARVET profile");
        EXPECT_EQ(rect_text(find_style(widgets, "ENTRY_SCREEN_QUICKJOIN_BUTTON")->rect), "513,514 315x45");
        // 513 + 315 for Quick Join and a gap of 5 put Browse at 833, and its 191 pixels end at the
        // panel's last one, 1023.
        EXPECT_EQ(rect_text(find_style(widgets, "ENTRY_SCREEN_BROWSE_BUTTON")->rect), "833,514 191x45");
    }
}

// Takes one state through three stages: logged in without leagues, with four leagues, and logged
// out again.
TEST(EntryScreenLayout, TheOnlineLeagueListShowsEachLeagueWithItsTeamsOrThePartnerLogo)
{
    FAKE_ONLINE_LEAGUE_INTERFACE client;
    ENTRY_SCREEN_STATE state;
    state.grid_row_height = 20;

    // Logged in with no leagues: the partner's logo, no grid; without the
    // partner's address no logo either: it would be a blank box.
    read_online_state(&client, true, &state);
    // The list is a temporary here, which is fine because the result is only compared with null.
    EXPECT_EQ(find_style(entry_screen_layout(1024, 768, 0, state), "ENTRY_SCREEN_BP_LOGO"), nullptr);
    state.partner_link = true;
    std::vector<ENTRY_WIDGET> widgets = entry_screen_layout(1024, 768, 0, state);
    const ENTRY_WIDGET* logo = find_style(widgets, "ENTRY_SCREEN_BP_LOGO");
    ASSERT_NE(logo, nullptr);
    // The logo sits in the panel's lower right corner: 1024 - 124 = 900 and 768 - 119 = 649.
    EXPECT_EQ(rect_text(logo->rect), "900,649 124x119");
    EXPECT_EQ(find_style(widgets, "GRID_ONLINE"), nullptr);

    // The local files have no version yet: a server version 0 matches them.
    client.add("Alpha", false, 0, "", "", "", 0);
    // The only league whose server version, 3, differs from the local one, so the only one to get
    // a download cell.
    client.add("Beta", false, 1, "Hawks", "Owls", "GM", 3);
    // Has a team name although the count is 2, to show that the count wins and the name is left
    // out.
    client.add("Gamma", true, 2, "Hawks", "", "", 0);
    // No nickname and no role, so neither a stray space nor a colon may appear within the
    // brackets.
    client.add("Delta", false, 1, "Hawks", "", "", 0);
    state.sandbox = true;
    // The second read replaces the rows and leaves the sandbox flag, set just before, as it is.
    read_online_state(&client, true, &state);
    widgets = entry_screen_layout(1024, 768, 0, state);
    EXPECT_EQ(find_style(widgets, "ENTRY_SCREEN_BP_LOGO"), nullptr);
    const ENTRY_WIDGET* grid = find_style(widgets, "GRID_ONLINE");
    ASSERT_NE(grid, nullptr);
    // 562 to 562 + 4 * 20 with both ends counted gives 81, and 170 to 1023 gives 854.
    EXPECT_EQ(rect_text(grid->rect), "170,562 854x81");

    // Each row as "column:text:code:value", the header first.
    std::vector<std::string> rows(5);
    for (const ENTRY_WIDGET& widget : widgets) {
        if (widget.kind != ENTRY_WIDGET_KIND::CELL_BUTTON && widget.kind != ENTRY_WIDGET_KIND::CELL_LABEL)
            continue;
        // Stops the test before a surplus row could index past the end of the vector.
        ASSERT_LT(widget.row, 5);
        std::string& row = rows[size_t(widget.row)];
        row += (row.empty() ? "" : " | ") + std::to_string(widget.column) + ":" + widget.text;
        // Plain labels have code 0 and show only column and text. For the buttons the last number
        // is the league's index, one less than its row.
        if (widget.code)
            row += ":" + std::to_string(widget.code) + ":" + std::to_string(widget.value);
    }
    const char* expected[] = {
        "0:casey - Online Leagues (SANDBOX MODE) | 1:  | 2:  | 3:Refresh table:78:0",
        "0:Alpha:77:0 | 1:Load game:77:0 | 2:Open website:79:0",
        "0:Beta (Hawks Owls: GM):77:1 | 1:Load game:77:1 | 2:Open website:79:1 | 3:Download file:73:1",
        "0:* Gamma (2 teams):77:2 | 1:Load game:77:2 | 2:Open website:79:2",
        "0:Delta (Hawks):77:3 | 1:Load game:77:3 | 2:Open website:79:3",
    };
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << "row " << i;

    // Logged out, the list is not shown even when the client still has it.
    client.set_logged_in(false);
    read_online_state(&client, true, &state);
    widgets = entry_screen_layout(1024, 768, 0, state);
    EXPECT_EQ(find_style(widgets, "GRID_ONLINE"), nullptr);
    // The partner link is still set from before, so the logo takes the list's place again.
    EXPECT_NE(find_style(widgets, "ENTRY_SCREEN_BP_LOGO"), nullptr);
}

}  // namespace
