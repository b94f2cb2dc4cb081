#include "online/web_server.h"

// No listening socket exists yet, so there is never a request to serve.
void web_server_handle_request() {}
