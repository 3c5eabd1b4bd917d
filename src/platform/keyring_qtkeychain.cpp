#include "platform/keyring_qtkeychain.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// The outcome of one keyring request, filled in on the keyring thread.
struct QtKeychainKeyring::Answer {
    explicit Answer(int timeoutMs)
        : deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
    {
    }
    ~Answer() { std::fill(data.begin(), data.end(), '\0'); }

    void finish(QKeychain::Error result, const QByteArray& bytes)
    {
        {
            const std::lock_guard lock(mutex);
            error = result;
            data = bytes;
            finished = true;
        }
        done.notify_all();
    }
    // False when the keyring has not answered by the deadline.
    bool wait()
    {
        std::unique_lock lock(mutex);
        return done.wait_until(lock, deadline, [this] { return finished; });
    }

    const std::chrono::steady_clock::time_point deadline;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

namespace {

// One thread for every keyring request of the process (QtKeychain queues its
// jobs through one object, which must stay on a running thread). It stops when
// the application object goes.
class KeyringThread {
public:
    // Null without an application object.
    static KeyringThread* get()
    {
        if (!QCoreApplication::instance()) {
            return nullptr;
        }
        if (!running) {
            running = new KeyringThread;
            qAddPostRoutine(&KeyringThread::stop);
        }
        return running;
    }

    // Runs `work` on the keyring thread.
    void post(std::function<void()> work)
    {
        QMetaObject::invokeMethod(_context, std::move(work), Qt::QueuedConnection);
    }

private:
    KeyringThread()
        : _context(new QObject)
    {
        _thread.setObjectName(QStringLiteral("keyring"));
        _context->moveToThread(&_thread);
        _thread.start();
    }

    ~KeyringThread() { delete _context; }

    static void stop()
    {
        KeyringThread* thread = running;
        running = nullptr;
        thread->_thread.quit();
        // A keyring that never answers keeps its thread busy: leave it to the end of the process.
        if (thread->_thread.wait(QDeadlineTimer(500))) {
            delete thread;
        }
    }

    static inline KeyringThread* running = nullptr;
    QThread _thread;
    QObject* _context;
};

} // namespace

QtKeychainKeyring::QtKeychainKeyring(QString service, QString key, int timeoutMs)
    : _service(std::move(service))
    , _key(std::move(key))
    , _timeoutMs(timeoutMs)
    , _read(startRead())
{
}

QtKeychainKeyring::~QtKeychainKeyring() = default;

std::shared_ptr<QtKeychainKeyring::Answer> QtKeychainKeyring::startRead()
{
    KeyringThread* thread = KeyringThread::get();
    if (!thread) {
        return nullptr;
    }
    auto answer = std::make_shared<Answer>(_timeoutMs);
    thread->post([answer, service = _service, key = _key] {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [answer](QKeychain::Job* done) {
            answer->finish(done->error(), static_cast<QKeychain::ReadPasswordJob*>(done)->binaryData());
        });
        job->start();
    });
    return answer;
}

SodiumDataProtection::Keyring::Lookup QtKeychainKeyring::read(QByteArray& key)
{
    if (!_read) {
        _read = startRead();
    }
    if (!_read || !_read->wait()) {
        return Lookup::NoAnswer;
    }
    switch (_read->error) {
    case QKeychain::NoError:
        key = _read->data;
        return Lookup::Found;
    case QKeychain::EntryNotFound:
        return Lookup::NotFound;
    default:
        return Lookup::NoAnswer;
    }
}

bool QtKeychainKeyring::write(const QByteArray& key)
{
    KeyringThread* thread = KeyringThread::get();
    if (!thread) {
        return false;
    }
    auto answer = std::make_shared<Answer>(_timeoutMs);
    thread->post([answer, service = _service, name = _key, key] {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(name);
        job->setBinaryData(key);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [answer](QKeychain::Job* done) { answer->finish(done->error(), {}); });
        job->start();
    });
    if (!answer->wait() || answer->error != QKeychain::NoError) {
        return false;
    }
    // Later reads see the key now kept.
    auto stored = std::make_shared<Answer>(0);
    stored->finish(QKeychain::NoError, key);
    _read = stored;
    return true;
}
