/*
 * Checks how the database fills, reuses and searches its lists, on a new database and a new
 * temporary folder for each test. The list tests build records with chosen slots free, add one
 * more through the database and compare the id it received, since an id is the slot's position
 * counted from 1. Other tests follow what an add or a removal must clean up elsewhere: history
 * files, active players, scouting reports and best offers. Some DATABASE calls are static and take
 * no database, so the fixture also sets the global current_database before a test uses them.
 */
#include "model/database/database_records.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// Owns one database and its temporary folder. A test may call TearDown and SetUp itself to start
// again with empty lists, as the table tests do for each row.
class DatabaseRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset DUVA_HOME and an empty one are treated alike: the folder is then made below
        // /tmp.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/dbrecords_XXXXXX";
        // mkdtemp replaces the six X characters in the buffer it is given, so it needs a writable,
        // null-terminated copy of the pattern. The unique name it leaves there becomes root.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        FOLDER* text_folder = new FOLDER();
        ASSERT_TRUE(text_folder->set_path_if_exists(root.c_str()));
        // The database looks for the installed tables under these.
        add_path_macro("$MYCUSTDATA", text_folder);
        add_path_macro("$MYAPPDATA", text_folder);
        database = new DATABASE("Records.lg");
        // The same folder serves the two macros and the player texts, so a history file that a
        // test puts in root is the one the database finds.
        database->player_text_folder = text_folder;
        current_database = database;
    }

    void TearDown() override
    {
        // The folder is freed here and its pointer cleared before the database goes, so the
        // destructor sees null and no pointer to a freed object.
        delete database->player_text_folder;
        database->player_text_folder = nullptr;
        delete database;
        current_database = nullptr;
        // One test points creation_database at this database; without the reset a later test would
        // start with a dangling pointer.
        creation_database = nullptr;
        fs::remove_all(root);
    }

    // n players, those listed deleted.
    void fill_players(int n, std::vector<int> deleted)
    {
        // The loop fills the list directly, not through add_player, so the ids are set by hand and
        // no slot rule takes part. Player i lands at index i - 1, deleted or not, while
        // active_players receives the live ones alone: n = 8 with 3 and 7 deleted gives 8 players
        // and 6 active.
        for (int i = 1; i <= n; i++) {
            PLAYER* player = new PLAYER();
            player->id = i;
            player->deleted = std::find(deleted.begin(), deleted.end(), i) != deleted.end();
            database->players.add(player);
            if (!player->deleted)
                database->active_players.add(player);
        }
    }

    // Turns an id counted from 1 into an index counted from 0. There is no range check, so the id
    // must lie between 1 and players.count.
    PLAYER* player(int id) const { return static_cast<PLAYER*>(database->players.data[id - 1]); }

    // Appends to the list directly and numbers the team from the count after the append, so the
    // first team gets id 1. A parent of 0 leaves the team without a parent organisation.
    TEAM* add_team(int32_t parent = 0)
    {
        TEAM* team = new TEAM();
        database->teams.add(team);
        team->team_id = database->teams.count;
        team->parent_team_id = parent;
        return team;
    }

    // Whether the file exists is what matters to the tests; they do not read its text back.
    void touch(const std::string& name) const { std::ofstream(root + "/" + name) << "history\n"; }
    bool exists(const std::string& name) const { return fs::exists(root + "/" + name); }

    DATABASE* database = nullptr;
    std::string root;
};

