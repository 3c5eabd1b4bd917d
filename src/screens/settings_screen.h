#pragma once

#include "theme/tokens.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class ActionCard;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ToggleSwitch;

// The settings page: sign-out, the Windows Hello switch, the interface
// language, the support entries, the guided tour, the changes by version,
// links and the about card with the version and an update check.
class SettingsScreen final : public QWidget {
    Q_OBJECT

public:
    // `onLanguageChanged` runs after a change of language, once the menu's own
    // signal has returned (it rebuilds the whole frame, this page included).
    // Without one, the shell this page is shown in is asked to rebuild.
    explicit SettingsScreen(std::function<void()> onLanguageChanged = {}, QWidget* parent = nullptr);

    const QString& language() const { return _language; }
    bool isBiometricSupported() const { return _biometricSupported; }
    bool isBiometricEnabled() const { return _biometricEnabled; }

    // Stores the language in the settings box and the preferences and makes it
    // current; on a storage failure everything is put back as it was and the
    // text of the failure is returned.
    static std::optional<QString> changeLanguage(const QString& code);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _build();
    QWidget* _buildAccountSection();
    QWidget* _buildSecuritySection();
    QWidget* _buildGeneralSection();
    QWidget* _buildSupportSection();
    QWidget* _buildNewsSection();
    QWidget* _buildLinksSection();
    QWidget* _buildAboutCard();
    QWidget* _buildSection(const QString& emoji, const QString& title, const QList<QWidget*>& cards);

    void _loadLanguage();
    QCoro::Task<> _loadBiometricStatus();
    void _onLanguageChosen(int index);
    void _onNotificationsToggled();
    // Switches between the dark and the light theme, keeps the choice and redraws the window.
    void _onDarkModeToggled(bool on);
    QCoro::Task<> _onBiometricToggled(bool on);
    QCoro::Task<> _signOut();
    QCoro::Task<> _checkForUpdates();
    void _openTour();

    std::function<void()> _onLanguageChanged;
    QString _language = QStringLiteral("en");
    bool _notifications = true;
    bool _darkMode = !Theme::isLight();
    bool _biometricSupported = false;
    bool _biometricEnabled = false;
    QString _biometricName = QStringLiteral("Biometria");
    QString _version;
    bool _busy = false;

    QVBoxLayout* _column = nullptr;
    QPointer<QWidget> _securitySection;
    ToggleSwitch* _biometricSwitch = nullptr;
    ToggleSwitch* _notificationsSwitch = nullptr;
    ToggleSwitch* _darkModeSwitch = nullptr;
    QComboBox* _languageMenu = nullptr;
    QPushButton* _updateButton = nullptr;
};
