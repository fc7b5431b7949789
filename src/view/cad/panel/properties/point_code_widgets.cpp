/*
 * Keeps the remembered point codes, the drop-down that shows them and the active tool's code in
 * step. The stored list or the controller's code is written first, then rebuildList() makes the
 * rows anew from both. User input goes through commit(), which tells codes from commands by the
 * data of the list item. A code's row is a widget laid over its item, and it reports a delete
 * click through the list's signal. QvPointCodeWidget stands apart: it reads the stored codes once
 * and hands its text back through value().
 */
#include "view/cad/panel/properties/point_code_widgets.h"

#include "core/progress/approximator.h"
#include "project/project.h"
#include "view/cad/panel/properties/property_descriptors.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/point_codes.h"
#include "view/widgets/controls/icon_buttons.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextStream>

namespace {

QString text(const char* key) {
    return QCoreApplication::translate("PointCodeComboBox", key);
}

// The type of the data tells the items apart: a QString is a code, an int is a CustomListItem, and
// the spacer or a text added by the combo box has none. So a code "1" is not taken for ClearAll,
// whose value is 1.
constexpr int kCodeRole = Qt::UserRole;

/// The remembered codes with `change` applied, written back whole.
void rewriteCodes(const std::function<void(QStringList&)>& change) {
    QStringList codes = cad::pointCodes();
    change(codes);
    cad::setPointCodes(codes);
}

} // namespace

// Rows

PointCodeListItemWidget::PointCodeListItemWidget(QListWidgetItem* item, const QString& code, PointCodeListWidget* list,
                                                 bool deletable, QWidget* parent)
    : QWidget(parent), m_list(list), m_item(item), m_label(new QLabel(code)), m_code(code), m_deletable(deletable) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->addWidget(m_label);
    if (deletable) {
        m_deleteButton = new IconifiedButton(":/icon_delete", ":/icon_delete_hover");
        const int side = m_deleteButton->sizeHint().height() - 5;
        m_deleteButton->setFixedSize(side, side);
        m_deleteButton->hide();
        layout->addWidget(m_deleteButton);
        connect(m_deleteButton, &IconifiedButton::clicked, this, [this] { Q_EMIT m_list->deleteListItem(m_item); });
    }
}

void PointCodeListItemWidget::showDeleteButton(bool show) {
    if (m_deleteButton)
        m_deleteButton->setVisible(show);
}

void PointCodeListItemWidget::enterEvent(QEvent* event) {
    // Hovering makes the row the list's current item, on which commit() falls back when the combo
    // box has no current index.
    m_list->setCurrentItem(m_item);
    showDeleteButton(true);
    QWidget::enterEvent(event);
}

void PointCodeListItemWidget::leaveEvent(QEvent* event) {
    showDeleteButton(false);
    QWidget::leaveEvent(event);
}

void PointCodeListItemWidget::paintEvent(QPaintEvent* event) {
    const int width = m_list->viewport()->width();
    if (this->width() != width)
        resize(width, height());
    // Elided from m_code on each paint, as the label may hold a shortened text; a row that grows
    // wider gets its full code back.
    m_label->setText(m_label->fontMetrics().elidedText(m_code, Qt::ElideRight, m_label->width()));
    QWidget::paintEvent(event);
}

// Drop-down

