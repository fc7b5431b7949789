/*
 * Lets the user pick a coordinate system from a searchable list, by typing a definition, or by
 * taking the project's, and optionally adds a vertical system from a second box. The database rows
 * are read once and shared by all models; a word filter sits between the model and the list.
 * `m_code` and `m_crs` hold the horizontal choice and change in `choose`, which updates the label
 * and emits `crsChanged`; the vertical choice lives in its combo box. `crs` joins the two, and
 * `choiceText` and `setChoiceText` turn them into text and back.
 */
#include "view/popups/crs/crs_component_selector.h"

#include "crs/database.h"
#include "crs/display_name.h"
#include "view/popups/crs/crs_settings.h"
#include "view/popups/popup_settings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>

#include <mutex>

using Type = MorvaneCRS::Type;

// Takes the place of a code in the leading row, in `m_code` and in the choice text. The system
// itself then comes from `m_projectCrs`, and `m_crs` stays empty.
const QString CrsComponentSelector::kSameAsProject = QStringLiteral("SAME_AS_PROJECT");

namespace {

constexpr int kVisibleRows = 6;
/// The characters of a vertical system's name that the closed list makes room for: the longest names would make the
/// form wider than its dialog, which then cuts its labels. The open list shows them whole.
constexpr int kVerticalNameLength = 30;
constexpr int kTypedTextsKept = 10;
// Joins the two codes of a choice text, as in "EPSG:25832|EPSG:7837".
constexpr char kVerticalSeparator = '|';

/// `text` as searches compare it: in lower case, with the dotted and the dotless i of Turkish taken as "i", so that
/// "İTRF2014" typed on a Turkish keyboard in capitals, or "ıtrf", finds "ITRF2014" as "itrf" does.
QString searchedForm(const QString& text) {
    QString folded = text.toLower();
    // Lowering the dotted capital may give an "i" with a combining dot or leave the letter alone;
    // this line and the next cover both.
    folded.replace(QStringLiteral("i\u0307"), QStringLiteral("i"));
    folded.replace(u'\u0130', u'i');
    folded.replace(u'\u0131', u'i');
    return folded;
}

/// Keeps the rows whose search text holds every word of the filter.
class WordFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setWords(const QString& text) {
        m_words = searchedForm(text).split(' ', Qt::SkipEmptyParts);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QString searched =
            sourceModel()->index(row, 0, parent).data(CrsComponentSelector::Model::kSearchRole).toString();
        // A plain `contains` is enough because both sides went through `searchedForm`. The order
        // of the words is free, so "32 utm" finds "UTM zone 32N", and an empty filter accepts
        // every row.
        return std::ranges::all_of(m_words, [&](const QString& word) { return searched.contains(word); });
    }

private:
    QStringList m_words;
};

QString codeText(const QString& authority, const QString& code) {
    return authority + ':' + code;
}

} // namespace

// The search text is folded once when the entry is built, not on each key press.
struct CrsComponentSelector::Model::Entry {
    QString code;
    QString display;
    QString search;
};

namespace {

using Entry = CrsComponentSelector::Model::Entry;

struct EntryLists {
    std::vector<Entry> horizontal;
    std::vector<Entry> vertical;
};

// Compound systems count as horizontal here, so the main list also offers systems that bring their
// own heights.
bool isHorizontal(Type type) {
    return type == Type::Geographic2D || type == Type::Geographic3D || type == Type::Projected ||
           type == Type::Compound;
}

EntryLists readEntries() {
    EntryLists lists;
    for (const MorvaneCRS::Database::CrsEntry& row : MorvaneCRS::Database::crsList()) {
        if (row.isDeprecated() || row.celestialBody() != "Earth")
            continue;
        const bool vertical = row.type() == Type::Vertical;
        // Types that are neither vertical nor accepted as horizontal, such as geocentric ones, are
        // left out of both lists.
        if (!vertical && !isHorizontal(row.type()))
            continue;
        const QString code = codeText(row.authority(), row.code());
        // The area name goes into the search text but not into the display, so a row can match a
        // word that it does not show.
        Entry entry{code, QString("%1 — %2").arg(code, row.name()),
                    searchedForm(QString("%1 %2 %3").arg(code, row.name(), row.areaName()))};
        (vertical ? lists.vertical : lists.horizontal).push_back(std::move(entry));
    }
    return lists;
}

EntryLists& sharedEntries() {
    static EntryLists lists;
    return lists;
}

} // namespace

