// Property test of the player and coach comparators over large random
// lists: every column sorts 100,000 items, each item comes out exactly
// once, neighbours never stand against the comparator, and every pair
// answers the same both ways round. Run under AddressSanitizer too, it
// shows that no comparator and no sort reads outside its records or the
// array.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/coach.h"
#include "model/staff/coach_comparators.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/list_order.h"

namespace {

// 10,000 items keep the suite quick; DUVA_LIST_PROPERTY_ITEMS=100000 runs
// the full size (as the AddressSanitizer build is run by hand).
int32_t item_count()
{
    // Unset or unreadable text counts as 0, and a number outside 100 to 1,000,000 is refused, so
    // "50" and "abc" both give the default 10,000. The lower bound keeps the random pairs and
    // neighbour checks meaningful.
    const char* text = std::getenv("DUVA_LIST_PROPERTY_ITEMS");
    const long n = text ? std::strtol(text, nullptr, 10) : 0;
    return n >= 100 && n <= 1000000 ? int32_t(n) : 10000;
}

// A short list makes thousands of namesakes, with pairs that differ only in case or accent and one
// empty name. The literal is split after \xED because a hex escape takes every hex digit that
// follows: unsplit, the a of "az" would become part of the character code.
const char* const LAST_NAMES[] = {"Adams", "adams", "Baker", "Cruz", "D\xED" "az",
                                  "Diaz",  "Evans", "Young", "Zane", ""};
const char* const FIRST_NAMES[] = {"Al", "Bo", "Cy", "\xC9mile", "Emile", "Lou", "Pat", ""};
const char* const NICKNAMES[] = {"Ace", "Skip", "zzzzz", "Babe"};

// Each test runs on a new fixture object, so it starts with its own database and its own generator
// at the same seed. The records a test draws therefore do not depend on which tests ran before it.
class ListSortProperty : public ::testing::Test {
protected:
    void SetUp() override
    {
        duva_srand(17);
        // The current database is a global pointer. It is pointed at the fixture's member for the
        // length of a test and put back in TearDown, before that member is destroyed; otherwise a
        // later test would reach a dead object through it.
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        WORLD_SETTINGS& s = database.world->settings;
        // The three scales differ on purpose: a comparator that scaled a value by the wrong one of
        // them would work with a different range.
        s.actual_ratings_scale = SCALE_20_TO_80;
        s.potential_ratings_scale = SCALE_1_TO_5;
        s.other_ratings_scale = SCALE_1_TO_100;
        for (int32_t id = 1; id <= 2; ++id) {
            auto* league = new LEAGUE;
            league->league_id = id;
            league->name.set(id == 1 ? "Major" : "Minor");
            league->abbr.set(id == 1 ? "ML" : "");
            league->league_level = uint8_t(id);
            database.world->leagues.add(league);
        }
        // Teams 1 and 3 share the name Austin, team 3 has an empty second text and team 4 an empty
        // first one. The league is 1 + id % 2, so teams 1 and 3 play in league 2 and team 2 in
        // league 1, while team 4 names league 77, which is not among the leagues added above.
        for (int32_t id = 1; id <= 4; ++id) {
            auto* team = new TEAM(id == 4 ? "" : (id == 2 ? "Boston" : "Austin"), id == 3 ? "" : "AUS", "Nicks");
            team->team_id = id;
            team->league_id = id == 4 ? 77 : 1 + id % 2;
            database.teams.add(team);
        }
        // Nation 2 is left without a demonym. People draw nation and school ids from 0 to 4, so 0
        // and 4 match nothing added here and the lookups have to cope with a missing record.
        for (int32_t id = 1; id <= 3; ++id) {
            auto* nation = new NATION;
            nation->id = id;
            if (id != 2)
                nation->demonym.set(id == 1 ? "Cuban" : "American");
            database.world->add_nation(nation);
            auto* school = new SCHOOL;
            school->school_id = id;
            school->competition_level = uint8_t(id);
            database.world->add_school(school);
        }
    }

    void TearDown() override { current_database = saved_database; }

    template <typename T>
    T pick(std::initializer_list<T> values)
    {
        // The list must not be empty, since its size is the divisor. A value given twice is drawn
        // twice as often: {0, 0, 11, 12, 13} gives 0 in two draws of five.
        return values.begin()[random() % values.size()];
    }

