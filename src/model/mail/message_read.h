#pragma once
// A manager's reading of his mail.

class MESSAGE_RECIPIENT;

// The message counts as read by the recipient from now on.
void mark_message_read(MESSAGE_RECIPIENT& recipient);
