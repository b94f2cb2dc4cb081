#pragma once
// The quick-start block a commissioner mails to a new general manager: the
// league's download address, the team file server and the manager's login,
// tab-separated between two markers, scrambled and base64-encoded twice so
// that it survives any mail program. The receiver pastes it into the start
// screen's quick join, which reads it back with read_quick_start_block.

#include <string>
#include <vector>

#include "platform/kelm_string.h"

class HUMAN_MANAGER;
class WORLD;

constexpr int QUICK_START_FIELD_COUNT = 18;
// The values between the two markers.
constexpr int QUICK_START_VALUE_COUNT = QUICK_START_FIELD_COUNT - 2;
constexpr const char* QUICK_START_START = "DUVAQuickStartSTART";
constexpr const char* QUICK_START_END = "DUVAQuickStartEND";

// The two secrets a block may carry. A mail travels in the clear and sits in
// mailboxes for years, so both stay out unless the commissioner says so in
// as many words; the manager's own password is never kept readable here,
// so it can only be the one typed for this mail.
struct QUICK_START_SECRETS {
    bool include_ftp_password = false;
    bool include_manager_password = false;
    KELM_STRING manager_password;  // as typed for this mail
};

// The 18 fields in their order (tabs in a value become blanks).
std::vector<std::string> quick_start_fields(const WORLD& world, const char* game_name, const HUMAN_MANAGER& manager,
                                            const QUICK_START_SECRETS& secrets);
// The encoded block of those fields.
void build_quick_start_block(const WORLD& world, const char* game_name, const HUMAN_MANAGER& manager,
                             const QUICK_START_SECRETS& secrets, KELM_STRING* out);
// The start field and the values after it of an encoded block (the end
// field and anything after the values are left out; values a cut block
// lacks are empty); false (fields empty) for a text without a start field.
bool read_quick_start_block(const char* encoded, std::vector<std::string>* fields);
