// The text entry dialogs: when the positive button may be pressed in each
// mode (typed through the input layer), the filter box's limit and buttons,
// how the dialog sizes itself for its paragraph, label and multi-line box
// without overlaps, the form of labelled values with its masked and check-box
// rows, and the typed-character peek.

#include "ui/framework/text_entry_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/text_box.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

using dialog_test::RECT;
using wm_test::WM_TEST_BENCH;

std::vector<int32_t> pressed_codes;

int32_t record_press(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    pressed_codes.push_back(code);
    return 0;
}

std::vector<std::string> boxes;

int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(std::string(title) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

int32_t constant(const char* name)
{
    int16_t cached = -1;
    return get_skin_constant(name, &wm_skin, &cached);
}

const DIALOG_BUTTON_LAYOUT ok{"OK", 1, 31, DIALOG_BUTTON_POSITIVE};
const DIALOG_BUTTON_LAYOUT cancel{"Cancel", 2, 32, DIALOG_BUTTON_NEGATIVE};
const DIALOG_BUTTON_LAYOUT help{"Help", 3, 33, DIALOG_BUTTON_HELP_KIND};

class TextEntryDialogs : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        pressed_codes.clear();
        boxes.clear();
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        nation_page_dialog = nullptr;
        SKINNED_BENCH::TearDown();
    }
    template <typename DIALOG>
    static DIALOG* open(DIALOG* dialog)
    {
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        WM_TEST_BENCH::frame();
        return dialog;
    }
    static void close(DIALOG_BASE* dialog)
    {
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        WM_TEST_BENCH::frame();
    }
    // Typed characters reach the focused input one a frame.
    static void type(const std::string& typed)
    {
        for (char c : typed) {
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = c;
            WM_TEST_BENCH::send(event);
            WM_TEST_BENCH::frame();
        }
    }
    static ENTER_TEXT_DIALOG* one_line(int32_t mode, const char* initial = "", const char* message = nullptr,
                                       const char* label = "Name", int32_t width = 0)
    {
        return open(new ENTER_TEXT_DIALOG(nullptr, "Rename", message, label, initial, 40, mode, help, ok, cancel,
                                          &record_press, width));
    }
};

// ---- One value -----------------------------------------------------------------------

TEST_F(TextEntryDialogs, EachModeDecidesWhenOKAndEnterWork)
{
    const struct {
        int32_t mode;
        const char* typed;
        const char* kept;
        bool empty_accepted;
        uint16_t flags;
    } cases[] = {
        {ENTER_TEXT_NEEDED, "Ace", "Ace", false, 206},
        {ENTER_TEXT_PLAIN, "<b>", "<b>", false, 478},
        {ENTER_TEXT_EMPTY_OK, "Ace", "Ace", true, 206},
        {ENTER_TEXT_DIGITS, "a1b2", "12", false, 206},
        {ENTER_TEXT_DIGITS, "xyz", "", false, 206},
        {7, "Ace", "Ace", false, 206},   // an unknown mode needs a text
        {-1, "Ace", "Ace", false, 206},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " typed " << c.typed);
        pressed_codes.clear();
        ENTER_TEXT_DIALOG* dialog = one_line(c.mode);
        ASSERT_NE(dialog->input, nullptr);
        EXPECT_EQ(dialog->input->flags, c.flags);
        EXPECT_FALSE(dialog->multi_line);
        EXPECT_EQ(dialog->dialog_id, ENTER_TEXT_DIALOG_ID);
        EXPECT_EQ(dialog->is_positive_enabled(), c.empty_accepted) << "with an empty text";
        key(SDLK_RETURN);
        EXPECT_EQ(pressed_codes.size(), c.empty_accepted ? 1u : 0u) << "Enter on an empty text";

        pressed_codes.clear();
        type(c.typed);
        EXPECT_STREQ(dialog->get_text(), c.kept);
        const bool ready = c.empty_accepted || *c.kept != '\0';
        EXPECT_EQ(dialog->is_positive_enabled(), ready);
        key(SDLK_RETURN);
        EXPECT_EQ(pressed_codes, ready ? std::vector<int32_t>{31} : std::vector<int32_t>{});
        close(dialog);
    }
}

