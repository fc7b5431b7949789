#pragma once

#include "view/widgets/dialogs/message_boxes.h"

/// Says that the graphics driver is too old. The user can hide it for this version of the program.
class CudaUnsupportedRuntimeDialog : public InformativeDialog {
    Q_OBJECT

public:
    /// CUDA 11.4, in the form of `cudaDriverVersion`.
    static constexpr int kRequiredVersion = 11040;

    explicit CudaUnsupportedRuntimeDialog(QWidget* parent = nullptr);

    static bool shouldShow();

private:
    void storeDontShowAgain() const;
    void openDriverDownload() const;
};