// Which slot each list's add reuses when slots 3 and 7 of 8 are free.
TEST_F(DatabaseRecords, SlotReuseFollowsEachListsRule)
{
    // Each row holds a function that fills one list of an empty database with eight records, adds
    // a ninth and returns its id. The lambdas capture nothing, which is what lets them convert to
    // a plain function pointer.
    struct ROW {
        const char* list;
        int32_t expected_id;
        int32_t (*add)(DATABASE* database, std::vector<int> free_slots);
    } rows[] = {
        {"players: last deleted first", 7,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 PLAYER* p = new PLAYER();
                 p->deleted = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 p->id = i;
                 db->players.add(p);
             }
             PLAYER* p = new PLAYER();
             // With slots 3 and 7 deleted the player must receive 7. The lists below that take
             // their first free slot give 3 for the same input, so the two search directions
             // cannot be confused.
             db->add_player(p);
             return p->id;
         }},
        {"coaches: first deleted", 3,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 COACH* c = new COACH();
                 c->deleted = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 db->coaches.add(c);
             }
             COACH* c = new COACH();
             db->set_coach(c);
             return c->id;
         }},
        {"human managers: first deleted", 3,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 HUMAN_MANAGER* m = new HUMAN_MANAGER();
                 m->deleted = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 db->human_managers.add(m);
             }
             HUMAN_MANAGER* m = new HUMAN_MANAGER();
             db->add_human_manager(m);
             return m->id;
         }},
        {"parks: first deleted", 3,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 PARK* p = new PARK();
                 p->deleted = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 db->parks.add(p);
             }
             PARK* p = new PARK();
             db->set_park(p);
             return p->park_id;
         }},
        {"weather: first deleted", 3,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 WEATHER* w = new WEATHER();
                 w->deleted = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 db->weather.add(w);
             }
             WEATHER* w = new WEATHER();
             db->add_weather(w);
             return w->weather_id;
         }},
        {"offers: first withdrawn", 3,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 CONTRACT_OFFER* o = new CONTRACT_OFFER();
                 o->withdrawn = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 db->contract_offers.add(o);
             }
             CONTRACT_OFFER* o = new CONTRACT_OFFER();
             // This call is static and receives no database, so db must also be the current one;
             // the SetUp before each row sees to that.
             DATABASE::add_contract_offer(o);
             return o->offer_id;
         }},
        {"trades: first closed that no human must answer", 7,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 TRADE* t = new TRADE();
                 t->closed = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 // Slots 3 and 7 are both closed, but the mark on trade 3 makes the search pass
                 // over it. The first slot it may reuse is therefore 7, where a rule looking at
                 // closed alone would give 3.
                 t->ai_offer = i == 3;  // closed but awaiting an answer: kept
                 db->trades.add(t);
             }
             TRADE* t = new TRADE();
             db->add_trade(t);
             return t->trade_id;
         }},
        {"teams: always appended", 9,
         [](DATABASE* db, std::vector<int> free_slots) {
             for (int i = 1; i <= 8; i++) {
                 TEAM* t = new TEAM();
                 t->deleted = std::count(free_slots.begin(), free_slots.end(), i) > 0;
                 // The eight teams pass through add_team themselves, some already marked deleted.
                 // If it reused slots, team 4 would take the place of deleted team 3 and the final
                 // id would not be 9.
                 db->add_team(t);
             }
             TEAM* t = new TEAM();
             db->add_team(t);
             return t->team_id;
         }},
    };
    for (const ROW& row : rows) {
        // Each row needs empty lists, because records left by an earlier row would shift the ids.
        // The framework's own TearDown later frees the database of the last row, which is why the
        // check after the loop can still count its teams: eight and the new one.
        TearDown();
        SetUp();
        EXPECT_EQ(row.add(database, {3, 7}), row.expected_id) << row.list;
    }
    // The reused slot holds the new record; the list did not grow.
    EXPECT_EQ(database->teams.count, 9);
}

