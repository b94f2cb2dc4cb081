// The computer's signing of minor-league depth: the ideal roster of the
// players below the major-league roster and the young free agents who
// would take a minor-league deal, judged by talent; the free agents who
// make it are signed at once or get an offer.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/player/sheet_reads.h"
#include "model/season/foreigner_check.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/market_offers.h"
#include "model/team/team.h"
#include "model/transactions/list_marks.h"
#include "model/transactions/team_transactions.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t DEPTH_AGE_LIMIT = 27;     // younger than this
constexpr int32_t DEPTH_INJURY_LIMIT = 30;  // fewer injury days left than this
constexpr int32_t WILLINGNESS_DRAWS = 500;
constexpr int32_t SIGNS_AT_ONCE = 2;        // the minor-league deal he takes from the team at once

constexpr MONEY_BAND TEMPLATE_BANDS[] = {
    {70'000'000, 1.5}, {50'000'000, 1.35}, {40'000'000, 1.25}, {30'000'000, 1.15},
    {20'000'000, 1.1}, {10'000'000, 1.05}, {-1, 1.02},
};
constexpr MONEY_BAND DEMAND_BANDS[] = {
    {70'000'000, 1.2}, {55'000'000, 1.15}, {45'000'000, 1.1}, {35'000'000, 1.07}, {25'000'000, 1.05}, {-1, 1.0},
};

// The league's average talent at a free agent's position code, the entry
// position_table_value gives, laid out for the walk: it asks it of three
// free agents in four for every club every day, so the entry is read by
// his position and role bytes together, as they lie side by side in his
// record, in one load and without a test of whether he pitches (about
// half of the market does, in no order a guess could follow).
class TALENT_BARS {
public:
    // Laid out again only from another table: every club's walk asks them
    // of the same league, whose averages stand through the day.
    void refill(const int16_t (&table)[LEAGUE_POSITION_CLASSES])
    {
        if (filled && std::equal(std::begin(table), std::end(table), source))
            return;
        filled = true;
        ++layouts;
        std::copy(std::begin(table), std::end(table), source);
        int16_t by_position[256] = {};
        int16_t by_role[256];
        std::copy(std::begin(table), std::end(table), by_position);
        std::fill(by_role, by_role + 12, table[11]);
        by_role[12] = table[12];
        std::fill(by_role + 13, std::end(by_role), table[13]);
        by_code.resize(size_t(256) * 256);
        for (size_t role = 0; role < 256; ++role) {
            int16_t* row = by_code.data() + role * 256;
            std::copy(std::begin(by_position), std::end(by_position), row);
            row[1] = by_role[role];
        }
        std::copy(std::begin(by_position), std::end(by_position), loosest);
        loosest[1] = std::min({table[11], table[12], table[13]});
    }
    // The entries by code_of, for a walk that holds them through its loop
    // (nothing it calls lays them out again).
    const int16_t* by_codes() const { return by_code.data(); }

    // Whether his talent clears the bar of his position whatever his role:
    // a pitcher's is the lowest of the roles' bars. No one who fails it
    // clears his own bar, and it reads nothing of him but his talent and
    // his position, which are counted as read by the sheets (SHEET_READS).
    bool within_reach(const PLAYER& p) const { return p.values.talent_value >= loosest[uint8_t(p.position)]; }
    // How many times the bars were laid out: a list found by within_reach
    // stands while this and the count of the sheets' reads do.
    uint64_t layout_count() const { return layouts; }

    // His position in the low byte, his role in the high one: the entry of
    // a pitcher (position 1) is his role's, anyone else's his position's.
    static uint16_t code_of(const PLAYER& p)
    {
        uint16_t code;
        std::memcpy(&code, reinterpret_cast<const char*>(&p) + POSITION_AT, sizeof code);
        return code;
    }

private:
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static constexpr size_t POSITION_AT = offsetof(PLAYER, position);
    static_assert(offsetof(PLAYER, role) == POSITION_AT + 1, "his role's byte follows his position's");
#pragma GCC diagnostic pop
    static_assert(std::endian::native == std::endian::little, "the first byte is the code's low one");
    static_assert(LEAGUE_POSITION_CLASSES > 13, "the pitchers' roles have their entries");
    static_assert(sizeof(PLAYER::position) == 1 && sizeof(PLAYER::role) == 1, "a byte's every value has its entry");
    bool filled = false;
    uint64_t layouts = 0;
    int16_t source[LEAGUE_POSITION_CLASSES] = {};
    int16_t loosest[256] = {};  // by position
    std::vector<int16_t> by_code;  // by code_of, laid out once and refilled in place
};

// Where the plain tests' reads lie in the record: his position, role and
// values after the season lines' lists, his membership, age, injury and
// international mark in and just after the person part.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t PLAIN_TALENT_BEGIN = offsetof(PLAYER, position);
constexpr size_t PLAIN_TALENT_END = offsetof(PLAYER, values) + offsetof(PLAYER_VALUES, talent_value) + sizeof(int16_t);
constexpr size_t PLAIN_PERSON_BEGIN = offsetof(PLAYER, free_agent);
constexpr size_t PLAIN_PERSON_END = offsetof(PLAYER, international_free_agent) + 1;
// The day's lay-out reads his age and injury alone.
constexpr size_t FIT_BEGIN = std::min(offsetof(PLAYER, age), offsetof(PLAYER, injury_left));
constexpr size_t FIT_END = std::max(offsetof(PLAYER, age) + sizeof(PLAYER::age),
                                    offsetof(PLAYER, injury_left) + sizeof(PLAYER::injury_left));
#pragma GCC diagnostic pop
static_assert(PLAIN_TALENT_BEGIN < PLAIN_TALENT_END && PLAIN_PERSON_BEGIN < PLAIN_PERSON_END,
              "the plain tests' reads lie in two spans");
static_assert(FIT_BEGIN < FIT_END, "the lay-out's reads lie in one span");

// The first of the depth walk's tests that ask nothing of the club, his
// talent bar: it leaves out nineteen in twenty of the young and fit, and
// what it reads of him (his position, role and values) lies in one or two
// cache lines.
[[gnu::always_inline]] inline bool clears_talent_bar(const int16_t* bar_by_code, const PLAYER& p)
{
    return p.values.talent_value >= bar_by_code[TALENT_BARS::code_of(p)];
}

// The others, asked of the few who clear the bar: his membership, age,
// injury and international mark lie in one or two other lines.
[[gnu::always_inline]] inline bool passes_person_tests(const PLAYER& p)
{
    return p.free_agent && p.age < DEPTH_AGE_LIMIT && p.injury_left < DEPTH_INJURY_LIMIT &&
           !p.international_free_agent;
}

