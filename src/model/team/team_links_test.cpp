/*
 * Checks the exact text a team gives for its names, link marks, anchors and file names, and the
 * lines it sends to news and transaction texts. The TeamNames tests change a team's name, nickname
 * or history and compare what the getters return, including how long a returned pointer keeps its
 * text. The TeamNewsLines tests put their own line cache behind the global pointer, so they can
 * read what was queued beside the texts gathered on the team. Both fixtures build on
 * TeamTestWorld, whose teams start out as Springfield Owls, SPR.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/staff/team_history.h"
#include "model/team/team_anchor.h"
#include "model/team/team_test_world.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/txt_file_cache.h"

namespace {

class TeamNames : public TeamTestWorld {};

TEST_F(TeamNames, LinkMarksAnchorsAndFileNames)
{
    TEAM* team = nullptr;
    // Seven teams are added so that the id in the expected texts is 7 and not the 1 of a first
    // team.
    for (int i = 0; i < 7; ++i)
        team = add_team();
    ASSERT_EQ(team->team_id, 7);
    EXPECT_STREQ(team->get_link_text(true, false), "<Springfield Owls:team#7>");
    EXPECT_STREQ(team->get_link_text(false, true), "<Owls:team#7>");
    EXPECT_STREQ(team->get_link_text(false, false), "<Springfield:team#7>");
    EXPECT_STREQ(team->get_abbreviation_link_text(), "<SPR:team#7>");
    EXPECT_STREQ(team->get_html_link(false), "<a href=\"../teams/team_7.html\">Springfield</a>");
    EXPECT_STREQ(team->get_html_link(true), "<a href=\"../teams/team_7.html\">Springfield Owls</a>");
    EXPECT_STREQ(team->get_html_file_name(), "team_7.html");

    // A set but empty nickname is no nickname; no name is a blank.
    team->nickname.set("");
    EXPECT_STREQ(team->get_team_name(true), "Springfield");
    // Asked for the nickname alone, the mark falls back to the name when the nickname is empty, so
    // the link still has something to show.
    EXPECT_STREQ(team->get_link_text(false, true), "<Springfield:team#7>");
    // Without a name the two forms differ: get_team_name gives one blank, while the link mark
    // keeps an empty label and still carries the id.
    team->name.set(nullptr);
    EXPECT_STREQ(team->get_team_name(true), " ");
    EXPECT_STREQ(team->get_link_text(true, false), "<:team#7>");
}

// A name cannot forge a link of its own in news and mail: every mark form,
// turned into anchors as the report pages do, links the team's page alone.
TEST_F(TeamNames, HostileNamesGiveOneAnchorToTheirTeam)
{
    TEAM* team = add_team();
    team->name.set("Springfield <Owls:player#1");
    team->nickname.set("Owls>:player#2");
    team->abbr.set("<S:player#3>");
    // Copied into strings at once, because the getters return pointers into rings of three slots.
    // The three get_link_text results just fit in one ring, and the abbreviation mark has a ring
    // of its own.
    const std::string marks[] = {team->get_link_text(true, false), team->get_link_text(false, true),
                                 team->get_link_text(false, false), team->get_abbreviation_link_text()};
    for (const std::string& mark : marks) {
        KELM_STRING text(("Signed with " + mark + " today.").c_str());
        convert_link_marks_to_html(&text);
        const std::string html = text.c_str();
        size_t anchors = 0;
        // Searching on from at + 1 steps past the match just found, so each opening tag is counted
        // once.
        for (size_t at = html.find("<a "); at != std::string::npos; at = html.find("<a ", at + 1))
            ++anchors;
        EXPECT_EQ(anchors, 1u) << mark << " -> " << html;
        EXPECT_NE(html.find("<a href=\"../teams/team_1.html\">"), std::string::npos) << html;
        EXPECT_EQ(html.find("players/"), std::string::npos) << html;
        // The sentence around the mark has no colon, so one found here would come from a mark left
        // unconverted or from a label that kept its own.
        EXPECT_EQ(html.find(':'), std::string::npos) << html;
    }
    // Only the four mark characters are dropped and the rest closes up: "Springfield
    // <Owls:player#1" becomes "Springfield Owlsplayer1", and "Owls>:player#2" becomes
    // "Owlsplayer2".
    EXPECT_STREQ(team->get_link_text(true, false), "<Springfield Owlsplayer1 Owlsplayer2:team#1>");
}

// Names from files and the user are escaped in the anchor, at any length.
TEST_F(TeamNames, AnchorEscapesLongAndMarkedUpNames)
{
    TEAM* team = add_team();
    // Long enough that a fixed-size buffer on the way to the anchor would show up as a cut text.
    const std::string long_name(40000, 'x');
    team->name.set((long_name + "<b>&").c_str());
    team->nickname.set("\"Owls\"");
    const std::string anchor = team->get_html_link(true);
    EXPECT_EQ(anchor.find("<b>"), std::string::npos);
    EXPECT_NE(anchor.find("&lt;b&gt;&amp;"), std::string::npos);
    // The closing tag is four characters long, so finding it at size - 4 proves that the end of
    // the anchor survived.
    EXPECT_EQ(anchor.rfind("</a>"), anchor.size() - 4);
    EXPECT_GT(anchor.size(), long_name.size());
}

// The anchors are asked line after line: each one still follows every
// change of the name or the nickname, and two teams never share one.
TEST_F(TeamNames, AnchorFollowsEachRename)
{
    // The kept anchors live as long as the process, while ids start again at 1 in each test. Entry
    // 1 may therefore still hold an earlier test's text, and only the comparison of names gets it
    // replaced.
    TEAM* team = add_team();
    TEAM* other = add_team();
    // The plain and full fields are the escaped label between the tags, without and with the
    // nickname.
    struct CASE {
        const char* name;
        const char* nickname;
        const char* plain;
        const char* full;
    };
    // The rows run in order on one team, so each is a change from the row before, and the last
    // returns to the first pair. With a null name the full label is " Owls", since the space is
    // added whenever there is a nickname.
    const CASE cases[] = {
        {"Springfield", "Owls", "Springfield", "Springfield Owls"},
        {"Shelbyville", "Owls", "Shelbyville", "Shelbyville Owls"},
        {"Shelbyville", "Hawks & Co", "Shelbyville", "Shelbyville Hawks &amp; Co"},
        {"Shelbyville", "", "Shelbyville", "Shelbyville"},
        {nullptr, "Owls", "", " Owls"},
        {"Springfield", "Owls", "Springfield", "Springfield Owls"},
    };
    const std::string open = "<a href=\"../teams/team_1.html\">";
    for (const CASE& c : cases) {
        team->name.set(c.name);
        team->nickname.set(c.nickname);
        EXPECT_EQ(std::string(team->get_html_link(false)), open + c.plain + "</a>") << c.plain;
        EXPECT_EQ(std::string(team->get_html_link(true)), open + c.full + "</a>") << c.full;
        // Asked after each rename of the first team, to show that its new text does not reach the
        // entry of another id.
        EXPECT_STREQ(other->get_html_link(true), "<a href=\"../teams/team_2.html\">Springfield Owls</a>");
        // As kept, without the ring.
        EXPECT_EQ(team_anchor(*team, false), open + c.plain + "</a>") << c.plain;
        EXPECT_EQ(team_anchor(*team, true), open + c.full + "</a>") << c.full;
    }
}

TEST_F(TeamNames, EachOperationHasARingOfThree)
{
    TEAM* a = add_team();
    TEAM* b = add_team();
    TEAM* c = add_team();
    TEAM* d = add_team();
    b->name.set("B");
    c->name.set("C");
    d->name.set("D");
    const char* first = a->get_team_name(false);
    // The alternative getter has a separate ring, so the four get_team_name calls around it leave
    // this text alone.
    const char* alt = a->get_team_name_alt(false);
    b->get_team_name(false);
    c->get_team_name(false);
    EXPECT_STREQ(first, "Springfield");
    d->get_team_name(false);  // the fourth call takes the first slot
    EXPECT_STREQ(first, "D");
    EXPECT_STREQ(alt, "Springfield");
}

TEST_F(TeamNames, FormerNamesListEachChangeInTheCurrentLeague)
{
    struct CASE {
        std::vector<const char*> names;
        const char* expected;
    };
    // The current name is "B Owls". In the first row the second A repeats the last name listed, B
    // is the current name and is passed over without becoming the last one, so the final A is
    // still a repeat. In the second row C stands between the two A entries, and both are listed.
    const CASE cases[] = {
        {{"A", "A", "B", "A"}, "A Owls"},
        {{"A", "C", "A"}, "A Owls, C Owls, A Owls"},
        {{"B"}, ""},
    };
    for (const CASE& c : cases) {
        TEAM* team = add_team();
        team->name.set("B");
        int32_t year = 2000;
        for (const char* name : c.names) {
            auto* entry = new TEAM_HISTORY;
            entry->year = year++;
            entry->league_id = 1;
            entry->name.set(name);
            entry->nickname.set("Owls");
            team->history.add(entry);
        }
        // An entry of another league, whose name would show up in every expected text if the
        // league were not compared.
        auto* other_league = new TEAM_HISTORY;
        other_league->league_id = 2;
        other_league->name.set("Elsewhere");
        team->history.add(other_league);
        // Filled beforehand, so the row that expects an empty text proves that the output is
        // overwritten even when there is nothing to list.
        KELM_STRING out("stale");
        team->get_former_names(&out);
        EXPECT_STREQ(out.c_str(), c.expected);
    }
}

// ---- Transaction and news lines ---------------------------------------------------------

class TeamNewsLines : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The global pointer is saved and aimed at the fixture's cache, so lines queued by the
        // team stay in memory where queued() can read them. TearDown puts the old pointer back
        // before the base class cleans up.
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        team = add_team();
    }
    void TearDown() override
    {
        cache.used = -1;  // nothing is written anywhere
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // The queued lines as "kind owner text".
    std::vector<std::string> queued()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < cache.used; ++i) {
            const std::string buffer = cache.items[i].buffer;
            const size_t tab = buffer.find('\t');
            // Takes what follows the first tab and leaves off the last character: for "x", a tab,
            // "Hi" and a line end, the size is 5 and the tab is at 1, so two characters from
            // position 2 give "Hi".
            lines.push_back(std::to_string(cache.items[i].kind) + " " + std::to_string(cache.items[i].owner) + " " +
                            buffer.substr(tab + 1, buffer.size() - tab - 2));
        }
        return lines;
    }

    TXT_FILE_CACHE cache{16};
    TXT_FILE_CACHE* saved_cache = nullptr;
    TEAM* team = nullptr;
};

TEST_F(TeamNewsLines, MinorMoveReachesTheLeaguesAllTransactionsOnly)
{
    EXPECT_TRUE(team->add_transaction_line("Signed X.", false, true));
    const std::string linked = "<a href=\"../teams/team_1.html\">Springfield Owls</a>: Signed X.";
    // A minor move queues kind 10 for the team and kind 5 for the league. The major one further
    // down adds kinds 9 and 4, and the comparison also fixes the order of the lines.
    EXPECT_EQ(queued(), (std::vector<std::string>{"10 1 Signed X.", "5 1 " + linked}));
    EXPECT_STREQ(team->transactions_text.c_str(), "Signed X.\n");
    EXPECT_STREQ(team->league_news_text.c_str(), (linked + "\n").c_str());
    EXPECT_TRUE(team->major_transactions_text.is_empty());
    EXPECT_TRUE(team->major_league_news_text.is_empty());

    // Empties the queue only. The texts gathered on the team stay, but the major league text was
    // still empty, so it then holds just the trade.
    cache.used = -1;
    EXPECT_TRUE(team->add_transaction_line("Traded Y.", true, true));
    const std::string traded = "<a href=\"../teams/team_1.html\">Springfield Owls</a>: Traded Y.";
    EXPECT_EQ(queued(), (std::vector<std::string>{"9 1 Traded Y.", "10 1 Traded Y.", "4 1 " + traded, "5 1 " + traded}));
    EXPECT_STREQ(team->major_league_news_text.c_str(), (traded + "\n").c_str());
}

TEST_F(TeamNewsLines, WithoutTextOnlyTheAccumulatorsGetAnEmptyLine)
{
    EXPECT_TRUE(team->add_transaction_line(nullptr, true, false));
    // An unused cache may stand at -1 or at 0, and both mean that nothing is queued.
    EXPECT_LT(cache.used, 1);
    EXPECT_STREQ(team->transactions_text.c_str(), "\n");
    EXPECT_STREQ(team->major_transactions_text.c_str(), "\n");
    EXPECT_TRUE(team->add_injury_line(nullptr));
    EXPECT_LT(cache.used, 1);
}

TEST_F(TeamNewsLines, SetUpFlagSilencesOnlyTransactions)
{
    database->world->settings.setup_flag = 1;
    // The refusal comes before anything is stored: the call returns false and the team's own text
    // stays empty too.
    EXPECT_FALSE(team->add_transaction_line("Signed X.", true, true));
    EXPECT_LT(cache.used, 1);
    EXPECT_TRUE(team->transactions_text.is_empty());
    EXPECT_TRUE(team->add_news_line("News.", true));
    EXPECT_TRUE(team->add_injury_line("Hurt."));
    const std::string link = "<a href=\"../teams/team_1.html\">Springfield Owls</a>: ";
    EXPECT_EQ(queued(), (std::vector<std::string>{"11 1 News.", "6 1 " + link + "News.", "12 1 Hurt.",
                                                   "7 1 " + link + "Hurt."}));
}

TEST_F(TeamNewsLines, TeamWithoutLeagueKeepsItsOwnLinesOnly)
{
    // No league is found under this id, so the linked league lines are left out while the calls
    // still succeed.
    team->league_id = 99;
    EXPECT_TRUE(team->add_transaction_line("Signed X.", true, true));
    EXPECT_TRUE(team->add_news_line("News.", true));
    EXPECT_TRUE(team->add_transaction_file_line("Replayed."));
    EXPECT_EQ(queued(), (std::vector<std::string>{"9 1 Signed X.", "10 1 Signed X.", "11 1 News.", "9 1 Replayed."}));
    // The replayed line was queued above as kind 9 but is not in this text, so
    // add_transaction_file_line leaves the gathered text alone.
    EXPECT_STREQ(team->major_transactions_text.c_str(), "Signed X.\n");
    EXPECT_TRUE(team->league_news_text.is_empty());
}

}  // namespace
