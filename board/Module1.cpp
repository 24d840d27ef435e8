/*
 * Defines the one shared Module1 instance and resetModule1, which replaces it with a default-built
 * one.
 */
#include "board/Module1.h"

Module1Variables Module1;

void resetModule1() {
    Module1 = Module1Variables{};
}
