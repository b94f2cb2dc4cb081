#pragma once
// The computer managers' market walks ask every free agent of the league a
// few questions, for every club, every day. They wait on memory far more
// than they compute: each free agent is a large record of his own on the
// heap. What they read of him lies together after his person part
// (player.h) and is asked for a few free agents ahead, so the loads overlap.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/league/league.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "platform/prefetch.h"
#include "platform/ptrarray.h"

// How far a walk reads: a test of his talks reads up to his offers, a test
// of a need up to his values, a walk that asks his deal all of it, the
// contract last. A walk that asks his talks and his values' keys but never
// his stat lines (the off-season pass's near-top walk) reads his flags,
// offers, position and keys only.
enum class MARKET_READS { UP_TO_OFFERS, UP_TO_VALUES, TALKS_AND_KEYS, ALL };

// Where those reads lie in the record. The compiler lays a class with a
// base out in a fixed way, so the offsets are its constants.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t MARKET_READS_BEGIN = offsetof(PLAYER, retired);
constexpr size_t MARKET_OFFERS_END = offsetof(PLAYER, contract_offers) + sizeof(PTRARRAY);
constexpr size_t MARKET_KEYS_BEGIN = offsetof(PLAYER, position);
constexpr size_t MARKET_KEYS_END = offsetof(PLAYER, values.overall_value) + sizeof(int16_t);
constexpr size_t MARKET_VALUES_END = offsetof(PLAYER, values) + sizeof(PLAYER_VALUES);
constexpr size_t MARKET_READS_END = offsetof(PLAYER, contract) + sizeof(PLAYER_CONTRACT);
static_assert(offsetof(PLAYER, values.offensive_value) < MARKET_KEYS_END &&
                  offsetof(PLAYER, values.pitching_value) < MARKET_KEYS_END &&
                  offsetof(PLAYER, values.pitching_value_vsl) < MARKET_KEYS_END,
              "the values' keys lie before the end of the overall value");
#pragma GCC diagnostic pop
static_assert(MARKET_READS_BEGIN < MARKET_OFFERS_END && MARKET_OFFERS_END < MARKET_KEYS_BEGIN &&
                  MARKET_KEYS_BEGIN < MARKET_KEYS_END && MARKET_KEYS_END < MARKET_VALUES_END &&
                  MARKET_VALUES_END < MARKET_READS_END,
              "the market walks' reads lie together, in this order");

// How many free agents ahead: a test of his talks is a few instructions for
// most of the market (no offers), the other walks ask him their questions.
constexpr int32_t market_walk_ahead(MARKET_READS reads)
{
    return reads == MARKET_READS::UP_TO_OFFERS ? 12 : 6;
}

// For a walk about to reach the player of a place of the list, whether or
// not the place holds one (null): a walk over the list's block asks for the
// place ahead without testing it, as a prefetch of no record is allowed.
// The form is the walk's own, fixed where it is written: the lines asked
// cost no choice.
template <MARKET_READS READS>
inline void prefetch_market_place(const void* player)
{
    const uintptr_t record = reinterpret_cast<uintptr_t>(player);
    if constexpr (READS == MARKET_READS::UP_TO_OFFERS) {
        prefetch_record_lines_at<MARKET_READS_BEGIN, MARKET_OFFERS_END>(record);
    } else if constexpr (READS == MARKET_READS::UP_TO_VALUES) {
        prefetch_record_lines_at<MARKET_READS_BEGIN, MARKET_VALUES_END>(record);
    } else if constexpr (READS == MARKET_READS::TALKS_AND_KEYS) {
        prefetch_record_lines_at<MARKET_READS_BEGIN, MARKET_OFFERS_END>(record);
        prefetch_record_lines_at<MARKET_KEYS_BEGIN, MARKET_KEYS_END>(record);
    } else {
        prefetch_record_lines_at<MARKET_READS_BEGIN, MARKET_READS_END>(record);
    }
}

// For a walk about to reach the player (none: nothing is asked).
template <MARKET_READS READS>
inline void prefetch_market_record(const void* player)
{
    if (player)
        prefetch_market_place<READS>(player);
}

// For the walk at position i of the count players laid out from players
// on.
template <MARKET_READS READS>
inline void prefetch_market_reads(void* const* players, int32_t count, int32_t i)
{
    const int32_t ahead = i + market_walk_ahead(READS);
    if (ahead < count)
        prefetch_market_record<READS>(players[ahead]);
}

// The same for the walk at position i of the list of players.
template <MARKET_READS READS>
inline void prefetch_market_reads(const PTRARRAY& list, int32_t i)
{
    prefetch_market_reads<READS>(list.data, list.count, i);
}

