/// Chooses one CRS of PROJ's database, by typing part of its code, its name or the name of its area, or any text that
/// PROJ reads (WKT, a PROJ string, "EPSG:2053+EPSG:5773"), optionally with a vertical CRS that makes a compound of it.
/// GUI thread only.
#pragma once

#include "crs/crs.h"

#include <QAbstractListModel>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;

class CrsComponentSelector : public QWidget {
    Q_OBJECT

public:
    /// The candidates of one list: the horizontal CRSs (geographic, projected and compound) or the vertical ones.
    class Model : public QAbstractListModel {
    public:
        enum class Kind { Horizontal, Vertical };
        /// What the filter compares with: code, name and area, in lower case.
        static constexpr int kSearchRole = Qt::UserRole + 1;
        /// "EPSG:4326", or the special texts below.
        static constexpr int kCodeRole = Qt::UserRole + 2;

        explicit Model(Kind kind, QObject* parent = nullptr);

        /// Reads the database once a process, which takes a few tenths of a second; any thread may call it first.
        /// Later calls return at once. Throws when there is no database.
        static void preloadEntries();

        int rowCount(const QModelIndex& parent = {}) const override;
        QVariant data(const QModelIndex& index, int role) const override;

        /// Entries that are no database rows stand first, in the order added.
        void setLeadingEntries(const QList<std::pair<QString, QString>>& textsAndCodes);
        int rowOfCode(const QString& code) const;

        struct Entry;

    private:
        const std::vector<Entry>& entries() const;

        Kind m_kind;
        QList<std::pair<QString, QString>> m_leading;
    };

    /// The code of the "same_as_project" entry.
    static const QString kSameAsProject;

    explicit CrsComponentSelector(QWidget* parent = nullptr);

    /// Offers "same_as_project" while `allowed` and `projectCrs` is valid. A choice of it that goes is cleared.
    void setSameAsProject(bool allowed, const MorvaneCRS& projectCrs);
    /// Offers the vertical CRS, which is hidden by default.
    void setVerticalAllowed(bool allowed);

    /// Invalid while nothing is chosen. The project's CRS for "same_as_project"; a compound with a vertical CRS.
    MorvaneCRS crs() const;
    bool isSameAsProject() const { return m_code == kSameAsProject; }
    /// Chooses the entry of the CRS's code, or else takes the CRS as it is. Emits `crsChanged`.
    void setCrs(const MorvaneCRS& crs);

    /// How the choice is stored: "EPSG:2053", `kSameAsProject`, WKT or empty, then "|" and the vertical code, if any.
    QString choiceText() const;
    /// False, and no change, for a text that gives no CRS.
    bool setChoiceText(const QString& text);

    QLineEdit& filterEdit() const { return *m_filter; }
    QListView& list() const { return *m_list; }
    QComboBox& verticalCombo() const { return *m_vertical; }

Q_SIGNALS:
    void crsChanged();

protected:
    /// Return in the filter chooses, and never reaches the dialog's default button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// "same_as_project", then the texts typed before.
    void refreshLeadingEntries();
    void filterEntries(const QString& text);
    void takeCurrentEntry();
    /// Return in the filter: the single match, or else the text as PROJ reads it.
    void takeTypedText();
    /// Filters the list down to the code's entry, and marks it, without choosing it again.
    void showInList(const QString& code);
    void choose(const QString& code, const MorvaneCRS& crs);
    void showChoice();

    Model* m_model;
    QSortFilterProxyModel* m_filtered;
    QLineEdit* m_filter;
    QListView* m_list;
    QComboBox* m_vertical;
    QLabel* m_chosen;
    MorvaneCRS m_projectCrs;
    bool m_sameAsProjectAllowed = false;
    bool m_verticalAllowed = false;
    QString m_code;
    MorvaneCRS m_crs;
};
