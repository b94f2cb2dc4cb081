/*
 * Edits an association's playoff set-up on a detached copy and writes it back in one step. The
 * copy is read from the association, its entries change by qualifying mode or by single picks, and
 * those changes end in reset_association_matchups, which sorts the entries and points the
 * first-round slots at them by index. Applying checks the copy first, then replaces the
 * association's slots and settings and, for places picked one by one, marks the same places in
 * member leagues whose own playoffs are off. Leagues are looked up by id in the current database
 * on each use, so the same world must be loaded throughout.
 */
#include "model/world/association_playoff_format.h"

#include <algorithm>
#include <cstring>

#include "model/database/database.h"
#include "model/season/custom_playoff_format.h"
#include "model/world/world.h"

namespace {

// Null without a database or world, for an unknown id and for a deleted league, so callers treat a
// deleted league as if it did not exist.
LEAGUE* league_of(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

// Capped at the wild-card row, so a division index from here can never fall on the row that holds
// the wild cards. A missing sub-league has 0 divisions.
int32_t division_count(const LEAGUE& league, int32_t sub_league)
{
    const SUB_LEAGUE* side = league.get_sub_league(sub_league);
    return side ? std::min<int32_t>(side->divisions.count, CUSTOM_PLAYOFF_WILDCARD_ROW) : 0;
}

bool valid_series(int32_t games)
{
    return games == 1 || games == 3 || games == 5 || games == 7 || games == 9;
}

// Every entry that is no bye is seeded 1, 2, 3 ... in the order of the
// seeds it had: the order in which the places were picked, which the
// bracket's sorting of the list does not change.
void renumber_seeds(std::vector<PLAYOFF_SLOT>* entries)
{
    // The pointers reach into the caller's vector, so entries must not be added or removed until
    // the numbering is done.
    std::vector<PLAYOFF_SLOT*> seeded;
    for (PLAYOFF_SLOT& entry : *entries)
        if (!entry.bye)
            seeded.push_back(&entry);
    std::stable_sort(seeded.begin(), seeded.end(),
                     [](const PLAYOFF_SLOT* a, const PLAYOFF_SLOT* b) { return a->seed < b->seed; });
    // Seeds 1, 3 and 4, left after seed 2 was removed, become 1, 2 and 3.
    int16_t seed = 0;
    for (PLAYOFF_SLOT* entry : seeded)
        entry->seed = ++seed;
}

// Appends a qualifier only; the bracket is stale until reset_association_matchups runs. A
// wild_card above 0 makes it a wild card and place is then ignored, otherwise place is the rank
// within the division.
void add_entry(ASSOCIATION_PLAYOFF_FORMAT* format, int32_t wild_card, int32_t league_id, int32_t sub_league,
               int32_t division, int32_t place)
{
    PLAYOFF_SLOT entry;
    entry.league_id = league_id;
    entry.sub_league = uint8_t(sub_league);
    entry.division = uint8_t(division);
    if (wild_card > 0) {
        entry.position = PLAYOFF_WILDCARD_PLACE;
        entry.wildcard = uint8_t(wild_card);
    } else {
        entry.position = uint8_t(place);
    }
    // Counted before the push, so the fourth qualifier gets seed 4. Byes do not count. This gives
    // a free seed only while the existing ones run from 1 without gaps.
    entry.seed = int16_t(count_association_qualifiers(*format) + 1);
    format->entries.push_back(entry);
}

// Places picked among the teams of a league whose own playoffs are off are
// also its own qualifier flags, so that its standings mark them.
void mirror_into_leagues(const ASSOCIATION& association, const std::vector<PLAYOFF_SLOT>& entries)
{
    for (int32_t id : association.leagues) {
        LEAGUE* league = league_of(id);
        // A league that plays its own playoffs keeps its own flags.
        if (!league || !league->playoffs_disabled)
            continue;
        // Cleared first, so that picks from an earlier format do not linger beside the new ones.
        std::memset(league->playoff_qualifiers, 0, sizeof league->playoff_qualifiers);
        for (const PLAYOFF_SLOT& entry : entries) {
            // The sub-league indexes the flag table below, so an entry outside the table is
            // dropped here; row and place are checked before the write for the same reason.
            if (entry.bye || entry.league_id != id || entry.sub_league >= LEAGUE_QUALIFIER_SUB_LEAGUES)
                continue;
            const bool wild = entry.wildcard > 0;
            const int32_t row = wild ? CUSTOM_PLAYOFF_WILDCARD_ROW : entry.division;
            // Places and wild cards count from 1, the table's columns from 0: wild card 2 sets
            // column 1 of the wild-card row.
            const int32_t place = wild ? entry.wildcard : entry.position;
            if (row < LEAGUE_QUALIFIER_ROWS && place >= 1 && place <= LEAGUE_QUALIFIER_POSITIONS)
                league->playoff_qualifiers[entry.sub_league][row][place - 1] = 1;
        }
        // Counts the flags just set rather than the entries, so a place entered twice counts once.
        // Four flags in a league of two sub-leagues store 2 per sub-league; the max keeps a league
        // without sub-leagues from dividing by zero.
        int32_t wild_cards = 0;
        for (int32_t side = 0; side < LEAGUE_QUALIFIER_SUB_LEAGUES; ++side)
            for (uint8_t flag : league->playoff_qualifiers[side][CUSTOM_PLAYOFF_WILDCARD_ROW])
                wild_cards += flag != 0;
        league->playoff_wildcards = uint16_t(wild_cards / std::max(league->sub_leagues.count, 1));
    }
}

void clear_mirrored_flags(const ASSOCIATION& association)
{
    for (int32_t id : association.leagues)
        if (LEAGUE* league = league_of(id); league && league->playoffs_disabled)
            std::memset(league->playoff_qualifiers, 0, sizeof league->playoff_qualifiers);
}

}  // namespace

ASSOCIATION_PLAYOFF_FORMAT read_association_playoff_format(const ASSOCIATION& association)
{
    ASSOCIATION_PLAYOFF_FORMAT format;
    format.qualifying_mode = association.qualifying_mode;
    format.first_round_mode = association.matchup_mode[0];
    format.later_round_mode = association.later_round_matchups;
    format.wild_cards_lowest = association.wildcards_seeded_lowest;
    for (int32_t r = 0; r < ASSOCIATION_PLAYOFF_ROUNDS; ++r) {
        format.series_games[r] = association.series_length[r];
        format.home_away[r] = association.series_format[r];
        format.round_names[r] = association.round_names[r].c_str();
    }
    // Each stored slot becomes its own entry, and the slot shows exactly that entry: the third one
    // read is entry 2 in slot 2. The index is taken before the push, and null slots are skipped
    // without leaving a gap.
    for (int32_t i = 0; i < association.slots.count; ++i)
        if (const auto* slot = static_cast<const PLAYOFF_SLOT*>(association.slots.get(i))) {
            format.slot_entry.push_back(int32_t(format.entries.size()));
            format.entries.push_back(*slot);
        }
    return format;
}

int32_t count_association_qualifiers(const ASSOCIATION_PLAYOFF_FORMAT& format)
{
    return int32_t(std::count_if(format.entries.begin(), format.entries.end(),
                                 [](const PLAYOFF_SLOT& entry) { return !entry.bye; }));
}

int32_t association_playoff_rounds(const ASSOCIATION_PLAYOFF_FORMAT& format)
{
    return custom_playoff_rounds(count_association_qualifiers(format));
}

bool set_association_qualifying_mode(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format,
                                     int32_t mode)
{
    // A refused mode leaves the format as it was.
    if (!format || mode < ASSOCIATION_QUALIFY_CHAMPIONS || mode > ASSOCIATION_QUALIFY_BY_POSITION)
        return false;
    format->qualifying_mode = mode;
    // The slots hold indices into the entries, so both lists are emptied together.
    format->entries.clear();
    format->slot_entry.clear();
    // Picking by position starts with an empty list, filled later by tick_association_qualifier.
    // In the other modes sub-league and division stay 0 and only the place matters. With
    // finalists, two leagues A and B give A #1, A #2, B #1, B #2 with seeds 1 to 4.
    if (mode != ASSOCIATION_QUALIFY_BY_POSITION)
        for (int32_t id : association.leagues) {
            if (!league_of(id))
                continue;
            add_entry(format, 0, id, 0, 0, 1);
            if (mode == ASSOCIATION_QUALIFY_FINALISTS)
                add_entry(format, 0, id, 0, 0, 2);
        }
    reset_association_matchups(association, format);
    return true;
}

bool set_association_first_round_mode(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format,
                                      int32_t mode)
{
    if (!format || (mode != 0 && mode != 1))
        return false;
    // Only the sort order of the bracket changes; the qualifiers and their seeds stay.
    format->first_round_mode = uint16_t(mode);
    reset_association_matchups(association, format);
    return true;
}

void reset_association_matchups(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format)
{
    const int32_t qualifiers = count_association_qualifiers(*format);
    if (qualifiers <= 1)
        return;
    auto& entries = format->entries;
    // Old byes go first, because the number needed follows from the current number of qualifiers
    // and they are all made again below.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const PLAYOFF_SLOT& e) { return e.bye != 0; }),
                  entries.end());
    // The byes are the first league's, spread over its sub-leagues when
    // places are picked.
    const LEAGUE* first = association.get_first_league();
    const int32_t sides = first && format->qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION
                              ? std::max(first->sub_leagues.count, 1)
                              : 1;
    // With two sub-leagues, three byes go to sub-leagues 0, 1 and 0.
    for (int32_t b = 0; b < custom_playoff_byes(qualifiers); ++b) {
        PLAYOFF_SLOT bye;
        bye.bye = 1;
        bye.seed = PLAYOFF_BYE_SEED;
        // Byes share the wild cards' place, so by position they sort among them; at equal place
        // the higher wild-card number comes first and a bye, having none, comes last.
        bye.position = PLAYOFF_WILDCARD_PLACE;
        bye.league_id = first ? first->league_id : 0;
        bye.sub_league = uint8_t(b % sides);
        entries.push_back(bye);
    }
    const bool seeding = format->first_round_mode == 1;
    // Weakest first: by seeding the highest seed number leads, by position the highest place. The
    // stable sort keeps ties in their previous order, so equal places of different leagues stay in
    // the order they were entered.
    std::stable_sort(entries.begin(), entries.end(), [seeding](const PLAYOFF_SLOT& a, const PLAYOFF_SLOT& b) {
        if (seeding)
            return a.seed > b.seed;
        if (a.position != b.position)
            return a.position > b.position;
        return a.wildcard > b.wildcard;
    });
    const int32_t length = std::min<int32_t>(int32_t(entries.size()), CUSTOM_PLAYOFF_MOST_SLOTS);
    // Sorting moved the entries, so every old index is void and the slots are built anew.
    format->slot_entry.assign(size_t(length), -1);
    if (qualifiers == 2) {
        format->slot_entry[0] = 0;
        format->slot_entry[1] = 1;
        return;
    }
    // Pairs the list from both ends. Four entries fill the slots with 0, 3, 1, 2: seeds sorted 4,
    // 3, 2, 1 meet as 4 against 1 and 3 against 2. Finalists by position sort as A #2, B #2, A #1,
    // B #1 and meet as A #2 against B #1 and B #2 against A #1.
    for (int32_t i = 0; i < length / 2; ++i) {
        format->slot_entry[size_t(2 * i)] = i;
        format->slot_entry[size_t(2 * i + 1)] = length - 1 - i;
    }
}

