#pragma once
// What the model asks of the shown page, read once per frame by the page
// framework beside the status notice (status_notice.h): quitting, a
// question, an achievement, the subject of the screen the notice's page code
// opens, and the person action a question waits on. The page request itself
// is the status notice's page code and parameter.

#include <cstdint>

#include "platform/kelm_string.h"

struct FRAME_REQUESTS {
    uint8_t quit = 0;
    uint8_t force_quit = 0;
    // Set after a long operation: the next page monitor only clears it.
    uint8_t skip = 0;
    // The user resigns from his team (the top bar's command, the manager's
    // home page): the monitor asks before he goes.
    uint8_t quit_job = 0;

    uint8_t question = 0;
    KELM_STRING question_text;

    uint8_t achievement = 0;
    int32_t achievement_value = 0;
    KELM_STRING achievement_text;

    // The player or team the requested screen shows.
    int32_t request_subject = 0;

    // The person action a question confirms.
    int32_t action_team_id = 0;
    int32_t action_person_id = 0;
    int32_t action_id = 0;
    int32_t action_value = 0;
};

extern FRAME_REQUESTS frame_requests;

// A question for the user about the pending person action.
void set_pending_question(const char* text);
// The question's flag and text as given (flag 0 withdraws a question).
void set_pending_question(bool flag, const char* text);
void set_pending_person_action(int32_t team_id, int32_t person_id, int32_t action_id, int32_t action_value);
void set_achievement_notice(int32_t value, const char* text);
// Copies of the pending question's and the achievement notice's texts, ""
// when none is set: the page monitor clears the originals as it shows them.
KELM_STRING get_pending_question_text();
KELM_STRING get_achievement_notice_text();
// Everything back to none (a closed game, a test's set-up).
void clear_frame_requests();