CrsComponentSelector::Model::Model(Kind kind, QObject* parent) : QAbstractListModel(parent), m_kind(kind) {
    preloadEntries();
}

// May run ahead of the first model. If a model is constructed while another thread is still
// reading, `call_once` makes it wait; afterwards the lists are only read, so `entries` needs no
// lock.
void CrsComponentSelector::Model::preloadEntries() {
    static std::once_flag once;
    std::call_once(once, [] { sharedEntries() = readEntries(); });
}

const std::vector<CrsComponentSelector::Model::Entry>& CrsComponentSelector::Model::entries() const {
    return m_kind == Kind::Vertical ? sharedEntries().vertical : sharedEntries().horizontal;
}

int CrsComponentSelector::Model::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_leading.size() + std::ssize(entries()));
}

QVariant CrsComponentSelector::Model::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (row < 0 || row >= rowCount())
        return {};
    if (row < m_leading.size()) {
        const auto& [text, code] = m_leading[row];
        return role == Qt::DisplayRole ? QVariant(text)
               : role == kCodeRole     ? QVariant(code)
                                       : QVariant(searchedForm(text));
    }
    // Database rows follow the leading ones: with two leading rows, row 5 is entry 3.
    const Entry& entry = entries()[std::size_t(row - m_leading.size())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return entry.display;
    case kSearchRole:
        return entry.search;
    case kCodeRole:
        return entry.code;
    default:
        return {};
    }
}

void CrsComponentSelector::Model::setLeadingEntries(const QList<std::pair<QString, QString>>& textsAndCodes) {
    // New leading rows shift all others, hence the full reset. It clears the current row of the
    // list without a signal from the selection model, so the choice in `m_code` and `m_crs`
    // survives.
    beginResetModel();
    m_leading = textsAndCodes;
    endResetModel();
}

// Gives a row of this model, not of the filtered one, or -1. Leading rows are searched first. An
// empty code matches no database entry, since those hold at least the colon.
int CrsComponentSelector::Model::rowOfCode(const QString& code) const {
    for (int row = 0; row < m_leading.size(); ++row)
        if (m_leading[row].second == code)
            return row;
    const auto found = std::ranges::find(entries(), code, &Entry::code);
    return found == entries().end() ? -1 : int(m_leading.size() + (found - entries().begin()));
}

CrsComponentSelector::CrsComponentSelector(QWidget* parent)
    : QWidget(parent),
      m_model(new Model(Model::Kind::Horizontal, this)),
      m_filtered(new WordFilter(this)),
      m_filter(new QLineEdit),
      m_list(new QListView),
      m_vertical(new QComboBox),
      m_chosen(new QLabel) {
    m_filtered->setSourceModel(m_model);
    m_filter->setPlaceholderText(tr("search_crs"));
    m_filter->setClearButtonEnabled(true);
    m_list->setModel(m_filtered);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Six text lines plus the frame and a small margin: a font height of 16 and a frame of 1 give
    // 102 pixels.
    m_list->setFixedHeight(kVisibleRows * m_list->fontMetrics().height() + 2 * m_list->frameWidth() + 4);
    m_chosen->setWordWrap(true);
    m_chosen->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // This model is only a source to copy from and ends with the constructor. The row without a
    // vertical system carries an empty code, which `crs` and `choiceText` test for.
    Model vertical(Model::Kind::Vertical);
    m_vertical->addItem(tr("vertical_none"), QString());
    for (int row = 0; row < vertical.rowCount(); ++row) {
        const QModelIndex index = vertical.index(row);
        m_vertical->addItem(index.data().toString(), index.data(Model::kCodeRole));
    }
    m_vertical->setMaxVisibleItems(kVisibleRows * 2);
    m_vertical->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_vertical->setMinimumContentsLength(kVerticalNameLength);

    auto* form = new QFormLayout(this);
    form->setContentsMargins({});
    form->addRow(m_filter);
    form->addRow(m_list);
    form->addRow(tr("chosen_crs"), m_chosen);
    form->addRow(tr("vertical_crs"), m_vertical);
    // Must come after the rows are added, because it looks up the label in the form, and before
    // the box is connected, so that its reset emits nothing.
    setVerticalAllowed(false);

    connect(m_filter, &QLineEdit::textChanged, this, &CrsComponentSelector::filterEntries);
    m_filter->installEventFilter(this);
    // The selection model belongs to the model set above; a later `setModel` on the list would
    // replace it and lose this connection.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CrsComponentSelector::takeCurrentEntry);
    connect(m_vertical, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        showChoice();
        Q_EMIT crsChanged();
    });
    showChoice();
}