bool has_association_entry(const ASSOCIATION_PLAYOFF_FORMAT& format, int32_t wild_card, int32_t league_id,
                           int32_t sub_league, int32_t division, int32_t place)
{
    return std::any_of(format.entries.begin(), format.entries.end(), [&](const PLAYOFF_SLOT& e) {
        if (e.bye || e.league_id != league_id || e.sub_league != sub_league)
            return false;
        // A wild card is matched by number alone, whatever division it stores. A division place
        // must have no wild-card number, or a wild card could pass for it.
        return wild_card > 0 ? e.wildcard == wild_card
                             : e.wildcard == 0 && e.division == division && e.position == place;
    });
}

ASSOCIATION_TICK tick_association_qualifier(const ASSOCIATION& association, ASSOCIATION_PLAYOFF_FORMAT* format,
                                            int32_t league_id, int32_t sub_league, int32_t row, int32_t place,
                                            bool on)
{
    // The league must be a member of this association and still exist in the world.
    const LEAGUE* league = association.has_league(league_id) ? league_of(league_id) : nullptr;
    if (!format || !league || sub_league < 0 || sub_league >= std::min(league->sub_leagues.count, 2) || row < 0 ||
        row >= LEAGUE_QUALIFIER_ROWS || place < 1 || place > LEAGUE_QUALIFIER_POSITIONS)
        return ASSOCIATION_TICK::NO_PLACE;
    // In a sub-league with three divisions, rows 0 to 2 are division places and row 3 or later is
    // the wild-card row, where place is the wild card's number.
    const bool wild = row >= division_count(*league, sub_league);
    const int32_t wild_card = wild ? place : 0;
    const int32_t division = wild ? division_count(*league, sub_league) : row;
    if (on) {
        // A repeated tick succeeds without a second entry and leaves the bracket alone.
        if (has_association_entry(*format, wild_card, league_id, sub_league, division, place))
            return ASSOCIATION_TICK::ADDED;
        if (count_association_qualifiers(*format) >= association.count_teams())
            return ASSOCIATION_TICK::FULL;
        add_entry(format, wild_card, league_id, sub_league, division, place);
    } else {
        auto& entries = format->entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const PLAYOFF_SLOT& e) {
                                         if (e.bye || e.league_id != league_id || e.sub_league != sub_league)
                                             return false;
                                         return wild ? e.wildcard == wild_card
                                                     : e.wildcard == 0 && e.division == division &&
                                                           e.position == place;
                                     }),
                      entries.end());
        // Closes the gap in the seeds. Without it, removing seed 2 of three would leave 1 and 3,
        // and the next entry would be given 3 again.
        renumber_seeds(&entries);
    }
    reset_association_matchups(association, format);
    return on ? ASSOCIATION_TICK::ADDED : ASSOCIATION_TICK::REMOVED;
}

