/*
 * Takes and gives up the lock through one Windows handle. acquire() opens the file, locks its byte
 * range without waiting and stores the handle in a BoxFileLock. Moves pass the handle on by
 * swapping, so one object owns it at a time, and a null _handle means nothing is held. The
 * destructor calls release(), which does nothing for an object that holds no lock.
 */
#include "box_store/box_file_lock.h"
#include "box_store/box_store_error.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <utility>

namespace {

std::string displayPath(const std::filesystem::path& path)
{
    // The UTF-8 bytes are copied as they are, because path.string() converts to the code page and
    // can throw for names it cannot represent.
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace

BoxFileLock BoxFileLock::acquire(const std::filesystem::path& path)
{
    // Deleted when its last handle closes; a file pending deletion cannot be
    // opened again, which only happens while a holder is letting go.
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) {
            throw BoxStoreError("Box is locked by another holder: " + displayPath(path));
        }
        throw BoxStoreError("Cannot open lock file " + displayPath(path) + ": error " + std::to_string(error));
    }
    // Offset 0 with the greatest length covers the file from its first byte. Windows allows
    // locking past the end, so an empty file works too. release() must pass the same range.
    OVERLAPPED overlapped{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &overlapped)) {
        // Read before CloseHandle(), which may change the last error.
        const DWORD error = GetLastError();
        CloseHandle(handle);
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            throw BoxStoreError("Box is locked by another holder: " + displayPath(path));
        }
        throw BoxStoreError("Cannot lock " + displayPath(path) + ": error " + std::to_string(error));
    }
    BoxFileLock lock;
    lock._path = path;
    lock._handle = handle;
    return lock;
}

BoxFileLock::BoxFileLock(BoxFileLock&& other) noexcept
{
    swap(other);
}

BoxFileLock& BoxFileLock::operator=(BoxFileLock&& other) noexcept
{
    // The lock held before ends up in `moved` and is released on return.
    BoxFileLock moved(std::move(other));
    swap(moved);
    return *this;
}

BoxFileLock::~BoxFileLock()
{
    release();
}

void BoxFileLock::swap(BoxFileLock& other) noexcept
{
    std::swap(_path, other._path);
    std::swap(_handle, other._handle);
}

bool BoxFileLock::isHeld() const
{
    return _handle != nullptr;
}

void BoxFileLock::release()
{
    if (_handle == nullptr) {
        return;
    }
    const auto handle = static_cast<HANDLE>(std::exchange(_handle, nullptr));
    OVERLAPPED overlapped{};
    // Closing would drop the lock too, but at a time the system chooses, so it is unlocked first.
    UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &overlapped);
    CloseHandle(handle); // FILE_FLAG_DELETE_ON_CLOSE removes the file
}
