#pragma once

// The program's start: loads the licence gate and shows it if its Load left
// it loaded.
void RunStartUp();
