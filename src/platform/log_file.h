#pragma once
// The game's log: one time-stamped line per call, under the name of the
// function that logs ("CLASS::method" or a bare name), handed to a debug
// stream. Nothing is formatted unless trace mode is on or the line is forced;
// a stream whose flag word is 0 swallows every line, forced ones included.
// Lines logged before start-up creates the streams wait in gs_startup_log.

class CALENDAR_DATE;
class DEBUG_STREAM;
class FOLDER;
class KELM_STRING;

extern bool gs_trace_mode;
extern bool gs_sl_trace_mode;   // storyline trace
extern bool gs_ftp_trace_mode;  // read by the FTP code

// Null until start-up creates them.
extern DEBUG_STREAM* gs_trace_stream;
extern DEBUG_STREAM* gs_sl_trace_stream;
extern DEBUG_STREAM* gs_ftp_trace_stream;

// Lines logged while no stream existed, each followed by "\n".
extern KELM_STRING gs_startup_log;

// "YYYY-MM-DD hh:mm:ss name: message" (local time) to the stream, or to
// gs_trace_stream when none is given.
void add_to_log_file(const char* name, const char* message, bool force = false, DEBUG_STREAM* stream = nullptr);

// A message for whoever watches the run: to the trace stream in trace mode,
// and to the console as it stands in server mode (where nobody sees a box).
// A null text does nothing.
void debug_print(const char* text);

// "YYYY-MM-DD name - message" with the game date, or "name - message" without
// one, to the storyline stream; only in storyline trace mode.
void sl_trace(const CALENDAR_DATE* date, const char* name, const char* message);

// Logs the message under "ERROR" and a non-empty data text under "Data".
void silent_error_msg(const char* message, const char* data = nullptr);
// Logs the message under "ERROR" and shows it in an error box.
void visible_error_msg(const char* message);

// Moves the folder to an absolute path, logging each attempt; the create flag
// makes missing sub folders. A failed walk leaves the folder at "$MYAPP".
bool goto_absolute_path(const char* path, FOLDER* folder, bool create);