PointCodeComboBox::PointCodeComboBox(WindowHost& host, std::shared_ptr<cad::Controller> controller,
                                     std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : QComboBox(parent),
      m_host(host),
      m_controller(std::move(controller)),
      m_project(std::move(project)),
      m_list(new PointCodeListWidget(this)) {
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    setToolTip(text("point_code"));
    setContentsMargins(0, 0, 0, 0);
    setEditable(true);
    // Codes differ by letter case, also when a typed one is looked up.
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The combo box takes over the list's own model, so a combo index is also a list row. This
    // comes before setView(), which would otherwise give the list another model, and QListWidget
    // does not allow that.
    setModel(m_list->model());
    setView(m_list);
    rebuildList();
    setMouseTracking(true);
    connect(this, qOverload<int>(&QComboBox::activated), this, &PointCodeComboBox::commit);
    connect(m_list, &PointCodeListWidget::deleteListItem, this, &PointCodeComboBox::deleteRow);
}

PointCodeComboBox::~PointCodeComboBox() = default;

void PointCodeComboBox::showPopup() {
    // The popup has to be visible first, since rebuildList() fits its height only then.
    QComboBox::showPopup();
    rebuildList();
}

void PointCodeComboBox::rebuildList() {
    const QSignalBlocker blocker(this);
    clear();
    m_list->clear();
    auto* spacer = new QListWidgetItem(m_list);
    spacer->setFlags(Qt::NoItemFlags);
    spacer->setSizeHint({0, 2});

    const QStringList codes = cad::pointCodes();
    // The newest code is stored last and shown first: stored A, B, C give C, B, A in rows 1 to 3,
    // below the spacer in row 0. The separator is then row 4 and the two commands are rows 5 and
    // 6.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        auto* item = new QListWidgetItem(*code, m_list);
        item->setData(kCodeRole, *code);
        // The item keeps its text for lookup and completion, but the row widget draws it; a
        // visible item text would be painted a second time beneath.
        item->setForeground(Qt::transparent);
        m_list->setItemWidget(item, new PointCodeListItemWidget(item, *code, m_list, true));
    }
    auto* separator = new QListWidgetItem(m_list);
    separator->setData(kCodeRole, int(Separator));
    separator->setFlags(Qt::NoItemFlags);
    separator->setSizeHint({0, 2});
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    m_list->setItemWidget(separator, line);
    for (const auto& [kind, key] : {std::pair{ClearAll, "clear_all"}, std::pair{Import, "import"}}) {
        auto* item = new QListWidgetItem(m_list);
        item->setData(kCodeRole, int(kind));
        m_list->setItemWidget(item, new PointCodeListItemWidget(item, text(key), m_list, false));
    }

    const QString current = m_controller->toolProperties().pointCode();
    int found = -1;
    for (int row = 0; row < m_list->count(); ++row) {
        const QVariant data = m_list->item(row)->data(kCodeRole);
        if (data.userType() == QMetaType::QString && data.toString() == current) {
            found = row;
            break;
        }
    }
    // An index of -1, for a code that is not remembered, empties the edit field, so the text is
    // set afterwards and shows the code all the same.
    setCurrentIndex(found);
    setEditText(current);

    // Once the list sits in the popup, its window is no longer the combo box's. The popup only
    // ever shrinks to its rows: with 104 pixels of rows and 2 of margins, a height of 200 becomes
    // 106, while 90 stays.
    QWidget* popup = m_list->window();
    if (popup != window() && popup->isVisible()) {
        const QMargins margins = popup->contentsMargins();
        int height = margins.top() + margins.bottom();
        for (int row = 0; row < m_list->count(); ++row)
            height +=
                m_list->sizeHintForRow(row) > 0 ? m_list->sizeHintForRow(row) : m_list->item(row)->sizeHint().height();
        if (height < popup->height())
            popup->resize(popup->width(), height);
    }
}

void PointCodeComboBox::storeCodes(const QVector<QString>& codes) {
    // The check runs against the growing list, so repeats within `codes` are dropped too: A, B
    // stored and B, C, C given make A, B, C. A known code keeps its old place.
    rewriteCodes([&codes](QStringList& stored) {
        for (const QString& code : codes)
            if (!stored.contains(code, Qt::CaseSensitive))
                stored.append(code);
    });
    rebuildList();
}

void PointCodeComboBox::removeCode(const QString& code) {
    // The tool's own code is left alone, so if it is the removed one, it still stands in the edit
    // field after the rebuild.
    rewriteCodes([&code](QStringList& stored) { stored.removeAll(code); });
    rebuildList();
}

void PointCodeComboBox::setControllerCode(const QString& code) {
    m_controller->toolProperties().setPointCode(code);
}

void PointCodeComboBox::commit() {
    // The row that the user picked, or the one that the combo box added for a typed text.
    QListWidgetItem* item = currentIndex() >= 0 ? m_list->item(currentIndex()) : m_list->currentItem();
    const QVariant data = item ? item->data(kCodeRole) : QVariant();
    const bool isCommand = data.userType() == QMetaType::Int;
    if (isCommand && data.toInt() == Import) {
        importCodes();
    } else if (isCommand && data.toInt() == ClearAll) {
        m_list->setCurrentRow(-1);
        setCurrentIndex(-1);
        setEditText({});
        // rebuildList() reads the code from the controller, so it has to be emptied before the
        // rebuild.
        setControllerCode({});
        cad::setPointCodes({});
        rebuildList();
        Q_EMIT activated();
        return;
    } else {
        auto* row = item ? qobject_cast<PointCodeListItemWidget*>(m_list->itemWidget(item)) : nullptr;
        // A code row gives its full code; a text that the combo box inserted has no row widget and
        // is taken from the edit field.
        const QString code = row && row->isDeletable() ? row->code() : currentText();
        if (!row)
            m_list->scrollToTop();
        setControllerCode(code);
        if (!code.isEmpty())
            storeCodes({code});
        else
            rebuildList();
    }
    Q_EMIT activated();
}

