#pragma once

// The program's shared module: values that live from start to end.
struct Module1Variables {
    // Seconds that WaitSeconds waits; the frame sets it when it loads.
    int WaitDuration = 0;
};

extern Module1Variables Module1;

// A fresh module, as at program start.
void ResetModule1();
