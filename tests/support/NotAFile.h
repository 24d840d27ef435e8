#pragma once

#include <QString>
#include <thread>

// Something other than a regular file in a file's place, for the tests of
// files the program must refuse by their kind: "folder", "named pipe", "link
// to a named pipe", "link to a device" (/dev/null, which ends at once, so
// that reading it does no harm) or "socket". Whatever was at the path goes.
//
// A reader held at the open of the named pipe is let go at once and finds
// it empty, so code that wrongly opens it fails its test instead of hanging.
class NotAFile {
public:
    NotAFile(const QString &kind, const QString &path);
    ~NotAFile();

    // Whether it is in place, as the test asked.
    bool placed() const { return placed_; }

private:
    bool placed_ = false;
    int socket_ = -1;
    std::jthread releaser_;
};
