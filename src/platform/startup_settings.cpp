/*
 * Defines the single shared settings object, which holds its struct's default values until other
 * code writes to it.
 */
#include "platform/startup_settings.h"

STARTUP_SETTINGS gs_startup_settings;
