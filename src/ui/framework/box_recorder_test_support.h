#pragma once
// Test code: the game's message box replaced by a recorder that answers from
// a script (OK, or the next scripted answer), so the tests see every box the
// framework shows.

#include <deque>
#include <string>
#include <vector>

#include "platform/message_boxes.h"

namespace framework_test {

struct SHOWN_BOX {
    std::string title;
    std::string text;
    int button_set;
};

struct BOX_RECORDER {
    static inline std::vector<SHOWN_BOX> boxes;
    static inline std::deque<int> answers;

    BOX_RECORDER()
    {
        boxes.clear();
        answers.clear();
        set_game_message_box_handler(&show);
    }
    ~BOX_RECORDER()
    {
        set_game_message_box_handler(nullptr);
        boxes.clear();
        answers.clear();
    }
    BOX_RECORDER(const BOX_RECORDER&) = delete;
    BOX_RECORDER& operator=(const BOX_RECORDER&) = delete;

    static int show(const char* title, const char* text, int button_set, const char*, const char*, int)
    {
        boxes.push_back({title ? title : "", text ? text : "", button_set});
        if (answers.empty())
            return button_set == MESSAGE_BOX_BUTTONS_OK ? MESSAGE_BOX_ANSWER_OK : MESSAGE_BOX_ANSWER_NO;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The texts of the error boxes, in order.
    static std::vector<std::string> errors()
    {
        std::vector<std::string> texts;
        for (const SHOWN_BOX& box : boxes) {
            if (box.title == "Error")
                texts.push_back(box.text);
        }
        return texts;
    }
};

}  // namespace framework_test
