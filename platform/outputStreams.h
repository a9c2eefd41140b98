// The program's standard output and error (its debug lines, the log, the lines of Musical Rhythm)
// are not worth waiting for: when nobody reads them, a line that does not fit is dropped instead of
// blocking the thread that writes it.
#pragma once

namespace outputStreams {

// Opens each of standard input, output and error that the starter closed (`quorin >&- 2>&-`, as
// some launchers and service managers start programs) on /dev/null. Otherwise the next descriptor
// the program opens (a pipe, a file of the user's) takes its number, and whatever is written to
// standard output or error lands in it. Call before anything else opens a descriptor.
void openClosedOnNull();

// Gives standard output and error, where they are a pipe or a terminal, an open description of
// their own that does not block; what the program inherited stays as it was for the processes that
// share it. A file needs none, and a socket (which cannot be opened anew) is left as it is. Call once,
// first thing in main.
void dropWhenUnread();

}  // namespace outputStreams
