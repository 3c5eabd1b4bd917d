#pragma once

#include "box_store/box_file.h"
#include "box_store/box_file_lock.h"
#include "box_store/box_index.h"
#include "box_store/box_key.h"
#include "box_store/box_value.h"
#include "box_store/box_view.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Receives the store's messages ("Recovering corrupted box." and the like), one line each.
using BoxLogSink = std::function<void(std::string_view)>;

// An open box: a map from keys to values kept in memory, backed by an
// append-only log of frames (FORMAT.md). A box is used from one thread.
//
// Write contract: every write call (put, putAll, add, remove) appends all its
// frames in one write and returns only once they are on the disk. When it
// throws, the file is as it was before the call (anything partly appended is
// cut off again) and so is the box in memory: no acknowledged record can be
// lost by a failed write, nor a failed one resurface at the next open.
// Compaction writes a new log, syncs it, renames it over the old one and syncs
// the folder, so a crash at any point leaves one complete log. A compaction
// that a write triggers and that fails is reported to the log sink, not to the
// writer: the write itself has succeeded.
class Box {
public:
    // Opens the box `name` (used as given) in `folder`: takes the lock, settles
    // a leftover compaction file, reads the log and cuts off a damaged tail.
    // Throws BoxStoreError when the box is locked or cannot be read.
    // An empty `log` prints to stderr.
    Box(const std::filesystem::path& folder, std::string name, BoxLogSink log = {});
    ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    const std::string& name() const { return _name; }
    bool isOpen() const { return _file.isOpen(); }

    // Values are held in their encoded form (BoxPacked). get() and valueAt()
    // decode a copy; view() and viewAt() read the stored bytes in place and are
    // valid until the next write or close.
    std::optional<BoxValue> get(const BoxKey& key) const;
    std::optional<BoxView> view(const BoxKey& key) const;
    bool contains(const BoxKey& key) const { return _index.find(key) != nullptr; }
    std::size_t size() const { return _index.size(); }
    // The entry at `position` in key order; throws std::out_of_range past size().
    const BoxKey& keyAt(std::size_t position) const;
    BoxValue valueAt(std::size_t position) const;
    BoxView viewAt(std::size_t position) const;
    std::vector<BoxKey> keys() const;

    // Writes keep what they write in its encoded form: the values given are
    // only read.
    void put(const BoxKey& key, const BoxValue& value);
    // All entries in one append, in the given order (a later duplicate key wins).
    void putAll(const std::vector<std::pair<BoxKey, BoxValue>>& entries);
    // Puts `value` under the next automatic key (one above the greatest integer
    // key ever read or written, 0 in a new box) and returns that key.
    std::uint32_t add(const BoxValue& value);
    // Adds every value under consecutive automatic keys in one append; returns the keys.
    std::vector<std::uint32_t> addAll(const std::vector<BoxValue>& values);
    // Deletes the keys that are present; writes nothing if none is.
    void remove(const std::vector<BoxKey>& keys);

    // Rewrites the log without obsolete frames (nothing to do without any).
    // Throws BoxStoreError on failure; the old log then stays in use.
    void compact();
    // Releases the files and deletes the lock file; the box is empty afterwards.
    void close();

    // Frames in the log that a later frame replaced or deleted.
    std::uint64_t obsoleteFrames() const { return _obsolete; }
    // Bytes of the log that hold frames (the append position).
    std::uint64_t logSize() const { return _writePos; }
    const std::filesystem::path& logPath() const { return _logPath; }

private:
    struct Change {
        BoxKey key;
        const BoxValue* value; // null for a deletion
    };
    struct Undo {
        BoxKey key;
        std::optional<BoxIndex::Entry> previous;
    };

    const BoxIndex::Entry& entryAt(std::size_t position) const;
    void openLog();
    void load();
    void ensureOpen() const;
    void write(std::vector<Change> changes);
    void rollBack(std::vector<Undo>& undo, std::uint64_t appendedFrom);
    void compactIfNeeded();
    void compactNow();

    std::filesystem::path _folder;
    std::string _name;
    std::filesystem::path _logPath;
    std::filesystem::path _compactionPath;
    BoxLogSink _log;
    BoxFileLock _lock;
    BoxFile _file;
    BoxIndex _index;
    std::int64_t _lastAutoKey = -1;
    std::uint64_t _obsolete = 0;
    std::uint64_t _writePos = 0;
    // A failed write could not be cut off: the bytes after _writePos are junk
    // to remove before the next append.
    bool _junkAfterEnd = false;
    bool _compacting = false;
};

// get() answers a value, no longer a pointer: a comparison of its answer with
// nullptr would compare the value with null. Test it for having a value instead.
bool operator==(const std::optional<BoxValue>&, std::nullptr_t) = delete;
bool operator!=(const std::optional<BoxValue>&, std::nullptr_t) = delete;