std::string association_entry_label(const ASSOCIATION_PLAYOFF_FORMAT& format, const PLAYOFF_SLOT& entry)
{
    if (entry.bye)
        return "Bye";
    const LEAGUE* league = league_of(entry.league_id);
    const std::string league_abbr = league ? league->abbr.c_str() : "";
    // With seeding the label hides league and place in every qualifying mode; only byes are
    // exempt, having returned above.
    if (format.first_round_mode == 1)
        return " Seed #" + std::to_string(entry.seed);
    if (format.qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION) {
        const SUB_LEAGUE* side = league ? league->get_sub_league(entry.sub_league) : nullptr;
        const std::string side_abbr = side ? side->abbr.c_str() : "";
        if (entry.wildcard > 0)
            return league_abbr + " " + side_abbr + " WC #" + std::to_string(entry.wildcard);
        // The division's short form is the league editor's; the seed every
        // entry carries is not shown by position.
        PLAYOFF_SLOT place = entry;
        place.seed = 0;
        return league_abbr + " " + (league ? playoff_entry_label(*league, place) : side_abbr);
    }
    if (format.qualifying_mode == ASSOCIATION_QUALIFY_CHAMPIONS)
        return league_abbr + " Champion";
    return league_abbr + " #" + std::to_string(entry.position) + " Qualifier";
}

