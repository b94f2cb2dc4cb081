#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/play/ask_human.h"
#include "platform/message_boxes.h"

namespace {

// What the screen and the box saw, in order.
std::vector<std::string> steps;
int waiting_lines = 0;
bool has_page = true;
int answer = MESSAGE_BOX_ANSWER_YES;
std::string box_caption, box_text;
bool open_during_box = false;
GAME* nested_game = nullptr;
bool nested_answer = true;
// Only its address matters: it serves as the page handle, which ask_on_page hands back to the
// hooks unread.
int page_token = 0;

const GAME* asking_game = nullptr;
void* current_page(const GAME& game)
{
    asking_game = &game;
    return has_page ? &page_token : nullptr;
}
void set_question_open(void* page, bool open)
{
    EXPECT_EQ(page, &page_token);
    steps.push_back(open ? "open" : "close");
}
void update_controls(void*) { steps.push_back("controls"); }
void monitor() { steps.push_back("frame"); }
bool show_next_play_line(void*, int flag)
{
    EXPECT_EQ(flag, 0);
    // False ends the catch-up loop and logs nothing, so the list holds one "line" for each line
    // that was waiting.
    if (waiting_lines <= 0)
        return false;
    waiting_lines--;
    steps.push_back("line");
    return true;
}
void step_back(void*) { steps.push_back("back"); }

int provider(const char* caption, const char* text)
{
    steps.push_back("box");
    box_caption = caption;
    box_text = text;
    open_during_box = game_question_open();
    // Runs while the outer question is still open. nested_answer starts as true, so a false
    // afterwards must come from this call.
    if (nested_game)
        nested_answer = nested_game->ask_human("Again?");
    return answer;
}

GAME_QUESTION_HOOKS all_hooks()
{
    GAME_QUESTION_HOOKS hooks;
    hooks.current_page = current_page;
    hooks.set_question_open = set_question_open;
    hooks.update_controls = update_controls;
    hooks.monitor = monitor;
    hooks.show_next_play_line = show_next_play_line;
    hooks.step_back_shown_play_line = step_back;
    return hooks;
}

class AskHuman : public ::testing::Test {
protected:
    void SetUp() override
    {
        steps.clear();
        waiting_lines = 0;
        has_page = true;
        answer = MESSAGE_BOX_ANSWER_YES;
        box_caption.clear();
        box_text.clear();
        open_during_box = false;
        nested_game = nullptr;
        nested_answer = true;
        game.auto_play = 0;
        set_game_question_hooks(all_hooks());
        set_message_box_answer_provider(provider);
    }
    void TearDown() override
    {
        set_game_question_hooks(GAME_QUESTION_HOOKS());
        set_message_box_answer_provider(nullptr);
        set_game_message_box_handler(nullptr);
    }

    GAME game;
};

TEST_F(AskHuman, NobodyToAskMeansYesWithNothingShown)
{
    struct CASE {
        const char* why;
        bool auto_play, registered, page;
    };
    // Each row spoils one condition and leaves the other two fit for asking.
    const CASE cases[] = {
        {"played in the background", true, true, true},
        {"nothing registered", false, false, true},
        {"no page on the screen", false, true, false},
    };
    for (const CASE& c : cases) {
        SetUp();
        // With the box set to No, a Yes can only mean that it was not consulted.
        answer = MESSAGE_BOX_ANSWER_NO;
        game.auto_play = c.auto_play ? 1 : 0;
        if (!c.registered)
            set_game_question_hooks(GAME_QUESTION_HOOKS());
        has_page = c.page;
        EXPECT_TRUE(game.ask_human("Send him?")) << c.why;
        EXPECT_TRUE(steps.empty()) << c.why;
    }
}

TEST_F(AskHuman, TheScreenCatchesUpBeforeTheBoxAndWorksAgainAfterAnyAnswer)
{
    struct CASE {
        int answer;
        bool yes;
    };
    for (const CASE c : {CASE{MESSAGE_BOX_ANSWER_YES, true}, CASE{MESSAGE_BOX_ANSWER_NO, false}}) {
        // Empties the list; otherwise the second answer would compare 16 steps with the expected
        // 8.
        SetUp();
        answer = c.answer;
        waiting_lines = 2;
        EXPECT_EQ(game.ask_human("Send Abel home?"), c.yes);
        const std::vector<std::string> expected = {"open", "controls", "frame", "line", "line", "back", "box", "close"};
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(asking_game, &game) << "the screen is asked about the asking game";
        EXPECT_EQ(box_caption, "Question");
        EXPECT_EQ(box_text, "Send Abel home?");
        EXPECT_TRUE(open_during_box);
        EXPECT_FALSE(game_question_open());
    }
}

TEST_F(AskHuman, ABoxThatCannotBeShownCountsAsNo)
{
    set_message_box_answer_provider(nullptr);
    // ask_on_page takes any result but Yes as No, so -1 refuses, and the closing steps still run.
    set_game_message_box_handler([](const char*, const char*, int, const char*, const char*, int) { return -1; });
    EXPECT_FALSE(game.ask_human("Send him?"));
    EXPECT_FALSE(game_question_open());
    EXPECT_EQ(steps.back(), "close");
}

TEST_F(AskHuman, AScreenThatNeverRunsOutOfLinesStillGetsItsQuestion)
{
    waiting_lines = 1000000;
    EXPECT_TRUE(game.ask_human("Send him?"));
    EXPECT_EQ(steps.back(), "close");
    // The catch-up loop stops after 1000 calls, leaving at least 999000 lines waiting.
    EXPECT_LE(1000000 - waiting_lines, 1000);
}

TEST_F(AskHuman, ASecondQuestionWhileOneIsOpenIsNo)
{
    GAME other;
    // A background game would get Yes before the open-question check, which is shared by all
    // games.
    other.auto_play = 0;
    nested_game = &other;
    EXPECT_TRUE(game.ask_human("Send him?"));
    EXPECT_FALSE(nested_answer);
    EXPECT_FALSE(game_question_open());
}

TEST_F(AskHuman, TheQuestionIsFilledInOnePassSoANameKeepsItsTokens)
{
    // The name holds %b and %a on purpose: a second pass would turn them into "third" and "a
    // cannon for an".
    const TEXT_TOKEN tokens[] = {{"n", "Abel %b %a Batter"}, {"p", "left field"}, {"b", "third"}, {"a", "a cannon for an"}};
    EXPECT_TRUE(ask_human_with_tokens(game, "Send %n from %b on a ball to %p against %a arm?", tokens, 4));
    EXPECT_EQ(box_text, "Send Abel %b %a Batter from third on a ball to left field against a cannon for an arm?");

    // In the background nothing is made or shown.
    steps.clear();
    game.auto_play = 1;
    answer = MESSAGE_BOX_ANSWER_NO;
    EXPECT_TRUE(ask_human_with_tokens(game, "Send %n?", tokens, 4));
    EXPECT_TRUE(steps.empty());
}

}  // namespace
