#include "box_store/box.h"

#include "box_store/box_codec.h"
#include "box_store/box_format.h"
#include "box_store/box_log_reader.h"
#include "box_store/box_store_error.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

namespace {

namespace F = BoxFormat;
namespace fs = std::filesystem;

// Creates the folder and every missing one above it, each for the user alone
// (owner-only permissions where the system has them). Existing ones are left as they are.
void createPrivateFolders(const fs::path& folder, std::error_code& error)
{
    if (fs::is_directory(folder, error) || folder.empty()) {
        return;
    }
    const fs::path parent = folder.parent_path();
    if (parent != folder) {
        createPrivateFolders(parent, error);
        if (error) {
            return;
        }
    }
    if (fs::create_directory(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
}

bool fileExists(const fs::path& path)
{
    std::error_code error;
    // A missing file gives false without an error. Real failures must throw, or openLog() could
    // take an unreadable log for an absent one and create or restore a file instead.
    const bool exists = fs::exists(path, error);
    if (error) {
        throw BoxStoreError("Cannot look for " + path.string() + ": " + error.message());
    }
    return exists;
}

void removeFile(const fs::path& path)
{
    std::error_code error;
    // Deleting a file that does not exist sets no error and passes silently.
    fs::remove(path, error);
    if (error) {
        throw BoxStoreError("Cannot delete " + path.string() + ": " + error.message());
    }
}

// Copies the frames at `locations` (in file order) from `from` to the start of
// `to`, through fixed-size buffers; returns the bytes written.
std::uint64_t copyFrames(const BoxFile& from, BoxFile& to, const std::vector<BoxIndex::Location>& locations)
{
    std::vector<std::uint8_t> in(F::kCopyBufferSize);
    std::vector<std::uint8_t> out;
    out.reserve(F::kCopyBufferSize);
    std::uint64_t inStart = 0; // file offset of in[0]
    std::uint64_t inEnd = 0;   // file offset after the last byte read into `in`
    std::uint64_t written = 0;
    const auto flush = [&] {
        to.writeAt(written, out.data(), out.size());
        written += out.size();
        out.clear();
    };
    for (const BoxIndex::Location& location : locations) {
        std::uint64_t pos = location.offset;
        const std::uint64_t end = location.offset + location.length;
        while (pos < end) {
            // Refills only when the position lies outside the buffered window, so neighbouring
            // frames share a read and long dead stretches are skipped. With bytes 0 to 1000
            // buffered, a frame at 900 of length 300 yields 100 bytes, then a refill at 1000 gives
            // the other 200.
            if (pos < inStart || pos >= inEnd) {
                const std::size_t got = from.readAt(pos, in.data(), in.size());
                if (got == 0) {
                    throw BoxStoreError("Could not compact box: Unexpected EOF.");
                }
                inStart = pos;
                inEnd = pos + got;
            }
            // The smallest of what is left of the frame, of the window and of the output buffer.
            // It is at least 1, because a full output buffer is flushed at once, so the loop
            // always advances.
            const auto n = static_cast<std::size_t>(
                std::min<std::uint64_t>(std::min(end, inEnd) - pos, F::kCopyBufferSize - out.size()));
            const auto* source = in.data() + (pos - inStart);
            out.insert(out.end(), source, source + n);
            pos += n;
            if (out.size() == F::kCopyBufferSize) {
                flush();
            }
        }
    }
    if (!out.empty()) {
        flush();
    }
    return written;
}

} // namespace

Box::Box(const fs::path& folder, std::string name, BoxLogSink log)
    : _folder(folder)
    , _name(std::move(name))
    , _logPath(folder / (_name + F::kLogExtension))
    , _compactionPath(folder / (_name + F::kCompactionExtension))
    , _log(std::move(log))
{
    if (!_log) {
        _log = [](std::string_view line) {
            std::cerr << line << '\n';
        };
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(_folder, error);
    if (!error) {
        createPrivateFolders(absolute, error);
    }
    if (error) {
        throw BoxStoreError("Cannot create folder " + _folder.string() + ": " + error.message());
    }
    // The lock comes first: the files below belong to whoever holds it.
    _lock = BoxFileLock::acquire(_folder / (_name + F::kLockExtension));
    openLog();
    load();
}

Box::~Box()
{
    close();
}

// Decides which file is the log after a clean or broken shutdown. An existing log wins, since
// compaction replaces it only by the final rename; a compaction file on its own is taken over as
// the log; with neither, an empty log is created.
void Box::openLog()
{
    if (fileExists(_logPath)) {
        // A compaction died before its rename; the log is still complete.
        if (fileExists(_compactionPath)) {
            removeFile(_compactionPath);
        }
    } else if (fileExists(_compactionPath)) {
        _log("Restoring compacted file.");
        BoxFile::replace(_compactionPath, _logPath);
        BoxFile::syncDirectory(_folder);
    } else {
        BoxFile::open(_logPath, BoxFile::Mode::CreateReadWrite).close();
        // Syncing the folder makes the new directory entry itself survive a crash, not just the
        // file's contents.
        BoxFile::syncDirectory(_folder);
    }
    _file = BoxFile::open(_logPath, BoxFile::Mode::ReadWrite);
}

void Box::load()
{
    const std::uint64_t size = _file.size();
    BoxLogReader reader(_file, size);
    BoxIndex::Loader loader(size);
    BoxFrame frame;
    while (reader.next(frame)) {
        // Deletion frames count too, so a removed highest key is not handed out again while its
        // frame is in the log. The key is read here because the next step moves the frame away.
        if (frame.key.isInt()) {
            _lastAutoKey = std::max<std::int64_t>(_lastAutoKey, frame.key.intValue());
        }
        if (loader.apply(std::move(frame))) {
            ++_obsolete;
        }
    }
    _index = loader.finish();
    // Appends resume where the reader stopped. For an intact log that is the file size; if it
    // stops at 940 of 1000 bytes, the last 60 are cut off below.
    _writePos = reader.stopOffset();
    if (_writePos < size) {
        // A torn or damaged tail: the writer died mid-append, or the bytes rotted.
        // Everything from the first bad frame on goes.
        _log("Recovering corrupted box.");
        _file.truncate(_writePos);
        _file.sync();
    }
}

// Guards the changing methods only. Lookups on a closed box go to the fresh index that close()
// leaves behind.
void Box::ensureOpen() const
{
    if (!_file.isOpen()) {
        throw BoxStoreError("Box " + _name + " is closed");
    }
}

std::optional<BoxValue> Box::get(const BoxKey& key) const
{
    const BoxIndex::Entry* entry = _index.find(key);
    return entry != nullptr ? std::optional<BoxValue>(entry->value.decode()) : std::nullopt;
}

std::optional<BoxView> Box::view(const BoxKey& key) const
{
    const BoxIndex::Entry* entry = _index.find(key);
    return entry != nullptr ? std::optional<BoxView>(entry->value.view()) : std::nullopt;
}

const BoxIndex::Entry& Box::entryAt(std::size_t position) const
{
    if (position >= _index.size()) {
        throw std::out_of_range("Box position " + std::to_string(position) + " of " + std::to_string(_index.size()));
    }
    return _index.at(position);
}

const BoxKey& Box::keyAt(std::size_t position) const
{
    return entryAt(position).key;
}

BoxValue Box::valueAt(std::size_t position) const
{
    return entryAt(position).value.decode();
}

BoxView Box::viewAt(std::size_t position) const
{
    return entryAt(position).value.view();
}

std::vector<BoxKey> Box::keys() const
{
    std::vector<BoxKey> keys;
    keys.reserve(_index.size());
    for (std::size_t i = 0; i < _index.size(); ++i) {
        keys.push_back(_index.at(i).key);
    }
    return keys;
}

void Box::put(const BoxKey& key, const BoxValue& value)
{
    std::vector<Change> changes;
    changes.emplace_back(key, &value);
    write(std::move(changes));
}

void Box::putAll(const std::vector<std::pair<BoxKey, BoxValue>>& entries)
{
    std::vector<Change> changes;
    changes.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        changes.push_back({key, &value});
    }
    write(std::move(changes));
}

std::uint32_t Box::add(const BoxValue& value)
{
    ensureOpen();
    if (_lastAutoKey >= static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
        throw BoxStoreError("Box " + _name + " has no automatic key left");
    }
    const auto key = static_cast<std::uint32_t>(_lastAutoKey + 1);
    put(key, value);
    return key;
}

std::vector<std::uint32_t> Box::addAll(const std::vector<BoxValue>& values)
{
    ensureOpen();
    const auto room = static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()) - _lastAutoKey;
    if (static_cast<std::int64_t>(values.size()) > room) {
        throw BoxStoreError("Box " + _name + " has no automatic key left");
    }
    std::vector<std::uint32_t> keys;
    std::vector<Change> changes;
    keys.reserve(values.size());
    changes.reserve(values.size());
    for (const BoxValue& value : values) {
        const auto key = static_cast<std::uint32_t>(_lastAutoKey + 1 + static_cast<std::int64_t>(keys.size()));
        keys.push_back(key);
        changes.emplace_back(key, &value);
    }
    write(std::move(changes));
    return keys;
}

void Box::remove(const std::vector<BoxKey>& keys)
{
    std::vector<Change> changes;
    std::unordered_set<BoxKey, BoxKeyHash> seen;
    for (const BoxKey& key : keys) {
        if (_index.find(key) != nullptr && seen.insert(key).second) {
            changes.push_back({key, nullptr});
        }
    }
    write(std::move(changes));
}

void Box::write(std::vector<Change> changes)
{
    ensureOpen();
    if (changes.empty()) {
        return;
    }
    if (_junkAfterEnd) {
        _file.truncate(_writePos);
        _file.sync();
        _junkAfterEnd = false;
    }
    // Encoding can refuse a value; it happens before anything changes.
    // The buffer is sized once: growing it frame by frame would move it and
    // touch fresh pages over and over for a large batch.
    std::size_t total = 0;
    for (const Change& change : changes) {
        total += BoxCodec::frameSize(change.key, change.value);
    }
    std::vector<std::uint8_t> buffer;
    buffer.reserve(total);
    std::vector<std::uint32_t> lengths;
    lengths.reserve(changes.size());
    for (const Change& change : changes) {
        lengths.push_back(BoxCodec::appendFrame(buffer, change.key, change.value));
    }

    const std::uint64_t start = _writePos;
    const std::int64_t savedAutoKey = _lastAutoKey;
    const std::uint64_t savedObsolete = _obsolete;
    std::vector<Undo> undo;
    undo.reserve(changes.size());
    try {
        std::uint64_t offset = start;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            Change& change = changes[i];
            if (change.key.isInt()) {
                _lastAutoKey = std::max<std::int64_t>(_lastAutoKey, change.key.intValue());
            }
            // The index keeps the value as the frame encodes it.
            const std::uint8_t* frame = buffer.data() + (offset - start);
            const std::size_t valueAt = F::kLengthSize + BoxCodec::keySize(change.key);
            std::optional<BoxIndex::Entry> previous =
                change.value
                    ? _index.put({change.key, _index.pack(frame + valueAt, lengths[i] - valueAt - F::kChecksumSize),
                                  offset, lengths[i]})
                    : _index.erase(change.key);
            if (previous) {
                ++_obsolete;
            }
            undo.push_back({std::move(change.key), std::move(previous)});
            offset += lengths[i];
        }
        _file.writeAt(start, buffer.data(), buffer.size());
        _file.sync();
    } catch (...) {
        rollBack(undo, start);
        _lastAutoKey = savedAutoKey;
        _obsolete = savedObsolete;
        throw;
    }
    _writePos = start + buffer.size();
    compactIfNeeded();
}

