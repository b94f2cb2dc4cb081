// Letting players go: what a release costs, its texts and records, the Rule
// 5 pick's way home, free agency, designation for assignment and waivers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/player/person_name.h"
#include "model/player/player_sub_records.h"
#include "model/team/team_test_world.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/level_moves.h"
#include "model/transactions/release_and_waivers.h"
#include "platform/txt_file_cache.h"

namespace {

// Runs the moves by which a club parts with a player, namely release, free agency, designation and
// waivers, in a small world built in memory. A test puts a player on a club's lists with
// signed_player, calls one move and compares the roster slots, his fields, the clubs' texts and
// the league's transaction records. History lines go through a global text cache, so the fixture
// points that global at its own cache for the length of a test and reads the lines back from
// there. Many checks compare whole texts, so wording, spacing and line ends count.
class Release : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the league and the database used below are its
        // work.
        TeamTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        top = add_team();
        top->name.set("Springfield");
        top->nickname.set("Owls");
    }

    void TearDown() override
    {
        // The field holds the index of the last item, as the loop in history_of shows, so -1
        // leaves the cache empty. The global goes back to the saved pointer before the base
        // fixture takes the world down, since this cache dies with the test object.
        cache.used = -1;
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // An affiliate of the top team in a league of its own.
    TEAM* add_affiliate(const char* name)
    {
        add_league(2);
        TEAM* affiliate = add_team(2);
        affiliate->name.set(name);
        // The tie is kept in both directions, upward by parent_team_id and downward by the
        // affiliates slot. Slot 0 is written each time, so a second call in one test replaces the
        // affiliate that the top team knows.
        affiliate->parent_team_id = top->team_id;
        top->affiliates[0] = affiliate->team_id;
        return affiliate;
    }

    // A player on the team's roster list (and active roster when asked), the
    // team's by his own fields too.
    PLAYER* signed_player(TEAM* team, int32_t position = 6, bool active = true)
    {
        PLAYER* player = add_player(position);
        put(team, ROSTER_ALL, player->id);
        if (active) {
            put(team, ROSTER_ACTIVE, player->id);
            player->is_active = 1;
        }
        // The third argument is the organisation: the parent's id for an affiliate, the team's own
        // id for a club without a parent. Roster slots and these fields have to agree, since the
        // moves work on both.
        player->set_team(team->team_id, team->league_id,
                         team->parent_team_id != 0 ? team->parent_team_id : team->team_id);
        return player;
    }

    // Gives a major-league contract of one season, standing at year index 0. Tests that need more
    // seasons call this first, then raise years and fill salary[1] onward. Options and the
    // extension are not touched.
    static void one_year(PLAYER* player, int32_t salary)
    {
        player->contract.is_major = 1;
        player->contract.years = 1;
        player->contract.current_year = 0;
        player->contract.salary[0] = salary;
    }

    // Compares raw slots. An empty slot holds 0, so the answer means something only for a player
    // with a real id.
    static bool holds(const TEAM* team, int roster, int32_t id)
    {
        for (int32_t slot : team->rosters[roster])
            if (slot == id)
                return true;
        return false;
    }

    // Goes through every roster list, so a player left behind on a single one, such as the 40-man
    // list, is still found.
    static bool on_any_list(const TEAM* team, int32_t id)
    {
        for (int roster = 0; roster < TEAM_ROSTER_LISTS; ++roster)
            if (holds(team, roster, id))
                return true;
        return false;
    }

    // A null c_str() reads as empty text, because a std::string must not be built from a null
    // pointer.
    static std::string text(const KELM_STRING& s) { return s.c_str() ? s.c_str() : ""; }
    static bool contains(const KELM_STRING& s, const std::string& part)
    {
        return text(s).find(part) != std::string::npos;
    }

    // Collects the history lines cached for this player. The loop runs up to and including used,
    // so -1 gives no lines, and freed items are skipped. The copy goes by item.length and does not
    // depend on a terminator in the buffer.
    std::vector<std::string> history_of(const PLAYER* player) const
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i <= cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == TXT_PLAYER_HISTORY && item.owner == player->id)
                lines.emplace_back(item.buffer, size_t(item.length));
        }
        return lines;
    }

    bool history_has(const PLAYER* player, const std::string& part) const
    {
        for (const std::string& line : history_of(player))
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    TEAM* top = nullptr;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

// ---- What a release costs ----------------------------------------------------

struct COST_CASE {
    const char* why;
    // Runs after the loop below has reset the league and made a new team and player, so a case
    // states only what differs from a regular season of 162 games with none played.
    std::function<void(LEAGUE*, TEAM*, PLAYER*, WORLD*)> setup;
    int64_t expected;
};

TEST_F(Release, TheCostIsWhatTheContractStillOwes)
{
    // Expected values are whole amounts. In the first case 162 - 120 = 42 games are left, and
    // 1,000,000 * 42 / 162 = 259,259.26 is booked as 259,259.
    const std::vector<COST_CASE> cases = {
        {"this year's salary pro-rated: 42 of 162 games left of 1,000,000",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) { t->standing.g = 120; one_year(p, 1000000); }, 259259},
        {"a minor-league contract costs nothing",
         [](LEAGUE*, TEAM*, PLAYER* p, WORLD*) { one_year(p, 1000000); p->contract.is_major = 0; }, 0},
        {"later years count in full, a last-year team option by its buy-out",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) {
             // With all 162 games played this year adds nothing, so the sum shows the later years
             // alone: 2,000,000 plus the 500,000 buy-out in place of the 3,000,000 salary.
             t->standing.g = 162;
             one_year(p, 1000000);
             p->contract.years = 3;
             p->contract.salary[1] = 2000000;
             p->contract.salary[2] = 3000000;
             // The option slots count from the end of the contract: slot 1 belongs to the last
             // year, here salary[2], and slot 0 to the year before it.
             p->contract.option_type[1] = CONTRACT_OPTION_TEAM;
             p->contract.option_buyout[1] = 500000;
         },
         2500000},
        {"a second-to-last-year team option by its buy-out",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) {
             t->standing.g = 162;
             one_year(p, 1000000);
             p->contract.years = 3;
             p->contract.salary[1] = 2000000;
             p->contract.salary[2] = 3000000;
             // Slot 0 replaces salary[1], so the sum is the 100,000 buy-out plus the last year's
             // 3,000,000.
             p->contract.option_type[0] = CONTRACT_OPTION_TEAM;
             p->contract.option_buyout[0] = 100000;
         },
         3100000},
        {"player and vesting options count their salary",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) {
             t->standing.g = 162;
             one_year(p, 1000000);
             p->contract.years = 3;
             p->contract.salary[1] = 2000000;
             p->contract.salary[2] = 3000000;
             // Unlike a team option, these two kinds leave the salaries in the sum: 2,000,000 +
             // 3,000,000.
             p->contract.option_type[0] = CONTRACT_OPTION_VESTING;
             p->contract.option_type[1] = CONTRACT_OPTION_PLAYER;
         },
         5000000},
        {"last contract year, offseason before the filing: nothing",
         [](LEAGUE* l, TEAM* t, PLAYER* p, WORLD* w) {
             l->league_state = LEAGUE_STATE_OFFSEASON;
             t->standing.g = 162;
             one_year(p, 1000000);
             p->contract.season_year = l->season_year;
             CALENDAR_DATE later = w->current_date;
             later.add_days(10);
             // Dated ten days ahead, so the filing is still to come. The running year is over, and
             // with no later one in the contract nothing is left to pay.
             w->add_event(later, LEAGUE_EVENT_FREE_AGENCY_FILING, l->league_id, "");
         },
         0},
        {"offseason before the filing with another year left: that year",
         [](LEAGUE* l, TEAM* t, PLAYER* p, WORLD* w) {
             l->league_state = LEAGUE_STATE_OFFSEASON;
             t->standing.g = 162;
             one_year(p, 1000000);
             // The second year is the only difference from the case before. It is still owed in
             // full, while the finished first year again adds nothing.
             p->contract.years = 2;
             p->contract.salary[1] = 2000000;
             p->contract.season_year = l->season_year;
             CALENDAR_DATE later = w->current_date;
             later.add_days(10);
             w->add_event(later, LEAGUE_EVENT_FREE_AGENCY_FILING, l->league_id, "");
         },
         2000000},
        {"offseason after the filing: the coming season once more in full",
         [](LEAGUE* l, TEAM* t, PLAYER* p, WORLD*) {
             // No filing event lies ahead here, which counts as after the filing. The current year
             // is then owed in full although all 162 games are played: 1,000,000 + 2,000,000.
             l->league_state = LEAGUE_STATE_OFFSEASON;
             t->standing.g = 162;
             one_year(p, 1000000);
             p->contract.years = 2;
             p->contract.salary[1] = 2000000;
         },
         3000000},
        {"an extension adds its bonus and salaries",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) {
             t->standing.g = 162;
             one_year(p, 1000000);
             // The extension comes on top of a running contract that owes nothing more: 100,000
             // bonus plus two salaries of 1,000,000.
             p->contract_extension.is_major = 1;
             p->contract_extension.years = 2;
             p->contract_extension.signing_bonus = 100000;
             p->contract_extension.salary[0] = 1000000;
             p->contract_extension.salary[1] = 1000000;
         },
         2100000},
        {"a vesting option of the running contract takes the extension's last year off",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) {
             t->standing.g = 162;
             one_year(p, 1000000);
             // Slot 1 is the last year of the running contract even when that contract has one
             // season. The extension's second 1,000,000 drops out and the first stays.
             p->contract.option_type[1] = CONTRACT_OPTION_VESTING;
             p->contract_extension.is_major = 1;
             p->contract_extension.years = 2;
             p->contract_extension.salary[0] = 1000000;
             p->contract_extension.salary[1] = 1000000;
         },
         1000000},
        {"a team option of the running contract swaps the extension's last year for the buy-out",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) {
             t->standing.g = 162;
             one_year(p, 1000000);
             // Same setup with a team option: the extension's second 1,000,000 is replaced by the
             // 300,000 buy-out, which gives 1,300,000.
             p->contract.option_type[1] = CONTRACT_OPTION_TEAM;
             p->contract.option_buyout[1] = 300000;
             p->contract_extension.is_major = 1;
             p->contract_extension.years = 2;
             p->contract_extension.salary[0] = 1000000;
             p->contract_extension.salary[1] = 1000000;
         },
         1300000},
        {"reserve clause, 50 % of 1,000,001 owed, rounded half away from zero",
         [](LEAGUE* l, TEAM*, PLAYER* p, WORLD*) {
             one_year(p, 1000001);
             l->reserve_clause_era = 1;
             // Setting 4 stands for 50 percent. No game is played yet, so all of 1,000,001 is
             // owed, and its half, 500,000.5, goes up to 500,001.
             l->cut_salary_owed = 4;
         },
         500001},
        {"a league without a schedule owes the whole year",
         [](LEAGUE* l, TEAM*, PLAYER* p, WORLD*) {
             // A schedule of 0 games cannot serve as a divisor, so the salary is not pro-rated at
             // all.
             l->rules_schedule_games_per_team = 0;
             one_year(p, 1000000);
         },
         1000000},
        {"more games played than scheduled owe nothing of this year",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) { t->standing.g = 170; one_year(p, 1000000); }, 0},
        {"a damaged contract (year past its end, 200 years) is read within its ten seasons",
         [](LEAGUE*, TEAM* t, PLAYER* p, WORLD*) {
             t->standing.g = 162;
             one_year(p, 1000000);
             p->contract.years = 200;
             p->contract.current_year = 12;
             p->contract_extension.is_major = 1;
             p->contract_extension.years = 255;
             // Every extension salary is 1, so the sum counts how many seasons were read. The
             // expected 10 means ten from the extension, despite its 255 years, and nothing from
             // the running contract, whose current year 12 lies past the ten seasons.
             for (int32_t& salary : p->contract_extension.salary)
                 salary = 1;
         },
         10},
    };
    for (const COST_CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one league, so what a case may change is put back here before the next
        // one. A new case that touches another league setting needs its reset in this place too,
        // or it will colour the cases after it.
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->reserve_clause_era = 0;
        league->cut_salary_owed = 0;
        // Removes the filings added by earlier cases. One left standing would put the case after
        // the filing back before it, and its expected amount would no longer fit.
        for (int32_t i = 0; i < database->world->league_events.count; ++i)
            static_cast<LEAGUE_EVENT*>(database->world->league_events.get(i))->deleted = 1;
        database->world->current_date.set_date(11, 2013, 1);
        // A new team and player each round bring unused standings, contract and extension, so none
        // of these needs a reset.
        TEAM* team = add_team();
        PLAYER* player = signed_player(team);
        c.setup(league, team, player, database->world);
        EXPECT_EQ(calc_release_cost(team, player), c.expected);
    }
    EXPECT_EQ(calc_release_cost(nullptr, add_player()), 0);
    EXPECT_EQ(calc_release_cost(top, nullptr), 0);
}