bool CrsComponentSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_filter || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Enter is consumed even when the text is not understood; passed on, it could press the
    // default button of the surrounding dialog.
    takeTypedText();
    return true;
}

void CrsComponentSelector::setSameAsProject(bool allowed, const MorvaneCRS& projectCrs) {
    m_sameAsProjectAllowed = allowed && projectCrs.isValid();
    m_projectCrs = projectCrs;
    refreshLeadingEntries();
    // A choice of the project's system that is no longer allowed is cleared, and `choose` emits
    // the signal. Otherwise it is emitted here, because `crs` may now return a different project
    // system.
    if (isSameAsProject() && !m_sameAsProjectAllowed)
        choose({}, {});
    else
        Q_EMIT crsChanged();
}

void CrsComponentSelector::setVerticalAllowed(bool allowed) {
    m_verticalAllowed = allowed;
    auto* form = static_cast<QFormLayout*>(layout());
    form->labelForField(m_vertical)->setVisible(allowed);
    m_vertical->setVisible(allowed);
    if (!allowed)
        m_vertical->setCurrentIndex(0);
}

MorvaneCRS CrsComponentSelector::crs() const {
    const MorvaneCRS horizontal = isSameAsProject() ? m_projectCrs : m_crs;
    const QString verticalCode = m_vertical->currentData().toString();
    // A vertical system alone is no result: without a valid horizontal one the invalid system is
    // returned.
    if (!horizontal.isValid() || verticalCode.isEmpty())
        return horizontal;
    return MorvaneCRS::makeCompound(horizontal, MorvaneCRS::fromUserInput(verticalCode));
}

void CrsComponentSelector::setCrs(const MorvaneCRS& crs) {
    // A system without an authority, or with a code that the list leaves out, such as a deprecated
    // one, is kept with an empty code. `choiceText` then writes its WKT instead.
    const QString code = crs.authority().isEmpty() ? QString() : codeText(crs.authority(), crs.code());
    const bool isListed = m_model->rowOfCode(code) >= 0;
    if (isListed)
        showInList(code);
    choose(isListed ? code : QString(), crs);
}

void CrsComponentSelector::showInList(const QString& code) {
    m_filter->setText(code);
    const QSignalBlocker quiet(m_list->selectionModel());
    // The filter can leave several rows, since "EPSG:2583" is also part of "EPSG:25832", so the
    // exact code is looked for. Signals are blocked here because `setCrs` calls `choose` itself
    // afterwards.
    for (int row = 0; row < m_filtered->rowCount(); ++row)
        if (const QModelIndex index = m_filtered->index(row, 0); index.data(Model::kCodeRole) == code)
            m_list->setCurrentIndex(index);
}

QString CrsComponentSelector::choiceText() const {
    QString text = m_code;
    if (text.isEmpty() && m_crs.isValid())
        text = m_crs.toWkt();
    if (const QString vertical = m_vertical->currentData().toString(); !vertical.isEmpty())
        text += kVerticalSeparator + vertical;
    return text;
}