TEST_F(TextEntryDialogs, DeletingTheLastCharacterDisablesOKAgain)
{
    ENTER_TEXT_DIALOG* dialog = one_line(ENTER_TEXT_NEEDED, "Jo");
    EXPECT_TRUE(dialog->is_positive_enabled()) << "an initial text counts";
    key(SDLK_END);
    key(SDLK_BACKSPACE);
    EXPECT_TRUE(dialog->is_positive_enabled());
    key(SDLK_BACKSPACE);
    EXPECT_STREQ(dialog->get_text(), "");
    EXPECT_FALSE(dialog->is_positive_enabled());
    key(SDLK_RETURN);
    EXPECT_TRUE(pressed_codes.empty());
    close(dialog);
}

TEST_F(TextEntryDialogs, TheFilterBoxTakesSixtyThreeCharactersAndAButtonPerPresetWord)
{
    const struct {
        const char* first;
        const char* second;
        std::vector<int32_t> preset_codes;
    } cases[] = {
        {"txt", "csv", {16, 17}},
        {"", "csv", {17}},
        {nullptr, nullptr, {}},
    };
    for (const auto& c : cases) {
        pressed_codes.clear();
        auto* dialog = open(new ENTER_TEXT_DIALOG(ENTER_TEXT_DIALOG::FILTER_BOX{}, "roster", c.first, c.second, 9,
                                                  &record_press));
        EXPECT_STREQ(dialog->get_title(), "Set Filter");
        ASSERT_NE(dialog->label, nullptr);
        EXPECT_STREQ(dialog->label->get_text(), "Filter");
        ASSERT_NE(dialog->message_box, nullptr);
        EXPECT_EQ(std::string(dialog->message_box->get_text()).rfind("Set a new filter for file names.", 0), 0u);
        EXPECT_STREQ(dialog->get_text(), "roster");
        for (int32_t code : {16, 17}) {
            const bool wanted = std::find(c.preset_codes.begin(), c.preset_codes.end(), code) != c.preset_codes.end();
            EXPECT_EQ(dialog->find_button(code) != nullptr, wanted) << code;
        }
        ASSERT_NE(dialog->find_button(FILTER_BOX_OK_CODE), nullptr);
        EXPECT_STREQ(dialog->find_button(FILTER_BOX_OK_CODE)->get_text(), "OK");
        EXPECT_STREQ(dialog->find_button(FILTER_BOX_CANCEL_CODE)->get_text(), "Cancel");
        close(dialog);
    }

    auto* dialog = open(new ENTER_TEXT_DIALOG(ENTER_TEXT_DIALOG::FILTER_BOX{}, "", "txt", "", 9, &record_press));
    EXPECT_FALSE(dialog->is_positive_enabled());
    type(std::string(70, 'f'));
    EXPECT_EQ(std::string(dialog->get_text()), std::string(63, 'f'));
    key(SDLK_RETURN);
    EXPECT_EQ(pressed_codes, std::vector<int32_t>{FILTER_BOX_OK_CODE});
    close(dialog);
}

