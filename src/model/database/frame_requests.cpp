/*
 * Keeps the page's requests in one global record that the setters overwrite: a second question or
 * achievement replaces the first, since nothing is queued, and the getters copy the texts out.
 */
#include "model/database/frame_requests.h"

FRAME_REQUESTS frame_requests;

void set_pending_question(const char* text)
{
    set_pending_question(true, text);
}

void set_pending_question(bool flag, const char* text)
{
    frame_requests.question = flag ? 1 : 0;
    // A null text is stored as "", so the words of an earlier question cannot linger behind the
    // new flag.
    frame_requests.question_text.set(text ? text : "");
}

KELM_STRING get_pending_question_text()
{
    return KELM_STRING(frame_requests.question_text.c_str());
}

KELM_STRING get_achievement_notice_text()
{
    return KELM_STRING(frame_requests.achievement_text.c_str());
}

void set_pending_person_action(int32_t team_id, int32_t person_id, int32_t action_id, int32_t action_value)
{
    frame_requests.action_team_id = team_id;
    frame_requests.action_person_id = person_id;
    frame_requests.action_id = action_id;
    frame_requests.action_value = action_value;
}

void set_achievement_notice(int32_t value, const char* text)
{
    frame_requests.achievement = 1;
    frame_requests.achievement_value = value;
    frame_requests.achievement_text.set(text ? text : "");
}

void clear_frame_requests()
{
    frame_requests.quit = frame_requests.force_quit = frame_requests.skip = 0;
    frame_requests.quit_job = 0;
    frame_requests.question = 0;
    // The texts are cleared along with their flags because the getters return them without looking
    // at the flags.
    frame_requests.question_text.empty();
    frame_requests.achievement = 0;
    frame_requests.achievement_value = 0;
    frame_requests.achievement_text.empty();
    frame_requests.request_subject = 0;
    set_pending_person_action(0, 0, 0, 0);
}
