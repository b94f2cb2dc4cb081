/*
 * Tests the news article page and its share addresses on a small league with one message. The
 * fixture points the settings macro at a folder of its own, so each test decides through app.cfg
 * which hosts exist. The tests cover escaping and player links, the exact share addresses, the
 * host settings that are taken or refused, and the cases where no page is written or the write
 * fails.
 */
#include "reports/league_news_article_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The kit's league with one news message of its own and a settings folder
// whose app.cfg the test writes.
class NewsArticlePage : public ::testing::Test {
protected:
    // The kit must come first, since the stubs, the settings folder and the message all build on
    // it. The message is added to the kit's database, and nothing in the fixture deletes it.
    void SetUp() override
    {
        kit = small_report_league();
        ASSERT_TRUE(kit);
        stub_report_tree_targets(kit->html(), *kit->database);
        stub_league_pictures(kit->html(), *kit->league);
        stub_team_logos(kit->html(), *kit->database, 90);
        prefs_path = kit->html().parent_path() / "prefs_for_sharing";
        // The folder is created before its path is handed over, as set_path_if_exists is meant for
        // a folder that is there.
        fs::create_directories(prefs_path);
        prefs.set_path_if_exists(prefs_path.c_str());
        add_path_macro("$MYPREFDATA", &prefs);
        saved_social = gs_startup_settings.social_media_features;
        // Switched on so that a page without links shows the effect of the missing host and not of
        // the switch.
        gs_startup_settings.social_media_features = true;
        auto* message = new MAIL_MESSAGE();
        message->importance = 3;
        message->league_id[0] = kit->league->league_id;
        message->date = kit->database->world->current_date;
        player = static_cast<PLAYER*>(kit->database->players.get(0));
        const std::string id = std::to_string(player->id);
        // One subject mixes a player mark, an ampersand, quotes and a tag, so linking and escaping
        // are tested against each other: the quotes and ampersand also sit inside the mark that
        // becomes a link.
        message->set_subject(("Trade of <Abel & \"Co\":player#" + id + "> done & <b>dusted</b>").c_str());
        message->set_body(("Fans <script> cheer <Abel:player#" + id + ">\nagain & again").c_str());
        kit->database->messages.add(message);
        // Ids are 1-based places in the list, so the count after adding is the new message's id.
        message->message_id = kit->database->messages.count;
        this->message = message;
    }
    // The switch is global and would otherwise carry over into later tests. TearDown also runs
    // when an assertion stops SetUp early; then the default of saved_social is written back.
    void TearDown() override { gs_startup_settings.social_media_features = saved_social; }

