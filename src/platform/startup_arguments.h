#pragma once
// The final argument list the application receives: the split command line
// followed by the lines of the argument file "kelm_args.txt" next to the
// program, with the platform's own "--kelm" options taken out and carried out
// at once (they print diagnostics and may end the program).

class FOLDER;

// With arguments: builds the list and returns it through the out parameters;
// it stays valid until the call without arguments (null array) frees it.
void process_startup_arguments(int count, char** args, int* out_count, char*** out_args);
// The same with the folder that holds the argument file; null: "$APP".
void process_startup_arguments(int count, char** args, int* out_count, char*** out_args,
                               const FOLDER* program_folder);