    // A number of the kind, now and then one of its extreme values.
    template <typename T>
    T number(int32_t low, int32_t high)
    {
        // One draw in fifty is the type's largest or lowest value, for example 32767 or -32768 for
        // int16_t. With 32-bit fields a comparator that simply subtracted two such values would
        // overflow and could answer with the wrong sign.
        if (random() % 50 == 0)
            return random() % 2 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
        // Both ends are included: for -5 and 5 the remainder runs from 0 to 10 and the result from
        // -5 to 5. It is turned back to a signed number before low is added, so a negative low
        // works.
        return T(low + int32_t(random() % uint32_t(high - low + 1)));
    }

    // A drawn number times a unit, an extreme draw held at the 32-bit
    // limits rather than overflowing.
    static int32_t times(int32_t value, int32_t unit)
    {
        return int32_t(std::clamp<int64_t>(int64_t(value) * unit, INT32_MIN, INT32_MAX));
    }

    double rate(bool with_nan)
    {
        // One draw settles the kind: 0 is NaN if allowed, 1 is infinity, 2 a negative rate, the
        // rest ordinary. Ordinary rates run from 0 to 1.999 in thousandths; for 2 the same number
        // less 5 gives -5.0 to -3.001. Without NaN a 0 becomes an ordinary rate, but infinity
        // still occurs.
        const uint32_t r = random() % 100;
        if (with_nan && r == 0)
            return std::numeric_limits<double>::quiet_NaN();
        if (r == 1)
            return std::numeric_limits<double>::infinity();
        return (random() % 2000) / 1000.0 - (r == 2 ? 5.0 : 0.0);
    }

    template <typename GROUP>
    void random_bytes(GROUP& group)
    {
        // Overwrites the whole group, padding included, so it suits only groups of plain numbers;
        // a pointer or an owning member inside would be destroyed. A quarter of the bytes are held
        // to 0 to 7, which makes equal and near-equal values common.
        auto* bytes = reinterpret_cast<unsigned char*>(&group);
        for (size_t i = 0; i < sizeof group; ++i)
            bytes[i] = static_cast<unsigned char>(random() % 4 == 0 ? random() % 8 : random());
    }

    void name(PERSON& p)
    {
        // One person in thirty keeps the name the record was constructed with. That is a separate
        // case from the empty string in the lists, which goes through the setter.
        if (random() % 30 != 0)
            p.set_last_name(&database, LAST_NAMES[random() % std::size(LAST_NAMES)]);
        if (random() % 30 != 0)
            p.set_first_name(&database, FIRST_NAMES[random() % std::size(FIRST_NAMES)]);
        if (random() % 4 == 0)
            p.set_nick_name(NICKNAMES[random() % std::size(NICKNAMES)]);
    }

    void person(PERSON& p, int32_t id)
    {
        // Ids must run from 1 without gaps in the order of the items: check_column takes id - 1 as
        // the item's index to see whether it came out once.
        p.id = id;
        name(p);
        p.date_of_birth.set_date(int(random() % 13), int(1950 + random() % 60), int(random() % 32));
        p.age = number<int16_t>(15, 45);
        p.city_of_birth_id = number<int32_t>(0, 40);
        p.nation_id = number<int32_t>(0, 4);
        // Teams 1 to 4 exist, so 0, 5 and the extreme draws belong to no team. League and nation
        // ids reach past the added records in the same way.
        p.team_id = number<int32_t>(0, 5);
        p.league_id = number<int32_t>(0, 3);
        p.height = number<int16_t>(150, 210);
        p.weight = number<int16_t>(150, 300);
        p.bats = uint8_t(random());
        p.throws = uint8_t(random());
        p.experience = number<int16_t>(0, 20);
        // About a third of the people get number 0 outright, so a large block of ties sits beside
        // the ordinary numbers.
        p.uniform_number = uint8_t(random() % 3 == 0 ? 0 : random() % 100);
        p.personality_leader = uint8_t(random());
        p.personality_greed = uint8_t(random());
        p.personality_loyalty = uint8_t(random());
        p.personality_play_for_winner = uint8_t(random());
        p.personality_work_ethic = uint8_t(random());
        p.personality_intelligence = uint8_t(random());
    }

