#include "accounts/password_hasher.h"

#include "http/admission.h"
#include "http/api_error.h"
#include "http/router.h"
#include "http/worker_pool.h"

#include <QByteArray>

#include <sodium.h>

#include <algorithm>
#include <argon2.h>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/mman.h>

namespace server {

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// A stored hash asking for more memory than this is not taken for one of ours.
constexpr std::uint32_t kMaxMemoryKiB = 1U << 20;
constexpr std::uint32_t kMaxPasses = 64;
constexpr std::uint32_t kMaxLanes = 16;
// From this much memory on, a hash takes milliseconds: worth its own processor.
constexpr std::uint32_t kPinFromKiB = 1024;

// The memory block of the slot the current thread hashes in; the Argon2
// library asks for its memory through these callbacks, which take no context.
thread_local PasswordHasher::Block* slotMemory = nullptr;

int allocateFromSlot(std::uint8_t** memory, std::size_t bytes)
{
    std::uint8_t* block = slotMemory != nullptr ? slotMemory->reserve(bytes) : nullptr;
    if (block == nullptr) {
        return ARGON2_MEMORY_ALLOCATION_ERROR;
    }
    *memory = block;
    return ARGON2_OK;
}

void keepInSlot(std::uint8_t*, std::size_t)
{
    // The block stays with its slot for the next hash (the library has wiped it).
}

std::string base64(const std::uint8_t* bytes, std::size_t size)
{
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

std::optional<std::vector<std::uint8_t>> unbase64(std::string_view text, std::size_t maxBytes)
{
    std::vector<std::uint8_t> bytes(maxBytes);
    std::size_t size = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, &end,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

// The parts of an encoded hash, $argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>.
struct Encoded {
    argon2_type type = Argon2_id;
    std::uint32_t version = ARGON2_VERSION_13;
    std::uint32_t memoryKiB = 0;
    std::uint32_t passes = 0;
    std::uint32_t lanes = 0;
    std::vector<std::uint8_t> salt;
    std::vector<std::uint8_t> hash;
};

bool take(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool takeNumber(std::string_view& text, std::string_view prefix, std::uint32_t& value)
{
    if (!take(text, prefix)) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

std::optional<Encoded> decode(std::string_view text)
{
    Encoded e;
    if (take(text, "$argon2id$")) {
        e.type = Argon2_id;
    } else if (take(text, "$argon2i$")) {
        e.type = Argon2_i;
    } else {
        return std::nullopt;
    }
    if (text.substr(0, 2) == "v=") {
        if (!takeNumber(text, "v=", e.version) || !take(text, "$") ||
            (e.version != ARGON2_VERSION_13 && e.version != ARGON2_VERSION_10)) {
            return std::nullopt;
        }
    } else {
        e.version = ARGON2_VERSION_10;
    }
    if (!takeNumber(text, "m=", e.memoryKiB) || !takeNumber(text, ",t=", e.passes) ||
        !takeNumber(text, ",p=", e.lanes) || !take(text, "$")) {
        return std::nullopt;
    }
    if (e.lanes < 1 || e.lanes > kMaxLanes || e.passes < 1 || e.passes > kMaxPasses || e.memoryKiB < 8 * e.lanes ||
        e.memoryKiB > kMaxMemoryKiB) {
        return std::nullopt;
    }
    const std::size_t split = text.find('$');
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    auto salt = unbase64(text.substr(0, split), 64);
    auto hash = unbase64(text.substr(split + 1), 64);
    if (!salt || !hash || salt->size() < ARGON2_MIN_SALT_LENGTH || hash->size() < ARGON2_MIN_OUTLEN) {
        return std::nullopt;
    }
    e.salt = std::move(*salt);
    e.hash = std::move(*hash);
    return e;
}

std::string encode(std::uint32_t memoryKiB, std::uint32_t passes, const std::uint8_t* salt, const std::uint8_t* hash)
{
    return "$argon2id$v=19$m=" + std::to_string(memoryKiB) + ",t=" + std::to_string(passes) + ",p=1$" +
           base64(salt, kSaltBytes) + "$" + base64(hash, kHashBytes);
}

// One Argon2 run in the given memory block; false when the library refuses.
bool run(PasswordHasher::Block& memory, argon2_type type, std::uint32_t version, std::uint32_t memoryKiB,
         std::uint32_t passes, std::uint32_t lanes, QByteArray password, std::vector<std::uint8_t> salt,
         std::uint8_t* out, std::size_t outSize)
{
    argon2_context context{};
    context.out = out;
    context.outlen = static_cast<std::uint32_t>(outSize);
    context.pwd = reinterpret_cast<std::uint8_t*>(password.data());
    context.pwdlen = static_cast<std::uint32_t>(password.size());
    context.salt = salt.data();
    context.saltlen = static_cast<std::uint32_t>(salt.size());
    context.t_cost = passes;
    context.m_cost = memoryKiB;
    context.lanes = lanes;
    context.threads = 1;
    context.version = version;
    context.allocate_cbk = allocateFromSlot;
    context.free_cbk = keepInSlot;
    context.flags = ARGON2_FLAG_CLEAR_PASSWORD;
    slotMemory = &memory;
    const int result = argon2_ctx(&context, type);
    slotMemory = nullptr;
    sodium_memzero(password.data(), static_cast<std::size_t>(password.size()));
    return result == ARGON2_OK;
}

[[noreturn]] void refuseBusy()
{
    throw ApiError(503, defaultDetail(503), 1);
}

bool clientGone(const Admission* admission)
{
    return admission != nullptr && admission->clientGone && admission->clientGone();
}

} // namespace

// A slot held for the length of one hash of `memoryKiB`. A hash that long
// runs on its slot's processor; a cheaper one is over before moving there
// would pay off.
class PasswordHasher::Taken {
public:
    Taken(PasswordHasher& hasher, std::uint32_t memoryKiB)
        : _hasher(hasher)
        , _slot(hasher.acquire())
        , _start(std::chrono::steady_clock::now())
    {
        if (_slot.processor >= 0 && memoryKiB >= kPinFromKiB &&
            pthread_getaffinity_np(pthread_self(), sizeof _before, &_before) == 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(_slot.processor, &one);
            _pinned = pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
        }
    }
    ~Taken()
    {
        if (_pinned)
            pthread_setaffinity_np(pthread_self(), sizeof _before, &_before);
        _hasher.release(_slot, std::chrono::steady_clock::now() - _start);
    }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;
    Block& memory() { return _slot.memory; }

private:
    PasswordHasher& _hasher;
    Slot& _slot;
    std::chrono::steady_clock::time_point _start;
    cpu_set_t _before;
    bool _pinned = false;
};

PasswordHasher::PasswordHasher(Cost cost)
    : PasswordHasher(Options{cost})
{
}

PasswordHasher::PasswordHasher(const Options& options)
    : _passes(static_cast<std::uint32_t>(options.cost == Cost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE
                                                                           : crypto_pwhash_OPSLIMIT_MIN))
    , _memoryKiB(static_cast<std::uint32_t>(
          (options.cost == Cost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) / 1024))
    , _admissionDeadline(options.admissionDeadline)
    , _minDeadline(options.cost == Cost::Minimal ? kMinDeadlineCheap : kMinDeadline)
    , _slots(static_cast<std::size_t>(options.slotCount > 0 ? options.slotCount : usableProcessors()))
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    _maxWaiting = options.maxWaiting > 0 ? options.maxWaiting : 4 * slotCount();
    // One slot per processor: each hashes on its own, so that two hashes never
    // share a processor while another has none.
    cpu_set_t usable;
    CPU_ZERO(&usable);
    if (sched_getaffinity(0, sizeof usable, &usable) == 0 && CPU_COUNT(&usable) == slotCount()) {
        std::size_t next = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && next < _slots.size(); ++cpu)
            if (CPU_ISSET(cpu, &usable))
                _slots[next++].processor = cpu;
    }
}

PasswordHasher::~PasswordHasher() = default;

PasswordHasher::Block::~Block()
{
    std::free(_data);
}

std::uint8_t* PasswordHasher::Block::reserve(std::size_t bytes)
{
    if (bytes <= _size)
        return _data;
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* data = std::aligned_alloc(kHugePage, size);
    if (data == nullptr)
        return nullptr;
    // Only a hint: without transparent huge pages it is plain memory.
    madvise(data, size, MADV_HUGEPAGE);
    std::free(_data);
    _data = static_cast<std::uint8_t*>(data);
    _size = size;
    return _data;
}

PasswordHasher::Slot& PasswordHasher::acquire()
{
    const Admission* admission = Admission::current();
    // The time a request may spend queued, for a worker and then for a slot
    // (its own work before the hash does not count).
    const auto window = admissionWindow();
    const auto queued = admission ? admission->queued : std::chrono::steady_clock::duration{0};
    if (queued >= window || clientGone(admission))
        refuseBusy();
    const auto deadline = std::chrono::steady_clock::now() + (window - queued);
    std::unique_lock lock(_mutex);
    const auto freeSlot = [this]() -> Slot* {
        for (Slot& slot : _slots)
            if (!slot.busy)
                return &slot;
        return nullptr;
    };
    Slot* slot = freeSlot();
    if (slot == nullptr) {
        if (_waiting >= _maxWaiting)
            refuseBusy();
        ++_waiting;
        const bool got = _freed.wait_until(lock, deadline, [&] { return (slot = freeSlot()) != nullptr; });
        --_waiting;
        if (!got)
            refuseBusy();
    }
    slot->busy = true;
    lock.unlock();
    // A client that left while this waited is not worth a hash.
    if (clientGone(admission)) {
        release(*slot);
        refuseBusy();
    }
    return *slot;
}

std::chrono::steady_clock::duration PasswordHasher::admissionWindow()
{
    std::lock_guard guard(_mutex);
    return admissionWindow(_recentHash, _maxWaiting, slotCount(), _minDeadline, _admissionDeadline);
}

std::chrono::steady_clock::duration PasswordHasher::admissionWindow(std::chrono::nanoseconds recentHash, int maxWaiting,
                                                                    int slotTotal, std::chrono::milliseconds floor,
                                                                    std::chrono::milliseconds deadline)
{
    if (recentHash.count() == 0)
        return deadline;
    // The last in a full line starts after maxWaiting / slotTotal rounds of hashes;
    // one round more is the slack for a hash slower than the recent ones.
    const auto lineClears = recentHash * (maxWaiting / std::max(1, slotTotal) + 1);
    return std::clamp<std::chrono::steady_clock::duration>(
        lineClears, std::min<std::chrono::nanoseconds>(floor, deadline), deadline);
}

int PasswordHasher::waiting()
{
    std::lock_guard guard(_mutex);
    return _waiting;
}

void PasswordHasher::release(Slot& slot, std::chrono::nanoseconds took)
{
    {
        std::lock_guard guard(_mutex);
        slot.busy = false;
        if (took.count() > 0)
            _recentHash = _recentHash.count() == 0 ? took : (_recentHash * 7 + took) / 8;
    }
    _freed.notify_one();
}

QString PasswordHasher::hash(const QString& password)
{
    std::vector<std::uint8_t> salt(kSaltBytes);
    randombytes_buf(salt.data(), salt.size());
    std::uint8_t out[kHashBytes];
    {
        Taken slot(*this, _memoryKiB);
        if (!run(slot.memory(), Argon2_id, ARGON2_VERSION_13, _memoryKiB, _passes, 1, password.toUtf8(), salt, out,
                 sizeof out))
            throw std::runtime_error("out of memory while hashing a password");
    }
    const std::string encoded = encode(_memoryKiB, _passes, salt.data(), out);
    sodium_memzero(out, sizeof out);
    return QString::fromLatin1(encoded.data(), static_cast<qsizetype>(encoded.size()));
}

bool PasswordHasher::verify(const QString& storedHash, const QString& password)
{
    const QByteArray stored = storedHash.toLatin1();
    const std::optional<Encoded> e =
        decode(std::string_view(stored.constData(), static_cast<std::size_t>(stored.size())));
    if (!e)
        return false;
    std::vector<std::uint8_t> out(e->hash.size());
    {
        Taken slot(*this, e->memoryKiB);
        if (!run(slot.memory(), e->type, e->version, e->memoryKiB, e->passes, e->lanes, password.toUtf8(), e->salt,
                 out.data(), out.size()))
            return false;
    }
    const bool same = sodium_memcmp(out.data(), e->hash.data(), out.size()) == 0;
    sodium_memzero(out.data(), out.size());
    return same;
}

QString PasswordHasher::decoy()
{
    // A hash of nothing anybody knows, of the same cost as ours, made without
    // hashing: verifying against it costs one hash and never succeeds.
    std::call_once(_decoyMade, [this] {
        std::uint8_t salt[kSaltBytes];
        std::uint8_t digest[kHashBytes];
        randombytes_buf(salt, sizeof salt);
        randombytes_buf(digest, sizeof digest);
        _decoy = QString::fromStdString(encode(_memoryKiB, _passes, salt, digest));
    });
    return _decoy;
}

void PasswordHasher::verifyNothing(const QString& password)
{
    verify(decoy(), password);
}

PasswordHasher::Lease::Lease(PasswordHasher& hasher)
    : _hasher(hasher)
    , _slot(hasher.acquire())
{
}

PasswordHasher::Lease::~Lease()
{
    _hasher.release(_slot);
}

std::unique_ptr<PasswordHasher::Lease> PasswordHasher::occupyForTests()
{
    return std::make_unique<Lease>(*this);
}

} // namespace server
