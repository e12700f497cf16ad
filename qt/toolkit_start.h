#pragma once

namespace zolvani {

// Where the toolkit cannot open the window as it starts (a display that does not answer, a
// platform plugin that fails to load), Qt prints several lines and aborts with a core dump.
// Between these two calls its messages are held back instead: a failed start prints one line,
// "PROGRAM: cannot open the window: CAUSE", and ends the program with status 1; once the start
// has succeeded, the held messages go out as usual.
void holdToolkitMessages(const char* programName);
void releaseToolkitMessages();

}  // namespace zolvani
