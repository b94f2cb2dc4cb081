#pragma once
// One article of a storyline: the news or mail message it becomes. The
// storyline reader fills the subject and the body from the storyline file.

#include "platform/kelm_string.h"

class STORYLINE_ARTICLE {
public:
    // New texts holding copies; the caller owns and deletes them.
    KELM_STRING* get_subject_copy() const;
    KELM_STRING* get_text_copy() const;

    KELM_STRING subject;
    KELM_STRING text;
};
