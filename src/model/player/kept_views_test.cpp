// The kept views' key against the pricing it stands for: the table of the
// fields the pricing reads (PRICED_FIELDS) is checked both ways on made
// players, so that a field the pricing starts to read, or stops reading,
// fails here instead of serving a stale view.

#include "model/player/kept_views.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/creation/player_creation.h"
#include "model/player/player_values.h"
#include "model/player/pricing_test_leagues.h"
#include "model/staff/coach.h"
#include "model/world/world.h"

namespace {

using kept_views::KEPT_KEY_LINES;
using kept_views::KEY_LINE;
using kept_views::PRICED_FIELD;
using kept_views::PRICED_FIELDS;

class KeptViewKey : public PricingTestLeagues {
protected:
    void SetUp() override
    {
        PricingTestLeagues::SetUp();
        // Mid-season: about half the players of 29 have had their birthday.
        database.world->current_date.set_date(6, CURRENT_YEAR, 15);
        // The minor league's pitchers are judged against another bar.
        minor->ml_equivalencies_k = 1.6;
        main = DATABASE::get_main_league(&database);
        coach.favor_speed_to_power = 3;
        coach.favor_avg_to_obp = -2;
        coach.favor_defense_to_offense = 4;
        coach.favor_pitching_to_hitting = 10;
        coach.favor_veterans_to_prospects = 6;
    }
    void TearDown() override
    {
        forget_kept_blocks();
        PricingTestLeagues::TearDown();
    }

    // A made player of the side with his stats parts worked out, of 28 to
    // 30 (the career value's turn, half of them 29; a quarter have their
    // birthday today, when a 29-year-old is not yet past 29) and of any
    // height, in either league; every third pitcher has a talent priced
    // below 0, which past 29 is taken as 0.
    std::unique_ptr<PLAYER> made(bool pitcher)
    {
        const int32_t position = pitcher ? 11 + int32_t(draw() % 3) : 2 + int32_t(draw() % 8);
        // A two-way player is of both sides (a batter with a pitcher's role):
        // the table's fields are checked side by side, so he is made again.
        std::unique_ptr<PLAYER> p;
        for (int32_t tries = 0; tries < 50; ++tries) {
            p.reset(create_random_player(position, &database, league, CREATED_DEFAULT, 0, 0, 0, true, false));
            if (!p || !last_creation_context().two_way)
                break;
        }
        if (!p)
            return p;
        p->id = ++last_id;
        const int16_t ages[4] = {28, 29, 29, 30};
        p->age = ages[draw() % 4];
        p->date_of_birth.set_date(int32_t(1 + draw() % 12), int32_t(CURRENT_YEAR - p->age), int32_t(1 + draw() % 28));
        if (draw() % 4 == 0)
            p->date_of_birth.set_date(6, int32_t(CURRENT_YEAR - p->age), 15);
        p->height = int16_t(170 + draw() % 36);
        p->league_id = draw() % 2 ? MINOR_ID : LEAGUE_ID;
        p->triples_share = 0.1 + 0.05 * double(draw() % 6);
        p->stats_value_computed = 1;
        p->pitching_stats_value_computed = 1;
        p->values.stats_value = int16_t(draw() % 2000);
        p->values.pitching_stats_value = int16_t(draw() % 2000);
        p->values.stats_mod = int16_t(draw() % 101);
        if (pitcher && draw() % 3 == 0)
            p->internal_pitching_ratings_talent = {1, 1, 1, 250, 250, 250};
        return p;
    }

    // His view priced afresh (nothing kept, none of his own pricings kept)
    // and the starter bars it was priced with, which are kept with it.
    struct VIEW {
        PLAYER_VALUES block;
        PRICED_STARTER_BARS bars;
        bool operator==(const VIEW& other) const
        {
            return same(block, other.block) && std::memcmp(bars.bars, other.bars.bars, sizeof bars.bars) == 0;
        }
    };
    VIEW priced(PLAYER& p, COACH* by)
    {
        forget_kept_blocks();
        p.value_price_cache.valid = false;
        p.staff_price_cache.valid = false;
        VIEW view;
        p.calc_values(by, &view.block, false, false, main, &view.bars);
        return view;
    }
    // The key his view is kept under, as bytes.
    std::string key_of(const PLAYER& p, const COACH* by) const
    {
        KEY_LINE lines[KEPT_KEY_LINES];
        kept_views::live_key_lines(lines, p, view_judgement_of(by));
        kept_views::KEPT_BLOCK_KEY key{};
        for (size_t i = 0; i < KEPT_KEY_LINES; ++i)
            kept_views::put_line(key.lines[i], lines[i]);
        if (p.position == 1)
            key.leagues = starter_bar_leagues(p, main);
        return std::string(reinterpret_cast<const char*>(&key), sizeof key);
    }
    static void take_field(PLAYER& to, const PLAYER& from, const PRICED_FIELD& field)
    {
        std::memcpy(reinterpret_cast<char*>(&to) + field.at, reinterpret_cast<const char*>(&from) + field.at,
                    field.size);
    }

