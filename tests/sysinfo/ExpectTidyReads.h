#pragma once

#include "tests/sysinfo/RegistryLog.h"

#include <gtest/gtest.h>

// Every open asked for read access only, with no options, below HKEY_LOCAL_MACHINE; every
// value was read into a buffer of 1024 bytes; every key opened was closed once.
inline void expectTidyReads(const RegistryLog &log) {
    for (const RegistryLog::Open &open : log.opens) {
        EXPECT_EQ(open.root, rootKey(HkeyLocalMachine));
        EXPECT_EQ(open.options, 0u);
        EXPECT_EQ(open.access, 0x20019u);
    }
    for (const RegistryLog::Query &query : log.queries)
        EXPECT_EQ(query.bufferSize, 1024u);
    EXPECT_TRUE(log.unclosedKeys().empty());
    EXPECT_TRUE(log.strayCloses().empty());
}
