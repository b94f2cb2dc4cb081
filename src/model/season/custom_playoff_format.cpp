/*
 * Edits a league's playoff format in a working copy and writes it back in one step. The copy is
 * read from the league, changed by the tick, set and pick functions, and checked in full by
 * apply_custom_playoff_format before the league is touched. The ticked qualifier boxes drive the
 * rest: their number gives the byes, slots and rounds, and reset_format_matchups turns them into
 * entries and slot_entry, where slots 2k and 2k + 1 form pairing k. Changing a box or the
 * first-round mode rebuilds the pairings, so picks made by hand must come afterwards.
 */
#include "model/season/custom_playoff_format.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "model/league/league_event.h"
#include "model/world/world.h"

namespace {

constexpr const char* PATTERNS_1[] = {"1"};
// A pattern is stored as its index in the array for its series length, so reordering a list would
// change the meaning of stored formats. Index 0 exists for each length and serves as the default.
constexpr const char* PATTERNS_3[] = {"3 home, 0 away", "1 away, 2 home", "1 home, 1 away, 1 home"};
constexpr const char* PATTERNS_5[] = {"5 home, 0 away", "1 away, 4 home", "2 away, 3 home", "2 home, 2 away, 1 home",
                                      "1 home, 2 away, 2 home"};
constexpr const char* PATTERNS_7[] = {"7 home, 0 away",         "2 away, 5 home",         "3 away, 4 home",
                                      "2 home, 3 away, 2 home", "1 home, 3 away, 3 home", "3 home, 3 away, 1 home",
                                      "2 h, 2 a, 1 h, 1 a, 1 h"};
constexpr const char* PATTERNS_9[] = {"9 home, 0 away",         "2 away, 7 home",          "4 away, 5 home",
                                      "3 home, 4 away, 2 home", "4 home, 4 away, 1 home",  "2 h, 3 a, 2 h, 1 a, 1 h",
                                      "2 h, 2 a, 2 h, 2 a, 1 h"};

// Capped at the wild-card row, so that no division is ever counted in that row. A sub-league the
// league does not have gives 0.
int32_t division_count(const LEAGUE& league, int32_t sub_league)
{
    const SUB_LEAGUE* side = league.get_sub_league(sub_league);
    return side ? std::min<int32_t>(side->divisions.count, CUSTOM_PLAYOFF_WILDCARD_ROW) : 0;
}

// Does no range check; callers pass a sub-league and row inside the table.
int32_t flags_in_row(const CUSTOM_PLAYOFF_FORMAT& format, int32_t sub_league, int32_t row)
{
    int32_t count = 0;
    for (uint8_t flag : format.qualifiers[sub_league][row])
        count += flag != 0;
    return count;
}

// Division and sub-league are not tested, because 0 is a real value for both and says nothing
// about whether the slot is filled.
bool present(const PLAYOFF_SLOT& slot)
{
    return slot.seed != 0 || slot.position != 0 || slot.wildcard != 0 || slot.bye != 0;
}

// The sub-league is set so that sorting keeps the bye on its own side, and the special seed gives
// it a place in the order when entries are sorted by seed.
PLAYOFF_SLOT bye_for(int32_t side)
{
    PLAYOFF_SLOT bye;
    bye.bye = 1;
    bye.seed = PLAYOFF_BYE_SEED;
    bye.sub_league = static_cast<uint8_t>(side);
    return bye;
}

// Step 4 of the default: every ticked box in table order, side by side,
// with the byes after each side until the first half of the slots is full.
void collect_entries(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format, int32_t byes, int32_t slots)
{
    const bool seeding = format->first_round_mode == 1;
    for (int32_t side = 0; side < LEAGUE_QUALIFIER_SUB_LEAGUES; ++side) {
        const int32_t divisions = division_count(league, side);
        // Seeds start at 1 again for each side and run on across its rows.
        int16_t seed = 0;
        for (int32_t row = 0; row < LEAGUE_QUALIFIER_ROWS; ++row) {
            for (int32_t place = 1; place <= LEAGUE_QUALIFIER_POSITIONS; ++place) {
                if (!format->qualifiers[side][row][place - 1])
                    continue;
                PLAYOFF_SLOT entry;
                entry.sub_league = static_cast<uint8_t>(side);
                if (seeding) {
                    entry.seed = ++seed;
                } else if (row < divisions) {
                    entry.division = static_cast<uint8_t>(row);
                    entry.position = static_cast<uint8_t>(place);
                } else {
                    // Any row past the sub-league's divisions is taken as a wild card. It gets the
                    // division number after the last real one, and the box's place becomes the
                    // wild-card number.
                    entry.division = static_cast<uint8_t>(divisions);
                    entry.position = PLAYOFF_WILDCARD_PLACE;
                    entry.wildcard = static_cast<uint8_t>(place);
                }
                format->entries.push_back(entry);
            }
        }
        // Six qualifiers make 8 slots and 2 byes. Split 3 and 3, each side gets one bye. Split 5
        // and 1, the first side is already past its 4, so both byes go to the second. The count of
        // byes left carries over from side to side.
        const size_t wanted = side == 0 ? static_cast<size_t>(slots / 2) : static_cast<size_t>(slots);
        for (; byes > 0 && format->entries.size() < wanted; --byes)
            format->entries.push_back(bye_for(side));
    }
}

// Step 5: descending, the second sub-league first; by seed in seeding mode
// (byes first), else wild cards, then division places from the lowest
// place up, byes last. Equal places keep their table order.
void sort_entries(std::vector<PLAYOFF_SLOT>* entries, bool seeding)
{
    // The sort must be stable, since entries that tie on all keys, such as the same place in two
    // divisions, have to keep their table order.
    std::stable_sort(entries->begin(), entries->end(), [seeding](const PLAYOFF_SLOT& a, const PLAYOFF_SLOT& b) {
        if (a.sub_league != b.sub_league)
            return a.sub_league > b.sub_league;
        if (seeding)
            return a.seed > b.seed;
        if (a.position != b.position)
            return a.position > b.position;
        return a.wildcard > b.wildcard;
    });
}

// Step 7 within one side's range: best against weakest; from four pairs on,
// the second pair and the last change places, so that the top two seeds can
// meet only in the side's final (1-8, 4-5, 3-6, 2-7).
void pair_side(std::vector<int32_t>* slot_entry, int32_t lo, int32_t hi, int32_t* next)
{
    // next is the first free slot and moves on with each pair, so a second call continues where
    // the first stopped. It is kept here to find this side's own pairs again.
    const int32_t first = *next;
    const int32_t pairs = (hi - lo) / 2;
    for (int32_t i = 0; i < pairs; ++i) {
        (*slot_entry)[static_cast<size_t>((*next)++)] = lo + i;
        (*slot_entry)[static_cast<size_t>((*next)++)] = hi - 1 - i;
    }
    // With entries 0 to 7 the loop gives 0-7, 1-6, 2-5, 3-4; the swap makes it 0-7, 3-4, 2-5, 1-6.
    // Below four pairs nothing is moved.
    if (pairs >= 4) {
        const size_t second = static_cast<size_t>(first + 2);
        const size_t last = static_cast<size_t>(first + 2 * (pairs - 1));
        std::swap((*slot_entry)[second], (*slot_entry)[last]);
        std::swap((*slot_entry)[second + 1], (*slot_entry)[last + 1]);
    }
}

void pair_entries(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format, int32_t qualifiers)
{
    const int32_t length = static_cast<int32_t>(format->entries.size());
    // -1 marks a slot without an entry. A list that is too long for the bracket leaves all slots
    // at -1.
    format->slot_entry.assign(static_cast<size_t>(std::min(length, CUSTOM_PLAYOFF_MOST_SLOTS)), -1);
    if (length > CUSTOM_PLAYOFF_MOST_SLOTS)
        return;
    const int32_t sub_leagues = league.sub_leagues.count;
    // Pairing within each sub-league needs as many qualifiers on one side as on the other;
    // otherwise the halves of the list would not match the sub-leagues.
    if (sub_leagues > 1 && qualifiers > 2 &&
        count_format_qualifiers(league, *format, 0) == count_format_qualifiers(league, *format, 1)) {
        int32_t next = 0;
        // For two sub-leagues and 8 entries this pairs 0-3 and 1-2, and the next call 4-7 and 5-6.
        pair_side(&format->slot_entry, 0, length / sub_leagues, &next);
        pair_side(&format->slot_entry, length / 2, length, &next);
    } else if (qualifiers == 2 && length >= 2) {
        format->slot_entry[0] = 0;
        format->slot_entry[1] = 1;
    } else {
        // Pairs across the whole list, first with last: four entries give 0-3 and 1-2.
        for (int32_t i = 0; i < length / 2; ++i) {
            format->slot_entry[static_cast<size_t>(2 * i)] = i;
            format->slot_entry[static_cast<size_t>(2 * i + 1)] = length - 1 - i;
        }
    }
}

// The lengths accepted here must be the ones playoff_home_away_patterns has a list for.
bool valid_series(int32_t games)
{
    return games == 1 || games == 3 || games == 5 || games == 7 || games == 9;
}

}  // namespace

