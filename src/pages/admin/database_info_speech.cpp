// The speech test of the database information page's Tools menu, a
// developer tool: a typed text is read aloud by the program's voice and then
// shown without its markup.

#include <new>
#include <string>

#include "pages/admin/database_info_page.h"
#include "platform/kelm_string.h"
#include "platform/sys/speech.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t SPEECH_TEXT_LIMIT = 512;
const char* const SPEECH_TITLE = "Test TTS";

// With no second button the box comes from the constructor that takes a bare user value, so the
// caption and flags of "first" are not passed on. With a second button both layouts are handed
// over whole.
void show_speech_box(WM_PAGE_BASE* page, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                     const DIALOG_BUTTON_LAYOUT* second)
{
    auto* box = second ? new (std::nothrow) MESSAGE_BOX(&wm_skin, SPEECH_TITLE, text, first, *second,
                                                        &page_event_callback)
                       : new (std::nothrow) MESSAGE_BOX(&wm_skin, SPEECH_TITLE, text, first.user_value, 0,
                                                        DIALOG_BUTTON_POSITIVE, &page_event_callback);
    // The nothrow new gives null when memory runs out; that is logged, and the command ends
    // without a box.
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

}  // namespace

bool DATABASE_INFO_PAGE::is_speech_command(int32_t code)
{
    // handle_speech_command takes whatever is neither DONE nor the plain test command for the
    // dialog's OK, so a code added here needs a branch of its own there.
    return code == DATABASE_INFO_TEST_SPEECH || code == DATABASE_INFO_TEST_SPEECH_OK ||
           code == DATABASE_INFO_TEST_SPEECH_DONE;
}

int32_t DATABASE_INFO_PAGE::handle_speech_command(int32_t code)
{
    // The text dialog's Cancel and the closing buttons of the message boxes all send this code, so
    // the pointer may already be null here.
    if (code == DATABASE_INFO_TEST_SPEECH_DONE) {
        speech_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    if (code == DATABASE_INFO_TEST_SPEECH) {
        // Only one dialog at a time: a second would overwrite the pointer from which OK reads the
        // text.
        if (speech_dialog)
            return WM_RESULT_REMOVE_POPUP;
        // The engine is checked before a text is asked for, and again at OK.
        if (!gs_tts_engine) {
            show_speech_box(this, "The TTS engine is not loaded. Currently, the TTS is only experimental.",
                            DIALOG_BUTTON_LAYOUT{"OK", DATABASE_INFO_TEST_SPEECH_DONE, 0, DIALOG_BUTTON_POSITIVE},
                            nullptr);
            return WM_RESULT_REMOVE_POPUP;
        }
        auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(
            &wm_skin, SPEECH_TITLE,
            "Enter the text which you want to be spoken through the TTS. The text may contain markup tags, which "
            "are left out when the text is shown.",
            "Enter the text:", "", SPEECH_TEXT_LIMIT, ENTER_TEXT_NEEDED,
            DIALOG_BUTTON_LAYOUT{"OK", DATABASE_INFO_TEST_SPEECH_OK, 0, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", DATABASE_INFO_TEST_SPEECH_DONE, 0, DIALOG_BUTTON_NEGATIVE},
            &page_event_callback, 0);
        if (!dialog) {
            log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
            return WM_RESULT_REMOVE_POPUP;
        }
        // Set only after the null check; OK and DONE clear it again.
        speech_dialog = dialog;
        add_screen_object(false, dialog);
        dialog->show(true);
        return WM_RESULT_REMOVE_POPUP;
    }
    // The dialog's OK: the text, trimmed, is spoken to its end.
    KELM_STRING text(speech_dialog ? speech_dialog->get_text() : "");
    // Cleared after the text has been read, so that the next test command can open a new dialog.
    speech_dialog = nullptr;
    // An entry of blanks only becomes empty here and ends the test without a sound or a box.
    text.trim();
    if (text.is_empty() || !gs_tts_engine)
        return WM_RESULT_REMOVE_POPUP;
    // The voice gets the text with its markup; the tags are stripped only for the box below.
    if (!gs_tts_engine->speak(text.c_str(), true)) {
        show_speech_box(this, "The text could not be spoken: the voice or the audio device is not available.",
                        DIALOG_BUTTON_LAYOUT{"OK", DATABASE_INFO_TEST_SPEECH_DONE, 0, DIALOG_BUTTON_POSITIVE},
                        nullptr);
        return WM_RESULT_REMOVE_POPUP;
    }
    // The result box's OK sends the opening command again, so texts can be tried one after another
    // until Cancel.
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", DATABASE_INFO_TEST_SPEECH_DONE, 0, DIALOG_BUTTON_NEGATIVE};
    show_speech_box(this, strip_markup_tags(text.c_str()).c_str(),
                    DIALOG_BUTTON_LAYOUT{"OK", DATABASE_INFO_TEST_SPEECH, 0, DIALOG_BUTTON_POSITIVE}, &cancel);
    return WM_RESULT_REMOVE_POPUP;
}
