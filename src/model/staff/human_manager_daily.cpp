// The daily steps of a human manager: reminders and job offers.

#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "platform/kelm_string.h"

namespace {

// Offers older than this no longer hold a team back from offering again.
constexpr int32_t JOB_OFFER_MEMORY_DAYS = 30;

}  // namespace

void HUMAN_MANAGER::count_down_reminders()
{
    for (int32_t i = 0; i < notes.count; ++i) {
        auto* note = static_cast<MANAGER_NOTE*>(notes.get(i));
        if (note == nullptr || !note->active)
            continue;
        if (note->countdown > 0)
            --note->countdown;
        if (note->countdown > 0)
            continue;
        KELM_STRING text("Reminder: ");
        text.append(note->text.c_str());
        set_status_notice(1, text.c_str(), 0, 0);
        if (note->repeat && note->interval > 0)
            note->countdown = note->interval;
        else
            note->active = 0;
    }
}

int32_t HUMAN_MANAGER::compute_reputation() const
{
    // The grade from his seasons and results comes with the manager career
    // rules; until then every manager counts as unproven.
    return 0;
}

bool HUMAN_MANAGER::has_job_offer(int32_t team_id, const CALENDAR_DATE& today) const
{
    for (int32_t i = 0; i < job_offers.count; ++i) {
        const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(job_offers.get(i));
        if (offer == nullptr || offer->team_id != team_id)
            continue;
        if (!offer->date.is_set() || !today.is_set() || today.days_since(offer->date) < JOB_OFFER_MEMORY_DAYS)
            return true;
    }
    return false;
}