    // The stream is a temporary, so the file is closed and complete when the statement ends. Each
    // call replaces the former content. A key stands on its own line and its value on the next,
    // after a tab.
    void write_settings(const std::string& text) { std::ofstream(prefs_path / "app.cfg") << text; }
    // Spells the name out by hand instead of asking the code under test. The 1 is the league id
    // that the tests pass in.
    fs::path page_file() const
    {
        return kit->html() / "leagues" /
               ("league_1_news_" + std::to_string(message->message_id) + ".html");
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    SAVED_MACRO saved_prefs{"$MYPREFDATA"};
    FOLDER prefs;
    fs::path prefs_path;
    bool saved_social = true;
    MAIL_MESSAGE* message = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(NewsArticlePage, TextsEscapedMarksLinkedAndNoShareLinksByDefault)
{
    bool written = false;
    const KELM_STRING name = make_league_news_article_page(1, message->message_id, &written);
    EXPECT_EQ(fs::path(name.c_str()), page_file().filename());
    ASSERT_TRUE(written);
    // The pictures are put in place before the check, which looks at what the page refers to.
    stub_page_images(page_file());
    EXPECT_TRUE(check_report_page(page_file()));
    const std::string page = read_report_page(page_file());
    EXPECT_NE(page.find("Trade of <a href=\"../players/player_" + std::to_string(player->id) +
                        ".html\">Abel &amp; &quot;Co&quot;</a> done &amp; &lt;b&gt;dusted&lt;/b&gt;"),
              std::string::npos)
        << page;
    // The message's own tags must arrive as visible text, while the player mark beside them
    // becomes a real link.
    EXPECT_NE(page.find("Fans &lt;script&gt; cheer <a href="), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    // No share host in the settings: no share address, no link.
    EXPECT_EQ(page.find("https://"), std::string::npos);
    EXPECT_EQ(page.find("class=\"share\""), std::string::npos);
}

TEST_F(NewsArticlePage, ShareLinksOnlyFromTheSettingsHosts)
{
    write_settings("news_share_host\n\tshare.example\nnews_post_host\n\thttps://post.example:8443/\n");
    // Simpler texts without tags keep the expected addresses below short enough to compare whole.
    message->set_subject(("Trade of <Abel & \"Co\":player#" + std::to_string(player->id) + "> done & dusted").c_str());
    message->set_body(("Fans cheer <Abel:player#" + std::to_string(player->id) + ">\nagain & again").c_str());
    KELM_STRING address;
    ASSERT_TRUE(make_facebook_share_url(&address, kit->database->world, message));
    // The world names no logo, website or league name: the address ends
    // after the news text.
    EXPECT_STREQ(address.c_str(),
                 "https://share.example/zidodovirave2.raz?subject=Trade%20of%20Abel%20%26%20%22Co%22%20done%20%26%20"
                 "dusted&news=Fans%20cheer%20Abel%0Aagain%20%26%20again");
    // The string still holds the first address here; the exact comparison also shows that the old
    // text is replaced, not extended.
    ASSERT_TRUE(make_twitter_share_url(&address, message));
    EXPECT_STREQ(address.c_str(), "https://post.example:8443/postduvanews.php?subject=%23duva14%20Trade%20of%20Abel%20"
                                  "%26%20%22Co%22%20done%20%26%20dusted");
    kit->database->world->settings.online_league_name.set("Kit & Co");
    kit->database->world->settings.online_website_url.set("https://kit.example/?a=1");
    ASSERT_TRUE(make_facebook_share_url(&address, kit->database->world, message));
    const std::string with_world = address.c_str();
    // The website's own "?" and "=" must be encoded, or its query would mix with that of the share
    // address.
    EXPECT_NE(with_world.find("&link=https%3A%2F%2Fkit.example%2F%3Fa%3D1&caption=Kit%20%26%20Co"), std::string::npos)
        << with_world;
    // The logo address is still empty, so its parameter is left out even though the world is
    // given.
    EXPECT_EQ(with_world.find("&picture="), std::string::npos);

    bool written = false;
    make_league_news_article_page(1, message->message_id, &written);
    ASSERT_TRUE(written);
    stub_page_images(page_file());
    EXPECT_TRUE(check_report_page(page_file()));
    std::string page = read_report_page(page_file());
    EXPECT_EQ(count_in_page(page, "class=\"share\""), 2u);
    // Inside the page the address is HTML-escaped on top of its URL encoding: "%" becomes "&#37;"
    // and "&" becomes "&amp;". A browser turns both back before it follows the link.
    EXPECT_NE(page.find("href=\"https://share.example/zidodovirave2.raz?subject=Trade&#37;20of"), std::string::npos);
    EXPECT_NE(page.find("&amp;news=Fans"), std::string::npos);

    // The feature switched off: no links, whatever the settings.
    gs_startup_settings.social_media_features = false;
    // Writes the same file again, so the page read next is the one made with the switch off.
    make_league_news_article_page(1, message->message_id, &written);
    page = read_report_page(page_file());
    EXPECT_EQ(page.find("https://"), std::string::npos);
}

TEST_F(NewsArticlePage, HostSettingsThatAreNotPlainHostsMakeNoAddress)
{
    const struct {
        const char* setting;
        bool taken;
    } cases[] = {
        {"share.example", true},
        {"https://share.example/", true},
        {"share.example:8443", true},
        {"http://share.example", false},  // https only
        {"ftp://share.example", false},
        {"share.example/other/path", false},
        {"share.example?x=1", false},
        {"sha\"re.example", false},
        {"share example", false},
        {"-share.example", false},
        {"", false},
    };
    for (const auto& c : cases) {
        write_settings(std::string("news_share_host\n\t") + c.setting + "\n");
        // Starts with text in it, so a refused setting must be seen to empty it.
        KELM_STRING address("left over");
        EXPECT_EQ(make_facebook_share_url(&address, kit->database->world, message), c.taken) << c.setting;
        if (!c.taken) {
            EXPECT_TRUE(address.is_empty()) << c.setting;
        } else {
            // rfind with position 0 can match only at the start, which makes this a test of the
            // beginning. The row with a port passes too, as its address goes on with ":8443".
            EXPECT_EQ(std::string(address.c_str()).rfind("https://share.example", 0), 0u) << address.c_str();
        }
    }
}

TEST_F(NewsArticlePage, UnknownIdsWriteNothingAndFailedWritesAreReported)
{
    const struct {
        // Ids 0 and -3 lie below the first valid id, the next one lies just past the last message,
        // and league 9 is not in the kit.
        int32_t league, message;
    } cases[] = {{1, 0}, {1, message->message_id + 1}, {1, -3}, {9, message->message_id}};
    for (const auto& c : cases) {
        // Starts as true, so the test fails if the call leaves the flag untouched.
        bool written = true;
        const KELM_STRING name = make_league_news_article_page(c.league, c.message, &written);
        const std::string expected =
            "league_" + std::to_string(c.league) + "_news_" + std::to_string(c.message) + ".html";
        EXPECT_STREQ(name.c_str(), expected.c_str());
        EXPECT_FALSE(written);
        EXPECT_FALSE(fs::exists(kit->html() / "leagues" / expected)) << expected;
    }
    // The limit is smaller than the page, so the write breaks off. The callback gives 2 when the
    // page is reported as not whole and 1 when it is wrongly reported as whole.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_league_news_article_page(1, message->message_id, &whole);
        return whole ? 1 : 2;
    });
    EXPECT_EQ(result, 2);
}

}  // namespace