// Whether a free agent passes all the tests that ask nothing of the club.
[[gnu::always_inline]] inline bool passes_plain_tests(const int16_t* bar_by_code, const PLAYER& p)
{
    return clears_talent_bar(bar_by_code, p) && passes_person_tests(p);
}

// The record that ends a day's lists of candidates: it clears every talent
// bar, so a walk's loop asks whether it has reached the end only of those
// who clear theirs, one in twenty, instead of at every place. Nothing else
// of it is read, and nothing of it is written.
PLAYER* walk_end_mark()
{
    static PLAYER* const mark = [] {
        static PLAYER record;
        record.values.talent_value = std::numeric_limits<int16_t>::max();
        return &record;
    }();
    return mark;
}

// The lines of a candidate's record the plain tests read: his talent's
// first, then his membership's for the few who pass it (the records lie on
// whole lines in their arena).
[[gnu::always_inline]] inline void prefetch_plain_reads(const PLAYER* p)
{
    const char* record = reinterpret_cast<const char*>(p);
    prefetch_record_lines<PLAIN_TALENT_BEGIN, PLAIN_TALENT_END>(record);
    prefetch_record_lines<PLAIN_PERSON_BEGIN, PLAIN_PERSON_END>(record);
}

// The line of a candidate's record his talent bar's test reads: a walk
// over a day's whole list turns some nineteen in twenty away by that test
// alone, so it asks for no more of each, and the few who pass wait on
// their membership's lines.
[[gnu::always_inline]] inline void prefetch_talent_reads(const PLAYER* p)
{
    prefetch_record_lines<PLAIN_TALENT_BEGIN, PLAIN_TALENT_END>(reinterpret_cast<const char*>(p));
}

// Whether the free agent passes the tests that hold for a whole
// free-agency day: nobody ages and no injury heals while the clubs shop.
bool young_and_fit(const PLAYER* p)
{
    return p && p->age < DEPTH_AGE_LIMIT && p->injury_left < DEPTH_INJURY_LIMIT;
}

// What of his record a kept refusal's check reads, in a few words loaded
// as they lie there: his league's and last league's ids, his club's and
// last club's, his overall through his talent value, the single fields
// between and whether his contract is a major one (its salary this year
// read only when it is). Taken when the whole check last found the
// refusal standing, with his totals carrying the fill's mark: while every
// word reads the same and they still carry it, so would the check (the
// few bytes read beside those it needs only make it stricter).
struct alignas(16) REFUSAL_SEEN {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static constexpr size_t LEAGUES_AT = offsetof(PLAYER, league_id);
    static constexpr size_t TEAMS_AT = offsetof(PLAYER, team_id);
    static constexpr size_t LAST_TEAM_AT = offsetof(PLAYER, last_team_id);
    static constexpr size_t VALUES_AT = offsetof(PLAYER, values) + offsetof(PLAYER_VALUES, overall_value);
    static constexpr size_t TALENT_AT = offsetof(PLAYER, values) + offsetof(PLAYER_VALUES, talent_value);
    static constexpr size_t POSITION_AT = offsetof(PLAYER, position);
    static constexpr size_t SERVICE_AT = offsetof(PLAYER, mlb_service_years);
    static constexpr size_t MAJOR_AT = offsetof(PLAYER, contract) + offsetof(PLAYER_CONTRACT, is_major);
    static_assert(offsetof(PLAYER, role) == POSITION_AT + 1, "his role's byte follows his position's");
    static_assert(SERVICE_AT + 2 <= sizeof(PLAYER) && MAJOR_AT + 2 <= sizeof(PLAYER),
                  "a word at his service years or his contract's kind lies in his record");
#pragma GCC diagnostic pop
    static_assert(sizeof(PLAYER::team_id) == 4 && LAST_TEAM_AT == TEAMS_AT + 4, "his clubs' ids fill a word");
    static_assert(TALENT_AT + sizeof(int16_t) <= VALUES_AT + sizeof(uint64_t), "his talent value ends the word");
    static_assert(sizeof(BEST_OFFER_ID) == sizeof(int32_t), "the best offer's id is one word");
    static_assert(sizeof(PLAYER_CONTRACT::is_major) == 1 && sizeof(PLAYER::mlb_service_years) == 1,
                  "the contract's kind and his service years are bytes");

    // Above the best offer's id in its word while no record is taken (or
    // the one taken no longer stands for the answer kept at its place): no
    // id reads as that, so the check's test of the wide words fails it too.
    static constexpr uint64_t NOT_TAKEN = uint64_t(1) << 32;

    uint64_t leagues = 0;
    uint64_t teams = 0;
    // The narrow fields and his values' word, in the order of a line of
    // sixteen bytes the check lays out from his record: the values' word,
    // then a word each of his position and role, his age, his service
    // years and the contract's kind, the byte after each of the last two
    // read with it and not compared.
    uint64_t values = 0;
    uint16_t position_role = 0;
    int16_t age = 0;
    uint8_t service_years = 0;
    uint8_t after_service = 0;
    uint8_t is_major = 0;
    uint8_t after_major = 0;
    uint64_t best_offer = NOT_TAKEN;  // the id in the low half
    // Whether he drew a major-league salary this year; read only while his
    // contract is a major one (no other draws any).
    bool major_salary = false;

    void forget() { best_offer |= NOT_TAKEN; }

