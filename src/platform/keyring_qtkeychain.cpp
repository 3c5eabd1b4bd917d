#include "platform/keyring_qtkeychain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <functional>

namespace {

// Starts the job and waits for its end; false when it did not end in time.
// The job deletes itself whenever it ends, even after the wait is over.
bool runAndWait(QKeychain::Job* job, int timeoutMs, const std::function<void(QKeychain::Job*)>& onFinished)
{
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        onFinished(done);
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return finished;
}

} // namespace

QtKeychainKeyring::QtKeychainKeyring(QString service, QString key, int timeoutMs)
    : _service(std::move(service))
    , _key(std::move(key))
    , _timeoutMs(timeoutMs)
{
}

SodiumDataProtection::Keyring::Lookup QtKeychainKeyring::read(QByteArray& key)
{
    if (!QCoreApplication::instance()) {
        return Lookup::NoAnswer;
    }
    auto* job = new QKeychain::ReadPasswordJob(_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(_key);
    Lookup lookup = Lookup::NoAnswer;
    runAndWait(job, _timeoutMs, [&](QKeychain::Job* done) {
        if (done->error() == QKeychain::NoError) {
            key = static_cast<QKeychain::ReadPasswordJob*>(done)->binaryData();
            lookup = Lookup::Found;
        } else if (done->error() == QKeychain::EntryNotFound) {
            lookup = Lookup::NotFound;
        }
    });
    return lookup;
}

bool QtKeychainKeyring::write(const QByteArray& key)
{
    if (!QCoreApplication::instance()) {
        return false;
    }
    auto* job = new QKeychain::WritePasswordJob(_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(_key);
    job->setBinaryData(key);
    bool stored = false;
    runAndWait(job, _timeoutMs, [&](QKeychain::Job* done) { stored = done->error() == QKeychain::NoError; });
    return stored;
}