TEST_F(TextEntryDialogs, TheDialogSizesItselfSoParagraphLabelInputAndButtonsNeverOverlap)
{
    const int32_t base_width = constant("ENTER_TEXT_DIALOG_WIDTH");
    const int32_t base_height = constant("ENTER_TEXT_DIALOG_HEIGHT");
    const int32_t control_width = constant("DIALOG_DEFAULT_CONTROL_WIDTH");
    const std::string long_message(1400, 'w');
    std::string words;
    for (int32_t i = 0; i < 80; ++i)
        words += "The trade deadline passes at midnight. ";
    const std::string long_label = "Name of the new association of independent clubs";
    const struct {
        const char* what;
        const char* message;
        const char* label;
        int32_t width;
        int32_t multi_line_height;
    } cases[] = {
        {"plain", nullptr, "Name", 0, 0},
        {"given width", nullptr, "Name", 600, 0},
        {"long label", nullptr, long_label.c_str(), 0, 0},
        {"short message", "Enter the new name.", "Name", 0, 0},
        {"long message", words.c_str(), "Name", 0, 0},
        {"message without spaces", long_message.c_str(), "Name", 0, 0},
        {"multi-line", "Describe the trade.", "Notes", 0, 140},
        {"multi-line, long message", words.c_str(), "Notes", 0, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ENTER_TEXT_DIALOG* dialog;
        if (c.multi_line_height > 0)
            dialog = open(new ENTER_TEXT_DIALOG(nullptr, "Notes", c.message, c.label, "dropped", 10, ENTER_TEXT_NEEDED,
                                                ok, cancel, &record_press, c.multi_line_height));
        else
            dialog = one_line(ENTER_TEXT_NEEDED, "", c.message, c.label, c.width);
        ASSERT_NE(dialog->input, nullptr);
        ASSERT_NE(dialog->label, nullptr);
        const int32_t wanted_width = c.width > 0 ? c.width : base_width;
        EXPECT_GE(dialog->width, wanted_width);
        EXPECT_EQ((dialog->width - wanted_width) % 12, 0) << "widened in steps of 12";
        EXPECT_GE(dialog->height, base_height + c.multi_line_height);
        if (!c.message && c.multi_line_height == 0 && c.label != long_label.c_str()) {
            EXPECT_EQ(dialog->width, wanted_width);
            EXPECT_EQ(dialog->height, base_height);
        }
        EXPECT_EQ(dialog->x, (WM_TEST_BENCH::width - dialog->width) / 2);
        EXPECT_EQ(dialog->y, (WM_TEST_BENCH::height - dialog->height) / 2);
        EXPECT_LE(dialog->height, WM_TEST_BENCH::height) << "a long message keeps the dialog on the screen";

        const RECT label = dialog_test::rect_of(dialog->label);
        const RECT input = dialog_test::rect_of(dialog->input);
        const RECT room = dialog_test::rect_of(dialog->client);
        for (const RECT& r : {label, input}) {
            EXPECT_GE(r.left, room.left);
            EXPECT_LE(r.right, room.right);
            EXPECT_GE(r.top, room.top);
            EXPECT_LE(r.bottom, room.bottom) << "inside the room above the buttons";
        }
        if (c.message) {
            ASSERT_NE(dialog->message_box, nullptr);
            if (c.message != words.c_str()) {
                EXPECT_FALSE(DIALOG_BASE::text_box_needs_scrolling(dialog->message_box)) << "the message fits";
            }
            EXPECT_LT(dialog->message_box->height - (constant("DIALOG_DEFAULT_CONTROL_HEIGHT") + 4),
                      WM_TEST_BENCH::height * 2 / 3);
            const RECT paragraph = dialog_test::rect_of(dialog->message_box);
            EXPECT_LT(paragraph.bottom, label.top);
            EXPECT_LT(paragraph.bottom, input.top);
        } else {
            EXPECT_EQ(dialog->message_box, nullptr);
        }
        if (c.multi_line_height > 0) {
            EXPECT_TRUE(dialog->multi_line);
            EXPECT_EQ(dialog->input->height, c.multi_line_height);
            EXPECT_EQ(dialog->input->flags, 0x14F);
            EXPECT_EQ(dialog->input->maximum_length, ENTER_TEXT_MULTI_LINE_MAXIMUM);
            EXPECT_STREQ(dialog->get_text(), "") << "a multi-line input starts empty";
            EXPECT_LT(label.bottom, input.top);
            EXPECT_EQ(dialog->input->width, dialog->client->width - 2);
        } else {
            EXPECT_EQ(dialog->input->width, control_width);
            EXPECT_LT(label.right, input.left) << "the label stands left of the input";
            EXPECT_GE(dialog->client->width - 1,
                      dialog->label->width + control_width + dialog->background_style.x_spacing);
        }
        close(dialog);
    }
}

TEST_F(TextEntryDialogs, EnterInAMultiLineInputStartsALineAndPressesNothing)
{
    auto* dialog = open(new ENTER_TEXT_DIALOG(nullptr, "Notes", nullptr, "Notes", "", 0, ENTER_TEXT_NEEDED, ok,
                                              cancel, &record_press, 100));
    type("ab");
    key(SDLK_RETURN);
    type("c");
    EXPECT_STREQ(dialog->get_text(), "ab\nc");
    EXPECT_TRUE(pressed_codes.empty());
    EXPECT_TRUE(dialog->is_positive_enabled());
    close(dialog);
}

TEST_F(TextEntryDialogs, AbsurdArgumentsGiveAWorkingDialog)
{
    auto* dialog = open(new ENTER_TEXT_DIALOG(nullptr, nullptr, nullptr, nullptr, nullptr, -5, 99, help, ok, cancel,
                                              nullptr, -300));
    ASSERT_NE(dialog->input, nullptr);
    EXPECT_EQ(dialog->mode, ENTER_TEXT_NEEDED);
    EXPECT_EQ(dialog->width, constant("ENTER_TEXT_DIALOG_WIDTH"));
    type("x");
    key(SDLK_RETURN);  // no callback: nothing to run
    EXPECT_STREQ(dialog->get_text(), "x");
    close(dialog);
}

// ---- A form of values ---------------------------------------------------------------

TEST_F(TextEntryDialogs, AFormShowsEachLabelledRowAndGivesItsValue)
{
    auto* dialog = new ENTER_MULTI_TEXT_DIALOG(0, -4, "Export settings", 3, 33, 1, 31, 2, 32, &record_press);
    EXPECT_EQ(dialog->width, 500);
    EXPECT_EQ(dialog->height, 400);
    EXPECT_EQ(dialog->dialog_id, ENTER_MULTI_TEXT_DIALOG_USAGE_ID);
    EXPECT_STREQ(dialog->find_button(33)->get_text(), "Help");
    EXPECT_STREQ(dialog->find_button(31)->get_text(), "OK");
    EXPECT_STREQ(dialog->find_button(32)->get_text(), "Cancel");

    ASSERT_TRUE(add_multi_text_field("User", nullptr, &dialog->fields, "mscott", 0));
    ASSERT_TRUE(add_multi_text_field("Password",
                                     "Stored scrambled, never shown. The league's site asks for it once a day, "
                                     "when the program sends the results and fetches the other clubs' moves.",
                                     &dialog->fields, "hunter2", 2));
    ASSERT_TRUE(add_multi_text_field("", "A paragraph without a row.", &dialog->fields, "lost", 0));
    ASSERT_TRUE(add_multi_text_field("Folder", nullptr, &dialog->fields, nullptr, 1));  // a check box only by DST
    EXPECT_FALSE(add_multi_text_field("Nowhere", nullptr, nullptr, "x", 0));
    nation_page_dialog = dialog;
    add_dst_field(true);
    add_dst_field(false);
    dialog->create_fields();
    open(dialog);

    const struct {
        int32_t row;
        bool found;
        const char* value;
    } cases[] = {
        {0, true, "mscott"}, {1, true, "hunter2"}, {2, false, ""}, {3, true, ""},
        {4, true, "1"},      {5, true, "0"},       {6, false, ""}, {-1, false, ""},
    };
    for (const auto& c : cases) {
        KELM_STRING value;
        EXPECT_EQ(dialog->get_value(c.row, &value), c.found) << c.row;
        EXPECT_STREQ(value.c_str(), c.value) << c.row;
    }
    EXPECT_FALSE(dialog->get_value(0, nullptr));

    auto field = [&](int32_t i) { return static_cast<MULTI_TEXT_FIELD*>(dialog->fields.get(i)); };
    EXPECT_EQ(field(3)->type, MULTI_TEXT_FIELD::TEXT);
    EXPECT_FALSE((field(0)->edit->field_flags & WM_TEXT_EDIT_PASSWORD) != 0);
    EXPECT_TRUE((field(1)->edit->field_flags & WM_TEXT_EDIT_PASSWORD) != 0) << "a masked row shows stars";
    int32_t cached = -1;
    const WM_STYLE_SET* edit_style = get_style_set(nullptr, "DIALOG_TEXT_EDIT", &wm_skin, &cached);
    EXPECT_EQ(edit_style->ssef_flags & WM_TEXT_EDIT_STYLE_PASSWORD, 0u) << "the style is restored";
    EXPECT_EQ(field(0)->edit->maximum_length, MULTI_TEXT_FIELD_MAXIMUM);
    EXPECT_EQ(field(2)->edit, nullptr);
    EXPECT_EQ(field(0)->edit->callback_code, 1000);
    EXPECT_EQ(field(1)->edit->callback_code, 1001);
    EXPECT_EQ(field(3)->edit->callback_code, 1002);
    EXPECT_EQ(field(4)->check_box->callback_code, 2000);
    EXPECT_EQ(field(5)->check_box->callback_code, 2001);
    // User, paragraph, Password, Folder, two check boxes.
    EXPECT_EQ(dialog->grid->row_count, 6);
    // The paragraph spans the form and its wrapped lines end above the row
    // they describe.
    const auto* paragraph = dynamic_cast<HYPER_TEXT*>(dialog->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(paragraph, nullptr);
    EXPECT_GT(paragraph->width, dialog->grid->width * 3 / 4);
    EXPECT_GT(paragraph->content_height, dialog->grid->row_height) << "the description wraps";
    const WM_SCREEN_OBJECT* password_label = dialog->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2});
    ASSERT_NE(password_label, nullptr);
    EXPECT_LE(paragraph->y + paragraph->content_height, password_label->y);

    // The user's changes are what get_value reads.
    click_centre(field(4)->check_box->box);
    field(0)->edit->set_text("jdoe");
    KELM_STRING value;
    ASSERT_TRUE(dialog->get_value(4, &value));
    EXPECT_STREQ(value.c_str(), "0");
    ASSERT_TRUE(dialog->get_value(0, &value));
    EXPECT_STREQ(value.c_str(), "jdoe");
    EXPECT_TRUE(boxes.empty());

    // Rebuilt, the form starts again from the values.
    dialog->create_fields();
    WM_TEST_BENCH::frame();
    ASSERT_TRUE(dialog->get_value(0, &value));
    EXPECT_STREQ(value.c_str(), "mscott");
    EXPECT_EQ(dialog->grid->row_count, 6);

    close(dialog);
    EXPECT_EQ(nation_page_dialog, nullptr) << "a deleted dialog is not left in the page's slot";
    add_dst_field(true);  // without a dialog: nothing
}

