/*
 * Defines the one settings object, holding the header's defaults until start-up changes them.
 */
#include "platform/app_settings.h"

APPLICATION_SETTINGS application_settings;