// ---- The walks' first questions, asked in line ----------------------------------------------
// Every club's market walk asks each free agent whether he refuses the
// club and, when money does not decide, the deal he would take. For most
// of them both answers are found without a search; a walk asks them here
// with what is the same for all free agents worked out once, and hands
// any other case to the full question.

class DATABASE;
extern DATABASE* current_database;

inline int32_t contract_salary_this_year(const PLAYER_CONTRACT& contract)
{
    return contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
}

// What PLAYER::minor_league_deal_type asks of the player himself before
// a flagged club's question goes to the answer kept for the day: a free
// agent without a contract for this year, a best offer or an
// international signing.
inline bool deal_goes_to_kept_answer(const PLAYER& player)
{
    return player.free_agent && player.best_contract_offer_id <= 0 && !player.international_free_agent &&
           !(player.contract.is_major && contract_salary_this_year(player.contract) > 0);
}

// The memo still stands for what he is now, under the top league and the
// open day.
inline bool kept_deal_fits(const DAY_DEAL& memo, const PLAYER& player, int32_t league_id, uint32_t day)
{
    return memo.day == day && memo.league_id == league_id && memo.own_league_id == player.league_id &&
           memo.position == player.position && memo.role == player.role &&
           memo.service_years == player.mlb_service_years && memo.age == player.age &&
           memo.talent_value == player.values.talent_value && memo.overall_value == player.values.overall_value;
}

// The open day and top league a memo is kept for, as one word laid out as
// the memo's first two fields.
inline uint64_t day_and_league_word(uint32_t day, int32_t league_id)
{
    return uint64_t(uint32_t(league_id)) << 32 | day;
}

// Whether the memo is known and stands as kept_deal_fits tells for the day
// and top league of the word (day_and_league_word). The walks
// ask it of most of the market for every club: where the processor has
// vector steps, what he is now is put together as the memo lays it out
// from its own league on and compared in one step, and the day and top
// league as one word. Each field is of the memo's type, so equal bytes
// are equal values; the memo's padding byte and its filled mark are not
// compared.
inline bool kept_deal_known_and_fits(const DAY_DEAL& memo, const PLAYER& player, uint64_t day_and_league)
{
#if defined(__SSE2__)
    static_assert(offsetof(DAY_DEAL, day) == 0 && offsetof(DAY_DEAL, league_id) == 4 &&
                      offsetof(DAY_DEAL, own_league_id) == 8 && offsetof(DAY_DEAL, position) == 12 &&
                      offsetof(DAY_DEAL, role) == 13 && offsetof(DAY_DEAL, service_years) == 14 &&
                      offsetof(DAY_DEAL, age) == 16 && offsetof(DAY_DEAL, talent_value) == 18 &&
                      offsetof(DAY_DEAL, overall_value) == 20 && offsetof(DAY_DEAL, known) == 22 &&
                      offsetof(DAY_DEAL, filled) == 23,
                  "the memo's fields as the compare lays them out");
    static_assert(std::is_same_v<decltype(player.league_id), decltype(memo.own_league_id)> &&
                      std::is_convertible_v<decltype(player.position), decltype(memo.position)> &&
                      sizeof(player.position) == sizeof(memo.position) &&
                      std::is_same_v<decltype(player.role), decltype(memo.role)> &&
                      std::is_same_v<decltype(player.mlb_service_years), decltype(memo.service_years)> &&
                      std::is_same_v<decltype(player.age), decltype(memo.age)> &&
                      std::is_same_v<decltype(player.values.talent_value), decltype(memo.talent_value)> &&
                      std::is_same_v<decltype(player.values.overall_value), decltype(memo.overall_value)>,
                  "each field compared is of the memo's type");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(PLAYER, role) == offsetof(PLAYER, position) + 1 &&
                      offsetof(PLAYER, mlb_service_years) + 2 <= sizeof(PLAYER),
                  "his position and role lie together, and a word at his service years lies in his record");
