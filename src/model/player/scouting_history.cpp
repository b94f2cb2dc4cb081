// A player's scouting history: full reports folded into compact ones, and
// the compact ones thinned so that decades of play do not pile them up.

#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"

namespace {

constexpr int32_t REPLACED_WITHIN_DAYS = 14;

// Fits a value into the one-byte fields of the compact line. Only the low eight bits survive, so
// 256 becomes 0 and -1 becomes 255.
uint8_t low_byte(int32_t value)
{
    return static_cast<uint8_t>(value & 0xff);
}

COMPRESSED_SCOUTING_REPORT* compressed_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<COMPRESSED_SCOUTING_REPORT*>(list.get(index));
}

// Where the player stands, for the history line: a draft-pool amateur's
// school, a free agent's nothing, else his team's level (the international
// complex for its young prospects).
uint8_t level_code(const PLAYER& player)
{
    // Free agency is settled first, so a free agent never reaches the team lookup. An amateur
    // needs both draft eligibility and no professional service days; one such day gives 0.
    if (player.free_agent) {
        if (player.draft_eligible && player.pro_service_days == 0)
            return player.college ? LEVEL_COLLEGE : LEVEL_HIGH_SCHOOL;
        return 0;
    }
    // Without a current database, a positive team id or a team found under it, the code is 0.
    const TEAM* team = current_database && player.team_id > 0 ? current_database->get_team(player.team_id) : nullptr;
    if (team == nullptr)
        return 0;
    if (player.age <= 20 && team->parent_team_id == 0 && team->is_in_international_complex(player.id))
        return LEVEL_INTERNATIONAL;
    return static_cast<uint8_t>(team->level);
}

}  // namespace

void PLAYER::compress_scouting_reports()
{
    // A retired player's reports are never looked at again.
    if (deleted || retired) {
        clear_scouting_reports();
        clear_compressed_scouting_reports();
        return;
    }
    // Taken once, before the loop: every line folded in this call carries the player's present
    // level, not the one he had on the report's date.
    const uint8_t level = level_code(*this);
    for (int32_t i = 0; i < scouting_reports.count; ++i) {
        const auto* report = static_cast<const SCOUTING_REPORT*>(scouting_reports.get(i));
        if (report == nullptr)
            continue;
        // A newer look by the same team within two weeks supersedes the
        // older line.
        for (int32_t k = compressed_scouting_reports.count - 1; k >= 0; --k) {
            const COMPRESSED_SCOUTING_REPORT* old = compressed_at(compressed_scouting_reports, k);
            if (old && old->team_id == report->team_id && report->date.days_since(old->date) <= REPLACED_WITHIN_DAYS)
                compressed_scouting_reports.remove_at(k);
        }
        // Has to run before the line is filled: the ratings below are read from this player
        // object, not from the report.
        report->apply_to_player_copy(this);

        auto* line = new COMPRESSED_SCOUTING_REPORT;
        line->scout_id = report->scout_id;
        line->team_id = report->team_id;
        line->league_id = report->league_id;
        line->date = report->date;
        line->position = low_byte(report->position);
        line->rating_20_80 = low_byte(report->rating_20_80);
        line->potential_20_80 = low_byte(report->potential_20_80);
        line->level = level;
        line->contact = batting_ratings_overall.contact;
        line->power = low_byte(batting_ratings_overall.power);
        line->eye = batting_ratings_overall.eye;
        line->contact_talent = batting_ratings_talent.contact;
        line->power_talent = low_byte(batting_ratings_talent.power);
        line->eye_talent = batting_ratings_talent.eye;
        line->stuff = pitching_ratings_overall.stuff;
        line->movement = pitching_ratings_overall.movement;
        line->control = pitching_ratings_overall.control;
        line->stuff_talent = pitching_ratings_talent.stuff;
        line->movement_talent = pitching_ratings_talent.movement;
        line->control_talent = pitching_ratings_talent.control;
        line->stamina = pitching_ratings_misc.stamina;
        line->velocity = pitching_ratings_misc.velocity;
        line->speed = running_ratings.speed;
        // A position outside 0 to 9 is rated as position 1, so 10 gives the rating at 1. The
        // line's own position field still holds the reported value.
        const int32_t at = report->position >= 0 && report->position <= 9 ? report->position : 1;
        line->defense = low_byte(calc_listed_position_rating(false, at));
        line->pitch_count = low_byte(count_pitches(true));
        line->newest_pitch = last_added_pitch;
        compressed_scouting_reports.add(line);
    }
    // Once folded, the full reports are dropped, so a second call does not add the same lines
    // again.
    clear_scouting_reports();
}

// Works in two stages: it marks reports team by team, then removes the marked ones. The flag
// clear_retired chooses more than its name says: besides emptying a retired player's history, it
// selects which of the two thinning rules below applies.
void PLAYER::prune_compressed_reports(int32_t for_league_id, int32_t year, bool clear_retired)
{
    if (deleted || (retired && clear_retired)) {
        clear_scouting_reports();
        clear_compressed_scouting_reports();
        return;
    }
    PTRARRAY& list = compressed_scouting_reports;
    // League 0 takes in every report. Any other league takes only its own reports with a nonzero
    // team; the rest are never marked and so stay.
    auto considered = [&](const COMPRESSED_SCOUTING_REPORT* report) {
        return report && (for_league_id == 0 || (report->league_id == for_league_id && report->team_id != 0));
    };
    // The scouting teams in order of first appearance.
    std::vector<int32_t> teams;
    for (int32_t i = 0; i < list.count; ++i) {
        const COMPRESSED_SCOUTING_REPORT* report = compressed_at(list, i);
        if (!considered(report))
            continue;
        bool known = false;
        for (int32_t team : teams)
            known = known || team == report->team_id;
        if (!known)
            teams.push_back(report->team_id);
    }
    // One mark for each list index. Nothing is removed while groups are being built, because their
    // stored indices would no longer fit the list.
    std::vector<bool> remove(static_cast<size_t>(list.count), false);
    for (int32_t team : teams) {
        std::vector<int32_t> group;
        for (int32_t i = 0; i < list.count; ++i) {
            const COMPRESSED_SCOUTING_REPORT* report = compressed_at(list, i);
            if (considered(report) && report->team_id == team)
                group.push_back(i);
        }
        if (clear_retired) {
            // Walks the team's reports from the back. One from the counter's year is marked; a
            // mismatch is kept and moves the counter back a year. With year 2030 and reports of
            // 2028, 2029, 2029, 2030, both of 2030 and 2029's earlier one would be judged in turn:
            // 2030 goes, the later 2029 stays, the earlier 2029 goes, 2028 stays.
            int32_t counter = year;
            for (auto it = group.rbegin(); it != group.rend(); ++it) {
                if (compressed_at(list, *it)->date.year == counter)
                    remove[static_cast<size_t>(*it)] = true;
                else
                    --counter;
            }
        } else {
            std::vector<int32_t> recent;
            for (int32_t index : group)
                if (compressed_at(list, index)->date.year >= year)
                    recent.push_back(index);
            // Of the reports from the given year on, the first and last stay and those between go:
            // of five, the middle three. Writing k + 1 < size avoids subtracting from an unsigned
            // zero when there are none. Older reports are left alone.
            for (size_t k = 1; k + 1 < recent.size(); ++k)
                remove[static_cast<size_t>(recent[k])] = true;
        }
    }
    // Removal runs from the end so that the marks still match the lower indices.
    for (int32_t i = list.count - 1; i >= 0; --i)
        if (remove[static_cast<size_t>(i)])
            list.remove_at(i);
}