void Box::rollBack(std::vector<Undo>& undo, std::uint64_t appendedFrom)
{
    // Newest first matters when a key changes twice. If 1 became 2 and then 3, the list holds 1
    // and 2; going backwards restores 2 and then 1, while going forwards would end at 2.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        if (it->previous) {
            _index.put(std::move(*it->previous));
        } else {
            _index.erase(it->key);
        }
    }
    // Cut off whatever part of the append reached the file; if that fails too,
    // the next write cuts it first.
    try {
        _file.truncate(appendedFrom);
        _file.sync();
    } catch (const BoxStoreError& error) {
        _junkAfterEnd = true;
        _log(error.what());
    }
}

void Box::compactIfNeeded()
{
    if (_obsolete <= F::kCompactMinObsolete) {
        return;
    }
    // Both limits must be exceeded: 60 dead frames against 100 live entries is a ratio of 0.6. An
    // empty index skips the division by zero, since the whole log is then dead.
    if (!_index.empty() && static_cast<double>(_obsolete) / static_cast<double>(_index.size()) <= F::kCompactMinRatio) {
        return;
    }
    try {
        // The uncompacted log is still complete, so a box error is only logged here; compact()
        // passes it on to its caller.
        compactNow();
    } catch (const BoxStoreError& error) {
        _log(error.what());
    }
}

