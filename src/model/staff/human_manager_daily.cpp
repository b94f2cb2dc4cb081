// The daily steps of a human manager: reminders and job offers.

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/kelm_string.h"

namespace {

// Offers older than this no longer hold a team back from offering again.
constexpr int32_t JOB_OFFER_MEMORY_DAYS = 30;

}  // namespace

// Each call moves the active notes one step on; a note that reaches 0 shows its text as a status
// notice, then restarts or goes inactive.
void HUMAN_MANAGER::count_down_reminders()
{
    for (int32_t i = 0; i < notes.count; ++i) {
        auto* note = static_cast<MANAGER_NOTE*>(notes.get(i));
        if (note == nullptr || !note->active)
            continue;
        // A note already at 0 skips the decrement and fires in this same call; one at 3 fires on
        // the third call.
        if (note->countdown > 0)
            --note->countdown;
        if (note->countdown > 0)
            continue;
        KELM_STRING text("Reminder: ");
        text.append(note->text.c_str());
        set_status_notice(1, text.c_str(), 0, 0);
        // With interval 7 a repeating note fires again seven calls later. Without a positive
        // interval it is switched off, since it would otherwise fire at every call.
        if (note->repeat && note->interval > 0)
            note->countdown = note->interval;
        else
            note->active = 0;
    }
}

// Gives 0 without a history, the bare count of qualifying seasons (0 to 2) while too little is
// proven, and otherwise a grade from 3 to 10.
int32_t HUMAN_MANAGER::compute_reputation() const
{
    const int32_t n = job_history.count;
    if (n == 0)
        return 0;
    double sum = 0.0;
    int32_t qualifying = 0;
    bool top_level = false;
    for (int32_t i = n - 1; i >= 0; --i) {
        const auto* entry = static_cast<const TEAM_HISTORY*>(job_history.get(i));
        if (entry == nullptr)
            continue;
        // A pct of 0.500 adds about 5 points, one of 0.400 takes about 5 off.
        sum += (entry->pct - 0.45) * 100.0;
        if (entry->won_playoffs)
            sum += 20.0;
        else if (entry->made_playoffs)
            sum += 10.0;
        else if (entry->position_in_division < 3)
            sum += 5.0;
        if (entry->fired)
            sum -= 10.0;
        // The team's level today scales everything summed so far; seasons
        // in the majors or abroad prove him at once.
        if (const TEAM* team = current_database ? current_database->get_team(entry->team_id) : nullptr) {
            switch (team->level) {
            case 1:
            case 7:
                top_level = top_level || entry->g > 10;
                break;
            case 2: sum /= 1.5; break;
            case 3: sum *= 0.5; break;
            case 4: sum /= 2.5; break;
            case 5: sum /= 3.0; break;
            case 6: sum *= 0.25; break;
            default: break;
            }
        }
        if (entry->g > 10)
            ++qualifying;
    }
    if (qualifying < 3 && !top_level)
        return qualifying;
    const double a = sum / n;
    // An average of 16 gives grade 8; with four qualifying seasons that becomes (8 + 5 + 1) / 2 =
    // 7, the added 1 rounding halves up.
    const int32_t grade = a < -7 ? 3 : a < -2 ? 4 : a < 3 ? 5 : a < 7 ? 6 : a < 15 ? 7 : a < 20 ? 8 : a < 25 ? 9 : 10;
    // Fewer than five full seasons pull the grade towards the middle.
    return qualifying < 5 ? (grade + 5 + 1) / 2 : grade;
}

bool HUMAN_MANAGER::has_job_offer(int32_t team_id, const CALENDAR_DATE& today) const
{
    for (int32_t i = 0; i < job_offers.count; ++i) {
        const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(job_offers.get(i));
        if (offer == nullptr || offer->team_id != team_id)
            continue;
        // An offer 29 days old still counts, one 30 days old does not. If either date is unset, no
        // age can be worked out and the offer counts.
        if (!offer->date.is_set() || !today.is_set() || today.days_since(offer->date) < JOB_OFFER_MEMORY_DAYS)
            return true;
    }
    return false;
}
