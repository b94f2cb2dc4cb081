// A computer club's expansion protection list: the shares of hitters,
// starters, relievers and prospects, the top-up, and who never gets a place.

#include <array>
#include <map>

#include "model/transactions/organisation_test_world.h"

namespace {

// Fills one top team with players of four made-up kinds, runs ai_make_protection_list on it and
// counts by kind who came out protected. The add method notes each player's kind under his id and
// protected_by_kind looks it up again while walking the roster, so a protected player made any
// other way would make the lookup throw. SetUp gives 15 places and zero auto-protect years, which
// single tests override before the call.
class ProtectionList : public OrganisationTestWorld {
protected:
    enum KIND { HITTER, STARTER, RELIEVER, PROSPECT };

    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->expansion_protected_players = 15;
        league->expansion_auto_protect_years = 0;
    }

    PLAYER* add(KIND kind, int16_t value)
    {
        PLAYER* p = player_of(top, false);
        p->position = kind == STARTER || kind == RELIEVER ? 1 : 7;
        p->role = kind == STARTER ? 11 : (kind == RELIEVER ? 12 : 0);
        p->age = kind == PROSPECT ? 20 : 30;
        p->pro_service_years = kind == PROSPECT ? 2 : 8;
        // A prospect given 300 has 30 overall and 800 talent, so he is behind the others in the
        // overall order and ahead in the talent order. He is a non-pitcher too, and the low
        // overall value keeps him from taking a hitter's place.
        p->values.overall_value = kind == PROSPECT ? int16_t(value / 10) : value;
        p->values.pitching_value = p->position == 1 ? value : 0;
        p->values.talent_value = kind == PROSPECT ? int16_t(value + 500) : value;
        kinds[p->id] = kind;
        return p;
    }

    void fill(int hitters, int starters, int relievers, int prospects)
    {
        for (int i = 0; i < hitters; ++i)
            add(HITTER, int16_t(300 + i));
        for (int i = 0; i < starters; ++i)
            add(STARTER, int16_t(300 + i));
        for (int i = 0; i < relievers; ++i)
            add(RELIEVER, int16_t(300 + i));
        for (int i = 0; i < prospects; ++i)
            add(PROSPECT, int16_t(300 + i));
    }

    std::array<int, 4> protected_by_kind() const
    {
        std::array<int, 4> n{};
        for (int32_t id : top->rosters[ROSTER_ALL])
            if (const PLAYER* p = id > 0 ? database->get_player(id) : nullptr; p && p->draft_protected)
                ++n[size_t(kinds.at(id))];
        return n;
    }

    // Survives a TearDown and SetUp inside a test; add overwrites the entry when an id is used
    // again.
    std::map<int32_t, KIND> kinds;
};

TEST_F(ProtectionList, SharesOfTheProtectedCount)
{
    struct CASE {
        int32_t n;
        std::array<int, 4> expected;  // hitters, starters, relievers, prospects
    };
    // Each group is larger than its share, so the last pass finds nothing open and the counts show
    // the shares themselves.
    for (const CASE& c : {CASE{15, {6, 3, 3, 3}}, CASE{40, {17, 7, 6, 10}}, CASE{1, {1, 0, 0, 0}}}) {
        SCOPED_TRACE(c.n);
        // The framework has already run SetUp once. This pair replaces that world, so the players
        // of one case do not add to the next.
        TearDown();
        SetUp();
        league->expansion_protected_players = uint8_t(c.n);
        fill(20, 10, 10, 12);
        top->ai_make_protection_list();
        EXPECT_EQ(protected_by_kind(), c.expected);
        EXPECT_EQ(top->draft_page_flag, 1);
    }
}

TEST_F(ProtectionList, TheBestNonPitcherWhenOnlyOneIsProtected)
{
    league->expansion_protected_players = 1;
    // Better overall than the hitter, 900 to 400, but the hitters' pass comes first and fills the
    // only place.
    add(STARTER, 900);
    PLAYER* best = add(HITTER, 400);
    add(HITTER, 399);
    top->ai_make_protection_list();
    EXPECT_EQ(best->draft_protected, 1);
    EXPECT_EQ(protected_by_kind(), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(ProtectionList, MissingStartersAreMadeUpByTheBestOfTheRest)
{
    fill(20, 1, 10, 12);
    top->ai_make_protection_list();
    const std::array<int, 4> n = protected_by_kind();
    EXPECT_EQ(n[STARTER], 1);
    EXPECT_EQ(n[HITTER] + n[STARTER] + n[RELIEVER] + n[PROSPECT], 15);
    // The hitters' share took 319 down to 314; the next two, 313 and 312, beat the best reliever
    // left, 306.
    EXPECT_EQ(n[HITTER], 6 + 2);  // the two open starters' places go to the best overall
}

TEST_F(ProtectionList, PlayersWhoNeverTakeAPlace)
{
    // Exempt by service: the new clubs cannot take him anyway.
    league->expansion_auto_protect_years = 3;
    PLAYER* exempt = add(HITTER, 999);
    // Three years of service still count as exempt under a limit of 3; the veteran's four do not.
    exempt->pro_service_years = 3;
    PLAYER* veteran = add(HITTER, 998);
    veteran->pro_service_years = 4;
    exempt->draft_protected = 1;
    top->ai_make_protection_list();
    EXPECT_EQ(exempt->draft_protected, 0);
    EXPECT_EQ(veteran->draft_protected, 1);

    // A historical league of real players only.
    TearDown();
    SetUp();
    league->historical_league = 1;
    league->block_fictional_players = 1;
    PLAYER* fictional = add(HITTER, 999);
    PLAYER* real = add(HITTER, 500);
    real->historical_id.set("realpl01");
    top->ai_make_protection_list();
    // Places stay open here, yet even the last pass does not fill them with a player who has no
    // historical id.
    EXPECT_EQ(fictional->draft_protected, 0);
    EXPECT_EQ(real->draft_protected, 1);

    // A new club of the expansion.
    TearDown();
    SetUp();
    top->expansion_flag = 1;
    PLAYER* star = add(HITTER, 999);
    top->ai_make_protection_list();
    EXPECT_EQ(star->draft_protected, 0);
    EXPECT_EQ(top->draft_page_flag, 0);
}

TEST_F(ProtectionList, ASecondCallRemakesOnlyAHumanClubsList)
{
    PLAYER* first = add(HITTER, 500);
    league->expansion_protected_players = 1;
    top->ai_make_protection_list();
    EXPECT_EQ(first->draft_protected, 1);
    PLAYER* better = add(HITTER, 600);
    top->ai_make_protection_list();  // handed in: nothing changes
    EXPECT_EQ(first->draft_protected, 1);
    EXPECT_EQ(better->draft_protected, 0);

    top->draft_page_flag = 0;
    top->human_team = 1;
    top->ai_make_protection_list();
    EXPECT_EQ(top->draft_page_flag, 0);  // the manager hands it in himself
    // The flag is still 0, so this call clears the marks and builds the list again instead of
    // returning early.
    top->ai_make_protection_list();
    EXPECT_EQ(first->draft_protected, 0);
    EXPECT_EQ(better->draft_protected, 1);
}

}  // namespace
