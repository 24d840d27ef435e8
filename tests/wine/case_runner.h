#pragma once

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

// Runs named test cases, each a function that adds to a list of problems, and counts the
// cases with and without problems.
class CaseRunner {
public:
    using Problems = std::vector<std::string>;

    template <typename Body> void Run(const std::string &name, Body &&body) {
        Problems problems;
        try {
            body(problems);
        } catch (const std::exception &e) {
            problems.push_back(std::string("unexpected exception: ") + e.what());
        }
        if (problems.empty()) {
            ++passed_;
            std::printf("ok     %s\n", name.c_str());
            return;
        }
        ++failed_;
        std::printf("FAILED %s\n", name.c_str());
        for (const std::string &problem : problems)
            std::printf("       %s\n", problem.c_str());
    }

    // Prints the closing count; answers the process's exit status.
    int Finish() const {
        std::printf("%d passed, %d failed\n", passed_, failed_);
        std::fflush(stdout);
        return failed_ == 0 ? 0 : 1;
    }

private:
    int passed_ = 0;
    int failed_ = 0;
};

inline void Expect(CaseRunner::Problems &problems, bool holds, const std::string &what) {
    if (!holds)
        problems.push_back(what);
}

inline void ExpectText(CaseRunner::Problems &problems, const std::string &actual,
                       const std::string &expected, const std::string &what) {
    if (actual != expected)
        problems.push_back(what + ": \"" + actual + "\", expected \"" + expected + "\"");
}