void Box::compact()
{
    ensureOpen();
    compactNow();
}

void Box::compactNow()
{
    if (_compacting || _obsolete == 0) {
        return;
    }
    _compacting = true;
    // Clears the flag on every way out, exceptions included; otherwise later compactions would
    // return without doing anything.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_compacting};

    // File order keeps the reads moving forward and fixes the order from which the new offsets are
    // worked out below.
    const std::vector<BoxIndex::Location> locations = _index.locationsByOffset();
    std::uint64_t newSize = 0;
    try {
        BoxFile out = BoxFile::open(_compactionPath, BoxFile::Mode::CreateReadWrite);
        newSize = copyFrames(_file, out, locations);
        // The copy must be on disk before the rename, or a crash could leave the log's name on
        // incomplete data.
        out.sync();
    } catch (...) {
        std::error_code ignored;
        fs::remove(_compactionPath, ignored);
        throw;
    }
    // Closed before the rename because some platforms refuse to replace an open file, and the old
    // handle would not follow the name to the new one.
    _file.close();
    try {
        BoxFile::replace(_compactionPath, _logPath);
    } catch (...) {
        std::error_code ignored;
        fs::remove(_compactionPath, ignored);
        // The old log is still meant to be in place and the index offsets still describe it, so
        // reopening it lets the box carry on.
        _file = BoxFile::open(_logPath, BoxFile::Mode::ReadWrite);
        throw;
    }
    _file = BoxFile::open(_logPath, BoxFile::Mode::ReadWrite);
    std::uint64_t offset = 0;
    for (const BoxIndex::Location& location : locations) {
        // The frames were copied back to back, so a running sum gives their new places: lengths
        // 40, 25 and 30 start at 0, 40 and 65.
        _index.setOffset(location.slot, offset);
        offset += location.length;
    }
    _obsolete = 0;
    _writePos = newSize;
    // Leftover bytes stayed in the old file; only indexed frames were copied.
    _junkAfterEnd = false;
    // Comes last so that, if it throws, the fields in memory already match the new file.
    BoxFile::syncDirectory(_folder);
}

void Box::close()
{
    // The file is closed before the lock is released, so the next holder does not meet a handle
    // still open here.
    _file.close();
    _lock.release();
    _index = BoxIndex();
}
