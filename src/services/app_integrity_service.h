#pragma once

#include <QCoroTask>

// The start-up integrity step: it reports what can be known about the
// installed program (its location and fingerprint) and never stops the start.
// The installed program's authenticity itself rests on the platform's code
// signing (Windows) or package manager.
class AppIntegrityService {
public:
    static AppIntegrityService& instance();

    QCoro::Task<> verifyAppIntegrity();
};
