// Executing and voiding contract option years: which year goes, the marks,
// the buyout and the texts.

#include <string>

#include "model/contracts/player_contract.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/txt_file_cache.h"

namespace {

// Points the global text cache at a private one for the length of each test, so the news line that
// TEAM writes while handling an option can be read back and compared word for word.
class OptionYears : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        // The global must stop pointing at the member cache before the fixture, and the cache with
        // it, is destroyed.
        gs_txt_file_cache = saved_cache;
        OrganisationTestWorld::TearDown();
    }

    // A shortstop in the given year of a contract with both option years.
    PLAYER* signed_for(int32_t years, int32_t current_year)
    {
        PLAYER* p = player_of(top, true);
        p->position = 6;
        p->contract.years = uint8_t(years);
        p->contract.current_year = uint8_t(current_year);
        p->contract.option_type[0] = CONTRACT_OPTION_TEAM;
        p->contract.option_type[1] = CONTRACT_OPTION_TEAM;
        // The two buyouts differ so that the amount charged reveals which option slot was used.
        p->contract.option_buyout[0] = 250000;
        p->contract.option_buyout[1] = 500000;
        return p;
    }

    std::string last_news_line() const
    {
        // Walks down from the top index and stops at the first occupied team news item, so the
        // highest-placed one wins; other kinds of text are passed over.
        for (int32_t i = cache.used; i >= 0; i--) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == TXT_TEAM_NEWS) {
                // Each line is kept as "<date>\t<text>\n".
                std::string line(item.buffer, size_t(item.length));
                const size_t tab = line.find('\t');
                // The date is cut off so that tests compare the text alone; a line without a tab
                // is kept whole.
                if (tab != std::string::npos)
                    line.erase(0, tab + 1);
                if (!line.empty() && line.back() == '\n')
                    line.pop_back();
                return line;
            }
        }
        return "";
    }

    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(OptionYears, WhichYearGoesAndWhichMarksAreCleared)
{
    struct CASE {
        const char* name;
        int32_t years, current_year;
        bool execute;
        int32_t years_after;
        uint8_t mark0_after, mark1_after;
    };
    // With 5 years and current year 2, 5 == 2 + 3 picks slot 0, and voiding drops two years to 3.
    // With current year 3 it picks slot 1 and drops one, to 4. For 1 and 0, 1 - 1 = 0 is not above
    // the current year, so the result is 0 + 1 = 1.
    const CASE cases[] = {
        {"three left, executed: the next-to-last year is plain", 5, 2, true, 5, 0, CONTRACT_OPTION_TEAM},
        {"three left, voided: both option years go", 5, 2, false, 3, 0, 0},
        {"two left, executed: the last year is plain", 5, 3, true, 5, CONTRACT_OPTION_TEAM, 0},
        {"two left, voided: only the last year goes", 5, 3, false, 4, CONTRACT_OPTION_TEAM, 0},
        {"last year, voided: the contract never wraps round", 1, 0, false, 1, CONTRACT_OPTION_TEAM, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets years, marks and buyouts afresh, so no case sees what the previous one changed.
        PLAYER* p = signed_for(c.years, c.current_year);
        if (c.execute)
            top->execute_option_year(p, false);
        else
            top->void_option_year(p, false);
        EXPECT_EQ(p->contract.years, c.years_after);
        EXPECT_EQ(p->contract.option_type[0], c.mark0_after);
        EXPECT_EQ(p->contract.option_type[1], c.mark1_after);
    }
}

TEST_F(OptionYears, OnlyATeamVoidPaysItsBuyout)
{
    PLAYER* p = signed_for(5, 3);
    const std::string link = p->get_html_link();
    // A non-zero start shows that the buyout is added to the expenses rather than replacing them.
    top->finances.player_expenses = 1000;

    top->void_option_year(p, true);
    EXPECT_EQ(top->finances.player_expenses, 1000);
    EXPECT_EQ(last_news_line(), "SS " + link + " voids his last optional contract year.");

    p = signed_for(5, 3);
    // Slot 1 is at hand, since 5 is not 3 + 3, so its 500000 is charged and not the 250000 of slot
    // 0.
    top->void_option_year(p, false);
    EXPECT_EQ(top->finances.player_expenses, 1000 + 500000);
    // Only the text up to the amount is compared, which leaves the money format out of this test.
    EXPECT_NE(last_news_line().find("Voided the team option year(s) of SS " + std::string(p->get_html_link()) +
                                    " for a buyout of "),
              std::string::npos);
    EXPECT_EQ(last_news_line().back(), '.');

    p = signed_for(5, 3);
    // A zero buyout takes the branch that names no amount, and expenses stay at 501000.
    p->contract.option_buyout[1] = 0;
    top->void_option_year(p, false);
    EXPECT_EQ(top->finances.player_expenses, 1000 + 500000);
    EXPECT_EQ(last_news_line(), "Voided the team option year(s) of SS " + std::string(p->get_html_link()) + ".");
    // The same text goes to both the transactions and the news; find gives -1 when it is absent.
    EXPECT_NE(top->transactions_text.find(last_news_line().c_str()), -1);
}

TEST_F(OptionYears, ExecutedTextsAndThePitcherWithoutARole)
{
    PLAYER* p = signed_for(5, 2);
    p->position = 1;
    // For position 1 the label comes from the role, and role 0 reads "-".
    p->role = 0;
    top->execute_option_year(p, true);
    EXPECT_EQ(last_news_line(), "- " + std::string(p->get_html_link()) + " has executed his last optional contract year.");
    p = signed_for(5, 2);
    p->position = 1;
    p->role = 13;
    top->execute_option_year(p, false);
    EXPECT_EQ(last_news_line(), "Executed the last optional contract year of CL " + std::string(p->get_html_link()) + ".");
}

}  // namespace