CUSTOM_PLAYOFF_FORMAT read_custom_playoff_format(const LEAGUE& league)
{
    CUSTOM_PLAYOFF_FORMAT format;
    // Copied first, because the number of slots read further down is counted from these boxes.
    std::memcpy(format.qualifiers, league.playoff_qualifiers, sizeof format.qualifiers);
    for (int32_t r = 0; r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        format.series_games[r] = league.round_best_of[r];
        format.home_away[r] = league.round_home_pattern[r];
        format.round_names[r] = league.round_names[r].c_str();
    }
    format.first_round_mode = league.round_matchup[0];
    format.later_round_mode = league.later_rounds_reseed;
    format.wild_cards_lowest = league.wildcards_seeded_lowest;
    const int32_t slots = custom_playoff_slots(count_format_qualifiers(league, format, -1));
    for (int32_t k = 0; k < slots / 2 && k < LEAGUE_BRACKET_ENTRIES; ++k) {
        for (const PLAYOFF_SLOT& side : league.playoff_bracket[k][0]) {
            if (!present(side))
                continue;
            // The size before the push is the index of the new entry, so the slot points at the
            // side added on the next line.
            format.slot_entry.push_back(static_cast<int32_t>(format.entries.size()));
            format.entries.push_back(side);
        }
    }
    return format;
}

