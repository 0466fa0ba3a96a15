#pragma once

// A write past the file-size limit of the process (ulimit -f) ends it with SIGXFSZ by default,
// and unsaved work with it. Ignored, such a write fails like any other and the program says
// so. Called once at the start of each program.
void IgnoriereDateigroessenSignal();