    template <typename T>
    static T read_at(const PLAYER& p, size_t at)
    {
        T word;
        std::memcpy(&word, reinterpret_cast<const char*>(&p) + at, sizeof word);
        return word;
    }
    static REFUSAL_SEEN of(const PLAYER& p)
    {
        REFUSAL_SEEN seen;
        seen.leagues = read_at<uint64_t>(p, LEAGUES_AT);
        seen.teams = read_at<uint64_t>(p, TEAMS_AT);
        seen.values = read_at<uint64_t>(p, VALUES_AT);
        seen.best_offer = offer_word(p);
        seen.age = p.age;
        seen.position_role = read_at<uint16_t>(p, POSITION_AT);
        seen.service_years = p.mlb_service_years;
        seen.is_major = p.contract.is_major;
        seen.major_salary = p.get_current_salary() > 0;
        return seen;
    }
    // His best offer's id as the low half of a word, the high half 0.
    static uint64_t offer_word(const PLAYER& p) { return uint32_t(int32_t(p.best_contract_offer_id)); }
    // filled_mark: the fill's mark his totals carry. The wide words are
    // told apart at once, in one test, and the narrow fields with his
    // values' word in another, laid out as one line from where they lie:
    // nearly every refusal reads as seen.
    [[gnu::always_inline]] bool holds(const PLAYER& p, uint64_t filled_mark) const
    {
        const uint64_t words = (read_at<uint64_t>(p, LEAGUES_AT) ^ leagues) | (read_at<uint64_t>(p, TEAMS_AT) ^ teams) |
                               (p.totals.summary_mark() ^ filled_mark) | (offer_word(p) ^ best_offer);
        return words == 0 && narrow_fields_hold(p) && (is_major == 0 || (p.get_current_salary() > 0) == major_salary);
    }

private:
    [[gnu::always_inline]] bool narrow_fields_hold(const PLAYER& p) const
    {
#if defined(__SSE2__)
        static_assert(offsetof(REFUSAL_SEEN, values) % 16 == 0 &&
                          offsetof(REFUSAL_SEEN, position_role) == offsetof(REFUSAL_SEEN, values) + 8 &&
                          offsetof(REFUSAL_SEEN, age) == offsetof(REFUSAL_SEEN, values) + 10 &&
                          offsetof(REFUSAL_SEEN, service_years) == offsetof(REFUSAL_SEEN, values) + 12 &&
                          offsetof(REFUSAL_SEEN, is_major) == offsetof(REFUSAL_SEEN, values) + 14,
                      "the fields lie as the line lays them out");
        const char* record = reinterpret_cast<const char*>(&p);
        __m128i now = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(record + VALUES_AT));
        now = _mm_insert_epi16(now, read_at<uint16_t>(p, POSITION_AT), 4);
        now = _mm_insert_epi16(now, uint16_t(p.age), 5);
        now = _mm_insert_epi16(now, read_at<uint16_t>(p, SERVICE_AT), 6);
        now = _mm_insert_epi16(now, read_at<uint16_t>(p, MAJOR_AT), 7);
        const __m128i seen = _mm_load_si128(reinterpret_cast<const __m128i*>(&values));
        // Every byte but the two after his service years and the kind.
        constexpr int COMPARED = 0x5FFF;
        return (_mm_movemask_epi8(_mm_cmpeq_epi8(now, seen)) & COMPARED) == COMPARED;
#else
        return read_at<uint64_t>(p, VALUES_AT) == values && read_at<uint16_t>(p, POSITION_AT) == position_role &&
               p.age == age && p.mlb_service_years == service_years && p.contract.is_major == is_major;
#endif
    }
};

// A place of the day's list whose kept answer is a refusal: the free agent
// there and his record as the refusal's check last found it standing.
struct KEPT_REFUSAL {
    PLAYER* player = nullptr;
    uint32_t place = 0;
    REFUSAL_SEEN seen;
};

// Whether a free agent would take a club's minor-league deal (the deal
// type and the depth question, asked one after the other), kept with what
// of him the answer was worked out from: the key of the day's grades by
// the side's league (his club, own league, position and role) and his
// worth. Clubs of the same side of the question get the same answer while
// none of it changes: the deal type of a free agent reads his club only
// for the side's league, and the question reads it only for the side.
// Only a free agent without a best offer is kept (an offer's own terms
// may change).
struct KEPT_DEPTH_ANSWER {
    DAY_GRADE_KEY grade;
    int32_t last_team_id = 0;
    int16_t age = 0;
    int16_t talent_value = 0;
    int16_t overall_value = 0;
    uint8_t service_years = 0;
    bool major_contract = false;
    bool known = false;
    bool takes = false;
    // A kept refusal: his entry among the day's refusals holds his record
    // as the check last found it standing (none for an answer just kept).
    bool seen = false;

    // day and league_id: the open day and the side's league, which grades
    // him for the deal type and the question alike.
    static KEPT_DEPTH_ANSWER of(const PLAYER& p, uint32_t day, int32_t league_id)
    {
        KEPT_DEPTH_ANSWER a;
        a.grade = DAY_GRADE_KEY::of(p, day, league_id);
        a.last_team_id = p.last_team_id;
        a.age = p.age;
        a.talent_value = p.values.talent_value;
        a.overall_value = p.values.overall_value;
        a.service_years = p.mlb_service_years;
        a.major_contract = p.get_current_salary() > 0;
        return a;
    }
    // Whether he is as he was when kept (his last league is read only for
    // the market-contract draws, which keep nothing).
    bool fits(const PLAYER& p, uint32_t day, int32_t league_id) const
    {
        return grade == DAY_GRADE_KEY::of(p, day, league_id) && last_team_id == p.last_team_id && age == p.age &&
               talent_value == p.values.talent_value && overall_value == p.values.overall_value &&
               service_years == p.mlb_service_years && major_contract == (p.get_current_salary() > 0);
    }
};

