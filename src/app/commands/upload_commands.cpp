/*
 * Uploads the project's saved file to the cloud as a job with progress. The action opens a wizard,
 * and an accepted wizard yields the request that the task works from. The task logs in, creates a
 * survey upload, registers the file under its id and sends the bytes to the address it got back.
 */
#include "app/commands/upload_commands.h"

#include "project/project.h"
#include "services/cloud_upload.h"
#include "view/popups/upload/cloud_upload_wizard.h"
#include "view/widgets/jobs/out_stream.h"

#include <QFileInfo>

namespace {

/// Sends the file and counts its bytes; a stop of the job ends the upload between two chunks.
void upload(const CloudUploadRequest& request, Approximator::Proxy& progress) {
    CloudUploadClient client{QUrl(CloudSettings::kBaseAddress.value())};
    client.login(request.user, request.password);
    const QString uploadId = client.createSurveyUpload(request.projectId, request.uploadName);
    const QFileInfo file(request.filePath);
    const QUrl tus = client.addSurveyFile(uploadId, file.fileName(), file.size());
    // An empty file still counts as one step, so the total is never zero.
    const auto stepper = progress.stepper(std::uint64_t(std::max<qint64>(file.size(), 1)));
    client.uploadFile(tus, request.filePath, [&](qint64 sent, qint64) {
        stepper->checkHalt();
        // `sent` is a running total, the stepper takes increments: with 300 sent and 100 counted
        // it advances by 200. A total that repeats or falls back is passed over, since the
        // unsigned difference would wrap.
        if (const auto done = std::uint64_t(sent); done > stepper->current())
            stepper->advance(done - stepper->current());
        return true;
    });
}

} // namespace

UploadCommands::UploadCommands(WindowHost& host)
    : CommandGroup(host),
      uploadAction(makeAction(tr("upload_to_cloud"), [this] { uploadToCloud(); }, {.enabledWhen = [this] {
                                  return !CloudSettings::kBaseAddress.value().isEmpty() && project()->hasFilePath();
                              }})) {}

void UploadCommands::uploadToCloud() {
    CloudUploadWizard wizard(*project(), mainWindow());
    if (wizard.exec() != QDialog::Accepted)
        return;
    const CloudUploadRequest request = wizard.request();
    logEvent("uploadToCloud");
    // The task borrows `request` from this frame, so runTask must not return before the task has
    // ended.
    host().runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("uploading_to_cloud"));
        Q_EMIT stream->streamOut(request.uploadName);
        upload(request, progress);
    });
}