// With -1 every box of the table counts, even in rows for divisions the league lacks. With a
// sub-league number only its own divisions and wild cards count, so the two sides need not add up
// to the total.
int32_t count_format_qualifiers(const LEAGUE& league, const CUSTOM_PLAYOFF_FORMAT& format, int32_t sub_league)
{
    int32_t count = 0;
    for (int32_t side = 0; side < LEAGUE_QUALIFIER_SUB_LEAGUES; ++side) {
        if (sub_league == -1) {
            for (int32_t row = 0; row < LEAGUE_QUALIFIER_ROWS; ++row)
                count += flags_in_row(format, side, row);
        } else if (side == sub_league) {
            // Its own divisions and its wild cards; rows beyond its
            // divisions belong to no team of it.
            for (int32_t row = 0; row < division_count(league, side); ++row)
                count += flags_in_row(format, side, row);
            // Added separately, because division_count always stops before this row.
            count += flags_in_row(format, side, CUSTOM_PLAYOFF_WILDCARD_ROW);
        }
    }
    return count;
}

int32_t custom_playoff_byes(int32_t qualifiers)
{
    // A power of two has a single bit set, so q & (q - 1) is 0 and no byes are needed: 8 & 7 = 0,
    // but 6 & 5 = 4.
    if (qualifiers <= 0 || (qualifiers & (qualifiers - 1)) == 0)
        return 0;
    // The smallest number that gets here is 3, so the search can start at 4. Six qualifiers stop
    // at 8 and get 2 byes.
    int32_t power = 4;
    while (power <= qualifiers)
        power *= 2;
    return power - qualifiers;
}

// Qualifiers plus byes, always a power of two: 6 gives 8. Fewer than two make no bracket.
int32_t custom_playoff_slots(int32_t qualifiers)
{
    return qualifiers < 2 ? 0 : qualifiers + custom_playoff_byes(qualifiers);
}

// Each round halves the slots: 6 qualifiers fill 8 slots, and 8, 4, 2 make 3 rounds.
int32_t custom_playoff_rounds(int32_t qualifiers)
{
    int32_t rounds = 0;
    for (int32_t slots = custom_playoff_slots(qualifiers); slots > 1; slots /= 2)
        ++rounds;
    return rounds;
}