// The young and fit free agents of a league's market on a free-agency day,
// in the market's order, with the answers kept for them. Every club of the
// league walks the same market the same day: the first one's walk lays
// them out for the others, which read that short list and leave the rest
// of the market, which no club could take that day, alone. The other
// tests, which a signing or a club's own work may change the answer of,
// are still asked of each. Laid out again for another day, another list or
// the same list with other entries (the entries are kept to tell). Only
// laid out in a day.
class DAY_DEPTH_MARKET {
public:
    // The free agents and their answers, the answers forgotten unless kept
    // for the side given (none: forgotten, and none kept).
    void prepare(const COUNTED_PTRARRAY& market, uint32_t day, const DEPTH_DEAL_SIDE* side)
    {
        const bool laid_out = !lays_out(market, day);
        if (laid_out)
            lay_out(market, day);
        if (!side || !has_side || !(*side == answers_side)) {
            // A list just laid out has none kept yet.
            if (!laid_out)
                std::fill(answers.begin(), answers.end(), KEPT_DEPTH_ANSWER{});
            has_side = side != nullptr;
            if (side)
                answers_side = *side;
            // No answer is kept: the whole list is walked.
            split = false;
            refusals_moved = false;
            refusal_count = 0;
        }
        if (refusals_moved)
            sort_out_refusals();
    }
    // How far ahead a walk asks for a candidate's lines: the list holds the
    // end mark twice more than that after the candidates, so the walk, which
    // reads the first end mark and, two places a turn, asks ahead of the
    // place after it too, asks without a test of its end.
    static constexpr size_t AHEAD = 8;
    static constexpr size_t PADDING = AHEAD + 2;
    std::vector<PLAYER*> candidates;  // none null; count of them, then the padding of end marks
    size_t count = 0;
    std::vector<KEPT_DEPTH_ANSWER> answers;  // by place in candidates
    // The places whose kept answer is a refusal, each with its free agent
    // and his record as its check last found it standing, and the other
    // candidates with their places, each in the market's order, as the
    // answers stood when last sorted out: the places ended by count (the
    // walk's end mark), each list padded as far as a walk reads ahead. Most
    // of those who pass the plain tests refuse every club of the side all
    // day: a walk asks first whether each refusal still stands, which reads
    // him no more than the plain tests, and walks only the others and those
    // whose refusal fell. Sorted out only for a day without the same free
    // agent at two places (no walk of one place then changes what another's
    // answer reads) and with refusals enough to pay for the sorting (one
    // place in SPLIT_SHARE or more: a day of few refusals is walked whole).
    static constexpr size_t SPLIT_SHARE = 8;
    void refusal_moved(bool refused_now)
    {
        refusals_moved = true;
        refusal_count = refused_now ? refusal_count + 1 : refusal_count - 1;
    }
    std::vector<KEPT_REFUSAL> refused;
    // The records are taken under the open day and the side's league, as
    // the answers they stand for are kept: a walk under others (none
    // comes, as another day lays the list out again and another side
    // forgets the answers) forgets them first.
    void records_under(uint32_t day, int32_t league_id)
    {
        if (day == records_day && league_id == records_league_id)
            return;
        records_day = day;
        records_league_id = league_id;
        for (KEPT_REFUSAL& refusal : refused)
            refusal.seen.forget();
    }
    std::vector<uint32_t> other_places;
    std::vector<PLAYER*> others;
    size_t other_count = 0;
    // The candidates within reach of their bars (TALENT_BARS::within_reach)
    // with their places, in the market's order, padded as far as a walk
    // reads ahead: found under the bars and the count of the sheets' reads
    // as they stood, and standing while both do, for the list laid out.
    std::vector<PLAYER*> in_reach;
    std::vector<uint32_t> in_reach_places;
    size_t in_reach_count = 0;
    bool reach_stands(const TALENT_BARS& bars) const
    {
        return reach_known && reach_reads == SHEET_READS::changes() && reach_layout == bars.layout_count();
    }
    // in_reach and in_reach_places just found, unpadded: padded as the
    // candidates are, for the same loop.
    void reach_found(const TALENT_BARS& bars)
    {
        in_reach_count = in_reach.size();
        in_reach.insert(in_reach.end(), PADDING, walk_end_mark());
        reach_known = true;
        reach_reads = SHEET_READS::changes();
        reach_layout = bars.layout_count();
    }
    void forget_reach() { reach_known = false; }
    bool split = false;
    // Set when an answer came to be a refusal or stopped being one, which
    // the count of the refusals kept follows.
    bool refusals_moved = false;
    size_t refusal_count = 0;

private:
    // The list's stamp as laid out (or as last found holding the same
    // entries) names the list and its entries alike: the entries are
    // compared only once the list was written since.
    bool lays_out(const COUNTED_PTRARRAY& counted, uint32_t day)
    {
        if (day != laid_out_day || &counted.list() != list)
            return false;
        if (counted.stamp() == list_stamp)
            return true;
        const PTRARRAY& market = counted;
        if (size_t(market.count) != entries.size() ||
            (!entries.empty() && std::memcmp(entries.data(), market.data, entries.size() * sizeof(void*)) != 0))
            return false;
        list_stamp = counted.stamp();
        return true;
    }

    void lay_out(const COUNTED_PTRARRAY& counted, uint32_t day)
    {
        const PTRARRAY& market = counted;
        laid_out_day = day;
        list = &market;
        list_stamp = counted.stamp();
        entries.assign(market.data, market.data + std::max(market.count, 0));
        candidates.clear();
        // Only the lines of his age and injury are asked for ahead: the
        // walks that follow ask for what they read of the few laid out.
        constexpr int32_t LAY_OUT_AHEAD = 6;
        for (int32_t i = 0; i < market.count; ++i) {
            if (i + LAY_OUT_AHEAD < market.count)
                if (const void* ahead = market.data[i + LAY_OUT_AHEAD])
                    prefetch_record_lines<FIT_BEGIN, FIT_END>(static_cast<const char*>(ahead));
            auto* p = static_cast<PLAYER*>(market.data[i]);
            if (young_and_fit(p))
                candidates.push_back(p);
        }
        count = candidates.size();
        candidates.insert(candidates.end(), PADDING, walk_end_mark());
        answers.assign(count, KEPT_DEPTH_ANSWER{});
        refused.clear();
        has_side = false;
        split = false;
        refusals_moved = false;
        refusal_count = 0;
        once_each_known = false;
        reach_known = false;
    }

    // Whether no id stands at two places of the candidates (two records of
    // one id count as one free agent twice): each id is stamped with the
    // lay-out's serial as it is met.
    bool ids_once_each()
    {
        if (++stamp == 0) {
            std::fill(stamp_by_id.begin(), stamp_by_id.end(), 0u);
            stamp = 1;
        }
        for (size_t i = 0; i < count; ++i) {
            const int32_t id = candidates[i]->id;
            if (id <= 0)
                return false;
            if (size_t(id) >= stamp_by_id.size())
                stamp_by_id.resize(size_t(id) + 1, 0u);
            if (stamp_by_id[size_t(id)] == stamp)
                return false;
            stamp_by_id[size_t(id)] = stamp;
        }
        return true;
    }

    void sort_out_refusals()
    {
        refusals_moved = false;
        split = false;
        if (count == 0 || refusal_count * SPLIT_SHARE < count)
            return;
        if (!once_each_known) {
            once_each_known = true;
            once_each = ids_once_each();
        }
        if (!once_each)
            return;
        // A record still stands for a place whose refusal was not asked
        // again since it was taken (both lists run in the market's order).
        sorted_refused.clear();
        other_places.clear();
        others.clear();
        const KEPT_REFUSAL* before = refused.data();
        const KEPT_REFUSAL* const before_end = before + refused.size();
        for (size_t i = 0; i < count; ++i) {
            if (answers[i].known && !answers[i].takes) {
                KEPT_REFUSAL& refusal = sorted_refused.emplace_back();
                refusal.player = candidates[i];
                refusal.place = uint32_t(i);
                for (; before != before_end && before->place < i; ++before) {
                }
                if (answers[i].seen && before != before_end && before->place == i)
                    refusal.seen = before->seen;
            } else {
                other_places.push_back(uint32_t(i));
                others.push_back(candidates[i]);
            }
        }
        split = !sorted_refused.empty();
        other_count = others.size();
        // The end mark, then as many more as the walk reads ahead: the
        // place of the candidates' padding.
        KEPT_REFUSAL end_mark;
        end_mark.player = candidates[count];
        end_mark.place = uint32_t(count);
        sorted_refused.insert(sorted_refused.end(), AHEAD + 1, end_mark);
        refused.swap(sorted_refused);
        other_places.insert(other_places.end(), AHEAD + 1, uint32_t(count));
        others.insert(others.end(), AHEAD, candidates[count]);
    }

