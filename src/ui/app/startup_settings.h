#pragma once
// The settings of app.cfg the deferred start-up reads once, in a fixed order:
// each into its reader's global where the reader has one, the rest into the
// platform's STARTUP_SETTINGS record. A missing key leaves the value as it
// is; a value is read as its leading digits (0 when none) and then taken,
// clamped or refused by the key's own rule. Nothing here fails.

class CONFIG_FILE;

// Called between the groups of keys (the loading animation's step); may be
// null.
using STARTUP_SETTINGS_STEP = void (*)();

void read_startup_settings(CONFIG_FILE* settings, STARTUP_SETTINGS_STEP step);
// The same from app.cfg in $MYPREFDATA; nothing is read when it is missing.
void read_startup_settings(STARTUP_SETTINGS_STEP step);

// The templates engine's debugging switch as the model's simulation e-mails
// reach it.
bool get_debug_templates();
void set_debug_templates(bool on);
