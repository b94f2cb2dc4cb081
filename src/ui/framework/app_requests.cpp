/*
 * Defines the one set of request flags that all includers share.
 */
#include "ui/framework/app_requests.h"

APP_REQUESTS app_requests;