TEST_F(Release, AReserveClauseLeaguePaysItsShareOfWhatIsOwed)
{
    // A quarter of 1,000,001 is 250,000.25, which goes down; the next line has exactly a half,
    // which goes up.
    EXPECT_EQ(apply_termination_pay(1000001, 25), 250000);
    EXPECT_EQ(apply_termination_pay(1000002, 25), 250001);  // 250,000.5
    EXPECT_EQ(apply_termination_pay(1000000, 0), 0);
    // A negative half goes away from zero as well: -250,000.5 becomes -250,001, not -250,000.
    EXPECT_EQ(apply_termination_pay(-1000002, 25), -250001);
    // The settings 0 to 4 are followed by values on both sides of that range, which have to give 0
    // percent.
    const std::vector<std::pair<int32_t, int32_t>> settings = {{0, 0}, {1, 10}, {2, 15}, {3, 20}, {4, 50}, {5, 0},
                                                               {-1, 0}, {255, 0}};
    for (const auto& [setting, percent] : settings)
        EXPECT_EQ(termination_pay_percent(setting), percent) << "setting " << setting;
}

// ---- Releases -------------------------------------------------------------------

TEST_F(Release, ATopTeamsReleaseBooksTheCostAndWritesItsLinesAndRecord)
{
    // The same 42 games left as in the first cost case, so the booked expense has to be 259,259
    // again.
    top->standing.g = 120;
    PLAYER* player = signed_player(top);
    one_year(player, 1000000);
    // These marks are set to nonzero values so that the zeros checked after the release show that
    // it cleared them.
    player->offered_arbitration = 1;
    player->fa_compensation_class = 3;
    player->strategy_override_team = 1;
    player->strategy_stealing = 4;
    const std::string link = player->get_html_link();
    const std::string tag = player->get_link_tag(true).c_str();

    top->release_player(player, true);

    EXPECT_EQ(top->finances.player_expenses, 259259);
    EXPECT_FALSE(on_any_list(top, player->id));
    EXPECT_TRUE(player->free_agent);
    EXPECT_EQ(player->last_team_id, top->team_id);
    EXPECT_EQ(player->contract.is_major, 0);
    EXPECT_EQ(player->contract.salary[0], 0);
    EXPECT_EQ(player->offered_arbitration, 0);
    EXPECT_EQ(player->fa_compensation_class, 0);
    EXPECT_EQ(player->strategy_override_team, 0);
    EXPECT_EQ(player->strategy_stealing, 0);
    EXPECT_EQ(player->fan_loss_applied, 1);
    EXPECT_TRUE(contains(top->major_transactions_text, "Released SS " + link + "."));
    EXPECT_EQ(text(top->players_lost), "Lost SS " + tag + " (released).\n");
    EXPECT_TRUE(history_has(player, "Released by the " + std::string(top->get_html_link(true)) + "."));
    ASSERT_EQ(league->transactions.count, 1);
    const auto* record = static_cast<const LEAGUE_TRANS*>(league->transactions.get(0));
    EXPECT_EQ(record->type, 7);
    EXPECT_EQ(record->player_id, player->id);
    // The record has no receiving club, so team_id is 0 and the club he left stands in
    // other_team_id.
    EXPECT_EQ(record->team_id, 0);
    EXPECT_EQ(record->other_team_id, top->team_id);
}

