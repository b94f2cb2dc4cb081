/*
 * Checks the career totals, the league lookups and the job offers of a manager against a fixed
 * world clock. The fixture builds the world and the manager, and season() writes the results of
 * one year with one club into his history. The offer tests mostly put hand-dated entries straight
 * into the list, because record_job_offer stamps the current time. Reputation grades are not
 * exercised here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"

namespace {

// A manager in a world of two leagues (1 and 2) dated 1 July 2030, noon.
class ManagerCareer : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        add_league(2);
        // The arguments run month, year, day, then the time. The noon hour leaves room for offers
        // a second before or after it on the same day.
        database->world->current_date.set_date_time(7, 2030, 1, 12, 0, 0);
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
    }

    // Passes true so that a missing entry is created. Games are wins plus losses, and pct is left
    // alone, which suffices for sum_career_record since it works out its own percentage.
    TEAM_HISTORY* season(TEAM* team, int32_t year, int16_t wins, int16_t losses)
    {
        TEAM_HISTORY* entry = manager->get_team_history(team->team_id, year, true);
        entry->g = int16_t(wins + losses);
        entry->w = wins;
        entry->l = losses;
        return entry;
    }

    HUMAN_MANAGER* manager = nullptr;
};

}  // namespace

TEST_F(ManagerCareer, SeasonsExperienceAndTheRecordByLeague)
{
    TEAM* first = add_team(1);
    TEAM* second = add_team(1);
    TEAM* abroad = add_team(2);
    season(first, 2028, 80, 82);
    EXPECT_EQ(manager->experience, 1);
    season(second, 2028, 10, 12);  // a second club in the same year
    EXPECT_EQ(manager->experience, 1);
    season(abroad, 2029, 90, 72);
    EXPECT_EQ(manager->experience, 2);
    EXPECT_EQ(manager->get_team_history(first->team_id, 2028, false), manager->get_job_history(0));
    EXPECT_EQ(manager->get_team_history(first->team_id, 2029, false), nullptr);
    // Even with creation asked for, an unknown team yields no entry, and the experience checked
    // next must not grow.
    EXPECT_EQ(manager->get_team_history(999, 2030, true), nullptr);  // no such team
    EXPECT_EQ(manager->experience, 2);

    // An entry saved without its league counts under its team's league
    // today, and keeps it.
    TEAM_HISTORY* moved = season(first, 2030, 5, 5);
    moved->league_id = 0;
    // The team changes league after the season was played, so the 5-5 entry must land in league 2:
    // 162 + 10 = 172 games there, and 162 + 22 = 184 in league 1.
    first->league_id = 2;

    struct CASE {
        int32_t league;
        int16_t games, wins, losses;
        bool history;
        int32_t first_year, last_year, seasons;
    } cases[] = {
        {0, 356, 185, 171, false, 0, 0, 0},  // every league
        {1, 184, 90, 94, true, 2028, 2028, 1},  // two clubs of 2028: one season
        {2, 172, 95, 77, true, 2029, 2030, 2},
        {3, 0, 0, 0, false, 0, 0, 0},  // never worked there
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.league);
        WIN_LOSS_RECORD record;
        // A stale value in a field the sum never fills shows that the whole record is reset first.
        record.gb = 3.0;
        manager->sum_career_record(&record, c.league);
        EXPECT_EQ(record.games, c.games);
        EXPECT_EQ(record.wins, c.wins);
        EXPECT_EQ(record.losses, c.losses);
        EXPECT_DOUBLE_EQ(record.pct, c.games ? double(c.wins) / c.games : 0.0);
        EXPECT_EQ(record.gb, 0.0);
        // Runs after the sum on purpose: by then the entry with league 0 has been given league 2,
        // which is why the case for league 0 expects no history.
        EXPECT_EQ(manager->has_history_in_league(c.league), c.history);
        EXPECT_EQ(manager->first_year_in_league(c.league), c.first_year);
        EXPECT_EQ(manager->last_year_in_league(c.league), c.last_year);
        EXPECT_EQ(manager->seasons_in_league(c.league), c.seasons);
    }
    EXPECT_EQ(moved->league_id, 2);
}

TEST_F(ManagerCareer, AnOfferCountsAsRecentForNinetyDays)
{
    struct CASE {
        int32_t days_ago;
        int32_t seconds_later;  // the offer's time of day after the world's noon
        bool recent;
        bool earlier;
    } cases[] = {
        {0, 0, true, false},  // now: not before now
        {0, -1, true, true},
        {1, 0, true, true},
        {89, 0, true, true},
        {90, 0, false, true},  // not later than 90 days ago
        {90, 1, true, true},
        {91, 0, false, true},
        {-3, 0, true, false},  // dated ahead
    };
    for (const CASE& c : cases) {
        // Packs both case values into one number for the failure text: 90 days and 1 second read
        // 9000001.
        SCOPED_TRACE(c.days_ago * 100000 + c.seconds_later);
        manager->clear_job_offers();
        auto* offer = new MANAGER_JOB_OFFER;
        offer->team_id = 7;
        offer->date = database->world->current_date;
        if (c.days_ago >= 0)
            offer->date.subtract_days(c.days_ago);
        else
            offer->date.add_days(-c.days_ago);
        offer->date.second = uint8_t(c.seconds_later > 0 ? c.seconds_later : 0);
        // The seconds field is unsigned and can't go below 0, so one second before noon is spelled
        // out as 11:59:59. This branch serves -1 and no other negative value.
        if (c.seconds_later < 0) {
            offer->date.hour = 11;
            offer->date.minute = 59;
            offer->date.second = 59;
        }
        manager->job_offers.add(offer);
        EXPECT_EQ(manager->had_recent_job_offer(7), c.recent);
        EXPECT_EQ(manager->had_job_offer(7), c.earlier);
        EXPECT_FALSE(manager->had_recent_job_offer(8));
        EXPECT_FALSE(manager->had_job_offer(8));
    }
}

TEST_F(ManagerCareer, AnOfferOfATeamIsOneEntryThatMovesToNow)
{
    CALENDAR_DATE old;
    old.set_date(1, 2030, 10);
    auto* earlier = new MANAGER_JOB_OFFER;
    earlier->team_id = 4;
    earlier->date = old;
    manager->job_offers.add(earlier);

    // Team 5 is new and goes to the end, while team 4 is found and redated in place. Hence two
    // entries, with the old object still at index 0.
    manager->record_job_offer(5);
    manager->record_job_offer(4);
    ASSERT_EQ(manager->job_offers.count, 2);
    EXPECT_EQ(manager->job_offers.get(0), earlier);
    EXPECT_TRUE(earlier->date.equals(database->world->current_date));
    EXPECT_EQ(earlier->date.hour, 12);
    const auto* added = static_cast<const MANAGER_JOB_OFFER*>(manager->job_offers.get(1));
    EXPECT_EQ(added->team_id, 5);
    EXPECT_TRUE(manager->had_recent_job_offer(4));

    // A team listed twice by an older file: its newer entry counts.
    auto* again = new MANAGER_JOB_OFFER;
    again->team_id = 6;
    again->date = old;
    manager->job_offers.add(again);
    // 10 January lies 172 days before 1 July, well past the ninety. The newer entry added next
    // stands behind this one, so the search must go on after an outdated match.
    EXPECT_FALSE(manager->had_recent_job_offer(6));
    auto* newer = new MANAGER_JOB_OFFER;
    newer->team_id = 6;
    newer->date = database->world->current_date;
    manager->job_offers.add(newer);
    EXPECT_TRUE(manager->had_recent_job_offer(6));
}