ASSOCIATION_PLAYOFF_RESULT apply_association_playoff_format(ASSOCIATION* association,
                                                            const ASSOCIATION_PLAYOFF_FORMAT& format)
{
    if (!association)
        return ASSOCIATION_PLAYOFF_NO_ASSOCIATION;
    // All checks come before the first change, so a refusal leaves the association untouched.
    if (count_association_qualifiers(format) < 2)
        return ASSOCIATION_PLAYOFF_TOO_FEW_QUALIFIERS;
    const int32_t rounds = association_playoff_rounds(format);
    // Only rounds the bracket will play are checked; later ones may hold anything. The home and
    // away value is an index into the patterns for that series length.
    for (int32_t r = 0; r < rounds; ++r)
        if (!valid_series(format.series_games[r]) ||
            format.home_away[r] >= playoff_home_away_patterns(format.series_games[r]).size())
            return ASSOCIATION_PLAYOFF_BAD_SERIES;
    if (format.first_round_mode > 1 || format.qualifying_mode < 0 ||
        format.qualifying_mode > ASSOCIATION_QUALIFY_BY_POSITION)
        return ASSOCIATION_PLAYOFF_BAD_BRACKET;
    // The indices are used unchecked when the slots are stored; -1 is an empty slot and allowed.
    for (int32_t shown : format.slot_entry)
        if (shown < -1 || shown >= int32_t(format.entries.size()))
            return ASSOCIATION_PLAYOFF_BAD_BRACKET;

    association->reset_series();
    association->clear_slots();
    for (int32_t shown : format.slot_entry)
        if (shown >= 0) {
            // The association owns its slots, so it gets a copy, which is freed here if the list
            // does not take it.
            auto* slot = new PLAYOFF_SLOT(format.entries[size_t(shown)]);
            if (!association->slots.add(slot))
                delete slot;
        }
    association->qualifying_mode = format.qualifying_mode;
    association->matchup_mode[0] = format.first_round_mode;
    association->later_round_matchups = format.later_round_mode ? 1 : 0;
    association->wildcards_seeded_lowest = format.wild_cards_lowest ? 1 : 0;
    association->playoff_rounds = uint16_t(rounds);
    // Unplayed rounds were not checked, so an unusable value keeps what the association had. The
    // length is set first because the pattern is tested against the length that results: with 0
    // games given and 7 stored, the length stays 7 and the pattern must suit 7.
    for (int32_t r = 0; r < ASSOCIATION_PLAYOFF_ROUNDS; ++r) {
        if (valid_series(format.series_games[r]))
            association->series_length[r] = format.series_games[r];
        if (format.home_away[r] < playoff_home_away_patterns(association->series_length[r]).size())
            association->series_format[r] = format.home_away[r];
        association->round_names[r].set(format.round_names[r].c_str());
    }
    association->disable_playoffs = 0;
    // In the other modes entries name no division places, so there is nothing to mark in the
    // leagues.
    if (format.qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION)
        mirror_into_leagues(*association, format.entries);
    return ASSOCIATION_PLAYOFF_APPLIED;
}

void reset_association_playoffs(ASSOCIATION* association)
{
    if (!association)
        return;
    // Works from the member list and not from the slots, and touches only leagues whose own
    // playoffs are off.
    clear_mirrored_flags(*association);
    association->clear_slots();
    association->reset_series();
    // The qualifying mode, series lengths and round names are not reset here, so reading the
    // format again still finds them.
    association->disable_playoffs = 1;
}
