#include "ui/help/browser_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/page_link.h"

namespace {

void fill_link(PAGE_LINK* link, int32_t page_id, const char* title, int32_t parameter = 0, int32_t bytes = 4)
{
    link->page_id = page_id;
    link->set_title_string(title);
    const std::vector<uint8_t> data(static_cast<size_t>(bytes), static_cast<uint8_t>(parameter));
    link->write(data.data(), bytes);
}

class BrowserHistory : public ::testing::Test {
protected:
    BROWSER_HISTORY_ENTRY* add(int32_t page_id, const char* title = "Page", int32_t parameter = 0)
    {
        PAGE_LINK link;
        fill_link(&link, page_id, title, parameter);
        return BROWSER_HISTORY::add_page(&link, &history, nullptr);
    }
    BROWSER_HISTORY history;
};

// The same page again only makes the newest entry current; any difference
// of id, title or parameters is a new entry.
TEST_F(BrowserHistory, RepeatedPageKeepsTheNewestEntry)
{
    add(3, "Team", 1);
    BROWSER_HISTORY_ENTRY* team = add(3, "Team", 2);
    EXPECT_EQ(add(3, "Team", 2), team);
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.current_index, 1);
    struct CASE {
        int32_t page_id;
        const char* title;
        int32_t parameter;
    };
    const CASE differing[] = {{5, "Team", 2}, {5, "Roster", 2}, {5, "Roster", 3}};
    for (const CASE& c : differing)
        add(c.page_id, c.title, c.parameter);
    EXPECT_EQ(history.count(), 5);
    EXPECT_TRUE(history.current_is_page());
    EXPECT_FALSE(history.current_has_browser());
    EXPECT_EQ(history.get_current_browser_id(), -1);
    PAGE_LINK back;
    ASSERT_TRUE(history.copy_current_to_page_link(&back));
    EXPECT_EQ(back.page_id, 5);
    EXPECT_STREQ(back.get_title(), "Roster");
    PAGE_LINK expected;
    fill_link(&expected, 5, "Roster", 3);
    EXPECT_TRUE(back.equal_contents(expected));
}

// Back twice and a new page: the two steps forward are gone. Back and
// Forward stop at the ends.
TEST_F(BrowserHistory, NewPageAfterStepsBackDropsTheStepsForward)
{
    for (int32_t id = 1; id <= 4; ++id)
        add(id);
    EXPECT_FALSE(history.go_forward());
    ASSERT_TRUE(history.go_back(false));
    ASSERT_TRUE(history.go_back(false));
    EXPECT_EQ(history.current_index, 1);
    add(9);
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(history.at(2)->page_id, 9);
    EXPECT_EQ(history.current_index, 2);
    // Back to the oldest, and no further.
    while (history.go_back(false)) {
    }
    EXPECT_EQ(history.current_index, 0);
    EXPECT_FALSE(history.go_back(true));
    EXPECT_TRUE(history.go_forward());
    BROWSER_HISTORY empty;
    EXPECT_FALSE(empty.go_back(false));
    EXPECT_FALSE(empty.go_forward());
    EXPECT_EQ(empty.get_current_entry(), nullptr);
    EXPECT_EQ(empty.get_current_scroll_position(), -1);
    EXPECT_EQ(empty.get_current_file(), nullptr);
}

TEST_F(BrowserHistory, HundredAndOneAddsKeepTheNewestHundred)
{
    for (int32_t i = 0; i <= 100; ++i)
        add(3, "Team", i);
    ASSERT_EQ(history.count(), BROWSER_HISTORY_LIMIT);
    EXPECT_EQ(history.current_index, 99);
    PAGE_LINK oldest;
    ASSERT_TRUE(PAGE_DEFINITION::set_from_string(history.at(0)->link_text.c_str(), &oldest));
    PAGE_LINK expected;
    fill_link(&expected, 3, "Team", 1);
    EXPECT_TRUE(oldest.equal_contents(expected));
}

// Back past a player, a coach and a contract page lands on the team page
// before them; without skipping on the contract page.
TEST_F(BrowserHistory, BackSkipsProfilePages)
{
    struct CASE {
        bool skip;
        int32_t lands_on;
    };
    for (const CASE& c : {CASE{true, 1}, CASE{false, 34}}) {
        history.clear();
        for (int32_t id : {2, 1, 4, 27, 34, 8})
            add(id);
        ASSERT_TRUE(history.go_back(c.skip));
        EXPECT_EQ(history.get_current_entry()->page_id, c.lands_on) << c.skip;
    }
    // Never below the oldest, even when it is a profile.
    history.clear();
    for (int32_t id : {4, 4, 27, 8})
        add(id, "P", id);
    ASSERT_TRUE(history.go_back(true));
    EXPECT_EQ(history.current_index, 0);
}

// A link whose text form does not fit the history's buffer keeps no text,
// and the entry can still be walked past.
TEST_F(BrowserHistory, OversizedLinkKeepsNoText)
{
    PAGE_LINK big;
    fill_link(&big, 3, "Big", 7, BROWSER_HISTORY_TEXT_BUFFER);
    BROWSER_HISTORY_ENTRY* entry = BROWSER_HISTORY::add_page(&big, &history, nullptr);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->link_text.is_empty());
    PAGE_LINK back;
    EXPECT_FALSE(history.copy_current_to_page_link(&back));
    add(4);
    EXPECT_TRUE(history.go_back(false));
}

}  // namespace