#pragma GCC diagnostic pop
    uint64_t kept_day_and_league;
    std::memcpy(&kept_day_and_league, &memo, sizeof kept_day_and_league);
    uint16_t position_and_role;
    std::memcpy(&position_and_role, &player.position, sizeof position_and_role);
    uint16_t service_word;  // his service years and the byte after them
    std::memcpy(&service_word, &player.mlb_service_years, sizeof service_word);
    __m128i now = _mm_cvtsi32_si128(player.league_id);
    now = _mm_insert_epi16(now, position_and_role, 2);
    now = _mm_insert_epi16(now, service_word, 3);
    now = _mm_insert_epi16(now, uint16_t(player.age), 4);
    now = _mm_insert_epi16(now, uint16_t(player.values.talent_value), 5);
    now = _mm_insert_epi16(now, uint16_t(player.values.overall_value), 6);
    now = _mm_insert_epi16(now, 1, 7);  // known; filled is not compared
    const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(reinterpret_cast<const char*>(&memo) + 8));
    // Every byte but the padding after his service years and filled.
    constexpr int COMPARED = 0x7F7F;
    const int same = _mm_movemask_epi8(_mm_cmpeq_epi8(now, kept));
    return ((same & COMPARED) == COMPARED) & (kept_day_and_league == day_and_league);
#else
    return memo.known &&
           kept_deal_fits(memo, player, int32_t(uint32_t(day_and_league >> 32)), uint32_t(day_and_league));
#endif
}

// The deal kept for him under the top league of the word (its day the
// kept deals' own), or null when none is.
inline const DAY_DEAL* find_kept_deal(const KEPT_DEALS& kept, const PLAYER& player, uint64_t day_and_league)
{
    if (size_t(player.id) >= kept.count)
        return nullptr;
    const DAY_DEAL& memo = kept.memos[size_t(player.id)];
    return kept_deal_known_and_fits(memo, player, day_and_league) ? &memo : nullptr;
}

// The deal kept for him under the top league, or null when none is.
inline const DAY_DEAL* find_kept_deal(const KEPT_DEALS& kept, const PLAYER& player, int32_t league_id)
{
    return find_kept_deal(kept, player, day_and_league_word(kept.day, league_id));
}

// The kept answer is given as it stands: his totals still hold what the
// fill of the summary behind it left (day_mark: current_stats_totals_mark
// of the open day and the top league's season year), else the question
// fills them again.
inline bool kept_deal_stands(const PLAYER& player, const DAY_DEAL& kept, uint64_t day_mark)
{
    return !kept.filled || player.totals.summary_mark() == day_mark;
}

// A market walk's questions for one club under one top league. Nothing in
// a walk changes a league setting, the club or the open day; a deal asked
// in full may grow the kept deals, after which renew takes them again.
class MARKET_WALK_QUESTIONS {
public:
    MARKET_WALK_QUESTIONS(int32_t team_id, const LEAGUE* team_top, const MINOR_DEAL_CLUB& club) : team_id(team_id)
    {
        // refuses_team looks at his lines only in the regular season, and
        // then for a season year other than 0 needs none to say no.
        lines_matter = team_top && team_top->league_state == LEAGUE_STATE_REGULAR_SEASON;
        lines_decide_alone = lines_matter && team_top->season_year != 0;
        kept_deals = club.quick && current_database && club.league->league_state != LEAGUE_STATE_OFFSEASON;
        if (kept_deals) {
            league_id = club.league->league_id;
            season_year = club.league->season_year;
        }
        renew();
    }

    void renew()
    {
        kept = kept_deals_of_day();
        day_mark = current_stats_totals_mark(kept.day, season_year);
        day_and_league = day_and_league_word(kept.day, league_id);
    }

    // True when PLAYER::refuses_team(team_id, team_top) is false for
    // certain: no offer he could have answered, no mark against the club
    // he left, and no season line that could show he left the club.
    bool surely_not_refused(const PLAYER& player) const
    {
        if (player.contract_offers.count > 0 ||
            (player.transaction_flag_a && team_id != 0 && team_id == player.last_organization_id))
            return false;
        return !lines_matter || !player.free_agent ||
               (lines_decide_alone && (player.batting_lines.count | player.pitching_lines.count) == 0);
    }

    // The deal PLAYER::minor_league_deal_type(club) gives him when it is
    // the answer kept for the day and asking would change nothing (his
    // totals need no fill), else -1.
    int32_t quiet_deal(const PLAYER& player) const
    {
        if (!kept_deals || !deal_goes_to_kept_answer(player))
            return -1;
        const DAY_DEAL* memo = find_kept_deal(kept, player, day_and_league);
        return memo && kept_deal_stands(player, *memo, day_mark) ? memo->deal : -1;
    }

private:
    int32_t team_id;
    bool lines_matter = false;
    bool lines_decide_alone = false;
    bool kept_deals = false;
    int32_t league_id = 0;
    int32_t season_year = 0;
    KEPT_DEALS kept;
    uint64_t day_mark = 0;
    uint64_t day_and_league = 0;  // of the open day and league_id
};