TEST_F(TextEntryDialogs, TheFormsCallbackOnlyReportsWhatIsMissing)
{
    set_game_message_box_handler(&record_box);
    auto* dialog = new ENTER_MULTI_TEXT_DIALOG(300, 200, "Form", 3, 33, 1, 31, 2, 32, &record_press);
    EXPECT_EQ(dialog->width, 300);
    EXPECT_EQ(ENTER_MULTI_TEXT_DIALOG::handle_callback(dialog, dialog, 1000), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ENTER_MULTI_TEXT_DIALOG::handle_callback(nullptr, dialog, 1000), 0);
    EXPECT_EQ(ENTER_MULTI_TEXT_DIALOG::handle_callback(dialog, nullptr, 1000), 0);
    const std::vector<std::string> expected = {
        "Error|ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid object",
        "Error|ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid dialog ptr1",
    };
    EXPECT_EQ(boxes, expected);
    // An empty form builds an empty grid.
    dialog->create_fields();
    ASSERT_NE(dialog->grid, nullptr);
    EXPECT_EQ(dialog->grid->row_count, 0);
    KELM_STRING value;
    EXPECT_FALSE(dialog->get_value(0, &value));
    delete dialog;
}

TEST_F(TextEntryDialogs, PeekingShowsTheFirstTypedCharacterWithoutTakingIt)
{
    open_key_queue();
    while (key_queue_count() > 0)
        get_next_key();
    EXPECT_EQ(peek_typed_char(), 0);
    queue_typed_char('q');
    queue_typed_char('r');
    EXPECT_EQ(peek_typed_char(), 'q');
    EXPECT_EQ(key_queue_count(), 2);
    EXPECT_EQ(get_next_key(), 'q');
    EXPECT_EQ(peek_typed_char(), 'r');
    get_next_key();
    EXPECT_EQ(peek_typed_char(), 0);
    close_key_queue();
}

}  // namespace