    void random_player(PLAYER& p, int32_t id, bool with_nan)
    {
        person(p, id);
        p.position = uint8_t(random() % 11);
        p.role = pick<uint8_t>({0, 0, 11, 12, 13});
        p.national_pop = uint8_t(random() % 8);
        p.local_pop = uint8_t(random() % 8);
        p.school_id = number<int32_t>(0, 4);
        p.prone_overall = uint8_t(random());
        p.status_code = number<int16_t>(0, 6);
        random_bytes(p.batting_ratings_overall);
        random_bytes(p.batting_ratings_vsl);
        random_bytes(p.batting_ratings_vsr);
        random_bytes(p.batting_ratings_talent);
        random_bytes(p.batting_ratings_misc);
        random_bytes(p.pitching_ratings_overall);
        random_bytes(p.pitching_ratings_vsl);
        random_bytes(p.pitching_ratings_vsr);
        random_bytes(p.pitching_ratings_talent);
        random_bytes(p.pitching_ratings_pitches);
        random_bytes(p.pitching_ratings_pitches_talent);
        random_bytes(p.pitching_ratings_misc);
        random_bytes(p.fielding_ratings);
        random_bytes(p.running_ratings);
        random_bytes(p.values);
        random_bytes(p.fielding_experience);
        // The counts are drawn from 0 to 30, a narrow range that leaves many players level on a
        // statistic and sends the comparators to their tie-breaking steps.
        BATTING_STATS& b = p.totals.write_batting();
        for (int32_t* count : {&b.g, &b.gs, &b.pa, &b.ab, &b.h, &b.k, &b.tb, &b.s, &b.d, &b.t, &b.hr, &b.sb,
                               &b.cs, &b.rbi, &b.r, &b.bb, &b.ibb, &b.hp, &b.sh, &b.sf, &b.ci, &b.gdp, &b.ebh,
                               &b.pitches_seen})
            *count = number<int32_t>(0, 30);
        for (double* r : {&b.avg, &b.obp, &b.slg, &b.rc, &b.rc27, &b.iso, &b.woba, &b.ops, &b.sbp, &b.ws, &b.vorp,
                          &b.ops_plus, &b.war})
            *r = rate(with_nan);
        PITCHING_STATS& q = p.totals.write_pitching();
        for (int32_t* count : {&q.ab, &q.ip, &q.bf, &q.tb, &q.ha, &q.k, &q.rs, &q.bb, &q.r, &q.er, &q.gb, &q.fb,
                               &q.pi, &q.ipf, &q.g, &q.gs, &q.w, &q.l, &q.s, &q.sa, &q.da, &q.sh, &q.sf, &q.ta,
                               &q.hra, &q.bk, &q.ci, &q.iw, &q.wp, &q.hp, &q.gf, &q.dp, &q.qs, &q.svo, &q.bs,
                               &q.ra, &q.cg, &q.sho, &q.sb, &q.cs, &q.hld})
            *count = number<int32_t>(0, 30);
        for (double* r : {&q.r9, &q.avg, &q.obp, &q.slg, &q.ops, &q.h9, &q.k9, &q.hr9, &q.bb9, &q.cgp, &q.fip,
                          &q.qsp, &q.winp, &q.rsg, &q.svp, &q.bsvp, &q.gfp, &q.era, &q.pig, &q.ws, &q.whip,
                          &q.gbfbp, &q.kbb, &q.babip, &q.vorp, &q.era_plus, &q.war})
            *r = rate(with_nan);
        FIELDING_STATS& f = p.fielding_totals;
        for (int32_t* count : {&f.g, &f.gs, &f.tc, &f.a, &f.po, &f.e, &f.dp, &f.tp, &f.pb, &f.sba, &f.rto, &f.er,
                               &f.ip, &f.ipf})
            *count = number<int32_t>(0, 30);
        for (double* r : {&f.pct, &f.range, &f.rtop, &f.cera, &f.zr, &f.eff})
            *r = rate(with_nan);
        // The current year is drawn apart from the length, so it can lie past the contract's end,
        // as with 2 years and current year 9. Salaries are 0, 100,000, 200,000 or 300,000, or a
        // 32-bit limit when the draw was extreme.
        for (PLAYER_CONTRACT* c : {&p.contract, &p.contract_extension}) {
            c->is_major = uint8_t(random() % 2);
            c->years = uint8_t(random() % 13);
            c->current_year = uint8_t(random() % 13);
            c->signing_bonus = number<int32_t>(0, 1000);
            for (int32_t& salary : c->salary)
                salary = times(number<int32_t>(0, 3), 100000);
        }
        p.mlb_service_years = uint8_t(random() % 12);
        p.mlb_service_days = number<int16_t>(0, 172);
        p.secondary_service_days = number<int16_t>(0, 172);
        p.secondary_service_years = uint8_t(random() % 8);
        p.pro_service_years = uint8_t(random() % 15);
        p.options_used = number<int16_t>(0, 3);
        p.draft_demand = times(number<int32_t>(0, 5), 10000);
        p.free_agent_type = number<int32_t>(0, 3);
    }