// Any other length gives an empty list, which makes every pattern index fail the range checks
// built on its size.
std::vector<const char*> playoff_home_away_patterns(int32_t games)
{
    switch (games) {
    case 1: return {std::begin(PATTERNS_1), std::end(PATTERNS_1)};
    case 3: return {std::begin(PATTERNS_3), std::end(PATTERNS_3)};
    case 5: return {std::begin(PATTERNS_5), std::end(PATTERNS_5)};
    case 7: return {std::begin(PATTERNS_7), std::end(PATTERNS_7)};
    case 9: return {std::begin(PATTERNS_9), std::end(PATTERNS_9)};
    default: return {};
    }
}

bool decode_playoff_qualifier_code(int32_t code, int32_t* sub_league, int32_t* row, int32_t* place)
{
    // Past the base, the tens digit is the sub-league, the next two digits the row, and the rest
    // the place less one: 20310 gives sub-league 1, row 3, place 3. The last digit must be 0.
    const int32_t value = code - PLAYOFF_QUALIFIER_CODE_BASE;
    if (value < 0 || value % 10 != 0)
        return false;
    *sub_league = (value % 100) / 10;
    *row = (value / 100) % 100;
    *place = value / 10000 + 1;
    // The outputs are already written when this test fails, so use them only if the result is
    // true.
    return *sub_league < LEAGUE_QUALIFIER_SUB_LEAGUES && *row < LEAGUE_QUALIFIER_ROWS &&
           *place <= LEAGUE_QUALIFIER_POSITIONS;
}

QUALIFIER_TICK tick_playoff_qualifier(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format, int32_t sub_league,
                                      int32_t row, int32_t place, bool on)
{
    if (!format || sub_league < 0 || sub_league >= LEAGUE_QUALIFIER_SUB_LEAGUES || row < 0 ||
        row >= LEAGUE_QUALIFIER_ROWS || place < 1 || place > LEAGUE_QUALIFIER_POSITIONS)
        return QUALIFIER_TICK::NO_PLACE;
    uint8_t& flag = format->qualifiers[sub_league][row][place - 1];
    // Only a new tick can be refused: in a league of 30 teams with 30 boxes ticked, the next one
    // gives FULL, while ticking a set box again or clearing one always works.
    if (on && !flag && count_format_qualifiers(league, *format, -1) >= league.count_teams(-1))
        return QUALIFIER_TICK::FULL;
    flag = on ? 1 : 0;
    // Rebuilds the pairings from the boxes, which discards slots picked by hand.
    reset_format_matchups(league, format);
    return on ? QUALIFIER_TICK::SET : QUALIFIER_TICK::CLEARED;
}

bool set_format_first_round_mode(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format, int32_t mode)
{
    if (!format || (mode != 0 && mode != 1))
        return false;
    format->first_round_mode = static_cast<uint16_t>(mode);
    // The entries themselves depend on the mode, seeds in one and division places or wild cards in
    // the other, so they have to be collected again.
    reset_format_matchups(league, format);
    return true;
}

bool set_format_series_games(CUSTOM_PLAYOFF_FORMAT* format, int32_t round, int32_t games)
{
    if (!format || round < 0 || round >= LEAGUE_PLAYOFF_ROUNDS || !valid_series(games))
        return false;
    format->series_games[round] = static_cast<uint16_t>(games);
    // The old index belongs to the old length: pattern 6 exists for 7 games but not for 3.
    format->home_away[round] = 0;
    return true;
}

bool set_format_home_away(CUSTOM_PLAYOFF_FORMAT* format, int32_t round, int32_t pattern)
{
    // The range of patterns depends on the series length now in the format, so set the games
    // first.
    if (!format || round < 0 || round >= LEAGUE_PLAYOFF_ROUNDS || pattern < 0 ||
        pattern >= static_cast<int32_t>(playoff_home_away_patterns(format->series_games[round]).size()))
        return false;
    format->home_away[round] = static_cast<uint16_t>(pattern);
    return true;
}

