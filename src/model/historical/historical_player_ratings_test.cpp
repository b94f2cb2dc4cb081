/*
 * Tests the talent and current ratings a historical import gives a player, and the fielding step
 * that finishes him. Most tests build bare players, hang authored season lines on them and run the
 * same check through both importers. Expected ratings seldom appear as plain numbers: a second
 * player holding just the lines that should count is rated the same way and the two are compared,
 * or the expected rate is put through the rating scale directly. Talents read a player's plain
 * career lines and current ratings his real or neutralized lines, so a test must fill the list
 * that its step reads. Database options and league settings are shared by both importers, so a
 * test that changes them has to set them again for its next case.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/creation/creation_adjustments.h"
#include "model/historical/historical_conversions.h"
#include "model/historical/historical_fielding.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_ratings.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/team/team_test_world.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

// Flattens a rating group into a vector so that one EXPECT_EQ compares all seven values and prints
// them on failure.
std::vector<int32_t> batting_group(const BATTING_RATINGS& g)
{
    return {g.contact, g.gap, g.eye, g.strikeouts, g.hp, g.babip, g.power};
}

// Wild pitches must stay last: the test of current pitching counts reads them with back().
std::vector<int32_t> pitching_group(const PITCHING_RATINGS& g)
{
    return {g.stuff, g.control, g.movement, g.balk, g.hp, g.wild_pitch};
}

// Fills a plausible season from at-bats alone, in whole-number division. For 550 at-bats that is
// 27 doubles, 5 triples, 91 strikeouts, 50 walks and 600 plate appearances. The line is returned
// so a test can alter single counts; plate appearances are not worked out again after such a
// change.
BASIC_BATTING_STATS* add_batting(PTRARRAY* lines, int16_t year, int16_t at_bats, int16_t hits, uint8_t home_runs)
{
    auto* line = new BASIC_BATTING_STATS;
    line->year = year;
    line->g = 100;
    line->ab = at_bats;
    line->h = hits;
    line->hr = home_runs;
    line->d = static_cast<uint8_t>(at_bats / 20);
    line->t = static_cast<uint8_t>(at_bats / 100);
    line->k = static_cast<int16_t>(at_bats / 6);
    line->bb = static_cast<int16_t>(at_bats / 11);
    line->pa = static_cast<int16_t>(at_bats + line->bb);
    lines->add(line);
    return line;
}

// A season of 550 at-bats against, 60 relief games and 200 innings: no
// top-up, and batters faced to match his walks and hit batsmen.
BASIC_PITCHING_STATS* add_pitching(PTRARRAY* lines, int16_t year, uint8_t home_runs)
{
    // Games started are left alone, which is what makes these relief games. The sum is 550 + 50 +
    // 4 = 604, so a test that changes at-bats, walks or hit batsmen and needs a consistent line
    // must set bf anew.
    auto* line = new BASIC_PITCHING_STATS;
    line->year = year;
    line->g = 60;
    line->ip = 200;
    line->ab = 550;
    line->ha = 140;
    line->r = 70;
    line->hra = home_runs;
    line->bb = 50;
    line->k = 110;
    line->hp = 4;
    line->bf = 604;
    lines->add(line);
    return line;
}

void add_fielding(PTRARRAY* lines, int16_t year, int16_t position, int16_t games)
{
    auto* line = new BASIC_FIELDING_STATS;
    line->year = year;
    line->position = position;
    line->g = games;
    // Nine full innings a game, so the line always has playing time to go with its games.
    line->ip = static_cast<int16_t>(games * 9);
    lines->add(line);
}

class HistoricalPlayerRatings : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The season window looks up the league by this id. Without a league it would shrink to
        // the import season alone and ignore the recalculation base and double weight that the
        // tests set.
        database->historical_import.hist_league_id = 1;
        // Most tests compare two players rated one after the other. Random splits would give them
        // different draws and so different ratings from equal lines.
        database->historical_import.hist_random_splits = 0;
        // A fixed seed keeps the remaining draws, such as those for pitch repertoires, the same
        // from run to run.
        duva_srand(139);
    }

    // The league-average line of the import season per 550 at-bats.
    template <typename IMPORTER>
    void set_league_line(IMPORTER* importer)
    {
        // At 550 at-bats the counts are already rates per 550, so expected values can be taken
        // straight from them: a third of the 18 home runs is 6. Plate appearances are 550 + 50 + 5
        // = 605.
        BATTING_STATS& b = importer->league_batting_line;
        b.ab = 550;
        b.h = 150;
        b.d = 30;
        b.t = 5;
        b.hr = 18;
        b.bb = 50;
        b.k = 100;
        b.hp = 5;
        b.pa = 605;
    }

    // Runs the check with an importer of each source.
    template <typename CHECK>
    void with_both_importers(CHECK check)
    {
        // Each call builds new importers, so a flag changed inside a check reaches neither the
        // other source nor a later call. Within one check it persists, which is why checks that
        // set neutralized or dh_flag put it back.
        HISTORICAL_IMPORTER csv(database);
        set_league_line(&csv);
        check(&csv, "csv");
        DB_HISTORICAL_IMPORTER container(database);
        set_league_line(&container);
        // The label is more than text for messages: the home-run floor test tells the sources
        // apart by its first letter.
        check(&container, "hvx");
    }

    // The talents under another potential basis; the options' stays.
    template <typename IMPORTER>
    void talents_with_basis(IMPORTER* importer, PLAYER* player, int32_t basis)
    {
        // The basis lives in the shared database, so it is put back after the call. A player can
        // then be rated on one basis and his counterpart on another without the order mattering.
        const int32_t kept = database->historical_import.hist_potential_basis;
        database->historical_import.hist_potential_basis = basis;
        importer->calc_talent_ratings(player);
        database->historical_import.hist_potential_basis = kept;
    }

    static void prepare(PLAYER* player, int32_t position, int32_t year)
    {
        player->position = static_cast<uint8_t>(position);
        // The import season decides which lines count and which era corrections apply, so players
        // who are compared need the same year.
        player->historical_stats_year = year;
        player->bats = 1;
        player->throws = 1;
        // Pitchers get role 12, which is rated as a reliever. Tests that need a starter set role
        // 11 afterwards.
        player->role = position == 1 ? 12 : 0;
    }
};

TEST_F(HistoricalPlayerRatings, PositionFromTheImportSeasonsFieldingGames)
{
    // (position before, fielding lines of the shown career) -> position.
    // The real (complete) lines are not read, only the career's.
    const struct {
        // The tie at 50 games goes to the lower code, 4. A 1926 line does not count for 1927, so
        // 100 games at 8 lose to 10 at 9, and alone they leave the old position. Without any
        // position the player becomes a first baseman, 3. A pitcher with more games at code 10
        // stops being a pitcher.
        int32_t before;
        std::vector<std::array<int16_t, 3>> lines;  // year, position, games
        int32_t after;
    } cases[] = {
        {7, {{1927, 6, 50}, {1927, 4, 50}}, 4},
        {7, {{1926, 8, 100}, {1927, 9, 10}}, 9},
        {7, {{1926, 8, 100}}, 7},
        {0, {}, 3},
        {1, {{1927, 10, 140}, {1927, 1, 30}}, 10},
    };
    with_both_importers([&](auto* importer, const char* source) {
        for (const auto& c : cases) {
            // Step 0 rates the talents and step 1 the current ratings, each on a new player, so a
            // position set by the first cannot hide a missing one in the second.
            for (int32_t step = 0; step < 2; ++step) {
                PLAYER player;
                prepare(&player, c.before, 1927);
                for (const auto& l : c.lines)
                    add_fielding(&player.fielding_lines, l[0], l[1], l[2]);
                // A decoy: 150 games at catcher would outweigh each case's lines if the real list
                // were read.
                add_fielding(&player.real_fielding_lines, 1927, 2, 150);
                if (step == 0)
                    importer->calc_talent_ratings(&player);
                else
                    importer->calc_current_ratings(&player);
                EXPECT_EQ(player.position, c.after) << source << " step " << step << " from " << c.before;
            }
        }
    });
}

TEST_F(HistoricalPlayerRatings, PeakSeasonsChooseTheTalentLines)
{
    // Two seasons of 300 at-bats far above his career's OPS and a poor one:
    // with 150 at-bats the poor season makes an average of 250 a season and
    // only the two great ones count; with 147 (an average of 249) the whole
    // career does. Two lines are taken whole whatever the basis.
    with_both_importers([&](auto* importer, const char* source) {
        // The average is (300 + 300 + 150) / 3 = 250 in the first case and (300 + 300 + 147) / 3 =
        // 249 in the second, one on each side of the threshold.
        for (const int16_t poor_at_bats : {150, 147}) {
            PLAYER player, expected;
            prepare(&player, 6, 1927);
            prepare(&expected, 6, 1927);
            for (PLAYER* p : {&player, &expected}) {
                add_batting(&p->batting_lines, 1925, 300, 120, 100);
                add_batting(&p->batting_lines, 1926, 300, 120, 100);
            }
            add_batting(&player.batting_lines, 1927, poor_at_bats, 10, 0);
            // Below the threshold the poor season counts too, so the counterpart needs it. Above
            // it he holds only the two great ones.
            if (poor_at_bats == 147)
                add_batting(&expected.batting_lines, 1927, poor_at_bats, 10, 0);
            talents_with_basis(importer, &player, 2);
            // Basis 0 sums all lines, so the counterpart's ratings come from exactly the lines he
            // was given.
            talents_with_basis(importer, &expected, 0);
            EXPECT_EQ(batting_group(player.internal_batting_ratings_talent),
                      batting_group(expected.internal_batting_ratings_talent))
                << source << " " << poor_at_bats;
        }

        // Both seasons lie before 1927, so basis 1 would drop them if there were a third line.
        // With only two lines the basis is not applied, and all three bases must agree with the
        // whole career.
        for (int32_t basis = 1; basis <= 3; ++basis) {
            PLAYER player, career;
            for (PLAYER* p : {&player, &career}) {
                prepare(p, 6, 1927);
                add_batting(&p->batting_lines, 1920, 400, 100, 5);
                add_batting(&p->batting_lines, 1921, 400, 140, 30);
            }
            talents_with_basis(importer, &player, basis);
            talents_with_basis(importer, &career, 0);
            EXPECT_EQ(batting_group(player.internal_batting_ratings_talent),
                      batting_group(career.internal_batting_ratings_talent))
                << source << " basis " << basis;
        }
    });
}

TEST_F(HistoricalPlayerRatings, RemainingSeasonsAndPitchersPeaks)
{
    with_both_importers([&](auto* importer, const char* source) {
        // Every season before the import season: "remaining years" leave
        // nothing, rated from the weakened league line as a player without
        // lines; "remaining peak seasons" fall back to the whole career.
        PLAYER remaining, nothing, remaining_peak, career;
        for (PLAYER* p : {&remaining, &nothing, &remaining_peak, &career}) {
            prepare(p, 6, 1927);
            // Three seasons are needed here, because a career of two would be taken whole and
            // "remaining years" would never be tried.
            if (p != &nothing)
                for (int16_t year = 1920; year <= 1922; ++year)
                    add_batting(&p->batting_lines, year, 500, 150, 20);
        }
        talents_with_basis(importer, &remaining, 1);
        talents_with_basis(importer, &nothing, 1);
        talents_with_basis(importer, &remaining_peak, 3);
        talents_with_basis(importer, &career, 0);
        EXPECT_EQ(batting_group(remaining.internal_batting_ratings_talent),
                  batting_group(nothing.internal_batting_ratings_talent))
            << source;
        EXPECT_EQ(batting_group(remaining_peak.internal_batting_ratings_talent),
                  batting_group(career.internal_batting_ratings_talent))
            << source;
        // Guards the two comparisons above: if the league line and the career happened to rate
        // alike, they would pass without showing which lines were used.
        EXPECT_NE(batting_group(remaining.internal_batting_ratings_talent),
                  batting_group(career.internal_batting_ratings_talent))
            << source;

        // Seasons of 100 at-bats against: a reliever's peak seasons are
        // the two of fewer runs (and walks); a starter needs 250 a season
        // for a peak and is rated from his whole career.
        const auto season = [](PLAYER* p, int16_t year, bool good) {
            // A good season has 2 home runs, 8 runs and 8 walks, a bad one 6, 30 and 30. With the
            // 4 hit batsmen from the helper the batters faced are 112 and 134, worked out again
            // because at-bats and walks were changed.
            BASIC_PITCHING_STATS* line = add_pitching(&p->pitching_lines, year, good ? 2 : 6);
            line->ab = 100;
            line->ip = 30;
            line->r = good ? 8 : 30;
            line->bb = good ? 8 : 30;
            line->bf = static_cast<int16_t>(100 + line->bb + line->hp);
        };
        // Three seasons of 100 at-bats average 100. That just meets the 100 asked of a reliever,
        // so his bad 1926 season is left out; it falls short of a starter's 250, so the starter is
        // rated with it and his counterpart gets it too.
        for (const int32_t role : {12, 11}) {
            PLAYER player, expected;
            for (PLAYER* p : {&player, &expected}) {
                prepare(p, 1, 1927);
                p->role = static_cast<uint8_t>(role);
                // Set beforehand because movement depends on this value. Left at 0, it would be
                // derived from each player's own home runs.
                p->internal_pitching_ratings_misc.ground_fly = 54;
                season(p, 1925, true);
                season(p, 1927, true);
            }
            season(&player, 1926, false);
            if (role == 11)
                season(&expected, 1926, false);
            talents_with_basis(importer, &player, 2);
            talents_with_basis(importer, &expected, 0);
            const PITCHING_RATINGS& a = player.internal_pitching_ratings_talent;
            const PITCHING_RATINGS& b = expected.internal_pitching_ratings_talent;
            // Stuff is left out of the comparison: it is rated with the pitches, and each player's
            // repertoire is generated separately.
            EXPECT_EQ((std::vector<int32_t>{a.control, a.movement}), (std::vector<int32_t>{b.control, b.movement}))
                << source << " role " << role;
        }
    });
}

TEST_F(HistoricalPlayerRatings, TalentCorrectionsAndSavedCopies)
{
    // Seasons of 550 at-bats take no top-up: 45 home runs in 1998 rate as
    // 43; 90 walks of which 5 intentional as 85; an old slugger's 90 walks
    // (25 home runs in 1950) as 85 as well.
    const struct {
        // The 1990 row is the counterpart of the 1998 one: the same 45 home runs stay uncut, so
        // the correction depends on the year. In the 1960 row only the 5 intentional walks come
        // off, as 10 home runs make no slugger.
        int32_t year;
        uint8_t home_runs;
        int16_t walks;
        uint8_t intentional;
        double rated_home_runs, rated_walks;
    } cases[] = {
        {1998, 45, 40, 0, 43, 40}, {1990, 45, 40, 0, 45, 40}, {1960, 10, 90, 5, 10, 85}, {1950, 25, 90, 0, 25, 85},
    };
    with_both_importers([&](auto* importer, const char* source) {
        for (const auto& c : cases) {
            PLAYER player;
            prepare(&player, 9, c.year);
            BASIC_BATTING_STATS* line = add_batting(&player.batting_lines, static_cast<int16_t>(c.year), 550, 150,
                                                    c.home_runs);
            line->bb = c.walks;
            line->ibb = c.intentional;
            // A value other than 0 counts as already set. The talents derive the tendency only
            // when it is 0.
            player.internal_pitching_ratings_misc.ground_fly = 61;
            importer->calc_talent_ratings(&player);
            const BATTING_RATINGS& talent = player.internal_batting_ratings_talent;
            EXPECT_EQ(talent.power, rate_scale::power_from_home_runs(c.rated_home_runs)) << source << " " << c.year;
            EXPECT_EQ(talent.eye, rate_scale::eye_from_walks(c.rated_walks)) << source << " " << c.year;
            // A tendency he has stays; the saved talents are the new ones.
            EXPECT_EQ(player.internal_pitching_ratings_misc.ground_fly, 61);
            // The saved copies are taken at the end of the talent step, so they must match the
            // finished ratings and not some earlier stage.
            EXPECT_EQ(batting_group(player.true_potential_batting), batting_group(talent));
            EXPECT_EQ(pitching_group(player.true_potential_pitching),
                      pitching_group(player.internal_pitching_ratings_talent));
            EXPECT_GT(player.count_pitches(true), 0) << "a fielder gets a repertoire of his own";
        }
        // Without one, the tendency comes from his home runs allowed.
        PLAYER pitcher;
        // He starts without a tendency and with 10 home runs allowed, so a value above 0 can only
        // come from the talent step.
        prepare(&pitcher, 1, 1960);
        add_pitching(&pitcher.pitching_lines, 1960, 10);
        importer->calc_talent_ratings(&pitcher);
        EXPECT_GT(pitcher.internal_pitching_ratings_misc.ground_fly, 0) << source;
        EXPECT_GE(pitcher.internal_pitching_ratings_misc.velocity, 2) << source;
    });
}

TEST_F(HistoricalPlayerRatings, PitchersHomeRunFloorBySource)
{
    // League line of 18 home runs: a pitcher who allowed none is rated as
    // allowing 6 (a third) by the comma-separated importer and 4.5 (a
    // quarter) by the container's; 40 are held to 25 by both.
    const struct {
        uint8_t home_runs;
        double csv, hvx;
    } cases[] = {{0, 6, 4.5}, {40, 25, 25}};
    for (const auto& c : cases) {
        with_both_importers([&](auto* importer, const char* source) {
            // Picks the expected column from the label's first letter, 'c' for the comma-separated
            // importer.
            const bool csv = source[0] == 'c';
            PLAYER player;
            prepare(&player, 1, 1960);
            // The same 54 goes into the expected movement below. The two must agree, since the
            // scale takes both home runs and this tendency.
            player.internal_pitching_ratings_misc.ground_fly = 54;
            add_pitching(&player.pitching_lines, 1960, c.home_runs);
            // The season is stored twice because talents read the plain lines and current ratings
            // the real ones. With only one of them, the other step would rate a pitcher without
            // any innings.
            add_pitching(&player.real_pitching_lines, 1960, c.home_runs);
            // Talents come first, because the current step begins with a copy of the repertoire
            // they generate.
            importer->calc_talent_ratings(&player);
            importer->calc_current_ratings(&player);
            const int32_t expected = rate_scale::movement_from_home_runs(csv ? c.csv : c.hvx, 54);
            EXPECT_EQ(player.internal_pitching_ratings_talent.movement, expected) << source << " " << c.home_runs;
            EXPECT_EQ(player.internal_pitching_ratings_overall.movement, expected) << source << " " << c.home_runs;
        });
    }
}

TEST_F(HistoricalPlayerRatings, CurrentSeasonsAroundTheImportSeason)
{
    // Seasons 1925..1929, the outer ones of a slugger: with base 1 and
    // double weight the sample is 1926, 1927 twice and 1928; with base 0
    // 1927 twice; without double weight once.
    const struct {
        // Base is the number of seasons taken on each side of 1927. The seasons column spells out
        // the sample, a doubled season simply standing there twice.
        int32_t base;
        bool twice;
        std::vector<int16_t> seasons;
    } cases[] = {
        {1, true, {1926, 1927, 1927, 1928}},
        {0, true, {1927, 1927}},
        {1, false, {1926, 1927, 1928}},
        {2, false, {1925, 1926, 1927, 1928, 1929}},
    };
    const auto season = [](PTRARRAY* lines, int16_t year) {
        // Each kind of season is distinct: 60 home runs in the outer years, 12 next to 1927, and 4
        // with more hits in 1927 itself. A season wrongly added, dropped or counted once too often
        // therefore shifts the ratings.
        const bool outer = year == 1925 || year == 1929;
        add_batting(lines, year, 500, year == 1927 ? 170 : 120, outer ? 60 : year == 1927 ? 4 : 12);
    };
    with_both_importers([&](auto* importer, const char* source) {
        for (const auto& c : cases) {
            PLAYER player, expected;
            prepare(&player, 7, 1927);
            prepare(&expected, 7, 1927);
            for (int16_t year = 1925; year <= 1929; ++year)
                season(&player.real_batting_lines, year);
            // The doubled import season becomes two separate lines for the counterpart, so his sum
            // is the same without any weighting.
            for (int16_t year : c.seasons)
                season(&expected.real_batting_lines, year);
            league->ratings_recalc_base = static_cast<uint8_t>(c.base);
            league->double_weight_current_year = c.twice;
            importer->calc_current_ratings(&player);
            // The expected lines all lie in the widest window, once each.
            league->ratings_recalc_base = 2;
            // The league is shared, so the case's weighting has to be cleared before the
            // counterpart is rated. Otherwise his two 1927 lines would count four times.
            league->double_weight_current_year = 0;
            importer->calc_current_ratings(&expected);
            EXPECT_EQ(batting_group(player.internal_batting_ratings_overall),
                      batting_group(expected.internal_batting_ratings_overall))
                << source << " base " << c.base << (c.twice ? " twice" : "");
        }
    });
}

TEST_F(HistoricalPlayerRatings, CurrentRealLinesLeaveTheirPark)
{
    // A park that doubles home runs at half strength: (3 + 1) / 2.
    PARK* park = new PARK;
    database->parks.add(park);
    // Only home runs are changed. The other factors stay at 1, so a difference in power can be
    // laid to the home-run factor alone.
    park->hr_r = park->hr_l = 3.0;
    park->avg_r = park->avg_l = park->d = park->t = 1.0;
    TEAM* home = add_team(1);
    home->abbr.set("HOM");
    // Taken after the park was added: a team's park id counts from 1, so the newest park's id
    // equals the count.
    home->park_id = database->parks.count;
    with_both_importers([&](auto* importer, const char* source) {
        PLAYER at_home, by_abbreviation, elsewhere, neutral;
        for (PLAYER* p : {&at_home, &by_abbreviation, &elsewhere, &neutral})
            prepare(p, 7, 1985);
        add_batting(&at_home.real_batting_lines, 1985, 550, 160, 30)->team_id = home->team_id;
        BASIC_BATTING_STATS* named = add_batting(&by_abbreviation.real_batting_lines, 1985, 550, 160, 30);
        // No team has this id, so the club has to be found through the abbreviation set on the
        // next line. The result must equal that of the player whose line carries the id.
        named->team_id = 99;
        named->historical_team_id.set("HOM");
        add_batting(&elsewhere.real_batting_lines, 1985, 550, 160, 30);
        // This line names the home club as well, yet it must rate like a line without a park,
        // because neutralized lines are not adjusted a second time.
        add_batting(&neutral.neutralized_batting_lines, 1985, 550, 160, 30)->team_id = home->team_id;
        for (PLAYER* p : {&at_home, &by_abbreviation, &elsewhere})
            importer->calc_current_ratings(p);
        // The flag makes the importer read the neutralized list, so it is raised for this player
        // only and lowered before the comparisons.
        importer->neutralized = 1;
        importer->calc_current_ratings(&neutral);
        importer->neutralized = 0;
        const int32_t power = at_home.internal_batting_ratings_overall.power;
        EXPECT_LT(power, elsewhere.internal_batting_ratings_overall.power) << source;
        EXPECT_EQ(by_abbreviation.internal_batting_ratings_overall.power, power) << source;
        EXPECT_EQ(batting_group(neutral.internal_batting_ratings_overall),
                  batting_group(elsewhere.internal_batting_ratings_overall))
            << source;
    });
}

TEST_F(HistoricalPlayerRatings, PitchersBattingThresholdsAndTriplesShare)
{
    // Defaults weaken 50, adjust 300; a pitcher's batting is judged on 25
    // and 150 but topped up toward 150 and 300 as anyone's.
    const struct {
        // A pitcher's 20 at-bats are under his 25, so he is weakened toward 150; his 30 pass 25
        // but not 150, so he is adjusted toward 300. A fielder's 30 are still under 50, and so
        // weakened. Exactly 300 is no longer below the adjusting threshold, which leaves target
        // 550 and mode 0.
        int32_t position;
        int16_t at_bats;
        int32_t target, mode;
    } cases[] = {{1, 20, 150, 2}, {6, 20, 150, 2}, {1, 30, 300, 1}, {6, 30, 150, 2}, {6, 300, 550, 0}};
    with_both_importers([&](auto* importer, const char* source) {
        for (const auto& c : cases) {
            PLAYER player, expected;
            prepare(&player, c.position, 1960);
            prepare(&expected, c.position, 1960);
            const BASIC_BATTING_STATS* line = add_batting(&player.real_batting_lines, 1960, c.at_bats, 6, 0);
            importer->calc_current_ratings(&player);

            BATTING_STATS sample;
            // The stored line can still be used after the player was rated: the rating adjusts a
            // copy and leaves the line as it was.
            sample.add_game_stats(*line);
            BATTING_RATES rates;
            // From here to the splits the test repeats the current batting step by hand and in the
            // same order, with target and mode given instead of chosen. A wrong choice of
            // threshold then shows up as a difference in the ratings.
            top_up_batting_line(c.target, c.mode, sample, importer->league_batting_line, &rates, c.position == 1);
            correct_batting_rates(&rates, 1960, true);
            batting_rates_to_ratings(rates, expected.internal_batting_ratings_overall);
            roll_platoon_splits(expected, false, false);
            expected.derive_platoon_splits(false);
            expected.apply_platoon_splits();
            EXPECT_EQ(batting_group(player.internal_batting_ratings_overall),
                      batting_group(expected.internal_batting_ratings_overall))
                << source << " position " << c.position << ", " << c.at_bats << " at-bats";
        }

        // Doubles and triples per 550 at-bats -> the triples share.
        const struct {
            // The share is triples over doubles and triples together, held between 0.025 and 0.7.
            // So 5 / 25 gives 0.2, 0 / 12 is raised to 0.025 and 12 / 16 = 0.75 is cut to 0.7.
            // With neither there is nothing to divide, and 0.1 stands in.
            uint8_t doubles, triples;
            double share;
        } shares[] = {{12, 0, 0.025}, {4, 12, 0.7}, {0, 0, 0.1}, {20, 5, 0.2}};
        for (const auto& s : shares) {
            PLAYER player;
            prepare(&player, 8, 1960);
            // With 550 at-bats the line gets no top-up, so the league's own doubles and triples do
            // not mix into the share.
            BASIC_BATTING_STATS* line = add_batting(&player.real_batting_lines, 1960, 550, 150, 10);
            line->d = s.doubles;
            line->t = s.triples;
            importer->calc_current_ratings(&player);
            EXPECT_DOUBLE_EQ(player.triples_share, s.share) << source << " " << int(s.doubles) << "/" << int(s.triples);
        }
    });
}

TEST_F(HistoricalPlayerRatings, CurrentPitchingCountsAndEras)
{
    with_both_importers([&](auto* importer, const char* source) {
        // His own counts on the record's scale (here 1 to 1): 11 hit batsmen
        // count 12, 7 balks 5, 8 wild pitches 6.
        PLAYER pitcher;
        prepare(&pitcher, 1, 1960);
        BASIC_PITCHING_STATS* line = add_pitching(&pitcher.real_pitching_lines, 1960, 10);
        line->hp = 11;
        // 550 at-bats, 50 walks and 11 hit batsmen make 611. The count must fit the changed line,
        // since hit batsmen and the other counts are rated against batters faced.
        line->bf = 611;
        line->bk = 7;
        line->wp = 8;
        importer->calc_current_ratings(&pitcher);
        EXPECT_EQ(pitching_group(pitcher.internal_pitching_ratings_overall).back(), 6) << source;
        EXPECT_EQ(pitcher.internal_pitching_ratings_overall.hp, 12) << source;
        EXPECT_EQ(pitcher.internal_pitching_ratings_overall.balk, 5) << source;

        // A fielder's fixed values; an 1880 batter and pitcher hit 6.
        PLAYER fielder;
        // He has no pitching lines at all, so the three values cannot come from a record.
        prepare(&fielder, 4, 1960);
        importer->calc_current_ratings(&fielder);
        const PITCHING_RATINGS& f = fielder.internal_pitching_ratings_overall;
        EXPECT_EQ((std::vector<int32_t>{f.hp, f.balk, f.wild_pitch}), (std::vector<int32_t>{15, 10, 30})) << source;
        PLAYER early;
        prepare(&early, 1, 1880);
        // One hit batter here and 30 hit batsmen below lie far to either side of 6, so the same
        // result for both shows that the year replaces the record.
        add_batting(&early.real_batting_lines, 1880, 300, 80, 1)->hp = 1;
        add_pitching(&early.real_pitching_lines, 1880, 2)->hp = 30;
        importer->calc_current_ratings(&early);
        EXPECT_EQ(early.internal_batting_ratings_overall.hp, 6) << source;
        EXPECT_EQ(early.internal_pitching_ratings_overall.hp, 6) << source;

        // A league with the designated hitter: more walks, worse control.
        PLAYER with_dh, without_dh;
        // Both pitchers have the same line, and only the importer's flag differs between the two
        // calls. Ratings that came out equal would mean the flag is not read.
        for (PLAYER* p : {&with_dh, &without_dh}) {
            prepare(p, 1, 1980);
            add_pitching(&p->real_pitching_lines, 1980, 10);
        }
        importer->calc_current_ratings(&without_dh);
        importer->dh_flag = 1;
        importer->calc_current_ratings(&with_dh);
        importer->dh_flag = 0;
        EXPECT_LT(with_dh.internal_pitching_ratings_overall.control,
                  without_dh.internal_pitching_ratings_overall.control)
            << source;
    });
}

TEST_F(HistoricalPlayerRatings, FinishingTheFieldingTrimsTheCareer)
{
    // The database's neutralized choice and fielding basis rate him, not
    // the importer's copy; the importer's league totals get their default
    // fielding percentages.
    database->historical_import.hist_neutralized = 1;
    database->historical_import.hist_fielding_basis = 0;
    for (const uint8_t keep : {0, 1}) {
        database->historical_import.hist_keep_season_stats = keep;
        with_both_importers([&](auto* importer, const char* source) {
            // Set against the database's choice of 1 on purpose. If the importer's copy decided,
            // the real line at position 8 would win over the neutralized one at 6.
            importer->neutralized = 0;
            PLAYER player;
            prepare(&player, 7, 1927);
            add_fielding(&player.real_fielding_lines, 1927, 8, 150);
            add_fielding(&player.neutralized_fielding_lines, 1927, 6, 150);
            // A 1926 line inside the right list: with fielding basis 0 it must add no experience
            // at position 4.
            add_fielding(&player.neutralized_fielding_lines, 1926, 4, 150);
            // The career runs past the import season on both sides, so the trimming shows: 1928
            // and 1929 always go, and 1927 stays only when the season's stats are kept.
            for (int16_t year = 1925; year <= 1929; ++year)
                add_fielding(&player.fielding_lines, year, 6, 100);
            finish_player_fielding(importer, &player);
            EXPECT_EQ(player.position, 6) << source;
            EXPECT_EQ(player.fielding_experience[6], 200) << source;
            EXPECT_EQ(player.fielding_experience[4], 0) << source << ": only the import season";
            EXPECT_EQ(player.internal_fielding_ratings.infield_range, 134) << source;
            EXPECT_DOUBLE_EQ(importer->scratch_fielding[6].pct, 0.972) << source;
            std::vector<int32_t> years;
            for (int32_t i = 0; i < player.fielding_lines.count; ++i)
                years.push_back(static_cast<const BASIC_FIELDING_STATS*>(player.fielding_lines.get(i))->year);
            // The cast to int makes the flag print as a number. An eight-bit value would be
            // written as a character.
            EXPECT_EQ(years, keep ? (std::vector<int32_t>{1925, 1926, 1927}) : (std::vector<int32_t>{1925, 1926}))
                << source << " keep " << int(keep);
        });
    }

    // No fielding at all in his last season: his ratings stay and nothing
    // is drawn; the career is still cut back.
    database->historical_import.hist_neutralized = 0;
    database->historical_import.hist_keep_season_stats = 0;
    with_both_importers([&](auto* importer, const char* source) {
        PLAYER player;
        prepare(&player, 5, 1927);
        // A mark to look for afterwards. If the ratings were worked out or cleared, 77 would not
        // survive.
        player.internal_fielding_ratings.infield_range = 77;
        add_batting(&player.real_batting_lines, 1927, 300, 80, 1);
        // Fielding exists, but from 1920 only. The outfield range of 0 below shows that these 120
        // games are not used in place of the missing last season.
        add_fielding(&player.real_fielding_lines, 1920, 8, 120);
        add_fielding(&player.fielding_lines, 1927, 5, 10);
        // One scripted number is laid out for the random source. It is still there after the call
        // only if the fielding step drew nothing; any draw would have used it up.
        const int32_t script[] = {4242};
        set_random_script(script, 1);
        finish_player_fielding(importer, &player);
        EXPECT_EQ(duva_rand(), 4242) << source;
        // The script is a local array, so the random source has to be released from it before the
        // array goes out of scope.
        set_random_script(nullptr, 0);
        EXPECT_EQ(player.position, 5) << source;
        EXPECT_EQ(player.internal_fielding_ratings.infield_range, 77) << source;
        EXPECT_EQ(player.internal_fielding_ratings.outfield_range, 0) << source;
        EXPECT_EQ(player.fielding_lines.count, 0) << source;
    });
}

TEST_F(HistoricalPlayerRatings, EmptyAndDamagedRecordsGiveRatingsInRange)
{
    with_both_importers([&](auto* importer, const char* source) {
        // No lines at all, no league line; then lines no season could
        // have: hits without at-bats, innings without batters faced, more
        // intentional walks than walks.
        for (const bool damaged : {false, true}) {
            for (const bool league_line : {false, true}) {
                // One importer serves all four combinations, so the league line is set or cleared
                // on each pass and never carried over from the one before.
                if (!league_line)
                    importer->league_batting_line = BATTING_STATS();
                else
                    set_league_line(importer);
                PLAYER player;
                // Without fielding lines a damaged player stays a pitcher, while the empty one
                // starts with no position and must end as a first baseman. That is where the 1 and
                // the 3 checked below come from.
                prepare(&player, damaged ? 1 : 0, 1927);
                player.role = 11;
                if (damaged) {
                    // Both lists get the damaged season, since talents read one and current
                    // ratings the other.
                    for (PTRARRAY* lines : {&player.batting_lines, &player.real_batting_lines}) {
                        BASIC_BATTING_STATS* line = add_batting(lines, 1927, 0, 300, 200);
                        // The line has no walks, because 0 at-bats give none, so taking off 200
                        // intentional ones would leave -200 if the result were not held at 0.
                        line->ibb = 200;
                        line->k = 30000;
                    }
                    for (PTRARRAY* lines : {&player.pitching_lines, &player.real_pitching_lines}) {
                        BASIC_PITCHING_STATS* line = add_pitching(lines, 1927, 255);
                        line->ab = 0;
                        line->bf = 0;
                        line->ip = 0;
                        // Two outs without a full inning: there is some playing time, but the
                        // inning count that the thresholds look at is 0.
                        line->ipf = 2;
                        // 200 starts in a single game is a share of starts far above 1, which the
                        // starter's factor has to bear.
                        line->gs = 200;
                        line->g = 1;
                        line->hp = 255;
                    }
                }
                // Talents before current ratings, as in the floor test, because the current step
                // copies the talent repertoire.
                importer->calc_talent_ratings(&player);
                importer->calc_current_ratings(&player);
                const std::string what = std::string(source) + (damaged ? " damaged" : " empty") +
                                         (league_line ? "" : ", no league line");
                EXPECT_EQ(player.position, damaged ? 1 : 3) << what;
                for (const BATTING_RATINGS* g : {&player.internal_batting_ratings_talent,
                                                 &player.internal_batting_ratings_overall}) {
                    EXPECT_GE(g->contact, 1) << what;
                    EXPECT_GE(g->power, 1) << what;
                    EXPECT_LE(g->power, 350) << what;
                }
                // The checks ask for finite values within range and not for exact ratings: such
                // records have no right answer, but they must not push a rating off its scale.
                EXPECT_TRUE(std::isfinite(player.triples_share)) << what;
                EXPECT_GE(player.triples_share, 0.025) << what;
                EXPECT_LE(player.triples_share, 0.7) << what;
                EXPECT_GE(player.internal_pitching_ratings_misc.velocity, 2) << what;
                EXPECT_LE(player.internal_pitching_ratings_misc.velocity, 20) << what;
            }
        }
    });
}

}  // namespace
