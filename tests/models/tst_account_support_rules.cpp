// The rules behind the account page and the support dialogs: personal data and
// form limits checked before anything is sent, the draw-day block told in the
// user's local time, a bug report that never carries a secret, and when an
// update may wait.

#include "i18n/translations.h"
#include "models/date_time.h"
#include "models/profile_rules.h"
#include "models/support_rules.h"
#include "services/diagnostics_report.h"
#include "services/version_service.h"
#include "support/test_environment.h"

#include <QTest>

#include <ctime>

// Each _data slot fills a table and QtTest runs the slot of the same name once per row;
// bugReportCarriesNoSecret() has no table and runs once. Rules that return an optional report a
// problem by holding a value, so accepted input means an empty optional.
class TestAccountSupportRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTranslations::setLanguage(QStringLiteral("en")); }

    void profileProblems_data();
    void profileProblems();
    void emailAddresses_data();
    void emailAddresses();
    void supportFormLimits_data();
    void supportFormLimits();
    void blockWindowInLocalTime_data();
    void blockWindowInLocalTime();
    void bugReportCarriesNoSecret();
    void updateMayWaitUnlessRequired_data();
    void updateMayWaitUnlessRequired();
    void downloadAddresses_data();
    void downloadAddresses();
};

// The phone is optional and may hold spaces: 912 345 678 passes. Five digits are too few, sixteen
// are too many, and letters are refused. The last name is the same accepted one in each row, so it
// cannot cause a rejection.
void TestAccountSupportRules::profileProblems_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("complete") << QStringLiteral("Ana") << QStringLiteral("912 345 678") << QStringLiteral("+351")
                              << true;
    QTest::newRow("no phone") << QStringLiteral("Ana") << QString() << QStringLiteral("+351") << true;
    QTest::newRow("name too long") << QString(101, u'a') << QString() << QStringLiteral("+351") << false;
    QTest::newRow("letters in the phone")
        << QStringLiteral("Ana") << QStringLiteral("91234abc") << QStringLiteral("+351") << false;
    QTest::newRow("phone too short") << QStringLiteral("Ana") << QStringLiteral("12345") << QStringLiteral("+351")
                                     << false;
    QTest::newRow("phone too long") << QStringLiteral("Ana") << QStringLiteral("1234567890123456")
                                    << QStringLiteral("+351") << false;
}

void TestAccountSupportRules::profileProblems()
{
    QFETCH(QString, first);
    QFETCH(QString, phone);
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    const auto problem = ProfileRules::profileProblem(first, QStringLiteral("Silva"), phone, code);
    QCOMPARE(!problem.has_value(), accepted);
    if (problem) {
        QVERIFY(!problem->isEmpty());
    }
}

// Each refused address breaks one rule and is otherwise well formed. The row with two ats, for
// example, still has a name and a dotted domain, so the second at sign is what must fail it.
void TestAccountSupportRules::emailAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("ana@example.pt") << true;
    QTest::newRow("no at") << QStringLiteral("ana.example.pt") << false;
    QTest::newRow("two ats") << QStringLiteral("ana@b@example.pt") << false;
    QTest::newRow("no dot in the domain") << QStringLiteral("ana@example") << false;
    QTest::newRow("blank inside") << QStringLiteral("ana silva@example.pt") << false;
    QTest::newRow("nothing before") << QStringLiteral("@example.pt") << false;
}

void TestAccountSupportRules::emailAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ProfileRules::isEmailAddress(text), valid);
}

// Both limits are inclusive: 200 characters of subject and 10000 of message pass, 201 or 10001
// fail. In each refused row the other field is good, so the rejection has one cause. Text made of
// whitespace counts as missing.
void TestAccountSupportRules::supportFormLimits_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("both at their limits") << QString(200, u's') << QString(10000, u'm') << true;
    QTest::newRow("subject over") << QString(201, u's') << QStringLiteral("m") << false;
    QTest::newRow("message over") << QStringLiteral("s") << QString(10001, u'm') << false;
    QTest::newRow("blank subject") << QStringLiteral("   ") << QStringLiteral("m") << false;
    QTest::newRow("blank message") << QStringLiteral("s") << QStringLiteral("\n\t ") << false;
}

void TestAccountSupportRules::supportFormLimits()
{
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    // contactProblem() judges both fields, so it follows the row's verdict. bugProblem() does not
    // get the subject, and its expected verdict is worked out from the message: in the row with
    // 201 characters of subject, the contact form is refused while the bug form takes the same
    // message.
    QCOMPARE(!SupportRules::contactProblem(subject, message).has_value(), accepted);
    // The bug form carries only the description, with the same message limit.
    QCOMPARE(!SupportRules::bugProblem(message).has_value(), message.size() <= 10000 && !message.trimmed().isEmpty());
}

// The window is 19:00 to 23:59 UTC. Lisbon in July is UTC+1, giving 20:00 to 00:59 the next day;
// New York in January is UTC-5, giving 14:00 to 18:59. When the end falls on another day, the
// wording must name both days.
void TestAccountSupportRules::blockWindowInLocalTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    // Monday of each week; the next window is Tuesday's.
    QTest::newRow("UTC") << QByteArray("UTC") << 1 << QStringList{"Tuesday from 19:00 to 23:59", "Friday"}
                         << QStringList{};
    // The absent text catches an answer that puts the UTC hours beside the local day name.
    QTest::newRow("Lisbon in summer crosses midnight")
        << QByteArray("Europe/Lisbon") << 7 << QStringList{"from Tuesday 20:00 to Wednesday 00:59"}
        << QStringList{"Tuesday from 19:00"};
    QTest::newRow("New York in winter") << QByteArray("America/New_York") << 1
                                        << QStringList{"Tuesday from 14:00 to 18:59"} << QStringList{};
}

