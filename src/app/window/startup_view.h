#pragma once

#include <QWidget>

class ClickableLabel;

/// The page of a new project: a tile to begin it, a tile to open another, and the recent projects as they were stored
/// when the page was made. It only reports the choice. Whoever replaces the page in answer must delete it later.
class QvStartupView : public QWidget {
    Q_OBJECT

public:
    explicit QvStartupView(QWidget* parent = nullptr);

Q_SIGNALS:
    void newProject();
    void openProject();
    void openProject(QString path);

protected:
    /// The tile for a new project is on show only when something answers it.
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeTiles();
    QWidget* makeRecentList();
    QWidget* makeRecentEntry(const QString& path);
    void addEntryMenu(QWidget& entry, const QString& path);

    ClickableLabel* m_newProjectTile = nullptr;
};
