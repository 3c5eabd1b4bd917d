#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace server {

// Argon2id password hashes in the standard encoded form
// ($argon2id$v=19$m=...,t=...,p=...$salt$hash): the stored text carries its own
// salt and cost, so hashes of different costs, and those made by libsodium's
// crypto_pwhash_str, verify alike.
//
// Hashing is memory-hard on purpose. It runs in slots, one per processor the
// process may run on; each slot keeps its own memory block from one hash to
// the next, so that hashes on several threads do not queue on mapping and
// unmapping the process's memory, and (with one slot per processor) hashes on
// a processor of its own, so that two hashes never share one while another
// stands idle. A request that finds every slot taken waits
// for one, but only so many wait: past `maxWaiting`, past its admission
// deadline, or when its client has gone, it is refused with 503 instead of
// hashed for nobody. The deadline bounds the time a request spends queued (for
// a worker, then for a slot): the time the whole waiting line takes to clear
// at the recent pace of hashing, at least kMinDeadline and at most
// `admissionDeadline`, so that a burst leaves no long tail of late answers:
// none waits much longer than the full line would take, and an answer takes
// at most that and one hash.
class PasswordHasher {
public:
    enum class Cost { Interactive, Minimal };

    struct Options {
        Cost cost = Cost::Interactive;
        int slotCount = 0;  // 0: the processors this process may run on
        int maxWaiting = 0; // 0: four per slot
        std::chrono::milliseconds admissionDeadline{2'000};
    };
    // Small against a hash of the interactive cost, so that a few milliseconds
    // behind other work refuse nobody.
    static constexpr std::chrono::milliseconds kMinDeadline{100};
    // The floor at the minimal cost, whose hash takes microseconds: its line
    // clears at once, so any wait under load would look late against it.
    static constexpr std::chrono::milliseconds kMinDeadlineCheap{1'000};

    // The admission window for a line of `maxWaiting` behind `slotTotal` slots
    // when one hash recently took `recentHash` (0: none yet, the whole
    // `deadline`), at least `floor`.
    static std::chrono::steady_clock::duration admissionWindow(std::chrono::nanoseconds recentHash, int maxWaiting,
                                                               int slotTotal, std::chrono::milliseconds floor,
                                                               std::chrono::milliseconds deadline);

    explicit PasswordHasher(Cost cost);
    explicit PasswordHasher(const Options& options);
    ~PasswordHasher();
    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    QString hash(const QString& password);
    // False for a wrong password and for a stored text that is not an Argon2 hash.
    bool verify(const QString& storedHash, const QString& password);
    // Spends the time of one verification; used when there is no account, so
    // that the answer's timing does not tell whether the e-mail is registered.
    void verifyNothing(const QString& password);

    int slotCount() const { return static_cast<int>(_slots.size()); }
    int maxWaiting() const { return _maxWaiting; }
    // Requests waiting for a slot now.
    int waiting();

    // Keeps one slot taken while it lives (tests of a full hasher).
    class Lease;
    std::unique_ptr<Lease> occupyForTests();

private:
public:
    // A slot's memory, kept from one hash to the next. It lies in huge pages
    // where the system grants them: a hash reads blocks all over it, and with
    // small pages nearly each of those reads misses the address cache.
    class Block {
    public:
        Block() = default;
        ~Block();
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        // At least `bytes` of it; nullptr when the memory cannot be had.
        std::uint8_t* reserve(std::size_t bytes);

    private:
        std::uint8_t* _data = nullptr;
        std::size_t _size = 0;
    };

private:
    struct Slot {
        Block memory;
        bool busy = false;
        int processor = -1; // the one it hashes on; -1: wherever the thread runs
    };
    class Taken;

    Slot& acquire();
    void release(Slot& slot, std::chrono::nanoseconds took = {});
    std::chrono::steady_clock::duration admissionWindow();
    QString decoy();

    std::uint32_t _passes;
    std::uint32_t _memoryKiB;
    int _maxWaiting;
    std::chrono::milliseconds _admissionDeadline;
    std::chrono::milliseconds _minDeadline;

    std::mutex _mutex;
    std::condition_variable _freed;
    std::vector<Slot> _slots;
    int _waiting = 0;
    // The recent time of one hash, smoothed; 0 until the first.
    std::chrono::nanoseconds _recentHash{0};

    std::once_flag _decoyMade;
    QString _decoy;
};

class PasswordHasher::Lease {
public:
    explicit Lease(PasswordHasher& hasher);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

private:
    PasswordHasher& _hasher;
    Slot& _slot;
};

} // namespace server
