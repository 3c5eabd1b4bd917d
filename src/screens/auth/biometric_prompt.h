#pragma once

#include <QString>

#include <QCoroTask>

class QWidget;

// Offers biometric sign-in right after a password sign-in or a registration.
// Shows nothing when the machine cannot verify the user or the feature is on
// already. Yields true only when the user accepted and the system then
// verified them, so that the e-mail and token are kept for the next time.
// The dialog belongs to `page`; if the page goes away the answer is no.
QCoro::Task<bool> showBiometricSetupPrompt(QWidget* page, QString email, QString token);