void TestAccountSupportRules::blockWindowInLocalTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, month);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    TestEnvironment::setTimeZone(zone);
    // 2026-01-12 and 2026-07-13 are Mondays.
    const DateTime monday = *DateTime::fromUtc(2026, month, month == 1 ? 12 : 13, 10, 0);
    const QString answer = SupportRules::blockWindowAnswer(monday, QStringLiteral("en"));
    TestEnvironment::clearTimeZone();
    QVERIFY2(answer.contains(QStringLiteral("19:00 to 23:59 UTC")), qPrintable(answer));
    for (const QString& text : expected) {
        QVERIFY2(answer.contains(text), qPrintable(answer));
    }
    for (const QString& text : absent) {
        QVERIFY2(!answer.contains(text), qPrintable(answer));
    }
}

// Builds 200 log lines: 195 harmless ones and five that each hold a secret in another form.
// compose() is told of the whole token alone, so the 30-character piece, the password and the two
// codes must be recognised without being given to it.
void TestAccountSupportRules::bugReportCarriesNoSecret()
{
    const QString token = QStringLiteral("k3J9xQ2pLmN8vR4tY7wZ1aB5cD6eF0gH2iJ4kL6mN8o");
    QStringList log;
    for (int i = 0; i < 195; ++i) {
        // Seconds wrap at 60 and are padded to two digits: round 194 is logged at 12:00:14.
        log.append(QStringLiteral("12:00:%1 [Sync] round %2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i));
    }
    log << QStringLiteral("12:01:00 [Auth] Authorization: Bearer ") + token
        << QStringLiteral("12:01:01 [AuthScreen] verify {\"email\":\"ana@example.pt\",\"code\":\"482913\"}")
        << QStringLiteral("12:01:02 [AuthScreen] login password=hunter2hunter")
        << QStringLiteral("12:01:03 [Biometric] saved ") + token.left(30)
        << QStringLiteral("12:01:04 [Auth] your code is 771204");
    const QString report = DiagnosticsReport::compose(QStringLiteral("2.5.9"),
                                                      QStringLiteral("Debian GNU/Linux 12 (x86_64)"), log, {token});
    for (const QString& secret :
         {token, token.left(30), QStringLiteral("482913"), QStringLiteral("hunter2hunter"), QStringLiteral("771204")}) {
        QVERIFY2(!report.contains(secret), qPrintable(secret));
    }
    QVERIFY(report.contains(QStringLiteral("2.5.9")));
    QVERIFY(report.contains(QStringLiteral("Debian GNU/Linux 12")));
    QVERIFY(report.contains(QStringLiteral("[Sync] round 194")));
    // The address stood on the same line as a six-digit code, so masking has to take out the value
    // and keep the rest of the line.
    QVERIFY(report.contains(QStringLiteral("ana@example.pt")));
}

void TestAccountSupportRules::updateMayWaitUnlessRequired_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("mandatory");
    QTest::newRow("above the minimum") << QStringLiteral("2.5.9") << QStringLiteral("2.5.0") << false << false;
    QTest::newRow("at the minimum") << QStringLiteral("2.5.9") << QStringLiteral("2.5.9") << false << false;
    // Compared part by part as numbers, 9 is less than 10 and the update is required; compared as
    // text, 2.5.10 would sort before 2.5.9 and it would not be.
    QTest::newRow("below the minimum, by number")
        << QStringLiteral("2.5.9") << QStringLiteral("2.5.10") << false << true;
    QTest::newRow("forced") << QStringLiteral("2.5.9") << QStringLiteral("1.0.0") << true << true;
}

void TestAccountSupportRules::updateMayWaitUnlessRequired()
{
    QFETCH(QString, installed);
    QFETCH(QString, minimum);
    QFETCH(bool, force);
    QFETCH(bool, mandatory);
    VersionInfo info;
    info.currentVersion = installed;
    // Newer than the installed version in every row, so the rows that expect false also show that
    // a newer release alone does not make an update mandatory.
    info.latestVersion = QStringLiteral("2.6.0");
    info.minimumVersion = minimum;
    info.forceUpdate = force;
    QCOMPARE(info.isMandatory(), mandatory);
}

// An address needs more than the right scheme: https with an empty host is refused, and so are a
// file address and plain words.
void TestAccountSupportRules::downloadAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("usable");
    QTest::newRow("https") << QStringLiteral("https://quintara.pro/download/2.6.0") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no host") << QStringLiteral("https:///setup.exe") << false;
    QTest::newRow("a local file") << QStringLiteral("file:///C:/Windows/system32/calc.exe") << false;
    QTest::newRow("not an address") << QStringLiteral("download the new version") << false;
}

void TestAccountSupportRules::downloadAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, usable);
    QCOMPARE(VersionService::isDownloadAddress(address), usable);
}

QTEST_GUILESS_MAIN(TestAccountSupportRules)
#include "tst_account_support_rules.moc"