void reset_format_matchups(const LEAGUE& league, CUSTOM_PLAYOFF_FORMAT* format)
{
    const int32_t qualifiers = count_format_qualifiers(league, *format, -1);
    // Returns before anything is cleared, so with fewer than two qualifiers the earlier entries
    // and slots stay in place.
    if (qualifiers < 2)
        return;
    const int32_t slots = custom_playoff_slots(qualifiers);
    format->entries.clear();
    format->slot_entry.clear();
    collect_entries(league, format, custom_playoff_byes(qualifiers), slots);
    sort_entries(&format->entries, format->first_round_mode == 1);
    // The sort put the second sub-league in front; turning the list by half brings the first one
    // forward. With 3 seeds a side, each half then reads bye, 3, 2, 1, and pairing from the ends
    // gives seed 1 the bye and lets 3 meet 2.
    if (league.sub_leagues.count > 1 && format->entries.size() > 2)
        std::rotate(format->entries.begin(), format->entries.begin() + format->entries.size() / 2,
                    format->entries.end());
    pair_entries(league, format, qualifiers);
}

bool pick_format_slot(CUSTOM_PLAYOFF_FORMAT* format, int32_t slot, int32_t entry)
{
    if (!format || slot < 0 || slot >= static_cast<int32_t>(format->slot_entry.size()) || entry < 0 ||
        entry >= static_cast<int32_t>(format->entries.size()))
        return false;
    // The slot that showed the entry takes over what this slot had, so an entry never shows twice.
    // From 0, 3, 1, 2, picking entry 1 for slot 0 gives 1, 3, 0, 2. The chosen slot is written
    // after the loop, which would otherwise overwrite it too.
    const int32_t previous = format->slot_entry[static_cast<size_t>(slot)];
    for (int32_t& shown : format->slot_entry)
        if (shown == entry)
            shown = previous;
    format->slot_entry[static_cast<size_t>(slot)] = entry;
    return true;
}

std::string playoff_entry_label(const LEAGUE& league, const PLAYOFF_SLOT& entry)
{
    // Tested before the seed, because a bye carries a seed number as well.
    if (entry.bye)
        return "Bye";
    const SUB_LEAGUE* side = league.get_sub_league(entry.sub_league);
    const std::string abbr = side ? side->abbr.c_str() : "";
    if (entry.seed >= 1)
        return abbr + " Seed #" + std::to_string(entry.seed);
    if (entry.wildcard > 0)
        return abbr + " WC #" + std::to_string(entry.wildcard);
    // Takes up to two letters of each word of the division's name: "North West" becomes "NoWe",
    // and its second place ends in "NoWe #2". An unknown division leaves this part blank.
    std::string short_form;
    const DIVISION* division = side ? side->get_division(entry.division) : nullptr;
    const char* name = division ? division->name.c_str() : "";
    for (const char* word = name; *word;) {
        while (*word == ' ')
            ++word;
        const char* end = word;
        while (*end && *end != ' ')
            ++end;
        // After trailing spaces the word is empty, so nothing is added and the loop ends.
        short_form.append(word, static_cast<size_t>(std::min<std::ptrdiff_t>(end - word, 2)));
        word = end;
    }
    return abbr + " " + short_form + " #" + std::to_string(entry.position);
}