    std::vector<KEPT_REFUSAL> sorted_refused;  // the next sorting's, reused
    uint32_t records_day = 0;
    int32_t records_league_id = 0;
    uint32_t laid_out_day = 0;
    const PTRARRAY* list = nullptr;
    uint64_t list_stamp = 0;
    std::vector<void*> entries;
    bool has_side = false;
    DEPTH_DEAL_SIDE answers_side;
    bool reach_known = false;  // in_reach found for the list laid out
    uint64_t reach_reads = 0;
    uint64_t reach_layout = 0;
    bool once_each_known = false;  // once_each asked of the list laid out
    bool once_each = false;        // no free agent at two places of the day's list
    uint32_t stamp = 0;
    std::vector<uint32_t> stamp_by_id;
};

// What the organisation's depth walk knows of the club for the whole
// market.
struct DEPTH_WALK {
    const LEAGUE& league;
    const FOREIGNER_CHECK& foreigner_rules;
    const MINOR_DEAL_CLUB& deal_club;
    const DEPTH_DEAL_QUESTION& deal_question;
    std::vector<PLAYER*>& pool;
    // Whether answers are kept for the walks of other clubs, and the mark
    // his totals carry when the deal type's kept answer would leave them as
    // they are (asking him again would then change nothing of his).
    bool keeps = false;
    uint64_t filled_totals_mark = 0;
    // While answers are kept: the open day and the side's league.
    uint32_t day = 0;
    int32_t league_id = 0;
    // Told when a kept answer came to be a refusal or stopped being one
    // (none: nobody sorts them out).
    DAY_DEPTH_MARKET* refusals_of = nullptr;
};

// Whether he would take the club's minor-league deal, asked of him.
bool asks_minor_league_deal(const DEPTH_WALK& walk, PLAYER* p)
{
    const int32_t deal = p->minor_league_deal_type(walk.deal_club);
    return deal == SIGNS_AT_ONCE || !walk.deal_question.demands_major_league_deal(*p, deal);
}

// Whether asking him again would leave his totals alone although they
// do not carry the fill's mark: the deal the day keeps for him under the
// side's league, which both questions reach, was worked out without his
// current stats summary, so neither fills them (most young free agents'
// deal is settled by their grades alone). Asked only then: the kept deals
// are looked up afresh, as an ask may have grown them.
[[gnu::noinline]] bool asking_leaves_totals(const DEPTH_WALK& walk, const PLAYER& p)
{
    const DAY_DEAL* deal = find_kept_deal(kept_deals_of_day(), p, walk.league_id);
    return deal && !deal->filled;
}

// Whether the answer kept for another club of the same side stands for
// this one: nothing of him it was worked out from has changed and asking
// would leave his totals alone (they still carry the fill's mark, or no
// question would fill them).
[[gnu::always_inline]] inline bool kept_answer_stands(const DEPTH_WALK& walk, const PLAYER* p,
                                                      const KEPT_DEPTH_ANSWER& kept)
{
    return walk.keeps && p->best_contract_offer_id <= 0 && kept.known && kept.fits(*p, walk.day, walk.league_id) &&
           (p->totals.summary_mark() == walk.filled_totals_mark || asking_leaves_totals(walk, *p));
}

// Whether he would take the club's minor-league deal, asked afresh (the
// kept answer, if any, does not stand): kept for the other clubs of the
// side when asking read him as he stands now.
bool takes_minor_league_deal_afresh(const DEPTH_WALK& walk, PLAYER* p, KEPT_DEPTH_ANSWER& kept)
{
    if (!walk.keeps || p->best_contract_offer_id > 0)
        return asks_minor_league_deal(walk, p);
    const KEPT_DEPTH_ANSWER before = KEPT_DEPTH_ANSWER::of(*p, walk.day, walk.league_id);
    const bool takes = asks_minor_league_deal(walk, p);
    const bool refused_before = kept.known && !kept.takes;
    // Kept only when asking read him as he stands now.
    kept.known = false;
    kept.seen = false;
    if (before.fits(*p, walk.day, walk.league_id) && p->best_contract_offer_id <= 0) {
        kept = before;
        kept.known = true;
        kept.takes = takes;
    }
    const bool refused_now = kept.known && !kept.takes;
    if (walk.refusals_of && refused_before != refused_now)
        walk.refusals_of->refusal_moved(refused_now);
    return takes;
}

// The pool grown by one more, out of line: the pool is kept from call to
// call and seldom grows.
[[gnu::noinline]] void push_growing(std::vector<PLAYER*>& pool, PLAYER* p)
{
    pool.push_back(p);
}

// A free agent who would take the club's minor-league deal joins the pool,
// his best position found and his own values taken as the scouted ones.
[[gnu::always_inline]] inline void join_pool(const DEPTH_WALK& walk, PLAYER* p)
{
    p->find_best_position(false);
    p->scouted_values = p->values;
    p->was_on_active = 0;
    std::vector<PLAYER*>& pool = walk.pool;
    if (pool.size() != pool.capacity()) [[likely]]
        pool.push_back(p);
    else
        push_growing(pool, p);
}

// A free agent whose kept answer does not stand is asked, and joins the
// pool if he takes the deal. Out of line: asking holds many registers,
// which the served answers need not save.
[[gnu::noinline]] void consider_afresh(const DEPTH_WALK& walk, PLAYER* p, KEPT_DEPTH_ANSWER& kept)
{
    if (takes_minor_league_deal_afresh(walk, p, kept))
        join_pool(walk, p);
}

// A free agent the club may take joins the pool when he would take its
// minor-league deal: the answer kept while it stands (three in four of
// those asked here, every one a taker), else asked. Out of the walk's
// loop: the loop turns away those whose kept answer says no and stands.
[[gnu::noinline]] void consider(const DEPTH_WALK& walk, PLAYER* p, KEPT_DEPTH_ANSWER& kept)
{
    if (kept_answer_stands(walk, p, kept)) [[likely]] {
        if (kept.takes)
            join_pool(walk, p);
        return;
    }
    consider_afresh(walk, p, kept);
}

