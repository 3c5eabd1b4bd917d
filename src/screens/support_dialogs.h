#pragma once

#include <QWidget>

#include <QCoroTask>

// The support dialogs of the settings page: questions and answers, a contact
// form and a bug report that reach the support team through the service, the
// changes by version, and the product's web site. Each opens over the page
// and returns at once.
namespace SupportDialogs {

void showFAQDialog(QWidget* page);
void showContactDialog(QWidget* page);
void showBugReportDialog(QWidget* page);
void showChangelogDialog(QWidget* page);
// Opens AppConfig's web site in the browser when the system can; false otherwise.
QCoro::Task<bool> openWebsite();

} // namespace SupportDialogs
