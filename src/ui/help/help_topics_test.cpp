#include "ui/help/help_topics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct TOPICS {
    PTRARRAY list{10};
    TOPICS() { EXPECT_TRUE(append_help_topics(&list)); }
    ~TOPICS() { clear_help_topics(&list); }
};

const HELP_TOPIC* topic_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<const HELP_TOPIC*>(list.get(index));
}

// The table holds what every caller asks by: 43 pages with 184 views, 37
// dialogs (1001 and up), 143 message boxes (20000000 and up) and the 102
// player actions 25000200 to 25000301, in that order and nothing deeper.
TEST(HelpTopics, TheTableHoldsEveryPageDialogMessageAndAction)
{
    TOPICS topics;
    int32_t pages = 0, views = 0, dialogs = 0, messages = 0, actions = 0;
    int32_t last_kind = 0;
    std::set<int32_t> action_ids;
    for (int32_t i = 0; i < topics.list.count; ++i) {
        const HELP_TOPIC* topic = topic_at(topics.list, i);
        const int32_t kind = topic->id < 1000                                  ? 1
                             : topic->id < 20000000                            ? 2
                             : topic->id / 1000000 == 25 && topic->id >= 25000200 ? 4
                                                                               : 3;
        EXPECT_GE(kind, last_kind) << topic->name.c_str() << " out of order";
        last_kind = kind;
        EXPECT_FALSE(topic->name.is_empty()) << topic->id;
        (kind == 1 ? pages : kind == 2 ? dialogs : kind == 3 ? messages : actions)++;
        if (kind != 1) {
            EXPECT_EQ(topic->children.count, 0) << topic->name.c_str();
        }
        views += topic->children.count;
        for (int32_t v = 0; v < topic->children.count; ++v)
            EXPECT_EQ(topic_at(topic->children, v)->children.count, 0);
        if (kind == 4) {
            action_ids.insert(topic->id);
            EXPECT_EQ(topic->name.c_str(), "player_action_" + std::to_string(topic->id - 25000000));
        }
    }
    EXPECT_EQ(pages, 43);
    EXPECT_EQ(views, 184);
    EXPECT_EQ(dialogs, 37);
    EXPECT_EQ(messages, 143);
    EXPECT_EQ(actions, 102);
    EXPECT_EQ(*action_ids.begin(), 25000200);
    EXPECT_EQ(*action_ids.rbegin(), 25000301);
    // The start-up appends: a second fill doubles the list, clearing empties it.
    EXPECT_TRUE(append_help_topics(&topics.list));
    EXPECT_EQ(topics.list.count, 2 * (pages + dialogs + messages + actions));
    clear_help_topics(&topics.list);
    EXPECT_EQ(topics.list.count, 0);
}

// Ids to text and text to ids, the first entry in table order winning and
// names compared with case.
TEST(HelpTopics, ResolvesIdsAndTextsBothWays)
{
    TOPICS topics;
    const struct {
        const char* why;
        const char* text;  // "" resolves the ids
        int32_t page_in, view_in;
        const char* text_out;
        int32_t page_out, view_out;
    } cases[] = {
        {"a page and its view", "", 3, 4, "team_page.roster", 3, 4},
        {"a view the page lacks", "", 3, 25, "team_page", 3, 25},
        {"a page not in the table", "", 7, 0, "", 7, 0},
        {"the first of three views 0", "", 29, 0, "game_page.board", 29, 0},
        {"a dialog", "", 1051, 0, "news_dialog", 1051, 0},
        {"a player action", "", 25000250, 0, "player_action_250", 25000250, 0},
        {"the text back to ids", "team_page.roster", -1, 0, "team_page.roster", 3, 4},
        {"names are compared with case", "Team_page.roster", -1, 9, "Team_page.roster", -1, 9},
        {"an unknown view keeps the view", "team_page.nothing", -1, 9, "team_page.nothing", 3, 9},
        {"empty parts are skipped, a third ignored", "..team_page..roster.more", -1, 0,
         "..team_page..roster.more", 3, 4},
        {"a name twice: the first view", "league_history_page.milestone_watch", -1, 0,
         "league_history_page.milestone_watch", 19, 3},
        {"a dialog and a message of one name", "ftp_info_dialog", -1, 0, "ftp_info_dialog", 1035, 0},
        {"the name with its trailing blank", "roster_full ", -1, 0, "roster_full ", 30000045, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        KELM_STRING text(c.text);
        int32_t page = c.page_in, view = c.view_in;
        resolve_help_topic(topics.list, &text, &page, &view);
        EXPECT_STREQ(text.c_str(), c.text_out);
        EXPECT_EQ(page, c.page_out);
        EXPECT_EQ(view, c.view_out);
    }
}

}  // namespace

namespace {

// A help button is offered only for a topic of the table: a page, a box's
// topic or a player action; a view id or a notice's id names no page.
TEST(HelpTopics, OnlyTheTablesTopicsAreListed)
{
    struct CASE {
        int32_t id;
        bool listed;
        const char* why;
    };
    const CASE cases[] = {
        {28, true, "the draft page"},
        {20000005, true, "the quit box"},
        {25000200, true, "the first player action"},
        {25000301, true, "the last player action"},
        {25000302, false, "past the player actions"},
        {22000028, false, "the draft's notice"},
        {0, false, "no topic"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(help_topic_is_listed(c.id), c.listed) << c.why;
}

}  // namespace
