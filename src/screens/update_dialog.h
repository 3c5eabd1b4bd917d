#pragma once

#include "controls/dialog_frame.h"
#include "services/version_service.h"

// The mandatory update prompt: it cannot be dismissed; its only action opens
// the download address (and may be pressed again).
class UpdateDialog final : public DialogFrame {
    Q_OBJECT

public:
    UpdateDialog(const VersionInfo& info, QWidget* anchor);

    static constexpr int kMaxChangelogLines = 5;

private:
    VersionInfo _info;
};
