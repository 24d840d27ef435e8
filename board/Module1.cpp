#include "Module1.h"

Module1Variables Module1;

void ResetModule1() {
    Module1 = Module1Variables{};
}
