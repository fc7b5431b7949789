/// The warnings that processing commands show after a run.
#pragma once

#include "view/widgets/dialogs/message_boxes.h"

/// After an orientation whose focal lengths moved far from what the photographs say.
class WarningCameraModelOveradjusted : public InformativeDialog {
    Q_OBJECT

public:
    explicit WarningCameraModelOveradjusted(QWidget* parent = nullptr);
};

/// After an import of telemetry or ground control points that do not cover the same ground.
class WarningPriorDataMisaligned : public InformativeDialog {
    Q_OBJECT

public:
    explicit WarningPriorDataMisaligned(QWidget* parent = nullptr);
};
