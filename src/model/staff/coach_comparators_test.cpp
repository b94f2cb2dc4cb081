/*
 * Checks the orders that sort_coaches_by_column produces by comparing the ids of the sorted
 * coaches. The fixture points the global current_database at a database of its own holding three
 * nations, and puts the old pointer back afterwards. A test adds coaches, sets the fields its
 * column reads and sorts the one shared list by column and direction byte.
 */
#include "model/staff/coach_comparators.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// coaches and list hold the same pointers; TearDown deletes the objects through coaches, so a test
// must not delete a coach itself.
class CoachComparators : public ::testing::Test {
protected:
    void SetUp() override
    {
        duva_srand(7);
        // Nationality, team and league columns look up their records through this global, so it
        // has to be set before a sort and restored for whatever test runs next.
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        const char* demonyms[] = {"Mexican", "American", "Cuban"};
        for (int32_t id = 1; id <= 3; ++id) {
            auto* nation = new NATION;
            nation->id = id;
            nation->demonym.set(demonyms[id - 1]);
            database.world->add_nation(nation);
        }
    }

    void TearDown() override
    {
        for (COACH* c : coaches)
            delete c;
        current_database = saved_database;
    }

    COACH* coach(int32_t id, const char* last, const char* first = "Lou")
    {
        auto* c = new COACH;
        c->id = id;
        c->set_last_name(&database, last);
        c->set_first_name(&database, first);
        coaches.push_back(c);
        list.add(c);
        return c;
    }

    std::vector<int32_t> by_column(int32_t column, uint8_t direction)
    {
        // A refused column is reported without stopping the test, and the ids then come back in
        // the order the list already had.
        EXPECT_TRUE(sort_coaches_by_column(&list, direction, column)) << column;
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.count; ++i)
            ids.push_back(static_cast<const COACH*>(list.get(i))->id);
        return ids;
    }

    DATABASE database{"Coaches.lg"};
    DATABASE* saved_database = nullptr;
    std::vector<COACH*> coaches;
    PTRARRAY list;
};

using IDS = std::vector<int32_t>;

TEST_F(CoachComparators, NameColumnsTakeTheNegatedByte)
{
    coach(1, "Adams");
    coach(2, "Cole");
    coach(3, "Cole");
    coach(4, "adams", "Al");  // case-sensitive: lower case after every capital
    struct CASE {
        int32_t column;
        uint8_t direction;
        IDS order;
    };
    const CASE cases[] = {
        // The whole order turns with the byte, the id among namesakes too:
        // byte 0 Z to A and the lower id first, byte 1 A to Z and the higher.
        {1006, 0, {4, 2, 3, 1}},
        {1006, 1, {1, 3, 2, 4}},
        {1004, 0, {3, 2, 1, 4}},  // the name order without case: Adams/adams by first name
        {1004, 1, {4, 1, 3, 2}},
        {1007, 1, {4, 1, 3, 2}},  // first name: Al, then Lou Adams, Lou Cole ...
    };
    // Each case sorts the list as the previous one left it. The expected order does not depend on
    // that, because the id settles the last tie.
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << "/" << int(c.direction));
        EXPECT_EQ(by_column(c.column, c.direction), c.order);
    }
}

TEST_F(CoachComparators, SkillsHighestFirstTieByNamesAndNationalityByItsText)
{
    COACH* a = coach(1, "Adams");
    COACH* b = coach(2, "Baker");
    COACH* c = coach(3, "Clark");
    a->teach_hitting = 60;
    b->teach_hitting = 80;
    c->teach_hitting = 60;
    // Baker leads with 80, and the tie at 60 goes to Adams before Clark. Byte 1 turns both the
    // values and the names, giving Clark, Adams, Baker.
    EXPECT_EQ(by_column(1301, 0), (IDS{2, 1, 3}));
    EXPECT_EQ(by_column(1301, 1), (IDS{3, 1, 2}));
    a->nation_id = 1;  // Mexican
    b->nation_id = 2;  // American
    c->nation_id = 9;  // no nation: no text, before every text
    EXPECT_EQ(by_column(1011, 0), (IDS{3, 2, 1}));
    EXPECT_EQ(by_column(1011, 1), (IDS{1, 2, 3}));
}

TEST_F(CoachComparators, NicknamesWithoutARecordComeFirst)
{
    COACH* a = coach(1, "Adams");
    COACH* b = coach(2, "Baker");
    coach(3, "Clark");
    a->set_nick_name("Skip");
    b->set_nick_name("Ace");
    EXPECT_EQ(by_column(1005, 1), (IDS{3, 2, 1}));  // byte 1: the ascending order
    EXPECT_EQ(by_column(1005, 0), (IDS{1, 2, 3}));
}

TEST_F(CoachComparators, IdsWithoutAComparatorLeaveTheListAlone)
{
    coach(2, "Baker");
    coach(1, "Adams");
    // The ids from 1000 to 1406 lie directly beside the ranges that have comparators, so a range
    // widened by one at these ends would show up here.
    for (int32_t column : {1000, 1018, 1100, 1102, 1206, 1307, 1406, 2, 0})
        EXPECT_FALSE(sort_coaches_by_column(&list, 0, column)) << column;
    EXPECT_EQ(static_cast<const COACH*>(list.get(0))->id, 2);
}

}  // namespace
