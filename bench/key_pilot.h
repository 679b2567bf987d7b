// A benchmark's drives each run in a process of their own: this plays one and exits, if the program was started so.
#pragma once

void DriveOnKeysIfAsked(int argc, char** argv);