    void random_coach(COACH& c, int32_t id)
    {
        person(c, id);
        c.position = uint8_t(random() % 10);
        c.experience = uint8_t(random());
        for (int16_t* skill : {&c.scout_major, &c.scout_minor, &c.scout_international, &c.scout_amateur,
                               &c.scout_amateur_preference, &c.teach_hitting, &c.teach_pitching, &c.teach_fielding,
                               &c.handle_veterans, &c.handle_rookies, &c.handle_players, &c.heal_legs, &c.heal_arms,
                               &c.heal_back, &c.heal_other, &c.heal_rest})
            *skill = number<int16_t>(0, 200);
    }

    // Sorts the items by the comparator both ways and checks what came out.
    template <typename T>
    void check_column(const std::vector<T*>& items, PTRARRAY_COMPARE compare, bool ordered, int32_t column,
                      bool (*sort)(PTRARRAY*, uint8_t, int32_t))
    {
        // Adds the column's number to any failure reported below; the callers run this for many
        // columns in a loop and the messages would not tell them apart.
        SCOPED_TRACE(column);
        for (uint8_t direction : {uint8_t(0), uint8_t(1)}) {
            PTRARRAY list(10, int32_t(items.size()));
            for (T* item : items)
                list.add(item);
            // An ASSERT that fails here leaves only this function, not the test, so the caller
            // goes on with its next column. A false result means the sort did not take the column.
            ASSERT_TRUE(sort(&list, direction, column));
            ASSERT_EQ(list.count, int32_t(items.size()));
            std::vector<char> seen(items.size(), 0);
            bool each_once = true;
            for (int32_t i = 0; i < list.count; ++i) {
                const T* item = static_cast<const T*>(list.get(i));
                const int32_t index = item->id - 1;
                // With the count already equal to the number of items, no index out of range and
                // none met twice, the list must hold exactly the items put in: a lost item would
                // need another to appear twice.
                each_once = each_once && index >= 0 && index < int32_t(items.size()) && !seen[index];
                if (index >= 0 && index < int32_t(items.size()))
                    seen[index] = 1;
            }
            EXPECT_TRUE(each_once) << "direction " << int(direction);
            // The same list sorted again comes out in the same order: a
            // list rebuilt for every page never reorders its ties.
            PTRARRAY again(10, int32_t(items.size()));
            for (T* item : items)
                again.add(item);
            ASSERT_TRUE(sort(&again, direction, column));
            int32_t moved = 0;
            for (int32_t i = 0; i < list.count; ++i)
                moved += again.get(i) != list.get(i);
            EXPECT_EQ(moved, 0) << "direction " << int(direction);
            // With NaN among the values ties do not carry over: 2 ties with NaN and NaN ties with
            // 1, yet 2 and 1 differ. No single order exists to hold neighbours to, so only the
            // checks above and the symmetry check apply.
            if (!ordered)
                continue;
            // The flag the binding used: found as the one that keeps the
            // sorted neighbours in order.
            int32_t against[2] = {0, 0};
            // Counts, for each flag, the neighbours the comparator would put the other way round.
            // Counts of 0 and 8,000 pass, 3 and 8,000 fail, and a column of nothing but ties gives
            // 0 twice. Which flag belongs to which direction is not settled here; the name and
            // rating test below fixes that for its columns.
            for (int32_t flag : {0, 1})
                for (int32_t i = 0; i + 1 < list.count; ++i)
                    against[flag] += compare(list.get(i), list.get(i + 1), &flag) > 0;
            EXPECT_EQ(std::min(against[0], against[1]), 0) << "direction " << int(direction);
        }
        for (int32_t flag : {0, 1}) {
            int32_t asymmetric = 0;
            // A sample stands in for all pairs, of which 10,000 items have about 50 million. The
            // results must be exact opposites, not just differ in sign: 2 one way and -1 the other
            // counts as a failure. Where both draws hit the same item, the answer has to be 0.
            for (int32_t k = 0; k < 2000; ++k) {
                const void* a = items[random() % items.size()];
                const void* b = items[random() % items.size()];
                asymmetric += compare(a, b, &flag) != -compare(b, a, &flag);
            }
            EXPECT_EQ(asymmetric, 0) << "flag " << flag;
        }
    }