// One place of the day's list as the walk asks it once he has cleared his
// talent bar: the other plain tests, the foreigner check, a kept refusal,
// and then the club's own questions. BY_EXISTENCE: the foreigner check
// asks of each only whether he exists, as decided once for the walk.
// kept_at gives his kept answer, asked only of those who pass. True when
// the club's questions were asked: only they write anything (the tests
// before them read and look up alone).
template <bool BY_EXISTENCE, typename KEPT_AT>
[[gnu::always_inline]] inline bool visit_past_bar(const DEPTH_WALK& walk, PLAYER* p, KEPT_AT kept_at)
{
    if (!passes_person_tests(*p))
        return false;
    if (!(BY_EXISTENCE ? walk.foreigner_rules.exists(p->id) : walk.foreigner_rules.allows(p->id, true, false)))
        return false;
    // Most of those left ask a major-league deal, as kept for them.
    KEPT_DEPTH_ANSWER& kept = kept_at();
    if (kept.known && !kept.takes && kept_answer_stands(walk, p, kept))
        return false;
    consider(walk, p, kept);
    return true;
}

// The same with his talent bar first.
template <bool BY_EXISTENCE, typename KEPT_AT>
[[gnu::always_inline]] inline bool visit(const DEPTH_WALK& walk, const int16_t* bar_by_code, PLAYER* p,
                                         KEPT_AT kept_at)
{
    if (!clears_talent_bar(bar_by_code, *p)) [[likely]]
        return false;
    return visit_past_bar<BY_EXISTENCE>(walk, p, kept_at);
}

// The loop of plain reads over a list of places ended by the end mark,
// in its order: visit(c) for each place c whose free agent clears (the end
// mark clears every bar), until one returns true. Two places a turn, so
// that the count and the jump back are paid once for both. A turn that
// starts at the end mark reads ahead of its second place too: the list
// holds the end mark once more for it.
template <typename CLEARS, typename VISIT>
[[gnu::always_inline]] inline void walk_to_end_mark(CLEARS clears, PLAYER* const* places, PLAYER* const* end,
                                                    VISIT visit)
{
    constexpr size_t AHEAD = DAY_DEPTH_MARKET::AHEAD;
    static_assert(DAY_DEPTH_MARKET::PADDING >= AHEAD + 2, "a turn at the end mark reads ahead of its second place");
    for (PLAYER* const* c = places;; c += 2) {
        prefetch_talent_reads(c[AHEAD]);
        prefetch_talent_reads(c[AHEAD + 1]);
        if (clears(*c[0])) [[unlikely]] {
            if (c == end || visit(c))
                return;
        }
        if (clears(*c[1])) [[unlikely]] {
            if (c + 1 == end || visit(c + 1))
                return;
        }
    }
}

// The walk over the day's young and fit free agents, in the market's
// order. A loop of plain reads of its own: every club walks the market
// every day. Nothing the loop calls touches the day's lists or the bars'
// table: their blocks are read through pointers held here. Nearly every
// candidate is turned away by the talent bar, so the loop's own count and
// jumps weigh: only those who clear the bar are asked whether they are the
// end mark at candidates[n]. The visit is in line at both places of the
// loop's turn: a call would cost more than the count it saves.
template <bool BY_EXISTENCE>
void walk_candidates(const DEPTH_WALK& walk, const TALENT_BARS& bars, PLAYER* const* candidates,
                     KEPT_DEPTH_ANSWER* answers, size_t n)
{
    auto visit = [&](PLAYER* const* c) __attribute__((always_inline)) {
        visit_past_bar<BY_EXISTENCE>(walk, *c, [&]() -> KEPT_DEPTH_ANSWER& { return answers[c - candidates]; });
        return false;
    };
    const int16_t* const bar_by_code = bars.by_codes();
    const auto clears = [bar_by_code](const PLAYER& p) __attribute__((always_inline)) {
        return clears_talent_bar(bar_by_code, p);
    };
    walk_to_end_mark(clears, candidates, candidates + n, visit);
}

// The walk over the whole of the day's list that finds on its way the
// candidates within reach of their bars, and visits each of them who
// clears his own: the list found stands if nothing the walk called
// changed the count of the sheets' reads.
template <bool BY_EXISTENCE>
void walk_finding_reach(const DEPTH_WALK& walk, const TALENT_BARS& bars, DAY_DEPTH_MARKET& market)
{
    market.in_reach.clear();
    market.in_reach_places.clear();
    PLAYER* const* const candidates = market.candidates.data();
    KEPT_DEPTH_ANSWER* const answers = market.answers.data();
    const int16_t* const bar_by_code = bars.by_codes();
    const uint64_t reads = SHEET_READS::changes();
    auto take = [&](PLAYER* const* c) __attribute__((always_inline)) {
        const auto place = uint32_t(c - candidates);
        market.in_reach.push_back(*c);
        market.in_reach_places.push_back(place);
        visit<BY_EXISTENCE>(walk, bar_by_code, *c, [&]() -> KEPT_DEPTH_ANSWER& { return answers[place]; });
        return false;
    };
    const auto within_reach = [&bars](const PLAYER& p) __attribute__((always_inline)) {
        return bars.within_reach(p);
    };
    walk_to_end_mark(within_reach, candidates, candidates + market.count, take);
    if (SHEET_READS::changes() == reads)
        market.reach_found(bars);
    else
        market.forget_reach();
}

// The walk over the day's young and fit free agents within reach of their
// bars, which are all the walk over the whole list would stop at: the
// others' talent bars turn them away as long as nobody's talent or
// position changed, so the list is found again when the count of those
// changes, and the rest of a walk whose asks changed it is walked whole.
// The count is read again only after a place whose free agent was asked:
// nothing else of the walk writes. Four in five of those within reach are
// pitchers short of their own role's bar, so the loop is the whole list's
// (its end tested only of those who clear, only their talent's line asked
// for ahead).
template <bool BY_EXISTENCE>
void walk_in_reach(const DEPTH_WALK& walk, const TALENT_BARS& bars, DAY_DEPTH_MARKET& market)
{
    if (!market.reach_stands(bars)) {
        walk_finding_reach<BY_EXISTENCE>(walk, bars, market);
        return;
    }
    PLAYER* const* const candidates = market.candidates.data();
    KEPT_DEPTH_ANSWER* const answers = market.answers.data();
    PLAYER* const* const reach = market.in_reach.data();
    const uint32_t* const places = market.in_reach_places.data();
    const int16_t* const bar_by_code = bars.by_codes();
    const uint64_t reads = SHEET_READS::changes();
    // His place is read only for those who clear the bar.
    auto visit_cleared = [&](PLAYER* const* c) __attribute__((always_inline)) {
        const uint32_t place = places[c - reach];
        if (!visit_past_bar<BY_EXISTENCE>(walk, *c, [&]() -> KEPT_DEPTH_ANSWER& { return answers[place]; }) ||
            SHEET_READS::changes() == reads) [[likely]]
            return false;
        market.forget_reach();
        const size_t next = size_t(place) + 1;
        walk_candidates<BY_EXISTENCE>(walk, bars, candidates + next, answers + next, market.count - next);
        return true;
    };
    const auto clears = [bar_by_code](const PLAYER& p) __attribute__((always_inline)) {
        return clears_talent_bar(bar_by_code, p);
    };
    walk_to_end_mark(clears, reach, reach + market.in_reach_count, visit_cleared);
}