// Within a run of additions each player takes the slot he takes without the
// run: the last free slot (a removed player's or an empty one), the end of
// the list when none is left; and a run of another database changes nothing.
TEST_F(DatabaseRecords, APlayerAddingRunTakesTheSlotsOfSingleAdds)
{
    // Builds both kinds of free slot: 2 and 6 hold deleted players and 3 holds a null pointer. The
    // other five hold live players.
    auto fill = [](DATABASE* db) {
        for (int32_t i = 1; i <= 8; ++i) {
            PLAYER* p = nullptr;
            if (i != 3) {
                p = new PLAYER();
                p->id = i;
                p->deleted = i == 2 || i == 6;
            }
            db->players.add(p);
        }
    };
    // Returns the ids in the order they were given, so a comparison checks the sequence of slots
    // and not just the set.
    auto add_five = [](DATABASE* db) {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < 5; ++i) {
            PLAYER* p = new PLAYER();
            db->add_player(p);
            ids.push_back(p->id);
        }
        return ids;
    };
    // The free slots go from the highest down: 6, then the empty 3, then 2. With none left the
    // list of 8 grows, giving 9 and 10.
    const std::vector<int32_t> expected = {6, 3, 2, 9, 10};
    fill(database);
    EXPECT_EQ(add_five(database), expected) << "without a run";

    DATABASE other("Other.lg");
    fill(&other);
    {
        // The outer run belongs to the second database, and the inner one names the fixture's
        // database while the outer still lives. The additions to the second database must come out
        // as they did without a run. The inner block ends both runs before that database is
        // destroyed.
        const PLAYER_ADDING_RUN run(&other);
        const PLAYER_ADDING_RUN nested(database);
        EXPECT_EQ(add_five(&other), expected) << "in a run";
        // The five additions left ten slots, all taken, so a sixth player in the same run must be
        // appended as 11.
        PLAYER* p = new PLAYER();
        other.add_player(p);
        EXPECT_EQ(p->id, 11);
    }
}

TEST_F(DatabaseRecords, AddingAPlayerIntoADeletedSlotOfTheGameDropsTheOldHistory)
{
    // Slots 3 and 7 are free and six players are active. The first addition takes 7 and the second
    // 3, so active_players ends at 8 while the list itself stays at 8.
    fill_players(8, {3, 7});
    touch("player_7_history.txt");
    PLAYER* added = new PLAYER();
    database->add_player(added);
    EXPECT_EQ(added->id, 7);
    EXPECT_EQ(player(7), added);
    EXPECT_EQ(database->players.count, 8);
    // History files are named by player id. If the file outlived its player, the newcomer in slot
    // 7 would inherit a stranger's history.
    EXPECT_FALSE(exists("player_7_history.txt"));

    // The database being created keeps files it does not own.
    creation_database = database;
    touch("player_3_history.txt");
    PLAYER* second = new PLAYER();
    database->add_player(second);
    EXPECT_EQ(second->id, 3);
    EXPECT_TRUE(exists("player_3_history.txt"));
    EXPECT_EQ(database->active_players.count, 8);
}

TEST_F(DatabaseRecords, DeletingAPlayerKeepsHisSlotAndDropsHisReports)
{
    // A player's id is his position, so removing him from the list would renumber everyone after
    // him. The test expects a deletion mark instead: three slots remain, two players are active,
    // and get_player still returns the deleted record.
    fill_players(3, {});
    TEAM* team = add_team();
    SCOUTING_REPORT* on_him = new SCOUTING_REPORT();
    on_him->player_id = 2;
    team->scouting_reports.add(on_him);
    SCOUTING_REPORT* on_other = new SCOUTING_REPORT();
    on_other->player_id = 3;
    team->scouting_reports.add(on_other);
    touch("player_2_history.txt");

    DATABASE::delete_player(player(2));
    EXPECT_EQ(database->players.count, 3);
    EXPECT_EQ(player(2)->id, 2);
    EXPECT_TRUE(player(2)->deleted);
    EXPECT_EQ(database->active_players.count, 2);
    for (int32_t i = 0; i < database->active_players.count; i++)
        EXPECT_NE(database->active_players.data[i], player(2));
    // The report list does shrink, unlike the player list: the report on player 2 goes and the one
    // on player 3 moves to the front.
    ASSERT_EQ(team->scouting_reports.count, 1);
    EXPECT_EQ(team->scouting_reports.data[0], on_other);
    EXPECT_FALSE(exists("player_2_history.txt"));
    EXPECT_EQ(database->get_player(2), player(2));
}