// All checks come before the first write, so any result other than CUSTOM_PLAYOFF_APPLIED leaves
// the league unchanged.
CUSTOM_PLAYOFF_RESULT apply_custom_playoff_format(LEAGUE* league, WORLD* world, const CUSTOM_PLAYOFF_FORMAT& format)
{
    if (!league)
        return CUSTOM_PLAYOFF_NO_LEAGUE;
    const int32_t qualifiers = count_format_qualifiers(*league, format, -1);
    if (qualifiers < 2)
        return CUSTOM_PLAYOFF_TOO_FEW_QUALIFIERS;
    if (qualifiers > league->count_teams(-1))
        return CUSTOM_PLAYOFF_TOO_MANY_QUALIFIERS;
    // Only rounds that will be played have to be valid; later ones may hold leftovers, which the
    // copying below filters out.
    const int32_t rounds = custom_playoff_rounds(qualifiers);
    for (int32_t r = 0; r < rounds; ++r)
        if (!valid_series(format.series_games[r]) ||
            format.home_away[r] >= playoff_home_away_patterns(format.series_games[r]).size())
            return CUSTOM_PLAYOFF_BAD_SERIES;
    if (format.first_round_mode > 1 || format.slot_entry.size() > static_cast<size_t>(CUSTOM_PLAYOFF_MOST_SLOTS))
        return CUSTOM_PLAYOFF_BAD_BRACKET;
    // Guards the lookup of entries further down. -1 is allowed and stands for an empty slot.
    for (int32_t shown : format.slot_entry)
        if (shown < -1 || shown >= static_cast<int32_t>(format.entries.size()))
            return CUSTOM_PLAYOFF_BAD_BRACKET;

    std::memcpy(league->playoff_qualifiers, format.qualifiers, sizeof league->playoff_qualifiers);
    league->playoff_rounds = static_cast<uint16_t>(rounds);
    for (int32_t r = 0; r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        // An invalid length in an unused round keeps the league's own value. The pattern is then
        // tested against the length the league ends up with, not the one in the format.
        if (valid_series(format.series_games[r]))
            league->round_best_of[r] = format.series_games[r];
        if (format.home_away[r] < playoff_home_away_patterns(league->round_best_of[r]).size())
            league->round_home_pattern[r] = format.home_away[r];
        league->round_names[r].set(format.round_names[r].c_str());
    }
    league->round_matchup[0] = format.first_round_mode;
    league->later_rounds_reseed = format.later_round_mode ? 1 : 0;
    league->wildcards_seeded_lowest = format.wild_cards_lowest ? 1 : 0;
    // Emptied in full first, so that a smaller bracket keeps no pairings from a larger one.
    for (auto& block : league->playoff_bracket)
        for (auto& matchup : block)
            for (PLAYOFF_SLOT& side : matchup)
                side = PLAYOFF_SLOT();
    // Two slots make a pairing: slot 5 is side 1 of pairing 2.
    for (size_t n = 0; n < format.slot_entry.size(); ++n)
        if (const int32_t shown = format.slot_entry[n]; shown >= 0)
            league->playoff_bracket[n / 2][0][n % 2] = format.entries[static_cast<size_t>(shown)];
    int32_t wild_cards = 0;
    for (int32_t side = 0; side < LEAGUE_QUALIFIER_SUB_LEAGUES; ++side)
        wild_cards += flags_in_row(format, side, CUSTOM_PLAYOFF_WILDCARD_ROW);
    // Stored per sub-league: 4 ticked wild cards in two sub-leagues give 2. The max avoids
    // dividing by zero in a league without sub-leagues.
    league->playoff_wildcards = static_cast<uint16_t>(wild_cards / std::max(league->sub_leagues.count, 1));

    // Playoffs that begin today start again under the new format.
    for (int32_t i = 0; world && i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        // The event must be this league's own, still pending and dated today. Without a world the
        // loop does not run and only the format is written.
        if (event && !event->deleted && !event->event_over && event->league_id == league->league_id &&
            event->type == LEAGUE_EVENT_PLAYOFFS_BEGIN && event->start_date.equals(world->current_date)) {
            // start_playoffs is not handed the format, so the league's fields must be written
            // before this point.
            league->reset_season_games(1);
            league->start_playoffs();
            break;
        }
    }
    return CUSTOM_PLAYOFF_APPLIED;
}

void reset_custom_playoffs(LEAGUE* league)
{
    if (!league)
        return;
    league->custom_playoffs = 0;
    // Boxes and bracket are emptied before set_default_playoff_format runs, so no custom tick or
    // pairing is left when it sets the league's default.
    std::memset(league->playoff_qualifiers, 0, sizeof league->playoff_qualifiers);
    for (auto& block : league->playoff_bracket)
        for (auto& matchup : block)
            for (PLAYOFF_SLOT& side : matchup)
                side = PLAYOFF_SLOT();
    league->set_default_playoff_format();
}

bool set_league_custom_playoffs(LEAGUE* league, bool on, const char** why)
{
    if (!league)
        return false;
    // This refusal also covers switching custom playoffs off. The reason is optional, and a null
    // league returns false without one.
    if (league->playoffs_disabled || league->split_season) {
        if (why)
            *why = "Custom playoffs need playoffs that are held and not split.";
        return false;
    }
    // Switching on only sets the flag and keeps the present format as the starting point;
    // switching off discards the custom format.
    if (on)
        league->custom_playoffs = 1;
    else
        reset_custom_playoffs(league);
    return true;
}
