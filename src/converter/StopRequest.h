#pragma once

// The user's request to stop the command-line form's job: Ctrl+C, a termination request, or
// (Linux) the terminal going away. From ListenForStopRequests on, such a request no longer ends
// the program at once; the job asks StopRequested on each of its ticks and ends its processes
// and files itself.
void ListenForStopRequests();
bool StopRequested();