// The same walk over a day's list whose refusals are sorted out: each
// refusal is asked first whether it still stands (what that reads of him
// no other place's walk changes: he stands at one place only), then the
// others are walked, and those whose refusal fell with them at their
// places in the market's order.
template <bool BY_EXISTENCE>
void walk_sorted_out(const DEPTH_WALK& walk, const TALENT_BARS& bars, DAY_DEPTH_MARKET& market)
{
    constexpr size_t AHEAD = DAY_DEPTH_MARKET::AHEAD;
    PLAYER* const* const candidates = market.candidates.data();
    KEPT_DEPTH_ANSWER* const answers = market.answers.data();
    const auto end = uint32_t(market.count);
    const uint64_t filled_mark = walk.filled_totals_mark;
    market.records_under(walk.day, walk.league_id);
    static std::vector<uint32_t> fallen;
    fallen.clear();
    // The refusals, then the end mark and as many more as the loop reads
    // ahead: the loop stops at the end mark's place in the list without
    // reading it.
    KEPT_REFUSAL* const refused_end = market.refused.data() + (market.refused.size() - AHEAD - 1);
    // Two refusals a turn: the test of the end is paid once for both.
#pragma GCC unroll 2
    for (KEPT_REFUSAL* r = market.refused.data(); r != refused_end; ++r) {
        prefetch_plain_reads(r[AHEAD].player);
        const PLAYER& p = *r->player;
        // Most refusals read as they did at the last walk's check.
        if (r->seen.holds(p, filled_mark)) [[likely]]
            continue;
        KEPT_DEPTH_ANSWER& kept = answers[r->place];
        if (!kept_answer_stands(walk, &p, kept)) {
            // Walked at his place, where he may be asked again.
            r->seen.forget();
            fallen.push_back(r->place);
        } else if (p.totals.summary_mark() == filled_mark) {
            r->seen = REFUSAL_SEEN::of(p);
            kept.seen = true;
        }
    }
    const int16_t* const bar_by_code = bars.by_codes();
    PLAYER* const* const others = market.others.data();
    const uint32_t* const places = market.other_places.data();
    const size_t n = market.other_count;
    if (fallen.empty()) {
#pragma GCC unroll 2
        for (size_t k = 0; k != n; ++k) {
            prefetch_plain_reads(others[k + AHEAD]);
            visit<BY_EXISTENCE>(walk, bar_by_code, others[k],
                                [&]() -> KEPT_DEPTH_ANSWER& { return answers[places[k]]; });
        }
        return;
    }
    fallen.push_back(end);
    const uint32_t* f = fallen.data();
    for (size_t k = 0;; ++k) {
        const uint32_t place = places[k];
        for (; *f < place; ++f)
            visit<BY_EXISTENCE>(walk, bar_by_code, candidates[*f], [&]() -> KEPT_DEPTH_ANSWER& { return answers[*f]; });
        if (place == end)
            break;
        prefetch_plain_reads(others[k + AHEAD]);
        visit<BY_EXISTENCE>(walk, bar_by_code, others[k], [&]() -> KEPT_DEPTH_ANSWER& { return answers[place]; });
    }
}

// The walk of the league's market, in its order, over the day's young and
// fit free agents.
[[gnu::noinline]] void walk_market(DEPTH_WALK& walk)
{
    static DAY_DEPTH_MARKET day_market;
    const uint32_t day = open_free_agency_day_serial();
    DEPTH_DEAL_SIDE side;
    walk.keeps = walk.deal_club.quick && walk.deal_club.database && walk.deal_club.league &&
                 walk.deal_question.shareable_side(&side) && side.league == walk.deal_club.league;
    if (walk.keeps) {
        walk.filled_totals_mark = current_stats_totals_mark(day, walk.deal_club.league->season_year);
        walk.day = day;
        walk.league_id = walk.deal_club.league->league_id;
    }
    static TALENT_BARS kept_bars;
    kept_bars.refill(walk.league.position_value_avg);
    const TALENT_BARS& bars = kept_bars;
    if (day == 0) {
        // Outside a day nothing is kept: the market is walked as it stands.
        const PTRARRAY& market = walk.league.free_agent_players;
        KEPT_DEPTH_ANSWER none;
        for (int32_t i = 0; i < market.count; ++i) {
            prefetch_market_reads<MARKET_READS::ALL>(market, i);
            auto* p = static_cast<PLAYER*>(market.data[i]);
            if (p && passes_plain_tests(bars.by_codes(), *p) && walk.foreigner_rules.allows(p->id, true, false))
                consider(walk, p, none);
        }
        return;
    }
    day_market.prepare(walk.league.free_agent_players, day, walk.keeps ? &side : nullptr);
    if (day_market.count == 0)
        return;
    walk.refusals_of = &day_market;
    const bool by_existence = walk.foreigner_rules.answers_by_existence(true, false);
    if (day_market.split) {
        if (by_existence)
            walk_sorted_out<true>(walk, bars, day_market);
        else
            walk_sorted_out<false>(walk, bars, day_market);
        return;
    }
    if (by_existence)
        walk_in_reach<true>(walk, bars, day_market);
    else
        walk_in_reach<false>(walk, bars, day_market);
}

// Signed on the spot to a one-year minor-league contract, with the
// transaction and history lines. False when no list of the organisation
// took him.
bool sign_at_once(TEAM& team, PLAYER* p)
{
    if (!team.sign_player(p))
        return false;
    p->contract.is_major = 0;
    p->contract.years = 1;
    team.add_transaction_line((std::string("Signed free agent ") + player_position_text(*p) + " " + p->get_html_link() +
                               " to a minor league contract.")
                                  .c_str(),
                              false, true);
    p->add_history_line((std::string("Signed a 1-year minor league contract with the ") + team.get_html_link(true) +
                         " organization.")
                            .c_str(),
                        HISTORY_GENERAL);
    return true;
}

