#pragma once

#include <stdexcept>
#include <string>

// Every failure the box store reports to its callers: an open that cannot
// proceed (lock held, unreadable frame, file error), a write that did not reach
// the disk, a failed compaction, a key or value the format cannot hold.
class BoxStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
