/*
 * Builds the text key of a league's shape and takes such a key back out of a file name. A key
 * starts with the schedule rules and games per team; after that comes either one team total or a
 * part for each sub-league. LEAGUE's key is in capitals while the file's is lower-cased, so a
 * caller has to bring both to one case before comparing them.
 */
#include "model/league/schedule_keys.h"

#include "model/league/league.h"

namespace {

int32_t count_division_teams(const DIVISION* division)
{
    return division->team_ids.count;
}

int32_t count_sub_league_teams(const SUB_LEAGUE* sub_league)
{
    int32_t total = 0;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (division)
            total += count_division_teams(division);
    }
    return total;
}

// "SL", its number, then its divisions, in the detailed or the counted form.
void append_sub_league(KELM_STRING* key, const SUB_LEAGUE* sub_league, int32_t index,
                       const char* separator, bool detailed)
{
    key->append("SL");
    // The number is the place in the league's list, so the second sub-league asked for alone is
    // still SL2.
    key->append_int(index + 1);
    key->append(separator);

    // Counted in a pass of its own because the counted form writes the number of divisions ahead
    // of their team counts.
    int32_t existing = 0;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
        if (sub_league->get_division(d))
            ++existing;

    if (!detailed) {
        key->append("D");
        key->append_int(existing);
        key->append(separator);
    }
    int32_t number = 0;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (!division)
            continue;  // an empty entry is neither written nor counted
        if (detailed) {
            key->append("D");
            key->append_int(++number);
            key->append(separator);
        }
        key->append("T");
        key->append_int(count_division_teams(division));
        key->append(separator);
    }
}

}  // namespace

KELM_STRING LEAGUE::get_schedule_key(int32_t sub_league_index, bool separated,
                                     bool detailed) const
{
    const char* separator = separated ? "_" : "";
    const bool all = sub_league_index < 0;

    KELM_STRING key(rules_schedule_inter_league ? "ILY_" : "ILN_");
    key.append(rules_schedule_balanced ? "BGY_" : "BGN_");
    key.append("G");
    key.append_int(rules_schedule_games_per_team);
    key.append("_");

    if (rules_schedule_balanced && (sub_leagues.count < 2 || !all)) {
        // A balanced schedule only depends on how many teams play each other.
        const int32_t index = all || sub_league_index >= sub_leagues.count ? 0 : sub_league_index;
        if (const SUB_LEAGUE* sub_league = get_sub_league(index)) {
            key.append("T");
            key.append_int(count_sub_league_teams(sub_league));
            key.append(separator);
        }
    } else {
        for (int32_t i = 0; i < sub_leagues.count; ++i) {
            if (!all && i != sub_league_index)
                continue;
            if (const SUB_LEAGUE* sub_league = get_sub_league(i))
                append_sub_league(&key, sub_league, i, separator, detailed);
        }
    }

    // With separators the structure ends in "_", and without any structure the games part does;
    // only that one character goes.
    const int32_t length = key.length();
    if (length > 0 && key.c_str()[length - 1] == '_')
        key.remove_range(length - 1, length - 1);
    return key;
}

KELM_STRING get_schedule_key_of_file(const char* file_name)
{
    KELM_STRING name(file_name ? file_name : "");
    name.to_lower();
    // "_c_" is looked for first, so a name like "key.lsdl_c_1" keeps ".lsdl" in its key.
    int32_t end = name.find("_c_");
    if (end < 0)
        end = name.find(".lsdl");
    if (end <= 0)  // mid(0, -1) would mean the whole text
        return KELM_STRING("");
    // The second argument is the last index taken: for "a_c_1.lsdl" end is 1 and mid(0, 0) gives
    // "a".
    return name.mid(0, end - 1);
}