// One day in four the team bids for a free agent who asks a minor-league
// deal of it: from a template offer when there is one, else from his
// demand. Nothing changes unless the owner approves the bid.
void bid_for_depth(TEAM& team, const LEAGUE& league, PLAYER* p)
{
    if (rand_1_to_n(4) != 1)
        return;
    const int64_t money = money_for_free_agents(team, league);
    CONTRACT_OFFER* model = choose_offer_template(team, p, money);
    CONTRACT_OFFER terms;
    if (model) {
        take_offer_terms(&terms, *model, team.team_id, p->id);
        terms.is_major = 0;
        terms.signing_bonus = scaled_signing_bonus(terms.signing_bonus, factor_by_money(TEMPLATE_BANDS, money));
    } else {
        if (p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team.team_id))
            return;
        demanded_offer_terms(p, team.team_id, &terms);
        terms.signing_bonus = scaled_signing_bonus(terms.signing_bonus, factor_by_money(DEMAND_BANDS, money));
    }
    if (!team.owner_approves_offer(&terms))
        return;
    CONTRACT_OFFER* offer = nullptr;
    if (model) {
        offer = offer_from_template(p, team.team_id, model);
        offer->is_major = 0;
        offer->signing_bonus = terms.signing_bonus;
    } else {
        offer = p->find_or_create_offer(OFFER_KIND_FREE_AGENT, team.team_id, nullptr);
        offer->copy(terms);
    }
    p->submit_offer(offer);
}

// A free agent who takes the team's minor-league deal but holds other
// offers gets the team's minimum one: a year at the league's minimum.
void offer_minimum_deal(TEAM& team, PLAYER* p)
{
    if (p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team.team_id))
        return;
    CONTRACT_OFFER* offer = p->find_or_create_offer(OFFER_KIND_FREE_AGENT, team.team_id, nullptr);
    offer->prepare(OFFER_KIND_FREE_AGENT, team.team_id, p->id, true);
    offer->is_major = 0;
    p->submit_offer(offer);
}

// What the club's approaches to its picks came to: whether it signed
// anybody, and whether any pick got past his willingness draw (only then is
// more asked or done than the draw and his preference for the club).
struct PICKS_APPROACHED {
    bool signed_any = false;
    bool any = false;
};

// Each pick still on the market draws his willingness and, keen enough, is
// signed on the spot or offered a deal. Out of line: the caller's own walks
// keep their registers.
[[gnu::noinline]] PICKS_APPROACHED approach_picks(TEAM& team, const LEAGUE& league, const MINOR_DEAL_CLUB& deal_club,
                                                  const std::vector<PLAYER*>& selection)
{
    PICKS_APPROACHED done;
    for (PLAYER* p : selection) {
        if (!p->free_agent)
            continue;
        const int32_t willingness = rand_1_to_n(WILLINGNESS_DRAWS);
        if (team_preference_short_of(*p, team.team_id, willingness))
            continue;
        done.any = true;
        if (p->minor_league_deal_type(deal_club) != SIGNS_AT_ONCE) {
            if (!demands_major_league_deal(*p, team.team_id))
                bid_for_depth(team, league, p);
        } else if (!best_offer_of(*p)) {
            done.signed_any = sign_at_once(team, p) || done.signed_any;
        } else {
            offer_minimum_deal(team, p);
        }
    }
    return done;
}

}  // namespace

bool TEAM::ai_sign_minor_league_free_agents()
{
    // The pool and the selection are reused from call to call; every call
    // starts and ends with both empty.
    static std::vector<PLAYER*> pool;
    static std::vector<PLAYER*> selection;
    struct EMPTIED_AT_END {
        ~EMPTIED_AT_END()
        {
            pool.clear();
            selection.clear();
        }
    } emptied;
    pool.clear();
    selection.clear();
    if (parent_team_id != 0 || !ai_may_manage(AI_KIND_TRANSACTIONS))
        return false;
    LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league || plays_in_current_playoff_series(*this, *league))
        return false;

    // The daily step collects the league's free agents before its passes.
    // Nobody is signed or moved until the market is walked: the club's
    // foreigners are counted, and its side of the deal question worked out,
    // once for all of it. Signings change neither the club's league nor its
    // parent: the club the minor-league deal is judged for is looked up once
    // for the walk and the signings after it.
    const FOREIGNER_CHECK foreigner_rules(*league, team_id);
    const DEPTH_DEAL_QUESTION deal_question(team_id);
    const MINOR_DEAL_CLUB deal_club = minor_deal_club(team_id, true);
    DEPTH_WALK walk{*league, foreigner_rules, deal_club, deal_question, pool};
    walk_market(walk);
    if (pool.empty())
        return false;

    // Only the organisation's players off the active roster and off the
    // injured list join the pool, and only theirs are priced: the roster
    // build reads no other player's scouted block, and every later step that
    // judges the others prices them first.
    build_organization_list();
    const size_t free_agents = pool.size();
    // The active roster is asked of each of the organisation's players, a
    // hundred and more every club-day: marked once, each is one read.
    static LIST_MARKS marks;
    const bool marked = current_database && marks.open(current_database->players.count);
    if (marked)
        marks.mark_list(rosters[ROSTER_ACTIVE], LIST_MARKS::ACTIVE);
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || p->injury_dl_left != 0)
            continue;
        const bool active = marked && marks.covers(p->id) ? (marks.kinds(p->id) & LIST_MARKS::ACTIVE) != 0
                                                          : is_on_active_roster(p->id);
        if (!active)
            pool.push_back(p);
    }
    if (marked)
        marks.close();
    PLAYER* const* depth = pool.data() + free_agents;
    const int32_t depth_count = int32_t(pool.size() - free_agents);
    // The same viewer asks these players' pricing again later in the same
    // day about once a season: it is not kept for the day.
    update_scouted_values_for_players(team_viewer_id(*this), depth, depth_count, false);
    for (int32_t i = 0; i < depth_count; ++i) {
        depth[i]->find_best_position(false);
        depth[i]->was_on_active = 0;
    }

    IDEAL_ROSTER_OPTIONS by_talent;
    by_talent.orders = talent_roster_orders();
    build_ideal_roster(pool, *this, *league, uses_dh(), &selection, by_talent);

    const PICKS_APPROACHED approached = approach_picks(*this, *league, deal_club, selection);
    // The build marks its picks as the members of this club's ideal roster.
    // A free agent it picked who is still on the market carries no mark of
    // it out: the other clubs' market walks take a marked free agent for one
    // already in their own pool and pass him over. The build clears the mark
    // of everyone in the pool before it picks, so its picks are the pool's
    // only marked players for as long as nothing else writes a mark: the
    // draws and the preference question write none (they fill his deal, his
    // totals and the club's last-season mark), so unless a pick was
    // approached only the picks need be looked at; most clubs' calls
    // approach nobody, and the pool is five times the picks.
    for (PLAYER* p : approached.any ? pool : selection)
        if (p->free_agent)
            p->ideal_roster_mark = 0;
    return approached.signed_any;
}