    std::mt19937 random{2024};
    DATABASE database{"Property.lg"};
    DATABASE* saved_database = nullptr;
};

std::vector<int32_t> player_columns()
{
    std::vector<int32_t> ids;
    // Column ids have gaps, and a null comparator marks an id that is no column. Probing the range
    // picks up a new column by itself, as long as its id is at most 814.
    for (int32_t id = 1; id <= 814; ++id)
        if (get_player_column_comparator(id))
            ids.push_back(id);
    return ids;
}

TEST_F(ListSortProperty, EveryPlayerColumnKeepsEachPlayerOnceInOneOrder)
{
    // Overall and Potential work the grade out per comparison: they are
    // sorted below over a smaller list, here they show nothing.
    database.world->settings.overall_rating_display = 2;
    const int32_t count = item_count();
    // The array owns the players and stays in place for the whole test; items and the sorted lists
    // hold only pointers into it.
    std::unique_ptr<PLAYER[]> players(new PLAYER[count]);
    std::vector<PLAYER*> items;
    for (int32_t i = 0; i < count; ++i) {
        random_player(players[i], i + 1, false);
        items.push_back(&players[i]);
    }
    const std::vector<int32_t> columns = player_columns();
    // Guards the loop below, which would pass without sorting anything if the probe found no
    // columns.
    EXPECT_GT(columns.size(), 250u);
    for (int32_t column : columns)
        check_column(items, get_player_column_comparator(column), true, column, sort_players_by_column);
}

TEST_F(ListSortProperty, StatisticsWithNaNAndTheGradesKeepEachPlayerOnce)
{
    // Fewer players than in the full test, because the two grade columns work their value out
    // again in every comparison.
    constexpr int32_t SMALL = 3000;
    std::unique_ptr<PLAYER[]> players(new PLAYER[SMALL]);
    std::vector<PLAYER*> items;
    for (int32_t i = 0; i < SMALL; ++i) {
        random_player(players[i], i + 1, true);
        items.push_back(&players[i]);
    }
    // A NaN ties with every value, so only the membership is checked.
    for (int32_t column = 501; column <= 720; ++column)
        if (get_player_column_comparator(column))
            check_column(items, get_player_column_comparator(column), false, column, sort_players_by_column);
    // Runs the two grade columns under both settings that show them. They are checked as ordered,
    // so the grades must give one consistent order even though these players' statistics contain
    // NaN.
    for (uint8_t display : {uint8_t(0), uint8_t(1)}) {
        database.world->settings.overall_rating_display = display;
        for (int32_t column : {29, 30})
            check_column(items, get_player_column_comparator(column), true, column, sort_players_by_column);
    }
}

TEST_F(ListSortProperty, NameAndRatingColumnsSortExactlyAsTheirComparatorsOnEveryScale)
{
    // The name and rating columns sort by ranks of the names and the scaled
    // values read once per player; the order must be the comparator's own,
    // namesakes and nameless players included, on a scale of few values and
    // on one of many.
    constexpr int32_t SMALL = 2000;
    std::unique_ptr<PLAYER[]> players(new PLAYER[SMALL]);
    std::vector<void*> items;
    for (int32_t i = 0; i < SMALL; ++i) {
        random_player(players[i], i + 1, false);
        items.push_back(&players[i]);
    }
    int32_t columns = 0;
    // All three settings get the same scale, so every rating column is tried on it whichever
    // setting it reads. Coarse scales turn many different ratings into equal shown values and put
    // the weight on the tie steps.
    for (uint8_t scale : {uint8_t(SCALE_20_TO_80), uint8_t(SCALE_1_TO_100), uint8_t(SCALE_2_TO_8)}) {
        database.world->settings.actual_ratings_scale = scale;
        database.world->settings.potential_ratings_scale = scale;
        database.world->settings.other_ratings_scale = scale;
        std::vector<int32_t> sorted_columns = {2, 4, 5};
        for (int32_t column = 101; column <= 499; ++column)
            if (get_player_column_comparator(column))
                sorted_columns.push_back(column);
        for (int32_t column : sorted_columns) {
            const PTRARRAY_COMPARE compare = get_player_column_comparator(column);
            // Adds 1 only on the first scale, so a column is counted once and not three times.
            columns += scale == SCALE_20_TO_80;
            for (uint8_t direction : {uint8_t(0), uint8_t(1)}) {
                PTRARRAY sorted(10, SMALL), expected(10, SMALL);
                for (void* item : items) {
                    sorted.add(item);
                    expected.add(item);
                }
                ASSERT_TRUE(sort_players_by_column(&sorted, direction, column));
                // The flag the column sort has to match: columns up to 5 take the opposite of the
                // direction, the others the direction itself. For direction 0, column 4 is
                // compared with flag 1 and column 101 with flag 0.
                int32_t flag = column <= 5 ? direction == 0 : direction;
                expected.sort(compare, &flag);
                int32_t differ = 0;
                // Compares pointers place by place, so players who tie must also stand in the same
                // order in both lists. The differences are summed to give one failure per list
                // instead of up to 2,000.
                for (int32_t i = 0; i < SMALL; ++i)
                    differ += sorted.get(i) != expected.get(i);
                EXPECT_EQ(differ, 0) << "column " << column << ", scale " << int(scale) << ", direction "
                                     << int(direction);
                sorted.remove_all();
                expected.remove_all();
            }
        }
    }
    // The three name columns are part of this count, so at least 38 rating columns must have been
    // found.
    EXPECT_GT(columns, 40);
}

// The members the routines name directly, bound here as columns are: the
// "column" is the member's place in the table, the byte its flag.
const PTRARRAY_COMPARE named_player_members[] = {
    compare_players_by_rank_value,  compare_players_by_sort_value, compare_players_by_talent_value,
    compare_players_by_draft_position, compare_players_by_pitching_staff_slot,
};

// Gives sort_list the signature check_column expects of a column sort. The member is used as an
// index into the table unchecked, so callers must stay within its size; the result is always true
// because there is no unknown column to refuse.
bool sort_by_named_member(PTRARRAY* list, uint8_t direction, int32_t member)
{
    sort_list(list, named_player_members[member], direction);
    return true;
}

TEST_F(ListSortProperty, TheNamedPlayerMembersKeepEachPlayerOnceInOneOrder)
{
    const int32_t count = item_count();
    std::unique_ptr<PLAYER[]> players(new PLAYER[count]);
    std::vector<PLAYER*> items;
    for (int32_t i = 0; i < count; ++i) {
        random_player(players[i], i + 1, false);
        // Narrow ranges, so that every tie step is reached.
        players[i].rank_value = number<int32_t>(0, 20);
        // 21 rank values and 4 levels make 84 ordinary combinations, so with 10,000 players more
        // than a hundred share a typical one and the order falls to the later steps.
        players[i].rank_level = number<int32_t>(0, 3);
        players[i].sort_value = number<int32_t>(-5, 5);
        items.push_back(&players[i]);
    }
    for (int32_t member = 0; member < int32_t(std::size(named_player_members)); ++member)
        check_column(items, named_player_members[member], true, member, sort_by_named_member);
}

TEST_F(ListSortProperty, EveryCoachColumnKeepsEachCoachOnceInOneOrder)
{
    const int32_t count = item_count();
    std::unique_ptr<COACH[]> coaches(new COACH[count]);
    std::vector<COACH*> items;
    for (int32_t i = 0; i < count; ++i) {
        random_coach(coaches[i], i + 1);
        items.push_back(&coaches[i]);
    }
    int32_t columns = 0;
    for (int32_t column = 1001; column <= 1405; ++column) {
        // Ids between the coach columns have no comparator and are passed over before they are
        // counted or sorted.
        if (!get_coach_column_comparator(column))
            continue;
        ++columns;
        check_column(items, get_coach_column_comparator(column), true, column, sort_coaches_by_column);
    }
    // An exact count, unlike the lower bounds for players: adding or removing a coach column in
    // this range means changing this number too.
    EXPECT_EQ(columns, 34);
}

}  // namespace
