#pragma once

#include "services/version_service.h"

#include <QDialog>

// The mandatory update prompt: it cannot be dismissed; its only action opens
// the download address (and may be pressed again).
class UpdateDialog final : public QDialog {
    Q_OBJECT

public:
    UpdateDialog(const VersionInfo& info, QWidget* parent = nullptr);

    static constexpr int kMaxChangelogLines = 5;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    VersionInfo _info;
};