TEST_F(DatabaseRecords, ReportsGoToTheScoutsOrganisationOrToASet)
{
    // The parent gets id 1 and the affiliate id 2. The scout works for the affiliate, yet his
    // report must land in the parent's list, where find_scouting_report then looks it up by scout
    // and player.
    TEAM* parent = add_team();
    TEAM* affiliate = add_team(parent->team_id);
    COACH* scout = new COACH();
    scout->team_id = affiliate->team_id;
    database->set_coach(scout);

    SCOUTING_REPORT* by_coach = new SCOUTING_REPORT();
    by_coach->player_id = 11;
    by_coach->scout_id = scout->id;
    database->add_scouting_report(by_coach);
    ASSERT_EQ(parent->scouting_reports.count, 1);
    EXPECT_EQ(affiliate->scouting_reports.count, 0);
    EXPECT_EQ(database->find_scouting_report(scout->id, 11), by_coach);

    // A discarded report's slot is taken by the next one.
    by_coach->discarded = 1;
    EXPECT_EQ(database->find_scouting_report(scout->id, 11), nullptr);
    SCOUTING_REPORT* newer = new SCOUTING_REPORT();
    newer->player_id = 12;
    newer->scout_id = scout->id;
    // The count stays at 1 because the new report replaces the discarded one at index 0. Without
    // this reuse, discarded reports would pile up in the list.
    database->add_scouting_report(newer);
    ASSERT_EQ(parent->scouting_reports.count, 1);
    EXPECT_EQ(parent->scouting_reports.data[0], newer);

    // The agency's reports go to its set; a free set is reused for it.
    SCOUTING_SET* unused = new SCOUTING_SET();
    // The set carries the id of another scout, 40, to show that taking it over rewrites the owner
    // as well as clearing the free mark. The count of 1 afterwards proves that no second set was
    // made.
    unused->is_free = 1;
    unused->scout_id = 40;
    database->scouting_sets.add(unused);
    SCOUTING_REPORT* agency = new SCOUTING_REPORT();
    agency->player_id = 11;
    agency->scout_id = SCOUT_ID_AGENCY;
    database->add_scouting_report(agency);
    ASSERT_EQ(database->scouting_sets.count, 1);
    EXPECT_EQ(unused->is_free, 0);
    EXPECT_EQ(unused->scout_id, SCOUT_ID_AGENCY);
    EXPECT_EQ(database->find_scouting_report(SCOUT_ID_AGENCY, 11), agency);
    EXPECT_EQ(database->find_scouting_report(77, 11), nullptr);  // no coach, not the agency

    // Both kinds of store are covered by one call: the agency's report on player 11 leaves its
    // set, while the organisation's list keeps its report on player 12.
    database->delete_player_scouting_reports(11);
    EXPECT_EQ(unused->reports.count, 0);
    EXPECT_EQ(parent->scouting_reports.count, 1);  // the report on player 12
}

