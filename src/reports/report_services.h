#pragma once
// The hooks through which the model reaches the report pages as days are
// played: the box scores, game logs and real-time pages of the games, the
// weekly power rankings, the opening-day predictions, the report set's own
// services and the templates a loaded game preloads. The program and the
// headless tools register the same, so a league played without a window
// writes the pages its report set later links to.

struct REAL_TIME_SERVICES;

// real_time carries what the caller's own layer adds (the window's page
// marks and pop-up count; none headless); the page writers are added to it
// before it is registered.
void register_report_services(REAL_TIME_SERVICES real_time);
