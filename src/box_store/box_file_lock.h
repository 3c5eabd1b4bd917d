#pragma once

#include <filesystem>

// An exclusive operating-system lock on a lock file, held by this object:
// flock() on POSIX (so it also excludes a second holder in the same process),
// LockFileEx on Windows. The lock ends with the process at the latest.
class BoxFileLock {
public:
    BoxFileLock() = default;
    // Creates the file if needed and locks it. Throws BoxStoreError when another
    // holder has it (without waiting) or the file cannot be opened.
    static BoxFileLock acquire(const std::filesystem::path& path);
    BoxFileLock(BoxFileLock&& other) noexcept;
    BoxFileLock& operator=(BoxFileLock&& other) noexcept;
    BoxFileLock(const BoxFileLock&) = delete;
    BoxFileLock& operator=(const BoxFileLock&) = delete;
    ~BoxFileLock();

    bool isHeld() const;
    // Deletes the lock file and releases the lock.
    void release();

private:
    void swap(BoxFileLock& other) noexcept;

    std::filesystem::path _path;
#ifdef _WIN32
    void* _handle = nullptr;
#else
    int _fd = -1;
#endif
};
