// The program's standard output and error (its debug lines, the log, the lines of Musical Rhythm)
// are not worth waiting for: when nobody reads them, a line that does not fit is dropped instead of
// blocking the thread that writes it.
#pragma once

namespace outputStreams {

// Gives standard output and error, where they are a pipe or a terminal, an open description of
// their own that does not block; what the program inherited stays as it was for the processes that
// share it. A file needs none, and a socket (which cannot be opened anew) is left as it is. Call once,
// first thing in main.
void dropWhenUnread();

}  // namespace outputStreams