TEST_F(Release, ACareerEndingInjuryCostsNothingAndSaysSoAfterTheFullStop)
{
    // No game is played yet, so an ordinary release would owe the full 1,000,000. The 0 below
    // therefore comes from the injury alone.
    PLAYER* player = signed_player(top);
    one_year(player, 1000000);
    player->injury_career_ending = 1;
    const std::string link = player->get_html_link();

    top->release_player(player, true);

    EXPECT_EQ(top->finances.player_expenses, 0);
    EXPECT_TRUE(contains(top->transactions_text, "Released SS " + link + ".(Career-ending injury)"));
    EXPECT_EQ(player->fan_loss_applied, 0);  // his loss is not the club's doing
    ASSERT_EQ(league->transactions.count, 1);
    // This kind of release has its own record type, 6, where an ordinary one is booked as 7.
    EXPECT_EQ(static_cast<const LEAGUE_TRANS*>(league->transactions.get(0))->type, 6);
}

TEST_F(Release, WithoutTextsOnlyTheHistoryAndTheDigestAreWritten)
{
    PLAYER* player = signed_player(top);
    top->release_player(player, false);
    EXPECT_TRUE(text(top->transactions_text).empty());
    // The league's record depends on the same flag as the club's transactions text, while the
    // history line and players_lost are written without it.
    EXPECT_EQ(league->transactions.count, 0);
    EXPECT_TRUE(history_has(player, "Released by the "));
    EXPECT_TRUE(contains(top->players_lost, " (released).\n"));
}