TEST_F(DatabaseRecords, TradeBookkeeping)
{
    // A team id of 0 stands for no partner: the call returns null and must not leave an empty
    // trade behind in the list.
    EXPECT_EQ(DATABASE::get_or_create_trade(4, 0), nullptr);
    EXPECT_EQ(database->trades.count, 0);

    TRADE* draft = DATABASE::get_or_create_trade(4, 5);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->trade_id, 1);
    EXPECT_EQ(DATABASE::get_or_create_trade(4, 5), draft);
    // The order of the teams is part of the key, so 5 with 4 is a different trade from 4 with 5.
    // This call also creates that second trade.
    EXPECT_NE(DATABASE::get_or_create_trade(5, 4), draft);

    // The first index is the side of the trade and the second the place on it. The trade was made
    // for teams 4 and 5 in that order; the queries below match player 21 on side 0 with team 5 and
    // player 22 on side 1 with team 4.
    draft->player_id[0][0] = 21;
    draft->player_id[1][2] = 22;
    EXPECT_TRUE(DATABASE::player_not_in_open_trade(21));  // not proposed yet
    draft->proposed = 1;
    EXPECT_FALSE(DATABASE::player_not_in_open_trade(21));
    EXPECT_FALSE(DATABASE::player_not_in_open_trade(22));
    EXPECT_TRUE(DATABASE::player_offered_in_trade(21, 5));
    EXPECT_FALSE(DATABASE::player_offered_in_trade(21, 4));
    // An answer ends the trade's hold on its players: 21 is available again although proposed is
    // still set.
    draft->answered = 1;  // refused
    EXPECT_TRUE(DATABASE::player_not_in_open_trade(21));

    draft->ai_offer = 1;
    EXPECT_TRUE(DATABASE::player_requested_from_team(22, 4));
    EXPECT_FALSE(DATABASE::player_requested_from_team(21, 4));
    DATABASE::clear_trade_answer_flags();
    EXPECT_FALSE(DATABASE::player_requested_from_team(22, 4));

    TRADE* other = new TRADE();
    // Player 22 sits at place 9 here and at place 2 in the draft, so the comparison must cover
    // every place on a side and not just equal positions.
    other->player_id[1][9] = 22;
    database->add_trade(other);
    TRADE* unrelated = new TRADE();
    unrelated->player_id[0][0] = 99;
    database->add_trade(unrelated);
    // Closes the other trades that share a player with the draft: the one with 22 goes, the one
    // with 99 stays, and the draft itself stays open.
    DATABASE::close_trades_sharing_players(draft);
    EXPECT_TRUE(other->closed);
    EXPECT_FALSE(unrelated->closed);
    EXPECT_FALSE(draft->closed);
}

TEST_F(DatabaseRecords, FindersSkipDeletedPlayers)
{
    fill_players(4, {});
    player(1)->historical_id.set("ruthba01");
    player(2)->historical_id.set("ruthba01");
    // Both players have the same historical id. Deleting the first shows that the search goes on
    // past a deleted match instead of returning it or giving up.
    player(1)->deleted = 1;
    EXPECT_EQ(database->find_player_by_hist_id("ruthba01"), player(2));
    EXPECT_EQ(database->find_player_by_hist_id("nobody"), nullptr);
    // A record without an id names nobody, not the first player without one
    // (a replayed transaction would move him).
    EXPECT_EQ(database->find_player_by_hist_id(""), nullptr);
    EXPECT_EQ(database->find_player_by_hist_id(nullptr), nullptr);

    PERSON_NAME first;
    first.text.set("Babe");
    PERSON_NAME last;
    last.text.set("Ruth");
    for (int id : {2, 3, 4}) {
        player(id)->first_name = &first;
        player(id)->last_name = &last;
    }
    // Players 2, 3 and 4 share the name. With 4 deleted the last live match is 3; a search that
    // ignored deletion would return 4, and one that stopped at the first match 2.
    player(4)->deleted = 1;
    EXPECT_EQ(database->find_player_by_full_name("Babe Ruth"), player(3));  // the last live one
    // The two names live on this test's stack while the players outlast it until TearDown, so the
    // pointers are cleared before the names are destroyed.
    for (int id : {2, 3, 4})
        player(id)->first_name = player(id)->last_name = nullptr;

    PARK* park = new PARK();
    park->name.set("Spring Ballpark");
    park->deleted = 1;
    database->set_park(park);
    // Returns a park id, with 0 meaning none. The park is in slot 1 throughout; clearing its
    // deletion mark is what changes the answer from 0 to 1.
    EXPECT_EQ(DATABASE::find_spring_ballpark(), 0);
    park->deleted = 0;
    EXPECT_EQ(DATABASE::find_spring_ballpark(), 1);
}

