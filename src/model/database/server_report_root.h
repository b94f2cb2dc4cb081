#pragma once
// In server mode, the absolute folder that is the report root ($HTML) of the
// league being worked on (created when missing); empty: the league's own
// news/html.

#include "platform/kelm_string.h"

extern KELM_STRING gs_server_report_root;
