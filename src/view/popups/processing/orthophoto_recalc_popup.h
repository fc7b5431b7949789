#pragma once

#include "project/images/image_set.h"

#include <QDialog>

class QListWidget;
class QvImageRenderArea;
class WindowHost;

/// The choice of the photograph from which a region of the orthophotos is computed again, among the candidates, each
/// shown when chosen. Accepting writes the chosen view id into the caller's variable, which keeps its value without a
/// choice. It deletes itself when closed.
class QvDofRecalcPopup : public QDialog {
    Q_OBJECT

public:
    /// The photographs are those of the views of `images`' scene.
    QvDofRecalcPopup(MorvaneImageSet::Ptr images, std::vector<std::uint64_t> candidates, std::uint64_t& result,
                     QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Over the host's images.
    QvDofRecalcPopup(WindowHost& host, std::vector<std::uint64_t> candidates, std::uint64_t& result);

    void accept() override;
    QSize sizeHint() const override { return {900, 600}; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString imagePath(std::uint64_t viewId) const;
    void showPhotograph();

    MorvaneImageSet::Ptr m_images;
    std::uint64_t& m_result;
    QListWidget* m_list;
    QvImageRenderArea* m_photograph;
};
