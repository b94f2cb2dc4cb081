// What a team's players and staff cost: this season's payroll (in the
// offseason the next season's projection), the salaries committed for next
// season, the open free-agent offers and the staff payroll. Every sum runs
// in 64 bits and is clamped once; nothing here touches the team's working
// player list, so a caller walking it may ask at any time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/roster_list_append.h"
#include "model/team/team_money.h"
#include "model/team/club_table.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/prefetch.h"

int32_t clamp_money(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

LEAGUE* payroll_league(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

bool payroll_projects_next_season(const LEAGUE* league)
{
    return league && league->league_state == LEAGUE_STATE_OFFSEASON && !league->contracts_renewed;
}

bool coaches_are_paid()
{
    const WORLD* world = get_game_world();
    return world && world->settings.complete_coaching;
}

bool scouts_are_paid()
{
    const WORLD* world = get_game_world();
    return world && world->settings.complete_scouting;
}

namespace {

constexpr double MINOR_LEAGUE_SHARE = 0.165;

// What a payroll walk reads of a player: his flags and id, and his
// contract.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t PAYROLL_READS_BEGIN = offsetof(PLAYER, free_agent);
constexpr size_t PAYROLL_READS_END = offsetof(PLAYER, id) + sizeof(int32_t);
constexpr size_t PAYROLL_CONTRACT_BEGIN = offsetof(PLAYER, contract);
constexpr size_t PAYROLL_CONTRACT_END = offsetof(PLAYER, contract) + sizeof(PLAYER_CONTRACT);
static_assert(span_holds(PAYROLL_READS_BEGIN, PAYROLL_READS_END, offsetof(PLAYER, deleted), sizeof(PLAYER::deleted)),
              "the deleted flag lies with the free-agent flag and the id");
#pragma GCC diagnostic pop

// The player of the id, passed over once deleted.
PLAYER* existing_player(int32_t id)
{
    PLAYER* player = current_database ? current_database->get_player(id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

bool listed(const int32_t* slots, int32_t id)
{
    return std::find(slots, slots + TEAM_ROSTER_SLOTS, id) != slots + TEAM_ROSTER_SLOTS;
}

// What a PAYROLL_HOLD keeps for its club.
struct HELD_MONEY {
    const TEAM* team = nullptr;
    int32_t team_id = 0;
    std::optional<int64_t> salaries[2];  // by the minor-league discount
    std::optional<int64_t> committed[2];  // by counting expiring contracts
    std::optional<int64_t> staff;
};

HELD_MONEY held_money;
bool money_held = false;

// Empties what is held for the team (none: for no club).
void hold_for(const TEAM* team)
{
    held_money = HELD_MONEY();
    held_money.team = team;
    held_money.team_id = team ? team->team_id : 0;
}

HELD_MONEY* hold_of(const TEAM& team)
{
    return money_held && held_money.team == &team && held_money.team_id == team.team_id ? &held_money : nullptr;
}

// The kept sum, or the walk's (kept when it drew nothing and met no free
// agent). The walk raises its flag on meeting a free agent.
template <typename WALK>
int64_t kept_or_walked(std::optional<int64_t>* kept, WALK walk)
{
    bool met_free_agent = false;
    if (!kept)
        return walk(met_free_agent);
    if (*kept)
        return **kept;
    const uint64_t draws = duva_draw_count();
    const int64_t sum = walk(met_free_agent);
    if (!met_free_agent && duva_draw_count() == draws)
        *kept = sum;
    return sum;
}

// Each offer of the database's list that the team made, in list order, at
// the places where the club's offers stand (each offer read afresh and
// asked again whether it is still the club's). With live_only only the live
// offers are visited (a visitor that reads no other passes over the rest
// itself): at the live places, dropping those no longer live. The walk
// that finds the places visits the offers as it goes: a visit sums and
// changes no offer.
template <typename VISIT>
void visit_team_offers(int32_t team_id, bool live_only, VISIT visit)
{
    const PTRARRAY& offers = current_database->contract_offers;
    CLUB_OFFER_PLACES* kept = club_offer_places(team_id);
    if (kept && kept->known()) {
        if (!live_only) {
            for (int32_t i : kept->places()) {
                const auto* offer = static_cast<const CONTRACT_OFFER*>(offers.get(i));
                if (offer && offer->contract_team_id == team_id)
                    visit(*offer);
            }
            return;
        }
        std::vector<int32_t>& live = kept->live_places();
        size_t still = 0;
        for (const int32_t i : live) {
            const auto* offer = static_cast<const CONTRACT_OFFER*>(offers.get(i));
            if (!offer || offer->contract_team_id != team_id || !offer_is_live(*offer))
                continue;
            live[still++] = i;
            visit(*offer);
        }
        live.resize(still);
        return;
    }
    std::vector<int32_t>* places = kept ? &kept->finding() : nullptr;
    // A visit changes no offer and no list: the list's length and block
    // are read once.
    const int32_t count = offers.count;
    void* const* slots = offers.data;
    bool ids_name_places = true;
    for (int32_t i = 0; i < count; ++i) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(slots[i]);
        if (!offer)
            continue;
        ids_name_places = ids_name_places && offer->offer_id == i + 1;
        if (offer->contract_team_id != team_id)
            continue;
        const bool live = offer_is_live(*offer);
        if (places) {
            places->push_back(i);
            if (live)
                kept->live_places().push_back(i);
        }
        if (live || !live_only)
            visit(*offer);
    }
    if (kept && ids_name_places)
        kept->found();
}

// How many players ahead a payroll walk asks for the lines it reads.
constexpr size_t PAYROLL_AHEAD = 4;

// The players of the team's full roster list in slot order, its empty
// slots passed over a block at a time. An organisation's players are
// records spread over the heap, and every club's money question of the day
// reads each one's flags and contract: the records are found first, and
// those lines asked for a few players before the visit.
template <typename VISIT>
void visit_roster(const TEAM& team, VISIT& visit)
{
    const DATABASE& database = *current_database;
    PLAYER* listed[TEAM_ROSTER_SLOTS];
    size_t count = 0;
    for_each_listed_id(team.rosters[ROSTER_ALL], [&](int32_t id) {
        if (PLAYER* player = database.get_player(id))
            listed[count++] = player;
    });
    walk_asking_ahead<PAYROLL_AHEAD>(
        count,
        [&](size_t i) {
            const char* record = reinterpret_cast<const char*>(listed[i]);
            prefetch_record_lines<PAYROLL_READS_BEGIN, PAYROLL_READS_END>(record);
            prefetch_record_lines<PAYROLL_CONTRACT_BEGIN, PAYROLL_CONTRACT_END>(record);
        },
        [&](size_t i) {
            if (!listed[i]->deleted)
                visit(*listed[i]);
        });
}

// The clubs of the organisation as build_organization_list takes their
// lists: the team, then its existing affiliates in slot order.
template <typename VISIT_CLUB>
void for_each_club(const TEAM& team, VISIT_CLUB visit_club)
{
    visit_club(team);
    for (int32_t id : team.affiliates) {
        const TEAM* affiliate = id > 0 ? current_database->get_team(id) : nullptr;
        if (affiliate && affiliate != &team && !affiliate->deleted)
            visit_club(*affiliate);
    }
}

// The organisation as build_organization_list gives it: each club's roster
// list in turn.
template <typename VISIT>
void visit_organization(const TEAM& team, VISIT visit)
{
    for_each_club(team, [&](const TEAM& club) { visit_roster(club, visit); });
}

template <typename VISIT>
void visit_players(const TEAM& team, const PTRARRAY* list, VISIT visit)
{
    if (!list) {
        visit_organization(team, visit);
        return;
    }
    for (int32_t i = 0; i < list->count; ++i)
        if (auto* player = static_cast<PLAYER*>(list->get(i)); player && !player->deleted)
            visit(*player);
}

int32_t current_salary(const PLAYER_CONTRACT& contract)
{
    return contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
}

int32_t renewal_salary(const LEAGUE& league, const PLAYER& player)
{
    PLAYER_CONTRACT renewal;
    league.create_renewal_contract(&player, &renewal, true);
    return renewal.salary[0];
}

// The ids of one roster list, gathered for a walk that asks about many
// players of whom few are on it (the minor-league deals of an organisation,
// asked whether the club's active list names them). A bit per id, by its
// last ten bits, turns most questions away; the rest look for the id among
// the list's own in slot order. Gathering is one pass over the slots and
// sorts nothing: the walk asks far too few questions to repay a sort.
class LISTED_IDS {
public:
    void gather(const int32_t (&slots)[TEAM_ROSTER_SLOTS])
    {
        count_ = 0;
        std::fill(std::begin(marks_), std::end(marks_), uint64_t(0));
        for_each_listed_id(slots, [&](int32_t id) {
            ids_[count_++] = id;
            const uint32_t bit = uint32_t(id) % MARK_BITS;
            marks_[bit / 64] |= uint64_t(1) << (bit % 64);
        });
    }

    // Whether a filled slot holds the id (never one for 0).
    [[gnu::always_inline]] bool contains(int32_t id) const
    {
        const uint32_t bit = uint32_t(id) % MARK_BITS;
        if (id == 0 || !((marks_[bit / 64] >> (bit % 64)) & 1))
            return false;
        return std::find(ids_, ids_ + count_, id) != ids_ + count_;
    }

private:
    static constexpr uint32_t MARK_BITS = 1024;

    int32_t ids_[TEAM_ROSTER_SLOTS];
    int32_t count_ = 0;
    uint64_t marks_[MARK_BITS / 64];
};

// The club's active and 60-day lists as a walk over its players asks them
// of one player after another: each gathered the first time a salary needs
// it, its 200 slots read once for the walk (most walks ask only the active
// list, of a minor-league deal). A walk moves nobody on or off the lists.
class CLUB_LISTS {
public:
    explicit CLUB_LISTS(const TEAM& team) : team_(team) {}
    CLUB_LISTS(const CLUB_LISTS&) = delete;
    CLUB_LISTS& operator=(const CLUB_LISTS&) = delete;

    // In line: a walk in season asks it of every minor-league deal of the
    // organisation, nearly all of them on no list of the club.
    [[gnu::always_inline]] bool active(int32_t id)
    {
        if (!active_gathered_)
            gather_active();
        // The ids gathered hold no 0 (an empty slot): such an id asks the list.
        return id != 0 ? active_.contains(id) : listed(team_.rosters[ROSTER_ACTIVE], id);
    }

    bool active_or_sixty_day(int32_t id)
    {
        if (active(id))
            return true;
        if (!sixty_day_gathered_) {
            sixty_day_.gather(team_.rosters[ROSTER_DL60]);
            sixty_day_gathered_ = true;
        }
        return id != 0 ? sixty_day_.contains(id) : listed(team_.rosters[ROSTER_DL60], id);
    }

private:
    [[gnu::noinline]] void gather_active()
    {
        active_.gather(team_.rosters[ROSTER_ACTIVE]);
        active_gathered_ = true;
    }

    const TEAM& team_;
    LISTED_IDS active_;
    LISTED_IDS sixty_day_;
    bool active_gathered_ = false;
    bool sixty_day_gathered_ = false;
};

// What this season's salaries read of the league: the same for every player
// of a walk, so read once for it.
struct SEASON_PAY {
    explicit SEASON_PAY(const LEAGUE* league)
        : minimum(league ? clamp_money(league->rules_minimum_salary) : 0),
          paid_up(league && league->league_state >= LEAGUE_STATE_REGULAR_SEASON)
    {
    }
    int32_t minimum;
    bool paid_up;  // the season is under way: a minor-league deal on the active list earns the minimum
};

// What a walk of the organisation's player payroll in this season's terms
// read, kept with its sums (by the minor-league discount) for the next
// question about the club: most clubs' players, lists and contracts stand
// from one money question to the next, often for days, while each of the
// day's markets asks again. The key is everything the walk reads: the
// clubs it walks and their full roster lists, the club's active and 60-day
// lists, the league's minimum and whether the season is under way, and for
// each filled slot the record the database gives for its id with that
// player's id, flags and contract terms of this year. Comparing it reads
// each player's few fields from the list of records kept, where the walk
// finds the records slot by slot and asks ahead for their lines.
struct PAYROLL_READ {
    // The slot's id less one, as DATABASE::get_player reads it: ids
    // 1..count name a place of the table, anything else (wrapping round)
    // none.
    uint32_t place = 0;
    int32_t id = 0;
    const PLAYER* player = nullptr;  // the database's record for the slot's id
    // Where this year's salary lies in the record (a zero of its own past
    // the contract's years): with the record and the term the same, the
    // word there is the salary the sum reads.
    const int32_t* salary_at = nullptr;
    int32_t salary = 0;  // this year's
    // The contract's kind bytes (is_major and its neighbours) and its
    // years with the current year (and their neighbour), each read as one
    // word, as are the free-agent and deleted flags: a change to a
    // neighbour only makes the sum walked again.
    uint32_t kind = 0;
    uint32_t term = 0;
    uint16_t flags = 0;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER_CONTRACT, is_major) + 4 <= sizeof(PLAYER_CONTRACT)
                  && offsetof(PLAYER_CONTRACT, non_guaranteed) == offsetof(PLAYER_CONTRACT, is_major) + 3,
              "the kind bytes lie together");
static_assert(offsetof(PLAYER_CONTRACT, current_year) == offsetof(PLAYER_CONTRACT, years) + 1
                  && offsetof(PLAYER_CONTRACT, years) + 4 <= sizeof(PLAYER_CONTRACT),
              "the years lie together");
static_assert(offsetof(PLAYER, deleted) == offsetof(PLAYER, free_agent) + 1 && sizeof(PLAYER::free_agent) == 1
                  && sizeof(PLAYER::deleted) == 1,
              "the free-agent and deleted flags lie together");
#pragma GCC diagnostic pop

template <typename WORD>
[[gnu::always_inline]] inline WORD word_at(const void* first)
{
    WORD word;
    std::memcpy(&word, first, sizeof(word));
    return word;
}

[[gnu::always_inline]] inline uint32_t kind_of(const PLAYER& player)
{
    return word_at<uint32_t>(&player.contract.is_major);
}

[[gnu::always_inline]] inline uint32_t term_of(const PLAYER& player)
{
    return word_at<uint32_t>(&player.contract.years);
}

[[gnu::always_inline]] inline uint16_t flags_of(const PLAYER& player)
{
    return word_at<uint16_t>(&player.free_agent);
}

// The salary of a year past the contract's years.
constexpr int32_t NO_SALARY = 0;

PAYROLL_READ payroll_read(int32_t slot_id, const PLAYER& player)
{
    const PLAYER_CONTRACT& contract = player.contract;
    PAYROLL_READ read;
    read.place = uint32_t(slot_id) - 1u;
    read.player = &player;
    read.id = player.id;
    read.salary_at =
        contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? &contract.salary[contract.current_year] : &NO_SALARY;
    read.salary = *read.salary_at;
    read.kind = kind_of(player);
    read.term = term_of(player);
    read.flags = flags_of(player);
    return read;
}

// The entry of the table at the slot's place, as DATABASE::get_player
// gives it; the table's entries and their number are read once for the
// whole check.
[[gnu::always_inline]] inline const PLAYER* entry_at(void* const* entries, uint32_t known, uint32_t place)
{
    return static_cast<const PLAYER*>(place < known ? entries[place] : nullptr);
}

// A slot that named a record, its place inside the table: he is still
// there, and what the sum read of him stands.
[[gnu::always_inline]] inline bool read_stands(void* const* entries, const PAYROLL_READ& read)
{
    const PLAYER* player = static_cast<const PLAYER*>(entries[read.place]);
    if (player != read.player)
        return false;
    // With the term's word the same, so is the current year, and the
    // salary lies where it was found.
    return term_of(*player) == read.term && kind_of(*player) == read.kind && player->id == read.id
           && *read.salary_at == read.salary && flags_of(*player) == read.flags;
}

struct KEPT_SALARIES {
    const DATABASE* database = nullptr;
    const TEAM* team = nullptr;
    int32_t minimum = 0;
    bool paid_up = false;
    int32_t affiliates[TEAM_AFFILIATE_SLOTS] = {};
    std::vector<const TEAM*> clubs;  // walked, in order
    // The stamps of each walked club's full list, then of the club's active
    // and 60-day lists.
    std::vector<uint64_t> list_stamps;
    std::vector<PAYROLL_READ> reads;  // each filled slot of the full lists naming a record, in walk order
    std::vector<uint32_t> empty_places;  // the places of the filled slots that named none
    uint32_t reads_end = 0;  // one past the highest place of the reads
    std::optional<int64_t> sums[2];  // by the minor-league discount
};

// By team id; the lists keep their room from one club's walk to the next.
std::vector<KEPT_SALARIES> kept_salaries;

// Null for a club whose id is out of any world's range: it keeps nothing.
KEPT_SALARIES* kept_salaries_of(const TEAM& team)
{
    return club_table_entry(kept_salaries, team.team_id);
}

// Whether everything the kept walk read stands as it was.
bool kept_reads_stand(const KEPT_SALARIES& kept, const TEAM& team, const SEASON_PAY& pay)
{
    if (kept.database != current_database || kept.team != &team || kept.minimum != pay.minimum
        || kept.paid_up != pay.paid_up || std::memcmp(kept.affiliates, team.affiliates, sizeof(team.affiliates)) != 0)
        return false;
    size_t walked = 0;
    bool same_clubs = true;
    const uint64_t* stamp = kept.list_stamps.data();
    for_each_club(team, [&](const TEAM& club) {
        same_clubs = same_clubs && walked < kept.clubs.size() && kept.clubs[walked] == &club
                     && stamp[walked] == club.rosters.list_stamp(ROSTER_ALL);
        ++walked;
    });
    if (!same_clubs || walked != kept.clubs.size())
        return false;
    stamp += walked;
    if (stamp[0] != team.rosters.list_stamp(ROSTER_ACTIVE) || stamp[1] != team.rosters.list_stamp(ROSTER_DL60))
        return false;
    const PTRARRAY& table = current_database->players;
    void* const* const entries = table.data;
    const uint32_t known = uint32_t(table.count > 0 ? table.count : 0);
    for (const uint32_t place : kept.empty_places)
        if (entry_at(entries, known, place))
            return false;
    // A read's place past the table's end names no record now, so not the
    // one it read: with every place inside the table, each is looked up
    // without a test of the end.
    if (kept.reads_end > known)
        return false;
    for (const PAYROLL_READ& read : kept.reads)
        if (!read_stands(entries, read))
            return false;
    return true;
}

// Keeps what a walk of the organisation reads now; no sum is known yet.
// The keeping finds every record of the walk, so it visits the players
// (as visit_organization would) itself: the sum that is kept next is
// walked once, not found a second time.
template <typename VISIT>
void keep_reads(KEPT_SALARIES& kept, const TEAM& team, const SEASON_PAY& pay, VISIT visit)
{
    const DATABASE& database = *current_database;
    kept.database = current_database;
    kept.team = &team;
    kept.minimum = pay.minimum;
    kept.paid_up = pay.paid_up;
    std::memcpy(kept.affiliates, team.affiliates, sizeof(team.affiliates));
    kept.clubs.clear();
    kept.list_stamps.clear();
    kept.reads.clear();
    kept.empty_places.clear();
    kept.reads_end = 0;
    for_each_club(team, [&](const TEAM& club) {
        kept.clubs.push_back(&club);
        kept.list_stamps.push_back(club.rosters.list_stamp(ROSTER_ALL));
        for_each_listed_id(club.rosters[ROSTER_ALL],
                           [&](int32_t id) {
                               if (PLAYER* player = database.get_player(id)) {
                                   kept.reads.push_back(payroll_read(id, *player));
                                   kept.reads_end = std::max(kept.reads_end, kept.reads.back().place + 1u);
                                   if (!player->deleted)
                                       visit(*player);
                               } else
                                   kept.empty_places.push_back(uint32_t(id) - 1u);
                           });
    });
    kept.list_stamps.push_back(team.rosters.list_stamp(ROSTER_ACTIVE));
    kept.list_stamps.push_back(team.rosters.list_stamp(ROSTER_DL60));
    kept.sums[0].reset();
    kept.sums[1].reset();
}

// This season's salary of one player after the renewals (or outside the
// offseason). In line: the money questions of every club's day ask it of
// each player of the organisation.
[[gnu::always_inline]] inline int64_t season_salary(CLUB_LISTS& lists, const SEASON_PAY& pay, const PLAYER& player,
                                                    bool minor_discount)
{
    const PLAYER_CONTRACT& contract = player.contract;
    if (contract.is_major) {
        const int32_t salary = current_salary(contract);
        if (minor_discount && salary == pay.minimum && !lists.active_or_sixty_day(player.id))
            return round_to_int(MINOR_LEAGUE_SHARE * salary);
        return contract.years > 0 ? salary : 0;
    }
    return pay.paid_up && lists.active(player.id) ? pay.minimum : 0;
}

// In the offseason before the renewals: what the player is expected to
// earn next season.
int64_t projected_salary(CLUB_LISTS& lists, LEAGUE& league, PLAYER& player)
{
    const PLAYER_CONTRACT& contract = player.contract;
    if (!contract.is_major || current_salary(contract) == 0)
        return 0;
    const int32_t next = contract.current_year + 1;
    if (contract.current_year < PLAYER_CONTRACT_MAX_YEARS - 1 && next < contract.years && contract.salary[next] != 0)
        return contract.salary[next];
    const PLAYER_CONTRACT& extension = player.contract_extension;
    if (extension.years > 0 && extension.salary[0] != 0)
        return extension.salary[0];
    if (league.rules_fa_minimum_years == 0) {
        int32_t salary = 0;
        int32_t years = 0;
        player.compute_contract_demand(league.league_id, false, &salary, &years);
        return salary;
    }
    if (league.is_arbitration_eligible(&player))
        return renewal_salary(league, player);
    if (league.is_pre_arbitration(&player) && !league.will_be_free_agent(&player)
        && lists.active_or_sixty_day(player.id))
        return PLAYER_CONTRACT(league.league_id).salary[0];
    return 0;
}

// What an open free-agent offer of the team shows of itself: submitted, not
// withdrawn, no inquiry, with terms. In line: a club's money questions ask
// it of each of its offers, nearly all of them long withdrawn or answered.
[[gnu::always_inline]] inline bool open_by_its_marks(const CONTRACT_OFFER& offer, int32_t team_id)
{
    const bool has_terms = offer.is_major || offer.major_league_option || offer.signing_bonus > 0;
    return !(offer.withdrawn || offer.contract_team_id != team_id || !offer.active || offer.is_inquiry
             || offer.offer_kind != OFFER_KIND_FREE_AGENT || !has_terms);
}

// The player of an offer open by its marks, when he still holds it open.
const PLAYER* holder_of_open_offer(const CONTRACT_OFFER& offer, int32_t team_id)
{
    const PLAYER* player = existing_player(offer.player_id);
    if (!player || !player->free_agent)
        return nullptr;
    const CONTRACT_OFFER* best = DATABASE::get_contract_offer(player->best_contract_offer_id);
    if (best == &offer)
        return player;
    const bool best_elsewhere = !best || best->contract_team_id != team_id;
    return !offer.answered && best_elsewhere ? player : nullptr;
}

}  // namespace

// An offer of the database's list that still binds the team's money: a
// submitted free-agent offer with terms to a free agent, which is his best
// offer or which he has not answered while no other team's is his best.
const PLAYER* open_offer_player(const CONTRACT_OFFER& offer, int32_t team_id)
{
    return open_by_its_marks(offer, team_id) ? holder_of_open_offer(offer, team_id) : nullptr;
}

namespace {

template <typename VISIT>
void visit_open_offers(const TEAM& team, VISIT visit)
{
    const int32_t team_id = team.team_id;
    visit_team_offers(team_id, true, [&](const CONTRACT_OFFER& offer) {
        if (!open_by_its_marks(offer, team_id))
            return;
        if (const PLAYER* player = holder_of_open_offer(offer, team_id))
            visit(offer, *player);
    });
}

// The last year of a major-league contract is running.
bool in_last_year(const PLAYER_CONTRACT& contract)
{
    return contract.years > 0 && contract.current_year == contract.years - 1;
}

// The team has an extension on the table with him, or he said yes to one.
bool extension_in_talks(const PLAYER& player, int32_t team_id)
{
    if (player.has_open_offer_from_team(OFFER_KIND_EXTENSION, team_id))
        return true;
    const CONTRACT_OFFER* answered = player.find_answered_offer(OFFER_KIND_EXTENSION, team_id);
    return answered && answered->response == 1;
}

bool arbitration_case(LEAGUE* league, PLAYER& player)
{
    return league && (league->is_arbitration_eligible(&player) || league->is_early_arbitration_eligible(&player, true));
}

int64_t committed_salary(const TEAM& team, CLUB_LISTS& lists, LEAGUE* league, PLAYER& player, bool count_expiring)
{
    const PLAYER_CONTRACT& contract = player.contract;
    const PLAYER_CONTRACT& extension = player.contract_extension;
    int64_t sum = 0;
    // First pass: the contracts themselves.
    if (contract.is_major && contract.current_year + 1 < contract.years
        && contract.current_year + 1 < PLAYER_CONTRACT_MAX_YEARS)
        sum += contract.salary[contract.current_year + 1];
    else if (count_expiring && contract.is_major && in_last_year(contract) && extension.years == 0
             && !arbitration_case(league, player) && !extension_in_talks(player, team.team_id))
        sum += current_salary(contract);

    // Second pass: what the last year of a contract turns into.
    if (contract.is_major && in_last_year(contract)) {
        if (extension.salary[0] > 0)
            return sum + extension.salary[0];
        if (extension_in_talks(player, team.team_id))
            return sum;
        if (arbitration_case(league, player))
            return sum + renewal_salary(*league, player);
        if (league && league->is_pre_arbitration(&player) && !league->will_be_free_agent(&player)
            && lists.active_or_sixty_day(player.id))
            return sum + PLAYER_CONTRACT(league->league_id).salary[0];
        return sum;
    }
    if (extension.salary[0] > 0 && contract.years - contract.current_year == 1)
        sum += extension.salary[0];
    return sum;
}

// The offers of the team that bind next season's money.
int64_t offered_next_year(const TEAM& team)
{
    const int32_t team_id = team.team_id;
    int64_t sum = 0;
    visit_team_offers(team_id, true, [&](const CONTRACT_OFFER& offer) {
        if (offer.withdrawn || !offer.active || offer.is_inquiry || !(offer.is_major || offer.major_league_option))
            return;
        const PLAYER* player = existing_player(offer.player_id);
        if (!player || player->contract.years - player->contract.current_year >= 2)
            return;
        const CONTRACT_OFFER* best = DATABASE::get_contract_offer(player->best_contract_offer_id);
        const int32_t best_team = best ? best->contract_team_id : 0;
        const bool extension = offer.offer_kind == OFFER_KIND_EXTENSION;
        const bool still_open = !offer.answered || (extension && offer.response == 1);
        if (best_team != team_id && still_open)
            sum += extension ? offer.salary[0] : offer.salary[1];
        else if (best == &offer)
            sum += offer.salary[1];
    });
    return sum;
}

// Whether any affiliate slot of the team is filled: most clubs down an
// organisation have none of their own, and their 20 slots are told empty
// at once.
bool any_affiliate_slot(const TEAM& team)
{
    uint64_t words[TEAM_AFFILIATE_SLOTS / 2];
    static_assert(sizeof(words) == sizeof(team.affiliates));
    std::memcpy(words, team.affiliates, sizeof(words));
    uint64_t any = 0;
    for (uint64_t word : words)
        any |= word;
    return any != 0;
}

// The world's switches are read once for the organisation's walk.
int64_t staff_payroll_of(const TEAM& team, bool coaches, bool scouts, int32_t depth)
{
    int64_t sum = 0;
    auto pay = [&sum](int32_t id) {
        if (const COACH* coach = id > 0 ? current_database->get_coach(id) : nullptr)
            sum += coach->contract_salary;
    };
    if (coaches)
        for (int32_t id : {team.general_manager, team.manager, team.bench_coach, team.hitting_coach,
                           team.pitching_coach, team.doctor})
            pay(id);
    if (scouts) {
        pay(team.head_scout);
        for (int32_t id : team.scouts)
            pay(id);
    }
    // A damaged file could make an organisation its own affiliate: the walk
    // goes no deeper than a real organisation can.
    if (depth >= 4 || !any_affiliate_slot(team))
        return sum;
    for (int32_t id : team.affiliates) {
        const TEAM* affiliate = id > 0 ? current_database->get_team(id) : nullptr;
        if (affiliate && affiliate != &team && !affiliate->deleted)
            sum += staff_payroll_of(*affiliate, coaches, scouts, depth + 1);
    }
    return sum;
}

}  // namespace

int64_t TEAM::calc_payroll() const
{
    return compute_player_payroll();
}

int64_t sum_player_salaries(const TEAM& team, bool minor_discount, const PTRARRAY* list)
{
    if (!current_database)
        return 0;
    LEAGUE* league = payroll_league(team);
    const bool projecting = payroll_projects_next_season(league);
    HELD_MONEY* held = list ? nullptr : hold_of(team);
    return kept_or_walked(held ? &held->salaries[minor_discount ? 1 : 0] : nullptr, [&](bool& met_free_agent) {
        const SEASON_PAY pay(league);
        // A walk in this season's terms draws nothing: its sum is kept for
        // the club while what it read stands.
        KEPT_SALARIES* kept = list || projecting ? nullptr : kept_salaries_of(team);
        const bool stands = kept && kept_reads_stand(*kept, team, pay);
        if (stands && kept->sums[minor_discount ? 1 : 0])
            return *kept->sums[minor_discount ? 1 : 0];
        int64_t sum = 0;
        uint32_t free_agents = 0;  // nonzero once a free agent is met
        CLUB_LISTS lists(team);
        // Whether the walk projects is the same for every player: each kind
        // of walk is its own loop, and the discount is fixed for it too.
        // A sum to keep is walked by the keeping itself.
        const bool keeping = kept && !stands;
        auto walk = [&](auto salary) {
            auto add = [&](PLAYER& player) {
                free_agents |= player.free_agent;
                sum += salary(player);
            };
            if (keeping)
                keep_reads(*kept, team, pay, add);
            else
                visit_players(team, list, add);
        };
        if (projecting)
            walk([&](PLAYER& player) { return projected_salary(lists, *league, player); });
        else if (minor_discount)
            walk([&](PLAYER& player) { return season_salary(lists, pay, player, true); });
        else
            walk([&](PLAYER& player) { return season_salary(lists, pay, player, false); });
        met_free_agent = met_free_agent || free_agents != 0;
        // A sum that met a free agent is not kept, so a kept one tells a
        // hold asking it that none was met.
        if (kept && free_agents == 0)
            kept->sums[minor_discount ? 1 : 0] = sum;
        return sum;
    });
}

bool player_salaries_kept(const TEAM& team, bool minor_discount)
{
    if (!current_database || team.team_id < 0 || size_t(team.team_id) >= kept_salaries.size())
        return false;
    const LEAGUE* league = payroll_league(team);
    const KEPT_SALARIES& kept = kept_salaries[size_t(team.team_id)];
    return !payroll_projects_next_season(league) && kept.sums[minor_discount ? 1 : 0]
           && kept_reads_stand(kept, team, SEASON_PAY(league));
}

bool offer_places_kept(const TEAM& team)
{
    const CLUB_OFFER_PLACES* kept = current_database ? club_offer_places(team.team_id) : nullptr;
    return kept && kept->known();
}

OPEN_OFFER_SUMS sum_open_offers(const TEAM& team)
{
    OPEN_OFFER_SUMS sums;
    if (!current_database)
        return sums;
    int64_t international = 0;
    visit_open_offers(team, [&](const CONTRACT_OFFER& offer, const PLAYER& player) {
        sums.salaries += offer.salary[0];
        if (offer.signing_bonus > 0)
            (player.international_free_agent ? international : sums.bonuses) += offer.signing_bonus;
    });
    sums.bonuses += international;
    const LEAGUE* rules = team.get_rules_league();
    if (rules && international > rules->intl_amateur_signing_cap)
        sums.bonuses += international - rules->intl_amateur_signing_cap;
    return sums;
}

int32_t TEAM::compute_player_payroll(bool count_offers, bool minor_discount, const PTRARRAY* list) const
{
    int64_t sum = sum_player_salaries(*this, minor_discount, list);
    if (count_offers)
        sum += sum_open_offers(*this).salaries;
    return clamp_money(sum);
}

int32_t TEAM::compute_next_year_payroll(bool count_expiring) const
{
    if (!current_database)
        return 0;
    LEAGUE* league = payroll_league(*this);
    HELD_MONEY* held = hold_of(*this);
    const int64_t sum =
        kept_or_walked(held ? &held->committed[count_expiring ? 1 : 0] : nullptr, [&](bool& met_free_agent) {
            int64_t committed = 0;
            CLUB_LISTS lists(*this);
            visit_organization(*this, [&](PLAYER& player) {
                met_free_agent = met_free_agent || player.free_agent;
                committed += committed_salary(*this, lists, league, player, count_expiring);
            });
            return committed;
        });
    return clamp_money(sum + offered_next_year(*this));
}

int32_t TEAM::compute_offered_salaries() const
{
    return clamp_money(sum_open_offers(*this).salaries);
}

int32_t TEAM::compute_offered_bonuses() const
{
    return clamp_money(sum_open_offers(*this).bonuses);
}

int32_t TEAM::compute_pending_international_bonuses() const
{
    if (!current_database)
        return 0;
    int64_t sum = 0;
    visit_open_offers(*this, [&](const CONTRACT_OFFER& offer, const PLAYER& player) {
        if (offer.signing_bonus > 0 && player.international_free_agent)
            sum += offer.signing_bonus;
    });
    return clamp_money(sum);
}

int32_t TEAM::compute_average_salary() const
{
    if (!current_database)
        return 0;
    int64_t sum = 0;
    int64_t count = 0;
    visit_organization(*this, [&](PLAYER& player) {
        if (player.contract.is_major && player.contract.years > 0) {
            sum += current_salary(player.contract);
            ++count;
        }
    });
    return count ? round_to_int(static_cast<double>(sum) / static_cast<double>(count)) : 0;
}

int32_t TEAM::compute_staff_payroll() const
{
    if (!current_database || (!coaches_are_paid() && !scouts_are_paid()))
        return 0;
    HELD_MONEY* held = hold_of(*this);
    return clamp_money(kept_or_walked(held ? &held->staff : nullptr, [&](bool&) {
        return staff_payroll_of(*this, coaches_are_paid(), scouts_are_paid(), 0);
    }));
}

PAYROLL_HOLD::PAYROLL_HOLD(const TEAM& team)
{
    if (money_held)
        return;
    owner_ = true;
    money_held = true;
    hold_for(&team);
}

PAYROLL_HOLD::~PAYROLL_HOLD()
{
    if (!owner_)
        return;
    money_held = false;
    hold_for(nullptr);
}

void PAYROLL_HOLD::forget()
{
    if (!owner_)
        return;
    hold_for(held_money.team);
}

bool payroll_sums_held(const TEAM& team, bool next_season)
{
    const HELD_MONEY* held = hold_of(team);
    return held && held->salaries[0] && held->staff && (!next_season || held->committed[0]);
}

const std::vector<int32_t>* held_offer_places(const TEAM& team)
{
    if (!current_database || !hold_of(team))
        return nullptr;
    visit_team_offers(team.team_id, false, [](const CONTRACT_OFFER&) {});
    const CLUB_OFFER_PLACES* kept = club_offer_places(team.team_id);
    return kept ? &kept->places() : nullptr;
}

