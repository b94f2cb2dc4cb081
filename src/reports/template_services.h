#pragma once
// The templates engine as the model reaches it: the simulation e-mails'
// template calls and the database load's clearing and preloading of the
// caches. The application puts these into its registered services.

struct DATABASE_LOAD_SERVICES;
struct SIM_EMAIL_SERVICES;

// The e-mail templates come from the named cache, loaded with their line
// structure kept and carriage returns made blanks.
void fill_sim_email_template_services(SIM_EMAIL_SERVICES* services);
void fill_database_load_template_services(DATABASE_LOAD_SERVICES* services);