    uint32_t draw() { return uint32_t(random()); }

    std::mt19937 random{2031};
    int32_t last_id = 0;
    const LEAGUE* main = nullptr;
    COACH coach;
};

constexpr int32_t PAIRS = 60;

// Each field of the table moves some player's view when it takes another
// player's value (else the table lists a field the pricing does not read),
// and whenever it moves his view it moves his key (else his kept view would
// outlive the change). The other player may be of the other side: of his
// position the pricing reads only whether he pitches.
TEST_F(KeptViewKey, EachFieldOfTheTableMovesSomeViewAndAnyViewItMovesMovesTheKey)
{
    int32_t moved[std::size(PRICED_FIELDS)] = {};
    for (const bool pitcher : {true, false}) {
        for (COACH* by : {static_cast<COACH*>(nullptr), &coach}) {
            std::vector<std::unique_ptr<PLAYER>> players, others;
            for (int32_t i = 0; i < PAIRS; ++i) {
                players.push_back(made(pitcher));
                others.push_back(made(i % 4 == 0 ? !pitcher : pitcher));
                ASSERT_TRUE(players.back() && others.back());
            }
            const uint8_t side = pitcher ? kept_views::PITCHER_READS : kept_views::BATTER_READS;
            for (size_t f = 0; f < std::size(PRICED_FIELDS); ++f) {
                const PRICED_FIELD& field = PRICED_FIELDS[f];
                if (!(field.sides & side))
                    continue;
                SCOPED_TRACE(std::string(field.name) + (pitcher ? ", a pitcher" : ", a batter") +
                             (by ? ", through a coach" : ""));
                for (int32_t i = 0; i < PAIRS; ++i) {
                    PLAYER& p = *players[i];
                    const VIEW before = priced(p, by);
                    const std::string key_before = key_of(p, by);
                    std::vector<char> kept(field.size);
                    std::memcpy(kept.data(), reinterpret_cast<const char*>(&p) + field.at, field.size);
                    take_field(p, *others[i], field);
                    if (!(priced(p, by) == before)) {
                        ++moved[f];
                        EXPECT_NE(key_of(p, by), key_before) << "player " << i << ": the view moved, the key not";
                    }
                    std::memcpy(reinterpret_cast<char*>(&p) + field.at, kept.data(), field.size);
                }
            }
        }
    }
    for (size_t f = 0; f < std::size(PRICED_FIELDS); ++f)
        EXPECT_GT(moved[f], 0) << PRICED_FIELDS[f].name << " moved no view";
}

// A player who takes every field of the table from another of his side is
// priced as that one and kept under his key: what differs between them
// besides (names, listed ratings, the other side's groups, his team, his
// contract, ...) moves nothing the pricing gives.
TEST_F(KeptViewKey, APlayerWithAnothersFieldsOfTheTableIsPricedAndKeptAsThatOne)
{
    for (const bool pitcher : {true, false}) {
        for (COACH* by : {static_cast<COACH*>(nullptr), &coach}) {
            SCOPED_TRACE(std::string(pitcher ? "a pitcher" : "a batter") + (by ? ", through a coach" : ""));
            const uint8_t side = pitcher ? kept_views::PITCHER_READS : kept_views::BATTER_READS;
            for (int32_t i = 0; i < PAIRS; ++i) {
                std::unique_ptr<PLAYER> model = made(pitcher), copy = made(pitcher);
                ASSERT_TRUE(model && copy);
                for (const PRICED_FIELD& field : PRICED_FIELDS) {
                    if (field.sides & side)
                        take_field(*copy, *model, field);
                }
                EXPECT_TRUE(priced(*copy, by) == priced(*model, by)) << "player " << i;
                EXPECT_EQ(key_of(*copy, by), key_of(*model, by)) << "player " << i;
            }
        }
    }
}

}  // namespace