// False means that the horizontal part was refused and the choice is unchanged. Call
// `setSameAsProject` and `setVerticalAllowed` first, because both permissions are checked here.
bool CrsComponentSelector::setChoiceText(const QString& text) {
    // Splitting at the last separator leaves earlier ones to the horizontal part.
    const int separator = text.lastIndexOf(kVerticalSeparator);
    const QString horizontal = separator < 0 ? text : text.left(separator);
    const QString vertical = separator < 0 ? QString() : text.mid(separator + 1);
    if (horizontal == kSameAsProject) {
        if (!m_sameAsProjectAllowed)
            return false;
        choose(kSameAsProject, {});
    } else {
        const MorvaneCRS crs = MorvaneCRS::fromUserInput(horizontal);
        if (!crs.isValid())
            return false;
        setCrs(crs);
    }
    // A text without a vertical part finds the first row, whose code is empty, and so resets the
    // box. An unknown or disallowed vertical code is ignored, and the result is still true.
    if (const int index = m_vertical->findData(vertical); index >= 0 && m_verticalAllowed)
        m_vertical->setCurrentIndex(index);
    return true;
}

void CrsComponentSelector::refreshLeadingEntries() {
    QList<std::pair<QString, QString>> leading;
    if (m_sameAsProjectAllowed)
        leading.append({tr("same_as_project"), kSameAsProject});
    // The row shows a shortened single line, while its code is the whole typed text, which
    // `takeCurrentEntry` parses again.
    for (const QString& typed : PopupSettings::kCrsTypedHistory.value())
        leading.append({typed.simplified().left(80), typed});
    m_model->setLeadingEntries(leading);
}

void CrsComponentSelector::filterEntries(const QString& text) {
    static_cast<WordFilter*>(m_filtered)->setWords(text);
}

void CrsComponentSelector::takeCurrentEntry() {
    const QModelIndex current = m_list->currentIndex();
    // There is no current row when the filter leaves nothing; the previous choice then stays.
    if (!current.isValid())
        return;
    const QString code = current.data(Model::kCodeRole).toString();
    choose(code, code == kSameAsProject ? MorvaneCRS() : MorvaneCRS::fromUserInput(code));
}

void CrsComponentSelector::takeTypedText() {
    // A single remaining row is taken as meant, and making it current leads to `takeCurrentEntry`.
    // Otherwise the text itself is parsed, and an invalid one changes nothing.
    if (m_filtered->rowCount() == 1) {
        m_list->setCurrentIndex(m_filtered->index(0, 0));
        return;
    }
    const QString text = m_filter->text().trimmed();
    const MorvaneCRS typed = MorvaneCRS::fromUserInput(text);
    if (!typed.isValid())
        return;
    // Only definitions without an authority are remembered. A repeated text moves to the front,
    // and an eleventh pushes out the oldest.
    if (typed.authority().isEmpty()) {
        QStringList history = PopupSettings::kCrsTypedHistory.value();
        history.removeAll(text);
        history.prepend(text);
        PopupSettings::kCrsTypedHistory.setValue(history.mid(0, kTypedTextsKept));
        refreshLeadingEntries();
    }
    setCrs(typed);
}

void CrsComponentSelector::choose(const QString& code, const MorvaneCRS& crs) {
    // Both members are set before the label and the signal, since `showChoice` and receivers that
    // call `crs` read them.
    m_code = code;
    m_crs = crs;
    showChoice();
    Q_EMIT crsChanged();
}

void CrsComponentSelector::showChoice() {
    // Uses the joined system, so the label also reflects the vertical choice.
    const MorvaneCRS chosen = crs();
    if (isSameAsProject())
        m_chosen->setText(QString("%1 (%2)").arg(tr("same_as_project"), CrsUtils::crsDisplayName(chosen)));
    else
        m_chosen->setText(chosen.isValid() ? CrsUtils::crsDisplayName(chosen) : tr("no_crs_chosen"));
}
