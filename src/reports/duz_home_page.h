#pragma once
// The news network's start page: index.html at the root of the report tree,
// the world's leagues with their logos under the network's header.

#include "platform/kelm_string.h"

// Writes "index.html" into the report tree's root folder and returns that
// name, also when nothing was written (written, when given, tells). Leagues
// marked deleted are left out.
KELM_STRING make_duz_home_page(bool* written = nullptr);
