/*
 * Defines the app_requests object, which exists for the whole program run.
 */
#include "ui/app/app_requests.h"

APP_REQUESTS app_requests;
