#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "model/player/free_agency_day.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"

namespace {

constexpr int32_t TOP_LEAGUE = 3;
constexpr uint32_t OPEN_DAY = 41;

// The day's memo for him as the full question keeps it.
DAY_DEAL memo_for(const PLAYER& p)
{
    DAY_DEAL memo = day_deal_as_he_is(p, OPEN_DAY, TOP_LEAGUE);
    memo.known = true;
    memo.deal = 1;
    return memo;
}

}  // namespace

// The market walks compare a kept deal with what the free agent is now in
// one step: it must say what the known mark and the field-by-field compare
// say, for a change of each field read (a change of a value's higher byte
// alone too), and read neither the memo's padding nor its filled mark.
TEST(KeptDealCompare, TellsWhatTheFieldByFieldCompareTells)
{
    struct CASE {
        const char* what;
        void (*change)(DAY_DEAL&, PLAYER&);
        bool fits;
    };
    const CASE cases[] = {
        {"as kept", [](DAY_DEAL&, PLAYER&) {}, true},
        {"another day", [](DAY_DEAL& m, PLAYER&) { m.day = OPEN_DAY + 1; }, false},
        {"another top league", [](DAY_DEAL& m, PLAYER&) { m.league_id = TOP_LEAGUE + 256; }, false},
        {"his league", [](DAY_DEAL&, PLAYER& p) { p.league_id += 1 << 16; }, false},
        {"his position", [](DAY_DEAL&, PLAYER& p) { p.position = 1; }, false},
        {"his role", [](DAY_DEAL&, PLAYER& p) { p.role = 12; }, false},
        {"his service", [](DAY_DEAL&, PLAYER& p) { p.mlb_service_years = 3; }, false},
        {"his age, by its higher byte", [](DAY_DEAL&, PLAYER& p) { p.age += 256; }, false},
        {"his talent, by its higher byte", [](DAY_DEAL&, PLAYER& p) { p.values.talent_value += 256; }, false},
        {"his value", [](DAY_DEAL&, PLAYER& p) { p.values.overall_value = -520; }, false},
        {"not known", [](DAY_DEAL& m, PLAYER&) { m.known = false; }, false},
        {"his totals filled on the way", [](DAY_DEAL& m, PLAYER&) { m.filled = true; }, true},
        {"another deal", [](DAY_DEAL& m, PLAYER&) { m.deal = 2; }, true},
        {"its padding written",
         [](DAY_DEAL& m, PLAYER&) { reinterpret_cast<unsigned char*>(&m)[offsetof(DAY_DEAL, service_years) + 1] = 0xAB; },
         true},
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.league_id = 7;
        p.position = 6;
        p.role = 0;
        p.mlb_service_years = 2;
        p.age = 27;
        p.values.talent_value = 450;
        p.values.overall_value = 520;
        DAY_DEAL memo = memo_for(p);
        c.change(memo, p);
        EXPECT_EQ(memo.known && kept_deal_fits(memo, p, TOP_LEAGUE, OPEN_DAY), c.fits) << c.what << ", plainly";
        EXPECT_EQ(kept_deal_known_and_fits(memo, p, day_and_league_word(OPEN_DAY, TOP_LEAGUE)), c.fits) << c.what;
    }
}