// The release lines take his link and tag from those the move lines keep for
// him: each is written as he now stands after a change of a name or of the
// kind of person made since they were kept, and a nickname or a position,
// which neither reads, leaves them as fresh ones.
TEST_F(Release, TheLinesNameThePlayerAsHeNowStandsAfterHisTextsWereKept)
{
    // Each entry changes one thing between the moment the texts are kept and the release.
    // Rewriting the last name record is the sharpest case: the player's pointer stays the same and
    // only the text behind it differs, so comparing pointers would not notice it.
    const struct {
        const char* what;
        void (*change)(PLAYER&, DATABASE*);
    } changes[] = {
        {"nothing", [](PLAYER&, DATABASE*) {}},
        {"another first name", [](PLAYER& p, DATABASE* db) { p.set_first_name(db, "Bo"); }},
        {"another last name", [](PLAYER& p, DATABASE* db) { p.set_last_name(db, "Park"); }},
        {"last name record rewritten", [](PLAYER& p, DATABASE*) { p.last_name->text.set("Roe"); }},
        {"a coach", [](PLAYER& p, DATABASE*) { p.person_type = PERSON_TYPE_COACH; }},
        {"no first name record", [](PLAYER& p, DATABASE*) { p.first_name = nullptr; }},
        {"a nickname", [](PLAYER& p, DATABASE*) { p.set_nick_name("Ace"); }},
        {"another position", [](PLAYER& p, DATABASE*) { p.position = 4; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        PLAYER* player = signed_player(top);
        one_year(player, 1000000);
        player->set_first_name(database, "Ann");
        player->set_last_name(database, "Lee");
        // These two calls make the kept link and tag exist before the change. Without them the
        // release would have no older text to reuse and the test would prove nothing.
        player_move_link(*player);
        player_move_tag(*player);
        c.change(*player, database);
        const std::string position = player->position == 6 ? "SS" : "2B";
        // Taken after the change, so the expected lines carry the player as he stands now.
        const std::string link = player->get_html_link();
        const std::string tag = player->get_link_tag(true).c_str();
        // Here empty() clears the string, unlike the query of that name in std::string. The checks
        // below compare whole texts, so the lines of the players released in earlier rounds have
        // to go first.
        top->major_transactions_text.empty();
        top->players_lost.empty();

        top->release_player(player, true);

        EXPECT_EQ(text(top->major_transactions_text), "Released " + position + " " + link + ".\n");
        EXPECT_EQ(text(top->players_lost), "Lost " + position + " " + tag + " (released).\n");
    }
}

TEST_F(Release, TheTopTeamReleasesAnAffiliatesPlayerThroughTheAffiliate)
{
    TEAM* affiliate = add_affiliate("Shelbyville");
    top->standing.g = 120;
    PLAYER* player = signed_player(affiliate);
    // He holds a slot at both clubs, the affiliate's lists and the parent's 40-man list, so the
    // release has to clear both.
    put(top, ROSTER_40_MAN, player->id);
    one_year(player, 1000000);
    const std::string line = "Released SS " + std::string(player->get_html_link()) + ".";

    top->release_player(player, false);  // the affiliate's release writes its texts anyway

    // The top team pays although the affiliate held him; the affiliate's own expenses stay at 0.
    EXPECT_EQ(top->finances.player_expenses, 259259);
    EXPECT_EQ(affiliate->finances.player_expenses, 0);
    EXPECT_FALSE(on_any_list(top, player->id));
    EXPECT_FALSE(on_any_list(affiliate, player->id));
    EXPECT_TRUE(contains(top->transactions_text, line));
    // The same line has a different rank at each club: it is major news for the affiliate, but
    // goes only into the parent's general text.
    EXPECT_FALSE(contains(top->major_transactions_text, line));
    EXPECT_TRUE(contains(affiliate->major_transactions_text, line));
    // An affiliate's release makes no league record, even though its texts are written.
    EXPECT_EQ(league->transactions.count, 0);
    EXPECT_TRUE(history_has(player, "Released by the " + std::string(top->get_html_link(false)) + " organization."));
    EXPECT_EQ(player->fan_loss_applied, 0);  // only a top team's fans feel it
}

TEST_F(Release, ADrugSuspendedPlayerCostsNothingOnlyWhenAnAffiliateLetsHimGo)
{
    struct CASE {
        const char* why;
        bool from_affiliate;
        int32_t expected_cost;
    };
    const CASE cases[] = {{"an affiliate's release", true, 0}, {"the top team's own", false, 1000000}};
    league->rules_schedule_games_per_team = 0;  // the whole year is owed
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Both cases book on the top team, so the amount of the round before has to be cleared.
        top->finances.player_expenses = 0;
        TEAM* team = c.from_affiliate ? add_affiliate("Shelbyville") : top;
        PLAYER* player = signed_player(team);
        one_year(player, 1000000);
        player->suspension_games = 20;
        player->suspension_count = 1;
        const std::string link = player->get_html_link();
        team->release_player(player, true);
        EXPECT_EQ(top->finances.player_expenses, c.expected_cost);
        // The line end directly after the full stop shows that no reason is added, in contrast to
        // the note for a career-ending injury.
        EXPECT_TRUE(contains(team->transactions_text, "Released SS " + link + ".\n"));
    }
}

TEST_F(Release, AReleasedRule5PickGoesBackToTheClubHeWasTakenFrom)
{
    TEAM* former = add_team();
    former->name.set("Capital City");
    former->nickname.set("Hawks");
    top->standing.g = 120;
    PLAYER* player = signed_player(top);
    one_year(player, 1000000);
    // The two fields work together: the active-roster duty marks him as a Rule 5 pick and the team
    // id says where he goes back to. The return has to clear both, or his old club would hold him
    // as a pick of its own.
    player->must_be_active = 1;
    player->rule_5_original_team_id = former->team_id;
    const std::string link = player->get_html_link();

    // The flag asks for no texts, yet both clubs get a line for the return, as the checks below
    // show.
    top->release_player(player, false);

    EXPECT_EQ(top->finances.player_expenses, 259259);
    EXPECT_FALSE(on_any_list(top, player->id));
    EXPECT_TRUE(holds(former, ROSTER_ALL, player->id));
    EXPECT_EQ(player->team_id, former->team_id);
    EXPECT_FALSE(player->free_agent);
    // He comes home already designated, with ten days on the clock and no active slot. He needs
    // room only on the former club's full roster list.
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_EQ(player->days_on_dfa_left, 10);
    EXPECT_FALSE(holds(former, ROSTER_ACTIVE, player->id));
    EXPECT_EQ(player->must_be_active, 0);
    EXPECT_EQ(player->rule_5_original_team_id, 0);
    EXPECT_TRUE(contains(top->major_transactions_text, "Released former Rule 5 draft pick SS " + link +
                                                           ", returned to original Organization Capital City Hawks."));
    EXPECT_TRUE(contains(former->major_transactions_text,
                         "Received former Rule 5 draft pick SS " + link + " from the Springfield Owls."));
    EXPECT_TRUE(history_has(player, "Released by the " + std::string(top->get_html_link(false)) +
                                        " organization, returned to the Capital City Hawks."));
    // He went to another club and not into free agency, so the digest of lost players stays empty
    // and the league gets no record.
    EXPECT_TRUE(text(top->players_lost).empty());
    EXPECT_EQ(league->transactions.count, 0);
}

TEST_F(Release, ARule5PickWithNoRoomAtHomeIsAFreeAgentWhoseLeavingIsRecorded)
{
    TEAM* former = add_team();
    // Takes every slot of the former club's list, so the return cannot be made and the ordinary
    // release has to step in.
    fill(former, ROSTER_ALL, TEAM_ROSTER_SLOTS);
    PLAYER* player = signed_player(top);
    player->must_be_active = 1;
    player->rule_5_original_team_id = former->team_id;
    top->release_player(player, true);
    EXPECT_TRUE(player->free_agent);
    EXPECT_FALSE(on_any_list(top, player->id));
    // The former club never got him, so nothing may be written there.
    EXPECT_TRUE(text(former->transactions_text).empty());
    EXPECT_TRUE(contains(top->players_lost, " (released).\n"));
    EXPECT_TRUE(history_has(player, "Released by the " + std::string(top->get_html_link(true)) + "."));
}

TEST_F(Release, ARule5PickWhoseFormerClubIsGoneIsReleasedAsAnyOther)
{
    PLAYER* player = signed_player(top);
    player->must_be_active = 1;
    // No team has this id. The lookup fails, and the release goes on as for a player without a
    // Rule 5 tie, league record included.
    player->rule_5_original_team_id = 999;
    top->release_player(player, true);
    EXPECT_TRUE(player->free_agent);
    EXPECT_TRUE(contains(top->players_lost, " (released).\n"));
    EXPECT_EQ(league->transactions.count, 1);
}

TEST_F(Release, BadInputChangesNothingOrOnlyTheListsNamed)
{
    top->release_player(nullptr, true);
    EXPECT_TRUE(text(top->transactions_text).empty());

    // His own club names no team: he only leaves this team's lists.
    PLAYER* player = signed_player(top);
    player->team_id = 777;
    top->release_player(player, true);
    EXPECT_FALSE(on_any_list(top, player->id));
    // With no club to be found through his own field, the release clears the slots and writes
    // nothing.
    EXPECT_TRUE(text(top->transactions_text).empty());

    // An affiliate whose parent is gone still lets him go.
    TEAM* orphan = add_team();
    orphan->parent_team_id = 555;
    PLAYER* other = signed_player(orphan);
    orphan->release_player(other, true);
    EXPECT_TRUE(other->free_agent);
    EXPECT_FALSE(on_any_list(orphan, other->id));
}

// ---- Leaving a team ------------------------------------------------------------

TEST_F(Release, LeavingATeamClearsHisMarksAndTheContractOnlyWhenAsked)
{
    for (bool clear_contract : {false, true}) {
        SCOPED_TRACE(clear_contract ? "contract cleared" : "contract kept");
        TEAM* affiliate = add_affiliate("Shelbyville");
        PLAYER* player = signed_player(affiliate);
        put(top, ROSTER_40_MAN, player->id);
        one_year(player, 700000);
        player->contract_extension.years = 2;
        player->must_be_active = 1;
        player->rule_5_original_team_id = 3;
        // Every field from here down gets a nonzero value, so that a later 0 means cleared and the
        // same number means kept.
        player->morale = 150;
        player->is_on_waivers = 1;
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = 4;
        player->rehab_interrupted = 1;
        player->rehab_days_left = 9;
        player->unavailable_days = 3;
        player->pitching_role_values[0] = 2;
        player->claimed_team_id = 8;
        player->add_morale_event(1);
        // Without an event on the list, the later check for 0 events would pass even if nothing
        // had been cleared.
        ASSERT_EQ(player->events.count, 1);

        // Called with the parent although his own club is the affiliate. The lists of both have to
        // be cleared, and last_team_id must still name the affiliate, with the parent as his last
        // organisation.
        player->remove_from_team(top, clear_contract, false);

        EXPECT_FALSE(on_any_list(top, player->id));
        EXPECT_FALSE(on_any_list(affiliate, player->id));
        EXPECT_TRUE(player->free_agent);
        EXPECT_EQ(player->last_team_id, affiliate->team_id);
        EXPECT_EQ(player->last_organization_id, top->team_id);
        EXPECT_EQ(player->events.count, 0);
        EXPECT_EQ(player->is_on_waivers, 0);
        EXPECT_EQ(player->designated_for_assignment, 0);
        EXPECT_EQ(player->days_on_dfa_left, 0);
        EXPECT_EQ(player->rehab_interrupted, 0);
        EXPECT_EQ(player->rehab_days_left, 0);
        EXPECT_EQ(player->unavailable_days, 0);
        EXPECT_EQ(player->pitching_role_values[0], 0);
        EXPECT_EQ(player->position, 6);
        // The checks above hold for both values of the flag; from here the result depends on it.
        // The Rule 5 tie, morale and the claiming team are kept or cleared together with the
        // contract and its extension.
        EXPECT_EQ(player->contract.salary[0], clear_contract ? 0 : 700000);
        EXPECT_EQ(player->contract.is_major, clear_contract ? 0 : 1);
        EXPECT_EQ(player->contract_extension.years, clear_contract ? 0 : 2);
        EXPECT_EQ(player->must_be_active, clear_contract ? 0 : 1);
        EXPECT_EQ(player->rule_5_original_team_id, clear_contract ? 0 : 3);
        EXPECT_EQ(player->morale, clear_contract ? 0 : 150);
        EXPECT_EQ(player->claimed_team_id, clear_contract ? 0 : 8);
    }
}

// ---- Free agency ----------------------------------------------------------------

TEST_F(Release, AFreeAgentsLinesTellWhyHeLeft)
{
    struct CASE {
        bool major;
        bool not_offered;
        const char* history;
        const char* ending;
    };
    const CASE cases[] = {
        {true, true, "Was not offered arbitration and became a free agent.",
         " was not offered arbitration, becomes a free agent."},
        {true, false, "Became a free agent.", " becomes a free-agent."},
        {false, false, "Became a minor league free agent.", " becomes a free-agent."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.history);
        // The text is compared as a whole below, so the line of the case before must not remain.
        top->major_transactions_text.set("");
        PLAYER* player = signed_player(top);
        one_year(player, 500000);
        // This field alone separates the plain wording in the history from the minor-league one;
        // the club's line is the same for both.
        player->contract.is_major = c.major ? 1 : 0;
        const std::string link = player->get_html_link();
        become_free_agent(top, player, c.not_offered);
        EXPECT_TRUE(player->free_agent);
        EXPECT_EQ(player->contract.salary[0], 0);
        // A player whose contract ran out is not held against the club, unlike one released by a
        // top team.
        EXPECT_EQ(player->fan_loss_applied, 0);
        EXPECT_FALSE(on_any_list(top, player->id));
        EXPECT_TRUE(history_has(player, c.history));
        // The endings are matched exactly, with the hyphen in one and not in the other, so the
        // table has to keep both spellings.
        EXPECT_EQ(text(top->major_transactions_text), "SS " + link + c.ending + "\n");
    }
}

TEST_F(Release, AnAffiliatesFreeAgentLeavesThroughTheAffiliateWithoutTheArbitrationText)
{
    TEAM* affiliate = add_affiliate("Shelbyville");
    PLAYER* player = signed_player(affiliate);
    put(top, ROSTER_40_MAN, player->id);
    const std::string line = "SS " + std::string(player->get_html_link()) + " becomes a free-agent.";

    // The call names the parent and gives the arbitration reason, but the expected line is the
    // plain one, and the history must not mention arbitration either.
    become_free_agent(top, player, true);

    EXPECT_TRUE(player->free_agent);
    EXPECT_FALSE(on_any_list(top, player->id));
    EXPECT_FALSE(on_any_list(affiliate, player->id));
    EXPECT_TRUE(contains(top->transactions_text, line));
    EXPECT_FALSE(contains(top->major_transactions_text, line));
    EXPECT_TRUE(contains(affiliate->major_transactions_text, line));
    EXPECT_FALSE(history_has(player, "arbitration"));
}

// ---- Designation for assignment and waivers --------------------------------------

TEST_F(Release, ADesignatedAffiliatePlayerEndsOnTheTopTeamsRosterListAlone)
{
    TEAM* affiliate = add_affiliate("Shelbyville");
    league->rules_dfa_period_length = 7;
    PLAYER* player = signed_player(affiliate);
    put(top, ROSTER_40_MAN, player->id);
    // A designation cuts a rehab stint short: the days go to 0 and rehab_interrupted is set.
    player->rehab_days_left = 5;
    const std::string link = player->get_html_link();

    affiliate->designate_for_assignment(player);

    // Each club has its own wording for the move, so the two texts are checked against different
    // lines.
    EXPECT_TRUE(contains(affiliate->major_transactions_text, "SS " + link + " was designated for assignment."));
    EXPECT_TRUE(contains(top->transactions_text, "Designated SS " + link + " for assignment."));
    EXPECT_FALSE(contains(top->major_transactions_text, "Designated"));  // he was not on its active roster
    EXPECT_FALSE(on_any_list(affiliate, player->id));
    // He stays on the full roster list alone. Designation gives up the active and the 40-man slot,
    // and his team and organisation fields both move to the parent.
    EXPECT_TRUE(holds(top, ROSTER_ALL, player->id));
    EXPECT_FALSE(holds(top, ROSTER_ACTIVE, player->id));
    EXPECT_FALSE(holds(top, ROSTER_40_MAN, player->id));
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(player->organization_id, top->team_id);
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_EQ(player->days_on_dfa_left, 7);
    EXPECT_EQ(player->rehab_interrupted, 1);
    EXPECT_EQ(player->rehab_days_left, 0);
    EXPECT_EQ(player->morale_team_transactions, -500);  // the demotion event
}

TEST_F(Release, TheCombinedMoveSetsBothClocksAndWritesItsLineWhenAsked)
{
    league->rules_dfa_period_length = 7;
    league->rules_waiver_period_length = 3;
    for (bool write_texts : {true, false}) {
        SCOPED_TRACE(write_texts ? "with texts" : "without texts");
        top->transactions_text.set("");
        TEAM* affiliate = add_affiliate("Shelbyville");
        PLAYER* player = signed_player(affiliate);
        player->rehab_days_left = 5;
        // A claim left from an earlier time on waivers. It has to be cleared, or he would start
        // the new period already claimed.
        player->claimed_team_id = 4;
        const std::string line =
            "SS " + std::string(player->get_html_link()) + " was designated for assignment and placed on waivers.";

        designate_and_place_on_waivers(affiliate, player, true, write_texts);

        EXPECT_FALSE(on_any_list(affiliate, player->id));
        EXPECT_TRUE(holds(top, ROSTER_ALL, player->id));
        EXPECT_EQ(player->team_id, top->team_id);
        // The two clocks are given different lengths, 7 and 3, so that mixing them up would show.
        EXPECT_EQ(player->days_on_dfa_left, 7);
        EXPECT_EQ(player->days_on_waivers_left, 3);
        EXPECT_EQ(player->days_on_waivers, 0);
        EXPECT_EQ(player->designated_for_assignment, 1);
        EXPECT_EQ(player->is_on_waivers, 1);
        EXPECT_EQ(player->irrevocable_waivers, 1);
        EXPECT_EQ(player->claimed_team_id, 0);
        EXPECT_EQ(player->rehab_days_left, 0);
        // Here the rehab days are dropped without the mark that a plain designation sets.
        EXPECT_EQ(player->rehab_interrupted, 0);
        EXPECT_EQ(player->morale_team_transactions, -500);
        EXPECT_EQ(contains(top->major_transactions_text, line), write_texts);
        // The combined move writes one line at the top team and none at the affiliate, whatever
        // the flag says.
        EXPECT_TRUE(text(affiliate->transactions_text).empty());
    }
}

TEST_F(Release, WithoutRoomOnTheRosterListADesignationChangesNothing)
{
    struct CASE {
        const char* why;
        std::function<void(TEAM*, PLAYER*)> move;
    };
    const std::vector<CASE> cases = {
        {"designation", [](TEAM* team, PLAYER* player) { team->designate_for_assignment(player); }},
        {"designation and waivers",
         [](TEAM* team, PLAYER* player) { designate_and_place_on_waivers(team, player, false, true); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        TEAM* full = add_team();
        TEAM* affiliate = add_team(1);
        affiliate->parent_team_id = full->team_id;
        fill(full, ROSTER_ALL, TEAM_ROSTER_SLOTS);
        PLAYER* player = signed_player(affiliate);

        c.move(affiliate, player);

        // Everything checked from here has to be as before the call, so room must be found before
        // the first slot, field or text is touched. A test for room made later would leave him
        // half moved, off one club's lists and on no other.
        EXPECT_TRUE(holds(affiliate, ROSTER_ALL, player->id));
        EXPECT_TRUE(holds(affiliate, ROSTER_ACTIVE, player->id));
        EXPECT_EQ(player->is_active, 1);
        EXPECT_EQ(player->team_id, affiliate->team_id);
        EXPECT_EQ(player->designated_for_assignment, 0);
        EXPECT_EQ(player->is_on_waivers, 0);
        EXPECT_EQ(player->morale_team_transactions, 0);
        EXPECT_TRUE(text(full->transactions_text).empty());
        EXPECT_TRUE(text(affiliate->transactions_text).empty());
    }
}

TEST_F(Release, AFullRosterListStillTakesAPlayerWhoHoldsASlotOnIt)
{
    // One slot is left open and signed_player takes it, so the list is full with him on it. His
    // own slot has to count as room, or no player of a full club could be designated.
    fill(top, ROSTER_ALL, TEAM_ROSTER_SLOTS - 1);
    PLAYER* player = signed_player(top);
    league->rules_dfa_period_length = 10;
    top->designate_for_assignment(player);
    EXPECT_TRUE(holds(top, ROSTER_ALL, player->id));
    EXPECT_FALSE(holds(top, ROSTER_ACTIVE, player->id));
    EXPECT_EQ(player->designated_for_assignment, 1);
    // He held an active slot, so this time the line is major news for the club.
    EXPECT_TRUE(contains(top->major_transactions_text,
                         "Designated SS " + std::string(player->get_html_link()) + " for assignment."));
}

// Lives outside the test because the observer below captures nothing and so cannot reach a local
// variable. The test has to clear it before use.
std::vector<int32_t> waiver_events;

TEST_F(Release, WaiversLeaveTheListsAloneAndOfferTheirStoryline)
{
    league->rules_waiver_period_length = 3;
    waiver_events.clear();
    storyline_trigger_observer = [](int32_t event, LEAGUE*, void*, int32_t kind) {
        waiver_events.push_back(event);
        waiver_events.push_back(kind);
    };
    PLAYER* pitcher = signed_player(top, 1);
    // The only one of the two without an active slot; this decides below whether the line reaches
    // the major text.
    PLAYER* reserve = signed_player(top, 2, false);
    reserve->claimed_team_id = 6;
    reserve->days_on_waivers = 4;

    place_on_waivers(pitcher, top, true);
    place_on_waivers(reserve, top, false);
    // The observer is global, so it is taken off again before later tests can write into the
    // vector through it.
    storyline_trigger_observer = nullptr;

    EXPECT_TRUE(contains(top->major_transactions_text,
                         "Placed P " + std::string(pitcher->get_html_link()) + " on irrevocable waivers."));
    const std::string revocable = "Placed C " + std::string(reserve->get_html_link()) + " on waivers.";
    EXPECT_TRUE(contains(top->transactions_text, revocable));
    EXPECT_FALSE(contains(top->major_transactions_text, revocable));
    EXPECT_TRUE(holds(top, ROSTER_ALL, pitcher->id));
    // Waivers leave his slots and the active mark alone, where a designation takes the active slot
    // away.
    EXPECT_TRUE(holds(top, ROSTER_ACTIVE, pitcher->id));
    EXPECT_EQ(pitcher->is_active, 1);
    EXPECT_EQ(pitcher->is_on_waivers, 1);
    EXPECT_EQ(pitcher->irrevocable_waivers, 1);
    EXPECT_EQ(pitcher->days_on_waivers_left, 3);
    // A smaller blow to morale than the -500 of a designation.
    EXPECT_EQ(pitcher->morale_team_transactions, -200);
    EXPECT_EQ(reserve->irrevocable_waivers, 0);
    // The old claim and the four days already counted are reset, so the new period starts from
    // nothing.
    EXPECT_EQ(reserve->claimed_team_id, 0);
    EXPECT_EQ(reserve->days_on_waivers, 0);
    // Every placing reports one pair, the event number 49 and the kind of object, for irrevocable
    // and ordinary waivers alike.
    const std::vector<int32_t> expected = {49, DATA_OBJECT_HIGHER_LEAGUE, 49, DATA_OBJECT_HIGHER_LEAGUE};
    EXPECT_EQ(waiver_events, expected);
}

TEST_F(Release, APlayerWithoutATeamIsOnlyLetGoByTheCombinedMove)
{
    PLAYER* player = signed_player(top);
    player->team_id = 0;
    designate_and_place_on_waivers(top, player, false, true);
    EXPECT_FALSE(on_any_list(top, player->id));
    EXPECT_TRUE(player->free_agent);
    // With no club in his own field he is let go instead of being placed on waivers, and no line
    // is written.
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_TRUE(text(top->transactions_text).empty());

    // A record without an id would match every empty slot: nothing happens.
    PLAYER* damaged = signed_player(top);
    // The id is wiped only after signed_player has used it, so the lists still hold his old number
    // and just the record is damaged.
    damaged->id = 0;
    top->release_player(damaged, true);
    place_on_waivers(damaged, top, false);
    become_free_agent(top, damaged, false);
    top->designate_for_assignment(damaged);
    EXPECT_FALSE(damaged->free_agent);
    EXPECT_EQ(damaged->is_on_waivers, 0);

    // Null arguments do nothing.
    designate_and_place_on_waivers(nullptr, player, false, true);
    place_on_waivers(nullptr, top, false);
    place_on_waivers(player, nullptr, false);
    top->designate_for_assignment(nullptr);
    become_free_agent(top, nullptr, false);
    EXPECT_TRUE(text(top->transactions_text).empty());
}

TEST_F(Release, ALoopOfParentClubsChangesNothing)
{
    TEAM* a = add_team();
    TEAM* b = add_team();
    // Each club is the other's parent, so a climb to the top team would go round for ever unless
    // it is bounded. Both moves have to give up before they change anything, which the kept active
    // slot and the unset mark show.
    a->parent_team_id = b->team_id;
    b->parent_team_id = a->team_id;
    PLAYER* player = signed_player(a);
    a->designate_for_assignment(player);
    designate_and_place_on_waivers(a, player, false, true);
    EXPECT_TRUE(holds(a, ROSTER_ACTIVE, player->id));
    EXPECT_EQ(player->designated_for_assignment, 0);
}

}  // namespace
