#pragma once

#include <QDialog>

/// Lists the images of a project that cannot be found. Accepted means "look elsewhere", rejected "go on without them".
class QvImageSearch : public QDialog {
    Q_OBJECT

public:
    QvImageSearch(const QStringList& missingPaths, int imageCount, QWidget* parent = nullptr,
                  Qt::WindowFlags flags = {});
};
