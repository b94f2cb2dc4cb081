/*
 * Defines the letter function with an empty body that ignores its arguments.
 */
#include "model/mail/new_manager_mail.h"

void compose_new_manager_mail(TEAM*, HUMAN_MANAGER*, LEAGUE*, SUB_LEAGUE*) {}