void PointCodeComboBox::importCodes() {
    // The chosen row is the Import command itself, so the selection and the tool's code are
    // emptied before the dialog opens. They stay empty when it is cancelled.
    m_list->setCurrentRow(-1);
    setCurrentIndex(-1);
    setEditText({});
    setControllerCode({});
    const QString path =
        QvUtils::getOpenFileName(text("point_codes"), this, text("load_point_codes"), m_project->projectDirectory(),
                                 QvExtensionFilter::filterString(false, {FileFormats::txt}));
    if (path.isEmpty())
        return;
    const auto codes = m_host.run(true, [path](MorOutStream* stream) { return loadCodesFromFile(path, stream); });
    if (!codes)
        return;
    // An unreadable file also ends here, as the loader returns an empty list for it.
    if (codes->isEmpty())
        QvUtils::warning(this, text("loading_point_codes"), text("import_error"));
    else
        storeCodes(*codes);
}

QVector<QString> PointCodeComboBox::loadCodesFromFile(const QString& path, MorOutStream* stream) {
    Approximator::Proxy& proxy = stream->begin(text("loading_point_codes"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const auto stepper = proxy.stepper(std::uint64_t(std::max<qint64>(file.size(), 1)));
    QTextStream lines(&file);
    QVector<QString> codes;
    qint64 reported = 0;
    while (!lines.atEnd()) {
        proxy.checkHalt();
        const QString line = lines.readLine();
        if (line.isEmpty())
            continue;
        // Progress is the distance from the last reported position, with skipped empty lines
        // included: positions 10 and 25 give steps of 10 and 15. A negative difference would turn
        // into a huge unsigned number, hence the clamp to 0.
        const qint64 position = lines.pos();
        stepper->advance(std::uint64_t(std::max<qint64>(position - reported, 0)));
        reported = position;
        codes.append(line);
    }
    return codes;
}

void PointCodeComboBox::deleteRow(QListWidgetItem* item) {
    if (auto* row = qobject_cast<PointCodeListItemWidget*>(m_list->itemWidget(item)))
        removeCode(row->code());
    // The rebuild has replaced the rows, and `item` must not be used any more. The hover state of
    // the new row under the cursor is set by hand, so the user can delete several codes without
    // moving the mouse.
    QListWidgetItem* under = m_list->itemAt(m_list->viewport()->mapFromGlobal(QCursor::pos()));
    if (auto* row = under ? qobject_cast<PointCodeListItemWidget*>(m_list->itemWidget(under)) : nullptr) {
        row->setFocus(Qt::OtherFocusReason);
        m_list->setCurrentItem(under);
        if (row->isDeletable())
            row->showDeleteButton(true);
    }
}

void PointCodeComboBox::focusOutEvent(QFocusEvent* event) {
    if (!m_list->hasFocus())
        commit();
    QComboBox::focusOutEvent(event);
}

// The property panel's editor

QvPointCodeWidget::QvPointCodeWidget(const QString& code, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_comboBox(new QComboBox(this)) {
    setFocusPolicy(Qt::StrongFocus);
    m_comboBox->setToolTip(QCoreApplication::translate("QvPointCodeWidget", "point_code_tooltip"));
    m_comboBox->setEditable(true);
    m_comboBox->setMaxVisibleItems(10);
    m_comboBox->installEventFilter(this);
    m_lineEdit = m_comboBox->lineEdit();
    setFocusProxy(m_lineEdit);
    m_lineEdit->installEventFilter(this);
    for (const QString& stored : cad::pointCodes())
        m_comboBox->addItem(stored);
    // Set after the fill, because the first item added to an empty combo box becomes the current
    // one.
    m_comboBox->setCurrentText(code);
    m_comboBox->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(m_comboBox);
    m_comboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Connected last, so that the initial code does not count as a change. Typing the old text
    // again does not reset the flag.
    connect(m_comboBox, &QComboBox::currentTextChanged, this, [this] { m_changed = true; });
}

QVariant QvPointCodeWidget::value() const {
    return QVariant::fromValue(PointCodeEdit{m_comboBox->currentText(), !m_changed});
}

bool QvPointCodeWidget::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse click elsewhere commits here; a focus change by Tab, for example, is passed on
    // to the control.
    if ((watched == m_comboBox || watched == m_lineEdit) && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        Q_EMIT closeAndCommit();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
