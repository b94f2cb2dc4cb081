// A human manager's reminder notes and the players he visited lately.

#include <cstdint>
#include <cstdlib>

#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "platform/kelm_string.h"

void process_manager_reminders(HUMAN_MANAGER* manager)
{
    if (!manager)
        return;
    for (int32_t i = 0; i < manager->notes.count; ++i) {
        auto* note = static_cast<MANAGER_NOTE*>(manager->notes.get(i));
        if (note == nullptr || !note->active || note->countdown <= 0)
            continue;
        if (note->countdown == 1 && status_notice.mode != 0) {
            // Another notice waits for the user: this one would be lost, so
            // it stays due and comes the next day.
            continue;
        }
        if (--note->countdown > 0)
            continue;
        KELM_STRING text("Reminder: ");
        text.append(note->text.c_str());
        set_status_notice(1, text.c_str(), 0, 0);
        // A one-time note stays at 0 until its countdown is set again.
        if (note->repeat)
            note->countdown = note->interval;
    }
}

void HUMAN_MANAGER::add_recently_visited_player(int32_t player_id)
{
    for (int32_t i = recently_visited.count - 1; i >= 0; --i)
        if (get_recently_visited(i) == player_id)
            recently_visited.remove_at(i);
    if (!add_recently_visited(player_id))
        return;
    while (recently_visited.count > HUMAN_MANAGER_VISITED_MAX)
        recently_visited.remove_at(0);
}

const MANAGER_NOTE* find_note_about_player(const HUMAN_MANAGER& manager, int32_t player_id)
{
    if (player_id <= 0)
        return nullptr;
    for (int32_t i = 0; i < manager.notes.count; ++i) {
        const auto* note = static_cast<const MANAGER_NOTE*>(manager.notes.get(i));
        if (note && note->values[0] == player_id)
            return note;
    }
    return nullptr;
}

bool set_note_text_about_player(HUMAN_MANAGER& manager, int32_t player_id, const char* text)
{
    auto* note = const_cast<MANAGER_NOTE*>(find_note_about_player(manager, player_id));
    if (!note)
        return false;
    note->text.set(text ? text : "");
    return true;
}