TEST_F(DatabaseRecords, ACloneIsAFreeAgentWithItsOwnIdAndAnAgencyReport)
{
    fill_players(2, {});
    PLAYER* source = player(2);
    // The team and league must not carry over to the clone, whereas height and historical id must.
    // The source's team is checked again at the end, since cloning may not release the original.
    source->team_id = 4;
    source->league_id = 1;
    source->height = 190;
    source->historical_id.set("cobbty01");
    PLAYER* clone = DATABASE::clone_player(source);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->id, 3);
    EXPECT_EQ(player(3), clone);
    EXPECT_EQ(clone->height, 190);
    EXPECT_STREQ(clone->historical_id.c_str(), "cobbty01");
    EXPECT_EQ(clone->team_id, 0);
    EXPECT_EQ(clone->league_id, 0);
    EXPECT_TRUE(clone->free_agent);
    EXPECT_EQ(source->team_id, 4);
    SCOUTING_REPORT* report = database->find_scouting_report(SCOUT_ID_AGENCY, 3);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->scout_id, SCOUT_ID_AGENCY);
}

// An offer put in a withdrawn offer's slot is another player's: the player
// whose best offer the withdrawn one was must not find it as his best.
TEST_F(DatabaseRecords, AnOfferTakingAWithdrawnBestOffersSlotIsNoLongerThatPlayersBest)
{
    struct CASE {
        const char* name;
        bool withdrawn;       // the first offer is withdrawn, so its slot is free
        int32_t holder;       // whose offer the first was (4: nobody's record)
        bool his_best;        // player 1's best offer is the first one (else the second)
        int32_t best_after;   // player 1's best offer id after the add
    };
    // The rows separate the conditions for a reset to 0: the slot is reused, the withdrawn offer
    // named this player, and it was his best. Only the first row meets all three. In the last row
    // the holder is 4 while the database has 3 players, so the lookup of the holder must cope with
    // finding nobody.
    const CASE cases[] = {
        {"his withdrawn best, slot taken", true, 1, true, 0},
        {"another withdrawn offer's slot taken", true, 2, true, 1},
        {"his best is another offer", true, 1, false, 2},
        {"no free slot: appended", false, 1, true, 1},
        {"the withdrawn offer names nobody", true, 4, true, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        fill_players(3, {});
        CONTRACT_OFFER* first = new CONTRACT_OFFER();
        first->player_id = c.holder;
        first->contract_team_id = 5;
        DATABASE::add_contract_offer(first);
        CONTRACT_OFFER* second = new CONTRACT_OFFER();
        second->player_id = 1;
        second->contract_team_id = 6;
        DATABASE::add_contract_offer(second);
        ASSERT_EQ(first->offer_id, 1);
        ASSERT_EQ(second->offer_id, 2);
        // Marked after both offers are in. Done earlier, the second offer would have taken slot 1
        // and the two would not have ids 1 and 2.
        first->withdrawn = c.withdrawn ? 1 : 0;
        player(1)->best_contract_offer_id = c.his_best ? 1 : 2;
        player(2)->best_contract_offer_id = 0;

        CONTRACT_OFFER* next = new CONTRACT_OFFER();
        next->player_id = 3;
        next->contract_team_id = 7;
        DATABASE::add_contract_offer(next);
        // The third offer reuses slot 1 if the first was withdrawn and is otherwise appended as 3.
        EXPECT_EQ(next->offer_id, c.withdrawn ? 1 : 3);
        EXPECT_EQ(player(1)->best_contract_offer_id, c.best_after);
        EXPECT_EQ(player(2)->best_contract_offer_id, 0);
        EXPECT_EQ(player(3)->best_contract_offer_id, 0);
        EXPECT_EQ(DATABASE::get_contract_offer(next->offer_id), next);
        EXPECT_EQ(next->player_id, 3);
    }
}

TEST_F(DatabaseRecords, ContractOfferLookups)
{
    CONTRACT_OFFER* offer = new CONTRACT_OFFER();
    // The first offer gets id 1. An id of 0 and one past the end both give null rather than a read
    // outside the list.
    DATABASE::add_contract_offer(offer);
    EXPECT_EQ(DATABASE::get_contract_offer(1), offer);
    EXPECT_EQ(DATABASE::get_contract_offer(0), nullptr);
    EXPECT_EQ(DATABASE::get_contract_offer(2), nullptr);
}

}  // namespace
