#pragma once

#include "controls/dialog_frame.h"
#include "services/version_service.h"

class QPushButton;

// The update prompt. A mandatory update (below the minimum version, or forced
// by the service) cannot be dismissed; any other offers "later". The download
// button opens the download address and may be pressed again; without a
// usable address it is disabled, says why, and the prompt can be closed.
class UpdateDialog final : public DialogFrame {
    Q_OBJECT

public:
    UpdateDialog(const VersionInfo& info, QWidget* anchor);

    static constexpr int kMaxChangelogLines = 5;

private:
    void _buildChangelog();
    void _buildButtons();

    VersionInfo _info;
};
