/// The point-code widgets: the drop-down of the active CAD tool's code in the tool settings, with its list of the
/// remembered codes (newest first, each with a delete button on hover, then "Clear all" and "Import ..."), and the
/// in-place editor of the property panel's code row. The remembered codes live in the settings store
/// (`cad::pointCodes`). GUI thread only.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QVector>

#include <memory>

class IconifiedButton;
class MorOutStream;
class MorvaneProject;
class QLabel;
class QLineEdit;
class WindowHost;

namespace cad {
class Controller;
} // namespace cad

class PointCodeListWidget : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

Q_SIGNALS:
    void deleteListItem(QListWidgetItem* item);
};

/// One row of the list; it draws its text elided at the right.
class PointCodeListItemWidget : public QWidget {
    Q_OBJECT

public:
    PointCodeListItemWidget(QListWidgetItem* item, const QString& code, PointCodeListWidget* list, bool deletable,
                            QWidget* parent = nullptr);

    const QString& code() const { return m_code; }
    bool isDeletable() const { return m_deletable; }
    void showDeleteButton(bool show);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PointCodeListWidget* m_list;
    QListWidgetItem* m_item;
    QLabel* m_label;
    IconifiedButton* m_deleteButton = nullptr;
    QString m_code;
    bool m_deletable;
};

/// Writes the chosen code into the controller's active tool.
class PointCodeComboBox : public QComboBox {
    Q_OBJECT

public:
    enum CustomListItem { ClearAll = 1, Import = 2, Separator = 3 };
    Q_ENUM(CustomListItem)

    /// Code files are read as the host's jobs.
    PointCodeComboBox(WindowHost& host, std::shared_ptr<cad::Controller> controller,
                      std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);
    ~PointCodeComboBox() override;

    void showPopup() override;

    void rebuildList();
    /// Appends the codes that are not yet remembered; letter case counts.
    void storeCodes(const QVector<QString>& codes);
    void removeCode(const QString& code);
    void commit();

    /// The non-empty lines of a text file; empty when it cannot be read. Runs on a pool thread.
    static QVector<QString> loadCodesFromFile(const QString& path, MorOutStream* stream);

Q_SIGNALS:
    void activated();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void importCodes();
    void deleteRow(QListWidgetItem* item);
    void setControllerCode(const QString& code);

    WindowHost& m_host;
    std::shared_ptr<cad::Controller> m_controller;
    std::shared_ptr<MorvaneProject> m_project;
    PointCodeListWidget* m_list;
};

/// The property panel's editor of a point code: an editable drop-down of the remembered codes.
class QvPointCodeWidget : public QWidget {
    Q_OBJECT

public:
    QvPointCodeWidget(const QString& code, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// A `PointCodeEdit`, unchanged while the text was not touched.
    QVariant value() const;

Q_SIGNALS:
    void closeAndCommit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_comboBox;
    QLineEdit* m_lineEdit;
    bool m_changed = false;
};
